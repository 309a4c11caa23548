#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "engine/booking/play_phases.h"
#include "engine/flow/game_tools.h"
#include "narration/possession_flow_narrators.h"
#include "support/draws.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;
using testing_draws::Roll;

class GameValuesTest : public FixtureLeagueTest {
 protected:
  GameState& g = p.session.game;
  PossessionState& ps = p.session.possession;
};

// --- Point spread ---

TEST_F(GameValuesTest, PointSpreadFromPowerValuesAndHomeCourt) {
  struct Case {
    double visitor, home;
    bool neutral;
    double spread;
    int favorite;
  };
  const Case cases[] = {{50, 50, true, 0, 0},    {50, 50, false, -3, 2},    {53.9, 50, false, 0, 0},
                        {53, 50, false, 0, 0},   {52.99, 50, false, -1, 2}, {52.5, 50, true, 3, 1},
                        {47.5, 50, true, -2, 2}, {60, 50, false, 7, 1}};
  for (const Case& c : cases) {
    teamOf(Side::Visitor).PowerValue = c.visitor;
    teamOf(Side::Home).PowerValue = c.home;
    ps.NeutralCourt = c.neutral;
    ZQGAMETOOLS::CalculatePointSpread(p);
    EXPECT_EQ(p.session.flow.PointSpread, c.spread) << c.visitor << " " << c.neutral;
    EXPECT_EQ(p.session.flow.SpreadFavorite, c.favorite) << c.visitor << " " << c.neutral;
  }
}

// --- Court ratings ---

class CourtRatingsTest : public GameValuesTest {
 protected:
  void SetUp() override {
    p.session.flags.GameInProgress = true;
    p.session.flags.GameType = GameType::League;
    for (Side side : kSides) {
      for (int k = 1; k <= 13; ++k) {
        StatLine replay{};  // a fresh season: no usage level
        player(side, k).Stats[kReplaySet] = replay;
      }
    }
  }
  // Side 1's passing total with the player in each court slot in turn, beside four who pass for 0 at
  // their own slots.
  std::array<double, 6> PassingBySlot(const PlayerRecord& r) {
    std::array<double, 6> out{};
    for (int j = 1; j <= 5; ++j) {
      int other = 2;
      for (int k = 1; k <= 5; ++k) {
        const int place = k == j ? 1 : other++;
        g.OnCourt[Side::Visitor][static_cast<std::size_t>(k)] = place;
        if (place == 1) continue;
        player(Side::Visitor, place).PassingRating = 0;
        player(Side::Visitor, place).PrimaryPosition = static_cast<std::uint8_t>(k);
      }
      player(Side::Visitor, 1) = r;
      ZQGAMETOOLS::CalculateCourtRatings(p);
      out[static_cast<std::size_t>(j)] = ps.CourtPassingTotal[Side::Visitor];
    }
    return out;
  }
};

TEST_F(CourtRatingsTest, APointGuardPassingNineCountsNineFourThreeThreeThreeBySlot) {
  PlayerRecord r = player(Side::Visitor, 1);
  r.PrimaryPosition = 1;
  r.SecondaryPosition = 2;
  r.SpotPosition = 0;
  r.PassingRating = 9;
  // Fit: 1.02 at slot 1 (no loss), 0.9 at slot 2 (-0.1), 0 elsewhere (-1).
  const auto totals = PassingBySlot(r);
  EXPECT_EQ(totals[1], 9);
  EXPECT_EQ(totals[2], 4);  // 3.9 rounds to 4
  EXPECT_EQ(totals[3], 2);  // capped 3, then 3 - 1
  r.SecondaryPosition = 0;
  r.SpotPosition = 0;
  r.PrimaryPosition = 1;
  p.league.LeagueRules.TraditionalPositions = 0;
  // A point guard with no other position: capped 4, 3, 3, 3 before the fit's loss of 1.
  const auto plain = PassingBySlot(r);
  EXPECT_EQ(plain[2], 3);
  EXPECT_EQ(plain[3], 2);
  EXPECT_EQ(plain[5], 2);
  // A shooting guard passing 9 at his own slot 2 keeps his 9.
  r.PrimaryPosition = 2;
  EXPECT_EQ(PassingBySlot(r)[2], 9);
}

