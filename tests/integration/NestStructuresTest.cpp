// The nest's bought structures in the real game, seen in the state dump of a headless run: a new game owns
// its first egg place and nothing else; a stored game past the first block comes back with its bought and
// partly paid places, its crashed tower and its standing web, and skips the records the nest does not have.
#include "engine/json/Json.h"
#include "tests/support/QuietLog.h"
#include "tests/support/RunMain.h"
#include "tests/support/StateDump.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{

using silk::test::FindObject;

/// The state dump of a headless run of a few seconds on a data folder.
engine::Json RunAndDump(const std::filesystem::path& data)
{
    // The dump goes to a folder of its own, apart from the data folder the game runs on, and is
    // returned by value, so the caller needs nothing from this folder afterwards.
    silk::test::TempDir out;
    const auto dump = out / "state.json";
    // These checks are EXPECT and not ASSERT because a fatal googletest assertion can only stand
    // in a function that returns void. After a failed run the caller still gets whatever state
    // holds.
    EXPECT_EQ(silk::test::RunMain({"--headless", "--seconds", "6", "--data-dir", data.string(),
                                   "--dump-state", dump.string(), "--seed", "3"}),
              0);
    engine::Json state;
    std::string error;
    EXPECT_TRUE(engine::ReadJsonFile(dump, state, &error)) << error;
    return state;
}

// A missing object or component fails the test here and yields an empty object, so the caller
// always has something to index. The result otherwise points into scenes, which must outlive it.
const engine::Json& Fields(const engine::Json& scenes, const std::string& object, const std::string& type)
{
    // Static, because the function returns a reference and a local object would be gone by then.
    static const engine::Json none = engine::Json::object();
    const engine::Json* found = FindObject(scenes, object);
    const engine::Json* component = found ? silk::test::Component(*found, type) : nullptr;
    EXPECT_NE(component, nullptr) << object << " " << type;
    return component ? (*component)["fields"] : none;
}

// A missing object also reads as false, but it records a failure first, so
// EXPECT_FALSE(Active(...)) cannot pass on a misspelt name.
bool Active(const engine::Json& scenes, const std::string& object)
{
    const engine::Json* found = FindObject(scenes, object);
    EXPECT_NE(found, nullptr) << object;
    return found && (*found)["active"].get<bool>();
}

/// The component of that type on the child of that name of tower place k in the dump, or null.
const engine::Json* OnTowerPlace(const engine::Json& scenes, int k, const char* child, const char* type)
{
    // The search starts at the place and looks at its direct children, since each tower place has
    // a child called Tower and a search of the whole scene by that name could not tell them apart.
    const engine::Json* place = FindObject(scenes, "T" + std::to_string(k));
    if (!place) return nullptr;
    for (const engine::Json& part : (*place)["children"])
        if (part["name"] == child) return silk::test::Component(part, type);
    return nullptr;
}

const engine::Json* TowerOf(const engine::Json& scenes, int k)
{
    return OnTowerPlace(scenes, k, "Tower", "Tower");
}

TEST(NestStructures, ANewGameOwnsItsFirstEggPlaceAndNothingElse)
{
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    // The data folder is not created or filled here, so the run finds no save and starts a new
    // game.
    const engine::Json state = RunAndDump(dir / "data");
    const engine::Json& scenes = state["scenes"];
    EXPECT_FALSE(Fields(scenes, "EggPlace0", "PurchaseableEggsHaven")["IsLocked"].get<bool>());
    EXPECT_TRUE(Active(scenes, "GroupA"));
    EXPECT_FALSE(Active(scenes, "GroupB")) << "the next egg places wait for the nest quest";
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_FALSE(Active(scenes, "T" + std::to_string(k))) << "no tower place shows at level 1";
        // The dump holds inactive objects too, so the tower's fields can be read although its
        // place does not show.
        const engine::Json* tower = TowerOf(scenes, k);
        ASSERT_NE(tower, nullptr);
        EXPECT_TRUE((*tower)["fields"]["IsLocked"].get<bool>());
        EXPECT_FALSE(Fields(scenes, "W" + std::to_string(k), "Web")["IsActive"].get<bool>());
    }
    EXPECT_FALSE(Active(scenes, "OvipositorArea")) << "the tutorial switches it on";
    EXPECT_TRUE(Fields(scenes, "Ovipositor", "Ovipositor")["IsLocked"].get<bool>());
}

