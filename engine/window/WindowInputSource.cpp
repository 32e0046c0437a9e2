/*
 * Turns SDL window events into the input a frame sees. HandleEvent translates an event and appends
 * it to a queue, and nothing reaches the held keys or the pointer until Fill replays that queue.
 * Fill lets a key change state at most once per call, then merges the result over what the
 * underlying source wrote and derives the finger 0 touch from the left button. The wheel takes its
 * own path: HandleEvent sums the turn, and ApplyWheel spends it on a scroll view found by a hit
 * test.
 */
#include "engine/window/WindowInputSource.h"

#include "engine/scene/World.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ScrollRect.h"

#include <SDL.h>

#include <cmath>

namespace engine
{

KeyCode KeyCodeFromSdl(int key)
{
    // Letters, digits and function keys map by offset, so this needs the matching KeyCode
    // enumerators to be consecutive: SDLK_c is 2 past SDLK_a and becomes KeyCode::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    // The keypad digits are listed singly because SDL numbers them 1 to 9 and then 0, so an offset
    // from SDLK_KP_0 would not work.
    switch (key)
    {
    case SDLK_KP_0:
        return KeyCode::Keypad0;
    case SDLK_KP_1:
        return KeyCode::Keypad1;
    case SDLK_KP_2:
        return KeyCode::Keypad2;
    case SDLK_KP_3:
        return KeyCode::Keypad3;
    case SDLK_KP_4:
        return KeyCode::Keypad4;
    case SDLK_KP_5:
        return KeyCode::Keypad5;
    case SDLK_KP_6:
        return KeyCode::Keypad6;
    case SDLK_KP_7:
        return KeyCode::Keypad7;
    case SDLK_KP_8:
        return KeyCode::Keypad8;
    case SDLK_KP_9:
        return KeyCode::Keypad9;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: // the back key of devices that have one
        return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    default:
        return KeyCode::None;
    }
}

void WindowInputSource::HandleEvent(const SDL_Event& event, float pixelsPerPoint, int screenHeight)
{
    // With 2 pixels per point and a screen 1080 pixels high, the window point (50, 100) becomes
    // (100, 880).
    auto toScreen = [&](int x, int y)
    {
        return InputVector2(static_cast<float>(x) * pixelsPerPoint,
                            static_cast<float>(screenHeight) - static_cast<float>(y) * pixelsPerPoint);
    };
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        // Auto-repeat sends more key-downs while a key stays down; they are no change of state.
        if (event.key.repeat) return;
        const KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
        if (key == KeyCode::None) return;
        queue.push_back({event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, key, {}});
        return;
    }
    case SDL_MOUSEMOTION:
        // latestPointer follows the events at once, while pointer moves when Fill reaches the
        // queued Move. The wheel uses the former, so it scrolls where the mouse was when it
        // turned.
        latestPointer = toScreen(event.motion.x, event.motion.y);
        queue.push_back({Kind::Move, KeyCode::None, latestPointer});
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        const InputVector2 at = toScreen(event.button.x, event.button.y);
        latestPointer = at;
        // The left button has kinds of its own because its position has to travel with it into
        // pointer. The right button goes in as a plain key change, for which Fill leaves pointer
        // alone.
        if (event.button.button == SDL_BUTTON_LEFT)
            queue.push_back({down ? Kind::ButtonDown : Kind::ButtonUp, KeyCode::Mouse0, at});
        else if (event.button.button == SDL_BUTTON_RIGHT)
            queue.push_back({down ? Kind::KeyDown : Kind::KeyUp, KeyCode::Mouse1, at});
        return;
    }
    case SDL_MOUSEWHEEL:
    {
        float notches = static_cast<float>(event.wheel.y);
        // SDL reports a flipped direction when the system reverses scrolling; negating brings both
        // settings to one sign.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        wheel += notches;
        wheelAt = latestPointer;
        return;
    }
    default:
        return;
    }
}

// Queues releases instead of clearing the held bits, so Fill handles them like real ones and a
// touch in progress still gets its Ended phase.
void WindowInputSource::ReleaseAll()
{
    for (size_t i = 0; i < KEY_CODE_COUNT; ++i)
        if (held.test(i) && i != static_cast<size_t>(KeyCode::Mouse0))
            queue.push_back({Kind::KeyUp, static_cast<KeyCode>(i), {}});
    // Mouse0 is released apart from the rest because Fill copies a ButtonUp's position into
    // pointer; an empty position would make the touch jump as it ends.
    if (held.test(static_cast<size_t>(KeyCode::Mouse0)))
        queue.push_back({Kind::ButtonUp, KeyCode::Mouse0, pointer});
}

