// The cost of a frame's sound with N spatial voices looping round a turning listener: the
// mixer's fades and placing alone (no device), and with the 3D sound library mixing the
// frame's 1/60 s of stereo into memory as it would for a sound card. The time per voice
// must stay flat as N grows; a busy level plays a few dozen voices at once.

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/openal_output.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

void soundFrame(benchmark::State& state, bool mixed) {
  engine::Log::setConsoleThreshold(engine::LogLevel::Error);
  engine::Runtime runtime;
  auto& mixer = runtime.service<engine::AudioMixer>();
  engine::OpenAlOutput* loopback = nullptr;
  if (mixed) {
    auto output = engine::OpenAlOutput::openLoopback();
    loopback = output.get();
    mixer.setOutput(std::move(output));
  }
  engine::SceneObject& ears = runtime.scene().createObject("Camera");
  ears.addComponent<engine::AudioListener>();
  const auto count = static_cast<int>(state.range(0));
  std::vector<engine::SceneObject*> movers;
  const char* clips[] = {"lion_roar", "building_hit", "explosion", "car_horn"};
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& object = runtime.scene().createObject("Voice");
    auto& source = object.addComponent<engine::AudioSource>();
    source.clip = clips[i % 4];
    source.loop = true;
    source.spatial = true;
    const float angle = 0.1f * static_cast<float>(i);
    object.transform().setPosition({std::cos(angle) * 30.0f, 0.0f, std::sin(angle) * 30.0f});
    source.play();
    movers.push_back(&object);
  }
  runtime.runFrames(2);
  std::vector<float> mix(2 * engine::OpenAlOutput::kSampleRate / 60);
  for (auto _ : state) {
    ears.transform().rotateLocal({0.0f, 1.0f, 0.0f});
    for (engine::SceneObject* mover : movers) mover->transform().translate({0.05f, 0.0f, 0.0f});
    runtime.step();
    if (loopback != nullptr) loopback->render(mix);
  }
  state.counters["voices"] = count;
  state.counters["s/voice"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  mixer.setOutput(nullptr);
}

void placedOnly(benchmark::State& state) { soundFrame(state, false); }
void placedAndMixed(benchmark::State& state) { soundFrame(state, true); }

BENCHMARK(placedOnly)->Arg(16)->Arg(64)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(placedAndMixed)->Arg(16)->Arg(64)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