TEST(NestStructures, AStoredNestComesBackWithItsPlacesTowersAndWebs)
{
    // The log has to exist before the run, because the last checks search it for the records that
    // were skipped.
    silk::test::QuietLog log;
    silk::test::TempDir dir;
    std::filesystem::create_directories(dir / "data");
    // Prices are stored as what is left to pay, while the checks below read what is paid: egg
    // place 1 has 12 left and 18 paid, of 30. Ids 8, 9 and 5 match no egg place, web or tower, to
    // exercise the skipping.
    const engine::Json document = {
        {"quest", {{"blockID", 2}, {"questID", 1}, {"progress", 0}}},
        {"nest",
         {{"ovipositor", {{"isLocked", true}, {"slots", 3}, {"remainedPrice", 150}}},
          {"eggs",
           engine::Json::array({{{"id", 0}, {"remainedPrice", 0}, {"locked", false}, {"active", false}},
                                {{"id", 1}, {"remainedPrice", 12}, {"locked", true}, {"active", false}},
                                {{"id", 8}, {"remainedPrice", 0}, {"locked", false}, {"active", false}}})},
          {"webs", engine::Json::array({{{"id", 1}, {"active", true}}, {{"id", 9}, {"active", true}}})},
          {"towers",
           engine::Json::array(
               {{{"id", 0}, {"locked", false}, {"active", false}},
                {{"id", 1}, {"locked", true}, {"remainedMeatPrice", 100}, {"remainedMutagenPrice", 2}},
                {{"id", 5}, {"locked", false}, {"active", true}}})}}}};
    // The save is JSON text held as a string inside the prefs JSON, hence the two dumps. The
    // temporary stream closes at the end of the statement, so the file is complete before the game
    // reads it.
    std::ofstream(dir / "data" / "prefs.json") << engine::Json({{"PrefsSaves", document.dump()}}).dump();

    const engine::Json state = RunAndDump(dir / "data");
    const engine::Json& scenes = state["scenes"];
    EXPECT_TRUE(Active(scenes, "GroupB")) << "the first place, bought late in the line, shows the next ones";
    EXPECT_EQ(Fields(scenes, "Area1", "PurchasingArea")["PaidMeatAmount"].get<int>(), 18);
    EXPECT_TRUE(Fields(scenes, "EggPlace1", "PurchaseableEggsHaven")["IsLocked"].get<bool>());
    // The whole price is 200 meat, so 150 left means 50 paid.
    EXPECT_EQ(Fields(scenes, "OvipositorArea", "PurchasingArea")["PaidMeatAmount"].get<int>(), 50);
    EXPECT_EQ(Fields(scenes, "OvipositorArea", "PurchasingArea")["PaidMutagenAmount"].get<int>(), 8)
        << "the ovipositor's mutagen counts as paid with its meat";

    const engine::Json* first = TowerOf(scenes, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE((*first)["fields"]["IsLocked"].get<bool>());
    EXPECT_FALSE((*first)["fields"]["IsActive"].get<bool>()) << "it lies crashed, as saved";
    EXPECT_TRUE(Active(scenes, "T1")) << "the bought tower shows the next place";
    const engine::Json* second = OnTowerPlace(scenes, 1, "Area", "PurchasingArea");
    ASSERT_NE(second, nullptr);
    // Tower 1 has 100 meat and 2 mutagen left, of 150 and 3.
    EXPECT_EQ((*second)["fields"]["PaidMeatAmount"].get<int>(), 50);
    EXPECT_EQ((*second)["fields"]["PaidMutagenAmount"].get<int>(), 1);
    // Tower 1 is still locked, so the place after it stays hidden.
    EXPECT_FALSE(Active(scenes, "T2"));

    EXPECT_TRUE(Fields(scenes, "W1", "Web")["IsActive"].get<bool>());
    EXPECT_FALSE(Fields(scenes, "W0", "Web")["IsActive"].get<bool>());
    for (const char* skipped : {"A stored egg place 8", "A stored tower 5", "A stored web 9"})
        EXPECT_TRUE(log.Contains(skipped)) << skipped;
}

} // namespace
