// The two pointer hands: following the pointer in creative mode, the press squeeze and sound, and the
// white hand's pointing animation.

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/ui/components/GamePlayHand.h"
#include "game/ui/components/WhiteHand.h"
#include "tests/game/ui/UiTestFixture.h"

#include <gtest/gtest.h>

namespace
{

using engine::Vector2;
using engine::Vector3;

// Drives the two hand components through simulated input and time and reads the results back from
// the transform, the sprite and the sound source. MakeHand builds an inactive hand and leaves its
// source and image in the fixture members, so those refer to the last hand made. A test then
// switches the hand on, feeds pointer events through Down and Up, and steps frames or scaled time
// before checking.
constexpr float EPS = 1e-3f;

class PointerHandTest : public silk::test::UiTestFixture
{
protected:
    // A hand widget of class Hand, placed off centre and turned, with its hand image and a sound source.
    template <class Hand> Hand* MakeHand(bool creative)
    {
        // The placement and the 30 degree turn are deliberately unlike the centred, unrotated
        // state expected of a creative hand, so those checks pass only if the hand resets itself.
        engine::RectTransform* rect =
            Element("Hand", nullptr, {100, 100}, {300, 300}, {0, 0}, {0, 0}, {0, 0});
        rect->SetLocalRotationZ(30.0f);
        engine::GameObject& object = rect->GetGameObject();
        // Kept inactive until the test switches it on, so the hand has its image, sound, mode and
        // sprites before its first active frame.
        object.SetActive(false);
        source = object.AddComponent<engine::AudioSource>();
        // The counter gives each clip its own asset name. At 0.5 the clip is long enough to be
        // still playing at the second press, about 0.15 s after the first.
        source->SetClip(static_cast<engine::AudioClip*>(
            tw->Assets().Add("Audio/Tap" + std::to_string(hands++), engine::AudioClip::Make(0.5))));
        handImage = ImageElement("Image", &object, {80, 80});
        auto* hand = object.AddComponent<Hand>();
        hand->SetCreative(creative);
        hand->SetSprites("hand-up", "hand-down");
        return hand;
    }

    void Down(Vector2 pixel)
    {
        // The event is only queued with the current unscaled time; the frame after it lets the
        // hand react before the caller checks anything.
        tw.Input().PointerDown(pixel, tw->GetTime().UnscaledTime());
        tw.Frame();
    }
    void Up(Vector2 pixel)
    {
        tw.Input().PointerUp(pixel, tw->GetTime().UnscaledTime());
        tw.Frame();
    }

