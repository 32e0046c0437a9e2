/*
 * Runs the panel's exchange with the cloud adapter as a chain of requests. A press first passes
 * RefuseWithoutConnection and the isRequestInProgress check, then RequestStarted locks the
 * widgets, and the adapter answers through Guarded callbacks. Fetching names leads on to
 * RefreshSavesList for the first name; uploads and deletes lead there too, so the rows are rebuilt
 * from the backend's answer. Loading needs no request: it replaces the local document with the
 * row's text and leaves the restart to Update. Start has to come first, since it fills the hooks
 * the other methods use.
 */
#if SILK_DEVELOPER_BUILD

#include "game/flow/developer/CloudSaveManager.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/ApplicationSettings.h"
#include "game/core/IPlayerLevelSource.h"
#include "game/core/saves/SaveDataObjectPrefs.h"
#include "game/core/saves/SaveDates.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalManager.h"
#include "game/services/cloud/CloudConnector.h"

namespace Tessarin::Cloud
{

SILK_REGISTER_COMPONENT(CloudSaveManager);

namespace
{
void Write(const std::string& message)
{
    engine::Log::Info("[CloudSaves] " + message);
}
} // namespace

// Ties a callback to the alive token without prolonging the token's life: OnDestroy resets it,
// lock then yields null, and a late answer is dropped before it touches this. The return type is
// deduced, so the definition has to stand above the methods that call it.
template <class F> auto CloudSaveManager::Guarded(F f)
{
    return [weak = std::weak_ptr<bool>(alive), f = std::move(f)](auto&&... args)
    {
        if (weak.lock()) f(std::forward<decltype(args)>(args)...);
    };
}

std::string CloudSaveManager::RowDateText(const SavesElementData& row)
{
    return Saves::SaveDates::Format(row.Date);
}

ICloudAdapter* CloudSaveManager::Adapter() const
{
    return adapter ? adapter : CloudConnector::Adapter();
}

bool CloudSaveManager::Connected() const
{
    ICloudAdapter* a = Adapter();
    return a && a->IsInitialized();
}

// A false result also means that Adapter() is not null, which the callers rely on when they use it
// unchecked afterwards. The log flag is not cleared again, so repeated presses write one line per
// panel.
bool CloudSaveManager::RefuseWithoutConnection()
{
    if (Connected()) return false;
    if (!notConnectedLogged) Write("not connected");
    notConnectedLogged = true;
    return true;
}

void CloudSaveManager::Start()
{
    // Hooks already set are kept, so a caller can supply its own save, reload, writer or level
    // source before Start.
    if (!saveGame)
        saveGame = []
        {
            if (GameManager* game = GameManager::Instance()) game->Save(false);
        };
    if (!reloadGame)
        reloadGame = []
        {
            if (GlobalManager* global = GlobalManager::Instance()) global->Reload();
        };
    if (!savesDataObject)
        if (GlobalManager* global = GlobalManager::Instance()) savesDataObject = global->savedData;
    if (!playerMutations) playerMutations = GameManager::Instance();
    if (version.empty()) version = ApplicationSettings::CurrentVersion();
    isRequestInProgress = false;
    namesListEnabled = false;
    saveEnabled = false;
    if (engine::Button* b = buttonClose.Get())
        widgetConnections.emplace_back(b->AddListener(this, [this] { Close(); }));
    if (engine::Button* b = buttonRefreshNames.Get())
        widgetConnections.emplace_back(b->AddListener(this, [this] { RefreshNames(); }));
    if (engine::Button* b = buttonSave.Get())
        widgetConnections.emplace_back(b->AddListener(this, [this] { SavePressed(); }));
    // A negative index becomes nameOptions.size(), which ChooseName rejects: with three names, -1
    // arrives as 3, one past the last valid index.
    if (engine::Dropdown* d = devNamesDropdown.Get())
        widgetConnections.emplace_back(d->OnValueChanged().Add(
            this,
            [this](int index) { ChooseName(index < 0 ? nameOptions.size() : static_cast<size_t>(index)); }));
    ShowState();
    RefuseWithoutConnection();
}

void CloudSaveManager::ShowState()
{
    if (engine::GameObject* o = statusIndicator.Get()) o->SetActive(isRequestInProgress);
    if (engine::Dropdown* d = devNamesDropdown.Get()) d->SetInteractable(namesListEnabled);
    if (engine::Button* b = buttonSave.Get()) b->SetInteractable(saveEnabled && Connected());
    // Follows the connection alone, so the button stays pressable during a request; RefreshNames
    // ignores such a press itself.
    if (engine::Button* b = buttonRefreshNames.Get()) b->SetInteractable(Connected());
}

void CloudSaveManager::ShowRows()
{
    // The old row objects are destroyed before their handles are dropped; clearing the list alone
    // would leave them on screen beside the new ones.
    for (const auto& row : rowElements)
        if (UI::SavesListElement* element = row.Get()) GetWorld().Destroy(&element->GetGameObject());
    rowElements.clear();
    UI::SavesListElement* original = savesListElementTemplate.Get();
    if (!original) return;
    engine::GameObject* container = savesElementsContainer.Get();
    for (const SavesElementData& save : rows)
    {
        engine::GameObject* copy = GetWorld().Instantiate(original->GetGameObject(),
                                                          container ? &container->GetTransform() : nullptr);
        copy->SetActive(true);
        auto* element = copy->GetComponent<UI::SavesListElement>();
        if (!element) continue;
        element->SetData(save);
        element->OnDeletePressedEvent.Add(this, [this](const std::string& id) { DeletePressed(id); });
        element->OnLoadPressedEvent.Add(this, [this](const std::string& text) { LoadPressed(text); });
        rowElements.emplace_back(element);
    }
}

void CloudSaveManager::Update()
{
    if (reloadNextFrame)
    {
        // Cleared before the call, so one load causes one restart even if the panel outlives it.
        // The return below keeps the adapter's callbacks from running after the reload in this
        // update.
        reloadNextFrame = false;
        if (reloadGame) reloadGame();
        return;
    }
    if (ICloudAdapter* a = Adapter()) a->Poll();
}

void CloudSaveManager::OnDestroy()
{
    alive.reset();
    widgetConnections.clear();
}

void CloudSaveManager::RequestStarted()
{
    isRequestInProgress = true;
    namesListEnabled = false;
    saveEnabled = false;
    ShowState();
}

void CloudSaveManager::RequestFinished()
{
    isRequestInProgress = false;
    namesListEnabled = true;
    // An upload needs a name to be stored under. After a failed names fetch there is none, since
    // RefreshNames cleared it, so the button stays off until one is chosen.
    saveEnabled = !currentUserName.empty();
    ShowState();
}

void CloudSaveManager::RefreshNames()
{
    if (RefuseWithoutConnection() || isRequestInProgress) return;
    currentUserName.clear();
    RequestStarted();
    Adapter()->GetDevNamesListAsync(Guarded(
                                        [this](const std::string& message)
                                        {
                                            Write("DevNames List update error: " + message);
                                            RequestFinished();
                                        }),
                                    Guarded(
                                        [this](std::vector<std::string> names)
                                        {
                                            if (names.empty())
                                            {
                                                Write("DevNames List is Empty");
                                                RequestFinished();
                                                return;
                                            }
                                            Write("Received " + std::to_string(names.size()) + " names");
                                            namesListEnabled = true;
                                            nameOptions = std::move(names);
                                            if (engine::Dropdown* d = devNamesDropdown.Get())
                                            {
                                                d->ClearOptions();
                                                d->AddOptions(nameOptions);
                                                d->SetValueWithoutNotify(0);
                                                d->RefreshShownValue();
                                            }
                                            // The first name is chosen quietly, so its saves are fetched
                                            // once.
                                            currentUserName = nameOptions.front();
                                            // Cleared before the next fetch because
                                            // RefreshSavesList returns early when the connection
                                            // has gone; a flag left set here would make later
                                            // presses be ignored.
                                            isRequestInProgress = false;
                                            RefreshSavesList();
                                        }));
}

void CloudSaveManager::ChooseName(size_t index)
{
    if (RefuseWithoutConnection() || isRequestInProgress || index >= nameOptions.size()) return;
    currentUserName = nameOptions[index];
    RefreshSavesList();
}

// Does not test isRequestInProgress, because the answers to an upload or a delete arrive here with
// the flag still set, and a test would drop the refresh. ChooseName makes that check before
// calling.
void CloudSaveManager::RefreshSavesList()
{
    if (RefuseWithoutConnection()) return;
    RequestStarted();
    Adapter()->GetDevSavesForName(currentUserName,
                                  Guarded(
                                      [this](const std::string& message)
                                      {
                                          Write("Saves Retrieve Error: " + message);
                                          // Otherwise the saves of the previously chosen name
                                          // would stay listed under the new one.
                                          rows.clear();
                                          ShowRows();
                                          RequestFinished();
                                      }),
                                  Guarded(
                                      [this](std::vector<SavesElementData> saves)
                                      {
                                          Write("Saves Retrieve Success");
                                          rows = std::move(saves);
                                          ShowRows();
                                          RequestFinished();
                                      }));
}

void CloudSaveManager::SavePressed()
{
    if (RefuseWithoutConnection() || isRequestInProgress || currentUserName.empty() || !savesDataObject)
        return;
    // The hook writes the game's state into the document, so it has to run before SavesString
    // reads the text below; in the other order the upload would carry the earlier state.
    if (saveGame) saveGame();
    RequestStarted();
    SavesElementData data;
    data.Name = currentUserName;
    data.Version = version;
    data.Level = playerMutations ? playerMutations->PlayerLevel() : 0;
    data.SavedData = savesDataObject->SavesString();
    // Success and failure both refetch the list, so the rows show what the backend holds; the
    // callbacks of that fetch then call RequestFinished.
    Adapter()->SaveDevSaveData(data, Guarded([this](const std::string&) { RefreshSavesList(); }),
                               Guarded([this] { RefreshSavesList(); }));
}

void CloudSaveManager::DeletePressed(const std::string& objectId)
{
    if (RefuseWithoutConnection() || isRequestInProgress) return;
    RequestStarted();
    Adapter()->DeleteObject(SAVES_CLASS, objectId,
                            Guarded([this](const std::string&) { RefreshSavesList(); }),
                            Guarded([this] { RefreshSavesList(); }));
}

void CloudSaveManager::LoadPressed(const std::string& savedData)
{
    // reloadNextFrame is tested too, so a second press before the restart cannot replace the
    // document just loaded.
    if (RefuseWithoutConnection() || isRequestInProgress || reloadNextFrame || !savesDataObject) return;
    // The writer reads the text into a document of its own first: one that cannot be read replaces
    // nothing, and the game goes on as it was.
    if (!savesDataObject->Load(savedData, true))
    {
        Write("Load failed");
        return;
    }
    Write("Load SavedData: " + savedData);
    // Only flagged here: the call comes from a row's button listener, and the restart waits for
    // Update instead of running inside that listener.
    reloadNextFrame = true;
}

void CloudSaveManager::Close()
{
    engine::GameObject& self = GetGameObject();
    if (engine::GameObject* container = mainContainer.Get()) container->SetActive(false);
    engine::Transform* parent = self.GetTransform().Parent();
    // With a parent, the parent object is destroyed; a panel without one destroys its own object.
    GetWorld().Destroy(parent ? &parent->GetGameObject() : &self);
}

} // namespace Tessarin::Cloud

#endif
