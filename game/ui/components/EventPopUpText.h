#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IEventPopUpText.h"

#include <string>

namespace UI
{

/// A message over the game with a glow behind it: the text fades in, the glow follows, both stay for the
/// asked time and fade out, and the object switches itself off when the glow is gone.
class EventPopUpText : public engine::Component, public IEventPopUpText
{
    SILK_TYPE(EventPopUpText)

    /// Seconds each fade takes.
    static constexpr float FADE_DURATION = 0.5f;
    /// Seconds the glow's fade-in waits behind the text's.
    static constexpr float GLOW_DELAY = 0.3f;

    /// The glow behind the text.
    engine::Handle<engine::Image> glow;
    /// The message.
    engine::Handle<engine::Text> text;

    template <class V> void Fields(V& v)
    {
        v("glow", glow);
        v("text", text);
    }

    /// Sets the message and plays the show: a show asked while one runs starts over from the beginning.
    void ShowText(const std::string& message, float showTime) override;
};

} // namespace UI
