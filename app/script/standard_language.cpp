/*
 * Builds a new language on each call: the groups register in turn into its one command table or
 * its one query table, then it is returned.
 */
#include "app/script/standard_language.h"

namespace app {

ScriptLanguage standardScriptLanguage() {
  ScriptLanguage language;
  addSceneCommands(language.commands);
  addSavedStateCommands(language.commands);
  addSettingsCommands(language.commands);
  addObjectCommands(language.commands);
  addInputCommands(language.commands);
  addCheckCommands(language.commands);
  addStandardQueries(language.queries);
  addSoundQueries(language.queries);
  addDeviceQueries(language.queries);
  return language;
}

}  // namespace app
