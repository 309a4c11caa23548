#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "engine/flow/clock.h"
#include "engine/setup/game_choice.h"
#include "league/schedule/played_game_box.h"
#include "postgame/box_tools.h"
#include "program/program.h"
#include "reports/gamelogs/game_logs.h"
#include "storage/records/box_record.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"

namespace gamelogs {

using base::Ix;

namespace {

// What the box view of the player and team logs changes of a game in progress, put back after it.
struct GameKept {
  explicit GameKept(Program& p) : p_(p), active_(p.session.flags.GameInProgress) {
    if (!active_) return;
    box_ = p.session.box.BoxScores;
    plays_ = p.session.log.ScoringPlays;
    playCount_ = p.session.log.ScoringPlayCount;
    teams_ = {p.teamSlots.SlotTeam[Side::Visitor], p.teamSlots.SlotTeam[Side::Home]};
    score_ = {p.session.game.Score[Side::Visitor], p.session.game.Score[Side::Home]};
    game_ = p.session.game.CurrentGame;
    boxFile_ = p.session.possession.BoxFileName;
  }
  ~GameKept() {
    if (!active_) return;
    p_.session.box.BoxScores = box_;
    p_.session.log.ScoringPlays = plays_;
    p_.session.log.ScoringPlayCount = playCount_;
    p_.teamSlots.SlotTeam[Side::Visitor] = teams_[0];
    p_.teamSlots.SlotTeam[Side::Home] = teams_[1];
    setup::SetScore(p_, Side::Visitor, score_[0]);
    setup::SetScore(p_, Side::Home, score_[1]);
    setup::ChooseGameBox(p_, game_, boxFile_);
  }
  GameKept(const GameKept&) = delete;
  GameKept& operator=(const GameKept&) = delete;

  Program& p_;
  bool active_;
  BoxScoreRecord box_;
  std::vector<ScoringPlayEntry> plays_;
  int playCount_ = 0;
  std::array<std::int16_t, 2> teams_{};
  std::array<std::int16_t, 2> score_{};
  int game_ = 0;
  std::string boxFile_;
};

}  // namespace

bool ShowLoggedBoxScore(Program& p, LogWindow window, int result, const std::string& boxFile) {
  BoxState& box = p.session.box;
  // Kept (b): in a game, the viewed box's teams, score, box name and plays would be booked as its own.
  const GameKept kept(p);
  ZQSCHEDULE::BoxClock clock = ZQSCHEDULE::BoxClock::Editor;
  if (window == LogWindow::TeamVsTeam) {
    if (p.session.flags.GameInProgress) {
      p.prompts->Beep();
      return false;
    }
    if (boxFile.empty() || numtext::UCase(numtext::Right(boxFile, 4)) != ".BOX") return false;
    setup::NameBoxFile(p, boxFile);
    // The whole game is restored from its record, so every tab shows it.
    if (!ZQBOXTOOLS::LoadBoxScore(p)) return false;
    clock = ZQSCHEDULE::BoxClock::AutoPlay;
  } else {
    if (result < 1 || result > p.league.ResultCount || Ix(result) >= p.league.Results.size()) return false;
    setup::ChooseGameBox(p, result, p.league.Results[Ix(result)].BoxFile.rtrimmed());
    box.BoxStatsOnly = true;
    const bool loaded = ZQBOXTOOLS::LoadBoxScore(p);
    box.BoxStatsOnly = false;
    if (!loaded) return false;
    for (Side side : kSides) {
      p.teamSlots.SlotTeam[side] = box.BoxScores.TeamNumbers[SideNumber(side)];
      setup::SetScore(p, side, box.BoxScores.FinalScore[SideNumber(side)]);
    }
    // The scoring plays of a box viewed during a game are not listed.
    if (p.session.flags.GameInProgress) p.session.log.ScoringPlayCount = 0;
  }
  p.reports.ReportLines.clear();
  p.reports.ReportLineCount = 0;
  std::vector<std::string> lines = ZQSCHEDULE::PlayedGameBoxLines(p, clock);
  if (window == LogWindow::Players) {
    // The player logs write the offensive-rebound three of a scoring play with one blank more.
    const std::string offRebThree = ZQclock::ScoreKindText('-');
    const std::size_t stored = std::min<std::size_t>(box.BoxScores.TextLineCount, kBoxTextLines);
    for (std::size_t i = stored; i < lines.size(); ++i)
      if (lines[i].ends_with(offRebThree)) lines[i] += ' ';
  }
  try {
    reports::WriteReportFile(p, lines);
  } catch (const base::FileError&) {
    // Kept (c): the router would show the earlier report file as this game's box.
    return false;
  }
  p.reports.ReportType = ReportKind::Box;
  // The figures of a box read for them only are those of its record.
  p.reports.BoxFiguresFromRecord = window == LogWindow::TeamVsTeam ? 0 : 1;
  ZQMAINMENU::StatReportXXX(p);
  p.reports.BoxFiguresFromRecord = 0;
  return true;
}

}  // namespace gamelogs
