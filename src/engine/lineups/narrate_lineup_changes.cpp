// The commentary of a lineup call: who comes in for whom and where, who moves, first actions and
// season debuts, foul counts, rests and the stat line of a player done for the night, as play-by-play
// lines and one spoken sentence.
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "base/numtext.h"
#include "engine/lineups/lineup_rules.h"
#include "engine/lineups/lineups.h"

namespace ZQLOADLINEUPS {

using namespace lineups;

namespace {

using Flags = std::array<std::array<bool, GameState::kPlaces>, GameState::kSides>;

// The short name without its blanks at either end: the field's trimmed bytes, converted once.
std::string Name(Program& p, Side side, int pl) { return Rec(p, side, pl).ShortName.trimmed(); }

// A line of the list; its code is the number of the side it tells of, 0 for the list's own lines.
void AppendLine(NarrationState& n, std::string_view text, int code) {
  if (n.PbpLineCount >= NarrationState::kLines) return;
  ++n.PbpLineCount;
  n.PbpLines[Ix(n.PbpLineCount)].assign(text);
  n.PbpLineEvent[Ix(n.PbpLineCount)] = 0;
  n.PbpLineCode[Ix(n.PbpLineCount)] = static_cast<std::int16_t>(code);
}

// A new line of the list for `code`, empty, to be written in place: in the room the line keeps from
// game to game, so that telling a change allocates nothing. A line past the list's end goes to `spare`.
std::string& NewLine(NarrationState& n, int code, std::string& spare) {
  if (n.PbpLineCount >= NarrationState::kLines) {
    spare.clear();
    return spare;
  }
  ++n.PbpLineCount;
  n.PbpLineEvent[Ix(n.PbpLineCount)] = 0;
  n.PbpLineCode[Ix(n.PbpLineCount)] = static_cast<std::int16_t>(code);
  std::string& line = n.PbpLines[Ix(n.PbpLineCount)];
  line.clear();
  return line;
}

// Without blanks at either end, in place.
void TrimInPlace(std::string& text) {
  const std::size_t last = text.find_last_not_of(' ');
  if (last == std::string::npos) {
    text.clear();
    return;
  }
  text.erase(last + 1);
  text.erase(0, text.find_first_not_of(' '));
}

// `text` followed by the number in plain digits.
void AppendNumber(std::string& text, int number) {
  char digits[12];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
  text.append(digits, end);
}

void ClearPlayContext(GameSession& s) {
  NarrationState& n = s.narration;
  s.booking.PlaySituation = Situation::None;
  s.booking.MilestoneLine.clear();
  n.PlayStepEvent.fill(0);
  n.PbpLineBallSlot.fill(0);
  n.PbpLineDrive.fill(0);
  n.PbpLineAnimCue.fill(0);
  n.PbpLinePassMark.fill(0);
  s.booking.MilestonePlayer = 0;
  s.booking.MilestoneSide = std::nullopt;
}

struct SideNarration {
  Program& p;
  Side side;
  const Flags& was;
  const Flags& is;
  bool named = false;
  std::string spare;

  int Prev(int j) const { return p.session.lineups.PrevOnCourt[side][Ix(j)]; }
  int Now(int j) const { return p.session.game.OnCourt[side][Ix(j)]; }
  const std::string& SideName() const { return p.session.narration.SideName[side]; }
  std::string& Line() { return NewLine(p.session.narration, SideNumber(side), spare); }
  // The side's first substitution, slide or entry line ends with " for " and the side's name.
  void Suffix(std::string& line) {
    if (named) return;
    line += " for ";
    line += SideName();
    named = true;
  }

  int Newcomers() const {
    int count = 0;
    for (int j = 1; j <= 5; ++j) {
      const int pl = Now(j);
      if (pl > 0 && CourtStint(p.session.flow, side, pl) == 0) ++count;
    }
    return count;
  }

