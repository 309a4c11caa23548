// The league web site: a folder "WEBSITE" in the league folder holding the home page INDEX.htm with the
// standings, and as chosen the record book, the leader boards, the team compare charts, one page per
// team and one per recent game. Every page shares one frame (its head, the BODY opened after the
// heading, and a second "</HEAD>" after the BODY closes); every text from the league is written with
// its HTML characters escaped.
#pragma once

#include <string>
#include <vector>

#include "reports/league/totals_grid.h"
#include "reports/team/team_grid_model.h"

struct BoxScoreRecord;
struct Program;
struct ScheduleGameRecord;

namespace ZQCREATEWEBSITE {

inline constexpr const char* kWebFolderName = "WEBSITE";
inline constexpr const char* kIndexPage = "INDEX.htm";
inline constexpr const char* kRecordsPage = "RECORDS.htm";
inline constexpr const char* kLeadersPage = "LEADERS.htm";
inline constexpr const char* kTeamChartsPage = "TeamCharts.htm";
inline constexpr const char* kFinished = "Website finished!";
inline constexpr const char* kWindowTitle = "Create Website";

// GameList's entries: "None", "Last 10" .. "Last 50" (10 times the position), "All Games".
inline constexpr const char* kGameChoices[] = {"None",    "Last 10", "Last 20",  "Last 30",
                                               "Last 40", "Last 50", "All Games"};
inline constexpr int kAllGames = 6;
// The most results "All Games" walks for box-score pages.
inline constexpr int kAllGamesLimit = 9999;

// What the window's boxes choose; the standings are always on the home page.
struct SiteChoices {
  bool TeamCompare = false;
  bool Leaders = false;
  bool Records = false;
  bool TeamPages = false;
  int GameList = 0;  // a position of kGameChoices
};

// Lines of a page being written: text is added to the open line, and a line is ended with what it adds.
class PageText {
 public:
  PageText& add(const std::string& s) {
    open_ += s;
    return *this;
  }
  void end(const std::string& s = std::string()) {
    lines_.push_back(open_ + s);
    open_.clear();
  }
  // The lines, the open line last when it holds text.
  std::vector<std::string> lines() const;

 private:
  std::vector<std::string> lines_;
  std::string open_;
};

// WebFolder: the league folder's "WEBSITE" (an existing folder of that name in any case).
std::string WebFolder(const Program& p);

// The pages' title: the league's trimmed name.
std::string SiteTitle(const Program& p);

// The shared head of INDEX.htm (index), RECORDS.htm, LEADERS.htm and TeamCharts.htm, through
// "<BASEFONT ...>": {title} in the TITLE element, after "</HEAD>" the H1 heading of {title} and `words`,
// a rule before the heading on the home page and one after it where `ruleAfter`, then the BODY.
void WriteFrameHead(PageText& out, const std::string& title, const std::string& words, bool index,
                    bool ruleAfter);
// The shared tail, from "</PRE>" on; `stamp` ("mm-dd-yyyy hh:mm:ss") in the ADDRESS element when given.
void WriteFrameTail(PageText& out, const std::string& stamp = std::string());

// Report lines copied into a page, escaped. With the heading rule, a line whose first nine characters
// after its blanks are "League Le" becomes a rule and a red H2 heading of the whole line, then an empty
// line. With the rule rule, a line whose first character after its blanks is "." becomes a rule.
void CopyReportLines(PageText& out, const std::vector<std::string>& lines);
void CopyWithHeadingRule(PageText& out, const std::vector<std::string>& lines);
void CopyWithRuleRule(PageText& out, const std::vector<std::string>& lines);

// "mm-dd-yyyy hh:mm:ss" of the local time now.
std::string TimeStampNow();

// The game text of a result: the visitor's trimmed name and score, `between`, the home side's; a score
// is written with a blank before it. A team number outside the team table gives no name.
std::string GameText(const Program& p, const ScheduleGameRecord& game, const std::string& between);

// An unquoted attribute value: `value` with its HTML characters escaped and its blanks URL-escaped.
std::string AttributeValue(const std::string& value);
// The page a recent game links to: its trimmed box file name without the last three characters, then
// "htm" (BOX12.BOX links BOX12.htm).
std::string BoxPageLink(const std::string& boxFile);

// INDEX.htm: the frame around the standings lines, the links of the chosen pages, the recent games
// (each linked to BoxPageLink of its box file) and the links of the teams in use.
std::vector<std::string> IndexPageLines(const Program& p, const SiteChoices& choices,
                                        const std::vector<std::string>& standings, const std::string& stamp);

// RecordshtmL: the individual records report of the book last chosen (RecordsFolder) in the frame.
std::vector<std::string> RecordsPageLines(Program& p);
// LeadershtmL: the leader boards of the replay statistics of all teams in the frame (the leader
// boards' players loaded for it and emptied after).
std::vector<std::string> LeadersPageLines(Program& p);

// A league reports table as text: column 0 cut to 11 characters, the others right-aligned in 7 for
// "AVE", "PTS", "AVG", 8 for "PTS/100" and 5 for any other heading.
std::vector<std::string> TotalsGridText(const ZQLEAGUEREPORTS::TotalsGrid& grid);
// BuildTeamCompare: the "Team" and "Opponent" tables of all teams, each sorted on its last column,
// highest first, in the frame.
std::vector<std::string> TeamComparePageLines(Program& p);

// PrintTeamGRID: a team reports grid as text, column 0 left out: column 1 in 12 characters, the others
// right-aligned in 3 for "BK", 4 for "AGE", 6 for "AVG" and 5 for any other heading.
std::vector<std::string> TeamGridText(const ZQTEAMREPORTS::GridModel& grid);

// The teams in use ordered by name with the exchange sort of the home page (character codes, as the
// names are given by `name`).
std::vector<int> TeamsByName(const Program& p, bool storedNames);

// TeamhtmL for one team: loads it into slot 1 and gives its page, the stats, per-48, game-average and
// ratings grids as text, under the logo that its record names.
std::vector<std::string> TeamPageLines(Program& p, int team);

// BoxScoreshtmL for one game: the page of result `game` from its box record's text lines.
std::vector<std::string> BoxPageLines(const Program& p, const ScheduleGameRecord& game,
                                      const BoxScoreRecord& box);

// Command1_Click's build: every page chosen written into the web folder, then "Website finished!".
// A folder, report or page that cannot be read or written is told instead, and the build ends there.
// Gives whether the site was finished.
bool BuildWebsite(Program& p, const SiteChoices& choices);

}  // namespace ZQCREATEWEBSITE
