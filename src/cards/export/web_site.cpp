#include "cards/export/web_site.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "cards/export/web_standings.h"
#include "engine/control/setup_calls.h"
#include "postgame/box_tools.h"
#include "program/program.h"
#include "reports/leaders/key_reports.h"
#include "reports/league/leader_boards_load.h"
#include "reports/league/menu_reports.h"
#include "reports/team/team_reports_window.h"
#include "reports/team/team_stat_grid.h"
#include "storage/records/box_record.h"
#include "storage/records/schedule_record.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_html.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQCREATEWEBSITE {

namespace {

using base::Ix;
using reports::HtmlEscaped;

constexpr const char* kHeadingFont = "<FONT  COLOR=BLUE>";
constexpr const char* kCourierFont = "<FONT   FACE=COURIER NEW>";
constexpr const char* kSevenBlanks = "       ";

// A team's trimmed name; "" for a number outside the team table.
std::string TrimmedTeamName(const Program& p, int team) {
  if (team < 0 || team >= static_cast<int>(p.league.Teams.size())) return std::string();
  return p.league.Teams[Ix(team)].City.trimmed();
}

// The anchor of a page link: its start on a line of its own, the target and the text after.
void WriteLink(PageText& out, const std::string& target, const std::string& text, bool endLine) {
  out.end("<A HREF=");
  out.add(AttributeValue(target) + ">" + HtmlEscaped(text));
  if (endLine) out.end();
}

// The width of a column of the team compare text, by its heading.
std::size_t ChartWidth(const std::string& heading) {
  const std::string h = numtext::UCase(numtext::Trim(heading));
  if (h == "AVE" || h == "PTS" || h == "AVG") return 7;
  if (h == "PTS/100") return 8;
  return 5;
}

// The width of a column of a team page's grid text, by its heading.
std::size_t TeamGridWidth(const std::string& heading) {
  const std::string h = numtext::UCase(numtext::Trim(heading));
  if (h == "BK") return 3;
  if (h == "AGE") return 4;
  if (h == "AVG") return 6;
  return 5;
}

// The page title of a team: its trimmed name, and its trimmed nickname when that differs.
std::string TeamTitle(const TeamRecord& t) {
  const std::string name = t.City.trimmed();
  const std::string nickname = t.Nickname.trimmed();
  return nickname != name ? name + " " + nickname : name;
}

void WritePage(const std::string& folder, const std::string& name, const std::vector<std::string>& lines) {
  reports::WriteTextFile(base::ResolveCase(base::JoinPath(folder, name)), lines);
}

// The results a box-score page is written for, newest first: the result numbers within the choice's
// limit whose box file names begin with "BOX".
// The results the box pages walk, from the last back, at most the choice's limit of them.
std::vector<int> BoxPageWalk(const Program& p, int choice) {
  const int limit = choice == kAllGames ? kAllGamesLimit : 10 * choice;
  std::vector<int> walked;
  for (int r = p.league.ResultCount; r >= 1; --r) {
    if (static_cast<int>(walked.size()) >= limit) break;
    walked.push_back(r);
  }
  return walked;
}

}  // namespace

