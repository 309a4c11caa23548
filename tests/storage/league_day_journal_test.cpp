// A day of games under one league journal that holds back the writes to the files it knows whole: the
// day leaves the league files as the same games booked one by one, and a crash before or during its
// commit leaves them, once the league is opened again, as they were at the day's start.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "base/scripted_prompts.h"
#include "postgame/box_tools.h"
#include "storage/league_journal.h"
#include "storage/records/team_record.h"
#include "storage/schedule_file.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"
#include "teams/team_loader.h"

namespace {

using fixture_league::FixtureLeagueTest;
using Files = std::map<std::string, record_bytes::Bytes>;

Files FolderFiles(const std::string& folder) {
  Files out;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    out[entry.path().filename().string()] = record_bytes::ReadFileBytes(entry.path().string());
  return out;
}

// The first `count` of three games of one November day, unplayed.
void ScheduleDay(Program& p, int count = 3) {
  const std::array<std::pair<int, int>, 3> games{{{1, 2}, {3, 4}, {2, 3}}};
  p.league.ScheduleCount = count;
  for (std::size_t g = 0; g < static_cast<std::size_t>(count); ++g) {
    ScheduleGameRecord& e = p.league.Schedule[g + 1];
    e.Teams[1] = static_cast<std::int16_t>(games[g].first);
    e.Teams[2] = static_cast<std::int16_t>(games[g].second);
    e.Month = 11;
    e.Day = 5;
    e.Status = "U";
  }
  ZQLOAD::SaveSchedule(p);
  p.rng.seed(11);
  p.session.game.CurrentMonthOrder = 3;
  p.session.game.CurrentDay = 5;
}

// `days` November days from the 5th, each of the four teams' two games `pairs`, unplayed.
void ScheduleDays(Program& p, int days, const std::array<std::pair<int, int>, 2>& pairs) {
  p.league.ScheduleCount = 2 * days;
  for (int g = 1; g <= p.league.ScheduleCount; ++g) {
    ScheduleGameRecord& e = p.league.Schedule[g];
    e.Teams[1] = static_cast<std::int16_t>(pairs[static_cast<std::size_t>(g - 1) % 2].first);
    e.Teams[2] = static_cast<std::int16_t>(pairs[static_cast<std::size_t>(g - 1) % 2].second);
    e.Month = 11;
    e.Day = static_cast<std::uint8_t>(4 + (g + 1) / 2);
    e.Status = "U";
  }
  ZQLOAD::SaveSchedule(p);
  p.session.game.CurrentMonthOrder = 3;
}

// Plays the games of the n-th scheduled day under one journal, as auto-play does; with `journal`, the
// journal as its commit's writes leave it, before the commit removes it, is copied there.
void PlayNthDay(Program& q, int n, std::string* journal = nullptr) {
  q.session.game.CurrentDay = static_cast<std::int16_t>(4 + n);
  auto scope = std::make_unique<storage::LeagueJournalScope>(q);
  scope->journal().HoldBackWritesToKnownFiles();
  ZQLOADTEAM::ProtectTeamFiles(q, scope->journal());
  for (int g = 2 * n - 1; g <= 2 * n; ++g) {
    fixture_league::PlayScheduledComputerGame(q, g);
    EXPECT_TRUE(q.session.game.PostGameDone) << g;
  }
  const std::string path = base::JoinPath(q.folders.LeagueFolder, storage::kLeagueJournalFileName);
  if (journal) base::RollbackJournal::SetBackgroundCommitHook([&] { *journal = base::ReadWholeFile(path); });
  scope->CommitInBackground();
  base::RollbackJournal::AwaitCommits();
  base::RollbackJournal::SetBackgroundCommitHook({});
}

struct DayStops {
  int afterWrites = 0;          // the day stops after this data write (0: never)
  int inCommitAfterWrites = 0;  // the commit stops after this write of held-back bytes (0: never)
};

// Plays the day's games, each booked at its final buzzer: under one journal that holds back the writes
// to the files it knows (`day`), or each under a journal of its own.
void PlayDay(Program& q, bool day, DayStops stops = {}) {
  std::optional<storage::LeagueJournalScope> scope;
  if (day) {
    scope.emplace(q);
    scope->journal().HoldBackWritesToKnownFiles();
    scope->journal().StopAfterWrites(stops.afterWrites);
    scope->journal().StopCommitAfterWrites(stops.inCommitAfterWrites);
    ZQLOADTEAM::ProtectTeamFiles(q, scope->journal());
  }
  for (int g = 1; g <= q.league.ScheduleCount; ++g) {
    fixture_league::PlayScheduledComputerGame(q, g);
    EXPECT_TRUE(q.session.game.PostGameDone) << g;
  }
  if (scope) {
    EXPECT_GT(scope->journal().HeldBackFiles(), 0u);
    scope->Commit();
  }
}

TEST_F(FixtureLeagueTest, ADayWithHeldBackWritesLeavesTheFilesItsGamesBookedOneByOneLeave) {
  Program alone;
  const std::string other = base::JoinPath(root.path(), "Other League");
  std::filesystem::create_directories(other);
  fixture_league::OpenFixtureLeague(alone, testsupport::DataDir(), other);
  ScheduleDay(alone);
  PlayDay(alone, false);
  ScheduleDay(p);
  PlayDay(p, true);
  const Files oneByOne = FolderFiles(other), underTheDay = FolderFiles(p.folders.LeagueFolder);
  EXPECT_EQ(underTheDay.size(), oneByOne.size());
  EXPECT_TRUE(underTheDay == oneByOne);
}

// Under the day's journal a game's box file and results row reach the disk only at the commit; until
// then the box viewer and readers of the results read them as the journal holds them.
TEST_F(FixtureLeagueTest, ADaysBoxFileAndResultsReadAsHeldUntilTheCommit) {
  ScheduleDay(p, 1);
  const std::string folder = p.folders.LeagueFolder;
  const std::string results = base::JoinPath(folder, kResultsFileName);
  auto onDisk = [](const std::string& path) {  // the file's own bytes, past any journal
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string resultsBefore = onDisk(results);
  storage::LeagueJournalScope day(p);
  day.journal().HoldBackWritesToKnownFiles();
  ZQLOADTEAM::ProtectTeamFiles(p, day.journal());
  fixture_league::PlayScheduledComputerGame(p, 1);
  ASSERT_TRUE(p.session.game.PostGameDone);
  ASSERT_EQ(p.league.ResultCount, 1);
  const std::string box = base::JoinPath(folder, p.league.Results[1].BoxFile.trimmed());
  EXPECT_FALSE(std::filesystem::exists(box));
  BoxScoreRecord read{};
  ASSERT_TRUE(ZQBOXTOOLS::ReadBoxRecord(p, p.league.Results[1].BoxFile.trimmed(), read));
  EXPECT_EQ(read.GameDay, 5);
  const std::string heldBox = base::ReadWholeFile(box);
  const std::string heldResults = base::ReadWholeFile(results);
  EXPECT_NE(heldResults, resultsBefore);
  EXPECT_EQ(onDisk(results), resultsBefore);
  day.Commit();
  EXPECT_EQ(onDisk(box), heldBox);
  EXPECT_EQ(onDisk(results), heldResults);
}

// The crash is the journal's test hook: after a data write of a day's game, or after the first or
// the second write of its commit. A day writes nothing to the league files before its commit, so a
// crash before it leaves them as they were and no journal; one during it leaves a journal, and opening
// the league then puts back the day's start, byte for byte.
TEST_F(FixtureLeagueTest, ACrashBeforeOrDuringTheDaysCommitLeavesTheFilesAsAtTheDaysStart) {
  int league = 0;
  for (const DayStops stops : {DayStops{40, 0}, DayStops{0, 1}, DayStops{0, 2}}) {
    Program q;
    const std::string folder = base::JoinPath(root.path(), "League " + std::to_string(++league));
    std::filesystem::create_directories(folder);
    fixture_league::OpenFixtureLeague(q, testsupport::DataDir(), folder);
    ScheduleDay(q, 1);
    const Files start = FolderFiles(folder);
    EXPECT_THROW(PlayDay(q, true, stops), base::JournalStopped) << league;
    const bool inCommit = stops.inCommitAfterWrites > 0;
    EXPECT_EQ(FolderFiles(folder) == start, !inCommit) << league;
    EXPECT_EQ(storage::RecoverLeagueJournal(q, folder), inCommit) << league;
    EXPECT_TRUE(FolderFiles(folder) == start) << league;
  }
}

// A day's journal cut anywhere behind its header (by a copy or a disk: a crash writes the journal before
// the files) lacks a batch whose writes may have been made. Putting back the batches before the cut
// would leave some files at the day's start and the others at its end: the opening puts nothing back,
// keeps the journal and asks, and declined, leaves every file as it found it.
TEST_F(FixtureLeagueTest, ADaysJournalCutBehindItsHeaderIsToldAndNothingIsPutBack) {
  const std::string folder = base::JoinPath(root.path(), "Cut League");
  std::filesystem::create_directories(folder);
  Program q;
  fixture_league::OpenFixtureLeague(q, testsupport::DataDir(), folder);
  ScheduleDay(q, 2);
  const Files start = FolderFiles(folder);
  // The day stopped in its commit after its last write of held-back bytes: every batch is in the journal
  // and every file written.
  Files stopped;
  for (int writes = 1;; ++writes) {
    for (const auto& [name, bytes] : FolderFiles(folder))
      std::filesystem::remove(base::JoinPath(folder, name));
    for (const auto& [name, bytes] : start) record_bytes::WriteFileBytes(base::JoinPath(folder, name), bytes);
    Program day;
    fixture_league::OpenFixtureLeague(day, testsupport::DataDir(), folder);
    ScheduleDay(day, 2);
    try {
      PlayDay(day, true, {0, writes});
    } catch (const base::JournalStopped&) {
      stopped = FolderFiles(folder);
      continue;
    }
    break;
  }
  const record_bytes::Bytes journal = stopped.at(storage::kLeagueJournalFileName);
  ASSERT_GT(journal.size(), 1000u);

  auto& prompts = static_cast<base::ScriptedPrompts&>(*q.prompts);
  const std::size_t step = journal.size() / 24;
  for (std::size_t cut = 16; cut < journal.size(); cut += step) {
    SCOPED_TRACE(cut);
    // The copy of the folder as found that the last opening kept beside it.
    for (const auto& entry : std::filesystem::directory_iterator(root.path())) {
      if (entry.path().filename().string().find(".damaged-") != std::string::npos)
        std::filesystem::remove_all(entry.path());
    }
    Files cutFiles = stopped;
    cutFiles[storage::kLeagueJournalFileName].resize(cut);
    for (const auto& [name, bytes] : FolderFiles(folder))
      std::filesystem::remove(base::JoinPath(folder, name));
    for (const auto& [name, bytes] : cutFiles)
      record_bytes::WriteFileBytes(base::JoinPath(folder, name), bytes);
    prompts.shown.clear();
    prompts.yesNo = {false};
    EXPECT_THROW(storage::RecoverLeagueJournal(q, folder), base::FileError);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_NE(prompts.shown[0].text.find("is damaged"), std::string::npos) << prompts.shown[0].text;
    EXPECT_TRUE(FolderFiles(folder) == cutFiles);
  }
}

// A day's journal left by a crash in its commit, as a backup of the folder keeps it, put into its
// league two days later, or into another league: the files now hold what it was not written against.
// Nothing is put back from it; the user is asked, told which files putting it back would undo, and
// declining leaves every file as found.
TEST_F(FixtureLeagueTest, ADaysJournalInALaterStateOfItsLeagueOrInAnotherLeagueChangesNoFile) {
  p.rng.seed(11);
  ScheduleDays(p, 3, {{{1, 2}, {3, 4}}});
  std::string journal;
  PlayNthDay(p, 1, &journal);
  ASSERT_FALSE(journal.empty());
  PlayNthDay(p, 2);
  PlayNthDay(p, 3);
  Program other;
  const std::string otherFolder = base::JoinPath(root.path(), "Other League");
  std::filesystem::create_directories(otherFolder);
  fixture_league::OpenFixtureLeague(other, testsupport::DataDir(), otherFolder);
  other.rng.seed(12);
  ScheduleDays(other, 1, {{{1, 3}, {2, 4}}});
  PlayNthDay(other, 1);

  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  for (const std::string& folder : {p.folders.LeagueFolder, otherFolder}) {
    SCOPED_TRACE(folder);
    record_bytes::WriteFileBytes(base::JoinPath(folder, storage::kLeagueJournalFileName),
                                 record_bytes::Bytes(journal.begin(), journal.end()));
    const Files found = FolderFiles(folder);
    prompts.shown.clear();
    prompts.yesNo = {false};
    EXPECT_THROW(storage::RecoverLeagueJournal(p, folder), base::FileError);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, "yesno");
    EXPECT_NE(prompts.shown[0].text.find(base::JoinPath(folder, kTeamFileName)), std::string::npos)
        << prompts.shown[0].text;
    EXPECT_TRUE(FolderFiles(folder) == found);
  }
}

// A game's booking stopped after its third write, as by a crash, leaves its journal, which a backup of
// the folder keeps. Put beside its league after the later games were booked, it would take those games
// out of the results and the schedule and the records back to that day: nothing is put back, the user is
// asked, told which files putting it back would undo, and declining leaves every file as found. Beside
// the league as the stop left it, it is put back.
TEST_F(FixtureLeagueTest, ABookingsJournalInALaterStateOfItsLeagueChangesNoFile) {
  Program stopped;
  const std::string stoppedFolder = base::JoinPath(root.path(), "Stopped League");
  std::filesystem::create_directories(stoppedFolder);
  fixture_league::OpenFixtureLeague(stopped, p.folders.ProgramFolder, stoppedFolder);
  stopped.rng.seed(11);
  ScheduleDays(stopped, 3, {{{1, 2}, {3, 4}}});
  stopped.session.game.CurrentDay = 5;
  const Files start = FolderFiles(stoppedFolder);
  stopped.journal.StopAfterWrites = 3;
  EXPECT_THROW(fixture_league::PlayScheduledComputerGame(stopped, 1), base::JournalStopped);
  stopped.journal.StopAfterWrites = 0;
  const record_bytes::Bytes journal = FolderFiles(stoppedFolder).at(storage::kLeagueJournalFileName);

  p.rng.seed(11);
  ScheduleDays(p, 3, {{{1, 2}, {3, 4}}});
  for (int day = 1; day <= 3; ++day) {
    p.session.game.CurrentDay = static_cast<std::int16_t>(4 + day);
    for (int g = 2 * day - 1; g <= 2 * day; ++g) {
      fixture_league::PlayScheduledComputerGame(p, g);
      ASSERT_TRUE(p.session.game.PostGameDone) << g;
    }
  }
  const std::string folder = p.folders.LeagueFolder;
  record_bytes::WriteFileBytes(base::JoinPath(folder, storage::kLeagueJournalFileName), journal);
  const Files found = FolderFiles(folder);
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  prompts.shown.clear();
  prompts.yesNo = {false};
  EXPECT_THROW(storage::RecoverLeagueJournal(p, folder), base::FileError);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].kind, "yesno");
  EXPECT_NE(prompts.shown[0].text.find("was not written against the league files as they are now"),
            std::string::npos)
      << prompts.shown[0].text;
  EXPECT_NE(prompts.shown[0].text.find(base::JoinPath(folder, "SCORES")), std::string::npos)
      << prompts.shown[0].text;
  EXPECT_TRUE(FolderFiles(folder) == found);

  EXPECT_TRUE(storage::RecoverLeagueJournal(stopped, stoppedFolder));
  EXPECT_TRUE(FolderFiles(stoppedFolder) == start);
}

}  // namespace
