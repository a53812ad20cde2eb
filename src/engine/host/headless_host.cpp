/*
 * Answers the engine from stored values: posted events wait in a list until the next poll, and a
 * hidden GL surface exists only if the screen is said to have graphics.
 */
#include "engine/host/headless_host.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/host/gl_window.h"

namespace Engine {

HeadlessHost::HeadlessHost(HostInfo info, ScreenState screen)
    : info(std::move(info)), screen(screen) {
    if (screen.hasGraphics) {
        surface = std::make_unique<GlWindow>(GlWindow::Kind::Offscreen, "", screen.picture.width,
                                             screen.picture.height);
    }
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::SetScreenSize(int width, int height) {
    // Resized first, so a failure leaves the recorded picture as it was.
    if (surface) surface->ReplaceSurface(width, height);
    screen.picture = {0, 0, width, height};
}

void HeadlessHost::SetWindowSize(int width, int height) {
    SetScreenSize(width, height);
    // Replaces the whole-surface picture that SetScreenSize just recorded.
    screen.picture = Picture::Letterboxed(width, height);
}

void HeadlessHost::Post(HostEvent event) {
    posted.push_back(std::move(event));
}

void HeadlessHost::PollEvents(std::vector<HostEvent>& events) {
    std::ranges::move(posted, std::back_inserter(events));
    posted.clear();
}

}  // namespace Engine
