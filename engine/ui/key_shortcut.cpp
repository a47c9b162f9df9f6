/*
 * Turns key presses into button presses. A shortcut checks its key and its button when it starts,
 * then joins the scene's list; on each animate call the list is pruned, the due buttons are
 * collected, and only then are they pressed.
 */
#include "engine/ui/key_shortcut.h"

#include "engine/core/fault.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_hit_test.h"

namespace engine {

RAMPAGE_COMPONENT(KeyShortcut) { d.field("key", &KeyShortcut::key); }

void KeyShortcut::onStart() {
  if (!keyIndex(key)) throwFault("KeyShortcut.key \"{}\" is no key (keys are {})", key, keyNamesSummary());
  if (object().getComponent<Button>() == nullptr) throwFault("KeyShortcut needs a Button on its object");
  scene().system<KeyShortcuts>().track(*this);
}

void KeyShortcuts::track(KeyShortcut& shortcut) { shortcuts_.emplace_back(&shortcut); }

void KeyShortcuts::animate(float) {
  // Freed shortcuts go first, because the loop below dereferences the handles without checking
  // them.
  std::erase_if(shortcuts_, [](const Handle<KeyShortcut>& shortcut) { return !shortcut; });
  const Input* input = scene_.runtime().tryService<Input>();
  if (input == nullptr) return;  // nothing was ever fed
  std::vector<Handle<Button>> due;
  for (const Handle<KeyShortcut>& shortcut : shortcuts_) {
    if (!shortcut->isActiveAndEnabled() || !input->wasPressed(shortcut->key)) continue;
    auto* button = shortcut->object().getComponent<Button>();
    if (button != nullptr && button->acceptsPress() && blockerOver(scene_, *button) == nullptr) {
      due.emplace_back(button);
    }
  }
  // A press may switch panels, remove buttons or ask for another scene.
  for (const Handle<Button>& button : due) {
    // An earlier press may have freed this button; one merely switched off is refused by press()
    // itself.
    if (button) button->press();
  }
}

}  // namespace engine
