#include "league/tools/statistics_zeroing.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "postgame/game_records.h"
#include "program/autoplay_state.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/leaders_record.h"
#include "storage/records/player_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "storage/records/ticker_record.h"
#include "storage/records/top40_record.h"
#include "storage/schedule_file.h"

namespace ZQLEAGUETOOLS {

namespace {

void Show(const ProgressReport& progress, const std::string& text) {
  if (progress) progress(text);
}

// The 17 counting fields of a line, games to disqualifications.
void ZeroCountingFields(StatLine& s) {
  s.Games = s.GamesStarted = s.Minutes = 0;
  s.FieldGoalsAttempted = s.FieldGoalsMade = s.ThreesAttempted = s.ThreesMade = 0;
  s.FreeThrowsAttempted = s.FreeThrowsMade = s.Rebounds = s.OffensiveRebounds = 0;
  s.Assists = s.Steals = s.BlockedShots = s.Turnovers = s.PersonalFouls = s.Disqualifications = 0;
}

// A line of single-game highs: every counting field but games started and disqualifications, which
// are no single-game marks.
void ZeroHighs(StatLine& s) {
  const auto started = s.GamesStarted;
  const auto disqualified = s.Disqualifications;
  ZeroCountingFields(s);
  s.GamesStarted = started;
  s.Disqualifications = disqualified;
}

// A team line's counts from field-goal attempts to disqualifications and the technical fouls; games,
// games started and minutes stay.
void ZeroTeamCounts(TeamStatLine& s) {
  s.FieldGoalsAttempted = s.FieldGoalsMade = s.ThreesAttempted = s.ThreesMade = 0;
  s.FreeThrowsAttempted = s.FreeThrowsMade = s.Rebounds = s.OffensiveRebounds = 0;
  s.Assists = s.Steals = s.BlockedShots = s.Turnovers = s.PersonalFouls = s.Disqualifications = 0;
  s.Technicals = 0;
}

// Records in a player file of `length` bytes: the last record may lack the unused last byte of its slot.
std::int64_t PlayerFileRecords(std::uint64_t length) {
  return static_cast<std::int64_t>(std::floor(static_cast<double>(length) / kPlayerRecordLength + 0.5));
}

void EmptyLeagueFile(const Program& p, const std::string& name) {
  base::RewriteWholeFile(base::ResolveCase(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, name)), "",
                         p.journal.OpenJournal);
}

}  // namespace

void ChangeEveryPlayer(Program& p, const std::function<void(PlayerRecord&)>& change) {
  const std::string path = base::ResolveCase(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName));
  const std::int64_t count = PlayerFileRecords(base::FileLength(path));
  if (count == 0) return;
  base::RewriteRecordFile(
      path, kPlayerRecordLength, true,
      [&](base::RecordFile& file) {
        PlayerRecord player{};
        for (std::int64_t n = 1; n <= count; ++n) {
          file.readRecord(n, player);
          change(player);
          file.writeRecord(n, player);
        }
      },
      p.journal.OpenJournal);
}

