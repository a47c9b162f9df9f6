#pragma once
// The game's process-wide state: the player's choices, the counters and flags of the level
// being played, a few flags of the front-end screens, the names of the saved keys and the two
// store links. It lives from program start to process end and survives every scene load;
// nothing of it is saved (the progress store holds what must outlive a launch).
//
// Screens and gameplay components read and write the fields directly. The record is
// registered as "GameConstants" so scripts and debug dumps reach it by name.

#include <string>
#include <string_view>

struct GameConstants {
  GameConstants() = delete;

  // --- choices and level state ---
  /// The level being played or about to be played, 1-based; reaches 8 after the last level.
  inline static int activeLevel = 1;
  /// Level completions since the rate panel was last considered; cycles 0, 1, 2.
  inline static int rateUsCount = 0;
  /// Hits counted by scripted sequences; drives the player's health display.
  inline static int hitCount = 0;
  /// 1 = City mode, 2 = Jungle mode.
  inline static int activeMode = 1;
  /// The chosen dinosaur, 1-based (1-5).
  inline static int activeCharacter = 1;

  // --- names of the saved keys (never changed) ---
  inline static std::string cityUnlockedLevels = "cityUnlockedLevels";
  inline static std::string jungleUnlockedLevels = "jungleUnlockedLevels";
  inline static std::string privacy = "privacy";
  inline static std::string rateUs = "rateUs";

  // --- store links ---
  inline static std::string packageName = "com.kestrune.play";
  /// The store's developer page listing the maker's other apps; from the settings.
  inline static std::string moreAppsLink;
  /// This game's page in the store: the settings' details-page prefix (ending in "id=")
  /// followed by `packageName`.
  inline static std::string rateUsLink;

  // --- level flags ---
  /// The current level has been completed (the complete panel is up).
  inline static bool isLevelComplete = false;
  /// The current level has failed; the gameplay manager shows the fail panel on the next frame.
  inline static bool isLevelFail = false;
  /// The privacy policy was answered; the main menu's back key acts only while it is set.
  inline static bool policyPanelOn = false;

  // --- level counters: raised by the world, reset when a gameplay scene starts ---
  inline static int enemyBuilding = 0;
  inline static int enemyTraffic = 0;
  inline static int enemyBoat = 0;
  inline static int enemyTank = 0;
  inline static int enemyAnimal = 0;
  /// The people of levels 8 and 10: terrorists and civilians killed.
  inline static int enemyTerrorist = 0;
  inline static int enemyCivilian = 0;

  /// The first stage of a two-stage scripted level is done.
  inline static bool firstObjectiveCleared = false;
  /// The ad services have been started in this process.
  inline static bool firstTimeAdCheck = false;

  /// Composes the two store links from the settings' values: `detailsPagePrefix` ends in
  /// "id=" and gets `packageName` appended; `developerPage` is used as it is.
  static void composeStoreLinks(std::string_view detailsPagePrefix, std::string_view developerPage);
  /// Puts every field back to the value it had at program start (tests, and QA scripts that
  /// play several runs in one process).
  static void resetToInitialValues();
};
