// A count of the heap allocations of each thread: the global operator new of the benchmark executable
// counts each request in the requesting thread's count and hands it to malloc. The benches read the
// count of the thread that plays: a day's commit finishing on a worker meanwhile is not the game's.
// Include this header in exactly one source file of an executable (it defines the replacement
// operators). Also a possession step installed as the game's own step, which counts the allocations of
// each step of a fast game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/possession/run_play.h"
#include "program/program.h"

namespace bench {

inline thread_local std::uint64_t allocationCount = 0;

inline void* CountedAllocate(std::size_t size) {
  ++allocationCount;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

inline void* CountedAllocate(std::size_t size, std::align_val_t align) {
  ++allocationCount;
  const std::size_t a = static_cast<std::size_t>(align);
  const std::size_t rounded = (size + a - 1) / a * a;
  if (void* block = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return block;
  throw std::bad_alloc();
}

// The allocations of the possession steps since the last Reset: how many steps ran, the allocations
// made inside them, and the most made in one step. The step that ends a game also books it (files,
// reports): it is counted apart, as the most made in a game's last step.
struct StepAllocations {
  std::uint64_t steps = 0;
  std::uint64_t allocations = 0;
  std::uint64_t worstStep = 0;
  std::uint64_t endingSteps = 0;
  std::uint64_t endingAllocations = 0;
  std::uint64_t worstEndingStep = 0;

  void Reset() { *this = {}; }
};

inline StepAllocations stepAllocations;

// The game's possession step, counted. Installed as the session's own step, which outlasts each game.
inline void CountedPossessionStep(Program& p) {
  const std::uint64_t before = allocationCount;
  ZQPLAYBYPLAY::RunPlay(p);
  const std::uint64_t made = allocationCount - before;
  StepAllocations& s = stepAllocations;
  if (p.session.game.GameOver) {
    ++s.endingSteps;
    s.endingAllocations += made;
    if (made > s.worstEndingStep) s.worstEndingStep = made;
    return;
  }
  ++s.steps;
  s.allocations += made;
  if (made > s.worstStep) s.worstStep = made;
}

inline void CountPossessionSteps(Program& p) { p.session.flow.RunPlayStep = CountedPossessionStep; }

}  // namespace bench

void* operator new(std::size_t size) { return bench::CountedAllocate(size); }
void* operator new[](std::size_t size) { return bench::CountedAllocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return bench::CountedAllocate(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return bench::CountedAllocate(size, align); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return bench::CountedAllocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return bench::CountedAllocate(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
