// A player's launch, timed: the process start before main does anything (`dinorampage
// --help`), the whole process to the gameplay scene loaded for a short City and a Jungle
// level, headless as the bot runs, a whole bot run of the shortest level, and the gameplay
// scene's load alone, in process.
//
// The process figures are the child's CPU time (user + system, from wait4), so a busy
// machine's waits do not count (counter cpu_ms); the benchmark's own time is the wall clock.
// RAMPAGE_GAME_BINARY=path times another build of the game side by side (an older one, say).
//
// Run with --benchmark_counters_tabular=true.

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_files.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

// A scratch folder for a run's script and data directory, gone afterwards.
class Scratch {
 public:
  Scratch() {
    dir_ = fs::temp_directory_path() / fmt::format("rampage-launch-bench-{}", ::getpid());
    fs::create_directories(dir_);
  }
  ~Scratch() { fs::remove_all(dir_); }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

// Runs the game with `arguments`, its output thrown away; the child's CPU seconds, or a
// negative number when it did not run or did not exit with 0.
double runGame(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  const char* chosen = std::getenv("RAMPAGE_GAME_BINARY");
  std::string binary = chosen != nullptr && *chosen != '\0' ? chosen : RAMPAGE_GAME_BINARY;
  argv.push_back(binary.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  int failed = posix_spawn(&child, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return -1.0;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void timeRuns(benchmark::State& state, const std::vector<std::string>& arguments) {
  double cpu = 0.0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    double used = runGame(arguments);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (used < 0.0) {
      state.SkipWithError("the game did not run to the end");
      return;
    }
    cpu += used;
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

void processStart(benchmark::State& state) { timeRuns(state, {"--help"}); }
BENCHMARK(processStart)->UseManualTime()->Unit(benchmark::kMillisecond);

// Runs `script` (the level picked, the gameplay scene loaded, then what `rest` adds) with
// a fresh data directory each time, as a bot run has.
void timeScript(benchmark::State& state, int mode, int level, int dinosaur, const std::string& rest,
                const std::vector<std::string>& options) {
  Scratch scratch;
  fs::path script = scratch.dir() / "load.script";
  std::ofstream(script) << fmt::format(
      "store {} 7\nstate activeMode {}\nstate activeLevel {}\nstate activeCharacter {}\nload GamePlay\n{}",
      mode == 1 ? "cityUnlockedLevels" : "jungleUnlockedLevels", mode, level, dinosaur, rest);
  int run = 0;
  double cpu = 0.0;
  for (auto _ : state) {
    fs::path data = scratch.dir() / fmt::format("data{}", run++);
    std::vector<std::string> arguments = {"--headless", "--data-dir", data.string(), "--script", script.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    auto start = std::chrono::steady_clock::now();
    double used = runGame(arguments);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    fs::remove_all(data);
    if (used < 0.0) {
      state.SkipWithError("the game did not run the script to its end");
      return;
    }
    cpu += used;
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

// The bot's way in: a script that picks the level and loads the gameplay scene, headless.
void gamePlayLaunch(benchmark::State& state, int mode, int level) { timeScript(state, mode, level, 1, "", {}); }
BENCHMARK_CAPTURE(gamePlayLaunch, City4, 1, 4)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gamePlayLaunch, Jungle3, 2, 3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A whole bot run of the slowest level for its length (Jungle 3, 8.7 s of game with the
// second dinosaur and seed 3): the launch, the level played to its end, the exit.
void botRun(benchmark::State& state) {
  timeScript(state, 2, 3, 2, "autoplay\nexpect state.isLevelComplete == true\n", {"--seed", "3"});
}
BENCHMARK(botRun)->UseManualTime()->Unit(benchmark::kMillisecond);

// The gameplay scene's first load in a fresh runtime, as a launch pays it: the files read,
// the plan made, every object built and started.
void gamePlayLoad(benchmark::State& state) {
  engine::Log::setConsoleThreshold(engine::LogLevel::Error);
  for (auto _ : state) {
    engine::RuntimeOptions options;
    options.contentDir = RAMPAGE_CONTENT_DIR;
    options.headless = true;
    engine::Runtime runtime(options);
    runtime.setSceneSource(std::make_unique<engine::SceneFiles>(options.contentDir));
    if (!runtime.loadScene("GamePlay")) {
      state.SkipWithError("GamePlay did not load");
      return;
    }
  }
}
BENCHMARK(gamePlayLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
