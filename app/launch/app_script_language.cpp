#include "app/launch/app_script_language.h"

#include "app/script/standard_language.h"

namespace app {

ScriptLanguage appScriptLanguage() {
  ScriptLanguage language = standardScriptLanguage();
  return language;
}

}  // namespace app
