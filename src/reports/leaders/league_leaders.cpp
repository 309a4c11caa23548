#include "reports/leaders/league_leaders.h"

#include <algorithm>

#include "base/numtext.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/leaders/leader_values.h"
#include "storage/records/top40_record.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/setup_file.h"

namespace ZQLeaders2010 {

LeadersWindow::LeadersWindow() : Top40(std::make_unique<Top40Record>()) {}
LeadersWindow::~LeadersWindow() = default;

namespace {

// Paints a panel row in the colours of the highlighted team when `abbreviation` is its abbreviation.
void Highlight(const Program& p, const LeadersWindow& w, const std::string& abbreviation, PanelLabel& row) {
  const std::string a = numtext::UCase(numtext::Trim(abbreviation));
  if (a.empty() || a != numtext::UCase(numtext::Trim(w.HighlightText))) return;
  for (int team = 1; team <= kLeagueTeams; ++team) {
    const TeamRecord& record = p.league.Teams[static_cast<std::size_t>(team)];
    if (numtext::UCase(record.Abbreviation.trimmed()) != a) continue;
    row.BackColor = record.HomeForeColor;
    row.ForeColor = record.HomeBackColor;
  }
}

std::string Mid(const std::string& s, std::size_t from, std::size_t n) {
  return from < s.size() ? s.substr(from, n) : std::string();
}

}  // namespace

void DisplayLeadersByTab(Program& p, const LeaderBoardsState& t, LeadersWindow& w) {
  w.FormLoading = false;
  for (PanelLabel& row : w.MainLeaderLabel) row = PanelLabel{};
  SortOptionMain(p, t, w);
  for (PanelLabel& row : w.SecLabel) row = PanelLabel{};

  w.MainLeaderLabel[0].Caption = "     " + numtext::LeftField(w.Label3, 18) + w.Label4 + "  ";
  w.MainLeaderLabel[0].Bold = true;
  const int lines = std::min<int>(static_cast<int>(w.List1.size()), kPrimaryShown);
  for (int j = 1; j <= lines; ++j) {
    PanelLabel& row = w.MainLeaderLabel[static_cast<std::size_t>(j)];
    row.Caption = w.List1[static_cast<std::size_t>(j - 1)];
    Highlight(p, w, Mid(row.Caption, 18, 3), row);
  }

  int r = 0;
  for (int c = 0; c < static_cast<int>(w.List3.size()) && r < kSecondaryLabels; ++c) {
    w.List3Current = c;
    SortOptionSecondary2012(p, t, w, c);
    PanelLabel& title = w.SecLabel[static_cast<std::size_t>(r++)];
    title.Caption = w.List3[static_cast<std::size_t>(c)];
    title.Bold = true;
    if (w.List2.empty()) {
      r += 5;
      continue;
    }
    for (int k = 1; k <= 5; ++k, ++r) {
      if (k > static_cast<int>(w.List2.size()) || r >= kSecondaryLabels) continue;
      PanelLabel& row = w.SecLabel[static_cast<std::size_t>(r)];
      const std::string line = numtext::LTrim(w.List2[static_cast<std::size_t>(k - 1)]);
      row.Caption = numtext::RTrim(line);
      Highlight(p, w, Mid(line, 15, 3), row);
    }
  }

  w.ComputerOnlyVisible = false;
  if (w.StatChoice == 1 && (w.SelectedTab == 5 || w.SelectedTab == 6 || w.SelectedTab == 7)) {
    w.ComputerOnlyVisible = true;
    for (PanelLabel& row : w.MainLeaderLabel) row = PanelLabel{};
    for (PanelLabel& row : w.SecLabel) row = PanelLabel{};
  }
}

void Load(Program& p, LeadersWindow& w) {
  w.FormLoading = true;
  w.SelectedTab = 0;
  SetupRecord& s = p.settings.QXsetup;
  if (s.LeaderStatSource != 1 && s.LeaderStatSource != 2) s.LeaderStatSource = 1;
  w.StatChoice = s.LeaderStatSource;
  ZQLOAD::SaveSetup(p);
}

void Activate(Program& p, const LeaderBoardsState& t, LeadersWindow& w) {
  w.FormLoading = true;
  SetupRecord& s = p.settings.QXsetup;
  w.ConferenceItems.assign(1, "All Teams");
  for (int d = 1; d <= 24; ++d)
    w.ConferenceItems.push_back("Division:" + p.league.LeagueRules.DivisionNames[d].str());
  if (s.LeadersConferenceMarker != 99) {
    s.LeadersConferenceMarker = 99;
    s.LeadersConference = 0;
  }
  if (s.LeadersConference > 24) s.LeadersConference = 0;
  w.ConferenceChoice = s.LeadersConference;

  w.HighlightItems.assign(1, "-----");
  for (int team = 1; team <= kLeagueTeams; ++team) {
    const TeamRecord& record = p.league.Teams[static_cast<std::size_t>(team)];
    if (record.InUse == 1) w.HighlightItems.push_back(record.Abbreviation.str());
  }
  w.HighlightText = s.LeadersHighlight.trimmed();

  if (s.LeadersSecondary > 11) s.LeadersSecondary = 1;
  if (s.LeadersPrimary > 10) s.LeadersPrimary = 2;
  ZQLOAD::SaveSetup(p);
  w.FormLoading = false;
  DisplayLeadersByTab(p, t, w);
}

void ChooseTab(Program& p, const LeaderBoardsState& t, LeadersWindow& w, int tab) {
  if (tab < 0 || tab >= kTabCount) return;
  w.SelectedTab = tab;
  SortOptionMain(p, t, w);
  DisplayLeadersByTab(p, t, w);
}

void ChooseConference(Program& p, const LeaderBoardsState& t, LeadersWindow& w, int entry) {
  if (entry < 0 || entry >= static_cast<int>(w.ConferenceItems.size())) return;
  w.ConferenceChoice = entry;
  if (!w.FormLoading) DisplayLeadersByTab(p, t, w);
}

void ChooseStatistics(Program& p, const LeaderBoardsState& t, LeadersWindow& w, int entry) {
  if (entry < 0 || entry > 1) return;
  w.StatChoice = entry + 1;
  p.settings.QXsetup.LeaderStatSource = static_cast<std::uint8_t>(w.StatChoice);
  ZQLOAD::SaveSetup(p);
  if (!w.FormLoading) DisplayLeadersByTab(p, t, w);
}

void ChooseHighlight(Program& p, const LeaderBoardsState& t, LeadersWindow& w, const std::string& text) {
  w.HighlightText = text;
  p.settings.QXsetup.LeadersHighlight.set(numtext::Left(text, 3));
  ZQLOAD::SaveSetup(p);
  DisplayLeadersByTab(p, t, w);
}

void EditHighlight(LeadersWindow& w, const std::string& text) { w.HighlightText = text; }

void ChoosePrimaryLength(Program& p, int entry) {
  if (entry < 0 || entry > 10) return;
  p.settings.QXsetup.LeadersPrimary = static_cast<std::uint8_t>(entry);
  ZQLOAD::SaveSetup(p);
}

void ChooseSecondaryLength(Program& p, int entry) {
  if (entry < 0 || entry > 11) return;
  p.settings.QXsetup.LeadersSecondary = static_cast<std::uint8_t>(entry);
  ZQLOAD::SaveSetup(p);
}

void PrintLeagueLeaders(Program& p, LeadersWindow& w, std::vector<std::string>& lines) {
  p.reports.ReportType = ReportKind::Leaders;
  const SetupRecord& s = p.settings.QXsetup;
  const int n = s.LeadersPrimary <= 9 ? 5 * (s.LeadersPrimary + 1) : w.PrimaryRows;
  if (n < 1) {
    p.prompts->Message("You must print more than zero leaders!", "Invalid request");
    return;
  }
  numtext::PrintLine title;
  title << "     " + numtext::Trim(TabCaption(p, w.SelectedTab));
  title.tab(24) << w.Label4 << std::string(24, ' ') << w.Label4;
  lines.push_back(title.str());
  auto line = [&w](int k) {
    return k >= 1 && k <= static_cast<int>(w.List1.size()) ? w.List1[static_cast<std::size_t>(k - 1)]
                                                           : std::string();
  };
  const int rows = (n + 1) / 2;
  for (int r = 1; r <= rows; ++r)
    lines.push_back(line(r) + " " + (rows + r <= n ? line(rows + r) : std::string()));
  lines.emplace_back();

  const int secondary = 5 * s.LeadersSecondary;
  if (secondary < 1) return;
  for (int c = 0; c < static_cast<int>(w.List3.size()) && c < kSecondaryCategories; ++c) {
    w.List3Current = c;
    const std::string& name = w.List3[static_cast<std::size_t>(c)];
    lines.push_back("     " + name);
    const std::vector<std::string>& kept = w.SecondaryLines[static_cast<std::size_t>(c)];
    for (int place = 1; place <= secondary; ++place) {
      const std::string text =
          place < static_cast<int>(kept.size()) ? kept[static_cast<std::size_t>(place)] : std::string();
      if (numtext::Val(text) > 0 || leaders::EndsWith(name, "-High")) lines.push_back("  " + text);
    }
    lines.emplace_back();
  }
  lines.emplace_back();
}

std::vector<std::string> ViewCommandRoutine(Program& p, const LeaderBoardsState& t, LeadersWindow& w) {
  std::vector<std::string> lines;
  lines.push_back("  League Leaders:" + p.league.LeagueRules.LeagueName.trimmed() + " ");
  lines.emplace_back();
  for (int k = 1; k <= 10; ++k) {
    if (!w.LeaderCheck[static_cast<std::size_t>(k)]) continue;
    if (w.SelectedTab != k - 1) ChooseTab(p, t, w, k - 1);
    SortOptionMain(p, t, w);
    PrintLeagueLeaders(p, w, lines);
  }
  return lines;
}

void BuildViewReport(Program& p, const LeaderBoardsState& t, LeadersWindow& w) {
  ZQLOAD::SaveSetup(p);
  const std::vector<std::string> lines = ViewCommandRoutine(p, t, w);
  try {
    reports::WriteReportFile(p, lines);
  } catch (const base::FileError& e) {
    p.prompts->Message(std::string("The report could not be written: ") + e.what(), "Leader Boards");
  }
  p.reports.ReportType = ReportKind::Leaders;
}

}  // namespace ZQLeaders2010
