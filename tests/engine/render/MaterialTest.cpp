/*
 * Checks materials from content to renderer: values stored under property ids, private copies made
 * for single renderers, and shader values shared by a whole world. Assets stay with the asset
 * store, while copies belong to the MaterialStore and are freed when their owner is gone or when
 * destroyed by hand. Asking a renderer for its material replaces the shared one in that slot with
 * a copy, whereas asking for the shared material leaves the slot alone. Tests that destroy an
 * owner run a frame before checking what was freed.
 */
#include "engine/render/Material.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/MaterialStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderGlobals.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using silk::test::TestWorld;

namespace
{

// Colours may be written as hex text or as four numbers. The last hex pair is alpha: 80 is 128, so
// 128 / 255.
const char* ARROW_MATERIAL = R"({"type": "Material", "fields": {
    "shader": "Unlit/Arrow",
    "floats": {"_Transparency": 1, "_Power": 0.5},
    "colors": {"_Color": "#FF000080", "_EmissionColor": [0, 0, 0, 1]},
    "vectors": {"_Tiling": [1, 1, 0, 0]},
    "textures": {"_MainTex": "Arrow"}}})";

// A world with the arrow material loaded and two renderers sharing it.
struct MaterialWorld
{
    // Owns the asset and both renderers, so the raw pointers below are valid as long as it lives.
    TestWorld tw;
    Material* shared = nullptr;
    MeshRenderer* first = nullptr;
    MeshRenderer* second = nullptr;

    MaterialWorld()
    {
        // Assets come back by their base type; the cast gives null if the content made another
        // kind, which the tests check before use.
        shared = dynamic_cast<Material*>(tw->Assets().AddFromText("Data/Materials/Arrow", ARROW_MATERIAL));
        first = tw.Add<MeshRenderer>("First");
        second = tw.Add<MeshRenderer>("Second");
        first->SetSharedMaterial(shared);
        second->SetSharedMaterial(shared);
    }
    MaterialStore& Store() { return tw->Service<MaterialStore>(); }
};

TEST(ShaderProperties, NamesMapToStableIds)
{
    EXPECT_EQ(Shader::PropertyToID("_MainTex"), Shader::MAIN_TEXTURE);
    // Id 0 is a real property, so 0 cannot serve as a mark for "no property".
    EXPECT_EQ(Shader::MAIN_TEXTURE, 0);
    EXPECT_EQ(Shader::PropertyToID("_Color"), Shader::MAIN_COLOR);
    const int power = Shader::PropertyToID("_Power");
    EXPECT_EQ(Shader::PropertyToID("_Power"), power);
    // A name not seen before gets an id of its own.
    EXPECT_NE(Shader::PropertyToID("_Pos"), power);
    EXPECT_EQ(Shader::PropertyName(power), "_Power");
    // Ids outside the known range read as an empty name instead of reaching past the table.
    EXPECT_EQ(Shader::PropertyName(-1), "");
    EXPECT_EQ(Shader::PropertyName(1 << 30), "");
}

