#pragma once

#include "game/services/sdk/BaseSaveLoadData.h"

#include <string>

namespace Oru
{

/// The template's friends record: one text, stored under "FriendsData".
class FriendsData : public BaseSaveLoadData
{
public:
    /// A record kept in that store.
    using BaseSaveLoadData::BaseSaveLoadData;

    /// The friends text.
    std::string friendsData;

protected:
    const char* TypeName() const override { return "FriendsData"; }
    /// Empties the text.
    void LoadInternal() override;
    /// Takes the text from the stored record; a record that cannot be read keeps the defaults.
    void LoadFromJson(const std::string& text) override;
    std::string ToJson() const override;
};

} // namespace Oru
