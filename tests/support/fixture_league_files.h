// A small league for engine tests and benchmarks: four pro teams of the 2016 season with thirteen players
// each, written into a temporary league folder through the real record files and loaded through the real team
// loader. The players' real season lines are built from the 2016 league averages per team and game, shared
// out by minutes and role, so that a team's lines add up close to the era row.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "engine/flow/game_tools.h"
#include "program/program.h"
#include "storage/era_file.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "storage/rules_file.h"
#include "teams/team_loader.h"

namespace fixture_league {

constexpr int kTeams = 4;            // team numbers 1..4
constexpr int kPlayersPerTeam = 13;  // roster places 1..13
constexpr int kSeason = 2016;
constexpr int kGames = 82;

// Player-file record number of roster place `place` of team `team`.
constexpr int PlayerId(int team, int place) { return (team - 1) * kPlayersPerTeam + place; }

// The 2016 league averages per team and game.
struct TeamGame {
  double FGA = 85.4, FGM = 39.0, TPA = 27.0, TPM = 9.7, FTA = 23.1, FTM = 17.8, REB = 43.5, OREB = 10.1,
         AST = 22.6, STL = 7.7, BLK = 4.7, TO = 14.0, PF = 19.9;
};

// Roles: guard, wing, big. Per-minute weights of each statistic relative to the team, and shooting.
struct Role {
  double fga, tpa, fta, reb, oreb, ast, stl, blk, to, pf;
  double twoPct, threePct, ftPct;
  int position, feet, inches;
  int inside, outside, drive, three, pass, realInside, manD, inD, force;
};
constexpr Role kGuard{1.05, 1.35, 0.9, 0.6, 0.4, 1.8, 1.2, 0.4, 1.3, 0.85, 0.47, 0.37, 0.82,
                      1,    6,    3,   4,   7,   7,   7,   8,   20,  6,    3,    6};
constexpr Role kWing{1.0, 1.0, 0.95, 0.95, 0.8, 0.8, 1.0, 0.8, 0.9, 1.0, 0.49, 0.36, 0.78,
                     3,   6,   8,    6,    6,   6,   6,   5,   50,  6,   5,    5};
constexpr Role kBig{0.9, 0.35, 1.15, 1.6, 2.0, 0.5, 0.7, 2.0, 0.8, 1.2, 0.54, 0.30, 0.68,
                    5,   6,    11,   8,   3,   3,   2,   3,   90,  4,   7,    4};

struct Spot {
  const Role* role;
  int position;  // 1..5
  double minutesPerGame;
  int games;
};
// Places 1..13: the five starters first.
constexpr std::array<Spot, kPlayersPerTeam> kSpots{{{&kGuard, 1, 35, 80},
                                                    {&kGuard, 2, 33, 78},
                                                    {&kWing, 3, 31, 82},
                                                    {&kBig, 4, 29, 75},
                                                    {&kBig, 5, 27, 81},
                                                    {&kGuard, 2, 24, 79},
                                                    {&kWing, 3, 20, 70},
                                                    {&kBig, 5, 16, 66},
                                                    {&kGuard, 1, 11, 55},
                                                    {&kWing, 3, 6, 38},
                                                    {&kBig, 4, 4, 25},
                                                    {&kGuard, 1, 2, 14},
                                                    {&kBig, 5, 2, 10}}};

constexpr std::array<const char*, kTeams> kCities{"Atlanta", "Boston", "Chicago", "Denver"};
constexpr std::array<const char*, kTeams> kNicknames{"Hawks", "Celtics", "Bulls", "Nuggets"};
constexpr std::array<const char*, kTeams> kAbbreviations{"ATL", "BOS", "CHI", "DEN"};
constexpr std::array<const char*, kPlayersPerTeam> kLastNames{
    "Abbott", "Barker", "Carver", "Dalton", "Ellery", "Fenwick", "Garrow",
    "Hollis", "Ingram", "Jessup", "Kellan", "Lowry",  "Mercer"};
constexpr std::array<const char*, kPlayersPerTeam> kFirstNames{"Aaron", "Brian", "Carl",  "David", "Evan",
                                                               "Frank", "Gary",  "Henry", "Ian",   "Jack",
                                                               "Kyle",  "Liam",  "Mark"};

// The player of `place` of team `team` with his real 2016 season line.
inline PlayerRecord MakePlayer(int team, int place) {
  const TeamGame era;
  const Spot& s = kSpots.at(static_cast<std::size_t>(place - 1));
  const Role& r = *s.role;
  // Minutes-weighted share of each team total: the weights of the whole roster sum to one per stat.
  auto share = [&](double Role::*w) {
    double sum = 0;
    for (const Spot& o : kSpots) sum += o.minutesPerGame * (*o.role).*w;
    return s.minutesPerGame * r.*w / sum;
  };
  auto total = [&](double perGame, double Role::*w) { return perGame * kGames * share(w); };
  // A touch of difference between the teams: team 1 shoots best, team 4 worst.
  const double edge = (2.5 - team) * 0.008;

  PlayerRecord p{};
  p.FirstName = kFirstNames.at(static_cast<std::size_t>(place - 1));
  p.LastName = std::string(kLastNames.at(static_cast<std::size_t>(place - 1)));
  p.ShortName = std::string(kLastNames.at(static_cast<std::size_t>(place - 1)));
  p.BaseYear = kSeason;
  p.PlayerType = "P";
  p.PlayerId = static_cast<std::int16_t>(PlayerId(team, place));
  p.TeamNumber = static_cast<std::int16_t>(team);
  p.Sex = "M";

  StatLine line = p.Stats[kRealSet];
  auto i16 = [](double x) { return static_cast<std::int16_t>(x + 0.5); };
  line.Games = static_cast<std::int16_t>(s.games);
  line.GamesStarted = static_cast<std::int16_t>(place <= 5 ? s.games : 0);
  // Totals are spread over a full season, so minutes are too: the per-minute rates the engine derives
  // stay those of the era.
  line.Minutes = i16(s.minutesPerGame * kGames);
  const double fga = total(era.FGA, &Role::fga);
  const double tpa = total(era.TPA, &Role::tpa);
  const double twoA = fga - tpa > 0 ? fga - tpa : 0;
  line.FieldGoalsAttempted = i16(fga);
  line.ThreesAttempted = i16(tpa);
  line.ThreesMade = i16(tpa * (r.threePct + edge));
  line.FieldGoalsMade = i16(twoA * (r.twoPct + edge) + tpa * (r.threePct + edge));
  const double fta = total(era.FTA, &Role::fta);
  line.FreeThrowsAttempted = i16(fta);
  line.FreeThrowsMade = i16(fta * r.ftPct);
  line.Rebounds = i16(total(era.REB, &Role::reb));
  line.OffensiveRebounds = i16(total(era.OREB, &Role::oreb));
  line.Assists = i16(total(era.AST, &Role::ast));
  line.Steals = i16(total(era.STL, &Role::stl));
  line.BlockedShots = i16(total(era.BLK, &Role::blk));
  line.Turnovers = i16(total(era.TO, &Role::to));
  line.PersonalFouls = i16(total(era.PF, &Role::pf));
  p.Stats[kRealSet] = line;

  p.PrimaryPosition = static_cast<std::uint8_t>(s.position);
  p.SecondaryPosition = static_cast<std::uint8_t>(s.position == 5 ? 4 : s.position + 1);
  p.SpotPosition = static_cast<std::uint8_t>(s.position == 1 ? 2 : s.position - 1);
  p.HeightFeet = static_cast<std::uint8_t>(r.feet);
  p.HeightInches = static_cast<std::uint8_t>(r.inches + (place % 2));
  p.Weight = static_cast<std::int16_t>(180 + 10 * s.position);
  p.Age = static_cast<std::uint8_t>(22 + place % 10);
  // Ratings 0..10: starters a step above the bench.
  const int bonus = place <= 5 ? 1 : (place >= 10 ? -1 : 0);
  auto rating = [&](int v) {
    return static_cast<std::uint8_t>(v + bonus < 0 ? 0 : (v + bonus > 10 ? 10 : v + bonus));
  };
  p.PassingRating = rating(r.pass);
  p.OffenseRating = static_cast<std::uint8_t>(40 + 10 * (6 - (place + 1) / 2));
  p.InsideRating = rating(r.inside);
  p.OutsideRating = rating(r.outside);
  p.FastbreakRating = rating(5);
  p.DriveRating = rating(r.drive);
  p.ThreeRating = rating(r.three);
  p.RealInsidePct = static_cast<std::uint8_t>(r.realInside);
  p.BaseManDefense = rating(r.manD);
  p.BaseInsideDefense = rating(r.inD);
  p.ForceTurnoverRating = rating(r.force);
  p.DefReboundRating = static_cast<std::uint8_t>(r.position == 1 ? 3 : r.position == 3 ? 5 : 8);
  p.OffReboundRating = static_cast<std::uint8_t>(r.position == 5 ? 3 : 1);
  p.SportsmanshipRating = 5;
  p.DurabilityRating = 5;
  p.ClutchRating = 5;
  p.FormModifier1 = p.FormModifier2 = p.FormModifier3 = p.FormModifier4 = p.FormModifier5 = 10;
  for (int k = 1; k <= 5; ++k) p.ShotSelection[k] = 3;
  return p;
}

inline TeamRecord MakeTeam(int team) {
  TeamRecord t{};
  t.InUse = 1;
  t.City = kCities.at(static_cast<std::size_t>(team - 1));
  t.Nickname = kNicknames.at(static_cast<std::size_t>(team - 1));
  t.Coach = "Coach";
  t.Abbreviation = kAbbreviations.at(static_cast<std::size_t>(team - 1));
  t.SeasonYear = kSeason;
  t.TeamType = "P";
  t.Sex = "M";
  t.DraftFlag = "S";
  for (int place = 1; place <= kPlayersPerTeam; ++place) {
    t.Roster[place] = static_cast<std::int16_t>(PlayerId(team, place));
  }
  return t;
}

// Writes the four teams, their players and empty game plans into `leagueFolder`.
inline void WriteLeague(const std::string& leagueFolder) {
  base::RecordFile teams(base::JoinPath(leagueFolder, kTeamFileName), kTeamRecordLength);
  base::RecordFile players(base::JoinPath(leagueFolder, kPlayerFileName), kPlayerRecordLength);
  base::RecordFile plans(base::JoinPath(leagueFolder, kGamePlanFileName), kGamePlanRecordLength);
  for (int team = 1; team <= kTeams; ++team) {
    teams.writeRecord(team, MakeTeam(team));
    for (int place = 1; place <= kPlayersPerTeam; ++place) {
      players.writeRecord(PlayerId(team, place), MakePlayer(team, place));
    }
    GamePlanRecord plan{};
    plans.writeRecord(team, plan);
  }
}

// Loads team `team` into slot `slot` through the team loader.
inline void LoadIntoSlot(Program& p, int team, TeamSlot slot) {
  p.teamSlots.CurrentTeam = team;
  p.teamSlots.SlotIndex = slot;
  p.teamSlots.SlotTeam[slot] = static_cast<std::int16_t>(team);
  ZQLOADTEAM::LoadTeam(p, slot, team);
}

// Plays the game of the teams in slots 1 and 2 as a computer game in fast mode: the set-up, the starting
// five in court slots 1 to 5, and the game to its final buzzer.
inline void PlayLoadedComputerGame(Program& p) {
  p.session.game.FastMode = 1;
  ZQGAMETOOLS::SetupGame(p);
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) p.session.game.OnCourt[side][slot] = slot;
  }
  ZQGAMETOOLS::StartGame(p);
}

