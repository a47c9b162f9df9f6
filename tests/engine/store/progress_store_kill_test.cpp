// A flushed value must survive the process being killed at any moment. Each test forks a
// child that works on the store and dies by SIGKILL (no destructors, no exit handlers); the
// parent then opens the same file as the next launch of the game would.

#include "engine/core/log.h"
#include "engine/store/progress_store.h"
#include "tests/engine/store/temp_directory.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <functional>

namespace {

using engine::ProgressStore;
using testing_support::TempDirectory;

// Ends the process at once, as a player's task killer or the phone's memory manager would.
[[noreturn]] void killSelf() {
  raise(SIGKILL);
  std::abort();
}

// Runs `work` in a child process, which must end by killSelf(), and waits for it.
void runInChild(const std::function<void()>& work) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    work();
    killSelf();
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

class ProgressStoreKillTest : public ::testing::Test {
 protected:
  ProgressStoreKillTest() { engine::Log::setConsoleThreshold(engine::LogLevel::Error); }

  std::filesystem::path file() const { return dir / "progress.db"; }

  // Opening must find a sound file: nothing damaged, nothing moved aside.
  void expectSoundFile(const engine::LogRecorder& log) const {
    EXPECT_FALSE(log.contains("damaged")) << log.joined();
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    }
  }

  TempDirectory dir;
};

TEST_F(ProgressStoreKillTest, FlushedWritesSurviveAndUnflushedOnesLeaveTheFileSound) {
  runInChild([&] {
    ProgressStore store(file());
    store.setInt("cityUnlockedLevels", 4);
    store.setInt("privacy", 1);
    store.flush();
    store.setInt("cityUnlockedLevels", 5);
    store.setInt("rateUs", 1);
    killSelf();  // before the store's destructor could flush
  });
  engine::LogRecorder log(engine::LogLevel::Warning);
  ProgressStore reopened(file());
  EXPECT_EQ(reopened.getInt("cityUnlockedLevels", 0), 4);
  EXPECT_EQ(reopened.getInt("privacy", 0), 1);
  EXPECT_FALSE(reopened.hasKey("rateUs"));
  expectSoundFile(log);
}

// The child flushes in a tight loop, reporting each flush that returned. The kill comes a
// little later each round, so that across the rounds it lands all over a flush (one takes
// a few milliseconds on a disk that syncs), most often inside a commit.
TEST_F(ProgressStoreKillTest, KillDuringFlushesKeepsEveryReportedFlushAndEachFlushWhole) {
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(reports[0]);
      ProgressStore store(file());
      for (int i = store.getInt("a", 0) + 1;; ++i) {
        store.setInt("a", i);
        store.setInt("b", i);
        store.flush();
        if (write(reports[1], &i, sizeof i) != sizeof i) killSelf();
      }
    }
    close(reports[1]);
    int lastFlushed = 0;
    for (int seen = 0; seen < 3 && read(reports[0], &lastFlushed, sizeof lastFlushed) > 0; ++seen) {
    }
    usleep(static_cast<useconds_t>(round * 250));
    kill(child, SIGKILL);
    for (int more = 0; read(reports[0], &more, sizeof more) == sizeof more;) lastFlushed = more;
    close(reports[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    engine::LogRecorder log(engine::LogLevel::Warning);
    ProgressStore reopened(file());
    int a = reopened.getInt("a", -1);
    EXPECT_GE(a, lastFlushed);
    EXPECT_EQ(reopened.getInt("b", -1), a);
    expectSoundFile(log);
  }
}

}  // namespace
