#include "storage/phrase_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/record_file.h"
#include "program/program.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::pair<int, int>, std::string>;  // (slot, variant) -> stored phrase

int RecordNumber(int slot, int variant) { return (slot - 1) * 20 + variant; }

// A blank phrase file of `records` records holding the given entries.
void WritePhraseFile(const std::string& path, const Entries& entries, int records = 6000) {
  std::string bytes(static_cast<std::size_t>(records) * 40, ' ');
  for (const auto& [key, text] : entries) {
    bytes.replace(static_cast<std::size_t>(RecordNumber(key.first, key.second) - 1) * 40, text.size(), text);
  }
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadRecord(const std::string& path, int record) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(record - 1) * 40);
  std::string text(40, '\0');
  in.read(text.data(), 40);
  return text;
}

std::string Padded(const std::string& text) { return text + std::string(40 - text.size(), ' '); }

class PhraseFileTest : public ::testing::Test {
 protected:
  PhraseFileTest() { p.folders.ProgramFolder = folder.path(); }
  std::string File(const std::string& name) const { return folder.file(name); }
  const std::string& At(int slot, int variant) const { return p.phrases.PhraseTable[slot][variant]; }
  const std::string& Builtin(int slot) const { return p.phrases.DefaultPhrases[slot]; }
  void UseFile(const std::string& name) { p.settings.QXsetup.PhraseFileName.set(name); }

  testsupport::TempFolder folder;
  Program p;
};

TEST_F(PhraseFileTest, FileNameRule) {
  struct Case {
    const char* setting;
    const char* fileOnDisk;  // holds the marker phrase
    const char* settingAfter;
  };
  const Case cases[] = {
      {"mine.txt", "ZQpbp.ZQp", "ZQpbp.ZQp"},
      {"", "ZQpbp.ZQp", "ZQpbp.ZQp"},
      {"ZQpbp", "ZQpbp.ZQp", "ZQpbp.ZQp"},
      {"custom.zqp", "custom.zqp", "custom.zqp"},
      {"Other.ZQP", "other.zqp", "Other.ZQP"},         // names match without regard to case
      {"  custom.zqp", "custom.zqp", "  custom.zqp"},  // opened without its blanks, stored with them
      // A name that would leave the program folder is invalid like one without the ending.
      {"../outside.zqp", "ZQpbp.ZQp", "ZQpbp.ZQp"},
      {"sub/inner.ZQP", "ZQpbp.ZQp", "ZQpbp.ZQp"},
  };
  for (const Case& c : cases) {
    testsupport::TempFolder root;
    std::string programFolder = root.file("program");
    fs::create_directories(programFolder + "/sub");
    WritePhraseFile(programFolder + "/" + c.fileOnDisk, {{{5, 2}, "marker"}});
    Program q;
    q.folders.ProgramFolder = programFolder;
    q.settings.QXsetup.PhraseFileName.set(c.setting);
    ZQLOAD::LoadPhraseTables(q);
    EXPECT_EQ(q.phrases.PhraseTable[5][2], "marker") << c.setting;
    EXPECT_EQ(q.settings.QXsetup.PhraseFileName.rtrimmed(), c.settingAfter) << c.setting;
    EXPECT_FALSE(fs::exists(root.file("outside.zqp"))) << c.setting;
    EXPECT_FALSE(fs::exists(programFolder + "/sub/inner.ZQP")) << c.setting;
  }
}

TEST_F(PhraseFileTest, AMissingReferenceFileIsWrittenAndAMissingPhraseFileIsCreatedEmpty) {
  UseFile("mine.zqp");
  ZQLOAD::LoadPhraseTables(p);
  ASSERT_TRUE(fs::exists(File("mine.zqp")));
  EXPECT_EQ(fs::file_size(File("mine.zqp")), 0u);
  EXPECT_EQ(At(5, 2), Builtin(5));
  EXPECT_EQ(fs::file_size(File("TRNQpbp")), 240000u);
  EXPECT_EQ(ReadRecord(File("TRNQpbp"), 1), Padded("passes to"));
  EXPECT_EQ(ReadRecord(File("TRNQpbp"), RecordNumber(253, 20)), Padded("for the win"));
  EXPECT_EQ(ReadRecord(File("TRNQpbp"), RecordNumber(254, 1)), Padded(""));
}

