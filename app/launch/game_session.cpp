/*
 * Carries one run from parsed options to an exit code. The analytics report is answered from the
 * queue file alone; otherwise play() checks the window, finds the content, opens the run's files,
 * builds the runtime and loads the first scene, in that order. A script runs next if there is one,
 * then at most one of autoplay, screenshot, window or plain frames. Helpers that cannot go on
 * throw LaunchError, which runGame turns into a line on the error stream and kBadInput.
 */
#include "app/launch/game_session.h"

#include "app/autoplay/autoplay_bot.h"
#include "app/autoplay/autoplay_commands.h"
#include "app/autoplay/challenge_plans.h"
#include "app/launch/content_directory.h"
#include "app/launch/scratch_directory.h"
#include "app/launch/window_build.h"
#include "app/script/script_runner.h"
#include "game/player/inspection_camera.h"

#include "engine/analytics/analytics_queue.h"
#include "engine/app_services/settings.h"
#include "engine/core/counted.h"
#include "engine/core/log_file.h"
#include "engine/core/printable_text.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_files.h"
#include "engine/store/data_directory.h"
#include "engine/store/progress_store.h"
#include "game/services/analytics_report.h"
#include "game/state/store_links.h"

#include <memory>
#include <stdexcept>

namespace app {
namespace {

// Input the run cannot start with: reported as "dinorampage: why", exit code 2.
class LaunchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// [[noreturn]] is what lets firstScene end in this call without returning a value. Messages leave
// out the program name, which runGame puts in front.
template <typename... Args>
[[noreturn]] void refuseLaunch(fmt::format_string<Args...> format, Args&&... args) {
  throw LaunchError(fmt::format(format, std::forward<Args>(args)...));
}

// Files of the run, made before the runtime and gone after it.
struct RunFiles {
  // Members are destroyed in reverse order, so the log file goes before the scratch directory that
  // holds it. Keep this one first.
  std::unique_ptr<ScratchDirectory> scratch;
  std::filesystem::path dataDir;  // empty: no files, progress in memory
  std::unique_ptr<engine::LogFile> logFile;
};

std::filesystem::path findContent(const std::filesystem::path& executableDir) {
  std::filesystem::path content = contentDirectoryForThisBuild(executableDir);
  std::error_code error;
  // With the error_code overload a path that cannot be examined counts as no directory and gets
  // the message below, not a filesystem exception.
  if (!std::filesystem::is_directory(content, error)) {
    refuseLaunch("no content directory at {} (set RAMPAGE_CONTENT_DIR to the game's content folder)", content.string());
  }
  return content;
}

// A script without --data-dir gets a scratch directory. Otherwise the directory is resolved, and a
// failure is fatal only if the player named it; for the default one the function returns early,
// leaving `dataDir` empty and no log file, which play() takes as progress in memory.
void openRunFiles(const LaunchOptions& options, RunFiles& files) {
  if (!options.script.empty() && options.dataDir.empty()) {
    files.scratch = std::make_unique<ScratchDirectory>();
    files.dataDir = files.scratch->path();
  } else {
    try {
      files.dataDir = engine::resolveDataDirectory(options.dataDir);
    } catch (const engine::DataDirectoryError& error) {
      if (!options.dataDir.empty()) refuseLaunch("{}", error.what());
      engine::logWarning("{}; progress is kept in memory and lost at exit", error.what());
      return;
    }
  }
  files.logFile = std::make_unique<engine::LogFile>(files.dataDir / engine::kLogFileName);
}

std::string sceneList(const engine::SceneSource& source) {
  std::string names;
  for (const std::string& name : source.sceneNames()) names += (names.empty() ? "" : ", ") + name;
  return names.empty() ? "none" : names;
}

// A script starts from no scene unless told, so that its first `load` sees a fresh game.
std::string firstScene(const LaunchOptions& options, const engine::SceneSource& source) {
  // A scene asked for by name is never replaced by a default: if it is missing, the launch is
  // refused. An empty result tells play() to load nothing.
  if (!options.scene.empty()) {
    if (!source.has(options.scene))
      refuseLaunch("{} (scenes: {})", source.whyNotFound(options.scene), sceneList(source));
    return options.scene;
  }
  if (!options.script.empty()) return "";
  for (const char* name : {"MainMenu", "GamePlay", "Demo"}) {
    if (source.has(name)) return name;
  }
  refuseLaunch("the content has no MainMenu, GamePlay or Demo scene (scenes: {})", sceneList(source));
}

// The bot plays in the window, a turn before each frame, so that a person can watch it; the
// window stays open after the level ends.
int watchAutoplay(engine::Runtime& runtime, glm::ivec2 size, std::ostream& out) {
  // The scene already loaded picks the bot: a challenge scene is played as it stands, anything
  // else is played in GamePlay, loaded here if needed. The bots live on this stack and the
  // callbacks hold references to them, which works because playInWindow returns only when the
  // window is done.
  if (autoplay::isChallengeScene(runtime.scene())) {
    autoplay::ChallengeBot challengeBot(runtime, out);
    return playInWindow(runtime, size, [&challengeBot] {
      if (!challengeBot.finished()) challengeBot.beforeFrame();
    });
  }
  if (runtime.scene().name() != "GamePlay" && !runtime.loadScene("GamePlay")) return 1;
  autoplay::AutoplayBot bot(runtime, out);
  return playInWindow(runtime, size, [&bot] {
    if (!bot.finished()) bot.beforeFrame();
  });
}

// The quit request is looked at before each step, so no frame follows the one that asked to quit,
// and 0 frames runs none.
void runFrames(engine::Runtime& runtime, long long frames) {
  for (long long i = 0; i < frames && !runtime.quitRequested(); ++i) runtime.step();
}

int play(const LaunchOptions& options, const ScriptLanguage& language, const std::filesystem::path& executableDir,
         std::ostream& out, std::ostream& err) {
  engine::LogRecorder said(engine::LogLevel::Info);  // for the scripts' `log` query
  // Screenshots always run headless; anything else opens the window unless told not to. A
  // script then plays in it, at the game's pace, for a person to watch.
  const bool window = !options.headless && options.screenshot.empty();
  // Checked before openRunFiles, so a launch refused for lack of a window leaves no directory or
  // log file behind.
  if (window) {
    if (std::string why = whyNoWindow(); !why.empty()) refuseLaunch("{}", why);
  }
  std::filesystem::path content = findContent(executableDir);
  RunFiles files;
  openRunFiles(options, files);

  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.contentDir = content;
  runtimeOptions.dataDir = files.dataDir;
  runtimeOptions.seed = options.seed;
  runtimeOptions.headless = !window;
  engine::Runtime runtime(runtimeOptions);
  runtime.setSceneSource(std::make_unique<engine::SceneFiles>(content));
  if (!files.dataDir.empty()) engine::openProgressStore(runtime, files.dataDir);
  // Overrides are assigned in command-line order, before loadStoreLinks receives the settings and
  // before the first scene loads, so both meet the final values.
  for (const std::string& setting : options.settings) runtime.service<engine::Settings>().assign(setting);
  game::loadStoreLinks(runtime.service<engine::Settings>());
  runtime.installService(std::make_unique<game::InspectionCamera>(runtime));

  std::string scene = firstScene(options, *runtime.sceneSource());
  if (!scene.empty()) {
    if (!runtime.loadScene(scene)) refuseLaunch("scene \"{}\" did not load (the log says why)", scene);
    engine::logInfo("scene \"{}\" loaded", runtime.scene().name());
  }
  int exitCode = 0;
  if (window && !options.script.empty() && !watchInWindow(runtime, options.size))
    refuseLaunch("no window to watch the script in");
  if (!options.script.empty()) {
    ScriptOutcome outcome = ScriptRunner(runtime, language, said, out).runFile(options.script);
    if (!outcome.message.empty()) err << engine::printableText(outcome.message, true) << '\n';
    exitCode = outcome.exitCode;
  }
  // The first branch that matches wins, and a script that failed skips them all, keeping its exit
  // code. Autoplay is watched in the window only without a script; after one it goes through
  // runAutoplay, even if the script was watched.
  if (exitCode == 0 && options.autoplay && window && options.script.empty()) {
    exitCode = watchAutoplay(runtime, options.size, out);
  } else if (exitCode == 0 && options.autoplay) {
    exitCode = runAutoplay(runtime, out);
  } else if (exitCode == 0 && !options.screenshot.empty()) {
    if (!saveScreenshot(runtime, options.screenshot, options.frames.value_or(1), options.size)) exitCode = kBadInput;
  } else if (exitCode == 0 && window && options.script.empty()) {
    exitCode = playInWindow(runtime, options.size);
  } else if (exitCode == 0) {
    // Without --frames, a headless run lasts 600 frames, but after a script none are added. With
    // --script and --frames 100, 100 more frames follow the script.
    runFrames(runtime, options.frames.value_or(options.script.empty() ? kDefaultFrames : 0));
  }
  // Reads the clock and the scene, so it has to come before endBeforeExit.
  engine::logInfo("stopped after {} ({:.2f} s of game time) in scene \"{}\"{}",
                  engine::counted(static_cast<long long>(runtime.clock().frameCount()), "frame"),
                  runtime.clock().gameTime(), runtime.scene().name(), runtime.quitRequested() ? ": the game quit" : "");
  runtime.endBeforeExit();  // the process ends once this returns
  return exitCode;
}

// Reads the queue without starting the game; a missing queue is an empty report.
int printAnalyticsReport(const LaunchOptions& options, std::ostream& out) {
  std::filesystem::path dataDir;
  try {
    dataDir = engine::chooseDataDirectory(options.dataDir);
  } catch (const engine::DataDirectoryError& error) {
    // Fatal for the default directory too, unlike in openRunFiles: without a directory there is no
    // queue to report on.
    refuseLaunch("{}", error.what());
  }
  std::filesystem::path file = dataDir / engine::kAnalyticsFileName;
  std::vector<nlohmann::json> events;
  std::error_code missing;
  if (std::filesystem::exists(file, missing)) {
    std::string error;
    auto queue = engine::AnalyticsQueue::open(file, error);
    if (!queue) refuseLaunch("the analytics queue {} cannot be read: {}", file.string(), error);
    for (const engine::QueuedEvent& event : queue->all()) {
      // With exceptions off, a body that is not valid JSON comes back as discarded; that event is
      // left out and the rest still count.
      nlohmann::json body = nlohmann::json::parse(event.body, nullptr, /*allow_exceptions=*/false);
      if (!body.is_discarded()) events.push_back(std::move(body));
    }
  }
  out << game::analyticsReport(events, file.string());
  return 0;
}

}  // namespace

int runGame(const LaunchOptions& options, const ScriptLanguage& language, const std::filesystem::path& executableDir,
            std::ostream& out, std::ostream& err) {
  // Both handlers end at kBadInput. filesystem_error is caught as well because ScratchDirectory
  // throws it when it cannot be created; other exceptions pass through to the caller.
  try {
    if (options.analyticsReport) return printAnalyticsReport(options, out);
    return play(options, language, executableDir, out, err);
  } catch (const LaunchError& error) {
    err << "dinorampage: " << engine::printableText(error.what(), true) << '\n';
  } catch (const std::filesystem::filesystem_error& error) {
    err << "dinorampage: " << engine::printableText(error.what(), true) << '\n';
  }
  return kBadInput;
}

}  // namespace app
