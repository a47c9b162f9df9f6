/*
 * Checks what a progress store remembers, when its writes reach the disk, and how the runtime
 * hands it out. Each test gets its own empty directory, and persistence is shown by opening
 * further stores on the same path, often while an earlier one is still open. Blocks in braces
 * matter here: leaving one destroys the store or runtime inside it, which is itself a way of
 * saving.
 */
#include "engine/store/progress_store.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "tests/engine/store/temp_directory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ProgressStore;
using testing_support::TempDirectory;

class ProgressStoreTest : public ::testing::Test {
 protected:
  ProgressStoreTest() { engine::Log::setConsoleThreshold(engine::LogLevel::Error); }

  std::filesystem::path file() const { return dir / "progress.db"; }

  TempDirectory dir;
  // Records from Warning up, although the console shows only errors, so a test can assert that
  // normal use logs nothing at all.
  engine::LogRecorder log{engine::LogLevel::Warning};
};

TEST_F(ProgressStoreTest, ReadsDefaultsUntilWrittenThenTheValue) {
  ProgressStore store(file());
  EXPECT_TRUE(store.isPersistent());
  EXPECT_FALSE(store.hasKey("cityUnlockedLevels"));
  EXPECT_EQ(store.getInt("cityUnlockedLevels", 1), 1);
  EXPECT_EQ(store.getInt("cityUnlockedLevels", 0), 0);

  store.setInt("cityUnlockedLevels", 5);
  store.setInt("cityUnlockedLevels", 8);
  store.setInt("privacy", -3);
  EXPECT_TRUE(store.hasKey("cityUnlockedLevels"));
  EXPECT_EQ(store.getInt("cityUnlockedLevels", 1), 8);
  EXPECT_EQ(store.getInt("privacy", 0), -3);
  EXPECT_FALSE(store.hasKey("jungleUnlockedLevels"));
  EXPECT_TRUE(log.lines().empty()) << log.joined();
}

TEST_F(ProgressStoreTest, FlushedValuesAndDeletionsSurviveAReopen) {
  {
    ProgressStore store(file());
    store.setInt("cityUnlockedLevels", 4);
    store.setInt("rateUs", 1);
    // The two ends of the int range show that no value is narrowed or changed in sign on its way
    // through the file.
    store.setInt("privacy", std::numeric_limits<int>::min());
    store.setInt("jungleUnlockedLevels", std::numeric_limits<int>::max());
    store.flush();
    // The key is already in the file from the flush above, so the second flush has to remove a
    // stored entry, not just drop a pending one.
    store.deleteKey("rateUs");
    EXPECT_FALSE(store.hasKey("rateUs"));
    store.flush();
  }
  ProgressStore reopened(file());
  EXPECT_EQ(reopened.getInt("cityUnlockedLevels", 0), 4);
  EXPECT_EQ(reopened.getInt("privacy", 0), std::numeric_limits<int>::min());
  EXPECT_EQ(reopened.getInt("jungleUnlockedLevels", 0), std::numeric_limits<int>::max());
  EXPECT_FALSE(reopened.hasKey("rateUs"));
}

TEST_F(ProgressStoreTest, WritesReachTheFileOnlyAtFlushOrOnDestruction) {
  ProgressStore store(file());
  store.setInt("cityUnlockedLevels", 2);
  // The temporary store sees only what is on disk. It dies at the end of the statement with
  // nothing written, so it leaves the first store's pending value alone.
  EXPECT_FALSE(ProgressStore(file()).hasKey("cityUnlockedLevels"));
  store.flush();
  EXPECT_EQ(ProgressStore(file()).getInt("cityUnlockedLevels", 0), 2);

  // Left pending on purpose while another store opens, writes and closes: unflushed values in one
  // store must not keep a second one from saving.
  store.setInt("jungleUnlockedLevels", 3);
  {
    ProgressStore quitting(file());
    quitting.setInt("privacy", 1);
  }
  EXPECT_EQ(ProgressStore(file()).getInt("privacy", 0), 1);
}

TEST_F(ProgressStoreTest, KeysAreStoredAsPlainTextWhateverTheyHold) {
  // Ten keys that would go wrong if they were pasted into SQL, treated as patterns or cut at a
  // zero byte. The explicit length 10 keeps the text after the zero byte, and the split literal
  // stops the hex escape from swallowing the letters "de".
  const std::vector<std::string> keys = {
      "it's",
      "\"quoted\"",
      "x'); DROP TABLE progress; --",
      "' OR '1'='1",
      "a%_*?",
      "line\nbreak",
      "",
      "\xc3\xbcnic\xc3\xb6"
      "de",
      std::string("nul\0inside", 10),
      "cityUnlockedLevels",
  };
  {
    ProgressStore store(file());
    // Values run from 100 to 109, so a mixed-up key shows as a wrong number and a lost one as the
    // default -1.
    for (std::size_t i = 0; i < keys.size(); ++i) store.setInt(keys[i], static_cast<int>(i) + 100);
    store.flush();
    // As raw SQL this key would match every row. Exactly one entry may go, which leaves 9 of the
    // 10.
    store.deleteKey("' OR '1'='1");
    store.flush();
  }
  ProgressStore reopened(file());
  EXPECT_EQ(reopened.entries().size(), keys.size() - 1);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == "' OR '1'='1") continue;
    EXPECT_EQ(reopened.getInt(keys[i], -1), static_cast<int>(i) + 100) << "key: " << keys[i];
  }
  EXPECT_FALSE(reopened.hasKey("' OR '1'='1"));
  EXPECT_FALSE(reopened.hasKey("nul"));
}

TEST_F(ProgressStoreTest, InMemoryStoreWorksAndTouchesNoFile) {
  ProgressStore store;
  store.setInt("rateUs", 1);
  store.flush();
  EXPECT_EQ(store.getInt("rateUs", 0), 1);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(store.file().empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(ProgressStoreTest, RuntimeServiceOpensTheDataDirectoryOrMemory) {
  {
    engine::Runtime runtime(engine::RuntimeOptions{.dataDir = dir.path()});
    ProgressStore& store = runtime.service<ProgressStore>();
    EXPECT_EQ(store.file(), file());
    // The same address twice shows that the runtime keeps one store; two would hold separate
    // pending values.
    EXPECT_EQ(&runtime.service<ProgressStore>(), &store);
    store.setInt("cityUnlockedLevels", 6);  // saved by the normal quit below, without a flush
  }
  {
    engine::Runtime runtime;
    EXPECT_FALSE(runtime.service<ProgressStore>().isPersistent());
  }
  engine::Runtime runtime;
  // This runtime has no data directory of its own, so the store must come from the path given
  // here. It reads the 6 left by the first runtime.
  ProgressStore& opened = engine::openProgressStore(runtime, dir.path());
  EXPECT_EQ(&runtime.service<ProgressStore>(), &opened);
  EXPECT_EQ(opened.getInt("cityUnlockedLevels", 0), 6);
}

}  // namespace