TEST_F(CourtRatingsTest, PassingCapsBeforeTheFitAsTheRatingsWindowShowsThem) {
  // Every player in his primary slot: fit 1.02 gives no loss, so the caps show plainly.
  for (int j = 1; j <= 5; ++j) {
    PlayerRecord& r = player(Side::Visitor, j);
    r.PrimaryPosition = static_cast<std::uint8_t>(j);
    r.PassingRating = 9;
    r.InsideDefense = 8;
  }
  ZQGAMETOOLS::CalculateCourtRatings(p);
  EXPECT_EQ(ps.CourtPassingTotal[Side::Visitor], 45);  // own slot: never capped
  EXPECT_EQ(p.session.flow.CourtInsideDefenseTotal[Side::Visitor], 3 + 3 + 5 + 8 + 8);
}

// An empty court slot ends the rating there: the slots before it stand as added, unclamped, and every
// later slot, and after side 1 the whole of side 2, stays 0. Every court player here fits no slot and
// forces no turnovers, so each adds -2 to the turnover total, which a whole side clamps to 0.
TEST_F(CourtRatingsTest, AnEmptyCourtSlotEndsTheRatingThereUnclamped) {
  auto tenTotals = [&](Side s) {
    const FlowState& f = p.session.flow;
    return std::array<double, 10>{ps.CourtRatingTotal[s],    ps.CourtDefenseTotal[s],
                                  ps.CourtDForceTotal[s],    ps.CourtPassingTotal[s],
                                  f.CourtInsideTotal[s],     f.CourtOutsideTotal[s],
                                  f.CourtFastbreakTotal[s],  f.CourtInsideDefenseTotal[s],
                                  f.CourtOffReboundTotal[s], f.CourtDefReboundTotal[s]};
  };
  for (Side side : kSides) {
    for (int j = 1; j <= 5; ++j) {
      PlayerRecord& r = player(side, j);
      r.PrimaryPosition = r.SecondaryPosition = r.SpotPosition = 0;
      r.ForceTurnoverRating = 0;
      r.FastbreakRating = static_cast<std::uint8_t>(j);
    }
  }
  struct Case {
    Side side;
    int emptySlot;
    double visitorForce, visitorFastbreak, homeForce, homeFastbreak;
  };
  const Case cases[] = {{Side::Visitor, 3, -4, 1 + 2, 0, 0},
                        {Side::Visitor, 1, 0, 0, 0, 0},
                        {Side::Home, 4, 0, 1 + 2 + 3 + 4 + 5, -6, 1 + 2 + 3}};
  for (const Case& c : cases) {
    for (Side side : kSides) {
      for (int j = 1; j <= 5; ++j) g.OnCourt[side][static_cast<std::size_t>(j)] = j;
    }
    g.OnCourt[c.side][static_cast<std::size_t>(c.emptySlot)] = 0;
    ZQGAMETOOLS::CalculateCourtRatings(p);
    const std::string name =
        std::string(c.side == Side::Visitor ? "visitor" : "home") + " slot " + std::to_string(c.emptySlot);
    EXPECT_EQ(ps.CourtDForceTotal[Side::Visitor], c.visitorForce) << name;
    EXPECT_EQ(p.session.flow.CourtFastbreakTotal[Side::Visitor], c.visitorFastbreak) << name;
    EXPECT_EQ(ps.CourtDForceTotal[Side::Home], c.homeForce) << name;
    EXPECT_EQ(p.session.flow.CourtFastbreakTotal[Side::Home], c.homeFastbreak) << name;
    if (c.side == Side::Visitor) {
      EXPECT_EQ(tenTotals(Side::Home), (std::array<double, 10>{})) << name;
    }
  }
}

