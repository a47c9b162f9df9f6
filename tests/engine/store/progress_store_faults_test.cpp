/*
 * Puts damaged, locked or unwritable progress files in front of a ProgressStore and checks what
 * survives. The usual path is to prepare a file, open a store on it, change values, flush, and
 * then read back through a second store, so that the result comes from disk and not from memory.
 * The recorder shows whether a fault was reported at the right level and only once. Damaged files
 * must turn up unchanged as backups beside the original path.
 */
#include "engine/core/log.h"
#include "engine/store/damaged_file_backup.h"
#include "engine/store/progress_store.h"
#include "engine/store/sqlite_database.h"
#include "tests/engine/store/temp_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

using engine::LogLevel;
using engine::ProgressStore;
using testing_support::readFile;
using testing_support::TempDirectory;
using testing_support::writeFile;

std::string randomBytes(std::size_t size) {
  // The fixed seed makes equal sizes give equal bytes, so a test can call this again to get the
  // expected content instead of keeping a copy.
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// A real progress file big enough to span several pages.
void writeProgressFile(const std::filesystem::path& path) {
  ProgressStore store(path);
  for (int i = 0; i < 400; ++i) store.setInt("level-" + std::to_string(i), i);
  store.flush();
}

void runSql(const std::filesystem::path& path, const char* sql) {
  std::unique_ptr<engine::sqlite::Database> db;
  // A failed ASSERT returns from this helper only; the calling test carries on with the failure
  // recorded.
  ASSERT_TRUE(engine::sqlite::Database::open(path, db).ok());
  ASSERT_TRUE(db->exec(sql).ok()) << sql;
}

std::vector<std::filesystem::path> backupsIn(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with("progress.db.corrupt-")) found.push_back(entry.path());
  }
  return found;
}

class ProgressStoreFaultsTest : public ::testing::Test {
 protected:
  // Quietens the console for warnings the tests provoke on purpose. The recorder below has its own
  // level and still collects them.
  ProgressStoreFaultsTest() { engine::Log::setConsoleThreshold(LogLevel::Error); }

  std::filesystem::path file() const { return dir / "progress.db"; }

  TempDirectory dir;
  engine::LogRecorder log{LogLevel::Warning};
};

// One way to spoil a file: make writes it at the given path, and name labels the case in failure
// output.
struct DamagedFile {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};

const DamagedFile kDamagedFiles[] = {
    {"random bytes", [](const auto& path) { writeFile(path, randomBytes(4096)); }},
    {"a text file", [](const auto& path) { writeFile(path, "cityUnlockedLevels=3\n"); }},
    {"a truncated database",
     [](const auto& path) {
       writeProgressFile(path);
       std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
     }},
    {"a database with a damaged page",
     [](const auto& path) {
       writeProgressFile(path);
       std::string bytes = readFile(path);
       // Bytes 0 to 4095, with the SQLite header, stay intact, so the file still starts like a
       // database. The replace would throw on a file shorter than 4096 bytes, which is why many
       // rows are written first.
       bytes.replace(4096, 4096, randomBytes(4096));  // the whole of page 2
       writeFile(path, bytes);
     }},
    {"a database of other tables",
     [](const auto& path) { runSql(path, "CREATE TABLE progress (name TEXT, score REAL)"); }},
};

