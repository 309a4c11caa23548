#include "base/rng.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace base {

namespace {

// The call that draws with `bound` (never kAny here), as a test reads it.
std::string DrawText(std::int32_t bound) {
  if (bound == ScriptedDraw::kFraction) return "RandomFraction()";
  return "RandomNumber(" + std::to_string(bound) + ")";
}

}  // namespace

float Rng::nextSlow(std::int32_t bound) {
  if (!scripted_.empty()) {
    const ScriptedDraw d = scripted_.front();
    if (d.bound != ScriptedDraw::kAny && bound != ScriptedDraw::kAny && d.bound != bound) {
      ScriptedDrawMismatch mismatch("scripted draw " + std::to_string(scriptedTaken_ + 1) + " (fraction " +
                                    std::to_string(d.fraction) + ") expects " + DrawText(d.bound) +
                                    ", but the program draws " + DrawText(bound));
      // A test reports an exception that is no std::exception without its message: it is written here.
      std::fprintf(stderr, "%s\n", mismatch.what());
      throw mismatch;
    }
    scripted_.pop_front();
    ++scriptedTaken_;
    if (scripted_.empty()) taken_ = held_;  // the block's draws go on where they stopped
    return d.fraction;
  }
  drawnBefore_ += static_cast<std::int64_t>(taken_);
  refill();
  return FractionOf(numbers_[taken_++]);
}

// Built also for processors with AVX-512 and with AVX2, which work the block sixteen or eight words at
// a time; the processor's kind picks the build at start-up.
__attribute__((target_clones("avx512f", "avx2", "default"))) void Rng::refill() {
  engine_.nextBlock(numbers_, 8);
  taken_ = 0;
}

std::uint32_t StartupSeed() {
  if (const char* env = std::getenv("RUDUVADODU_SEED"); env && *env) {
    return static_cast<std::uint32_t>(std::strtoul(env, nullptr, 10));
  }
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace base
