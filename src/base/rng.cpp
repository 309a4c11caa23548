#include "base/rng.h"

#include <chrono>
#include <cstdlib>
#include <string>

namespace base {

std::uint32_t StartupSeed() {
  if (const char* env = std::getenv("RUDUVADODU_SEED"); env && *env) {
    return static_cast<std::uint32_t>(std::strtoul(env, nullptr, 10));
  }
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace base
