#include "league/schedule/schedule_editor.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "base/numtext.h"
#include "base/record_file.h"
#include "engine/setup/game_choice.h"
#include "engine/setup/game_date.h"
#include "league/schedule/schedule_files.h"
#include "league/schedule/schedule_save.h"
#include "program/game_state.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/records/schedule_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "teams/team_left.h"

namespace ZQSCHEDULE {
namespace {

void Tell(Program& p, const std::string& text) { p.prompts->Message(text, text); }

// Season order of a calendar month: September 1 .. August 12.
int SeasonOrder(int month) { return month >= 9 ? month - 8 : month + 4; }

const TeamRecord& Team(const Program& p, int t) {
  static const TeamRecord kNone{};
  if (t < 0 || t >= static_cast<int>(p.league.Teams.size())) return kNone;
  return p.league.Teams[static_cast<std::size_t>(t)];
}

// The stored 20 characters of a team's name.
std::string_view StoredName(const TeamRecord& team) { return {team.City.bytes, sizeof team.City.bytes}; }

char StatusOf(const ScheduleGameRecord& game) { return game.Status.bytes[0]; }

int Games(const Program& p) { return std::clamp(p.league.ScheduleCount, 0, kMaxGames); }

// The team at list index `index` (0-based) of the team lists; 0 when there is none.
int TeamAt(const EditorState& s, int index) {
  if (index < 0 || index >= s.TeamListCount) return 0;
  return s.TeamOrder[static_cast<std::size_t>(index + 1)];
}

// A side's name in the grid, with its record after the game when it scored.
std::string SideText(const Program& p, const ScheduleGameRecord& game, Side side) {
  std::string text = numtext::RTrim(Team(p, game.Teams[SideNumber(side)]).City.str());
  if (game.Scores[SideNumber(side)] > 0) text += " (" + game.Records[SideNumber(side)].trimmed() + ")";
  return text;
}

}  // namespace

std::vector<std::string> ScheduleFileNames(const Program& p) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(p.folders.LeagueFolder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (numtext::UCase(name).find(".SKD") != std::string::npos && it->is_regular_file(ec))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = numtext::UCase(a), ub = numtext::UCase(b);
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

std::pair<int, int> EarliestUnplayedDate(const Program& p) {
  int bestOrder = 13, bestDay = 31;
  for (int g = 1; g <= Games(p); ++g) {
    const ScheduleGameRecord& game = p.league.Schedule[g];
    // A month outside 1..12 names no date and takes no part.
    if (StatusOf(game) != 'U' || game.Month < 1 || game.Month > 12) continue;
    const int order = SeasonOrder(game.Month);
    if (order < bestOrder || (order == bestOrder && game.Day <= bestDay)) {
      bestOrder = order;
      bestDay = game.Day;
    }
  }
  const int month = bestOrder == 13 ? 9 : (bestOrder + 8 > 12 ? bestOrder - 4 : bestOrder + 8);
  const int last = month == 2 ? 28 : (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
  return {month, std::min(bestDay, last)};
}

FileListView UpdateScheduleLists(Program& p) {
  FileListView view;
  view.files = ScheduleFileNames(p);
  view.enabled = ScheduleChoiceOpen(p);
  view.text = p.league.LeagueRules.ScheduleFile.trimmed();
  ZQLOAD::LoadSchedule(p);
  view.label = "File: " + numtext::UCase(view.text);
  const auto [month, day] = EarliestUnplayedDate(p);
  setup::SetGameDate(p, month, day, month);  // in the editor the month order holds the calendar month
  return view;
}

std::vector<std::string> BuildTeamLists(const Program& p, EditorState& s) {
  s.TeamListCount = 0;
  const auto& positions = p.league.DivisionTeamSlots;
  for (int pos = 1; pos <= kLeagueTeams; ++pos) {
    const int t = positions[static_cast<std::size_t>(pos)];
    if (t >= 1 && t <= kLeagueTeams && Team(p, t).InUse == 1)
      s.TeamOrder[static_cast<std::size_t>(++s.TeamListCount)] = t;
  }
  auto& order = s.TeamOrder;
  for (int i = 1; i <= s.TeamListCount; ++i) {
    for (int j = i + 1; j <= s.TeamListCount; ++j) {
      const auto ui = static_cast<std::size_t>(i), uj = static_cast<std::size_t>(j);
      if (StoredName(Team(p, order[uj])) < StoredName(Team(p, order[ui]))) std::swap(order[ui], order[uj]);
    }
  }
  std::vector<std::string> names;
  for (int i = 1; i <= s.TeamListCount; ++i)
    names.push_back(Team(p, order[static_cast<std::size_t>(i)]).City.str());
  return names;
}

std::vector<std::array<std::string, kGridColumns>> DisplaySked(Program& p, EditorState& s) {
  if (p.session.game.CurrentMonthOrder == 0) setup::SetGameDay(p, 10, 1);
  const GameState& date = p.session.game;
  std::vector<std::array<std::string, kGridColumns>> rows;
  rows.push_back({"Status", "Visitor", "", "Home", "", "Points", "Rebounds", "Assists",
                  "Location - click for 'neutral'"});
  s.GridRowGame.assign(1, 0);
  for (int g = 1; g <= Games(p); ++g) {
    ScheduleGameRecord& game = p.league.Schedule[g];
    if (game.Month != date.CurrentMonthOrder || game.Day != date.CurrentDay) continue;
    if (static_cast<int>(rows.size()) > kMaxGridRows) break;
    std::array<std::string, kGridColumns> row;
    switch (StatusOf(game)) {
      case 'D':
        row[0] = "Deleted";
        break;
      case 'P':
        row[0] = numtext::Str(static_cast<int>(game.Scores[1])) + "-" +
                 numtext::CStr(static_cast<int>(game.Scores[2]));
        if (game.Overtime == 1) row[0] += " (ot)";
        break;
      case 'N':
        row[0] = "Play Now";
        break;
      default:
        row[0] = "Unplayed";
        game.Status.set("U");
    }
    row[1] = SideText(p, game, Side::Visitor);
    row[2] = game.Coaches[1].str();
    row[3] = SideText(p, game, Side::Home);
    row[4] = game.Coaches[2].str();
    if (StatusOf(game) == 'P') {
      row[5] = game.PointsLeader.str();
      row[6] = game.ReboundsLeader.str();
      row[7] = game.AssistsLeader.str();
    }
    row[8] = game.Neutral == 1 ? "NEUTRAL COURT" : Team(p, game.Teams[2]).ArenaName.trimmed();
    rows.push_back(std::move(row));
    s.GridRowGame.push_back(g);
  }
  return rows;
}

std::optional<int> CalendarYear(Program& p, int calendarMonth) {
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& team = Team(p, t);
    if (team.InUse != 1 || team.SeasonYear <= 1900) continue;
    p.league.Schedule[1].SeasonYear = team.SeasonYear;
    return calendarMonth >= 7 ? team.SeasonYear : team.SeasonYear + 1;
  }
  return std::nullopt;
}

void UpdateCalendarDates(Program& p, EditorState& s, int calendarMonth, int day) {
  setup::SetGameDay(p, calendarMonth, day);
  s.FocusPending = true;
  try {
    ZQLOAD::SaveRules(p);
  } catch (const base::FileError& e) {
    Tell(p, std::string("The rules could not be written: ") + e.what());
  }
}

// The team chosen in one of the editor's team lists is left current, where the windows opened after the
// editor (the main menu's logo among them) find it.
namespace {
void LeaveEditedScheduleTeam(Program& p, int team) { ZQLOADTEAM::LeaveCurrentTeam(p, team); }
}  // namespace

TeamGamesView SkedTeamList_Click(Program& p, EditorState& s, int index) {
  const int team = TeamAt(s, index);
  if (team == 0) return {};
  LeaveEditedScheduleTeam(p, team);
  s.ListedTeam = team;
  return TeamGames(p, s);
}

TeamGamesView TeamGames(const Program& p, EditorState& s) {
  TeamGamesView view;
  s.BoxGames.assign(1, 0);
  const int team = s.ListedTeam;
  if (team == 0) return view;
  for (int g = 1; g <= Games(p); ++g) {
    const ScheduleGameRecord& game = p.league.Schedule[g];
    if (game.Teams[1] != team && game.Teams[2] != team) continue;
    if (static_cast<int>(view.lines.size()) >= kMaxBoxLines) break;
    const Side side = game.Teams[2] == team ? Side::Home : Side::Visitor;
    const Side other = Opposite(side);
    const int order = game.Month >= 1 && game.Month <= 12 ? SeasonOrder(game.Month) : 0;
    std::string day = numtext::CStr(static_cast<int>(game.Day));
    if (day.size() < 2) day += " ";
    view.lines.push_back(
        numtext::Left(p.phrases.MonthNames[static_cast<std::size_t>(order)], 3) + " " + day + " " +
        numtext::RightField(numtext::CStr(static_cast<int>(game.Scores[SideNumber(side)])), 3) +
        (side == Side::Visitor ? " @" : "  ") +
        numtext::RTrim(Team(p, game.Teams[SideNumber(other)]).City.str()) + " " +
        numtext::RightField(numtext::CStr(static_cast<int>(game.Scores[SideNumber(other)])), 3));
    s.BoxGames.push_back(g);
  }
  view.label = numtext::Str(static_cast<int>(view.lines.size())) + " Games Scheduled For " +
               Team(p, team).City.trimmed();
  return view;
}

void FavoriteTeamList_Click(Program& p, const EditorState& s, int index) {
  const int team = TeamAt(s, index);
  if (team == 0) return;
  LeaveEditedScheduleTeam(p, team);
  for (int g = 1; g <= Games(p); ++g) {
    ScheduleGameRecord& game = p.league.Schedule[g];
    for (Side side : kSides) {
      if (game.Teams[SideNumber(side)] == team) game.Coaches[SideNumber(side)].set("H");
    }
  }
}

GridAction Grid_Click(Program& p, const EditorState& s, int row, int column) {
  if (row < 1 || row >= static_cast<int>(s.GridRowGame.size())) return GridAction::Nothing;
  const int g = s.GridRowGame[static_cast<std::size_t>(row)];
  setup::ChooseScheduleGame(p, g);
  ScheduleGameRecord& game = p.league.Schedule[g];
  const bool played = StatusOf(game) == 'P';
  switch (column) {
    case 0:
      if (played) {
        Tell(p, "This game has already been played");
        return GridAction::Nothing;
      }
      if (StatusOf(game) == 'U') {
        game.Status.set("D");
      } else if (StatusOf(game) == 'D') {
        game.Status.set("U");
      }
      return GridAction::Redraw;
    case 2:
    case 4:
    case 8: {
      if (played) {
        Tell(p, "This game has been played");
        return GridAction::Nothing;
      }
      if (column == 8) {
        if (game.Neutral <= 1) game.Neutral = game.Neutral == 1 ? 0 : 1;
      } else {
        FixedText<1>& coach = game.Coaches[column / 2];
        if (coach.bytes[0] == 'C') {
          coach.set("H");
        } else if (coach.bytes[0] == 'H') {
          coach.set("C");
        }
      }
      return GridAction::Redraw;
    }
    default:
      return GridAction::BoxReport;
  }
}

bool AddGame(Program& p, const EditorState& s, int visitorIndex, int homeIndex) {
  const int visitor = TeamAt(s, visitorIndex), home = TeamAt(s, homeIndex);
  if (visitor == 0 || home == 0) {
    Tell(p, "You must select two teams for a game!");
    return false;
  }
  if (visitorIndex == homeIndex) {
    Tell(p, "You must select two different teams for a game!");
    return false;
  }
  if (p.session.game.CurrentMonthOrder == 0 || p.session.game.CurrentDay == 0) {
    Tell(p, "You must specify a Month and Day for this game!");
    return false;
  }
  if (Games(p) >= kMaxGames) {
    Tell(p, "The schedule holds " + std::to_string(kMaxGames) + " games, no more.");
    return false;
  }
  p.league.ScheduleCount = Games(p) + 1;
  ScheduleGameRecord& game = p.league.Schedule[p.league.ScheduleCount];
  game = ScheduleGameRecord{};
  game.Teams[1] = static_cast<std::int16_t>(visitor);
  game.Teams[2] = static_cast<std::int16_t>(home);
  game.Coaches[1].set("C");
  game.Coaches[2].set("C");
  game.Month = static_cast<std::uint8_t>(p.session.game.CurrentMonthOrder);
  game.Day = static_cast<std::uint8_t>(p.session.game.CurrentDay);
  game.Status.set("U");
  return true;
}

bool EraseSchedule(Program& p) {
  const std::string question = "Delete All Games From The Schedule?";
  if (!p.prompts->AskYesNoStop(question, question)) return false;
  p.league.ScheduleCount = 0;
  UnloadSortedSchedule(p);
  ZQLOAD::LoadSchedule(p);
  return true;
}

void SetAllCoaches(Program& p, bool human) {
  for (int g = 1; g <= Games(p); ++g) {
    for (Side side : kSides) p.league.Schedule[g].Coaches[SideNumber(side)].set(human ? "H" : "C");
  }
}

}  // namespace ZQSCHEDULE
