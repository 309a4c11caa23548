// A league of players of our own making for the leader boards: the fixture league's four teams with
// a player file that holds only the players a test writes, loaded as the "Leader Boards" command loads
// them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "program/leader_boards_state.h"
#include "reports/league/leader_boards_load.h"
#include "storage/stat_names.h"
#include "support/league_file_fixture.h"

namespace leaders_fixture {

// A season line of a player.
struct Line {
  int games = 0, minutes = 0, fga = 0, fgm = 0, tpa = 0, tpm = 0, fta = 0, ftm = 0, reb = 0, off = 0, ast = 0,
      st = 0, blk = 0, to = 0, pf = 0;
};

inline StatLine MakeLine(const Line& l) {
  StatLine s{};
  s.Games = static_cast<std::int16_t>(l.games);
  s.Minutes = static_cast<std::int16_t>(l.minutes);
  s.FieldGoalsAttempted = static_cast<std::int16_t>(l.fga);
  s.FieldGoalsMade = static_cast<std::int16_t>(l.fgm);
  s.ThreesAttempted = static_cast<std::int16_t>(l.tpa);
  s.ThreesMade = static_cast<std::int16_t>(l.tpm);
  s.FreeThrowsAttempted = static_cast<std::int16_t>(l.fta);
  s.FreeThrowsMade = static_cast<std::int16_t>(l.ftm);
  s.Rebounds = static_cast<std::int16_t>(l.reb);
  s.OffensiveRebounds = static_cast<std::int16_t>(l.off);
  s.Assists = static_cast<std::int16_t>(l.ast);
  s.Steals = static_cast<std::int16_t>(l.st);
  s.BlockedShots = static_cast<std::int16_t>(l.blk);
  s.Turnovers = static_cast<std::int16_t>(l.to);
  s.PersonalFouls = static_cast<std::int16_t>(l.pf);
  return s;
}

class LeadersTest : public fixture_league::LeagueFileTest {
 protected:
  LeadersTest() {
    std::filesystem::remove(file(kPlayerFileName));
    // The settings the windows save go to a program folder of the test's own.
    p.folders.ProgramFolder = base::JoinPath(root.path(), "program");
    std::filesystem::create_directories(p.folders.ProgramFolder);
    ZQLOAD::LoadStatNames(p);
  }

  // A player of `team` with the season line `line` of set `set` (the other set empty).
  static PlayerRecord Player(int team, const std::string& last, int set, const Line& line, int year = 2016) {
    PlayerRecord r{};
    r.FirstName.set("Test");
    r.LastName.set(last);
    r.ShortName.set(last);
    r.BaseYear = static_cast<std::int16_t>(year);
    r.TeamNumber = static_cast<std::int16_t>(team);
    r.PlayerType.set("P");
    r.Stats.set(set, MakeLine(line));
    return r;
  }

  // Writes `players` as records 1.. of the player file and loads them as the command does.
  const LeaderBoardsState& Load(const std::vector<PlayerRecord>& players) {
    for (std::size_t i = 0; i < players.size(); ++i) PutPlayer(static_cast<int>(i) + 1, players[i]);
    ZQMAINMENU::PrepareLeaderBoards(p);
    return p.leaderBoards;
  }

  // Sets a team's wins and losses in the team file.
  void SetRecord(int team, int wins, int losses) {
    TeamRecord t = TeamInFile(team);
    t.Wins = static_cast<std::int16_t>(wins);
    t.Losses = static_cast<std::int16_t>(losses);
    PutTeam(team, t);
  }

  std::string abbreviation(int team) const {
    return p.league.Teams[static_cast<std::size_t>(team)].Abbreviation.str();
  }
};

}  // namespace leaders_fixture
