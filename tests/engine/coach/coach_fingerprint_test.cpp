// The coach's per-step choices over many varied moments of the fixture league, folded into one
// fingerprint: the draws made, their order and every result and text left behind. The procedures keep
// caches and shortcuts of their own; this holds them to the results the plain computation gave.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "base/index.h"
#include "engine/coach/coach.h"
#include "engine/coach/find_fouler.h"
#include "engine/coach/find_tools.h"
#include "engine/coach/game_ratings.h"
#include "engine/coach/open_status.h"
#include "engine/flow/game_tools.h"
#include "engine/possession/run_play.h"
#include "narration/shot_locations.h"
#include "support/fixture_league.h"
#include "support/play_codes.h"

namespace {

using fixture_league::FixtureLeagueTest;
using fixture_league::kPlayersPerTeam;

using base::Ix;

// FNV-1a over the values folded in.
struct Fingerprint {
  std::uint64_t h = 1469598103934665603ull;
  void add(long long v) {
    for (int i = 0; i < 8; ++i) {
      h ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xff;
      h *= 1099511628211ull;
    }
  }
  void add(std::string_view s) {
    add(static_cast<long long>(s.size()));
    for (char c : s) add(c);
  }
};

// Varied moments, drawn from a generator of the test's own so that the game's stream stays untouched.
class Varier {
 public:
  explicit Varier(std::uint32_t seed) : mt_(seed) {}
  int operator()(int lo, int hi) {
    return lo + static_cast<int>(mt_() % static_cast<std::uint32_t>(hi - lo + 1));
  }
  bool oneIn(int n) { return (*this)(1, n) == 1; }

 private:
  std::mt19937 mt_;
};

class CoachFingerprintTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;

  GamePlanRecord& planOf(Side side) { return p.teamSlots.GamePlans.at(Ix(p.teamSlots.SlotTeam[side])); }

  void VaryPlayer(Varier& v, PlayerRecord& r) {
    static constexpr int kYears[] = {2016, 2013, 2005, 1995, 1984, 1975, 1960, 0};
    if (v.oneIn(2)) r.BaseYear = static_cast<std::int16_t>(kYears[v(0, 7)]);
    if (v.oneIn(6)) r.PlayerType.set(v.oneIn(2) ? "C" : "A");
    for (int k = 1; k <= 5; ++k) {
      if (v.oneIn(4)) r.ShotSelection[k] = static_cast<std::uint8_t>(v(0, 5));
    }
    for (std::uint8_t* rating : {&r.PassingRating, &r.OffenseRating, &r.InsideRating, &r.OutsideRating,
                                 &r.FastbreakRating, &r.DriveRating, &r.ThreeRating, &r.DefReboundRating,
                                 &r.ForceTurnoverRating, &r.ManDefense, &r.InsideDefense}) {
      if (v.oneIn(3)) *rating = static_cast<std::uint8_t>(v(0, 10));
    }
    if (v.oneIn(3)) r.RealInsidePct = static_cast<std::uint8_t>(v(0, 100));
    if (v.oneIn(4)) r.HeightInches = static_cast<std::uint8_t>(v(0, 11));
    if (v.oneIn(5)) r.UseFirstName = 1;
    // The statistic fields the coach reads, by their offsets in the packed line.
    static constexpr std::size_t kFields[] = {offsetof(StatLine, Minutes),
                                              offsetof(StatLine, FieldGoalsAttempted),
                                              offsetof(StatLine, FieldGoalsMade),
                                              offsetof(StatLine, ThreesAttempted),
                                              offsetof(StatLine, FreeThrowsAttempted),
                                              offsetof(StatLine, FreeThrowsMade),
                                              offsetof(StatLine, Rebounds),
                                              offsetof(StatLine, OffensiveRebounds),
                                              offsetof(StatLine, Assists),
                                              offsetof(StatLine, Steals),
                                              offsetof(StatLine, BlockedShots),
                                              offsetof(StatLine, Turnovers),
                                              offsetof(StatLine, PersonalFouls)};
    // The real line scaled, the replay season near it (the fixture's replay lines start empty), a
    // game line of its own.
    StatLine real = r.Stats[kRealSet];
    StatLine lines[3] = {real, real, real};
    for (int set = 0; set < 3; ++set) {
      auto* bytes = reinterpret_cast<unsigned char*>(&lines[set]);
      for (std::size_t at : kFields) {
        std::int16_t x = 0;
        std::memcpy(&x, bytes + at, sizeof x);
        if (set == 0) x = static_cast<std::int16_t>(x * v(5, 25) / 15);
        if (set == 1) x = static_cast<std::int16_t>(x * v(8, 22) / 15);
        if (set == 2) x = static_cast<std::int16_t>(v(0, 12));
        std::memcpy(bytes + at, &x, sizeof x);
      }
    }
    if (v.oneIn(5)) lines[0].ThreesAttempted = 0;
    if (v.oneIn(2)) r.Stats[kRealSet] = lines[0];
    if (!v.oneIn(5)) r.Stats[kReplaySet] = lines[1];
    r.Stats[kGameSet] = lines[2];
  }

