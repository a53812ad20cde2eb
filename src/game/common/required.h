#pragma once

#include <stdexcept>
#include <string>

namespace QuarnGame {

/// Passes on something that the content must provide, or throws an error that names it.
template <class Pointer>
Pointer Required(Pointer pointer, const std::string& name) {
    if (!pointer) throw std::runtime_error("the content lacks " + name);
    return pointer;
}

}  // namespace QuarnGame
