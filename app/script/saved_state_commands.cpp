// state FIELD VALUE · store KEY INT · store KEY -
#include "app/script/argument_checks.h"
#include "app/script/game_state_record.h"
#include "app/script/script_error.h"
#include "app/script/standard_language.h"

#include "engine/store/progress_store.h"

namespace app {
namespace {

void setState(ScriptContext&, const ScriptWords& arguments) {
  const engine::RecordFieldDescription& field = gameStateField(arguments[0].text);
  const ScriptWord& word = arguments[1];
  // A bare word given to a text field is that text, even when it reads as a number.
  Json value = field.typeName == "string" ? Json(word.text) : scalarFromWord(word);
  try {
    field.write(value);
  } catch (const engine::ContentFault& fault) {
    badScript("{}.{}: {}", kGameStateRecord, field.name, fault.what());
  }
}

void checkStore(const ScriptWords& arguments, const ScriptLanguage&) {
  if (arguments[1].text != "-" || arguments[1].quoted) requireInt(arguments[1], "store's value");
}

// Written and flushed at once, as a store left by an earlier run would be.
void setStore(ScriptContext& script, const ScriptWords& arguments) {
  auto& store = script.runtime.service<engine::ProgressStore>();
  const std::string& key = arguments[0].text;
  if (arguments[1].text == "-" && !arguments[1].quoted) {
    store.deleteKey(key);
  } else {
    store.setInt(key, requireInt(arguments[1], "store's value"));
  }
  store.flush();
}

}  // namespace

void addSavedStateCommands(ScriptCommands& commands) {
  commands.add({"state", "FIELD VALUE", 2, 2,
                [](const ScriptWords& arguments, const ScriptLanguage&) { gameStateField(arguments[0].text); },
                setState});
  commands.add({"store", "KEY INT|-", 2, 2, checkStore, setStore});
}

}  // namespace app
