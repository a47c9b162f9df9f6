/*
 * Starts from the standard language and lets features add their commands and queries to that copy,
 * which is returned by value.
 */
#include "app/launch/app_script_language.h"

#include "app/autoplay/autoplay_commands.h"
#include "app/service_scripts/service_scripts.h"
#include "app/script/standard_language.h"

namespace app {

ScriptLanguage appScriptLanguage() {
  ScriptLanguage language = standardScriptLanguage();
  addAutoplayCommands(language.commands);
  addServiceCommands(language.commands);
  addServiceQueries(language.queries);
  return language;
}

}  // namespace app
