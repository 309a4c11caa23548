#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/numtext.h"
#include "engine/flow/game_tools.h"
#include "program/coach_draws.h"
#include "storage/defense_value.h"

namespace ZQGAMETOOLS {

using coach::Ix;

int UsagePenaltyLevel(Program& p, Side side, int player) {
  const RulesRecord& rules = p.league.LeagueRules;
  // The level counts in every game but an exhibition, whether or not the league's season-usage
  // penalties are on (those act on the possession step's chances). An exhibition in progress has
  // level 0 whatever the player's lines say: answered before the lines are read.
  const bool exhibition = p.session.flags.GameType == GameType::Exhibition;
  if (p.session.flags.GameInProgress && exhibition) return 0;
  const PlayerRecord& r = coach::Player(p, side, player);
  const StatLine& real = r.Stats[kRealSet];
  const StatLine& replay = r.Stats[kReplaySet];
  int L = 0;
  if (!(rules.UsageGamesExemption != 0 && real.Games >= rules.UsageGamesExemption) && !exhibition &&
      real.Games > 0) {
    const double ratio = (replay.Games + 1.0) / real.Games;
    for (int k = 1; k <= 3; ++k) {
      if ((100.0 + rules.UsageGamesLevels[k]) / 100 < ratio) L = k;
    }
  }
  if (!(rules.UsageMinutesExemption != 0 && real.Minutes >= 100 * rules.UsageMinutesExemption) &&
      !exhibition && real.Minutes > 0) {
    const double ratio =
        (replay.Minutes + p.session.game.PlayingTime[side][Ix(player)] / 600.0) / real.Minutes;
    for (int k = 1; k <= 3; ++k) {
      if (L < k && (100.0 + rules.UsageMinutesLevels[k]) / 100 < ratio) L = k;
    }
  }
  if (rules.MinutesPerGameExemption >= 1) {
    const double m = replay.Games != 0 ? static_cast<double>(replay.Minutes) / replay.Games : 0;
    if (m < rules.MinutesPerGameExemption) L = 0;
  }
  if (!p.session.flags.GameInProgress) L = p.session.possession.StoredUsageLevels[side][Ix(player)];
  return L;
}

namespace {

// What is left of a player's fit at usage penalty level L, 1 - 0.05 * L^1.5. The levels a game gives,
// 1 to 3, are read from a table worked out once by the same expression (a court unit is worked out
// again on most steps, and a season's players come to carry more penalties as it goes); any other
// level, as a stored one can be, is worked out each time.
double UsageFitShare(int L) {
  static const std::array<double, 4> shares{1 - 0.05 * std::pow(0, 1.5), 1 - 0.05 * std::pow(1, 1.5),
                                            1 - 0.05 * std::pow(2, 1.5), 1 - 0.05 * std::pow(3, 1.5)};
  if (L >= 0 && L <= 3) return shares[static_cast<std::size_t>(L)];
  return 1 - 0.05 * std::pow(L, 1.5);
}

// The rating bytes of a player that his share of the court totals reads, in two words: his positions
// and passing to fast break (3 + 5 bytes), then both rebound ratings, forcing turnovers and the man and
// inside defence (2 + 1 + 2 bytes, the rest 0). Each word is put together from a few loads, so that a
// kept player is compared in two steps.
std::array<std::uint64_t, 2> RatingWords(const PlayerRecord& r) {
  static_assert(offsetof(PlayerRecord, SpotPosition) == offsetof(PlayerRecord, PrimaryPosition) + 2);
  static_assert(offsetof(PlayerRecord, FastbreakRating) == offsetof(PlayerRecord, PassingRating) + 4);
  static_assert(offsetof(PlayerRecord, OffReboundRating) == offsetof(PlayerRecord, DefReboundRating) + 1);
  static_assert(offsetof(PlayerRecord, InsideDefense) == offsetof(PlayerRecord, ManDefense) + 1);
  // Eight bytes from the positions and from the passing rating lie inside the record.
  static_assert(offsetof(PlayerRecord, PassingRating) + 8 <= sizeof(PlayerRecord));
  const auto* raw = reinterpret_cast<const unsigned char*>(&r);
  auto load = [raw](std::size_t offset, std::size_t n) {
    std::uint64_t v = 0;
    std::memcpy(&v, raw + offset, n);
    return v;
  };
  const std::uint64_t positions = load(offsetof(PlayerRecord, PrimaryPosition), 8) & 0xFFFFFF;
  const std::uint64_t passing = load(offsetof(PlayerRecord, PassingRating), 8) << 24;
  return {positions | passing, load(offsetof(PlayerRecord, DefReboundRating), 2) |
                                   load(offsetof(PlayerRecord, ForceTurnoverRating), 1) << 16 |
                                   load(offsetof(PlayerRecord, ManDefense), 2) << 24};
}

// The rating bytes of a player, as RatingWords lays them out.
std::array<std::uint8_t, 16> RatingBytes(const PlayerRecord& r) {
  const std::array<std::uint64_t, 2> words = RatingWords(r);
  std::array<std::uint8_t, 16> b{};
  std::memcpy(b.data(), words.data(), b.size());
  return b;
}

// Whether a player's rating bytes are those kept in `kept` (laid out as RatingBytes lays them out).
bool SameRatingBytes(const PlayerRecord& r, const std::array<std::uint8_t, 16>& kept) {
  const std::array<std::uint64_t, 2> words = RatingWords(r);
  std::uint64_t k[2];
  std::memcpy(k, kept.data(), sizeof k);
  return ((words[0] ^ k[0]) | (words[1] ^ k[1])) == 0;
}

// Whether the kept unit of side s was worked out from the side's present five and their ratings.
bool UnitStillHolds(const Program& p, Side s, bool traditional, const FlowState::CourtUnit& u) {
  if (!u.valid || u.traditional != traditional) return false;
  for (int j = 1; j <= 5; ++j) {
    const int player = coach::OnCourt(p, s, j);
    if (player != u.players[Ix(j)]) return false;
    if (player != 0 && !SameRatingBytes(p.teamSlots.Player(s, player), u.ratingBytes[Ix(j)])) return false;
  }
  return true;
}

// The totals of side s that follow from its five alone, and each slot's rebound values before the
// energy and the facing shooter. Sets UsagePenaltyLevel to each court player's level in turn.
void WorkOutUnit(Program& p, Side s, bool traditional, bool noUsage, FlowState::CourtUnit& u) {
  FlowState& f = p.session.flow;
  u = {};
  u.traditional = traditional;
  // The side's totals add up in locals, in the same order as the stored totals did.
  double rating = 0, defense = 0, passing = 0, dforce = 0;
  double inside = 0, outside = 0, fastbreak = 0, insideDefense = 0;
  for (int j = 1; j <= 5; ++j) {
    const int player = coach::OnCourt(p, s, j);
    u.players[Ix(j)] = player;
    // An empty court slot ends the rating: what the earlier slots added stands, nothing after it counts.
    if (player == 0) {
      u.endedAtEmptySlot = true;
      break;
    }
    const PlayerRecord& r = coach::Player(p, s, player);
    u.ratingBytes[Ix(j)] = RatingBytes(r);
    const int primary = r.PrimaryPosition, secondary = r.SecondaryPosition, spot = r.SpotPosition;
    double fit = 0;
    if (primary == j) fit = 1.02;
    if (secondary == j) fit = 0.9;
    if (spot == j) fit = 0.7;
    if (traditional && j <= 4) {
      const int lo = j <= 2 ? 1 : 3, hi = lo + 1;
      auto inGroup = [&](int position) { return position == lo || position == hi; };
      if (inGroup(spot)) fit = 0.7;
      if (inGroup(secondary)) fit = 0.9;
      if (inGroup(primary)) fit = 1.01;
    }
    const int L = noUsage ? 0 : UsagePenaltyLevel(p, s, player);
    f.UsagePenaltyLevel = L;
    if (L > 0) fit *= UsageFitShare(L);
    const double loss = 1 - fit;
    rating = numtext::CLng(rating + r.OffenseRating - 2 * loss);
    defense += std::clamp(ZQLOAD::OverallDefenseValue(r, j), 0.0, 10.0) - 2 * loss;
    dforce += numtext::CLng(r.ForceTurnoverRating - 2 * loss);
    int v = r.InsideDefense;
    if (j <= 2) v = std::min(v, 3);
    if (j == 3) v = std::min(v, 5);
    insideDefense += numtext::CLng(v - 2 * loss);
    const int passingRating = r.PassingRating;
    v = passingRating;
    if (j == 2) v = std::min(v, primary == 1 ? 4 : 5);
    if (j >= 3) {
      v = std::min(v, 4);
      if (primary == 1 && v == 4) v = 3;
    }
    if (primary == j && v < passingRating) v = passingRating;
    passing += numtext::CLng(v - loss);
    static constexpr int kReboundCap[6] = {0, 4, 5, 7, 255, 255};
    u.facingSlot[Ix(j)] = j >= 4 && primary > 3;
    u.defRebound[Ix(j)] = numtext::CLng(std::min<int>(r.DefReboundRating, kReboundCap[j]) - loss);
    u.offRebound[Ix(j)] = numtext::CLng(std::min<int>(r.OffReboundRating, kReboundCap[j]) - loss);
    outside += r.OutsideRating;
    inside += r.InsideRating;
    fastbreak += r.FastbreakRating;
  }
  u.rating = rating;
  u.defense = defense;
  u.dforce = dforce;
  u.passing = passing;
  u.insideDefense = insideDefense;
  u.inside = inside;
  u.outside = outside;
  u.fastbreak = fastbreak;
}

// Stores side s's court totals from its unit part, with the rebound totals of this moment: a
// slot's rebound values drop with the player's energy and against a facing outside shooter. A side
// whose rating an empty slot ended keeps its totals unclamped.
void StoreTotals(GameSession& session, Side s, const FlowState::CourtUnit& u) {
  PossessionState& ps = session.possession;
  FlowState& f = session.flow;
  const GameState& g = session.game;
  const Side o = Opposite(s);
  // Whole numbers: their sums in int are the sums the doubles held.
  int offRebound = 0, defRebound = 0;
  for (int j = 1; j <= 5; ++j) {
    const int player = u.players[Ix(j)];
    if (player == 0) continue;
    const int q = g.OnCourt[o][Ix(j)];
    const bool shooterFacing = u.facingSlot[Ix(j)] && g.ShotOption[o][Ix(q)] > 1;
    const double energy = g.Energy[s][Ix(player)];
    int v = u.defRebound[Ix(j)];
    if (shooterFacing) --v;
    if (energy <= 70) --v;
    if (energy <= 35) --v;
    defRebound += v;
    v = u.offRebound[Ix(j)];
    if (shooterFacing) --v;
    if (energy <= 50) --v;
    offRebound += v;
  }
  const bool clamp = !u.endedAtEmptySlot;
  auto floorAtZero = [clamp](double total) { return clamp && total < 0 ? 0 : total; };
  ps.CourtRatingTotal[s] = u.rating;
  ps.CourtDefenseTotal[s] = floorAtZero(u.defense);
  ps.CourtDForceTotal[s] = floorAtZero(u.dforce);
  ps.CourtPassingTotal[s] = floorAtZero(u.passing);
  f.CourtInsideTotal[s] = u.inside;
  f.CourtOutsideTotal[s] = u.outside;
  f.CourtFastbreakTotal[s] = floorAtZero(u.fastbreak);
  f.CourtInsideDefenseTotal[s] = floorAtZero(u.insideDefense);
  f.CourtOffReboundTotal[s] = floorAtZero(static_cast<double>(offRebound));
  f.CourtDefReboundTotal[s] = floorAtZero(static_cast<double>(defRebound));
}

}  // namespace

void CalculateCourtRatings(Program& p) {
  FlowState& f = p.session.flow;
  const RulesRecord& rules = p.league.LeagueRules;
  const bool traditional = rules.TraditionalPositions == 1;
  // In an exhibition in progress every level is 0: the lines are not read, and a side's unit part
  // stays the same until its five or their ratings change, so it is kept between steps. In other
  // games the levels follow the minutes played: the unit is worked out afresh.
  const bool noUsage = p.session.flags.GameInProgress && p.session.flags.GameType == GameType::Exhibition;
  for (Side s : kSides) {
    FlowState::CourtUnit fresh;
    FlowState::CourtUnit* unit = &fresh;
    if (!noUsage) {
      WorkOutUnit(p, s, traditional, false, fresh);
    } else {
      unit = &f.CourtUnits[s];
      if (UnitStillHolds(p, s, traditional, *unit)) {
        for (int j = 1; j <= 5; ++j) {
          if (unit->players[Ix(j)] != 0) {
            f.UsagePenaltyLevel = 0;
            break;
          }
        }
      } else {
        WorkOutUnit(p, s, traditional, true, *unit);
        unit->valid = true;
      }
    }
    StoreTotals(p.session, s, *unit);
    // An empty slot ends the whole rating: after side 1's, side 2's totals stay 0.
    if (unit->endedAtEmptySlot) {
      if (s == Side::Visitor) StoreTotals(p.session, Side::Home, FlowState::CourtUnit{});
      return;
    }
  }
}

void CalculatePointSpread(Program& p) {
  FlowState& f = p.session.flow;
  const double home = coach::TeamOf(p, Side::Home).PowerValue,
               visitor = coach::TeamOf(p, Side::Visitor).PowerValue;
  double spread = visitor - home;
  if (!p.session.possession.NeutralCourt) spread -= 3.5;
  if (!std::isfinite(spread)) {
    f.PointSpread = 0;
    return;
  }
  f.PointSpread = numtext::Int(spread + 0.5);
  f.SpreadFavorite = 0;
  if (f.PointSpread >= 0.5) f.SpreadFavorite = 1;
  if (f.PointSpread <= -0.5) f.SpreadFavorite = 2;
}

}  // namespace ZQGAMETOOLS
