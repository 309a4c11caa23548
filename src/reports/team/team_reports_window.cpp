#include "reports/team/team_reports_window.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "folders/strategy_pictures.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/team/shown_team_slot.h"
#include "reports/team/team_box.h"
#include "reports/team/team_report_text.h"
#include "reports/team/team_scores.h"
#include "reports/team/team_side_grids.h"
#include "reports/team/team_stat_grid.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQTEAMREPORTS {

namespace {

using base::Ix;

constexpr const char* kWindowTitle = "Team Reports";

const TeamRecord& WindowTeam(const Program& p, int team) {
  return p.league.Teams.at(Ix(std::clamp(team, 0, kTeamNumbers - 1)));
}

std::string TabCaption(int tab) {
  return tab >= 0 && tab < static_cast<int>(kStatTabCaptions.size()) ? kStatTabCaptions[Ix(tab)] : "";
}

void TellFileError(Program& p, const base::FileError& e) { p.prompts->Message(e.what(), kWindowTitle); }

}  // namespace

void LeaveShownTeam(Program& p, int team) { ZQLOADTEAM::LeaveCurrentTeam(p, team); }

void LeaveShownSlot(Program& p) { ZQLOADTEAM::LeaveSlotCurrent(p, kShownTeamSlot); }

void LeaveShownTeamInSlotOne(Program& p, int team) {
  LeaveShownTeam(p, team);
  LeaveShownSlot(p);
  p.teamSlots.SlotTeam[kShownTeamSlot] = static_cast<std::int16_t>(team);
}

Window::Window(Program& p, Measures m) : p_(p), m_(m) {}

void Window::Form_Load() {
  line_ = 1;
  p_.teamReports.ShownTeam = 0;
  LeaveShownTeam(p_, 0);
  v_.CoachLabel.clear();
  v_.RecordLabel.clear();
  ShowTeamCaption("");
  v_.RealOption = true;
  p_.teamReports.RealOption = true;
  v_.Tab = 0;
  v_.TeamTab = 0;
  p_.teamReports.OneTeamOption = v_.OneTeamOption;
}

void Window::Form_Activate() {
  dashboard::HoldPaint(p_);
  if (p_.teamReports.TeamReportsSkipActivate == 1) return;
  const RulesRecord& rules = p_.league.LeagueRules;
  if (rules.HideRealStats == 1) {
    SelectComputerOption();
    line_ = 2;
  }
  v_.Playoffs = rules.PlayoffModule == 1;
  try {
    ZQLOAD::LoadAllTeams(p_);
  } catch (const base::FileError& e) {
    TellFileError(p_, e);
  }

  listedTeams_.assign(1, 0);
  for (int t = 1; t <= kLeagueTeams; ++t)
    if (p_.league.Teams[Ix(t)].InUse == 1) listedTeams_.push_back(t);
  const int count = static_cast<int>(listedTeams_.size()) - 1;
  // By name, the stored character codes compared, in an exchange sort (equal names keep the order it
  // leaves).
  const auto name = [this](int i) {
    const auto& city = p_.league.Teams[Ix(listedTeams_[Ix(i)])].City;
    return std::string_view(city.bytes, city.size());
  };
  for (int i = 1; i <= count; ++i)
    for (int j = i; j <= count; ++j)
      if (name(i) > name(j)) std::swap(listedTeams_[Ix(i)], listedTeams_[Ix(j)]);

  v_.TeamList.clear();
  v_.TeamListIndex = -1;
  for (int i = 1; i <= count; ++i) {
    const int team = listedTeams_[Ix(i)];
    const TeamRecord& t = p_.league.Teams[Ix(team)];
    std::string line = t.City.str();
    if (t.TeamType.str() == "C") {
      const int division = p_.league.TeamDivision[Ix(team)];
      const std::string divisionName =
          division >= 1 && division <= kDivisions ? rules.DivisionNames[division].trimmed() : std::string();
      if (divisionName.size() > 1) line = t.City.trimmed() + " - " + divisionName;
    }
    v_.TeamList.push_back(line);
  }
  // A league of one team lists it without choosing it.
  if (v_.TeamList.size() > 1) TeamList_Click(0);
  // The game line chosen before the window was left is chosen again when the new list has it.
  if (savedGameIndex_ > 0 && savedGameIndex_ < static_cast<int>(v_.BoxList.size()))
    v_.BoxListIndex = savedGameIndex_;
}

bool Window::LoadShownTeam(int team, bool withScores) {
  p_.teamReports.ShownTeam = team;
  LeaveShownTeamInSlotOne(p_, team);
  try {
    ZQLOADTEAM::LoadTeam(p_, kShownTeamSlot, team);
    if (withScores) ZQLOAD::LoadScores(p_);
  } catch (const base::FileError& e) {
    TellFileError(p_, e);
    return false;
  }
  return true;
}