TEST(Materials, ContentAuthorsEveryKindOfValue)
{
    MaterialWorld w;
    ASSERT_NE(w.shared, nullptr);
    const Material& m = *w.shared;
    EXPECT_EQ(m.ShaderName(), "Unlit/Arrow");
    EXPECT_FLOAT_EQ(m.GetFloat("_Power"), 0.5f);
    EXPECT_EQ(m.MainColor(), Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(m.GetVector("_Tiling"), Vector4(1.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(m.MainTexture(), "Arrow");
    EXPECT_EQ(m.GetTexture(0), "Arrow"); // texture id 0 is the main texture
    // The display name is the last part of the asset path.
    EXPECT_EQ(m.DisplayName(), "Arrow");
    EXPECT_FALSE(m.IsCopy());

    // Dumps list names alphabetically and read back to the same values.
    const Json dump = WriteRecord(m);
    EXPECT_EQ(dump["floats"].dump(), R"({"_Power":0.5,"_Transparency":1.0})");
    Material again;
    ReadRecord(dump, again);
    EXPECT_EQ(again.GetVector("_Tiling"), m.GetVector("_Tiling"));
    EXPECT_EQ(again.MainColor(), m.MainColor());
}

TEST(Materials, UnsetValuesReadAsTheirDefaultsAndColoursAndVectorsShareAnId)
{
    Material m;
    EXPECT_FLOAT_EQ(m.GetFloat("_Nothing"), 0.0f);
    // The main colour defaults to opaque white, so an unset material does not tint; other colours
    // default to transparent black.
    EXPECT_EQ(m.MainColor(), Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(m.GetColor("_BaseColor"), Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(m.GetVector("_Tiling"), Vector4::Zero);
    EXPECT_EQ(m.MainTexture(), "");
    // The reads above must not have created entries for the names they asked about.
    EXPECT_FALSE(m.HasProperty("_BaseColor"));

    // The version grows with changes, so a user of the material can compare numbers to see whether
    // its values are out of date.
    const uint64_t version = m.Version();
    m.SetVector("_BaseColor", Vector4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(m.GetColor("_BaseColor"), Color(0.1f, 0.2f, 0.3f, 0.4f));
    m.SetColor("_BaseColor", Color(1.0f, 0.5f, 0.0f, 1.0f)); // replaces the vector
    EXPECT_EQ(m.GetVector("_BaseColor"), Vector4(1.0f, 0.5f, 0.0f, 1.0f));
    // Setting the colour removed the vector under the same id. If both stayed, a read could return
    // the stale one.
    EXPECT_EQ(m.Vectors().Size(), 0u);
    EXPECT_TRUE(m.HasProperty("_BaseColor"));
    EXPECT_GT(m.Version(), version);
}

TEST(Materials, ABadValueInContentNamesTheProperty)
{
    TestWorld tw;
    try
    {
        tw->Assets().AddFromText("Data/Materials/Bad", R"({"type": "Material", "fields": {
            "colors": {"_BaseColor": "not a colour"}}})");
        // FAIL records the failure and returns from the test; it does not throw, so the handler
        // below cannot swallow it. The try block is used because the path inside the error has to
        // be inspected.
        FAIL() << "expected a content error";
    }
    catch (const ContentError& e)
    {
        EXPECT_EQ(e.Path(), "fields.colors._BaseColor");
    }
}

TEST(MaterialCopies, AnInstanceChangesWithoutTouchingTheSharedMaterial)
{
    MaterialWorld w;
    // The first call makes the copy and puts it in the slot, so from here on the shared getter
    // returns the copy as well.
    Material* own = w.first->GetMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, w.shared);
    EXPECT_TRUE(own->IsCopy());
    EXPECT_EQ(own->Source(), w.shared);
    EXPECT_EQ(own->DisplayName(), "Arrow (Instance)");
    EXPECT_EQ(own->GetFloat("_Power"), 0.5f); // starts as a copy of every value
    EXPECT_EQ(w.first->GetMaterial(), own);   // later reads give the same copy
    EXPECT_EQ(w.first->GetSharedMaterial(), own);

    own->SetFloat("_Transparency", 0.25f);
    own->SetVector("_Tiling", Vector4(1.0f, 7.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(w.shared->GetFloat("_Transparency"), 1.0f);
    EXPECT_EQ(w.shared->GetVector("_Tiling"), Vector4(1.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(w.second->GetSharedMaterial(), w.shared);
    // The second renderer still uses the asset, so just one copy exists.
    EXPECT_EQ(w.Store().LiveCount(), 1u);
    EXPECT_EQ(w.first->CopyCount(), 1);
}

TEST(MaterialCopies, ADestroyedRendererFreesItsCopiesAndHandlesReadEmpty)
{
    MaterialWorld w;
    // The handle reads as empty once the material is freed, where a raw pointer would dangle.
    Handle<Material> own(w.first->GetMaterial());
    w.second->SetSharedMaterial(own.Get()); // borrowed by another renderer
    w.tw->Destroy(&w.first->GetGameObject());
    w.tw.Frame();
    EXPECT_FALSE(own);
    EXPECT_EQ(w.second->GetSharedMaterial(), nullptr); // never a dangling material
    EXPECT_EQ(w.Store().LiveCount(), 0u);
    // MadeCount is a running total and does not go down when copies are freed, unlike LiveCount.
    EXPECT_EQ(w.Store().MadeCount(), 1);
}

TEST(MaterialCopies, CopiesWithAnOwnerGoWithItAndOthersStayUntilDestroyed)
{
    MaterialWorld w;
    MaterialStore& store = w.Store();
    GameObject* egg = w.tw.Create("Egg");
    // The second argument ties the life of the copy to the egg; leaving it out makes a copy that
    // stays until Destroy.
    Material* base = store.CreateCopy(*w.shared, egg);
    Material* hatched = store.CreateCopy(*w.shared, egg);
    Material* loose = store.CreateCopy(*w.shared);
    EXPECT_EQ(store.LiveCount(), 3u);
    // Nothing can be collected while the owner lives.
    EXPECT_EQ(store.Collect(), 0u);

    w.tw->Destroy(egg);
    w.tw.Frame();
    // Collect returns how many copies it freed: the two of the egg, not the loose one.
    EXPECT_EQ(store.Collect(), 2u);
    // base and hatched no longer point to live materials. They may be asked about by address but
    // must not be dereferenced.
    EXPECT_FALSE(store.Owns(base));
    EXPECT_FALSE(store.Owns(hatched));
    EXPECT_TRUE(store.Owns(loose));
    EXPECT_FALSE(store.Destroy(w.shared)); // an asset is not the store's to free
    EXPECT_TRUE(store.Destroy(loose));
    EXPECT_EQ(store.LiveCount(), 0u);
}

TEST(MaterialCopies, ACopyMadeOverTakesTheNewSourceWholeAndStaysWithItsOwner)
{
    MaterialWorld w;
    MaterialStore& store = w.Store();
    GameObject* egg = w.tw.Create("Egg");
    Material* other = store.Create("Unlit");
    other->SetFloat("_Glow", 2.0f);
    Material* copy = store.CreateCopy(*w.shared, egg);
    copy->SetFloat("_Transparency", 0.25f);
    // Recopy keeps the object and its address, so existing pointers to the copy stay good while
    // its contents are replaced, not merged.
    ASSERT_TRUE(store.Recopy(*copy, *other));
    EXPECT_EQ(copy->ShaderName(), "Unlit");
    EXPECT_FLOAT_EQ(copy->GetFloat("_Glow"), 2.0f);
    EXPECT_FALSE(copy->HasProperty("_Transparency")) << "nothing of the old source or its changes is left";
    EXPECT_EQ(copy->Source(), other);
    EXPECT_EQ(copy->DisplayName(), other->DisplayName() + " (Instance)");
    // The material from Create counts as well: other and copy make two.
    EXPECT_EQ(store.LiveCount(), 2u);
    EXPECT_FALSE(store.Recopy(*w.shared, *other)) << "an asset is not the store's to make over";
    // A copy cannot be its own source.
    EXPECT_FALSE(store.Recopy(*copy, *copy));

    w.tw->Destroy(egg);
    w.tw.Frame();
    // Just the copy goes; other was made without an owner and stays.
    EXPECT_EQ(store.Collect(), 1u) << "the copy still goes with its owner";
}

TEST(MaterialCopies, CopiesOfGoneOwnersAreCollectedAsNewOnesAreMade)
{
    MaterialWorld w;
    MaterialStore& store = w.Store();
    for (int round = 0; round < 50; ++round)
    {
        GameObject* egg = w.tw.Create("Egg");
        // No Collect is called in this loop, so the store has to clear out copies of gone owners
        // while making new ones.
        store.CreateCopy(*w.shared, egg);
        store.CreateCopy(*w.shared, egg);
        w.tw->Destroy(egg);
        w.tw.Frame();
    }
    EXPECT_EQ(store.MadeCount(), 100);
    // 50 rounds of two make 100 copies. The limit leaves the store free to sweep now and then
    // instead of on each call.
    EXPECT_LT(store.LiveCount(), 40u); // bounded, not one hundred
}

TEST(RendererSlots, SettingAllSlotsKeepsTheCountAndListsReplaceIt)
{
    MaterialWorld w;
    auto* body = w.tw.Add<SkinnedMeshRenderer>("Body");
    // The list sets the number of slots, and a null entry still takes up one.
    body->SetSharedMaterials({w.shared, w.shared, nullptr});
    EXPECT_EQ(body->MaterialCount(), 3);
    EXPECT_EQ(body->GetSharedMaterial(2), nullptr);
    EXPECT_EQ(body->GetMaterial(2), nullptr); // no copy of nothing

    // An owner can be a component as well as a game object.
    Material* skin = w.Store().CreateCopy(*w.shared, body);
    // Fills the three existing slots, including the one that was null, without changing their
    // number.
    body->SetAllMaterials(skin);
    EXPECT_EQ(body->MaterialCount(), 3);
    for (Material* m : body->GetSharedMaterials())
        EXPECT_EQ(m, skin);

    const std::vector<Material*> own = body->GetMaterials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0], skin);
    EXPECT_NE(own[0], own[1]); // one copy per slot
    // Counts the copies this renderer made for its own slots; skin came from the store and is not
    // included.
    EXPECT_EQ(body->CopyCount(), 3);

    // A slot past the end is reported in the log and ignored; it does not grow the list.
    body->SetSharedMaterial(5, w.shared);
    EXPECT_TRUE(w.tw.Log().Contains("has no material slot 5"));
    EXPECT_EQ(body->MaterialCount(), 3);
}

TEST(RendererSlots, SceneContentNamesMaterialsMeshesAndTheEnabledFlag)
{
    MaterialWorld w;
    // Materials are named by asset path, so the arrow asset must already be loaded, as
    // MaterialWorld does. The null entry keeps an empty second slot on the shell.
    w.tw.LoadSceneText("Nest", R"({"objects": [
        {"name": "Egg", "components": [
            {"type": "MeshFilter", "fields": {"mesh": "EggWhole"}},
            {"type": "MeshRenderer", "enabled": false,
             "fields": {"materials": ["Data/Materials/Arrow"], "boundsSize": [2, 3, 2]}}],
         "children": [{"name": "Shell", "components": [
            {"type": "SkinnedMeshRenderer", "fields": {"sharedMesh": "Shell", "rootBone": "/Egg/Shell",
                                                       "materials": ["Data/Materials/Arrow", null]}}]}]}]})");
    GameObject* egg = w.tw->Find("Egg");
    ASSERT_NE(egg, nullptr);
    auto* renderer = egg->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->IsEnabled());
    EXPECT_EQ(renderer->GetSharedMaterial(), w.shared);
    EXPECT_EQ(renderer->Filter()->Mesh(), "EggWhole");
    EXPECT_EQ(renderer->LocalBounds().Size(), Vector3(2.0f, 3.0f, 2.0f));

    auto* shell = egg->GetTransform().Find("Shell")->GetGameObject().GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->SharedMesh(), "Shell");
    EXPECT_EQ(shell->MaterialCount(), 2);
    EXPECT_EQ(shell->RootBone(), &shell->GetTransform());
    // The first renderer among the children, of either kind.
    EXPECT_EQ(egg->GetComponentInChildren<Renderer>(), renderer);
    // The search starts at the object itself, so the shell finds its own renderer. The egg above
    // found its renderer even though it is disabled.
    EXPECT_EQ(shell->GetGameObject().GetComponentInChildren<Renderer>(), shell);

    // A path to an unknown material stops the load with an error instead of leaving an empty slot.
    EXPECT_THROW(w.tw.LoadSceneText("Broken", R"({"objects": [{"name": "X", "components": [
        {"type": "MeshRenderer", "fields": {"materials": ["Data/Materials/Missing"]}}]}]})"),
                 ContentError);
}