std::string AttributeValue(const std::string& value) {
  std::string out;
  for (char c : HtmlEscaped(value)) {
    // A blank is written as its URL escape.
    // Kept (d): a blank in a name from the league's files would end the unquoted value and add attributes.
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += '%';
      out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      out += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

std::string BoxPageLink(const std::string& boxFile) {
  const std::string name = numtext::Trim(boxFile);
  return name.substr(0, name.size() > 3 ? name.size() - 3 : 0) + "htm";
}

std::vector<std::string> PageText::lines() const {
  std::vector<std::string> all = lines_;
  if (!open_.empty()) all.push_back(open_);
  return all;
}

std::string WebFolder(const Program& p) {
  return base::ResolveCase(base::JoinPath(p.folders.LeagueFolder, kWebFolderName));
}

std::string SiteTitle(const Program& p) { return p.league.LeagueRules.LeagueName.trimmed(); }

void WriteFrameHead(PageText& out, const std::string& title, const std::string& words, bool index,
                    bool ruleAfter) {
  out.end("<htmL>");
  out.end("<HEAD>");
  out.end("<TITLE>" + HtmlEscaped(title) + "</TITLE>");
  out.end("</HEAD>");
  if (index) out.end("<HR>");
  out.end(kHeadingFont);
  out.end("<H1>" + HtmlEscaped(title + words) + "</H1>");
  out.end("</FONT>");
  if (ruleAfter) out.end("<HR>");
  out.end(kCourierFont);
  out.end("<BODY>");
  out.end("<PRE>");
  out.end("<BASEFONT FACE=COURIER NEW>");
}

void WriteFrameTail(PageText& out, const std::string& stamp) {
  out.end("</PRE>");
  out.end("</FONT>");
  out.end("<HR>");
  out.end("<ADDRESS>");
  if (!stamp.empty()) {
    out.end();
    out.end("           Last Updated:" + stamp);
  }
  out.end("</ADDRESS>");
  out.end("</BODY>");
  out.end("</HEAD>");
  out.end("</htmL>");
}

// Kept (d): a name from the league's files holding markup would run as HTML in the page; it is escaped.
void CopyReportLines(PageText& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out.end(HtmlEscaped(line));
}

void CopyWithHeadingRule(PageText& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (numtext::Left(numtext::LTrim(line), 9) == "League Le") {
      out.end("<HR>");
      out.end("<FONT COLOR=RED FACE=ARIAL>");
      out.end("<H2>  " + HtmlEscaped(line) + "</H2>");
      out.end("</FONT>");
      out.end();
    } else {
      out.end(HtmlEscaped(line));
    }
  }
}

// A dotted line becomes a rule followed by the copy's own line break, so an empty line follows it.
void CopyWithRuleRule(PageText& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (numtext::LTrim(line).rfind('.', 0) == 0) {
      out.end("<HR>");
      out.end();
    } else {
      out.end(HtmlEscaped(line));
    }
  }
}

std::string TimeStampNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%m-%d-%Y %H:%M:%S", &local);
  return text;
}

std::string GameText(const Program& p, const ScheduleGameRecord& game, const std::string& between) {
  return TrimmedTeamName(p, game.Teams[1]) + numtext::Str(static_cast<int>(game.Scores[1])) + between +
         TrimmedTeamName(p, game.Teams[2]) + numtext::Str(static_cast<int>(game.Scores[2]));
}

std::vector<int> TeamsByName(const Program& p, bool storedNames) {
  std::vector<int> order;
  std::vector<std::string> names;
  for (int team = 1; team <= kLeagueTeams; ++team) {
    const TeamRecord& t = p.league.Teams[Ix(team)];
    if (storedNames ? t.City.rtrimmed().empty() : t.InUse != 1) continue;
    order.push_back(team);
    names.push_back(storedNames ? t.City.str() : t.City.trimmed());
  }
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = i; j < order.size(); ++j) {
      if (names[i] > names[j]) {
        std::swap(names[i], names[j]);
        std::swap(order[i], order[j]);
      }
    }
  }
  return order;
}

std::vector<std::string> IndexPageLines(const Program& p, const SiteChoices& choices,
                                        const std::vector<std::string>& standings, const std::string& stamp) {
  PageText out;
  WriteFrameHead(out, SiteTitle(p), "", true, true);
  CopyReportLines(out, standings);

  if (choices.Records) {
    out.end("<HR>");
    WriteLink(out, kRecordsPage, "League Record Book", false);
    out.add("</A>");
  }
  out.add(kSevenBlanks);
  if (choices.Leaders) {
    WriteLink(out, kLeadersPage, "League Leaders", false);
    out.add("</A>");
  }
  out.add(kSevenBlanks);
  if (choices.TeamCompare) {
    WriteLink(out, kTeamChartsPage, "Team Charts", false);
    out.add("</A><HR>");
  }

  if (choices.GameList > 0) {
    out.end("<FONT  COLOR=BLUE FACE=ARIAL>");
    out.end("<H1>Recent Games</H1>");
    out.end("</FONT>");
    int listed = 0;
    for (int r = p.league.ResultCount; r >= 1; --r) {
      if (choices.GameList < kAllGames && listed >= 10 * choices.GameList) break;
      const ScheduleGameRecord& game = p.league.Results[Ix(r)];
      if (game.Status.str() == "U") continue;
      WriteLink(out, BoxPageLink(game.BoxFile.str()), GameText(p, game, " @ "), false);
      out.end("</A>");
      ++listed;
    }
    out.end("<HR>");
  }

  if (choices.TeamPages) {
    for (int team : TeamsByName(p, false)) {
      const TeamRecord& t = p.league.Teams[Ix(team)];
      std::string text = t.City.trimmed() + " ";
      if (t.Nickname.trimmed() != t.City.trimmed()) text += " " + t.Nickname.trimmed();
      text += "  " + t.Coach.trimmed();
      WriteLink(out, "TeamPage" + std::to_string(team) + ".htm", text, true);
      out.end("</A>");
    }
  }
  WriteFrameTail(out, stamp);
  return out.lines();
}

