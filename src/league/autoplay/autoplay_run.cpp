#include "league/autoplay/autoplay_run.h"

#include <cstdio>

#include "engine/control/setup_calls.h"
#include "engine/setup/auto_play.h"
#include "engine/setup/game_choice.h"
#include "engine/setup/game_kind.h"
#include "league/autoplay/autoplay_step.h"
#include "postgame/box_tools.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "storage/records/schedule_record.h"
#include "storage/schedule_file.h"

namespace ZQAUTOPLAY {

namespace {

int LastGame(const Program& p) {
  const int last = static_cast<int>(p.league.Schedule.size()) - 1;
  return p.league.ScheduleCount < last ? p.league.ScheduleCount : last;
}

ScheduleGameRecord& Game(Program& p, int g) { return p.league.Schedule[static_cast<std::size_t>(g)]; }

bool InRange(PlayRange range, int shownMonth, int shownDay, int month, int day) {
  switch (range) {
    case PlayRange::Day:
      return month == shownMonth && day == shownDay;
    case PlayRange::Through:
      if (month == shownMonth) return day <= shownDay;
      // The season from September up to the shown month.
      if (shownMonth >= 9 && shownMonth <= 12) return month >= 9 && month < shownMonth;
      if (shownMonth >= 1 && shownMonth <= 8) return month >= 9 || month < shownMonth;
      return false;
    case PlayRange::Month:
      return month == shownMonth;
    case PlayRange::AllGames:
      return true;
  }
  return false;
}

// The marks taken off and written, the day's games committed.
void UnmarkAndSave(Program& p) {
  UnmarkAll(p);
  ZQLOAD::SaveSchedule(p);
  CommitDayJournal(p);
}

// Continue's release of a hold, with the default pointer.
void Release(Program& p) {
  p.autoplay.Window->ShowBusyPointer(p, false);
  p.autoplay.NowPlayingWait = 0;
}

}  // namespace

int MarkRange(Program& p, PlayRange range) {
  const AutoPlayState& a = p.autoplay;
  int marked = 0;
  for (int g = 1; g <= LastGame(p); ++g) {
    ScheduleGameRecord& e = Game(p, g);
    if (e.Status.str() != "U") continue;
    if (!InRange(range, a.ShownMonth, a.ShownDay, e.Month, e.Day)) continue;
    e.Status = "N";
    ++marked;
  }
  return marked;
}

void PlayDayCommand_Click(Program& p, int index) {
  if (index < 1 || index > 4) return;
  MarkRange(p, static_cast<PlayRange>(index));
  const int marked = MarkedGameCount(p);
  setup::MarkGamesToPlay(p, marked > 0);
  p.autoplay.RunGamesMarked = marked;
  p.autoplay.RunGamesPlayed = 0;
  PlayCommandChosen(p);
}

int MarkedGameCount(const Program& p) {
  int n = 0;
  for (int g = 1; g <= LastGame(p); ++g)
    n += p.league.Schedule[static_cast<std::size_t>(g)].Status.str() == "N";
  return n;
}

void UnmarkAll(Program& p) {
  for (int g = 1; g <= LastGame(p); ++g) {
    ScheduleGameRecord& e = Game(p, g);
    if (e.Status.str() == "N") e.Status = "U";
  }
}

bool Timer1_Timer(Program& p) {
  AutoPlayState& a = p.autoplay;
  if (!p.session.game.GameOver) return false;
  a.Window->ShowBusyPointer(p, false);
  if (a.NowPlayingWait == 1) return false;
  if (a.AutoPlayRunning && p.session.flow.AutoPlayExit != 1 && a.AutoPlayFinish != 1 && !a.AutoPlayStopped) {
    a.ContinuingRun = true;
    PlayCommandChosen(p);
    a.Window->ShowBusyPointer(p, false);
    return true;
  }
  // The run does not go on: the day's games are made durable.
  CommitDayJournal(p);
  return false;
}

void PauseCommand_Click(Program& p) {
  AutoPlayState& a = p.autoplay;
  UnmarkAndSave(p);
  a.Window->EnablePanelButtons(p);
  a.Window->DisplaySked(p);
  a.Window->ShowBusyPointer(p, false);
  a.AutoPlayStopped = true;
  a.AutoPlayRunning = false;
}

void Command1_Click(Program& p) {
  AutoPlayState& a = p.autoplay;
  a.Window->ShowNowPlayingFrame(p, false);
  a.NowPlayingWait = 0;
  a.AutoPlayFinish = 0;
  setup::CloseAutoPlayGame(p);
  p.gameStart.GameScreenShown = 0;
  dashboard::RequestRefresh(p);
  p.gameStart.ResumedGame = false;
  a.CountdownActive = 0;
  a.Window->ShowBusyPointer(p, false);
  a.AutoPlayRunning = false;
  UnmarkAndSave(p);
  a.Window->EnablePanelButtons(p);
  a.Window->HideWindow(p);
}

void Form_Unload(Program& p) {
  dashboard::RequestRefresh(p);
  setup::ClearGameInProgress(p);
  CommitDayJournal(p);
}

void ContinueCommand_Click(Program& p) { Release(p); }

void NextPlayCommand_Click(Program& p) {
  p.autoplay.NextPlayRequested = 1;
  Release(p);
}

void FinishGameCommand_Click(Program& p) {
  p.autoplay.AutoPlayFinish = 1;
  Release(p);
}

void BoxCommand_Click(Program& p) {
  p.reports.ReportScrolled = 0;
  setup::NameBoxFile(p, "Temp.box");
  // The box of the game so far is written and read back for its record only: the running game keeps
  // its own state and scoring plays.
  BoxState& box = p.session.box;
  const bool keep = box.KeepGameState;
  box.KeepGameState = true;
  ZQBOXTOOLS::SaveBoxScore(p);
  ZQBOXTOOLS::LoadBoxScore(p);
  box.KeepGameState = keep;
  p.autoplay.Window->ShowBoxScore(p);
}

void ExitCommand_Click(Program& p) {
  AutoPlayState& a = p.autoplay;
  setup::SetAutoPlayExit(p, 1);
  a.NowPlayingWait = 0;
  a.AutoPlayFinish = 0;
  a.Window->ShowNowPlayingFrame(p, false);
  dashboard::RequestRefresh(p);
  setup::ClearGameInProgress(p);
  a.AutoPlayRunning = false;
  ZQGAMECALLS::SetScheduledGame(p, 0);
  setup::MarkGamesToPlay(p, false);
  a.ContinuingRun = false;
  a.AutoPlayStopped = true;
  a.CountdownActive = 0;
  UnmarkAndSave(p);
  a.Window->HideWindow(p);
}

bool JoinGameCommand_Click(Program& p) {
  AutoPlayState& a = p.autoplay;
  const GameState& g = p.session.game;
  // A fourth or later period that ended with a winner is the end of the game, whatever the league's
  // number of periods.
  if (g.Score[Side::Visitor] != g.Score[Side::Home] && p.session.narration.PeriodEnded == 1 &&
      g.Period >= 4) {
    p.prompts->Beep();
    return false;
  }
  a.AutoPlayRunning = false;
  a.Window->ShowBusyPointer(p, false);
  setup::JoinComputerGame(p);
  if (g.CurrentGame >= 1 && g.CurrentGame <= LastGame(p)) {
    ScheduleGameRecord& e = Game(p, g.CurrentGame);
    e.Coaches[1] = "H";
    e.Coaches[2] = "H";
  }
  a.GameJoined = true;
  Release(p);
  return true;
}

CountdownTick NowPlayingTimer_Timer(Program& p, const std::string& caption) {
  AutoPlayState& a = p.autoplay;
  CountdownTick tick;
  tick.caption = caption;
  const std::string tail = caption.size() >= 2 ? caption.substr(caption.size() - 2) : caption;
  int v = 0;
  if (tail.size() == 2 && tail[0] >= '0' && tail[0] <= '9' && tail[1] >= '0' && tail[1] <= '9')
    v = (tail[0] - '0') * 10 + (tail[1] - '0');
  if (v <= 0 || a.CountdownActive == 0) {
    tick.hideLabel = true;
    return tick;
  }
  --v;
  char text[8];
  std::snprintf(text, sizeof text, ":%02d", v);
  tick.caption = text;
  if (v <= 0) {
    Release(p);
    tick.stopTimer = true;
  }
  return tick;
}

}  // namespace ZQAUTOPLAY
