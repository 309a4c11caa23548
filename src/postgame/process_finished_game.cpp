#include "postgame/process_finished_game.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "base/paths.h"
#include "base/rollback_journal.h"
#include "engine/setup/post_game.h"
#include "postgame/box_tools.h"
#include "postgame/game_film.h"
#include "postgame/game_records.h"
#include "postgame/highlights.h"
#include "postgame/power_values.h"
#include "postgame/results_update.h"
#include "postgame/season_statistics.h"
#include "postgame/side_totals.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/record_book_file.h"
#include "storage/records/playoff_record.h"
#include "storage/records/record_book_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/ticker_record.h"
#include "storage/report_output/report_file.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/ticker_file.h"

namespace ZQGAMEDONEMODULE {

namespace {

bool PlayoffEntryDue(const Program& p) {
  return p.session.flags.PlayoffMode && p.session.game.PlayoffSeries > 0 && p.sideFiles.PlayoffGame <= 5;
}

// What the steps change in memory, kept so that a failed booking leaves the program as before the game:
// the two clubs with their players, the counters and tables of the league that the booking moves, and
// the parts of the game session that it writes. The rest of the session (the event log, the coach, the
// lineups, the game screen) the booking only reads.
struct MemorySnapshot {
  explicit MemorySnapshot(Program& p)
      : slotPlayers(p.teamSlots.TeamPlayers.begin() + TeamSlots::kPlacesPerSlot,
                    p.teamSlots.TeamPlayers.begin() + 3 * TeamSlots::kPlacesPerSlot),
        visitor(p.league.Teams.at(p.teamSlots.SlotTeam[Side::Visitor])),
        home(p.league.Teams.at(p.teamSlots.SlotTeam[Side::Home])),
        resultCount(p.league.ResultCount),
        tickerCounter(p.sideFiles.TickerCounter),
        pendingTicker(p.sideFiles.PendingTickerEntries),
        game(p.session.game),
        box(p.session.box),
        notes(p.session.notes),
        sideTurnovers(p.session.booking.SideTurnovers),
        pointSpread(p.session.flow.PointSpread),
        boxFileName(p.session.possession.BoxFileName),
        technicalNotes(p.session.possession.TechnicalNotes),
        ejectionNotes(p.session.narration.EjectionNotes),
        flagrantNotes(p.session.narration.FlagrantNotes) {
    // The post-game state without its film, of which the booking changes only the plays' version as it
    // writes them to the film file.
    PostgameState& pg = p.session.postgame;
    std::vector<FilmPlayRecord> film = std::move(pg.FilmPlays);
    postgame = pg;
    pg.FilmPlays = std::move(film);
    filmVersions.reserve(pg.FilmPlays.size());
    for (const FilmPlayRecord& play : pg.FilmPlays) {
      const std::int16_t version = play.Version;
      filmVersions.push_back(version);
    }
    // Only a playoff game changes the playoff record: its 25,000 bytes are kept for that one.
    if (p.session.flags.PlayoffMode) playoffs = std::make_unique<PlayoffRecord>(p.sideFiles.Playoffs.at(1));
    // The statuses of the other games change only where the schedule's update unmarks games.
    if (ScheduleUpdateUnmarksGames(p)) {
      const int count = std::clamp(p.league.ScheduleCount, 0, kMaxGames);
      for (int g = 1; g <= count; ++g) scheduleStatus.push_back(p.league.Schedule[g].Status);
    }
    if (p.session.game.CurrentGame >= 1 && p.session.game.CurrentGame <= kMaxGames)
      currentEntry = p.league.Schedule[p.session.game.CurrentGame];
  }