TEST_F(ProgressStoreFaultsTest, DamagedFileIsKeptAsBackupAndPlayStartsFromDefaults) {
  for (const DamagedFile& damaged : kDamagedFiles) {
    SCOPED_TRACE(damaged.name);
    // A directory for each case keeps the backup count at one; in a shared one, backups from
    // earlier cases would add up.
    TempDirectory caseDir;
    std::filesystem::path path = caseDir / "progress.db";
    damaged.make(path);
    std::string original = readFile(path);
    log.clear();

    ProgressStore store(path);
    // The truncated and damaged-page cases did hold "level-3", so this shows that nothing is
    // carried over from a damaged file.
    EXPECT_FALSE(store.hasKey("level-3"));
    EXPECT_EQ(store.getInt("cityUnlockedLevels", 1), 1);
    ASSERT_TRUE(store.isPersistent());

    auto backups = backupsIn(caseDir.path());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(readFile(backups[0]), original);
    // The recorder is shared by all cases, so this count relies on the clear above. A single
    // warning has to name both the file and its backup.
    ASSERT_EQ(log.count(LogLevel::Warning), 1u) << log.joined();
    EXPECT_TRUE(log.contains(path.string(), LogLevel::Warning));
    EXPECT_TRUE(log.contains(backups[0].string(), LogLevel::Warning));
    EXPECT_EQ(log.count(LogLevel::Error), 0u) << log.joined();

    store.setInt("cityUnlockedLevels", 2);
    store.flush();
    // The default here is 0, so a 2 can only have come from the file. The unchanged warning count
    // below shows that the new file opens without being taken for damage.
    EXPECT_EQ(ProgressStore(path).getInt("cityUnlockedLevels", 0), 2);
    EXPECT_EQ(log.count(LogLevel::Warning), 1u) << log.joined();
  }
}

TEST_F(ProgressStoreFaultsTest, EarlierBackupsAreNeverOverwritten) {
  // Occupies a name the store could pick for its next backup, so the damaged files below have to
  // go elsewhere.
  std::filesystem::path taken = engine::freeBackupName(file());
  writeFile(taken, "an earlier backup");
  writeFile(file(), "first damage");
  // The braces matter: with parentheses this statement would declare a function named file instead
  // of building a store. The temporary is destroyed at once, before the next damage is written.
  ProgressStore{file()};
  writeFile(file(), "second damage");
  ProgressStore{file()};

  auto backups = backupsIn(dir.path());
  ASSERT_EQ(backups.size(), 3u);
  EXPECT_EQ(readFile(taken), "an earlier backup");
  // Directory iteration has no fixed order, so contents are counted instead of matched by
  // position.
  std::vector<std::string> contents;
  for (const auto& backup : backups) contents.push_back(readFile(backup));
  EXPECT_EQ(std::count(contents.begin(), contents.end(), "first damage"), 1);
  EXPECT_EQ(std::count(contents.begin(), contents.end(), "second damage"), 1);
}

TEST_F(ProgressStoreFaultsTest, JournalFilesFollowTheDamagedFile) {
  writeFile(file(), "damaged");
  writeFile(dir / "progress.db-journal", "its journal");
  // SQLite finds a journal by the database's name, so one left behind could be applied to the new
  // file. It moves along under the backup's name plus "-journal".
  engine::FileBackup moved = engine::moveAsideDamagedFile(file());
  ASSERT_TRUE(moved.error.empty()) << moved.error;
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_FALSE(std::filesystem::exists(dir / "progress.db-journal"));
  EXPECT_EQ(readFile(moved.backup.string() + "-journal"), "its journal");
}

TEST_F(ProgressStoreFaultsTest, DamageWhileRunningKeepsTheFileAndSavesTheWholeSession) {
  ProgressStore store(file());
  store.setInt("cityUnlockedLevels", 3);
  store.flush();
  // Overwrites the file while the store is open. The 3 flushed earlier is now gone from disk, so
  // the next flush has to write the values held in memory and not just the latest change.
  writeFile(file(), randomBytes(8192));
  store.setInt("jungleUnlockedLevels", 2);
  store.flush();

  auto backups = backupsIn(dir.path());
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(readFile(backups[0]), randomBytes(8192));
  EXPECT_TRUE(log.contains(backups[0].string(), LogLevel::Warning)) << log.joined();
  ProgressStore reopened(file());
  EXPECT_EQ(reopened.getInt("cityUnlockedLevels", 0), 3);
  EXPECT_EQ(reopened.getInt("jungleUnlockedLevels", 0), 2);
}

