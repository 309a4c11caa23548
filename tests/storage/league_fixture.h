// A Program on a temporary data root with one league folder (DataRoot/Seasons/Test League), with
// helpers to write records into the league's files and read their bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "support/record_bytes.h"
#include "support/temp_folder.h"

namespace league_test {

using Bytes = std::vector<std::uint8_t>;

class LeagueTest : public ::testing::Test {
 protected:
  LeagueTest() {
    p.folders.DataRoot = base::JoinPath(root.path(), "veltro-data/basketball");
    p.folders.LeagueFolder = base::JoinPath(p.folders.DataRoot, "Seasons/Test League");
    std::filesystem::create_directories(p.folders.LeagueFolder);
  }

  std::string file(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }

  template <class R>
  void writeRecord(const std::string& name, std::size_t length, int n, const R& record) const {
    base::RecordFile f(file(name), length);
    f.writeRecord(n, record);
  }
  template <class R>
  R readRecord(const std::string& name, std::size_t length, int n) const {
    R record{};
    base::RecordFile f(file(name), length);
    f.readRecord(n, record);
    return record;
  }

  static void WriteBytes(const std::string& path, const Bytes& data) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  }
  static Bytes ReadBytes(const std::string& path) { return record_bytes::ReadFileBytes(path); }

  testsupport::TempFolder root;
  Program p;
};

}  // namespace league_test
