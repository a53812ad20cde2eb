/*
 * Checks the components that link entities to text, animators, particle systems and buttons on
 * scene objects. Most tests load a small level from inline text, fetch the component of a named
 * entity, act through it and then look at the engine's own objects. The last one needs no entity:
 * it validates a spawned object and inspects the authored fields.
 */
#include "engine/scene/authoring.h"
#include "scene/level_test.h"
#include "scene/ui/animator_comp.h"
#include "scene/ui/button_comp.h"
#include "scene/ui/line_renderer_comp.h"
#include "scene/ui/particle_comp.h"
#include "scene/ui/text_comp.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::QuarnEcsIntegration;
using AnimatorIntegration::AnimatorComp;
using testing::ElementsAre;
using Widgets = LevelTest;

TEST_F(Widgets, TextGoesToTheFirstWidgetThatExists) {
    Load(
        R"("Label": {"rect": {}, "UiText": {"text": "a"}, "MeshText": {"text": "b"}, "MeshUiText": {"text": "c"},
                      "GameObjectEntity": {}, "TextSerialized": {"text": ".", "meshText": ".", "meshUiText": "."}})");
    const auto label = EntityOf("Label").GetComponent<UI::TextComp>();
    label.SetText("new");
    EXPECT_EQ(label.legacyText->Text(), "new");
    // Destroyed at once rather than at the end of the frame, so the next call already finds the
    // reference empty. The text is then "b", untouched, because SetText wrote to the first widget
    // only.
    Engine::DestroyImmediate(label.legacyText);
    EXPECT_EQ(label.text(), "b");
    Engine::DestroyImmediate(label.meshText);
    EXPECT_EQ(label.text(), "c");
    Engine::DestroyImmediate(label.meshUiText);
    // With no widget left the text is dropped without an exception.
    label.SetText("lost");
    EXPECT_EQ(label.text(), std::nullopt);
}

TEST_F(Widgets, AClipsEventReachesItsListenerAndStaysForOneFrame) {
    Load(
        R"("Tap": {"GameObjectEntity": {}, "AnimatorSerialized": {"animator": "."}, "Animator": {"ikPass": true, "states": [
        {"name": "Open", "clip": {"events": [{"time": 0.6, "argument": "Drip"}, {"time": 0.9, "argument": "Hiss"}, {"time": 1, "argument": "End"}]}}]}})");
    const auto tap = EntityOf("Tap").GetComponent<AnimatorComp>();
    int drips = 0;
    std::vector<int> ikLayers;
    tap.ListenEvent("Drip", [&] { ++drips; });
    // One listener per event name. The refused one does not displace the first, which still counts
    // its single drip at the end.
    EXPECT_THROW(tap.ListenEvent("Drip", [] {}), std::invalid_argument);
    // An empty listener in the list is skipped, not called.
    tap.animatorListener->ikListeners = {nullptr, [&](int layer) { ikLayers.push_back(layer); }};

    tap.Play(Engine::Animator::StringToHash("Open"), 0.5F);
    Frame(0.25F);
    EXPECT_FLOAT_EQ(tap.NormalizedTime(), 0.75F);
    EXPECT_THAT(ikLayers, ElementsAre(0));
    Frame(0.25F);
    // Events are listed one frame after the playhead passes them. The first frame went from 0.5 to
    // 0.75 and passed 0.6, so Drip shows up here.
    EXPECT_THAT(*tap.animationEvents, ElementsAre("Drip"));
    Frame(0.25F);
    EXPECT_THAT(*tap.animationEvents, ElementsAre("Hiss"));
    Frame(0.25F);
    // The second frame ended exactly on 1, yet End is listed a frame later than Hiss: an event at
    // the very point where a frame stops counts for the next frame.
    EXPECT_THAT(*tap.animationEvents, ElementsAre("End"));
    EXPECT_EQ(drips, 1);
}

TEST_F(Widgets, AMissingAnimatorIsReportedOnce) {
    Load(R"("Tap": {"GameObjectEntity": {}, "AnimatorSerialized": {}})");
    // Two frames, so that an error repeated in each update would appear twice.
    engine.Step(2);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("Please attach an animator to , Tap's view"));
}

TEST_F(Widgets, ParticleSystemsAreWorkedAsOne) {
    Load(R"("Fount": {"ParticleSystem": {}, "children": {"Mist": {"ParticleSystem": {}}},
                      "GameObjectEntity": {}, "ParticleSerialized": {"component": {"particles": [".", "./Mist"]}}})");
    const auto fount = EntityOf("Fount").GetComponent<SerializedComponents::ParticleComp>();
    // With the systems' own emission off, the count below is exactly what Emit adds to each.
    fount.SetEmit(false);
    fount.SetStartColor(Engine::Colors::red);
    fount.Emit(3);
    Frame(0.5F);
    for (const auto system : *fount.particles) {
        EXPECT_EQ(system->Particles().size(), 3U);
        EXPECT_EQ(system->StartColor(), Engine::Colors::red);
    }
}

TEST_F(Widgets, ValidationFillsWhatTheAuthorLeftOut) {
    const auto object =
        engine.Spawn(R"({"rect": {}, "Button": {}, "ButtonSerialized": {}, "AnimatorSerialized": {},
        "LineRendererSerialized": {}, "children": {"Model": {"Animator": {}}}})");
    // Fills empty fields from the hierarchy: the button is on the object itself, the animator on a
    // child. No line renderer exists in either place, so that one is reported.
    Engine::Authoring::Validate(object);
    EXPECT_EQ(object->GetBehaviour<UI::ButtonSerialized>()->buttons.size(), 1U);
    EXPECT_TRUE(object->GetBehaviour<AnimatorIntegration::AnimatorSerialized>()->animator);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("Please attach Line Renderer"));
}

}  // namespace
}  // namespace Testing
