/*
 * Draws sprites, outlines, polygons, lines and particles and checks the picture point by point.
 * MakeSprite, AddSprite and Outline build the scene, Shoot renders it, and At or GreenAlong reads
 * the result in world units with y pointing up. Expected edges are worked out in units, while the
 * room for error is mostly given in pixels. A change to an object shows up only in the next
 * picture.
 */
#include "engine/content/content.h"
#include "engine/render/line_renderer.h"
#include "engine/render/outline_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

using Testing::IsColor;

class RenderersTest : public Testing::PictureTest {
protected:
    /// 2 units square.
    static std::shared_ptr<Sprite> MakeSprite(const std::string& shapes,
                                              const std::string& attributes = "") {
        // 100 SVG units make one world unit. The stroke-width stands before the width, so a search
        // for the bare word would take 3 as the size.
        return std::make_shared<Sprite>(R"(<svg stroke-width="3" width="200" height="200" )" +
                                        attributes + ">" + shapes + "</svg>");
    }

    static Ref<SpriteRenderer> AddSprite(std::shared_ptr<Sprite> sprite,
                                         const Vector3& position = {}) {
        const auto renderer = SceneObject::Create()->AddBehaviour<SpriteRenderer>();
        renderer->SetSprite(std::move(sprite));
        renderer->GetTransform()->SetPosition(position);
        return renderer;
    }

    static void Outline(Ref<Renderer> target) {
        const auto outline = SceneObject::Create()->AddBehaviour<OutlineRenderer>();
        // An empty reference and the outline itself are among the targets, and neither may disturb
        // the outlining of the real one.
        outline->SetTargets({target, nullptr, outline});
        outline->SetColor(Colors::green);
        outline->width = 0.2F;
    }

    /// How far green reaches along a line, in units, partly covered pixels counted in part.
    float GreenAlong(Vector2 from, Vector2 direction) const {
        // 120 samples a quarter of a pixel apart cover 30 pixels. A solid green band 0.2 units
        // wide adds up to 0.2, and one at half strength to 0.1.
        constexpr int steps = 120;
        constexpr float step = pixel / 4;
        float sum = 0;
        for (int i = 0; i < steps; ++i) {
            const Vector2 point = from + Normalized(direction) * (step * static_cast<float>(i));
            sum += At(point.x, point.y).g * step;
        }
        return sum;
    }

    const std::string redDisc = R"(<circle cx="100" cy="100" r="100" fill="#f00"/>)";
    const std::string blueInRed = R"(<rect width="200" height="200" fill="#f00"/>
                                     <rect x="50" y="20" width="130" height="140" fill="#00f"/>)";
};

