#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace HongbaoStarter
{

/// A pointing finger that taps back and forth between two points and two scales, on real time.
class FingerClick : public engine::Component
{
    SILK_TYPE(FingerClick)

    /// How close to a point counts as there.
    static constexpr float ARRIVAL = 0.00001f;

    /// The finger.
    engine::Handle<engine::RectTransform> fingerPoint;
    engine::Vector2 point0{0.0f, 0.0f};
    engine::Vector2 point1{0.0f, 0.0f};
    engine::Vector2 scale0{0.0f, 0.0f};
    engine::Vector2 scale1{0.0f, 0.0f};
    /// Seconds of one leg.
    float clickSpeed = 0.5f;

    template <class V> void Fields(V& v)
    {
        v("fingerPoint", fingerPoint);
        v("point0", point0);
        v("point1", point1);
        v("scale0", scale0);
        v("scale1", scale1);
        v("clickSpeed", clickSpeed);
    }

    /// Places the finger at point0 and scale0 and sets the speeds of a leg.
    void Start() override;
    /// One step towards the current end, turning round on arrival.
    void Update() override;
    /// Whether the finger heads for point1.
    bool HeadsForPoint1() const { return dirClick; }

private:
    bool dirClick = true;
    float duration = 0.0f;
    float deltaDist = 0.0f;
    float deltaScale = 0.0f;
};

} // namespace HongbaoStarter