void ZeroPlayer(PlayerRecord& player, int line, bool gameInProgress) {
  if (line < kRealSet || line > kGameSet)
    throw std::out_of_range("no statistics line " + std::to_string(line));
  const bool replay = line == kReplaySet;
  const bool replayOrGame = line != kRealSet;

  if (replayOrGame) player.FlagrantPoints[line] = 0;

  StatLine& s = player.Stats[line];
  ZeroCountingFields(s);
  s.Technicals = 0;
  s.GameMvps = 0;
  s.Dunks = 0;
  // The two version markers of the line stay.
  s.Flagrant2Fouls = 0;
  s.Ejections = 0;

  // The counters of the game being played: games, games started, minutes and fourteen counts.
  if (!gameInProgress) std::memset(&player.PlayoffTotals, 0, offsetof(PlayoffTotals, Reserved18));

  if (replay) {
    player.LastGamePoints = player.LastGameRebounds = player.LastGameAssists = 0;
    player.LastGameOpponent.clear();
    player.LastGameMonth = player.LastGameDay = 0;
    player.PositionGames.fill(0);
    player.PositionMinutes.fill(0);
    player.PositionPoints.fill(0);
    // The season counters that lead the group, and the marker that says the season was zeroed.
    player.SuspensionsIncurred = 0;
    player.CourtPoints = 0;
    player.Reserved1454 = 99;
  }

  if (replayOrGame) {
    for (auto* shots : {&player.InsideAttempts, &player.OutsideAttempts, &player.PlayThreeAttempts,
                        &player.DriveAttempts, &player.FastbreakAttempts, &player.PutbackAttempts,
                        &player.FastbreakThreeAttempts, &player.PutbackThreeAttempts, &player.InsideMade,
                        &player.OutsideMade, &player.PlayThreeMade, &player.DriveMade, &player.FastbreakMade,
                        &player.PutbackMade, &player.FastbreakThreeMade, &player.PutbackThreeMade})
      (*shots)[line] = 0;
    for (int c = 1; c <= 4; ++c) player.SignedTallies(line, c) = 0;
    ZeroCountingFields(player.RoadStats[line]);
    ZeroCountingFields(player.HomeStats[line]);
    player.OpponentFieldGoalsAttempted[line] = 0;
    player.OpponentFieldGoalsMade[line] = 0;
  }

  if (replay) {
    // The rest of the season counters.
    player.ShotShareBase = player.BlockBase = player.AssistShareBase = 0;
    player.OffReboundChances = player.DefReboundChances = 0;
    player.InjuryCheckCount = 0;
    player.DoubleDoubles = player.TripleDoubles = player.QuadDoubles = 0;
    player.GamesMissed = 0;
    player.FreeThrowStreak = player.LongFreeThrowStreak = 0;
    player.FieldGoalStreak = player.LongFieldGoalStreak = 0;
    player.Reserved1437.fill(0);
  }

  for (int period = 1; period <= 5; ++period) player.PeriodPoints(period, line) = 0;

  // Highs are kept for the real-life and the replay season only.
  if (line <= kReplaySet) {
    ZeroHighs(player.Highs[line]);
    player.PointsHigh[line] = 0;
  }
}

void ZeroPlayer(Program& p, TeamSlot slot, RosterPlace place, int line) {
  ZeroPlayer(p.teamSlots.Player(slot, place), line, p.session.flags.GameInProgress);
}

void ZeroTeam(TeamRecord& team) {
  for (int g = 1; g <= 10; ++g) team.LastTen[g].clear();
  team.Wins = team.Losses = team.Streak = 0;
  team.HomeWins = team.HomeLosses = 0;
  team.NeutralWins = team.NeutralLosses = 0;
  team.DivisionWins = team.DivisionLosses = 0;
  team.ConferenceWins = team.ConferenceLosses = 0;
  team.PossessionCountsMarker = 99;  // the season was zeroed: the possession counts start with it
  team.PowerValue = 0;

  // The season counters, in record order; of the possessions and team rebounds only the season's.
  team.Reserved442 = 0;
  team.OffensePlayCounts.fill(0);
  team.DefenseHelpCounts.fill(0);
  team.DefensePressureCounts.fill(0);
  team.DefenseTypeCounts.fill(0);
  team.CoverageCounts.fill(0);
  team.PeriodPoints.fill(0);
  team.Reserved1199 = 0;
  team.Possessions[kReplaySet] = 0;
  team.OpponentPossessions[kReplaySet] = 0;
  team.Highs.fill(TeamHighLow{});
  team.Lows.fill(TeamHighLow{});
  team.TeamRebounds[kReplaySet] = 0;
  team.ShotAttempts.fill(0);
  team.ShotsMade.fill(0);
  team.SplitRecords.fill(WonLostPair{});
  team.TeamTurnovers.fill(0);
  team.OpponentTeamRebounds = 0;

  for (int side = 1; side <= 2; ++side) {
    ZeroTeamCounts(team.SeasonTotals[side]);
    ZeroTeamCounts(team.HomeTotals[side]);
  }
  // The single-game highs: every count but games started and disqualifications.
  TeamStatLine& highs = team.Reserved378;
  const auto started = highs.Reserved2;
  const auto disqualified = highs.Disqualifications;
  const auto technicals = highs.Technicals;  // not a counting field
  highs.Reserved0 = highs.Minutes = 0;
  ZeroTeamCounts(highs);
  highs.Technicals = technicals;
  highs.Reserved2 = started;
  highs.Disqualifications = disqualified;
}

