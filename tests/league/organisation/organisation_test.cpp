// The league organisation window's logic and the move of a team, on the fixture league's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "base/scripted_prompts.h"
#include "league/organisation/move_team.h"
#include "league/organisation/team_organisation.h"
#include "program/team_slot.h"
#include "storage/league_journal.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/player_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "support/fixture_league.h"
#include "teams/team_loader.h"

namespace {

using fixture_league::PlayerId;

TEST(OrganisationGrid, RowsSelectTheSlotsOfTheirDivision) {
  struct Case {
    int tab, grid, row, slot;
  };
  for (const Case& c : std::vector<Case>{
           {1, 1, 0, 1}, {1, 1, 11, 12}, {1, 1, 12, 433}, {1, 2, 12, 441}, {6, 6, 11, 432}, {6, 6, 19, 720}})
    EXPECT_EQ(ZQTEAMORG::SlotOf(c.tab, c.grid, c.row), c.slot) << c.tab << "/" << c.grid << "/" << c.row;
}

TEST(OrganisationGrid, CellsShowSeventeenCharactersOfATeamInUse) {
  TeamRecord team{};
  team.City = "Abcdefghijklmnopqrst";
  EXPECT_EQ(ZQTEAMORG::CellText(team), "");
  team.InUse = 1;
  EXPECT_EQ(ZQTEAMORG::CellText(team), "Abcdefghijklmnopq");
}

TEST(OrganisationGrid, PlayerFileRecordsRoundToTheNearestRecord) {
  EXPECT_EQ(ZQTEAMORG::PlayerFileRecords(150749), 100);
  EXPECT_EQ(ZQTEAMORG::PlayerFileRecords(150750), 101);
}

class OrganisationTest : public fixture_league::FixtureLeagueTest {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<base::ScriptedPrompts>();
    prompts = owned.get();
    p.prompts = std::move(owned);
    ZQLOAD::LoadAllTeams(p);
    // Each team plays each other once.
    int g = 0;
    for (int v = 1; v <= 4; ++v)
      for (int h = 1; h <= 4; ++h) {
        if (v == h) continue;
        ScheduleGameRecord& game = p.league.Schedule[static_cast<std::size_t>(++g)];
        game = ScheduleGameRecord{};
        game.Teams[1] = static_cast<std::int16_t>(v);
        game.Teams[2] = static_cast<std::int16_t>(h);
        game.Month = 11;
        game.Day = static_cast<std::uint8_t>(g);
        game.SeasonYear = 2016;
        game.Status = "U";
      }
    p.league.ScheduleCount = g;
    ZQLOAD::SaveSchedule(p);
    p.teamSlots.CurrentTeam = 0;
  }
  std::string file(const char* name) { return base::JoinPath(p.folders.LeagueFolder, name); }
  PlayerRecord playerInFile(int id) {
    PlayerRecord r{};
    base::RecordFile(file(kPlayerFileName), kPlayerRecordLength).readRecord(id, r);
    return r;
  }
  void writePlayer(int id, const PlayerRecord& r) {
    base::RecordFile(file(kPlayerFileName), kPlayerRecordLength).writeRecord(id, r);
  }
  TeamRecord teamInFile(int team) {
    TeamRecord r{};
    base::RecordFile(file(kTeamFileName), kTeamRecordLength).readRecord(team, r);
    return r;
  }
  // The games of the schedule file naming `team`.
  int gamesOf(int team) {
    ZQLOAD::ReadSchedule(p);
    int n = 0;
    for (int g = 1; g <= p.league.ScheduleCount; ++g)
      n += p.league.Schedule[static_cast<std::size_t>(g)].Teams[1] == team ||
           p.league.Schedule[static_cast<std::size_t>(g)].Teams[2] == team;
    return n;
  }
  base::ScriptedPrompts* prompts = nullptr;
  int team = 0;  // the window's selected slot
};

TEST_F(OrganisationTest, DeleteTeamRefusesWithoutASlotOrATeam) {
  EXPECT_FALSE(ZQTEAMORG::EraseCommand_Click(p, team));
  EXPECT_EQ(prompts->beeps, 1);
  p.teamSlots.CurrentTeam = 9;
  team = ZQTEAMORG::Form_Activate(p);
  EXPECT_FALSE(ZQTEAMORG::EraseCommand_Click(p, team));
  EXPECT_EQ(prompts->shown.back().text, "There is not a team here!");
}