void Window::TeamList_Click(int index) {
  if (index < 0 || index + 1 >= static_cast<int>(listedTeams_.size())) return;
  v_.TeamListIndex = index;
  LoadShownTeam(listedTeams_[Ix(index + 1)], true);
  DisplayTeam();
  DisplayScores();
}

void Window::SSTab1_Click(int tab) {
  v_.Tab = std::clamp(tab, 0, static_cast<int>(kStatTabCaptions.size()) - 1);
  if (p_.teamReports.ShownTeam == 0) return;
  lastSortColumn_ = p_.settings.QXsetup.TeamReportSortColumn[v_.Tab];
  DisplayTeam();
  DisplayScores();
}

void Window::OptionChosen() {
  if (p_.teamReports.ShownTeam == 0) return;
  savedTeamIndex_ = v_.TeamListIndex;
  p_.teamReports.TeamReportsSkipActivate = 1;
  DisplayTeam();
  DisplayScores();
  p_.teamReports.TeamReportsSkipActivate = 1;
}

void Window::RealOption_Click() {
  v_.RealOption = true;
  p_.teamReports.RealOption = true;
  OptionChosen();
}

void Window::ComputerOption_Click() {
  v_.RealOption = false;
  p_.teamReports.RealOption = false;
  OptionChosen();
}

// Choosing "Replay" from code runs its handler only when it was not chosen yet.
void Window::SelectComputerOption() {
  if (!v_.RealOption) return;
  ComputerOption_Click();
}

void Window::OneTeamOption_Click() {
  v_.OneTeamOption = true;
  p_.teamReports.OneTeamOption = true;
}

void Window::AllTeamsOption_Click() {
  v_.OneTeamOption = false;
  p_.teamReports.OneTeamOption = false;
}

void Window::ShowTeamCaption(std::string caption) {
  v_.TeamLabel = std::move(caption);
  p_.teamReports.TeamLabelCaption = v_.TeamLabel;
}

void Window::ShowTeamColours(const TeamRecord& t) {
  v_.LabelFore = t.RoadForeColor;
  v_.LabelBack = t.RoadBackColor;
  p_.teamReports.TeamLabelForeColor = v_.LabelFore;
  p_.teamReports.TeamLabelBackColor = v_.LabelBack;
}

void Window::DisplayCoachImage() {
  v_.CoachPicture = ZQDEFENSE::CoachPictureFile(p_, p_.teamReports.ShownTeam);
}

void Window::FillSideGrids(int team) {
  FillRosterList(p_, team, line_, m_.RosterWidth, v_.LabelBack, v_.RosterGrid);
  FillTeamGrid(p_, team, m_.SideGridWidth, v_.TeamGrid);
  FillHighLowGrid(p_, team, true, m_.SideGridWidth, v_.HighGrid);
  FillHighLowGrid(p_, team, false, m_.SideGridWidth, v_.LowGrid);
  for (GridModel* g : {&v_.TeamGrid, &v_.HighGrid, &v_.LowGrid}) {
    g->FixedFore = v_.LabelFore;
    g->FixedBack = v_.LabelBack;
  }
}

bool FillStatisticsGrid(Program& p, int team, int tab, int line, GridModel& grid) {
  const TeamRecord& t = p.league.Teams.at(Ix(std::clamp(team, 0, kTeamNumbers - 1)));
  // The candidates for rows: the team's players, and on the replay line those who left it.
  grid.ClearTexts();
  RosterScreenState& roster = p.roster;
  LeaveShownSlot(p);
  roster.RosterRowCount = 0;
  for (int place = 1; place <= 30; ++place) {
    const int number = p.teamSlots.Player(kShownTeamSlot, place).TeamNumber;
    if (number == team || (line == 2 && number == team + 1000))
      roster.RosterOrder[Ix(++roster.RosterRowCount)] = static_cast<std::int16_t>(place);
  }
  const int candidates = roster.RosterRowCount;
  // Nothing to list: the grid keeps its rows, columns and widths, every text emptied.
  if (candidates == 0) return false;
  grid.SetRows(candidates + 1);
  grid.widths.clear();
  grid.SetCols(2);
  grid.SetWidth(0, 0);
  grid.SetWidth(1, 1200);
  grid.Set(0, 1, t.City.str());
  const std::string caption = TabCaption(tab);
  const TabKind kind = KindOfCaption(caption);
  LayOutColumns(p, kind, grid);
  HideThreePointColumns(p, grid);
  if (kind == TabKind::TeamShooting) {
    FillTeamShooting(p, team, grid);
  } else {
    int r = 0;
    for (int k = 1; k <= candidates; ++k) {
      const int place = roster.RosterOrder[Ix(k)];
      const PlayerRecord& pl = p.teamSlots.Player(kShownTeamSlot, place);
      const bool ours = pl.TeamNumber == team || pl.TeamNumber == team + 1000;
      if (!ours || (line == 1 && pl.TeamNumber != team) || pl.Stats[line].Games == 0) continue;
      ++r;
      grid.SetRows(r + 1);
      grid.Set(r, 0, std::to_string(place));
      grid.Set(r, 1, pl.ShortName.trimmed());
      grid.Set(0, 0, numtext::UCase(caption));
      FillPlayerRow(p, kind, r, RosterPlace{place}, line, team, grid);
    }
  }
  return true;
}

