#include "tools/season_rescaling.h"

#include <gtest/gtest.h>

#include "support/league_file_fixture.h"
#include "teams/team_left.h"

namespace {

using fixture_league::PlayerId;

TEST(RealRecordOf82Test, LossesScaledAndRoundedWinsTheRest) {
  const struct {
    int wins, losses, newWins, newLosses;
  } cases[] = {{30, 20, 49, 33},
               {41, 41, 41, 41},
               {60, 22, 60, 22},
               {1, 1, 41, 41},
               {5, 15, 20, 62}};  // 15 x 82 / 20 is 61.5 exactly
  for (const auto& c : cases) {
    EXPECT_EQ(ZqMakersToolForm::RealRecordOf82(c.wins, c.losses), std::make_pair(c.newWins, c.newLosses))
        << c.wins << "-" << c.losses;
  }
}

TEST(ScaleRealLineTest, CountsRoundHalvesUpAndGamesStopAt82) {
  StatLine s{};
  s.Games = 45;
  s.GamesStarted = 60;
  s.Minutes = 1000;
  s.GameMvps = 3;
  s.Technicals = 5;
  ZqMakersToolForm::ScaleRealLine(s, 82.0 / 50);
  EXPECT_EQ(s.Games, 74);
  EXPECT_EQ(s.GamesStarted, 82);  // 98.4
  EXPECT_EQ(s.Minutes, 1640);
  EXPECT_EQ(+s.Technicals, 8);  // 8.2
  EXPECT_EQ(+s.GameMvps, 3);
}

class SeasonRescalingTest : public fixture_league::LeagueFileTest {
 protected:
  SeasonRescalingTest() {
    prompts().defaultYes = true;
    // Every player a name of his own.
    for (int id = 1; id <= PlayerId(fixture_league::kTeams, fixture_league::kPlayersPerTeam); ++id) {
      PlayerRecord r = PlayerInFile(id);
      r.LastName.set("Player" + std::to_string(id));
      PutPlayer(id, r);
    }
    for (int team = 1; team <= fixture_league::kTeams; ++team) SetRealRecord(team, 41, 41);
  }
  void SetRealRecord(int team, int wins, int losses) {
    TeamRecord t = TeamInFile(team);
    t.RealRecordMarker = 99;
    t.RealWins = static_cast<std::uint8_t>(wins);
    t.RealLosses = static_cast<std::uint8_t>(losses);
    PutTeam(team, t);
  }
  // A record `id` past the rosters: a copy of `from` on `team`.
  void PutCopy(int id, int from, int team, int games, int minutes) {
    PlayerRecord r = PlayerInFile(from);
    r.PlayerId = static_cast<std::int16_t>(id);
    r.TeamNumber = static_cast<std::int16_t>(team);
    StatLine s = r.Stats[kRealSet];
    s.Games = static_cast<std::int16_t>(games);
    s.Minutes = static_cast<std::int16_t>(minutes);
    r.Stats[kRealSet] = s;
    PutPlayer(id, r);
  }
  static constexpr int kExtra = PlayerId(fixture_league::kTeams, fixture_league::kPlayersPerTeam) + 1;
};

TEST_F(SeasonRescalingTest, Base82ScalesLinesBuildsCombinedLinesAndRecords) {
  SetRealRecord(1, 30, 20);
  SetRealRecord(2, 20, 20);
  const int traded = PlayerId(1, 2);  // on team 1 (50 games) and team 2 (40 games)
  PutCopy(kExtra, traded, 2, 30, 600);
  PutCopy(kExtra + 1, traded, 999, 0, 0);
  PlayerRecord onOne = PlayerInFile(traded);
  StatLine s = onOne.Stats[kRealSet];
  s.Games = 45;
  s.Minutes = 900;
  onOne.Stats[kRealSet] = s;
  PutPlayer(traded, onOne);
  const PlayerRecord other = PlayerInFile(PlayerId(1, 3));
  const PlayerRecord even = PlayerInFile(PlayerId(3, 1));

  ZQLOADTEAM::LeaveSlotCurrent(p, TeamSlot{2});
  ASSERT_TRUE(ZqMakersToolForm::Base82StatsCommand_Click(p));
  EXPECT_EQ(prompts().shown.back().text, "DONE 82 CREATE COMBOS + RESET SALARY!");
  // The team pass leaves the last team in use current in slot 1.
  EXPECT_EQ(ZQLOADTEAM::CurrentTeamLeft(p).Slot, TeamSlot{1});
  EXPECT_EQ(ZQLOADTEAM::CurrentTeamLeft(p).Team, 4);
  // Both entries of the traded player by 82 / 50, his team with the more real games.
  EXPECT_EQ(PlayerInFile(traded).Stats[kRealSet].Games, 74);
  EXPECT_EQ(PlayerInFile(kExtra).Stats[kRealSet].Games, 49);  // 30 x 1.64 = 49.2
  EXPECT_EQ(PlayerInFile(kExtra + 1).Stats[kRealSet].Games, 74 + 49);
  EXPECT_EQ(PlayerInFile(kExtra + 1).Stats[kRealSet].Minutes, 1476 + 984);
  EXPECT_EQ(PlayerInFile(PlayerId(1, 3)).Stats[kRealSet].Minutes,
            static_cast<int>(other.Stats[kRealSet].Minutes * 1.64 + 0.5));
  EXPECT_EQ(PlayerInFile(PlayerId(3, 1)).Stats[kRealSet].Minutes, even.Stats[kRealSet].Minutes);
  EXPECT_EQ(+TeamInFile(1).RealWins, 49);
  EXPECT_EQ(+TeamInFile(1).RealLosses, 33);
  EXPECT_EQ(+TeamInFile(2).RealWins, 41);
  // The player table holds the whole file by record number, combined lines included.
  ASSERT_EQ(p.league.AllPlayersCount, kExtra + 1);
  ASSERT_GT(p.league.AllPlayers.size(), static_cast<std::size_t>(kExtra + 1));
  EXPECT_EQ(p.league.AllPlayers[kExtra + 1].Stats[kRealSet].Games, 74 + 49);
  EXPECT_EQ(p.league.AllPlayers[traded].Stats[kRealSet].Games, 74);
}

TEST_F(SeasonRescalingTest, RefusedOnceTeamOneHasPlayedOrATeamHasNoRealGames) {
  const PlayerRecord before = PlayerInFile(1);
  SetRealRecord(3, 0, 0);
  EXPECT_FALSE(ZqMakersToolForm::Base82StatsCommand_Click(p));
  EXPECT_EQ(prompts().shown.back().text,
            "Team 3 (" + TeamInFile(3).City.trimmed() + ") has no real games: nothing was changed!");
  EXPECT_EQ(PlayerInFile(1).Stats[kRealSet].Minutes, before.Stats[kRealSet].Minutes);

  TeamRecord one = TeamInFile(1);
  one.Wins = 1;
  PutTeam(1, one);
  prompts().shown.clear();
  EXPECT_FALSE(ZqMakersToolForm::Base82StatsCommand_Click(p));
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].text, "Already Done!");
}

