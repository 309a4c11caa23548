// Helpers for record layout tests: a scratch folder per test, files pre-filled with a marker byte, and
// little-endian reads of raw file bytes at given offsets.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

namespace record_bytes {

using Bytes = std::vector<std::uint8_t>;

// Bytes of a slot that a write must leave alone.
constexpr std::uint8_t kFill = 0xEE;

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
  void prefill(const std::string& name, std::size_t size) const {
    std::ofstream out(path(name), std::ios::binary);
    Bytes fill(size, kFill);
    out.write(reinterpret_cast<const char*>(fill.data()), static_cast<std::streamsize>(fill.size()));
  }

  Bytes bytes(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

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

}  // namespace record_bytes
