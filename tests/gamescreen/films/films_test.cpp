#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "gamescreen/films/film_capture.h"
#include "gamescreen/films/film_viewer.h"
#include "gamescreen/playbyplay/pbp_screen.h"
#include "gamescreen/playbyplay/show_pbp.h"
#include "storage/film_file.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"
#include "support/temp_folder.h"

namespace {

using base::Ix;

void SetLines(Program& p, int count) {
  for (int line = 1; line <= count; ++line) {
    p.session.narration.PbpLines[Ix(line)] = "  line " + std::to_string(line) + "  ";
    p.session.narration.PbpLineCode[Ix(line)] = static_cast<std::int16_t>(line % 3);
  }
  p.session.narration.PbpLineCount = static_cast<std::int16_t>(count);
}

TEST(FilmCaptureTest, APlayOfMoreThan30LinesTakesTwoRecords) {
  Program p;
  p.teamSlots.SlotTeam[Side::Visitor] = 1;
  p.teamSlots.SlotTeam[Side::Home] = 2;
  p.league.Teams[1].City.set("A Very Long Team Name");
  p.session.game.Score[Side::Visitor] = 300;  // kept within a byte
  p.session.game.GameClock = 3074;
  SetLines(p, 35);
  ZQshowPBP::CaptureFilmPlay(p);
  const auto& film = p.session.postgame.FilmPlays;
  ASSERT_EQ(p.session.postgame.FilmPlayCount, 2);
  EXPECT_EQ(film[1].LineCount, 35);
  EXPECT_EQ(film[1].Lines[30].trimmed(), "line 30");
  EXPECT_EQ(film[1].LineCodes[2], 2);
  EXPECT_EQ(film[1].TeamNames[1].str(), "A Very Long Tea");
  EXPECT_EQ(film[1].PlayScores[1], 255);
  EXPECT_EQ(film[1].Marker, 99);
  EXPECT_EQ(film[2].LineCount, 5);
  EXPECT_EQ(film[2].Lines[1].trimmed(), "line 31");
  EXPECT_EQ(static_cast<int>(film[2].PlayClock), 3074);
  SetLines(p, 30);
  ZQshowPBP::CaptureFilmPlay(p);
  EXPECT_EQ(p.session.postgame.FilmPlayCount, 3);
}

TEST(FilmCaptureTest, OnceTheFilmHolds500RecordsEachFurtherRecordOverwritesRecord500) {
  Program p;
  p.session.postgame.FilmPlayCount = 499;
  SetLines(p, 35);  // its first record is the 500th, its second the 501st
  ZQshowPBP::CaptureFilmPlay(p);
  EXPECT_EQ(p.session.postgame.FilmPlayCount, 500);
  EXPECT_EQ(p.session.postgame.FilmPlays[500].LineCount, 5);
  EXPECT_EQ(p.session.postgame.FilmPlays[500].Lines[1].trimmed(), "line 31");
  SetLines(p, 2);
  ZQshowPBP::CaptureFilmPlay(p);
  EXPECT_EQ(p.session.postgame.FilmPlayCount, 500);
  EXPECT_EQ(p.session.postgame.FilmPlays[500].LineCount, 2);
  EXPECT_EQ(p.session.postgame.FilmPlays[500].Lines[1].trimmed(), "line 1");
}

// The second record of a long play fills only its first 20 lines and codes: once the film is full it
// overwrites record 500, the first record of the same play, whose lines 21 to 30 stay behind.
TEST(FilmCaptureTest, TheSecondRecordOfAPlayLeavesItsLastTenLinesAsTheyWere) {
  Program p;
  SetLines(p, 1);
  for (int play = 1; play <= 499; ++play) ZQshowPBP::CaptureFilmPlay(p);
  SetLines(p, 50);
  ZQshowPBP::CaptureFilmPlay(p);
  ASSERT_EQ(p.session.postgame.FilmPlayCount, 500);
  const FilmPlayRecord& last = p.session.postgame.FilmPlays[500];
  EXPECT_EQ(last.LineCount, 20);
  EXPECT_EQ(last.Lines[1].trimmed(), "line 31");
  EXPECT_EQ(last.Lines[20].trimmed(), "line 50");
  EXPECT_EQ(last.LineCodes[20], 50 % 3);
  EXPECT_EQ(last.Lines[21].trimmed(), "line 21");
  EXPECT_EQ(last.Lines[30].trimmed(), "line 30");
  EXPECT_EQ(last.LineCodes[22], 22 % 3);
}

TEST(FilmCaptureTest, TheInternetClientRecordsNoFilm) {
  Program p;
  p.exchange.NetClientSide = true;
  p.session.game.FastMode = 1;
  SetLines(p, 2);
  ZQshowPBP::PbpScreen screen;
  ZQshowPBP::ShowPlayByPlay(p, screen);
  EXPECT_EQ(p.session.postgame.FilmPlayCount, 0);
}

class FilmFileTest : public ::testing::Test {
 protected:
  FilmFileTest() { p.folders.LeagueFolder = folder.path(); }
  testsupport::TempFolder folder;
  Program p;
};

TEST_F(FilmFileTest, ACurrentFilmIsWrittenAndReadBack) {
  for (int play = 1; play <= 3; ++play) {
    SetLines(p, play);
    ZQshowPBP::CaptureFilmPlay(p);
  }
  ZQshowPBP::WriteFilm(p, "Game.flm");
  const auto bytes = record_bytes::ReadFileBytes(folder.file("Game.flm"));
  ASSERT_EQ(bytes.size(), 2000u * 2 + 1869);
  EXPECT_EQ(bytes[1867] | bytes[1868] << 8, 2017);
  EXPECT_EQ(bytes[4000 + 1867] | bytes[4000 + 1868] << 8, 2017);
  EXPECT_EQ(bytes[2000 + 35], 2);  // the line count of play 2

  // A shorter film written over it keeps the old plays behind its own, and the reader shows them.
  p.session.postgame.FilmPlayCount = 1;
  ZQshowPBP::WriteFilm(p, "Game.flm");
  EXPECT_EQ(record_bytes::ReadFileBytes(folder.file("Game.flm")).size(), 2000u * 2 + 1869);

  std::ofstream(folder.file("notes.txt")) << "x";
  EXPECT_EQ(ZQGameFilmsList::FilmFiles(p), std::vector<std::string>{"Game.flm"});
  EXPECT_EQ(ZQGameFilmsList::FolderLabel(p), "Games in " + folder.path());
  p.session.postgame.FilmPlays.clear();
  ASSERT_TRUE(ZQGameFilmsList::File1_DblClick(p, "Game.flm"));
  EXPECT_EQ(p.pbp.FilmVersion, 2017);
  EXPECT_EQ(p.session.postgame.FilmPlayCount, 3);
  EXPECT_THROW(ZQshowPBP::WriteFilm(p, "../Game.flm"), base::FileError);
  EXPECT_FALSE(ZQGameFilmsList::File1_DblClick(p, "../Game.flm"));
}

TEST_F(FilmFileTest, AnOlderFilmIsReadIntoTheOlderTable) {
  {
    base::RecordFile file(folder.file("Old.flm"), kOldFilmRecordLength);
    for (int play = 1; play <= 3; ++play) {
      FilmPlayRecordOld r{};
      r.LineCount = static_cast<std::uint8_t>(play);
      r.Lines[1].set("old line " + std::to_string(play));
      r.PlayClock = 600;
      file.write(play, &r, sizeof r);
    }
  }
  EXPECT_EQ(std::filesystem::file_size(folder.file("Old.flm")), 1000u * 2 + 959);
  ASSERT_TRUE(ZQGameFilmsList::File1_DblClick(p, "Old.flm"));
  EXPECT_NE(p.pbp.FilmVersion, 2017);
  ASSERT_EQ(p.session.postgame.FilmPlayCount, 3);
  EXPECT_EQ(p.pbp.FilmPlaysOld[3].Lines[1].trimmed(), "old line 3");

  ZQFILM::FilmViewer v;
  ZQFILM::Form_Activate(p, v);
  ZQFILM::LastPlayCommand_Click(p, v);
  EXPECT_EQ(v.View.PlayLabel, " 3 of  3");
  EXPECT_EQ(v.View.ClockLabel, " 1:00");
  EXPECT_EQ(v.View.Lines.size(), 4u + 3 + 1);
  EXPECT_EQ(v.View.Lines[4], "  " + numtext::LeftField("old line 3", 45));
}

// An older film built byte by byte at the layout's offsets: two plays, the second written to its packed
// length, read field by field; a file with 2017 at bytes 1867-1868 is read as a current film.
TEST_F(FilmFileTest, TheOlderLayoutIsReadFromItsOffsets) {
  std::vector<char> bytes(1000 + 959, ' ');
  auto put = [&](std::size_t at, const std::string& text) {
    std::copy(text.begin(), text.end(), &bytes[at]);
  };
  for (std::size_t play : {0u, 1000u}) {
    put(play + 0, "Old Town");
    put(play + 15, "Far City");
    bytes[play + 30] = 4;                               // period
    bytes[play + 31] = static_cast<char>(3074 & 0xFF);  // clock, little-endian
    bytes[play + 32] = static_cast<char>(3074 >> 8);
    bytes[play + 33] = 101;  // scores
    bytes[play + 34] = 99;
    bytes[play + 35] = 2;  // line count
    put(play + 36, "first line");
    put(play + 36 + 45, "second line");
    bytes[play + 936] = 99;
    bytes[play + 937] = 1;
    bytes[play + 957] = 7;  // the older version word
    bytes[play + 958] = 0;
  }
  std::ofstream(folder.file("Byte.flm"), std::ios::binary)
      .write(bytes.data(), static_cast<long>(bytes.size()));
  ASSERT_TRUE(ZQGameFilmsList::File1_DblClick(p, "Byte.flm"));
  EXPECT_EQ(p.pbp.FilmVersion, 0x2020);  // bytes 1867-1868 fall in the second play's lines: blanks
  ASSERT_EQ(p.session.postgame.FilmPlayCount, 2);
  const FilmPlayRecordOld& r = p.pbp.FilmPlaysOld[2];
  EXPECT_EQ(r.TeamNames[2].str(), "Far City       ");
  EXPECT_EQ(r.PlayPeriod, 4);
  EXPECT_EQ(static_cast<int>(r.PlayClock), 3074);
  EXPECT_EQ(r.PlayScores[1], 101);
  EXPECT_EQ(r.LineCount, 2);
  EXPECT_EQ(r.Lines[2].trimmed(), "second line");
  EXPECT_EQ(r.CaptureMarker, 99);
  EXPECT_EQ(r.LineCodes[1], 1);
  EXPECT_EQ(static_cast<int>(r.RecordVersion), 7);

  bytes[1867] = static_cast<char>(0xE1);
  bytes[1868] = 0x07;
  std::ofstream(folder.file("Byte.flm"), std::ios::binary)
      .write(bytes.data(), static_cast<long>(bytes.size()));
  ASSERT_TRUE(ZQGameFilmsList::File1_DblClick(p, "Byte.flm"));
  EXPECT_EQ(p.pbp.FilmVersion, 2017);
  EXPECT_EQ(p.session.postgame.FilmPlayCount, 1);
}

TEST(FilmCountTest, ThePlayCountComesFromTheLengthAndIsClampedToTheTable) {
  EXPECT_EQ(ZQshowPBP::FilmPlayCountFor(2000 * 4 + 1869, 2000), 5);
  EXPECT_EQ(ZQshowPBP::FilmPlayCountFor(199, 2000), 0);
  EXPECT_EQ(ZQshowPBP::FilmPlayCountFor(200, 2000), 1);
  EXPECT_EQ(ZQshowPBP::FilmPlayCountFor(99, 1000), 0);
  EXPECT_EQ(ZQshowPBP::FilmPlayCountFor(2000ull * 5000, 2000), 1500);
}

TEST(FilmViewerTest, ButtonsMoveTheScrollBarWhichShowsThePlay) {
  Program p;
  p.pbp.FilmVersion = 2017;
  p.session.postgame.FilmPlays.resize(4);
  p.session.postgame.FilmPlayCount = 3;
  for (int i = 1; i <= 3; ++i)
    p.session.postgame.FilmPlays[Ix(i)].PlayClock = static_cast<std::int16_t>(600 * i);
  ZQFILM::FilmViewer v;
  ZQFILM::Form_Activate(p, v);
  EXPECT_EQ(v.ScrollValue, 0);  // the first showing: the bar had no range yet
  EXPECT_EQ(v.View.PlayLabel, " 1 of  3");
  ZQFILM::NextPlayCommand_Click(p, v);
  EXPECT_EQ(v.CurrentPlay, 1);
  ZQFILM::NextPlayCommand_Click(p, v);
  EXPECT_EQ(v.View.ClockLabel, " 2:00");
  ZQFILM::LastPlayCommand_Click(p, v);
  ZQFILM::NextPlayCommand_Click(p, v);
  EXPECT_EQ(v.CurrentPlay, 3);
  ZQFILM::Form_Activate(p, v);
  EXPECT_EQ(v.CurrentPlay, 1);
  EXPECT_EQ(v.ScrollValue, 1);
  ZQFILM::PreviousPlayCommand_Click(p, v);
  EXPECT_EQ(v.ScrollValue, 0);
  EXPECT_EQ(v.View.PlayLabel, " 1 of  3");
  EXPECT_EQ(ZQFILM::ClockText(0), " 0:00");
  EXPECT_EQ(ZQFILM::ClockText(7200), " 12:00");
  EXPECT_EQ(ZQFILM::ClockText(3074), " 5:07");

  // A film of no plays: nothing shown, no button offered.
  p.session.postgame.FilmPlayCount = 0;
  ZQFILM::Form_Activate(p, v);
  EXPECT_FALSE(v.View.ButtonsEnabled);
  EXPECT_TRUE(v.View.Lines.empty());
  ZQFILM::FirstPlayCommand_Click(p, v);
  EXPECT_EQ(v.ScrollValue, 0);
}

// Presents every play on no screen and keeps what each film record should hold.
class RecordingCapture final : public GamePresentation {
 public:
  std::vector<std::vector<std::string>> records;
  void RefreshGameScreen(Program&) override {}
  void ShowPlayByPlay(Program& p) override {
    capture.ShowPlayByPlay(p);
    const NarrationState& n = p.session.narration;
    const int count = std::min<int>(n.PbpLineCount, 50);
    for (int first = 1; first <= count; first += 30) {
      std::vector<std::string> lines;
      for (int line = first; line <= std::min(count, first + 29); ++line)
        lines.push_back(numtext::Trim(numtext::Left(numtext::Trim(n.PbpLines[Ix(line)]), 60)));
      records.push_back(lines);
    }
  }
  void PlaceCourtMarkers(Program&) override {}
  void PlayCrowdSound(Program&, int) override {}
  void SpeakText(Program&, std::string_view) override {}
  void SendUpdate(Program&) override {}
  void HideReplayFrame(Program&) override {}
  ZQshowPBP::FilmCapturePresentation capture;
};

using fixture_league::FixtureLeagueTest;

TEST_F(FixtureLeagueTest, AFilmedGameIsReplayedPlayByPlayWithTheLinesItProduced) {
  p.rng.seed(3301);
  auto owned = std::make_unique<RecordingCapture>();
  RecordingCapture& rec = *owned;
  p.presentation = std::move(owned);
  p.session.flags.GameType = GameType::Exhibition;
  fixture_league::PlayLoadedComputerGame(p);
  ASSERT_TRUE(p.session.game.GameOver);
  ASSERT_GT(rec.records.size(), 100u);
  ASSERT_LE(rec.records.size(), 500u);
  ASSERT_EQ(p.session.postgame.FilmPlayCount, static_cast<int>(rec.records.size()));
  ZQshowPBP::WriteFilm(p, "Filmed.flm");

  p.session.postgame.FilmPlays.clear();
  ASSERT_TRUE(ZQGameFilmsList::File1_DblClick(p, "Filmed.flm"));
  ASSERT_EQ(p.session.postgame.FilmPlayCount, static_cast<int>(rec.records.size()));
  ZQFILM::FilmViewer v;
  ZQFILM::Form_Activate(p, v);
  for (std::size_t play = 0; play < rec.records.size(); ++play) {
    ZQFILM::HScroll_Change(p, v, static_cast<int>(play) + 1);
    std::vector<std::string> shown;
    for (std::size_t i = 4; i + 1 < v.View.Lines.size(); ++i) shown.push_back(numtext::Trim(v.View.Lines[i]));
    // The first record of a long play counts all its lines; the viewer shows its 30.
    ASSERT_EQ(shown, rec.records[play]) << "play " << play + 1;
  }
}

}  // namespace
