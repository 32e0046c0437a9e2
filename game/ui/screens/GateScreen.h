#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/screens/BaseScreen.h"

namespace UI::Screens
{

/// The base of the full-screen panels that close back to the game screen: they open and close like a
/// gate, and their close, back and background buttons resume the game and return to the game screen.
class GateScreen : public BaseScreen
{
public:
    /// The darkened background.
    engine::Handle<engine::Image> background;
    /// The leaf the gate moves up.
    engine::Handle<engine::RectTransform> topPart;
    /// The leaf the gate moves down.
    engine::Handle<engine::RectTransform> bottomPart;
    /// The three ways back to the game.
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Button> backgroundButton;
    engine::Handle<engine::Button> backButton;

    template <class V> void Fields(V& v)
    {
        BaseScreen::Fields(v);
        v("background", background);
        v("topPart", topPart);
        v("bottomPart", bottomPart);
        v("closeButton", closeButton);
        v("backgroundButton", backgroundButton);
        v("backButton", backButton);
    }

    /// Changes to the game screen and resumes the game.
    void ToGameScreen();

    void Start() override { GateStart(); }
    void OnDestroy() override;

protected:
    /// Builds the gate transition and wires the three buttons; screens extend it.
    virtual void GateStart();

    GateScreen() = default;
};

} // namespace UI::Screens
