#include "league/roster/roster_actions.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "program/program.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/player_record.h"
#include "storage/records/setup_record.h"
#include "storage/records/team_record.h"
#include "support/record_bytes.h"
#include "support/recording_presentation.h"

namespace {

using namespace record_bytes;

constexpr int kTeam = 7;

class RosterActionsTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    std::filesystem::create_directories(path("program"));
    std::filesystem::create_directories(path("league"));
    p.folders.ProgramFolder = path("program");
    p.folders.LeagueFolder = path("league");
    auto owned = std::make_unique<base::ScriptedPrompts>();
    prompts = owned.get();
    p.prompts = std::move(owned);
    TeamRecord& t = p.league.Teams[kTeam];
    t.InUse = 1;
    t.City = "Springfield";
    t.SeasonYear = 2004;
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.SlotTeam[TeamSlot{1}] = kTeam;
    p.teamSlots.CurrentTeam = kTeam;
    // Places 1..3 of the team, records 101..103; the first has played 12 league games.
    for (int place = 1; place <= 3; ++place) place_(RosterPlace{place}, kTeam, 100 + place);
    setGames(RosterPlace{1}, 12);
    playerFile(200);
  }
  PlayerRecord& place_(RosterPlace place, int team, int id) {
    PlayerRecord& pl = p.teamSlots.Player(TeamSlot{1}, place);
    pl.TeamNumber = static_cast<std::int16_t>(team);
    pl.PlayerId = static_cast<std::int16_t>(id);
    pl.FirstName = "First" + std::to_string(place.Number());
    pl.LastName = "Last" + std::to_string(place.Number());
    pl.ShortName = "Short" + std::to_string(place.Number());
    p.league.Teams[kTeam].Roster[place.Number()] = static_cast<std::int16_t>(id);
    return pl;
  }
  void setGames(RosterPlace place, int games) {
    StatLine line = p.teamSlots.Player(TeamSlot{1}, place).Stats[kReplaySet];
    line.Games = static_cast<std::int16_t>(games);
    p.teamSlots.Player(TeamSlot{1}, place).Stats[kReplaySet] = line;
  }
  // A player file of `records` records, each of a player of team 5 but the ones listed free (team 0).
  void playerFile(int records, std::initializer_list<int> free = {}) {
    Bytes file(static_cast<std::size_t>(records) * kPlayerRecordLength, 0);
    for (int r = 1; r <= records; ++r) {
      bool isFree = false;
      for (int f : free) isFree = isFree || f == r;
      if (!isFree) file[(r - 1) * kPlayerRecordLength + offsetof(PlayerRecord, TeamNumber)] = 5;
    }
    put(kPlayerFile, file);
  }
  int teamInFile(int record) {
    return I16(bytes(kPlayerFile), (record - 1) * kPlayerRecordLength + offsetof(PlayerRecord, TeamNumber));
  }
  int rosterEntryInFile(int place) {
    return I16(bytes("league/ZQTEAMS"), (kTeam - 1) * kTeamRecordLength + offsetof(TeamRecord, Roster) +
                                            (place - 1) * sizeof(std::int16_t));
  }
  // Records begun: the last one written may be shorter than a whole record.
  std::size_t fileRecords() {
    return (bytes(kPlayerFile).size() + kPlayerRecordLength - 1) / kPlayerRecordLength;
  }

  const std::string kPlayerFile = "league/ZQPLAYER";
  Program p;
  base::ScriptedPrompts* prompts = nullptr;
};

TEST_F(RosterActionsTest, ReleasingAPlayerWhoPlayedWritesAFreeAgentCopyPastTheEndAndKeepsHisRecord) {
  playerFile(2000);
  p.roster.SelectedPlayer = 1;
  prompts->yesNo.push_back(true);
  ASSERT_TRUE(ZQROSTER::RELEASEPLAYER_Click(p, TeamSlot{1}, kTeam));
  EXPECT_EQ(prompts->shown.back().text, "Release First1 Last1?");
  EXPECT_EQ(fileRecords(), 2001u);
  EXPECT_EQ(teamInFile(2001), kFreeAgentTeam);
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 1).TeamNumber, kTeam + 1000);
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 1).PlayerId, 101);
  // The kept record and the roster wait in memory for the team's save.
  EXPECT_EQ(teamInFile(101), 5);
  EXPECT_EQ(p.league.Teams[kTeam].Roster[1], 101);
  EXPECT_FALSE(std::filesystem::exists(path("league/ZQTEAMS")));
  EXPECT_EQ(p.teamSlots.Player(TeamSlot{1}, 1).OriginalTeam.trimmed(), "7");
  EXPECT_EQ(p.roster.SelectedPlayer, 0);
}

