#pragma once
// The names the screens load each other by. Every screen is a scene of its own; loading
// one replaces the screen that asked.

namespace game {

inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kCharacterSelectionScene = "CharacterSelection";
inline constexpr const char* kModeSelectionScene = "ModeSelection";
inline constexpr const char* kLevelSelectionScene = "LevelSelection";
inline constexpr const char* kVehicleSelectionScene = "VehicleSelection";
inline constexpr const char* kGamePlayScene = "GamePlay";

}  // namespace game
