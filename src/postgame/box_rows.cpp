// The statistics rows of the text box score: the column header, a player's row and a side's totals
// with its percentages.
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "program/program.h"

namespace ZQBOXTOOLS {

using postgame::Ix;

namespace {

bool HasThreePointLine(const Program& p) { return p.league.LeagueRules.ThreePointShot == 1; }

// A count right-aligned in w columns, in its Str form (" 7").
std::string R(int value, std::size_t w) { return postgame::CountField(value, w); }
std::string T(int value) { return numtext::CStr(value); }

std::string Percentage(int made, int attempted) {
  const double ratio = attempted < 1 ? 0.0 : static_cast<double>(made) / attempted;
  return numtext::Format(ratio, "#.000");
}

std::string SignedText(int value) { return value > 0 ? "+" + numtext::CStr(value) : numtext::CStr(value); }

double GameScore(const StatLine& l, double fgaWeight) {
  const int points = 2 * l.FieldGoalsMade + l.ThreesMade + l.FreeThrowsMade;
  return points + 0.4 * l.FieldGoalsMade - fgaWeight * l.FieldGoalsAttempted -
         0.4 * (l.FreeThrowsAttempted - l.FreeThrowsMade) + 0.7 * l.OffensiveRebounds +
         0.3 * (l.Rebounds - l.OffensiveRebounds) + l.Steals + 0.7 * l.Assists + 0.7 * l.BlockedShots -
         0.4 * l.PersonalFouls - l.Turnovers;
}

}  // namespace

void WriteBoxColumnHeader(const Program& p, numtext::PrintLine& line) {
  line.tab(17);
  line << (HasThreePointLine(p) ? "Min     FG    3PT     FT    Reb  Ast To St Bk PF Pts"
                                : "Min     FG     FT    Reb  Ast To St Bk PF Pts");
  if (p.settings.QXsetup.BoxPlusMinus == 1) line << "    +/-";
  if (p.settings.QXsetup.BoxGameScore == 1) line << "    GS";
}

void WriteBoxPlayerLine(const Program& p, int side, int place, numtext::PrintLine& line) {
  const StatLine l = p.teamSlots.Player(side, place).Stats[kGameSet];
  const bool three = HasThreePointLine(p);
  const int seconds =
      static_cast<int>(numtext::Int(p.session.game.PlayingTime[Ix(side)][Ix(place)] / 10.0 + 0.49));
  const int minutes = seconds / 60;
  const int rest = seconds - 60 * minutes;
  line << numtext::RightField(T(minutes), 3) << ":" << (rest <= 9 ? "0" + T(rest) : T(rest));
  line << R(l.FieldGoalsMade, 4) << "-" << T(l.FieldGoalsAttempted);
  line.tab(28);
  if (three) {
    line << R(l.ThreesMade, 4) << "-" << T(l.ThreesAttempted);
    line.tab(35);
  }
  line << R(l.FreeThrowsMade, 4) << "-" << T(l.FreeThrowsAttempted);
  line.tab(three ? 42 : 35);
  line << R(l.OffensiveRebounds, 4) << "-" << T(l.Rebounds);
  line.tab(three ? 50 : 43);
  line << R(l.Assists, 3) << R(l.Turnovers, 3) << R(l.Steals, 3) << R(l.BlockedShots, 3)
       << R(l.PersonalFouls, 3) << " " << R(l.Points(), 3);
  if (p.settings.QXsetup.BoxPlusMinus == 1) {
    line << "  " << numtext::RightField(SignedText(p.session.booking.GamePlusMinus[Ix(side)][Ix(place)]), 5);
  }
  if (p.settings.QXsetup.BoxGameScore == 1)
    line << numtext::RightField(numtext::Format(GameScore(l, 0.7), "#0.0"), 6);
}

void WriteBoxTotalsLine(const Program& p, int side, numtext::PrintLine& line) {
  const StatLine& t = p.session.box.TeamGameTotals[Ix(side)];
  const bool three = HasThreePointLine(p);
  line << "  TOTAL";
  line.tab(21);
  line << R(t.FieldGoalsMade, 4) << "-" << T(t.FieldGoalsAttempted);
  line.tab(29);
  if (three) {
    line << R(t.ThreesMade, 3) << "-" << T(t.ThreesAttempted);
    line.tab(35);
    line << R(t.FreeThrowsMade, 4) << "-" << T(t.FreeThrowsAttempted);
    line.tab(42);
  } else {
    line << R(t.FreeThrowsMade, 3) << "-" << T(t.FreeThrowsAttempted);
    line.tab(35);
  }
  line << R(t.OffensiveRebounds, 4) << "-" << T(t.Rebounds);
  line.tab(three ? 49 : 42);
  line << R(t.Assists, 4) << R(t.Turnovers, 3) << R(t.Steals, 3) << R(t.BlockedShots, 3)
       << R(t.PersonalFouls, 3) << " " << R(t.Points(), 3);
  if (p.settings.QXsetup.BoxPlusMinus == 1) {
    const int other = Opposite(side);
    line << numtext::RightField(SignedText(p.session.game.Score[Ix(side)] - p.session.game.Score[Ix(other)]),
                                7);
  }
  if (p.settings.QXsetup.BoxGameScore == 1)
    line << numtext::RightField(numtext::Format(GameScore(t, 0.4), "#0.0"), 6);
  line << "\n";
  line.tab(23);
  line << Percentage(t.FieldGoalsMade, t.FieldGoalsAttempted);
  line.tab(30);
  if (three) {
    line << Percentage(t.ThreesMade, t.ThreesAttempted);
    line.tab(37);
  }
  line << Percentage(t.FreeThrowsMade, t.FreeThrowsAttempted);
}

}  // namespace ZQBOXTOOLS
