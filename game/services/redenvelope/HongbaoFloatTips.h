#pragma once

#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <string>

namespace HongbaoStarter
{

/// A floating tip over every canvas: shown, then after a while it rises and fades out and is destroyed.
/// Tips are independent; several can show at once.
class HongbaoFloatTips : public engine::Component
{
    SILK_TYPE(HongbaoFloatTips)

    /// The template a tip is made from.
    static constexpr const char* PREFAB = "HongbaoStarterFloatTipCanvas";
    /// Seconds of the rise and fade.
    static constexpr float FADE_SECONDS = 0.5f;
    /// Units a second the text rises while it fades.
    static constexpr float RISE_SPEED = 200.0f;

    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::Canvas> mask;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::CanvasGroup> canvasGroupMask;
    engine::Handle<engine::Text> txtMsg;

    template <class V> void Fields(V& v)
    {
        v("canvas", canvas);
        v("mask", mask);
        v("canvasGroup", canvasGroup);
        v("canvasGroupMask", canvasGroupMask);
        v("txtMsg", txtMsg);
    }

    /// Makes a tip showing `msg` that starts to fade after `delayHideSeconds` of real time; null without the
    /// template.
    static HongbaoFloatTips* Show(engine::World& world, const std::string& msg, float delayHideSeconds);

    /// The mask above every canvas and the tip above the mask.
    void Awake() override;

private:
    engine::Routine FadeOut(float delayHideSeconds);
};

} // namespace HongbaoStarter
