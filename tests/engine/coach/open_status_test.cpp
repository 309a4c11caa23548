#include "engine/coach/open_status.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

#include "engine/coach/game_ratings.h"
#include "engine/flow/game_tools.h"
#include "engine/possession/run_play.h"
#include "support/fixture_league.h"
#include "support/recording_presentation.h"

namespace {

using fixture_league::FixtureLeagueTest;

class OpenStatusTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  OffenseSetState& o = p.session.offenseSet;
  void SetUp() override {
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.Controllers = {Controller::Computer, Controller::Computer};
    g.Period = 2;
    g.GameClock = 5000;
    g.BallHandler = 2;
    p.session.possession.BallHandlerSlot = 2;
    p.session.possession.BallDefender = 2;
    g.ComputerPlaysUntil = StopPoint::None;
    p.session.flags.GameType = GameType::League;
  }
  int usage(int place) const {
    return p.session.flow.OffenseUsage[Side::Visitor][static_cast<std::size_t>(place)];
  }
};

TEST_F(OpenStatusTest, EveryRunLeavesOptionsStatusesAndSpotsForTheFive) {
  auto& shown = testsupport::Record(p);
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    p.rng.seed(seed);
    EXPECT_TRUE(ZqSetOpenStatus::CalculateOpenStatus(p));
    EXPECT_EQ(g.BallHandler, 2);
    EXPECT_EQ(o.InsideShooterCount + o.OutsideShooterCount + o.ThreeShooterCount, 5);
    int taken = 0;
    for (int s : o.CourtSpotTaken) taken += s;
    EXPECT_EQ(taken, 5);
    for (int j = 1; j <= 5; ++j) {
      const auto pl = static_cast<std::size_t>(j);
      EXPECT_GE(p.session.possession.SlotOpenStatus[pl], 0);
      EXPECT_LE(p.session.possession.SlotOpenStatus[pl], 3);
      EXPECT_GE(g.ShotOption[Side::Visitor][pl], 1);
      EXPECT_LE(g.ShotOption[Side::Visitor][pl], 3);
      EXPECT_EQ(p.session.possession.NaturalShotOption[Side::Visitor][pl], g.ShotOption[Side::Visitor][pl]);
    }
  }
  EXPECT_EQ(shown.calls.size(), 30u);
  EXPECT_EQ(shown.calls.front(), "markers");
  g.ComputerPlaysUntil = StopPoint::EndPeriod4;
  EXPECT_FALSE(ZqSetOpenStatus::CalculateOpenStatus(p));
  g.FastMode = 1;
  EXPECT_FALSE(ZqSetOpenStatus::CalculateOpenStatus(p));
  EXPECT_EQ(shown.calls.size(), 30u);
}

// The markers are redrawn unless the computer plays ahead or the play-now routine runs the play, which
// redraws them only right after a timeout.
TEST_F(OpenStatusTest, APlayNowStepRedrawsTheMarkersOnlyAfterATimeout) {
  auto& shown = testsupport::Record(p);
  struct Case {
    int playNow, afterTimeout;
    bool redrawn;
  };
  for (const Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{1, 1, true}, Case{0, 1, true}}) {
    shown.calls.clear();
    p.session.playCall.CustomPlayActive = c.playNow;
    g.AfterTimeout = c.afterTimeout;
    EXPECT_EQ(ZqSetOpenStatus::CalculateOpenStatus(p), c.redrawn) << c.playNow << c.afterTimeout;
    EXPECT_EQ(shown.calls.size(), c.redrawn ? 1u : 0u) << c.playNow << c.afterTimeout;
  }
}

// One player of the 1961 season stands fully open on the season's third month, day 2, whatever the draws.
TEST_F(OpenStatusTest, TheHistoricalPlayerStandsOpenOnHisDate) {
  struct Case {
    const char* name;
    int year, monthOrder, day;
    bool open;
  };
  const Case cases[] = {{"Chamberlain", 1961, 3, 2, true},  {"Chamberlain", 1962, 3, 2, false},
                        {"Chamberlin", 1961, 3, 2, false},  {"Chamberlain", 1961, 7, 2, false},
                        {"Chamberlain", 1961, 3, 3, false}};
  g.FastMode = 1;
  const int place = g.OnCourt[Side::Visitor][3];
  for (const Case& c : cases) {
    player(Side::Visitor, place).LastName = c.name;
    player(Side::Visitor, place).BaseYear = static_cast<std::int16_t>(c.year);
    coach::RenewGameRatings(p, Side::Visitor);
    g.CurrentMonthOrder = static_cast<std::int16_t>(c.monthOrder);
    g.CurrentDay = static_cast<std::int16_t>(c.day);
    int open = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      p.rng.seed(seed);
      ZqSetOpenStatus::CalculateOpenStatus(p);
      if (p.session.possession.SlotOpenStatus[3] == 3) ++open;
    }
    if (c.open) {
      EXPECT_EQ(open, 20) << c.name << c.year << c.monthOrder << c.day;
    } else {
      EXPECT_LT(open, 20) << c.name << c.year << c.monthOrder << c.day;
    }
  }
}