TEST_F(RosterActionsTest, ReleasingAPlayerWhoHasNotPlayedFreesHisPlaceAndAddsNoRecord) {
  p.roster.SelectedPlayer = 2;
  prompts->yesNo.push_back(true);
  ASSERT_TRUE(ZQROSTER::RELEASEPLAYER_Click(p, TeamSlot{1}, kTeam));
  EXPECT_EQ(fileRecords(), 200u);
  EXPECT_EQ(teamInFile(102), kFreeAgentTeam);
  EXPECT_EQ(p.league.Teams[kTeam].Roster[2], 0);
  EXPECT_FALSE(std::filesystem::exists(path("league/ZQTEAMS")));
  // Nothing highlighted: the next release is refused.
  EXPECT_FALSE(ZQROSTER::RELEASEPLAYER_Click(p, TeamSlot{1}, kTeam));
  EXPECT_EQ(prompts->shown.back().text, "You must highlight a player to release!");
}

TEST_F(RosterActionsTest, DeleteAllPlayersDeletesTheUnplayedAndReleasesThoseWhoPlayedAfterTwoQuestions) {
  place_(RosterPlace{4}, kTeam + 1000, 104);  // a kept record of a former player: skipped
  prompts->yesNo = {true, false};
  EXPECT_FALSE(ZQROSTER::ReleaseAllPlayers(p, TeamSlot{1}, kTeam, true));
  EXPECT_EQ(prompts->shown.back().text, "Please confirm! Delete all Springfield? This is not reversible!");
  EXPECT_EQ(teamInFile(102), 5);
  prompts->yesNo = {true, true};
  ASSERT_TRUE(ZQROSTER::ReleaseAllPlayers(p, TeamSlot{1}, kTeam, true));
  EXPECT_EQ(teamInFile(201), kFreeAgentTeam);
  EXPECT_EQ(teamInFile(102), 0);
  EXPECT_EQ(teamInFile(103), 0);
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 4).TeamNumber, kTeam + 1000);
  EXPECT_EQ(fileRecords(), 201u);
  EXPECT_FALSE(std::filesystem::exists(path("league/ZQTEAMS")));
}

TEST_F(RosterActionsTest, DeletePlayerRefusesAPlayerWhoPlayedAndKeepsTheSelectionAfterADelete) {
  p.roster.SelectedPlayer = 1;
  EXPECT_FALSE(ZQROSTER::DELETEPLAYER_Click(p, TeamSlot{1}, kTeam));
  EXPECT_EQ(prompts->shown.back().text, "Short1 has already played games and may not be deleted!");
  p.roster.SelectedPlayer = 3;
  prompts->yesNo.push_back(true);
  ASSERT_TRUE(ZQROSTER::DELETEPLAYER_Click(p, TeamSlot{1}, kTeam));
  EXPECT_EQ(teamInFile(103), 0);
  EXPECT_EQ(p.league.Teams[kTeam].Roster[3], 0);
  EXPECT_FALSE(std::filesystem::exists(path("league/ZQTEAMS")));
  EXPECT_EQ(p.roster.SelectedPlayer, 3);
}