  // A moment of a game: rules, clock, score, both fives with their lines and ratings, the game plans
  // and the per-player settings the coach reads.
  void VaryMoment(Varier& v) {
    RulesRecord& rules = p.league.LeagueRules;
    const Side off = v(1, 2) == 1 ? Side::Visitor : Side::Home, def = Opposite(off);
    g.OffenseSide = off;
    g.DefenseSide = def;
    g.DecidingSide = def;
    rules.PeriodsPerGame = 4;
    rules.ThreePointShot = v.oneIn(6) ? 0 : 1;
    rules.GameEra = v.oneIn(5) ? static_cast<std::int16_t>(v(1, 7)) : 0;
    rules.ZoneLegal = v.oneIn(2) ? 1 : 0;
    rules.ShotClockSeconds = v.oneIn(6) ? 0 : 24;
    rules.DisqualificationLevel = 6;
    g.Period = static_cast<std::int16_t>(v(1, 5));
    g.GameClock = v.oneIn(3) ? v(0, 400) : v(0, 7200);
    g.ShotClock = v(0, 240);
    g.Score = {static_cast<std::int16_t>(v(80, 100)), static_cast<std::int16_t>(v(80, 100))};
    p.session.flags.GameType = v.oneIn(4) ? GameType::Exhibition : GameType::League;
    g.Controllers = {v.oneIn(4) ? Controller::Human : Controller::Computer,
                     v.oneIn(4) ? Controller::Human : Controller::Computer};
    g.FastMode = v.oneIn(4) ? 0 : 1;
    g.ComputerPlaysUntil = v.oneIn(5) ? StopPoint::EndPeriod4 : StopPoint::None;
    g.Situation = v.oneIn(5) ? Situation::Fastbreak : Situation::Offense;
    static constexpr OffenseCall kCalls[] = {OffenseCall::Inside, OffenseCall::Outside, OffenseCall::Three,
                                             OffenseCall::Drive, OffenseCall::Fastbreak};
    g.OffenseCall = kCalls[v(0, 4)];
    static constexpr const char* kResults[] = {"G", "G3", "M", "FTM", "GF"};
    g.PlayResult = Result(kResults[v(0, 4)]);
    p.session.possession.LastPlayResult = Result(kResults[v(0, 4)]);
    static constexpr const char* kTeamTypes[] = {"P", "P", "P", "C", "A", "O"};
    for (Side side : kSides) {
      teamOf(side).TeamType.set(kTeamTypes[v(0, 5)]);
      teamOf(side).DraftFlag.set(v.oneIn(6) ? "D" : "S");
      // A random five of the roster.
      std::array<int, kPlayersPerTeam + 1> places{};
      for (int i = 1; i <= kPlayersPerTeam; ++i) places[Ix(i)] = i;
      for (int i = kPlayersPerTeam; i >= 2; --i) std::swap(places[Ix(i)], places[Ix(v(1, i))]);
      for (int j = 1; j <= 5; ++j) g.OnCourt[side][Ix(j)] = places[Ix(j)];
      std::array<int, 6> order{0, 1, 2, 3, 4, 5};
      for (int i = 5; i >= 2; --i) std::swap(order[Ix(i)], order[Ix(v(1, i))]);
      for (int j = 1; j <= 5; ++j) p.session.coach.ActiveMatchups[side][Ix(j)] = order[Ix(j)];
      for (int pl = 1; pl <= kPlayersPerTeam; ++pl) {
        VaryPlayer(v, player(side, pl));
        const std::size_t P = Ix(pl);
        g.ShotOption[side][pl] = v(0, 3);
        p.session.flow.OffenseUsage[side][pl] = v.oneIn(3) ? v(1, 3) : 0;
        g.Energy[side][pl] = v(50, 100);
        g.PlayingTime[side][pl] = v(0, 20000);
        p.session.possession.CoverageInside[side][pl] = v(0, 6);
        p.session.possession.CoverageOutside[side][pl] = v(0, 6);
        p.session.possession.CoverageThree[side][pl] = v(0, 6);
        p.session.coach.FastbreakOffense[side][pl] = v.oneIn(3) ? 0 : 1;
        p.session.coach.FastbreakDefense[side][pl] = v.oneIn(3) ? 0 : 1;
        p.teamSlots.InsideShare[side][P] = v(0, 100) / 100.0;
        p.teamSlots.OutsideShare[side][P] = v(0, 100) / 100.0;
        p.teamSlots.DriveShare[side][P] = v(0, 100) / 100.0;
        p.session.possession.PlayerHeights[side][pl] = v(70, 88);
      }
      p.session.offenseSet.InsideOffense[side] = v(0, 6);
      g.DefenseType[side] = v.oneIn(2) ? 0 : v(1, 3);
      p.session.possession.QuickShot[side] = v.oneIn(4) ? 1 : 0;
      p.session.possession.QuickFoul[side] = v.oneIn(3) ? v(1, 3) : 0;
      GamePlanRecord& gp = planOf(side);
      gp.PlanOpponents[1] = v.oneIn(3) ? p.teamSlots.SlotTeam[Opposite(side)] : 0;
      for (int plan : {0, 1}) {
        for (auto* f :
             {&gp.CoverageOff, &gp.CoverageLoose, &gp.CoverageTight, &gp.CoverageDeny, &gp.PressTrap,
              &gp.InsideHelp, &gp.OutsideHelp, &gp.UseZones, &gp.DoubleTeams, &gp.InsidePlay, &gp.OutsidePlay,
              &gp.ThreePlay, &gp.OffenseCrashBoards, &gp.DefenseCrashBoards}) {
          (*f)[plan] = static_cast<std::uint8_t>(v(0, 4));
        }
        for (int pl = 1; pl <= 30; ++pl) {
          gp.DefenseUsage(plan, pl) = static_cast<std::uint8_t>(v(0, 3));
          gp.DoubleInside(plan, pl) = static_cast<std::uint8_t>(v(0, 1));
          gp.CoverInside(plan, pl) = static_cast<std::uint8_t>(v(1, 6));
          gp.CoverThree(plan, pl) = static_cast<std::uint8_t>(v(1, 6));
        }
      }
    }
    const int slot = v(1, 5);
    g.BallHandler = v.oneIn(12) ? 0 : g.OnCourt[off][Ix(slot)];
    p.session.possession.BallHandlerSlot = slot;
    p.session.possession.BallDefender = g.OnCourt[def][Ix(slot)];
    p.session.coach.WorstFreeThrowShooter = g.OnCourt[off][Ix(v(1, 5))];
    p.session.narration.AirBall = v.oneIn(8) ? 1 : 0;
    p.session.possession.ShotBlocked = v.oneIn(8);
    p.session.booking.HelpDefenderSlot = 0;
    p.session.log.EventLogCount = 0;
  }

