#include "postgame/game_finished.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "engine/flow/game_tools.h"
#include "postgame/box_files.h"
#include "postgame/results_update.h"
#include "storage/builtin_phrases.h"
#include "support/fixture_league.h"
#include "support/recording_report_windows.h"

namespace {

using fixture_league::FixtureLeagueTest;
using ZQGAMEDONE::SummaryForm;

using base::Ix;

TEST(GameFinishedClock, ReadsAsTheBoxFormOrTheScoringForm) {
  const struct {
    int tenths;
    const char* box;
    const char* scoring;
  } cases[] = {{7020, "11:42", "11:42"}, {650, "1:05", "1:05.0"}, {453, ":45", "45.3"}, {5, ":01", "00.5"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ZQGAMEDONE::ScoringClockText(c.tenths, SummaryForm::ViewBox, false), c.box) << c.tenths;
    EXPECT_EQ(ZQGAMEDONE::ScoringClockText(c.tenths, SummaryForm::Scoring, false), c.scoring) << c.tenths;
    // A league that shows tenths shows them in the box form too.
    EXPECT_EQ(ZQGAMEDONE::ScoringClockText(c.tenths, SummaryForm::ViewBox, true), c.scoring) << c.tenths;
  }
}

class GameFinishedTest : public FixtureLeagueTest {
 protected:
  GameFinishedTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    p.session.flags.GameType = GameType::League;
    p.folders.PhotoFolder = root.path() + "/photos/";
  }
  std::string File(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }
  void AddScoringPlay(int scorer, int side, int v, int h, int quarter, int clock, char code, int points) {
    ScoringPlayEntry& e = p.session.log.ScoringPlays[Ix(++p.session.log.ScoringPlayCount)];
    e.Scorer = static_cast<std::uint8_t>(scorer);
    e.ScoringSide = static_cast<std::uint8_t>(side);
    e.VisitorScore = static_cast<std::uint8_t>(v);
    e.HomeScore = static_cast<std::uint8_t>(h);
    e.Quarter = static_cast<std::uint8_t>(quarter);
    e.ClockTenths = static_cast<std::int16_t>(clock);
    e.ShotCode.bytes[0] = code;
    e.ScorerPoints = static_cast<std::uint8_t>(points);
  }
  // Plays a league game of the fixture league to its final buzzer, which books it.
  void PlayGame(int monthOrder = 7) {
    p.rng.seed(20161);
    p.session.game.FastMode = 1;
    p.session.game.CurrentMonthOrder = static_cast<std::int16_t>(monthOrder);
    p.session.game.CurrentDay = 14;
    p.session.game.CurrentYear = 2017;
    ZQGAMETOOLS::SetupGame(p);
    ZQGAMEDONEMODULE::CaptureRotationAtStart(p);
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) p.session.game.OnCourt[side][Ix(slot)] = slot;
    }
    ZQGAMETOOLS::StartGame(p);
    ASSERT_TRUE(p.session.game.PostGameDone);
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
};

TEST_F(GameFinishedTest, TheScoringSummaryTakesItsNamesFromTheBoxOrTheLeague) {
  teamOf(Side::Visitor).Abbreviation = "ATL";
  teamOf(Side::Home).Abbreviation = "BO";
  player(Side::Visitor, 3).LastName = "Wilkins";
  p.session.box.BoxScores.TeamAbbreviations[1] = "Atl";
  p.session.box.BoxScores.TeamAbbreviations[2] = "Bos";
  p.session.box.BoxScores.PlayerNames(3, 1) = "D. Wilkins";
  AddScoringPlay(3, 1, 2, 0, 1, 7020, 'K', 2);
  AddScoringPlay(3, 1, 5, 0, 4, 453, '+', 25);
  AddScoringPlay(30, 1, 105, 99, 5, 5, 'Z', 2);

  EXPECT_EQ(ZQGAMEDONE::ScoringSummary(p, SummaryForm::ViewBox),
            (std::vector<std::string>{
                " Q   Time Atl-Bos Scoring",
                " 1  11:42   2-0   Atl D. Wilkins 2       Dunk        ",
                " 4    :45   5-0   Atl D. Wilkins 25      Fastbreak(3)",
                " 5    :01 105-99  Atl  2                 Z",
            }));
  const std::vector<std::string> scoring = ZQGAMEDONE::ScoringSummary(p, SummaryForm::Scoring);
  ASSERT_EQ(scoring.size(), 4u);
  // The league's abbreviations as stored, blanks and all, stand above the score columns.
  EXPECT_EQ(scoring[0], " Q   Time ATL-BO  Scoring");
  EXPECT_EQ(scoring[2], " 4   45.3   5-0   ATL Wilkins 25         Fastbreak(3)");
  EXPECT_EQ(scoring[2].find("Fastbreak(3)"), 41u);  // column 42
}