  void Restore(Program& p) const {
    std::copy(slotPlayers.begin(), slotPlayers.end(),
              p.teamSlots.TeamPlayers.begin() + TeamSlots::kPlacesPerSlot);
    p.league.Teams.at(p.teamSlots.SlotTeam[Side::Visitor]) = visitor;
    p.league.Teams.at(p.teamSlots.SlotTeam[Side::Home]) = home;
    p.league.ResultCount = resultCount;
    p.sideFiles.TickerCounter = tickerCounter;
    p.sideFiles.PendingTickerEntries = pendingTicker;
    setup::PutBackBookedGame(p, game, sideTurnovers, pointSpread, boxFileName, technicalNotes);
    p.session.box = box;
    p.session.notes = notes;
    p.session.narration.EjectionNotes = ejectionNotes;
    p.session.narration.FlagrantNotes = flagrantNotes;
    std::vector<FilmPlayRecord> film = std::move(p.session.postgame.FilmPlays);
    p.session.postgame = postgame;
    p.session.postgame.FilmPlays = std::move(film);
    for (std::size_t i = 0; i < filmVersions.size() && i < p.session.postgame.FilmPlays.size(); ++i)
      p.session.postgame.FilmPlays[i].Version = filmVersions[i];
    if (playoffs) p.sideFiles.Playoffs.at(1) = *playoffs;
    for (std::size_t g = 1; g <= scheduleStatus.size(); ++g)
      p.league.Schedule[g].Status = scheduleStatus[g - 1];
    if (p.session.game.CurrentGame >= 1 && p.session.game.CurrentGame <= kMaxGames)
      p.league.Schedule[p.session.game.CurrentGame] = currentEntry;
  }