void WindowInputSource::Fill(InputFrame& frame, double unscaledTime)
{
    // The underlying source goes first, since the code below adds to its keys and touches and
    // reads its pointerHeld.
    if (underlying) underlying->Fill(frame, unscaledTime);

    // Apply the changes in order; one that would undo a change of this frame waits for the next.
    std::bitset<KEY_CODE_COUNT> changed;
    while (queueHead < queue.size())
    {
        const Change& change = queue[queueHead];
        const auto index = static_cast<size_t>(change.key);
        bool applied = true;
        switch (change.kind)
        {
        case Kind::KeyDown:
        case Kind::ButtonDown:
        case Kind::KeyUp:
        case Kind::ButtonUp:
        {
            const bool down = change.kind == Kind::KeyDown || change.kind == Kind::ButtonDown;
            // A change to the state the key already has is consumed without effect. This break,
            // like the others in the switch, leaves the switch and not the loop, which is why
            // applied carries the result out.
            if (held.test(index) == down) break;
            // If A goes down and up between two frames, the first Fill applies the press and stops
            // at the release; the second applies the release. Everything queued behind the blocked
            // change waits too, which keeps the order of events.
            if (changed.test(index))
            {
                applied = false;
                break;
            }
            held.set(index, down);
            changed.set(index);
            if (change.kind == Kind::ButtonDown || change.kind == Kind::ButtonUp) pointer = change.position;
            break;
        }
        case Kind::Move:
            pointer = change.position;
            break;
        }
        if (!applied) break;
        ++queueHead;
    }
    // The storage is emptied once all of it is consumed; until then queueHead marks where the next
    // Fill resumes.
    if (queueHead == queue.size())
    {
        queue.clear();
        queueHead = 0;
    }

    for (size_t i = 0; i < KEY_CODE_COUNT; ++i)
        if (held.test(i)) frame.keysHeld.set(i);
    const bool mouseHeld = held.test(static_cast<size_t>(KeyCode::Mouse0));
    // An underlying source that holds the pointer keeps its own position unless the mouse is held
    // as well.
    if (mouseHeld || !frame.pointerHeld) frame.pointerPosition = pointer;
    frame.pointerHeld = frame.pointerHeld || mouseHeld;

    // Finger 0: begins with the press, moves while held, ends (for one frame) with the release.
    if (mouseHeld)
    {
        Touch touch;
        touch.fingerId = 0;
        touch.position = pointer;
        // touching still tells the state of the previous Fill here, so a fresh press is Began and
        // later frames compare against touchLast.
        if (!touching)
            touch.phase = TouchPhase::Began;
        else
        {
            touch.deltaPosition = {pointer.x - touchLast.x, pointer.y - touchLast.y};
            touch.phase = (touch.deltaPosition.x != 0.0f || touch.deltaPosition.y != 0.0f) ? TouchPhase::Moved
                                                                                          : TouchPhase::Stationary;
        }
        // Finger 0 goes in front of any touches the underlying source added.
        frame.touches.insert(frame.touches.begin(), touch);
        touching = true;
        touchLast = pointer;
    }
    else if (touching)
    {
        Touch touch;
        touch.fingerId = 0;
        touch.position = pointer;
        touch.deltaPosition = {pointer.x - touchLast.x, pointer.y - touchLast.y};
        touch.phase = TouchPhase::Ended;
        frame.touches.insert(frame.touches.begin(), touch);
        touching = false;
    }
}

void WindowInputSource::ApplyWheel(World& world)
{
    if (wheel == 0.0f) return;
    const float notches = wheel;
    // Cleared before the early exits, so a turn made over nothing is dropped and does not scroll
    // something later.
    wheel = 0.0f;
    CanvasSystem* system = CanvasSystem::Find(world);
    if (!system) return;
    const PointerHit hit = system->Events().HitTest(Vector2(wheelAt.x, wheelAt.y));
    // Climbs from the hit object through its parents, so the innermost active scroll view takes
    // the turn. It takes it even when its content fits, and outer views then stay still.
    for (Transform* t = hit.object ? &hit.object->GetTransform() : nullptr; t; t = t->Parent())
    {
        ScrollRect* scroll = t->GetGameObject().GetComponent<ScrollRect>();
        if (!scroll || !scroll->IsActiveAndEnabled()) continue;
        // A notch moves the content a fixed distance, whatever its length.
        const Bounds content = scroll->ContentBounds();
        const Bounds view = scroll->ViewBounds();
        if (scroll->Vertical())
        {
            // The normalized position covers the part of the content that does not fit. With
            // content 1000 high in a view of 400, the range is 600 and one notch moves the
            // position by 120 / 600 = 0.2. The check below avoids dividing by nothing when the
            // content fits.
            const float range = content.Size().y - view.Size().y;
            if (range > 1e-3f)
                scroll->SetVerticalNormalizedPosition(scroll->VerticalNormalizedPosition() +
                                                      notches * WHEEL_STEP / range);
        }
        else if (scroll->Horizontal())
        {
            const float range = content.Size().x - view.Size().x;
            if (range > 1e-3f)
                scroll->SetHorizontalNormalizedPosition(scroll->HorizontalNormalizedPosition() -
                                                        notches * WHEEL_STEP / range);
        }
        return;
    }
}

} // namespace engine
