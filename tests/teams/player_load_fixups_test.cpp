#include "teams/player_load_fixups.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace {

using namespace ZQLOADTEAM;

constexpr int kPlace = 3;
constexpr LoadedSlot kAt{Side::Visitor, 5};

// Team 5 in slot 1 with one player at place 3 whose every marker already holds its value, so that a
// test sees only the stage it sets up.
class PlayerFixupsTest : public ::testing::Test {
 protected:
  PlayerFixupsTest() {
    p.league.LeagueRules.Suspensions = 1;
    TeamRecord& t = p.league.Teams[5];
    t.City = "Boston";
    t.TeamType = "P";
    t.DraftFlag = "S";
    t.Sex = "M";
    PlayerRecord& r = player();
    r.FirstName = "Ab";
    r.LastName = "Cd";
    r.ShortName = "Cd";
    r.BaseYear = 2000;
    r.TeamNumber = 5;
    r.PlayerType = "P";
    r.Sex = "M";
    r.PhotoFile = "Ab_Cd.jpg";
    r.VersionMarker1 = r.VersionMarker2 = r.VersionMarker3 = r.VersionMarker6 = 99;
    r.VersionMarker13 = r.VersionMarker14 = r.DefenseMarker = 99;
    r.VersionMarker4 = 33;
    r.VersionMarker10 = r.VersionMarker12 = 55;
    r.Stats[kReplaySet].Games = 1;
  }

  PlayerRecord& player() { return p.teamSlots.Player(Side::Visitor, kPlace); }
  void script(const std::vector<float>& fractions) {
    for (float f : fractions) p.rng.script(f);
  }

  Program p;
};

TEST_F(PlayerFixupsTest, LastNameFromShortName) {
  struct Case {
    const char* last;
    const char* shortName;
    const char* want;
  };
  for (const Case& c : std::vector<Case>{{"Ba-Cde", "Cde", "Cde"},
                                         {"Ba-Cde", "Cde, T", "Cde"},
                                         {"Ba-Cde", "Cd", "Ba-Cde"},
                                         {"Smithers", "Smith", "Smithers"},
                                         {"Ba-Cde", ",Cde", "Ba-Cde"}}) {
    player().LastName = c.last;
    player().ShortName = c.shortName;
    RunFirstPlayerFixups(p, kAt, kPlace);
    EXPECT_EQ(player().LastName.trimmed(), c.want) << c.last << " / " << c.shortName;
  }
}

TEST_F(PlayerFixupsTest, FirstNameCallersFromATable) {
  const std::vector<std::string> callers = {"MAGIC"};
  player().FirstName = " Magic ";
  player().VersionMarker2 = 0;
  RunFirstPlayerFixups(p, kAt, kPlace, callers);
  EXPECT_EQ(player().UseFirstName, 1);
  EXPECT_EQ(player().VersionMarker2, 99);

  player().UseFirstName = 0;  // once the marker is set, the user's choice stays
  RunFirstPlayerFixups(p, kAt, kPlace, callers);
  EXPECT_EQ(player().UseFirstName, 0);

  player().FirstName = "Larry";
  player().VersionMarker2 = 0;
  RunFirstPlayerFixups(p, kAt, kPlace, callers);
  EXPECT_EQ(player().UseFirstName, 0);
}

