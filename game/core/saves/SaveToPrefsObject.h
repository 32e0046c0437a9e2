#pragma once

#include "engine/fields/RecordCodec.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/World.h"
#include "engine/text/Numbers.h"

#include <string>
#include <type_traits>
#include <utility>

namespace Saves
{

/// One value kept under its own preferences key and flushed to disk on every write: a record (a type with
/// Fields) as JSON, a number, bool or text as its plain "C"-locale text. It only ever reads texts it wrote;
/// one that cannot be read anyway (a hand-edited file) gives the default value, which is stored again, with
/// one console error.
template <class T> class SaveToPrefsObject
{
public:
    /// Loads the value at prefsKey from the current world's preferences; a missing key stores the default.
    SaveToPrefsObject(std::string prefsKey, T defaultData)
        : SaveToPrefsObject(std::move(prefsKey), std::move(defaultData), CurrentStore())
    {
    }
    /// Loads the value at prefsKey from a given store (kept; it must outlive this object).
    SaveToPrefsObject(std::string prefsKey, T defaultData, engine::PrefsStore* prefsStore)
        : key(std::move(prefsKey)), value(std::move(defaultData)), store(prefsStore)
    {
        if (!store)
        {
            engine::Log::Error("[SaveToPrefsObject] No preferences store for \"" + key + "\"");
            return;
        }
        if (!store->HasKey(key))
        {
            Save();
            return;
        }
        std::string error;
        if (!FromText(store->GetString(key), value, error))
        {
            engine::Log::Error("[SaveToPrefsObject] The value stored under \"" + key + "\" cannot be read (" +
                               error + "); the default is stored again");
            Save();
        }
    }

    /// The key.
    const std::string& Key() const { return key; }
    /// The value in memory.
    const T& Get() const { return value; }
    /// Replaces the value and stores it.
    void Set(T newValue)
    {
        value = std::move(newValue);
        Save();
    }
    /// Stores the value in memory and flushes the preferences.
    void Save()
    {
        if (!store) return;
        store->SetString(key, ToText(value));
        store->Flush();
    }

private:
    static engine::PrefsStore* CurrentStore()
    {
        engine::World* world = engine::World::Current();
        return world ? &world->Prefs() : nullptr;
    }

    static std::string ToText(const T& v)
    {
        if constexpr (engine::FieldRecord<T>)
            return engine::RecordToJsonText(v);
        else if constexpr (std::is_same_v<T, std::string>)
            return v;
        else if constexpr (std::is_same_v<T, bool>)
            return engine::BoolText(v);
        else if constexpr (std::is_floating_point_v<T>)
            return engine::FloatToString(static_cast<double>(v));
        else
        {
            static_assert(std::is_integral_v<T>, "a stored value is a record, a number, a bool or a text");
            return std::to_string(v);
        }
    }

    // Reads a stored text; false (out untouched) when it is not a value of T.
    static bool FromText(const std::string& text, T& out, std::string& error)
    {
        if constexpr (engine::FieldRecord<T>)
        {
            T parsed{};
            if (!engine::RecordFromJsonText(text, parsed, &error)) return false;
            out = std::move(parsed);
            return true;
        }
        else
        {
            bool ok = false;
            if constexpr (std::is_same_v<T, std::string>)
            {
                out = text;
                ok = true;
            }
            else if constexpr (std::is_same_v<T, bool>)
            {
                ok = text == "True" || text == "False";
                if (ok) out = text == "True";
            }
            else if constexpr (std::is_same_v<T, float>)
                ok = engine::TryParseFloat(text, out);
            else if constexpr (std::is_same_v<T, double>)
                ok = engine::TryParseDouble(text, out);
            else
            {
                static_assert(std::is_integral_v<T>,
                              "a stored value is a record, a number, a bool or a text");
                int64_t whole = 0;
                ok = engine::TryParseInt64(text, whole) && std::in_range<T>(whole);
                if (ok) out = static_cast<T>(whole);
            }
            if (!ok) error = "not a value of this kind: \"" + text + "\"";
            return ok;
        }
    }

    std::string key;
    T value;
    engine::PrefsStore* store = nullptr;
};

} // namespace Saves
