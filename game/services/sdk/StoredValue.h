#pragma once

#include "engine/event/Event.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Oru
{

/// Something that loads and saves itself in the preferences store.
class ISaveLoad
{
public:
    virtual ~ISaveLoad() = default;
    /// Reads the stored state.
    virtual void Load() = 0;
    /// Writes the state and flushes.
    virtual void Save() = 0;
};

/// A value that saves its owner when it changes and then reports the change. Setting the value it already
/// holds changes nothing. The owner is borrowed and must outlive the value.
template <class T> class StoredValue
{
public:
    /// A new T (nothing when T cannot be made that way), saved through saveLoad.
    explicit StoredValue(ISaveLoad* saveLoad) : saveLoad(saveLoad)
    {
        if constexpr (std::is_default_constructible_v<T>) value.emplace();
    }
    /// A value saved through saveLoad.
    StoredValue(T initial, ISaveLoad* saveLoad) : value(std::move(initial)), saveLoad(saveLoad) {}

    /// The value (empty when it could not be made).
    const std::optional<T>& Value() const { return value; }
    /// Stores a different value, saves the owner, then raises OnValueChanged; an equal value is ignored.
    void SetValue(const T& next)
    {
        if (value && *value == next) return;
        value = next;
        if (saveLoad) saveLoad->Save();
        OnValueChanged.Raise(next);
    }

    /// Raised with the new value after it has been saved.
    engine::Event<T> OnValueChanged;

private:
    std::optional<T> value;
    ISaveLoad* saveLoad = nullptr;
};

} // namespace Oru