TEST_F(RenderersTest, SpritesAreUprightTintedMirroredAndShareOneDrawCall) {
    // Only the upper left quarter is filled. SVG counts y downward, so an upright sprite shows it
    // at (-0.5, 0.5), and the one mirrored in x at (0.5, 4.5).
    const auto corner = MakeSprite(R"(<rect width="100" height="100" fill="#fff" opacity="0.5"/>)");
    AddSprite(corner)->SetColor(Colors::green);
    AddSprite(corner, {0, 4, 2})->GetTransform()->SetLocalScale({-1, 1, 1});
    // A pivot of 0 0 is the lower left corner, which puts the disc's centre at (4, 1).
    AddSprite(MakeSprite(redDisc, R"(data-pivot="0 0")"), {3, 0, 1});
    AddSprite(corner)->GetTransform()->SetLocalScale(Vector3(0));

    Shoot();
    EXPECT_THAT(At(-0.5F, 0.5F), IsColor(Color(0, 0.5F, 0)));
    EXPECT_THAT(At(-0.5F, -0.5F), IsColor(Colors::black));
    EXPECT_THAT(At(0.5F, 4.5F), IsColor(Colors::gray));
    EXPECT_THAT(At(4.5F, 1.5F), IsColor(Colors::red));
    EXPECT_EQ(Graphics::DrawCallCount(), 1);
}

TEST_F(RenderersTest, ASpriteStaysSharpHoweverLargeItIsShown) {
    const auto sprite = AddSprite(MakeSprite(redDisc));
    for (const float scale : {1.0F, 6.0F}) {
        sprite->GetTransform()->SetLocalScale(Vector3(scale));
        Shoot();
        const float rim = scale * std::sqrt(0.5F);
        EXPECT_GT(At(rim - 1.5F * pixel, rim - 1.5F * pixel).r, 0.95F) << scale;
        EXPECT_LT(At(rim + 1.5F * pixel, rim + 1.5F * pixel).r, 0.05F) << scale;
    }
}

TEST_F(RenderersTest, ABorderKeepsItsSizeWhenTheSpriteIsStretchedOrPartlyShown) {
    // The borders are left, bottom, right and top, in hundredths of a unit. They do not stretch,
    // so the red on the left stays 0.5 wide and ends at -5 + 0.5 = -4.5; at the bottom it ends at
    // -3 + 0.4 = -2.6.
    const auto panel = MakeSprite(blueInRed, R"(data-border="60 50 30 30")");
    AddSprite(panel)->size = Vector2(10, 6);
    Shoot();
    for (const auto& [edge, inward] : {std::pair<Vector2, Vector2>{{-4.5F, 0}, {1, 0}},
                                       {{0, -2.6F}, {0, 1}},
                                       {{4.8F, 0}, {-1, 0}},
                                       {{0, 2.8F}, {0, -1}}}) {
        const Vector2 step = inward * (2 * pixel);
        EXPECT_THAT(At(edge.x - step.x, edge.y - step.y), IsColor(Colors::red));
        EXPECT_THAT(At(edge.x + step.x, edge.y + step.y), IsColor(Colors::blue));
    }

    // The layout spans the full 500 pixels, so the red on the left still ends near 50; the shown
    // half is then cut off at 250.
    Painter(View::OfScreen()).Draw(*panel, {.rect = {0, 0, 500, 200}, .shown = {0, 0, 0.5F, 1}});
    picture = Graphics::CaptureScreen();
    EXPECT_THAT(picture.At(47, 100).ToColor(), IsColor(Colors::red));
    EXPECT_THAT(picture.At(248, 100).ToColor(), IsColor(Colors::blue));
    EXPECT_THAT(picture.At(252, 100).ToColor(), IsColor(Colors::black));
}

TEST_F(RenderersTest, ASpriteWithoutASoundHeaderIsRefused) {
    // In turn: no SVG at all, no size, a size in percent, two border numbers in place of four, and
    // left and right borders that together exceed the width of 9.
    for (const char* svg : {"hello", "<svg/>", R"(<svg width="50%" height="9"/>)",
                            R"(<svg width="9" height="9" data-border="1 2"/>)",
                            R"(<svg width="9" height="9" data-border="5 0 5 0"/>)"}) {
        engine.WriteContent("bad.svg", svg);
        EXPECT_THROW(Content::Load<Sprite>("bad.svg"), ContentError) << svg;
    }
}

TEST_F(RenderersTest, AnOutlineHugsASpriteEvenlyAndDoesNotShowThroughIt) {
    const auto glass = AddSprite(MakeSprite(
        R"(<circle cx="100" cy="100" r="75" fill="none" stroke="#f00" stroke-width="50" opacity="0.7"/>)"));
    // The ring now reaches 3 units sideways and 1 up, yet the outline must be 0.2 wide both ways,
    // not three times as wide at the sides.
    glass->GetTransform()->SetLocalScale({3, 1, 1});
    Outline(glass);
    Shoot();
    EXPECT_NEAR(GreenAlong({2.7F, 0}, {1, 0}), 0.2F, 1.5F * pixel);
    EXPECT_NEAR(GreenAlong({0, -0.7F}, {0, -1}), 0.2F, 1.5F * pixel);
    EXPECT_THAT(At(0, 0.85F), IsColor(Color(0.7F, 0, 0)));
    EXPECT_THAT(At(0, 0.4F), IsColor(Colors::black)) << "a hole is not outlined";
    EXPECT_THAT(At(2.9F, 0.9F), IsColor(Colors::black));

    glass->SetEnabled(false);
    Shoot();
    EXPECT_EQ(Graphics::DrawCallCount(), 0);
}

TEST_F(RenderersTest, AnOutlineFollowsTheSilhouetteOfAMesh) {
    const auto square = AddSquare({0, 0, 0}, Colors::red);
    square->GetTransform()->SetLocalScale({6, 2, 1});
    Outline(square);
    for (const PrimitiveType type : {PrimitiveType::Quad, PrimitiveType::Cube}) {
        square->GetSceneObject()->GetBehaviour<MeshFilter>()->SetSharedMesh(PrimitiveMesh(type));
        Shoot();
        EXPECT_NEAR(GreenAlong({2.7F, 0}, {1, 0}), 0.2F, pixel);
        EXPECT_NEAR(GreenAlong({0, 0.7F}, {0, 1}), 0.2F, pixel);
        // The corner is at (3, 1). A pointed outline would measure 0.28 along the diagonal, so 0.2
        // means that it is rounded.
        EXPECT_NEAR(GreenAlong({2.8F, 0.8F}, {1, 1}), 0.2F, pixel);
    }
}

TEST_F(RenderersTest, APolygonHasASoftEdgeAndNoSeamWithItsNeighbour) {
    for (const std::string corners : {"[[-3,-3], [3,-2], [-3,3.3]]", "[[3,-2], [-3,3.3], [3,3]]"}) {
        engine.Spawn(R"({"MeshRenderer": {},
                                        "MeshFilter": {"mesh": {"outline": )" +
                     corners + "}}}");
    }
    Shoot();
    int shades = 0;
    for (int i = -80; i < 80; ++i) {
        const float x = static_cast<float>(i) * pixel;
        // This row crosses the shared side near x = 0.17, where two soft edges merely blended over
        // each other would let the black through.
        EXPECT_THAT(At(x, 0.5F), IsColor(Colors::white)) << x;
        // The lower side rises 1 in 6, so it takes about six pixels to cross this row, each
        // covered to a different degree.
        shades += static_cast<int>(At(x, -2.5F).r > 0.1F && At(x, -2.5F).r < 0.9F);
    }
    EXPECT_GE(shades, 3);
}

TEST_F(RenderersTest, ALineKeepsItsWidthRoundCornersAndCanClose) {
    const auto line = engine
                          .Spawn(R"({"scale": 2, "LineRenderer": {
        "positions": [[-1,-1], [1,-1], [1,1], [-1,1]], "width": 0.4, "startColor": "#00ff0080"}})")
                          ->GetBehaviour<LineRenderer>();
    Shoot();
    // The object's scale moves the points out to 2 but leaves the width at 0.4; at half alpha that
    // counts as 0.2.
    EXPECT_NEAR(GreenAlong({1.6F, 0}, {1, 0}), 0.2F, pixel / 2);
    EXPECT_THAT(At(2.12F, 2.12F), IsColor(Color(0, 0.5F, 0)));
    EXPECT_THAT(At(1.88F, 1.88F), IsColor(Color(0, 0.5F, 0))) << "a joint is not painted twice";
    EXPECT_THAT(At(-2, 0), IsColor(Colors::black));

    line->loop = true;
    line->SetStartColor(Colors::red);
    line->SetEndColor(Colors::blue);
    Shoot();
    // The closing side is the last of four equal ones, so its middle lies 3.5 / 4 = 0.875 of the
    // way from red to blue.
    EXPECT_THAT(At(-2, 0), IsColor(Color(0.125F, 0, 0.875F)));
}

TEST_F(RenderersTest, ParticlesComeAtTheRateOrInBurstsAndDie) {
    const auto system = engine
                            .Spawn(R"({"ParticleSystem": {
        "rate": 20, "lifetime": 1, "speed": 0, "size": 1, "maxParticles": 30}})")
                            ->GetBehaviour<ParticleSystem>();
    // 20 a second for 0.52 seconds makes 10.4, so 10 whole particles.
    engine.Run(Testing::Seconds(0.52F));
    EXPECT_EQ(system->Particles().size(), 10);

    system->SetEmissionEnabled(false);
    system->SetStartColor(Colors::red);
    // Emit works with emission switched off, but the limit of 30 leaves room for 20 of the 100.
    system->Emit(100);
    EXPECT_EQ(system->Particles().size(), 30);
    Shoot();
    EXPECT_THAT(At(0, 0), IsColor(Colors::red));

    engine.Run(Testing::Seconds(1.1F));
    EXPECT_TRUE(system->Particles().empty());
}

}  // namespace
}  // namespace Engine
