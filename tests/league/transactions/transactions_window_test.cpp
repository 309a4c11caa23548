#include "league/transactions/transactions_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "league/transactions/league_file_reads.h"
#include "league/transactions/league_tools.h"
#include "program/league_limits.h"
#include "program/team_slot.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"

namespace {

namespace fs = std::filesystem;
using fixture_league::PlayerId;

PlayerRecord Named(const char* first, const char* last) {
  PlayerRecord r{};
  r.FirstName.set(first);
  r.LastName.set(last);
  return r;
}

TEST(RosterLine, TheColumnsHoldMarkNamePositionGamesAndMinutesPerGame) {
  struct Case {
    int availability, games, minutes;
    const char* first;
    const char* last;
    const char* position;
    const char* line;
  };
  const Case cases[] = {
      {0, 80, 2760, "Joe", "Smith", "PG",
       "A Smith, Joe                PG        80    35"},  // 34.5 rounds up
      {99, 80, 2740, "Joe", "Smith", "C", "  Smith, Joe                C         80    34"},
      {0, 0, 500, "Bartholomew", "Montgomeryville", "", "A Montgomeryville, Bartholo            0     0"},
      {0, 1234, 1234, "A", "B", "SF", "A B, A                      SF       234     1"},
  };
  for (const Case& c : cases) {
    PlayerRecord r = Named(c.first, c.last);
    r.Availability = static_cast<std::uint8_t>(c.availability);
    r.Stats[kRealSet].Games = static_cast<std::int16_t>(c.games);
    r.Stats[kRealSet].Minutes = static_cast<std::int16_t>(c.minutes);
    const std::string line = ZqTransactions::RosterLine(r, c.position);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(line.size(), 46u);
  }
}

// Team 1 (Atlanta) of the four-team fixture league shown in slot 1.
class TransactionsTest : public fixture_league::FixtureLeagueTest {
 protected:
  TransactionsTest() {
    p.folders.ProgramFolder = base::JoinPath(root.path(), "program");
    fs::create_directories(p.folders.ProgramFolder);
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    p.teamSlots.CurrentTeam = 1;
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::string file(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }
  PlayerRecord PlayerInFile(int id) { return transactions_test::PlayerInFile(p.folders.LeagueFolder, id); }
  void PutPlayer(int id, const PlayerRecord& r) {
    base::RecordFile(file(kPlayerFileName), kPlayerRecordLength).writeRecord(id, r);
  }
  TeamRecord TeamInFile(int team) { return transactions_test::TeamInFile(p.folders.LeagueFolder, team); }
  record_bytes::Bytes Bytes(const std::string& name) { return record_bytes::ReadFileBytes(file(name)); }
  PlayerRecord& Slot(int place) { return p.teamSlots.Player(TeamSlot{1}, place); }
  // The PlayerList row of the player at roster place `place`.
  int RowOf(ZqTransactions::Window& w, int place) {
    const std::string last = Slot(place).LastName.trimmed() + ", " + Slot(place).FirstName.trimmed();
    for (std::size_t r = 0; r < w.view().PlayerLines.size(); ++r)
      if (w.view().PlayerLines[r].find(last) == 2) return static_cast<int>(r);
    return -1;
  }
};

TEST_F(TransactionsTest, OpeningShowsTheTeamsByNameAndTheFirstTeamsRosterByName) {
  p.league.Teams[3].City.set("Aurora");
  base::RecordFile(file(kTeamFileName), kTeamRecordLength).writeRecord(3, p.league.Teams[3]);
  // Upper case sorts before lower case; the list holds only the team's own players.
  PlayerRecord r = PlayerInFile(PlayerId(1, 1));
  r.LastName.set("adams");
  r.ShortName.set("adams");
  PutPlayer(PlayerId(1, 1), r);
  r = PlayerInFile(PlayerId(1, 2));
  r.LastName.set("Zed");
  r.ShortName.set("Zed");
  PutPlayer(PlayerId(1, 2), r);
  r = PlayerInFile(PlayerId(1, 3));
  r.TeamNumber = 1001;
  PutPlayer(PlayerId(1, 3), r);

  ZqTransactions::Window w(p);
  w.Form_Activate();
  const ZqTransactions::View& v = w.view();
  EXPECT_EQ(v.TeamNames, (std::vector<std::string>{"Atlanta", "Aurora", "Boston", "Denver"}));
  EXPECT_EQ(v.TeamRow, 0);
  EXPECT_EQ(w.Team(), 1);
  ASSERT_EQ(v.PlayerLines.size(), 12u);
  EXPECT_EQ(v.PlayerLines[10].substr(2, 3), "Zed");
  EXPECT_EQ(v.PlayerLines[11].substr(2, 5), "adams");
  EXPECT_EQ(v.RosterLabel, "  Atlanta       Players: 12 (12 Active)  ");
  EXPECT_EQ(v.PlayerLabel, " Available Dates ");
  EXPECT_EQ(v.Frame1Caption, "Select A Player To Edit");
  EXPECT_FALSE(v.PlayerButtonsEnabled);
  EXPECT_FALSE(v.AvailabilityEnabled);
  EXPECT_EQ(v.Dates.StartMonth, 3);
  EXPECT_EQ(v.Dates.EndDay, 30);

  w.PlayerList_Click(10);
  EXPECT_EQ(w.SelectedPlayer(), 2);
  EXPECT_EQ(w.view().Frame1Caption, "Atlanta");
  EXPECT_EQ(w.view().PlayerLabel, " " + Slot(2).FirstName.trimmed() + " Zed Available Dates ");
  EXPECT_TRUE(w.view().PlayerButtonsEnabled);
  EXPECT_TRUE(w.view().Active);
}

TEST_F(TransactionsTest, ALeagueWithoutTeamsShowsNothingToActOn) {
  for (int t = 1; t <= fixture_league::kTeams; ++t) p.league.Teams[static_cast<std::size_t>(t)].InUse = 0;
  p.teamSlots.CurrentTeam = 0;
  ZqTransactions::Window w(p);
  w.Form_Activate();
  EXPECT_TRUE(w.view().TeamNames.empty());
  EXPECT_EQ(w.view().TeamRow, -1);
  EXPECT_TRUE(w.view().PlayerLines.empty());
  EXPECT_FALSE(w.view().PlayerButtonsEnabled);
  EXPECT_EQ(w.CreateCommand_Click(), 0);
  w.TeamList_Click(0);
  EXPECT_EQ(w.Team(), 0);
  EXPECT_TRUE(prompts().shown.empty());
}

TEST_F(TransactionsTest, ClearingActiveIsWrittenAtOnceAndLowersTheActiveCount) {
  ZqTransactions::Window w(p);
  w.Form_Activate();
  const int row = RowOf(w, 4);
  w.PlayerList_Click(row);
  w.ActiveCheck_Click(false);
  EXPECT_EQ(+PlayerInFile(PlayerId(1, 4)).Availability, 99);
  EXPECT_EQ(w.view().PlayerLines[static_cast<std::size_t>(row)].substr(0, 2), "  ");
  EXPECT_EQ(w.view().RosterLabel, "  Atlanta       Players: 13 (12 Active)  ");
  EXPECT_EQ(w.SelectedPlayer(), 4);  // the same player stays selected
  EXPECT_FALSE(w.view().Active);
}

// The general manager brings the rosters to the league's limit (the coaching tools' "Set All Rosters To
// League Limit"): the players it holds out carry the inactive marker 99, those it brings back in the
// marker 1. The window marks and counts active only the players whose marker is 0.
TEST_F(TransactionsTest, OnlyPlayersWithTheMarkerZeroAreMarkedAndCountedActive) {
  p.league.LeagueRules.RosterLimit = 10;
  ZQLOAD::SaveRules(p);
  ZQLEAGUETOOLS::CoachingToolChoices tools;
  tools.SetAllRostersToLeagueLimit = true;
  ZQLEAGUETOOLS::CoachingTools(p, tools);
  ZqTransactions::Window w(p);
  w.Form_Activate();
  ASSERT_EQ(w.Team(), 1);
  int broughtIn = 0, heldOut = 0;
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& r = Slot(place);
    if (r.TeamNumber != 1) continue;
    const int row = RowOf(w, place);
    ASSERT_GE(row, 0) << place;
    const std::string mark = w.view().PlayerLines[static_cast<std::size_t>(row)].substr(0, 2);
    EXPECT_EQ(mark, r.Availability == 0 ? "A " : "  ") << place << " " << +r.Availability;
    broughtIn += r.Availability == 1;
    heldOut += r.Availability == 99;
    if (r.Availability == 1) {
      w.PlayerList_Click(row);
      EXPECT_FALSE(w.view().Active) << place;
    }
  }
  ASSERT_GT(broughtIn, 0);
  EXPECT_EQ(heldOut, 3);
  EXPECT_EQ(w.view().RosterLabel,
            "  Atlanta       Players: 13 (" + std::to_string(10 - broughtIn) + " Active)  ");
}

// Dates are kept in the team slot until the team is written by choosing another team; Exit writes
// nothing, and the changes stay in the slot.
TEST_F(TransactionsTest, ChangedDatesAreWrittenByTheNextTeamAndNotByExit) {
  {
    ZqTransactions::Window w(p);
    w.Form_Activate();
    w.PlayerList_Click(RowOf(w, 5));
    w.SetStartMonth(2);
    w.SetEndDay(14);
    w.SetInactiveStartMonth(2, 6);
    w.SetInactiveStopDay(5, 31);
    w.SetInactiveStopDay(6, 1);                                    // no period 6
    w.SetInactiveStartDay(1, 32);                                  // no such day
    EXPECT_NE(+PlayerInFile(PlayerId(1, 5)).AvailableEndDay, 15);  // not written yet
    EXPECT_TRUE(w.Unsaved());
    w.TeamList_Click(1);
    const PlayerRecord r = PlayerInFile(PlayerId(1, 5));
    EXPECT_EQ(+r.AvailableStartMonth, 3);
    EXPECT_EQ(+r.AvailableEndDay, 15);
    EXPECT_EQ(+r.InactiveStartMonth[2], 6);
    EXPECT_EQ(+r.InactiveStopDay[5], 31);
    EXPECT_EQ(+r.InactiveStartDay[1], 0);
  }
  ZqTransactions::Window w(p);
  w.Form_Activate();
  w.PlayerList_Click(RowOf(w, 5));
  w.SetStartMonth(4);
  w.SetEndDay(19);
  const auto before = Bytes(kPlayerFileName);
  const auto teams = Bytes(kTeamFileName);
  w.OKCommand_Click();
  EXPECT_TRUE(p.dashboard.NewsRefresh);
  EXPECT_EQ(Bytes(kPlayerFileName), before);
  EXPECT_EQ(Bytes(kTeamFileName), teams);
  EXPECT_EQ(+Slot(5).AvailableStartMonth, 5);
  EXPECT_EQ(+Slot(5).AvailableEndDay, 20);
}

TEST_F(TransactionsTest, AFreeRosterPlaceIsNotTheTeamsOwnNorAFormerOrFreePlayerWithLeagueGames) {
  ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, 1);
  struct Case {
    int teamNumber, games;
    bool free;
  };
  const Case cases[] = {{1, 0, false},  {1001, 5, false}, {999, 5, false}, {1001, 0, true},
                        {999, 0, true}, {2, 5, true},     {0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teamNumber);
    for (int place = 1; place <= 30; ++place) Slot(place).TeamNumber = 1;
    Slot(7).TeamNumber = 0;
    Slot(3).TeamNumber = static_cast<std::int16_t>(c.teamNumber);
    Slot(3).Stats[kReplaySet].Games = static_cast<std::int16_t>(c.games);
    EXPECT_EQ(ZqTransactions::FreeRosterSlot(p, TeamSlot{1}, 1), c.free ? 3 : 7);
  }
}

