/*
 * Computes audio clips sample by sample from short formulas of time and noise. synthesizeClip has
 * soundFor match the clip name against the ordered table in recipes(), which builds a Sound: a
 * length and a function giving the sample at time t. It then calls that function once per sample,
 * in rising time. The order matters because the noise source and the low-pass filters carry state
 * from one sample to the next.
 */
#include "engine/audio/synth_sounds.h"

#include "engine/core/wrapping_math.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

namespace {

constexpr float kTwoPi = glm::two_pi<float>();

// A small deterministic noise source, so every run sounds the same.
class Noise {
 public:
  float next() {
    state_ = engine::wrappingAdd(engine::wrappingMultiply(state_, 1664525u), 1013904223u);
    // The shift leaves 24 bits, 0 to 16777215, so the result runs from -1 to just under 1.
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
  }

 private:
  std::uint32_t state_ = 22222u;
};

// A one-pole low-pass filter: `amount` near 0 keeps only the low rumble.
class LowPass {
 public:
  explicit LowPass(float amount) : amount_(amount) {}
  // Moves a share of the way to the input on every call: with amount 0.5, a steady input of 1
  // gives 0.5, 0.75, 0.875. The smoothing is per call, not per second, so it shifts with the
  // sample rate.
  float operator()(float x) { return value_ += amount_ * (x - value_); }

