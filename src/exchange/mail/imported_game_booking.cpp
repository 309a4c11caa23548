#include "exchange/mail/imported_game_booking.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "base/field_array.h"
#include "base/index.h"
#include "base/numtext.h"
#include "engine/control/exchange_calls.h"
#include "engine/control/setup_calls.h"
#include "postgame/box_tools.h"
#include "postgame/game_records.h"
#include "postgame/results_update.h"
#include "postgame/season_statistics.h"
#include "postgame/side_totals.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/playoff_file.h"
#include "storage/records/box_record.h"
#include "storage/records/playoff_record.h"
#include "storage/schedule_file.h"

namespace ZQIMPORTGAMES {

namespace {

using base::Ix;

// A season figure with the game's added, kept within its field.
template <class T>
T Plus(T field, int add) {
  const int low = std::numeric_limits<T>::min(), high = std::numeric_limits<T>::max();
  return static_cast<T>(std::clamp(static_cast<int>(field) + add, low, high));
}
template <class T>
T Plus(base::FieldRef<T> field, int add) {
  return Plus(field.get(), add);
}

TeamRecord& TeamOfSide(Program& p, Side side) { return p.league.Teams.at(Ix(p.teamSlots.SlotTeam[side])); }

// The side with more points; a tie makes the visitors the winners.
Side WinningSide(const BoxScoreRecord& box) {
  return box.FinalScore[2] > box.FinalScore[1] ? Side::Home : Side::Visitor;
}

bool FouledOut(const Program& p, const StatLine& line) {
  const int level = p.league.LeagueRules.DisqualificationLevel;
  return level > 0 && line.PersonalFouls == level;
}

// The four further counters of the record by their number 1 to 4.
constexpr std::array<BoxByPlayer<std::int16_t> BoxScoreFront::*, 5> kCounters{
    nullptr, &BoxScoreFront::PlayerCounterA, &BoxScoreFront::PlayerCounterB, &BoxScoreFront::PlayerCounterC,
    &BoxScoreFront::PlayerCounterD};

std::int16_t Limited(int v, int bound) { return static_cast<std::int16_t>(std::clamp(v, -bound, bound)); }

// Box line `place` of `side` into the player at that place of the side's roster, whether or not one
// stands there or played.
void BookPlayerLine(Program& p, BoxScoreRecord& box, Side side, int place) {
  const int s = SideNumber(side);
  PlayerRecord& r = p.teamSlots.Player(side, place);
  const StatLine line = box.GameLines(place, s);
  for (int q = 1; q <= 5; ++q)
    r.PeriodPoints(q, kReplaySet) =
        Plus<std::int16_t>(r.PeriodPoints(q, kReplaySet), box.PlayerPeriodPoints(place, s, q));
  r.CourtPoints = Plus(r.CourtPoints, box.PlusMinusValues(place, s));
  if (box.GamesOutMarker == kBoxMarker) r.SuspensionGames = box.GamesOutCounts(place, s);
  r.AssistShareBase = Plus(r.AssistShareBase, box.OnCourtAssistCounts(place, s));
  r.BlockBase = Plus(r.BlockBase, box.OnCourtOppShotCounts(place, s));
  r.ShotShareBase = Plus(r.ShotShareBase, box.OnCourtShotCounts(place, s));
  r.DefReboundChances = Plus(r.DefReboundChances, box.OnCourtOppMissCounts(place, s));
  r.OffReboundChances = Plus(r.OffReboundChances, box.OnCourtMissCounts(place, s));

  StatLine season = r.Stats[kReplaySet];
  season.Games = Plus(season.Games, line.Games);
  season.GamesStarted = Plus(season.GamesStarted, line.GamesStarted);
  ZQGAMEDONEMODULE::AddCountingItems(season, line);
  season.Disqualifications = Plus(season.Disqualifications, line.Disqualifications);
  season.Minutes = Plus(season.Minutes, line.Minutes);
  season.Dunks = Plus(season.Dunks, line.Dunks);
  season.Technicals = Plus(season.Technicals, line.Technicals);
  season.GameMvps = Plus(season.GameMvps, line.GameMvps);
  if (box.LineExtraMarker == kBoxMarker)
    season.Flagrant2Fouls = Plus(season.Flagrant2Fouls, line.Flagrant2Fouls);
  r.FlagrantPoints[kReplaySet] = Plus(r.FlagrantPoints[kReplaySet], box.FlagrantValues(place, s));
  if (box.EjectedFlags(place, s) == 1) season.Ejections = Plus(season.Ejections, 1);
  r.Stats[kReplaySet] = season;

  for (int j = 0; j <= 15; ++j) {
    auto& counter = ZQBOXTOOLS::ShotTypeCounter(r, j);
    counter[kReplaySet] = Plus(counter[kReplaySet], box.ShotTypeCounts[j](place, s));
  }
  // The further counters: the game's value is limited in the record, and the season's second first.
  for (int c = 1; c <= 4; ++c) {
    auto& table = box.*kCounters[Ix(c)];
    const std::int16_t game = Limited(table(place, s), 2000);
    table(place, s) = game;
    if (c == 2) r.SignedTallies(kReplaySet, c) = Limited(r.SignedTallies(kReplaySet, c), 20000);
    r.SignedTallies(kReplaySet, c) = Plus(r.SignedTallies(kReplaySet, c), game);
  }
  if (box.PositionDataMarker == kBoxMarker) {
    for (int j = 1; j <= 5; ++j) {
      const int time = box.PositionTime(place, s, j);
      if (time <= 0) continue;
      r.PositionGames[j] = Plus(r.PositionGames[j], 1);
      r.PositionMinutes[j] = Plus<std::int16_t>(r.PositionMinutes[j], ZQGAMEDONEMODULE::GameMinutes(time));
      r.PositionPoints[j] = Plus<std::int16_t>(r.PositionPoints[j], box.PositionPointsTable(place, s, j));
    }
  }
  ZQGAMEDONEMODULE::BookGameHighs(r, line);
  if (box.PlayingTime(place, s) > 0) ZQGAMEDONEMODULE::BookHomeOrRoadLine(r, side, line, FouledOut(p, line));
}

// Each team's team turnovers and rebounds, its opponents' shooting by shot type, and its play calls,
// defensive settings and coverages.
void BookTeamCounters(Program& p, const BoxScoreRecord& box) {
  // Shot types in the record's order (inside, outside, half-court three, drive, fastbreak two,
  // offensive-rebound two, fastbreak three, offensive-rebound three) to the team's positions.
  constexpr std::array<int, 8> kPosition{1, 2, 9, 4, 5, 6, 7, 8};
  for (Side side : kSides) {
    TeamRecord& t = TeamOfSide(p, side);
    const int s = SideNumber(side), o = SideNumber(Opposite(side));
    t.TeamTurnovers[1] = Plus(t.TeamTurnovers[1], box.TeamTurnoverCounts[s]);
    t.TeamTurnovers[2] = Plus(t.TeamTurnovers[2], box.TeamTurnoverCounts[o]);
    t.TeamRebounds[2] = Plus(t.TeamRebounds[2], box.TeamReboundCounts[s]);
    t.OpponentTeamRebounds = Plus(t.OpponentTeamRebounds, box.TeamReboundCounts[o]);
    for (int place = 1; place <= 30; ++place) {
      for (int k = 0; k < 8; ++k) {
        const int at = kPosition[Ix(k)];
        t.ShotAttempts[at] = Plus(t.ShotAttempts[at], box.ShotTypeCounts[k](place, o));
        t.ShotsMade[at] = Plus(t.ShotsMade[at], box.ShotTypeCounts[k + 8](place, o));
      }
    }
    for (int kind = 0; kind <= 10; ++kind)
      t.OffensePlayCounts[kind] = Plus(t.OffensePlayCounts[kind], box.PlayTypeTable(s, kind));
    for (int v = 0; v <= 4; ++v) {
      t.DefenseTypeCounts[v] = Plus(t.DefenseTypeCounts[v], box.PlayTableC(s, v));
      t.DefensePressureCounts[v] = Plus(t.DefensePressureCounts[v], box.PlayTableB(s, v));
      t.DefenseHelpCounts[v] = Plus(t.DefenseHelpCounts[v], box.PlayTableA(s, v));
    }
    for (int option = 1; option <= 3; ++option) {
      for (int rating = 0; rating <= 10; ++rating) {
        for (int level = 1; level <= 6; ++level)
          t.CoverageCounts(option, rating, level) =
              Plus(t.CoverageCounts(option, rating, level), box.PlayGridTable[level](s, option, rating));
      }
    }
  }
}

// The playoff state of the record, the series lines cleared at the first game of a series, and each
// player's last-game line and counters of the game, with a playoff game added to his series line.
void BookLastGameLines(Program& p, const BoxScoreRecord& box) {
  const bool playoff = box.PlayoffFlag.trimmed() == "Y";
  ZQGAMECALLS::SetPlayoffMode(p, playoff);
  if (playoff) {
    ZQLOAD::LoadPlayoffs(p);
    p.sideFiles.PlayoffGame = box.PlayoffBracketNumber;
    ZQGAMECALLS::SetPlayoffSeries(p, box.SeriesIndex, p.session.game.PlayoffRound, box.SeriesGame);
  }
  ZQGAMEDONEMODULE::ResetPlayoffSeriesLines(p);
  // Games to disqualifications, technical fouls and game MVPs: the line's first bytes.
  static_assert(offsetof(StatLine, Dunks) == 36);
  for (Side side : kSides) {
    const int s = SideNumber(side);
    for (int place = 1; place <= 30; ++place) {
      PlayerRecord& r = p.teamSlots.Player(side, place);
      const StatLine line = box.GameLines(place, s);
      StatLine last = r.Stats[kGameSet];
      std::memcpy(&last, &line, offsetof(StatLine, Dunks));
      r.Stats[kGameSet] = last;
      for (int c = 1; c <= 4; ++c) r.SignedTallies(kGameSet, c) = (box.*kCounters[Ix(c)])(place, s);
      if (playoff && box.PlayingTime(place, s) > 0)
        ZQGAMEDONEMODULE::AddToSeriesLine(r, line, line.Minutes, FouledOut(p, line));
    }
  }
}

// Both teams' possessions, and the result in their records: won-lost, streak, last ten and the splits,
// the site by the league's rules and the division by groups of twelve team numbers.
void BookResults(Program& p, const BoxScoreRecord& box) {
  for (Side side : kSides) {
    TeamRecord& t = TeamOfSide(p, side);
    t.Possessions[2] = Plus(t.Possessions[2], box.PressCounterA[SideNumber(side)]);
    t.OpponentPossessions[2] = Plus(t.OpponentPossessions[2], box.PressCounterB[SideNumber(side)]);
  }
  const auto group = [](int team) { return (team + 11) / 12; };
  ZQGAMEDONEMODULE::BookResult(p, WinningSide(box),
                               {box.OvertimeFlag == 1, p.league.LeagueRules.NeutralCourts == 1,
                                group(box.TeamNumbers[1]) == group(box.TeamNumbers[2])});
  for (Side side : kSides) {
    for (int place = 1; place <= 30; ++place) {
      PlayerRecord& r = p.teamSlots.Player(side, place);
      r.InjuryReturnMonth = box.InjuryReturnMonth(place, SideNumber(side));
      r.InjuryReturnDay = box.InjuryReturnDay(place, SideNumber(side));
    }
  }
  ZQGAMECALLS::SetGameDate(p, box.GameMonthOrder, box.GameMonth, box.GameDay, box.GameYear);
}

// "<value> <short name>" of the game's leader, cut to 20 characters; empty when nobody leads.
std::string LeaderText(const Program& p, int (*value)(const StatLine&)) {
  const ZQGAMEDONEMODULE::GameLeader leader = ZQGAMEDONEMODULE::FindGameLeader(p, value);
  if (!leader.Player) return "";
  return numtext::Left(std::to_string(leader.Value) + " " + leader.Player->ShortName.rtrimmed(), 20);
}

void BookScheduleEntry(Program& p, const BoxScoreRecord& box) {
  ZQLOAD::LoadSchedule(p);
  ScheduleGameRecord& e = p.league.Schedule.at(Ix(box.GameNumber));
  e.Status = "P";
  for (int s = 1; s <= 2; ++s) e.Scores[s] = box.FinalScore[s];
  if (box.OvertimeFlag == 1) e.Overtime = 1;
  e.Playoff = box.PlayoffFlag.trimmed() == "Y" ? "Y" : "N";
  e.PointsLeader = LeaderText(p, ZQGAMEDONEMODULE::GamePoints);
  e.ReboundsLeader = LeaderText(p, ZQGAMEDONEMODULE::GameRebounds);
  e.AssistsLeader = LeaderText(p, ZQGAMEDONEMODULE::GameAssists);
  e.StealsLeader = LeaderText(p, ZQGAMEDONEMODULE::GameSteals);
  e.BlocksLeader = LeaderText(p, ZQGAMEDONEMODULE::GameBlocks);
  for (Side side : kSides) {
    const TeamRecord& t = TeamOfSide(p, side);
    e.Records[SideNumber(side)] = std::to_string(t.Wins) + "-" + std::to_string(t.Losses);
  }
  const std::string boxFile = ZQGAMEDONEMODULE::BoxFileNameFor(p.league.ResultCount);
  ZQGAMECALLS::SetBoxFileName(p, boxFile);
  e.BoxFile = boxFile;
  ZQLOAD::SaveSchedule(p);
}

void BookPlayoffSeries(Program& p, const BoxScoreRecord& box) {
  const int b = box.PlayoffBracketNumber, s = box.SeriesIndex;
  ZQGAMECALLS::SetPlayoffSeries(p, s, p.session.game.PlayoffRound, box.SeriesGame);
  ZQLOAD::LoadPlayoffs(p);
  p.sideFiles.PlayoffGame = static_cast<std::int16_t>(b);
  PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
  const int winner = p.teamSlots.SlotTeam[WinningSide(box)];
  const int needed = r.SeriesLength[box.PlayoffRoundNumber];
  bool decided = false;
  if (winner == r.AwayTeams(b, s)) {
    r.AwayWins(b, s) = Plus(r.AwayWins(b, s), 1);
    decided = r.AwayWins(b, s) == needed;
  } else if (winner == r.HomeTeams(b, s)) {
    r.HomeWins(b, s) = Plus(r.HomeWins(b, s), 1);
    decided = r.HomeWins(b, s) == needed;
  }
  const int n = r.HomeWins(b, s) + r.AwayWins(b, s);
  // A game outside the series' seven has no place in its lists: nothing is stored for it.
  if (n >= 1 && n <= 7) {
    const TeamRecord& visitor = TeamOfSide(p, Side::Visitor);
    const TeamRecord& home = TeamOfSide(p, Side::Home);
    r.GameResults(b, s, n) = visitor.Abbreviation.trimmed() + " " + std::to_string(box.FinalScore[1]) + " " +
                             home.Abbreviation.trimmed() + " " + std::to_string(box.FinalScore[2]);
    r.BoxFiles(b, s, n) = p.session.possession.BoxFileName;
    const auto month = numtext::ToByte(p.session.game.CurrentMonthOrder);
    const auto day = numtext::ToByte(p.session.game.CurrentDay);
    r.GameMonths(b, s, n) = r.LastGameMonth(b, s) = month;
    r.GameDays(b, s, n) = r.LastGameDay(b, s) = day;
  }
  // Series 1 and 2 lead to 9, 3 and 4 to 10, and so on up to 13 and 14 to 15, the last.
  if (decided && s <= 14) {
    const int next = 8 + (s + 1) / 2;
    if (r.HomeTeams(b, next) != 0) {
      r.AwayTeams(b, next) = static_cast<std::int16_t>(winner);
    } else {
      r.HomeTeams(b, next) = static_cast<std::int16_t>(winner);
    }
  }
  ZQLOAD::SavePlayoffs(p);
}

}  // namespace

void UpdateTeamAndPlayerData(Program& p, BoxScoreRecord& box) {
  // The shared steps book the game as a league game, whatever type its record names.
  ZQGAMECALLS::SetGameType(p, GameType::League);
  // The game's figures held in the game state, its players' times on court among them, are taken from
  // the box first: the tally sums the team minutes from those times, so the team totals hold this game.
  ZQGAMECALLS::TakeImportedGameFigures(p, box);
  for (Side side : kSides) {
    for (int place = 1; place <= 30; ++place) BookPlayerLine(p, box, side, place);
    p.teamSlots.SlotTeam[side] = box.TeamNumbers[SideNumber(side)];
  }
  BookTeamCounters(p, box);
  BookLastGameLines(p, box);
  ZQGAMECALLS::SetGameOver(p, true);
  ZQBOXTOOLS::TallyTeamGameTotals(p);
  ZQGAMECALLS::SetGameOver(p, false);
  BookResults(p, box);
  ZQGAMEDONEMODULE::UpdateRecordBooks(p);
  ZQGAMEDONEMODULE::StoreLastGameLines(p);
  ZQGAMEDONEMODULE::UpdateLeaderLists(p);
  ZQGAMEDONEMODULE::TallySideTotals(p);
  ZQGAMEDONEMODULE::BookHighsAndLows(p);
}

void BookScheduleAndPlayoffs(Program& p, const BoxScoreRecord& box) {
  const bool scheduled = box.ScheduledFlag.trimmed() == "Y";
  ZQGAMECALLS::SetScheduledGame(p, scheduled ? 1 : 0);
  ZQGAMECALLS::SetCurrentGame(p, box.GameNumber);
  if (scheduled && box.GameNumber > 0) BookScheduleEntry(p, box);
  if (box.PlayoffFlag.trimmed() == "Y" && box.SeriesIndex != 0) BookPlayoffSeries(p, box);
}

}  // namespace ZQIMPORTGAMES
