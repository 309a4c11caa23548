#include "reports/leaders/key_reports.h"

#include <algorithm>
#include <cstring>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/leaders/leader_values.h"
#include "storage/records/setup_record.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/setup_file.h"

namespace ZQLEADERBOARD {

// --- report text ---

ReportText& ReportText::text(const std::string& s) {
  line_ += s;
  return *this;
}

ReportText& ReportText::tab(int column) {
  const std::size_t target = column < 1 ? 1 : static_cast<std::size_t>(column);
  if (numtext::CharCount(line_) + 1 > target) endLine();
  const std::size_t at = numtext::CharCount(line_) + 1;
  if (at < target) line_.append(target - at, ' ');
  return *this;
}

void ReportText::endLine() {
  lines_.push_back(line_);
  line_.clear();
}

std::vector<std::string> ReportText::lines() const {
  std::vector<std::string> all = lines_;
  if (!line_.empty()) all.push_back(line_);
  return all;
}

namespace {

// The last 5 characters of three blanks and `text`: short texts right-aligned in 5.
std::string R5(const std::string& text) { return numtext::Right("   " + text, 5); }

// "1 " .. "50": the number text of a rank in two characters.
std::string RankText(int j) { return numtext::Right("  " + numtext::Str(j), 2); }

std::string PlayerLead(const Program& p, int place) {
  const PlayerRecord& pl = leaders::PlayerAt(p, place);
  std::string abbreviation = "   ";
  if (pl.TeamNumber >= 0 && pl.TeamNumber < kTeamNumbers)
    abbreviation = p.league.Teams[static_cast<std::size_t>(pl.TeamNumber)].Abbreviation.str();
  return numtext::Left(pl.ShortName.str(), 12) + " " + abbreviation + "  ";
}

bool Included(const std::vector<std::int16_t>& teams, int team) {
  return team >= 0 && team < static_cast<int>(teams.size()) && teams[static_cast<std::size_t>(team)] == 1;
}

// Enters (value, place) into ranks 1..n when it beats the last rank, and reorders the ranks.
template <class Values, class Players>
void Enter(Values& values, Players& players, int n, double value, int place) {
  if (n < 1 || !(value > values[static_cast<std::size_t>(n)])) return;
  players[static_cast<std::size_t>(n)] = place;
  values[static_cast<std::size_t>(n)] = value;
  for (int a = 1; a <= n; ++a) {
    for (int b = a; b <= n; ++b) {
      if (values[static_cast<std::size_t>(a)] < values[static_cast<std::size_t>(b)]) {
        std::swap(values[static_cast<std::size_t>(a)], values[static_cast<std::size_t>(b)]);
        std::swap(players[static_cast<std::size_t>(a)], players[static_cast<std::size_t>(b)]);
      }
    }
  }
}

int ClampReport(int report) { return std::clamp(report, 1, kReports); }

// A value of a section cell as its statistic's kind prints it.
std::string SectionValueText(const std::string& name, double v) {
  const std::string upper = numtext::UCase(name);
  enum { Plain, One, Three } kind = Plain;
  if (leaders::EndsWith(upper, "/48")) kind = One;
  if (leaders::EndsWith(upper, "/GAME")) kind = One;
  if (leaders::EndsWith(upper, "%")) kind = Three;
  if (leaders::EndsWith(upper, "PERCENTAGE")) kind = Three;
  for (const char* start : {"Field Goal%", "Free Throw%", "Three Point%"})
    if (name.rfind(start, 0) == 0) kind = Three;
  for (const char* start : {"Tendex", "Player Efficiency Rating"})
    if (name.rfind(start, 0) == 0) kind = One;
  if (kind == One) return R5(numtext::Format(v, "##.0")) + " ";
  if (kind == Three) {
    std::string text = numtext::CStr(numtext::Val(numtext::Format(v, "#.000")));
    if (v == 1) text = "1.000";
    if (v == 0) text = ".000";
    if (text.size() < 4) text = numtext::Left(text + "000", 4);
    return text;
  }
  return numtext::Right(R5(numtext::Str(v)), 5) + " ";
}

}  // namespace

// Entry 0 is every team number 1..720; division d the twelve numbers 12(d - 1) + 1 .. 12d.
std::vector<std::int16_t> TeamsOfChoice(int entry) {
  std::vector<std::int16_t> teams(kTeamNumbers, 0);
  const int first = entry == 0 ? 1 : 12 * (entry - 1) + 1;
  const int last = entry == 0 ? kLeagueTeams : 12 * entry;
  for (int team = first; team <= last; ++team) teams[static_cast<std::size_t>(team)] = 1;
  return teams;
}

// --- primary list ---

void BuildMain(Program& p, int set, int report, int category, const std::vector<std::int16_t>& teamIncluded,
               ReportText& out) {
  const SetupRecord& s = p.settings.QXsetup;
  report = ClampReport(report);
  if (category < 1 || category > 5) return;
  const std::string title = kPrimaryCategories[category];
  const int n = std::min(5 * s.LeaderMainChoice[report], 50);
  std::array<double, 51> values{};
  std::array<int, 51> players{};
  for (int i = 1; i <= p.league.AllPlayersCount; ++i) {
    const PlayerRecord& pl = leaders::PlayerAt(p, i);
    const StatLine l = pl.Stats[set];
    const int team = pl.TeamNumber;
    if (!Included(teamIncluded, team) || team < 1 || team > kLeagueTeams) continue;
    if (pl.BaseYear == 0 || pl.BaseYear > 2050 || l.FieldGoalsAttempted < 0 || l.FreeThrowsAttempted < 0)
      continue;
    const TeamRecord& record = p.league.Teams[static_cast<std::size_t>(team)];
    double reference = 0;
    if (set == 2) {
      reference = record.Wins + record.Losses + 1;
    } else if (record.TeamType.str() == "C") {
      reference = 30;
    } else {
      reference = 0.85 * leaders::EraGames(p, pl, false) + 1;
    }
    if (l.Games < 0.7 * reference || l.Games == 0 || l.FieldGoalsAttempted > 5000) continue;
    const double g = l.Games;
    double value = 0;
    switch (category) {
      case 1:
        value = l.Points() / g;
        break;
      case 2:
        value = l.Rebounds / g;
        break;
      case 3:
        value = l.Assists / g;
        break;
      case 4:
        value = l.Steals / g;
        break;
      case 5:
        value = l.BlockedShots / g;
        break;
    }
    Enter(values, players, n, value, i);
  }

  // The list: the header, then one line per filled rank.
  static const char* const kHeaders[6] = {"",
                                          " G    FG    FT   Pts   Avg",
                                          " G   Off   Def   Tot   Avg",
                                          " G   Ast   Avg",
                                          " G    ST   Avg",
                                          " G    BK   Avg"};
  out.text("   " + title).tab(25).text(kHeaders[category]).endLine();
  for (int j = 1; j <= n; ++j) {
    const int place = players[static_cast<std::size_t>(j)];
    if (place == 0) continue;
    const StatLine l = leaders::PlayerAt(p, place).Stats[set];
    std::string line = RankText(j) + " " + PlayerLead(p, place) + R5(numtext::Str(l.Games)) + " ";
    auto count = [&line](int x) { line += R5(numtext::Str(x)) + " "; };
    switch (category) {
      case 1:
        count(l.FieldGoalsMade);
        count(l.FreeThrowsMade);
        count(l.Points());
        break;
      case 2:
        count(l.OffensiveRebounds);
        count(l.Rebounds - l.OffensiveRebounds);
        count(l.Rebounds);
        break;
      case 3:
        count(l.Assists);
        break;
      case 4:
        count(l.Steals);
        break;
      case 5:
        count(l.BlockedShots);
        break;
    }
    line += R5(numtext::Format(values[static_cast<std::size_t>(j)], "##.0"));
    out.text(line).endLine();
  }
}

// --- sections ---

KeySections BuildSubs(Program& p, const LeaderBoardsState& t, int set, int report,
                      const std::vector<std::int16_t>& teamIncluded, ReportText& out) {
  report = ClampReport(report);
  KeySections sections;
  const SetupRecord& s = p.settings.QXsetup;
  const int n = std::min(5 * s.LeaderSubChoice[report], 50);
  for (int i = 1; i <= p.league.AllPlayersCount; ++i) {
    const PlayerRecord& pl = leaders::PlayerAt(p, i);
    if (!Included(teamIncluded, pl.TeamNumber) || pl.BaseYear < 1 || pl.BaseYear > 2050) continue;
    for (int c = 1; c <= kCells; ++c) {
      const int category = s.LeaderLayoutColumns(report, c);
      if (category == 0) continue;
      const double value = FindTestVal(p, t, i, set, category);
      Enter(sections.SectionValues[static_cast<std::size_t>(c)],
            sections.SectionPlayers[static_cast<std::size_t>(c)], n, value, i);
    }
  }
  PrintSubs(p, report, sections, out);
  return sections;
}

void PrintSubs(const Program& p, int report, const KeySections& sections, ReportText& out) {
  report = ClampReport(report);
  const SetupRecord& s = p.settings.QXsetup;
  const int n = std::min(5 * s.LeaderSubChoice[report], 50);
  auto name = [&p](int category) {
    return category >= 0 && category <= 400 ? p.settings.StatisticNames[static_cast<std::size_t>(category)]
                                            : std::string();
  };
  for (int c = 1; c <= kCells; c += 3) {
    const int s1 = s.LeaderLayoutColumns(report, c), s2 = s.LeaderLayoutColumns(report, c + 1),
              s3 = s.LeaderLayoutColumns(report, c + 2);
    if (s1 + s2 + s3 == 0) continue;
    out.endLine();
    out.text("   " + name(s1)).tab(32).text(name(s2)).tab(61).text(name(s3)).endLine();
    for (int j = 1; j <= n; ++j) {
      for (int k = 0; k <= 2; ++k) {
        const int cell = c + k;
        const int place =
            sections.SectionPlayers[static_cast<std::size_t>(cell)][static_cast<std::size_t>(j)];
        if (place == 0) continue;
        out.tab(29 * k);
        out.text(RankText(j) + " " + PlayerLead(p, place));
        out.text(SectionValueText(
            name(s.LeaderLayoutColumns(report, cell)),
            sections.SectionValues[static_cast<std::size_t>(cell)][static_cast<std::size_t>(j)]));
        if (k == 2) out.endLine();
      }
    }
  }
}

// --- the window ---

namespace {

// Reads record 1 of the settings file into QXsetup as stored, when the file holds a whole record.
void ReadStoredSettings(Program& p) {
  const std::string path = base::ResolveCase(base::JoinPath(p.folders.ProgramFolder, kSetupFileName));
  if (base::FileLength(path) < sizeof(SetupRecord)) return;
  try {
    base::RecordFile file(path, kSetupRecordLength);
    SetupRecord record{};
    file.readRecord(1, record);
    p.settings.QXsetup = record;
  } catch (const base::FileError&) {
    // The settings in memory stay.
  }
}

std::string ReportName(const Program& p, int report) {
  return p.settings.QXsetup.LeaderLayoutNames[report].rtrimmed();
}

}  // namespace

void Load(Program& p, LeaderBoard& b) {
  SetupRecord& s = p.settings.QXsetup;
  b.KeyStat = 0;
  ReadStoredSettings(p);
  b.ReportNumber = ClampReport(s.LeaderLayout);
  if (s.LeaderStatSource != 1 && s.LeaderStatSource != 2) s.LeaderStatSource = 1;
  ChooseStatistics(p, b, s.LeaderStatSource - 1);
  b.TeamItems.assign(1, "All Teams");
  for (int d = 1; d <= kDivisions; ++d)
    b.TeamItems.push_back(p.league.LeagueRules.DivisionNames[d].rtrimmed());
  if (s.LeaderTeam > 36) s.LeaderTeam = 0;
  ChooseTeams(p, b, s.LeaderTeam);
  const int r = b.ReportNumber;
  if (s.LeaderSubChoice[r] > 10) s.LeaderSubChoice[r] = 1;
  b.SubList = s.LeaderSubChoice[r];
  if (s.LeaderMainChoice[r] > 10) s.LeaderMainChoice[r] = 1;
  b.MainList = s.LeaderMainChoice[r];
  if (s.LeaderDisplayChoice[r] > 10) s.LeaderDisplayChoice[r] = 1;
  // A stored category that names no entry shows "None" (and is kept as stored until one is chosen).
  b.MainDisplay = s.LeaderDisplayChoice[r] <= 5 ? s.LeaderDisplayChoice[r] : 0;
  b.ReportItems.clear();
  for (int n = 1; n <= kReports; ++n)
    b.ReportItems.push_back(std::to_string(n) + " " + p.settings.QXsetup.LeaderLayoutNames[n].str());
  ChooseReport(p, b, b.ReportNumber - 1);
  b.KeyItems.assign(1, "Delete");
  for (int n = 1; n <= 299; ++n) {
    if (n >= 200 && n < 250) continue;
    const std::string& name = p.settings.StatisticNames[static_cast<std::size_t>(n)];
    if (!numtext::Trim(name).empty()) b.KeyItems.push_back(name);
  }
  DisplayKeyReport(p, b);
}

void Activate(Program& p, LeaderBoard& b) {
  ReadStoredSettings(p);
  DisplayKeyReport(p, b);
}

void DisplayKeyReport(Program& p, LeaderBoard& b) {
  SetupRecord& s = p.settings.QXsetup;
  const int r = b.ReportNumber;
  for (auto& row : b.Grid) row.fill(std::string());
  for (int i = 1; i <= kSections; ++i)
    b.Grid[static_cast<std::size_t>(i)][0] = "Section " + std::to_string(i);
  for (int j = 1; j <= 3; ++j) b.Grid[0][static_cast<std::size_t>(j)] = "Column " + std::to_string(j);
  if (s.LeaderSubChoice[r] > 10) s.LeaderSubChoice[r] = 0;
  b.SubList = s.LeaderSubChoice[r];
  for (int section = 1; section <= kSections; ++section) {
    for (int k = 1; k <= 3; ++k) {
      const int c = (section - 1) * 3 + k;
      int code = s.LeaderLayoutColumns(r, c);
      if (code < 0 || code > 300) {
        code = 0;
        s.LeaderLayoutColumns(r, c) = 0;
      }
      b.Grid[static_cast<std::size_t>(section)][static_cast<std::size_t>(k)] =
          p.settings.StatisticNames[static_cast<std::size_t>(code)];
    }
  }
  b.Frame2Caption = "Current Leader Report:" + ReportName(p, r);
  b.ReportText = numtext::Trim(ReportName(p, r));
}

void ChooseReport(Program& p, LeaderBoard& b, int entry) {
  b.ReportNumber = ClampReport(entry + 1);
  b.ReportText = numtext::Trim(ReportName(p, b.ReportNumber));
  p.settings.QXsetup.LeaderLayout = static_cast<std::uint8_t>(b.ReportNumber);
  DisplayKeyReport(p, b);
}

void RenameReport(Program& p, LeaderBoard& b, const std::string& name) {
  p.settings.QXsetup.LeaderLayoutNames[b.ReportNumber].set(name);
  b.ReportItems.clear();
  for (int n = 1; n <= kReports; ++n) b.ReportItems.push_back(p.settings.QXsetup.LeaderLayoutNames[n].str());
  ChooseReport(p, b, b.ReportNumber - 1);
}

void ChooseKeyStat(Program& p, LeaderBoard& b, int entry) {
  if (entry < 0 || entry >= static_cast<int>(b.KeyItems.size())) return;
  if (entry == 0) b.KeyStat = 0;
  const std::string& chosen = b.KeyItems[static_cast<std::size_t>(entry)];
  for (int n = 1; n <= 300; ++n) {
    if (p.settings.StatisticNames[static_cast<std::size_t>(n)] == chosen) b.KeyStat = n;
  }
}

void PressCell(Program& p, LeaderBoard& b, int row, int col, CellButton button) {
  if (b.ReportNumber < kDefaultReports + 1) {
    p.prompts->Message(kDefaultRefusal, kDefaultRefusal);
    return;
  }
  if (button == CellButton::Other || row < 1 || row > kSections || col < 1 || col > 3) return;
  p.settings.QXsetup.LeaderLayoutColumns(b.ReportNumber, (row - 1) * 3 + col) =
      static_cast<std::int16_t>(button == CellButton::Left ? b.KeyStat : 0);
  DisplayKeyReport(p, b);
}

void ClearGrid(Program& p, LeaderBoard& b) {
  if (b.ReportNumber < kDefaultReports + 1) {
    p.prompts->Message(kDefaultRefusal, kDefaultRefusal);
    return;
  }
  if (!p.prompts->AskYesNo("Clear this leader report?", "Clear this leader report?")) return;
  for (int c = 1; c <= kCells; ++c) p.settings.QXsetup.LeaderLayoutColumns(b.ReportNumber, c) = 0;
  DisplayKeyReport(p, b);
}

void ChooseMainDisplay(Program& p, LeaderBoard& b, int entry) {
  if (entry < 0 || entry > 5) return;
  b.MainDisplay = entry;
  p.settings.QXsetup.LeaderDisplayChoice[b.ReportNumber] = static_cast<std::uint8_t>(entry);
}

void ChooseMainList(Program& p, LeaderBoard& b, int entry) {
  if (entry < 0 || entry > 10) return;
  b.MainList = entry;
  p.settings.QXsetup.LeaderMainChoice[b.ReportNumber] = static_cast<std::uint8_t>(entry);
}

void ChooseSubList(Program& p, LeaderBoard& b, int entry) {
  if (entry < 0 || entry > 10) return;
  b.SubList = entry;
  p.settings.QXsetup.LeaderSubChoice[b.ReportNumber] = static_cast<std::uint8_t>(entry);
}

void ChooseStatistics(Program& p, LeaderBoard& b, int entry) {
  if (entry < 0 || entry > 1) return;
  b.StatChoice = entry + 1;
  p.settings.QXsetup.LeaderStatSource = static_cast<std::uint8_t>(b.StatChoice);
}

void ChooseTeams(Program& p, LeaderBoard& b, int entry) {
  if (entry < 0 || entry > kDivisions) return;
  b.TeamIncluded = TeamsOfChoice(entry);
  b.TeamChoice = entry;
  p.settings.QXsetup.LeaderTeam = static_cast<std::uint8_t>(entry);
}

void Exit(Program& p) { ZQLOAD::WriteSetupAsHeld(p); }

bool BuildViewReport(Program& p, const LeaderBoardsState& t, LeaderBoard& b) {
  if (b.StatChoice == 1 && b.ReportNumber >= 5 && b.ReportNumber <= 7) {
    p.prompts->Message(kRealRefusal, kRealRefusal);
    return false;
  }
  ZQLOAD::WriteSetupAsHeld(p);
  ReportText out;
  out.text(kBanner).endLine();
  out.endLine();
  if (b.MainDisplay > 0) BuildMain(p, b.StatChoice, b.ReportNumber, b.MainDisplay, b.TeamIncluded, out);
  if (b.SubList > 0) BuildSubs(p, t, b.StatChoice, b.ReportNumber, b.TeamIncluded, out);
  try {
    reports::WriteReportFile(p, out.lines());
  } catch (const base::FileError& e) {
    // Kept (a), (c): the error would end the program, and the router would show the earlier report
    // file as this one.
    p.prompts->Message(std::string("The report could not be written: ") + e.what(), "Leader Boards");
    return false;
  }
  p.reports.ReportType = ReportKind::Leaders;
  return true;
}

}  // namespace ZQLEADERBOARD
