#include "dashboard/clicked_box.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "engine/setup/game_choice.h"
#include "engine/setup/game_kind.h"
#include "league/schedule/played_game_box.h"
#include "postgame/box_tools.h"
#include "postgame/viewed_box_keeper.h"
#include "program/program.h"
#include "program/side.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"

namespace ZQMAINMENU {

namespace {

bool EndsInBox(const std::string& name) {
  return name.size() >= 4 && numtext::UCase(name.substr(name.size() - 4)) == ".BOX";
}

// The teams and game points of slots 1 and 2, put back when the keeper goes.
struct SlotScoresKeeper {
  explicit SlotScoresKeeper(Program& p)
      : p(p),
        teams{p.teamSlots.SlotTeam[Side::Visitor], p.teamSlots.SlotTeam[Side::Home]},
        score{p.session.game.Score[Side::Visitor], p.session.game.Score[Side::Home]} {}
  ~SlotScoresKeeper() {
    p.teamSlots.SlotTeam[Side::Visitor] = teams[0];
    p.teamSlots.SlotTeam[Side::Home] = teams[1];
    setup::SetScore(p, Side::Visitor, score[0]);
    setup::SetScore(p, Side::Home, score[1]);
  }
  SlotScoresKeeper(const SlotScoresKeeper&) = delete;
  SlotScoresKeeper& operator=(const SlotScoresKeeper&) = delete;

  Program& p;
  std::array<std::int16_t, 2> teams;
  std::array<std::int16_t, 2> score;
};

}  // namespace

bool ShowClickedBox(Program& p, const std::string& name, bool scoringPlays, BoxRead read,
                    ZQSCHEDULE::BoxTeams teams) {
  if (!base::IsBareFileName(name)) return false;
  // Guard (b): during a game the full restore would put an old game's state, box and scoring plays over
  // the game's own; its box is then read for the figures only and what the read changes put back.
  const bool figuresOnly = read == BoxRead::FiguresOnly || p.session.flags.GameInProgress;
  std::optional<ZQBOXTOOLS::ViewedBoxKeeper> keep;
  if (figuresOnly) keep.emplace(p);
  std::optional<SlotScoresKeeper> keepSlots;
  if (read == BoxRead::FiguresOnly) keepSlots.emplace(p);
  setup::NameBoxFile(p, name);
  if (figuresOnly) p.session.box.BoxStatsOnly = true;
  if (!ZQBOXTOOLS::LoadBoxScore(p)) return false;

  const BoxScoreRecord& box = p.session.box.BoxScores;
  // The report names the box's own teams and final points.
  if (read == BoxRead::FiguresOnly)
    for (Side side : kSides) {
      p.teamSlots.SlotTeam[side] = box.TeamNumbers[SideNumber(side)];
      setup::SetScore(p, side, box.FinalScore[SideNumber(side)]);
    }
  // The summary lists the record's own scoring plays, whether or not a game is in progress.
  const int plays = scoringPlays && box.ScoringMarker == kBoxMarker
                        ? std::clamp<int>(box.ScoringPlayTotal, 0, kBoxScoringPlays)
                        : 0;
  p.session.log.ScoringPlayCount = plays;
  for (int i = 1; i <= plays; ++i)
    p.session.log.ScoringPlays[static_cast<std::size_t>(i)] = box.ScoringPlayList[i];

  p.reports.ReportLines.clear();
  p.reports.ReportLineCount = 0;
  try {
    reports::WriteReportFile(p, ZQSCHEDULE::PlayedGameBoxLines(p, ZQSCHEDULE::BoxClock::AutoPlay, teams));
  } catch (const base::FileError& e) {
    p.prompts->Message(std::string("The report could not be written: ") + e.what(), "Box Score");
    return false;
  }
  p.reports.ReportType = ReportKind::Box;
  StatReportXXX(p);
  return true;
}

bool RecentGamesClick(Program& p, int row) {
  setup::ClearGameInProgress(p);
  const DashboardTable& grid = p.dashboard.RecentGamesGrid;
  if (row < 1 || row >= grid.Rows() || grid.Cols() < 1) return false;
  const std::string name = grid.At(row, 0);
  return EndsInBox(name) && ShowClickedBox(p, name);
}

bool TopScoringGameDoubleClick(Program& p, const std::string& cell) {
  setup::ClearGameInProgress(p);
  if (numtext::Trim(numtext::UCase(cell.substr(0, 3))) != "BOX") return false;
  return ShowClickedBox(p, cell);
}

bool GameLabelClick(Program& p, const std::string& boxFile) {
  const std::string name = numtext::Trim(boxFile);
  return EndsInBox(name) && ShowClickedBox(p, name);
}

}  // namespace ZQMAINMENU
