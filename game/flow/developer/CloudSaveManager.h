#pragma once

#if SILK_DEVELOPER_BUILD

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "game/flow/developer/SavesListElement.h"
#include "game/services/cloud/CloudData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IPlayerLevelSource;

namespace Saves
{
class SaveDataObjectPrefs;
}

namespace Tessarin::Cloud
{

class ICloudAdapter;

/// The developer panel of cloud saves: the developer names from the backend, the saves stored under the
/// chosen name, and per save a load (which restarts the game on it) and a delete. One request at a time;
/// while one runs, the name list and the save button are off and further presses are ignored. Without an
/// opened connection refresh and save stay off, delete and load are ignored, and one console line says so.
/// Its console lines start with "[CloudSaves] ".
class CloudSaveManager : public engine::Component
{
    SILK_TYPE(CloudSaveManager)

public:
    /// The class the panel's delete is limited to.
    static constexpr const char* SAVES_CLASS = "Saves";

    /// The stored-data writer whose document is uploaded and replaced on load (the global manager's when
    /// left empty).
    Saves::SaveDataObjectPrefs* savesDataObject = nullptr;
    /// Where the level of an upload is read (the game manager when left null).
    IPlayerLevelSource* playerMutations = nullptr;
    /// The adapter the requests go to; the shared one of the connector when left null.
    ICloudAdapter* adapter = nullptr;
    /// Writes the game's state into the writer's document (the game manager's Save(false) when left empty).
    std::function<void()> saveGame;
    /// Restarts the game on the stored document (the global manager's Reload() when left empty).
    std::function<void()> reloadGame;
    /// The application's version text of an upload (the build's when left empty).
    std::string version;

    /// The panel's window, hidden on close.
    engine::Handle<engine::GameObject> mainContainer;
    /// The busy indicator, shown while a request runs.
    engine::Handle<engine::GameObject> statusIndicator;
    /// The close button.
    engine::Handle<engine::Button> buttonClose;
    /// The developer names.
    engine::Handle<engine::Dropdown> devNamesDropdown;
    /// The button that fetches the names.
    engine::Handle<engine::Button> buttonRefreshNames;
    /// The button that uploads the current game.
    engine::Handle<engine::Button> buttonSave;
    /// Where the rows go.
    engine::Handle<engine::GameObject> savesElementsContainer;
    /// The row each stored save is copied from.
    engine::Handle<UI::SavesListElement> savesListElementTemplate;

    template <class V> void Fields(V& v)
    {
        v("mainContainer", mainContainer);
        v("statusIndicator", statusIndicator);
        v("buttonClose", buttonClose);
        v("devNamesDropdown", devNamesDropdown);
        v("buttonRefreshNames", buttonRefreshNames);
        v("buttonSave", buttonSave);
        v("savesElementsContainer", savesElementsContainer);
        v("savesListElementTemplate", savesListElementTemplate);
        v("savesDataObject", savesDataObject);
    }

    /// Whether the name list can be used.
    bool NamesListEnabled() const { return namesListEnabled; }
    /// Whether the save button can be pressed.
    bool SaveEnabled() const { return saveEnabled; }
    /// Whether the refresh button can be pressed.
    bool RefreshEnabled() const { return Connected(); }
    /// Whether the busy indicator shows.
    bool StatusShown() const { return isRequestInProgress; }
    /// Whether a request is running.
    bool IsRequestInProgress() const { return isRequestInProgress; }
    /// The chosen developer name (empty while none is).
    const std::string& CurrentUserName() const { return currentUserName; }
    /// The names the list offers.
    const std::vector<std::string>& NameOptions() const { return nameOptions; }
    /// The rows of the saves list, in the order received.
    const std::vector<SavesElementData>& Rows() const { return rows; }
    /// The row objects made from the template, in the same order.
    const std::vector<engine::Handle<UI::SavesListElement>>& RowElements() const { return rowElements; }

    /// A row's date as shown: UTC as MM/dd/yyyy HH:mm:ss.
    static std::string RowDateText(const SavesElementData& row);

    /// Takes the game's hooks and sets the buttons; says once when there is no connection.
    void Start() override;
    /// Runs the adapter's finished requests, and the restart one frame after a load.
    void Update() override;
    /// Ends the callbacks of requests still running.
    void OnDestroy() override;

    /// Fetches the names; the first becomes the chosen one and its saves are fetched once.
    void RefreshNames();
    /// The option at index becomes the chosen name and its saves are fetched.
    void ChooseName(size_t index);
    /// Fetches the saves of the chosen name.
    void RefreshSavesList();
    /// Uploads the game's current document under the chosen name.
    void SavePressed();
    /// Deletes one save of the list by its object id.
    void DeletePressed(const std::string& objectId);
    /// Loads a row's document; the game restarts on it the next frame, only when it could be read.
    void LoadPressed(const std::string& savedData);
    /// Closes the panel and destroys its parent object.
    void Close();

private:
    bool Connected() const;
    ICloudAdapter* Adapter() const;
    // True (after one console line, the first time) when there is no connection.
    bool RefuseWithoutConnection();
    void RequestStarted();
    void RequestFinished();
    // Puts the widgets in step with the panel's state.
    void ShowState();
    // Replaces the row objects by one per save.
    void ShowRows();
    // A callback that runs only while this panel still exists.
    template <class F> auto Guarded(F f);

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::vector<std::string> nameOptions;
    std::vector<SavesElementData> rows;
    std::vector<engine::Handle<UI::SavesListElement>> rowElements;
    std::vector<engine::ScopedConnection> widgetConnections;
    std::string currentUserName;
    bool isRequestInProgress = false;
    bool namesListEnabled = false;
    bool saveEnabled = false;
    bool notConnectedLogged = false;
    bool reloadNextFrame = false;
};

} // namespace Tessarin::Cloud

#endif
