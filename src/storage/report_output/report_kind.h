// The kinds of report that the report router shows, each with its key: the text that the router's
// choice of output ("BOX..." keys take the box-score output), the viewer's line styles and the page
// header go by.
#pragma once

#include <cstdint>
#include <string_view>

enum class ReportKind : std::uint8_t {
  None,  // "": no report is being shown
  AltL,
  AllStar,
  Box,
  BoxOld,
  BoxScore,
  BoxScoreDotted,  // ".BOXSCORE"
  BoxScoreDraft,   // "BOXSCORE--xxx"
  Data,
  Database,
  DraftLog,
  FinePrint,
  GameLogs,
  GamePlan,
  Highlights,
  Injuries,
  League,
  Leaders,
  Pbp,
  PlayByPlay,
  PlayerReport,
  Power,
  QuickLeagueReport,
  RealVsReplay,
  Records,
  Roster,
  Salary,
  ScoringByQuarter,
  Scout,
  ShotChart,
  Standings,
  TeamReport,
  TeamReportAll,
  TeamVersusGameLogs,
  TeamVsTeam,
  TopPerformances,
  Tournament,
};

namespace reports {

// The key of `kind` ("" for None).
std::string_view ReportKey(ReportKind kind);
// The kind whose key is `key` (compared exactly); None for "" and for a key that no kind has.
ReportKind ReportKindOfKey(std::string_view key);

}  // namespace reports