std::vector<std::string> RecordsPageLines(Program& p) {
  // The book of the folder the last records report chose (the all-time book after an all-time report).
  const std::vector<std::string> report = ZQMAINMENU::IndividualRecordsLines(p);
  reports::WriteReportFile(p, report);
  PageText out;
  WriteFrameHead(out, SiteTitle(p), " Records", false, true);
  CopyReportLines(out, report);
  WriteFrameTail(out);
  return out.lines();
}

std::vector<std::string> LeadersPageLines(Program& p) {
  ZQMAINMENU::PrepareLeaderBoards(p);
  ZQLEADERBOARD::LeaderBoard board;
  ZQLEADERBOARD::Load(p, board);
  ZQLEADERBOARD::ChooseStatistics(p, board, 1);
  ZQLEADERBOARD::ChooseTeams(p, board, 0);
  ZQLEADERBOARD::ReportText report;
  report.text(ZQLEADERBOARD::kBanner).endLine();
  report.endLine();
  ZQLEADERBOARD::BuildSubs(p, p.leaderBoards, board.StatChoice, board.ReportNumber, board.TeamIncluded,
                           report);
  ZQMAINMENU::EndLeaderBoards(p);
  reports::WriteReportFile(p, report.lines());
  PageText out;
  WriteFrameHead(out, SiteTitle(p), " Leaders", false, false);
  CopyWithHeadingRule(out, report.lines());
  WriteFrameTail(out);
  return out.lines();
}