// A delete leaves its emptied place highlighted, and a created player may take the deleted record on
// another place: the actions that write the highlighted player treat the emptied place as none.
TEST_F(RosterActionsTest, APlaceEmptiedByADeleteIsNoPlayerForTheActionsThatWriteHim) {
  p.roster.SelectedPlayer = 2;
  prompts->yesNo.push_back(true);
  ASSERT_TRUE(ZQROSTER::RELEASEPLAYER_Click(p, TeamSlot{1}, kTeam));  // place 2 free, record 102 kept
  p.roster.SelectedPlayer = 3;
  prompts->yesNo.push_back(true);
  ASSERT_TRUE(ZQROSTER::DELETEPLAYER_Click(p, TeamSlot{1}, kTeam));  // record 103 free
  ASSERT_EQ(ZQROSTER::CREATEPLAYER_Click(p, TeamSlot{1}, kTeam), 2);
  ASSERT_EQ(p.league.Teams[kTeam].Roster[2], 103);
  ASSERT_EQ(p.roster.SelectedPlayer, 3);
  const struct {
    const char* action;
    std::function<bool()> run;
    const char* told;
  } cases[] = {
      {"delete", [&] { return ZQROSTER::DELETEPLAYER_Click(p, TeamSlot{1}, kTeam); },
       "You must highlight a player!"},
      {"copy", [&] { return ZQROSTER::COPYPLAYER_Click(p, TeamSlot{1}, kTeam); },
       "You must highlight a player!"},
      {"trade", [&] { return ZQROSTER::TRADEPLAYER_Click(p, TeamSlot{1}, kTeam) != 0; },
       "You must highlight a player!"},
      {"release", [&] { return ZQROSTER::RELEASEPLAYER_Click(p, TeamSlot{1}, kTeam); },
       "You must highlight a player to release!"},
  };
  for (const auto& c : cases) {
    prompts->yesNo = {true};
    EXPECT_FALSE(c.run()) << c.action;
    EXPECT_EQ(prompts->shown.back().text, c.told) << c.action;
    EXPECT_EQ(teamInFile(103), kTeam) << c.action;
    EXPECT_EQ(fileRecords(), 200u) << c.action;
  }
}

TEST_F(RosterActionsTest, CreatePlayerTakesTheFirstFreePlaceAndTheLowestFreeRecord) {
  // Place 1 holds a former player with league games, place 3 a player traded to another team.
  place_(RosterPlace{1}, kTeam + 1000, 101);
  place_(RosterPlace{3}, 12, 103);
  playerFile(1000, {17, 40});
  const int place = ZQROSTER::CREATEPLAYER_Click(p, TeamSlot{1}, kTeam);
  ASSERT_EQ(place, 3);
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 3).PlayerId, 17);
  EXPECT_EQ(p.teamSlots.Player(TeamSlot{1}, 3).LastName.trimmed(), "Noname");
  EXPECT_EQ(teamInFile(17), kTeam);
  EXPECT_EQ(rosterEntryInFile(3), 17);
}

// The hourglass shows from after the draft-team check until the team is saved, and is gone before a
// refusal is told.
TEST_F(RosterActionsTest, CreatePlayerShowsTheHourglassWhileItWorks) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    int place;
    std::vector<bool> pointers;
    const char* told;
  };
  playerFile(200, {17});
  TeamRecord& team = p.league.Teams[kTeam];
  const std::vector<Case> cases = {
      {"draft team", [&] { team.TeamType = "D"; }, 0, {}, "You can't create players for a draft team!"},
      {"created", [&] { team.TeamType = "P"; }, 4, {true, false}, ""},
      {"full team",
       [&] {
         for (int k = 5; k <= 30; ++k) place_(RosterPlace{k}, kTeam, 300 + k);
       },
       0,
       {true, false},
       "This team is full!"},
  };
  for (const Case& c : cases) {
    prompts->shown.clear();
    c.setUp();
    std::vector<bool> pointers;
    std::vector<std::size_t> toldBefore;
    std::vector<int> recordWritten;
    const int place = ZQROSTER::CREATEPLAYER_Click(p, TeamSlot{1}, kTeam, [&](bool on) {
      pointers.push_back(on);
      toldBefore.push_back(prompts->shown.size());
      recordWritten.push_back(teamInFile(17));
    });
    EXPECT_EQ(place, c.place) << c.name;
    EXPECT_EQ(pointers, c.pointers) << c.name;
    // Nothing is told while the hourglass shows; the pointer is back before the message.
    for (std::size_t told : toldBefore) EXPECT_EQ(told, 0u) << c.name;
    if (*c.told != 0) {
      ASSERT_EQ(prompts->shown.size(), 1u) << c.name;
      EXPECT_EQ(prompts->shown[0].text, c.told) << c.name;
    }
    // The new player is written to his record while the hourglass shows.
    if (c.place != 0) {
      EXPECT_EQ(recordWritten, (std::vector<int>{0, kTeam})) << c.name;
    }
  }
}

