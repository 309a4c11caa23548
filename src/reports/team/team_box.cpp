#include "reports/team/team_box.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/index.h"
#include "base/record_file.h"
#include "engine/setup/game_choice.h"
#include "league/schedule/played_game_box.h"
#include "postgame/box_tools.h"
#include "postgame/viewed_box_keeper.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"

namespace ZQTEAMREPORTS {

namespace {

using base::Ix;

}  // namespace

std::vector<std::string> ListedGameBoxLines(const Program& p) {
  std::vector<std::string> lines = ZQSCHEDULE::PlayedGameBoxLines(p, ZQSCHEDULE::BoxClock::AutoPlay);
  const BoxScoreRecord& box = p.session.box.BoxScores;
  const int text = std::min<int>(box.TextLineCount, kBoxTextLines);
  const int plays = std::clamp(p.session.log.ScoringPlayCount, 0, kBoxScoringPlays);
  // Behind the text: the summary's header, then a line per play.
  if (static_cast<int>(lines.size()) != text + 1 + plays) return lines;
  for (int i = 1; i <= plays; ++i)
    if (p.session.log.ScoringPlays[Ix(i)].ShotCode.bytes[0] == '-') lines[Ix(text + i)] += " ";
  return lines;
}

bool ShowListedGameBox(Program& p, int result) {
  if (result < 1 || result >= static_cast<int>(p.league.Results.size())) return false;
  const std::string name = p.league.Results[Ix(result)].BoxFile.rtrimmed();
  // Guard (b): a game in progress would have its CurrentGame (the schedule entry its booking marks
  // played), box record and scoring plays replaced by an old game's; it keeps them and stays in progress.
  std::optional<ZQBOXTOOLS::ViewedBoxKeeper> keep;
  if (p.session.flags.GameInProgress) {
    keep.emplace(p);
    setup::NameBoxFile(p, name);
  } else {
    setup::ChooseGameBox(p, result, name);
  }
  // Outside a game the game is restored from its box, its teams and score with it; during one only the
  // figures are read.
  const bool statsOnly = p.session.box.BoxStatsOnly;
  if (keep) p.session.box.BoxStatsOnly = true;
  const bool loaded = ZQBOXTOOLS::LoadBoxScore(p);
  p.session.box.BoxStatsOnly = statsOnly;
  if (!loaded) return false;

  // The summary lists the record's own scoring plays, whether or not a game is in progress.
  const BoxScoreRecord& box = p.session.box.BoxScores;
  const int plays =
      box.ScoringMarker == kBoxMarker ? std::clamp<int>(box.ScoringPlayTotal, 0, kBoxScoringPlays) : 0;
  p.session.log.ScoringPlayCount = plays;
  for (int i = 1; i <= plays; ++i) p.session.log.ScoringPlays[Ix(i)] = box.ScoringPlayList[i];

  p.reports.ReportLines.clear();
  p.reports.ReportLineCount = 0;
  try {
    reports::WriteReportFile(p, ListedGameBoxLines(p));
  } catch (const base::FileError& e) {
    p.prompts->Message(std::string("The report could not be written: ") + e.what(), "Box Score");
    return false;
  }
  p.reports.ReportType = ReportKind::Box;
  ZQMAINMENU::StatReportXXX(p);
  return true;
}

}  // namespace ZQTEAMREPORTS
