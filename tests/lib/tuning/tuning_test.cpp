/*
 * Checks that a slider keeps its value within its limits, and that the tuner gathers a system's
 * marked fields into a list per type.
 */
#include "ecs/debug_name_comp.h"
#include "ecs/registry/type_manager.h"
#include "lib/tuning/slider.h"
#include "lib/tuning/tune_mono.h"
#include "support/engine_test.h"

namespace {

using namespace Quarn::Ecs;
using namespace QuarnLib::Tune;

TEST(Slider, StaysWithinItsLimits) {
    // The limits are 2 and 12, so the starting value of 14 is cut to 12.
    auto slider = QuarnLib::Utils::Slider::New(2, 12, 14);
    EXPECT_EQ(slider.Value(), 12);
    slider.Move(-25);
    EXPECT_EQ(slider.Value(), 2);
    // A quarter of the way from 2 to 12 is 2 + 0.25 * 10 = 4.5; on the scale from -1 to 1 that is
    // -0.5.
    slider.SetNormalizedValue(0.25F);
    EXPECT_EQ(slider.Value(), 4.5F);
    EXPECT_EQ(slider.SignedNormalized(), -0.5F);
}

struct FallSystem : System, TuneAttribute {
    // Only the names listed here are offered for tuning; unmarked is described below but stays
    // out.
    FallSystem() : TuneAttribute(Engine::TypeOf<FallSystem>(), {"gravity", "label", "paused"}) {}

    float unmarked = 0;
    float gravity = 0;
    std::string label;
    bool paused = false;
    ENGINE_DESCRIBE(FallSystem, (System), unmarked, gravity, label, paused)
};

using Tuning = Testing::EngineTest;

TEST_F(Tuning, SortsTheMarkedFieldsByType) {
    TypeManager::SetTypes(TypeLists::Of<Quarn::QuarnEcsIntegration::DebugNameComp>());
    World world(1);
    SystemManager manager(world);
    FallSystem& system = manager.AddSystem<FallSystem>();
    const auto tuner = TuneMono::Tune(manager);
    ASSERT_EQ(tuner->floatValues.size(), 1U);
    const auto field = tuner->floatValues[0].fieldInfo;
    // The tuner points at the live field rather than at a copy.
    EXPECT_EQ(field.info->address(field.owner), &system.gravity);
    EXPECT_EQ(tuner->boolValues.size(), 1U);
}

}  // namespace
