#pragma once

#include "engine/fields/Fields.h"
#include "game/core/StatisticsData.h"
#include "game/core/saves/SpiderType.h"

#include <cstdint>
#include <string>
#include <vector>

// The save document: one tree of plain records, written as one JSON text with every key in the order the
// records declare them. The member defaults are the default document of a new player (the install date
// aside, which is the time of the first start), so a key or record missing from an old text reads as its
// value in a new game.
namespace Saves
{

/// The quest line's position.
struct QuestData
{
    /// The quest block.
    int32_t blockID = 0;
    /// The quest's index within the block.
    int32_t questID = 0;
    /// The current quest's count.
    int32_t progress = 0;

    template <class V> void Fields(V& v)
    {
        v("blockID", blockID);
        v("questID", questID);
        v("progress", progress);
    }
};

/// Dates and timers.
struct TimeData
{
    /// The UTC time of the first start, "MM/dd/yyyy HH:mm:ss".
    std::string installDate;
    /// The UTC time of the last save, "MM/dd/yyyy HH:mm:ss"; empty before the first save.
    std::string offline;
    /// Seconds left on the mutagen generator's timer at the last save.
    float generator = 0;
    /// Kept as stored; nothing reads it.
    float laboratory = 0;

    template <class V> void Fields(V& v)
    {
        v("installDate", installDate);
        v("offline", offline);
        v("generator", generator);
        v("laboratory", laboratory);
    }
};

/// The game manager's counts.
struct CurrencyData
{
    /// Meat.
    int32_t meat = 0;
    /// Mutagen.
    int32_t mutagen = 0;
    /// Ad-skip tickets.
    int32_t hopletsRVTickets = 0;

    template <class V> void Fields(V& v)
    {
        v("meat", meat);
        v("mutagen", mutagen);
        v("hopletsRVTickets", hopletsRVTickets);
    }
};

/// Heal potions.
struct PotionsData
{
    /// Heal potions carried.
    int32_t heal = 0;

    template <class V> void Fields(V& v) { v("heal", heal); }
};

/// The army and every spider kind's level.
struct SpiderData
{
    /// Children of one kind alive: the kind they grow into and how many.
    struct Children
    {
        /// The kind the children grow into.
        Spiders::Data::SpiderType type = Spiders::Data::SpiderType::Child;
        /// Children of that kind alive.
        int32_t count = 0;

        template <class V> void Fields(V& v)
        {
            v("type", type);
            v("count", count);
        }
    };

    /// Units of one adult kind and the kind's level.
    struct SpiderType
    {
        /// Units of the kind alive.
        int32_t count = 0;
        /// The kind's level; -1 while the kind is locked.
        int32_t level = -1;
        /// How many of the counted units came from a cage.
        int32_t fromCage = 0;

        template <class V> void Fields(V& v)
        {
            v("count", count);
            v("level", level);
            v("fromCage", fromCage);
        }
    };

    /// One entry per child kind the units registry knows.
    std::vector<Children> children;
    /// Warriors; the one kind unlocked from the start.
    SpiderType warrior{0, 0, 0};
    /// Knights.
    SpiderType knight;
    /// Shooters.
    SpiderType shooter;
    /// Workers.
    SpiderType worker;
    /// Warlords.
    SpiderType warlord;
    /// Scorpion recruits.
    SpiderType recruit;

    /// The first children entry of a kind, or null when there is none.
    Children* operator[](Spiders::Data::SpiderType kind);
    /// The first children entry of a kind, or null when there is none.
    const Children* operator[](Spiders::Data::SpiderType kind) const;

    template <class V> void Fields(V& v)
    {
        v("children", children);
        v("warrior", warrior);
        v("knight", knight);
        v("shooter", shooter);
        v("worker", worker);
        v("warlord", warlord);
        v("recruit", recruit);
    }
};

/// The player's mutation branches and parameter upgrades.
struct PlayerData
{
    /// A branch the player has reached.
    struct MutationBranch
    {
        /// The branch id.
        int32_t id = 0;
        /// The level within the branch.
        int32_t level = 1;
        /// The experience on the branch.
        int32_t experience = 0;

        template <class V> void Fields(V& v)
        {
            v("id", id);
            v("level", level);
            v("experience", experience);
        }
    };

    /// A bought level of one player parameter.
    struct ParameterUpgrade
    {
        /// The player parameter (Health 0 ... Weaving_time 7).
        int32_t parameterType = 0;
        /// Its upgrade level.
        int32_t parameterLevel = 0;

        template <class V> void Fields(V& v)
        {
            v("parameterType", parameterType);
            v("parameterLevel", parameterLevel);
        }
    };

    /// How many player parameters can be upgraded (types 0 to 7).
    static constexpr int32_t UPGRADABLE_PARAMETER_COUNT = 8;

    /// The eight parameter upgrades of a new player: types 0 to 7 in order, each at level 0.
    static std::vector<ParameterUpgrade> DefaultParameterUpgrades();