TEST_F(GameFinishedTest, ActivationShowsTheScoreTheMvpAndWhatIsOffered) {
  teamOf(Side::Visitor).City = "Atlanta";
  teamOf(Side::Visitor).RoadForeColor = 255;
  teamOf(Side::Home).RoadBackColor = 65280;
  p.session.game.Score[Side::Visitor] = 105;
  p.session.game.Score[Side::Home] = 105;  // a tie takes the MVP from the visitors
  p.session.box.GameMvp = 4;
  player(Side::Visitor, 4).FirstName = "Dominique";
  player(Side::Visitor, 4).LastName = "Wilkins";
  player(Side::Visitor, 4).PhotoFile = "wilkins.jpg";
  player(Side::Visitor, 4).PrimaryPosition = 3;
  p.session.postgame.BoxScoreMailed = true;

  const ZQGAMEDONE::GameDoneView v = ZQGAMEDONE::Activate(p);
  EXPECT_TRUE(p.session.postgame.GameDoneShown);
  EXPECT_EQ(v.mvpText, "Game MVP\n\nDominique\nWilkins");
  EXPECT_EQ(v.mvpPhotoPath, p.folders.PhotoFolder + "wilkins.jpg");
  // A name may name a file in a subfolder of the photo folder, never one outside it.
  player(Side::Visitor, 4).PhotoFile = "1986\\wilkins.jpg";
  EXPECT_EQ(ZQGAMEDONE::Activate(p).mvpPhotoPath, base::JoinPath(p.folders.PhotoFolder, "1986/wilkins.jpg"));
  player(Side::Visitor, 4).PhotoFile = "..\\wilkins.jpg";
  EXPECT_EQ(ZQGAMEDONE::Activate(p).mvpPhotoPath, "");
  EXPECT_EQ(v.mvpPosition, 3);
  EXPECT_EQ(v.teamText[Side::Visitor], " Atlanta");
  EXPECT_EQ(v.pointsText[Side::Visitor], " 105 ");
  EXPECT_EQ(v.foreColor[Side::Visitor], 255);
  EXPECT_EQ(v.backColor[Side::Home], 65280);
  EXPECT_TRUE(v.emailEnabled);
  EXPECT_FALSE(v.sendBoxEnabled);  // mailed already in this game
  EXPECT_TRUE(v.statisticianEnabled);
  EXPECT_EQ(p.teamSlots.CurrentTeam, p.teamSlots.SlotTeam[Side::Home]);

  p.session.game.Score[Side::Visitor] = 7;
  EXPECT_EQ(ZQGAMEDONE::Activate(p).pointsText[Side::Visitor], "  7 ");  // the last four of "  7"
  p.session.flags.GameType = GameType::Exhibition;
  const ZQGAMEDONE::GameDoneView exhibition = ZQGAMEDONE::Activate(p);
  EXPECT_FALSE(exhibition.emailEnabled || exhibition.sendBoxEnabled || exhibition.statisticianEnabled);
  ZQGAMEDONE::Exit(p);
  EXPECT_FALSE(p.dashboard.NewsRefresh);
}

TEST_F(GameFinishedTest, FilmIsOfferedFromAFileOfMoreThan1000BytesAndAMissingOneIsCreatedEmpty) {
  p.session.postgame.FilmFileName = "game.flm";
  p.session.flags.GameType = GameType::Exhibition;
  EXPECT_FALSE(ZQGAMEDONE::Activate(p).filmEnabled);
  EXPECT_FALSE(std::filesystem::exists(File("game.flm"))) << "an exhibition touches no film file";
  p.session.flags.GameType = GameType::League;
  EXPECT_FALSE(ZQGAMEDONE::Activate(p).filmEnabled);
  ASSERT_TRUE(std::filesystem::exists(File("game.flm")));
  EXPECT_EQ(std::filesystem::file_size(File("game.flm")), 0u);
  for (const auto& [size, enabled] : {std::pair{1000, false}, std::pair{1001, true}}) {
    std::ofstream(File("game.flm"), std::ios::binary) << std::string(static_cast<std::size_t>(size), '\0');
    EXPECT_EQ(ZQGAMEDONE::Activate(p).filmEnabled, enabled) << size;
  }
  p.session.flags.GameType = GameType::Exhibition;
  EXPECT_FALSE(ZQGAMEDONE::Activate(p).filmEnabled);
}

