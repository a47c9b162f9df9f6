// setting KEY VALUE
#include "app/script/standard_language.h"

#include "engine/app_services/settings.h"

namespace app {
namespace {

// The value may be a secret (an ad unit id): it is never echoed or logged.
void setSetting(ScriptContext& script, const ScriptWords& arguments) {
  script.runtime.service<engine::Settings>().set(arguments[0].text, arguments[1].text);
}

}  // namespace

void addSettingsCommands(ScriptCommands& commands) {
  commands.add({"setting", "KEY VALUE", 2, 2, nullptr, setSetting});
}

}  // namespace app