TEST_F(OpenStatusTest, WithoutTheLineNobodyShootsThreesWhateverTheFocus) {
  p.league.LeagueRules.ThreePointShot = 0;
  for (int j = 1; j <= 5; ++j) p.session.flow.OffenseUsage[Side::Visitor][static_cast<std::size_t>(j)] = 3;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    p.rng.seed(seed);
    g.FastMode = 1;
    ZqSetOpenStatus::CalculateOpenStatus(p);
    EXPECT_EQ(o.ThreeShooterCount, 0);
    for (int j = 1; j <= 5; ++j) EXPECT_NE(g.ShotOption[Side::Visitor][static_cast<std::size_t>(j)], 3);
  }
}

// The shot selection's kinds are Inside, Outside, Three, Drive, Fastbreak: a Three of "Rarely" takes a
// quarter of a player's three weight, a Drive of "Rarely" leaves it.
TEST_F(OpenStatusTest, TheThreePreferenceIsTheThirdShotSelection) {
  g.FastMode = 1;
  auto threesWith = [&](int kind, int level) {
    for (int pl = 1; pl <= 30; ++pl) {
      PlayerRecord& r = p.teamSlots.Player(Side::Visitor, pl);
      for (int k = 1; k <= 5; ++k) r.ShotSelection[k] = static_cast<std::uint8_t>(k == kind ? level : 3);
    }
    coach::RenewGameRatings(p, Side::Visitor);
    int threes = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      p.rng.seed(seed);
      ZqSetOpenStatus::CalculateOpenStatus(p);
      threes += o.ThreeShooterCount;
    }
    return threes;
  };
  const int normal = threesWith(3, 3);
  ASSERT_GT(normal, 20);
  EXPECT_LT(threesWith(3, 1), normal / 2);
  EXPECT_GT(threesWith(3, 5), normal);
  EXPECT_EQ(threesWith(4, 1), normal);
}

TEST_F(OpenStatusTest, AComputerOffenseTrailingByThreeOrSixLatePushesThrees) {
  struct Case {
    char coach;
    int period, clock, visitor, home, expected;
  };
  const Case cases[] = {{'C', 4, 299, 97, 100, 3}, {'C', 4, 299, 94, 100, 3}, {'C', 4, 300, 97, 100, 0},
                        {'C', 4, 299, 96, 100, 0}, {'C', 4, 299, 100, 97, 0}, {'C', 5, 299, 97, 100, 0},
                        {'H', 4, 299, 97, 100, 0}};
  g.FastMode = 1;
  for (const Case& c : cases) {
    for (auto& usageOfSide : p.session.flow.OffenseUsage) usageOfSide.fill(0);
    g.Controllers[Side::Visitor] = ControllerFromCode(c.coach);
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = c.clock;
    g.Score = {static_cast<std::int16_t>(c.visitor), static_cast<std::int16_t>(c.home)};
    ZqSetOpenStatus::CalculateOpenStatus(p);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(usage(j), c.expected) << c.coach << c.period << " " << c.clock;
  }
}

TEST_F(OpenStatusTest, AnInsideSettingTheFiveCanNeverMeetDoesNotHoldTheChoice) {
  o.InsideOffense[Side::Visitor] = 0;
  for (int j = 1; j <= 5; ++j) {
    player(Side::Visitor, j).RealInsidePct = 100;
    StatLine real = player(Side::Visitor, j).Stats[kRealSet];
    real.ThreesAttempted = 0;
    player(Side::Visitor, j).Stats[kRealSet] = real;
  }
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    p.rng.seed(seed);
    ZqSetOpenStatus::AssignShotOptions(p);
    EXPECT_EQ(o.InsideShooterCount + o.OutsideShooterCount, 5);
  }
}

// What the open status reads and writes, copied so that a step can be run again from where it began
// and the game then goes on as it would have.
struct OpenStatusSnapshot {
  base::Rng rng;
  GameState game;
  PossessionState possession;
  OffenseSetState offenseSet;
  CoachState coach;
  decltype(FlowState::OffenseUsage) usage;
  TeamSlot slotIndex;
  std::array<StatLine, 6> gameLines;  // of the offense's five, by court slot
  explicit OpenStatusSnapshot(Program& q)
      : rng(q.rng),
        game(q.session.game),
        possession(q.session.possession),
        offenseSet(q.session.offenseSet),
        coach(q.session.coach),
        usage(q.session.flow.OffenseUsage),
        slotIndex(q.teamSlots.SlotIndex) {
    for (int j = 1; j <= 5; ++j) gameLines[static_cast<std::size_t>(j)] = player(q, j).Stats.get(kGameSet);
  }
  void restore(Program& q) const {
    q.rng = rng;
    q.session.game = game;
    q.session.possession = possession;
    q.session.offenseSet = offenseSet;
    q.session.coach = coach;
    q.session.flow.OffenseUsage = usage;
    q.teamSlots.SlotIndex = slotIndex;
    for (int j = 1; j <= 5; ++j) player(q, j).Stats.set(kGameSet, gameLines[static_cast<std::size_t>(j)]);
  }
  static PlayerRecord& player(Program& q, int j) {
    const GameState& g = q.session.game;
    return q.teamSlots.Player(g.OffenseSide, g.OnCourt[g.OffenseSide][j]);
  }
};

