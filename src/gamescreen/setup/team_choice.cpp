#include "gamescreen/setup/team_choice.h"

#include <algorithm>
#include <cstring>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "engine/control/game_calls.h"
#include "engine/control/setup_calls.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQGameTeams2008 {

namespace {

constexpr std::int32_t kWhite = 16777215;
constexpr std::int32_t kRed = 255;

using base::Ix;

const char* SideLabel(Side side) { return side == Side::Visitor ? "Visiting Team" : "Home Team"; }

// A side without a team: its label in red and white, its roster summary white and empty.
void ClearSide(TeamChoice& c, Side side) {
  c.TeamList[side].clear();
  c.RosterLines[side].clear();
  c.RosterBackColor[side] = kWhite;
  c.TeamLabel[side].BackColor = kRed;
  c.TeamLabel[side].ForeColor = kWhite;
}

// Shows the in-use teams of `teams` in a side's list, in name order.
void FillList(TeamChoice& c, Side side, const std::vector<TeamRecord>& teams) {
  c.ListTeamNumbers[side] = TeamsByName(teams);
  c.TeamList[side].clear();
  for (int team : c.ListTeamNumbers[side]) c.TeamList[side].push_back(teams[Ix(team)].City.str());
}

void FillSituationList(TeamChoice& c, const std::string& visitor, const std::string& home) {
  c.ScenarioSituationList = {"Jump Ball", visitor + " Possession", home + " Possession"};
  c.ScenarioSituationIndex = 0;
}

// The per-game figure of a statistic as the summary prints it: two blanks and "#0.0" in 4 characters.
std::string Figure(double total, int games) {
  return "  " + numtext::RightField(numtext::Format(total / std::max(games, 1), "#0.0"), 4);
}

}  // namespace

std::vector<int> TeamsByName(const std::vector<TeamRecord>& teams) {
  std::vector<int> list;
  for (int team = 1; team <= kListTeams && Ix(team) < teams.size(); ++team) {
    if (teams[Ix(team)].InUse == 1) list.push_back(team);
  }
  auto greater = [&teams](int a, int b) {
    const auto& x = teams[Ix(a)].City.bytes;
    const auto& y = teams[Ix(b)].City.bytes;
    for (std::size_t i = 0; i < sizeof x; ++i) {
      const auto cx = static_cast<unsigned char>(x[i]), cy = static_cast<unsigned char>(y[i]);
      if (cx != cy) return cx > cy;
    }
    return false;
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (std::size_t j = i + 1; j < list.size(); ++j) {
      if (greater(list[i], list[j])) std::swap(list[i], list[j]);
    }
  }
  return list;
}

void Load(Program& p, TeamChoice& c) {
  for (Side side : kSides) {
    SetTeamDir(p, c, side, p.folders.LeagueFolder);
    ClearSide(c, side);
  }
  for (Side side : kSides) FillList(c, side, p.league.Teams);
  SeasonCalendarPage(p, c);
}

void Activate(Program& p, TeamChoice& c) {
  if (c.FolderChangeBusy == 1) return;
  c.Hidden = false;
  const RulesRecord& rules = p.league.LeagueRules;
  c.ScenarioPeriodList.clear();
  for (int n = 1; n <= rules.PeriodsPerGame + 1; ++n)
    c.ScenarioPeriodList.push_back("Period: " + numtext::CStr(n));
  c.ScenarioPeriodIndex = 0;
  c.ScenarioMinutesText = numtext::CStr(static_cast<int>(rules.MinutesPerPeriod));
  c.ScenarioSecondsText = "0";
  c.ScenarioPointsText[Side::Visitor] = c.ScenarioPointsText[Side::Home] = "0";
  FillSituationList(c, "Visitor", "Home");
  const GameStartState& start = p.gameStart;
  c.ScenarioFrameVisible = start.ScenarioGame != 0;
  ZQGAMECALLS::GiveBothSidesToUser(p);
  const GameType type = p.session.flags.GameType;
  if (type == GameType::Exhibition) {
    c.Caption = start.ScenarioGame == 1 ? "Choose teams for a scenario game."
                                        : "Choose teams for an exhibition game.";
  } else {
    c.Caption = "Choose teams for an unscheduled league game.";
  }
  c.LeagueGamePictureVisible = type == GameType::League;
  c.TeamLabel[Side::Visitor].Caption = SideLabel(Side::Visitor);
  c.TeamLabel[Side::Home].Caption = SideLabel(Side::Home);
  ZQGAMECALLS::ClearGameStartFlags(p);
  for (Side side : kSides) {
    SetTeamDir(p, c, side, p.folders.LeagueFolder);
    ClearSide(c, side);
  }
  for (Side side : kSides) FillList(c, side, p.league.Teams);
}