// A program folder that may not be written: the missing phrase file cannot be made, which ends the load
// with the error for its caller; the phrase table and the month names stay as they were, the built-in
// tables of the first step are filled.
TEST_F(PhraseFileTest, AMissingPhraseFileThatCannotBeMadeEndsTheLoad) {
  ZQLOAD::LoadPhraseTables(p);  // the reference file, complete
  UseFile("mine.zqp");
  p.phrases.PhraseTable[5][2] = "held before";
  p.phrases.MonthNames[1] = "held before";
  p.phrases.DefaultPhrases[5] = "";
  const testsupport::ChildResult run = testsupport::RunAsUserWhoCannotWrite(folder.path(), [&] {
    EXPECT_THROW(ZQLOAD::LoadPhraseTables(p), base::WriteRefused);
    EXPECT_EQ(At(5, 2), "held before");
    EXPECT_EQ(p.phrases.MonthNames[1], "held before");
    EXPECT_EQ(Builtin(5), "blocks it!");
  });
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  testsupport::ReportChildFailures(run);
  EXPECT_FALSE(fs::exists(File("mine.zqp")));
}

TEST_F(PhraseFileTest, ReferenceFileRewrittenOnlyWhenShort) {
  // An existing "TrnqPbp" is the same file as "TRNQpbp".
  std::ofstream(File("TrnqPbp"), std::ios::binary) << std::string(149999, 'x');
  ZQLOAD::LoadPhraseTables(p);
  EXPECT_EQ(fs::file_size(File("TrnqPbp")), 240000u);
  EXPECT_FALSE(fs::exists(File("TRNQpbp")));
  EXPECT_EQ(ReadRecord(File("TrnqPbp"), RecordNumber(147, 13)), Padded("didn't like that call"));

  std::ofstream(File("TrnqPbp"), std::ios::binary) << std::string(150000, 'x');
  ZQLOAD::LoadPhraseTables(p);
  EXPECT_EQ(fs::file_size(File("TrnqPbp")), 150000u);
  EXPECT_EQ(ReadRecord(File("TrnqPbp"), 1), std::string(40, 'x'));
}

TEST_F(PhraseFileTest, EmptyOrBlankFileGivesBuiltins) {
  for (bool blank : {false, true}) {
    if (blank) WritePhraseFile(File("ZQpbp.ZQp"), {});
    ZQLOAD::LoadPhraseTables(p);
    ASSERT_EQ(p.phrases.PhraseTable.size(), 301u);
    for (int v = 0; v <= 20; ++v) EXPECT_EQ(At(0, v), "");
    for (int s = 1; s <= 300; ++s) {
      EXPECT_EQ(At(s, 0), "");
      for (int v = 1; v <= 20; ++v) {
        std::string expected = (s == 208 && v == 4) ? "rebound straight to" : Builtin(s);
        ASSERT_EQ(At(s, v), expected) << s << "/" << v << (blank ? " blank" : " empty");
      }
    }
    EXPECT_EQ(At(254, 1), "");
    EXPECT_EQ(p.phrases.MonthNames[1], "September");
    EXPECT_EQ(p.phrases.OrdinalWords[22], "22nd");
  }
}

TEST_F(PhraseFileTest, VariantOneIsAlwaysBuiltin) {
  Entries entries{{{5, 1}, "swats it away"}};
  for (int v = 2; v <= 20; ++v) entries[{5, v}] = "own text " + std::to_string(v);
  WritePhraseFile(File("ZQpbp.ZQp"), entries);
  ZQLOAD::LoadPhraseTables(p);
  EXPECT_EQ(At(5, 1), "blocks it!");
  for (int v = 2; v <= 20; ++v) EXPECT_EQ(At(5, v), "own text " + std::to_string(v));
}

// Only the bytes past the end of the file count as blanks: a zero byte the file holds is a character of
// the phrase, which trailing-blank removal leaves.
TEST_F(PhraseFileTest, ZeroBytesInTheFileAreKeptAndBytesPastItsEndAreBlanks) {
  std::string bytes(static_cast<std::size_t>(RecordNumber(5, 3) - 1) * 40 + 3, ' ');
  const auto at = [](int variant) { return static_cast<std::size_t>(RecordNumber(5, variant) - 1) * 40; };
  bytes.replace(at(2), 40, std::string("abc") + std::string(37, '\0'));
  bytes.replace(at(3), 3, "xyz");                        // the file ends three bytes into the record
  bytes.replace(at(1) - 40, 40, std::string(40, '\0'));  // slot 4, variant 20
  std::ofstream(File("ZQpbp.ZQp"), std::ios::binary) << bytes;
  ZQLOAD::LoadPhraseTables(p);
  EXPECT_EQ(At(5, 2), std::string("abc") + std::string(37, '\0'));
  EXPECT_EQ(At(5, 3), "xyz");
  EXPECT_EQ(At(4, 20), std::string(40, '\0'));
  EXPECT_EQ(At(5, 4), Builtin(5));
}

