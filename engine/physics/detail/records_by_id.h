#pragma once
// The world's records of one kind, kept in a flat vector in id order: every pass over them
// runs in the order they entered the world, and a pass walks contiguous memory. Records
// stay where they are in memory (components and Bullet objects point at them); only the
// vector of owners moves.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine::physics_detail {

template <class Record>
class RecordsById {
 public:
  using Owners = std::vector<std::unique_ptr<Record>>;

  /// Takes `record` in its place by id (a component that comes back keeps its old id).
  Record& add(std::unique_ptr<Record> record) {
    auto at = lowerBound(record->id);
    return **records_.insert(at, std::move(record));
  }
  /// The record with `id`; null when there is none.
  Record* find(std::uint64_t id) const {
    auto at = lowerBound(id);
    return at != records_.end() && (*at)->id == id ? at->get() : nullptr;
  }
  /// The record with `id`, which must be there.
  Record& at(std::uint64_t id) const {
    Record* record = find(id);
    if (record == nullptr) throw std::out_of_range("no physics record with that id");
    return *record;
  }
  void erase(std::uint64_t id) {
    auto at = lowerBound(id);
    if (at != records_.end() && (*at)->id == id) records_.erase(at);
  }

  std::size_t size() const { return records_.size(); }
  typename Owners::iterator begin() { return records_.begin(); }
  typename Owners::iterator end() { return records_.end(); }
  typename Owners::const_iterator begin() const { return records_.begin(); }
  typename Owners::const_iterator end() const { return records_.end(); }

 private:
  typename Owners::const_iterator lowerBound(std::uint64_t id) const {
    return std::lower_bound(records_.begin(), records_.end(), id,
                            [](const std::unique_ptr<Record>& r, std::uint64_t key) { return r->id < key; });
  }

  Owners records_;
};

}  // namespace engine::physics_detail
