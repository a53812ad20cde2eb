/*
 * Pins the numeric ids of the scene's component and tag types, and checks what counts as equal
 * when an array of components is searched.
 */
#include "scene/instances/scene_types.h"
#include "ecs/registry/id_managers.h"
#include "scene/level_test.h"
#include "scene/lifetime/destroy_system.h"
#include "scene/tween/tween_comp.h"
#include "scene/ui/text_comp.h"

namespace Testing {
namespace {

using namespace Quarn;
using namespace Quarn::QuarnEcsIntegration;
using DestroySystems::DestroyLaterComp, DestroySystems::DestroyTogetherComp;
using SceneTypeLists = LevelTest;

TEST_F(SceneTypeLists, FixTheIds) {
    Load();
    // Ids start at 0, so 39 types end at 38, the last id looked up below.
    EXPECT_EQ(SceneTypes().components.size(), 39U);
    const std::array ids{0, 10, 20, 31, 32, 38};
    EXPECT_EQ(Ecs::ComponentIdManager::GetComponentNames(ids),
              "TweenComp,Rigidbody2DComp,InputListenerComp,SimpleMeshRendererComp,TransformComp,"
              "CamTargetSeeComp,");
    const std::array tagIds{0, 1, 2};
    EXPECT_EQ(Ecs::TagIdManager::GetTagNames(tagIds),
              "ButtonClickedTag,ParentNoRotationSyncComp,FollowerCamTagComp,");
}

// Searches an array of one element, so the answer is the array's own idea of equality.
template <class T>
bool Finds(const T& stored, const T& sought) {
    Ecs::DynamicArray<T> array(1);
    array.Add(stored);
    return array.Contains(sought);
}

TEST_F(SceneTypeLists, ArraysCompareRecordsByFieldAndListsByIdentity) {
    World world(1);
    // The worlds differ and the numbers agree, so the world takes no part in the comparison.
    EXPECT_TRUE(Finds(DestroyTogetherComp{.entity = {&world, 3, 1}}, {.entity = {nullptr, 3, 1}}));
    const DestroyLaterComp notANumber{.lifeTime = std::nanf("")};
    // NaN differs from itself, whereas a comparison of raw bytes would find it.
    EXPECT_FALSE(Finds(notANumber, notANumber));
    EXPECT_TRUE(Finds(UI::TextComp(), {}));

    // Each call makes a new empty list, so two results have equal contents but different pointers.
    const auto newTween = [] {
        return Tween::TweenComp{.timeLines = std::make_shared<Tween::TweenComp::TimeLines>()};
    };
    const auto tween = newTween();
    EXPECT_TRUE(Finds(tween, tween));
    EXPECT_FALSE(Finds(tween, newTween()));
}

}  // namespace
}  // namespace Testing
