#pragma once

#include <cstdint>

namespace QuarnLib {

/// Marks an authored field as a physics layer's number. At run time it is a plain integer.
using LayerAttribute = std::int32_t;

}  // namespace QuarnLib
