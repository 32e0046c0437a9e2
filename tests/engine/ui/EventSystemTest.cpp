/*
 * Follows pointer and touch input from the hit test through bubbling to handlers, clicks and
 * drags. Tests build a small interface, feed input, run a frame so that the event system takes it
 * in, and compare two logs: clicks, filled by the fixture's buttons, and events, filled by
 * PointerRecorder. Taps by object name run beside finger taps to show where the two agree. A test
 * that installs its own touch source has to put the usual one back before the local source goes
 * out of scope.
 */
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using engine::Vector2;
using silk::test::TouchSource;
using silk::test::UiFixture;

// Records every pointer event it gets, as "<object>:<event>".
class PointerRecorder final : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerClickHandler,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler
{
    // Taking the drag interfaces as well changes what is tested: on an object with this component
    // a long move turns into a drag.
    SILK_TYPE(PointerRecorder)

    std::vector<std::string>* log = nullptr;

    void OnPointerDown(engine::PointerEventData&) override { Record("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Record("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Record("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Record("begin-drag"); }
    void OnDrag(engine::PointerEventData&) override { Record("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Record("end-drag"); }

private:
    void Record(const char* what)
    {
        // Without a log the event is dropped, though the object still counts as its handler.
        if (log) log->push_back(Name() + ":" + what);
    }
};

class EventSystemTest : public UiFixture
{
protected:
    // Points the recorder at the fixture's log, so entries from several objects stay in the order
    // they arrived.
    PointerRecorder* Recorder(engine::GameObject& object)
    {
        auto* recorder = object.AddComponent<PointerRecorder>();
        recorder->log = &events;
        return recorder;
    }

    engine::EventSystem& Events() { return engine::EventSystem::Of(tw.World()); }

    // Gives the name of the topmost object hit at a pixel, or "-" when nothing is there, so a miss
    // can be compared like a name.
    std::string HitName(Vector2 pixel)
    {
        engine::GameObject* hit = Events().HitTest(pixel).object;
        return hit ? hit->Name() : std::string("-");
    }

    std::vector<std::string> events;
};

// One setting of a button inside two nested groups. The expected clicks hold for each of the three
// ways of clicking the test tries.
struct ChainCase
{
    const char* name;
    bool buttonInteractable;
    bool outerGroupInteractable;
    bool innerGroupInteractable;
    bool innerIgnoresParents;
    bool outerGroupEnabled;
    int clicks;
};

TEST_F(EventSystemTest, AClickReachesAButtonOnlyThroughAnInteractableChain)
{
    // A group that ignores its parents ends the walk upwards, so an outer group that is off no
    // longer counts, but its own setting still does. A group component that is switched off has no
    // say at all.
    const ChainCase cases[] = {
        {"all interactable", true, true, true, false, true, 1},
        {"button off", false, true, true, false, true, 0},
        {"outer group off", true, false, true, false, true, 0},
        {"inner group off", true, true, false, false, true, 0},
        {"outer off but inner ignores parents", true, false, true, true, true, 1},
        {"outer off and switched off itself", true, false, true, false, false, 1},
        {"inner ignores parents but is off", true, true, false, true, true, 0},
    };
    for (const ChainCase& c : cases)
    {
        engine::RectTransform* outer = Element("Outer", nullptr, {400, 400});
        auto* outerGroup = outer->GetGameObject().AddComponent<engine::CanvasGroup>();
        engine::RectTransform* inner = Element("Inner", &outer->GetGameObject(), {300, 300});
        auto* innerGroup = inner->GetGameObject().AddComponent<engine::CanvasGroup>();
        engine::Button* button = ButtonElement("Button", &inner->GetGameObject(), {100, 100});
        button->SetInteractable(c.buttonInteractable);
        outerGroup->SetInteractable(c.outerGroupInteractable);
        outerGroup->SetEnabled(c.outerGroupEnabled);
        innerGroup->SetInteractable(c.innerGroupInteractable);
        innerGroup->SetIgnoreParentGroups(c.innerIgnoresParents);

        clicks.clear();
        PointerTap(Pixel(0, 0));
        EXPECT_EQ(static_cast<int>(clicks.size()), c.clicks) << c.name << " (tap)";
        EXPECT_EQ(button->IsInteractable(), c.clicks == 1) << c.name;
        clicks.clear();
        // A direct Click obeys the same chain as a tap, and its result tells whether the click was
        // accepted.
        EXPECT_EQ(button->Click(), c.clicks == 1) << c.name;
        EXPECT_EQ(static_cast<int>(clicks.size()), c.clicks) << c.name << " (programmatic)";
        clicks.clear();
        // True even where the button refuses: it reports that an object was found and tapped,
        // while clicks shows whether a click came of it.
        EXPECT_TRUE(engine::TapObjectByName(tw.World(), "Button")) << c.name;
        EXPECT_EQ(static_cast<int>(clicks.size()), c.clicks) << c.name << " (by name)";

        // The cases reuse the same names, so the old tree must be gone before the next case looks
        // up "Button".
        tw->Destroy(&outer->GetGameObject());
        tw.Frame();
    }
}

TEST_F(EventSystemTest, PressUpAndClickArriveInOrderOnTheObjectThatTookThePress)
{
    engine::Image* image = ImageElement("Target", nullptr, {100, 100});
    Recorder(image->GetGameObject());
    PointerTap(Pixel(10, 10));
    EXPECT_EQ(events, (std::vector<std::string>{"Target:down", "Target:up", "Target:click"}));

    // Moved away and released there: the recorder takes drags too, so the move became a drag; up, no click.
    events.clear();
    tw.Input().PointerDown(Pixel(10, 10), tw->GetTime().UnscaledTime());
    tw.Frame();
    // No separate move is sent. The release far away brings the new position itself, so the drag
    // begins and moves before the up arrives.
    tw.Input().PointerUp(Pixel(300, 300), tw->GetTime().UnscaledTime());
    tw.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Target:down", "Target:begin-drag", "Target:drag",
                                                "Target:up", "Target:end-drag"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstParentWithAHandler)
{
    engine::Image* parent = ImageElement("Parent", nullptr, {300, 300});
    Recorder(parent->GetGameObject());
    // The child has a graphic but no handler: it takes the hit, and its parent gets the events
    // under its own name.
    ImageElement("Child", &parent->GetGameObject(), {100, 100});
    PointerTap(Pixel(0, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"Parent:down", "Parent:up", "Parent:click"}));
}

TEST_F(EventSystemTest, HitTestTakesTheTopmostBlockingElement)
{
    // Siblings overlap: the later one is drawn on top; children are drawn over their parent.
    engine::Image* back = ImageElement("Back", nullptr, {400, 400});
    // Front spans x from 0 to 200 and overlaps the right half of Back; BackChild spans -175 to
    // -125 on the left half.
    ImageElement("Front", nullptr, {200, 200}, {100, 0});
    ImageElement("BackChild", &back->GetGameObject(), {50, 50}, {-150, 0});
    EXPECT_EQ(HitName(Pixel(150, 0)), "Front");
    EXPECT_EQ(HitName(Pixel(-150, 0)), "BackChild");
    EXPECT_EQ(HitName(Pixel(-100, 100)), "Back");
    EXPECT_EQ(HitName(Pixel(300, 300)), "-");

    // A higher sorting order wins whatever the hierarchy.
    engine::Canvas* overlay = tw.Add<engine::Canvas>("Overlay");
    engine::GameObject* popup = tw.Create("Popup", &overlay->GetGameObject());
    popup->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    popup->AddComponent<engine::Image>();
    // The popup covers x from -50 to 50. At -40 it lies over Back but clear of Front, so the
    // changes below are between these two.
    EXPECT_EQ(HitName(Pixel(-40, 0)), "Popup"); // equal orders: the later enabled canvas is on top
    overlay->SetSortingOrder(-1);
    EXPECT_EQ(HitName(Pixel(-40, 0)), "Back");
    overlay->SetSortingOrder(10);
    EXPECT_EQ(HitName(Pixel(-40, 0)), "Popup");
    // Even with the highest order, a canvas that is switched off takes no hits.
    overlay->SetEnabled(false);
    EXPECT_EQ(HitName(Pixel(-40, 0)), "Back");
}

TEST_F(EventSystemTest, NonBlockingElementsLetHitsThrough)
{
    ImageElement("Back", nullptr, {400, 400});
    engine::Image* glass = ImageElement("Glass", nullptr, {400, 400});
    glass->SetRaycastTarget(false);
    EXPECT_EQ(HitName(Pixel(0, 0)), "Back");

    glass->SetRaycastTarget(true);
    auto* group = glass->GetGameObject().AddComponent<engine::CanvasGroup>();
    // The second way to let hits through: the image is a raycast target again, but its group does
    // not block.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitName(Pixel(0, 0)), "Back");
    // A child that ignores its parents' groups blocks again.
    engine::Image* pane = ImageElement("Pane", &glass->GetGameObject(), {100, 100});
    auto* own = pane->GetGameObject().AddComponent<engine::CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    EXPECT_EQ(HitName(Pixel(0, 0)), "Pane");

    // Scaled to nothing (a popup before it grows) or inactive: never hit.
    pane->GetRectTransform()->SetLocalScale({0, 0, 0});
    // Glass still does not block, so with the pane gone the hit falls through both to Back.
    EXPECT_EQ(HitName(Pixel(0, 0)), "Back");
    glass->GetGameObject().SetActive(false);
    EXPECT_EQ(HitName(Pixel(0, 0)), "Back");
}

TEST_F(EventSystemTest, MasksClipHitsToTheirRectangle)
{
    engine::Image* viewport = ImageElement("Viewport", nullptr, {200, 200});
    viewport->GetGameObject().AddComponent<engine::Mask>();
    // The item is 600 tall and reaches from -300 to 300, while the mask keeps only -100 to 100. At
    // y = 250 the item is there but clipped, and nothing lies behind it.
    ImageElement("Item", &viewport->GetGameObject(), {100, 600});
    EXPECT_EQ(HitName(Pixel(0, 50)), "Item");
    EXPECT_EQ(HitName(Pixel(0, 250)), "-");
}

TEST_F(EventSystemTest, TheOverInterfaceTestReadsTouchZero)
{
    ButtonElement("Button", nullptr, {100, 100});
    EXPECT_FALSE(Events().IsTouchOverInterface(0)); // no finger

    TouchSource fingers;
    tw->GetInput().SetSource(&fingers);
    // The finger's id is 7, yet the test below asks for touch 0: the argument is a position in the
    // list of touches, not an id.
    fingers.touches = {{7, Pixel(10, 10), {0, 0}, engine::TouchPhase::Began}};
    tw.Frame();
    EXPECT_TRUE(Events().IsTouchOverInterface(0));
    fingers.touches = {{7, Pixel(400, 400), {0, 0}, engine::TouchPhase::Moved}};
    tw.Frame();
    EXPECT_FALSE(Events().IsTouchOverInterface(0));
    // There is no second finger, so touch 1 is over nothing.
    EXPECT_FALSE(Events().IsTouchOverInterface(1));
    fingers.touches.clear();
    tw.Frame();
    // The source is a local object, so the world must stop using it before the test ends; the
    // mouse step below also needs the usual input back.
    tw->GetInput().SetSource(&tw.Input());

    // With no finger, a held mouse button stands for touch 0.
    tw.Input().PointerDown(Pixel(0, 0), tw->GetTime().UnscaledTime());
    tw.Frame();
    EXPECT_TRUE(Events().IsTouchOverInterface(0));
}

TEST_F(EventSystemTest, FingersTapLikeThePointer)
{
    ButtonElement("Left", nullptr, {100, 100}, {-200, 0});
    ButtonElement("Right", nullptr, {100, 100}, {200, 0});
    TouchSource fingers;
    tw->GetInput().SetSource(&fingers);
    // Both fingers press in the same frame, so each must keep its own pressed button until it
    // lifts.
    fingers.touches = {{1, Pixel(-200, 0), {0, 0}, engine::TouchPhase::Began},
                       {2, Pixel(200, 0), {0, 0}, engine::TouchPhase::Began}};
    tw.Frame();
    fingers.touches = {{1, Pixel(-200, 0), {0, 0}, engine::TouchPhase::Ended},
                       {2, Pixel(200, 0), {0, 0}, engine::TouchPhase::Canceled}};
    tw.Frame();
    fingers.touches.clear();
    tw.Frame();
    // The system took the second finger away: no click for it.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left"}));
    tw->GetInput().SetSource(&tw.Input());
}

TEST_F(EventSystemTest, ADragOnAScrollViewTakesThePressFromAButton)
{
    engine::Image* view = ImageElement("View", nullptr, {300, 300});
    view->GetGameObject().AddComponent<engine::Mask>();
    auto* scroll = view->GetGameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform* content =
        Element("Content", &view->GetGameObject(), {300, 900}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
    // The anchors stretch the content across the view, so the size is added to the view's width: 0
    // makes it 300 wide, where the 300 given above would make it 600.
    content->SetSizeDelta({0, 900});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    Recorder(view->GetGameObject());
    // The content's top is at 150, so its middle is at 150 - 450 = -300, and the item at 350 above
    // that lies at y = 50, right where the press lands.
    ButtonElement("Item", &content->GetGameObject(), {100, 100}, {0, 350}); // under the press point
    std::vector<Vector2> notices;
    scroll->OnValueChanged().Add([&](Vector2 position) { notices.push_back(position); });
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);

    const Vector2 start = Pixel(0, 50);
    double now = tw->GetTime().UnscaledTime();
    tw.Input().PointerDown(start, now);
    tw.Frame();
    tw.Input().PointerMove(start + Vector2(0, 4), tw->GetTime().UnscaledTime());
    tw.Frame();
    EXPECT_FALSE(scroll->IsDragging()); // still below the drag threshold
    // The drag begins where the finger is when it passes the threshold.
    tw.Input().PointerMove(start + Vector2(0, 60), tw->GetTime().UnscaledTime());
    tw.Frame();
    EXPECT_TRUE(scroll->IsDragging());
    // The 60 pixels moved before the drag began are not made up for, so the content does not jump.
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
    tw.Input().PointerMove(start + Vector2(0, 120), tw->GetTime().UnscaledTime());
    tw.Frame();
    EXPECT_NEAR(content->AnchoredPosition().y, 60.0f, 1e-3f);
    // The position changed once, by 60. The scrollable length is 900 - 300 = 600, so the notice
    // reads 1 - 60 / 600 = 0.9.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NEAR(notices.back().y, 1.0f - 60.0f / 600.0f, 1e-4f);
    tw.Input().PointerUp(start + Vector2(0, 120), tw->GetTime().UnscaledTime());
    tw.Frame();
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_TRUE(clicks.empty());
    // The view gets no down or up, because the button below it in the tree handled the press. The
    // two drag entries are the moves to 60 and 120.
    EXPECT_EQ(events,
              (std::vector<std::string>{"View:begin-drag", "View:drag", "View:drag", "View:end-drag"}));

    // Dragged down past the top, the content stops at its end.
    tw.Input().PointerDown(start, tw->GetTime().UnscaledTime());
    tw.Frame();
    tw.Input().PointerMove(start - Vector2(0, 20), tw->GetTime().UnscaledTime());
    tw.Frame();
    // From the drag's start at 20 down this is 380 further, which would take the content from 60
    // to -320; it stops at 0, the top.
    tw.Input().PointerMove(start - Vector2(0, 400), tw->GetTime().UnscaledTime());
    tw.Frame();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(EventSystemTest, TapsByNameReachTheSameHandlersAsFingers)
{
    engine::RectTransform* screen = Element("GameScreen", nullptr, {1080, 1920});
    engine::Button* play = ButtonElement("Play", &screen->GetGameObject(), {100, 100});
    Recorder(play->GetGameObject());
    EXPECT_TRUE(engine::TapObjectByName(tw.World(), "Play"));
    EXPECT_EQ(events, (std::vector<std::string>{"Play:down", "Play:up", "Play:click"}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));

    clicks.clear();
    EXPECT_TRUE(engine::TapObjectByName(tw.World(), "/Canvas/GameScreen/Play"));
    // A path must name each level from the root, so leaving out GameScreen finds nothing and
    // clicks stays at one entry.
    EXPECT_FALSE(engine::TapObjectByName(tw.World(), "/Canvas/Play"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));

    EXPECT_FALSE(engine::TapObjectByName(tw.World(), "Missing"));
    // A name that is not found leaves a message in the log besides the false result.
    EXPECT_TRUE(tw.Log().Contains("Tap on 'Missing'"));

    // A finger would pass through a group that does not block.
    clicks.clear();
    // Unlike a button that is not interactable, where the tap still returns true, an object that a
    // finger cannot hit makes the call return false.
    screen->GetGameObject().AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_FALSE(engine::TapObjectByName(tw.World(), "Play"));
    EXPECT_TRUE(clicks.empty());

    // Inactive objects are not found.
    screen->GetGameObject().SetActive(false);
    EXPECT_FALSE(engine::TapObjectByName(tw.World(), "Play"));
}

TEST_F(EventSystemTest, ElementsAreFoundByNameOrPath)
{
    engine::RectTransform* screen = Element("GameScreen", nullptr, {1080, 1920});
    engine::RectTransform* label = Element("Label", &screen->GetGameObject(), {10, 10});
    EXPECT_EQ(Events().FindElement("/Canvas/GameScreen/Label"), &label->GetGameObject());
    // A bare name is found at any depth, while a path is followed from the root object, so the one
    // below without Canvas fails.
    EXPECT_EQ(Events().FindElement("Label"), &label->GetGameObject());
    EXPECT_EQ(Events().FindElement("/GameScreen/Label"), nullptr);
    // A label without a graphic or handler is no tap target.
    EXPECT_FALSE(engine::TapObjectByName(tw.World(), "Label"));
}

TEST_F(EventSystemTest, AThousandElementsStillGiveTheTopmostHit)
{
    // A 40 x 25 grid of 20-pixel cells, each a button in its own row object.
    for (int row = 0; row < 25; ++row)
    {
        // Rows are centred from y = -250 to 230 and columns from x = -390 to 390, in steps of 20.
        // The row objects have no graphic, so the hits come from the cells.
        engine::RectTransform* line =
            Element("Row" + std::to_string(row), nullptr, {800, 20}, {0, row * 20.0f - 250});
        for (int column = 0; column < 40; ++column)
            ButtonElement("Cell" + std::to_string(row) + "_" + std::to_string(column), &line->GetGameObject(),
                          {20, 20}, {column * 20.0f - 390, 0});
    }
    EXPECT_EQ(HitName(Pixel(-390, -250)), "Cell0_0");
    EXPECT_EQ(HitName(Pixel(385, 230)), "Cell24_39");
    // The cell centred on (10, 10) covers 0 to 20 both ways: row (10 + 250) / 20 = 13, column (10
    // + 390) / 20 = 20.
    PointerTap(Pixel(5, 5));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Cell13_20"}));
}

TEST_F(EventSystemTest, ScriptedTapsOnNamedObjectsClickOnce)
{
    ButtonElement("Play", nullptr, {100, 100});
    tw.Input().TapObject("Play", tw->GetTime().UnscaledTime());
    // The input only queues the tap with its time. Whoever runs the world takes the queued taps
    // out and plays them, which this loop does by hand.
    for (const engine::NamedTap& tap : tw.Input().TakeNamedTaps(tw->GetTime().UnscaledTime()))
        engine::TapObjectByName(tw.World(), tap.objectName);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
}

TEST_F(EventSystemTest, ASwitchedOffEventSystemIgnoresPointers)
{
    ButtonElement("Play", nullptr, {100, 100});
    Events().SetEnabled(false);
    PointerTap(Pixel(0, 0));
    EXPECT_TRUE(clicks.empty());
    Events().SetEnabled(true);
    PointerTap(Pixel(0, 0));
    // One click, not two: the tap made while the system was off is lost and not replayed when it
    // comes back on.
    EXPECT_EQ(clicks.size(), 1u);
}

} // namespace
