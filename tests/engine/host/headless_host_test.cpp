/*
 * Resizes the headless screen and checks through OpenGL that the context survives and the new area
 * can be drawn.
 */
#include "engine/host/headless_host.h"

#include <GLES3/gl3.h>

#include "support/engine_test.h"

namespace Engine {
namespace {

TEST(HeadlessHost, ItsSurfaceFollowsTheScreenSizeAndKeepsTheContext) {
    Testing::HeadlessEngine engine({.graphics = true});
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // glIsBuffer knows a name only once it has been bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);

    engine.Host().SetScreenSize(1080, 1920);
    engine.Step();
    EXPECT_EQ(Screen::Size(), Vector2(1080, 1920));
    EXPECT_TRUE(glIsBuffer(buffer));

    std::array<GLubyte, 4> corner{};
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The last pixel of 1080 x 1920, which a smaller surface would not have.
    glReadPixels(1079, 1919, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    EXPECT_THAT(corner, testing::ElementsAre(255, 0, 255, 255));
}

}  // namespace
}  // namespace Engine