int LeagueSeasonYear(const Program& p) {
  for (int team = 1; team <= kListTeams; ++team) {
    const TeamRecord& t = p.league.Teams.at(Ix(team));
    if (t.InUse == 1 && t.SeasonYear > 1900) return t.SeasonYear;
  }
  return p.league.SeasonYear;
}

void SeasonCalendarPage(const Program& p, TeamChoice& c) {
  const int season = LeagueSeasonYear(p);
  auto yearOf = [season](int month) { return month >= 7 ? season : season + 1; };
  const int shown = c.MonthViewMonth;
  const bool inSeason = shown >= 1 && shown <= 12
                            ? c.MonthViewYear == yearOf(shown)
                            : c.MonthViewYear == season || c.MonthViewYear == season + 1;
  if (inSeason) return;
  const GameState& g = p.session.game;
  const bool dated =
      g.CurrentDay != 0 && g.CurrentMonthOrder != 0 && g.CurrentMonth >= 1 && g.CurrentMonth <= 12;
  c.MonthViewMonth = dated ? g.CurrentMonth : 10;
  c.MonthViewYear = yearOf(c.MonthViewMonth);
}

void SetTeamDir(Program& p, TeamChoice& c, Side side, const std::string& folder) {
  if (c.TeamDir[side] == folder) return;
  c.TeamDir[side] = folder;
  ChangeFolder(p, c, side);
}

void ChangeFolder(Program& p, TeamChoice& c, Side side) {
  c.FolderChangeBusy = 1;
  c.TeamLabel[side].Caption = SideLabel(side);
  ClearSide(c, side);
  p.teamSlots.SlotTeam[side] = 0;
  std::vector<TeamRecord>& teams = c.FolderTeams[side];
  teams.assign(Ix(kListTeams) + 1, TeamRecord{});
  // A folder without a team file lists no team; nothing is created in it.
  const std::string& folder = c.TeamDir[side];
  if (!folder.empty()) {
    const std::string path = ZQLOAD::LeagueFilePath(folder, kTeamFileName);
    if (base::PathExists(path)) {
      base::RecordFile file(path, kTeamRecordLength);
      for (int team = 1; team <= kListTeams; ++team) file.readRecord(team, teams[Ix(team)]);
    }
  }
  c.ListTeamNumbers[side].clear();
  FillList(c, side, teams);
  c.FolderChangeBusy = 0;
}

void ClickDate(Program& p, TeamChoice& c, int year, int month, int day) {
  int order = month + 4;
  if (order > 12) order -= 12;
  ZQGAMECALLS::SetGameDate(p, order, month, day, year);
  c.MonthViewYear = year;
  c.MonthViewMonth = month;
}

void MinutesChanged(const Program& p, TeamChoice& c) {
  const int minutes = p.league.LeagueRules.MinutesPerPeriod;
  const double n = numtext::Val(c.ScenarioMinutesText);
  if (n <= 0) {
    c.ScenarioMinutesText = "0";
  } else if (n > minutes) {
    c.ScenarioMinutesText = numtext::CStr(minutes);
  }
}

void SecondsChanged(const Program& p, TeamChoice& c) {
  const double n = numtext::Val(c.ScenarioSecondsText);
  if (n < 0) {
    c.ScenarioSecondsText = "0";
  } else if (n > 59) {
    c.ScenarioSecondsText = "59";
  }
  // A full period has no seconds beyond its minutes.
  if (numtext::Val(c.ScenarioMinutesText) == p.league.LeagueRules.MinutesPerPeriod)
    c.ScenarioSecondsText = "0";
}

void PointsChanged(TeamChoice& c, Side side) {
  if (numtext::Val(c.ScenarioPointsText[side]) < 0) c.ScenarioPointsText[side] = "0";
}