// The new player takes over what the place held besides the fields he is given: the held-out dates too.
TEST_F(RosterActionsTest, CreatePlayerKeepsThePlacesDailyLineup) {
  place_(RosterPlace{3}, 12, 103);
  DailyLineupRecord& daily = p.teamSlots.DailyLineups.at(1 * TeamSlots::kPlacesPerSlot + 3);
  daily.InactiveDates[1] = 405;
  ASSERT_EQ(ZQROSTER::CREATEPLAYER_Click(p, TeamSlot{1}, kTeam), 3);
  EXPECT_EQ(+p.teamSlots.DailyLineups.at(1 * TeamSlots::kPlacesPerSlot + 3).InactiveDates[1], 405);
}

// The copy of a player who has played keeps his statistics and team under the number past the file's
// end, and passes through the one-record copy buffer of the program folder.
TEST_F(RosterActionsTest, CopyPlayerPassesThroughTheCopyBufferAndKeepsTheStatistics) {
  p.roster.SelectedPlayer = 1;
  ASSERT_TRUE(ZQROSTER::COPYPLAYER_Click(p, TeamSlot{1}, kTeam));
  const PlayerRecord& placed = p.teamSlots.Player(TeamSlot{1}, 4);
  EXPECT_EQ(+placed.PlayerId, 201);
  EXPECT_EQ(+placed.TeamNumber, kTeam);
  EXPECT_EQ(+placed.Stats[kReplaySet].Games, 12);
  const Bytes buffer = bytes("program/TEMPID");
  // One record; the slot's last byte behind the record is never written.
  ASSERT_EQ((buffer.size() + kPlayerRecordLength - 1) / kPlayerRecordLength, 1u);
  ASSERT_GE(buffer.size(), offsetof(PlayerRecord, TeamNumber) + 2);
  EXPECT_EQ(I16(buffer, offsetof(PlayerRecord, PlayerId)), 101);
  EXPECT_EQ(I16(buffer, offsetof(PlayerRecord, TeamNumber)), kTeam);
  EXPECT_EQ(std::string(buffer.begin() + offsetof(PlayerRecord, LastName),
                        buffer.begin() + offsetof(PlayerRecord, LastName) + 5),
            "Last1");
}

TEST_F(RosterActionsTest, CopyPlayerNeedsAnEmptyRosterEntry) {
  p.roster.SelectedPlayer = 1;
  ASSERT_TRUE(ZQROSTER::COPYPLAYER_Click(p, TeamSlot{1}, kTeam));
  EXPECT_EQ(p.league.Teams[kTeam].Roster[4], 201);
  EXPECT_EQ(teamInFile(201), kTeam);
  for (int place = 5; place <= 30; ++place) p.league.Teams[kTeam].Roster[place] = 500;
  EXPECT_FALSE(ZQROSTER::COPYPLAYER_Click(p, TeamSlot{1}, kTeam));
  EXPECT_EQ(prompts->shown.back().text, "This team is full!");
}

TEST_F(RosterActionsTest, MakingAStarterInactiveBeforeTheTipTakesHimOffTheCourt) {
  p.session.flags.GameInProgress = true;
  p.session.game.OnCourt[Side::Visitor][2] = 3;
  p.roster.SelectedPlayer = 3;
  ASSERT_TRUE(ZQROSTER::ActiveInactiveMenu_Click(p, TeamSlot{1}, kTeam));
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 3).Availability, 99);
  EXPECT_EQ(p.teamSlots.PlayerInactive[TeamSlot{1}][3], 1);
  EXPECT_EQ(p.session.game.OnCourt[Side::Visitor][2], 0);
  EXPECT_FALSE(ZQROSTER::ActiveInactiveMenu_Click(p, TeamSlot{1}, kTeam));
  EXPECT_EQ(prompts->shown.back().text, "You must highlight a player!");
  p.roster.SelectedPlayer = 3;
  ASSERT_TRUE(ZQROSTER::ActiveInactiveMenu_Click(p, TeamSlot{1}, kTeam));
  EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, 3).Availability, 0);
  EXPECT_EQ(p.teamSlots.PlayerInactive[TeamSlot{1}][3], 0);
}