TEST_F(CourtRatingsTest, EnergyLowersTheReboundTotals) {
  for (int k = 1; k <= 5; ++k)
    player(Side::Visitor, k).DefReboundRating = player(Side::Visitor, k).OffReboundRating = 4;
  ZQGAMETOOLS::CalculateCourtRatings(p);
  const double def = p.session.flow.CourtDefReboundTotal[Side::Visitor],
               off = p.session.flow.CourtOffReboundTotal[Side::Visitor];
  const std::array<std::tuple<double, int, int>, 4> cases{{{71, 0, 0}, {70, 1, 0}, {50, 1, 1}, {35, 2, 1}}};
  for (auto [energy, defLoss, offLoss] : cases) {
    g.Energy[Side::Visitor][2] = energy;
    ZQGAMETOOLS::CalculateCourtRatings(p);
    EXPECT_EQ(p.session.flow.CourtDefReboundTotal[Side::Visitor], def - defLoss) << energy;
    EXPECT_EQ(p.session.flow.CourtOffReboundTotal[Side::Visitor], off - offLoss) << energy;
  }
}

// The unit part of the totals is kept between calls: after each change of a rating the totals read
// the same as those worked out with nothing kept.
TEST_F(CourtRatingsTest, KeptUnitTotalsMatchTheTotalsWorkedOutAfresh) {
  p.session.flags.GameType = GameType::Exhibition;  // no usage levels: the unit is kept
  auto totals = [&] {
    std::array<double, 20> t{};
    for (Side s : kSides) {
      const std::size_t k = static_cast<std::size_t>(SideNumber(s) - 1) * 10;
      t[k] = ps.CourtRatingTotal[s];
      t[k + 1] = ps.CourtDefenseTotal[s];
      t[k + 2] = ps.CourtDForceTotal[s];
      t[k + 3] = ps.CourtPassingTotal[s];
      t[k + 4] = p.session.flow.CourtInsideTotal[s];
      t[k + 5] = p.session.flow.CourtOutsideTotal[s];
      t[k + 6] = p.session.flow.CourtFastbreakTotal[s];
      t[k + 7] = p.session.flow.CourtInsideDefenseTotal[s];
      t[k + 8] = p.session.flow.CourtOffReboundTotal[s];
      t[k + 9] = p.session.flow.CourtDefReboundTotal[s];
    }
    return t;
  };
  const std::vector<std::function<void()>> changes = {
      [&] { player(Side::Visitor, 2).PrimaryPosition = 5; },
      [&] { player(Side::Visitor, 2).SecondaryPosition = 1; },
      [&] { player(Side::Visitor, 3).SpotPosition = 4; },
      [&] { player(Side::Visitor, 1).PassingRating = 1; },
      [&] { player(Side::Visitor, 1).OffenseRating = 2; },
      [&] { player(Side::Home, 4).InsideRating = 9; },
      [&] { player(Side::Home, 4).OutsideRating = 0; },
      [&] { player(Side::Home, 5).FastbreakRating = 9; },
      [&] { player(Side::Home, 5).DefReboundRating = 1; },
      [&] { player(Side::Visitor, 4).OffReboundRating = 9; },
      [&] { player(Side::Visitor, 5).ForceTurnoverRating = 9; },
      [&] { player(Side::Home, 1).ManDefense = 1; },
      [&] { player(Side::Home, 2).InsideDefense = 9; },
      [&] { std::swap(g.OnCourt[Side::Visitor][1], g.OnCourt[Side::Visitor][4]); },
      [&] { g.OnCourt[Side::Home][3] = 0; },
      [&] { g.OnCourt[Side::Home][3] = 9; },
      [&] { g.OnCourt[Side::Visitor][2] = 0; },
      [&] { g.OnCourt[Side::Visitor][2] = 2; },
      [&] { p.league.LeagueRules.TraditionalPositions = 1 - p.league.LeagueRules.TraditionalPositions; },
      [&] { g.Energy[Side::Home][g.OnCourt[Side::Home][5]] = 30; },
      [&] { g.ShotOption[Side::Visitor][g.OnCourt[Side::Visitor][5]] = 3; },
  };
  ZQGAMETOOLS::CalculateCourtRatings(p);
  for (std::size_t n = 0; n < changes.size(); ++n) {
    changes[n]();
    ZQGAMETOOLS::CalculateCourtRatings(p);
    const auto kept = totals();
    p.session.flow.CourtUnits = {};
    ZQGAMETOOLS::CalculateCourtRatings(p);
    EXPECT_EQ(kept, totals()) << "change " << n;
  }
}

