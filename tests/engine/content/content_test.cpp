/*
 * These tests write small JSON files, load them as templates, scenes or assets, and compare the
 * resulting objects with the text. The types at the top supply fields of different kinds for the
 * reader to fill. The tests go from the notation of values to references between objects, then to
 * overrides of nested templates, the sharing of assets and the errors. The last ones load scenes
 * over several frames and restart the engine to read its layers.
 */
#include "engine/content/content.h"

#include "engine/content/scene_loading.h"
#include "engine/content/text_asset.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Fast is 4 and not 1, so that a number in the content is seen to mean the value and not the
// position in the list.
enum class Mode { Slow, Fast = 4 };
ENGINE_DESCRIBE_ENUM(Mode, Slow, Fast)

struct Trim {
    // The virtual destructor makes the type polymorphic, which the dynamic_cast to WavyTrim below
    // needs.
    virtual ~Trim() = default;
    int width = 0;
    ENGINE_DESCRIBE(Trim, (), width)
};

struct WavyTrim : Trim {
    int waves = 0;
    ENGINE_DESCRIBE(WavyTrim, (Trim), waves)
};

// A recipe can point to a template and to another recipe, which is what the tests for circular
// content need.
struct Recipe : Asset {
    int price = 0;
    ObjectTemplate product;
    std::shared_ptr<Recipe> next;
    ENGINE_DESCRIBE(Recipe, (), price, product, next)
};

struct Gadget : Behaviour {
    Mode mode = Mode::Slow;
    Color tint;
    Rect area;
    LayerMask mask;
    std::vector<int> list;
    std::shared_ptr<Trim> trim;
    std::shared_ptr<Recipe> recipe;
    std::shared_ptr<TextAsset> notes;
    Ref<Gadget> other;
    Ref<Transform> pivot;
    bool otherWasSetOnWaking = false;

    // Awake notes whether the other gadget was already linked and had its own list filled. That
    // holds only if a scene's values and references are all in place before the first object
    // wakes.
    void Awake() override { otherWasSetOnWaking = other && !other->list.empty(); }

    ENGINE_DESCRIBE(Gadget, (Behaviour), mode, tint, area, mask, list, trim, recipe, notes, other,
                    pivot)
};

class ContentTest : public Testing::EngineTest {
protected:
    // The error cases depend on this list: Recipe is known and therefore refused for not being a
    // Behaviour, while Gizmo is not known at all.
    ContentTest() { engine.Register<Gadget, WavyTrim, Recipe>(); }

    static Ref<Gadget> GadgetOn(Ref<Transform> transform) {
        return transform->GetSceneObject()->GetBehaviour<Gadget>();
    }
};

