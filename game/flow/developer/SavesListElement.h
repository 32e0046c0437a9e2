#pragma once

#if SILK_DEVELOPER_BUILD

#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/cloud/CloudData.h"

#include <string>

namespace Tessarin::Cloud::UI
{

/// One row of the cloud-save panel: a stored save's version, level and date, with a delete button that
/// sends the save's object id and a load button that sends its saved text.
class SavesListElement : public engine::Component
{
    SILK_TYPE(SavesListElement)

public:
    /// The version text.
    engine::Handle<engine::Text> versionText;
    /// The level text.
    engine::Handle<engine::Text> levelText;
    /// The date text.
    engine::Handle<engine::Text> dateText;
    /// The delete button.
    engine::Handle<engine::Button> buttonDelete;
    /// The load button.
    engine::Handle<engine::Button> buttonLoad;

    /// Raised with the row's object id when delete is pressed.
    engine::Event<std::string> OnDeletePressedEvent;
    /// Raised with the row's saved text when load is pressed.
    engine::Event<std::string> OnLoadPressedEvent;

    template <class V> void Fields(V& v)
    {
        v("versionText", versionText);
        v("levelText", levelText);
        v("dateText", dateText);
        v("buttonDelete", buttonDelete);
        v("buttonLoad", buttonLoad);
    }

    /// The save the row shows.
    const SavesElementData& Data() const { return data; }
    /// Shows a save and wires the buttons to it.
    void SetData(SavesElementData value);

    /// Removes the button listeners and clears both events.
    void OnDestroy() override;

private:
    SavesElementData data;
    engine::ScopedConnection deleteConnection, loadConnection;
};

} // namespace Tessarin::Cloud::UI

#endif
