#include "engine/host/driver_start_up.h"

#ifdef RILLWORKS_CHECKED

#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

namespace Engine {
namespace {

/// What a driver later keeps in its globals would look like a leak once it had been unloaded.
void KeepLibrariesLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& name : libraries) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

}  // namespace

DriverStartUp::DriverStartUp() {
    __lsan_disable();
}

DriverStartUp::~DriverStartUp() {
    KeepLibrariesLoaded();
    __lsan_enable();
}

}  // namespace Engine

#else

Engine::DriverStartUp::DriverStartUp() = default;
Engine::DriverStartUp::~DriverStartUp() = default;

#endif
