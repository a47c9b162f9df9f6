/*
 * Builds the boxes that give widgets their style. Each function works from a size and, for panels,
 * buttons and fills, a colour, and keeps no state between calls. Borders of large panels and
 * buttons are derived from their own colour, so a tinted widget stays in one hue.
 */
#include "engine/render/ui_look.h"

#include <algorithm>

namespace engine::render {

namespace {

constexpr glm::vec4 kButtonColour{0.98f, 0.62f, 0.13f, 1.0f};
constexpr glm::vec4 kFillColour{0.36f, 0.82f, 0.29f, 1.0f};
constexpr glm::vec4 kTrackColour{0.05f, 0.06f, 0.08f, 0.55f};
constexpr glm::vec4 kOverheadTrackColour{0.08f, 0.08f, 0.1f, 0.8f};

// The radius is 30 per cent of the shorter side up to `largest`: with 14, a side of 30 gives 9 and
// a side of 60 gives 14.
float cornerFor(glm::vec2 size, float largest) { return std::min(largest, std::min(size.x, size.y) * 0.3f); }

glm::vec4 lighter(glm::vec4 colour, float amount) {
  return {glm::mix(glm::vec3(colour), glm::vec3(1.0f), amount), colour.a};
}

// Moves the colour three quarters of the way to its own brightness as grey, then darkens and thins
// it, so a trace of the hue remains.
glm::vec4 greyed(glm::vec4 colour) {
  const float grey = glm::dot(glm::vec3(colour), glm::vec3(0.3f, 0.59f, 0.11f));
  return {glm::mix(glm::vec3(colour), glm::vec3(grey), 0.75f) * 0.8f, colour.a * 0.6f};
}

struct ButtonState {
  ButtonLook look;
  float brightness;
  float shadow;
};
// Rows must stand in the order of ButtonLook, because button() uses the enum's value as the index.
constexpr ButtonState kButtonStates[] = {
    {ButtonLook::Normal, 1.0f, 4.0f},
    {ButtonLook::Hovered, 1.1f, 5.0f},
    {ButtonLook::Pressed, 0.8f, 1.0f},
    {ButtonLook::Disabled, 1.0f, 0.0f},
};

}  // namespace

UiBox UiLook::panel(glm::vec2 size, glm::vec4 colour, bool coversScreen) {
  // No corners or border here, since rounded corners would let the scene show at the edges of the
  // screen.
  if (coversScreen) return UiBox{colour};
  const bool large = size.x > 180.0f && size.y > 120.0f;
  UiBox box{colour, cornerFor(size, large ? 18.0f : 8.0f)};
  if (large) {
    box.border = 3.0f;
    box.borderColour = {lighter(colour, 0.35f).r, lighter(colour, 0.35f).g, lighter(colour, 0.35f).b, colour.a * 0.9f};
    box.shade = {1.06f, 0.9f};
    box.dropShadow = 6.0f;
  }
  return box;
}

UiBox UiLook::button(glm::vec2 size, const glm::vec4* imageColour, ButtonLook look) {
  glm::vec4 colour = imageColour != nullptr ? *imageColour : kButtonColour;
  const ButtonState& state = kButtonStates[static_cast<int>(look)];
  // Brightening is capped at 1: the default red of 0.98 times 1.1 would be 1.078. Alpha is left as
  // it was.
  colour = look == ButtonLook::Disabled ? greyed(colour)
                                        : glm::vec4(glm::min(glm::vec3(colour) * state.brightness, 1.0f), colour.a);
  UiBox box{colour, cornerFor(size, 14.0f)};
  box.border = 3.0f;
  box.borderColour = glm::vec4(glm::vec3(colour) * 0.6f, colour.a);
  // Pressed turns the gradient over, darker at the top, so the button looks pushed in.
  box.shade = look == ButtonLook::Pressed ? glm::vec2(0.92f, 1.04f) : glm::vec2(1.12f, 0.88f);
  box.dropShadow = state.shadow;
  return box;
}

// Replaces the border that button() set, so it has to be called after it.
void UiLook::markFocused(UiBox& box) {
  box.border = 5.0f;
  box.borderColour = {1.0f, 1.0f, 1.0f, 1.0f};
}

UiBox UiLook::barTrack(glm::vec2 size) {
  UiBox box{kTrackColour, size.y * 0.5f};
  box.border = 2.0f;
  box.borderColour = {1.0f, 1.0f, 1.0f, 0.35f};
  return box;
}

UiBox UiLook::overheadTrack(glm::vec2 size) {
  UiBox box{kOverheadTrackColour, size.y * 0.5f};
  // Thin bars get a thinner rim, so it does not swallow the track: height 6 gives 0.9, and from
  // height 10 on it is 1.5.
  box.border = std::min(1.5f, size.y * 0.15f);
  box.borderColour = {1.0f, 1.0f, 1.0f, 0.5f};
  return box;
}

UiBox UiLook::barFill(glm::vec2 size, const glm::vec4* imageColour) {
  UiBox box{imageColour != nullptr ? *imageColour : kFillColour, size.y * 0.5f};
  box.shade = {1.15f, 0.85f};
  return box;
}

}  // namespace engine::render
