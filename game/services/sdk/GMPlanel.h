#pragma once

#if SILK_DEVELOPER_BUILD

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/InputField.h"

/// The publisher template's GM panel, in developer builds only. While it is shown the push view is closed.
/// Its buttons flip the template's ad switch, wipe the preferences store, and do nothing.
class GMPlanel : public engine::Component
{
    SILK_TYPE(GMPlanel)

public:
    /// The tip when the level typed in is not above zero.
    static constexpr const char* TIP_LEVEL_TOO_LOW = "输入关卡数需要大于1";

    /// The level typed in.
    engine::Handle<engine::InputField> level;

    /// Declared fields.
    template <class V> void Fields(V& v) { v("level", level); }

    /// Closes the push view while the panel is shown.
    void OnEnable() override;
    /// Ends the panel's close of the push view.
    void OnDisable() override;

    /// Reads the level typed in: above zero it flips the template's ad switch, lets time run and hides the
    /// panel; zero or less shows a tip; text that is not a whole number is refused and the panel stays.
    void SkipLevel();
    /// Lets time run, deletes every key of the preferences store and hides the panel.
    void CleanUp();
    /// Does nothing.
    void AddCoin() {}
    /// Does nothing.
    void SpawnADFinsh() {}
    /// Does nothing.
    void BikeMode(int) {}
};

#endif