    int hands = 0;
    engine::AudioSource* source = nullptr;
    engine::Image* handImage = nullptr;
};

TEST_F(PointerHandTest, ACreativeGamePlayHandFollowsThePointerAndSqueezesOnEachPress)
{
    auto* hand = MakeHand<GamePlayHand>(true);
    hand->GetGameObject().SetActive(true);
    auto* rect = hand->GetComponent<engine::RectTransform>();
    // Pixel takes an offset from the canvas centre, so the same -200 and 150 come back as the
    // anchored position once the anchors are centred.
    tw.Input().PointerMove(Pixel(-200, 150), tw->GetTime().UnscaledTime());
    tw.Frame();
    // Started centred with no rotation, then moved onto the pointer.
    EXPECT_EQ(rect->AnchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect->Pivot(), Vector2(0.5f, 0.5f));
    EXPECT_NEAR(rect->LocalRotationZ(), 0.0f, EPS);
    EXPECT_NEAR(rect->AnchoredPosition().x, -200.0f, EPS);
    EXPECT_NEAR(rect->AnchoredPosition().y, 150.0f, EPS);

    Down(Pixel(-200, 150));
    EXPECT_TRUE(source->IsPlaying());
    // The squeeze to 0.9 runs over scaled time and is complete after 0.15 s.
    tw.AdvanceScaled(0.15);
    EXPECT_NEAR(rect->LocalScale().x, 0.9f, EPS);
    // A press while the sound still plays does not start it again.
    const double played = source->Time();
    Up(Pixel(-200, 150));
    Down(Pixel(-200, 150));
    // A restart would put the playback time back near zero, below the value saved before the
    // second press.
    EXPECT_GT(source->Time(), played);
    Up(Pixel(-200, 150));
    tw.AdvanceScaled(0.15);
    EXPECT_NEAR(rect->LocalScale().x, 1.0f, EPS);

    hand->ChangeHand(true);
    EXPECT_EQ(handImage->Sprite(), "hand-down");
    hand->ChangeHand(false);
    EXPECT_EQ(handImage->Sprite(), "hand-up");
}

TEST_F(PointerHandTest, AGamePlayHandOutsideCreativeModeHidesInItsFirstFrame)
{
    auto* hand = MakeHand<GamePlayHand>(false);
    hand->GetGameObject().SetActive(true);
    // Hiding takes a frame to happen, and it must leave neither a tween on the image nor a playing
    // sound behind.
    tw.Frame();
    EXPECT_FALSE(hand->GetGameObject().ActiveSelf());
    auto& tweens = engine::TweenManager::Of(tw.World());
    EXPECT_FALSE(tweens.IsTweening(handImage->GetRectTransform()));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(PointerHandTest, ACreativeWhiteHandShowsTheDownSpriteWhileHeld)
{
    auto* hand = MakeHand<WhiteHand>(true);
    // A scale of 3 makes the reset to one visible; an untouched image would already pass.
    handImage->GetTransform().SetLocalScale(Vector3(3, 3, 3));
    hand->GetGameObject().SetActive(true);
    tw.Frame();
    EXPECT_EQ(handImage->GetTransform().LocalScale(), Vector3::One);
    EXPECT_NEAR(handImage->GetRectTransform()->AnchoredPosition().y, -60.0f, EPS);
    EXPECT_EQ(handImage->Sprite(), "hand-up");

    Down(Pixel(0, 0));
    EXPECT_EQ(handImage->Sprite(), "hand-down");
    EXPECT_TRUE(source->IsPlaying());
    // A further frame without a new event shows that the down sprite lasts for the whole hold, not
    // just the frame of the press.
    tw.Frame();
    EXPECT_EQ(handImage->Sprite(), "hand-down");
    Up(Pixel(0, 0));
    EXPECT_EQ(handImage->Sprite(), "hand-up");
}

TEST_F(PointerHandTest, TheWhiteHandPointsAndSwingsUntilHidden)
{
    auto* hand = MakeHand<WhiteHand>(false);
    hand->GetGameObject().SetActive(true);
    tw.Frame();
    EXPECT_FALSE(handImage->GetGameObject().ActiveSelf());

    // The position and angle go to the hand's root while the pop and swing act on the image child,
    // so the swing follows the turned axis.
    hand->ShowHand(Vector2(120, -40), 45.0f);
    auto* rect = hand->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->AnchoredPosition().x, 120.0f, EPS);
    EXPECT_NEAR(rect->AnchoredPosition().y, -40.0f, EPS);
    EXPECT_NEAR(rect->LocalRotationZ(), 45.0f, EPS);
    EXPECT_TRUE(handImage->GetGameObject().ActiveSelf());
    engine::Transform& image = handImage->GetTransform();
    EXPECT_NEAR(image.LocalPosition().y, -350.0f, EPS);
    tw.AdvanceScaled(0.3);
    EXPECT_NEAR(image.LocalScale().x, 2.0f, EPS);
    EXPECT_NEAR(image.LocalPosition().y, -350.0f, 1.0f);
    // After the pop it swings up to -200 and back, again and again.
    tw.AdvanceScaled(1.0);
    // Each leg of the swing takes 1 s after the 0.3 s pop: top at 1.3 s, bottom at 2.3 s. At 2.8 s
    // the image must have left the bottom again, which proves the loop repeats.
    EXPECT_NEAR(image.LocalPosition().y, -200.0f, 1.0f);
    tw.AdvanceScaled(1.0);
    EXPECT_NEAR(image.LocalPosition().y, -350.0f, 1.0f);
    tw.AdvanceScaled(0.5);
    EXPECT_GT(image.LocalPosition().y, -350.0f + 1.0f);

    hand->HideHand();
    tw.AdvanceScaled(0.32);
    EXPECT_FALSE(handImage->GetGameObject().ActiveSelf());
    EXPECT_NEAR(image.LocalScale().x, 0.0f, EPS);
    // Compared exactly half a second later: a swing still running would have moved the image even
    // though it is hidden.
    const float stopped = image.LocalPosition().y;
    tw.AdvanceScaled(0.5);
    EXPECT_EQ(image.LocalPosition().y, stopped);
}

} // namespace
