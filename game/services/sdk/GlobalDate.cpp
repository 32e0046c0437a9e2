/*
 * Holds the template's run-wide settings in a single-instance slot and offers static helpers
 * around it. The loading page feeds the host's channel id to SetGameChannel, and later readers get
 * the result through Current(). The levels take another path: they live in the world's preferences
 * and not in State, so they are read from the store on each call. Helpers that need a world fall
 * back to a neutral answer when there is none.
 */
#include "game/services/sdk/GlobalDate.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/xml/XmlDocument.h"
#include "game/services/sdk/CoreManager.h"

SILK_REGISTER_COMPONENT(GlobalDate);

namespace
{
constexpr const char* LEVEL_KEY = "Level";
constexpr const char* ARENA_LEVEL_KEY = "ArenaLevel";

// The state with the moments that are set when the type is first used.
struct DatedState
{
    GlobalDate::State state;
    bool dated = false;
};
} // namespace

GlobalDate::State& GlobalDate::Current()
{
    // The slot belongs to the current run, so callers should fetch the state again rather than
    // keep the reference beyond it.
    DatedState& slot = engine::SingleInstances::Current().State<DatedState>();
    if (!slot.dated)
    {
        slot.dated = true;
        if (engine::World* world = engine::World::Current())
        {
            // One clock reading serves all three dates, so they start out exactly equal.
            const engine::DateTime now = world->DateClock().LocalNow();
            slot.state.startGameTime = now;
            slot.state.OpenTipsPanelTime = now;
            slot.state.OpenLikePanelTime = now;
        }
    }
    return slot.state;
}

// The first three tests look for a part of the id and the later ones need the whole id. Order
// matters: an id holding both "vivo" and "google" becomes VIVO, as that test comes first.
// "huaweiqv" is listed and maps to HuaWei, while an unlisted "huawei2" would end as CSJ. An empty
// id also ends as CSJ.
void GlobalDate::SetGameChannel(std::string_view channel)
{
    State& state = Current();
    Channel& gameChannel = state.gameChannel;
    if (channel.find("vivo") != std::string_view::npos)
    {
        gameChannel = Channel::VIVO;
        engine::Log::Error("渠道标识 包含vivo");
    }
    else if (channel.find("oppo") != std::string_view::npos)
    {
        gameChannel = Channel::OPPO;
        engine::Log::Error("渠道标识 包含oppo");
    }
    else if (channel.find("google") != std::string_view::npos)
        gameChannel = Channel::OverSea;
    else if (channel == "ad4399")
        gameChannel = Channel::Ad4399;
    else if (channel == "huawei" || channel == "huaweiqv")
        gameChannel = Channel::HuaWei;
    else if (channel == "xingtu")
        gameChannel = Channel::XINGTU;
    else if (channel == "xiaomi" || channel == "xiaomiqx" || channel == "xiaomijq")
        gameChannel = Channel::XiaoMi;
    else if (channel == "meizu")
        gameChannel = Channel::MeiZu;
    else if (channel == "common")
    {
        gameChannel = Channel::Common;
        // A later call with another id changes gameChannel but leaves this flag on.
        state.isCommon = true;
    }
    else
        gameChannel = Channel::CSJ;
}

// Fetches and parses the file anew on each call, so a caller that needs a value often should keep
// it. The core facade is made here if it does not exist yet, and is null once the application is
// quitting.
std::string GlobalDate::getCustomConfigXmlByKey(const std::string& key)
{
    Oru::CoreManager* core = Oru::CoreManager::Instance();
    if (!core) return "";
    const std::string text = core->getAssetsFileData("CustomConfig.xml");
    if (text.empty()) return "";
    std::string error;
    const auto document = engine::XmlDocument::Parse(text, &error);
    if (!document)
    {
        // A broken file packed with the host reads as no value rather than stopping the caller.
        engine::Log::Warning("GlobalDate CustomConfig.xml is not readable: " + error);
        return "";
    }
    // Looks at direct children of the root only; when a key occurs twice, the first in document
    // order wins.
    for (const engine::XmlElement& child : document->FindRoot("root").Children())
        if (child.Name() == key) return child.InnerText();
    return "";
}

bool GlobalDate::isMousePositionOverUI()
{
    engine::World* world = engine::World::Current();
    if (!world) return false;
    engine::Input& input = world->GetInput();
    // A phone looks at the first finger as it lands; the desktop at the held left button.
    if (input.TouchCount() > 0)
    {
        // While a finger is down the mouse is not consulted, so a held or moving touch answers
        // false even over an interface element.
        if (input.GetTouch(0).phase != engine::TouchPhase::Began) return false;
        return engine::EventSystem::Of(*world).IsTouchOverInterface(0);
    }
    if (!input.GetMouseButton(0)) return false;
    const engine::InputVector2 pointer = input.MousePosition();
    return engine::EventSystem::Of(*world).IsPointOverInterface(pointer);
}

bool GlobalDate::isMousePositionOver2DCollider()
{
    return false;
}

void GlobalDate::Sound()
{
    // Without a world there is no audio service to reach, and the call does nothing.
    if (engine::World* world = engine::World::Current()) world->Service<engine::AudioSystem>().SetVolume(1.0f);
}

namespace
{
int StoredInt(const char* key)
{
    engine::World* world = engine::World::Current();
    // A key that was never stored and a missing world both read as 0, so callers cannot tell them
    // from a stored 0.
    return world ? world->Prefs().GetInt(key, 0) : 0;
}

// The template flushes on every write.
void StoreInt(const char* key, int value)
{
    // Without a world the value is dropped silently.
    if (engine::World* world = engine::World::Current())
    {
        world->Prefs().SetInt(key, value);
        world->Prefs().Flush();
    }
}
} // namespace

int GlobalDate::Level()
{
    return StoredInt(LEVEL_KEY);
}

void GlobalDate::SetLevel(int value)
{
    StoreInt(LEVEL_KEY, value);
}

int GlobalDate::ArenaLevel()
{
    return StoredInt(ARENA_LEVEL_KEY);
}

void GlobalDate::SetArenaLevel(int value)
{
    StoreInt(ARENA_LEVEL_KEY, value);
}