TEST_F(ContentTest, ReadsTheShortForms) {
    engine.WriteContent("notes.txt", "a\tb");
    // The part of a key after "#" only keeps the keys of one JSON object apart, so both children
    // are called Bolt. A recipe may be written in place as an object, while the notes are named by
    // their file.
    const auto object = engine.Spawn(R"({
        "name": "Thing", "position": [1, 2], "rotation": 90, "scale": [2, 3], "layer": "Water",
        "Gadget": {"mode": "Fast", "tint": "#ff000000", "area": [1, 2, 3, 4], "mask": "Water|UI",
                   "trim": {"type": "WavyTrim", "waves": 3}, "recipe": {"price": 5},
                   "notes": "notes.txt", "enabled": false},
        "children": {"Bolt#1": {"scale": 2}, "Bolt#2": {"active": false, "Gadget": {"mode": 4}}}})");

    const auto transform = object->GetTransform();
    EXPECT_EQ(object->Name(), "Thing");
    EXPECT_EQ(object->Layer(), Layers::Find("Water"));
    EXPECT_EQ(transform->Position(), Vector3(1, 2, 0));
    // A turn of 90 degrees about z brings the right axis onto y. Sine and cosine are rounded,
    // hence the tolerance.
    EXPECT_NEAR(transform->Right().y, 1, 1e-6);
    // A missing third number is filled in with 0 for a position but 1 for a scale, so the object
    // is not flattened. A single number, as on the first child, counts for all three axes.
    EXPECT_EQ(transform->LocalScale(), Vector3(2, 3, 1));
    EXPECT_EQ(transform->Child(0)->LocalScale(), Vector3(2));
    EXPECT_EQ(transform->Child(1)->GetSceneObject()->Name(), "Bolt");
    EXPECT_FALSE(transform->Child(1)->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(GadgetOn(transform->Child(1))->mode, Mode::Fast);

    const Gadget& gadget = *GadgetOn(transform);
    EXPECT_EQ(gadget.mode, Mode::Fast);
    // The last two digits are the alpha, so this is a red that cannot be seen.
    EXPECT_EQ(gadget.tint, Color(1, 0, 0, 0));
    EXPECT_EQ(gadget.area, (Rect{1, 2, 3, 4}));
    EXPECT_TRUE(gadget.mask.Contains(Layers::Find("UI")));
    EXPECT_EQ(dynamic_cast<WavyTrim&>(*gadget.trim).waves, 3);
    EXPECT_EQ(gadget.recipe->price, 5);
    EXPECT_EQ(gadget.notes->text, "a\tb");
    EXPECT_FALSE(gadget.Enabled());
}

TEST_F(ContentTest, ReferencesFollowPaths) {
    engine.WriteContent("far.json", R"({"children": {"In": {}}})");
    const auto root = engine
                          .Spawn(R"({
        "Gadget": {"other": "A/B:Gadget#second", "pivot": "far.json/In"},
        "children": {
            "A": {"Gadget": {"other": "/", "pivot": "../C"},
                  "children": {"B": {"Gadget": {"other": ".."}, "Gadget#second": {"other": "."}}}},
            "C": {}}})")
                          ->GetTransform();

    // B carries two gadgets in the order in which they are written, so onB[1] is the one called
    // "second" in the paths.
    const auto onB = root->Find("A/B")->GetSceneObject()->GetBehaviours<Gadget>();
    EXPECT_EQ(GadgetOn(root)->other, onB.at(1));
    // A path into another file leads to the object inside the loaded template itself, not to a
    // copy. Writing "./" before the name finds the same template.
    EXPECT_EQ(GadgetOn(root)->pivot, Content::LoadTemplate("./far.json")->GetTransform()->Child(0));
    // A slash alone means the root of the spawned tree, and ".." the parent, both seen from the
    // object that holds the reference.
    EXPECT_EQ(GadgetOn(root->Find("A"))->other, GadgetOn(root));
    EXPECT_EQ(GadgetOn(root->Find("A"))->pivot, root->Find("C"));
    EXPECT_EQ(onB[0]->other, GadgetOn(root->Find("A")));
    // A path without a type name picks the first gadget on the object, so "." on the second one
    // does not lead back to itself.
    EXPECT_EQ(onB[1]->other, onB[0]);
}