// Plays game g of the schedule in memory as a computer league game in fast mode: both teams loaded, then
// the game to its final buzzer, which books it. The league game is in progress before its teams load, so
// that the loader prepares them for the game day (availability, daily lineups, absences), in the first
// game of a run as in every later one.
inline void PlayScheduledComputerGame(Program& p, int g) {
  const ScheduleGameRecord e = p.league.Schedule[g];
  p.session.flags.GameInProgress = true;
  p.session.flags.GameType = GameType::League;
  p.session.game.FastMode = 1;  // a fast game's teams are loaded for one
  LoadIntoSlot(p, e.Teams[1], Side::Visitor);
  LoadIntoSlot(p, e.Teams[2], Side::Home);
  p.session.flow.ScheduledGame = 1;
  p.session.game.CurrentGame = g;
  PlayLoadedComputerGame(p);
}

// Rules of a modern pro game.
inline void SetProRules(Program& p) { ZQLOAD::SetModernProRules(p.league.LeagueRules); }

// Opens the fixture league on `p`: writes it into `leagueFolder` (which must exist), loads the era table
// of `programFolder`, sets pro rules, loads team `visitor` into slot 1 and team `home` into slot 2, and
// puts each side's places 1..5 on court, guarding their opposite numbers, at full energy.
inline void OpenFixtureLeague(Program& p, const std::string& programFolder, const std::string& leagueFolder,
                              int visitor = 1, int home = 2) {
  p.folders.ProgramFolder = programFolder;
  p.folders.LeagueFolder = leagueFolder;
  ZQLOAD::LoadEraTable(p);
  SetProRules(p);
  WriteLeague(p.folders.LeagueFolder);
  for (int team = 1; team <= kTeams; ++team) {
    base::RecordFile teams(base::JoinPath(p.folders.LeagueFolder, kTeamFileName), kTeamRecordLength);
    teams.readRecord(team, p.league.Teams.at(static_cast<std::size_t>(team)));
  }
  LoadIntoSlot(p, visitor, Side::Visitor);
  LoadIntoSlot(p, home, Side::Home);
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) {
      p.session.game.OnCourt[side][slot] = slot;
      p.session.game.DefenseMatchups[side][slot] = slot;
      p.session.coach.ActiveMatchups[side][slot] = slot;
    }
    for (int place = 1; place <= kPlayersPerTeam; ++place) p.session.game.Energy[side][place] = 100;
  }
}

}  // namespace fixture_league
