// The program's one random generator.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <utility>

namespace base {

// The 32-bit Mersenne Twister (MT19937): the very numbers of std::mt19937 for the same seed, from a
// state of 32-bit words whose regeneration the compiler can run several words at a time (the library's
// engine keeps 64-bit words on this platform and regenerates one word at a time).
class MersenneTwister {
 public:
  explicit MersenneTwister(std::uint32_t seed = 5489u) { this->seed(seed); }

  void seed(std::uint32_t seed) {
    state_[0] = seed;
    for (std::uint32_t i = 1; i < kWords; ++i)
      state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
    next_ = kWords;
  }

  static constexpr std::uint32_t kWords = 624;

  std::uint32_t operator()() {
    if (next_ >= kWords) [[unlikely]]
      Regenerate();
    return Temper(state_[next_++]);
  }

  // The next kWords numbers at once, in a loop the compiler runs several words at a time. Only at the
  // end of a block (after seeding, or after the last number of a block was taken).
  void nextBlock(std::uint32_t (&out)[kWords]) {
    Regenerate();
    for (std::uint32_t i = 0; i < kWords; ++i) out[i] = Temper(state_[i]);
    next_ = kWords;
  }

 private:
  static constexpr std::uint32_t kShift = 397;

  static std::uint32_t Temper(std::uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
  }

  static std::uint32_t Mix(std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
    const std::uint32_t y = (upper & 0x80000000u) | (lower & 0x7fffffffu);
    return far ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
  }

  void Regenerate() {
    std::uint32_t i = 0;
    for (; i < kWords - kShift; ++i) state_[i] = Mix(state_[i], state_[i + 1], state_[i + kShift]);
    for (; i < kWords - 1; ++i) state_[i] = Mix(state_[i], state_[i + 1], state_[i + kShift - kWords]);
    state_[kWords - 1] = Mix(state_[kWords - 1], state_[0], state_[kShift - 1]);
    next_ = 0;
  }

  std::uint32_t state_[kWords];
  std::uint32_t next_ = kWords;
};

// A fraction that a test queues for a draw, with what the draw that takes it must ask for: a whole
// number from 1 to `bound`, a fraction (kFraction), or anything (kAny, a plain fraction).
struct ScriptedDraw {
  static constexpr std::int32_t kAny = INT32_MIN;
  static constexpr std::int32_t kFraction = INT32_MAX;

  ScriptedDraw(float f) : fraction(f) {}  // a plain fraction stands for itself
  ScriptedDraw(float f, std::int32_t expected) : fraction(f), bound(expected) {}

  float fraction;
  std::int32_t bound = kAny;
};

// A draw took a scripted fraction with another bound than the one the script expects. Deliberately no
// std::exception: no handler of the program's own errors takes it for one of them, so it ends the test
// that scripted the draws.
class ScriptedDrawMismatch {
 public:
  explicit ScriptedDrawMismatch(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept { return message_.c_str(); }

 private:
  std::string message_;
};

// Uniform single-precision fractions in [0, 1). Tests may script the fractions to draw: scripted
// values are handed out first, in order, before the generator is used again. A scripted value that
// carries a bound must be taken by a draw of that bound, else the draw writes both bounds to the error
// output and throws ScriptedDrawMismatch.
class Rng {
 public:
  explicit Rng(std::uint32_t seed = 1) : engine_(seed) {}

  void seed(std::uint32_t seed) {
    engine_.seed(seed);
    drawnBefore_ += static_cast<std::int64_t>(taken_) - kBlock;  // the rest of the block is dropped
    taken_ = kBlock;
  }

  // A draw takes the block's next fraction; the end of the block and scripted fractions (while any
  // wait, the end is held at 0) take the slow path, where alone `bound` is read: the n of a whole
  // number from 1 to n, ScriptedDraw::kFraction for a fraction, or ScriptedDraw::kAny.
  float next(std::int32_t bound = ScriptedDraw::kAny) {
    if (taken_ < end_) [[likely]]
      return fractions_[taken_++];
    return nextSlow(bound);
  }

  // Queues fractions to be returned by the next draws.
  void script(std::initializer_list<ScriptedDraw> draws) {
    scripted_.insert(scripted_.end(), draws);
    if (!scripted_.empty()) end_ = 0;
  }
  void script(ScriptedDraw draw) {
    scripted_.push_back(draw);
    end_ = 0;
  }
  std::size_t scriptedLeft() const { return scripted_.size(); }
  std::uint64_t draws() const {
    return static_cast<std::uint64_t>(drawnBefore_ + static_cast<std::int64_t>(taken_)) + scriptedTaken_;
  }

 private:
  float nextSlow(std::int32_t bound);

  // The fractions of the engine's next block of numbers, made all at once: a draw takes the next.
  void refill();

  static constexpr std::uint32_t kBlock = MersenneTwister::kWords;
  MersenneTwister engine_;
  float fractions_[kBlock] = {};
  std::uint32_t taken_ = kBlock;  // fractions_ taken so far
  std::uint32_t end_ = kBlock;    // kBlock, or 0 while scripted fractions wait
  std::deque<ScriptedDraw> scripted_;
  // Draws so far: drawnBefore_ + taken_ from the generator (drawnBefore_ counts the blocks before the
  // current one, less the fractions a seed dropped) and scriptedTaken_ scripted ones.
  std::int64_t drawnBefore_ = -static_cast<std::int64_t>(kBlock);
  std::uint64_t scriptedTaken_ = 0;
};

// The seed for start-up: RUDUVADODU_SEED when set, else the clock.
std::uint32_t StartupSeed();

}  // namespace base
