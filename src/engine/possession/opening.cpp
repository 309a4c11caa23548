#include "engine/possession/opening.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/index.h"
#include "base/zero_fill.h"
#include "engine/possession/step_values.h"
#include "narration/pbp_lines.h"
#include "program/codes.h"
#include "program/league_limits.h"
#include "program/text_field.h"
#include "storage/ticker_file.h"

namespace ZQPLAYBYPLAY {
namespace {

using possession::At;
using possession::Code;
using possession::OnCourtPlace;
using possession::PlayerOf;
using possession::Roll;
using possession::TeamOf;

// Points of a team statistics line.
int Points(const TeamStatLine& line) {
  return 2 * line.FieldGoalsMade + line.ThreesMade + line.FreeThrowsMade;
}

// Reads the roster places of `side` (of team `team`) from its players' records.
void ReadRosterPlaces(const Program& p, Side side, int team, PossessionState::RosterPlaces& out) {
  const PlayerRecord* const players = &PlayerOf(p, side, 0);  // places 0..31 of the side, in a row
  out.Known = true;
  out.Team = team;
  out.InactiveCount = 0;
  out.Member.fill(0);
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& r = players[place];
    if (r.Availability == 99) {
      out.Inactive[base::Ix(out.InactiveCount++)] = static_cast<std::int8_t>(place);
    } else if (r.TeamNumber == team) {
      out.Member[base::Ix(place)] = 1;
    }
  }
}

}  // namespace

// The available places 0..31 of a side, marked 1 in `available`, and their count: a member of the team
// not fouled out, inactive or injured. All 32 places in one pass without branches, which the compiler
// runs several places at a time; built also for processors with AVX-512 and with AVX2, which take
// sixteen or eight places at a time (the processor's kind picks the build at start-up).
__attribute__((target_clones("avx512f", "avx2", "default"))) int MarkAvailablePlaces(
    const int* member, const int* inactive, const int* fouls, const int* injured, int foulLimit,
    int* available) {
  int count = 0;
  for (int place = 0; place < TeamSlots::kPlacesPerSlot; ++place) {
    const int ok = member[place] & static_cast<int>(fouls[place] < foulLimit) &
                   static_cast<int>(inactive[place] != 1) & static_cast<int>(injured[place] == 0);
    available[place] = ok;
    count += ok;
  }
  return count;
}

void CountAvailablePlayers(Program& p) {
  PossessionState& s = p.session.possession;
  const int dq = p.league.LeagueRules.DisqualificationLevel;
  const int foulLimit = dq != 0 ? dq : INT32_MAX;  // the fouls that take a player out
  const bool keep = p.session.game.FastMode == 1;
  for (Side side : kSides) {
    const int team = possession::TeamNumberOf(p, side);
    PossessionState::RosterPlaces& roster = At(s.KeptRosterPlaces, side);
    if (!keep || !roster.Known || roster.Team != team) ReadRosterPlaces(p, side, team, roster);
    if (!keep) roster.Known = false;
    // An inactive record keeps its place out of the game, whatever its team.
    auto& inactiveRow = At(p.teamSlots.PlayerInactive, side);
    for (int i = 0; i < roster.InactiveCount; ++i) At(inactiveRow, roster.Inactive[base::Ix(i)]) = 1;
    static_assert(ByPlace<int>::kCount == TeamSlots::kPlacesPerSlot);
    // The fouls of the players' game lines, also where a resumed game's box put them there.
    std::array<int, TeamSlots::kPlacesPerSlot> fouls;
    for (int place = 0; place < TeamSlots::kPlacesPerSlot; ++place)
      fouls[static_cast<std::size_t>(place)] = PlayerOf(p, side, place).Stats[kGameSet].PersonalFouls;
    At(s.AvailablePlayers, side) = MarkAvailablePlaces(roster.Member.data(), inactiveRow.data(), fouls.data(),
                                                       At(s.InjuredInGame, side).begin(), foulLimit,
                                                       At(s.PlayerAvailable, side).begin());
  }
}