  bool WholeUnit(int newcomers) const {
    const int margin = Margin(p.session.game);
    if (newcomers >= 4) return true;
    if (newcomers == 3 && margin >= 25) return true;
    return newcomers == 3 && margin >= 15 && p.session.game.Period >= PeriodsPerGame(p) &&
           p.session.game.GameClock < 1800;
  }

  void WholeUnitLines(int newcomers) {
    if (newcomers == 5) {
      const int d = Roll(p, 10);
      std::string& line = Line();
      line += d == 1 ? "line change for " : "fresh five for ";
      line += SideName();
    }
    std::string& names = Line();
    int listed = 0;
    for (int j = 1; j <= 5; ++j) {
      const int pl = Now(j);
      if (pl <= 0 || CourtStint(p.session.flow, side, pl) != 0) continue;
      ++listed;
      if (listed > 1) names += listed == newcomers ? ", and " : ", ";
      names += Name(p, side, pl);
    }
    if (newcomers <= 4) {
      const int d = Roll(p, 10);
      std::string& line = Line();
      line += d <= 2 ? "for" : d <= 4 ? "enter for" : "on the court for";
      line += ' ';
      line += SideName();
    }
  }

  void SlotLines(int j) {
    GameState& g = p.session.game;
    const LineupState& l = p.session.lineups;
    const int ppg = PeriodsPerGame(p);
    const int margin = Margin(p.session.game);
    const int newP = Now(j), oldP = Prev(j);
    bool narrated = false;
    if (p.settings.QXsetup.VolumeHorn >= 1) p.session.narration.PlayStepEvent[1] = 23;

    if (newP > 0 && CourtStint(p.session.flow, side, newP) == 0 && !was[Ix(SideNumber(side))][Ix(newP)] &&
        oldP > 0 && !is[Ix(SideNumber(side))][Ix(oldP)]) {
      const std::string newName = Name(p, side, newP);
      const std::string oldName = Name(p, side, oldP);
      // The position is told when "<new> subs for <old>" fits in 35 characters.
      constexpr std::string_view kSubsFor = " subs for ";
      const bool position = numtext::CharCount(newName) + kSubsFor.size() + numtext::CharCount(oldName) <= 35;
      const int d = Roll(p, 10);
      const char* phrase = d <= 2   ? " subs for "
                           : d <= 4 ? " enters for "
                           : d <= 6 ? " in for "
                           : d == 7 ? " for "
                                    : " replaces ";
      std::string& line = Line();
      line += newName;
      line += phrase;
      line += oldName;
      if (position) {
        line += " at ";
        line += p.settings.PositionNames[Ix(j)];
      }
      TrimInPlace(line);
      Suffix(line);
      narrated = true;
      const int half = Roll(p, 2);
      if (g.PlayingTime[side][Ix(newP)] == 0 && g.Period >= 2) {
        if (half == 1 || g.Period >= 3) {
          const int d1 = Roll(p, 10);
          const int d2 = margin > 20 && g.Period == 4 && g.GameClock < 1800 ? Roll(p, 10) : 0;
          const char* text =
              d1 <= 3 ? " will see his first action" : " steps on the court for the first time";
          if (d2 > 0) text = d2 <= 3 ? " will get some garbage time" : " will make a token appearance";
          const TeamRecord& team = coach::TeamOf(p, side);
          const StatLine season = Rec(p, side, newP).Stats[kReplaySet];
          if (team.Wins + team.Losses >= 10 && season.Games == 0) text = " making his season debut";
          std::string& first = Line();
          first += newName;
          first += text;
        }
      }
    }
    if (!narrated && newP > 0 && was[Ix(SideNumber(side))][Ix(newP)]) {
      const int d = Roll(p, 10);
      std::string& line = Line();
      line += Name(p, side, newP);
      line += d <= 3 ? " slides to " : d <= 5 ? " switches to " : " moves to ";
      line += p.settings.PositionNames[Ix(j)];
      Suffix(line);
      narrated = true;
    }
    if (!narrated) {
      const int d = Roll(p, 10);
      std::string& line = Line();
      line += Name(p, side, newP);
      line += d <= 3 ? " in at " : " enters at ";
      line += p.settings.PositionNames[Ix(j)];
      Suffix(line);
    }
    if (oldP <= 0) return;
    const std::string oldName = Name(p, side, oldP);
    if (l.SubbedForFoulTrouble[side][Ix(oldP)] == 1 && l.FouledOutNow[side][Ix(oldP)] == 0 &&
        oldP == g.Fouler && g.FoulerSide == side) {
      const int fouls = Fouls(p, side, oldP);
      const int d = Roll(p, 10);
      const int d2 = Roll(p, 10);
      const bool trouble = (fouls == 5 && !(g.Period > ppg && g.GameClock <= 1800)) ||
                           (fouls == 4 && g.Period <= ppg / 2.0) || (fouls == 3 && g.Period == 1);
      std::string& line = Line();
      line += oldName;
      if (d2 <= 8 && trouble) {
        const int d3 = Roll(p, 10);
        line += d3 <= 2 ? " heads to the bench in foul trouble" : " leaves in foul trouble";
      } else {
        line += d <= 3   ? " leaves with "
                : d <= 5 ? " will sit with "
                : d == 6 ? " will sit with "
                : d == 7 ? " heads to the bench with "
                         : " leaves with ";
        AppendNumber(line, fouls);
        line += d <= 5 ? " personals" : " fouls";
      }
    } else if ((g.Period < ppg || g.GameClock > 3000) && l.SubbedTired[side][Ix(oldP)] == 1 &&
               (EnergyOf(p.session.game, side, oldP) <= 69 ||
                CourtStint(p.session.flow, side, oldP) > 12000) &&
               l.SubbedForFoulTrouble[side][Ix(oldP)] == 0) {
      const int d = Roll(p, 10);
      std::string& line = Line();
      line += oldName;
      if (CourtStint(p.session.flow, side, oldP) > 12000) {
        line += " will finally get a break";
      } else {
        line += d <= 3   ? " gets a rest"
                : d <= 5 ? " will take a break"
                : d <= 7 ? " gets a breather"
                         : " gets a much needed rest";
      }
    }
    const bool outOfReach =
        g.Period >= ppg && ((margin >= 18 && g.GameClock < 1800) || (margin >= 12 && g.GameClock < 900) ||
                            (margin >= 8 && g.GameClock < 300));
    if (!outOfReach || is[Ix(SideNumber(side))][Ix(oldP)]) return;
    const StatLine game = Rec(p, side, oldP).Stats[kGameSet];
    const int points = 2 * game.FieldGoalsMade + game.ThreesMade + game.FreeThrowsMade;
    const int reb = game.Rebounds, ast = game.Assists, stl = game.Steals, blk = game.BlockedShots;
    const bool worth = points >= 20 || reb >= 10 || ast >= 10 || stl >= 5 || blk >= 5 ||
                       (points >= 10 && reb >= 5 && ast >= 5) || points + reb + ast + stl + blk >= 30;
    if (!worth) return;
    const int d = Roll(p, 10);
    std::string& line = Line();
    line += oldName;
    line += d <= 2 ? " calls it a day with" : d <= 4 ? " exits with" : " leaves with";
    auto count = [&line](int value, const char* word) {
      line += ' ';
      AppendNumber(line, value);
      line += word;
    };
    if (points != 0) count(points, points == 1 ? " point," : " points,");
    if (reb != 0) count(reb, reb == 1 ? " rebound," : " rebounds,");
    if (ast != 0 && ast != 1) count(ast, " assists,");
    // The text's length in characters, not in the bytes of its UTF-8.
    if (stl != 0 && stl != 1 && numtext::CharCount(line) < 45) count(stl, " steals,");
    if (blk != 0 && blk != 1 && numtext::CharCount(line) < 45) count(blk, " blocks,");
    TrimInPlace(line);
    if (!line.empty() && line.back() == ',') line.pop_back();
  }
};

void SpokenSentence(Program& p, Side side) {
  std::string& out = p.session.lineups.SubstitutionCallText;
  int changed = 0;
  for (int j = 1; j <= 5; ++j) {
    if (p.session.game.OnCourt[side][Ix(j)] != p.session.lineups.PrevOnCourt[side][Ix(j)]) ++changed;
  }
  int told = 0;
  for (int j = 1; j <= 5; ++j) {
    const int pl = p.session.game.OnCourt[side][Ix(j)];
    if (pl == p.session.lineups.PrevOnCourt[side][Ix(j)]) continue;
    out += numtext::Trim(Rec(p, side, pl).LastName.str()) + " ";
    ++told;
    if (changed == 1 || told == changed) continue;
    out += told == changed - 1 ? ", and " : " , ";
  }
  if (changed == 1) out += " checks in for " + p.session.narration.SideName[side] + ", ";
  if (changed > 1) out += " check in for " + p.session.narration.SideName[side] + ", ";
}

}  // namespace

void ClearNarrationStamp(LineupState& l) { l.NarrationStampSet = false; }

void NarrateLineupChanges(Program& p) {
  GameState& g = p.session.game;
  LineupState& l = p.session.lineups;
  NarrationState& n = p.session.narration;
  ClearPlayContext(p.session);
  if (g.ComputerPlaysUntil != StopPoint::None || !p.session.flow.GameUnderway) return;
  if (l.NarrationStampSet && l.NarrationStampPeriod == g.Period && l.NarrationStampClock == g.GameClock)
    return;
  l.NarrationStampSet = true;
  l.NarrationStampPeriod = g.Period;
  l.NarrationStampClock = g.GameClock;

  bool something = false;
  for (Side side : kSides) {
    for (int j = 1; j <= 5; ++j) {
      const int now = g.OnCourt[side][Ix(j)];
      if (now != l.PrevOnCourt[side][Ix(j)] && now != 0 && BenchStint(p.session.flow, side, now) > 0)
        something = true;
    }
  }
  if (!something || g.GameClock == FullPeriod(p)) return;

  // Who stood and who stands in each five, by place.
  Flags was{}, is{};
  for (Side side : kSides) {
    for (int j = 1; j <= 5; ++j) {
      was[Ix(SideNumber(side))][Ix(l.PrevOnCourt[side][Ix(j)])] = true;
      is[Ix(SideNumber(side))][Ix(g.OnCourt[side][Ix(j)])] = true;
    }
    was[Ix(SideNumber(side))][0] = is[Ix(SideNumber(side))][0] = false;
  }

  l.LineupChanged = true;
  for (auto& line : n.PbpLines) line.clear();
  n.PbpLineEvent.fill(0);
  n.PlayStepEvent.fill(0);
  n.PbpLineCrowdSound.fill(0);
  n.PbpLineBallSlot.fill(0);
  n.PbpLineDrive.fill(0);
  n.PbpLineAnimCue.fill(0);
  n.PbpLinePassMark.fill(0);
  n.PbpLineCount = 0;
  AppendLine(n, "Lineup Changes..", 0);
  AppendLine(n, "..", 0);

  for (Side side : NarrateSides(l)) {
    SideNarration s{p, side, was, is, false, {}};
    const int newcomers = s.Newcomers();
    if (s.WholeUnit(newcomers)) {
      s.WholeUnitLines(newcomers);
      continue;
    }
    for (int j = 1; j <= 5; ++j) {
      if (s.Now(j) != s.Prev(j)) s.SlotLines(j);
    }
  }
  // Without a screen nobody speaks the sentence: in fast mode it is not built (it draws nothing) and
  // whatever it held is emptied, so that it never grows all game long.
  if (g.FastMode != 1) {
    for (Side side : kSides) SpokenSentence(p, side);
  }
  // The lines are shown under their own title, which stays until the next step clears it.
  p.session.possession.PlayEventTitle = "Lineup Changes";
  p.presentation->ShowPlayByPlay(p);
  if (g.FastMode == 1) l.SubstitutionCallText.clear();
}

}  // namespace ZQLOADLINEUPS