TEST_F(OrganisationTest, DeleteTeamRefusesATeamWithGames) {
  p.league.Teams[2].Wins = 1;
  ZQLOAD::SaveAllTeams(p);
  team = ZQTEAMORG::TeamList_Click(p, team, 1, 1, 1);  // slot 2
  EXPECT_FALSE(ZQTEAMORG::EraseCommand_Click(p, team));
  EXPECT_EQ(prompts->shown.back().text, "Boston has already played games and may not be deleted!");
  EXPECT_EQ(prompts->shown.back().title, "Boston may not be deleted!");
  EXPECT_EQ(int(teamInFile(2).InUse), 1);
}

TEST_F(OrganisationTest, DeleteTeamFreesOnlyTheSlotsOwnPlayersAndRemovesItsGames) {
  // Place 1 of Boston names a player since traded to Denver, whose record holds his new team.
  const int traded = PlayerId(2, 1);
  PlayerRecord moved = playerInFile(traded);
  moved.TeamNumber = 4;
  moved.Weight = 231;
  writePlayer(traded, moved);
  PlayerRecord kept = playerInFile(PlayerId(2, 2));
  kept.TeamNumber = 1002;  // a kept record of a former player
  writePlayer(PlayerId(2, 2), kept);
  ASSERT_EQ(gamesOf(2), 6);
  team = ZQTEAMORG::TeamList_Click(p, team, 1, 1, 1);
  prompts->yesNo = {true, true};
  ASSERT_TRUE(ZQTEAMORG::EraseCommand_Click(p, team)) << prompts->shown.back().text;
  EXPECT_EQ(prompts->shown[0].text, "Delete Boston?");
  EXPECT_EQ(prompts->shown[1].text, "Are you sure...Delete Boston?");
  EXPECT_EQ(int(playerInFile(traded).TeamNumber), 4);
  EXPECT_EQ(int(playerInFile(traded).Weight), 231);
  EXPECT_EQ(int(playerInFile(PlayerId(2, 2)).TeamNumber), 0);
  for (int place = 3; place <= fixture_league::kPlayersPerTeam; ++place)
    EXPECT_EQ(int(playerInFile(PlayerId(2, place)).TeamNumber), 0) << place;
  const TeamRecord emptied = teamInFile(2);
  EXPECT_EQ(int(emptied.InUse), 0);
  EXPECT_EQ(emptied.City.trimmed(), "");
  EXPECT_EQ(emptied.Roster[1], 0);
  EXPECT_EQ(gamesOf(2), 0);
  EXPECT_EQ(p.league.ScheduleCount, 6);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 2);
  EXPECT_EQ(ZQTEAMORG::BuildTeamList(p, 1)[0].Cells[1], "");
}

TEST_F(OrganisationTest, DeleteTeamAnsweredNoChangesNothing) {
  team = ZQTEAMORG::TeamList_Click(p, team, 1, 1, 1);
  prompts->yesNo = {true, false};
  EXPECT_FALSE(ZQTEAMORG::EraseCommand_Click(p, team));
  EXPECT_EQ(int(teamInFile(2).InUse), 1);
  EXPECT_EQ(gamesOf(2), 6);
}

TEST_F(OrganisationTest, CommandsOnTheWrongSlotAreTold) {
  team = ZQTEAMORG::TeamList_Click(p, team, 1, 1, 0);  // Atlanta
  EXPECT_FALSE(ZQTEAMORG::CreateCommand_Click(p, team));
  EXPECT_EQ(prompts->shown.back().text, "You must select a blank location!");
  team = ZQTEAMORG::TeamList_Click(p, team, 1, 1, 7);
  EXPECT_FALSE(ZQTEAMORG::ModifyCommand_Click(p, team));
  EXPECT_FALSE(ZQTEAMORG::RosterCommand_Click(p, team));
  EXPECT_FALSE(ZQTEAMORG::MoveCommand_Click(p, team));
  EXPECT_EQ(prompts->shown.back().text, "You must select a team to work with!");
  ASSERT_TRUE(ZQTEAMORG::CreateCommand_Click(p, team));
  EXPECT_EQ(p.league.Teams[8].LogoFile.trimmed(), "DEFAULT.BMP");
  ZQTEAMORG::CreateTeamDone(p);  // the editor cancelled
  EXPECT_EQ(p.league.Teams[8].LogoFile.trimmed(), "");
  EXPECT_EQ(int(p.league.Teams[8].InUse), 0);
}

