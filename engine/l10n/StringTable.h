#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine
{

/// The entries of one string table in one locale: text by key.
class StringTable
{
public:
    /// Entry texts by key, in key order.
    using Entries = std::map<std::string, std::string, std::less<>>;

    StringTable() = default;
    /// An empty table of that name for that locale.
    StringTable(std::string name, std::string localeCode)
        : name(std::move(name)), localeCode(std::move(localeCode))
    {
    }

    /// The table's name ("LocalizationTable").
    const std::string& Name() const { return name; }
    /// The code of the locale these texts are in.
    const std::string& LocaleCode() const { return localeCode; }

    /// The text of an entry, or null when the table has no such key.
    const std::string* Find(std::string_view key) const
    {
        auto it = entries.find(key);
        return it == entries.end() ? nullptr : &it->second;
    }
    /// Adds or replaces an entry.
    void Set(std::string key, std::string text) { entries.insert_or_assign(std::move(key), std::move(text)); }
    /// Number of entries.
    size_t Count() const { return entries.size(); }
    /// Every entry.
    const Entries& All() const { return entries; }

private:
    std::string name;
    std::string localeCode;
    Entries entries;
};

} // namespace engine
