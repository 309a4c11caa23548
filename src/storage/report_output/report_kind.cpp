#include "storage/report_output/report_kind.h"

#include <array>
#include <utility>

#include "program/code_table.h"

namespace reports {

namespace {

constexpr std::array<std::pair<ReportKind, std::string_view>, 37> kKeys{{
    {ReportKind::None, ""},
    {ReportKind::AltL, "ALT-L"},
    {ReportKind::AllStar, "ALLSTAR"},
    {ReportKind::Box, "BOX"},
    {ReportKind::BoxOld, "BOX-OLD"},
    {ReportKind::BoxScore, "BOXSCORE"},
    {ReportKind::BoxScoreDotted, ".BOXSCORE"},
    {ReportKind::BoxScoreDraft, "BOXSCORE--xxx"},
    {ReportKind::Data, "DATA"},
    {ReportKind::Database, "DATABASE"},
    {ReportKind::DraftLog, "DRAFTLOG"},
    {ReportKind::FinePrint, "FINEPRINT"},
    {ReportKind::GameLogs, "GAMELOGS"},
    {ReportKind::GamePlan, "GAMEPLAN"},
    {ReportKind::Highlights, "Highlights"},
    {ReportKind::Injuries, "INJURIES"},
    {ReportKind::League, "LEAGUE"},
    {ReportKind::Leaders, "LEADERS"},
    {ReportKind::Pbp, "PBP"},
    {ReportKind::PlayByPlay, "PLAY-BY-PLAY"},
    {ReportKind::PlayerReport, "PLAYERREPORT"},
    {ReportKind::Power, "POWER"},
    {ReportKind::QuickLeagueReport, "QUICKLEAGUEREPORT"},
    {ReportKind::RealVsReplay, "REALVSREPLAY"},
    {ReportKind::Records, "RECORDS"},
    {ReportKind::Roster, "ROSTER"},
    {ReportKind::Salary, "SALARY"},
    {ReportKind::ScoringByQuarter, "SCORINGBYQUARTER"},
    {ReportKind::Scout, "SCOUT"},
    {ReportKind::ShotChart, "SHOTCHART"},
    {ReportKind::Standings, "STANDINGS"},
    {ReportKind::TeamReport, "TEAMREPORT"},
    {ReportKind::TeamReportAll, "TEAMREPORT-ALL"},
    {ReportKind::TeamVersusGameLogs, "TEAM-VERSUS-GAME-LOGS"},
    {ReportKind::TeamVsTeam, "TEAMVSTEAM"},
    {ReportKind::TopPerformances, "TOPPERFORMANCES"},
    {ReportKind::Tournament, "TOURNAMENT"},
}};

// The table lists the kinds in their order, so a kind's entry is its value.
constexpr bool InKindOrder() {
  for (std::size_t i = 0; i < kKeys.size(); ++i)
    if (static_cast<std::size_t>(kKeys[i].first) != i) return false;
  return true;
}
static_assert(InKindOrder());
static_assert(static_cast<std::size_t>(ReportKind::Tournament) + 1 == kKeys.size());

}  // namespace

std::string_view ReportKey(ReportKind kind) {
  const auto i = static_cast<std::size_t>(kind);
  return i < kKeys.size() ? kKeys[i].second : std::string_view();
}

ReportKind ReportKindOfKey(std::string_view key) {
  return ValueOfCode<ReportKind>(kKeys, key, [](const auto& entry) { return entry.second; })
      .value_or(ReportKind::None);
}

}  // namespace reports
