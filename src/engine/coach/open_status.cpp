// Shot options and open or covered status of the offense's five.
#include "engine/coach/open_status.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/numtext.h"
#include "engine/coach/court_spots.h"
#include "engine/coach/find_tools.h"
#include "engine/coach/game_ratings.h"
#include "engine/coach/half_court_layout.h"
#include "program/coach_draws.h"
#include "program/roster_place.h"
#include "program/text_field.h"
#include "storage/random_number.h"

using namespace std::string_view_literals;

namespace ZqSetOpenStatus {

using coach::Fraction;
using coach::Ix;
using coach::Roll;

namespace {

// A whole-number weight times a fraction, rounded at once.
int Mul(double w, double f) { return numtext::CLng(w * f); }

int YearOf(const PlayerRecord& r) {
  int year = r.BaseYear == 0 ? 2002 : r.BaseYear;
  return std::clamp(year, EraSeasons::kFirstYear, EraSeasons::kLastYear);
}

const EraYearRecord& EraRow(const Program& p, bool college, int year) {
  const EraSeasons& table = college ? p.era.EraCollege : p.era.EraPro;
  return table.at(std::clamp(year, EraSeasons::kFirstYear, EraSeasons::kLastYear));
}

int PlanNumber(const Program& p, Side side) {
  const GamePlanRecord& gp = p.teamSlots.GamePlans.at(Ix(p.teamSlots.SlotTeam[side]));
  for (int j = 1; j <= 10; ++j) {
    if (gp.PlanOpponents[j] == p.teamSlots.SlotTeam[Opposite(side)]) return j;
  }
  return 0;
}

int Margin(const Program& p) {
  return std::abs(p.session.game.Score[Side::Visitor] - p.session.game.Score[Side::Home]);
}

struct Years {
  int handler = 0, defender = 0;  // raw season years (0 = none)
};

// The three-point terms of the ball handler's era in one era table (pro or college).
struct EraTerms {
  double k = 0;           // personal fouls per free-throw attempt
  bool eraScale = false;  // the weight is scaled by the era's three-point attempts
  double ratio = 0;       // that scale: the target era's attempts over the handler's era's
};

// What the shot-option choice and the open weights read of the moment: the same for every player of
// one call, so it is read once.
struct Moment {
  Side off = Side::Visitor;
  const PlayerRecord* handler = nullptr;
  const PlayerRecord* slotDefender = nullptr;  // the defense's player in the ball handler's court slot
  Years years;
  int handlerYear = 0;   // the ball handler's era year, within the era tables
  bool eraCond = false;  // with the line, both the handler and the ball defender have a season year
  const GamePlanRecord* gp = nullptr;  // the offense's game plan
  int plan = 0;                        // its plan against this opponent (0 = all opponents)
  char teamType = ' ';                 // the offense's team type letter
  bool exhibition = false;
  // With the three-point line: the last period's last 30 seconds; the moment lets a player's
  // three-point rate be held to his season's; the game plan's three-point setting.
  bool late = false;
  bool paceMoment = false;
  double planFactor = 1;
  int insidePlay2 = 0, outsidePlay2 = 0;  // twice the game plan's inside and outside play settings
  // The clock, the margin and the rules the weights read, the same through one call.
  int period = 0, clock = 0, periods = 0, margin = 0, gameEra = 0;
  int zone = 0;       // the defense's type
  bool line = false;  // the three-point line is in use
  // Everything of the moment a player's kept three-point terms were worked out from, but his court
  // slot's kind (bits 38 and 39): terms kept under another key are worked out again.
  std::uint64_t threeKey = 0;
};

[[gnu::always_inline]] inline Moment ReadMoment(Program& p) {
  const GameState& g = p.session.game;
  Moment m;
  m.off = g.OffenseSide;
  m.handler = &coach::Player(p, g.OffenseSide, g.BallHandler);
  // A ball handler off the court slots (slot 0) faces nobody (place 0).
  const int handlerSlot = p.session.possession.BallHandlerSlot;
  m.slotDefender =
      &coach::Player(p, g.DefenseSide, handlerSlot != 0 ? coach::OnCourt(p, g.DefenseSide, handlerSlot) : 0);
  m.years.handler = m.handler->BaseYear;
  m.years.defender = coach::Player(p, g.DefenseSide, p.session.possession.BallDefender).BaseYear;
  m.gp = &p.teamSlots.GamePlans.at(Ix(p.teamSlots.SlotTeam[m.off]));
  m.plan = PlanNumber(p, m.off);
  m.teamType = engine::Letter(coach::TeamOf(p, m.off).TeamType);
  m.exhibition = p.session.flags.GameType == GameType::Exhibition;
  m.insidePlay2 = 2 * m.gp->InsidePlay[m.plan];
  m.outsidePlay2 = 2 * m.gp->OutsidePlay[m.plan];
  const RulesRecord& rules = p.league.LeagueRules;
  const bool line = rules.ThreePointShot == 1;
  m.period = g.Period;
  m.clock = g.GameClock;
  m.periods = rules.PeriodsPerGame;
  m.margin = Margin(p);
  m.gameEra = rules.GameEra;
  m.zone = g.DefenseType[g.DefenseSide];
  m.line = line;
  const PlayerRecord& handler = *m.handler;
  m.handlerYear = YearOf(handler);
  m.eraCond = line && m.years.handler > 0 && m.years.defender > 0;
  int threePlay = 0;
  if (line) {
    m.late = g.Period == rules.PeriodsPerGame && g.GameClock < 300;
    m.paceMoment = m.years.defender == m.years.handler && rules.GameEra == 0 &&
                   engine::Letter(m.slotDefender->PlayerType) == engine::Letter(handler.PlayerType);
    threePlay = m.gp->ThreePlay[m.plan];
    m.planFactor = 1 + 0.05 * (threePlay - 2);
  }
  using Key = std::uint64_t;
  m.threeKey = Key{1} << 63 | static_cast<Key>(m.handlerYear) | static_cast<Key>(rules.GameEra) << 16 |
               static_cast<Key>(threePlay) << 24 | static_cast<Key>(m.eraCond) << 32 |
               static_cast<Key>(line) << 33 | static_cast<Key>(m.late) << 34 |
               static_cast<Key>(m.paceMoment) << 35 | static_cast<Key>(m.exhibition) << 36 |
               static_cast<Key>(m.teamType != 'A') << 37;
  return m;
}

// The era terms of the ball handler's era for a pro player or a college player.
EraTerms EraTermsOf(const Program& p, const Moment& m, bool college) {
  EraTerms e;
  const EraYearRecord& row = EraRow(p, college, m.handlerYear);
  e.k = row.FTA > 0 ? row.PF / row.FTA : 0;
  if (m.eraCond) {
    const EraSeasons& table = college ? p.era.EraCollege : p.era.EraPro;
    double own = row.ThreePA;
    if (own == 0) own = table.at(1995).ThreePA;
    static constexpr int kEraYears[] = {0, 1995, 1955, 1965, 1975, 1985, 1995, 2005};
    const int gameEra = m.gameEra;
    const double target = gameEra >= 1 && gameEra <= 7 ? table.at(kEraYears[gameEra]).ThreePA : own;
    if (own > 0) {
      e.eraScale = true;
      e.ratio = target / own;
    }
  }
  return e;
}

// Floor of a value known to be at least 0, where truncation is the floor.
int FloorNonNegative(double x) { return x >= 0 ? static_cast<int>(x) : static_cast<int>(std::floor(x)); }

using ThreeTerms = GamePlayerRatings::OpenThreeTerms;

// The part of a player's three-point weight that draws nothing, for one pass loop. The terms that
// follow from the player and the moment's key alone are kept with the player; the game minutes and
// the game's pace are read at each call. Only `known` starts set: the rest is written whole by the
// first read of a call.
struct ThreeBase {
  bool known = false;
  const GamePlayerRatings* v;  // the player, unpacked
  ThreeTerms* terms;           // his kept terms for this moment
  int gameMinutes;             // the minutes written into his game line
  double t3;                   // his game's three-point pace, where the pace draw is made
  // The weights of the outcomes with a passed pace draw (bit 2): they read the game's pace, so they
  // are worked out at their first pass of a call and read at the others.
  unsigned paceKnown;
  std::array<int, 4> paceWeightBy;
};

// The kept terms of a player for the moment's key: worked out when the key changed.
[[gnu::noinline]] void ReadThreeTerms(const Program& p, const Moment& m, const GamePlayerRatings& v, int j,
                                      std::uint64_t key, ThreeTerms& terms) {
  const bool line = m.line;
  const EraTerms era = EraTermsOf(p, m, v.College);
  const double possessions =
      (v.PossessionBase + era.k * v.Real.FreeThrowsAttempted) * v.FastbreakKeep - v.ReboundShare;
  terms.u = static_cast<int>(std::max(100.0, possessions));  // at least 100: truncation is the floor
  terms.t = v.ThreeWeightBySlot[j == 1 ? 0 : j == 2 ? 1 : 2];
  terms.heightDraw = line && v.BaseYear <= (v.College ? 1985 : 1978) && m.teamType != 'A';
  if (line) {
    terms.paceCheck = m.paceMoment && v.ThreePaceLines;
    terms.cap95 = numtext::CLng(0.95 * terms.u);
    terms.cap90 = numtext::CLng(0.9 * terms.u);
  } else {
    terms.paceCheck = false;
    terms.cap95 = terms.cap90 = 0;
  }
  terms.paceDraw = line && !m.late && terms.paceCheck;
  terms.eraScale = era.eraScale;
  terms.ratio = era.ratio;
  terms.weightKnown = 0;
  terms.key = key;
}

// The kind of court slot a player's three-point weight starts from: slot 1, slot 2, slots 3 to 5.
constexpr std::uint64_t SlotKindKey(int j) {
  return static_cast<std::uint64_t>(j == 1 ? 0 : j == 2 ? 1 : 2) << 38;
}

// Run once a player and call, at his first pass: written out in the pass loop like the rest.
[[gnu::always_inline]] inline void ReadThreeBase(Program& p, const Moment& m, int j, RosterPlace pl,
                                                 ThreeBase& base) {
  const GamePlayerRatings& v = coach::Rated(p, m.off, pl.Number());
  base.v = &v;
  const std::uint64_t key = m.threeKey | SlotKindKey(j);
  ThreeTerms& terms = v.OpenThree;
  if (terms.key != key) [[unlikely]]
    ReadThreeTerms(p, m, v, j, key, terms);
  base.terms = &terms;

  // The game minutes are written into the game line once: the playing time does not change between
  // passes.
  GameState& g = p.session.game;
  StatLine& l3 = coach::Player(p, m.off, pl).Stats[kGameSet];  // packed: read and written in place
  l3.Minutes = static_cast<std::int16_t>(FloorNonNegative(g.PlayingTime[m.off][pl.Index()] / 600.0 + 0.5));
  base.gameMinutes = l3.Minutes;
  if (terms.paceDraw) base.t3 = l3.ThreesAttempted / (l3.FieldGoalsMade + 1.0);
  base.paceKnown = 0;
  base.known = true;
}

// The three-point weight of one outcome of the pass's draws (bit 0: the passing guard's rating meets
// his draw, bit 1: his height meets the height draw, bit 2: his game minutes pass the pace draw):
// draws nothing. `t3` is read only with bit 2.
[[gnu::noinline]] int ThreeWeightOf(Program& p, const Moment& m, const GamePlayerRatings& v,
                                    const ThreeTerms& terms, double t3, RosterPlace pl, unsigned outcome) {
  const Side off = m.off;
  const bool line = m.line;
  const bool college = v.College;
  int t = terms.t;
  if ((outcome & 1u) != 0) t = Mul(t, v.FastbreakFactor);
  if (college) t = Mul(t, 1.25);
  if (terms.heightDraw) {
    auto fromRating = [&](const EraYearRecord& row) {
      const double a = row.FGA > 0 ? row.ThreePA / row.FGA : 0;
      return numtext::CLng(a * std::pow(v.OutsideRating / 5.5, 1.8) * v.Real.FieldGoalsAttempted);
    };
    if (college) {
      t = fromRating(p.era.EraCollege.at(1986));
    } else if (v.Real.ThreesAttempted == 0) {
      t = fromRating(p.era.EraPro.at(1995));
    }
    if ((outcome & 2u) != 0) t = 0;
  }
  if (terms.eraScale) t = Mul(t, terms.ratio);
  if (!line) t = 0;
  if (line) {
    if (!m.late) {
      const double t1 = v.RealThreePace;
      if (terms.paceCheck) {
        if (!m.exhibition && t1 > 0 && v.Replay.Minutes >= 101) {
          const double pace = v.ReplayPacePower;
          t = numtext::CLng(t / std::clamp(pace, 0.7, 1.3));
        }
        if (t1 > 0 && (outcome & 4u) != 0) {
          const double pace = coach::MemoPow(p.session.coach.GamePacePowers[off][pl.Index()], t3 / t1, 1.3);
          t = numtext::CLng(t / std::clamp(pace, 0.7, 1.3));
        }
      }
      t = std::min(t, terms.cap95);
      static constexpr double kPref[] = {1, 0.25, 0.75, 1, 1.2, 1.5};
      const int pref = v.ShotSelection[3];
      if (pref >= 1 && pref <= 5) t = Mul(t, kPref[pref]);
      t = std::min(t, terms.cap90);
    }
    t = Mul(t, m.planFactor);
  }
  return t;
}

// The pass's draws of the three-point weight, in their order, and the weight of their outcome.
[[gnu::always_inline]] inline void ThreeWeight(Program& p, const Moment& m, ThreeBase& base, int j,
                                               RosterPlace pl, int& u, int& t) {
  if (!base.known) ReadThreeBase(p, m, j, pl, base);
  const GamePlayerRatings& v = *base.v;
  ThreeTerms& terms = *base.terms;
  u = terms.u;
  // The passing guard's draw by court slot: R(2) + 5, R(2) + 4, R(3), R(2), R(2).
  static constexpr std::int16_t kNeedBound[] = {2, 2, 2, 3, 2, 2};
  static constexpr int kNeedPlus[] = {0, 5, 4, 0, 0, 0};
  const int need = Roll(p, kNeedBound[j]) + kNeedPlus[j];
  unsigned outcome = v.PassingRating >= need ? 1u : 0u;
  if (terms.heightDraw) {
    const int d3 = Roll(p, 3);
    if (v.HeightInches >= 77 + d3) outcome |= 2u;
  }
  bool paced = false;
  if (terms.paceDraw) {
    const int d5 = Roll(p, 5);
    paced = base.gameMinutes > d5 + 5;
  }
  if (!paced) {
    if ((terms.weightKnown & (1u << outcome)) == 0) {
      terms.weightBy[outcome] = ThreeWeightOf(p, m, v, terms, 0, pl, outcome);
      terms.weightKnown |= 1u << outcome;
    }
    t = terms.weightBy[outcome];
  } else {
    if ((base.paceKnown & (1u << outcome)) == 0) {
      base.paceWeightBy[outcome] = ThreeWeightOf(p, m, v, terms, base.t3, pl, outcome | 4u);
      base.paceKnown |= 1u << outcome;
    }
    t = base.paceWeightBy[outcome];
  }
}

// One pass's shot option of one player, written out in the pass loop over the five.
[[gnu::always_inline]] inline int ChooseOption(Program& p, const Moment& m, ThreeBase& base, int j,
                                               RosterPlace pl) {
  const Side off = m.off;
  const bool line = m.line;
  int u = 0, t = 0;
  ThreeWeight(p, m, base, j, pl, u, t);
  const GamePlayerRatings& v = *base.v;
  int option = 2;
  if (Roll(p, u) <= t) {
    option = 3;
  } else {
    double c = v.RealInsidePct;
    const int twos = v.Replay.FieldGoalsAttempted - v.Replay.ThreesAttempted;
    if (v.ShotSelection[1] == 3 && v.ShotSelection[2] == 3 && v.ShotSelection[4] == 3 && twos >= 10) {
      // The replay season's inside attempts grow with the game's: read from the record.
      const double inside = coach::Player(p, off, pl).InsideAttempts[kReplaySet];
      const double s = (inside / twos) / (p.teamSlots.InsideShare[off][pl.Index()] + 0.001);
      if (s >= 1 + 0.15 * Fraction(p)) {
        c = 0.8 * c - 2;
      } else if (s <= 1 - 0.15 * Fraction(p)) {
        c = 1.2 * c + 2;
      }
    }
    c = std::clamp(c, 0.0, 100.0);
    const int zone = m.zone;
    if (zone == 1 || zone == 3) c *= 0.9;
    if (zone == 2) c *= 0.8;
    c = c + m.insidePlay2 - m.outsidePlay2;
    option = Roll(p, 100) <= c ? 1 : 2;
    if (Roll(p, 100) == 1) option = 2;
  }
  const int ppg = m.periods;
  int focus = 50;
  if (m.period == ppg || m.period == 2) {
    if (m.clock < Roll(p, 900) + 300) focus = 75;
  }
  if (Roll(p, 100) <= focus) {
    switch (p.session.flow.OffenseUsage[off][pl.Index()]) {
      case 1:
        option = 1;
        break;
      case 2:
        option = 2;
        break;
      case 3: {
        const int a = Roll(p, 20), b = Roll(p, 50);
        if (t > a + b + 3) option = 3;
        const int c200 = Roll(p, 200), c3 = Roll(p, 3);
        if (m.period >= ppg && m.clock < c200 + 20 && t > c3 + 3) option = 3;
        if (!line) option = 2;
        break;
      }
      default:
        break;
    }
  }
  if (!line && option == 3) option = 2;
  return option;
}

bool InsideCountAsked(int setting, int count) {
  switch (setting) {
    case 0:
      return count > 0;
    case 1:
      return count > 1;
    case 2:
      return count != 1;
    case 3:
      return count < 1 || count > 2;
    case 4:
      return count != 2;
    case 5:
      return count < 2 || count > 3;
    default:
      return false;
  }
}

// The open weight of slot j, written out in the loop over the five.
[[gnu::always_inline]] inline double OpenWeight(Program& p, const Moment& m, int j, RosterPlace pl,
                                                const GamePlayerRatings& v) {
  GameState& g = p.session.game;
  const Side off = m.off;
  const int option = g.ShotOption[off][pl.Index()];
  const Years years = m.years;
  const bool draftTeam = m.teamType == 'D';
  const int ppg = m.periods;
  const int margin = m.margin;
  const int offense = v.OffenseRating;

  double w = std::max(2 * offense, 10);
  const bool lines = v.UsageLines;
  const bool sameYears = years.defender == years.handler;
  if (sameYears && option != 3 && m.gameEra == 0 && !draftTeam && lines) {
    const double u1 = v.RealUsage, u2 = v.ReplayUsage;
    if (u1 > 0 && !m.exhibition) w = numtext::CLng(w / std::clamp(u2 / u1, 0.5, 3.0));
    if (u1 > 0 && g.PlayingTime[off][pl.Index()] > 1800) {
      const StatLine& l3 = coach::Player(p, off, pl).Stats[kGameSet];  // packed: read in place
      const double u3 = (l3.FieldGoalsAttempted + l3.Turnovers + l3.FreeThrowsAttempted) / (l3.Minutes + 1.0);
      w = numtext::CLng(w / std::clamp(u3 / u1, 0.5, 3.0));
    }
  }
  w = std::min(w, 5.0 * offense);
  if (v.BaseYear > 2012) {
    static constexpr double kSlot[] = {1, 1.35, 1.05, 0.97, 0.88, 0.84};
    w = Mul(w, kSlot[j]);
  }
  int cover = 0;
  if (option == 1) cover = p.session.possession.CoverageInside[off][pl.Index()];
  if (option == 2) cover = p.session.possession.CoverageOutside[off][pl.Index()];
  if (option == 3) cover = p.session.possession.CoverageThree[off][pl.Index()];
  static constexpr double kCover[] = {1, 1.5, 1.2, 1, 0.8, 0.5, 1};
  if (cover >= 1 && cover <= 6) w = Mul(w, kCover[cover]);
  // The five draws up to the margin's, in their order: nothing between them draws.
  const auto [d100, d20, e20, e3, d4200] = ZQLOAD::RandomWholes(p, {100, 20, 20, 3, 4200});
  if (option == 1 && offense > d100) w *= 2;
  if (option == 1 && v.RealInsidePct < 10) w = Mul(w, 0.5);
  if (option == 2 && v.RealInsidePct > d20 + 80) w = Mul(w, 0.5);
  if (option == 2 && v.RealInsidePct <= e20 + 10 && v.OutsideRating >= e3 + 7) w = Mul(w, 1.5);
  w = numtext::CLng(w + v.PassingRating / 15.0 * 10);
  if (margin < 10 && m.period >= ppg && m.clock < d4200) w = numtext::CLng(w * offense / 50.0);
  const double e = g.Energy[off][pl.Index()];
  if (e <= 99) w = numtext::CLng(w * (e + 1) / 101);
  if (!(m.clock < 301 && m.period >= ppg && margin < 11) && option != 3 && m.gameEra == 0 && !draftTeam &&
      lines && sameYears) {
    const double x = v.TwoPointVolume;
    if (x >= 1.05 + 0.05 * Fraction(p)) {
      w = Mul(w, 0.5);
    } else if (x >= 1 + 0.05 * Fraction(p)) {
      w = Mul(w, 0.7);
    } else if (x <= 0.95 - 0.05 * Fraction(p)) {
      w = Mul(w, 1.5);
    } else if (x <= 1 - 0.05 * Fraction(p)) {
      w = Mul(w, 1.3);
    }
  }
  if (m.gameEra == 0 && option == 3 && v.ThreeVolumeLines && sameYears) {
    const double y = v.ThreeVolume;
    if (y >= 1 + 0.05 * Fraction(p)) {
      w = Mul(w, 0.7);
    } else if (y <= 1 - 0.05 * Fraction(p)) {
      w = Mul(w, 1.3);
    }
  }
  const int d60 = Roll(p, 60);
  if (offense >= d60 + 40) {
    const int d150 = Roll(p, 150), d5 = Roll(p, 5);
    if (m.period == ppg && m.clock < d150 + 150 && margin <= d5 + 7) {
      w = Mul(w, 1.5);
    } else {
      w = Mul(w, 0.95);
    }
  }
  return w;
}

int SlotStatus(Program& p, const Moment& m, RosterPlace pl, const GamePlayerRatings& v, double w) {
  GameState& g = p.session.game;
  const Side off = m.off;
  const int offense = v.OffenseRating;
  const int ppg = m.periods;
  int status = 0;
  // The status's seven draws, in their order; then three more late in a close game.
  const auto [d5, s1, s2, s3, a, b, c] = ZQLOAD::RandomWholes(p, {5, 350, 350, 350, 120, 6, 75});
  if (offense == 0 && d5 == 1) status = 1;
  for (const int s : {s1, s2, s3}) {
    if (s <= w) ++status;
  }
  if (m.period == ppg && m.clock < a + 120 && m.margin <= b + 6 && offense >= c + 50) {
    const auto [first, second, d50] = ZQLOAD::RandomWholes(p, {2, 2, 50});
    if (first == 1 || (second == 1 && offense >= d50 + 75)) ++status;
  }
  int& option = g.ShotOption[off][pl.Index()];
  if (!m.line && option == 3) option = 2;
  if (g.CurrentMonthOrder == 3 && g.CurrentDay == 2 && coach::HistoricalDatePlayer(p, off, pl.Number()))
    status = 3;
  return std::min(status, 3);
}

}  // namespace

namespace {

// The three-point bases by court slot: the five stay on court through the passes. Left to their own
// initialisers: a base is written whole at the first pass, before it is read.
using SlotBases = std::array<ThreeBase, 6>;

// Written out in the open status, beside the moment it reads.
[[gnu::always_inline]] inline void AssignShotOptions(Program& p, const Moment& m, SlotBases& bases) {
  GameState& g = p.session.game;
  OffenseSetState& o = p.session.offenseSet;
  const Side off = m.off;
  while (true) {
    o.InsideShooterCount = o.OutsideShooterCount = o.ThreeShooterCount = 0;
    for (int j = 1; j <= 5; ++j) {
      const int pl = coach::OnCourt(p, off, j);
      if (pl <= 0) continue;
      int& option = g.ShotOption[off][Ix(pl)];
      option = ChooseOption(p, m, bases[Ix(j)], j, RosterPlace{pl});
      if (option == 1) ++o.InsideShooterCount;
      if (option == 2) ++o.OutsideShooterCount;
      if (option == 3) ++o.ThreeShooterCount;
    }
    if (Roll(p, 100) < 50 && InsideCountAsked(o.InsideOffense[off], o.InsideShooterCount)) continue;
    const int r10 = Roll(p, 10);
    if (o.InsideShooterCount > 3 && r10 <= 9) continue;
    const int r2 = Roll(p, 2), r10b = Roll(p, 10);
    if (o.InsideShooterCount >= r2 + 3 && r10b < 9) continue;
    return;
  }
}

}  // namespace

void AssignShotOptions(Program& p) {
  SlotBases bases;
  AssignShotOptions(p, ReadMoment(p), bases);
}

bool CalculateOpenStatus(Program& p) {
  GameState& g = p.session.game;
  const RulesRecord& rules = p.league.LeagueRules;
  const Side off = g.OffenseSide;
  bool redraw = coach::CourtSlotOf(p, off, g.BallHandler) > 0;
  if (!redraw) ZQFINDTOOLS::FindShooter(p);
  p.session.possession.SlotOpenStatus.fill(0);
  const int lead = g.Score[off] - g.Score[g.DefenseSide];
  if (g.Controllers[off] == Controller::Computer && rules.ThreePointShot == 1 &&
      g.Period == rules.PeriodsPerGame && g.GameClock < 300 && (lead == -3 || lead == -6)) {
    for (int j = 1; j <= 5; ++j) p.session.flow.OffenseUsage[off][Ix(coach::OnCourt(p, off, j))] = 3;
  }
  const Moment m = ReadMoment(p);
  SlotBases bases;
  AssignShotOptions(p, m, bases);
  for (int j = 1; j <= 5; ++j) {
    const int pl = coach::OnCourt(p, off, j);
    if (pl <= 0) continue;
    // Every slot with a player was read at the first pass of the shot options.
    const GamePlayerRatings& v = *bases[Ix(j)].v;
    const double w = OpenWeight(p, m, j, RosterPlace{pl}, v);
    p.session.possession.SlotOpenStatus[Ix(j)] = SlotStatus(p, m, RosterPlace{pl}, v, w);
    p.session.possession.NaturalShotOption[off][Ix(pl)] = g.ShotOption[off][Ix(pl)];
  }
  AssignCourtSpots(p);
  if (g.FastMode == 1) return false;
  SetHalfCourtLayout(p);
  // Neither while the computer plays ahead nor for a play the play-now routine runs, unless that play
  // follows a timeout.
  redraw = g.ComputerPlaysUntil == StopPoint::None &&
           !(p.session.playCall.CustomPlayActive == 1 && g.AfterTimeout != 1);
  if (redraw) p.presentation->PlaceCourtMarkers(p);
  return redraw;
}

}  // namespace ZqSetOpenStatus
