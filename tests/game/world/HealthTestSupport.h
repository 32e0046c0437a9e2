#pragma once

#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabStore.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/IHealth.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace silk::test
{

/// A unit as the world's owners are made: it takes hits through its handler (a dead one first ignores
/// them) and records each death it is told of, with the player-attack flag.
class HealthTestUnit : public engine::Component, public IHealth
{
    SILK_TYPE(HealthTestUnit)

public:
    /// The deaths so far, each with its player-attack flag.
    std::vector<bool> deaths;

    ::HealthHandler* HealthHandler() const override { return GetComponent<::HealthHandler>(); }
    float DamageRadiusModifier() const override { return 0.5f; }
    void GetDamage(int damage, bool playerAttack) override
    {
        ::HealthHandler* health = HealthHandler();
        if (!health || health->IsDead()) return;
        health->ChangeHealth(engine::Mathf::SaturatingNegate(damage), playerAttack);
    }
    void Death(bool playerAttack) override { deaths.push_back(playerAttack); }
    void Awake() override
    {
        if (::HealthHandler* health = HealthHandler()) health->OnDeath.Add(this, &HealthTestUnit::Death);
    }
    /// Runs on the owner's start, after its handler's creation.
    void Start() override { OnStart(); }

protected:
    /// What a kind of unit adds to its start.
    virtual void OnStart() {}
};

/// Expects two points on the canvas to match within eps.
inline void ExpectNear(const engine::Vector2& actual, const engine::Vector2& expected, float eps = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

/// Expects two colours to match within eps on every channel.
inline void ExpectNear(const engine::Color& actual, const engine::Color& expected, float eps = 1e-3f)
{
    EXPECT_NEAR(actual.r, expected.r, eps);
    EXPECT_NEAR(actual.g, expected.g, eps);
    EXPECT_NEAR(actual.b, expected.b, eps);
    EXPECT_NEAR(actual.a, expected.a, eps);
}

/// The text of a file of the game's content.
inline std::string ContentText(const std::string& relative)
{
    std::ifstream in(std::string(SILK_CONTENT_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A world with the game's health bar prefab and, when asked, a small game scene: a main camera, the
/// game manager and the interface manager on a canvas with its health-bar container.
class HealthWorld
{
public:
    /// The game scene's interface as the main scene authors it, cut down to what health bars use.
    static constexpr const char* INTERFACE_SCENE = R"({"objects": [
      {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "GameManager", "components": [{"type": "GameManager", "fields": {"UIManager": "/Canvas/UIManager"}}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "UIManager", "components": [{"type": "UIManager", "fields": {
          "canvas": "/Canvas", "hpBarsContainer": "/Canvas/HPBars"}}]},
        {"name": "HPBars", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}]}
      ]}
    ]})";

    explicit HealthWorld(bool withInterface)
    {
        engine::Screen::Of(tw.World()).SetSize(1080, 1920);
        tw->Prefabs().RegisterPrefabText("HealthBar", ContentText("prefabs/HealthBar.json"));
        if (withInterface) tw.LoadSceneText("Game", INTERFACE_SCENE);
    }

    /// An owner at a position with a health bar from the prefab and a handler of this maximum; it starts
    /// with the next frame.
    HealthTestUnit* MakeOwner(const std::string& name, int maxHealth,
                              const engine::Vector3& position = engine::Vector3(0.0f, 0.0f, 0.0f))
    {
        engine::GameObject* owner = tw.Create(name);
        owner->GetTransform().SetPosition(position);
        engine::GameObject* bar = tw->Instantiate(*tw->Prefabs().Get("HealthBar"), &owner->GetTransform());
        bar->SetName("HealthBar");
        auto* health = owner->AddComponent<HealthHandler>();
        health->bar = engine::Handle<engine::RectTransform>(bar->GetComponent<engine::RectTransform>());
        health->SetMaxHealth(maxHealth);
        return owner->AddComponent<HealthTestUnit>();
    }

    TestWorld tw;
};

} // namespace silk::test