TEST_F(RosterActionsTest, TheGmSwitchTurnsOnlyZeroAndOne) {
  std::uint8_t& allowed = p.teamSlots.GamePlans[kTeam].ActivateAdditionalPlayers;
  allowed = 1;
  EXPECT_FALSE(ZQROSTER::AllowComputerGM_Click(p, kTeam));
  EXPECT_EQ(allowed, 0);
  EXPECT_TRUE(ZQROSTER::AllowComputerGM_Click(p, kTeam));
  EXPECT_EQ(allowed, 1);
  allowed = 2;
  EXPECT_TRUE(ZQROSTER::AllowComputerGM_Click(p, kTeam));
  EXPECT_EQ(allowed, 2);
}

TEST_F(RosterActionsTest, TheEditorsNeedPlayersAndADoubleClickStoresTheTabFirst) {
  p.roster.RosterRowCount = 0;
  EXPECT_FALSE(ZQROSTER::EditorHasPlayers(p, false));
  EXPECT_EQ(prompts->shown.back().title, "No Players");
  EXPECT_FALSE(ZQROSTER::EditorHasPlayers(p, true));
  EXPECT_EQ(prompts->shown.back().text, "There are no players here!");
  p.roster.RosterRowCount = 3;
  EXPECT_TRUE(ZQROSTER::EditorHasPlayers(p, false));

  p.roster.SelectedPlayer = 0;
  EXPECT_FALSE(ZQROSTER::RosterGrid_DblClick(p, 6));
  EXPECT_EQ(prompts->shown.back().text, "You must highlight a player!");
  EXPECT_EQ(bytes("program/" + std::string(kSetupFileName)).at(offsetof(SetupRecord, RosterTab)), 6);
  p.roster.SelectedPlayer = 2;
  EXPECT_TRUE(ZQROSTER::RosterGrid_DblClick(p, 4));
}

TEST_F(RosterActionsTest, DraftPlayerNeedsAFreePlaceAndSavesTheTeamForTheDraftRoom) {
  ASSERT_TRUE(ZQROSTER::DRAFTMENU_Click(p, TeamSlot{1}, kTeam));
  EXPECT_EQ(p.draft.DraftPickTeam, kTeam);
  EXPECT_EQ(rosterEntryInFile(2), 102);
  ZQROSTER::CreateFictionalPlayerMenu_Click(p, kTeam);
  EXPECT_EQ(p.fiction.OpenRosterSlots, 27);
  for (int place = 4; place <= 30; ++place) place_(RosterPlace{place}, kTeam, 100 + place);
  p.draft.DraftPickTeam = 0;
  EXPECT_FALSE(ZQROSTER::DRAFTMENU_Click(p, TeamSlot{1}, kTeam));
  EXPECT_EQ(prompts->shown.back().text, "Springfield has a full roster!");
  EXPECT_EQ(prompts->shown.back().title, "Springfield has a full roster!");
  EXPECT_EQ(p.draft.DraftPickTeam, 0);
  ZQROSTER::CreateFictionalPlayerMenu_Click(p, kTeam);
  EXPECT_EQ(p.fiction.OpenRosterSlots, 0);
}

TEST_F(RosterActionsTest, TheTeamEditorGivesTheRosterItsSlotAndTeamBack) {
  const ZQROSTER::RosterTeam held = ZQROSTER::MODIFYTEAMMENU_Click(p, TeamSlot{1}, kTeam, 9);
  EXPECT_EQ(p.settings.QXsetup.RosterTab, 9);
  p.teamSlots.SlotIndex = TeamSlot{2};
  p.teamSlots.CurrentTeam = 300;
  ZQROSTER::TeamEditorDone(p, held);
  EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{1});
  EXPECT_EQ(p.teamSlots.CurrentTeam, kTeam);
}

TEST_F(RosterActionsTest, TheTeamEditorClosedDuringAGameHasTheGameScreenReloadItsCourt) {
  auto owned = std::make_unique<testsupport::RecordingPresentation>();
  testsupport::RecordingPresentation& screen = *owned;
  p.presentation = std::move(owned);
  ZQROSTER::TeamEditorDone(p, ZQROSTER::MODIFYTEAMMENU_Click(p, TeamSlot{1}, kTeam, 0));
  EXPECT_TRUE(screen.calls.empty());
  p.session.flags.GameInProgress = true;
  ZQROSTER::TeamEditorDone(p, ZQROSTER::MODIFYTEAMMENU_Click(p, TeamSlot{1}, kTeam, 0));
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"court image", "refresh"}));
}

}  // namespace
