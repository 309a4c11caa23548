#include "exchange/import/coaching_import.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/game_plan_record.h"
#include "support/league_file_fixture.h"
#include "support/record_bytes.h"

namespace {

class CoachingImportTest : public fixture_league::LeagueFileTest {
 protected:
  void WriteCoach(const std::string& name, const GamePlanRecord& r) {
    base::RecordFile(file(name), kGamePlanRecordLength).writeRecord(1, r);
  }
  static GamePlanRecord PlanOf(int team) {
    GamePlanRecord r{};
    r.PlanTeam = static_cast<std::int16_t>(team);
    return r;
  }
};

TEST_F(CoachingImportTest, AFileGoesToTheTeamItNamesAndTheRotationToThePlayersOfItsPlaces) {
  GamePlanRecord r = PlanOf(3);
  r.RotationByPosition(1, 1, 3) = 7;   // place 7 at court position 3, slot 1, period 1
  r.RotationByPosition(2, 4, 1) = 31;  // no such place: skipped
  r.Reserved556(2, 1) = 4;             // place 4 is first choice at shooting guard
  r.RosterNeverBlowouts[5] = 0;
  r.RosterNeverBlowouts2[5] = 1;
  r.RosterShotSelection(6, 3) = 5;
  r.RosterInactiveDates(2, 1) = 205;
  r.RosterAvailability[9] = 99;
  WriteCoach("Renamed.COA", r);

  EXPECT_EQ(ZQIMPORTCOACHES::ImportOne(p, "Renamed.COA"), "Chicago Gameplan Is Updated.");
  EXPECT_EQ(p.teamSlots.CurrentTeam, 3);

  const TeamRecord team = TeamInFile(3);
  for (int place = 1; place <= 13; ++place) {
    const PlayerRecord pl = PlayerInFile(team.Roster[place]);
    for (int q = 1; q <= 5; ++q)
      for (int s = 1; s <= 20; ++s)
        EXPECT_EQ(+pl.Rotation(q, s), (place == 7 && q == 1 && s == 1) ? 3 : 0)
            << place << " " << q << " " << s;
    EXPECT_EQ(+pl.DepthRank[2], place == 4 ? 1 : 0);
  }
  EXPECT_EQ(+PlayerInFile(team.Roster[5]).NeverPlayInBlowouts, 1);
  EXPECT_EQ(+PlayerInFile(team.Roster[6]).ShotSelection[3], 5);
  EXPECT_EQ(+PlayerInFile(team.Roster[9]).Availability, 99);
  DailyLineupRecord daily{};
  base::RecordFile(file(kDailyLineupFileName), kDailyLineupRecordLength).readRecord(team.Roster[2], daily);
  EXPECT_EQ(+daily.InactiveDates[1], 205);

  GamePlanRecord stored{};
  base::RecordFile(file(kGamePlanFileName), kGamePlanRecordLength).readRecord(3, stored);
  EXPECT_EQ(+stored.PlanTeam, 3);
  EXPECT_EQ(+stored.RotationByPosition(1, 1, 3), 0);
  EXPECT_EQ(+stored.RosterShotSelection(6, 3), 5);
}

// The coaching record reaches the game plan table through the program folder's TEMPCOACH, which keeps
// it as its record 1.
TEST_F(CoachingImportTest, TheRecordPassesThroughTheProgramFoldersTransferFile) {
  GamePlanRecord plan = PlanOf(2);
  plan.RosterShotSelection(3, 2) = 4;
  WriteCoach("two.coa", plan);
  ASSERT_EQ(ZQIMPORTCOACHES::ImportCoach(p, "two.coa"), 2);
  GamePlanRecord carried{};
  base::RecordFile(base::JoinPath(p.folders.ProgramFolder, "TEMPCOACH"), kGamePlanRecordLength)
      .readRecord(1, carried);
  EXPECT_EQ(0, std::memcmp(&carried, &plan, sizeof(GamePlanRecord)));
}

// A TEMPCOACH that cannot be written (a folder of that name) does not stop the import.
TEST_F(CoachingImportTest, AnUnwritableTransferFileStillImports) {
  std::filesystem::create_directories(base::JoinPath(p.folders.ProgramFolder, "TEMPCOACH"));
  GamePlanRecord plan = PlanOf(2);
  plan.RosterShotSelection(3, 2) = 4;
  WriteCoach("two.coa", plan);
  ASSERT_EQ(ZQIMPORTCOACHES::ImportCoach(p, "two.coa"), 2);
  GamePlanRecord stored{};
  base::RecordFile(file(kGamePlanFileName), kGamePlanRecordLength).readRecord(2, stored);
  EXPECT_EQ(+stored.RosterShotSelection(3, 2), 4);
}

TEST_F(CoachingImportTest, AFileOfNoTeamChangesNothing) {
  WriteCoach("none.coa", PlanOf(0));
  WriteCoach("far.coa", PlanOf(800));
  const record_bytes::Bytes before = record_bytes::ReadFileBytes(file(kGamePlanFileName));
  EXPECT_EQ(ZQIMPORTCOACHES::ImportCoach(p, "none.coa"), 0);
  EXPECT_EQ(ZQIMPORTCOACHES::ImportCoach(p, "far.coa"), 0);
  EXPECT_EQ(record_bytes::ReadFileBytes(file(kGamePlanFileName)), before);
}

// Team 721, the game plan table's last entry, takes its file's plan as any team does.
TEST_F(CoachingImportTest, TheLastEntryOfTheGamePlanTableIsImported) {
  GamePlanRecord plan = PlanOf(721);
  plan.RosterShotSelection(1, 1) = 7;
  WriteCoach("last.coa", plan);
  EXPECT_EQ(ZQIMPORTCOACHES::ImportCoach(p, "last.coa"), 721);
  EXPECT_EQ(p.teamSlots.CurrentTeam, 721);
  EXPECT_EQ(p.teamSlots.GamePlans[721].PlanTeam, 721);
  EXPECT_EQ(p.teamSlots.GamePlans[721].RosterShotSelection(1, 1), 7);
}

TEST_F(CoachingImportTest, ImportAllReportsTheCountOnce) {
  EXPECT_EQ(ZQIMPORTCOACHES::EmptyFolderMessage(p),
            "The folder " + p.folders.LeagueFolder + " doesn't contain any .coa files!");
  WriteCoach("a.coa", PlanOf(1));
  EXPECT_EQ(ZQIMPORTCOACHES::ImportAll(p, ZQIMPORTCOACHES::CoachingFiles(p)), "1 gameplan is updated.");
  WriteCoach("b.Coa", PlanOf(2));
  WriteCoach("c.COA", PlanOf(4));
  prompts().shown.clear();
  EXPECT_EQ(ZQIMPORTCOACHES::ImportAll(p, ZQIMPORTCOACHES::CoachingFiles(p)), "3 gameplans is updated.");
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].text, "3 gameplans is updated.");
  EXPECT_EQ(ZQIMPORTCOACHES::EmptyFolderMessage(p), "");
}

// The list takes every name that holds ".coa" in any letter case, as the pattern "*.COA*" does, in
// name order without regard to letter case; "Import All" goes down it in that order.
TEST_F(CoachingImportTest, TheListTakesTheCoachingPatternInNameOrder) {
  for (const char* name : {"b.coa", "C.COA.old", "a.Coach", "Zed.coa", "plan.txt", "coa"})
    WriteCoach(name, PlanOf(1));
  EXPECT_EQ(ZQIMPORTCOACHES::CoachingFiles(p),
            (std::vector<std::string>{"a.Coach", "b.coa", "C.COA.old", "Zed.coa"}));
}

}  // namespace