TEST_F(CourtRatingsTest, UsageLevelFromGamesWhateverTheLeaguesSwitch) {
  p.league.LeagueRules.UsageGamesLevels[1] = 10;
  p.league.LeagueRules.UsageGamesLevels[2] = 20;
  p.league.LeagueRules.UsageGamesLevels[3] = 30;
  p.league.LeagueRules.UsageGamesExemption = 0;
  p.league.LeagueRules.UsageMinutesExemption = 0;
  p.league.LeagueRules.MinutesPerGameExemption = 0;
  p.league.LeagueRules.UsagePenalties = 1;
  auto withGames = [&](int real, int replay) {
    StatLine r = player(Side::Visitor, 1).Stats[kRealSet];
    r.Games = static_cast<std::int16_t>(real);
    r.Minutes = 30000;
    player(Side::Visitor, 1).Stats[kRealSet] = r;
    StatLine s{};
    s.Games = static_cast<std::int16_t>(replay);
    player(Side::Visitor, 1).Stats[kReplaySet] = s;
    return ZQGAMETOOLS::UsagePenaltyLevel(p, Side::Visitor, 1);
  };
  EXPECT_EQ(withGames(50, 54), 0);  // 55 / 50 = 1.1 is not above 1.1
  EXPECT_EQ(withGames(50, 55), 1);  // 1.12
  EXPECT_EQ(withGames(50, 65), 3);  // 1.32
  EXPECT_EQ(withGames(0, 64), 0);   // no real games: no games level
  p.league.LeagueRules.UsagePenalties = 0;
  EXPECT_EQ(withGames(50, 64), 2);  // the league's switch does not matter
  p.session.flags.GameInProgress = false;
  ps.StoredUsageLevels[Side::Visitor][1] = 2;
  EXPECT_EQ(withGames(50, 54), 2);  // outside a game the analysis level holds
  p.session.flags.GameType = GameType::Exhibition;
  p.session.flags.GameInProgress = true;
  p.league.LeagueRules.UsagePenalties = 1;
  EXPECT_EQ(withGames(50, 64), 0);
  // The court totals of a league game, with the switch off, take the overused player's level.
  p.session.flags.GameType = GameType::League;
  p.league.LeagueRules.UsagePenalties = 0;
  for (Side side : kSides) {
    for (int j = 1; j <= 5; ++j) g.OnCourt[side][static_cast<std::size_t>(j)] = j;
  }
  withGames(50, 0);
  ZQGAMETOOLS::CalculateCourtRatings(p);
  const double fresh = ps.CourtDefenseTotal[Side::Visitor];
  withGames(50, 65);  // level 3: his fit is lowered
  ZQGAMETOOLS::CalculateCourtRatings(p);
  EXPECT_LT(ps.CourtDefenseTotal[Side::Visitor], fresh);
}

// --- Era calibration ---

class EraCalibrationTest : public GameValuesTest {
 protected:
  void SetUp() override {
    p.session.flags.GameType = GameType::League;
    for (Side side : kSides) {
      teamOf(side).Wins = 10;
      teamOf(side).Losses = 10;
    }
  }
  // Rewrites the player file with `count` records of team 1, each with the given replay line.
  void WritePlayers(int count, const StatLine& line, int special = 0, const StatLine* specialLine = nullptr) {
    const std::string path = base::JoinPath(p.folders.LeagueFolder, kPlayerFileName);
    std::filesystem::remove(path);
    base::RecordFile file(path, kPlayerRecordLength);
    // A whole last slot, so that the file holds exactly `count` records.
    const std::vector<char> zeros(kPlayerRecordLength, 0);
    file.write(count, zeros.data(), zeros.size());
    for (int n = 1; n <= count; ++n) {
      PlayerRecord r{};
      r.TeamNumber = 1;
      r.Stats[kReplaySet] = n == special && specialLine ? *specialLine : line;
      file.writeRecord(n, r);
    }
  }
  void Neutral() {
    ps.TwoPointCorrection = ps.ThreePointCorrection = 0;
    ps.EraTurnoverFactor = ps.EraFoulFactor = ps.EraStealFactor = ps.BlockCorrection = 1;
  }
  static StatLine Line(int threes) {
    StatLine l{};
    l.FieldGoalsAttempted = static_cast<std::int16_t>(12 + threes);
    l.FieldGoalsMade = 4;
    l.ThreesAttempted = static_cast<std::int16_t>(threes);
    l.ThreesMade = 0;
    l.Turnovers = 2;
    l.PersonalFouls = 2;
    l.Steals = 1;
    l.BlockedShots = 1;
    return l;
  }
};

