// The light camera: over its target at its own height, publishing where it stands to every shader.

#include "game/core/effects/LightCamera.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using engine::Vector3;
using engine::Vector4;
using GameCamera::LightCamera;
using silk::test::TestWorld;

// Reads back what shaders would see. The ground position is packed as world x in x and world z in
// y; z and w stay zero.
Vector4 PublishedPosition(TestWorld& tw)
{
    return tw->Service<engine::ShaderGlobals>().GetVector(engine::Shader::PropertyToID("_LightCamPos"));
}

float PublishedSize(TestWorld& tw)
{
    return tw->Service<engine::ShaderGlobals>().GetFloat(engine::Shader::PropertyToID("_LightCamSize"));
}

TEST(LightCamera, WithoutATargetPublishesItsStartingPositionEveryFrame)
{
    TestWorld tw;
    engine::GameObject* object = tw.Create("LightCamera");
    object->GetTransform().SetPosition({3, 30, -7});
    object->AddComponent<LightCamera>();
    tw.Frame();
    EXPECT_FLOAT_EQ(PublishedSize(tw), 40.0f);
    // The object stands at (3, 30, -7): the height of 30 is left out and -7 moves into the second
    // slot.
    EXPECT_EQ(PublishedPosition(tw), Vector4(3, -7, 0, 0));

    // Cleared and moved by hand, it still puts back where it started.
    tw->Service<engine::ShaderGlobals>().Clear();
    // Clearing removes the earlier value, so a match can only come from a new publish in the next
    // frame. The move to (50, 50) must not show, since without a target the remembered start is
    // published.
    object->GetTransform().SetPosition({50, 30, 50});
    tw.Frame();
    EXPECT_EQ(PublishedPosition(tw), Vector4(3, -7, 0, 0));
}

TEST(LightCamera, KeepsOverItsTargetAtItsOwnHeightAndHoldsStillOnceTheTargetIsGone)
{
    TestWorld tw;
    engine::GameObject* player = tw.Create("Player");
    player->GetTransform().SetPosition({1, 2, 3});
    engine::GameObject* object = tw.Create("LightCamera");
    object->GetTransform().SetPosition({0, 30, 0});
    auto* camera = object->AddComponent<LightCamera>();
    // Set after the component is added but before the first frame, so the camera already follows
    // in that frame.
    camera->followTarget = &player->GetTransform();
    tw.Frame();
    // x and z come from the target without any offset; y stays at the camera's own 30 and ignores
    // the target's 2.
    EXPECT_EQ(object->GetTransform().Position(), Vector3(1, 30, 3));
    EXPECT_EQ(PublishedPosition(tw), Vector4(1, 3, 0, 0));

    player->GetTransform().SetPosition({-4, 9, 12});
    tw.Frame();
    EXPECT_EQ(object->GetTransform().Position(), Vector3(-4, 30, 12));
    EXPECT_EQ(PublishedPosition(tw), Vector4(-4, 12, 0, 0));

    tw->Destroy(player);
    // By the end of these frames the destroyed target's handle reads null, and the camera has run
    // without it.
    tw.Frames(2);
    EXPECT_EQ(camera->followTarget.Get(), nullptr);
    // It stays at the last followed place and does not jump back to its start at (0, 30, 0).
    EXPECT_EQ(object->GetTransform().Position(), Vector3(-4, 30, 12));
    EXPECT_EQ(PublishedPosition(tw), Vector4(-4, 12, 0, 0));
}

} // namespace
