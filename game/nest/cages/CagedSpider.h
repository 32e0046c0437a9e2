#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "game/core/saves/SpiderType.h"
#include "game/core/util/Timer.h"

namespace Cages::Items
{

/// The spider shown inside a cage: every animationInterval seconds it panics in one of two ways.
class CagedSpider : public engine::Component
{
    SILK_TYPE(CagedSpider)

    /// The kind it shows.
    Spiders::Data::SpiderType Type = Spiders::Data::SpiderType::Warrior;
    /// Seconds between two panics.
    float animationInterval = 3.0f;
    /// Its animator.
    engine::Handle<engine::Animator> animator;

    template <class V> void Fields(V& v)
    {
        v("Type", Type);
        v("animationInterval", animationInterval);
        v("animator", animator);
    }

    /// Makes the repeating panic timer.
    void Awake() override;
    /// Counts the timer.
    void Update() override;

private:
    void Panic();

    ::Timer _animationTimer;
    int _typeKey = 0;
    int _triggerKey = 0;
};

} // namespace Cages::Items