TEST_F(OrganisationTest, TheMoveListHoldsTheSlotsInDivisionOrder) {
  p.league.LeagueRules.DivisionNames[10] = " Tenth ";
  const std::vector<std::string> lines = ZQMOVETEAM::ListLines(p);
  ASSERT_EQ(lines.size(), 720u);
  for (const auto& [line, slot] :
       std::vector<std::pair<int, int>>{{0, 1}, {11, 12}, {12, 433}, {19, 440}, {20, 13}, {719, 720}})
    EXPECT_EQ(ZQMOVETEAM::SlotOfLine(p, line), slot) << line;
  EXPECT_EQ(lines[0].substr(0, 7), " Div-1 ");
  EXPECT_EQ(lines[1], " Div-1 " + p.league.LeagueRules.DivisionNames[1].trimmed() + "-Boston");
  EXPECT_EQ(lines[180], "Div-10 Tenth-");
  EXPECT_EQ(ZQMOVETEAM::FrameCaption(p, 3), "Move Chicago to where?");
}

TEST_F(OrganisationTest, MovingATeamRenumbersItsGamesPlayersRecordAndGamePlan) {
  // A player of the roster now on another team keeps his team number.
  PlayerRecord other = playerInFile(PlayerId(3, 13));
  other.TeamNumber = 1;
  writePlayer(PlayerId(3, 13), other);
  fixture_league::LoadIntoSlot(p, 3, TeamSlot{1});
  p.teamSlots.GamePlans[3].AlsoKnownAs[1] = "CHI";
  ZQLOADTEAM::SaveTeam(p, TeamSlot{1}, 3);
  team = ZQTEAMORG::TeamList_Click(p, team, 1, 1, 2);
  ASSERT_TRUE(ZQTEAMORG::MoveCommand_Click(p, team));
  EXPECT_EQ(ZQMOVETEAM::List1_DblClick(p, 3, 0), false);  // Atlanta's slot
  EXPECT_EQ(prompts->shown.back().text, "This spot is not available!");
  prompts->yesNo = {true};
  ASSERT_TRUE(ZQMOVETEAM::List1_DblClick(p, 3, 12));
  EXPECT_EQ(prompts->shown.back().text, "Move Chicago?");
  EXPECT_EQ(gamesOf(3), 0);
  EXPECT_EQ(gamesOf(433), 6);
  EXPECT_EQ(p.league.ScheduleCount, 12);
  for (int place = 1; place <= 12; ++place)
    EXPECT_EQ(int(playerInFile(PlayerId(3, place)).TeamNumber), 433) << place;
  EXPECT_EQ(int(playerInFile(PlayerId(3, 13)).TeamNumber), 1);
  EXPECT_EQ(teamInFile(433).City.trimmed(), "Chicago");
  EXPECT_EQ(int(teamInFile(433).InUse), 1);
  EXPECT_EQ(int(teamInFile(3).InUse), 0);
  EXPECT_EQ(teamInFile(3).City.trimmed(), "");
  GamePlanRecord moved{};
  base::RecordFile(file(kGamePlanFileName), kGamePlanRecordLength).readRecord(433, moved);
  EXPECT_EQ(moved.AlsoKnownAs[1].trimmed(), "CHI");
  EXPECT_EQ(p.teamSlots.CurrentTeam, 3);
}

TEST_F(OrganisationTest, MoveRefusesATeamWithGamesAndAnsweredNoChangesNothing) {
  p.league.Teams[3].Losses = 2;
  ZQLOAD::SaveAllTeams(p);
  team = ZQTEAMORG::TeamList_Click(p, team, 1, 1, 2);
  EXPECT_FALSE(ZQTEAMORG::MoveCommand_Click(p, team));
  EXPECT_EQ(prompts->shown.back().text, "Chicago has already played games and may not be moved!");
  prompts->yesNo = {false};
  EXPECT_FALSE(ZQMOVETEAM::List1_DblClick(p, 3, 12));
  EXPECT_EQ(int(teamInFile(433).InUse), 0);
  EXPECT_EQ(gamesOf(3), 6);
}

