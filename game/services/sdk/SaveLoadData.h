#pragma once

#include "game/services/sdk/FriendsData.h"

namespace Oru
{

/// The template's save document: its records, each stored under its own key.
class SaveLoadData
{
public:
    /// A document kept in that store (borrowed; must outlive it).
    explicit SaveLoadData(engine::PrefsStore& prefs) : friendsData(prefs) {}

    /// The friends record.
    FriendsData friendsData;
};

} // namespace Oru
