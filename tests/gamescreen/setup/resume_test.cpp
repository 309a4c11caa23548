#include "gamescreen/setup/resume.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/flow/game_tools.h"
#include "gamescreen/setup/game_start.h"
#include "gamescreen/setup/setup_league.h"
#include "gamescreen/setup/team_choice.h"
#include "league/transactions/league_tools.h"
#include "postgame/unfinished_game.h"
#include "shell/startup.h"
#include "storage/rules_file.h"

namespace {

using namespace ZQMAINMENU;

class ResumeTest : public setup_league::SetupTest {
 protected:
  ResumeTest() {
    WriteSchedule({{1, 2, 12, 15}});
    p.session.flags.GameType = GameType::League;
    p.session.flags.GameInProgress = true;
    p.session.flow.ScheduledGame = 1;
    GameState& g = p.session.game;
    g.CurrentGame = 1;
    g.CurrentMonthOrder = 4;
    g.CurrentDay = 15;
    g.CurrentYear = 2016;
    g.Controllers = {Controller::Human, Controller::Human};
    ZQGAMETOOLS::SetupGame(p);
    // The game as it stands after some play.
    g.FastMode = 0;
    g.ComputerPlaysUntil = StopPoint::None;
    g.Period = 3;
    g.GameClock = 4321;
    g.ShotClock = 170;
    g.Score[Side::Visitor] = 55;
    g.Score[Side::Home] = 61;
    g.Situation = Situation::Offense;
    g.OffenseSide = Side::Home;
    g.DefenseSide = Side::Visitor;
    g.DecidingSide = Side::Home;
    for (int slot = 1; slot <= 5; ++slot) {
      g.OnCourt[Side::Visitor][static_cast<std::size_t>(slot)] = 2 * slot;
      g.OnCourt[Side::Home][static_cast<std::size_t>(slot)] = slot + 3;
    }
    p.session.flow.GameUnderway = true;
    StatLine line{};
    line.FieldGoalsMade = 7;
    line.ThreesMade = 2;
    line.Rebounds = 9;
    p.teamSlots.Player(Side::Visitor, 4).Stats[kGameSet] = line;
    screen.playList = {"Abbott hits from the corner", "Timeout, Boston"};
  }
  // Saves the game through the unfinished-game save and forgets it; returns the saved file's name.
  std::string SaveAndLeave() {
    ZqSaveGame::SaveUnfinishedGame(p);
    const std::string saved = p.session.possession.BoxFileName;
    ZQGAMETOOLS::NewGameSession(p);
    screen.playList.clear();
    return saved;
  }
  void Resume(const std::string& file) {
    BeginResume(p);
    EXPECT_EQ(int{p.teamSlots.Player(Side::Visitor, 4).TeamNumber}, 0);
    p.session.possession.BoxFileName = file;
    ResumeChosenGame(p);
  }
  std::string file(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }
};

TEST_F(ResumeTest, ASavedGameGoesOnWithItsScoreClockLineupsAndPlayList) {
  const std::string saved = SaveAndLeave();
  ASSERT_EQ(saved.substr(saved.size() - 4), ".ZAZ");
  GameSession atScreen;
  bool resumedAtScreen = false, wholeScreen = false;
  onGameScreen = [&](Program& q) {
    atScreen = q.session;
    resumedAtScreen = q.gameStart.ResumedGame;
    wholeScreen = q.gameStart.GameScreenToWholeScreen;
  };
  Resume(saved);
  EXPECT_TRUE(prompts().Messages().empty());
  EXPECT_EQ(shown, (std::vector<std::string>{"preferences", "game screen"}));
  EXPECT_TRUE(wholeScreen) << "the game screen is shown over the whole screen";
  const GameState& g = atScreen.game;
  EXPECT_EQ(g.Period, 3);
  EXPECT_EQ(g.GameClock, 4321);
  EXPECT_EQ(g.Score[Side::Visitor], 55);
  EXPECT_EQ(g.Score[Side::Home], 61);
  EXPECT_EQ(g.OffenseSide, Side::Home);
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(g.OnCourt[Side::Visitor][static_cast<std::size_t>(slot)], 2 * slot);
    EXPECT_EQ(g.OnCourt[Side::Home][static_cast<std::size_t>(slot)], slot + 3);
  }
  EXPECT_EQ(g.Controllers[Side::Visitor], Controller::Human);
  EXPECT_TRUE(atScreen.flow.GameUnderway);
  EXPECT_TRUE(resumedAtScreen);
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 4).Stats[kGameSet].Points(), 16);
  EXPECT_EQ(StatLine(p.teamSlots.Player(Side::Visitor, 4).Stats[kGameSet]).Rebounds + 0, 9);
  EXPECT_EQ(screen.playList, (std::vector<std::string>{"Abbott hits from the corner", "Timeout, Boston"}));
  EXPECT_EQ(p.gameStart.GameScreenShown, 1);
  EXPECT_FALSE(p.session.flags.GameInProgress);
  EXPECT_TRUE(p.dashboard.NewsRefresh);
}

