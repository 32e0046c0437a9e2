#pragma once

#include "game/ui/screens/BaseScreen.h"

namespace UI::Screens
{

/// The screen of play: the stick, the potions and the experience bar live on it, and the player's states
/// read it as the screen on which the stick steers. It registers itself as the current screen when it
/// starts. Its counters, buttons and damage overlay arrive with the game screen's own code.
class GameScreen : public BaseScreen
{
    SILK_TYPE(GameScreen)

    /// Builds its fade and registers as the current screen.
    void Start() override;
    /// The red overlay of a heavy hit. The overlay is not part of the screen yet, so nothing shows.
    virtual void ShowDamageOverlay() {}

    template <class V> void Fields(V& v) { BaseScreen::Fields(v); }
};

} // namespace UI::Screens
