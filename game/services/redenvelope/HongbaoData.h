#pragma once

#include <string>

namespace engine
{
class World;
}

namespace HongbaoStarter
{

/// The red-envelope balance and whether the new-user envelope was claimed, kept in the preferences store
/// as one JSON record under SAVE_KEY. One per world, loaded on first use.
struct HongbaoData
{
    /// The preferences key of the record.
    static constexpr const char* SAVE_KEY = "HongbaoStarter.HongbaoData";
    /// The new user's envelope, in yuan.
    static constexpr float NEW_USER_HONGBAO = 8.88f;
    /// The balance a cash-out needs, in yuan.
    static constexpr float TIXIAN_CASH = 30.0f;

    /// The cash balance in yuan.
    float hongbaoAmount = 0.0f;
    /// The new-user envelope has been claimed.
    bool gotNewUserHongbao = false;

    template <class V> void Fields(V& v)
    {
        v("hongbaoAmount", hongbaoAmount);
        v("gotNewUserHongbao", gotNewUserHongbao);
    }

    /// The world's record, loaded from the store the first time.
    static HongbaoData& inst(engine::World& world);
    /// Reads the record from the store; a missing, empty or unreadable text gives a fresh record.
    void Load(engine::World& world);
    /// Writes the record and flushes the store.
    void Save(engine::World& world) const;
};

} // namespace HongbaoStarter
