#include "league/autoplay/autoplay_selection.h"

#include "league/autoplay/autoplay_step.h"
#include "program/program.h"
#include "storage/records/schedule_record.h"
#include "storage/rules_file.h"

namespace ZQAUTOPLAY {

namespace {

int LastGame(const Program& p) {
  const int last = static_cast<int>(p.league.Schedule.size()) - 1;
  return p.league.ScheduleCount < last ? p.league.ScheduleCount : last;
}

// Each game for which `match` holds and whose status is `from` gets status `to`.
template <class Match>
void SetStatus(Program& p, Match match, const char* from, const char* to) {
  for (int g = 1; g <= LastGame(p); ++g) {
    ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(g)];
    if (e.Status.str() == from && match(e)) e.Status = to;
  }
}

int TeamAt(const Program& p, int position) {
  const std::vector<int>& teams = p.autoplay.TeamListNumbers;
  const int k = position + 1;
  return k >= 1 && k < static_cast<int>(teams.size()) ? teams[static_cast<std::size_t>(k)] : 0;
}

bool Plays(const ScheduleGameRecord& e, int team) {
  return team > 0 && (e.Teams[1] == team || e.Teams[2] == team);
}

std::string MonthName(const Program& p, int month) {
  const int order = SeasonMonthOrder(month);
  return order >= 1 && order <= 12 ? p.phrases.MonthNames[static_cast<std::size_t>(order)] : std::string();
}
std::string MonthName(const Program& p) { return MonthName(p, p.autoplay.ShownMonth); }

// A day as the number-to-text conversion writes it: one blank before it.
std::string DayText(int day) { return (day >= 0 ? " " : "") + std::to_string(day); }
std::string DayText(const Program& p) { return DayText(p.autoplay.ShownDay); }

}  // namespace

void SelectList_Click(Program& p, int position) {
  const int month = p.autoplay.ShownMonth, day = p.autoplay.ShownDay;
  SetStatus(
      p,
      [&](const ScheduleGameRecord& e) {
        switch (position) {
          case 0:
            return e.Month == month && e.Day == day;
          case 1:
            return e.Month == month;
          case 2:
            return e.Month == month && e.Day <= day;
          case 3:
            return true;
          default:
            return false;
        }
      },
      "U", "N");
  bool marked = false;
  for (int g = 1; g <= LastGame(p) && !marked; ++g)
    marked = p.league.Schedule[static_cast<std::size_t>(g)].Status.str() == "N";
  if (marked && !p.session.flags.GameInProgress) p.autoplay.Window->ShowNowPlayingFrame(p, true);
  if (!marked) p.autoplay.Window->ShowNowPlayingFrame(p, false);
  p.autoplay.Window->DisplaySked(p);
}

void UnselectList_Click(Program& p, int position) {
  const int month = p.autoplay.ShownMonth, day = p.autoplay.ShownDay;
  SetStatus(
      p,
      [&](const ScheduleGameRecord& e) {
        switch (position) {
          case 0:
            return e.Month == month && e.Day == day;
          case 1:
            return e.Month == month;
          case 2:
            return true;
          default:
            return false;
        }
      },
      "N", "U");
  p.autoplay.Window->DisplaySked(p);
}

void SelectTeamList_Click(Program& p, int position) {
  const int team = TeamAt(p, position);
  SetStatus(
      p, [&](const ScheduleGameRecord& e) { return Plays(e, team); }, "U", "N");
  p.autoplay.Window->DisplaySked(p);
}

void UnselectTeamList_Click(Program& p, int position) {
  const int team = TeamAt(p, position);
  SetStatus(
      p, [&](const ScheduleGameRecord& e) { return Plays(e, team); }, "N", "U");
  p.autoplay.Window->DisplaySked(p);
}

std::vector<std::string> FillTeamLists(Program& p) {
  std::vector<int>& numbers = p.autoplay.TeamListNumbers;
  numbers.assign(1, 0);
  std::vector<std::string> names;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
    if (team.InUse != 1) continue;
    numbers.push_back(t);
    names.push_back(team.City.str());
  }
  return names;
}

std::vector<std::string> SelectListItems(const Program& p) {
  const std::string m = MonthName(p), d = DayText(p);
  return {m + d + " only", "All of " + m, "Through " + m + d, "All Games"};
}

std::vector<std::string> UnselectListItems(const Program& p) {
  const std::string m = MonthName(p);
  return {m + DayText(p), m, "All Games"};
}

std::array<std::string, 3> RangeButtonCaptions(const Program& p) {
  const std::string m = MonthName(p), m3 = m.substr(0, 3), d = std::to_string(p.autoplay.ShownDay);
  return {"Play " + m3 + " " + d, "Play Through " + m3 + " " + d, "Play " + m};
}

std::string DateLabelText(const Program& p) { return MonthName(p) + DayText(p); }

bool UpdateAutoplayCalendarDates(Program& p, const ShownWindows& shown, int month, int day) {
  if (shown.GameScreen || shown.Roster || shown.StatReport || shown.GameDone) return false;
  p.autoplay.ShownMonth = month;
  p.autoplay.ShownDay = day;
  ZQLOAD::SaveRules(p);
  p.autoplay.Window->DisplaySked(p);
  return true;
}

bool DateClickTakesDate(const ShownWindows& shown) {
  return shown.AutoPlay && !shown.GameScreen && !shown.GameDone;
}

SelectionChange MonthView_SelChange(const Program& p, const ShownWindows& shown, int month, int day) {
  SelectionChange change;
  if (!shown.AutoPlay || shown.Roster || shown.PlayerCard || shown.GameScreen || shown.StatReport ||
      shown.GameDone)
    return change;
  change.LabelChanged = true;
  change.Label = MonthName(p, month) + DayText(day);
  change.TakeDate = !p.session.flags.GameInProgress;
  return change;
}

}  // namespace ZQAUTOPLAY