TEST_F(PhraseFileTest, OldWordingsAreRepaired) {
  const std::string forty = "and a chance at four points on this play";  // 40 characters, no "!"
  ASSERT_EQ(forty.size(), 40u);
  struct Case {
    int slot, variant;
    std::string stored, loaded;  // loaded "=" means the slot's built-in phrase
  };
  const std::vector<Case> cases = {
      {102, 2, "that was a great lay-up", "that was a great layup"},
      {102, 3, "nice Layup", "nice layup"},
      // A cut keeps the first (trimmed length - n) characters of the entry as stored: leading blanks
      // count at the front and not in the length.
      {102, 4, "  a quick lay-up", "  a quiclayup"},
      {108, 3, " nice Layup", " nicelayup"},
      {120, 4, "   blows the lay-up!", "   blows tlayup!"},
      {108, 2, "spinning lay-up", "spinning layup"},
      {120, 2, "blows the lay-up", "blows the layup"},
      {120, 3, "misses the lay-up!", "misses the layup!"},
      {119, 5, "blocked shot", "="},
      {208, 4, "something else", "rebound straight to"},
      {221, 2, "four point play opportunity!", "="},
      {221, 3, "and one more", "and one more!"},
      {221, 4, forty, forty.substr(0, 39) + "!"},
      {93, 2, "stepped out", "out of bounds"},
      {93, 3, "his foot was out", "out of bounds"},
      {93, 4, "dribbled it off", "out of bounds"},
      {93, 5, "right off him", "out of bounds"},
      {93, 6, "lost the handle", "lost the handle"},
      {223, 2, "Eurosteps in", "="},
      {98, 2, "that's that ball game folks", "that's the game"},
      {249, 2, "gives it up", "="},
      {250, 2, "comes over", "="},
      {41, 6, "quick release", "shoots a quick jumper"},
      {41, 7, "quick release", "quick release"},
      {37, 5, "defended by nobody", "fires a three"},
      {37, 6, "defended by nobody", "defended by nobody"},
      {42, 2, "rebound and in", "tips it in"},
      {42, 3, "beautiful tip", "tips it in"},
      {77, 2, "followed by", "defended by"},
      {77, 3, "chased by", "defended by"},
      {77, 4, "watched by", "defended by"},
      {128, 2, "barks orders", "sets up the offense"},
      {161, 3, "barks at them", "sets up the offense"},
      {40, 9, "a blur to the rim", "a blur to the rim"},
      {40, 10, " a blur to the rim", "drives to the hoop"},
      {106, 2, " hesitates", "fakes"},
      {183, 2, "bam", "="},
      {191, 2, "pull", "="},
      {191, 3, "pull up", "pull up"},
      {190, 2, "pull up 3", "="},
      {190, 3, "pulls up 3!", "pulls up 3!"},
      {20, 20, "muscling in", "in the paint"},
      {20, 19, "muscling in", "muscling in"},
      {147, 13, "doesn't loke that call", "doesn't like that call"},
      {147, 12, "doesn't loke that call", "doesn't loke that call"},
  };
  Entries entries;
  for (const Case& c : cases) entries[{c.slot, c.variant}] = c.stored;
  WritePhraseFile(File("ZQpbp.ZQp"), entries);
  ZQLOAD::LoadPhraseTables(p);
  for (const Case& c : cases) {
    EXPECT_EQ(At(c.slot, c.variant), c.loaded == "=" ? Builtin(c.slot) : c.loaded)
        << c.slot << "/" << c.variant << " " << c.stored;
  }

  // The repairs are stable: saving and loading again changes nothing.
  auto before = p.phrases.PhraseTable;
  ZQLOAD::SavePhraseFile(p);
  ZQLOAD::LoadPhraseTables(p);
  EXPECT_EQ(p.phrases.PhraseTable, before);
}

