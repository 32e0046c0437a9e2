#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace UI
{

/// A message line with a glow behind it that fades in, stays a while and fades out (zone unlocks, the
/// collection's upgrade message). It runs on real time, so it also reads while the game is paused.
class EventPopUpText : public engine::Component
{
    SILK_TYPE(EventPopUpText)

    /// Seconds of each fade.
    static constexpr float FADE_DURATION = 0.5f;
    /// Seconds the glow lags behind the text.
    static constexpr float GLOW_DELAY = 0.3f;

    /// The glow behind the message.
    engine::Handle<engine::Image> glow;
    /// The message.
    engine::Handle<engine::Text> text;

    template <class V> void Fields(V& v)
    {
        v("glow", glow);
        v("text", text);
    }

    /// Shows the message for `showTime` seconds between its fades, then switches itself off.
    void ShowText(const std::string& message, float showTime);
    /// The message shown last.
    const std::string& Message() const;
};

} // namespace UI