TEST_F(PlayerFixupsTest, OneTimeClearsAndEveryLoadRepairs) {
  PlayerRecord& r = player();
  auto fill = [&r] {
    r.SuspensionsIncurred = 2;
    r.PositionGames[5] = 3;
    r.PositionMinutes[1] = 40;
    r.PositionPoints[3] = 12;
    r.InjuryType = 7;
    r.InjuryQuestionable = 1;
    r.SuspensionGames = 2;
    r.RealSalary = 1000;
  };
  fill();
  RunFirstPlayerFixups(p, kAt, kPlace);
  EXPECT_EQ(r.SuspensionsIncurred, 2);
  EXPECT_EQ(r.PositionMinutes[1], 40);
  EXPECT_EQ(r.InjuryType, 7);
  EXPECT_EQ(r.SuspensionGames, 2);
  EXPECT_EQ(r.RealSalary, 1000);

  r.VersionMarker3 = r.VersionMarker14 = r.VersionMarker4 = r.VersionMarker13 = 0;
  RunFirstPlayerFixups(p, kAt, kPlace);
  EXPECT_EQ(r.SuspensionsIncurred, 0);
  EXPECT_EQ(r.PositionGames[5] + r.PositionMinutes[1] + r.PositionPoints[3], 0);
  EXPECT_EQ(r.InjuryType + r.InjuryQuestionable + r.SuspensionGames, 0);
  EXPECT_EQ(r.RealSalary, 0);
  EXPECT_EQ(r.VersionMarker3, 99);
  EXPECT_EQ(r.VersionMarker14, 99);
  EXPECT_EQ(r.VersionMarker4, 33);
  EXPECT_EQ(r.VersionMarker13, 99);

  // A league without suspensions clears them on every load.
  r.SuspensionGames = 3;
  p.league.LeagueRules.Suspensions = 0;
  RunFirstPlayerFixups(p, kAt, kPlace);
  EXPECT_EQ(r.SuspensionGames, 0);
}

TEST_F(PlayerFixupsTest, ReturnDateDriftDuringALeagueGame) {
  struct Case {
    const char* what;
    int returnMonth, returnDay, today, durability;
    std::vector<float> draws;  // a (of 2), [b (of 7)], c (of 4), d (of 3), [extra (of 3)]
    int wantMonth, wantDay;
  };
  const std::vector<Case> cases = {
      {"back early", 3, 10, 10, 7, {0.0f, 0.0f, 0.9f, 0.9f}, 0, 0},
      {"out a little longer", 3, 10, 10, 7, {0.9f, 0.0f, 0.0f, 0.9f}, 3, 13},
      {"into the next month after the 25th", 3, 27, 27, 7, {0.9f, 0.0f, 0.0f, 0.4f}, 4, 2},
      {"durable players are not held", 3, 10, 10, 8, {0.9f, 0.0f, 0.0f}, 3, 10},
      {"a return month of 12 becomes 13", 12, 28, 28, 7, {0.9f, 0.0f, 0.0f, 0.4f}, 13, 2},
  };
  p.session.flags.GameInProgress = true;
  p.session.flags.GameType = GameType::League;
  p.session.game.CurrentMonthOrder = 3;
  for (const Case& c : cases) {
    PlayerRecord& r = player();
    r.InjuryReturnMonth = static_cast<std::uint8_t>(c.returnMonth);
    r.InjuryReturnDay = static_cast<std::uint8_t>(c.returnDay);
    r.InjuryQuestionable = 1;
    r.DurabilityRating = static_cast<std::uint8_t>(c.durability);
    p.session.game.CurrentMonthOrder = static_cast<std::int16_t>(c.returnMonth);
    p.session.game.CurrentDay = static_cast<std::int16_t>(c.today);
    script(c.draws);
    RunFirstPlayerFixups(p, kAt, kPlace);
    EXPECT_EQ(r.InjuryReturnMonth, c.wantMonth) << c.what;
    EXPECT_EQ(r.InjuryReturnDay, c.wantDay) << c.what;
    EXPECT_EQ(p.rng.scriptedLeft(), 0u) << c.what;
  }
}

TEST_F(PlayerFixupsTest, NoDriftOutsideALeagueGameOrWithoutADayToDayInjury) {
  PlayerRecord& r = player();
  r.InjuryReturnMonth = 3;
  r.InjuryReturnDay = 10;
  r.InjuryQuestionable = 1;
  p.session.game.CurrentMonthOrder = 3;
  p.session.game.CurrentDay = 10;
  p.session.flags.GameInProgress = true;
  p.session.flags.GameType = GameType::Exhibition;
  RunFirstPlayerFixups(p, kAt, kPlace);
  p.session.flags.GameType = GameType::League;
  r.InjuryQuestionable = 0;
  RunFirstPlayerFixups(p, kAt, kPlace);
  EXPECT_EQ(p.rng.draws(), 0u);
  EXPECT_EQ(r.InjuryReturnMonth, 3);
  EXPECT_EQ(r.InjuryReturnDay, 10);
}

