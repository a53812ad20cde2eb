/*
 * Builds the message for a failed index check and throws it: `index 5 is outside a list of 3`.
 */
#include "lib/containers/checked_index.h"

#include <stdexcept>
#include <string>

namespace QuarnLib {

void ThrowIndexOutOfRange(std::ptrdiff_t index, std::ptrdiff_t size) {
    throw std::out_of_range("index " + std::to_string(index) + " is outside a list of " +
                            std::to_string(size));
}

}  // namespace QuarnLib