TEST_F(ContentTest, OverridesReachThroughNestedInstancesAndLeaveTheRestAlone) {
    // The scene reaches this file through two more: base.json holds Rig, made from outer.json, and
    // that holds Left and Right, both made from this one.
    engine.WriteContent("inner.json", R"({
        "name": "Inner", "position": [0, 0, 7], "children": {"Axle": {}},
        "Gadget": {"area": [1, 2, 3, 4], "list": [1, 2, 3], "pivot": "Axle",
                   "trim": {"type": "WavyTrim", "width": 2}}})");
    engine.WriteContent("outer.json", R"({"children": {
        "Left": {"template": "inner.json", "Gadget": {"mode": "Fast"}},
        "Right": {"template": "inner.json"}}})");
    engine.WriteContent("base.json", R"({"children": {"Rig": {"template": "outer.json"}}})");
    // The keys of the overrides are paths from the root of the template. A reference inside them
    // is resolved from the scene that writes it, so "Own" is the scene's child and not something
    // below Left.
    engine.LoadSceneText(R"({
        "template": "base.json",
        "overrides": {
            "Rig/Left": {"position": [5, 6],
                         "Gadget": {"area": {"y": 9}, "list": [8], "other": "Own", "trim": {"waves": 1}}},
            "Rig/Left/Axle": {"Gadget": {}, "children": {"Flag": {}}}},
        "children": {"Own": {"Gadget": {"list": [1]}}}})");

    const auto left = FindObject("Left")->GetTransform();
    // The override gives two numbers, so z keeps the 7 of inner.json instead of going back to 0.
    EXPECT_EQ(left->LocalPosition(), Vector3(5, 6, 7));
    EXPECT_EQ(GadgetOn(left)->mode, Mode::Fast);
    // Objects are merged field by field, which leaves x, width and height alone. In the same way
    // the trim keeps its width and its type when only the waves are given.
    EXPECT_EQ(GadgetOn(left)->area, (Rect{1, 9, 3, 4}));
    // A list is replaced as a whole: [8] takes the place of [1, 2, 3] and is not laid over its
    // first element.
    EXPECT_THAT(GadgetOn(left)->list, ElementsAre(8));
    EXPECT_EQ(GadgetOn(left)->trim->width, 2);
    // Each instance has its pivot turned to its own Axle. The same check on Right shows that the
    // two do not share one.
    EXPECT_EQ(GadgetOn(left)->pivot, left->Find("Axle"));
    EXPECT_EQ(GadgetOn(left)->other, FindObject("Own")->GetBehaviour<Gadget>());
    // Own comes later in the scene than Left, and yet its list was filled when Left woke.
    EXPECT_TRUE(GadgetOn(left)->otherWasSetOnWaking);
    // An override may also add a behaviour or a child to an object deep inside a nested template.
    EXPECT_TRUE(GadgetOn(left->Find("Axle")) && left->Find("Axle/Flag"));

    const auto right = FindObject("Right")->GetTransform();
    // Right comes from the same file, so a change that had been written into the shared template
    // would appear here.
    EXPECT_EQ(GadgetOn(right)->area, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(GadgetOn(right)->pivot, right->Find("Axle"));
    EXPECT_FALSE(right->Find("Axle/Flag"));
}

TEST_F(ContentTest, AnAssetIsSharedUntilItsLastUserGoes) {
    engine.WriteContent("resources/Cake.json", R"({"price": 3})");
    auto recipe = Resources::Load<Recipe>("Cake");
    EXPECT_EQ(recipe->name, "Cake");
    // Both ways of naming the file give the same object, not an equal one.
    EXPECT_EQ(recipe, Content::Load<Recipe>("resources/Cake.json"));
    // The file is already loaded as a Recipe, and asking for it as another type is an error, not
    // an empty result.
    EXPECT_THROW(Resources::Load<TextAsset>("Cake"), ContentError);

    // The exchange empties the variable, and the old pointer dies at the end of this statement.
    // The asset can only expire if the loader keeps no owning pointer of its own.
    const std::weak_ptr<Recipe> watch = std::exchange(recipe, nullptr);
    EXPECT_TRUE(watch.expired());
}

TEST_F(ContentTest, ResourcesGoByNameWhateverTheirExtension) {
    engine.WriteContent("resources/Words.tsv", "x");
    EXPECT_EQ(Resources::Load<TextAsset>("Words")->text, "x");
    // The name has to match in full, so the beginning of "Words" finds nothing. A missing resource
    // gives an empty result here and does not throw.
    EXPECT_FALSE(Resources::Load<TextAsset>("Word"));
    EXPECT_FALSE(Resources::LoadTemplate("no/such"));
}

