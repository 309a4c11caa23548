#include "gamescreen/display/player_card.h"

#include "base/numtext.h"
#include "program/program.h"

namespace ZQGAMESCREEN {

namespace {

double Quotient(int a, int b) { return b == 0 ? 0.0 : static_cast<double>(a) / b; }

std::string Right(const std::string& s, std::size_t w) { return numtext::RightField(s, w); }

std::string DefenseRating(int rating) { return rating > 10 ? "10+" : std::to_string(rating); }

}  // namespace

bool OffenseMarkerGivesCard(const Program& p, bool benchScreenVisible) {
  return SituationCode(p.session.game.Situation).substr(0, 4) != "JUMP" && !benchScreenVisible;
}

int DefenseMarkerSlot(const Program& p, int label) {
  return p.session.coach.ActiveMatchups[p.session.game.DefenseSide][label];
}

std::string CardStatRow(const char* label, int games, int minutes, int fgm, int fga, int f3m, int f3a,
                        int ftm, int fta, int rebounds, int assists, bool game) {
  const int points = 2 * fgm + f3m + ftm;
  auto perGame = [&](int n) { return numtext::Format(Quotient(n, games), "#0.0"); };
  std::string row = label;
  row += Right(perGame(minutes), 4);
  row += Right(numtext::Format(Quotient(fgm, fga), "#.000"), 6);
  row += Right(numtext::Format(Quotient(f3m, f3a), "#.000"), 6);
  row += Right(numtext::Format(Quotient(ftm, fta), "#.000"), 6);
  row += " ";
  row += Right(game ? std::to_string(rebounds) : perGame(rebounds), 5);
  row += Right(game ? std::to_string(assists) : perGame(assists), 5);
  row += " ";
  row += Right(game ? std::to_string(points) : perGame(points), 5);
  return row;
}

MouseOverCard DisplayMouseOverPicture(const Program& p, const MouseOverInput& in) {
  MouseOverCard c;
  const GameState& g = p.session.game;
  c.GridFontSize = in.GridWidth / 2094 * 8.25 * 0.4;
  c.GridRowHeight = numtext::CLng(in.GridHeight * 0.23);
  const int place = g.OnCourt[in.Side][in.Slot];
  const PlayerRecord& r = p.teamSlots.Player(in.Side, place);
  c.Name = r.FirstName.trimmed() + " " + r.LastName.trimmed();
  c.Left = in.Left;
  c.Top = in.Top;
  const bool offense = in.Side == g.OffenseSide;
  if (offense) {
    c.Left = in.Marker.Left;
    c.Top = in.Marker.Top + 300;
    c.ForeColor = in.OffenseForeColor;
    c.BackColor = in.OffenseBackColor;
    c.Rating = "Outside " + std::to_string(r.OutsideRating) + "   Inside " + std::to_string(r.InsideRating) +
               "   Three " + std::to_string(r.ThreeRating) + "   Drive " + std::to_string(r.DriveRating);
  } else if (in.Side == g.DefenseSide) {
    c.Left = in.Marker.Left;
    c.Top = in.Marker.Top + in.Marker.Height;
    c.ForeColor = in.DefenseForeColor;
    c.BackColor = in.DefenseBackColor;
    c.Rating = "Defense:   Outside " + DefenseRating(r.ManDefense) + "  Inside " +
               DefenseRating(r.InsideDefense) + "  Turnovers " + DefenseRating(r.ForceTurnoverRating);
  }
  if (p.league.LeagueRules.HideRealStats == 1) c.Rating.clear();

  c.Rows[0] = "           Min   FG%   F3%   FT%   Reb  Ast   Avg";
  static constexpr const char* kLabels[] = {"  Real    ", "  Replay  ", "  Today   "};
  for (int set = 1; set <= 3; ++set) {
    const StatLine s = r.Stats[set];
    c.Rows[static_cast<std::size_t>(set)] = CardStatRow(
        kLabels[set - 1], s.Games, s.Minutes, s.FieldGoalsMade, s.FieldGoalsAttempted, s.ThreesMade,
        s.ThreesAttempted, s.FreeThrowsMade, s.FreeThrowsAttempted, s.Rebounds, s.Assists, set == 3);
  }
  if (c.Left + in.CardWidth + 130 > in.CourtWidth) c.Left = in.CourtWidth - in.CardWidth - 130;
  if (c.Top + in.CardHeight + 350 > in.CourtHeight) c.Top = in.CourtHeight - in.CardHeight - 350;
  return c;
}

}  // namespace ZQGAMESCREEN
