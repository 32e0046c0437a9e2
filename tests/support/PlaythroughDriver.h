#pragma once

// A player for tests: it boots the real content from a data folder as the app does and plays the quest line
// through the input a player has (the stick, and taps on named interface objects), choosing each move from
// what the game shows: the quest banner's current quest, the registry's nearest humans and corpses, the
// barn, the hole, the egg places, the purchasing areas, the screens and the open dialogs. Each quest kind has
// its own small step; a kind it cannot play ends the run with a message that names the quest.

#include "tests/support/ContentDir.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/AssetStore.h"
#include "engine/host/HostService.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/DateClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/core/IGameSession.h"
#include "game/core/ovipositor/OvipositorModel.h"
#include "game/nest/Barn.h"
#include "game/nest/MutagenGenerator.h"
#include "game/nest/NestMediator.h"
#include "game/nest/eggs/havens/HavenWrapper.h"
#include "game/nest/eggs/havens/PurchaseableEggsHaven.h"
#include "game/nest/purchaseable/EggsPurchasingController.h"
#include "game/nest/purchaseable/INestStructures.h"
#include "game/nest/purchaseable/PurchasingArea.h"
#include "game/nest/purchaseable/TowersPurchasingControllers.h"
#include "game/player/Player.h"
#include "game/player/StickMovement.h"
#include "game/player/components/PlayerStack.h"
#include "game/player/data/PlayerModel.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/data/QuestData.h"
#include "game/quests/data/QuestList.h"
#include "game/services/sdk/DesktopHost.h"
#include "game/ui/dialogs/BaseDialog.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/UpgradeItem.h"
#include "game/ui/dialogs/UpgradesDialog.h"
#include "game/ui/screens/BaseScreen.h"
#include "game/ui/screens/ChooseBranchScreen.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/ui/screens/arachnarium/ArachnariumScreen.h"
#include "game/ui/screens/ovipositor/OvipositorScreen.h"
#include "game/world/pickups/Skull.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/UnitsManager.h"
#include "game/world/units/humans/Human.h"
#include "game/world/zones/Camp.h"
#include "game/world/zones/CampStructure.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace silk::test
{

/// Where the quest line stood at a moment of game time.
struct QuestMilestone
{
    /// The quest's block and place in it.
    int block = 0;
    int quest = 0;
    /// The quest's id ("Q00_HuntHumans").
    std::string id;
    /// Game seconds from the start of the run when it became the current quest.
    double gameSeconds = 0;
};

/// Plays the game's quest line from a data folder (a new save when it is empty).
class PlaythroughDriver
{
public:
    /// The frame the game runs at.
    static constexpr double FRAME = 1.0 / 60.0;
    /// Game seconds between two of the driver's decisions.
    static constexpr double DECISION = 0.25;

    /// Boots the content into the game scene; `Booted()` says whether it got there.
    PlaythroughDriver(const std::filesystem::path& dataDir, uint64_t seed)
    {
        engine::Random::SeedShared(seed);
        engine::WorldOptions options;
        options.contentDir = silk::test::ContentDir();
        options.prefsBackend = std::make_unique<engine::FilePrefsBackend>(dataDir);
        options.prefsWrites = engine::PrefsWrites::Background;
        // A seeded run's calendar, as the app keeps it: a fixed start that runs on with the frames.
        options.dateClock = &dates;
        world = std::make_unique<engine::World>(std::move(options));
        world->GetInput().SetSource(&input);
        Oru::InstallDesktopHost(engine::HostService::Of(*world),
                                world->ContentDir() / "host" / "desktop.json");
        world->Scenes().LoadSceneNow(world->Scenes().BuildList().front());
        for (int i = 0; i < 60 * 60 && !InMain(); ++i)
            Frame();
    }

    /// Leaves as a player would: the app goes to the background, then quits (the save is written).
    ~PlaythroughDriver()
    {
        if (!world) return;
        world->SetFocused(false);
        world->SetPaused(true);
        world->Quit();
    }

    /// Whether the game scene is up.
    bool Booted() const { return InMain(); }
    /// The world played.
    engine::World& World() { return *world; }
    /// Game seconds run so far.
    double GameSeconds() const { return static_cast<double>(frames) * FRAME; }
    /// Every quest that became current, in order.
    const std::vector<QuestMilestone>& Milestones() const { return milestones; }
    /// Why the run stopped before its time was up (empty while it runs or when the time ran out).
    const std::string& StopReason() const { return stopReason; }

    /// The game time at which the quest with that id became current, or nothing.
    std::optional<double> ReachedAt(const std::string& id) const
    {
        for (const QuestMilestone& m : milestones)
            if (m.id == id) return m.gameSeconds;
        return std::nullopt;
    }
    /// The game time at which the first quest of that block became current, or nothing.
    std::optional<double> BlockReachedAt(int block) const
    {
        for (const QuestMilestone& m : milestones)
            if (m.block >= block) return m.gameSeconds;
        return std::nullopt;
    }

    /// Plays until `untilSeconds` of game time, the end of the quest line, a quest it cannot play, or
    /// `stop` answering true (asked at every decision). With `huntWhenStuck` a quest it cannot play does not
    /// end the run: the spider hunts on (and answers the dialogs) until the time is up.
    void Play(double untilSeconds, const std::function<bool()>& stop = nullptr, bool huntWhenStuck = false)
    {
        while ((stopReason.empty() || huntWhenStuck) && GameSeconds() < untilSeconds)
        {
            Decide();
            if (stop && stop()) return;
            for (int i = 0; i < static_cast<int>(DECISION / FRAME); ++i)
                Frame();
        }
    }

private:
    bool InMain() const
    {
        const engine::Scene* scene = world->Scenes().GetActiveScene();
        return scene && scene->Name() == "Main";
    }

    void Frame()
    {
        world->Step(FRAME);
        ++frames;
        dates.Advance(FRAME);
    }

    double Now() const { return world->GetTime().UnscaledTime(); }

    Player::Player* ThePlayer() const
    {
        engine::GameObject* object = world->Find("Player");
        return object ? object->GetComponent<Player::Player>() : nullptr;
    }

    // Pushes the stick so that the spider walks toward a world point; lets go when within `reach`. Returns
    // whether it is there.
    bool WalkTo(const engine::Vector3& target, float reach)
    {
        Player::Player* player = ThePlayer();
        if (!player) return false;
        const engine::Vector3 at = player->GetTransform().Position();
        const float dx = target.x - at.x;
        const float dz = target.z - at.z;
        if (std::hypot(dx, dz) <= reach)
        {
            Stick(0, 0);
            return true;
        }
        // Held against something that does not give way, the spider is first let go for a moment (its own
        // states fight a human in the path), then stepped sideways around a building in the way.
        const float fix = Player::StickMovement::CAMERA_ROTATION_FIX * 3.14159265f / 180.0f;
        if (GameSeconds() < letGoUntil)
        {
            if (sidestep == 0)
                Stick(0, 0);
            else
            {
                const float side = std::atan2(dx, dz) + sidestep * 1.5707963f - fix;
                Stick(std::sin(side), std::cos(side));
            }
            return false;
        }
        const float distance = std::hypot(dx, dz);
        const float targetMoved = std::hypot(target.x - walkTarget.x, target.z - walkTarget.z);
        const bool newTarget = targetMoved > 1.0f;
        // A target that wanders (a camp's worker on its rounds) is a new one at every look; only one
        // somewhere else starts the way-finding afresh.
        if (targetMoved > 5.0f) stuckCount = 0;
        // Pushed toward the target without getting anywhere (it may jostle on the spot), whatever the
        // target does, the spider is held too: looked at over spans of four seconds.
        const bool held = stickX != 0 || stickY != 0;
        bool notMoving = false;
        if (!held)
        {
            movedFrom = at;
            movedSince = GameSeconds();
        }
        else if (GameSeconds() - movedSince > 4.0)
        {
            notMoving = std::hypot(at.x - movedFrom.x, at.z - movedFrom.z) < 1.5f;
            movedFrom = at;
            movedSince = GameSeconds();
        }
        if (!notMoving && (distance < walkBest - 0.3f || !held || newTarget))
        {
            walkTarget = target;
            walkBest = distance;
            walkSince = GameSeconds();
        }
        else if (notMoving || GameSeconds() - walkSince > 2.0)
        {
            ++stuckCount;
            // Let go, then one side, let go, then the other side.
            sidestep = stuckCount % 2 == 1 ? 0.0f : (stuckCount % 4 == 2 ? 1.0f : -1.0f);
            letGoUntil = GameSeconds() + (sidestep == 0 ? 1.0 : 1.5);
            walkSince = letGoUntil;
            return false;
        }
        // The stick's up is the camera's forward, turned from the world's +z by the camera's fix.
        const float angle =
            std::atan2(dx, dz) - Player::StickMovement::CAMERA_ROTATION_FIX * 3.14159265f / 180.0f;
        Stick(std::sin(angle), std::cos(angle));
        return false;
    }

    void Stick(float x, float y)
    {
        if (x == stickX && y == stickY) return;
        stickX = x;
        stickY = y;
        input.SetStick({x, y}, Now());
    }

    // Taps the named interface object inside `root`'s subtree, as a finger on it would.
    bool TapInside(engine::GameObject& root, const std::string& name)
    {
        engine::GameObject* found = FindInside(root, name);
        return found && engine::EventSystem::Of(*world).TapObject(*found);
    }

    static engine::GameObject* FindInside(engine::GameObject& root, const std::string& name)
    {
        if (root.Name() == name && root.ActiveInHierarchy()) return &root;
        for (engine::Transform* child : root.GetTransform().Children())
            if (engine::GameObject* found = FindInside(child->GetGameObject(), name)) return found;
        return nullptr;
    }

    // The open dialog on top of the stack is answered as a player who wants to get on would: the egg gets a
    // warrior, the reward is taken, the death is accepted without an ad, anything else is closed.
    bool AnswerDialogs()
    {
        auto* dialogs = world->Assets().Load<UI::Dialogs::DialogsManager>("Data/Settings/DialogsManager");
        if (!dialogs) return false;
        // The egg's spider choice stands beside the stack: it shows over the egg place while the spider
        // plants.
        if (engine::GameObject* choice = world->Find("ChooseSpiderDialog");
            choice && choice->ActiveInHierarchy())
        {
            Stick(0, 0);
            TapInside(*choice, "Warrior");
            return true;
        }
        const std::vector<UI::Dialogs::BaseDialog*> open = dialogs->Stack();
        if (open.empty()) return false;
        Stick(0, 0);
        engine::GameObject& top = open.back()->GetGameObject();
        if (shopping && dynamic_cast<UI::Dialogs::UpgradesDialog*>(open.back()))
        {
            if (BuyAnUpgrade(top)) return true;
            shopping = false;
        }
        for (const char* button : {"Warrior", "Ok", "Loose", "Close", "Continue", "No"})
            if (TapInside(top, button))
            {
                if (std::getenv("SILK_DRIVER_TRACE"))
                    std::fprintf(stderr, "t=%.1f dialog %s: tapped %s\n", GameSeconds(), top.Name().c_str(),
                                 button);
                return true;
            }
        return true; // a dialog still showing itself: wait for it
    }

    // Meat the driver keeps back from upgrades for the nest's purchases, the last of which is the
    // ovipositor.
    int MeatReserve() const { return OvipositorBought() ? 0 : 300; }

    int Meat() const
    {
        const auto* session = engine::SingleInstances::Of(*world).Get<IGameSession>();
        return session ? session->Meat() : 0;
    }

    // On the upgrades dialog, with meat above the reserve: taps the next row whose price is offered (the
    // dialog offers only what the meat covers), going round the rows so the upgrades grow together.
    bool BuyAnUpgrade(engine::GameObject& dialog)
    {
        if (Meat() < MeatReserve()) return false;
        const std::vector<UI::Dialogs::PlayerUpgradesDialog::UpgradeItem*> rows =
            dialog.GetComponentsInChildren<UI::Dialogs::PlayerUpgradesDialog::UpgradeItem>();
        // A price of meat and mutagen is offered on the meat alone; a tap that bought nothing shows the
        // shortage. Once every row has been tried in vain the visit ends.
        if (shopTaps > 0 && Meat() >= meatAtLastTap)
            ++fruitlessTaps;
        else
            fruitlessTaps = 0;
        if (fruitlessTaps >= rows.size()) return false;
        for (size_t k = 0; k < rows.size(); ++k)
        {
            auto* row = rows[(nextUpgradeRow + k) % rows.size()];
            auto* price = row->upgradePriceButton.Get();
            engine::Button* button = price ? price->button.Get() : nullptr;
            if (!button || !button->IsInteractable() || !button->GetGameObject().ActiveInHierarchy())
                continue;
            nextUpgradeRow = (nextUpgradeRow + k + 1) % rows.size();
            ++shopTaps;
            meatAtLastTap = Meat();
            if (std::getenv("SILK_DRIVER_TRACE"))
                std::fprintf(stderr, "t=%.1f upgrades: bought row %zu with meat %d\n", GameSeconds(),
                             (nextUpgradeRow + rows.size() - 1) % rows.size(), Meat());
            return engine::EventSystem::Of(*world).TapObject(button->GetGameObject());
        }
        return false;
    }

    // A player spends what the hunt brings: with meat to spare the upgrades are opened now and then (the
    // dialog step buys), and the ovipositor is kept laying. Not while the quest builds, which needs the meat.
    bool SpendMeat(const QuestSystem::Data::QuestData& quest)
    {
        using QuestSystem::QuestType;
        if (quest.Type == QuestType::BuildNest || quest.Type == QuestType::BuildTower ||
            quest.Type == QuestType::BuildOvipositor || quest.Type == QuestType::UpgradeYourself)
            return false;
        if (OvipositorBought() && quest.Type != QuestType::PlantEgg && TendOvipositor()) return true;
        if (!dynamic_cast<UI::Screens::GameScreen*>(CurrentScreen())) return false;
        if (Meat() < MeatReserve() + 100 || GameSeconds() - lastShopVisit < 120.0) return false;
        engine::GameObject* button = world->Find("MeatUpgradesButton");
        if (!button || !button->ActiveInHierarchy()) return false;
        lastShopVisit = GameSeconds();
        Stick(0, 0);
        shopTaps = 0;
        fruitlessTaps = 0;
        shopping = engine::EventSystem::Of(*world).TapObject(*button);
        return shopping;
    }

    // The ovipositor's screen is opened now and then while its queue is empty and the meat covers eggs;
    // the laying step fills the queue and closes it.
    bool TendOvipositor()
    {
        if (dynamic_cast<UI::Screens::Ovipositor::OvipositorScreen*>(CurrentScreen()))
        {
            QueueEggs();
            return true;
        }
        if (Meat() < 100 || !dynamic_cast<UI::Screens::GameScreen*>(CurrentScreen())) return false;
        const Nest::Ovipositor::OvipositorModel* model = Ovipositor();
        return OpenOvipositor(model && !model->BuildQueue.empty(), 45.0);
    }

    Nest::Ovipositor::OvipositorModel* Ovipositor() const
    {
        return world->Assets().Load<Nest::Ovipositor::OvipositorModel>("Data/Settings/OvipositorModel");
    }

    // Taps the game screen's ovipositor button when the ovipositor is not busy and the last visit is at
    // least `every` seconds ago; says whether it did.
    bool OpenOvipositor(bool busy, double every)
    {
        engine::GameObject* button = world->Find("OvipositorButton");
        if (busy || !button || !button->ActiveInHierarchy() || GameSeconds() - lastLayingVisit < every)
            return false;
        lastLayingVisit = GameSeconds();
        Stick(0, 0);
        return engine::EventSystem::Of(*world).TapObject(*button);
    }

    // On the ovipositor's screen: after a moment, one warrior queued per look while the queue has room and
    // the meat covers it, then the screen is closed.
    void QueueEggs()
    {
        const Nest::Ovipositor::OvipositorModel* model = Ovipositor();
        auto* laying = dynamic_cast<UI::Screens::Ovipositor::OvipositorScreen*>(CurrentScreen());
        if (!laying) return;
        Stick(0, 0);
        if (!layingOpenedAt) layingOpenedAt = GameSeconds();
        if (GameSeconds() - *layingOpenedAt < 1.0) return;
        UI::Screens::Ovipositor::SpiderButton* card = laying->ButtonOf(Spiders::Data::SpiderType::Warrior);
        const size_t room = model ? static_cast<size_t>(std::max(model->StartSlotsCount, 1)) : 1;
        if (model && model->BuildQueue.size() < room && queuedOnThisVisit < static_cast<int>(room) &&
            (queuedOnThisVisit == 0 || Meat() >= 40) && card && card->GetGameObject().ActiveInHierarchy() &&
            engine::EventSystem::Of(*world).TapObject(card->GetGameObject()))
        {
            ++queuedOnThisVisit;
            if (std::getenv("SILK_DRIVER_TRACE"))
                std::fprintf(stderr, "t=%.1f ovipositor: queued a warrior, meat %d\n", GameSeconds(), Meat());
            return;
        }
        TapInside(laying->GetGameObject(), "Background");
    }

    // The nearest living human-side unit to the player, from the registry.
    IHealth* NearestHuman(float radius = 1000.0f) const
    {
        UnitsManager* units = UnitsManager::Of(*world);
        Player::Player* player = ThePlayer();
        if (!units || !player) return nullptr;
        return units->GetNearestTarget(player->GetTransform().Position(), Units::Fraction::Human, radius,
                                       false);
    }

    static engine::Vector3 PositionOf(IHealth& unit)
    {
        ::HealthHandler* health = unit.HealthHandler();
        return health ? health->GetTransform().Position() : engine::Vector3();
    }

    float DetectionRadius() const
    {
        Player::Player* player = ThePlayer();
        return player && player->Model() ? player->Model()->DetectionRadius() : 3.0f;
    }

    // Goes to the nearest skull close by, else the nearest corpse, then the nearest human, and lets the
    // spider's own states bite and wrap once it is in reach.
    void Hunt()
    {
        UnitsManager* units = UnitsManager::Of(*world);
        Player::Player* player = ThePlayer();
        if (!units || !player) return;
        const engine::Vector3 at = player->GetTransform().Position();
        Player::Components::PlayerStack* stack = player->stack.Get();
        const bool canCarry = !stack || !stack->IsFull();
        if (TakeSkull(at)) return;
        if (canCarry)
            if (IHealth* corpse = units->GetNearestDeadHuman(at, 40.0f, false))
            {
                WalkTo(PositionOf(*corpse), 0.8f * DetectionRadius());
                return;
            }
        if (IHealth* human = NearestHuman())
            WalkTo(PositionOf(*human), 0.8f * DetectionRadius());
        else
            Stick(0, 0);
    }

    // The experience the dead leave lies about them and is taken by touch: a player picks up what is near
    // before going on. One it cannot get to in a while (behind a wall, or another step keeps taking the
    // spider away) is given up, and skulls with it for a minute. Says whether it walks to one.
    bool TakeSkull(const engine::Vector3& at)
    {
        if (GameSeconds() < skullsAfter) return false;
        const PickupObjects::Skull* skull = NearestSkull(at, SKULL_REACH);
        if (!skull) return false;
        const engine::Vector3 p = skull->GetTransform().Position();
        if (std::hypot(p.x - skullAt.x, p.z - skullAt.z) > 0.5f)
        {
            skullAt = p;
            skullSince = GameSeconds();
        }
        if (GameSeconds() - skullSince < 15.0)
        {
            WalkTo(p, 0.3f);
            return true;
        }
        skullsAfter = GameSeconds() + 60.0;
        return false;
    }

    // How far the spider goes out of its way for a skull on the ground.
    static constexpr float SKULL_REACH = 12.0f;

    // The nearest skull on the ground within `radius`: the driver looks over the pieces in play as the
    // player's eye does.
    const PickupObjects::Skull* NearestSkull(const engine::Vector3& at, float radius) const
    {
        const PickupObjects::Skull* nearest = nullptr;
        float best = radius;
        for (PickupObjects::Skull* skull : world->FindObjectsOfType<PickupObjects::Skull>())
        {
            if (!skull->IsCanBePickedUp()) continue;
            const engine::Vector3 p = skull->GetTransform().Position();
            const float d = std::hypot(p.x - at.x, p.z - at.z);
            if (d < best) nearest = skull, best = d;
        }
        return nearest;
    }

    // Hunts the nearest living human of one kind (the woods' lumberjacks, the mines' miners...): the driver
    // looks over the humans in play as the player's eye does; wrapping the corpses is the spider's own. With
    // none of that kind in play the spider hunts what there is.
    void HuntKind(int32_t kind)
    {
        Player::Player* player = ThePlayer();
        if (!player) return;
        const engine::Vector3 at = player->GetTransform().Position();
        const Units::Human* nearest = nullptr;
        float best = 0;
        for (Units::Human* human : world->FindObjectsOfType<Units::Human>())
        {
            if (human->IsDead() || human->QuestSubjectVariant() != kind) continue;
            const engine::Vector3 p = human->GetTransform().Position();
            const float d = std::hypot(p.x - at.x, p.z - at.z);
            if (!nearest || d < best) nearest = human, best = d;
        }
        if (!nearest)
        {
            if (!DeliverWhenFull()) Hunt();
            return;
        }
        // Among them the spider goes for the kind: the states fight and wrap what is upon it on the way, and
        // the corpses about and the hole wait until none of the kind is near. A full back goes home first
        // only while the kind is off in the distance.
        const float reach = DetectionRadius();
        if (best < 3.0f * reach)
        {
            if (TakeSkull(at)) return;
            if (IHealth* near = NearestHuman(0.4f * reach))
                return (void)WalkTo(PositionOf(*near), 0.3f * reach);
            WalkTo(nearest->GetTransform().Position(), 0.4f * reach);
            return;
        }
        if (DeliverWhenFull()) return;
        WalkTo(nearest->GetTransform().Position(), 0.8f * reach);
    }

    // With a full back and the hole open, carries the cocoons there; says whether it did.
    bool BackFull() const
    {
        Player::Player* player = ThePlayer();
        const Player::Components::PlayerStack* stack = player ? player->stack.Get() : nullptr;
        return stack && stack->IsFull();
    }

    bool DeliverWhenFull()
    {
        if (!BackFull() || !Hole()) return false;
        Deliver(Hole());
        return true;
    }

    // Carries the cocoons on the back into a nest structure; hunts for more while the back is empty.
    void Deliver(engine::Transform* place)
    {
        Player::Player* player = ThePlayer();
        Player::Components::PlayerStack* stack = player ? player->stack.Get() : nullptr;
        if (!place || !stack) return Hunt();
        if (stack->CocoonsCount() > 0 && (stack->IsFull() || !NearestHuman(2.0f * DetectionRadius())))
        {
            WalkTo(place->Position(), 1.0f);
            return;
        }
        Hunt();
    }

    engine::Transform* Barn() const
    {
        Nest::NestMediator* nest = Nest::NestMediator::Of(*world);
        return nest && nest->Barn ? &nest->Barn->GetTransform() : nullptr;
    }

    engine::Transform* Hole() const
    {
        Nest::NestMediator* nest = Nest::NestMediator::Of(*world);
        return nest && nest->Hole && nest->IsHoleVisible() ? &nest->Hole->GetTransform() : nullptr;
    }

    // The first bought egg place of the nest that holds no egg.
    Nest::Eggs::Havens::PurchaseableEggsHaven* FreeEggPlace() const
    {
        return EggPlaceWhere([](const Nest::Eggs::Havens::PurchaseableEggsHaven& place,
                                const Nest::Eggs::Havens::HavenWrapper& wrapper)
                             { return !place.IsLocked && !wrapper.IsActive; });
    }

    // The first egg place of the nest's row, with its wrapper, that `test` accepts.
    template <class Test> Nest::Eggs::Havens::PurchaseableEggsHaven* EggPlaceWhere(Test test) const
    {
        auto* places = world->FindObjectOfType<Nest::Purchaseable::EggsPurchasingController>(true);
        for (int k = 0; places && k < places->ObjectsCount(); ++k)
        {
            Nest::Eggs::Havens::PurchaseableEggsHaven* place = places->Place(k);
            Nest::Eggs::Havens::HavenWrapper* wrapper = place ? place->Wrapper() : nullptr;
            if (place && wrapper && test(*place, *wrapper)) return place;
        }
        return nullptr;
    }

    // Stands by the growing egg and fights the human nearest to it: the peasant that comes to break it is
    // met there, not left to its work while the spider wraps the dead farther off.
    void GuardEgg()
    {
        Nest::Eggs::Havens::PurchaseableEggsHaven* place = EggPlaceWhere(
            [](const Nest::Eggs::Havens::PurchaseableEggsHaven&,
               const Nest::Eggs::Havens::HavenWrapper& wrapper) { return wrapper.HoldsGrowingEgg(); });
        const Nest::Eggs::Egg* egg = place ? place->Wrapper()->Egg.Get() : nullptr;
        UnitsManager* units = UnitsManager::Of(*world);
        if (!egg || !units) return Hunt();
        const engine::Vector3 at = egg->GetTransform().Position();
        const float reach = DetectionRadius();
        if (IHealth* human = units->GetNearestTarget(at, Units::Fraction::Human, 2.0f * reach, false))
            return (void)WalkTo(PositionOf(*human), 0.4f * reach);
        WalkTo(at, 0.3f * reach);
    }

    // Walks onto the first bought, empty egg place of the nest, where the spider plants by itself.
    void Plant(const QuestSystem::Data::QuestData& quest)
    {
        auto* places = world->FindObjectOfType<Nest::Purchaseable::EggsPurchasingController>(true);
        if (!places) return CannotPlay(quest, "the game scene has no egg places");
        // A spider with a full back goes on wrapping the corpses the towers leave about the nest and never
        // comes to rest on the place: the cocoons go into the hole first.
        if (DeliverWhenFull()) return;
        // Before the hole shows, the barn takes them while it has room.
        if (Nest::NestMediator* nest = Nest::NestMediator::Of(*world);
            BackFull() && !Hole() && nest && nest->Barn && !nest->Barn->IsFull())
            return Deliver(Barn());
        if (Nest::Eggs::Havens::PurchaseableEggsHaven* place = FreeEggPlace())
        {
            noFreePlaceSince.reset();
            // The spider plants from rest; kept busy by the humans that come for it, it is stepped
            // across the place now and then, and its rest on letting go plants.
            if (!WalkTo(place->GetTransform().Position(), 1.2f))
                onPlaceSince.reset();
            else if (!onPlaceSince)
                onPlaceSince = GameSeconds();
            else if (GameSeconds() - *onPlaceSince > 3.0)
            {
                onPlaceSince = GameSeconds();
                WalkTo(place->GetTransform().Position(), 0.0f);
            }
            return;
        }
        // Every bought place holds an egg. The one just planted counts when the planting is over; past that,
        // buying another place needs the nest's purchasing areas.
        if (!noFreePlaceSince) noFreePlaceSince = GameSeconds();
        if (GameSeconds() - *noFreePlaceSince < 60.0) return Hunt();
        CannotPlay(quest,
                   "every bought egg place holds an egg and the nest has no purchasing area for another");
    }

    bool OvipositorBought() const
    {
        Nest::NestMediator* nest = Nest::NestMediator::Of(*world);
        return nest && nest->Ovipositor && !nest->Ovipositor->IsLocked;
    }

    // Once the ovipositor is bought eggs are laid through its screen: the game screen's ovipositor button
    // opens it, a tap on the warrior's card queues one, and the screen is closed while the ovipositor lays.
    // The meat an egg costs is gathered while the queue is empty and the meat short.
    void LayEggs(const QuestSystem::Data::QuestData& quest)
    {
        const Nest::Ovipositor::OvipositorModel* model = Ovipositor();
        UI::Screens::BaseScreen* screen = CurrentScreen();
        if (dynamic_cast<UI::Screens::Ovipositor::OvipositorScreen*>(screen)) return QueueEggs();
        if (!dynamic_cast<UI::Screens::GameScreen*>(screen)) return;
        const bool busy = model && (!model->BuildQueue.empty() || model->PlantingTimeLeft > 0);
        if (OpenOvipositor(busy, 20.0)) return;
        engine::GameObject* button = world->Find("OvipositorButton");
        if (!button || !button->ActiveInHierarchy())
        {
            if (!layingWaitSince) layingWaitSince = GameSeconds();
            if (GameSeconds() - *layingWaitSince > 10 * 60.0)
                return CannotPlay(quest, "the ovipositor's button did not show in ten minutes of hunting");
        }
        else
            layingWaitSince.reset();
        Hole() ? Deliver(Hole()) : Hunt();
    }

    // Opens the upgrades with the game screen's meat button once the quest is under way; the dialog is closed
    // again by the dialog step. Feeds the hole for meat while the quest waits for some, and hunts while the
    // button is not there.
    void OpenUpgrades(const QuestSystem::Data::QuestData& quest)
    {
        // The quest waits for some meat first: the hole turns cocoons into meat.
        QuestSystem::Quest* current = QuestSystem::QuestManager::Instance()->CurrentQuest();
        if (current && current->State() == QuestSystem::QuestState::Pending)
            return Hole() ? Deliver(Hole()) : Hunt();
        Stick(0, 0);
        engine::GameObject* button = world->Find("MeatUpgradesButton");
        if (button && button->ActiveInHierarchy() && engine::EventSystem::Of(*world).TapObject(*button))
            return;
        if (!upgradesWaitSince) upgradesWaitSince = GameSeconds();
        if (GameSeconds() - *upgradesWaitSince > 10 * 60.0)
            return CannotPlay(quest, "the meat upgrades button did not show in ten minutes of hunting");
        Hunt();
    }

    UI::Screens::BaseScreen* CurrentScreen() const
    {
        auto* screens = world->Assets().Load<UI::Screens::ScreenManager>("Data/Settings/ScreenManager");
        return screens ? screens->CurrentScreen() : nullptr;
    }

    // Opens the spider collection with the game screen's mutagen button, looks at it for a moment and
    // closes it with its close button: the visit the collection quests count.
    void VisitCollection(const QuestSystem::Data::QuestData& quest)
    {
        Stick(0, 0);
        UI::Screens::BaseScreen* screen = CurrentScreen();
        if (dynamic_cast<UI::Screens::Arachnarium::ArachnariumScreen*>(screen))
        {
            if (!collectionOpenedAt) collectionOpenedAt = GameSeconds();
            if (GameSeconds() - *collectionOpenedAt >= 2.0) TapInside(screen->GetGameObject(), "Close");
            return;
        }
        collectionOpenedAt.reset();
        if (!dynamic_cast<UI::Screens::GameScreen*>(screen)) return;
        engine::GameObject* button = world->Find("MutagenButtonHandler");
        if (button && button->ActiveInHierarchy() && engine::EventSystem::Of(*world).TapObject(*button))
        {
            collectionWaitSince.reset();
            return;
        }
        if (!collectionWaitSince) collectionWaitSince = GameSeconds();
        if (GameSeconds() - *collectionWaitSince > 10 * 60.0)
            return CannotPlay(quest, "the collection's button did not show in ten minutes of hunting");
        Hunt();
    }

    // The collection quests count the visit as the screen opens, so the next quest is current while the
    // screen still shows (and the game stays paused): a player closes it, as the driver does here.
    bool LeaveCollection(const QuestSystem::Quest* current)
    {
        auto* screen = dynamic_cast<UI::Screens::Arachnarium::ArachnariumScreen*>(CurrentScreen());
        if (!screen) return false;
        if (current && current->QuestInfo() &&
            current->QuestInfo()->Type == QuestSystem::QuestType::UnlockKnight)
            return false; // the visit's own step looks, then closes
        Stick(0, 0);
        TapInside(screen->GetGameObject(), "Close");
        collectionOpenedAt.reset();
        return true;
    }

    // A complete mutation branch stops the game on the choice of the next one: the first offered is taken.
    bool ChooseBranch()
    {
        auto* screen = dynamic_cast<UI::Screens::ChooseBranchScreen*>(CurrentScreen());
        if (!screen) return false;
        Stick(0, 0);
        TapInside(screen->GetGameObject(), "Choice0");
        return true;
    }

    // Walks to the nest's mutagen generator and waits by it for its piece, which is collected by touch.
    void Generator()
    {
        engine::GameObject* object = world->Find("Generator");
        auto* generator = object ? object->GetComponent<Nest::MutagenGenerator>() : nullptr;
        if (!generator) return Hunt();
        const engine::Transform* drop = generator->dropPoint.Get();
        WalkTo(drop ? drop->Position() : object->GetTransform().Position(), 0.5f);
    }

    // Walks to a standing camp of the variant and fights it down: the nearest, or the one already fought
    // while it stands (a spider back from the nest after a death goes on with the camp it hurt, rather
    // than starting on whichever is nearest now). Hunts while no such camp stands.
    void AttackCamp(Zones::Camps::CampVariant variant)
    {
        Player::Player* player = ThePlayer();
        if (!player) return;
        const engine::Vector3 at = player->GetTransform().Position();
        Zones::Camps::Camp* target = campTarget.Get();
        if (target && (target->IsDead() || target->Variant != variant)) target = nullptr;
        float best = 0;
        if (!target)
            // The driver may look at every camp: a handful stand in the world, and this is the player's eye.
            for (Zones::Camps::Camp* camp : world->FindObjectsOfType<Zones::Camps::Camp>())
            {
                if (camp->IsDead() || camp->Variant != variant) continue;
                const engine::Vector3 p = camp->GetTransform().Position();
                const float d = std::hypot(p.x - at.x, p.z - at.z);
                if (!target || d < best) target = camp, best = d;
            }
        campTarget = engine::Handle<Zones::Camps::Camp>(target);
        if (!target) return Hunt();
        const engine::Vector3 p = target->GetTransform().Position();
        best = std::hypot(p.x - at.x, p.z - at.z);
        if (std::getenv("SILK_DRIVER_TRACE") && frames % 300 < 15)
        {
            std::fprintf(stderr, "t=%.1f camp: standing at %.1f m, %zu of %zu buildings down\n",
                         GameSeconds(), best, target->DestroyedStructures().size(),
                         target->structures.size());
            for (const engine::Handle<Zones::Camps::CampStructure>& handle : target->structures)
                if (const Zones::Camps::CampStructure* structure = handle.Get())
                {
                    const ::HealthHandler* health = structure->HealthHandler();
                    std::fprintf(stderr, "   building %s%s%s health %d\n",
                                 structure->GetGameObject().Name().c_str(),
                                 structure->IsDead() ? " dead" : "",
                                 structure->GetGameObject().ActiveInHierarchy() ? "" : " inactive",
                                 health ? health->Health() : -1);
                }
        }
        // Close enough, the fight is the camp's: its defenders and its buildings. Once at the camp it goes
        // on a little farther out, so that chasing a defender does not turn the spider back.
        const float fightFrom = (target == campFought ? 3.0f : 2.0f) * DetectionRadius();
        if (best < fightFrom)
        {
            campFought = target;
            return FightCamp(*target, at);
        }
        campFought = nullptr;
        WalkTo(p, 0.8f * DetectionRadius());
    }

    // At the camp: picks up the experience about, lets the spider's states fight what of the human side is
    // upon it, wraps the dead lying by it while the back has room, and otherwise pushes on to the camp's
    // nearest standing building, where the states fight the building and its guard. A camp that keeps
    // sending defenders out is not fought from afar for ever; the humans about the nest wait.
    void FightCamp(const Zones::Camps::Camp& camp, const engine::Vector3& at)
    {
        if (TakeSkull(at)) return;
        const float reach = DetectionRadius();
        if (IHealth* near = NearestHuman(0.5f * reach)) return (void)WalkTo(PositionOf(*near), 0.4f * reach);
        UnitsManager* units = UnitsManager::Of(*world);
        if (units && !BackFull())
            if (IHealth* corpse = units->GetNearestDeadHuman(at, 0.5f * reach, false))
                return (void)WalkTo(PositionOf(*corpse), 0.4f * reach);
        const Zones::Camps::CampStructure* building = nullptr;
        float best = 0;
        for (const engine::Handle<Zones::Camps::CampStructure>& handle : camp.structures)
        {
            const Zones::Camps::CampStructure* structure = handle.Get();
            if (!structure || structure->IsDead() || !structure->GetGameObject().ActiveInHierarchy())
                continue;
            const engine::Vector3 p = structure->GetTransform().Position();
            const float d = std::hypot(p.x - at.x, p.z - at.z);
            if (!building || d < best) building = structure, best = d;
        }
        if (!building) return Hunt();
        WalkTo(building->GetTransform().Position(), 0.4f * reach);
    }

    // The next area that sells the quest's structure and shows in the nest: the first locked egg place or
    // tower place of its row, or the ovipositor's area.
    Nest::Purchaseable::PurchasingArea* BuildArea(QuestSystem::QuestType type) const
    {
        Nest::NestMediator* nest = Nest::NestMediator::Of(*world);
        auto* structures = engine::SingleInstances::Of(*world).Get<Nest::Purchaseable::INestStructures>();
        if (!nest || !structures) return nullptr;
        if (type == QuestSystem::QuestType::BuildOvipositor)
        {
            auto* area = dynamic_cast<Nest::Purchaseable::PurchasingArea*>(structures->OvipositorArea());
            return area && area->GetGameObject().ActiveInHierarchy() ? area : nullptr;
        }
        const Nest::Purchaseable::PurchasingController* row = nullptr;
        if (type == QuestSystem::QuestType::BuildNest)
            row = nest->EggsController.Get();
        else
            row = nest->TowersController.Get();
        if (!row) return nullptr;
        for (int k = 0; k < row->ObjectsCount(); ++k)
        {
            const bool locked = type == QuestSystem::QuestType::BuildNest ? structures->IsEggPlaceLocked(k)
                                                                          : structures->IsTowerPlaceLocked(k);
            Nest::Purchaseable::PurchasingArea* area = row->Area(k);
            if (locked && area && area->GetGameObject().ActiveInHierarchy()) return area;
        }
        return nullptr;
    }

    // Buys the quest's structure as a player does: brings the meat (cocoons into the hole, the meat it gives
    // collected) and the mutagen (the generator's pieces), then stands on the area, where the spider pays.
    void Build(const QuestSystem::Data::QuestData& quest)
    {
        Nest::Purchaseable::PurchasingArea* area = BuildArea(quest.Type);
        const IGameSession* session = engine::SingleInstances::Of(*world).Get<IGameSession>();
        if (!area || !session || !area->IsUnlocked())
        {
            if (std::getenv("SILK_DRIVER_TRACE") && frames % 300 < 15)
                std::fprintf(stderr, "t=%.1f build: %s\n", GameSeconds(),
                             area ? "the area waits for its level" : "no area");
            // The area may wait for a level: the spider hunts for it.
            if (!buildWaitSince) buildWaitSince = GameSeconds();
            if (GameSeconds() - *buildWaitSince > 20 * 60.0)
                return CannotPlay(quest, !area ? "no purchasing area for the structure shows in the nest"
                                               : "the purchasing area stayed locked (level " +
                                                     std::to_string(area->UnlockLevel()) +
                                                     ") for twenty minutes");
            return Hole() ? Deliver(Hole()) : Hunt();
        }
        buildWaitSince.reset();
        if (std::getenv("SILK_DRIVER_TRACE") && frames % 300 < 15)
            std::fprintf(stderr, "t=%.1f build: meat %d of %d, mutagen %d of %d\n", GameSeconds(),
                         session->Meat(), area->MeatRemainder(), session->Mutagen(),
                         area->MutagenRemainder());
        if (session->Mutagen() < area->MutagenRemainder()) return Generator();
        if (session->Meat() >= area->MeatRemainder())
        {
            WalkTo(area->GetTransform().Position(), 0.5f);
            return;
        }
        Hole() ? Deliver(Hole()) : Hunt();
    }

    void CannotPlay(const QuestSystem::Data::QuestData& quest, const std::string& why)
    {
        Stick(0, 0);
        stopReason =
            "the driver cannot play quest " + quest.UniqueID + " (" + KindName(quest.Type) + "): " + why;
    }

    static std::string KindName(QuestSystem::QuestType type)
    {
        static const char* const NAMES[] = {
            "UpgradeYourself", "UnlockKnight",   "CollectCocoon",  "CollectMutagenFromGenerator",
            "ProtectEgg",      "FillBarn",       "FillHole",       "LevelUp",
            "BuildNest",       "BuildTower",     "KillHuman",      "PlantEgg",
            "CollectMeat",     "DestroyCamp",    "Transformation", "DestroyLaboratory",
            "BuildOvipositor", "KillHumanByType"};
        const auto index = static_cast<size_t>(type);
        return index < std::size(NAMES) ? NAMES[index] : "kind " + std::to_string(index);
    }

    // One step of the current quest's kind.
    void StepQuest(const QuestSystem::Data::QuestData& quest)
    {
        using QuestSystem::QuestType;
        switch (quest.Type)
        {
        case QuestType::KillHumanByType:
            if (const auto* typed = dynamic_cast<const QuestSystem::Data::KillHumanQuestData*>(&quest))
                return HuntKind(typed->HumanType);
            return Hunt();
        case QuestType::Transformation:
            // The hatch waits for an egg: one the humans broke is planted again.
            if (FreeEggPlace()) return Plant(quest);
            return Hunt();
        case QuestType::KillHuman:
        case QuestType::CollectCocoon:
        case QuestType::LevelUp:
            return Hunt();
        case QuestType::FillBarn:
            return Deliver(Barn());
        case QuestType::FillHole:
        case QuestType::CollectMeat:
            if (Hole()) return Deliver(Hole());
            // The hole's first reveal is the tutorial's; a later game restores it shown.
            if (!QuestSystem::QuestManager::Instance()->Tutorial())
                return CannotPlay(quest, "the tutorial, which reveals the hole, is not in the game");
            return Hunt();
        case QuestType::PlantEgg:
            return OvipositorBought() ? LayEggs(quest) : Plant(quest);
        case QuestType::ProtectEgg:
            // The peasant that comes for the egg is the tutorial's: without it nothing comes to be killed.
            if (!QuestSystem::QuestManager::Instance()->Tutorial())
                return CannotPlay(quest,
                                  "the tutorial, which sends the peasant for the egg, is not in the game");
            return GuardEgg();
        case QuestType::BuildNest:
        case QuestType::BuildTower:
        case QuestType::BuildOvipositor:
            return Build(quest);
        case QuestType::UpgradeYourself:
            return OpenUpgrades(quest);
        case QuestType::UnlockKnight:
            return VisitCollection(quest);
        case QuestType::CollectMutagenFromGenerator:
            return Generator();
        case QuestType::DestroyCamp:
            return AttackCamp(Zones::Camps::CampVariant::Small);
        case QuestType::DestroyLaboratory:
            return AttackCamp(Zones::Camps::CampVariant::Lab);
        }
        CannotPlay(quest, "an unknown kind");
    }

    void Decide()
    {
        if (!stopReason.empty())
        {
            if (!AnswerDialogs()) Hunt();
            if (std::getenv("SILK_DRIVER_TRACE") && frames % 300 < 15) Trace();
            return;
        }
        auto* quests = QuestSystem::QuestManager::Instance();
        QuestSystem::Quest* current = quests ? quests->CurrentQuest() : nullptr;
        if (current && current->QuestInfo())
        {
            const IQuestGate::IDPairValue at = quests->IDPair();
            if (milestones.empty() || milestones.back().id != current->QuestInfo()->UniqueID)
                milestones.push_back({at.block, at.quest, current->QuestInfo()->UniqueID, GameSeconds()});
        }
        else if (quests && quests->IsQuestslineInitalized() && !milestones.empty())
        {
            stopReason = "the quest line is complete";
            return;
        }
        if (AnswerDialogs()) return;
        if (LeaveCollection(current)) return;
        if (ChooseBranch()) return;
        Player::Player* player = ThePlayer();
        if (!player || player->IsDeadOrResurrecting())
        {
            Stick(0, 0);
            return;
        }
        if (!current || !current->QuestInfo())
        {
            // A game started again past the line's end (the soak's later hours) has no quest: it hunts on.
            if (quests && quests->IsQuestslineInitalized())
                Hunt();
            else
                Stick(0, 0);
            return;
        }
        if (!dynamic_cast<UI::Screens::Ovipositor::OvipositorScreen*>(CurrentScreen()))
        {
            layingOpenedAt.reset();
            queuedOnThisVisit = 0;
        }
        if (!SpendMeat(*current->QuestInfo())) StepQuest(*current->QuestInfo());
        if (std::getenv("SILK_DRIVER_TRACE") && frames % 300 < 15) Trace();
    }

    // One line of what the driver sees, for SILK_DRIVER_TRACE.
    void Trace()
    {
        Player::Player* player = ThePlayer();
        const engine::Vector3 at = player ? player->GetTransform().Position() : engine::Vector3();
        IHealth* human = NearestHuman();
        const engine::Vector3 h = human ? PositionOf(*human) : engine::Vector3();
        auto* state = player ? player->CurrentState() : nullptr;
        auto* quests = QuestSystem::QuestManager::Instance();
        QuestSystem::Quest* quest = quests ? quests->CurrentQuest() : nullptr;
        if (quest)
            std::fprintf(stderr, "quest %s state %d count %d/%d\n",
                         quest->QuestInfo() ? quest->QuestInfo()->UniqueID.c_str() : "-",
                         static_cast<int>(quest->State()), quest->Count(), quest->TargetCount());
        std::fprintf(stderr,
                     "t=%.1f player (%.1f, %.1f) state %s stick (%.2f, %.2f) human %s (%.1f, %.1f) r=%.1f\n",
                     GameSeconds(), at.x, at.z, state ? state->TypeName() : "-", stickX, stickY,
                     human ? "yes" : "no", h.x, h.z, DetectionRadius());
        if (const auto* model = player ? player->Model() : nullptr; model && model->Mutations)
            std::fprintf(stderr, "   level %d branch %d experience %d of %d\n", model->Level(),
                         model->Mutations->CurrentBranchId(), model->Mutations->CurrentExperience(),
                         model->Mutations->MaxLevelExperience());
        if (::HealthHandler* health = human ? human->HealthHandler() : nullptr)
            std::fprintf(stderr, "   nearest %s health %d%s%s\n", health->GetGameObject().Name().c_str(),
                         health->Health(), health->IsDead() ? " (dead)" : "",
                         health->GetGameObject().ActiveInHierarchy() ? "" : " (inactive)");
        const UI::Screens::BaseScreen* screen = CurrentScreen();
        const auto* session = engine::SingleInstances::Of(*world).Get<IGameSession>();
        const Player::Components::PlayerStack* stack = player ? player->stack.Get() : nullptr;
        std::fprintf(stderr, "   screen %s time scale %.2f paused %d cocoons %d%s objects %zu\n",
                     screen ? screen->GetGameObject().Name().c_str() : "-", world->GetTime().TimeScale(),
                     session && session->GamePaused() ? 1 : 0, stack ? stack->CocoonsCount() : -1,
                     stack && stack->IsFull() ? " (full)" : "", world->ObjectCount());
        // SILK_DRIVER_TRACE=objects: which objects the world holds most of, by name, once a game minute.
        if (std::string(std::getenv("SILK_DRIVER_TRACE")) == "objects" && frames % 3600 < 15)
        {
            std::map<std::string, int> names;
            world->ForEachObject([&](engine::GameObject& o) { ++names[o.Name()]; });
            std::vector<std::pair<int, std::string>> most;
            for (const auto& [name, count] : names)
                most.emplace_back(count, name);
            std::sort(most.rbegin(), most.rend());
            for (size_t k = 0; k < std::min<size_t>(most.size(), 8); ++k)
                std::fprintf(stderr, "   objects: %d %s\n", most[k].first, most[k].second.c_str());
            int alive = 0, dead = 0, filled = 0, resting = 0;
            for (Units::Human* human : world->FindObjectsOfType<Units::Human>(true))
            {
                if (!human->GetGameObject().ActiveInHierarchy())
                    ++resting;
                else if (human->IsCocoonFilled())
                    ++filled;
                else if (human->IsDead())
                    ++dead;
                else
                    ++alive;
            }
            std::fprintf(stderr, "   humans: %d alive, %d dead, %d wrapped, %d put away\n", alive, dead,
                         filled, resting);
        }
    }

    engine::ScriptedInputSource input;
    engine::ManualDateClock dates;
    std::unique_ptr<engine::World> world;
    int64_t frames = 0;
    float stickX = 0;
    engine::Vector3 walkTarget;
    float walkBest = 0;
    double walkSince = 0;
    engine::Vector3 movedFrom;
    double movedSince = 0;
    double letGoUntil = 0;
    float sidestep = 0;
    int stuckCount = 0;
    float stickY = 0;
    std::vector<QuestMilestone> milestones;
    std::string stopReason;
    std::optional<double> noFreePlaceSince;
    std::optional<double> onPlaceSince;
    std::optional<double> upgradesWaitSince;
    std::optional<double> buildWaitSince;
    std::optional<double> collectionOpenedAt;
    std::optional<double> layingOpenedAt;
    std::optional<double> layingWaitSince;
    double lastLayingVisit = -1000;
    int queuedOnThisVisit = 0;
    double lastShopVisit = -1000;
    double skullsAfter = 0;
    const Zones::Camps::Camp* campFought = nullptr;
    engine::Handle<Zones::Camps::Camp> campTarget;
    engine::Vector3 skullAt;
    double skullSince = 0;
    bool shopping = false;
    size_t nextUpgradeRow = 0;
    int shopTaps = 0;
    size_t fruitlessTaps = 0;
    int meatAtLastTap = 0;
    std::optional<double> collectionWaitSince;
};

} // namespace silk::test
