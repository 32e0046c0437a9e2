#pragma once

#include "engine/input/IInputSource.h"

#include <bitset>
#include <vector>

union SDL_Event;

namespace engine
{

class World;

/// The window's mouse and keyboard as the game's input: the left button is finger 0 (a press begins the
/// touch, moving while held moves it, the release ends it), so the floating stick and the interface work by
/// dragging; the right button is the secondary button; keys come as the game's key codes (Escape is the
/// back key), so developer builds get their developer keys; the wheel scrolls the scroll view under the
/// pointer. Every change shows in at least one frame: a press and a release between two frames are seen in
/// two frames, one after the other. Another source (a script) may run underneath; its keys and stick add to
/// the window's, and its pointer is used while the mouse is not held.
class WindowInputSource : public IInputSource
{
public:
    /// Canvas units one wheel notch scrolls.
    static constexpr float WHEEL_STEP = 120.0f;

    /// Takes a window event (events of other kinds are ignored). pixelsPerPoint turns the window's mouse
    /// points into drawable pixels; screenHeight (pixels) turns the window's top-down rows into the engine's
    /// bottom-up screen points.
    void HandleEvent(const SDL_Event& event, float pixelsPerPoint, int screenHeight);
    /// A source whose state runs underneath (not owned; null for none).
    void SetUnderlying(IInputSource* source) { underlying = source; }
    /// Fills the frame with the state due now.
    void Fill(InputFrame& frame, double unscaledTime) override;
    /// Scrolls the scroll views under the pointer by the wheel turned since the last call (the front-end
    /// calls this once a frame, right after the input is sampled).
    void ApplyWheel(World& world);
    /// Drops every held key and the touch (the window lost the keyboard and the mouse).
    void ReleaseAll();

private:
    enum class Kind
    {
        KeyDown,
        KeyUp,
        ButtonDown,
        ButtonUp,
        Move,
    };
    struct Change
    {
        Kind kind = Kind::Move;
        KeyCode key = KeyCode::None;
        InputVector2 position;
    };

    IInputSource* underlying = nullptr;
    std::vector<Change> queue;
    size_t queueHead = 0;
    std::bitset<KEY_CODE_COUNT> held;
    InputVector2 pointer;
    bool touching = false;       // finger 0 is down as of the last frame
    bool touchEnding = false;    // it comes up in this frame
    InputVector2 touchLast;      // where finger 0 was in the last frame
    float wheel = 0.0f;
    InputVector2 wheelAt;
    InputVector2 latestPointer;  // where the last mouse event put the pointer (the wheel scrolls there)
};

/// The game's key code for an SDL key (KeyCode::None for keys the game has no code for).
KeyCode KeyCodeFromSdl(int sdlKeycode);

} // namespace engine
