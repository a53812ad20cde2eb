/*
 * Finds layers by name, builds masks from names and records which layers meet, all in one
 * LayerTable reached through RunLocal.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/run_local.h"

namespace Engine {
namespace {

struct LayerTable {
    std::array<std::string, Layers::count> names{"Default"};
    std::array<LayerMask, Layers::count> metBy;

    LayerTable() { metBy.fill(LayerMask::All()); }
};

}  // namespace

LayerMask LayerMask::Parse(std::string_view text) {
    if (text.empty()) return {};
    if (text == "*") return All();
    // The complement covers all that follows: with "Default" as layer 0 and "Water" as 4,
    // "~Default|Water" gives ~0x11 = 0xFFFFFFEE.
    if (text.starts_with('~')) return ~Parse(text.substr(1));
    const std::string_view name = text.substr(0, text.find('|'));
    const int layer = Layers::Find(name);
    if (layer < 0) throw std::invalid_argument("there is no layer \"" + std::string(name) + '"');
    // Skips the bar after the name; the last name has none, and min keeps substr from throwing
    // there.
    return Of(layer) | Parse(text.substr(std::min(name.size() + 1, text.size())));
}

int Layers::Find(std::string_view name) {
    const auto& names = RunLocal<LayerTable>().names;
    const auto* found = std::ranges::find(names, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

const std::string& Layers::Name(int layer) {
    return RunLocal<LayerTable>().names.at(layer);
}

void Layers::SetName(int layer, std::string name) {
    RunLocal<LayerTable>().names.at(layer) = std::move(name);
}

LayerMask Layers::MetBy(int layer) {
    return RunLocal<LayerTable>().metBy.at(layer);
}

void Layers::SetMeet(int a, int b, bool meet) {
    // Both rows change, so that MetBy(a) and MetBy(b) agree.
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& mask = RunLocal<LayerTable>().metBy.at(layer);
        mask = meet ? mask | LayerMask::Of(other) : mask & ~LayerMask::Of(other);
    }
}

}  // namespace Engine
