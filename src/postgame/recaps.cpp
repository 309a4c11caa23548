#include "postgame/recaps.h"

#include <algorithm>
#include <string_view>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "engine/setup/game_choice.h"
#include "engine/setup/game_date.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_html.h"
#include "storage/report_output/report_router.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "teams/team_loader.h"

namespace ZqGameRecaps {

namespace {

using postgame::Ix;

const std::string kRule(132, '_');

std::string_view StoredName(const TeamRecord& t) { return {t.City.bytes, sizeof t.City.bytes}; }

const TeamRecord* TeamAt(const Program& p, int team) {
  if (team < 1 || team >= static_cast<int>(p.league.Teams.size())) return nullptr;
  return &p.league.Teams[Ix(team)];
}

std::string TeamName(const Program& p, int team) {
  const TeamRecord* t = TeamAt(p, team);
  return t == nullptr ? std::string() : t->City.trimmed();
}

// The season month order of a calendar month: September is 1, August 12.
int MonthOrder(int month) { return month >= 9 ? month - 8 : month + 4; }

// The number in the last two characters of a leader text ("Smith 12" gives 12).
int LeaderCount(const std::string& text) { return static_cast<int>(numtext::Val(numtext::Right(text, 2))); }

// Opens the recap file with the desktop.
void OpenRecap(Program& p, const std::string& path) {
  if (!p.reportWindows) {
    p.prompts->ShowTextFile(path, "Game Recaps");
    return;
  }
  reports::OpenWithDesktop(p, path);
}

}  // namespace

std::string DefaultRecapName(const Program& p) {
  return "Recap-" + p.league.LeagueRules.LeagueName.trimmed() + " " + postgame::ComputerDateText();
}

std::string FileExtension(int fileType) { return fileType == 1 ? ".htm" : ".txt"; }

void ChooseFileType(Program& p, int fileType) {
  p.settings.QXsetup.RecapFileType = static_cast<std::uint8_t>(fileType == 1 ? 1 : 0);
  ZQLOAD::SaveSetup(p);
}

std::vector<TeamRow> TeamRows(const Program& p) {
  std::vector<int> teams;
  for (int team = 1; team <= kLeagueTeams; ++team) {
    const TeamRecord* t = TeamAt(p, team);
    if (t != nullptr && t->InUse == 1) teams.push_back(team);
  }
  // An exchange sort by the names as stored: each later row whose name sorts before row i's is swapped
  // with it.
  for (std::size_t i = 0; i < teams.size(); ++i) {
    for (std::size_t j = i + 1; j < teams.size(); ++j) {
      if (StoredName(p.league.Teams[Ix(teams[j])]) < StoredName(p.league.Teams[Ix(teams[i])]))
        std::swap(teams[i], teams[j]);
    }
  }
  std::vector<TeamRow> rows;
  for (int team : teams) rows.push_back({p.league.Teams[Ix(team)].City.rtrimmed(), team});
  return rows;
}

int SavedTeamRow(Program& p, int rowCount) {
  std::uint8_t& saved = p.league.LeagueRules.RecapChoice1;  // the team row last chosen
  if (saved >= rowCount) saved = 0;
  return saved;
}

std::vector<GameRow> BuildBoxList(Program& p, int team) {
  ZQLOAD::LoadScores(p);
  std::vector<GameRow> rows;
  for (int i = p.league.ResultCount; i >= 1 && static_cast<int>(rows.size()) < kMostGameRows; --i) {
    const ScheduleGameRecord& r = p.league.Results[Ix(i)];
    const int visitor = r.Teams[1], home = r.Teams[2];
    auto inLeague = [](int t) { return t >= 1 && t <= kLeagueTeams; };
    const bool listed = team == 0 ? inLeague(visitor) || inLeague(home) : visitor == team || home == team;
    if (!listed) continue;
    const int month = r.Month;
    // The game date is left at the month of the last game listed.
    setup::SetGameMonthFromCalendar(p, month);
    const std::string monthName =
        month >= 1 && month <= 12 ? p.phrases.MonthNames[Ix(MonthOrder(month))] : std::string();
    const std::string text = monthName + " " + numtext::RightField(std::to_string(r.Day), 2) + " " +
                             TeamName(p, visitor) + numtext::Str(static_cast<int>(r.Scores[1])) + " " +
                             TeamName(p, home) + numtext::Str(static_cast<int>(r.Scores[2]));
    rows.push_back({text, r.BoxFile.trimmed()});
  }
  return rows;
}

std::vector<std::string> GameLeaderLines(const Program& p, const BoxScoreRecord& box, bool withBox) {
  const ScheduleGameRecord* entry = nullptr;
  const int count = std::min(p.league.ScheduleCount, kMaxGames);
  for (int i = 1; i <= count; ++i) {
    const ScheduleGameRecord& g = p.league.Schedule[Ix(i)];
    if (g.Teams[1] == box.TeamNumbers[1] && g.Teams[2] == box.TeamNumbers[2] && g.Day == box.GameDay &&
        g.Month == box.GameMonth && g.Scores[1] == box.FinalScore[1] && g.Scores[2] == box.FinalScore[2])
      entry = &g;
  }
  std::vector<std::string> lines;
  if (entry == nullptr) return lines;
  lines.push_back("  Scoring: " + entry->PointsLeader.trimmed());
  lines.push_back(" Rebounds: " + entry->ReboundsLeader.trimmed());
  lines.push_back("  Assists: " + entry->AssistsLeader.trimmed());
  // Blocks and steals are worth a row from three up; the count ends the trimmed text.
  const std::string blocks = entry->BlocksLeader.trimmed(), steals = entry->StealsLeader.trimmed();
  if (LeaderCount(blocks) >= 3) lines.push_back("   Blocks: " + blocks);
  if (LeaderCount(steals) >= 3) lines.push_back("   Steals: " + steals);
  if (withBox) lines.emplace_back();
  return lines;
}

std::vector<std::string> BoxBodyLines(const BoxScoreRecord& box) {
  std::vector<std::string> lines;
  for (int i = 6; i <= kBoxTextLines; ++i) {
    if (i < kBoxTextLines && numtext::Trim(box.TextLines[i + 1].str()).starts_with("Lead Changes")) continue;
    const std::string line = box.TextLines[i].str();
    lines.push_back(line);
    if (numtext::UCase(numtext::Trim(line)).starts_with("GAME MVP")) break;
  }
  return lines;
}

std::vector<std::string> RecapLines(Program& p, const RecapRequest& request) {
  std::vector<std::string> rows;
  BoxState& state = p.session.box;
  bool first = true;
  for (const std::string& boxFile : request.boxFiles) {
    // The game is restored from its box, and its two teams loaded into slots 1 and 2. A box file that
    // is missing or cannot be read ends the recap.
    setup::NameBoxFile(p, boxFile);
    // Kept (c): the load would create a missing box file empty and print its blank head lines as a game.
    if (!base::PathExists(postgame::LeagueFile(p, boxFile)))
      throw base::FileError("missing box file " + boxFile);
    if (!ZQBOXTOOLS::LoadBoxScore(p)) throw base::FileError("unreadable box file " + boxFile);
    for (Side side : kSides) {
      const int team = p.teamSlots.SlotTeam[side];
      p.teamSlots.CurrentTeam = team;
      ZQLOADTEAM::LoadTeam(p, side, team);
    }
    const BoxScoreRecord& box = state.BoxScores;
    if (first) {
      rows.emplace_back();
      rows.push_back(kRule);
      first = false;
    }
    for (int i = 1; i <= 5; ++i) rows.push_back(box.TextLines[i].str());
    rows.emplace_back();
    if (request.leaders) {
      for (std::string& line : GameLeaderLines(p, box, request.box)) rows.push_back(std::move(line));
    }
    if (request.box) {
      for (std::string& line : BoxBodyLines(box)) rows.push_back(std::move(line));
    }
    rows.push_back(kRule);
    rows.emplace_back();
  }
  return rows;
}

// The page frames the recap's rows in its tag rows, with no closing tag for the PRE block.
std::vector<std::string> HtmlRecapLines(const std::vector<std::string>& rows) {
  std::vector<std::string> page = {"<HTML>",  "<HEAD>", "<BASEFONT FACE=COURIER NEW>",
                                   "</HEAD>", "<BODY>", "<PRE>"};
  // Kept (d): unescaped, a team or player name from a league file holding markup would run as markup in
  // the page the browser opens; each row is escaped.
  for (const std::string& row : rows) page.push_back(reports::HtmlEscaped(row));
  page.insert(page.end(), {"</BODY>", "</HTML>"});
  return page;
}

RecapResult CreateRecapReport(Program& p, const RecapRequest& request, const std::function<void()>& busy) {
  if (numtext::CharCount(request.name) < 3) {
    p.prompts->Message("Please specify a recap file name!", "Please specify a recap file name!");
    return RecapResult::Refused;
  }
  if (request.boxFiles.empty()) {
    p.prompts->Message("You must select at least one game!", "Invalid Selection!");
    return RecapResult::Refused;
  }
  if (busy) busy();
  const std::string fileName = numtext::Trim(request.name) + FileExtension(request.fileType);
  try {
    const std::string path = postgame::LeagueFile(p, fileName);
    if (base::FileLength(path) > 0 &&
        !p.prompts->AskYesNo("Overwrite existing file?", "Overwrite existing file?"))
      return RecapResult::Declined;
    const std::vector<std::string> rows = RecapLines(p, request);
    reports::WriteTextFile(path, request.fileType == 1 ? HtmlRecapLines(rows) : rows);
    OpenRecap(p, path);
  } catch (const base::FileError&) {
    p.prompts->Message("Invalid file name or missing box file! Path not required. Text file name only!",
                       "Invalid File Name!");
    return RecapResult::Failed;
  }
  return RecapResult::Written;
}

void SaveChoices(Program& p, int teamRow, bool leaders, bool box) {
  RulesRecord& r = p.league.LeagueRules;
  // The team row is kept in a byte: a row past 255 is kept as "All Teams".
  r.RecapChoice1 = static_cast<std::uint8_t>(teamRow >= 0 && teamRow <= 255 ? teamRow : 0);
  r.RecapChoice2 = leaders ? 1 : 0;
  r.RecapChoice3 = box ? 1 : 0;
  ZQLOAD::SaveRules(p);
}

}  // namespace ZqGameRecaps