void ZeroTeam(Program& p, int team) { ZeroTeam(p.league.Teams.at(static_cast<std::size_t>(team))); }

void DeleteBoxFile(const std::string& leagueFolder, const std::string& name) {
  if (leagueFolder.empty() || !base::IsBareFileName(name)) return;
  const std::string path = base::ExistingPath(base::JoinPath(leagueFolder, name));
  if (path.empty()) return;
  std::error_code ec;
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)))
    std::filesystem::remove(path, ec);
}

void zeroSTATS(Program& p, const ProgressReport& progress) {
  Show(progress, "Deleting player stats..");
  for (const char* name :
       {ZQGAMEDONEMODULE::kHighlightsFileName, kLeadersFileName, kTop40FileName, kTickerFileName})
    EmptyLeagueFile(p, name);
  if (p.autoplay.Window) p.autoplay.Window->ClearHighlights(p);

  const bool gameInProgress = p.session.flags.GameInProgress;
  ChangeEveryPlayer(p, [&](PlayerRecord& player) { ZeroPlayer(player, kReplaySet, gameInProgress); });

  Show(progress, "Deleting game scores..");
  LeagueState& L = p.league;
  ZQLOAD::LoadSchedule(p);
  for (int g = 1; g <= L.ScheduleCount; ++g) {
    ScheduleGameRecord& game = L.Schedule[static_cast<std::size_t>(g)];
    game.Status.set("U");
    game.Overtime = 0;
    game.Playoff.set("N");
    game.PlayoffSeriesNumber = 0;  // the playoff series of a result
    for (Side side : kSides) {
      game.Scores[SideNumber(side)] = 0;
      game.Records[SideNumber(side)].clear();
    }
  }
  ZQLOAD::SaveSchedule(p);
  EmptyLeagueFile(p, kResultsFileName);

  // The box files of the results loaded before the reset.
  const int results = L.ResultCount;
  for (int r = 1; r <= results; ++r) {
    Show(progress, "Deleting box " + std::to_string(r) + " of " + std::to_string(results) + "...");
    DeleteBoxFile(p.folders.LeagueFolder, L.Results[static_cast<std::size_t>(r)].BoxFile.rtrimmed());
  }
  // SCORES is empty now: so are the results in memory.
  L.ResultCount = 0;

  Show(progress, "Deleting team stats..");
  std::vector<TeamRecord> teams(kLeagueTeams + 1);
  base::RewriteRecordFile(
      base::ResolveCase(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kTeamFileName)), kTeamRecordLength,
      true,
      [&](base::RecordFile& file) {
        for (int t = 1; t <= kLeagueTeams; ++t) {
          file.readRecord(t, teams[static_cast<std::size_t>(t)]);
          ZeroTeam(teams[static_cast<std::size_t>(t)]);
          file.writeRecord(t, teams[static_cast<std::size_t>(t)]);
        }
      },
      p.journal.OpenJournal);
  for (int t = 1; t <= kLeagueTeams; ++t)
    L.Teams[static_cast<std::size_t>(t)] = teams[static_cast<std::size_t>(t)];

  Show(progress, "");
}

void ResetInjuries(Program& p, const ProgressReport& progress) {
  Show(progress, "Injury reset..");
  ChangeEveryPlayer(p, [](PlayerRecord& player) {
    player.InjuryReturnMonth = 0;
    player.InjuryReturnDay = 0;
    player.SuspensionGames = 0;
  });
}

void SetAllPlayersActive(Program& p, int activeMode, const ProgressReport& progress) {
  Show(progress, "Setting all players active..");
  ChangeEveryPlayer(p, [activeMode](PlayerRecord& player) {
    if (activeMode == 0) {
      const std::uint8_t original = player.SavedAvailability;
      player.Availability = (original == 0 || original == 99) ? original : 0;
    } else if (activeMode == 1) {
      player.Availability = 0;
    }
  });
}

}  // namespace ZQLEAGUETOOLS