TEST(RendererBounds, WorldBoundsFollowTheTransform)
{
    TestWorld tw;
    auto* r = tw.Add<MeshRenderer>("Box");
    // Scaling by 2 turns the centre into (0, 2, 0) and the size into (4, 4, 8). The turn about y
    // leaves that centre alone, and adding the position gives (10, 2, 5).
    r->SetLocalBounds(Bounds(Vector3(0.0f, 1.0f, 0.0f), Vector3(2.0f, 2.0f, 4.0f)));
    Transform& t = r->GetTransform();
    t.SetPosition(Vector3(10.0f, 0.0f, 5.0f));
    t.SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    t.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const Bounds b = r->WorldBounds();
    EXPECT_EQ(b.center, Vector3(10.0f, 2.0f, 5.0f));
    EXPECT_EQ(b.Size(), Vector3(8.0f, 4.0f, 4.0f)); // a quarter turn swaps x and z
}

TEST(SpriteRenderers, KeepTheirTintAndSprite)
{
    TestWorld tw;
    tw.LoadSceneText("Ui", R"({"objects": [{"name": "Blot", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Blot2", "color": "#00FF00", "flipX": true,
                                              "sortingOrder": 3}}]}]})");
    auto* s = tw->Find("Blot")->GetComponent<SpriteRenderer>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Sprite(), "Blot2");
    // Hex text without an alpha pair means fully opaque. flipY is left out of the content and
    // reads false.
    EXPECT_EQ(s->GetColor(), Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(s->FlipX());
    EXPECT_FALSE(s->FlipY());
    EXPECT_EQ(s->SortingOrder(), 3);
}