    /// The id of the current mutation branch.
    int32_t currentBranchId = 0;
    /// Every branch reached; a new player has the root branch at level 1.
    std::vector<MutationBranch> mutationBranches{MutationBranch{0, 1, 0}};
    /// The parameter upgrades.
    std::vector<ParameterUpgrade> parameterUpgrades = DefaultParameterUpgrades();

    template <class V> void Fields(V& v)
    {
        v("currentBranchId", currentBranchId);
        v("mutationBranches", mutationBranches);
        v("parameterUpgrades", parameterUpgrades);
    }
};

/// One enabled zone and its camps.
struct ZoneData
{
    /// The zone id.
    int32_t id = 0;
    /// True while the zone is not enabled.
    bool locked = false;
    /// Camps standing in the small block.
    int32_t sml = 0;
    /// Camps standing in the bonus block.
    int32_t bonus = 0;
    /// Camps standing in the laboratory block.
    int32_t lab = 0;
    /// Seconds left on the small block's respawn timer.
    float smlTime = 0;
    /// Seconds left on the bonus block's respawn timer.
    float bonusTime = 0;
    /// Seconds left on the laboratory block's respawn timer.
    float labTime = 0;

    template <class V> void Fields(V& v)
    {
        v("id", id);
        v("locked", locked);
        v("sml", sml);
        v("bonus", bonus);
        v("lab", lab);
        v("smlTime", smlTime);
        v("bonusTime", bonusTime);
        v("labTime", labTime);
    }
};

/// The nest: barn, ovipositor, egg places, webs and towers.
struct NestData
{
    /// The egg-laying queue.
    struct OvipositorData
    {
        /// Not yet bought.
        bool isLocked = true;
        /// Active queue slots.
        int32_t slots = 3;
        /// Meat still to pay while locked.
        int32_t remainedPrice = 0;

        template <class V> void Fields(V& v)
        {
            v("isLocked", isLocked);
            v("slots", slots);
            v("remainedPrice", remainedPrice);
        }
    };

    /// One egg place.
    struct EggData
    {
        /// The place id.
        int32_t id = 0;
        /// Meat still to pay.
        int32_t remainedPrice = 0;
        /// Not yet bought.
        bool locked = false;
        /// An egg is hatching.
        bool active = false;
        /// Seconds left on the hatching egg.
        float time = 0;
        /// The kind hatching.
        Spiders::Data::SpiderType type = Spiders::Data::SpiderType::Child;

        template <class V> void Fields(V& v)
        {
            v("id", id);
            v("remainedPrice", remainedPrice);
            v("locked", locked);
            v("active", active);
            v("time", time);
            v("type", type);
        }
    };

    /// One active web.
    struct WebData
    {
        /// The web id.
        int32_t id = 0;
        /// Whether it stands.
        bool active = false;

        template <class V> void Fields(V& v)
        {
            v("id", id);
            v("active", active);
        }
    };

    /// One tower bought or partly paid.
    struct TowerData
    {
        /// The tower id.
        int32_t id = 0;
        /// Not yet bought.
        bool locked = false;
        /// Whether it stands.
        bool active = false;
        /// Meat still to pay.
        int32_t remainedMeatPrice = 0;
        /// Mutagen still to pay.
        int32_t remainedMutagenPrice = 0;

        template <class V> void Fields(V& v)
        {
            v("id", id);
            v("locked", locked);
            v("active", active);
            v("remainedMeatPrice", remainedMeatPrice);
            v("remainedMutagenPrice", remainedMutagenPrice);
        }
    };

    /// Cocoons lying in the barn.
    int32_t cocoonsCount = 0;
    /// The egg-laying queue.
    OvipositorData ovipositor;
    /// The egg places.
    std::vector<EggData> eggs;
    /// The active webs.
    std::vector<WebData> webs;
    /// The towers bought or partly paid.
    std::vector<TowerData> towers;

    template <class V> void Fields(V& v)
    {
        v("cocoonsCount", cocoonsCount);
        v("ovipositor", ovipositor);
        v("eggs", eggs);
        v("webs", webs);
        v("towers", towers);
    }
};

/// The whole progress of a player.
struct SaveData
{
    /// The application's version at the last save.
    std::string version;
    /// The quest line's position.
    QuestData quest;
    /// Dates and timers.
    TimeData time;
    /// The game manager's counts.
    CurrencyData currency;
    /// Heal potions.
    PotionsData potions;
    /// The army and the spider kinds' levels.
    SpiderData spiders;
    /// Mutation branches and parameter upgrades.
    PlayerData player;
    /// The enabled zones.
    std::vector<ZoneData> zones;
    /// The nest.
    NestData nest;
    /// The running totals.
    StatisticsData statistics;
    /// Kept as stored; nothing reads it.
    bool isRateDialogShown = false;
    /// Whether the scorpion boss has been beaten.
    bool isBossDefeated = false;

    template <class V> void Fields(V& v)
    {
        v("version", version);
        v("quest", quest);
        v("time", time);
        v("currency", currency);
        v("potions", potions);
        v("spiders", spiders);
        v("player", player);
        v("zones", zones);
        v("nest", nest);
        v("statistics", statistics);
        v("isRateDialogShown", isRateDialogShown);
        v("isBossDefeated", isBossDefeated);
    }
};

} // namespace Saves
