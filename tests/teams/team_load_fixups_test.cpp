#include "teams/team_load_fixups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/paths.h"
#include "program/program.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/team_record.h"

namespace {

using ZQLOADTEAM::FixUpGamePlan;
using ZQLOADTEAM::FixUpTeamRecord;

constexpr int kTeam = 5;
constexpr ZQLOADTEAM::LoadedSlot kAt{Side::Visitor, kTeam};

// A team and game plan whose every marker already holds its value, so that a test sees only the step
// it sets up.
class TeamFixupsTest : public ::testing::Test {
 protected:
  TeamFixupsTest() {
    TeamRecord& t = team();
    t.City = "Boston";
    t.Nickname = "Celtics";
    t.Coach = "Red Auerbach";
    t.TeamType = "P";
    t.DraftFlag = "S";
    t.Sex = "M";
    t.SeasonYear = 1990;
    t.Wins = 10;
    t.Losses = 10;
    t.HomeForeColor = 1;
    t.HomeBackColor = 2;
    t.RoadForeColor = 3;
    t.RoadBackColor = 4;
    t.LogoFile = "Boston.jpg";
    t.ArenaPicture = "Arena.jpg";
    t.AbbreviationMarker = 37;
    t.AnthemMarker = 199;
    t.TeamCountsMarker = 99;
    t.ArenaPictureMarker = 99;
    t.RealRecordMarker = 99;
    t.SplitRecordsMarker = 99;
    t.TimeZoneMarker = 99;
    t.ArenaMarker = 123;
    t.ConferenceMarker = 99;
    t.ShotTypeMarker = 99;
    t.LastTenMarker = 99;
    t.HighsLowsMarker = 33;
    t.FullCourtMarker = 111;
    t.HalfCourtMarker = 11;
    t.CourtPictureMarker = 99;
    t.GamePlanMarker = 9;
    t.LogoMarker = 99;
    GamePlanRecord& g = plan();
    g.PlanMarker1 = g.PlanMarker3 = g.PlanMarker4 = 99;
    g.PlanMarker5 = g.PlanMarker6 = g.PlanMarker7 = g.Reserved3774 = 99;
    g.PlanMarker2 = 11;
    g.OverallPace = 2;
    g.CoachPicture = "Red Auerbach.jpg";
    g.UniformPictures[1] = "Uni-Road-Boston.jpg";
    g.UniformPictures[2] = "Uni-Home-Boston.jpg";
  }

  TeamRecord& team() { return p.league.Teams[5]; }
  GamePlanRecord& plan() { return p.teamSlots.GamePlans[5]; }