  void FoldFive(Fingerprint& f, Side side) {
    for (int j = 1; j <= 5; ++j) {
      const int pl = g.OnCourt[side][Ix(j)];
      f.add(g.ShotOption[side][Ix(pl)]);
      f.add(p.session.possession.NaturalShotOption[side][Ix(pl)]);
      f.add(g.CourtSpot[side][Ix(pl)]);
      f.add(p.session.possession.SlotOpenStatus[Ix(j)]);
      f.add(player(side, pl).Stats[kGameSet].Minutes);
      f.add(p.session.narration.ShotLocationPhrase[side][Ix(pl)]);
    }
  }
};

TEST_F(CoachFingerprintTest, TheCoachsChoicesOverVariedMomentsKeepTheirFingerprint) {
  Fingerprint f;
  // Each moment varies the fixture's own players and plans.
  const auto players = p.teamSlots.TeamPlayers;
  const auto plans = p.teamSlots.GamePlans;
  for (std::uint32_t round = 1; round <= 400; ++round) {
    p.teamSlots.TeamPlayers = players;
    p.teamSlots.GamePlans = plans;
    Varier v(round);
    VaryMoment(v);
    // Varied players are changed players: the game reads them afresh.
    coach::RenewGameRatings(p);
    p.rng.seed(round);
    const Side off = g.OffenseSide, def = g.DefenseSide;

    ZQCOACH::SetComputerStrategy(p);
    f.add(static_cast<long long>(p.rng.draws()));
    f.add(g.DefenseHelp[def]);
    f.add(g.DefensePressure[def]);
    f.add(g.DefenseType[def]);
    f.add(p.session.possession.QuickFoul[def]);
    f.add(p.session.coach.CrashBoardsOffense[def]);
    f.add(p.session.coach.CrashBoardsDefense[def]);
    for (int pl = 1; pl <= 30; ++pl) {
      f.add(p.session.possession.CoverageInside[off][pl] * 100 +
            p.session.possession.CoverageOutside[off][pl] * 10 + p.session.possession.CoverageThree[off][pl]);
      f.add(p.session.possession.DoubleTeamInside[off][pl] * 100 +
            p.session.possession.DoubleTeamOutside[off][pl] * 10 +
            p.session.possession.DoubleTeamThree[off][pl]);
    }

    ZQCOACH::SetComputerMatchups(p, def);
    f.add(static_cast<long long>(p.rng.draws()));
    for (int j = 1; j <= 5; ++j) f.add(g.DefenseMatchups[def][Ix(j)]);

    // The offensive set again from other draws: the shot options are where most of the arithmetic is.
    for (std::uint32_t again = 1; again <= 4; ++again) {
      p.rng.seed(round * 10 + again);
      ZqSetOpenStatus::AssignShotOptions(p);
      f.add(static_cast<long long>(p.rng.draws()));
      FoldFive(f, off);
    }
    f.add(ZqSetOpenStatus::CalculateOpenStatus(p));
    f.add(static_cast<long long>(p.rng.draws()));
    f.add(p.session.offenseSet.InsideShooterCount * 100 + p.session.offenseSet.OutsideShooterCount * 10 +
          p.session.offenseSet.ThreeShooterCount);
    f.add(p.session.offenseSet.CourtSpotPasses);
    f.add(g.BallHandler);

    ZQFINDTOOLS::FindShooter(p);
    f.add(static_cast<long long>(p.rng.draws()));
    f.add(g.BallHandler);
    f.add(OffenseCallCode(g.OffenseCall));
    f.add(p.session.possession.BallHandlerSlot);
    f.add(p.session.possession.BallDefender);

    ZqSetOpenStatus::SetShotLocationPhrases(p);
    f.add(static_cast<long long>(p.rng.draws()));
    FoldFive(f, off);

    ZQFINDTOOLS::FindPasser(p);
    f.add(static_cast<long long>(p.rng.draws()));
    f.add(g.Assister);
    f.add(p.session.narration.AssisterName);
    f.add(p.session.coach.AssisterSlot);

    ZQFINDTOOLS::FindStealer(p);
    ZQFINDTOOLS::FindShotBlocker(p);
    f.add(static_cast<long long>(p.rng.draws()));
    f.add(g.Stealer * 100 + g.ShotBlocker);
    f.add(p.session.narration.StealerName);
    f.add(p.session.narration.ShotBlockerName);

    ZQFINDTOOLS::FindRebounder(p);
    f.add(static_cast<long long>(p.rng.draws()));
    f.add((g.NoReboundFollows ? 99 : SideNumberOrZero(g.ReboundSide)) * 1000 + g.Rebounder);
    f.add(p.session.coach.TeamRebound);
    f.add(p.session.coach.RebounderName);
    f.add(p.session.possession.ReboundState);

    ZQFINDTOOLS::FindFouler(p, def);
    ZQFINDTOOLS::FindHelpDefender(p);
    f.add(static_cast<long long>(p.rng.draws()));
    f.add(g.Fouler * 100 + p.session.offenseSet.FoulerSlot);
    f.add(p.session.booking.HelpDefenderSlot);

    ZQCOACH::SetLateGameFouling(p, def);
    g.OffenseCall = OffenseCall::Outside;
    ZQCOACH::DecideDrive(p);
    f.add(static_cast<long long>(p.rng.draws()));
    f.add(p.session.possession.QuickFoul[def]);
    f.add(OffenseCallCode(g.OffenseCall));
  }
  EXPECT_EQ(f.h, 546839365449404098ull);
}

