#include "app/launch/app_script_language.h"

#include "app/autoplay/autoplay_commands.h"
#include "app/script/standard_language.h"

namespace app {

ScriptLanguage appScriptLanguage() {
  ScriptLanguage language = standardScriptLanguage();
  addAutoplayCommands(language.commands);
  return language;
}

}  // namespace app
