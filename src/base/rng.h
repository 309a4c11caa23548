// The program's one random generator.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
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

  // The next kWords numbers at once, each shifted down by `shift` bits: each word is tempered as it is
  // regenerated, in one pass of loops the compiler runs several words at a time. Only at the end of a
  // block (after seeding, or after the last number of a block was taken).
  void nextBlock(std::uint32_t (&out)[kWords], unsigned shift = 0) {
    std::uint32_t i = 0;
    // Two runs of vector words a turn: the loop's own count and jump are made half as often.
#pragma GCC unroll 2
    for (; i < kWords - kShift; ++i) {
      state_[i] = Mix(state_[i], state_[i + 1], state_[i + kShift]);
      out[i] = Temper(state_[i]) >> shift;
    }
#pragma GCC unroll 2
    for (; i < kWords - 1; ++i) {
      state_[i] = Mix(state_[i], state_[i + 1], state_[i + kShift - kWords]);
      out[i] = Temper(state_[i]) >> shift;
    }
    state_[kWords - 1] = Mix(state_[kWords - 1], state_[0], state_[kShift - 1]);
    out[kWords - 1] = Temper(state_[kWords - 1]) >> shift;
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
    // The twist's constant where y is odd, else 0: one multiplication by the low bit (in a vector, one
    // instruction where the negated bit's mask takes two).
    return far ^ (y >> 1) ^ ((y & 1u) * 0x9908b0dfu);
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

// Uniform single-precision fractions in [0, 1), and whole numbers drawn from them. Tests may script the
// fractions to draw: scripted values are handed out first, in order, before the generator is used
// again. A scripted value that carries a bound must be taken by a draw of that bound, else the draw
// writes both bounds to the error output and throws ScriptedDrawMismatch.
class Rng {
 public:
  explicit Rng(std::uint32_t seed = 1) : engine_(seed) {}

  void seed(std::uint32_t seed) {
    engine_.seed(seed);
    drawnBefore_ += static_cast<std::int64_t>(position()) - kBlock;  // the rest of the block is dropped
    (scripted_.empty() ? taken_ : held_) = kBlock;
  }

  // A draw takes the block's next number; the end of the block and scripted fractions (while any
  // wait, the block's place is held aside and the draw finds the block used up) take the slow path,
  // where alone `bound` is read: the n of a whole number from 1 to n, ScriptedDraw::kFraction for a
  // fraction, or ScriptedDraw::kAny.
  // Both draws are written out wherever they are called (a game makes some 150,000): a call would cost
  // more than the draw.
  [[gnu::always_inline]] float next(std::int32_t bound = ScriptedDraw::kAny) {
    if (taken_ < kBlock) [[likely]]
      return FractionOf(numbers_[taken_++]);
    return nextSlow(bound);
  }

  // A whole number from 1 to n, each equally likely: floor(f * n) + 1 for the next fraction f. For
  // n <= 0 the result lies between n + 1 and 1. A generated fraction is k / 2^24 for a whole k below
  // 2^24, so that floor is the whole product k * n shifted down by 24 bits (an arithmetic shift
  // floors a negative product too): the same number as the fraction's, with no conversion.
  [[gnu::always_inline]] std::int32_t nextWhole(std::int16_t n) {
    if (taken_ < kBlock) [[likely]]
      return WholeOfNumber(numbers_[taken_++], n);
    return WholeOf(nextSlow(n), n);
  }

  // Several whole-number draws in a row, one of each bound in order, with the numbers nextWhole would
  // give: while the block holds them all, with one check for the lot.
  template <std::size_t N>
  [[gnu::always_inline]] std::array<std::int32_t, N> nextWholes(const std::int16_t (&bounds)[N]) {
    static_assert(N <= kBlock);
    std::array<std::int32_t, N> out;
    // taken_ never passes kBlock: the block holds the N numbers while taken_ is at most kBlock - N, a
    // comparison with a constant.
    if (taken_ <= kBlock - N) [[likely]] {
      for (std::size_t k = 0; k < N; ++k) out[k] = WholeOfNumber(numbers_[taken_ + k], bounds[k]);
      taken_ += N;
    } else {
      for (std::size_t k = 0; k < N; ++k) out[k] = nextWhole(bounds[k]);
    }
    return out;
  }

  // Whole-number draws whose numbers nobody reads, one of each bound in order: while the block holds
  // them all they are only counted off; at the block's end, or while scripted fractions wait, each is
  // drawn as nextWhole draws it.
  void skipWholes(std::initializer_list<std::int16_t> bounds) {
    if (bounds.size() <= kBlock && taken_ <= kBlock - bounds.size()) [[likely]] {
      taken_ += bounds.size();
      return;
    }
    for (const std::int16_t n : bounds) nextWhole(n);
  }

  // floor(f * n) + 1 for any fraction 0 <= f < 1, as a scripted fraction is drawn. In double
  // precision the product of a float below 1 and a 16-bit number is exact, so the floor never
  // reaches n + 1; for n >= 1 the value is at least 1, where truncation is the floor.
  static std::int32_t WholeOf(float f, std::int16_t n) {
    const double x = static_cast<double>(f) * static_cast<double>(n) + 1.0;
    if (n > 0) [[likely]]
      return static_cast<std::int32_t>(x);
    return static_cast<std::int32_t>(std::floor(x));
  }

  // Queues fractions to be returned by the next draws.
  void script(std::initializer_list<ScriptedDraw> draws) {
    const bool waiting = !scripted_.empty();
    scripted_.insert(scripted_.end(), draws);
    if (!waiting && !scripted_.empty()) holdBlock();
  }
  void script(ScriptedDraw draw) {
    if (scripted_.empty()) holdBlock();
    scripted_.push_back(draw);
  }
  std::size_t scriptedLeft() const { return scripted_.size(); }
  std::uint64_t draws() const {
    return static_cast<std::uint64_t>(drawnBefore_ + static_cast<std::int64_t>(position())) + scriptedTaken_;
  }

 private:
  static constexpr std::uint32_t kBlock = MersenneTwister::kWords;

  // 24 random bits give every float of the form k / 2^24, all below 1.
  static float FractionOf(std::uint32_t k) {
    return static_cast<float>(static_cast<std::int32_t>(k)) * (1.0f / 16777216.0f);
  }

  // The whole number from 1 to n of the block's number k, as nextWhole says.
  static std::int32_t WholeOfNumber(std::uint32_t k, std::int16_t n) {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(k) * n) >> 24) + 1;
  }

  float nextSlow(std::int32_t bound);

  // The numbers of the engine's next block, made all at once: a draw takes the next.
  void refill();

  // The first scripted fraction waits: the block's place is kept aside until the last is taken.
  void holdBlock() {
    held_ = taken_;
    taken_ = kBlock;
  }
  // The numbers of the block taken so far.
  std::uint32_t position() const { return static_cast<std::uint32_t>(scripted_.empty() ? taken_ : held_); }

  MersenneTwister engine_;
  // The block's numbers, each the top 24 bits of the engine's word: the fraction is number / 2^24.
  std::uint32_t numbers_[kBlock] = {};
  // numbers_ taken so far (kBlock while scripted fractions wait), and the same while they wait. Of a
  // type that no int or float of the program's state shares, so that a store between two draws does
  // not make the compiler read the place again.
  std::uint64_t taken_ = kBlock;
  std::uint64_t held_ = kBlock;
  std::deque<ScriptedDraw> scripted_;
  // Draws so far: drawnBefore_ + position() from the generator (drawnBefore_ counts the blocks before
  // the current one, less the numbers a seed dropped) and scriptedTaken_ scripted ones.
  std::int64_t drawnBefore_ = -static_cast<std::int64_t>(kBlock);
  std::uint64_t scriptedTaken_ = 0;
};

// The seed for start-up: RUDUVADODU_SEED when set, else the clock.
std::uint32_t StartupSeed();

}  // namespace base
