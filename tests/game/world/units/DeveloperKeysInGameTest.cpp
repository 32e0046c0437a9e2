// The units registry's developer keys in the game booted from its own content: each key brings one unit of
// its kind to the world origin, and a player build has none of them.

#include "engine/input/Input.h"
#include "game/world/scorpions/Scorpion.h"
#include "game/world/spiders/Spider.h"
#include "game/world/units/IArmyUnit.h"
#include "tests/game/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{

using Spiders::Data::SpiderType;

// Boots the real game, taps the developer keys and compares the unit lists before and after, to
// see what each key brought in. Tap delivers a key and lets two frames pass, and Added picks out
// the new units of one type. The same test body serves both kinds of build: SILK_DEVELOPER_BUILD
// decides whether one new unit or none is expected.
class DeveloperKeysInGame : public silk::test::PlayerFixture
{
protected:
    std::vector<IHealth*> SpiderSide() { return Units().spidersController->Units(); }
    std::vector<IHealth*> HumanSide() { return Units().humansController->Units(); }
    // Finds new units by pointer identity, not by list length, so units that leave in the meantime
    // do not disturb the result. New units that are not a T are dropped silently, so the size
    // speaks for that type alone.
    template <class T> static std::vector<IHealth*> Added(const std::vector<IHealth*>& before,
                                                          const std::vector<IHealth*>& after)
    {
        std::vector<IHealth*> added;
        for (IHealth* unit : after)
            if (std::find(before.begin(), before.end(), unit) == before.end() && dynamic_cast<T*>(unit))
                added.push_back(unit);
        return added;
    }
    void Tap(engine::KeyCode key)
    {
        // The keyboard is marked as present first, because the keys do nothing without one.
        tw->GetInput().SetKeyboardPresent(true);
        tw.Input().TapKey(key, tw->GetTime().UnscaledTime());
        Frame();
        Frame();
    }
};

TEST_F(DeveloperKeysInGame, EachKeySpawnsOneUnitOfItsKindAtTheWorldOrigin)
{
    BootToIdle();
    struct Case
    {
        engine::KeyCode key;
        SpiderType kind;
    } cases[] = {
        {engine::KeyCode::A, SpiderType::Child},   {engine::KeyCode::S, SpiderType::Warrior},
        {engine::KeyCode::D, SpiderType::Worker},  {engine::KeyCode::F, SpiderType::Knight},
        {engine::KeyCode::G, SpiderType::Shooter}, {engine::KeyCode::H, SpiderType::Warlord},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Spiders::Data::SpiderTypeName(c.kind));
        // Taken anew for each key, so the spiders brought by earlier keys are not counted again.
        const std::vector<IHealth*> before = SpiderSide();
        const size_t humans = HumanSide().size();
        Tap(c.key);
        const std::vector<IHealth*> added = Added<Spiders::Spider>(before, SpiderSide());
        EXPECT_EQ(HumanSide().size(), humans) << "a spider key brings no enemy";
#if SILK_DEVELOPER_BUILD
        // An assertion that ends the test, since the next line reads added[0].
        ASSERT_EQ(added.size(), 1u) << "one key, one spider";
        auto* spider = dynamic_cast<Spiders::Spider*>(added[0]);
        EXPECT_EQ(dynamic_cast<Units::IArmyUnit*>(spider)->ArmyKind(), c.kind);
        EXPECT_LT(spider->GetTransform().Position().Magnitude(), 0.5f) << "set down at the world origin";
#else
        EXPECT_TRUE(added.empty()) << "a player build has no developer keys";
#endif
    }

    const std::vector<IHealth*> before = HumanSide();
    Tap(engine::KeyCode::L);
    const std::vector<IHealth*> scorpions = Added<Scorpions::Scorpion>(before, HumanSide());
#if SILK_DEVELOPER_BUILD
    ASSERT_EQ(scorpions.size(), 1u);
    auto* scorpion = dynamic_cast<Scorpions::Scorpion*>(scorpions[0]);
    // The cast also accepts subclasses of Scorpion, so the exact type is compared here.
    EXPECT_EQ(typeid(*scorpion), typeid(Scorpions::Scorpion)) << "an ordinary scorpion, not a boss or raider";
    EXPECT_LT(scorpion->GetTransform().Position().Magnitude(), 0.5f);
#else
    EXPECT_TRUE(scorpions.empty());
#endif
}

TEST_F(DeveloperKeysInGame, KeysDoNothingWithoutAKeyboard)
{
    BootToIdle();
    const size_t spiders = SpiderSide().size();
    tw->GetInput().SetKeyboardPresent(false);
    // Taps the key directly instead of through Tap, which would switch the keyboard back on. The S
    // key brings a Warrior in a developer build when a keyboard is there, so an unchanged count
    // shows the effect of its absence.
    tw.Input().TapKey(engine::KeyCode::S, tw->GetTime().UnscaledTime());
    Frame();
    Frame();
    EXPECT_EQ(SpiderSide().size(), spiders);
}

} // namespace
