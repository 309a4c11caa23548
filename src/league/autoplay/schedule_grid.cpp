#include "league/autoplay/schedule_grid.h"

#include "engine/setup/game_choice.h"
#include "engine/setup/game_kind.h"
#include "league/autoplay/autoplay_step.h"
#include "league/schedule/played_game_box.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "storage/records/schedule_record.h"
#include "storage/schedule_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQAUTOPLAY {

namespace {

constexpr TeamSlot kRosterSlot{1};  // the slot whose team the roster window shows

void Tell(Program& p, const std::string& text) { p.prompts->Message(text, text); }

// The run stops before another window opens over the auto-play window; the day's games are committed.
void StopRun(Program& p) {
  AutoPlayState& a = p.autoplay;
  setup::ClearGameInProgress(p);
  a.ContinuingRun = false;
  a.AutoPlayStopped = true;
  a.AutoPlayRunning = false;
  CommitDayJournal(p);
}

}  // namespace

GridClick Grid_Click(Program& p, int row, int column) {
  AutoPlayState& a = p.autoplay;
  GridClick click;
  const std::vector<int>& rows = p.dayDisplay.RowGame;
  const int game = row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)] : 0;
  if (game < 1 || game > p.league.ScheduleCount || game >= static_cast<int>(p.league.Schedule.size()))
    return click;
  setup::ChooseScheduleGame(p, game);
  ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(game)];
  const std::string status = e.Status.str();
  switch (column) {
    case kGridScore:
      if (status == "P") {
        Tell(p, "This game has been played");
      } else if (status == "N") {
        e.Status = "U";
        click = {true, "Unplayed", false};
      } else if (status == "U") {
        e.Status = "N";
        click = {true, "Play Next", false};
      }
      return click;
    case kGridVisitor:
    case kGridHome: {
      StopRun(p);
      const Side side = column == kGridVisitor ? Side::Visitor : Side::Home;
      // The roster window opened next shows the team left current in slot 1.
      ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p, e.Teams[SideNumber(side)]);
      p.teamSlots.SlotTeam[kRosterSlot] = e.Teams[SideNumber(side)];
      ZQLOADTEAM::LoadTeam(p, kRosterSlot, e.Teams[SideNumber(side)]);
      click.openRoster = true;
      return click;
    }
    case kGridVisitorCoach:
    case kGridHomeCoach: {
      if (status == "P") {
        Tell(p, "This game has been played");
        return click;
      }
      const Side side = column == kGridVisitorCoach ? Side::Visitor : Side::Home;
      const std::string coach = e.Coaches[SideNumber(side)].str();
      if (coach == "C") e.Coaches[SideNumber(side)] = "H";
      if (coach == "H") e.Coaches[SideNumber(side)] = "C";
      a.Window->DisplaySked(p);
      ZQLOAD::SaveSchedule(p);
      return click;
    }
    default:
      if (status != "P") {
        Tell(p, "This game has not been played");
        return click;
      }
      StopRun(p);
      a.KeepDisplayOnActivate = true;
      ZQSCHEDULE::ShowPlayedGameBox(p, game, ZQSCHEDULE::BoxClock::AutoPlay, false);
      return click;
  }
}

}  // namespace ZQAUTOPLAY