TEST_F(PlayerFixupsTest, CollegeNames) {
  struct Case {
    const char* college;
    const char* want;
  };
  for (const Case& c : std::vector<Case>{{" null ", ""},
                                         {"Null", ""},
                                         {"NONE", ""},
                                         {"murraystate", "Murray State"},
                                         {"Murraystate", "Murraystate"},
                                         {"newmexico", "New Mexico"}}) {
    player().College = c.college;
    RunFirstPlayerFixups(p, kAt, kPlace);
    EXPECT_EQ(player().College.trimmed(), c.want) << c.college;
  }
}

TEST_F(PlayerFixupsTest, TiredFlagOfPlayersOfAlmostEveryMinute) {
  struct Case {
    int minutes, games, marker, want;
  };
  for (const Case& c :
       std::vector<Case>{{3000, 68, 0, 0}, {5, 0, 0, 0}, {4, 0, 0, 1}, {2000, 68, 0, 1}, {3000, 68, 99, 1}}) {
    PlayerRecord& r = player();
    r.Stats[kRealSet].Minutes = static_cast<std::int16_t>(c.minutes);
    r.Stats[kRealSet].Games = static_cast<std::int16_t>(c.games);
    r.VersionMarker1 = static_cast<std::uint8_t>(c.marker);
    r.DontPlayWhenTired = 1;
    RunFirstPlayerFixups(p, kAt, kPlace);
    EXPECT_EQ(r.DontPlayWhenTired, c.want) << c.minutes << " in " << c.games;
    EXPECT_EQ(r.VersionMarker1, 99);
  }
}

TEST_F(PlayerFixupsTest, ReplayFlag) {
  player().Reserved1454 = 7;
  RunFirstPlayerFixups(p, kAt, kPlace);
  EXPECT_EQ(player().Reserved1454, 7);
  player().Stats[kReplaySet].Games = 0;
  RunFirstPlayerFixups(p, kAt, kPlace);
  EXPECT_EQ(player().Reserved1454, 99);
}

TEST_F(PlayerFixupsTest, PhotoFileName) {
  struct Case {
    const char* photo;
    int baseYear, marker;
    const char* want;
    int wantMarker;
  };
  for (const Case& c : std::vector<Case>{{"zqdefault.WMF", 2000, 0, "Ab_Cd.jpg", 0},
                                         {"ZQDEFAULT.wmf", 2000, 0, "ZQDEFAULT.wmf", 0},
                                         {"pics/x.jpg", 2000, 0, "Ab_Cd.jpg", 0},
                                         {"..\\x.jpg", 2000, 0, "..\\x.jpg", 0},
                                         {"C:\\Photos\\x.jpg", 2000, 0, "C:\\Photos\\x.jpg", 0},
                                         {"x.jpg", 2012, 0, "x.jpg", 0},
                                         {"x.jpg", 2013, 0, "Ab_Cd.jpg", 99},
                                         {"x.jpg", 2013, 99, "x.jpg", 99}}) {
    PlayerRecord& r = player();
    r.PhotoFile = c.photo;
    r.BaseYear = static_cast<std::int16_t>(c.baseYear);
    r.VersionMarker6 = static_cast<std::uint8_t>(c.marker);
    RunFirstPlayerFixups(p, kAt, kPlace);
    EXPECT_EQ(r.PhotoFile.trimmed(), c.want) << c.photo << " " << c.baseYear;
    EXPECT_EQ(r.VersionMarker6, c.wantMarker) << c.photo << " " << c.baseYear;
  }
  // The default is built from the names as they stand, a "/" in them included.
  PlayerRecord& r = player();
  r.FirstName = "A/B";
  r.PhotoFile = "zqdefault.WMF";
  r.BaseYear = 2000;
  RunFirstPlayerFixups(p, kAt, kPlace);
  EXPECT_EQ(r.PhotoFile.trimmed(), "A/B_Cd.jpg");
}

