/*
 * Runs the game through the shell with its streams sent to files, then returns the exit code and
 * the text. runScript writes the script and hands its path to launch, which blocks until the
 * process ends. Each launch overwrites the files of the one before, so only the returned copies
 * last.
 */
#include "tests/app/game_binary.h"

#include <sys/wait.h>

#include <fstream>
#include <sstream>

namespace app_tests {

std::filesystem::path GameBinary::write(const std::string& name, const std::string& text) const {
  std::filesystem::path path = folder_.path() / name;
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // game opens it.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

GameRun GameBinary::launch(const std::string& arguments, const std::string& environment, bool logIntoOutput) const {
  auto out = folder_.path() / "out.txt", err = folder_.path() / "err.txt";
  std::string command = environment + (environment.empty() ? "" : " ") + quoted(DINORAMPAGE_BINARY) + " " + arguments +
                        " >" + quoted(out.string()) + " 2>" + (logIntoOutput ? "&1" : quoted(err.string()));
  int status = std::system(command.c_str());
  GameRun result;
  // The -1 marks an abnormal end, which no real exit status can equal.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = read(out);
  result.err = logIntoOutput ? "" : read(err);
  return result;
}

GameRun GameBinary::runScript(const std::string& name, const std::string& text, const std::string& more,
                              const std::string& environment) const {
  return launch("--headless " + more + " --script " + quoted(write(name, text).string()), environment);
}

// The text must hold no single quote, which would end the quoting early.
std::string GameBinary::quoted(const std::string& text) { return "'" + text + "'"; }

std::string GameBinary::read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace app_tests
