#pragma once

namespace Engine {

/// Marks a scope in which SDL loads the system's drivers, which keep some memory for good. In the
/// checked build the leak check overlooks what is allocated inside it, and nothing else.
struct DriverStartUp {
    DriverStartUp();
    DriverStartUp(const DriverStartUp&) = delete;
    DriverStartUp& operator=(const DriverStartUp&) = delete;
    ~DriverStartUp();  // NOLINT(performance-trivially-destructible): not in the checked build
};

}  // namespace Engine