TEST_F(ContentTest, AnAssetAndATemplateMayReferToEachOther) {
    engine.WriteContent("recipe.json", R"({"product": "cake.json"})");
    engine.WriteContent("cake.json",
                        R"({"Gadget": {"recipe": "recipe.json", "other": "cake.json"}})");
    // Loading the recipe loads the cake, which asks for the recipe again while that is still being
    // read. It has to get the same object, or the loading would never end.
    const auto recipe = Content::Load<Recipe>("recipe.json");
    EXPECT_TRUE(recipe->product->IsTemplate());
    EXPECT_EQ(recipe->product->GetBehaviour<Gadget>()->recipe, recipe);
}

TEST_F(ContentTest, BadContentGivesOneErrorThatSaysWhereAndLeavesNothingBehind) {
    engine.WriteContent("part.json", R"({"children": {"In": {}}})");
    // This file closes a ring: when bad.json uses it as a template, it asks for bad.json once
    // more.
    engine.WriteContent("loop.json", R"({"children": {"Again": {"template": "./bad.json"}}})");
    engine.WriteContent("ring.json", R"({"next": "ring.json"})");
    // Each case pairs the text of the object A with a part of the expected message, which usually
    // names the file, then the path of the object, then the field.
    const std::pair<std::string, const char*> cases[] = {
        {R"({,})", "bad.json: parse error at line 1"},
        {R"(3)", "bad.json: A: must be an object"},
        {R"({"Gizmo": {}})", R"(bad.json: A: there is no type "Gizmo")"},
        {R"({"Recipe": {}})", "bad.json: A: Recipe cannot be made as a Behaviour"},
        {R"({"": 1})", R"(bad.json: A: an object has no "")"},
        {R"({"layer": "Lava"})", R"(bad.json: A: there is no layer "Lava")"},
        {R"({"layer": 32})", "bad.json: A: there is no layer 32"},
        {R"({"position": [1]})", "bad.json: A: position must be 3 numbers, not [1]"},
        {R"({"children": []})", "bad.json: A: children must hold objects by name"},
        {R"({"children": {"x/y": {}}})", R"(bad.json: A: "x/y" cannot be a name)"},
        {R"({"children": {"B": {"Gadget": {"colour": 1}}}})",
         R"(bad.json: A/B: Gadget has no field "colour")"},
        {R"({"Gadget": {"list": [1, "2"]}})", "bad.json: A: Gadget.list[1] must be a whole number"},
        {R"({"Gadget": {"mode": "Quick"}})",
         R"(Gadget.mode must be Slow, Fast, or a number, not "Quick")"},
        {R"({"Gadget": {"tint": "red"}})", R"(bad.json: A: Gadget.tint is wrong: "red")"},
        {R"({"Gadget": {"trim": {"type": "Gadget"}}})", "Gadget.trim must be a kind of Trim"},
        {R"({"Gadget": {"other": "B"}})", R"(A: Gadget.other refers to "B", which does not exist)"},
        {R"({"Gadget": {"other": "../../.."}})", "which does not exist"},
        {R"({"Gadget": {"other": ".:Gadget#2"}})", "where there is no Gadget"},
        {R"({"Gadget": {"other": "no.json"}})",
         "A: Gadget.other cannot be loaded: no.json: no such file"},
        {R"({"Gadget": {"recipe": "ring.json"}})", "ring.json: contains itself"},
        {R"({"Gadget": {"recipe": "a.svg"}})", "a.svg: a Recipe has to be a .json file"},
        {R"({"template": "no.json"})", R"(bad.json: A: there is no template "no.json")"},
        {R"({"template": "loop.json"})", "loop.json: Again: bad.json contains itself"},
        {R"({"template": "part.json", "overrides": {"Out": {}}})",
         R"(bad.json: A: there is no "Out")"},
        {R"({"template": "part.json", "overrides": {"In": {"Gadget": 1}}})",
         "bad.json: A/In: Gadget must be an object"},
        {R"({"template": "part.json", "children": {"In": {}}})", "bad.json: A/In: comes with the"}};

    // The count is taken once, before the first case, so that objects left over by any case show.
    const int objectsBefore = Object::Count();
    for (const auto& [object, message] : cases) {
        // Fine comes before A and is correct, so a failure in A can strike when part of the tree
        // exists already. The file keeps its name throughout, so nothing of a failed load may be
        // remembered for the next case.
        engine.WriteContent("bad.json", R"({"children": {"Fine": {}, "A": )" + object + "}}");
        const auto refuses = ThrowsMessage<ContentError>(HasSubstr(message));
        EXPECT_THAT([] { Content::LoadTemplate("bad.json"); }, refuses);
        // A direct load of a scene throws to its caller just as a template does, whereas an
        // asynchronous one reports through its result.
        EXPECT_THAT([] { Scenes::Load("bad.json"); }, refuses);
        EXPECT_EQ(Object::Count(), objectsBefore) << object;
    }
}

TEST_F(ContentTest, ASceneArrivesOverSeveralFramesAndSparesWhatIsKept) {
    engine.LoadSceneText(R"({"children": {"Old": {}, "Kept": {}}})");
    FindObject("Kept")->KeepAcrossLoads();
    engine.WriteContent("next.json", R"({"children": {"New": {}}})");

    const auto load = Scenes::LoadAsync("next.json");
    int frames = 0;
    for (float before = -1; !load->isDone; engine.Step(), ++frames) {
        // The exchange stores the current progress and returns that of the frame before, starting
        // from -1. Progress therefore has to grow in every frame, and a load that stalls ends the
        // test instead of looping for ever.
        ASSERT_GT(load->progress, std::exchange(before, load->progress));
        // Until the load is done, the old scene stays complete and nothing of the new one can be
        // found.
        EXPECT_TRUE(FindObject("Old") && !FindObject("New"));
    }
    EXPECT_GT(frames, 1);
    EXPECT_EQ(load->progress, 1);
    EXPECT_TRUE(!FindObject("Old") && FindObject("New") && FindObject("Kept"));
    EXPECT_EQ(Scenes::CurrentPath(), "next.json");
}

TEST_F(ContentTest, AFailedLoadLeavesTheOldSceneAndDoesNotHoldUpTheNext) {
    engine.LoadSceneText(R"({"children": {"Old": {}}})");
    engine.WriteContent("bad.json", R"({"Gadget": {}})");
    engine.WriteContent("good.json", "{}");

    const auto bad = Scenes::LoadAsync("bad.json");
    // The second load is asked for while the first is still pending, and has to wait for it.
    const auto good = Scenes::LoadAsync("good.json");
    ASSERT_TRUE(engine.RunUntil([&] { return bad->isDone; }));
    // A failed load counts as done too, so code that waits for isDone has to look at failed as
    // well. At this moment the good scene has not yet replaced the old one.
    EXPECT_TRUE(bad->failed && FindObject("Old"));
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre(HasSubstr(R"(bad.json: a scene has no "Gadget")")));
    EXPECT_TRUE(engine.RunUntil([&] { return good->isDone && !good->failed; }));
}

TEST_F(ContentTest, TwoLayersMeetUnlessEitherLeavesTheOtherOut) {
    engine.WriteContent("project.json",
                        R"({"layers": ["A", "B", "C"], "meetsOnly": {"A": "A|B|C", "B": "C"}})");
    engine.Restart();
    // A lists B, but B lists only C, so A and B do not meet, and A is left with itself and C.
    EXPECT_EQ(Layers::MetBy(0), LayerMask::Parse("A|C"));
    // B does not list itself, so two objects on B do not meet either.
    EXPECT_EQ(Layers::MetBy(1), LayerMask::Parse("C"));
    // C has no entry and so leaves nobody out, and both A and B list it. Its mask therefore stays
    // full, layers without a name included.
    EXPECT_EQ(Layers::MetBy(2), LayerMask::All());

    engine.WriteContent("project.json", R"({"meetsOnly": {"Lava": ""}})");
    EXPECT_THAT([&] { engine.Restart(); },
                ThrowsMessage<ContentError>(EndsWith(R"(project.json: there is no layer "Lava")")));
}

}  // namespace
}  // namespace Engine
