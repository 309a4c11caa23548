#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "base/indexed_array.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace base {

// Zeroes the N bytes at `at` in 16-byte stores written out one by one (the last one overlapping the
// ones before when N is not a multiple of 16). For tables of a few hundred bytes cleared at every step
// they cost less than a library call or the string instruction a plain fill becomes (a loop of stores
// would be turned back into that fill).
template <std::size_t N>
inline void ZeroBytes(void* at) {
#if defined(__SSE2__)
  if constexpr (N >= 16) {
    auto* const bytes = static_cast<unsigned char*>(at);
    const __m128i zero = _mm_setzero_si128();
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (_mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + 16 * I), zero), ...);
    }
    (std::make_index_sequence<N / 16>());
    if constexpr (N % 16 != 0) _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + N - 16), zero);
    return;
  }
#endif
  std::memset(at, 0, N);
}

// A table of numbers set to zero through ZeroBytes.
template <class T, std::size_t N>
inline void ZeroTable(std::array<T, N>& table) {
  ZeroBytes<sizeof(T) * N>(table.data());
}
template <class T, int Lo, int Hi, class Index>
inline void ZeroTable(IndexedArray<T, Lo, Hi, Index>& table) {
  static_assert(std::is_trivially_copyable_v<T>);
  ZeroBytes<sizeof(table.elements)>(table.elements);
}

}  // namespace base
