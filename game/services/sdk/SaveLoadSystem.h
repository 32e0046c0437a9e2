#pragma once

#include "game/services/sdk/SaveLoadData.h"
#include "game/services/sdk/SingletonMono.h"

#include <memory>

namespace Oru
{

/// The template's save system: the first instance builds the save document, loads its records and keeps
/// itself across scene changes. Nothing in the game uses it.
class SaveLoadSystem : public SingletonMono<SaveLoadSystem>
{
    SILK_TYPE(SaveLoadSystem)

public:
    /// Declared fields (none).
    template <class V> void Fields(V&) {}

    /// The save document; null on an instance that was not confirmed.
    SaveLoadData* Data() const { return data.get(); }

protected:
    /// Builds and loads the document and keeps the object across scene changes.
    void AwakeValidly() override;

private:
    std::unique_ptr<SaveLoadData> data;
};

} // namespace Oru
