#include "engine/store/progress_store.h"

#include "engine/core/log.h"
#include "engine/store/damaged_file_backup.h"

namespace engine {

ProgressStore::ProgressStore() = default;

ProgressStore::ProgressStore(std::filesystem::path file) : file_(std::move(file)) {
  if (!file_.empty()) open();  // SQLite would take an empty name for a throwaway temp file
}

ProgressStore::ProgressStore(Runtime& runtime) {
  const std::filesystem::path& dataDir = runtime.options().dataDir;
  if (dataDir.empty()) return;
  file_ = dataDir / kProgressFileName;
  open();
}

ProgressStore::~ProgressStore() {
  flush();
  if (!unflushed_.empty()) {
    logError("{} progress change(s) could not be saved to {} and are lost", unflushed_.size(), file_.string());
  }
}

bool ProgressStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int ProgressStore::getInt(std::string_view key, int defaultValue) const {
  auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

void ProgressStore::setInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  unflushed_.insert_or_assign(std::string(key), value);
}

void ProgressStore::deleteKey(std::string_view key) {
  if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
  unflushed_.insert_or_assign(std::string(key), std::nullopt);
}

void ProgressStore::flush() {
  if (unflushed_.empty()) return;
  if (!disk_) {
    unflushed_.clear();  // in memory there is nowhere to save to
    return;
  }
  ProgressFileStatus status = disk_->save(unflushed_);
  if (status.problem == ProgressFileProblem::Damaged && resaveAfterDamage(status.reason)) {
    status = disk_->save(unflushed_);
  }
  if (status.ok() || !disk_) {
    unflushed_.clear();
    return;
  }
  logError("progress could not be saved to {} ({}); trying again at the next save", file_.string(), status.reason);
}

void ProgressStore::open() {
  ProgressFileStatus status;
  disk_ = ProgressFile::open(file_, values_, status);
  if (status.problem == ProgressFileProblem::Damaged) {
    startFreshFile(status.reason, values_);
  } else if (!status.ok()) {
    keepInMemory(status.reason);
  }
}

// Moves the damaged file aside and opens a fresh one in its place; false, with the store in
// memory, when either step fails.
bool ProgressStore::startFreshFile(const std::string& damage, ProgressEntries& freshEntries) {
  disk_.reset();
  FileBackup moved = moveAsideDamagedFile(file_);
  if (!moved.error.empty()) {
    keepInMemory(fmt::format("it is damaged ({}) and could not be moved aside: {}", damage, moved.error));
    return false;
  }
  ProgressFileStatus status;
  disk_ = ProgressFile::open(file_, freshEntries, status);
  // Said once the fresh file is there: on a full disk it may not be.
  if (!status.ok()) {
    keepInMemory(fmt::format("it is damaged ({}) and was kept as {}, but a fresh file could not be started: {}", damage,
                             moved.backup.string(), status.reason));
    return false;
  }
  logWarning("progress file {} is damaged or not a progress file ({}); kept it as {} and started a fresh file",
             file_.string(), damage, moved.backup.string());
  return disk_ != nullptr;
}

// The file was damaged while the game ran: the fresh file must receive the whole session's
// progress, not only the latest changes.
bool ProgressStore::resaveAfterDamage(const std::string& damage) {
  ProgressEntries ignored;
  if (!startFreshFile(damage, ignored)) return false;
  unflushed_.clear();
  for (const auto& [key, value] : values_) unflushed_.emplace(key, value);
  return true;
}

void ProgressStore::keepInMemory(const std::string& reason) {
  disk_.reset();
  logError("progress file {} cannot be used ({}); progress is kept in memory for this session and will not be saved",
           file_.string(), reason);
}

ProgressStore& openProgressStore(Runtime& runtime, const std::filesystem::path& dataDir) {
  auto store = dataDir.empty() ? std::make_unique<ProgressStore>()
                               : std::make_unique<ProgressStore>(dataDir / kProgressFileName);
  return runtime.installService(std::move(store));
}

}  // namespace engine