void Window::DisplayTeam() {
  const int team = p_.teamReports.ShownTeam;
  if (team == 0) return;
  p_.teamReports.TeamReportsSkipActivate = 0;
  if (p_.league.LeagueRules.HideRealStats == 1) SelectComputerOption();
  line_ = v_.RealOption ? 1 : 2;

  TeamRecord& t = p_.league.Teams.at(Ix(std::clamp(team, 0, kTeamNumbers - 1)));
  // The logo: a file of the logo folder named by the record.
  v_.LogoPicture.clear();
  const std::string logo = t.LogoFile.rtrimmed();
  if (base::IsBareFileName(logo))
    v_.LogoPicture = base::ExistingPath(base::JoinPath(p_.folders.LogoFolder, logo));
  DisplayCoachImage();
  if (t.Wins + t.Losses == 0) {
    t.ShotAttempts.fill(0);
    t.ShotsMade.fill(0);
  }
  ShowTeamCaption(TeamCaption(p_, team, 3));
  ShowTeamColours(t);
  for (GridModel* g : {&v_.Grid, &v_.RosterGrid}) {
    g->FixedFore = v_.LabelFore;
    g->FixedBack = v_.LabelBack;
  }
  v_.AbbrevLabel = t.Abbreviation.trimmed();
  v_.BoxList.clear();
  v_.BoxListIndex = -1;

  v_.Tab = std::max(v_.Tab, 0);
  GridModel& grid = v_.Grid;
  // Nothing to list: the grid stays empty, and the small grids keep what they showed.
  if (!FillStatisticsGrid(p_, team, v_.Tab, line_, grid)) return;
  FillSideGrids(team);
  SortRosterList(v_.RosterGrid);

  // The tab's stored sort, then the header click's sorts twice, which leave the direction as it was.
  SetupRecord& setup = p_.settings.QXsetup;
  setup.TeamReportSortOrder[1] = 1;
  const int column = setup.TeamReportSortColumn[v_.Tab];
  if (column < grid.Cols()) grid.Col = column;
  const int order = setup.TeamReportSortOrder[v_.Tab];
  grid.Sort(grid.Col, order == 2);
  SortClick();
  SortClick();
}

void Window::Grid_Click(int row, int col) {
  GridModel& grid = v_.Grid;
  if (row < 0 || row >= grid.Rows() || col < 0 || col >= grid.Cols()) return;
  grid.Row = row;
  grid.Col = col;
  SortClick();
}

void Window::SortClick() {
  GridModel& grid = v_.Grid;
  if (grid.Row != 0 && grid.Row != 1) return;
  if (TabCaption(v_.Tab) == "Roster" && grid.Col == 3) grid.Col = 6;
  const int col = grid.Col;
  grid.Sort(col, col > 1);
  if (col == lastSortColumn_) grid.Sort(col, col <= 1);
  if (sortDirection_ == 1) {
    grid.Sort(col, true);
    sortDirection_ = 2;
  } else {
    grid.Sort(col, false);
    sortDirection_ = 1;
  }
  lastSortColumn_ = col;
  SetupRecord& setup = p_.settings.QXsetup;
  setup.TeamReportSortOrder[v_.Tab] = static_cast<std::uint8_t>(sortDirection_);
  setup.TeamReportSortColumn[v_.Tab] = static_cast<std::uint8_t>(std::clamp(col, 0, 255));
}

bool Window::RosterGrid_Click(int row) {
  const GridModel& roster = v_.RosterGrid;
  if (row <= 0 || row >= roster.Rows()) return false;
  p_.teamReports.TeamReportsSkipActivate = 1;
  savedGameIndex_ = v_.BoxListIndex;
  savedTeamIndex_ = v_.TeamListIndex;
  LeaveShownTeamInSlotOne(p_, p_.teamReports.ShownTeam);
  const int place = static_cast<int>(numtext::Val(roster.At(row, 3)));
  p_.roster.SelectedPlayer = static_cast<std::int16_t>(place >= 1 && place <= 30 ? place : 0);
  return p_.roster.SelectedPlayer != 0;
}

