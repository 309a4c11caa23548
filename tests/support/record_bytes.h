// Helpers for record layout tests: a scratch folder per test, files pre-filled with a marker byte,
// little-endian reads of raw file bytes at given offsets, the bytes a field is expected to hold, and
// checks that a record written through the record file puts those bytes, and only those, in place.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "base/record_file.h"

namespace record_bytes {

using Bytes = std::vector<std::uint8_t>;

// Bytes of a slot that a write must leave alone.
constexpr std::uint8_t kFill = 0xEE;

// A whole file in one read, as bytes or as a string (the tests that take a league's files before and
// after each write read many megabytes); a missing file reads as empty.
template <class Container = Bytes>
Container ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  Container bytes(static_cast<std::size_t>(in.tellg()), 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

inline Bytes ReadFileBytes(const std::string& path) { return ReadWholeFile<Bytes>(path); }

inline void WriteFileBytes(const std::string& path, const Bytes& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

// A scratch folder unique to this process and test, removed afterwards.
class RecordFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("rdd-records-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // Creates the file with `size` bytes of kFill.
  void prefill(const std::string& name, std::size_t size) const { put(name, Bytes(size, kFill)); }
  // Creates the file holding `data`.
  void put(const std::string& name, const Bytes& data) const { WriteFileBytes(path(name), data); }

  Bytes bytes(const std::string& name) const { return ReadFileBytes(path(name)); }

 private:
  std::filesystem::path dir_;
};

inline std::int16_t I16(const Bytes& b, std::size_t at) {
  return static_cast<std::int16_t>(b.at(at) | (b.at(at + 1) << 8));
}
inline std::int32_t I32(const Bytes& b, std::size_t at) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(b.at(at)) | (b.at(at + 1) << 8) |
                                   (b.at(at + 2) << 16) | (static_cast<std::uint32_t>(b.at(at + 3)) << 24));
}
inline double F64(const Bytes& b, std::size_t at) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | b.at(at + i);
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}
inline std::string Text(const Bytes& b, std::size_t at, std::size_t n) {
  return std::string(reinterpret_cast<const char*>(b.data()) + at, n);
}
// True when bytes [from, to) all hold kFill.
inline bool Untouched(const Bytes& b, std::size_t from, std::size_t to) {
  if (b.size() < to) return false;
  for (std::size_t i = from; i < to; ++i) {
    if (b[i] != kFill) return false;
  }
  return true;
}

// The two bytes of a 16-bit field, low byte first.
inline Bytes Le16(int v) {
  return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF)};
}
// The bytes of a text as stored, padded with blanks to `width` when one is given.
inline Bytes TextBytes(const std::string& s, std::size_t width = 0) {
  Bytes b(s.begin(), s.end());
  if (b.size() < width) b.resize(width, ' ');
  return b;
}

// Value-initialises an R over bytes that held kFill and tells whether every byte became 0.
template <class R>
bool ValueInitialisedIsZero() {
  std::vector<std::uint8_t> storage(sizeof(R), kFill);
  R* r = new (storage.data()) R{};
  const auto* p = reinterpret_cast<const std::uint8_t*>(r);
  for (std::size_t i = 0; i < sizeof(R); ++i) {
    if (p[i] != 0) return false;
  }
  return true;
}

// Writes the record to slot n through the record file and returns the file's bytes from that slot on.
template <class R>
Bytes WriteAndReadSlot(const std::string& path, std::size_t length, const R& r, int n) {
  {
    base::RecordFile file(path, length);
    file.writeRecord(n, r);
  }
  Bytes all = ReadFileBytes(path);
  const auto begin = static_cast<std::size_t>(n - 1) * length;
  EXPECT_GE(all.size(), begin + sizeof(R));
  if (all.size() < begin) return {};
  return Bytes(all.begin() + static_cast<std::ptrdiff_t>(begin), all.end());
}

// One field of an empty record set to a value, and the bytes it must hold at its file offset.
template <class R>
struct FieldCase {
  std::string name;
  std::size_t offset;
  Bytes expected;
  std::function<void(R&)> set;
};

// Each case sets one field of an empty record; on disk exactly the given bytes at the given offset
// become non-zero, so a field in the wrong place or an array indexed the wrong way shows.
template <class R>
void ExpectFieldsAtOffsets(const std::vector<FieldCase<R>>& cases, const std::string& path,
                           std::size_t length) {
  for (const FieldCase<R>& c : cases) {
    SCOPED_TRACE(c.name);
    R r{};
    c.set(r);
    const Bytes slot = WriteAndReadSlot(path, length, r, 2);
    ASSERT_GE(slot.size(), sizeof(R));
    for (std::size_t i = 0; i < sizeof(R); ++i) {
      const bool inField = i >= c.offset && i < c.offset + c.expected.size();
      ASSERT_EQ(slot[i], inField ? c.expected[i - c.offset] : 0) << "byte " << i;
    }
  }
}

// Bytes expected at a file offset of a record that has many fields set at once.
struct Placed {
  std::size_t offset;
  Bytes bytes;
};

// The record's `size` bytes at the start of `file` hold every placed run, and zero everywhere else.
inline void ExpectOnlyPlaced(const Bytes& file, std::size_t size, const std::vector<Placed>& expected) {
  ASSERT_GE(file.size(), size);
  Bytes whole(size, 0);
  for (const Placed& p : expected) {
    SCOPED_TRACE("offset " + std::to_string(p.offset));
    ASSERT_LE(p.offset + p.bytes.size(), whole.size());
    EXPECT_EQ(Bytes(file.begin() + static_cast<std::ptrdiff_t>(p.offset),
                    file.begin() + static_cast<std::ptrdiff_t>(p.offset + p.bytes.size())),
              p.bytes);
    std::copy(p.bytes.begin(), p.bytes.end(), whole.begin() + static_cast<std::ptrdiff_t>(p.offset));
  }
  std::size_t firstStray = whole.size();
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (file[i] != whole[i]) {
      firstStray = i;
      break;
    }
  }
  EXPECT_EQ(firstStray, whole.size()) << "a byte differs at offset " << firstStray;
}

// Fills a file of three slots with kFill, writes `r` to slot 2 and checks that every byte outside the
// record kept its value.
template <class R>
void ExpectWriteKeepsRestOfSlot(const std::string& path, std::size_t length, const R& r) {
  WriteFileBytes(path, Bytes(3 * length, kFill));
  WriteAndReadSlot(path, length, r, 2);
  const Bytes all = ReadFileBytes(path);
  ASSERT_EQ(all.size(), 3 * length);
  EXPECT_EQ(std::memcmp(all.data() + length, &r, sizeof(R)), 0);
  EXPECT_TRUE(Untouched(all, 0, length));
  EXPECT_TRUE(Untouched(all, length + sizeof(R), 3 * length));
}

}  // namespace record_bytes
