#pragma once

#include "engine/scene/Component.h"
#include "game/world/units/ICorpseWrap.h"

namespace Nest::Cocoons
{

/// The wrap that grows around a dead human while a spider wraps it: its width follows the progress.
class Cocoon : public engine::Component, public Units::ICorpseWrap
{
    SILK_TYPE(Cocoon)

    /// The progress of a finished wrap.
    static constexpr float MAX_COCOON_VALUE = 1.0f;

    template <class V> void Fields(V& v)
    {
        v("_progress", _progress);
        v("_timer", _timer);
    }

    /// One frame of wrapping towards a wrap of `creationTime` seconds; nothing once it is finished.
    void FillCocoon(float creationTime) override;
    /// Back to an empty wrap.
    void ResetCocoon() override;
    /// Whether the wrap is finished.
    bool IsFilled() const override { return _progress >= MAX_COCOON_VALUE; }
    /// 0 to 1.
    float Progress() const { return _progress; }

private:
    float _progress = 0.0f;
    float _timer = 0.0f;
};

} // namespace Nest::Cocoons
