#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/fixed_text.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/rng.h"
#include "support/temp_folder.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(FixedText, ConvertsBetweenUtf8AndWindows1252) {
  FixedText<6> t{};
  t.set("Müller");
  EXPECT_EQ(std::string(t.bytes, 6), "M\xFCller");
  EXPECT_EQ(t.str(), "Müller");
  t.set("€ab");
  EXPECT_EQ(static_cast<unsigned char>(t.bytes[0]), 0x80);
  EXPECT_EQ(t.str(), "€ab   ");
  EXPECT_EQ(t.rtrimmed(), "€ab");
  t.set("日本");  // not in Windows-1252
  EXPECT_EQ(t.trimmed(), "??");
  t.set("toolongtext");
  EXPECT_EQ(t.str(), "toolon");
  t.set("  x ");
  EXPECT_EQ(t.trimmed(), "x");
  FixedText<4> zero{};
  EXPECT_EQ(zero.str(), "    ");  // never-written bytes read as blanks
  EXPECT_TRUE(zero.isBlank());
}

TEST(RecordFile, SlotsZerosPastTheEndAndTheRestOfASlotKept) {
  testsupport::TempFolder dir;
  std::string path = dir.file("DATA");
  {
    base::RecordFile f(path, 10);  // created empty
    EXPECT_EQ(f.length(), 0u);
    char buf[10];
    std::memset(buf, 7, sizeof buf);
    f.read(3, buf, sizeof buf);
    for (char c : buf) EXPECT_EQ(c, 0);
    f.write(2, "ABCDEFGHIJ", 10);
    f.write(2, "xy", 2);  // only the first two bytes of slot 2 change
    EXPECT_EQ(f.slotCount(), 2);
  }
  std::string bytes = ReadAll(path);
  ASSERT_EQ(bytes.size(), 20u);
  EXPECT_EQ(bytes.substr(0, 10), std::string(10, '\0'));
  EXPECT_EQ(bytes.substr(10), "xyCDEFGHIJ");
  {
    base::RecordFile f(path, 10);
    char part[15];
    f.read(2, part, 15);  // a record longer than what is left: the rest reads as zeros
    EXPECT_EQ(std::string(part, 10), "xyCDEFGHIJ");
    EXPECT_EQ(std::string(part + 10, 5), std::string(5, '\0'));
  }
}

TEST(RecordFile, NamesAreMatchedWithoutRegardToCase) {
  testsupport::TempFolder dir;
  std::filesystem::create_directories(dir.file("Seasons/My League"));
  { std::ofstream(dir.file("Seasons/My League/ZQTEAMS")) << "x"; }
  EXPECT_EQ(base::ResolveCase(dir.file("seasons/my league/zqteams")), dir.file("Seasons/My League/ZQTEAMS"));
  EXPECT_EQ(base::FileLength(dir.file("SEASONS/MY LEAGUE/zqTeams")), 1u);
  // A name that matches nothing is kept for creation, below the matched folders.
  EXPECT_EQ(base::ResolveCase(dir.file("seasons/New")), dir.file("Seasons/New"));
}

TEST(RecordFile, WholeFileRewriteReplacesTheFileAndCanKeepOldBytes) {
  testsupport::TempFolder dir;
  std::string path = dir.file("SKED");
  { std::ofstream(path, std::ios::binary) << "0123456789"; }
  base::RewriteRecordFile(path, 5, true, [](base::RecordFile& f) { f.write(1, "ab", 2); });
  EXPECT_EQ(ReadAll(path), "ab23456789");
  base::RewriteRecordFile(path, 5, false, [](base::RecordFile& f) { f.write(2, "cd", 2); });
  EXPECT_EQ(ReadAll(path), std::string(5, '\0') + "cd");
  EXPECT_FALSE(std::filesystem::exists(path + ".new~"));
  // A builder that fails leaves the old file whole.
  EXPECT_THROW(
      base::RewriteRecordFile(path, 5, false, [](base::RecordFile&) { throw base::FileError("disk full"); }),
      base::FileError);
  EXPECT_EQ(ReadAll(path), std::string(5, '\0') + "cd");
}

TEST(Paths, BareNamesAndStoredWindowsPaths) {
  for (const char* ok : {"Sked.skd", "My Sked.skd", "a..b"}) EXPECT_TRUE(base::IsBareFileName(ok)) << ok;
  for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "C:x", "/etc/passwd"})
    EXPECT_FALSE(base::IsBareFileName(bad)) << bad;
  EXPECT_EQ(base::ConvertStoredPath("C:\\veltro-data\\basketball\\Seasons\\1986", "/h/data"),
            "/h/data/Seasons/1986");
  EXPECT_EQ(base::ConvertStoredPath("D:\\Other\\..\\..\\..\\x", "/h/data"), "/h/data/x");
  EXPECT_EQ(base::ConvertStoredPath("plain.jpg", "/h/data"), "plain.jpg");
  EXPECT_EQ(base::LastComponent("/a/b/League/"), "League");
}

TEST(Rng, FractionsInUnitIntervalAndScriptedDrawsFirst) {
  base::Rng rng(42);
  for (int i = 0; i < 10000; ++i) {
    float f = rng.next();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
  }
  rng.script({0.25f, 0.75f});
  EXPECT_EQ(rng.next(), 0.25f);
  EXPECT_EQ(rng.next(), 0.75f);
  base::Rng a(7), b(7);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.next(), b.next());
}