TEST_F(GameFinishedTest, AFilmCountsAPlayForEachRecordAndACutLastOne) {
  p.session.postgame.FilmFileName = "game.flm";
  for (const auto& [size, plays] : {std::pair{2001, 1}, std::pair{2199, 1}, std::pair{2200, 2}}) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    bytes[2000 + 30 < size ? 2000 + 30 : 30] = 3;  // the period of the last record read
    std::ofstream(File("game.flm"), std::ios::binary) << bytes;
    ASSERT_TRUE(ZQGAMEDONE::LoadGameFilm(p));
    EXPECT_EQ(p.session.postgame.FilmPlayCount, plays) << size;
  }
  EXPECT_EQ(p.session.postgame.FilmPlays[2].PlayPeriod, 3);
  p.session.postgame.FilmFileName = "none.flm";
  EXPECT_FALSE(ZQGAMEDONE::LoadGameFilm(p));
  EXPECT_FALSE(std::filesystem::exists(File("none.flm")));
}

TEST_F(GameFinishedTest, ViewBoxRoutesTheGamesBoxAndCountsItsMvpOnce) {
  PlayGame();
  testsupport::RecordingReportWindows& windows = testsupport::RecordReports(p);
  p.settings.QXsetup.BoxScoringPlays = 1;
  const Side side =
      p.session.game.Score[Side::Visitor] < p.session.game.Score[Side::Home] ? Side::Home : Side::Visitor;
  const int mvp = p.session.box.GameMvp;
  ASSERT_GT(mvp, 0);
  const int mvps = p.teamSlots.Player(side, mvp).Stats[kReplaySet].GameMvps;

  ZQGAMEDONE::ViewBox(p);
  ZQGAMEDONE::ViewBox(p);
  EXPECT_EQ(p.teamSlots.Player(side, mvp).Stats[kReplaySet].GameMvps, mvps);
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"viewer BOX", "wheel", "viewer BOX", "wheel"}));
  EXPECT_EQ(p.session.possession.BoxFileName, "TempBox");
  EXPECT_EQ(p.session.box.BoxTextSaved, 1);
  const std::vector<std::string> report = postgame::ReadTextLines(File("VLT.txt"));
  const BoxScoreRecord& box = p.session.box.BoxScores;
  ASSERT_EQ(report.size(), box.TextLineCount + 1u + static_cast<std::size_t>(p.session.log.ScoringPlayCount));
  EXPECT_EQ(report[0], box.TextLines[1].rtrimmed());
  EXPECT_EQ(report[box.TextLineCount], ZQGAMEDONE::ScoringSummary(p, SummaryForm::ViewBox)[0]);

  windows.calls.clear();
  ZQGAMEDONE::Scoring(p);
  ZQGAMEDONE::PlayByPlay(p);
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"viewer BOX-OLD", "wheel", "viewer PLAY-BY-PLAY", "wheel"}));
}

// The booking adds the game to the clubs' records before the window writes the box again: each side's
// row shows its record with this game counted once.
TEST_F(GameFinishedTest, ViewBoxShowsEachSidesRecordWithTheGameCountedOnce) {
  const int games = teamOf(Side::Visitor).Wins + teamOf(Side::Visitor).Losses;
  PlayGame();
  ASSERT_EQ(teamOf(Side::Visitor).Wins + teamOf(Side::Visitor).Losses, games + 1);
  testsupport::RecordReports(p);
  ZQGAMEDONE::ViewBox(p);
  for (Side side : kSides) {
    const std::string record = std::to_string(teamOf(side).Wins) + "-" + std::to_string(teamOf(side).Losses);
    const std::string row = p.session.box.BoxScores.TextLines[Ix(3 + SideNumber(side))].str();
    EXPECT_EQ(row.substr(16, record.size() + 1), record + " ") << row;
  }
}

// The first write shows a month order past 12 as 9 and keeps 9: a later write is of the same game and
// books nothing more into the clubs.
TEST_F(GameFinishedTest, ViewBoxAfterAMonthOrderPastTwelveBooksTheGameNoMore) {
  PlayGame(13);
  ASSERT_EQ(p.session.game.CurrentMonthOrder, 9);
  testsupport::RecordReports(p);
  const Side side =
      p.session.game.Score[Side::Visitor] < p.session.game.Score[Side::Home] ? Side::Home : Side::Visitor;
  const int mvp = p.session.box.GameMvp;
  ASSERT_GT(mvp, 0);
  const int mvps = p.teamSlots.Player(side, mvp).Stats[kReplaySet].GameMvps;
  const int made = teamOf(side).SeasonTotals[1].FieldGoalsMade;
  ZQGAMEDONE::ViewBox(p);
  EXPECT_EQ(teamOf(side).SeasonTotals[1].FieldGoalsMade, made);
  EXPECT_EQ(p.teamSlots.Player(side, mvp).Stats[kReplaySet].GameMvps, mvps);
}

}  // namespace