void Window::Command1_Click() {
  dashboard::ReleasePaint(p_);
  p_.teamReports.TeamReportsSkipActivate = 0;
  ZQLOAD::SaveSetup(p_);
}

void Window::Command2_Click() {
  savedTeamIndex_ = v_.TeamListIndex;
  p_.teamReports.TeamReportsSkipActivate = 1;
  ZQLOAD::SaveSetup(p_);
  std::string bytes;
  const std::string caption = TabCaption(v_.Tab);
  if (v_.OneTeamOption) {
    bytes = TeamReportBytes(TeamDiskStats(p_, v_.Grid, caption, p_.teamReports.ShownTeam, line_));
  } else {
    if (ShowAllTeamsBusy) ShowAllTeamsBusy(true);
    for (int k = 1; k < static_cast<int>(listedTeams_.size()); ++k) {
      if (!LoadShownTeam(listedTeams_[Ix(k)], false)) continue;
      DisplayTeam();
      TeamReportText part = TeamDiskStats(p_, v_.Grid, caption, p_.teamReports.ShownTeam, line_);
      // Two empty lines follow; the first of them ends an open last line.
      part.lines.push_back("");
      if (!part.openEnd) part.lines.push_back("");
      part.openEnd = false;
      bytes += TeamReportBytes(part);
    }
    if (ShowAllTeamsBusy) ShowAllTeamsBusy(false);
  }
  try {
    reports::WriteFileBytes(reports::ReportFilePath(p_), bytes);
  } catch (const base::FileError& e) {
    p_.prompts->Message(std::string("The report could not be written: ") + e.what(), kWindowTitle);
    p_.teamReports.TeamReportsSkipActivate = 1;
    return;
  }
  p_.reports.ReportType = v_.OneTeamOption ? ReportKind::TeamReport : ReportKind::TeamReportAll;
  ShowReport();
  p_.reports.ReportScrolled = 0;
  p_.teamReports.TeamReportsSkipActivate = 1;
}

void Window::ViewPrintGameScoreCommand_Click() {
  std::vector<std::string> lines;
  lines.push_back(WindowTeam(p_, p_.teamReports.ShownTeam).City.trimmed() + " Game Scores");
  lines.push_back(v_.HeaderLabel);
  for (const std::string& line : v_.BoxList) lines.push_back(line);
  try {
    reports::WriteReportFile(p_, lines);
  } catch (const base::FileError& e) {
    p_.prompts->Message(std::string("The report could not be written: ") + e.what(), kWindowTitle);
    return;
  }
  ShowReport();
  p_.reports.ReportScrolled = 0;
  if (!v_.BoxList.empty()) v_.BoxListIndex = 0;
}

// The report through the router. Only the report viewer is a window of the program shown over this one:
// its closing activates the window again (a report opened by the desktop's program does not); after
// DisplayTeam has cleared the mark, the list is built again and its first line chosen.
void Window::ShowReport() {
  const bool viewer = reports::ReportOutputCode(p_, p_.reports.ReportType) == 0;
  ZQMAINMENU::StatReportXXX(p_);
  if (viewer) Form_Activate();
}

void Window::BoxList_Click(int index) {
  v_.BoxListIndex = index >= 0 && index < static_cast<int>(v_.BoxList.size()) ? index : -1;
}

void Window::BoxList_DblClick(int index) {
  if (index < 0 || index >= static_cast<int>(v_.BoxList.size())) return;
  v_.BoxListIndex = index;
  if (index + 1 > playedGameLines_) return;
  savedTeamIndex_ = v_.TeamListIndex;
  p_.teamReports.TeamReportsSkipActivate = 1;
  savedGameIndex_ = index;
  ShowListedGameBox(p_, gameResultIndex_[Ix(index)]);
  v_.TeamListIndex = savedTeamIndex_;
  v_.BoxListIndex = savedGameIndex_;
  p_.teamReports.TeamReportsSkipActivate = 1;
}

void Window::DisplayScores() {
  const int team = p_.teamReports.ShownTeam;
  if (team == 0) return;
  try {
    ZQLOAD::ReadSchedule(p_);
  } catch (const base::FileError& e) {
    TellFileError(p_, e);
  }
  GameList list = BuildGameList(p_, team);
  v_.BoxList = std::move(list.lines);
  v_.BoxListIndex = -1;
  gameResultIndex_ = std::move(list.resultIndex);
  playedGameLines_ = list.playedLines;
  ShowTeamCaption(std::move(list.teamCaption));
  ShowTeamColours(WindowTeam(p_, team));
  v_.RecordLabel = std::move(list.recordCaption);
  v_.CoachLabel = std::move(list.coachCaption);
  if (list.headerSet) v_.HeaderLabel = std::move(list.headerCaption);
}

}  // namespace ZQTEAMREPORTS
