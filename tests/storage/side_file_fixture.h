// A Program on a temporary league folder, with helpers to pre-fill files and read their bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program/program.h"
#include "support/record_bytes.h"
#include "support/temp_folder.h"

namespace side_files_test {

using record_bytes::Bytes;
using record_bytes::kFill;

class SideFileTest : public ::testing::Test {
 protected:
  SideFileTest() { p.folders.LeagueFolder = league.path(); }

  // Creates the league file `name` with `size` bytes of record_bytes::kFill.
  void prefill(const std::string& name, std::size_t size) const {
    Write(league.file(name), Bytes(size, kFill));
  }

  Bytes bytes(const std::string& name) const { return Read(league.file(name)); }

  static void Write(const std::string& path, const Bytes& data) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  }
  static Bytes Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  testsupport::TempFolder league;
  Program p;
};

}  // namespace side_files_test