TEST_F(EraCalibrationTest, FortyNineRecordsGiveNoCalibration) {
  WritePlayers(49, Line(2));
  Neutral();
  p.rng.script({Roll(1, 5), Roll(1, 5)});
  ZQGAMETOOLS::CalibrateEra(p);
  EXPECT_EQ(ps.TwoPointCorrection, 0);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST_F(EraCalibrationTest, ThreePointCorrectionNeedsMoreThanAHundredAttempts) {
  // 200 records: 50 draws. 49 draws of a record with 2 threes and one of a record with 3: 101.
  const StatLine three = Line(3);
  WritePlayers(200, Line(2), 7, &three);
  for (int extra = 0; extra <= 1; ++extra) {
    Neutral();
    p.rng.script({Roll(1, 5), Roll(1, 5)});
    for (int i = 0; i < 49; ++i) p.rng.script(Roll(1, 200));
    p.rng.script(Roll(extra ? 7 : 1, 200));
    ZQGAMETOOLS::CalibrateEra(p);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
    // 600 two-point attempts at a third against the 2016 era's better rate: capped at +50.
    EXPECT_EQ(ps.TwoPointCorrection, 50);
    if (extra) {
      EXPECT_EQ(ps.ThreePointCorrection, 40);  // no three made: far below the era, capped
    } else {
      EXPECT_EQ(ps.ThreePointCorrection, 0);
    }
    EXPECT_NE(ps.EraTurnoverFactor, 1);
  }
}

// An era row without two-point attempts ends the calibration only where it divides by them: with 50
// turnovers (not above 50) the two-point correction is not worked out, and the steal factor is.
TEST_F(EraCalibrationTest, AnEraRowWithoutTwoPointAttemptsStillGivesTheStealFactor) {
  StatLine line = Line(0);  // 12 two-point attempts, 1 turnover, 1 steal
  line.Turnovers = 1;
  WritePlayers(200, line);
  EraYearRecord& era = p.era.EraPro(teamOf(Side::Visitor).SeasonYear);
  era.FGA = era.ThreePA = 20;
  era.Stl = 10;
  Neutral();
  p.rng.script({Roll(1, 5), Roll(1, 5)});
  for (int i = 0; i < 50; ++i) p.rng.script(Roll(1, 200));
  ZQGAMETOOLS::CalibrateEra(p);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(ps.TwoPointCorrection, 0);
  EXPECT_DOUBLE_EQ(ps.EraStealFactor, 1.3);  // (10 / 20) / (50 / 600), limited to 1.3
}

// A player file that cannot be read abandons the calibration: the values stay neutral and the game's
// preparation goes on.
TEST_F(EraCalibrationTest, APlayerFileThatCannotBeReadKeepsTheValuesNeutral) {
  const std::string path = base::JoinPath(p.folders.LeagueFolder, kPlayerFileName);
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);  // a folder in its place cannot be opened as the file
  Neutral();
  p.rng.script({Roll(1, 5), Roll(1, 5)});
  EXPECT_NO_THROW(ZQGAMETOOLS::CalibrateEra(p));
  EXPECT_EQ(ps.TwoPointCorrection, 0);
  EXPECT_EQ(ps.EraTurnoverFactor, 1);
}