TEST(ShaderGlobalValues, BelongToTheWorldThatSetThem)
{
    {
        // The inner scope ends this world before the next one is made, because the static Shader
        // calls act on the world that is current.
        TestWorld tw;
        Shader::SetGlobalFloat("_LightCamSize", 40.0f);
        Shader::SetGlobalVector("_LightCamPos", Vector4(3.0f, -2.0f, 0.0f, 0.0f));
        EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_LightCamSize"), 40.0f);
        EXPECT_EQ(Shader::GetGlobalVector("_LightCamPos"), Vector4(3.0f, -2.0f, 0.0f, 0.0f));
        const ShaderGlobals& globals = tw->Service<ShaderGlobals>();
        // The static call by name and the service by id must reach the same storage.
        EXPECT_FLOAT_EQ(globals.GetFloat(Shader::PropertyToID("_LightCamSize")), 40.0f);
        // The vector set above is kept apart from the floats, so it is not counted here.
        EXPECT_EQ(globals.Floats().Size(), 1u);

        Shader::SetGlobalColor("_FogColor", Color(0.5f, 0.5f, 0.5f, 1.0f));
        // Global colours share storage with vectors, as they do on a material.
        EXPECT_EQ(Shader::GetGlobalVector("_FogColor"), Vector4(0.5f, 0.5f, 0.5f, 1.0f));
        Shader::SetGlobalTexture("_Noise", "Perlin");
        EXPECT_EQ(Shader::GetGlobalTexture("_Noise"), "Perlin");
        const uint64_t version = globals.Version();
        Shader::SetGlobalFloat("_LightCamSize", 41.0f);
        EXPECT_GT(globals.Version(), version);
    }
    TestWorld fresh;
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_LightCamSize"), 0.0f);
    // A value of 0 alone could be one left over from before; Has shows that the entry itself is
    // gone.
    EXPECT_FALSE(fresh->Service<ShaderGlobals>().Has(Shader::PropertyToID("_LightCamPos")));
}

} // namespace