namespace {

// The era row of a court player, as a number: year * 2, plus 1 for a college row.
int EraRowKey(const PlayerRecord& r) {
  return std::max<int>(r.BaseYear, 1946) * 2 + (possession::IsCollege(r) ? 1 : 0);
}

// The averages of the era rows of a side's court players, worked out afresh.
void WorkOutCourtEra(Program& p, Side side, PossessionState::CourtEraAverages& out) {
  double fga = 0, two = 0, ft = 0, three = 0, fouls = 0, fta = 0, turnovers = 0;
  int n = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    const int place = OnCourtPlace(p, side, slot);
    if (place == 0) continue;
    ++n;
    const PlayerRecord& r = PlayerOf(p, side, place);
    const EraYearRecord& row =
        possession::EraRow(p, possession::IsCollege(r), std::max<int>(r.BaseYear, 1946));
    fga += row.FGA;
    // An era without attempts of a kind counts 0 for that average.
    two += row.FGA - row.ThreePA == 0 ? 0 : (row.FGM - row.ThreePM) / (row.FGA - row.ThreePA);
    ft += row.FTA == 0 ? 0 : row.FTM / row.FTA;
    three += row.ThreePM / (row.ThreePA + 1);
    fouls += row.PF;
    fta += row.FTA;
    turnovers += row.TO;
  }
  const double count = n == 0 ? 1 : n;
  out.Fga = fga / count;
  out.TwoPct = two / count;
  out.FtPct = ft / count;
  out.ThreePct = three / count;
  out.Fouls = fouls / count;
  out.Fta = fta / count;
  out.Turnovers = turnovers / count;
}

// What the calls and the step before left that this step starts without: the user's call kept by the
// loop, the timeout just taken and its running text, the pass chosen on the screen, and the flags of
// the last play that its narration and its shot resolution read.
void ClearPlayStart(Program& p) {
  FlowState& f = p.session.flow;
  f.HumanCallPending = 0;
  f.TimeoutTaken = 0;
  f.PassStep = 0;
  f.PlayTrailText.clear();
  p.session.game.TimeoutCalled = 0;
  p.session.playCall.SkipComputerStrategy = 0;
  p.session.possession.LastSecondShot = 0;
  p.session.booking.ShotStuck = 0;
  p.session.booking.BasketInterference = 0;
  NarrationState& n = p.session.narration;
  n.FastbreakBreakaway = 0;
  n.AlleyOop = 0;
  n.AirBall = 0;
  n.PumpFake = 0;
  n.PostUpNarrated = 0;
  n.DefenderFell = 0;
  n.WideOpenPass = 0;
  n.PullUpShot = 0;
  n.HardFoul = 0;
  n.ToughShotNarrated = 0;
  n.BuzzerNarrated = 0;
  n.FastbreakNarrated = 0;
  n.DunkLine = 0;
  n.PeriodEnded = 0;
}

}  // namespace

void ReadTeamValues(const Program& p, PossessionState::TeamValues& out) {
  for (Side side : kSides) {
    const int team = possession::TeamNumberOf(p, side);
    At(out.Teams, side) = team;
    const TeamRecord& record = TeamOf(p, side);
    const int games = record.Wins + record.Losses;
    At(out.SeasonPointMargin, side) =
        games > 0 ? numtext::CLng(
                        static_cast<double>(Points(record.SeasonTotals[1]) - Points(record.SeasonTotals[2])) /
                        games)
                  : 0;
    At(out.OpponentPlan, side) = 0;
    if (team < 0 || team >= kGamePlanTeams) continue;
    const GamePlanRecord& plan = p.teamSlots.GamePlans[static_cast<std::size_t>(team)];
    const int opponent = possession::TeamNumberOf(p, Opposite(side));
    // The lowest plan naming the opponent.
    for (int entry = 1; entry <= 10; ++entry) {
      if (plan.PlanOpponents.get(entry) == opponent) {
        At(out.OpponentPlan, side) = entry;
        break;
      }
    }
  }
}

namespace {

// The team values of the step: kept from the last step in fast mode for the same two teams.
const PossessionState::TeamValues& KeptTeamValues(Program& p) {
  PossessionState::TeamValues& kept = p.session.possession.KeptTeamValues;
  const bool keep = p.session.game.FastMode == 1;
  if (!keep || !kept.Known || At(kept.Teams, Side::Visitor) != possession::TeamNumberOf(p, Side::Visitor) ||
      At(kept.Teams, Side::Home) != possession::TeamNumberOf(p, Side::Home)) {
    ReadTeamValues(p, kept);
  }
  kept.Known = keep;
  return kept;
}

}  // namespace

