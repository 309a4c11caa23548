// What the possession step keeps from one step to the next of a fast-mode game gives the answers that
// reading the players' records afresh gives: checked at every play of seeded computer games.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "engine/flow/game_tools.h"
#include "engine/possession/find_result.h"
#include "engine/possession/opening.h"
#include "program/calibration_state.h"
#include "program/presentation.h"
#include "support/fixture_league.h"

namespace kept_step_values_test {
namespace {

// The seven era averages kept for a side's five on court.
std::array<double, 7> CourtEra(const PossessionState::CourtEraAverages& a) {
  return {a.Fga, a.TwoPct, a.FtPct, a.ThreePct, a.Fouls, a.Fta, a.Turnovers};
}

// At every play shown: the available players counted through the kept roster places and counted
// afresh from the records, the court era averages the step's opening kept (while the fives are those
// it saw) against those worked out afresh, the drawn foul's weight through the defenders' kept terms
// and through fresh ones, and the turnover and foul weights through the ball handler's kept terms and
// through fresh ones. The game's own values are put back, so that the game plays on as it would.
class KeptValuesCheck final : public NullPresentation {
 public:
  void ShowPlayByPlay(Program& p) override {
    PossessionState& s = p.session.possession;
    const PossessionState saved = s;
    const auto inactive = p.teamSlots.PlayerInactive;
    ++plays;
    if (s.KeptRosterPlaces[Side::Visitor].Known && s.KeptRosterPlaces[Side::Home].Known) ++keptRosters;

    ZQPLAYBYPLAY::CountAvailablePlayers(p);
    const auto keptAvailable = s.PlayerAvailable;
    const auto keptCount = s.AvailablePlayers;
    const auto keptInactive = p.teamSlots.PlayerInactive;
    s.KeptRosterPlaces[Side::Visitor].Known = s.KeptRosterPlaces[Side::Home].Known = false;
    ZQPLAYBYPLAY::CountAvailablePlayers(p);
    EXPECT_EQ(keptAvailable, s.PlayerAvailable) << "play " << plays;
    EXPECT_EQ(keptCount, s.AvailablePlayers) << "play " << plays;
    EXPECT_EQ(keptInactive, p.teamSlots.PlayerInactive) << "play " << plays;
    for (Side side : kSides) {
      if (s.AvailablePlayers[side] < 13) ++shortPlays;
    }

    for (Side side : kSides) {
      const PossessionState::CourtEraAverages& opened = saved.CourtEraKnown[side];
      if (!opened.PlacesKept || opened.Places != p.session.game.OnCourt[side]) continue;
      s.CourtEraKnown[side].Known = false;
      ZQPLAYBYPLAY::CourtEraAverages(p);
      EXPECT_EQ(CourtEra(opened), CourtEra(s.CourtEraKnown[side])) << "play " << plays;
      ++eraChecks;
    }
    // The drawn foul's weight through the defenders' kept terms and through terms worked out afresh,
    // from the same draws.
    const Side def = p.session.game.DefenseSide;
    if (saved.DefenderFoulsKnown[def].Known &&
        saved.DefenderFoulsKnown[def].Places == p.session.game.OnCourt[def]) {
      s = saved;
      const base::Rng rng = p.rng;
      const CalibrationState calibration = p.calibration;
      ZQFINDRESULT::CalculateFoulChance(p);
      const int kept = s.FoulChance;
      s.DefenderFoulsKnown[def].Known = false;
      p.rng = rng;
      ZQFINDRESULT::CalculateFoulChance(p);
      EXPECT_EQ(kept, s.FoulChance) << "play " << plays;
      p.rng = rng;
      p.calibration = calibration;
      ++foulChecks;
    }
    // The coverage factor through the offense's kept matchup blend and through one worked out afresh.
    const Side off = p.session.game.OffenseSide;
    {
      const PossessionState::CoverageBlend before = s.KeptCoverageBlend[off];
      const CalibrationState calibration = p.calibration;
      ZQFINDRESULT::CalculateDefenseFactors(p);
      const double kept = s.CoverageFactor;
      const PossessionState::CoverageBlend& used = s.KeptCoverageBlend[off];
      if (before.Known && before.Offense == used.Offense && before.Defender == used.Defender)
        ++coverageChecks;
      s.KeptCoverageBlend[off].Known = false;
      ZQFINDRESULT::CalculateDefenseFactors(p);
      EXPECT_EQ(kept, s.CoverageFactor) << "play " << plays;
      p.calibration = calibration;
    }
    // The turnover and drawn-foul weights through the ball handler's kept terms and through terms
    // worked out afresh, from the same draws.
    const int handler = p.session.game.BallHandler;
    if (handler >= 0 && handler < 32 && saved.KeptHandlerTerms[off][handler].Known) {
      s = saved;
      const base::Rng rng = p.rng;
      const CalibrationState calibration = p.calibration;
      auto weigh = [&] {
        p.rng = rng;
        ZQFINDRESULT::CalculateTurnoverChance(p);
        ZQFINDRESULT::CalculateFoulChance(p);
        return std::array<int, 2>{s.TurnoverChance, s.FoulChance};
      };
      const std::array<int, 2> kept = weigh();
      s.KeptHandlerTerms[off][handler].Known = false;
      EXPECT_EQ(kept, weigh()) << "play " << plays;
      p.rng = rng;
      p.calibration = calibration;
      ++handlerChecks;
    }
    // The season margins and opponent plans the step kept, against those read afresh.
    if (saved.KeptTeamValues.Known) {
      PossessionState::TeamValues fresh;
      ZQPLAYBYPLAY::ReadTeamValues(p, fresh);
      EXPECT_EQ(saved.SeasonPointMargin, fresh.SeasonPointMargin) << "play " << plays;
      EXPECT_EQ(saved.OpponentPlan, fresh.OpponentPlan) << "play " << plays;
      ++teamChecks;
    }
    // Substitutions change the fives between the plays.
    if (p.session.game.OnCourt != lastOnCourt) ++courtChanges;
    lastOnCourt = p.session.game.OnCourt;

    s = saved;
    p.teamSlots.PlayerInactive = inactive;
  }

