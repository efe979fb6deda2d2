#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// A map that walks its entries in the order they were first added, as the grid's rows and
// columns are walked in table order.
template <class K, class V>
class InsertionMap {
public:
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(const K& key) const { return index_.count(key) != 0; }
    // The entry, added with a default value when missing.
    V& operator[](const K& key) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, V{});
        return entries_[it->second].second;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<K, V>> entries_;
    std::unordered_map<K, size_t> index_;
};