// They depend only on the era rows of the court players, so a side's averages are worked out again
// only when one of those rows differs from the last time. In fast mode, where the records stay, the
// rows are looked at only when the court places differ from those of the step before.
void CourtEraAverages(Program& p) {
  PossessionState& s = p.session.possession;
  const bool keep = p.session.game.FastMode == 1;
  for (Side side : kSides) {
    PossessionState::CourtEraAverages& known = At(s.CourtEraKnown, side);
    const auto& places = At(p.session.game.OnCourt, side);
    if (!(keep && known.Known && known.PlacesKept && known.Places == places)) {
      std::array<int, 6> rows{};
      for (int slot = 1; slot <= 5; ++slot) {
        const int place = OnCourtPlace(p, side, slot);
        At(rows, slot) = place == 0 ? -1 : EraRowKey(PlayerOf(p, side, place));
      }
      if (!known.Known || known.Rows != rows) {
        WorkOutCourtEra(p, side, known);
        known.Rows = rows;
        known.Known = true;
      }
    }
    known.Places = places;
    known.PlacesKept = keep;
    At(s.CourtEraFga, side) = known.Fga;
    At(s.CourtEraTwoPct, side) = known.TwoPct;
    At(s.CourtEraFtPct, side) = known.FtPct;
    At(s.CourtEraThreePct, side) = known.ThreePct;
    At(s.CourtEraFouls, side) = known.Fouls;
    At(s.CourtEraFta, side) = known.Fta;
    At(s.CourtEraTurnovers, side) = known.Turnovers;
  }
}

int OpeningUsageLevel(Program& p, Side side, RosterPlace place, bool defender) {
  const RulesRecord& rules = p.league.LeagueRules;
  const PlayerRecord& r = p.teamSlots.Player(side, place);
  const StatLine real = r.Stats[kRealSet];
  const StatLine replay = r.Stats[kReplaySet];
  int level = 0;
  if ((real.Games < rules.UsageGamesExemption || rules.UsageGamesExemption == 0) &&
      (!defender || real.Games > 0)) {
    if (real.Games >= 1) {
      const double ratio = (replay.Games + 1.0) / real.Games;
      for (int j = 1; j <= 3; ++j) {
        if (ratio > (rules.UsageGamesLevels[j] + 100) / 100.0) level = j;
      }
    }
  }
  if ((real.Minutes < 100 * rules.UsageMinutesExemption || rules.UsageMinutesExemption == 0) &&
      (!defender || real.Minutes > 0)) {
    if (real.Minutes >= 1) {
      const double ratio =
          (p.session.game.PlayingTime[side][place.Index()] / 600.0 + replay.Minutes) / real.Minutes;
      for (int j = 1; j <= 3; ++j) {
        if (ratio > (rules.UsageMinutesLevels[j] + 100) / 100.0 && level < j) level = j;
      }
    }
  }
  if (rules.MinutesPerGameExemption != 0 && replay.Games > 0 &&
      static_cast<double>(replay.Minutes) / replay.Games < rules.MinutesPerGameExemption) {
    level = 0;
  }
  if (!p.session.flags.GameInProgress) level = p.session.possession.StoredUsageLevels[side][place.Index()];
  return level;
}