TEST_F(PlayerFixupsTest, ShortNameLosesOneTrailingCommaPerLoad) {
  struct Case {
    const char* shortName;
    const char* want;  // as stored, trailing blanks cut
  };
  for (const Case& c : std::vector<Case>{
           {"Cde,", "Cde"}, {",", ""}, {"Cde,,", "Cde,"}, {"  Cde", "  Cde"}, {"  Cde,", "Cde"}}) {
    player().ShortName = c.shortName;
    RunPlayerUpgrades(p, kAt, kPlace);
    EXPECT_EQ(player().ShortName.rtrimmed(), c.want) << c.shortName;
  }
}

TEST_F(PlayerFixupsTest, DerivedDefenceOnce) {
  player().DefenseMarker = 0;
  RunPlayerUpgrades(p, kAt, kPlace);
  EXPECT_EQ(player().DefenseMarker, 99);
}

// The team's real totals: FGA, FGM, FTA, FTM, rebounds, offensive rebounds, turnovers, assists.
void SetRealTotals(TeamRecord& t, int side, int base) {
  RealTeamLine& l = t.RealTotals[side];
  l.FieldGoalsAttempted = static_cast<std::int16_t>(base + 1);
  l.FieldGoalsMade = static_cast<std::int16_t>(base + 2);
  l.FreeThrowsAttempted = static_cast<std::int16_t>(base + 3);
  l.FreeThrowsMade = static_cast<std::int16_t>(base + 4);
  l.Rebounds = static_cast<std::int16_t>(base + 5);
  l.OffensiveRebounds = static_cast<std::int16_t>(base + 6);
  l.Turnovers = static_cast<std::int16_t>(base + 7);
  l.Assists = static_cast<std::int16_t>(base + 8);
}

std::int16_t BytesAt(const PlayerRecord& r, std::size_t offset) {
  std::int16_t v;
  std::memcpy(&v, reinterpret_cast<const char*>(&r) + offset, sizeof v);
  return v;
}

TEST_F(PlayerFixupsTest, CopyOfTheTeamsRealTotals) {
  TeamRecord& t = p.league.Teams[5];
  SetRealTotals(t, 1, 100);
  SetRealTotals(t, 2, 200);
  RunPlayerUpgrades(p, kAt, kPlace);
  const PlayerRecord& r = player();
  EXPECT_EQ(r.VersionMarker7, 11);
  // Eight pairs from offset 693, each the team's value then the opponents'.
  for (int pair = 0; pair < 8; ++pair) {
    EXPECT_EQ(BytesAt(r, 693 + 4 * pair), 101 + pair) << pair;
    EXPECT_EQ(BytesAt(r, 695 + 4 * pair), 201 + pair) << pair;
  }
}

TEST_F(PlayerFixupsTest, TeamTotalsCopyOnlyWhileTheCopyIsInvalid) {
  TeamRecord& t = p.league.Teams[5];
  PlayerRecord& r = player();
  auto validCopy = [&r] {
    r.VersionMarker7 = 11;
    for (int side = 1; side <= 2; ++side) {
      r.EfficiencyInputs(side, 1) = 80;  // FGA
      r.EfficiencyInputs(side, 2) = 40;  // FGM
      r.EfficiencyInputs(side, 3) = 20;  // FTA
    }
  };
  SetRealTotals(t, 1, 300);
  SetRealTotals(t, 2, 400);

  validCopy();
  RunPlayerUpgrades(p, kAt, kPlace);
  EXPECT_EQ(r.EfficiencyInputs(1, 1), 80) << "a valid copy is not refreshed";

  validCopy();
  r.EfficiencyInputs(2, 2) = 80;  // opponents' FGM equal to their FGA
  RunPlayerUpgrades(p, kAt, kPlace);
  EXPECT_EQ(r.EfficiencyInputs(1, 1), 301);
  EXPECT_EQ(r.EfficiencyInputs(2, 2), 402);

  r.VersionMarker7 = 0;
  r.EfficiencyInputs(1, 1) = 5;
  t.RealTotals[1].FreeThrowsMade = 0;  // the team has no real totals
  RunPlayerUpgrades(p, kAt, kPlace);
  EXPECT_EQ(r.VersionMarker7, 0);
  EXPECT_EQ(r.EfficiencyInputs(1, 1), 5);

  t.RealTotals[1].FreeThrowsMade = 50;
  t.DraftFlag = "D";  // a draft team's players keep whatever they hold
  RunPlayerUpgrades(p, kAt, kPlace);
  EXPECT_EQ(r.VersionMarker7, 0);
  EXPECT_EQ(r.EfficiencyInputs(1, 1), 5);
}