TEST_F(EraCalibrationTest, AnyFailedConditionKeepsTheValuesNeutral) {
  WritePlayers(200, Line(2));
  const auto run = [&] {
    Neutral();
    p.rng.script({Roll(1, 5), Roll(1, 5)});
    for (int i = 0; i < 50; ++i) p.rng.script(Roll(1, 200));
    ZQGAMETOOLS::CalibrateEra(p);
    while (p.rng.scriptedLeft() > 0) p.rng.next();
    return ps.TwoPointCorrection;
  };
  EXPECT_NE(run(), 0);
  p.session.flags.GameType = GameType::Exhibition;
  EXPECT_EQ(run(), 0);
  p.session.flags.GameType = GameType::League;
  teamOf(Side::Home).DraftFlag = "D";
  EXPECT_EQ(run(), 0);
  teamOf(Side::Home).DraftFlag = "S";
  teamOf(Side::Home).Wins = 3;
  teamOf(Side::Home).Losses = 2;  // 5 games: fewer than 5 + 1
  EXPECT_EQ(run(), 0);
  teamOf(Side::Home).Wins = 10;
  teamOf(Side::Home).SeasonYear = 2015;
  EXPECT_EQ(run(), 0);
}

// --- Season mix ---

// A game is of mixed seasons when two years from 1850 on are found among the league's teams in use and
// the two sides' players.
TEST_F(GameValuesTest, MixedSeasonsFromTheTeamsInUseAndTheGamePlayers) {
  struct Case {
    int otherTeamYear;  // the season of team 700, 0 = the same as the others
    bool otherInUse;
    int playerYear;  // the base year of a game player, 0 = the same as the others
    bool playerOnSide;
    int mixed;
  };
  const Case cases[] = {{0, true, 0, true, 0},       {1999, true, 0, true, 1},   {1999, false, 0, true, 0},
                        {1800, true, 0, true, 0},    {0, true, 1985, true, 1},   {0, true, 1985, false, 0},
                        {1999, true, 1985, true, 1}, {1849, true, 1849, true, 0}};
  for (const Case& c : cases) {
    for (int team = 1; team <= 720; ++team) {
      TeamRecord& t = p.league.Teams.at(static_cast<std::size_t>(team));
      t.SeasonYear = 2000;
      t.InUse = static_cast<std::int16_t>(team <= 4 ? 1 : 0);
    }
    TeamRecord& other = p.league.Teams.at(700);
    other.InUse = static_cast<std::int16_t>(c.otherInUse ? 1 : 0);
    if (c.otherTeamYear != 0) other.SeasonYear = static_cast<std::int16_t>(c.otherTeamYear);
    for (Side side : kSides) {
      for (int place = 1; place <= 30; ++place) player(side, place).BaseYear = 2000;
    }
    const std::int16_t team = player(Side::Home, 3).TeamNumber;
    if (c.playerYear != 0) player(Side::Home, 3).BaseYear = static_cast<std::int16_t>(c.playerYear);
    if (!c.playerOnSide) player(Side::Home, 3).TeamNumber = 0;
    ZQGAMETOOLS::SetupGame(p);
    EXPECT_EQ(ps.MixedSeasonGame, c.mixed) << c.otherTeamYear << " " << c.playerYear << " " << c.playerOnSide;
    player(Side::Home, 3).TeamNumber = team;
  }
}

// A saying that the last game was decided leaves the next game free to have its own.
TEST_F(GameValuesTest, TheSetUpAllowsTheNewGameItsOwnDecidedSaying) {
  g.Period = p.league.LeagueRules.PeriodsPerGame;
  g.GameClock = 400;
  g.Score = {78, 90};
  g.DefenseSide = Side::Visitor;
  p.rng.script({Roll(1, 10), Roll(3, 3), Roll(2, 10)});
  booking::GameDecidedSaying(p);
  ASSERT_EQ(p.session.booking.GameDecidedSaid, 1);
  ZQGAMETOOLS::SetupGame(p);
  EXPECT_EQ(p.session.booking.GameDecidedSaid, 0);
}

