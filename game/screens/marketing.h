#pragma once
// A row of cross-promotion buttons: button k shows picture k and opens the store page of
// the promoted app k. The apps are package identifiers set in the scene (`links`); the
// store's address comes from the setting "storeDetailsPagePrefix".

#include "engine/core/component.h"
#include "engine/ui/button.h"

#include <string>
#include <vector>

class Marketing : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Button>> buttons;
  /// One picture per button (the Image of the button's object takes it).
  std::vector<std::string> icons;
  /// The promoted apps' package identifiers.
  std::vector<std::string> links;

  void onStart() override;

  /// Opens the store page of app `val` (1, 2 or 3); any other value only logs.
  void marketingLink(int val);
};
