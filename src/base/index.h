// An int index (a slot, a side, a team number) as the unsigned index of a std::array or std::vector.
// The standard library's own assertions check it against the size in the test build.
#pragma once

#include <cstddef>

namespace base {

constexpr std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace base
