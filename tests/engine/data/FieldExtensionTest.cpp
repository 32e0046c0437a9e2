// The lead's later field types (object references, asset pointers) plug in by specialising FieldIO and
// deriving the contexts. This fake reference type proves both paths reach every nesting level.
#include "engine/fields/Fields.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

namespace
{

/// A reference to another object by id; 0 is empty.
struct PawRef
{
    int id = 0;
    bool operator==(const PawRef&) const = default;
};

/// Loading a file: ids in the file are local to it and get shifted into the scene's range.
class SceneReadContext : public engine::ReadContext
{
public:
    int idBase = 0;
};

/// Instantiating a template: references inside it are sent to the matching new objects.
class RemapContext : public engine::CopyContext
{
public:
    std::map<int, int> remap;
    int lookups = 0;
};

} // namespace

template <> struct engine::FieldIO<PawRef>
{
    static void Read(const Json& json, PawRef& value, ReadContext& context)
    {
        if (!json.is_object() || !json.contains("ref")) context.Fail("expected a reference");
        int local = 0;
        FieldPath::Scope scope(context.path, "ref");
        FieldIO<int>::Read(json["ref"], local, context);
        auto* scene = dynamic_cast<SceneReadContext*>(&context);
        value.id = local == 0 || !scene ? local : local + scene->idBase;
    }
    static Json Write(const PawRef& value, WriteContext&) { return Json{{"ref", value.id}}; }
    static void Copy(const PawRef& src, PawRef& dst, CopyContext& context)
    {
        dst = src;
        if (auto* remap = dynamic_cast<RemapContext*>(&context))
        {
            ++remap->lookups;
            auto it = remap->remap.find(src.id);
            if (it != remap->remap.end()) dst.id = it->second;
        }
    }
};

namespace
{

struct Leg
{
    PawRef target;
    float reach = 1.0f;

    template <class V> void Fields(V& v)
    {
        v("target", target);
        v("reach", reach);
    }
    bool operator==(const Leg&) const = default;
};

struct Hunter
{
    PawRef prey;
    std::vector<PawRef> allies;
    std::optional<PawRef> mate;
    std::map<std::string, PawRef> marks;
    Leg leg;
    std::vector<Leg> legs;

    template <class V> void Fields(V& v)
    {
        v("prey", prey);
        v("allies", allies);
        v("mate", mate);
        v("marks", marks);
        v("leg", leg);
        v("legs", legs);
    }
    bool operator==(const Hunter&) const = default;
};

Hunter TemplateHunter()
{
    Hunter h;
    h.prey = {1};
    h.allies = {{2}, {99}, {0}};
    h.mate = PawRef{3};
    h.marks["web"] = {4};
    h.leg = {{1}, 2.0f};
    h.legs = {{{2}, 0.5f}, {{5}, 0.25f}};
    return h;
}

TEST(FieldExtensionTest, DerivedCopyContextRemapsReferencesAtEveryLevel)
{
    RemapContext context;
    context.remap = {{1, 101}, {2, 102}, {3, 103}, {4, 104}, {5, 105}};
    Hunter copy;
    engine::CopyRecord(TemplateHunter(), copy, context);

    Hunter expected;
    expected.prey = {101};
    expected.allies = {{102}, {99}, {0}}; // ids outside the template are kept
    expected.mate = PawRef{103};
    expected.marks["web"] = {104};
    expected.leg = {{101}, 2.0f};
    expected.legs = {{{102}, 0.5f}, {{105}, 0.25f}};
    EXPECT_EQ(copy, expected);
    EXPECT_EQ(context.lookups, 9);

    // FieldOps route through the same specialisation.
    Hunter viaOps;
    context.lookups = 0;
    engine::MakeFieldOps<Hunter>().copy(&copy, &viaOps, context);
    EXPECT_EQ(context.lookups, 9);
}

TEST(FieldExtensionTest, DerivedReadContextReachesCustomReadAndErrorsKeepThePath)
{
    Hunter written = TemplateHunter();
    engine::Json json = engine::WriteRecord(written);
    EXPECT_EQ(engine::DumpCompact(json["allies"]), R"([{"ref":2},{"ref":99},{"ref":0}])");

    SceneReadContext context;
    context.idBase = 1000;
    Hunter loaded;
    engine::ReadRecord(json, loaded, context);
    EXPECT_EQ(loaded.prey.id, 1001);
    EXPECT_EQ(loaded.allies, (std::vector<PawRef>{{1002}, {1099}, {0}}));
    EXPECT_EQ(loaded.legs[1].target.id, 1005);

    // A plain context reads the ids as they are.
    Hunter plain;
    engine::ReadRecord(json, plain);
    EXPECT_EQ(plain, written);

    context.file = "den.json";
    json["legs"][1]["target"] = engine::Json{{"ref", "five"}};
    try
    {
        engine::ReadRecord(json, loaded, context);
        FAIL() << "no error";
    }
    catch (const engine::ContentError& error)
    {
        EXPECT_STREQ(error.what(), "den.json: legs[1].target.ref: expected an integer");
    }
}

} // namespace
