// Version markers: a byte of a record that holds a fixed value once its group of newer fields has
// been given defaults.
#pragma once

#include <cstdint>

namespace storage {

// When the marker does not hold its value: sets it and returns true, so that the caller writes the
// group's defaults.
inline bool UpgradeMarker(std::uint8_t& marker, std::uint8_t value) {
  if (marker == value) return false;
  marker = value;
  return true;
}

}  // namespace storage
