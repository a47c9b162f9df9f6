#include "engine/ui/button.h"

#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

#include <fmt/format.h>

namespace engine {

RAMPAGE_COMPONENT(Button) {
  d.field("interactable", &Button::interactable);
  d.field("onClick", &Button::onClick);
  d.operation("press", &Button::press);
  d.operation("setInteractable", &Button::setInteractable);
}

bool Button::press() {
  if (!acceptsPress()) return false;
  if (pressing_)
    throwFault("{} is pressed again by its own onClick (directly or through other buttons)", object().path());
  // A binding may change the list, remove this button or, between frames, replace the whole
  // scene: the bindings are copied, and the press ends once the button is freed.
  std::vector<OperationBinding> bindings = onClick;
  Handle<Button> self(this);
  pressing_ = true;
  struct EndPress {
    Handle<Button>& button;
    ~EndPress() {
      if (button) button->pressing_ = false;
    }
  } endPress{self};
  for (std::size_t i = 0; i < bindings.size() && self; ++i) {
    Button& button = *self;
    button.scene().guarded(button, fmt::format("onClick[{}] {}", i, bindings[i].describe()),
                           [&] { bindings[i].call(button.object()); });
  }
  return true;
}

}  // namespace engine
