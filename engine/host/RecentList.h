#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <vector>

namespace engine
{

/// The most recent entries of a record that would otherwise grow without a bound: once it holds its limit,
/// each new entry pushes out the oldest one.
template <class T> class RecentList
{
public:
    /// How many entries a list keeps unless told otherwise.
    static constexpr size_t DEFAULT_LIMIT = 4096;

    /// A list keeping at most `limit` entries (at least one).
    explicit RecentList(size_t limit = DEFAULT_LIMIT) : limit(limit > 0 ? limit : 1) {}

    /// Adds an entry, dropping the oldest one when the list is full.
    void Push(T entry)
    {
        if (entries.size() >= limit) entries.pop_front();
        entries.push_back(std::move(entry));
    }
    /// Forgets every entry.
    void Clear() { entries.clear(); }

    /// How many entries the list keeps at most.
    size_t Limit() const { return limit; }
    /// How many entries it holds.
    size_t size() const { return entries.size(); }
    /// Whether it holds none.
    bool empty() const { return entries.empty(); }
    /// The entry at this index, oldest first (unchecked).
    const T& operator[](size_t index) const { return entries[index]; }
    /// The entry at this index, oldest first; throws std::out_of_range past the end.
    const T& at(size_t index) const { return entries.at(index); }
    /// The newest entry (the list must not be empty).
    const T& back() const { return entries.back(); }
    /// Oldest first.
    auto begin() const { return entries.begin(); }
    /// The end of the entries.
    auto end() const { return entries.end(); }
    /// Newest first.
    auto rbegin() const { return entries.rbegin(); }
    /// The end of the newest-first walk.
    auto rend() const { return entries.rend(); }

    /// The entries as a vector, oldest first.
    std::vector<T> ToVector() const { return {entries.begin(), entries.end()}; }
    /// Whether the list holds exactly these entries in this order.
    friend bool operator==(const RecentList& list, const std::vector<T>& other)
    {
        return list.entries.size() == other.size() && std::equal(other.begin(), other.end(), list.entries.begin());
    }

private:
    size_t limit;
    std::deque<T> entries;
};

} // namespace engine