  std::vector<PlayerRecord> slotPlayers;  // team slots 1 and 2
  TeamRecord visitor, home;
  int resultCount;
  std::int16_t tickerCounter;
  std::vector<TickerRecord> pendingTicker;
  // Of the session: the game's state (its end, records and rotations), the box score, the notes and
  // side totals that the box text and record take, the point spread that the power values turn and the
  // post-game state.
  GameState game;
  BoxState box;
  GameNotes notes;
  BySide<std::int16_t> sideTurnovers;
  double pointSpread;
  std::string boxFileName, technicalNotes, ejectionNotes, flagrantNotes;
  PostgameState postgame;                    // without its film
  std::vector<std::int16_t> filmVersions;    // of the film's plays
  std::unique_ptr<PlayoffRecord> playoffs;   // playoff games only
  std::vector<FixedText<1>> scheduleStatus;  // games 1..ScheduleCount, when the booking may change them
  ScheduleGameRecord currentEntry{};
};

// The games of the current scheduled game's date still to be played (unplayed or marked), itself
// included: 1 for a game off the schedule.
int GamesLeftOnDate(const Program& p) {
  const int last = std::min(p.league.ScheduleCount, kMaxGames);
  const int game = p.session.game.CurrentGame;
  if (p.session.flow.ScheduledGame != 1 || game < 1 || game > last) return 1;
  const ScheduleGameRecord& current = p.league.Schedule[static_cast<std::size_t>(game)];
  int count = 1;
  for (int g = 1; g <= last; ++g) {
    const ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(g)];
    if (g == game || e.Month != current.Month || e.Day != current.Day) continue;
    const char status = e.Status.bytes[0];
    if (status == 'U' || status == 'N') ++count;
  }
  return count;
}

// Before the booking writes anything, the journal notes the state of the league files it writes, so
// that one sync serves the whole booking (a sync costs more than the bytes): the files it may create,
// some of them by reading them (a read creates a missing file empty), so that a booking that does not
// finish removes those that were missing; the files a league game rewrites, kept whole; and the box
// files of the games still to be played on this date, which a journal that covers the day's games then
// noted at its first game. Each file is noted once per journal. Gives the count of SCORES's rows for a
// league game, which no step of the booking changes before it writes the game's row.
std::optional<int> NoteMissingLeagueFiles(Program& p, base::RollbackJournal& journal) {
  const std::string& folder = p.folders.LeagueFolder;
  const bool allTime = p.league.LeagueRules.AllTimeRecords == 1 && !p.folders.DataRoot.empty();
  // A record book longer than a book can be is repaired before the journal keeps it whole.
  if (p.session.flags.GameType == GameType::League) {
    ZQLOAD::RepairOversizedRecordBook(p, folder);
    if (allTime) ZQLOAD::RepairOversizedRecordBook(p, p.folders.DataRoot);
  }
  const std::string schedule = ZQLOAD::ScheduleFileNameOf(p.league.LeagueRules);
  const std::string names[] = {kRecordBookFileName, kResultsFileName,      kLeadersFileName,
                               kTop40FileName,      kTickerFileName,       kHighlightsFileName,
                               kPlayoffFileName,    kScheduleCopyFileName, schedule};
  for (const std::string& name : names) journal.Protect(ZQLOAD::LeagueFilePath(folder, name), 0, 0);
  // A journal that holds back a day's writes knows the results, the ticker and the highlights whole, so
  // that each game's entries reach them once, at the day's commit (one missing is made there).
  if (journal.HoldingBack()) {
    for (const char* name : {kResultsFileName, kTickerFileName, kHighlightsFileName})
      journal.KnowWholeFile(ZQLOAD::LeagueFilePath(folder, name));
  }
  journal.ProtectWholeFile(ZQLOAD::LeagueFilePath(folder, reports::kReportFileName));
  if (p.session.flow.ScheduledGame == 1) {
    journal.ProtectWholeFile(ZQLOAD::LeagueFilePath(folder, schedule));
    journal.ProtectWholeFile(ZQLOAD::LeagueFilePath(folder, kScheduleCopyFileName));
  }
  std::optional<int> rows;
  if (p.session.flags.GameType == GameType::League) {
    constexpr std::uint64_t kAll = std::numeric_limits<std::uint64_t>::max();
    journal.ProtectWholeFile(ZQLOAD::LeagueFilePath(folder, kRecordBookFileName));
    // The all-time book in the data root is under the same journal: kept before the first write, so that
    // a data root held by another league's unfinished journal refuses the booking before it writes.
    if (allTime) journal.ProtectWholeFile(ZQLOAD::LeagueFilePath(p.folders.DataRoot, kRecordBookFileName));
    // The leader and top-40 lists are kept whole and known to the journal: the day's later bookings
    // read them from what it knows.
    for (const char* name : {kLeadersFileName, kTop40FileName}) {
      const std::string path = ZQLOAD::LeagueFilePath(folder, name);
      journal.KnowWholeFile(path);
      journal.Protect(path, 0, kAll);
    }
    rows = ScoresRowCount(p);
    const int row = *rows;
    // A journal that noted this game's box file noted it with the other games of the date at an earlier
    // booking of the day: the schedule is not searched again.
    const std::string box = ZQLOAD::LeagueFilePath(folder, BoxFileNameFor(row + 1));
    if (!journal.Noted(box)) {
      const int games = std::min(GamesLeftOnDate(p), 100);
      for (int g = 1; g <= games; ++g)
        journal.Protect(ZQLOAD::LeagueFilePath(folder, BoxFileNameFor(row + g)), 0, 0);
    }
  }
  journal.Seal();
  return rows;
}

}  // namespace

ResultTotals SideResultTotals(const Program& p) {
  const PostgameState& s = p.session.postgame;
  ResultTotals totals{};
  for (Side side : kSides) {
    auto& t = totals[static_cast<std::size_t>(SideNumber(side))];
    t[GameStat::FieldGoalsMade] = s.SideFGM[side];
    t[GameStat::FieldGoalsAttempted] = s.SideFGA[side];
    t[GameStat::ThreesMade] = s.Side3PM[side];
    t[GameStat::ThreesAttempted] = s.Side3PA[side];
    t[GameStat::FreeThrowsMade] = s.SideFTM[side];
    t[GameStat::FreeThrowsAttempted] = s.SideFTA[side];
    t[GameStat::Rebounds] = s.SideRebounds[side] + p.session.booking.TeamRebounds[side];
    t[GameStat::Assists] = s.SideAssists[side];
    t[GameStat::Turnovers] = p.session.booking.SideTurnovers[side] + p.session.booking.TeamTurnovers[side];
    t[GameStat::Steals] = s.SideSteals[side];
    t[GameStat::BlockedShots] = s.SideBlocks[side];
    t[GameStat::PersonalFouls] = s.SideFouls[side];
  }
  return totals;
}

