#include "engine/prefs/PrefsStore.h"

#include "engine/log/Log.h"

#include <cstring>

namespace engine
{

namespace
{

bool SameValue(const PrefsValue& a, const PrefsValue& b)
{
    if (a.index() != b.index()) return false;
    // Bit compare for floats: -0 and 0 differ on disk, and NaN would never compare equal.
    if (const float* x = std::get_if<float>(&a))
    {
        const float y = std::get<float>(b);
        return std::memcmp(x, &y, sizeof y) == 0;
    }
    return a == b;
}

} // namespace

PrefsStore::PrefsStore(std::unique_ptr<IPrefsBackend> backend) : backend(std::move(backend))
{
    if (!this->backend)
    {
        Log::Error("Preferences: no backend; preferences will not be kept");
        return;
    }
    PrefsLoad load = this->backend->Load();
    values = std::move(load.values);
    origin = load.origin;
}

int32_t PrefsStore::GetInt(const std::string& key, int32_t fallback) const
{
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    const int32_t* value = std::get_if<int32_t>(&found->second);
    return value != nullptr ? *value : fallback;
}

void PrefsStore::SetInt(const std::string& key, int32_t value)
{
    Set(key, value);
}

float PrefsStore::GetFloat(const std::string& key, float fallback) const
{
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const float* value = std::get_if<float>(&found->second)) return *value;
    if (const int32_t* value = std::get_if<int32_t>(&found->second)) return static_cast<float>(*value);
    return fallback;
}

void PrefsStore::SetFloat(const std::string& key, float value)
{
    Set(key, value);
}

std::string PrefsStore::GetString(const std::string& key, const std::string& fallback) const
{
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    const std::string* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : fallback;
}

void PrefsStore::SetString(const std::string& key, const std::string& value)
{
    Set(key, value);
}

bool PrefsStore::HasKey(const std::string& key) const
{
    return values.count(key) != 0;
}

void PrefsStore::DeleteKey(const std::string& key)
{
    if (values.erase(key) != 0) dirty = true;
}

void PrefsStore::DeleteAll()
{
    if (!values.empty()) dirty = true;
    values.clear();
}

bool PrefsStore::Flush()
{
    if (!dirty) return true;
    if (!backend || !backend->Save(values)) return false;
    dirty = false;
    return true;
}

void PrefsStore::Set(const std::string& key, PrefsValue value)
{
    auto found = values.find(key);
    if (found != values.end() && SameValue(found->second, value)) return;
    values[key] = std::move(value);
    dirty = true;
}

} // namespace engine
