/*
 * Looks up one field of the game's static state record in the global type registry and turns
 * either miss, no record or no field, into a script error that says which.
 */
#include "app/script/game_state_record.h"

#include "app/script/script_error.h"

namespace app {

const engine::RecordFieldDescription& gameStateField(std::string_view name) {
  const engine::RecordDescription* record = engine::TypeRegistry::global().findRecord(kGameStateRecord);
  if (record == nullptr) badScript("the game has no \"{}\" record yet", kGameStateRecord);
  const engine::RecordFieldDescription* field = record->field(name);
  if (field == nullptr) {
    std::string names;
    for (const auto& f : record->fields) names += (names.empty() ? "" : ", ") + f.name;
    badScript("{} has no field \"{}\" (fields: {})", kGameStateRecord, name, names);
  }
  return *field;
}

}  // namespace app
