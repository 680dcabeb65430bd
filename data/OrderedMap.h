#pragma once
// A small map that keeps its entries in the order they were added: the spawn
// weights and a boss's scrap pieces are read in that order.
#include <algorithm>
#include <utility>
#include <vector>

template <typename K, typename V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) Set(e.first, e.second);
  }

  /// Sets the value of the key; a new key goes to the end.
  void Set(const K& key, const V& value) {
    if (V* v = Find(key)) {
      *v = value;
    } else {
      entries_.emplace_back(key, value);
    }
  }
  V* Find(const K& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
  }
  const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  /// The value of the key, or `fallback` when it is absent.
  V Get(const K& key, const V& fallback = V{}) const {
    const V* v = Find(key);
    return v ? *v : fallback;
  }
  bool Remove(const K& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  const std::vector<Entry>& Entries() const { return entries_; }

  friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

 private:
  std::vector<Entry> entries_;
};
