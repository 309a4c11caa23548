// The report in the report file as the viewer, the printout and the HTML page hold it, its kind, and
// the viewer's flags.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/power_rank_tables.h"
#include "storage/report_output/report_kind.h"

struct ReportState {
  // The report in the report file that the router is to show (GAMEPLAN, SCOUT, ...), None once shown.
  ReportKind ReportType = ReportKind::None;
  // The loaded report: line n at index n (index 0 unused), at most the report line cap.
  std::vector<std::string> ReportLines;
  int ReportLineCount = 0;
  std::int16_t ReportScrolled = 0;      // 1: the page is redrawn because the scroll position moved
  std::int16_t BoxPictureShown = 0;     // 1: a box-score report is shown as the graphical box score
  std::int16_t ReportViewerActive = 0;  // 1 from the viewer's activation until it closes
  // The graphical box score's chosen tab: its caption and button 1..8 (0 until first chosen).
  std::string BoxTabCaption;
  std::int16_t BoxTabIndex = 0;  // SelectedBoxButton
  // 1 while the box shown was read from its box file for its figures only (the game logs' box view):
  // the tabs that draw game figures take them from the box record, not from the game in memory.
  std::int16_t BoxFiguresFromRecord = 0;
  // The team of each row 1..999 of the league standings report built last, which the main window's
  // standings labels stand for; 0 until a standings report has been built.
  std::array<std::int16_t, 1000> StandingsRowTeams{};
  // The last power ranking: every ranking made (the report's button, the menu, the dashboard, the
  // quick report, tournament creation) leaves it here.
  PowerRankTables PowerRanks;
};