TEST_F(ResumeTest, CompanionFilesAreFoundWhateverTheCaseOfTheirExtensions) {
  const std::string saved = SaveAndLeave();
  const std::string base = saved.substr(0, saved.size() - 4);
  std::filesystem::rename(file(base + ".Ha2"), file(base + ".HA2"));
  std::filesystem::rename(file(base + ".Ha3"), file(base + ".ha3"));
  std::filesystem::rename(file(saved), file(base + ".zaz"));
  Resume(base + ".zaz");
  EXPECT_EQ(screen.playList.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(file(base + ".Ha2")));  // nothing created beside them
}

TEST_F(ResumeTest, AGameTheScheduleShowsAsPlayedIsRefused) {
  const std::string saved = SaveAndLeave();
  p.league.Schedule[1].Status = "P";
  ZQLOAD::SaveSchedule(p);
  Resume(saved);
  // (The schedule's check of the results file may speak first: this league has no results.)
  ASSERT_FALSE(prompts().shown.empty());
  EXPECT_EQ(prompts().shown.back().text, "Game Already Completed:  December 15, Atlanta @ Boston");
  EXPECT_EQ(prompts().shown.back().title, "Game Already Completed!");
  EXPECT_EQ(prompts().shown.back().kind, "messagestop") << "the critical-error icon";
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(p.session.flags.GameInProgress);
}

// A month order that names no month leaves the month out of the refusal; nothing reads past the names.
TEST_F(ResumeTest, APlayedGameWithAMonthOrderOutsideTheSeasonIsRefusedWithoutItsMonth) {
  const std::string saved = SaveAndLeave();
  p.league.Schedule[1].Status = "P";
  ZQLOAD::SaveSchedule(p);
  for (const char order : {char{0}, char{13}, char{-1}}) {
    {
      std::fstream box(file(saved), std::ios::in | std::ios::out | std::ios::binary);
      box.seekp(842);  // the season month order, a byte
      box.write(&order, 1);
    }
    Resume(saved);
    ASSERT_FALSE(prompts().shown.empty());
    EXPECT_EQ(prompts().shown.back().text, "Game Already Completed:   15, Atlanta @ Boston")
        << static_cast<int>(order);
  }
  EXPECT_TRUE(shown.empty());
}

TEST_F(ResumeTest, ASavedGameNumberOutsideTheScheduleIsPlayedAsAnUnscheduledGame) {
  const std::string saved = SaveAndLeave();
  {
    std::fstream box(file(saved), std::ios::in | std::ios::out | std::ios::binary);
    box.seekp(52);  // the schedule game number, 16-bit
    const char number[2] = {50, 0};
    box.write(number, 2);
  }
  GameState atScreen;
  onGameScreen = [&](Program& q) { atScreen = q.session.game; };
  Resume(saved);
  EXPECT_TRUE(prompts().Messages().empty());
  EXPECT_EQ(atScreen.CurrentGame, 0);
  EXPECT_EQ(atScreen.Score[Side::Home], 61);
}

TEST_F(ResumeTest, LeavingTheChoiceWithoutAGameOnlyClearsTheNotes) {
  p.session.notes.InjuryNotes = "Abbott (ankle)";
  p.session.narration.EjectionNotes = "Bell, ";
  Resume("");
  EXPECT_TRUE(p.session.notes.InjuryNotes.empty());
  EXPECT_TRUE(p.session.narration.EjectionNotes.empty());
  EXPECT_TRUE(p.session.flags.GameInProgress);
  EXPECT_TRUE(shown.empty());
}

TEST_F(ResumeTest, AWatcherOfComputerGamesCoachesBothSidesOfTheResumedGame) {
  p.session.game.Controllers = {Controller::Computer, Controller::Computer};
  const std::string saved = SaveAndLeave();
  p.settings.QXsetup.WatchComputerGames = 1;
  BySide<Controller> atPreferences{};
  onPreferences = [&](Program& q) { atPreferences = q.session.game.Controllers; };
  Resume(saved);
  EXPECT_EQ(atPreferences[Side::Visitor], Controller::Human);
  EXPECT_EQ(atPreferences[Side::Home], Controller::Human);
  EXPECT_EQ(p.settings.QXsetup.WatchComputerGames, 0);
  EXPECT_FALSE(std::filesystem::is_empty(p.folders.ProgramFolder));  // the settings file was written
}

