// Writes the text of the entity framework's source generators into a folder, one file each, for
// the test that compiles and runs it.

#include <fstream>
#include <iostream>
#include <string>

#include "ecs/codegen/filter_code_generation.h"
#include "ecs/codegen/iterator_code_generation.h"
#include "engine/core/log.h"

namespace {

/// The one message that the generator logs.
std::string TextOf(void (*generate)()) {
    const Engine::LogCapture log;
    generate();
    return log.Texts(Engine::LogLevel::Info).at(0);
}

bool Write(const std::string& path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    return static_cast<bool>(file.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: emit_ecs_sources <folder>\n";
        return 2;
    }
    namespace Ecs = Quarn::Ecs;
    const std::string folder = argv[1];
    const bool written =
        Write(folder + "/filters.inc", TextOf(Ecs::FilterCodeGeneration::GenerateFilterCode)) &&
        Write(folder + "/iterator_delegates.inc",
              TextOf(Ecs::IteratorCodeGeneration::GenerateIteratorDelegates)) &&
        Write(folder + "/iterator_functions.inc",
              TextOf(Ecs::IteratorCodeGeneration::GenerateIteratorFunctions));
    if (!written) std::cerr << "emit_ecs_sources: cannot write into " << folder << '\n';
    return written ? 0 : 1;
}