// The players as the game unpacks them, against their records.
class GameRatingsTest : public FixtureLeagueTest {
 protected:
  GameRatings& view = p.session.coach.Ratings;

  // Every player the game has unpacked against his record now; the count of players compared.
  int CompareWithRecords() {
    int compared = 0;
    for (Side side : kSides) {
      for (int place = 0; place < GameRatings::kPlaces; ++place) {
        if (!view.At(side, place).Known) continue;
        EXPECT_EQ(view.At(side, place), coach::UnpackPlayer(player(side, place)))
            << "side " << SideNumber(side) << " place " << place;
        ++compared;
      }
    }
    return compared;
  }
};

TEST_F(GameRatingsTest, ThroughASeededGameTheUnpackedPlayersHoldWhatTheirRecordsHold) {
  p.rng.seed(20170);
  p.session.flags.GameType = GameType::Exhibition;
  p.session.game.FastMode = 1;
  ZQGAMETOOLS::SetupGame(p);
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) p.session.game.OnCourt[side][slot] = slot;
  }
  // Before each step: the last one books the game, which adds it to the replay season.
  int steps = 0, compared = 0;
  p.session.flow.RunPlayStep = [&](Program& q) {
    ++steps;
    compared += CompareWithRecords();
    ZQPLAYBYPLAY::RunPlay(q);
  };
  ZQGAMETOOLS::StartGame(p);
  ASSERT_TRUE(p.session.game.GameOver);
  EXPECT_GT(steps, 100);
  // The offense's five at least at every step after the first; both fives and their substitutes by the
  // end.
  EXPECT_GE(compared, 5 * (steps - 1));
  int known = 0;
  for (Side side : kSides) {
    for (int place = 0; place < GameRatings::kPlaces; ++place) known += view.At(side, place).Known ? 1 : 0;
  }
  EXPECT_GT(known, 10);
}

TEST_F(GameRatingsTest, AChangedPlayerIsReadAfreshWhenHisSideIsRenewed) {
  const int before = coach::Rated(p, Side::Visitor, 3).OffenseRating;
  PlayerRecord& r = player(Side::Visitor, 3);
  r.OffenseRating = static_cast<std::uint8_t>(before + 7);
  StatLine real = r.Stats[kRealSet];
  real.Assists = static_cast<std::int16_t>(real.Assists + 40);
  r.Stats[kRealSet] = real;
  EXPECT_EQ(coach::Rated(p, Side::Visitor, 3).OffenseRating, before);  // the game's players as it began
  coach::RenewGameRatings(p, Side::Visitor);
  EXPECT_EQ(coach::Rated(p, Side::Visitor, 3).OffenseRating, before + 7);
  EXPECT_EQ(coach::Rated(p, Side::Visitor, 3).Real.Assists, real.Assists);
  EXPECT_EQ(coach::Rated(p, Side::Visitor, 3), coach::UnpackPlayer(r));
  ZQGAMETOOLS::NewGameSession(p);
  EXPECT_FALSE(p.session.coach.Ratings.At(Side::Visitor, 3).Known);
}

}  // namespace
