// A fixed table of plain in-memory values indexed from its own lower bound, with its bounds checked in
// every build: an index outside Lo..Hi throws std::out_of_range. Elements are handed out by reference.
//
//   IndexedArray<int, 1, 2> Score{};                          // Score[2] += 3;
//   IndexedArray<IndexedArray<double, 0, 31>, 1, 2> Energy{}; // Energy[side][place] = 100;
//
// The table holds its elements and nothing else, so copying it copies exactly them. It is an aggregate,
// like std::array: IndexedArray<int, 1, 2>{4, 5} holds 4 at index 1 and 5 at index 2.
//
// Index is what indexes the table: int, an enumeration whose values are the indices
// (IndexedArray<int, 1, 2, Color> takes Color::Red where Red = 1, and no number), or a class that
// converts to its index. At(i) reaches an element by its index number.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

namespace base {

[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowTableIndex(int index, int lo, int hi) {
  throw std::out_of_range("table index " + std::to_string(index) + " outside " + std::to_string(lo) + ".." +
                          std::to_string(hi));
}

template <class T, int Lo, int Hi, class Index = int>
struct IndexedArray {
  static_assert(Hi >= Lo);
  static_assert(std::is_same_v<Index, int> || std::is_enum_v<Index> || std::is_convertible_v<Index, int>);

  static constexpr int kLower = Lo;
  static constexpr int kUpper = Hi;
  static constexpr int kCount = Hi - Lo + 1;
  using value_type = T;
  using index_type = Index;

  // One unsigned compare: an index below Lo wraps to a large value.
  static constexpr bool Contains(int i) {
    return static_cast<unsigned>(i) - static_cast<unsigned>(Lo) < static_cast<unsigned>(kCount);
  }

  // A table indexed by an enumeration takes only the enumeration.
  static constexpr bool kTakesNumber = !std::is_enum_v<Index>;

  constexpr T& operator[](int i) requires kTakesNumber { return At(i); }
  constexpr const T& operator[](int i) const requires kTakesNumber { return At(i); }
  constexpr T& operator[](Index i) requires std::is_enum_v<Index> { return At(static_cast<int>(i)); }
  constexpr const T& operator[](Index i) const requires std::is_enum_v<Index> {
    return At(static_cast<int>(i));
  }

  // The element at index number i.
  constexpr T& At(int i) {
    if (!Contains(i)) [[unlikely]]
      ThrowTableIndex(i, Lo, Hi);
    return elements[i - Lo];
  }
  constexpr const T& At(int i) const {
    if (!Contains(i)) [[unlikely]]
      ThrowTableIndex(i, Lo, Hi);
    return elements[i - Lo];
  }

  // Sets every element to v.
  constexpr void fill(const T& v) {
    for (T& e : elements) e = v;
  }

  // The elements in index order, Lo first.
  constexpr T* begin() { return elements; }
  constexpr T* end() { return elements + kCount; }
  constexpr const T* begin() const { return elements; }
  constexpr const T* end() const { return elements + kCount; }

  friend constexpr bool operator==(const IndexedArray&, const IndexedArray&) = default;

  // Public only so that the table is an aggregate; read and write it through [].
  T elements[kCount];
};

}  // namespace base

using base::IndexedArray;
