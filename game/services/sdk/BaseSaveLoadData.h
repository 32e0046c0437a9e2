#pragma once

#include "game/services/sdk/StoredValue.h"

#include <string>

namespace engine
{
class PrefsStore;
}

namespace Oru
{

/// A template record that keeps itself in the preferences store under its type's name. Load runs the
/// defaults when nothing is stored and reads the stored text otherwise; Save writes the record and flushes.
/// The store is borrowed and must outlive the record.
class BaseSaveLoadData : public ISaveLoad
{
public:
    /// A record kept in that store.
    explicit BaseSaveLoadData(engine::PrefsStore& prefs) : prefs(prefs) {}

    /// The key it is stored under: the name of its type.
    std::string DataKey() const { return TypeName(); }
    /// Reads the stored text: none gives the defaults, else the record is read from it.
    void Load() override;
    /// Writes the record's JSON under DataKey and flushes; a failed flush is logged.
    void Save() override;

protected:
    /// The name of the record's type.
    virtual const char* TypeName() const = 0;
    /// Sets the defaults; nothing in the base.
    virtual void LoadInternal() {}
    /// Reads the record from stored text; nothing in the base.
    virtual void LoadFromJson(const std::string&) {}
    /// The record as JSON text; an empty object in the base.
    virtual std::string ToJson() const { return "{}"; }

private:
    engine::PrefsStore& prefs;
};

} // namespace Oru
