// The fouler and help-defender searches and the neighbour relation of court spots they share.
#include "engine/coach/find_fouler.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "base/numtext.h"
#include "engine/coach/game_ratings.h"
#include "program/coach_draws.h"

using namespace std::string_view_literals;

namespace ZQFINDTOOLS {

using coach::Fraction;
using coach::Ix;
using coach::Roll;

namespace {

struct Range {
  int from, to;
};

// Neighbours of a spot A (looked up by A only).
bool InNeighbourList(int a, int b) {
  auto in = [b](std::initializer_list<Range> ranges) {
    for (const Range& r : ranges) {
      if (b >= r.from && b <= r.to) return true;
    }
    return false;
  };
  switch (a) {
    case 101:
      return in({{104, 104}, {201, 202}});
    case 102:
      return in({{103, 103}, {202, 203}});
    case 103:
      return in({{104, 104}, {206, 207}});
    case 104:
      return in({{103, 103}, {207, 208}});
    case 201:
      return in({{101, 102}, {301, 302}});
    case 202:
      return in({{101, 102}, {301, 303}});
    case 203:
      return in({{102, 102}, {302, 304}});
    case 204:
      return in({{102, 102}, {203, 206}, {303, 305}});
    case 205:
      return in({{102, 102}, {203, 206}, {304, 306}});
    case 206:
      return in({{103, 103}, {204, 207}, {306, 308}});
    case 207:
      return in({{103, 104}, {206, 208}, {307, 309}});
    case 208:
      return in({{103, 104}, {207, 208}, {308, 309}});
    case 301:
      return in({{201, 202}});
    case 302:
      return in({{201, 203}});
    case 303:
      return in({{202, 204}});
    case 304:
      return in({{203, 205}});
    case 305:
      return in({{203, 206}});
    case 306:
      return in({{204, 206}});
    case 307:
      return in({{204, 207}});
    case 308:
      return in({{206, 208}});
    case 309:
      return in({{207, 208}});
    default:
      return false;
  }
}

// The far pairs of the court geometry: true when the candidate's man at B is too far from A to foul.
bool FarPair(Program& p, int a, int b) {
  auto between = [b](int from, int to) { return b >= from && b <= to; };
  auto oneOf = [b](std::initializer_list<int> codes) {
    for (int c : codes) {
      if (b == c) return true;
    }
    return false;
  };
  if (a == 101 || a == 102) return between(205, 208);
  if (a == 103 || a == 104) return between(201, 203) || b == 205;
  if (a >= 201 && a <= 203) {
    const int r = Roll(p, 2);
    return between(301, 304 + r) || between(205, 208);
  }
  if (a == 204 || a == 205) return oneOf({201, 202, 207, 208, 301, 302, 308, 309});
  if (a >= 206 && a <= 208) {
    const int r = Roll(p, 2);
    return between(304 + r, 309) || between(201, 205);
  }
  if (a == 301 || a == 302) return between(204, 208) || between(304, 309);
  if (a == 303 || a == 304) return between(206, 208) || between(306, 309);
  if (a == 305) return oneOf({201, 202, 208, 209, 301, 302, 308, 309});
  if (a == 306 || a == 307) return between(201, 203) || between(301, 303);
  if (a == 308 || a == 309) return between(201, 205) || between(301, 306);
  return false;
}

int GameFouls(Program& p, Side side, int player) {
  return coach::Player(p, side, player).Stats[kGameSet].PersonalFouls;
}

int SpotOf(const Program& p, Side side, int player) { return p.session.game.CourtSpot[side][Ix(player)]; }

// The weight of the candidate in court slot j of the fouling side.
double FoulWeight(Program& p, Side side, int j) {
  GameState& g = p.session.game;
  OffenseSetState& o = p.session.offenseSet;
  const int cand = coach::OnCourt(p, side, j);
  if (cand <= 0) return 0;
  const GamePlayerRatings& rec = coach::Rated(p, side, cand);
  const int fouls = GameFouls(p, side, cand);
  const bool ballDefender = cand == p.session.possession.BallDefender;
  const OffenseCall call = g.OffenseCall;
  const int ppg = p.league.LeagueRules.PeriodsPerGame;
  const int limit = p.league.LeagueRules.DisqualificationLevel;
  const int fastBack = p.session.coach.FastbreakDefense[side][Ix(cand)];

  double w = rec.FoulWeight;
  if (call == OffenseCall::Drive) {
    w *= ballDefender ? 1.25 : 0.75;
    const int r = Roll(p, 2);
    if (j >= r + 3) w *= 2;
  } else if (call == OffenseCall::Inside) {
    w *= ballDefender ? 1.5 : 0.5;
  } else if (call == OffenseCall::Outside || call == OffenseCall::Three) {
    w *= ballDefender ? 5 : 0.01;
  } else if (call == OffenseCall::Fastbreak) {
    if (fastBack == 0) w = 0;
  }
  if (p.session.possession.ShooterSafe[side][Ix(cand)] == 1) w *= 0.25;
  const int a = SpotOf(p, g.OffenseSide, g.BallHandler);
  const int b = SpotOf(p, g.OffenseSide, coach::OnCourt(p, g.OffenseSide, j));
  o.CheckSpotA = a;
  o.CheckSpotB = b;
  if (call != OffenseCall::Drive && a >= 300 && b < 199) w = 0;
  if (a <= 104 && b >= 300) w = 0;
  CheckSpotsAdjacent(p);
  if (o.SpotsAdjacent == 1) w *= 5;
  if (!(call == OffenseCall::Drive && b <= 199) && g.Situation == Situation::Offense && !ballDefender) {
    const bool far = FarPair(p, a, b);
    if (std::abs(a - b) >= 150 || far) w = 0;
  }
  const double m = rec.MinutesPerGame;
  const double u = Fraction(p);
  if (m >= 43 + 5 * u) w *= 0.5;
  const int d5 = Roll(p, 5);
  if (fouls >= 1 && m >= 35 + d5) {
    if (ppg == 2) {
      if (g.Period == 1) w *= 0.25;
    } else {
      const int r1 = Roll(p, 2);
      const int r2 = Roll(p, 2);
      const int r3 = Roll(p, 5);
      if (g.Period <= r1) w *= 0.25;
      if (fouls >= 2 && g.Period == 2) w *= 0.25;
      if (fouls >= 3 && g.Period <= r2 + 1) w *= 0.25;
      if (m >= 35 + r3 && fouls >= g.Period) w *= 0.25;
    }
  }
  if (fouls >= g.Period) w *= 0.5;
  const int d200 = Roll(p, 200);
  if (rec.Replay.Minutes > 50 + d200 && p.session.flags.GameType != GameType::Exhibition) {
    const double q = rec.FoulVolume;
    if (q >= 1.06 + 0.03 * Fraction(p)) {
      w *= 0.4;
    } else if (q >= 1.03 + 0.03 * Fraction(p)) {
      w *= 0.6;
    } else if (q >= 1.00 + 0.03 * Fraction(p)) {
      w *= 0.8;
    } else if (q <= 0.94 - 0.03 * Fraction(p)) {
      w *= 1.6;
    } else if (q <= 0.97 - 0.03 * Fraction(p)) {
      w *= 1.4;
    } else if (q <= 1.00 - 0.03 * Fraction(p)) {
      w *= 1.2;
    }
  }
  if (ballDefender) w += 1;
  if (call == OffenseCall::Three && !ballDefender &&
      !(b == a - 1 || b == a + 1 || b == a + 99 || b == a + 100 || b == a + 101)) {
    w = 0;
  }
  if (call == OffenseCall::Three && j >= 4) w *= 3;
  if (call == OffenseCall::Outside && j >= 4) w *= 2;
  static constexpr std::array<double, 6> kSlotFactor{0, 0.7, 0.9, 1, 1.3, 1.1};
  w *= kSlotFactor[Ix(j)];
  if (call == OffenseCall::Fastbreak) {
    if (fastBack == 0) w = 0;
    if (fastBack == 1) w += 100;
  }
  if (limit > 0 && fouls + 1 >= limit) w *= 0.25;
  w *= 0.9;
  if (w > 0) w += 1;
  return w;
}

// The draw over the five weights of `side`; the fouler and his slot.
void DrawFouler(Program& p, Side side) {
  GameState& g = p.session.game;
  OffenseSetState& o = p.session.offenseSet;
  std::array<double, 6> weight{};
  double sum = 0;
  for (int j = 1; j <= 5; ++j) {
    weight[Ix(j)] = FoulWeight(p, side, j);
    sum += weight[Ix(j)];
  }
  if (sum > 32000) sum = 32000;
  const int r = Roll(p, numtext::CInt(sum));
  int slot = 5;
  double partial = 0;
  for (int j = 1; j <= 4; ++j) {
    partial += weight[Ix(j)];
    if (r <= partial) {
      slot = j;
      break;
    }
  }
  o.FoulerSlot = slot;
  g.Fouler = coach::OnCourt(p, side, slot);
  if (g.Fouler == 0) {
    o.FoulerSlot = 1;
    g.Fouler = coach::OnCourt(p, side, 1);
  }
}

}  // namespace

void CheckSpotsAdjacent(Program& p) {
  OffenseSetState& o = p.session.offenseSet;
  const int a = o.CheckSpotA, b = o.CheckSpotB;
  o.SpotsAdjacent = 0;
  if (a == 0 || b == 0) return;
  if (a == b || a == b + 1 || a == b - 1) o.SpotsAdjacent = 1;
  if (InNeighbourList(a, b)) o.SpotsAdjacent = 1;
  if (p.session.game.OffenseCall != OffenseCall::Drive) return;
  if (b == 101 || b == 102) {
    const int r = Roll(p, 2);
    if (a >= 201 && a <= 203 + r) {
      o.SpotsAdjacent = 1;
    } else if (a == 101 || a == 102) {
      o.SpotsAdjacent = 1;
    } else {
      const int r2 = Roll(p, 2);
      if (a >= 301 && a <= 303 + r2) o.SpotsAdjacent = 1;
    }
  } else if (b == 103 || b == 104) {
    const int r = Roll(p, 2);
    if (a >= 203 + r && a <= 209) {
      o.SpotsAdjacent = 1;
    } else if (a == 104) {
      o.SpotsAdjacent = 1;
    } else {
      const int r2 = Roll(p, 2);
      if (a >= 303 + r2 && a <= 309) o.SpotsAdjacent = 1;
    }
  }
}

void FindFouler(Program& p, Side side) {
  GameState& g = p.session.game;
  OffenseSetState& o = p.session.offenseSet;
  const int limit = p.league.LeagueRules.DisqualificationLevel;
  // Redraws end on a draw of 10 or an active fouler. Kept (a): an inactive player alone holding the
  // drawn slot (every weight 0 charges slot 5) would be redrawn for ever; the 1000th draw stands.
  for (int tries = 0; tries < 1000; ++tries) {
    g.FoulerSide = side;
    o.FoulerSlot = 0;
    g.Fouler = 0;
    DrawFouler(p, side);
    const int r = Roll(p, 10);
    // The players left to him count only for a fouler one foul from the limit.
    bool nearOut = false;
    if (GameFouls(p, side, g.Fouler) + 1 >= limit && r <= 9) {
      int available = 0;
      for (int pl = 1; pl <= 30; ++pl) {
        if (coach::Player(p, side, pl).TeamNumber != p.teamSlots.SlotTeam[side]) continue;
        if (GameFouls(p, side, pl) >= limit || p.teamSlots.PlayerInactive[side][Ix(pl)] == 1) continue;
        ++available;
      }
      nearOut = available <= 7;
    }
    const bool inactive = p.teamSlots.PlayerInactive[side][Ix(g.Fouler)] == 1;
    if (!nearOut && !inactive) break;
  }
  if (p.session.possession.QuickFoul[g.DefenseSide] == 3 && g.GameClock < 1800 &&
      g.Period >= p.league.LeagueRules.PeriodsPerGame && g.OffenseCall != OffenseCall::Fastbreak) {
    int best = 0;
    for (int j = 1; j <= 5; ++j) {
      const int pl = coach::OnCourt(p, side, j);
      if (pl <= 0) continue;  // kept (e): an empty court slot would be charged the foul as place 0
      const int score = (100 - GameFouls(p, side, pl)) * 1000 - coach::Player(p, side, pl).OffenseRating;
      if (score > best) {
        best = score;
        g.Fouler = pl;
        o.FoulerSlot = j;
      }
    }
  }
  if (g.OffenseCall == OffenseCall::Fastbreak && side == g.DefenseSide &&
      p.session.coach.FastbreakDefense[side][g.Fouler] == 0) {
    for (int j = 1; j <= 5; ++j) {
      const int pl = coach::OnCourt(p, side, j);
      if (pl > 0 && p.session.coach.FastbreakDefense[side][pl] == 1) {
        g.Fouler = pl;
        o.FoulerSlot = j;
        break;
      }
    }
  }
  const PlayerRecord& rec = coach::Player(p, side, g.Fouler);
  std::string name = numtext::RTrim(rec.LastName.str());
  const int d3 = Roll(p, 3);
  if (rec.UseFirstName == 1 && d3 <= 2) name = numtext::Trim(rec.FirstName.str());
  if (!p.session.coach.SingleNames.empty()) {
    const std::string first = numtext::Trim(rec.FirstName.str());
    for (const std::string& single : p.session.coach.SingleNames) {
      if (first == single) name = single;
    }
  }
  coach::CompleteSurname(p, name);
  p.session.narration.FoulerName = std::move(name);
  if (o.FoulerSlot == p.session.booking.HelpDefenderSlot) FindHelpDefender(p);
}

void FindHelpDefender(Program& p) {
  GameState& g = p.session.game;
  OffenseSetState& o = p.session.offenseSet;
  std::int16_t& help = p.session.booking.HelpDefenderSlot;
  const Side def = g.DefenseSide;
  if (help == 0) {
    int& matchup = p.session.coach.BallDefenderSlot;
    // A ball handler off the court slots (slot 0) has no defender guarding him.
    const int handlerSlot = p.session.possession.BallHandlerSlot;
    matchup = handlerSlot != 0 ? p.session.coach.ActiveMatchups[def][Ix(handlerSlot)] : 0;
    const int ballsDefender = matchup != 0 ? coach::OnCourt(p, def, matchup) : 0;
    // Each pass ends the search one time in ten; after 1000 passes nobody helps.
    for (int pass = 0; help == 0 && pass < 1000; ++pass) {
      const int s = Roll(p, 5);
      matchup = p.session.coach.ActiveMatchups[def][Ix(s)];
      const int d = coach::OnCourt(p, def, matchup);
      const int r1 = Roll(p, 10);
      if (r1 == 1 && d == ballsDefender) help = static_cast<std::int16_t>(matchup);
      if (d == p.session.possession.BallDefender) help = static_cast<std::int16_t>(matchup);
      o.CheckSpotA = SpotOf(p, g.OffenseSide, g.BallHandler);
      o.CheckSpotB = SpotOf(p, g.OffenseSide, coach::OnCourt(p, g.OffenseSide, matchup));
      CheckSpotsAdjacent(p);
      if (o.SpotsAdjacent == 1) help = static_cast<std::int16_t>(matchup);
      const int r2 = Roll(p, 10);
      if (r2 == 1) help = 99;
    }
  }
  if (help > 5) help = 0;
  if (help == p.session.coach.ShotBlockerSlot || help == o.FoulerSlot) help = 0;
}

}  // namespace ZQFINDTOOLS