// The can't-foul line, told once in the last period of a game, is told again in the last period of
// the next one.
TEST_F(GameValuesTest, TheSetUpAllowsTheNewGameItsOwnCannotFoulLine) {
  auto lastPeriodLine = [&] {
    g.Period = p.league.LeagueRules.PeriodsPerGame;
    g.DefenseSide = Side::Home;
    p.session.narration.SideName[Side::Home] = "Chicago";
    p.session.narration.PbpLineCount = 1;
    p.session.narration.PbpLines[1].clear();
    p.rng.script({Roll(2, 10)});
    ZQDESCRIPTIONS::NarrateCannotFoul(p);
    return p.session.narration.PbpLines[1];
  };
  ASSERT_EQ(lastPeriodLine(), "Chicago can't foul!");
  ASSERT_EQ(p.session.narration.CannotFoulSaid, 1);
  ZQGAMETOOLS::SetupGame(p);
  EXPECT_EQ(p.session.narration.CannotFoulSaid, 0);
  EXPECT_EQ(lastPeriodLine(), "Chicago can't foul!");
}

// The set-up leaves SlotIndex at the side it worked on last, the home side's count or the last computer
// side whose active players it chose, and CurrentTeam at the team of that chosen side.
TEST_F(GameValuesTest, TheSetUpLeavesTheSlotAndTeamItChoseForLast) {
  struct Case {
    Controller visitor, home;
    int rosterLimit, slot, team;
  };
  const Case cases[] = {{Controller::Human, Controller::Human, 9, 2, 77},
                        {Controller::Computer, Controller::Human, 9, 1, 1},
                        {Controller::Computer, Controller::Computer, 9, 2, 2},
                        {Controller::Computer, Controller::Computer, 0, 2, 77}};
  for (const Case& c : cases) {
    g.Controllers[Side::Visitor] = c.visitor;
    g.Controllers[Side::Home] = c.home;
    p.league.LeagueRules.RosterLimit = static_cast<std::uint8_t>(c.rosterLimit);
    p.teamSlots.SlotIndex = TeamSlot{4};
    p.teamSlots.CurrentTeam = 77;
    ZQGAMETOOLS::SetupGame(p);
    EXPECT_EQ(p.teamSlots.SlotIndex.Number(), c.slot) << c.rosterLimit;
    EXPECT_EQ(p.teamSlots.CurrentTeam, c.team) << c.rosterLimit;
  }
}

// The side coached on this computer in an internet game: none outside one, this computer's own side on
// the host, the host's opponent on the client.
TEST_F(GameValuesTest, TheSetUpTakesTheInternetSideOfThisComputer) {
  struct Case {
    bool host, client;
    std::optional<Side> team;
  };
  const Case cases[] = {
      {false, false, std::nullopt}, {true, false, Side::Home}, {false, true, Side::Visitor}};
  for (const Case& c : cases) {
    p.exchange.NetHostSide = c.host;
    p.exchange.NetClientSide = c.client;
    p.session.flow.NetLocalSide = Side::Home;
    p.session.flow.NetOpponentSide = Side::Visitor;
    p.session.flow.NetHostTeam = Side::Visitor;  // the last game's
    ZQGAMETOOLS::SetupGame(p);
    EXPECT_EQ(p.session.flow.NetHostTeam, c.team) << c.host << c.client;
  }
}

// No spoken call of the last game is left for the new game's opening to speak.
TEST_F(GameValuesTest, TheSetUpEmptiesTheSpokenCalls) {
  for (std::string* call : {&p.pbp.ScoreCallText, &p.pbp.FoulCallText, &p.pbp.PeriodEndCallText,
                            &p.session.lineups.SubstitutionCallText, &p.session.flow.PlayTrailText}) {
    *call = "Alder for three";
  }
  ZQGAMETOOLS::SetupGame(p);
  for (const std::string* call : {&p.pbp.ScoreCallText, &p.pbp.FoulCallText, &p.pbp.PeriodEndCallText,
                                  &p.session.lineups.SubstitutionCallText, &p.session.flow.PlayTrailText}) {
    EXPECT_EQ(*call, "");
  }
}

}  // namespace