 private:
  float amount_;
  float value_ = 0.0f;
};

using Recipe = std::function<float(float t, Noise& noise)>;

struct Sound {
  float seconds;
  Recipe sample;
};

float decay(float t, float rate) { return std::exp(-t * rate); }

Sound click() {
  return {0.06f, [](float t, Noise&) { return std::sin(kTwoPi * 1400.0f * t) * decay(t, 70.0f) * 0.6f; }};
}

Sound hit() {
  // Held by shared_ptr because std::function copies its lambda: all copies then advance one
  // filter. Each call of hit() makes a new one, so a clip starts from silence.
  auto crack = std::make_shared<LowPass>(0.5f);
  return {0.3f, [crack](float t, Noise& noise) {
            // The pitch is multiplied by t to get the phase, so the heard frequency falls twice as
            // fast as the formula reads: 140 - 400t, from 140 Hz down to 20 Hz at 0.3 s.
            const float thump = std::sin(kTwoPi * (140.0f - 200.0f * t) * t) * decay(t, 14.0f);
            return (thump * 0.8f + (*crack)(noise.next()) * decay(t, 30.0f) * 0.6f);
          }};
}

Sound rumble(float seconds, float body) {
  auto low = std::make_shared<LowPass>(0.04f);
  auto mid = std::make_shared<LowPass>(0.2f);
  return {seconds, [=](float t, Noise& noise) {
            // Rises over the first 1/60 s to avoid a click. Dividing by the length makes the decay
            // end at e^-4.5, about 1 percent, for any duration.
            const float envelope = std::min(1.0f, t * 60.0f) * decay(t, 4.5f / seconds);
            const float crumble = (*mid)(noise.next()) * (0.4f + 0.6f * std::abs(std::sin(t * 23.0f)));
            // The strong filtering leaves about a seventh of the noise's level, hence the gain of
            // 3. This draw follows the one for mid, so swapping them changes the sound.
            return ((*low)(noise.next()) * 3.0f + crumble * 0.5f + std::sin(kTwoPi * body * t) * 0.4f) * envelope *
                   0.7f;
          }};
}

Sound roar() {
  auto rasp = std::make_shared<LowPass>(0.15f);
  return {1.6f, [rasp](float t, Noise& noise) {
            const float pitch = 210.0f - 110.0f * t / 1.6f + 6.0f * std::sin(kTwoPi * 7.0f * t);
            // The fraction of the cycle, 0 to 1, is stretched to -1 to 1, giving a sawtooth.
            const float saw = 2.0f * std::fmod(pitch * t, 1.0f) - 1.0f;
            // Full level is reached after 1/8 s and held until the last third of a second, which
            // fades to zero at 1.6 s. A new length must be changed here and in the pitch as well.
            const float envelope = std::min(1.0f, t * 8.0f) * std::min(1.0f, (1.6f - t) * 3.0f);
            return (saw * 0.45f + (*rasp)(noise.next()) * 0.9f) * envelope * 0.7f;
          }};
}

Sound gunshot() {
  auto crack = std::make_shared<LowPass>(0.6f);
  return {0.2f, [crack](float t, Noise& noise) { return (*crack)(noise.next()) * decay(t, 25.0f) * 0.8f; }};
}

Sound horn() {
  return {0.5f, [](float t, Noise&) {
            const float tone = t < 0.25f ? 392.0f : 330.0f;
            const float square = std::sin(kTwoPi * tone * t) > 0.0f ? 1.0f : -1.0f;
            // Fades over the last 0.05 s so the square wave does not stop abruptly.
            return square * 0.25f * std::min(1.0f, (0.5f - t) * 20.0f);
          }};
}

Sound cry() {
  return {0.7f, [](float t, Noise&) {
            const float pitch = 700.0f - 500.0f * t;
            return std::sin(kTwoPi * pitch * t + 3.0f * std::sin(kTwoPi * 9.0f * t)) * decay(t, 3.0f) * 0.5f;
          }};
}

Sound blip() {
  return {0.2f, [](float t, Noise&) { return std::sin(kTwoPi * 660.0f * t) * decay(t, 18.0f) * 0.4f; }};
}

// Eight seconds at 120 beats a minute: a bass line, chords and a plucked arpeggio over
// A minor - F - C - G, ending where it starts so it loops without a click.
Sound music() {
  static constexpr std::array<std::array<float, 3>, 4> kChords{{{220.00f, 261.63f, 329.63f},
                                                                {174.61f, 220.00f, 261.63f},
                                                                {261.63f, 329.63f, 392.00f},
                                                                {196.00f, 246.94f, 293.66f}}};
  return {8.0f, [](float t, Noise& noise) {
            // Two seconds per chord: t = 5 gives bar 2. The cap keeps the index valid should t
            // round up to 8.
            const int bar = std::min(3, static_cast<int>(t / 2.0f));
            const auto& chord = kChords[bar];
            const float beat = std::fmod(t, 0.5f);
            const float eighth = std::fmod(t, 0.25f);
            // Counts eighths from the start of the clip, not of the bar, so the second chord, at
            // eighth 8, begins on its note 2.
            const int step = static_cast<int>(t / 0.25f) % 3;
            const float bass = std::sin(kTwoPi * chord[0] * 0.5f * t) * decay(beat, 5.0f) * 0.35f;
            float pad = 0.0f;
            for (float note : chord) pad += std::sin(kTwoPi * note * t) * 0.06f;
            const float pluck = std::sin(kTwoPi * chord[step] * 2.0f * t) * decay(eighth, 14.0f) * 0.18f;
            const float hat = noise.next() * decay(eighth, 60.0f) * 0.05f;
            // Each kick sweeps from 140 Hz towards 60 Hz and sounds only in the first half of
            // every second, that is on every other beat. Its phase uses beat rather than t, so
            // each one starts at zero.
            const float kick = std::sin(kTwoPi * (60.0f + 80.0f * decay(beat, 30.0f)) * beat) * decay(beat, 12.0f) *
                               (std::fmod(t, 1.0f) < 0.5f ? 0.45f : 0.0f);
            return bass + pad + pluck + hat + kick;
          }};
}

struct NamedRecipe {
  // Shorter rows are filled up with nullptr, which soundFor skips.
  std::array<const char*, 6> words;
  std::function<Sound()> make;
};

// Row order decides between matches: "gunfire_loop" is music because "loop" stands above "gun". A
// word added to an early row can take names from later ones.
const std::array<NamedRecipe, 9>& recipes() {
  static const std::array<NamedRecipe, 9> table{{
      {{"music", "bgm", "theme", "loop", "background", nullptr}, music},
      {{"click", "button", "btn", "tap", nullptr, nullptr}, click},
      {{"explo", "blast", "bomb", "grenade", "missile", "boom"}, [] { return rumble(1.4f, 45.0f); }},
      {{"roar", "growl", "dino", nullptr, nullptr, nullptr}, roar},
      {{"hit", "punch", "bite", "attack", "smash", nullptr}, hit},
      {{"demol", "crash", "break", "collapse", "building", "destroy"}, [] { return rumble(2.0f, 60.0f); }},
      {{"gun", "shot", "shoot", "fire", "bullet", nullptr}, gunshot},
      {{"horn", "car", "engine", "truck", "traffic", nullptr}, horn},
      {{"death", "die", "scream", "animal", "cry", "trumpet"}, cry},
  }};
  return table;
}

Sound soundFor(std::string_view name) {
  std::string lower(name);
  // Taken as unsigned char because tolower is undefined for negative values, which non-ASCII bytes
  // can be.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const NamedRecipe& recipe : recipes()) {
    for (const char* word : recipe.words) {
      if (word != nullptr && lower.find(word) != std::string::npos) return recipe.make();
    }
  }
  return blip();
}

}  // namespace

std::vector<float> synthesizeClip(std::string_view name, int sampleRate) {
  Sound sound = soundFor(name);
  Noise noise;
  // The fraction is dropped; 0.5 s at 22050 gives 11025 samples, and a rate of 0 gives an empty
  // clip.
  const auto count = static_cast<std::size_t>(sound.seconds * static_cast<float>(sampleRate));
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    // The layers of a recipe can add up past full scale; the music's levels sum to 1.21.
    samples[i] = std::clamp(sound.sample(static_cast<float>(i) / static_cast<float>(sampleRate), noise), -1.0f, 1.0f);
  }
  return samples;
}

}  // namespace engine
