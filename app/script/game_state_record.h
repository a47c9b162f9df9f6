#pragma once
// The game's static state record, as scripts reach it (`state FIELD VALUE`, `state.FIELD`).

#include "app/script/script_values.h"

#include "engine/core/type_registry.h"

#include <string_view>

namespace app {

/// The record's name, as the game registers it.
inline constexpr std::string_view kGameStateRecord = "GameConstants";

/// The field `name` of the record; throws badScript when the record or the field is missing.
const engine::RecordFieldDescription& gameStateField(std::string_view name);

}  // namespace app
