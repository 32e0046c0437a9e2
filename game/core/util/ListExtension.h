#pragma once

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

/// Stack, queue and shuffle operations on the game's lists.
class ListExtension
{
public:
    /// Nothing for an empty list; otherwise removes and returns the last item.
    template <class T> static std::optional<T> Pop(std::vector<T>& list)
    {
        if (list.empty()) return std::nullopt;
        std::optional<T> last(std::move(list.back()));
        list.pop_back();
        return last;
    }

    /// Nothing for an empty list; otherwise removes and returns the first item.
    template <class T> static std::optional<T> Shift(std::vector<T>& list)
    {
        if (list.empty()) return std::nullopt;
        std::optional<T> first(std::move(list.front()));
        list.erase(list.begin());
        return first;
    }

    /// Shuffles in place with the shared random source: each index i from 0 swaps with a random index from
    /// i to the last. Returns the list.
    template <class T> static std::vector<T>& Randomize(std::vector<T>& list)
    {
        const int count = CountOf(list);
        engine::Random& random = engine::Random::Shared();
        for (int i = 0; i < count; ++i)
        {
            const int j = random.Range(i, count - 1);
            if (j != i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
        return list;
    }

    /// -1 for an empty list; otherwise index + 1 held to 0 .. count - 1, so the last index stays last.
    template <class T> static int GetNextOrLastIndex(const std::vector<T>& list, int index)
    {
        if (list.empty()) return -1;
        return engine::Mathf::Clamp(engine::Mathf::SaturatingAdd(index, 1), 0, CountOf(list) - 1);
    }

private:
    template <class T> static int CountOf(const std::vector<T>& list)
    {
        constexpr size_t LIMIT = static_cast<size_t>(std::numeric_limits<int>::max());
        return static_cast<int>(list.size() < LIMIT ? list.size() : LIMIT);
    }
};
