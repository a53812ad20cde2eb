#include "engine/render/text/text_block.h"

#include "engine/core/run_local.h"
#include "engine/render/text/font.h"

namespace Engine {

const TextLayout& TextBlock::LayOut(Vector2 box) {
    const TextLayout::Settings settings{box, fontSize, alignment, overflow, wrap};
    if (settings != laidOutSettings || text != laidOutText) {
        layout.Arrange(RunLocal<Font>(), text, settings);
        laidOutSettings = settings;
        laidOutText = text;
    }
    return layout;
}

}  // namespace Engine
