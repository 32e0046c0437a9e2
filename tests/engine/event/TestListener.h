#pragma once

#include "engine/object/Object.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace silk::test
{

/// A game object that writes its name into a shared call log whenever one of its handlers runs.
struct Listener : engine::Object
{
    Listener(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(&calls) {}

    void OnFire()
    {
        calls->push_back(name);
        RunOnce();
    }
    void OnOther() { calls->push_back(name + "'"); }
    void OnValue(int value) { calls->push_back(name + std::to_string(value)); }
    void OnInspect(int value) const { calls->push_back(name + "?" + std::to_string(value)); }

    /// Runs `once` a single time. It is moved out first: the action may destroy this listener.
    void RunOnce()
    {
        if (!once) return;
        std::function<void()> action = std::move(once);
        once = nullptr;
        action();
    }

    std::string name;
    std::vector<std::string>* calls;
    std::function<void()> once;
};

} // namespace silk::test
