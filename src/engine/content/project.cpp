/*
 * Reads project.json into the run's ProjectSettings, the same object that Settings hands out, and
 * sets up the layers from it. Names are given before the restrictions are applied, since
 * RestrictLayer finds its layer by name.
 */
#include "engine/content/project.h"

#include "engine/content/content_reader.h"
#include "engine/core/run_local.h"

namespace Engine::Project {
namespace {

void NameLayers(const std::vector<std::string>& names) {
    if (names.size() > Layers::count) throw std::invalid_argument("there are too many layers");
    for (int layer = 0; layer < std::ssize(names); ++layer) {
        Layers::SetName(layer, names[layer]);
        // A lookup that leads to a different index means that another layer holds the name. Empty
        // names are exempt, so several layers may stay unnamed.
        if (!names[layer].empty() && Layers::Find(names[layer]) != layer) {
            throw std::invalid_argument("the layer " + Quoted(names[layer]) + " is given twice");
        }
    }
}

void RestrictLayer(const std::string& name, LayerMask met) {
    const int layer = Layers::Find(name);
    if (layer < 0) throw std::invalid_argument("there is no layer " + Quoted(name));
    for (int other = 0; other < Layers::count; ++other) {
        // Pairs are cleared here and never set, so the order of the entries does not matter and
        // one layer's entry cannot bring back a pair that another's removed.
        if (!met.Contains(other)) Layers::SetMeet(layer, other, false);
    }
}

}  // namespace

void Open() {
    const ContentPlace file{"project.json"};
    const JsonValue json = ReadJsonFile(file.file);
    auto& settings = RunLocal<ProjectSettings>();
    file.Blame([&] {
        ContentReader("Project").Read(json, TypeOf<ProjectSettings>(), &settings);
        NameLayers(settings.layers);
        for (const auto& [name, met] : settings.meetsOnly) {
            RestrictLayer(name, LayerMask::Parse(met));
        }
    });
}

const ProjectSettings& Settings() {
    return RunLocal<ProjectSettings>();
}

}  // namespace Engine::Project
