/*
 * Draws squares with materials set up in different ways and compares chosen points of the picture
 * with colours worked out by hand. At reads the latest picture, so a changed material shows up
 * only after another Shoot. The fault cases draw nothing and only load content.
 */
#include "engine/render/material.h"

#include "engine/content/content.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using Testing::IsColor;
using MaterialTest = Testing::PictureTest;

TEST_F(MaterialTest, CopiesAndBlocksKeepTheirOwnValuesInOneDrawCall) {
    engine.WriteContent("mix.glsl",
                        "property float _Red = 0.25;\nproperty vec2 _Rest = 0 0;\n"
                        "vec4 Shade() { return vec4(_Red, _Rest, 1.0); }");
    // A vec2 takes the first two of the four numbers, so green is 1 and blue 0.5, while _Red stays
    // at the shader's 0.25.
    engine.WriteContent("mix.json",
                        R"({"shader": "mix.glsl", "vectors": {"_Rest": [1, 0.5, 0, 0]}})");
    const auto shared = Content::Load<Material>("mix.json");
    std::vector<Ref<MeshRenderer>> squares;
    for (const float x : {-3, 0, 3}) {
        squares.push_back(AddSquare({x, 0, x}, Colors::white));
        squares.back()->SetSharedMaterial(shared);
    }
    // OwnMaterial changes this square alone: the first, which still uses the loaded material,
    // keeps its red of 0.25.
    squares[1]->OwnMaterial()->SetFloat("_Red", 1);
    PropertyBlock block;
    block.SetFloat("_Red", 0);
    squares[2]->SetPropertyBlock(block);

    Shoot();
    EXPECT_THAT(At(-3, 0), IsColor(Color(0.25F, 1, 0.5F)));
    EXPECT_THAT(At(0, 0), IsColor(Color(1, 1, 0.5F)));
    EXPECT_THAT(At(3, 0), IsColor(Color(0, 1, 0.5F)));
    EXPECT_EQ(Graphics::DrawCallCount(), 1);
}

TEST_F(MaterialTest, BlendModesMeetWhatIsBehind) {
    AddSquare({0, 0, 1}, Colors::blue);
    const auto material = AddSquare({0, 0, 0}, Colors::red.WithAlpha(0.5F))->OwnMaterial();
    // The red counts multiplied by its alpha. Over blue, Alpha gives 0.5 red plus half the blue,
    // Additive adds the whole blue, and Opaque leaves only the 0.5 red.
    const std::pair<BlendMode, Color> cases[] = {{BlendMode::Alpha, {0.5F, 0, 0.5F}},
                                                 {BlendMode::Additive, {0.5F, 0, 1}},
                                                 {BlendMode::Opaque, {0.5F, 0, 0}}};
    for (const auto& [mode, expected] : cases) {
        material->blend = mode;
        Shoot();
        EXPECT_THAT(At(0, 0), IsColor(expected));
    }
}

TEST_F(MaterialTest, AStencilConfinesLaterDrawingForOneFrame) {
    const auto window = AddSquare({1, 0, 1}, Colors::red);
    window->OwnMaterial()->stencil = {StencilComparison::Always, 1, StencilOperation::Replace};
    window->OwnMaterial()->writeColor = false;
    const auto seen = AddSquare({0, 0, 0}, Colors::green)->OwnMaterial();
    seen->stencil = {StencilComparison::Equal, 1};

    Shoot();
    EXPECT_THAT(At(-0.5F, 0), IsColor(Colors::black));
    EXPECT_THAT(At(0.5F, 0), IsColor(Colors::green));
    EXPECT_THAT(At(1.5F, 0), IsColor(Colors::black));

    // With this value the test turns round: green shows outside the window, whose x runs from 0 to
    // 2.
    seen->SetInt("_StencilComp", 6);
    Shoot();
    EXPECT_THAT(At(-0.5F, 0), IsColor(Colors::green));
    EXPECT_THAT(At(0.5F, 0), IsColor(Colors::black));

    // The green square still avoids the window's marks, so seeing it at 0.5 also shows that those
    // of the frame before are gone.
    window->OwnMaterial()->SetMainColor(Colors::clear);
    Shoot();
    EXPECT_THAT(At(0.5F, 0), IsColor(Colors::green)) << "what is clear writes no stencil";
}

TEST_F(MaterialTest, AFaultIsReportedWithItsFileWhenLoaded) {
    const std::pair<const char*, const char*> cases[] = {
        {"property float _A = 1;\nvec4 Shade() { return nonsense; }",
         "bad.glsl: does not compile: 0:2"},
        {"property mat4 _A;", "is not a float"},
        {"property vec2 _A = 1;", "2 numbers"},
        {"vec4 Shade() { return tint; }", "no property \"_A\""}};
    engine.WriteContent("bad.json", R"({"shader": "bad.glsl", "floats": {"_A": 1}})");
    for (const auto& [source, complaint] : cases) {
        // Each round rewrites the shader under one name, so a load that failed must not be
        // remembered.
        engine.WriteContent("bad.glsl", source);
        EXPECT_THAT([] { Content::Load<Material>("bad.json"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace Engine