  Program p;
};

TEST_F(TeamFixupsTest, TypeLettersAndDraftFlag) {
  struct Case {
    const char* type;
    const char* draft;
    const char* sex;
    const char* wantType;
    const char* wantDraft;
    const char* wantSex;
  };
  for (const Case& c : std::vector<Case>{{"S", "S", "M", "P", "S", "M"},
                                         {" ", "X", "W", "P", "S", "W"},
                                         {"D", "S", "w", "P", "D", "M"},
                                         {"O", "D", " ", "O", "S", "M"},
                                         {"C", "D", "M", "C", "D", "M"},
                                         {"p", "S", "M", "P", "S", "M"}}) {
    team().TeamType = c.type;
    team().DraftFlag = c.draft;
    team().Sex = c.sex;
    FixUpTeamRecord(p, kTeam);
    EXPECT_EQ(team().TeamType.str(), c.wantType) << c.type;
    EXPECT_EQ(team().DraftFlag.str(), c.wantDraft) << c.type;
    EXPECT_EQ(team().Sex.str(), c.wantSex) << c.sex;
  }
}

TEST_F(TeamFixupsTest, AnthemIsSetOnceFromTheCity) {
  team().AnthemMarker = 0;
  team().City = " Toronto";
  FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(team().AnthemMarker, 199);
  EXPECT_EQ(team().Anthem, 1);
  team().Anthem = 0;  // the user's choice survives once the marker is set
  FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(team().Anthem, 0);

  team().AnthemMarker = 0;
  team().Anthem = 1;
  team().City = "Torontos";
  FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(team().Anthem, 0);
}

TEST_F(TeamFixupsTest, OpponentTeamReboundsMustBePlausible) {
  struct Case {
    int wins, losses, rebounds, want;
  };
  for (const Case& c : std::vector<Case>{
           {10, 10, 600, 600}, {5, 5, 600, 0}, {50, 50, 2001, 0}, {0, 0, 5, 0}, {0, -1, 5, 0}}) {
    team().Wins = static_cast<std::int16_t>(c.wins);
    team().Losses = static_cast<std::int16_t>(c.losses);
    team().OpponentTeamRebounds = static_cast<std::int16_t>(c.rebounds);
    FixUpTeamRecord(p, kTeam);
    EXPECT_EQ(+team().OpponentTeamRebounds, c.want) << c.wins << "-" << c.losses << " " << c.rebounds;
  }
}

TEST_F(TeamFixupsTest, CityNamesThatWouldBreakFileNames) {
  team().City = "St. Louis/East";
  FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(team().City.trimmed(), "St. LouisEast");
  EXPECT_EQ(team().Nickname.trimmed(), "St. LouisEast");

  for (const char* city : {"Kansas City/Omaha", "Kansas City\\Omaha"}) {
    team().City = city;
    team().Abbreviation = "KAN";
    FixUpTeamRecord(p, kTeam);
    EXPECT_EQ(team().City.trimmed(), "Kansas City-Omaha");
    EXPECT_EQ(team().Nickname.trimmed(), "Kansas City-Omaha");
    EXPECT_EQ(team().Abbreviation.str(), "KCO");
  }

  team().City = "Boston";
  team().Nickname = "Celtics";
  FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(team().Nickname.trimmed(), "Celtics");
}

TEST_F(TeamFixupsTest, TeamWithoutGamesLosesItsCountersOnEveryLoad) {
  TeamRecord& t = team();
  t.Wins = t.Losses = 0;
  t.Streak = 3;
  t.HomeWins = t.HomeLosses = t.NeutralWins = t.NeutralLosses = t.DivisionWins = t.DivisionLosses = 4;
  t.ShotAttempts[9] = 7;
  t.ShotsMade[1] = 5;
  t.PossessionCountsMarker = 0;
  FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(t.Streak, 0);
  EXPECT_EQ(t.HomeWins + t.HomeLosses + t.NeutralWins + t.NeutralLosses + t.DivisionWins + t.DivisionLosses,
            0);
  EXPECT_EQ(t.ShotAttempts[9], 0);
  EXPECT_EQ(t.ShotsMade[1], 0);
  EXPECT_EQ(t.PossessionCountsMarker, 99);

  t.Wins = 1;
  t.Streak = 1;
  t.HomeWins = 1;
  t.ShotAttempts[9] = 7;
  t.PossessionCountsMarker = 0;
  FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(t.Streak, 1);
  EXPECT_EQ(t.HomeWins, 1);
  EXPECT_EQ(t.ShotAttempts[9], 7);
  EXPECT_EQ(t.PossessionCountsMarker, 0);
}

TEST_F(TeamFixupsTest, OneTimeUpgradesRunWhileTheirMarkersDiffer) {
  TeamRecord& t = team();
  auto fillGroups = [&t] {
    t.TeamTurnovers[1] = 9;
    t.TeamTurnovers[2] = 9;
    t.SplitRecords[4].Wins = 3;
    t.LastTen[1] = "W";
    t.Highs[14].Opponent = 120;
    t.Lows[1].Own = 70;
    t.ArenaNameOld = "Boston Garden";
    t.ArenaName = "TD Garden";
    t.ArenaPicture = "Garden.jpg";
    t.DivisionWins = 6;
    t.DivisionLosses = 2;
    t.HomeWins = 5;
    t.RealWins = 60;
  };
  fillGroups();
  FixUpTeamRecord(p, kTeam);  // markers set: every group keeps its values
  EXPECT_EQ(t.TeamTurnovers[2], 9);
  EXPECT_EQ(t.SplitRecords[4].Wins, 3);
  EXPECT_EQ(t.LastTen[1].str(), "W");
  EXPECT_EQ(t.Highs[14].Opponent, 120);
  EXPECT_EQ(t.ArenaName.trimmed(), "TD Garden");
  EXPECT_EQ(t.ArenaPicture.trimmed(), "Garden.jpg");
  EXPECT_EQ(t.HomeWins, 5);
  EXPECT_EQ(t.RealWins, 60);

  t.TeamCountsMarker = t.SplitRecordsMarker = t.LastTenMarker = t.HighsLowsMarker = 0;
  t.ArenaMarker = t.ArenaPictureMarker = t.ConferenceMarker = t.RealRecordMarker = 0;
  FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(t.TeamTurnovers[1] + t.TeamTurnovers[2], 0);
  EXPECT_EQ(t.SplitRecords[4].Wins, 0);
  EXPECT_EQ(t.LastTen[1].str(), " ");
  EXPECT_EQ(t.Highs[14].Opponent, 0);
  EXPECT_EQ(t.Lows[1].Own, 0);
  EXPECT_EQ(t.ArenaName.trimmed(), "Boston Garden");
  EXPECT_EQ(t.ArenaPicture.trimmed(), "Arena.jpg");
  EXPECT_EQ(t.ConferenceWins, 6);
  EXPECT_EQ(t.ConferenceLosses, 2);
  EXPECT_EQ(t.HomeWins, 0);
  EXPECT_EQ(t.RealWins, 0);
  EXPECT_EQ(t.TeamCountsMarker, 99);
  EXPECT_EQ(t.HighsLowsMarker, 33);
  EXPECT_EQ(t.ArenaMarker, 123);
}

TEST_F(TeamFixupsTest, CountersOutOfRangeAreCleared) {
  TeamRecord& t = team();
  t.RealWins = 121;
  t.RealLosses = 20;
  t.PeriodPoints(1, 1) = 4001;
  t.PeriodPoints(10, 2) = -1;
  t.PeriodPoints(5, 1) = 4000;
  FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(t.RealWins, 0);
  EXPECT_EQ(t.RealLosses, 0);
  EXPECT_EQ(t.PeriodPoints(1, 1), 0);
  EXPECT_EQ(t.PeriodPoints(10, 2), 0);
  EXPECT_EQ(t.PeriodPoints(5, 1), 4000);
}

TEST_F(TeamFixupsTest, NamesColoursAndCourtPictures) {
  TeamRecord& t = team();
  t.Nickname.clear();
  t.RoadForeColor = t.RoadBackColor = 0;
  t.HalfCourtMarker = 0;
  FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(t.Nickname.trimmed(), "Boston");
  EXPECT_EQ(t.RoadForeColor, 1);
  EXPECT_EQ(t.RoadBackColor, 2);
  EXPECT_EQ(t.HalfCourtMarker, 11);

  t.RoadForeColor = 3;
  t.RoadBackColor = 4;
  FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(t.RoadForeColor, 3);

  // The 2013 pro court, once.
  t.City = "Los Angeles";
  t.SeasonYear = 2013;
  t.CourtPictureMarker = 0;
  FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(t.HalfCourtPicture.trimmed(), "VLT-Court-LosAngeles14.jpg");
  EXPECT_EQ(t.CourtPictureMarker, 99);
  t.HalfCourtPicture = "Mine.jpg";
  FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(t.HalfCourtPicture.trimmed(), "Mine.jpg");
}

TEST_F(TeamFixupsTest, FixedCoachAndArenaFromATable) {
  const std::vector<ZQLOADTEAM::CoachArenaDefault> table = {{"Boston", 1990, "Bill Fitch", "Boston Garden"}};
  team().Coach.clear();
  FixUpTeamRecord(p, kTeam, table);
  EXPECT_EQ(team().Coach.trimmed(), "Bill Fitch");
  EXPECT_EQ(team().ArenaName.trimmed(), "Boston Garden");

  team().Coach = "K.C. Jones";
  team().ArenaName = "Hartford";
  FixUpTeamRecord(p, kTeam, table);
  EXPECT_EQ(team().Coach.trimmed(), "K.C. Jones");
  EXPECT_EQ(team().ArenaName.trimmed(), "Hartford");
}

TEST_F(TeamFixupsTest, ArenaAndCourtPictureNamesChangeOnlyBehindTheirMarkers) {
  // Names in the older platform's folder form are the record's own: the load leaves them as stored
  // (the windows that show a picture open only a file inside its folder).
  TeamRecord& t = team();
  t.ArenaPicture = "Arenas\\Garden.jpg";
  t.FullCourtPicture = "C:court.jpg";
  t.HalfCourtPicture = "courts\\half.jpg";
  FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(t.ArenaPicture.trimmed(), "Arenas\\Garden.jpg");
  EXPECT_EQ(t.FullCourtPicture.trimmed(), "C:court.jpg");
  EXPECT_EQ(t.HalfCourtPicture.trimmed(), "courts\\half.jpg");

  t.ArenaPictureMarker = 0;
  FixUpTeamRecord(p, kTeam);
  EXPECT_EQ(t.ArenaPicture.trimmed(), "Arena.jpg");
  EXPECT_EQ(t.ArenaPictureMarker, 99);
}

// --- game plan ---

TEST_F(TeamFixupsTest, OverallPaceRepair) {
  struct Case {
    int marker, pace, want;
  };
  for (const Case& c : std::vector<Case>{{99, 7, 2}, {99, 4, 4}, {0, 3, 2}}) {
    plan().PlanMarker3 = static_cast<std::uint8_t>(c.marker);
    plan().OverallPace = static_cast<std::uint8_t>(c.pace);
    FixUpGamePlan(p, kAt);
    EXPECT_EQ(plan().OverallPace, c.want) << c.marker << " " << c.pace;
    EXPECT_EQ(plan().PlanMarker3, 99);
  }
}

TEST_F(TeamFixupsTest, StrategySettingsRunZeroToFour) {
  GamePlanRecord& g = plan();
  FieldArray<std::uint8_t, 0, 10>* settings[] = {
      &g.CoverageOff,        &g.CoverageLoose,     &g.CoverageTight, &g.CoverageDeny, &g.CoverageFoul,
      &g.PressTrap,          &g.InsideHelp,        &g.OutsideHelp,   &g.UseZones,     &g.DoubleTeams,
      &g.FastbreakPlay,      &g.DrivePlay,         &g.InsidePlay,    &g.OutsidePlay,  &g.ThreePlay,
      &g.OffenseCrashBoards, &g.DefenseCrashBoards};
  const std::uint8_t values[kPlanCount] = {0, 4, 5, 10, 11, 255, 7, 3, 12, 1, 9};
  const std::uint8_t want[kPlanCount] = {0, 4, 2, 2, 2, 2, 2, 3, 2, 1, 2};
  for (auto* s : settings) std::copy(values, values + kPlanCount, s->begin());
  FixUpGamePlan(p, kAt);
  for (auto* s : settings) {
    for (int plan = 0; plan < kPlanCount; ++plan) EXPECT_EQ((*s)[plan], want[plan]) << plan;
  }
}

TEST_F(TeamFixupsTest, GamePlanOneTimeResets) {
  GamePlanRecord& g = plan();
  g.ComputerMatchups = 1;
  g.UseDailyLineups = 1;
  g.ActivateAdditionalPlayers = 0;
  g.AlsoKnownAs[3] = "BOS";
  for (int plan = 0; plan < kPlanCount; ++plan) g.FastbreakPlay[plan] = g.DefenseCrashBoards[plan] = 3;
  FixUpGamePlan(p, kAt);  // markers set: nothing of this changes
  EXPECT_EQ(g.ComputerMatchups, 1);
  EXPECT_EQ(g.UseDailyLineups, 1);
  EXPECT_EQ(g.AlsoKnownAs[3].str(), "BOS");
  EXPECT_EQ(g.FastbreakPlay[10], 3);

  g.PlanMarker1 = g.PlanMarker2 = g.PlanMarker6 = g.PlanMarker7 = g.Reserved3774 = 0;
  FixUpGamePlan(p, kAt);
  EXPECT_EQ(g.ComputerMatchups, 0);
  EXPECT_EQ(g.PlanMarker2, 11);
  EXPECT_EQ(g.UseDailyLineups, 0);
  EXPECT_EQ(g.ActivateAdditionalPlayers, 1);
  EXPECT_EQ(g.AlsoKnownAs[3].str(), "   ");
  for (int plan = 0; plan < kPlanCount; ++plan) {
    EXPECT_EQ(g.FastbreakPlay[plan], 2);
    EXPECT_EQ(g.DefenseCrashBoards[plan], 2);
  }
  EXPECT_EQ(g.Reserved3774, 99);
}

TEST_F(TeamFixupsTest, TheComputerMatchupsSwitchIsClearedOnceBehindMarkerEleven) {
  GamePlanRecord& g = plan();
  for (const int marker : {0, 99}) {
    g.PlanMarker2 = static_cast<std::uint8_t>(marker);
    g.ComputerMatchups = 1;
    FixUpGamePlan(p, kAt);
    EXPECT_EQ(g.ComputerMatchups, 0) << marker;
    EXPECT_EQ(g.PlanMarker2, 11) << marker;
  }
  g.ComputerMatchups = 1;
  FixUpGamePlan(p, kAt);
  EXPECT_EQ(g.ComputerMatchups, 1);
}

TEST_F(TeamFixupsTest, UniformAndCoachPictureNames) {
  GamePlanRecord& g = plan();
  team().City = "Golden State";
  team().Coach = " Don  Nelson ";
  g.PlanMarker4 = g.PlanMarker5 = 0;
  FixUpGamePlan(p, kAt);
  EXPECT_EQ(g.UniformPictures[1].trimmed(), "Uni-Road-Golden State.jpg");
  EXPECT_EQ(g.UniformPictures[2].trimmed(), "Uni-Home-Golden State.jpg");
  EXPECT_EQ(g.CoachPicture.trimmed(), "Don  Nelson.jpg");

  team().Coach.clear();
  g.PlanMarker4 = 0;
  FixUpGamePlan(p, kAt);
  EXPECT_EQ(g.CoachPicture.trimmed(), ".jpg");

  // The texts are joined as they are, whatever characters the city and the coach's name hold; a name
  // stored in the plan changes only behind its marker.
  team().City = "St:Louis";
  team().Coach = "A/B";
  g.PlanMarker4 = g.PlanMarker5 = 0;
  FixUpGamePlan(p, kAt);
  EXPECT_EQ(g.UniformPictures[1].trimmed(), "Uni-Road-St:Louis.jpg");
  EXPECT_EQ(g.UniformPictures[2].trimmed(), "Uni-Home-St:Louis.jpg");
  EXPECT_EQ(g.CoachPicture.trimmed(), "A/B.jpg");
  g.CoachPicture = "Coaches\\Nelson.jpg";
  g.UniformPictures[2] = "C:\\uni.jpg";
  FixUpGamePlan(p, kAt);
  EXPECT_EQ(g.CoachPicture.trimmed(), "Coaches\\Nelson.jpg");
  EXPECT_EQ(g.UniformPictures[2].trimmed(), "C:\\uni.jpg");
}

TEST_F(TeamFixupsTest, LogoFileRepairs) {
  struct Case {
    const char* city;
    const char* logo;
    const char* want;
  };
  for (const Case& c : std::vector<Case>{{"Boston", "", "Boston.jpg"},
                                         {"Boston", "celtics.jpeg", "Boston.jpg"},
                                         {"Boston", " celtics.Jpg ", "celtics.Jpg"},
                                         {"Boston", "logo.gif", "logo.gif"},
                                         {"Boston", "logos/abc.jpg", "Boston.jpg"},
                                         {"Boston", "logos\\abc.jpg", "logos\\abc.jpg"},
                                         {"St:Louis", "", "St:Louis.jpg"},
                                         {"Golden State", "gs.png", "Golden State.jpg"}}) {
    team().City = c.city;
    team().LogoFile = c.logo;
    FixUpGamePlan(p, kAt);
    EXPECT_EQ(team().LogoFile.trimmed(), c.want) << c.logo;
  }
}

TEST_F(TeamFixupsTest, LogoOfRecentSeasonsOnce) {
  TeamRecord& t = team();
  t.LogoMarker = 0;
  t.City = "New York";
  t.LogoFile = "Knicks.jpg";
  t.SeasonYear = 2015;
  FixUpGamePlan(p, kAt);
  EXPECT_EQ(t.LogoFile.trimmed(), "Knicks.jpg");
  EXPECT_EQ(t.LogoMarker, 0);

  t.SeasonYear = 2016;
  FixUpGamePlan(p, kAt);
  EXPECT_EQ(t.LogoFile.trimmed(), "NewYorkK.jpg");
  EXPECT_EQ(t.LogoMarker, 99);
  t.LogoFile = "Knicks.jpg";
  FixUpGamePlan(p, kAt);
  EXPECT_EQ(t.LogoFile.trimmed(), "Knicks.jpg");

  t.LogoMarker = 0;
  t.City = "Denver";
  FixUpGamePlan(p, kAt);
  EXPECT_EQ(t.LogoFile.trimmed(), "Denver.jpg");
}

TEST_F(TeamFixupsTest, ComputerGamePlanOncePerTeam) {
  plan().CoverageOff[3] = 3;
  FixUpGamePlan(p, kAt);  // marker 9: the user's plan stays
  EXPECT_EQ(plan().CoverageOff[3], 3);

  team().GamePlanMarker = 0;
  FixUpGamePlan(p, kAt);
  EXPECT_EQ(team().GamePlanMarker, 9);
}

}  // namespace
