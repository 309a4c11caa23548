#include "league/transactions/daily_lineups.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/setup/game_date.h"
#include "league/autoplay/autoplay_step.h"
#include "league/transactions/availability.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/player_record.h"
#include "storage/records/schedule_record.h"

namespace ZqDailyLineups {

namespace {

DailyLineupRecord& ListOf(Program& p, TeamSlot slot, int place) {
  return p.teamSlots.DailyLineups.at(
      static_cast<std::size_t>(slot.Number() * TeamSlots::kPlacesPerSlot + place));
}
const DailyLineupRecord& ListOf(const Program& p, TeamSlot slot, int place) {
  return p.teamSlots.DailyLineups.at(
      static_cast<std::size_t>(slot.Number() * TeamSlots::kPlacesPerSlot + place));
}

int GameCode(const ScheduleGameRecord& g) {
  return DailyDateCode(ZQAUTOPLAY::SeasonMonthOrder(g.Month), g.Day);
}
bool Plays(const ScheduleGameRecord& g, int team) { return g.Teams[1] == team || g.Teams[2] == team; }

// The team's games in schedule order, whatever their status.
std::vector<const ScheduleGameRecord*> TeamGames(const Program& p, int team) {
  std::vector<const ScheduleGameRecord*> games;
  const int count = p.league.ScheduleCount;
  for (int g = 1; g <= count && g < static_cast<int>(p.league.Schedule.size()); ++g) {
    const ScheduleGameRecord& game = p.league.Schedule[static_cast<std::size_t>(g)];
    if (Plays(game, team)) games.push_back(&game);
  }
  return games;
}

std::string TeamName(const Program& p, int team) {
  if (team < 0 || team >= static_cast<int>(p.league.Teams.size())) return "";
  return p.league.Teams[static_cast<std::size_t>(team)].City.trimmed();
}

std::string PositionText(const Program& p, int position) {
  return position >= 0 && position <= 5 ? p.settings.PositionAbbrev[static_cast<std::size_t>(position)] : "";
}

bool KeptOutByDates(const Program& p, const PlayerRecord& r, int code) {
  return p.league.LeagueRules.UseTransactionDates == 1 &&
         (ZQAVAIL::OutsideWindow(r, code) || ZQAVAIL::InInactivePeriod(r, code));
}

std::string DateText(const Program& p, int monthOrder, int day) {
  const std::string month =
      monthOrder >= 1 && monthOrder <= 12 ? p.phrases.MonthNames[static_cast<std::size_t>(monthOrder)] : "";
  return month + " " + std::to_string(day);
}

}  // namespace

const std::array<const char*, 6> kGridHeadings{"Today", "Pos",          "Player",
                                               "    G", "  Tot Active", "            Availability - Other"};
const std::array<int, 6> kGridWidths{600, 1100, 2100, 500, 950, 2650};

void AddDate(DailyLineupRecord& list, int code) {
  for (int k = 1; k <= 100; ++k) {
    if (list.InactiveDates[k] == 0) {
      list.InactiveDates[k] = static_cast<std::int16_t>(code);
      return;
    }
  }
}

void RemoveDate(DailyLineupRecord& list, int code) {
  for (int k = 1; k <= 100; ++k)
    if (list.InactiveDates[k] == code) list.InactiveDates[k] = 0;
}

CalendarDate FirstUnplayedGame(const Program& p, TeamSlot slot, int team) {
  CalendarDate date;
  const int slotTeam = p.teamSlots.SlotTeam[slot];
  date.Year = slotTeam >= 0 && slotTeam < static_cast<int>(p.league.Teams.size())
                  ? p.league.Teams[static_cast<std::size_t>(slotTeam)].SeasonYear
                  : 0;
  const ScheduleGameRecord* first = nullptr;
  for (const ScheduleGameRecord* g : TeamGames(p, team)) {
    if (g->Status.str() != "U" || g->Month < 1 || g->Month > 12) continue;
    if (first == nullptr || GameCode(*g) < GameCode(*first)) first = g;
  }
  if (first != nullptr) {
    date.Month = first->Month;
    date.Day = first->Day;
  }
  return date;
}

int AvailableCount(const Program& p, TeamSlot slot, int team, int code) {
  int count = 0;
  const bool dates = p.league.LeagueRules.UseTransactionDates == 1;
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& r = p.teamSlots.Player(slot, place);
    if (r.TeamNumber == team && ZQAVAIL::CanDress(r, ListOf(p, slot, place), dates, code)) ++count;
  }
  return count;
}

std::string DressedText(int count) { return "Available: " + std::to_string(count); }

