/*
 * Gathers labels from the running GUI behaviours once per pass and paints them afterwards.
 * Behaviours register when constructed, so the pass has to check that each is running. A label is
 * stored with its matrix and with its area already added in, so painting does not depend on what
 * later calls change.
 */
#include "engine/ui/gui.h"

#include <cassert>

#include "engine/core/run_local.h"
#include "engine/input/screen.h"
#include "engine/math/quaternion.h"
#include "engine/render/painter.h"
#include "engine/render/text/text_block.h"

namespace Engine {
namespace {

struct GuiState {
    std::vector<Ref<GuiBehaviour>> behaviours;
    Matrix4 matrix;
    std::vector<Rect> areas;
    std::vector<Gui::PlacedLabel> labels;  ///< written over from pass to pass, to keep their memory
    std::size_t labelCount = 0;
    TextBlock block;
};

// Areas are stored in full coordinates, so only the innermost corner is added: a rectangle at (5,
// 5) in an area at (10, 20) lands at (15, 25).
Rect FromAreaCorner(const Rect& rect) {
    const Rect area = Gui::Area();
    return {area.x + rect.x, area.y + rect.y, rect.width, rect.height};
}

void PaintLabels(TextBlock& block) {
    Painter painter(View::OfScreen());
    painter.SetMaterial(*TextBlock::GlyphMaterial());
    const Vector3 flipY{1, -1, 1};
    const Matrix4 guiToScreen = PoseMatrix({0, Screen::Size().y, 0}, {}, flipY);
    block.alignment = TextAlignment::TopLeft;
    block.overflow = TextOverflow::Clip;
    for (const Gui::PlacedLabel& label : Gui::Labels()) {
        block.SetText(label.text);
        block.fontSize = static_cast<float>(label.style.fontSize);
        // The outer flip turns y from down to up, and the inner one sets the text upright again.
        // With an identity matrix and a screen 1920 high, text 5 below the top of a label at y 10
        // is at y 15, and so at 1905 on the screen.
        painter.SetTransform(guiToScreen * label.matrix *
                             PoseMatrix({label.rect.Min(), 0}, {}, flipY));
        block.PaintText(painter, {.width = label.rect.width}, label.style.textColor);
    }
}

}  // namespace

GuiBehaviour::GuiBehaviour() {
    RunLocal<GuiState>().behaviours.emplace_back(this);
}

const Matrix4& Gui::Matrix() {
    return RunLocal<GuiState>().matrix;
}

void Gui::SetMatrix(const Matrix4& matrix) {
    RunLocal<GuiState>().matrix = matrix;
}

void Gui::BeginArea(const Rect& area) {
    RunLocal<GuiState>().areas.push_back(FromAreaCorner(area));
}

void Gui::EndArea() {
    auto& areas = RunLocal<GuiState>().areas;
    // Each EndArea needs a BeginArea from the same OnGui call, as the stack is emptied before each
    // behaviour.
    assert(!areas.empty());
    areas.pop_back();
}

Rect Gui::Area() {
    const auto& areas = RunLocal<GuiState>().areas;
    return areas.empty() ? Rect::FromMinMax({}, Screen::Size()) : areas.back();
}

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    GuiState& gui = RunLocal<GuiState>();
    // The slot may hold a label from an earlier pass, so every field has to be assigned below.
    if (gui.labelCount == gui.labels.size()) gui.labels.emplace_back();
    PlacedLabel& label = gui.labels[gui.labelCount++];
    label.text = text;
    label.rect = FromAreaCorner(rect);
    label.matrix = gui.matrix;
    label.style = style;
}

std::span<const Gui::PlacedLabel> Gui::Labels() {
    const GuiState& gui = RunLocal<GuiState>();
    // Slots past the count are leftovers. The span does not survive a Label call that makes the
    // vector grow.
    return std::span(gui.labels).first(gui.labelCount);
}

void Gui::RunPass() {
    GuiState& gui = RunLocal<GuiState>();
    gui.labelCount = 0;
    // Done before the loop, where erasing would shift the indices.
    std::erase(gui.behaviours, nullptr);
    // By index: a callback may add a behaviour.
    for (std::size_t i = 0; i < gui.behaviours.size(); ++i) {
        GuiBehaviour* behaviour = gui.behaviours[i].Get();
        if (!behaviour || !behaviour->IsRunning()) continue;
        // Reset for each behaviour, so a matrix or an open area left by one does not reach the
        // next.
        gui.matrix = Matrix4(1);
        gui.areas.clear();
        behaviour->Guard([&] { behaviour->OnGui(); });
    }
    // Without graphics the labels are still gathered, and Labels() can be read.
    if (gui.labelCount > 0 && Screen::HasGraphics()) PaintLabels(gui.block);
}

}  // namespace Engine
