#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

/// What the two pointer-hand widgets share: in creative mode (recording the game) the hand follows the
/// pointer over the interface canvas; it has an up and a down sprite and a press sound.
class PointerHand : public engine::Component
{
public:
    /// Whether the hand follows the pointer.
    bool IsCreative() const { return isCreative; }
    /// Sets whether the hand follows the pointer (before it starts).
    void SetCreative(bool value) { isCreative = value; }
    /// Sets the raised and the pressing hand's sprites.
    void SetSprites(std::string up, std::string down)
    {
        handUp = std::move(up);
        handDown = std::move(down);
    }
    /// The hand image (the first image below the widget).
    engine::Image* Hand() const { return _hand.Get(); }

    /// Takes the widget's rectangle, the hand image and the sound source.
    void Awake() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("isCreative", isCreative);
        v("handUp", handUp);
        v("handDown", handDown);
    }

protected:
    /// Takes the parts when Awake has not run yet (the widget was never active).
    void EnsureParts();
    /// Anchors and pivots the widget at the centre with no rotation.
    void CentreWidget();
    /// Moves the widget to the pointer, in the interface canvas's local coordinates.
    void FollowPointer();
    /// Plays the press sound unless it is playing.
    void PlayPressSound();
    /// Kills the tweens of the widget and of the hand image.
    void KillTweens();

    /// Whether the hand follows the pointer.
    bool isCreative = false;
    /// The sprite of the raised hand.
    std::string handUp;
    /// The sprite of the pressing hand.
    std::string handDown;
    /// The widget's rectangle.
    engine::Handle<engine::RectTransform> _transform;
    /// The hand image.
    engine::Handle<engine::Image> _hand;
    /// The press sound.
    engine::Handle<engine::AudioSource> _audio;
};
