#include "gamescreen/display/scoreboard.h"

#include "base/index.h"
#include "base/numtext.h"
#include "gamescreen/display/display_files.h"
#include "program/program.h"

namespace ZqGameDisplay {

namespace {

using base::Ix;

std::string TwoDigits(int s) { return s == 0 ? "00" : s <= 9 ? "0" + std::to_string(s) : std::to_string(s); }

}  // namespace

std::string ScoreboardClockText(int c, bool displayTenths) {
  const int m = c / 600;
  const int r = c - 600 * m;
  int s = r / 10;
  const int t = r - 10 * s;
  if (!displayTenths && s == 0 && t > 0) s = 1;
  if (m >= 1) return std::to_string(m) + ":" + TwoDigits(s);
  if (displayTenths) return TwoDigits(s) + "." + std::to_string(t);
  return ":" + TwoDigits(s);
}

std::string ShotClockText(int k) {
  if (k == 100) return ":10";
  if (k < 100) return ":0" + std::to_string(k / 10);
  return ":" + std::to_string(k / 10);
}

std::string BonusText(int fouls, int limit1, int limit2, int limit3) {
  if (fouls < limit1) return "";
  std::string text = " BONUS ";
  if (limit1 < limit2 && fouls > limit2) text = " BONUS+ ";
  if (limit2 < limit3 && limit1 < limit3 && fouls > limit3) text = " BONUS++ ";
  return text;
}

ScoreboardView UpdateScoreboard(Program& p, const ScoreboardMeasures& m) {
  ScoreboardView v;
  const GameState& g = p.session.game;
  GameDisplayState& d = p.gameDisplay;
  if (g.FastMode == 1 || d.PbpPresenting == 1) return v;
  if (g.ComputerPlaysUntil != StopPoint::None) {
    v.ZoomLabelShown = true;
    return v;
  }
  return ScoreboardFor(p, m);
}

ScoreboardView ScoreboardFor(Program& p, const ScoreboardMeasures& m) {
  ScoreboardView v;
  const GameState& g = p.session.game;
  GameDisplayState& d = p.gameDisplay;
  v.Drawn = true;
  const int mode = p.settings.QXsetup.CourtSize;
  const RulesRecord& rules = p.league.LeagueRules;

  // Size.
  v.Picture = {0, 0, m.PictureWidth, m.PictureHeight};
  if (mode == 0) {
    d.ScoreboardWidth = numtext::CLng(m.WindowWidth * 0.498);
  } else if (mode == 1) {
    d.ScoreboardHeight = numtext::CLng(m.WindowHeight * 0.11);
    v.Picture.Left = m.WindowWidth / 2 - m.PictureWidth / 2;
  }
  v.Picture.Height = d.ScoreboardHeight;
  v.Picture.Width = d.ScoreboardWidth;
  const double w = v.Picture.Width;
  double h = v.Picture.Height;

  // Fonts and sizes.
  v.ScoreFontSize = h / 1213 * 11;
  v.PointsFontSize = v.ScoreFontSize + 1;
  v.BonusFontSize = h / 1213 * 8;
  const double scoreHeight = h * 0.32;
  const double pointsHeight = v.ScoreFontSize > 0 ? v.PointsFontSize / v.ScoreFontSize * scoreHeight : 0;
  const double bonusHeight = pointsHeight * 0.66;

  const double offset = mode * 0.1 * d.ScoreboardWidth;
  for (Side s : kSides) {
    ScoreboardSide& out = v.Side[Ix(SideNumber(s))];
    TeamRecord& team = p.league.Teams.at(Ix(p.teamSlots.SlotTeam[s]));
    const std::string logo = team.LogoFile.trimmed();
    team.LogoFile.set(logo);
    out.LogoFile = PictureFile(p.folders.LogoFolder, logo, 11);

    const Rect& before = m.PreviousTeamImage[Ix(SideNumber(s))];
    out.ScoreLabel = {s == Side::Visitor ? before.Left + before.Width + 50 + offset
                                         : w - m.ScoreLabelWidth[2] - before.Width - 50 - offset,
                      25, m.ScoreLabelWidth[1], scoreHeight};
    if (m.PfToLabelHeight + 100 > h) h = m.PfToLabelHeight + 100;
    double logoSize = before.Height;
    if (mode == 0) logoSize = h - m.PfToLabelHeight - 40;
    if (mode == 1) logoSize = h - 40;
    out.TeamImage = {s == Side::Visitor ? 20 : w - logoSize - 20, 25, logoSize, logoSize};

    if (team.RoadForeColor == team.RoadBackColor) {
      team.RoadForeColor = team.HomeForeColor;
      team.RoadBackColor = team.HomeBackColor;
    }
    const std::string nickname = team.Nickname.trimmed();
    team.Nickname.set(nickname);
    std::string name = nickname;
    const std::string tail = numtext::Right(name, 2);
    if (tail == " L" || tail == " C") name = name.substr(0, name.size() - 2);
    out.Name = numtext::Trim(name);
    out.ForeColor = team.RoadForeColor;
    out.BackColor = team.RoadBackColor;
    out.ThirdColor = team.ThirdColor;
    out.Points = std::to_string(g.Score[s]);
    const double pointsWidth = m.PointsLabelWidth[Ix(SideNumber(s))];
    out.PointsLabel = {out.ScoreLabel.Left + out.ScoreLabel.Width / 2 - pointsWidth / 2,
                       out.ScoreLabel.Top + out.ScoreLabel.Height + 30, pointsWidth, pointsHeight};
  }
  v.Picture.Height = h;

  // Clocks, ball and period.
  v.Clock = ScoreboardClockText(g.GameClock, rules.DisplayTenths != 0);
  v.ClockColor = g.GameClock < 600 ? 255 : 16777215;
  const Rect& points1 = v.Side[1].PointsLabel;
  const double ballSize = pointsHeight * 0.7;
  if (g.OffenseSide == Side::Visitor || g.OffenseSide == Side::Home) {
    v.BallVisible = true;
    v.Ball = {v.Side[Ix(SideNumber(g.OffenseSide))].PointsLabel.Left - ballSize * 1.05,
              points1.Top + points1.Height / 2 - ballSize / 2, ballSize, ballSize};
  }
  v.Quarter = std::to_string(g.Period);
  const double quarterWidth = d.GameFontSize * 83.75;
  v.ShotClock = ShotClockText(g.ShotClock);
  v.ShotClock2 = v.ShotClock + " ";
  v.QuarterLabel = {w / 2 - quarterWidth / 2, 25, quarterWidth, 0};
  v.TimeLabel = {w / 2 - m.TimeLabelWidth / 2, points1.Top, m.TimeLabelWidth, pointsHeight};
  v.ShotclockLabel = {w / 2 - m.ShotclockLabelWidth / 2, v.TimeLabel.Top + v.TimeLabel.Height + 10,
                      m.ShotclockLabelWidth, 0};
  v.Side[2].ScoreLabel.Width = v.Side[1].ScoreLabel.Width;

  // Timeouts and fouls, and the bonus each side's fouls give the other.
  for (Side s : kSides) {
    ScoreboardSide& out = v.Side[Ix(SideNumber(s))];
    const int fouls = p.session.possession.PersonalFouls[s][0];
    out.PfTo = "TO: " + std::to_string(g.TimeoutsLeft[s]) + "    PF: " + std::to_string(fouls);
    const double pfWidth = m.PfToLabelWidth[Ix(SideNumber(s))];
    if (mode == 0) {
      out.PfToLabel = {s == Side::Visitor ? 60 : w - pfWidth - 60, h - m.PfToLabelHeight - 30, pfWidth,
                       m.PfToLabelHeight};
    } else if (mode == 1) {
      const Rect& img = out.TeamImage;
      out.PfToLabel = {s == Side::Visitor ? img.Left + img.Width + 60 : img.Left - pfWidth - 60,
                       h - m.PfToLabelHeight - 70, pfWidth, m.PfToLabelHeight};
    }
    ScoreboardSide& other = v.Side[Ix(SideNumber(Opposite(s)))];
    other.Bonus = BonusText(fouls, rules.TeamFoulLimits[1], rules.TeamFoulLimits[2], rules.TeamFoulLimits[3]);
    const double bonusWidth = m.PointsLabelWidth[1];
    other.BonusLabel = {other.PointsLabel.Left + other.PointsLabel.Width / 2 - bonusWidth / 2,
                        other.PointsLabel.Top + other.PointsLabel.Height + bonusHeight * 0.15, bonusWidth,
                        bonusHeight};
  }
  v.JumpBallPictures = SituationCode(g.Situation).substr(0, 4) == "JUMP";
  return v;
}

}  // namespace ZqGameDisplay