std::vector<std::string> TotalsGridText(const ZQLEAGUEREPORTS::TotalsGrid& grid) {
  std::vector<std::string> lines;
  for (const std::vector<std::string>& row : grid.Cells) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      const std::string cell = numtext::Trim(row[c]);
      if (c == 0) {
        line += numtext::LeftField(cell, 11);
      } else {
        line += numtext::RightField(cell, ChartWidth(grid.Cells[0].size() > c ? grid.Cells[0][c] : ""));
      }
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> TeamComparePageLines(Program& p) {
  std::vector<std::string> report;
  for (const char* choice : {"Team", "Opponent"}) {
    ZQLEAGUEREPORTS::TotalsGrid grid;
    ZQLEAGUEREPORTS::DisplayGrid(p, grid, choice, ZQLEAGUEREPORTS::TeamsOfListEntry(p, 0));
    ZQLEAGUEREPORTS::SortTotals(grid, grid.Cols() - 1, true);
    for (std::string& line : TotalsGridText(grid)) report.push_back(std::move(line));
    report.emplace_back();
  }
  reports::WriteReportFile(p, report);
  PageText out;
  WriteFrameHead(out, SiteTitle(p), " Team Charts", false, false);
  CopyWithHeadingRule(out, report);
  WriteFrameTail(out);
  return out.lines();
}

std::vector<std::string> TeamGridText(const ZQTEAMREPORTS::GridModel& grid) {
  std::vector<std::string> lines;
  for (int r = 0; r < grid.Rows(); ++r) {
    std::string line;
    for (int c = 1; c < grid.Cols(); ++c) {
      const std::string cell = numtext::Trim(grid.At(r, c));
      line += c == 1 ? numtext::LeftField(cell, 12) : numtext::RightField(cell, TeamGridWidth(grid.At(0, c)));
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> TeamPageLines(Program& p, int team) {
  ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, team);
  // The team reports' statistics: replay ones when the league hides real ones, else the window's choice.
  const int line = p.league.LeagueRules.HideRealStats == 1 || !p.teamReports.RealOption ? 2 : 1;
  std::vector<std::string> report;
  for (int tab = 1; tab <= 4; ++tab) {
    ZQTEAMREPORTS::GridModel grid;
    ZQTEAMREPORTS::FillStatisticsGrid(p, team, tab, line, grid);
    // "Per 48" and "Game Avg" by their last column, highest first; "Stats" and "Ratings" by name.
    if (tab == 2 || tab == 3) {
      grid.Sort(grid.Cols() - 1, true);
    } else {
      grid.Sort(1, false);
    }
    for (std::string& text : TeamGridText(grid)) report.push_back(std::move(text));
    report.emplace_back();
    report.emplace_back();
  }
  reports::WriteReportFile(p, report);

  const TeamRecord& t = p.league.Teams[Ix(team)];
  const std::string title = HtmlEscaped(TeamTitle(t));
  PageText out;
  out.end("<htmL>");
  out.end("<HEAD>");
  out.end("<TITLE>" + title + "</TITLE></HEAD>");
  out.end("<IMG SRC=" + AttributeValue(t.LogoFile.trimmed()) + " Align = RIGHT HEIGHT = 100>");
  out.end(kHeadingFont);
  out.end("<H1>" + title + "    </H1></FONT>");
  out.end("<H1>" + HtmlEscaped(t.Coach.str()) + "</H1>");
  out.end("<HR>");
  out.end(kCourierFont);
  out.end("<BODY>");
  out.end("<PRE>");
  out.end("<BASEFONT FACE=COURIER NEW COLOR=NAVY>");
  CopyWithRuleRule(out, report);
  WriteFrameTail(out);
  return out.lines();
}

std::vector<std::string> BoxPageLines(const Program& p, const ScheduleGameRecord& game,
                                      const BoxScoreRecord& box) {
  PageText out;
  out.end("<htmL>");
  out.end("<HEAD>");
  out.end("<H1>" + HtmlEscaped(GameText(p, game, " ")) + "</H1>");
  out.end("<HR>");
  out.end(kCourierFont);
  out.end("<BODY>");
  out.end("<PRE>");
  out.end("<BASEFONT FACE=COURIER NEW COLOR=NAVY>");
  const int count = std::min<int>(box.TextLineCount, kBoxTextLines);
  for (int i = 1; i <= count; ++i) out.end(HtmlEscaped(box.TextLines[i].str()));
  WriteFrameTail(out);
  return out.lines();
}

bool BuildWebsite(Program& p, const SiteChoices& choices) {
  const std::string folder = WebFolder(p);
  std::string writing;  // the file being written, for the message when it fails
  const auto write = [&folder, &writing](const std::string& name, const std::vector<std::string>& lines) {
    writing = name;
    WritePage(folder, name, lines);
    writing.clear();
  };
  try {
    ZQLOAD::LoadScores(p);
    // A folder that cannot be made is passed over: the build goes on and its first page tells.
    base::EnsureFolder(folder);
    ZQLOAD::LoadAllTeams(p);
    ZQLOAD::LoadSchedule(p);
    const std::vector<std::string> standings = BuildWebStandings(p);
    write(kIndexPage, IndexPageLines(p, choices, standings, TimeStampNow()));
    if (choices.Records) write(kRecordsPage, RecordsPageLines(p));
    if (choices.Leaders) write(kLeadersPage, LeadersPageLines(p));
    if (choices.TeamCompare) write(kTeamChartsPage, TeamComparePageLines(p));
    if (choices.TeamPages) {
      for (int team : TeamsByName(p, true)) {
        // Each named team is left current in slot 1, in use or not; the last one stays current.
        ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p, team);
        const TeamRecord& t = p.league.Teams[Ix(team)];
        if (t.InUse != 1) continue;
        // The logo is copied beside the page when the record names one file of the logo folder.
        const std::string logo = t.LogoFile.trimmed();
        const std::string from =
            base::IsBareFileName(logo) ? base::ExistingPath(base::JoinPath(p.folders.LogoFolder, logo)) : "";
        if (!from.empty()) {
          writing = logo;
          base::CopyFileSafely(from, base::ResolveCase(base::JoinPath(folder, logo)));
          writing.clear();
        }
        write("TeamPage" + std::to_string(team) + ".htm", TeamPageLines(p, team));
      }
    }
    if (choices.GameList > 0) {
      // Each box is loaded as the box view loads it, restoring its game; the last name walked stays.
      for (int r : BoxPageWalk(p, choices.GameList)) {
        const ScheduleGameRecord& game = p.league.Results[Ix(r)];
        ZQGAMECALLS::SetBoxFileName(p, game.BoxFile.trimmed());
        if (p.session.possession.BoxFileName.rfind("BOX", 0) != 0) continue;
        // Kept (e): a box the loader cannot read leaves the last game's lines in the record, and its page
        // would show that other game.
        if (!ZQBOXTOOLS::LoadBoxScore(p)) continue;
        write("BOX" + std::to_string(r) + ".htm", BoxPageLines(p, game, p.session.box.BoxScores));
      }
    }
  } catch (const base::FileError& e) {
    const std::string what = writing.empty()
                                 ? std::string("The web site could not be built: ")
                                 : "The file " + base::JoinPath(folder, writing) + " could not be written: ";
    p.prompts->Message(what + e.what(), kWindowTitle);
    return false;
  }
  p.prompts->Message(kFinished, kFinished);
  return true;
}

}  // namespace ZQCREATEWEBSITE