// A new player takes the lowest deleted record of the player file, or the record after the last.
TEST_F(TransactionsTest, CreateTakesTheLowestFreeRecordAndPlaceAndSavesTheNewPlayer) {
  PlayerRecord deleted = PlayerInFile(PlayerId(3, 2));
  deleted.TeamNumber = 0;
  PutPlayer(PlayerId(3, 2), deleted);
  PutPlayer(PlayerId(4, 1), deleted);
  for (int expected : {PlayerId(3, 2), PlayerId(4, 1), 53}) {
    SCOPED_TRACE(expected);
    ZqTransactions::Window w(p);
    w.Form_Activate();
    const int place = w.CreateCommand_Click();
    ASSERT_GT(place, 13);
    w.ChildDone(false);  // back from the player editor
    EXPECT_EQ(w.SelectedPlayer(), 0);
    const PlayerRecord r = PlayerInFile(expected);
    EXPECT_EQ(+r.PlayerId, expected);
    EXPECT_EQ(+r.TeamNumber, 1);
    EXPECT_EQ(r.FirstName.trimmed() + r.LastName.trimmed() + r.ShortName.trimmed(), "NonameNonameNoname");
    EXPECT_EQ(+r.HeightFeet * 100 + r.HeightInches, 600);
    EXPECT_EQ(r.Age + r.Weight, 0);
    EXPECT_EQ(+r.BaseYear, +p.league.Teams[1].SeasonYear);
    EXPECT_EQ(r.AvailableStartMonth * 1000000 + r.AvailableStartDay * 10000 + r.AvailableEndMonth * 100 +
                  r.AvailableEndDay,
              1011231);
    EXPECT_EQ(+r.Stats[kRealSet].Games + r.Stats[kReplaySet].Games, 0);
    EXPECT_EQ(+TeamInFile(1).Roster[place], expected);
  }
}