void OpenStep(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side off = g.OffenseSide, def = g.DefenseSide;

  p.session.booking.PlaySituation = g.Situation;
  ClearPlayStart(p);
  base::ZeroTable(p.session.narration.PlayStepEvent);
  base::ZeroTable(p.session.narration.PbpLineCrowdSound);
  pbp::ClearEventMarks(p.session.narration);
  const int tickerRoll = Roll(p, 4);
  if (rules.ScoreTicker == 1 && s.WhatIfMode == 0 && p.session.flags.GameType != GameType::Exhibition &&
      tickerRoll == 1) {
    ZQLOAD::AppendTickerEntry(p);
  }
  if (g.GameClock > 600) s.PossessionEndClock = {999, 999};
  const PossessionState::TeamValues& teamValues = KeptTeamValues(p);
  s.SeasonPointMargin = teamValues.SeasonPointMargin;
  s.EjectedPlayer = 0;
  s.EjectedSide = std::nullopt;
  p.session.booking.PlayOffenseSide = off;
  p.session.booking.LastShotBlocked = false;
  p.session.booking.LastShotBlocker = 0;
  s.FightOnPlay = false;
  s.PassBeforeShot = 0;
  s.PassingPlayer = 0;
  if (p.session.flags.GameInProgress) {
    base::ZeroTable(s.StoredUsageLevels);
  }
  for (Side side : kSides) {
    // The side's row of the values 0..10 that the team loader keeps by roster place (the default-salary
    // routine's), looked up once for its five; place 0, the empty record, is worth 0.
    const auto& values = p.teamSlots.PlayerValue.at(side);
    double sum = 0;
    for (int slot = 1; slot <= 5; ++slot)
      sum += values.at(static_cast<std::size_t>(OnCourtPlace(p, side, slot)));
    At(s.CourtSalaryValue, side) = sum;
  }

  // The kind of shot, and a pull-up three on the break.
  s.FastbreakThree = 0;
  s.ShotKind = ShotKinds::Two;
  if (g.OffenseCall == OffenseCall::Three) s.ShotKind = ShotKinds::Three;
  if (g.OffenseCall == OffenseCall::OffensiveRebound && s.ReboundState == 3 && rules.ThreePointShot == 1)
    s.ShotKind = ShotKinds::Three;
  if (g.OffenseCall == OffenseCall::Fastbreak && At(s.FastbreakSpot, off, g.BallHandler) >= 300 &&
      rules.ThreePointShot == 1 && s.WhatIfMode == 0) {
    const StatLine real = PlayerOf(p, off, g.BallHandler).Stats[kRealSet];
    std::int32_t rate = numtext::CLng(real.ThreesAttempted / (real.FieldGoalsAttempted + 1.0) * 1000);
    if (s.FastbreakAttackers >= s.FastbreakDefenders + 2) rate = numtext::CLng(rate * 0.3);
    if (s.FastbreakAttackers <= s.FastbreakDefenders) rate = numtext::CLng(rate * 1.2);
    if (Roll(p, 1000) <= rate) {
      s.FastbreakThree = 1;
      s.ShotKind = ShotKinds::Three;
    }
  }

  // The ball defender: the defender matched up with the ball handler's slot.
  s.BallDefender = 0;
  s.BallDefenderName.clear();
  for (int slot = 1; slot <= 5; ++slot) {
    if (OnCourtPlace(p, off, slot) == g.BallHandler) {
      const int matchup = At(p.session.coach.ActiveMatchups, def, slot);
      if (matchup >= 1 && matchup <= 5) s.BallDefender = OnCourtPlace(p, def, matchup);
    }
  }
  if (s.BallDefender > 0) possession::AssignLastNameR(s.BallDefenderName, p, def, s.BallDefender);

  const char offType = Code(TeamOf(p, off).TeamType), defType = Code(TeamOf(p, def).TeamType);
  if ((offType == 'C' || offType == 'O') && (defType == 'C' || defType == 'O') && s.BallDefender > 0) {
    PlayerRecord& handler = PlayerOf(p, off, g.BallHandler);
    PlayerRecord& defender = PlayerOf(p, def, s.BallDefender);
    if (handler.StrengthOfSchedule < 1 || handler.StrengthOfSchedule > 10) {
      handler.StrengthOfSchedule = TeamOf(p, off).ScheduleStrength;
    }
    if (defender.StrengthOfSchedule < 1 || defender.StrengthOfSchedule > 10) {
      defender.StrengthOfSchedule = TeamOf(p, def).ScheduleStrength;
    }
    At(s.PlayerLevelFactor, off) = numtext::CLng((1.5 * handler.StrengthOfSchedule + 7) / 3);
    At(s.PlayerLevelFactor, def) = numtext::CLng((1.5 * defender.StrengthOfSchedule + 7) / 3);
  }
  // The guest of an internet game keeps the inbound slots the host sent with the play.
  if (!p.exchange.NetClientSide) {
    if (s.InboundSpot == 1 || s.InboundSpot == 2) {
      s.InbounderSlot = PlayerOf(p, off, OnCourtPlace(p, off, 4)).OffenseRating <
                                PlayerOf(p, off, OnCourtPlace(p, off, 3)).OffenseRating
                            ? 4
                            : 3;
      s.InboundReceiverSlot = 1;
    } else if (s.InboundSpot == 3 || s.InboundSpot == 4) {
      s.InbounderSlot = 2;
      s.InboundReceiverSlot = 1;
    }
  }

  s.BallHandlerUsageLevel = 0;
  s.BallDefenderUsageLevel = 0;
  const bool usageCheck =
      rules.UsagePenalties == 1 && p.session.flags.GameType != GameType::Exhibition && g.BallHandler > 0;
  if (usageCheck || !p.session.flags.GameInProgress) {
    s.BallHandlerUsageLevel = OpeningUsageLevel(p, off, RosterPlace{g.BallHandler}, false);
    if (s.BallDefender > 0)
      s.BallDefenderUsageLevel = OpeningUsageLevel(p, def, RosterPlace{s.BallDefender}, true);
  }
  if (g.FastMode == 0) p.presentation->HideReplayFrame(p);
  g.FirstPlayOfPeriod = g.GameClock == rules.MinutesPerPeriod * 600 ? 1 : 0;
  s.ScoreboardOut = 0;
  s.LightsOut = 0;
  s.ShotBlocked = false;
  s.BackcourtFoul = 0;
  base::ZeroTable(p.session.narration.PbpLineBallSlot);
  p.pbp.ScoreCallText.clear();
  p.pbp.FoulCallText.clear();
  p.pbp.PeriodEndCallText.clear();
  p.session.lineups.SubstitutionCallText.clear();
  // The defence's call before the last free throw of a trip comes once a trip.
  if (g.Situation != Situation::FreeThrowWait && g.Situation != Situation::FreeThrowShoot)
    p.session.flow.LastFreeThrowBreak = 0;

  if (g.BallHandler == 0) g.BallHandler = OnCourtPlace(p, off, Roll(p, 5));
  CountAvailablePlayers(p);
  if (At(s.AvailablePlayers, def) <= 3) {
    At(s.QuickFoul, def) = 0;
    At(s.StealFoul, def) = 0;
  }
  // A computer defense stops fouling when the game is out of reach late in the last period.
  if (At(g.Controllers, def) == Controller::Computer && g.Period >= rules.PeriodsPerGame &&
      (At(s.QuickFoul, def) >= 1 || At(s.StealFoul, def) == 1)) {
    const int margin = std::abs(At(g.Score, Side::Visitor) - At(g.Score, Side::Home));
    p.session.coach.ScoreMargin = margin;
    if ((margin > 9 && g.GameClock < 600) || (margin > 8 && g.GameClock < 450) ||
        (margin > 7 && g.GameClock < 350) || (margin > 6 && g.GameClock < 200)) {
      At(s.QuickFoul, def) = 0;
      At(s.StealFoul, def) = 0;
    }
  }

  if (s.BallDefender == 0) s.BallDefender = OnCourtPlace(p, def, 5);
  s.DefenderSeasonYear = std::max<int>(PlayerOf(p, def, s.BallDefender).BaseYear, 1940);
  s.ShooterSeasonYear = PlayerOf(p, off, g.BallHandler).BaseYear;
  if (s.ShooterSeasonYear < 1940) s.ShooterSeasonYear = 2005;
  CourtEraAverages(p);

  if (g.OffenseCall == OffenseCall::Fastbreak && At(s.AvailablePlayers, off) <= 3)
    g.OffenseCall = OffenseCall::Outside;
  p.session.lineups.LineupChanged = false;
  g.Stealer = 0;
  g.ShotBlocker = 0;
  g.Fouler = 0;
  g.FoulerSide = std::nullopt;
  g.ReboundSide = std::nullopt;
  g.NoReboundFollows = false;
  g.Rebounder = 0;
  g.Assister = 0;
  s.OpponentPlan = teamValues.OpponentPlan;
  p.session.flow.GameUnderway = true;
  if (g.OffenseCall == OffenseCall::Drive && g.GameClock < 20 && s.WhatIfMode == 0)
    g.OffenseCall = OffenseCall::Outside;
}

}  // namespace ZQPLAYBYPLAY