void Cancel(Program& p, TeamChoice& c) {
  ZQGAMECALLS::SetGameInProgress(p, false);
  dashboard::RequestRefresh(p);
  // Teams loaded from other folders replaced the league's records of their numbers: the league's own
  // are read again.
  ZQLOAD::LoadSetup(p);
  ZQLOAD::LoadAllTeams(p);
  c.Hidden = true;
  if (c.Hide) c.Hide();
}

std::string TeamCaption(const Program& p, int team) {
  const TeamRecord& t = p.league.Teams.at(Ix(team));
  std::string caption = numtext::CStr(static_cast<int>(t.SeasonYear)) + " " + t.City.trimmed();
  if (p.session.flags.GameType == GameType::League && t.Wins + t.Losses >= 1) {
    caption += "  (" + numtext::CStr(static_cast<int>(t.Wins)) + "-" +
               numtext::CStr(static_cast<int>(t.Losses)) + ")";
  }
  return caption;
}

std::vector<std::string> RosterSummary(const Program& p, Side side) {
  const int team = p.teamSlots.SlotTeam[side];
  const int set = p.session.flags.GameType == GameType::Exhibition ? kRealSet : kReplaySet;
  std::vector<std::string> lines = {"", "", std::string(28, ' ') + "Reb   Ast    St    Bk   Avg"};
  for (int level = 55; level >= 5; --level) {
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& r = p.teamSlots.Player(side, place);
      if (r.TeamNumber != team) continue;
      const StatLine& real = r.Stats[kRealSet];
      if (static_cast<int>(numtext::Int(static_cast<double>(real.Minutes) / (real.Games + 1))) != level)
        continue;
      const StatLine& s = r.Stats[set];
      const int position = r.PrimaryPosition;
      const std::string abbrev = position >= 0 && Ix(position) < p.settings.PositionAbbrev.size()
                                     ? p.settings.PositionAbbrev[Ix(position)]
                                     : "";
      std::string line = numtext::RightField(abbrev, 3) + "  " +
                         numtext::Left(r.FirstName.trimmed() + " " + r.LastName.trimmed(), 20);
      numtext::PrintLine print;
      print << line;
      print.tab(26);
      for (double v :
           {static_cast<double>(s.Rebounds), static_cast<double>(s.Assists), static_cast<double>(s.Steals),
            static_cast<double>(s.BlockedShots), static_cast<double>(s.Points())}) {
        print << Figure(v, s.Games);
      }
      lines.push_back(print.str());
    }
  }
  return lines;
}

void PickTeam(Program& p, TeamChoice& c, Side side, int listIndex) {
  c.RosterLines[side].clear();
  ZQGAMECALLS::SetOffenseSide(p, Side::Visitor);
  ZQLOADTEAM::LeaveSlotCurrent(p, side);
  const std::vector<int>& list = c.ListTeamNumbers[side];
  const int team = listIndex >= 0 && Ix(listIndex) < list.size() ? list[Ix(listIndex)] : 0;
  p.teamSlots.SlotTeam[side] = static_cast<std::int16_t>(team);
  if (team == 0) return;
  ZQLOADTEAM::LeaveCurrentTeam(p, team);
  // The team comes from the folder its list shows; the open league stays the league.
  {
    const std::string league = p.folders.LeagueFolder;
    p.folders.LeagueFolder = c.TeamDir[side];
    try {
      ZQLOADTEAM::LoadTeam(p, side, team);
    } catch (...) {
      p.folders.LeagueFolder = league;
      throw;
    }
    p.folders.LeagueFolder = league;
  }
  const TeamRecord& t = p.league.Teams.at(Ix(team));
  ColoredLabel& label = c.TeamLabel[side];
  label.Caption = TeamCaption(p, team);
  const std::int32_t first = side == Side::Visitor ? t.RoadForeColor : t.HomeForeColor;
  const std::int32_t second = side == Side::Visitor ? t.RoadBackColor : t.HomeBackColor;
  label.ForeColor = first;
  label.BackColor = second;
  c.RosterBackColor[side] = first;
  c.RosterForeColor[side] = second;
  c.RosterLines[side] = RosterSummary(p, side);
  c.ScenarioPointsLabel[side] = label;
  FillSituationList(c, c.TeamLabel[Side::Visitor].Caption, c.TeamLabel[Side::Home].Caption);
}

}  // namespace ZQGameTeams2008
