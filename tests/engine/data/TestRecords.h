#pragma once

#include "engine/fields/Fields.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace silk::test
{

/// How a spider feels; stored as its number.
enum class Mood : uint8_t
{
    Calm = 0,
    Hungry = 1,
    Angry = 7,
};

/// A small nested record.
struct Nest
{
    int eggs = 10;
    std::vector<int> costs{1, 2, 3};
    std::string name = "nest";

    template <class V> void Fields(V& v)
    {
        v("eggs", eggs);
        v("costs", costs);
        v("name", name);
    }

    bool operator==(const Nest&) const = default;
};

/// A settings record using every field shape. Keys are declared out of alphabetical order on purpose.
struct SpiderSettings
{
    float speed = 3.0f;
    int legs = 8;
    std::vector<int> costs;
    // The owner overrides the nested record's own defaults, which is what the save rule cares about.
    Nest inner{5, {4}, "custom"};
    std::map<std::string, Nest> nests;
    std::optional<double> bonus;
    std::array<uint8_t, 2> eyes{2, 2};
    Mood mood = Mood::Calm;
    bool venomous = false;
    std::vector<std::vector<int>> grid;
    // Not declared: runtime state that loads and copies never touch.
    int framesAlive = 0;

    template <class V> void Fields(V& v)
    {
        v("speed", speed);
        v("legs", legs);
        v("costs", costs);
        v("inner", inner);
        v("nests", nests);
        v("bonus", bonus);
        v("eyes", eyes);
        v("mood", mood);
        v("venomous", venomous);
        v("grid", grid);
    }

    bool operator==(const SpiderSettings&) const = default;
};

/// A SpiderSettings with every declared field away from its default.
inline SpiderSettings BusySpider()
{
    SpiderSettings s;
    s.speed = 0.1f;
    s.legs = 6;
    s.costs = {7, 8, 9};
    s.inner = Nest{1, {2}, "silk"};
    s.nests["north"] = Nest{3, {}, "n"};
    s.nests["east"] = Nest{4, {5, 6}, "e"};
    s.bonus = 2.5;
    s.eyes = {4, 250};
    s.mood = Mood::Angry;
    s.venomous = true;
    s.grid = {{1, 2}, {}, {3}};
    return s;
}

} // namespace silk::test