GridView DisplayDailyGrid(Program& p, TeamSlot slot, int team, int month, int day) {
  GridView v;
  v.Caption = TeamName(p, team) + " Daily Lineups";
  GamePlanRecord& plan = p.teamSlots.GamePlans.at(static_cast<std::size_t>(team));
  if (plan.ActivateAdditionalPlayers > 1) plan.ActivateAdditionalPlayers = 1;
  v.AllowGmRosterChanges = plan.ActivateAdditionalPlayers == 1;

  setup::SetGameDate(p, month, day, ZQAUTOPLAY::SeasonMonthOrder(month));
  const GameState& game = p.session.game;
  const int code = DailyDateCode(game.CurrentMonthOrder, day);

  std::string opponent = "Opponent: NONE";
  const std::vector<const ScheduleGameRecord*> games = TeamGames(p, team);
  for (const ScheduleGameRecord* g : games) {
    if (g->Month != month || g->Day != day) continue;
    opponent = "Opponent: " + TeamName(p, g->Teams[1] == team ? g->Teams[2] : g->Teams[1]);
  }
  v.Opponent = " " + opponent + " ";

  // Rows from the most real-life games to the fewest, ordered by exchanges as listed.
  std::vector<std::pair<int, int>> rows;  // (place, real games)
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& r = p.teamSlots.Player(slot, place);
    if (r.TeamNumber == team) rows.emplace_back(place, +r.Stats[kRealSet].Games);
  }
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i; j < rows.size(); ++j)
      if (rows[j].second > rows[i].second) std::swap(rows[i], rows[j]);

  for (const auto& [place, realGames] : rows) {
    const PlayerRecord& r = p.teamSlots.Player(slot, place);
    const DailyLineupRecord& list = ListOf(p, slot, place);
    GridRow row;
    row.Place = place;
    row.Cells[0] = ZQAVAIL::OnDailyList(list, code) ? "N/A" : "X";
    row.Cells[1] = PositionText(p, r.PrimaryPosition);
    for (int position : {+r.SecondaryPosition, +r.SpotPosition})
      if (position > 0) row.Cells[1] += " " + PositionText(p, position);
    row.Cells[2] = r.LastName.trimmed() + ", " + r.FirstName.trimmed();
    row.Cells[3] = std::to_string(realGames);
    // "Tot Active": the team's scheduled games whose date is not on his list.
    int active = 0;
    for (const ScheduleGameRecord* g : games) active += ZQAVAIL::OnDailyList(list, GameCode(*g)) ? 0 : 1;
    row.Cells[4] = std::to_string(active);
    if (ZQAVAIL::IsInactive(r)) row.Cells[5] = "Inactive";
    if (KeptOutByDates(p, r, code)) {
      row.Cells[5] = "Not available on " + DateText(p, game.CurrentMonthOrder, day);
      row.Cells[0] = "---------------";
    }
    v.PlayerEntries.push_back(r.LastName.trimmed() + "," + r.FirstName.trimmed() + " " + row.Cells[1]);
    v.Rows.push_back(std::move(row));
  }
  v.Dressed = DressedText(AvailableCount(p, slot, team, code));
  v.AllActiveDate = "All Active - " + DateText(p, game.CurrentMonthOrder, day);
  v.AllInactiveDate = "All Inactive - " + DateText(p, game.CurrentMonthOrder, day);
  return v;
}

std::string ClickToday(Program& p, TeamSlot slot, RosterPlace place, int code, const std::string& cell) {
  if (place.Number() < 1 || place.Number() > 30) return cell;
  const PlayerRecord& r = p.teamSlots.Player(slot, place);
  const std::size_t start = cell.find_first_not_of(' ');
  if (start != std::string::npos && cell[start] == '-') {
    const std::string text = r.LastName.trimmed() + " is not available for this day!";
    p.prompts->Message(text, text);
    return cell;
  }
  DailyLineupRecord& list = ListOf(p, slot, place.Number());
  if (cell == "X")
    AddDate(list, code);
  else
    RemoveDate(list, code);
  return ZQAVAIL::OnDailyList(list, code) ? "N/A" : "X";
}

void ActivatePlayerSeason(Program& p, TeamSlot slot, int place) {
  if (place < 1 || place > 30) return;
  DailyLineupRecord& list = ListOf(p, slot, place);
  for (int k = 1; k <= 100; ++k) list.InactiveDates[k] = 0;
}

void InactivatePlayerSeason(Program& p, TeamSlot slot, RosterPlace place, int team) {
  if (place.Number() < 1 || place.Number() > 30) return;
  for (const ScheduleGameRecord* g : TeamGames(p, team))
    AddDate(ListOf(p, slot, place.Number()), GameCode(*g));
}

void AllActiveDate(Program& p, TeamSlot slot, int code) {
  for (int place = 1; place <= 30; ++place) RemoveDate(ListOf(p, slot, place), code);
}

void AllInactiveDate(Program& p, TeamSlot slot, int code) {
  for (int place = 1; place <= 30; ++place) AddDate(ListOf(p, slot, place), code);
}

bool AllActiveSeason(Program& p, TeamSlot slot) {
  const std::string question = "Activate all players for every game?";
  if (!p.prompts->AskYesNo(question, question)) return false;
  for (int place = 1; place <= 30; ++place) ActivatePlayerSeason(p, slot, place);
  return true;
}

bool AllInactiveSeason(Program& p, TeamSlot slot, int team) {
  const std::string question = "Inactivate all players for every game?";
  if (!p.prompts->AskYesNo(question, question)) return false;
  for (int place = 1; place <= 30; ++place) ActivatePlayerSeason(p, slot, place);
  for (const ScheduleGameRecord* g : TeamGames(p, team))
    for (int place = 1; place <= 30; ++place) AddDate(ListOf(p, slot, place), GameCode(*g));
  return true;
}

void SetAllowGmRosterChanges(Program& p, int team, bool allow) {
  p.teamSlots.GamePlans.at(static_cast<std::size_t>(team)).ActivateAdditionalPlayers = allow ? 1 : 0;
}

void Ok(Program& p, int team, bool useDailyLineups) {
  p.teamSlots.GamePlans.at(static_cast<std::size_t>(team)).UseDailyLineups = useDailyLineups ? 1 : 0;
}

bool UsesDailyLineups(const Program& p, int team) {
  return p.teamSlots.GamePlans.at(static_cast<std::size_t>(team)).UseDailyLineups == 1;
}

}  // namespace ZqDailyLineups