// The three-point terms a player keeps are those worked out afresh, at every step of a seeded game: the
// open status run with them and run after every kept term was forgotten draws the same numbers and
// leaves the same options, statuses and spots, and the terms the fresh run works out are the kept ones.
TEST_F(OpenStatusTest, KeptThreeTermsAreThoseWorkedOutAfreshAtEveryStepOfASeededGame) {
  using Terms = GamePlayerRatings::OpenThreeTerms;
  auto forgetAll = [](Program& q) {
    for (GamePlayerRatings& v : q.session.coach.Ratings.Players) v.OpenThree = Terms{};
  };
  struct Outcome {
    std::uint64_t draws;
    std::vector<int> values;
    bool operator==(const Outcome&) const = default;
  };
  auto run = [](Program& q) {
    ZqSetOpenStatus::CalculateOpenStatus(q);
    const GameState& game = q.session.game;
    Outcome out{q.rng.draws(), {}};
    for (int j = 1; j <= 5; ++j) {
      const int pl = game.OnCourt[game.OffenseSide][j];
      out.values.push_back(pl);
      out.values.push_back(game.ShotOption[game.OffenseSide][static_cast<std::size_t>(pl)]);
      out.values.push_back(game.CourtSpot[game.OffenseSide][static_cast<std::size_t>(pl)]);
      out.values.push_back(q.session.possession.SlotOpenStatus[static_cast<std::size_t>(j)]);
    }
    return out;
  };
  int steps = 0, keptReads = 0;
  p.rng.seed(11);
  ZQGAMETOOLS::NewGameSession(p);
  p.session.flags.GameType = GameType::Exhibition;
  g.FastMode = 1;
  p.session.flow.RunPlayStep = [&](Program& q) {
    GameState& game = q.session.game;
    if (game.Situation == Situation::Offense) {
      // The step is run twice from where it began: the game then goes on as it would unchecked.
      OpenStatusSnapshot before(q);
      const Outcome kept = run(q);
      OpenStatusSnapshot withKept(q);
      before.restore(q);
      forgetAll(q);
      const Outcome afresh = run(q);
      EXPECT_EQ(kept, afresh) << "step " << steps;
      const Side off = q.session.game.OffenseSide;
      for (int j = 1; j <= 5; ++j) {
        const int pl = q.session.game.OnCourt[off][j];
        const Terms& was = before.coach.Ratings.At(off, pl).OpenThree;
        const Terms& k = withKept.coach.Ratings.At(off, pl).OpenThree;
        const Terms& f = q.session.coach.Ratings.At(off, pl).OpenThree;
        if (was.key == k.key) ++keptReads;
        EXPECT_EQ(k.key, f.key);
        EXPECT_EQ(
            std::tie(k.u, k.t, k.cap95, k.cap90, k.heightDraw, k.paceCheck, k.paceDraw, k.eraScale, k.ratio),
            std::tie(f.u, f.t, f.cap95, f.cap90, f.heightDraw, f.paceCheck, f.paceDraw, f.eraScale, f.ratio))
            << "step " << steps << " slot " << j;
        for (unsigned outcome = 0; outcome < 4; ++outcome) {
          if ((k.weightKnown & f.weightKnown & (1u << outcome)) != 0) {
            EXPECT_EQ(k.weightBy[outcome], f.weightBy[outcome]);
          }
        }
      }
      before.restore(q);
      ++steps;
    }
    ZQPLAYBYPLAY::RunPlay(q);
  };
  fixture_league::PlayWithTheFirstFives(p);
  EXPECT_GT(steps, 50);
  EXPECT_GT(keptReads, 2 * steps);

  // A side read afresh forgets what its players kept.
  int keptBefore = 0;
  for (int place = 1; place < GameRatings::kPlaces; ++place)
    keptBefore += p.session.coach.Ratings.At(Side::Visitor, place).OpenThree.key != 0 ? 1 : 0;
  EXPECT_GE(keptBefore, 5);
  coach::RenewGameRatings(p, Side::Visitor);
  for (int place = 1; place < GameRatings::kPlaces; ++place)
    EXPECT_EQ(coach::Rated(p, Side::Visitor, place).OpenThree.key, 0u);
}

}  // namespace
