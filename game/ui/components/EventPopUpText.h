#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace UI
{

/// A message line that fades in with its glow, stays a while and fades out (the zone unlock, a powered-up
/// breed).
class EventPopUpText : public engine::Component
{
    SILK_TYPE(EventPopUpText)

    /// Seconds of each fade.
    static constexpr float FADE_SECONDS = 0.5f;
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

    /// Shows `message` for `showTime` seconds between its fades; the object switches off when the glow has
    /// faded out. A new message replaces one still showing.
    void ShowText(const std::string& message, float showTime);
};

} // namespace UI
