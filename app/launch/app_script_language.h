#pragma once
// The script language of the dinorampage executable: the standard commands and queries and
// every group a feature of the app or the game adds. New groups are added here.

#include "app/script/script_language.h"

namespace app {

ScriptLanguage appScriptLanguage();

}  // namespace app
