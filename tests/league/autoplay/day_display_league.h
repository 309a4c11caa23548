// A league of named teams on a temporary folder for the auto-play day display and standings: teams in
// the team file and in memory, games of the schedule in memory, results in the results file.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/index.h"
#include "base/scripted_prompts.h"
#include "program/program.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "support/temp_folder.h"

namespace day_display_league {

using base::Ix;

class DayDisplayLeagueTest : public ::testing::Test {
 protected:
  DayDisplayLeagueTest() {
    p.folders.ProgramFolder = root.path();
    p.folders.LeagueFolder = root.path();
    p.folders.LogoFolder = root.path() + "/";
    p.folders.PhotoFolder = root.path() + "/";
    p.league.LeagueRules.PeriodsPerGame = 4;
    for (int d = 1; d <= 36; ++d) p.league.LeagueRules.DivisionNames[d] = "Division " + std::to_string(d);
  }

  TeamRecord& team(int t) { return p.league.Teams.at(Ix(t)); }

  // Team t in use with the given city, abbreviation and record (in memory; saveTeams writes them).
  TeamRecord& addTeam(int t, const std::string& city, const std::string& abbreviation, int wins = 0,
                      int losses = 0) {
    TeamRecord& r = team(t);
    r.InUse = 1;
    r.City = city;
    r.Nickname = city + " Nick";
    r.Abbreviation = abbreviation;
    r.SeasonYear = 2016;
    r.Wins = static_cast<std::int16_t>(wins);
    r.Losses = static_cast<std::int16_t>(losses);
    return r;
  }
  void saveTeams() {
    ZQLOAD::SaveAllTeams(p);
    ZQLOAD::LoadAllTeams(p);
  }

  // Adds a game to the schedule in memory and gives its number.
  int addGame(int month, int day, int visitor, int home, const std::string& status = "U") {
    const int g = ++p.league.ScheduleCount;
    ScheduleGameRecord& game = p.league.Schedule.at(Ix(g));
    game = ScheduleGameRecord{};
    game.Month = static_cast<std::uint8_t>(month);
    game.Day = static_cast<std::uint8_t>(day);
    game.SeasonYear = 2016;
    game.Teams[1] = static_cast<std::int16_t>(visitor);
    game.Teams[2] = static_cast<std::int16_t>(home);
    game.Coaches[1] = "C";
    game.Coaches[2] = "C";
    game.Status = status;
    return g;
  }
  ScheduleGameRecord& game(int g) { return p.league.Schedule.at(Ix(g)); }
  // Marks game g played with the scores and the sides' records after it.
  void play(int g, int visitorScore, int homeScore, const std::string& visitorRecord = "  1-0  ",
            const std::string& homeRecord = "  0-1  ") {
    ScheduleGameRecord& r = game(g);
    r.Status = "P";
    r.Scores[1] = static_cast<std::int16_t>(visitorScore);
    r.Scores[2] = static_cast<std::int16_t>(homeScore);
    r.Records[1] = visitorRecord;
    r.Records[2] = homeRecord;
  }

  // Appends a result row (month, day, visitor, home, scores) to the results in memory.
  void addResult(int month, int day, int visitor, int home, int visitorScore, int homeScore) {
    const int r = ++p.league.ResultCount;
    ScheduleGameRecord& row = p.league.Results.at(Ix(r));
    row = ScheduleGameRecord{};
    row.Month = static_cast<std::uint8_t>(month);
    row.Day = static_cast<std::uint8_t>(day);
    row.Teams[1] = static_cast<std::int16_t>(visitor);
    row.Teams[2] = static_cast<std::int16_t>(home);
    row.Scores[1] = static_cast<std::int16_t>(visitorScore);
    row.Scores[2] = static_cast<std::int16_t>(homeScore);
    row.Status = "P";
  }
  void saveResults() { ZQLOAD::SaveScores(p); }

  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }

  testsupport::TempFolder root;
  Program p;
};

}  // namespace day_display_league