// The selected slot is left current for the windows opened on it (the roster, the team editor and the
// team import read it there) and the window takes up the team left current at each activation; a delete
// or a move leaves the emptied slot current in slot 1.
TEST_F(OrganisationTest, TheSelectedSlotIsLeftCurrentAndTheTeamLeftTakenUpAtEachActivation) {
  team = ZQTEAMORG::TeamList_Click(p, team, 1, 1, 1);
  EXPECT_EQ(team, 2);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 2);
  EXPECT_EQ(ZQTEAMORG::TeamList_Click(p, team, 7, 1, 0), 2);  // no such tab
  ASSERT_TRUE(ZQTEAMORG::RosterCommand_Click(p, team));
  EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{1});
  EXPECT_EQ(p.teamSlots.SlotTeam[TeamSlot{1}], 2);

  // The roster opened on it picked another team; back from it the window goes on with that team.
  p.teamSlots.CurrentTeam = 4;
  team = ZQTEAMORG::Form_Activate(p);
  ASSERT_EQ(team, 4);
  prompts->yesNo = {true, true};
  ASSERT_TRUE(ZQTEAMORG::EraseCommand_Click(p, team));
  EXPECT_EQ(int(teamInFile(4).InUse), 0);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 4);
  EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{1});

  p.teamSlots.CurrentTeam = 0;
  prompts->yesNo = {true};
  ASSERT_TRUE(ZQMOVETEAM::List1_DblClick(p, 3, 12));
  EXPECT_EQ(p.teamSlots.CurrentTeam, 3);
  EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{1});
}

TEST_F(OrganisationTest, DivisionAndLeagueNamesAreKeptAndWritten) {
  ZQTEAMORG::DIVLABEL_Change(p, 2, 3, "Pacific  ");
  EXPECT_EQ(p.league.LeagueRules.DivisionNames[9].str(), "Pacific        ");
  EXPECT_EQ(ZQTEAMORG::BuildTeamList(p, 2)[2].Name, "Pacific");
  ZQTEAMORG::Text1_Change(p, "  Test League ");
  p.league.LeagueRules.LeagueName = "";
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.league.LeagueRules.LeagueName.trimmed(), "Test League");
  // Every keystroke writes the rules, one that only adds a blank too, and the division names with them.
  ZQTEAMORG::DIVLABEL_Change(p, 1, 1, "Atlantic");
  ZQTEAMORG::Text1_Change(p, "  Test League  ");
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.league.LeagueRules.DivisionNames[1].trimmed(), "Atlantic");
}

// The files of the league folder by name.
std::map<std::string, std::string> OrganisationFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file())
      files[entry.path().filename().string()] = base::ReadWholeFile(entry.path().string());
  return files;
}

// A delete or a move stopped midway, as by a crash, leaves the league as it was once it is opened again.
TEST_F(OrganisationTest, ADeleteOrMoveStoppedMidwayIsPutBackWhenTheLeagueIsOpened) {
  ZQLOAD::LoadScores(p);
  const auto before = OrganisationFiles(p.folders.LeagueFolder);
  const std::function<void()> jobs[] = {
      [&] {
        prompts->yesNo = {true, true};
        ZQTEAMORG::EraseCommand_Click(p, 2);
      },
      [&] {
        prompts->yesNo = {true};
        ZQMOVETEAM::List1_DblClick(p, 3, 12);
      },
  };
  for (const auto& job : jobs) {
    for (int n : {1, 4}) {
      ZQLOAD::LoadAllTeams(p);
      p.journal.StopAfterWrites = n;
      EXPECT_THROW(job(), base::JournalStopped) << n;
      p.journal.StopAfterWrites = 0;
      ASSERT_TRUE(storage::RecoverLeagueJournal(p.folders.LeagueFolder, p.folders.DataRoot));
      EXPECT_EQ(OrganisationFiles(p.folders.LeagueFolder), before) << "stopped after write " << n;
    }
  }
}

}  // namespace