TEST_F(PhraseFileTest, AllAloneSetsTheOpenJumpShotWordings) {
  WritePhraseFile(File("ZQpbp.ZQp"), {{{74, 2}, "all alone out there"}, {{74, 12}, "mine"}});
  ZQLOAD::LoadPhraseTables(p);
  for (int v = 1; v <= 10; ++v) EXPECT_EQ(At(74, v), "open jump shot") << v;
  for (int v = 11; v <= 15; ++v) EXPECT_EQ(At(74, v), "wide open jump shot") << v;
  for (int v = 16; v <= 20; ++v) EXPECT_EQ(At(74, v), "wide open jumper") << v;
}

TEST_F(PhraseFileTest, Slot201DecidesTheOldPassWordings) {
  for (const char* variant2 : {"passes it", "hands it to"}) {
    bool old = std::string(variant2) == "passes it";
    WritePhraseFile(File("ZQpbp.ZQp"),
                    {{{201, 2}, variant2}, {{230, 7}, "ice cold"}, {{250, 20}, "sets one"}});
    ZQLOAD::LoadPhraseTables(p);
    EXPECT_EQ(At(201, 2), old ? Builtin(201) : variant2);
    EXPECT_EQ(At(230, 7), old ? Builtin(230) : "ice cold");
    EXPECT_EQ(At(250, 20), old ? Builtin(250) : "sets one");
    EXPECT_EQ(At(251, 2), Builtin(251));
  }
}

TEST_F(PhraseFileTest, SaveThenLoadRoundTrip) {
  UseFile(" custom.zqp ");
  ZQLOAD::LoadPhraseTables(p);
  auto& table = p.phrases.PhraseTable;
  const std::string longText = "this phrase is far longer than forty characters";
  table[5][1] = "edited variant one";
  table[5][3] = "swats it into the stands";
  table[60][20] = longText;
  table[208][4] = "edited";
  table[270][2] = "a spare slot";
  table[12][7] = "au café";  // one byte a character on disk
  auto expected = table;
  expected[5][1] = "blocks it!";
  expected[60][20] = longText.substr(0, 40);
  expected[208][4] = "rebound straight to";

  ZQLOAD::SavePhraseFile(p);
  EXPECT_EQ(fs::file_size(File("custom.zqp")), 240000u);
  EXPECT_EQ(ReadRecord(File("custom.zqp"), RecordNumber(5, 1)), Padded("edited variant one"));
  EXPECT_EQ(ReadRecord(File("custom.zqp"), RecordNumber(12, 7)), Padded("au caf\xE9"));

  Program q;
  q.folders.ProgramFolder = folder.path();
  q.settings.QXsetup.PhraseFileName.set(" custom.zqp ");
  ZQLOAD::LoadPhraseTables(q);
  EXPECT_EQ(q.phrases.PhraseTable, expected);
  EXPECT_EQ(q.settings.QXsetup.PhraseFileName.rtrimmed(), " custom.zqp");

  // A second load gives exactly the same tables as the first.
  auto first = q.phrases;
  ZQLOAD::LoadPhraseTables(q);
  EXPECT_EQ(q.phrases.PhraseTable, first.PhraseTable);
  EXPECT_EQ(q.phrases.DefaultPhrases, first.DefaultPhrases);
  EXPECT_EQ(q.phrases.MonthNames, first.MonthNames);
}

TEST_F(PhraseFileTest, SaveKeepsRecordsBeyondTheTable) {
  WritePhraseFile(File("ZQpbp.ZQp"), {{{5, 2}, "old text"}, {{301, 5}, "extra record"}}, 6010);
  ZQLOAD::LoadPhraseTables(p);
  p.phrases.PhraseTable[5][2] = "new text";
  ZQLOAD::SavePhraseFile(p);
  EXPECT_EQ(fs::file_size(File("ZQpbp.ZQp")), 240400u);
  EXPECT_EQ(ReadRecord(File("ZQpbp.ZQp"), RecordNumber(5, 2)), Padded("new text"));
  EXPECT_EQ(ReadRecord(File("ZQpbp.ZQp"), RecordNumber(301, 5)), Padded("extra record"));
}

TEST_F(PhraseFileTest, SaveRefusesANameOutsideTheProgramFolder) {
  ZQLOAD::LoadPhraseTables(p);
  for (const char* name : {"../outside.zqp", "", "sub/x.zqp"}) {
    UseFile(name);
    EXPECT_THROW(ZQLOAD::SavePhraseFile(p), base::FileError) << name;
  }
  EXPECT_FALSE(fs::exists(fs::path(folder.path()).parent_path() / "outside.zqp"));
}

}  // namespace