TEST_F(TransactionsTest, ARefusedCreateWritesNothing) {
  struct Case {
    const char* what;
    const char* message;
    const char* title;
  };
  const Case cases[] = {
      {"draft", "You can't create players for a draft team!", "Invalid Choice!"},
      {"full roster", "This team is full!", "This team is full!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string what = c.what;
    ZqTransactions::Window w(p);
    w.Form_Activate();
    p.league.Teams[1].TeamType.set(what == "draft" ? "D" : "P");
    if (what == "full roster")
      for (int place = 14; place <= 30; ++place) Slot(place).TeamNumber = 1;
    const auto teams = Bytes(kTeamFileName);
    const auto size = fs::file_size(file(kPlayerFileName));
    prompts().shown.clear();
    EXPECT_EQ(w.CreateCommand_Click(), 0);
    ASSERT_EQ(prompts().shown.size(), 1u);
    EXPECT_EQ(prompts().shown[0].text, c.message);
    EXPECT_EQ(prompts().shown[0].title, c.title);
    EXPECT_EQ(Bytes(kTeamFileName), teams);
    EXPECT_EQ(fs::file_size(file(kPlayerFileName)), size);
    // The next showing only clears the mark: the window shows what it showed.
    w.TeamList_Click(2);
    const int team = w.Team();
    w.OKCommand_Click();
    w.Form_Activate();
    EXPECT_EQ(w.Team(), team);
    EXPECT_EQ(w.view().TeamRow, 2);
    w.Form_Activate();
    EXPECT_EQ(w.view().TeamRow, 0);
  }
}

TEST_F(TransactionsTest, DeleteFreesTheRecordOfAPlayerWithoutLeagueGamesOnly) {
  PlayerRecord r = PlayerInFile(PlayerId(1, 6));
  r.Stats[kReplaySet].Games = 3;
  PutPlayer(PlayerId(1, 6), r);
  ZqTransactions::Window w(p);
  w.Form_Activate();
  const auto players = Bytes(kPlayerFileName);
  w.PlayerList_Click(RowOf(w, 6));
  w.DeleteCommand_Click();
  const std::string name = Slot(6).ShortName.rtrimmed();
  EXPECT_EQ(prompts().shown.back().text, name + " has already played games and may not be deleted!");
  EXPECT_EQ(prompts().shown.back().title, name + " may not be deleted!");
  EXPECT_EQ(Bytes(kPlayerFileName), players);

  w.PlayerList_Click(RowOf(w, 7));
  const std::string question =
      "Delete " + Slot(7).FirstName.trimmed() + " " + Slot(7).LastName.trimmed() + "?";
  prompts().yesNo = {false, true};
  w.DeleteCommand_Click();  // No
  EXPECT_EQ(Bytes(kPlayerFileName), players);
  w.DeleteCommand_Click();  // Yes
  EXPECT_EQ(prompts().shown.back().kind, "yesnostop");
  EXPECT_EQ(prompts().shown.back().text, question);
  EXPECT_EQ(+PlayerInFile(PlayerId(1, 7)).TeamNumber, 0);
  EXPECT_EQ(+TeamInFile(1).Roster[7], 0);
  EXPECT_EQ(w.view().PlayerLines.size(), 12u);
  EXPECT_EQ(w.SelectedPlayer(), 0);
}

TEST_F(TransactionsTest, ReleaseMakesAFreeAgentAndKeepsTheRecordOfAPlayerWhoPlayedForTheTeam) {
  PlayerRecord played = PlayerInFile(PlayerId(1, 2));
  played.Stats[kReplaySet].Games = 20;
  PutPlayer(PlayerId(1, 2), played);
  prompts().defaultYes = true;
  ZqTransactions::Window w(p);
  w.Form_Activate();

  // Without league games his own record becomes the free agent and the place is free.
  w.PlayerList_Click(RowOf(w, 1));
  Slot(1).OriginalTeamMarker = 0;  // no original team recorded yet: this team becomes it
  w.ReleaseCommand_Click();
  PlayerRecord r = PlayerInFile(PlayerId(1, 1));
  EXPECT_EQ(+r.TeamNumber, kFreeAgentTeam);
  EXPECT_EQ(+r.OriginalTeamMarker, 22);
  EXPECT_EQ(r.OriginalTeam.str(), "1  ");
  EXPECT_EQ(+TeamInFile(1).Roster[1], 0);

  // With league games a copy at the end of the file is the free agent; the team keeps his record.
  w.PlayerList_Click(RowOf(w, 2));
  w.ReleaseCommand_Click();
  const PlayerRecord freeAgent = PlayerInFile(53);
  EXPECT_EQ(+freeAgent.PlayerId, 53);
  EXPECT_EQ(+freeAgent.TeamNumber, kFreeAgentTeam);
  EXPECT_EQ(+freeAgent.Stats[kReplaySet].Games, 20);
  EXPECT_EQ(+PlayerInFile(PlayerId(1, 2)).TeamNumber, 1001);
  EXPECT_EQ(+TeamInFile(1).Roster[2], PlayerId(1, 2));
  EXPECT_EQ(w.view().RosterLabel, "  Atlanta       Players: 11 (11 Active)  ");
  EXPECT_EQ(ZqTransactions::FreeRosterSlot(p, TeamSlot{1}, 1), 1);  // his kept record's place stays taken

  // Signed by team 2 and released again: he keeps the team that released him first.
  r.TeamNumber = 2;
  PutPlayer(PlayerId(1, 1), r);
  TeamRecord two = TeamInFile(2);
  two.Roster[20] = static_cast<std::int16_t>(PlayerId(1, 1));
  base::RecordFile(file(kTeamFileName), kTeamRecordLength).writeRecord(2, two);
  w.TeamList_Click(1);
  ASSERT_EQ(w.Team(), 2);
  w.PlayerList_Click(RowOf(w, 20));
  w.ReleaseCommand_Click();
  EXPECT_EQ(PlayerInFile(PlayerId(1, 1)).OriginalTeam.str(), "1  ");

  // A full player file takes no free agent.
  w.PlayerList_Click(RowOf(w, 3));
  Slot(3).Stats[kReplaySet].Games = 5;
  fs::resize_file(file(kPlayerFileName), 31999 * kPlayerRecordLength);
  const auto teams = Bytes(kTeamFileName);
  w.ReleaseCommand_Click();
  EXPECT_EQ(prompts().Messages().back(), "Data base is full!");
  EXPECT_EQ(Bytes(kTeamFileName), teams);
  EXPECT_EQ(fs::file_size(file(kPlayerFileName)), 31999 * kPlayerRecordLength);

  // Without a player: the message.
  w.PlayerList_Click(-1);
  prompts().shown.clear();
  w.ReleaseCommand_Click();
  EXPECT_EQ(prompts().shown.at(0).text, "You must highlight a player to release!");
  EXPECT_EQ(prompts().shown.at(0).title, "No player highlighted!");

  // A release asks the next showing only to clear its mark: the window shows the same team.
  w.OKCommand_Click();
  w.Form_Activate();
  EXPECT_EQ(w.view().TeamRow, 1);
  w.Form_Activate();
  EXPECT_EQ(w.view().TeamRow, 0);
}

// The window leaves the team it shows current in slot 1, where the windows it opens (the player editor,
// the player card, the player import) and the window opened after it read it; each showing takes up the
// team the last window left current, also one that only clears the skip mark.
TEST_F(TransactionsTest, TheTeamShownIsLeftCurrentInSlotOneAndEachShowingTakesUpTheTeamLeft) {
  p.teamSlots.SlotIndex = TeamSlot{3};
  ZqTransactions::Window w(p);
  w.Form_Activate();
  EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{1});
  w.TeamList_Click(2);
  const int team = w.Team();
  ASSERT_EQ(team, 3);
  EXPECT_EQ(p.teamSlots.CurrentTeam, team);

  // The trade window leaves its own team current; back from it the team shown is current again.
  w.PlayerList_Click(0);
  ASSERT_GT(w.TradeCommand_Click(), 0);
  p.teamSlots.CurrentTeam = 1;
  p.teamSlots.SlotIndex = TeamSlot{2};
  w.ChildDone(false);
  EXPECT_EQ(p.teamSlots.CurrentTeam, team);
  EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{1});

  // A refused create sets the skip mark; the next showing keeps the rows and takes up the team left.
  p.league.Teams[3].TeamType.set("D");
  EXPECT_EQ(w.CreateCommand_Click(), 0);
  p.teamSlots.CurrentTeam = 4;
  w.Form_Activate();
  EXPECT_EQ(w.view().TeamRow, 2);
  EXPECT_EQ(w.Team(), 4);
}

