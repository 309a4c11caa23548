#include "teams/player_upkeep.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "teams/player_derived_ratings.h"
#include "teams/second_correction_table.h"
#include "teams/team_loader.h"

namespace {

using namespace ZQLOADTEAM;
using Field = SecondCorrectionField;
using Key = SecondCorrectionKey;
using Season = SecondCorrectionSeason;
using Compare = SecondCorrectionGuard::Test;

constexpr int kTeam = 5;
constexpr TeamSlot kSlot{1};
constexpr int kPlace = 3;
constexpr LoadedSlot kAt{kSlot, kTeam};

// Team 5 (season 2000, a draft team so that the team shares stay out of the way) in slot 1, with one
// player at place 3 whose values are all valid and whose markers all hold their values, so that a
// test sees only the stage it sets up.
class PlayerUpkeepTest : public ::testing::Test {
 protected:
  PlayerUpkeepTest() {
    TeamRecord& t = team();
    t.SeasonYear = 2000;
    t.DraftFlag = "D";
    t.ScheduleStrength = 7;
    t.LogoFile = "Boston.jpg";
    t.Roster[kPlace] = 123;
    PlayerRecord& r = player();
    r.FirstName = "Ab";
    r.LastName = "Cd";
    r.ShortName = "Cd";
    r.BaseYear = 2000;
    r.PlayerId = 123;
    r.TeamNumber = kTeam;
    r.PlayerType = "P";
    r.Sex = "M";
    r.PhotoFile = "Ab_Cd.jpg";
    for (auto& level : r.ShotSelection) level = 3;
    r.PrimaryPosition = 1;
    r.SecondaryPosition = 2;
    r.SpotPosition = 3;
    r.VersionMarker8 = r.VersionMarker11 = r.VersionMarker20 = 99;
    r.VersionMarker15 = 22;
    r.Stats[kReplaySet].DunksMarker = 99;
    r.Stats[kRealSet].EjectionsMarker = 99;
  }

  PlayerRecord& player() { return p.teamSlots.Player(kSlot, kPlace); }
  TeamRecord& team() { return p.league.Teams[kTeam]; }
  void run(const std::vector<SecondCorrectionRow>& rows = {}) { RunPlayerUpkeepStages(p, kAt, kPlace, rows); }