// SQLite treats a zero-length file as a valid empty database, so no backup and no warning are
// expected.
TEST_F(ProgressStoreFaultsTest, EmptyFileIsAFreshStoreNotDamage) {
  writeFile(file(), "");
  ProgressStore store(file());
  EXPECT_TRUE(store.isPersistent());
  EXPECT_TRUE(store.entries().empty());
  EXPECT_TRUE(backupsIn(dir.path()).empty());
  EXPECT_TRUE(log.lines().empty()) << log.joined();
}

TEST_F(ProgressStoreFaultsTest, ValuesThatAreNotWholeNumbersInRangeReadAsAbsent) {
  runSql(file(), "CREATE TABLE progress (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)");
  // INTEGER affinity doesn't reject odd values: 'three' stays text and 1.5 stays a real.
  // 4294967297 is 2^32 + 1, which would read as 1 if it were cut to 32 bits.
  runSql(file(),
         "INSERT INTO progress VALUES ('cityUnlockedLevels', 'three'), ('privacy', 1.5), "
         "('rateUs', 4294967297), ('jungleUnlockedLevels', 4)");
  ProgressStore store(file());
  EXPECT_EQ(store.getInt("jungleUnlockedLevels", 0), 4);
  for (const char* key : {"cityUnlockedLevels", "privacy", "rateUs"}) {
    EXPECT_FALSE(store.hasKey(key)) << key;
    EXPECT_TRUE(log.contains(fmt::format("\"{}\"", key), LogLevel::Warning)) << key;
  }
  EXPECT_TRUE(backupsIn(dir.path()).empty());
}

TEST_F(ProgressStoreFaultsTest, UnwritableDirectoryKeepsProgressInMemoryForTheSession) {
  // A regular file in place of the parent directory makes the open fail whatever permissions the
  // test runs with.
  writeFile(dir / "not-a-directory", "");
  std::filesystem::path path = dir / "not-a-directory" / "progress.db";
  ProgressStore store(path);
  EXPECT_FALSE(store.isPersistent());
  ASSERT_EQ(log.count(LogLevel::Error), 1u) << log.joined();
  EXPECT_TRUE(log.contains(path.string(), LogLevel::Error));
  EXPECT_TRUE(log.contains("memory", LogLevel::Error));

  store.setInt("cityUnlockedLevels", 3);
  store.flush();
  EXPECT_EQ(store.getInt("cityUnlockedLevels", 0), 3);
  // Still the one error from opening: a flush without a file behind it must not report again.
  EXPECT_EQ(log.count(LogLevel::Error), 1u) << log.joined();
}

TEST_F(ProgressStoreFaultsTest, FailedSaveKeepsTheChangesForTheNextFlush) {
  // Opened before the lock is taken, so that only the save fails and not the opening.
  ProgressStore store(file());
  {
    std::unique_ptr<engine::sqlite::Database> other;  // another game holding the file
    ASSERT_TRUE(engine::sqlite::Database::open(file(), other).ok());
    ASSERT_TRUE(other->exec("BEGIN EXCLUSIVE").ok());
    store.setInt("cityUnlockedLevels", 3);
    // The exclusive transaction blocks this write. The error is logged, and the value stays
    // readable from memory.
    store.flush();
    EXPECT_EQ(log.count(LogLevel::Error), 1u) << log.joined();
    EXPECT_EQ(store.getInt("cityUnlockedLevels", 0), 3);
  }
  // Leaving the block closed the other connection and released its lock. Nothing was set since, so
  // the 3 reaches the file only if the failed flush kept it as unsaved.
  store.flush();
  EXPECT_EQ(ProgressStore(file()).getInt("cityUnlockedLevels", 0), 3);
  EXPECT_EQ(log.count(LogLevel::Error), 1u) << log.joined();
}

}  // namespace