  int plays = 0, keptRosters = 0, shortPlays = 0, eraChecks = 0, foulChecks = 0, coverageChecks = 0,
      teamChecks = 0, courtChanges = 0, handlerChecks = 0;
  BySideSlot<int> lastOnCourt{};
};

class KeptStepValuesTest : public fixture_league::FixtureLeagueTest {};

TEST_F(KeptStepValuesTest, TheKeptRosterPlacesCourtErasFoulTermsCoverageAndTeamValuesAnswerAsReadAfresh) {
  auto check = std::make_unique<KeptValuesCheck>();
  KeptValuesCheck& seen = *check;
  p.presentation = std::move(check);
  // Fouls take players out soon, so that the counts change within the game; players of many seasons,
  // so that each five has eras of its own.
  p.league.LeagueRules.DisqualificationLevel = 3;
  for (Side side : kSides) {
    for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place)
      player(side, place).BaseYear = static_cast<std::int16_t>(1985 + 2 * place + SideNumber(side));
  }
  // Season records and a plan for the opponent, so that the kept margins and plans are not all 0.
  for (Side side : kSides) {
    TeamRecord& team = teamOf(side);
    team.Wins = static_cast<std::int16_t>(12 + SideNumber(side));
    team.Losses = 9;
    for (int line = 1; line <= 2; ++line) {
      TeamStatLine totals = team.SeasonTotals[line];
      totals.FieldGoalsMade = static_cast<std::int16_t>(800 + 37 * SideNumber(side) * line);
      totals.ThreesMade = 90;
      totals.FreeThrowsMade = static_cast<std::int16_t>(400 + 11 * line);
      team.SeasonTotals[line] = totals;
    }
  }
  p.teamSlots.GamePlans[static_cast<std::size_t>(p.teamSlots.SlotTeam[Side::Visitor])].PlanOpponents[4] =
      static_cast<std::int16_t>(p.teamSlots.SlotTeam[Side::Home]);
  for (std::uint32_t seed : {7u, 2024u, 5u}) {
    p.rng.seed(seed);
    ZQGAMETOOLS::NewGameSession(p);
    p.session.flags.GameType = GameType::Exhibition;
    p.session.game.FastMode = 1;
    ZQGAMETOOLS::SetupGame(p);
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) p.session.game.OnCourt[side][slot] = slot;
    }
    ZQGAMETOOLS::StartGame(p);
    EXPECT_TRUE(p.session.game.GameOver);
  }
  EXPECT_GT(seen.plays, 300);
  EXPECT_GT(seen.keptRosters, seen.plays * 9 / 10);
  EXPECT_GT(seen.eraChecks, seen.plays);
  EXPECT_GT(seen.foulChecks, seen.plays / 2);
  EXPECT_GT(seen.coverageChecks, seen.plays / 2);
  EXPECT_GT(seen.teamChecks, seen.plays * 9 / 10);
  EXPECT_GT(seen.handlerChecks, seen.plays / 2);
  EXPECT_GT(seen.shortPlays, 50);  // players fouled out
  EXPECT_GT(seen.courtChanges, 20);
}

}  // namespace
}  // namespace kept_step_values_test
