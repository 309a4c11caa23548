// The program's one random generator.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace base {

// Uniform single-precision fractions in [0, 1). Tests may script the fractions to draw: scripted
// values are handed out first, in order, before the generator is used again.
class Rng {
 public:
  explicit Rng(std::uint32_t seed = 1) : engine_(seed) {}

  void seed(std::uint32_t seed) { engine_.seed(seed); }

  float next() {
    ++draws_;
    // The scripted queue is looked at only when tests have put fractions in it.
    if (scripted_count_ != 0) [[unlikely]]
      return nextScripted();
    // 24 random bits give every float of the form k / 2^24, all below 1.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
  }

  // Queues fractions to be returned by the next draws.
  void script(std::initializer_list<float> fractions) {
    scripted_.insert(scripted_.end(), fractions);
    scripted_count_ = scripted_.size();
  }
  void script(float fraction) {
    scripted_.push_back(fraction);
    scripted_count_ = scripted_.size();
  }
  std::size_t scriptedLeft() const { return scripted_.size(); }
  std::uint64_t draws() const { return draws_; }

 private:
  float nextScripted() {
    float f = scripted_.front();
    scripted_.pop_front();
    scripted_count_ = scripted_.size();
    return f;
  }

  std::mt19937 engine_;
  std::deque<float> scripted_;
  std::size_t scripted_count_ = 0;  // scripted_.size(), kept beside the engine for the draw's check
  std::uint64_t draws_ = 0;
};

// The seed for start-up: RUDUVADODU_SEED when set, else the clock.
std::uint32_t StartupSeed();

}  // namespace base