TEST_F(PlayerFixupsTest, DepthRanksMoveUpOnce) {
  PlayerRecord& r = player();
  const std::uint8_t ranks[5] = {0, 1, 5, 6, 255};
  for (int j = 1; j <= 5; ++j) r.DepthRank[j] = ranks[j - 1];
  r.VersionMarker10 = 0;
  RunPlayerUpgrades(p, kAt, kPlace);
  const std::uint8_t want[5] = {0, 2, 6, 7, 255};
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(r.DepthRank[j], want[j - 1]) << j;
  EXPECT_EQ(r.VersionMarker10, 55);
  RunPlayerUpgrades(p, kAt, kPlace);
  EXPECT_EQ(r.DepthRank[2], 2);
}

TEST_F(PlayerFixupsTest, PlayerTypeAndSexFromTheTeam) {
  PlayerRecord& r = player();
  TeamRecord& t = p.league.Teams[5];
  r.PlayerType = "D";
  r.VersionMarker12 = 0;
  t.TeamType = "C";
  t.Sex = "W";
  RunPlayerTypeFixups(p, kAt, kPlace);
  EXPECT_EQ(r.PlayerType.str(), "C");
  EXPECT_EQ(r.Sex.str(), "W");
  EXPECT_EQ(r.VersionMarker12, 55);

  t.Sex = "M";  // a later change of the team does not reach him
  t.TeamType = "P";
  RunPlayerTypeFixups(p, kAt, kPlace);
  EXPECT_EQ(r.Sex.str(), "W");
  EXPECT_EQ(r.PlayerType.str(), "C");

  r.PlayerType = "D";  // the draft type goes on every load
  RunPlayerTypeFixups(p, kAt, kPlace);
  EXPECT_EQ(r.PlayerType.str(), "P");

  r.VersionMarker12 = 0;  // a player of another team is not touched
  r.TeamNumber = 9;
  t.Sex = "W";
  RunPlayerTypeFixups(p, kAt, kPlace);
  EXPECT_EQ(r.VersionMarker12, 0);
  EXPECT_EQ(r.Sex.str(), "W");
}

TEST_F(PlayerFixupsTest, ShootingFormRoll) {
  auto band = [](float r1, float r2, double width) { return r2 * width - r1 * width; };
  struct Case {
    const char* what;
    std::vector<float> draws;
    double want;
  };
  const std::vector<Case> cases = {
      {"narrow band", {0.0f, 0.25f, 0.75f, 0.5f}, band(0.25f, 0.75f, 0.035)},
      {"wide band", {0.5f, 0.0f, 0.75f, 0.25f}, band(0.75f, 0.25f, 0.055)},
      {"wide band replaces the narrow one", {0.0f, 0.1f, 0.2f, 0.0f, 0.9f, 0.3f}, band(0.9f, 0.3f, 0.055)},
      {"normal form", {0.2f, 0.1f}, 0.0},
  };
  for (const Case& c : cases) {
    p.teamSlots.ShootingForm[Side::Visitor][kPlace] = 0.04;
    script(c.draws);
    RollShootingForm(p, kAt, kPlace);
    EXPECT_DOUBLE_EQ(p.teamSlots.ShootingForm[Side::Visitor][kPlace], c.want) << c.what;
    EXPECT_EQ(p.rng.scriptedLeft(), 0u) << c.what;
  }
  EXPECT_EQ(p.teamSlots.ShootingForm[Side::Home][kPlace], 0.0);
}

}  // namespace