  Program p;
};

// A name as a 15-character field holds it.
std::string Padded(const std::string& name) { return name + std::string(15 - name.size(), ' '); }

bool SameBytes(const PlayerRecord& a, const PlayerRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBytes(const TeamRecord& a, const TeamRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// --- letters and value checks ---

TEST_F(PlayerUpkeepTest, PlayerTypeScheduleStrengthAndSex) {
  struct Case {
    const char* type;
    int strength;
    const char* sex;
    const char* wantType;
    int wantStrength;
    const char* wantSex;
  };
  for (const Case& c : std::vector<Case>{
           {"D", 0, "M", "P", 0, "M"},
           {"S", 0, "W", "P", 0, "W"},
           {" ", 0, " ", "P", 0, "M"},
           {"c", 0, "w", "P", 0, "M"},  // a lower-case letter is unknown: no strength copied first
           {"C", 0, "M", "C", 7, "M"},
           {"C", 3, "M", "C", 3, "M"},
           {"O", 0, "M", "O", 7, "M"},
           {"P", 0, "M", "P", 0, "M"},
           {"A", 0, "M", "A", 0, "M"},
       }) {
    player().PlayerType = c.type;
    player().StrengthOfSchedule = static_cast<std::uint8_t>(c.strength);
    player().Sex = c.sex;
    run();
    EXPECT_EQ(player().PlayerType.str(), c.wantType) << c.type;
    EXPECT_EQ(player().StrengthOfSchedule, c.wantStrength) << c.type << c.strength;
    EXPECT_EQ(player().Sex.str(), c.wantSex) << c.sex;
  }
}

TEST_F(PlayerUpkeepTest, NeverWrittenLettersReadAsUnknown) {
  player().PlayerType.bytes[0] = '\0';
  player().Sex.bytes[0] = '\0';
  run();
  EXPECT_EQ(player().PlayerType.str(), "P");
  EXPECT_EQ(player().Sex.str(), "M");
}

TEST_F(PlayerUpkeepTest, OpponentShootingCountsOfTheReplaySeason) {
  struct Case {
    int fga, fgm, wantFga, wantFgm;
  };
  for (const Case& c : std::vector<Case>{{4001, 10, 0, 0},  // the pair test sees the cleared attempts
                                         {4001, 0, 0, 0},
                                         {100, -1, 100, 0},
                                         {40, 50, 0, 0},
                                         {4000, 4000, 4000, 4000},
                                         {-5, 0, 0, 0}}) {
    player().OpponentFieldGoalsAttempted[kReplaySet] = static_cast<std::int16_t>(c.fga);
    player().OpponentFieldGoalsMade[kReplaySet] = static_cast<std::int16_t>(c.fgm);
    player().OpponentFieldGoalsAttempted[kGameSet] = 9999;
    player().OpponentFieldGoalsMade[kGameSet] = -3;
    run();
    EXPECT_EQ(player().OpponentFieldGoalsAttempted[kReplaySet], c.wantFga) << c.fga << "/" << c.fgm;
    EXPECT_EQ(player().OpponentFieldGoalsMade[kReplaySet], c.wantFgm) << c.fga << "/" << c.fgm;
    EXPECT_EQ(player().OpponentFieldGoalsAttempted[kGameSet], 9999);  // the current game is not checked
    EXPECT_EQ(player().OpponentFieldGoalsMade[kGameSet], -3);
  }
}

TEST_F(PlayerUpkeepTest, ShareBasesStandOrFallTogether) {
  struct Case {
    int shot, block, assist, off, def;
    bool kept;
  };
  for (const Case& c : std::vector<Case>{{20000, 20000, 10000, 10000, 10000, true},
                                         {0, 0, 0, 0, 0, true},
                                         {20000, 20000, 10001, 10000, 10000, false},
                                         {20001, 5, 5, 5, 5, false},
                                         {5, 20001, 5, 5, 5, false},
                                         {5, 5, 5, 10001, 5, false},
                                         {5, 5, 5, 5, 10001, false},
                                         {5, 5, 5, -1, 5, false}}) {
    PlayerRecord& r = player();
    r.ShotShareBase = static_cast<std::int16_t>(c.shot);
    r.BlockBase = static_cast<std::int16_t>(c.block);
    r.AssistShareBase = static_cast<std::int16_t>(c.assist);
    r.OffReboundChances = static_cast<std::int16_t>(c.off);
    r.DefReboundChances = static_cast<std::int16_t>(c.def);
    run();
    const std::vector<int> got = {r.ShotShareBase, r.BlockBase, r.AssistShareBase, r.OffReboundChances,
                                  r.DefReboundChances};
    const std::vector<int> want =
        c.kept ? std::vector<int>{c.shot, c.block, c.assist, c.off, c.def} : std::vector<int>(5, 0);
    EXPECT_EQ(got, want) << c.shot << " " << c.block << " " << c.assist << " " << c.off << " " << c.def;
  }
}

TEST_F(PlayerUpkeepTest, ShotSelectionDepthRanksAndPositions) {
  PlayerRecord& r = player();
  const std::uint8_t levels[5] = {0, 6, 1, 5, 255};
  const std::uint8_t ranks[5] = {6, 7, 255, 0, 1};
  for (int k = 1; k <= 5; ++k) r.ShotSelection[k] = levels[k - 1];
  for (int k = 1; k <= 5; ++k) r.DepthRank[k] = ranks[k - 1];
  r.PrimaryPosition = 5;
  r.SecondaryPosition = 6;
  r.SpotPosition = 255;
  run();
  EXPECT_EQ(std::vector<int>(r.ShotSelection.begin(), r.ShotSelection.end()),
            (std::vector<int>{3, 3, 1, 5, 3}));
  EXPECT_EQ(std::vector<int>(r.DepthRank.begin(), r.DepthRank.end()), (std::vector<int>{6, 0, 0, 0, 1}));
  EXPECT_EQ(r.PrimaryPosition, 5);
  EXPECT_EQ(r.SecondaryPosition, 0);
  EXPECT_EQ(r.SpotPosition, 0);
}

TEST_F(PlayerUpkeepTest, PhotoFileName) {
  struct Case {
    const char* photo;
    const char* logo;
    const char* want;  // the stored field without its trailing blanks
  };
  for (const Case& c : std::vector<Case>{
           {"Ab_Cd.jpg", "Boston.jpg", "Ab_Cd.jpg"},
           {"Ab_Cd.Jpg", "Boston.jpg", "Ab_Cd.Jpg"},
           {"  Ab_Cd.JPG ", "Boston.jpg", "  Ab_Cd.JPG"},  // left exactly as stored
           {"x.gif", "Boston.jpg", "x.gif"},
           {"x.bmp", "Boston.jpg", "x.bmp"},
           {"x.wmf", "Boston.jpg", "x.wmf"},
           {"x.jpe", "Boston.jpg", "x.jpe"},
           {"Ab_Cd.jpeg", "Boston.jpg", "Boston.jpg"},
           {"Ab_Cd.png", "Boston.jpg", "Boston.jpg"},
           {"", "Boston.jpg", "Boston.jpg"},
           {"", "", ""},
           {"pg", " Boston.jpg ", "Boston.jpg"},
           {"", "A-Very-Long-Team-Logo-Name-Of-Forty.jpg", "A-Very-Long-Team-Logo-Nam"},
           // Only the type is tested: a name with a folder in it is left as stored, a logo name is
           // copied as it is (the readers that open a photo refuse one outside the photo folder).
           {"../Ab_Cd.jpg", "Boston.jpg", "../Ab_Cd.jpg"},
           {"sub\\Ab_Cd.jpg", "Boston.jpg", "sub\\Ab_Cd.jpg"},
           {"..\\Ab_Cd.jpg", "Boston.jpg", "..\\Ab_Cd.jpg"},
           {"C:\\Ab_Cd.jpg", "Boston.jpg", "C:\\Ab_Cd.jpg"},
           {"x.png", "../logo.jpg", "../logo.jpg"},
       }) {
    player().PhotoFile = c.photo;
    team().LogoFile = c.logo;
    const std::string logo = team().LogoFile.str();
    run();
    EXPECT_EQ(player().PhotoFile.rtrimmed(), c.want) << c.photo << " / " << c.logo;
    EXPECT_EQ(team().LogoFile.str(), logo);  // the logo name itself is not changed
  }
}

TEST_F(PlayerUpkeepTest, IdsAboveTheLastRecordNumberAreCleared) {
  struct Case {
    int roster, id;
    bool cleared;
  };
  for (const Case& c : std::vector<Case>{{32000, 32000, false}, {32001, 123, true}, {123, 32001, true}}) {
    team().Roster[kPlace] = static_cast<std::int16_t>(c.roster);
    player().PlayerId = static_cast<std::int16_t>(c.id);
    player().TeamNumber = kTeam;
    run();
    EXPECT_EQ(team().Roster[kPlace], c.cleared ? 0 : c.roster) << c.roster << "/" << c.id;
    EXPECT_EQ(player().PlayerId, c.cleared ? 0 : c.id);
    EXPECT_EQ(player().TeamNumber, c.cleared ? 0 : kTeam);
  }
}

TEST_F(PlayerUpkeepTest, BaseYearBefore1900TakesTheTeamSeason) {
  for (const auto& [year, want] :
       std::vector<std::pair<int, int>>{{1899, 2000}, {0, 2000}, {-4, 2000}, {1900, 1900}, {1985, 1985}}) {
    player().BaseYear = static_cast<std::int16_t>(year);
    run();
    EXPECT_EQ(player().BaseYear, want) << year;
  }
}

// --- marker-guarded upgrades ---

TEST_F(PlayerUpkeepTest, RecordWithAllMarkersZeroIsUpgradedOnce) {
  PlayerRecord& r = player();
  r.VersionMarker8 = r.VersionMarker11 = r.VersionMarker15 = r.VersionMarker20 = 0;
  r.Stats[kReplaySet].DunksMarker = 0;
  r.Stats[kRealSet].EjectionsMarker = 0;
  r.FlagrantPoints[2] = 4;
  r.FlagrantPoints[3] = 1;
  r.LastGamePoints = 30;
  r.LastGameRebounds = 10;
  r.LastGameAssists = 5;
  r.LastGameOpponent = "Chicago";
  for (auto& flag : r.SpecialLineups) flag = 3;
  for (int set = 1; set <= 3; ++set) {
    r.Stats[set].Dunks = 12;
    r.Stats[set].Flagrant2Fouls = 2;
    r.Stats[set].Ejections = 1;
  }
  // Bytes 38 and 39 of the other lines are no markers of these groups.
  r.Stats[kRealSet].DunksMarker = 7;
  r.Stats[kGameSet].DunksMarker = 8;
  r.Stats[kReplaySet].EjectionsMarker = 9;
  r.Stats[kGameSet].EjectionsMarker = 10;
  r.DunkRating = 9;  // season 2000: the dunk rating is not derived

  run();

  EXPECT_EQ(r.FlagrantPoints[2], 0);
  EXPECT_EQ(r.FlagrantPoints[3], 0);
  EXPECT_EQ(r.LastGamePoints + r.LastGameRebounds + r.LastGameAssists, 0);
  EXPECT_EQ(r.LastGameOpponent.str(), std::string(15, ' '));
  EXPECT_EQ(std::vector<int>(r.SpecialLineups.begin(), r.SpecialLineups.end()), std::vector<int>(10, 0));
  for (int set = 1; set <= 3; ++set) {
    EXPECT_EQ(+r.Stats[set].Dunks, 0) << set;
    EXPECT_EQ(r.Stats[set].Flagrant2Fouls, 0) << set;
    EXPECT_EQ(r.Stats[set].Ejections, 0) << set;
  }
  EXPECT_EQ(r.VersionMarker20, 99);
  EXPECT_EQ(r.VersionMarker8, 99);
  EXPECT_EQ(r.VersionMarker15, 22);
  EXPECT_EQ(r.Stats[kReplaySet].DunksMarker, 99);
  EXPECT_EQ(r.Stats[kRealSet].EjectionsMarker, 99);
  EXPECT_EQ(r.VersionMarker11, 0);
  EXPECT_EQ(r.DunkRating, 9);
  EXPECT_EQ(r.Stats[kRealSet].DunksMarker, 7);
  EXPECT_EQ(r.Stats[kGameSet].DunksMarker, 8);
  EXPECT_EQ(r.Stats[kReplaySet].EjectionsMarker, 9);
  EXPECT_EQ(r.Stats[kGameSet].EjectionsMarker, 10);
}

TEST_F(PlayerUpkeepTest, MarkersHoldingTheirValuesKeepTheGroups) {
  PlayerRecord& r = player();
  r.FlagrantPoints[2] = 4;
  r.LastGamePoints = 30;
  r.LastGameOpponent = "Chicago";
  r.SpecialLineups[7] = 2;
  r.Stats[kGameSet].Dunks = 3;
  r.Stats[kRealSet].Ejections = 1;
  run();
  EXPECT_EQ(r.FlagrantPoints[2], 4);
  EXPECT_EQ(r.LastGamePoints, 30);
  EXPECT_EQ(r.LastGameOpponent.trimmed(), "Chicago");
  EXPECT_EQ(r.SpecialLineups[7], 2);
  EXPECT_EQ(+r.Stats[kGameSet].Dunks, 3);
  EXPECT_EQ(r.Stats[kRealSet].Ejections, 1);

  // The special-lineup marker's value is 22: 99 is an old record.
  r.VersionMarker15 = 99;
  run();
  EXPECT_EQ(r.SpecialLineups[7], 0);
  EXPECT_EQ(r.VersionMarker15, 22);
}

TEST(DunkRatingFromHeight, ByHeight) {
  for (const auto& [inches, want] : std::vector<std::pair<int, int>>{{0, 0},
                                                                     {70, 0},
                                                                     {75, 0},
                                                                     {76, 4},
                                                                     {77, 4},
                                                                     {78, 5},
                                                                     {79, 5},
                                                                     {80, 6},
                                                                     {81, 6},
                                                                     {82, 7},
                                                                     {84, 7},
                                                                     {96, 7}}) {
    EXPECT_EQ(DunkRatingFromHeight(inches / 12, inches % 12), want) << inches;
  }
  // The worked heights: 6-3, 6-4, 6-7 and 7-0.
  EXPECT_EQ(DunkRatingFromHeight(6, 3), 0);
  EXPECT_EQ(DunkRatingFromHeight(6, 4), 4);
  EXPECT_EQ(DunkRatingFromHeight(6, 7), 5);
  EXPECT_EQ(DunkRatingFromHeight(7, 0), 7);
}

TEST_F(PlayerUpkeepTest, DunkRatingOfEarlySeasonsOnce) {
  PlayerRecord& r = player();
  r.VersionMarker11 = 0;
  r.BaseYear = 1959;
  r.HeightFeet = 5;
  r.HeightInches = 10;
  r.DunkRating = 6;
  run();
  EXPECT_EQ(r.DunkRating, 0);
  EXPECT_EQ(r.VersionMarker11, 99);

  r.VersionMarker11 = 0;
  r.BaseYear = 1958;
  r.HeightFeet = 6;
  r.HeightInches = 9;
  run();
  EXPECT_EQ(r.DunkRating, 6);
  r.DunkRating = 2;  // a later change survives the next load
  run();
  EXPECT_EQ(r.DunkRating, 2);

  r.VersionMarker11 = 0;
  r.BaseYear = 1965;
  r.DunkRating = 3;
  run();
  run();
  EXPECT_EQ(r.DunkRating, 3);
  EXPECT_EQ(r.VersionMarker11, 0);
}

// --- ratings from real statistics ---

TEST_F(PlayerUpkeepTest, DefenceLimitsOfSeasonsBefore1973) {
  struct Case {
    int season, team, minutes, man, force, wantMan, wantForce;
  };
  for (const Case& c : std::vector<Case>{{1970, kTeam, 1500, 10, 10, 8, 8},
                                         {1970, kTeam, 1500, 9, 0, 9, 0},
                                         {1970, kTeam, 1999, 10, 10, 8, 8},
                                         {1970, kTeam, 2000, 10, 0, 10, 3},
                                         {1970, kTeam, 2500, 10, 0, 10, 3},
                                         {1970, kTeam, 2500, 10, 10, 10, 10},
                                         {1973, kTeam, 1500, 10, 10, 10, 10},
                                         {1970, 9, 1500, 10, 10, 10, 10}}) {
    PlayerRecord& r = player();
    r.BaseYear = static_cast<std::int16_t>(c.season);
    r.TeamNumber = static_cast<std::int16_t>(c.team);
    r.Stats[kRealSet].Minutes = static_cast<std::int16_t>(c.minutes);
    r.ManDefense = static_cast<std::uint8_t>(c.man);
    r.ForceTurnoverRating = static_cast<std::uint8_t>(c.force);
    run();
    EXPECT_EQ(r.ManDefense, c.wantMan) << c.season << " " << c.team << " " << c.minutes;
    EXPECT_EQ(r.ForceTurnoverRating, c.wantForce) << c.season << " " << c.team << " " << c.minutes;
  }
}

class TeamSharesTest : public PlayerUpkeepTest {
 protected:
  TeamSharesTest() {
    team().DraftFlag = "S";
    own().FieldGoalsAttempted = 6500;
    own().FieldGoalsMade = 3000;
    own().Assists = 1800;
    own().BlockedShots = 400;
    opponents().FieldGoalsAttempted = 7000;
    opponents().FieldGoalsMade = 3000;
    player().TeamAssistShare = 1;
    player().TeamBlockShare = 2;
  }
  RealTeamLine& own() { return team().RealTotals[1]; }
  RealTeamLine& opponents() { return team().RealTotals[2]; }
};

TEST_F(TeamSharesTest, AssistAndBlockSharesOfTheRealTeam) {
  run();
  EXPECT_EQ(player().TeamAssistShare, 60);
  EXPECT_EQ(player().TeamBlockShare, 10);

  own().FieldGoalsMade = 0;
  run();
  EXPECT_EQ(player().TeamAssistShare, 65);

  own().FieldGoalsMade = 3000;
  own().Assists = -1;
  run();
  EXPECT_EQ(player().TeamAssistShare, 65);
}

TEST_F(TeamSharesTest, EveryPlayerOfTheTeamGetsTheSameShares) {
  p.teamSlots.Player(kSlot, 7) = player();
  team().Roster[7] = 124;
  p.teamSlots.Player(kSlot, 7).PlayerId = 124;
  run();
  RunPlayerUpkeepStages(p, kAt, 7);
  EXPECT_EQ(p.teamSlots.Player(kSlot, 7).TeamAssistShare, 60);
  EXPECT_EQ(p.teamSlots.Player(kSlot, 7).TeamBlockShare, 10);
}

TEST_F(TeamSharesTest, ImplausibleTotalsAreMendedInTheTeam) {
  own().BlockedShots = 1200;
  run();
  EXPECT_EQ(own().BlockedShots, 0);
  EXPECT_EQ(player().TeamBlockShare, 0);

  // More assists than 0.75 of the field goals made: the field goals made are raised to carry them.
  own().Assists = 1800;
  own().FieldGoalsMade = 2000;
  run();
  EXPECT_EQ(own().FieldGoalsMade, 2400);
  EXPECT_EQ(player().TeamAssistShare, 75);
  own().Assists = 32767;
  run();
  EXPECT_GT(own().FieldGoalsMade, 0);
  EXPECT_LE(player().TeamAssistShare, 100);

  // Blocks beyond 2.55 times the misses are held at the byte's top.
  own().BlockedShots = 1000;
  opponents().FieldGoalsAttempted = 3003;
  run();
  EXPECT_EQ(player().TeamBlockShare, 255);
}

TEST_F(TeamSharesTest, SharesStayAsLoadedWhereTheyCannotBeTaken) {
  opponents().FieldGoalsAttempted = 3000;  // no misses
  run();
  EXPECT_EQ(player().TeamAssistShare, 60);
  EXPECT_EQ(player().TeamBlockShare, 2);

  team().DraftFlag = "D";
  player().TeamAssistShare = 1;
  own().BlockedShots = 1200;
  run();
  EXPECT_EQ(player().TeamAssistShare, 1);
  EXPECT_EQ(player().TeamBlockShare, 2);
  EXPECT_EQ(own().BlockedShots, 1200);
}

// --- the second correction table, on a table of the test's own ---

SecondCorrectionRow Row(Key key, std::string name, std::vector<SecondCorrectionAssignment> assignments) {
  SecondCorrectionRow row;
  row.Key = key;
  row.Name = std::move(name);
  row.Assignments = std::move(assignments);
  return row;
}
SecondCorrectionAssignment Set(Field f, int value) { return {f, value, {}, {}}; }
SecondCorrectionAssignment SetText(Field f, std::string text) { return {f, 0, std::move(text), {}}; }

TEST_F(PlayerUpkeepTest, CorrectionKeyForms) {
  SecondCorrectionRow split;
  split.Key = Key::SplitName;
  split.FirstName = "Jo";
  split.LastName = "Van Ek";
  split.Assignments = {Set(Field::PassingRating, 11)};
  const std::vector<SecondCorrectionRow> rows = {
      Row(Key::FullName, "Jo Van Ek", {Set(Field::ManDefense, 7)}),
      Row(Key::JoinedName, "JoVan Ek", {Set(Field::InsideDefense, 3)}),
      Row(Key::ShortName, "Vanek", {Set(Field::OutsideRating, 5)}),
      split,
  };
  struct Case {
    const char* first;
    const char* last;
    const char* shortName;
    int man, inside, outside, pass;
  };
  for (const Case& c : std::vector<Case>{
           {"Jo", "Van Ek", "Vanek", 7, 3, 5, 11},
           {"  Jo ", " Van Ek", "  Vanek", 7, 3, 5, 11},  // names are taken without blanks
           {"Jo Van", "Ek", "X", 7, 0, 0, 0},             // the full name only
           {"JoV", "an Ek", "X", 0, 3, 0, 0},             // the joined name only
           {"Al", "Bo", "Vanek", 0, 0, 5, 0},             // the short name alone
           {"jo", "van ek", "vanek", 0, 0, 0, 0},         // case counts
       }) {
    PlayerRecord& r = player();
    r.FirstName = c.first;
    r.LastName = c.last;
    r.ShortName = c.shortName;
    r.ManDefense = r.InsideDefense = r.OutsideRating = r.PassingRating = 0;
    run(rows);
    EXPECT_EQ(r.ManDefense, c.man) << c.first << "|" << c.last;
    EXPECT_EQ(r.InsideDefense, c.inside) << c.first << "|" << c.last;
    EXPECT_EQ(r.OutsideRating, c.outside) << c.first << "|" << c.last;
    EXPECT_EQ(r.PassingRating, c.pass) << c.first << "|" << c.last;
    EXPECT_EQ(r.FirstName.str().substr(0, std::strlen(c.first)), c.first);  // stored names keep blanks
    EXPECT_EQ(r.LastName.str().substr(0, std::strlen(c.last)), c.last);
  }
}

TEST_F(PlayerUpkeepTest, CorrectionSeasonTests) {
  SecondCorrectionRow row = Row(Key::FullName, "Ab Cd", {Set(Field::FastbreakRating, 7)});
  struct Case {
    Season season;
    int year, baseYear;
    bool match;
  };
  for (const Case& c : std::vector<Case>{{Season::Equal, 1985, 1985, true},
                                         {Season::Equal, 1985, 1986, false},
                                         {Season::AtLeast, 1985, 1985, true},
                                         {Season::AtLeast, 1985, 1984, false},
                                         {Season::Below, 1985, 1984, true},
                                         {Season::Below, 1985, 1985, false},
                                         {Season::Any, 0, 1950, true},
                                         {Season::Any, 0, 2019, true}}) {
    row.Season = c.season;
    row.Year = static_cast<std::int16_t>(c.year);
    player().BaseYear = static_cast<std::int16_t>(c.baseYear);
    player().FastbreakRating = 1;
    run({row});
    EXPECT_EQ(player().FastbreakRating, c.match ? 7 : 1) << c.year << " vs " << c.baseYear;
  }
}

TEST_F(PlayerUpkeepTest, CorrectionGuards) {
  // A rating below a bound is raised to it; one that reaches the bound is left alone.
  SecondCorrectionRow raise = Row(Key::FullName, "Ab Cd", {Set(Field::OffenseRating, 30)});
  raise.Guard = SecondCorrectionGuard{Field::OffenseRating, Compare::LessThan, 30};
  // A statistic equal to a given value is replaced.
  SecondCorrectionRow stat = Row(Key::FullName, "Ab Cd", {Set(Field::RealMinutes, 1979)});
  stat.Guard = SecondCorrectionGuard{Field::RealMinutes, Compare::Equal, 197};
  // One rating set, then one higher for a player of more than 49 real games.
  SecondCorrectionRow rebounds = Row(Key::FullName, "Ab Cd", {Set(Field::DefReboundRating, 11)});
  rebounds.Assignments.push_back(
      {Field::DefReboundRating, 12, {}, SecondCorrectionGuard{Field::RealGames, Compare::GreaterThan, 49}});
  // Above a bound lowered to it, below the same bound raised to it.
  SecondCorrectionRow bound = Row(Key::FullName, "Ab Cd", {});
  bound.Assignments = {
      {Field::InsideRating, 5, {}, SecondCorrectionGuard{Field::InsideRating, Compare::GreaterThan, 5}},
      {Field::RealInsidePct, 5, {}, SecondCorrectionGuard{Field::RealInsidePct, Compare::LessThan, 5}}};
  const std::vector<SecondCorrectionRow> rows = {raise, stat, rebounds, bound};

  struct Case {
    int offense, minutes, games, inside, insidePct;
    int wantOffense, wantMinutes, wantRebound, wantInside, wantInsidePct;
  };
  for (const Case& c : std::vector<Case>{{12, 197, 50, 8, 2, 30, 1979, 12, 5, 5},
                                         {30, 198, 49, 3, 9, 30, 198, 11, 3, 9},
                                         {45, 0, 0, 5, 5, 45, 0, 11, 5, 5}}) {
    PlayerRecord& r = player();
    r.OffenseRating = static_cast<std::uint8_t>(c.offense);
    r.Stats[kRealSet].Minutes = static_cast<std::int16_t>(c.minutes);
    r.Stats[kRealSet].Games = static_cast<std::int16_t>(c.games);
    r.InsideRating = static_cast<std::uint8_t>(c.inside);
    r.RealInsidePct = static_cast<std::uint8_t>(c.insidePct);
    run(rows);
    EXPECT_EQ(r.OffenseRating, c.wantOffense) << c.offense;
    EXPECT_EQ(+r.Stats[kRealSet].Minutes, c.wantMinutes) << c.minutes;
    EXPECT_EQ(r.DefReboundRating, c.wantRebound) << c.games;
    EXPECT_EQ(r.InsideRating, c.wantInside) << c.inside;
    EXPECT_EQ(r.RealInsidePct, c.wantInsidePct) << c.insidePct;
  }
}

TEST_F(PlayerUpkeepTest, CorrectionNameRepairsAndFragments) {
  SecondCorrectionRow fragments;
  fragments.Key = Key::NameFragments;
  fragments.FirstName = "bar";
  fragments.LastName = " Abdu";
  fragments.Season = Season::AtLeast;
  fragments.Year = 1970;
  fragments.Assignments = {SetText(Field::LastName, "Abdul-Jabbar"),
                           SetText(Field::ShortName, "Abdul-Jabbar")};
  // A later row sees the names as the earlier rows left them.
  const std::vector<SecondCorrectionRow> rows = {fragments,
                                                 Row(Key::ShortName, "Abdul-Jabbar", {Set(Field::Age, 24)})};
  struct Case {
    const char* first;
    const char* last;
    int baseYear;
    bool repaired;
  };
  for (const Case& c : std::vector<Case>{{"Kareem Jabbar", " Abdul", 1972, true},
                                         {"Kareem Jabbar ", " Abdul", 1970, true},
                                         {"Kareem Jabbar", " Abdul", 1969, false},  // before its first season
                                         {"Barney", " Abdul", 1972, false},         // "bar" elsewhere
                                         {"Kareem Jabbar", "Abdul", 1972, false}}) {  // no leading blank
    PlayerRecord& r = player();
    r.FirstName = c.first;
    r.LastName = c.last;
    r.ShortName = "Abdul";
    r.Age = 30;
    r.BaseYear = static_cast<std::int16_t>(c.baseYear);
    run(rows);
    EXPECT_EQ(r.LastName.str(), c.repaired ? "Abdul-Jabbar   " : Padded(c.last)) << c.first << "|" << c.last;
    EXPECT_EQ(r.ShortName.trimmed(), c.repaired ? "Abdul-Jabbar" : "Abdul");
    EXPECT_EQ(r.Age, c.repaired ? 24 : 30);
  }
}

// --- the order of the stages ---

TEST_F(PlayerUpkeepTest, StagesThatTestTheBaseYearSeeItBeforeItIsRepaired) {
  PlayerRecord& r = player();
  r.BaseYear = 0;
  r.VersionMarker11 = 0;
  r.HeightFeet = 7;
  r.HeightInches = 0;
  r.TeamNumber = kTeam;
  r.Stats[kRealSet].Minutes = 1000;
  r.ManDefense = 10;
  SecondCorrectionRow early = Row(Key::FullName, "Ab Cd", {Set(Field::SpotPosition, 9)});
  early.Season = Season::Below;
  early.Year = 1900;
  run({early});
  EXPECT_EQ(r.DunkRating, 7);    // dunk from height: a season before 1960
  EXPECT_EQ(r.ManDefense, 8);    // early-defence limit: a season before 1973
  EXPECT_EQ(r.SpotPosition, 0);  // the correction matched, and its position was range-checked after it
  EXPECT_EQ(r.BaseYear, 2000);
}

TEST_F(PlayerUpkeepTest, AClearedIdTakesThePlayerOutOfTheTeamBeforeTheDefenceLimits) {
  PlayerRecord& r = player();
  r.PlayerId = 32001;
  r.BaseYear = 1970;
  r.Stats[kRealSet].Minutes = 1000;
  r.ManDefense = 10;
  run();
  EXPECT_EQ(r.TeamNumber, 0);
  EXPECT_EQ(r.ManDefense, 10);
}

// --- repeat loads and bounds ---

TEST_F(TeamSharesTest, RepeatLoadsGiveTheSameRecords) {
  PlayerRecord& r = player();
  r.VersionMarker8 = r.VersionMarker11 = r.VersionMarker15 = r.VersionMarker20 = 0;
  r.Stats[kReplaySet].DunksMarker = 0;
  r.Stats[kRealSet].EjectionsMarker = 0;
  r.BaseYear = 0;
  r.HeightFeet = 6;
  r.HeightInches = 8;
  r.PlayerType = "c";
  r.Sex = "";
  r.PhotoFile = "a.png";
  r.ShotSelection[3] = 9;
  r.DepthRank[2] = 8;
  r.SecondaryPosition = 7;
  r.BlockBase = -3;
  own().Assists = 2900;
  own().BlockedShots = 1500;
  const std::vector<SecondCorrectionRow> rows = {
      Row(Key::FullName, "Ab Cd", {Set(Field::DefReboundRating, 9)})};
  const PlayerRecord storedPlayer = r;
  const TeamRecord storedTeam = team();

  run(rows);
  const PlayerRecord first = r;
  const TeamRecord firstTeam = team();
  // The next load reads the same records again.
  r = storedPlayer;
  team() = storedTeam;
  run(rows);
  EXPECT_TRUE(SameBytes(r, first));
  EXPECT_TRUE(SameBytes(team(), firstTeam));
  // A saved team loads without further change.
  run(rows);
  EXPECT_TRUE(SameBytes(r, first));
  EXPECT_TRUE(SameBytes(team(), firstTeam));
}

}  // namespace