namespace {

// BookFinishedGame with the count of SCORES's rows when the caller has it: counted (and the file
// checked) once.
void BookFinishedGame(Program& p, std::optional<int> resultRows) {
  auto rows = [&] {
    if (!resultRows) resultRows = ScoresRowCount(p);
    return *resultRows;
  };
  const bool exhibition = p.session.flags.GameType == GameType::Exhibition;
  const bool league = p.session.flags.GameType == GameType::League;
  if (!exhibition && p.league.LeagueRules.ScoreTicker == 1 && p.session.possession.WhatIfMode == 0)
    ZQLOAD::AppendTickerEntry(p);
  // The ticker entries that the clock appended at each period start of a game played in fast mode, an
  // exhibition's too, reach the file now, in the order they were made: a play in fast mode touches no file.
  ZQLOAD::WritePendingTickerEntries(p);
  // The buzzer beater's highlight, which the narration tells during play in any game, reaches the file
  // now, before this game's other highlights, under the date and subject the narration gave it: the
  // narration does not write the league's files.
  const PostgameState& pg = p.session.postgame;
  if (!pg.PlayHighlightText.empty())
    AddHighlightLine(p, pg.HighlightDate, pg.HighlightSubject, pg.PlayHighlightText);
  if (!exhibition) {
    const std::vector<HighlightLine> lines = RunHighlightPass(p);
    AddHighlightLines(p, p.session.postgame.HighlightDate, lines);
  }
  const std::string reportBytes = ZQBOXTOOLS::WriteBoxScoreText(p);
  if (league) {
    BookTeamTurnovers(p);
    TallySideTotals(p);
    BookOpponentShooting(p);
    BookHighsAndLows(p);
    UpdatePowerValues(p);
    SaveGameFilm(p);
    StoreLastGameLines(p);
    ResetPlayoffSeriesLines(p);
    BookSeasonStatistics(p);
    BookWinnerAndLoser(p);
    UpdateRecordBooks(p);
    RestoreRotationsAndSaveTeams(p);
  }
  if (p.session.flow.ScheduledGame == 1) UpdateScheduleEntry(p, rows());
  if (league) {
    WriteResultsRow(p, SideResultTotals(p), rows());
    // The box's text lines come from the report file just written, which no step since writes.
    ZQBOXTOOLS::SaveBoxScore(p, reportBytes);
  }
  if (PlayoffEntryDue(p)) UpdatePlayoffRecord(p);
  if (league) UpdateLeaderLists(p);
}

}  // namespace

void BookFinishedGame(Program& p) { BookFinishedGame(p, std::nullopt); }

bool ProcessFinishedGame(Program& p) {
  const MemorySnapshot before(p);
  // Inside a procedure that already holds the league journal (a day of computer games), that procedure
  // puts the files back: a failure goes to it.
  const bool joined = p.journal.OpenJournal != nullptr;
  std::optional<storage::LeagueJournalScope> scope;
  try {
    scope.emplace(p);
    const std::optional<int> rows = NoteMissingLeagueFiles(p, scope->journal());
    BookFinishedGame(p, rows);
    scope->Commit();
    p.session.postgame.PlayHighlightText.clear();
    return true;
  } catch (const base::JournalStopped&) {
    throw;
  } catch (const std::exception& e) {
    before.Restore(p);
    if (joined) throw;
    // The message says where the files stand once the undo has been tried: a journal that could not
    // begin wrote nothing.
    const std::string files =
        scope ? scope->RollBackAndTell("the game") : "The league files are as they were before the game.";
    scope.reset();
    p.prompts->Message("The game could not be booked: " + std::string(e.what()) + ". " + files,
                       "Post-Game Processing");
    return false;
  }
}

}  // namespace ZQGAMEDONEMODULE