TEST_F(SeasonRescalingTest, CombinedRatingsAreMinuteWeighted) {
  const int traded = PlayerId(1, 2);
  auto entry = [&](int id, int team, int minutes, int inside, int realInside) {
    PutCopy(id, traded, team, 40, minutes);
    PlayerRecord r = PlayerInFile(id);
    r.InsideRating = static_cast<std::uint8_t>(inside);
    r.RealInsidePct = static_cast<std::uint8_t>(realInside);
    r.DefenseMarker = 0;
    PutPlayer(id, r);
  };
  entry(traded, 1, 1000, 60, 40);
  entry(kExtra, 2, 3000, 80, 70);
  entry(kExtra + 1, 999, 0, 1, 1);
  // A combined record with no entry, misspelt until corrected.
  PutCopy(kExtra + 2, PlayerId(1, 4), 999, 0, 0);
  PlayerRecord typo = PlayerInFile(kExtra + 2);
  const std::string first = typo.FirstName.trimmed();
  typo.FirstName.set("Typo");
  typo.Age = 99;
  PutPlayer(kExtra + 2, typo);

  prompts().yesNo = {false};
  EXPECT_EQ(ZqMakersToolForm::ComboPlayerRatingsCommand_Click(p), -1);
  EXPECT_EQ(prompts().shown.back().text.substr(0, 12), "Missing:Typo");
  const PlayerRecord combined = PlayerInFile(kExtra + 1);
  EXPECT_EQ(+combined.InsideRating, 75);
  EXPECT_EQ(+combined.RealInsidePct, 60);  // 62.5 to the nearest ten, halves up
  EXPECT_EQ(+combined.DefenseMarker, 99);
  ASSERT_GT(p.league.AllPlayers.size(), static_cast<std::size_t>(kExtra + 1));
  EXPECT_EQ(+p.league.AllPlayers[kExtra + 1].InsideRating, 75);

  typo.Age = PlayerInFile(PlayerId(1, 4)).Age;
  PutPlayer(kExtra + 2, typo);
  prompts().shown.clear();
  EXPECT_EQ(ZqMakersToolForm::ComboPlayerRatingsCommand_Click(p, {{false, "Typo", first, ""}}), 2);
  EXPECT_EQ(prompts().shown.back().text, "DONE!");
  EXPECT_EQ(PlayerInFile(kExtra + 2).FirstName.trimmed(), first);
}

}  // namespace
