/*
 * Fills one row with a save and turns its button presses into events that carry the save's object
 * id or its saved text.
 */
#if SILK_DEVELOPER_BUILD

#include "game/flow/developer/SavesListElement.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/saves/SaveDates.h"

namespace Tessarin::Cloud::UI
{

SILK_REGISTER_COMPONENT(SavesListElement);

void SavesListElement::SetData(SavesElementData value)
{
    data = std::move(value);
    if (engine::Text* t = versionText.Get()) t->SetText(data.Version);
    if (engine::Text* t = levelText.Get()) t->SetText(std::to_string(data.Level));
    if (engine::Text* t = dateText.Get()) t->SetText(Saves::SaveDates::Format(data.Date));
    // The listener reads data when pressed, so after another SetData it sends the new id.
    // Assigning the connection replaces the earlier listener.
    if (engine::Button* b = buttonDelete.Get())
        deleteConnection =
            engine::ScopedConnection(b->AddListener(this, [this] { OnDeletePressedEvent(data.ObjectId); }));
    if (engine::Button* b = buttonLoad.Get())
        loadConnection =
            engine::ScopedConnection(b->AddListener(this, [this] { OnLoadPressedEvent(data.SavedData); }));
}

void SavesListElement::OnDestroy()
{
    deleteConnection.Disconnect();
    loadConnection.Disconnect();
    // Drops the subscribers too, so the row keeps no callback into the panel.
    OnDeletePressedEvent.Clear();
    OnLoadPressedEvent.Clear();
}

} // namespace Tessarin::Cloud::UI

#endif
