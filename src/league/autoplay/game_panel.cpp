#include "league/autoplay/game_panel.h"

#include <cmath>
#include <cstdlib>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "engine/setup/point_spread.h"
#include "program/program.h"
#include "teams/team_left.h"

namespace ZQAUTOPLAY {

namespace {

using base::Ix;

bool Hidden(const Program& p) { return p.league.LeagueRules.ScoreTicker == 1; }

// The team record of a team number; a number outside the team table reads as an empty team.
const TeamRecord& TeamOf(const Program& p, int team) {
  static const TeamRecord kNone{};
  return team >= 0 && team < kTeamNumbers ? p.league.Teams.at(Ix(team)) : kNone;
}

// Drops a leading and a trailing comma of a trimmed line.
std::string WithoutEndCommas(std::string s) {
  s = numtext::Trim(s);
  if (!s.empty() && s.front() == ',') s.erase(0, 1);
  if (!s.empty() && s.back() == ',') s.pop_back();
  return s;
}

PanelSide FillSide(Program& p, const ScheduleGameRecord& game, Side side, bool played) {
  PanelSide out;
  const int number = game.Teams[SideNumber(side)];
  if (number >= 0 && number < kTeamNumbers && p.league.Teams.at(Ix(number)).ThirdColor < 0) {
    p.league.Teams.at(Ix(number)).ThirdColor = 0;
  }
  const TeamRecord& team = TeamOf(p, number);
  std::string score;
  if (!Hidden(p)) {
    if (played) {
      score = std::to_string(game.Scores[SideNumber(side)]);
      out.RecordText = game.Records[SideNumber(side)].trimmed();
    } else if (team.Wins + team.Losses >= 1) {
      out.RecordText = std::to_string(team.Wins) + "-" + std::to_string(team.Losses);
    }
  }
  out.NameText = numtext::Trim(team.City.trimmed() + " " + score);
  out.ScoreText = score;
  out.ToolTip = "  " + out.NameText + "  ";
  out.LabelBackColor = team.RoadBackColor;
  out.LabelForeColor = team.RoadForeColor;
  out.ShapeFillColor = team.RoadBackColor;
  out.ShapeBorderColor = team.ThirdColor < 0 ? 0 : team.ThirdColor;
  if (out.ShapeBorderColor == out.ShapeFillColor) out.ShapeBorderColor = out.LabelForeColor;
  out.CoachFlag = game.Coaches[SideNumber(side)].str();
  out.CoachBold = out.CoachFlag != "C";
  out.CoachBackColor = out.CoachBold ? numtext::RGB(255, 255, 192) : numtext::RGB(224, 224, 224);
  out.LogoPath = PanelLogo(p, number);
  return out;
}

}  // namespace

std::string PlayedSummary(const ScheduleGameRecord& game) {
  if (game.Overtime == 1) return "Overtime";
  std::string s = game.PointsLeader.trimmed() + " Pts, ";
  if (numtext::CharCount(s) < 40) {
    const std::string rebounder = game.ReboundsLeader.trimmed();
    const std::string passer = game.AssistsLeader.trimmed();
    const double r = numtext::Val(numtext::Right(rebounder, 2));
    const double a = numtext::Val(numtext::Right(passer, 2));
    if (a <= r) {
      const std::string more = s + rebounder + " Reb, ";
      if (r >= 10 && numtext::CharCount(more) < 40) s = more;
    } else {
      const std::string more = s + passer + " Ast, ";
      if (a >= 10 && numtext::CharCount(more) < 40) s = more;
    }
  }
  return WithoutEndCommas(s);
}

std::string EnterPointSpread(Program& p, const ScheduleGameRecord& game) {
  const TeamRecord& v = TeamOf(p, game.Teams[1]);
  const TeamRecord& h = TeamOf(p, game.Teams[2]);
  if (v.Wins + v.Losses == 0 || h.Wins + h.Losses == 0) return "";
  double spread = v.PowerValue - h.PowerValue;
  if (game.Neutral != 1) spread -= 3.5;
  spread = std::floor(spread + 0.5);
  const int favorite = spread >= 0.5 ? 1 : (spread <= -0.5 ? 2 : 0);
  setup::SetPointSpread(p, spread, favorite);
  if (v.PowerValue != 0 && favorite != 0 && h.PowerValue != 0) {
    const TeamRecord& fav = favorite == 1 ? v : h;
    return fav.Abbreviation.trimmed() + " by " + std::to_string(static_cast<long long>(std::fabs(spread)));
  }
  return "No Line";
}

std::string UnplayedSummary(Program& p, const ScheduleGameRecord& game) {
  std::string s = EnterPointSpread(p, game);
  const auto note = [&p, &game, &s](Side side, bool winning) {
    const TeamRecord& team = TeamOf(p, game.Teams[SideNumber(side)]);
    const int limit = winning ? 35 : 30;
    if (numtext::CharCount(s) >= Ix(limit)) return;
    if (winning ? (team.Losses < 1 || team.Streak < 5) : (team.Wins < 1 || team.Streak > -5)) return;
    s += ", " + team.Abbreviation.trimmed() + " " + std::to_string(std::abs(team.Streak)) +
         (winning ? " Game Win Streak" : " Game Losing Streak");
  };
  note(Side::Visitor, true);
  note(Side::Home, true);
  note(Side::Visitor, false);
  note(Side::Home, false);
  return WithoutEndCommas(s);
}

std::string PanelLogo(const Program& p, int team) {
  const std::string name = numtext::RTrim(TeamOf(p, team).LogoFile.str());
  if (name.empty() || !base::IsBareFileName(name)) return "";
  const std::string ending = numtext::UCase(numtext::Right(name, 4));
  if (ending != ".BMP" && ending != ".JPG" && ending != "JPEG" && ending != ".GIF") return "";
  const std::string path = base::ExistingPath(p.folders.LogoFolder + name);
  if (path.empty() || base::FileLength(path) <= 10) return "";
  return path;
}

GamePanelView DisplayGame2019Format(Program& p, int panel, int game) {
  DayDisplayState& d = p.dayDisplay;
  if (d.PanelOfGame.size() <= Ix(game)) d.PanelOfGame.resize(Ix(game + 1), -1);
  if (d.GameOfPanel.size() <= Ix(panel)) d.GameOfPanel.resize(Ix(panel + 1), 0);
  d.PanelOfGame[Ix(game)] = panel;
  d.GameOfPanel[Ix(panel)] = game;

  const ScheduleGameRecord& record = p.league.Schedule.at(Ix(game));
  GamePanelView v;
  v.Game = game;
  v.Played = record.Status.str() == "P";
  v.Visitor = FillSide(p, record, Side::Visitor, v.Played);
  v.Home = FillSide(p, record, Side::Home, v.Played);
  // The logos are drawn visitor first, then home: the home team is left current.
  ZQLOADTEAM::LeaveCurrentTeam(p, record.Teams[SideNumber(Side::Home)]);
  if (v.Played) {
    v.ShapeFillColor = numtext::RGB(192, 192, 192);
    v.ShapeBorderColor = numtext::RGB(128, 128, 128);
    v.Summary = PlayedSummary(record);
  } else {
    v.ShapeFillColor = numtext::RGB(255, 255, 255);
    v.ShapeBorderColor = 0;
    v.Summary = UnplayedSummary(p, record);
  }
  if (Hidden(p)) v.Summary.clear();
  v.SummaryShown = numtext::CharCount(numtext::Trim(v.Summary)) >= 3;
  return v;
}

}  // namespace ZQAUTOPLAY
