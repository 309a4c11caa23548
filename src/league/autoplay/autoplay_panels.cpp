#include "league/autoplay/autoplay_panels.h"

#include "engine/setup/auto_play.h"
#include "league/autoplay/autoplay_run.h"
#include "league/autoplay/autoplay_step.h"
#include "program/program.h"
#include "storage/records/schedule_record.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"

namespace ZQAUTOPLAY {

namespace {

int LastGame(const Program& p) {
  const int last = static_cast<int>(p.league.Schedule.size()) - 1;
  return p.league.ScheduleCount < last ? p.league.ScheduleCount : last;
}

int GameOfPanel(const Program& p, int panel) {
  const std::vector<int>& games = p.dayDisplay.GameOfPanel;
  const int game =
      panel >= 0 && panel < static_cast<int>(games.size()) ? games[static_cast<std::size_t>(panel)] : 0;
  return game >= 1 && game <= LastGame(p) ? game : 0;
}

void PlayPanelGame(Program& p, int panel, bool byHumans) {
  const int game = GameOfPanel(p, panel);
  if (game == 0) return;
  ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(game)];
  e.Status = "N";
  if (byHumans && e.Coaches[1].str() == "C" && e.Coaches[2].str() == "C") {
    e.Coaches[1] = "H";
    e.Coaches[2] = "H";
  }
  const int marked = MarkedGameCount(p);
  setup::MarkGamesToPlay(p, marked > 0);
  p.autoplay.RunGamesMarked = marked;
  p.autoplay.RunGamesPlayed = 0;
  PlayCommandChosen(p);
  p.autoplay.Window->EnablePanelButtons(p);
  p.autoplay.Window->DisplaySked(p);
}

constexpr int Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

}  // namespace

void GameAutoCommand_Click(Program& p, int panel) { PlayPanelGame(p, panel, false); }

void GamePlayCommand_Click(Program& p, int panel) { PlayPanelGame(p, panel, true); }

CoachButton CoachButtonLook(char flag) {
  if (flag == 'C') return {flag, Rgb(224, 224, 224), false};
  return {flag, Rgb(255, 255, 192), true};
}

CoachButton GameCoachCommand_Click(Program& p, int panel, Side side) {
  const int game = GameOfPanel(p, panel);
  if (game == 0 || (side != Side::Visitor && side != Side::Home)) return CoachButtonLook('C');
  auto& flag = p.league.Schedule[static_cast<std::size_t>(game)].Coaches[SideNumber(side)];
  const std::string now = flag.str();
  if (now == "C") flag = "H";
  if (now == "H") flag = "C";
  const char shown = flag.str()[0];
  ZQLOAD::SaveSchedule(p);
  return CoachButtonLook(shown);
}

void SetAllCoaches(Program& p, bool human) {
  for (int g = 1; g <= LastGame(p); ++g) {
    ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(g)];
    e.Coaches[1] = human ? "H" : "C";
    e.Coaches[2] = human ? "H" : "C";
  }
  ZQLOAD::SaveSchedule(p);
  p.autoplay.Window->DisplaySked(p);
}

void SetComputerGameSpeed(Program& p, bool regular) {
  p.settings.QXsetup.WatchComputerGames = regular ? 1 : 0;
  ZQLOAD::SaveSetup(p);
}

ActivationDate EarliestOpenDate(const Program& p) {
  const bool calendar = p.league.ScheduleHasAugust == 1 && p.league.ScheduleHasSeptember == 1;
  auto order = [&](int month) { return calendar ? month : SeasonMonthOrder(month); };
  int bestOrder = 13, bestDay = 31;
  bool complete = true;
  for (int g = 1; g <= LastGame(p); ++g) {
    const ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(g)];
    const std::string status = e.Status.str();
    if (status != "U" && status != "N") continue;
    complete = false;
    const int o = order(e.Month), d = e.Day;
    if (o < bestOrder || (o == bestOrder && d <= bestDay)) {
      bestOrder = o;
      bestDay = d;
    }
  }
  if (complete) {
    // The latest played date; the day starts from 31.
    bestOrder = 0;
    for (int g = 1; g <= LastGame(p); ++g) {
      const ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(g)];
      if (e.Status.str() != "P") continue;
      const int o = order(e.Month), d = e.Day;
      if (o > bestOrder || (o == bestOrder && d >= bestDay)) {
        bestOrder = o;
        bestDay = d;
      }
    }
  }
  ActivationDate date;
  date.seasonComplete = complete;
  int month = bestOrder;
  if (!calendar) {
    month = bestOrder + 8;
    if (month > 12) month -= 12;
  }
  if (month == 0) month = 1;
  int day = bestDay;
  const int last = month == 2 ? 28 : (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
  if (day > last) day = last;
  date.month = month;
  date.day = day;
  return date;
}

}  // namespace ZQAUTOPLAY