// Back at the main window after a resumed game, no game is being resumed: the league's coaching tools
// have the general manager bring every roster to the league's limit.
TEST_F(ResumeTest, TheMainWindowEndsTheResumeOfASavedGame) {
  const std::string saved = SaveAndLeave();
  Resume(saved);
  ASSERT_EQ(shown, (std::vector<std::string>{"preferences", "game screen"}));
  ZQMAINMENU::BeginActivation(p);
  p.league.LeagueRules.RosterLimit = 10;
  ZQLOAD::SaveRules(p);
  ZQLEAGUETOOLS::CoachingToolChoices tools;
  tools.SetAllRostersToLeagueLimit = true;
  ZQLEAGUETOOLS::CoachingTools(p, tools);
  // The last team the tools went through is still in slot 1.
  int heldOut = 0;
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& r = p.teamSlots.Player(Side::Visitor, place);
    if (r.TeamNumber == p.teamSlots.SlotTeam[Side::Visitor] && r.Availability == 99) ++heldOut;
  }
  EXPECT_EQ(heldOut, fixture_league::kPlayersPerTeam - 10);
}

// A game started afresh after a resumed one is no resumed game: the computer general manager picks the
// active players of its computer-coached side under the roster limit.
TEST_F(ResumeTest, AGameStartedAfterAResumedOneRunsTheComputerGeneralManager) {
  const std::string saved = SaveAndLeave();
  Resume(saved);
  p.league.LeagueRules.RosterLimit = 10;
  ZQLOAD::SaveRules(p);
  p.session.flags.GameType = GameType::Exhibition;
  p.session.game.Controllers = {Controller::Computer, Controller::Human};
  int active = 0;
  onPreferences = [&](Program& q) {
    for (int place = 1; place <= 30; ++place) {
      if (q.teamSlots.Player(Side::Visitor, place).TeamNumber != q.teamSlots.SlotTeam[Side::Visitor])
        continue;
      if (q.teamSlots.PlayerInactive[Side::Visitor][static_cast<std::size_t>(place)] == 0) ++active;
    }
  };
  ZQGameTeams2008::TeamChoice choice;
  choice.MonthViewYear = 2016;
  ZQGameTeams2008::PlayCommand(p, choice);
  EXPECT_EQ(active, 10);
}

class ResumeFilesTest : public setup_league::SetupTest {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = base::JoinPath(root.path(), name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

TEST_F(ResumeFilesTest, ThePlayListFollowsTheEventLogEntriesHoweverManyThereAre) {
  std::vector<std::string> list;
  ZQMAINMENU::ReadPlayLog(p, Write("a.Ha2", "0\r\n\"First line\"\r\n\"Second, with a comma\"\r\n"), list);
  EXPECT_EQ(p.session.log.EventLogCount, 0);
  EXPECT_EQ(list, (std::vector<std::string>{"First line", "Second, with a comma"}));
  std::string text = "2001\r\n";
  for (int i = 1; i <= 2001; ++i)
    text += "2,\"5:00\",\" 10- 12\",\"BOS\",\"Bell\",\"drive\",\"MADE\",\"A:Abbott\"\r\n";
  text += "\"The last line\"\r\n";
  ZQMAINMENU::ReadPlayLog(p, Write("b.Ha2", text), list);
  EXPECT_EQ(p.session.log.EventLogCount, 2000);
  EXPECT_EQ(p.session.log.EventLog[2000].PlayerName.trimmed(), "Bell");
  EXPECT_EQ(p.session.log.EventLog[2000].Quarter, 2);
  EXPECT_EQ(list, std::vector<std::string>{"The last line"});
}

TEST_F(ResumeFilesTest, APositionTableShorterThan500BytesIsIgnoredWhole) {
  p.session.flow.PeriodPlayingTime[1][Side::Visitor][1] = 77;
  ZQMAINMENU::ReadPositionTable(p, Write("a.Ha3", "100,5\r\n200,6\r\n"));
  EXPECT_EQ(p.session.flow.PeriodPlayingTime[1][Side::Visitor][1], 77);
  std::string text;
  for (int i = 0; i < 300; ++i) text += std::to_string(i) + "," + std::to_string(i % 7) + "\r\n";
  ZQMAINMENU::ReadPositionTable(p, Write("b.Ha3", text));
  // Side 1, player 1, positions 1..5, then player 2.
  EXPECT_EQ(p.session.flow.PeriodPlayingTime[1][Side::Visitor][1], 0);
  EXPECT_EQ(p.session.flow.PeriodPlayingTime[2][Side::Visitor][2], 6);
  EXPECT_EQ(p.session.booking.PointsByCourtSlot[2][Side::Visitor][2], 6);
  EXPECT_EQ(p.session.flow.PeriodPlayingTime[5][Side::Home][30], 299);
}

}  // namespace
