// Arrays inside packed records, indexed from their own lower bounds.
//
// A field of a packed record is not aligned, so no reference or pointer to a multi-byte element is ever
// handed out: elements are read and written through memcpy. Elements of one byte (uint8_t, a packed
// struct such as StatLine, FixedText) are aligned anywhere and are handed out by reference. Bounds are
// checked in every build; an index outside them throws std::out_of_range.
//
//   FieldArray<int16_t, 1, 5> PositionMinutes;    // p.PositionMinutes[3] += 5;
//   FieldArray2<uint8_t, 1, 5, 1, 20> Rotation;   // p.Rotation(period, segment) = 2;
//   FieldArray3<uint8_t, 1, 5, 1, 20, 1, 5> RotationByPosition;  // plan.RotationByPosition(1, 2, 3)
//
// A multi-dimensional array is stored with its first index varying fastest, as league files
// store them: element (i, j) lies at (i - Lo1) + (j - Lo2) * (Hi1 - Lo1 + 1), element (i, j, k) at
// (i - Lo1) + ((j - Lo2) + (k - Lo3) * (Hi2 - Lo2 + 1)) * (Hi1 - Lo1 + 1).
#pragma once

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace base {

[[noreturn]] inline void ThrowFieldIndex(int index, int lo, int hi) {
  throw std::out_of_range("record array index " + std::to_string(index) + " outside " + std::to_string(lo) +
                          ".." + std::to_string(hi));
}

// A stored element read and written by value.
template <class T>
class FieldRef {
 public:
  explicit FieldRef(unsigned char* at) : at_(at) {}
  FieldRef(const FieldRef&) = default;

  operator T() const {
    T v;
    std::memcpy(&v, at_, sizeof(T));
    return v;
  }
  T get() const { return *this; }
  FieldRef& operator=(T v) {
    std::memcpy(at_, &v, sizeof(T));
    return *this;
  }
  FieldRef& operator=(const FieldRef& other) { return *this = other.get(); }
  // Compound assignment computes in the promoted type and stores the result converted to T, as an
  // assignment to the field would.
  template <class U>
  FieldRef& operator+=(U d) {
    return *this = static_cast<T>(get() + d);
  }
  template <class U>
  FieldRef& operator-=(U d) {
    return *this = static_cast<T>(get() - d);
  }
  template <class U>
  FieldRef& operator*=(U d) {
    return *this = static_cast<T>(get() * d);
  }
  template <class U>
  FieldRef& operator/=(U d) {
    return *this = static_cast<T>(get() / d);
  }
  FieldRef& operator++() { return *this += 1; }
  FieldRef& operator--() { return *this -= 1; }
  T operator++(int) {
    T old = get();
    ++*this;
    return old;
  }
  T operator--(int) {
    T old = get();
    --*this;
    return old;
  }

 private:
  unsigned char* at_;
};

namespace detail {
template <class T>
inline constexpr bool kByteAligned = alignof(T) == 1;
}  // namespace detail

template <class T, int Lo, int Hi>
class FieldArray {
  static_assert(Hi >= Lo);
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  static constexpr int kLower = Lo;
  static constexpr int kUpper = Hi;
  static constexpr int kCount = Hi - Lo + 1;
  using value_type = T;

  static constexpr bool Contains(int i) { return i >= Lo && i <= Hi; }

  // Byte-sized elements by reference; wider ones through FieldRef.
  decltype(auto) operator[](int i) {
    if constexpr (detail::kByteAligned<T>) {
      return *reinterpret_cast<T*>(bytes_ + Offset(i));
    } else {
      return FieldRef<T>(bytes_ + Offset(i));
    }
  }
  decltype(auto) operator[](int i) const {
    if constexpr (detail::kByteAligned<T>) {
      return *reinterpret_cast<const T*>(bytes_ + Offset(i));
    } else {
      return get(i);
    }
  }
  T get(int i) const {
    T v;
    std::memcpy(&v, bytes_ + Offset(i), sizeof(T));
    return v;
  }
  void set(int i, const T& v) { std::memcpy(bytes_ + Offset(i), &v, sizeof(T)); }
  // Sets every element to v.
  void fill(const T& v) {
    for (int i = Lo; i <= Hi; ++i) set(i, v);
  }
  // Byte-sized elements can be walked in order (for (uint8_t& rank : p.DepthRank) ...).
  T* begin() requires detail::kByteAligned<T> { return reinterpret_cast<T*>(bytes_); }
  T* end() requires detail::kByteAligned<T> { return begin() + kCount; }
  const T* begin() const requires detail::kByteAligned<T> { return reinterpret_cast<const T*>(bytes_); }
  const T* end() const requires detail::kByteAligned<T> { return begin() + kCount; }

 private:
  static std::size_t Offset(int i) {
    if (!Contains(i)) ThrowFieldIndex(i, Lo, Hi);
    return static_cast<std::size_t>(i - Lo) * sizeof(T);
  }
  unsigned char bytes_[sizeof(T) * kCount];
};

template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
class FieldArray2 {
  static_assert(Hi1 >= Lo1 && Hi2 >= Lo2);
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  static constexpr int kCount1 = Hi1 - Lo1 + 1;
  static constexpr int kCount2 = Hi2 - Lo2 + 1;
  using value_type = T;

  static constexpr bool Contains(int i, int j) { return i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2; }

  decltype(auto) operator()(int i, int j) {
    if constexpr (detail::kByteAligned<T>) {
      return *reinterpret_cast<T*>(bytes_ + Offset(i, j));
    } else {
      return FieldRef<T>(bytes_ + Offset(i, j));
    }
  }
  decltype(auto) operator()(int i, int j) const {
    if constexpr (detail::kByteAligned<T>) {
      return *reinterpret_cast<const T*>(bytes_ + Offset(i, j));
    } else {
      return get(i, j);
    }
  }
  T get(int i, int j) const {
    T v;
    std::memcpy(&v, bytes_ + Offset(i, j), sizeof(T));
    return v;
  }
  void set(int i, int j, const T& v) { std::memcpy(bytes_ + Offset(i, j), &v, sizeof(T)); }
  void fill(const T& v) {
    for (int j = Lo2; j <= Hi2; ++j)
      for (int i = Lo1; i <= Hi1; ++i) set(i, j, v);
  }

 private:
  static std::size_t Offset(int i, int j) {
    if (i < Lo1 || i > Hi1) ThrowFieldIndex(i, Lo1, Hi1);
    if (j < Lo2 || j > Hi2) ThrowFieldIndex(j, Lo2, Hi2);
    return (static_cast<std::size_t>(i - Lo1) + static_cast<std::size_t>(j - Lo2) * kCount1) * sizeof(T);
  }
  unsigned char bytes_[sizeof(T) * kCount1 * kCount2];
};

template <class T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3>
class FieldArray3 {
  static_assert(Hi1 >= Lo1 && Hi2 >= Lo2 && Hi3 >= Lo3);
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  static constexpr int kCount1 = Hi1 - Lo1 + 1;
  static constexpr int kCount2 = Hi2 - Lo2 + 1;
  static constexpr int kCount3 = Hi3 - Lo3 + 1;
  using value_type = T;

  static constexpr bool Contains(int i, int j, int k) {
    return i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2 && k >= Lo3 && k <= Hi3;
  }

  decltype(auto) operator()(int i, int j, int k) {
    if constexpr (detail::kByteAligned<T>) {
      return *reinterpret_cast<T*>(bytes_ + Offset(i, j, k));
    } else {
      return FieldRef<T>(bytes_ + Offset(i, j, k));
    }
  }
  decltype(auto) operator()(int i, int j, int k) const {
    if constexpr (detail::kByteAligned<T>) {
      return *reinterpret_cast<const T*>(bytes_ + Offset(i, j, k));
    } else {
      return get(i, j, k);
    }
  }
  T get(int i, int j, int k) const {
    T v;
    std::memcpy(&v, bytes_ + Offset(i, j, k), sizeof(T));
    return v;
  }
  void set(int i, int j, int k, const T& v) { std::memcpy(bytes_ + Offset(i, j, k), &v, sizeof(T)); }
  void fill(const T& v) {
    for (int k = Lo3; k <= Hi3; ++k)
      for (int j = Lo2; j <= Hi2; ++j)
        for (int i = Lo1; i <= Hi1; ++i) set(i, j, k, v);
  }

 private:
  static std::size_t Offset(int i, int j, int k) {
    if (i < Lo1 || i > Hi1) ThrowFieldIndex(i, Lo1, Hi1);
    if (j < Lo2 || j > Hi2) ThrowFieldIndex(j, Lo2, Hi2);
    if (k < Lo3 || k > Hi3) ThrowFieldIndex(k, Lo3, Hi3);
    const std::size_t plane = static_cast<std::size_t>(j - Lo2) + static_cast<std::size_t>(k - Lo3) * kCount2;
    return (static_cast<std::size_t>(i - Lo1) + plane * kCount1) * sizeof(T);
  }
  unsigned char bytes_[sizeof(T) * kCount1 * kCount2 * kCount3];
};

}  // namespace base

using base::FieldArray;
using base::FieldArray2;
using base::FieldArray3;
