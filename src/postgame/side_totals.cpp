#include "postgame/side_totals.h"

#include <algorithm>
#include <array>

#include "engine/control/display_calls.h"
#include "engine/setup/post_game.h"
#include "program/program.h"

namespace ZQGAMEDONEMODULE {

namespace {

bool Counts(const Program& p, Side side, int place) {
  return p.teamSlots.Player(side, place).TeamNumber == p.teamSlots.SlotTeam[side] &&
         p.session.game.PlayingTime[side][place] >= 1;
}

TeamRecord& Club(Program& p, Side side) { return p.league.Teams.at(p.teamSlots.SlotTeam[side]); }

std::int16_t Add16(std::int16_t field, int add) {
  return static_cast<std::int16_t>(std::clamp(field + add, -32768, 32767));
}

// The thirteen statistics of the highs and lows, each with its pair in the highs and in the lows (the
// lows keep blocks and turnovers in swapped pairs; pair 9 is never set).
constexpr std::array<int, kHighLowStats> kHighPair{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14};
constexpr std::array<int, kHighLowStats> kLowPair{1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 11, 13, 14};

// Element 1 (own) or 2 (opponents') of a high-low pair.
std::uint8_t& Element(TeamHighLow& pair, int element) { return element == 1 ? pair.Own : pair.Opponent; }

}  // namespace

HighLowValues GameHighLowValues(const Program& p, Side side) {
  const PostgameState& s = p.session.postgame;
  const auto& turnovers = p.session.booking.SideTurnovers;
  const std::array<int, kHighLowStats> v{p.session.game.Score[side],
                                         s.SideFGA[side],
                                         s.SideFGM[side],
                                         s.Side3PA[side],
                                         s.Side3PM[side],
                                         s.SideFTA[side],
                                         s.SideFTM[side],
                                         s.SideRebounds[side],
                                         s.SideAssists[side],
                                         s.SideBlocks[side],
                                         turnovers[side],
                                         s.SideSteals[side],
                                         s.SideFouls[side]};
  HighLowValues out{};
  for (int k = 0; k < kHighLowStats; ++k) out[k] = static_cast<std::uint8_t>(std::clamp(v[k], 0, 255));
  return out;
}

void RaiseHighs(TeamRecord& club, int element, const HighLowValues& values) {
  for (int k = 0; k < kHighLowStats; ++k) {
    TeamHighLow pair = club.Highs.get(kHighPair[k]);
    std::uint8_t& high = Element(pair, element);
    if (high < values[k]) high = values[k];
    club.Highs.set(kHighPair[k], pair);
  }
}

bool PointsLowUnset(const TeamRecord& club, int element) {
  TeamHighLow pair = club.Lows.get(kLowPair[0]);
  return Element(pair, element) == 0;
}

void LowerLows(TeamRecord& club, int element, const HighLowValues& values, bool seed) {
  for (int k = 0; k < kHighLowStats; ++k) {
    TeamHighLow pair = club.Lows.get(kLowPair[k]);
    std::uint8_t& low = Element(pair, element);
    if (seed || values[k] < low) low = values[k];
    club.Lows.set(kLowPair[k], pair);
  }
}

void BookTeamTurnovers(Program& p) {
  for (Side side : kSides) {
    TeamRecord& club = Club(p, side);
    club.TeamTurnovers[1] = Add16(club.TeamTurnovers[1], p.session.booking.TeamTurnovers[side]);
    club.TeamTurnovers[2] = Add16(club.TeamTurnovers[2], p.session.booking.TeamTurnovers[Opposite(side)]);
  }
}

void TallySideTotals(Program& p) {
  PostgameState& s = p.session.postgame;
  const auto& turnovers = p.session.booking.SideTurnovers;
  for (auto* total : {&s.SideFGA, &s.SideFGM, &s.Side3PA, &s.Side3PM, &s.SideFTA, &s.SideFTM, &s.SideRebounds,
                      &s.SideAssists, &s.SideSteals, &s.SideBlocks, &s.SideFouls})
    total->fill(0);
  setup::ClearSideTurnovers(p);
  for (Side side : kSides) {
    for (int place = 1; place <= 30; ++place) {
      if (!Counts(p, side, place)) continue;
      const StatLine g = p.teamSlots.Player(side, place).Stats[kGameSet];
      s.SideFGA[side] = Add16(s.SideFGA[side], g.FieldGoalsAttempted);
      s.SideFGM[side] = Add16(s.SideFGM[side], g.FieldGoalsMade);
      s.Side3PA[side] = Add16(s.Side3PA[side], g.ThreesAttempted);
      s.Side3PM[side] = Add16(s.Side3PM[side], g.ThreesMade);
      s.SideFTA[side] = Add16(s.SideFTA[side], g.FreeThrowsAttempted);
      s.SideFTM[side] = Add16(s.SideFTM[side], g.FreeThrowsMade);
      s.SideRebounds[side] = Add16(s.SideRebounds[side], g.Rebounds);
      s.SideAssists[side] = Add16(s.SideAssists[side], g.Assists);
      ZQGAMECALLS::SetSideTurnovers(p, side, Add16(turnovers[side], g.Turnovers));
      s.SideSteals[side] = Add16(s.SideSteals[side], g.Steals);
      s.SideBlocks[side] = Add16(s.SideBlocks[side], g.BlockedShots);
      s.SideFouls[side] = Add16(s.SideFouls[side], g.PersonalFouls);
    }
  }
}

void BookOpponentShooting(Program& p) {
  for (Side side : kSides) {
    TeamRecord& club = Club(p, side);
    const Side other = Opposite(side);
    for (int place = 1; place <= 30; ++place) {
      if (!Counts(p, other, place)) continue;
      const PlayerRecord& shooter = p.teamSlots.Player(other, place);
      // The club's counters by shot type: 1 inside, 2 outside, 4 drive, 5 fastbreak two, 6 offensive-
      // rebound two, 7 fastbreak three, 8 offensive-rebound three, 9 half-court three (3 is not used).
      const std::array<std::pair<int, std::pair<int, int>>, 8> kinds{{
          {1, {shooter.InsideAttempts[kGameSet], shooter.InsideMade[kGameSet]}},
          {2, {shooter.OutsideAttempts[kGameSet], shooter.OutsideMade[kGameSet]}},
          {9, {shooter.PlayThreeAttempts[kGameSet], shooter.PlayThreeMade[kGameSet]}},
          {4, {shooter.DriveAttempts[kGameSet], shooter.DriveMade[kGameSet]}},
          {5, {shooter.FastbreakAttempts[kGameSet], shooter.FastbreakMade[kGameSet]}},
          {7, {shooter.FastbreakThreeAttempts[kGameSet], shooter.FastbreakThreeMade[kGameSet]}},
          {6, {shooter.PutbackAttempts[kGameSet], shooter.PutbackMade[kGameSet]}},
          {8, {shooter.PutbackThreeAttempts[kGameSet], shooter.PutbackThreeMade[kGameSet]}},
      }};
      for (const auto& [type, counts] : kinds) {
        club.ShotAttempts[type] = Add16(club.ShotAttempts[type], counts.first);
        club.ShotsMade[type] = Add16(club.ShotsMade[type], counts.second);
      }
    }
  }
}

void BookHighsAndLows(Program& p) {
  for (Side side : kSides) {
    TeamRecord& club = Club(p, side);
    const HighLowValues own = GameHighLowValues(p, side);
    const HighLowValues opponents = GameHighLowValues(p, Opposite(side));
    RaiseHighs(club, 1, own);
    RaiseHighs(club, 2, opponents);
    LowerLows(club, 1, own, PointsLowUnset(club, 1));
    LowerLows(club, 2, opponents, PointsLowUnset(club, 2));
  }
}

}  // namespace ZQGAMEDONEMODULE
