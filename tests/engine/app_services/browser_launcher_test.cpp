/*
 * Runs the launcher against a shell script named xdg-open placed first on PATH, then reads back
 * what the script was given. The script writes its argument count and its first argument to a
 * file. The test waits for that file, restores PATH and compares the text.
 */
#include "engine/app_services/browser_launcher.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A stand-in xdg-open on PATH that writes down the arguments it was given.
TEST(BrowserLauncher, PassesTheAddressAsOneArgumentWithoutAShell) {
  fs::path dir = fs::temp_directory_path() / ("rampage_launcher_" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::path received = dir / "received";
  {
    std::ofstream script(dir / "xdg-open");
    // The text goes to a .tmp name and is then renamed, so the polling loop below cannot find the
    // file half written.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << received.string() << ".tmp'\nmv '" << received.string()
           << ".tmp' '" << received.string() << "'\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

  const std::string address = "https://example.org/?a=1&b=$(touch " + (dir / "pwned").string() + ");x";
  {
    engine::BrowserLauncher launcher;
    ASSERT_TRUE(launcher.open(address));
    // Waits at most 200 times 10 ms, about two seconds.
    for (int i = 0; i < 200 && !fs::exists(received); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    launcher.reap();
  }
  setenv("PATH", oldPath.c_str(), 1);

  std::stringstream text;
  text << std::ifstream(received).rdbuf();
  EXPECT_EQ(text.str(), "1\n" + address + "\n");
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  fs::remove_all(dir);
}

}  // namespace
