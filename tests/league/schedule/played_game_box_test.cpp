#include "league/schedule/played_game_box.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "storage/report_output/report_file.h"
#include "support/fixture_league.h"
#include "support/recording_report_windows.h"

namespace {

using ZQSCHEDULE::BoxClock;

template <std::size_t N>
FixedText<N> Text(const char* text) {
  FixedText<N> out{};
  out.set(text);
  return out;
}

class PlayedGameBoxTest : public fixture_league::FixtureLeagueTest {
 protected:
  PlayedGameBoxTest() {
    for (int g = 1; g <= 2; ++g) {
      ScheduleGameRecord& e = p.league.Schedule[g];
      e.Teams[1] = 1;
      e.Teams[2] = 2;
      e.Month = 11;
      e.Day = static_cast<std::uint8_t>(g);
      e.Status.set("U");
    }
    p.league.ScheduleCount = 2;
    p.settings.QXsetup.BoxScoringPlays = 1;
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::vector<std::string> ReportLines() const { return testsupport::ReportFileLines(p); }
  // A box record of two text lines and the given scoring plays, as the box load leaves them.
  void SetBox(const std::vector<ScoringPlayEntry>& plays) {
    BoxScoreRecord& box = p.session.box.BoxScores;
    box.TextLineCount = 2;
    box.TextLines[1] = Text<85>("Atlanta 88 at Boston 91");
    box.TextLines[2] = Text<85>("");
    box.TeamAbbreviations[1] = Text<3>("ATL");
    box.TeamAbbreviations[2] = Text<3>("BO");
    box.PlayerNames(4, 1) = Text<15>("Smith");
    box.PlayerNames(30, 2) = Text<15>("Abercrombie-Fit");
    p.session.log.ScoringPlayCount = static_cast<int>(plays.size());
    for (std::size_t i = 0; i < plays.size(); ++i) p.session.log.ScoringPlays[i + 1] = plays[i];
  }
  static ScoringPlayEntry Play(int scorer, int side, int v, int h, int quarter, int clock, char code,
                               int points) {
    ScoringPlayEntry e{};
    e.Scorer = static_cast<std::uint8_t>(scorer);
    e.ScoringSide = static_cast<std::uint8_t>(side);
    e.VisitorScore = static_cast<std::uint8_t>(v);
    e.HomeScore = static_cast<std::uint8_t>(h);
    e.Quarter = static_cast<std::uint8_t>(quarter);
    e.ClockTenths = static_cast<std::int16_t>(clock);
    e.ShotCode.bytes[0] = code;
    e.ScorerPoints = static_cast<std::uint8_t>(points);
    return e;
  }
};

TEST_F(PlayedGameBoxTest, TheSummaryLinesUpUnderItsHeader) {
  SetBox({Play(4, 1, 2, 0, 1, 7050, 'K', 2), Play(30, 2, 2, 3, 1, 653, 'k', 3),
          Play(4, 1, 5, 3, 2, 453, '3', 5), Play(30, 2, 88, 91, 4, 4, 'F', 31),
          Play(4, 1, 90, 91, 5, 53, 'Z', 7)});
  const std::vector<std::string> editor = {
      "Atlanta 88 at Boston 91",
      "",
      " Q   Time ATL-BO  Scoring",
      " 1  11:45   2-0   ATL Smith 2            Dunk        ",
      " 1 1:05.3   2-3   BO  Abercrombie-Fit 3  Off-Reb-Dunk",
      " 2   45.3   5-3   ATL Smith 5            Three       ",
      " 4   00.4  88-91  BO  Abercrombie-Fit 31 Free Throw  ",
      " 5   05.3  90-91  ATL Smith 7            Z",
  };
  EXPECT_EQ(ZQSCHEDULE::PlayedGameBoxLines(p, BoxClock::Editor), editor);
  // The auto-play window without tenths.
  const auto autoPlay = ZQSCHEDULE::PlayedGameBoxLines(p, BoxClock::AutoPlay);
  EXPECT_EQ(autoPlay[4], " 1   1:05   2-3   BO  Abercrombie-Fit 3  Off-Reb-Dunk");
  EXPECT_EQ(autoPlay[5], " 2    :45   5-3   ATL Smith 5            Three       ");
  EXPECT_EQ(autoPlay[6], " 4    :01  88-91  BO  Abercrombie-Fit 31 Free Throw  ");
  p.league.LeagueRules.DisplayTenths = 1;
  EXPECT_EQ(ZQSCHEDULE::PlayedGameBoxLines(p, BoxClock::AutoPlay), editor);

  // Without scoring plays, or with the preference off, the box text stands alone.
  p.settings.QXsetup.BoxScoringPlays = 0;
  EXPECT_EQ(ZQSCHEDULE::PlayedGameBoxLines(p, BoxClock::Editor).size(), 2u);
  p.settings.QXsetup.BoxScoringPlays = 1;
  SetBox({});
  EXPECT_EQ(ZQSCHEDULE::PlayedGameBoxLines(p, BoxClock::Editor).size(), 2u);
}

TEST_F(PlayedGameBoxTest, APlayedGameShowsItsBoxAndAnUnplayedOneItsMessage) {
  EXPECT_FALSE(ZQSCHEDULE::ShowPlayedGameBox(p, 2, BoxClock::Editor, true));
  EXPECT_EQ(prompts().Messages(), std::vector<std::string>{"This game has not been played"});
  EXPECT_EQ(prompts().shown.back().title, "This game has not been played");

  p.rng.seed(7);
  p.session.game.CurrentMonthOrder = 3;
  p.session.game.CurrentDay = 1;
  fixture_league::PlayScheduledComputerGame(p, 1);
  ASSERT_EQ(p.league.Schedule[1].Status.str(), "P");
  p.session.flags.GameInProgress = false;  // back at the main window
  p.session.log.ScoringPlayCount = 0;
  // Another game's state: the box's game is restored over it, its teams, score and date with it.
  p.session.game.CurrentMonthOrder = 11;
  p.teamSlots.SlotTeam[Side::Visitor] = 3;
  p.teamSlots.SlotTeam[Side::Home] = 4;
  p.session.game.Score = {};

  prompts().shown.clear();
  ASSERT_TRUE(ZQSCHEDULE::ShowPlayedGameBox(p, 1, BoxClock::Editor, true));
  EXPECT_EQ(p.session.game.CurrentGame, 1);
  EXPECT_EQ(p.session.game.CurrentMonthOrder, 3);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 1);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 2);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], p.league.Schedule[1].Scores[1]);
  EXPECT_EQ(p.session.game.Score[Side::Home], p.league.Schedule[1].Scores[2]);
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].kind, "textfile");
  const auto lines = ReportLines();
  const BoxScoreRecord& box = p.session.box.BoxScores;
  ASSERT_GT(box.TextLineCount, 0);
  ASSERT_GT(p.session.log.ScoringPlayCount, 0);
  ASSERT_EQ(lines.size(), box.TextLineCount + 1u + static_cast<std::size_t>(p.session.log.ScoringPlayCount));
  for (int i = 1; i <= box.TextLineCount; ++i) EXPECT_EQ(lines[i - 1u], box.TextLines[i].rtrimmed());
  EXPECT_EQ(lines[box.TextLineCount], " Q   Time Atl-Bos Scoring");
  // The last scoring play gives the final score, under the header's abbreviations.
  const ScheduleGameRecord& game = p.league.Schedule[1];
  EXPECT_EQ(lines.back().substr(10, 7), numtext::RightField(std::to_string(game.Scores[1]), 3) + "-" +
                                            numtext::LeftField(std::to_string(game.Scores[2]), 3));
}

// A played game whose box file cannot be read (a folder in its place) is told as such and shows nothing;
// no error escapes the box report.
TEST_F(PlayedGameBoxTest, AnUnreadableBoxFileIsToldAndShowsNothing) {
  ScheduleGameRecord& e = p.league.Schedule[1];
  e.Status.set("P");
  e.BoxFile.set("BOX4.BOX");
  std::filesystem::create_directory(base::JoinPath(p.folders.LeagueFolder, "BOX4.BOX"));
  bool shown = true;
  ASSERT_NO_THROW(shown = ZQSCHEDULE::ShowPlayedGameBox(p, 1, BoxClock::Editor, true));
  EXPECT_FALSE(shown);
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].kind, "message");
  EXPECT_NE(prompts().shown[0].text.find("The box score file BOX4.BOX cannot be read"), std::string::npos)
      << prompts().shown[0].text;
}

}  // namespace
