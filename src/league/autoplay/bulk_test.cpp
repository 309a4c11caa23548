#include "league/autoplay/bulk_test.h"

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "engine/setup/auto_play.h"
#include "league/autoplay/autoplay_run.h"
#include "league/autoplay/autoplay_step.h"
#include "program/program.h"
#include "storage/records/team_record.h"
#include "storage/schedule_file.h"

namespace ZQAUTOPLAY {

bool BulkTestAvailable() {
#ifdef RDD_DEVELOPER_TOOLS
  return true;
#else
  return false;
#endif
}

std::string BulkRunQuestion(int replays) { return "Run " + std::to_string(replays) + " Replays?"; }

std::string BulkCompletedText(int completed) { return "Bulk Completed: " + std::to_string(completed); }

void AddBulkSeason(BulkTotals& totals, const Program& p) {
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
    if (team.InUse != 1) continue;
    const std::size_t T = static_cast<std::size_t>(t);
    ++totals.BulkSeasons[T];
    totals.BulkGames[T] += team.Wins + team.Losses;
    totals.BulkWins[T] += team.Wins;
    totals.BulkLosses[T] += team.Losses;
    for (int side = 1; side <= 2; ++side) {
      const TeamStatLine line = team.SeasonTotals[side];
      const std::size_t S = static_cast<std::size_t>(side);
      totals.BulkFGA[S][T] += line.FieldGoalsAttempted;
      totals.BulkFGM[S][T] += line.FieldGoalsMade;
      totals.BulkF3A[S][T] += line.ThreesAttempted;
      totals.BulkF3M[S][T] += line.ThreesMade;
      totals.BulkFTM[S][T] += line.FreeThrowsMade;
      totals.BulkTO[S][T] += line.Turnovers;
    }
  }
}

std::string BulkReplayCsv(const BulkTotals& totals, const Program& p) {
  std::string out =
      "Team, Seasons, Wins, Losses, FGM, FGA, FG%, F3M, F3A, F3%, FTM, TO, Pts,"
      "Opp-FGM, Opp-FGA, Opp-FG%, Opp-F3M, Opp-F3A, Opp-F3%, Opp-FTM, Opp-TO, Opp-Pts\r\n";
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
    if (team.InUse != 1) continue;
    const std::size_t T = static_cast<std::size_t>(t);
    const double seasons = totals.BulkSeasons[T];
    // A team without a game so far has no averages a game: its per-game values are 0.
    const double games = totals.BulkGames[T] > 0 ? totals.BulkGames[T] : 0;
    auto perGame = [&](double v) { return numtext::Format(games > 0 ? v / games : 0, "##0.0"); };
    std::string line = team.City.trimmed() + "," + std::to_string(totals.BulkSeasons[T]) + "," +
                       numtext::Format(seasons > 0 ? totals.BulkWins[T] / seasons : 0, "#0.0") + "," +
                       numtext::Format(seasons > 0 ? totals.BulkLosses[T] / seasons : 0, "#0.0");
    for (Side side : kSides) {
      const std::size_t S = static_cast<std::size_t>(side);
      const double fgm = totals.BulkFGM[S][T], fga = totals.BulkFGA[S][T], f3m = totals.BulkF3M[S][T],
                   f3a = totals.BulkF3A[S][T], ftm = totals.BulkFTM[S][T], to = totals.BulkTO[S][T];
      line += "," + perGame(fgm) + "," + perGame(fga) + "," + numtext::Format(fgm / (fga + 0.001), "#.000") +
              "," + perGame(f3m) + "," + perGame(f3a) + "," + numtext::Format(f3m / (f3a + 0.001), "#.000") +
              "," + perGame(ftm) + "," + perGame(to) + "," + perGame(2 * fgm + ftm + f3m);
    }
    out += line + "\r\n";
  }
  return out;
}

int BulkRun(Program& p, int replays, BulkTotals& totals, const std::function<void(Program&)>& resetLeague,
            const std::function<void(int)>& replayDone) {
  totals = BulkTotals{};
  for (int replay = 1; replay <= replays; ++replay) {
    resetLeague(p);
    ZQLOAD::LoadSchedule(p);
    p.autoplay.Window->DisplaySked(p);
    for (int g = 1; g <= p.league.ScheduleCount && g < static_cast<int>(p.league.Schedule.size()); ++g) {
      ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(g)];
      if (e.Status.str() == "U") e.Status = "N";
    }
    p.autoplay.Window->DisplaySked(p);
    // Game after game while one can be chosen and played.
    // Kept (a): a marked game the step cannot play (a human coach, a bad date) would repeat the loop
    // forever; the replay ends instead and its games left marked are unmarked.
    for (int left = MarkedGameCount(p); left > 0;) {
      setup::MarkGamesToPlay(p, true);
      const bool chosen = PlayCommandChosen(p);
      setup::MarkGamesToPlay(p, false);
      const int now = MarkedGameCount(p);
      if (!chosen || now >= left) break;
      left = now;
    }
    CommitDayJournal(p);
    UnmarkAll(p);
    ++totals.BulkCompleted;
    if (replayDone) replayDone(totals.BulkCompleted);
    AddBulkSeason(totals, p);
    base::RewriteWholeFile(base::JoinPath(p.folders.LeagueFolder, kBulkReplayFileName),
                           BulkReplayCsv(totals, p));
  }
  p.prompts->Message(std::to_string(replays) + " Replays Complete!\nBulkReplay.csv saved in " +
                     p.folders.LeagueFolder + ".");
  return totals.BulkCompleted;
}

}  // namespace ZQAUTOPLAY