// Back from a child window the same team is shown again as stored, with what the child changed in slot 1
// saved; after the player editor, the import and the player card also the same player.
TEST_F(TransactionsTest, ReturningFromAChildWindowShowsTheSameTeamAndAfterSomeTheSamePlayer) {
  ZqTransactions::Window w(p);
  w.Form_Activate();
  w.TeamList_Click(2);
  const int team = w.Team();
  w.PlayerList_Click(4);
  const int place = w.SelectedPlayer();
  const int id = Slot(place).PlayerId;

  ASSERT_EQ(w.ChildOpening(), place);
  Slot(place).Weight = 250;  // the player editor's change
  w.ChildDone(true);
  EXPECT_EQ(w.view().TeamRow, 2);
  EXPECT_EQ(w.view().PlayerRow, 4);
  EXPECT_EQ(w.SelectedPlayer(), place);
  EXPECT_EQ(+PlayerInFile(id).Weight, 250);

  // The import empties its transfer file in the program folder, and its window may leave another league
  // and team current.
  const std::string transfer = base::JoinPath(p.folders.ProgramFolder, "ImportPlayer");
  std::ofstream(transfer) << std::string(1500, 'x');
  const std::string league = p.folders.LeagueFolder;
  ASSERT_TRUE(w.ImportCommand_Click());
  ASSERT_TRUE(fs::exists(transfer));
  EXPECT_EQ(fs::file_size(transfer), 0u);
  p.folders.LeagueFolder = base::JoinPath(root.path(), "Other League");
  p.teamSlots.CurrentTeam = 1;
  w.ImportDone();
  EXPECT_EQ(p.folders.LeagueFolder, league);
  EXPECT_EQ(w.Team(), team);
  EXPECT_EQ(w.view().PlayerRow, 4);

  // After the trade window no player is selected.
  ASSERT_EQ(w.TradeCommand_Click(), place);
  w.ChildDone(false);
  EXPECT_EQ(w.Team(), team);
  EXPECT_EQ(w.SelectedPlayer(), 0);
  EXPECT_FALSE(w.view().PlayerButtonsEnabled);
}

}  // namespace
