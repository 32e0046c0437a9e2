#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

/// Set-like upkeep of the game's lists (pools, unit lists, zones, camps, reward lists).
class ListExtensions
{
public:
    /// Adds the item only when the list does not hold it yet; true when it was added.
    template <class T> static bool SafeAdd(std::vector<T>& list, const std::type_identity_t<T>& item)
    {
        if (std::find(list.begin(), list.end(), item) != list.end()) return false;
        list.push_back(item);
        return true;
    }

    /// Removes the first item equal to `item` when the list holds one; true when one was removed.
    template <class T> static bool SafeRemove(std::vector<T>& list, const std::type_identity_t<T>& item)
    {
        const auto found = std::find(list.begin(), list.end(), item);
        if (found == list.end()) return false;
        list.erase(found);
        return true;
    }

    /// Nothing for an empty list; otherwise the last item, after removing the first item equal to it (so a
    /// list holding the item twice loses the earlier copy).
    template <class T> static std::optional<T> Pop(std::vector<T>& list)
    {
        if (list.empty()) return std::nullopt;
        T last = list.back();
        list.erase(std::find(list.begin(), list.end(), last));
        return last;
    }
};
