// The fixture league with the values a possession step works with set to a plain, neutral play: side 1
// on offense in the second period, the ball handler in court slot 1 with his man-to-man defender, the
// era of both fives the ball handler's own, a neutral court and no strategy.
#pragma once

#include <cstdint>

#include "support/draws.h"
#include "support/fixture_league.h"

namespace possession_test {

class StepTest : public fixture_league::FixtureLeagueTest {
 protected:
  StepTest() {
    GameState& g = p.session.game;
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    g.BallHandler = 1;
    g.OffenseCall = OffenseCall::Outside;
    g.Situation = Situation::Offense;
    g.Period = 2;
    g.GameClock = 7200;
    g.ShotClock = 240;
    g.Pace[Side::Visitor] = g.Pace[Side::Home] = 2;
    PossessionState& s = p.session.possession;
    s.BallDefender = 1;
    s.BallHandlerSlot = 1;
    s.ShooterSeasonYear = 2016;
    s.NeutralCourt = true;
    const EraYearRecord& era = p.era.EraPro(2016);
    for (Side side : kSides) {
      s.CourtEraFga[side] = era.FGA;
      s.CourtEraTurnovers[side] = era.TO;
      s.CourtEraFouls[side] = era.PF;
      s.CourtEraFta[side] = era.PF;  // one foul per free-throw attempt
      s.CourtEraTwoPct[side] = (era.FGM - era.ThreePM) / (era.FGA - era.ThreePA);
      s.CourtRatingTotal[side] = 250;
      s.CourtDForceTotal[side] = 25;
      s.AvailablePlayers[side] = 13;
    }
    // The ball handler's shares of shot kinds play no part unless a test gives them.
    for (auto* share : {&p.teamSlots.InsideShare, &p.teamSlots.OutsideShare, &p.teamSlots.DriveShare,
                        &p.teamSlots.PutbackShare, &p.teamSlots.FastbreakShare}) {
      (*share)[Side::Visitor][1] = 0;
    }
    for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place) {
      s.CoverageInside[Side::Visitor][static_cast<std::size_t>(place)] = 3;
      s.CoverageOutside[Side::Visitor][static_cast<std::size_t>(place)] = 3;
      s.CoverageThree[Side::Visitor][static_cast<std::size_t>(place)] = 3;
    }
    PlayerRecord& d = player(Side::Home, 1);
    d.ForceTurnoverRating = 5;
  }

  // Queues RandomNumber results as (k, n) pairs.
  void script(std::initializer_list<std::pair<int, int>> draws) { testing_draws::Script(p, draws); }
  // Queues `count` draws of the fraction `f`.
  void scriptSame(float f, int count) {
    for (int i = 0; i < count; ++i) p.rng.script(f);
  }

  PlayerRecord& handler() { return player(Side::Visitor, 1); }
  StatLine real() const { return p.teamSlots.Player(Side::Visitor, 1).Stats[kRealSet]; }
  void setReal(const StatLine& line) { handler().Stats[kRealSet] = line; }
  // A real season line of nothing but the given turnovers, free-throw attempts and field-goal attempts.
  void setPlainLine(int turnovers, int freeThrows, int fieldGoals) {
    StatLine line{};
    line.Games = 82;
    line.Minutes = 2500;
    line.Turnovers = static_cast<std::int16_t>(turnovers);
    line.FreeThrowsAttempted = static_cast<std::int16_t>(freeThrows);
    line.FieldGoalsAttempted = static_cast<std::int16_t>(fieldGoals);
    setReal(line);
  }
  std::uint64_t draws() const { return p.rng.draws(); }
};

}  // namespace possession_test
