#include "league/ratings/generate_default_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "program/team_slot.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::kPlayersPerTeam;
using fixture_league::kTeams;
using fixture_league::PlayerId;
using zqratings::GenerateChoices;
using zqratings::GenerateDefaultData;
using zqratings::GenerateMode;

bool SameRecord(const PlayerRecord& a, const PlayerRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

GenerateChoices EveryBox() {
  GenerateChoices c;
  for (bool* box : {&c.Scoring, &c.RealInsidePct, &c.Shooting, &c.Passing, &c.Rebounding, &c.Defense,
                    &c.AllSeason, &c.Durability, &c.Sportsmanship, &c.Salary, &c.Clutch, &c.Dunk,
                    &c.Turnovers, &c.Steals, &c.BlockedShots}) {
    *box = true;
  }
  return c;
}

class GenerateDefaultDataTest : public fixture_league::FixtureLeagueTest {
 protected:
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }

  // The player of `place` of `team` as the player file holds him.
  PlayerRecord FilePlayer(int team, int place) {
    base::RecordFile file(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
    PlayerRecord record{};
    file.readRecord(PlayerId(team, place), record);
    return record;
  }

  // The players of `team` as the team loader gives them, loaded into slot 3.
  std::vector<PlayerRecord> LoadedPlayers(int team) {
    fixture_league::LoadIntoSlot(p, team, TeamSlot{3});
    std::vector<PlayerRecord> players;
    for (int place = 1; place <= kPlayersPerTeam; ++place)
      players.push_back(p.teamSlots.Player(TeamSlot{3}, place));
    return players;
  }

  // Mode "ONE" on the team in slot 1, as the roster screen holds it.
  void GenerateForSlot1(const GenerateChoices& boxes) {
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.CurrentTeam = 1;
    GenerateDefaultData(p, GenerateMode::One, boxes);
  }
};

TEST_F(GenerateDefaultDataTest, TheQuestionIsAskedTwiceWithTheStopIcon) {
  struct Case {
    GenerateMode mode;
    std::vector<bool> answers;
    bool confirmed;
    std::size_t asked;
  };
  for (const Case& c :
       {Case{GenerateMode::One, {true, true}, true, 2}, Case{GenerateMode::All, {false}, false, 1},
        Case{GenerateMode::All, {true, false}, false, 2}}) {
    prompts().shown.clear();
    prompts().yesNo.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(zqratings::ConfirmGenerate(p, c.mode), c.confirmed);
    ASSERT_EQ(prompts().shown.size(), c.asked);
    const std::string question = c.mode == GenerateMode::One ? "Generate Default Ratings?"
                                                             : "Generate Default Ratings For All Players?";
    const std::string texts[] = {question, "Please Confirm.." + question};
    for (std::size_t i = 0; i < c.asked; ++i) {
      EXPECT_EQ(prompts().shown[i].kind, "yesnostop");
      EXPECT_EQ(prompts().shown[i].text, texts[i]);
      EXPECT_EQ(prompts().shown[i].title, texts[i]);
    }
  }
}

TEST_F(GenerateDefaultDataTest, EveryBoxClearStillLoadsAndSavesEveryTeamInUseAndChangesNoPlayer) {
  // The fixture's player file holds no salaries: the loader computes them, so a team that was loaded and
  // saved has them in the file. Team 3 is not in use and is not touched.
  p.league.Teams[3].InUse = 0;
  std::vector<std::vector<PlayerRecord>> loaded(kTeams + 1);
  for (int team : {1, 2, 4}) loaded[static_cast<std::size_t>(team)] = LoadedPlayers(team);
  ASSERT_EQ(+FilePlayer(1, 1).Salary, 0);

  GenerateDefaultData(p, GenerateMode::All, GenerateChoices{});

  for (int team : {1, 2, 4}) {
    for (int place = 1; place <= kPlayersPerTeam; ++place) {
      const PlayerRecord saved = FilePlayer(team, place);
      EXPECT_GT(+saved.Salary, 0) << team << "/" << place;
      EXPECT_TRUE(
          SameRecord(saved, loaded[static_cast<std::size_t>(team)][static_cast<std::size_t>(place - 1)]))
          << team << "/" << place;
    }
  }
  EXPECT_EQ(+FilePlayer(3, 1).Salary, 0);
  // One past the last team, slot 1 holding the last team loaded.
  EXPECT_EQ(p.teamSlots.CurrentTeam, 721);
  EXPECT_EQ(p.teamSlots.SlotIndex, TeamSlot{1});
  EXPECT_EQ(p.teamSlots.SlotTeam[TeamSlot{1}], 4);
}

TEST_F(GenerateDefaultDataTest, OnlyPlayersOfTheTeamWithMinutesAreRatedAndNothingIsSaved) {
  player(Side::Visitor, 2).Stats[kRealSet].Minutes = 0;
  player(Side::Visitor, 3).TeamNumber = 2;
  const PlayerRecord before[] = {player(Side::Visitor, 1), player(Side::Visitor, 2),
                                 player(Side::Visitor, 3)};
  const PlayerRecord fileBefore = FilePlayer(1, 1);

  GenerateForSlot1(EveryBox());

  EXPECT_FALSE(SameRecord(player(Side::Visitor, 1), before[0]));
  EXPECT_TRUE(SameRecord(player(Side::Visitor, 2), before[1]));
  EXPECT_TRUE(SameRecord(player(Side::Visitor, 3), before[2]));
  EXPECT_TRUE(SameRecord(FilePlayer(1, 1), fileBefore));
  EXPECT_EQ(p.teamSlots.CurrentTeam, 1);
}

TEST_F(GenerateDefaultDataTest, EachPlayerGetsTheFactorsOfHisSexAndType) {
  // Only place 1 plays: the factors left are his.
  for (int place = 2; place <= kPlayersPerTeam; ++place)
    player(Side::Visitor, place).Stats[kRealSet].Minutes = 0;
  struct Case {
    const char* sex;
    const char* type;
    double usage, gameLength;
  };
  for (const Case c :
       {Case{"W", "P", 0.79, 40.0 / 48.0}, Case{"W", "C", 0.79, 1.0}, Case{"M", "P", 1.0, 1.0}}) {
    player(Side::Visitor, 1).Sex.set(c.sex);
    player(Side::Visitor, 1).PlayerType.set(c.type);
    GenerateForSlot1(GenerateChoices{});
    EXPECT_DOUBLE_EQ(p.ratings.UsageAttemptFactor, c.usage) << c.sex << c.type;
    EXPECT_DOUBLE_EQ(p.ratings.GameLengthFactor, c.gameLength) << c.sex << c.type;
    EXPECT_EQ(p.ratings.RatingYear, fixture_league::kSeason);
  }
}

TEST_F(GenerateDefaultDataTest, ShootingAloneUsesTheStoredOffenseAndRealInsidePercentage) {
  GenerateChoices shooting;
  shooting.Shooting = true;
  PlayerRecord& guard = player(Side::Visitor, 1);
  const int offense = guard.OffenseRating;
  // Mostly inside, his outside shot is held to 5; mostly outside, it is not.
  guard.RealInsidePct = 90;
  GenerateForSlot1(shooting);
  EXPECT_LE(guard.OutsideRating, 5);
  EXPECT_EQ(guard.RealInsidePct, 90);
  guard.RealInsidePct = 10;
  GenerateForSlot1(shooting);
  EXPECT_GT(guard.OutsideRating, 5);
  EXPECT_EQ(guard.RealInsidePct, 10);
  EXPECT_EQ(guard.OffenseRating, offense);
}

TEST_F(GenerateDefaultDataTest, ModeAllSavesEveryTeamRatedAsTheRosterScreenWouldRateIt) {
  GenerateChoices boxes;
  boxes.Scoring = true;
  boxes.Passing = true;
  // Team 3 rated in a slot of its own, as mode "ONE" rates it.
  const std::vector<PlayerRecord> original = LoadedPlayers(3);
  p.teamSlots.SlotIndex = TeamSlot{3};
  GenerateDefaultData(p, GenerateMode::One, boxes);
  std::vector<PlayerRecord> expected;
  for (int place = 1; place <= kPlayersPerTeam; ++place)
    expected.push_back(p.teamSlots.Player(TeamSlot{3}, place));

  GenerateDefaultData(p, GenerateMode::All, boxes);

  const std::vector<PlayerRecord> reloaded = LoadedPlayers(3);
  int changed = 0;
  for (std::size_t i = 0; i < reloaded.size(); ++i) {
    EXPECT_EQ(reloaded[i].OffenseRating, expected[i].OffenseRating) << i + 1;
    EXPECT_EQ(reloaded[i].PassingRating, expected[i].PassingRating) << i + 1;
    if (reloaded[i].OffenseRating != original[i].OffenseRating) ++changed;
  }
  EXPECT_GT(changed, 0);
}

}  // namespace
