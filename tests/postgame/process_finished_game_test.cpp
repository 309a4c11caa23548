#include "postgame/process_finished_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/rollback_journal.h"
#include "engine/flow/clock.h"
#include "narration/scoring_narrators.h"
#include "postgame/game_records.h"
#include "postgame/results_update.h"
#include "postgame_game.h"
#include "reports/league/menu_reports.h"
#include "storage/league_journal.h"
#include "storage/record_book_file.h"
#include "storage/records/film_play_record.h"
#include "storage/records/record_book_record.h"
#include "storage/records/ticker_record.h"
#include "storage/rules_file.h"
#include "storage/ticker_file.h"
#include "support/build_folders.h"
#include "support/child_process.h"
#include "support/free_space.h"
#include "support/record_bytes.h"

namespace {

using namespace ZQGAMEDONEMODULE;
using postgame_test::Line;
using Files = std::map<std::string, record_bytes::Bytes>;

// Every file of the league folder but the report file, which holds whatever report was shown last.
Files LeagueFiles(const std::string& folder) {
  Files out;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != "VLT.txt" && entry.is_regular_file())
      out[name] = record_bytes::ReadFileBytes(entry.path().string());
  }
  return out;
}

// The files that differ between two listings, for short failure messages.
std::string Differences(const Files& now, const Files& before) {
  std::string out;
  for (const auto& [name, bytes] : now) {
    if (!before.count(name))
      out += "new " + name + " ";
    else if (before.at(name) != bytes)
      out += "changed " + name + " ";
  }
  for (const auto& [name, bytes] : before) {
    if (!now.count(name)) out += "gone " + name + " ";
  }
  return out;
}

// A finished league game of the fixture league, scheduled as game 1, with the ticker and films on; the
// visitors' first player scores 30 points. The league's rules are on file.
void FinishGame(Program& p) {
  ZQLOAD::SaveRules(p);
  p.league.LeagueRules.ScoreTicker = 1;
  p.league.LeagueRules.FilmsComputerGames = 1;
  p.league.ScheduleCount = 1;
  ScheduleGameRecord& e = p.league.Schedule[1];
  e.Teams[1] = p.teamSlots.SlotTeam[Side::Visitor];
  e.Teams[2] = p.teamSlots.SlotTeam[Side::Home];
  e.Month = 5;
  e.Day = 7;
  e.Status = "U";
  p.session.flow.ScheduledGame = 1;
  p.session.game.CurrentGame = 1;
  p.session.game.CurrentYear = 2017;
  CaptureRotationAtStart(p);
  int points[3] = {0, 0, 0};
  for (Side side : kSides) {
    for (int place = 1; place <= 8; ++place) {
      StatLine line = Line(4 + place % 3 + SideNumber(side), 10 + place, place % 2, 3, 2, 3);
      line.GamesStarted = place <= 5 ? 1 : 0;
      line.Rebounds = static_cast<std::int16_t>(place + 1);
      line.Assists = static_cast<std::int16_t>(place % 4);
      line.PersonalFouls = 2;
      p.teamSlots.Player(side, place).Stats[kGameSet] = line;
      p.session.game.PlayingTime[side][place] = place <= 5 ? 20000 : 8800;
      points[SideNumber(side)] += line.Points();
    }
    if (side == Side::Visitor) {
      StatLine star = Line(12, 20, 2, 5, 4, 4);
      points[1] += star.Points() - StatLine(p.teamSlots.Player(Side::Visitor, 1).Stats[kGameSet]).Points();
      p.teamSlots.Player(Side::Visitor, 1).Stats[kGameSet] = star;
    }
    p.session.game.Score[side] = static_cast<std::int16_t>(points[SideNumber(side)]);
    p.session.game.PeriodScores[side][1] = static_cast<std::int16_t>(points[SideNumber(side)]);
  }
  p.session.game.Period = 4;
  p.session.game.GameOver = true;
  p.session.postgame.FilmPlayCount = 2;
  p.session.postgame.FilmPlays.resize(3);
  for (int i = 1; i <= 2; ++i) {
    p.session.postgame.FilmPlays[i].LineCount = 1;
    p.session.postgame.FilmPlays[i].Lines[1] = "A play";
  }
}

class ProcessFinishedGameTest : public postgame_test::FinishedGameTest {
 protected:
  std::string File(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }
  void ExpectFailedBookingUndone(const std::function<void()>& breakFiles,
                                 const std::function<void()>& mendFiles, const std::string& file);
  // The narration of a basket at the final buzzer that wins a tied game, for the visitor's player 1.
  void NarrateWinningBuzzerBeater();
  void ExpectBuzzerBeaterHighlight(bool league);
};

TEST_F(ProcessFinishedGameTest, ALeagueGameIsBookedIntoEveryLeagueFileOnce) {
  FinishGame(p);
  const Files before = LeagueFiles(p.folders.LeagueFolder);
  ASSERT_TRUE(ProcessFinishedGame(p));
  const Files after = LeagueFiles(p.folders.LeagueFolder);
  for (const char* name : {kTeamFileName, kPlayerFileName, kResultsFileName, "BOX1.BOX", kRecordBookFileName,
                           kLeadersFileName, kTop40FileName, kTickerFileName, kHighlightsFileName}) {
    ASSERT_TRUE(after.count(name)) << name;
    EXPECT_NE(before.count(name) ? before.at(name) : record_bytes::Bytes{}, after.at(name)) << name;
  }
  EXPECT_EQ(ScoresRowCount(p), 1);
  EXPECT_TRUE(after.count(p.session.postgame.FilmFileName)) << "the film";
  EXPECT_FALSE(after.count(storage::kLeagueJournalFileName));
  EXPECT_TRUE(std::filesystem::exists(File("VLT.txt")));
  EXPECT_EQ(p.league.Schedule[1].Status.str(), "P");
  EXPECT_EQ(teamOf(Side::Visitor).Wins + teamOf(Side::Visitor).Losses, 1);
  const StatLine season = player(Side::Visitor, 1).Stats[kReplaySet];
  EXPECT_EQ(season.Games, 1);
}

// The box file's side totals (array k of both sides at B + 429 + 2k, B = 15545 with the codes "C" and
// "C") are the totals of the players who played for the side's club: a visiting player of the home
// club, who played, is left out.
TEST_F(ProcessFinishedGameTest, TheBoxFileHoldsTheSideTotalsOfThePlayersWhoPlayedForTheClub) {
  FinishGame(p);
  StatLine visiting = Line(9, 9, 0, 0, 0, 0);
  visiting.Turnovers = 5;
  visiting.PersonalFouls = 3;
  Played(Side::Visitor, 9, 6000, visiting);
  player(Side::Visitor, 9).TeamNumber = static_cast<std::int16_t>(p.teamSlots.SlotTeam[Side::Home]);
  ASSERT_TRUE(ProcessFinishedGame(p));
  const record_bytes::Bytes b = record_bytes::ReadFileBytes(File("BOX1.BOX"));
  ASSERT_EQ(b.size(), 19996u);
  const std::size_t at = 15545 + 429;
  struct Case {
    int k;
    int visitor, home;
  };
  for (const Case& c : {Case{0, 125, 116}, Case{1, 55, 57}, Case{8, 0, 0}, Case{11, 14, 16}}) {
    EXPECT_EQ(b[at + 2 * c.k], c.visitor) << "array " << c.k;
    EXPECT_EQ(b[at + 2 * c.k + 1], c.home) << "array " << c.k;
  }
}

// The results row's game totals, pair k of side s at 163 + 2(k - 1) + (s - 1), come in the box's order:
// each total's attempts before its makes.
TEST_F(ProcessFinishedGameTest, TheResultsRowHoldsEachShootingTotalsAttemptsBeforeItsMakes) {
  FinishGame(p);
  ASSERT_TRUE(ProcessFinishedGame(p));
  const record_bytes::Bytes b = record_bytes::ReadFileBytes(File(kResultsFileName));
  ASSERT_EQ(b.size(), 198u);
  const int expected[6][2] = {{125, 116}, {55, 57}, {26, 24}, {5, 4}, {25, 24}, {18, 16}};
  for (int k = 1; k <= 6; ++k)
    for (int s = 1; s <= 2; ++s)
      EXPECT_EQ(+b[163 + 2 * (k - 1) + (s - 1)], expected[k - 1][s - 1]) << "total " << k << ", side " << s;
}

// The top team games of a played game list its made field goals, three-pointers and free throws.
TEST_F(ProcessFinishedGameTest, TheTopTeamGamesOfAPlayedGameListItsMadeShots) {
  FinishGame(p);
  ASSERT_TRUE(ProcessFinishedGame(p));
  const std::vector<std::string> lines = ZQMAINMENU::TopPerformancesTeamLines(p);
  std::size_t title = 0;
  while (title < lines.size() && lines[title].rfind(" Field Goals", 0) != 0) ++title;
  ASSERT_LT(title + 2, lines.size());
  for (const auto& [rank, fieldGoals, threes, freeThrows] :
       {std::tuple{1, " 57 ", "  5 ", " 18 "}, std::tuple{2, " 55 ", "  4 ", " 16 "}}) {
    const std::string& line = lines[title + static_cast<std::size_t>(rank)];
    ASSERT_GE(line.size(), 93u) << rank;
    EXPECT_EQ(line.substr(0, 4), fieldGoals) << rank;
    EXPECT_EQ(line.substr(44, 4), threes) << rank;
    EXPECT_EQ(line.substr(89, 4), freeThrows) << rank;
  }
}

TEST_F(ProcessFinishedGameTest, AnExhibitionWritesOnlyTheReportFile) {
  FinishGame(p);
  p.session.flags.GameType = GameType::Exhibition;
  p.session.flow.ScheduledGame = 0;
  const Files before = LeagueFiles(p.folders.LeagueFolder);
  const TeamRecord visitor = teamOf(Side::Visitor);  // the clubs' won-lost records stay
  std::filesystem::remove(File("VLT.txt"));
  ASSERT_TRUE(ProcessFinishedGame(p));
  EXPECT_EQ(LeagueFiles(p.folders.LeagueFolder), before);
  EXPECT_TRUE(std::filesystem::exists(File("VLT.txt")));
  EXPECT_EQ(visitor.Wins + visitor.Losses, teamOf(Side::Visitor).Wins + teamOf(Side::Visitor).Losses);
  EXPECT_TRUE(p.session.postgame.FilmFileName.empty());
}

// The ticker entries of an exhibition played in fast mode are on file once it ends.
TEST_F(ProcessFinishedGameTest, AFastExhibitionsTickerEntriesAreWrittenWhenItEnds) {
  FinishGame(p);
  p.session.flags.GameType = GameType::Exhibition;
  p.session.flow.ScheduledGame = 0;
  p.session.game.FastMode = 1;
  p.session.game.Period = 2;
  ZQLOAD::AppendTickerEntry(p);  // at the start of a period
  ASSERT_TRUE(ProcessFinishedGame(p));
  const record_bytes::Bytes ticker = record_bytes::ReadFileBytes(File(kTickerFileName));
  ASSERT_EQ(ticker.size(), sizeof(TickerRecord));
  EXPECT_EQ(ticker[3], 2) << "the period";
  EXPECT_TRUE(p.sideFiles.PendingTickerEntries.empty());
}

TEST_F(ProcessFinishedGameTest, WithTheTickerOptionOffOnlyTheHighlightsAreWritten) {
  FinishGame(p);
  p.league.LeagueRules.ScoreTicker = 0;
  ASSERT_TRUE(ProcessFinishedGame(p));
  EXPECT_FALSE(std::filesystem::exists(File(kTickerFileName)));
  EXPECT_TRUE(std::filesystem::exists(File(kHighlightsFileName)));
}

// The winning basket of a tied game at the final buzzer is a highlight: the narration tells it during
// play, and the game's booking writes its line first, in a league game as in an exhibition.
TEST_F(ProcessFinishedGameTest, ABuzzerBeaterReachesTheHighlights) {
  FinishGame(p);
  ExpectBuzzerBeaterHighlight(true);
}

TEST_F(ProcessFinishedGameTest, AnExhibitionsBuzzerBeaterReachesTheHighlights) {
  FinishGame(p);
  p.session.flags.GameType = GameType::Exhibition;
  p.session.flow.ScheduledGame = 0;
  ExpectBuzzerBeaterHighlight(false);
}

void ProcessFinishedGameTest::NarrateWinningBuzzerBeater() {
  const auto finalScore = p.session.game.Score;
  p.league.LeagueRules.PeriodsPerGame = 4;
  p.session.game.Score = {80, 80};
  p.session.game.OffenseSide = Side::Visitor;
  p.session.game.DefenseSide = Side::Home;
  p.session.game.PlayResult = PlayResult::Made;
  p.session.game.OffenseCall = OffenseCall::Inside;
  ZQDESCRIPTIONS::NarrateBuzzerBeater(p, 1);
  p.session.game.Score = finalScore;
}

void ProcessFinishedGameTest::ExpectBuzzerBeaterHighlight(bool league) {
  NarrateWinningBuzzerBeater();
  ASSERT_TRUE(ProcessFinishedGame(p));
  const record_bytes::Bytes bytes = record_bytes::ReadFileBytes(File(kHighlightsFileName));
  const std::string text(bytes.begin(), bytes.end());
  const std::string abbrev = numtext::Right("   " + teamOf(Side::Visitor).Abbreviation.trimmed(), 3);
  const std::string line = "\"Jan  7 " + abbrev + " " + player(Side::Visitor, 1).FirstName.trimmed() + " " +
                           player(Side::Visitor, 1).LastName.trimmed() + " Buzzer Beater!\"\r\n";
  const std::size_t at = text.find(line);
  ASSERT_NE(at, std::string::npos) << text;
  if (league) {
    EXPECT_LT(at, text.find(" Pts"));
  }
  EXPECT_EQ(text.find("Buzzer Beater!", at + line.size()), std::string::npos);
  EXPECT_TRUE(p.session.postgame.PlayHighlightText.empty());
}

TEST_F(ProcessFinishedGameTest, TheExpectedResultHelpWritesNoTickerEntry) {
  FinishGame(p);
  p.session.possession.WhatIfMode = 1;
  ASSERT_TRUE(ProcessFinishedGame(p));
  EXPECT_FALSE(std::filesystem::exists(File(kTickerFileName)));
}

TEST_F(ProcessFinishedGameTest, TheClockBooksAGameOnceAndASecondCallBooksNothing) {
  FinishGame(p);
  ZQclock::EndOfGame(p);
  EXPECT_TRUE(p.session.game.PostGameDone);
  const Files once = LeagueFiles(p.folders.LeagueFolder);
  ZQclock::EndOfGame(p);
  EXPECT_EQ(LeagueFiles(p.folders.LeagueFolder), once);
  EXPECT_EQ(teamOf(Side::Visitor).Wins + teamOf(Side::Visitor).Losses, 1);
}

// A booking that fails is told, leaves the league files and the program as they were (the steps that
// ran before the failure, such as the film's file and the box's totals, are undone in memory too), and
// books the game once the files are whole again. `breakFiles` makes the failure, `mendFiles` mends it,
// and the message names `file`.
void ProcessFinishedGameTest::ExpectFailedBookingUndone(const std::function<void()>& breakFiles,
                                                        const std::function<void()>& mendFiles,
                                                        const std::string& file) {
  FinishGame(p);
  breakFiles();
  const Files before = LeagueFiles(p.folders.LeagueFolder);
  const TeamRecord visitor = teamOf(Side::Visitor);
  const PlayerRecord scorer = player(Side::Visitor, 1);
  const GameSession session = p.session;
  ZQclock::EndOfGame(p);
  EXPECT_FALSE(p.session.game.PostGameDone);
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  ASSERT_FALSE(prompts.shown.empty());
  const std::string& told = prompts.shown.back().text;
  EXPECT_NE(told.find("could not be booked"), std::string::npos) << told;
  EXPECT_NE(told.find(file), std::string::npos) << told;
  EXPECT_EQ(p.session.postgame.FilmFileName, session.postgame.FilmFileName);
  EXPECT_EQ(p.session.box.SeasonTotalsAdded, session.box.SeasonTotalsAdded);
  EXPECT_EQ(p.session.box.BoxTextSaved, session.box.BoxTextSaved);
  EXPECT_TRUE(LeagueFiles(p.folders.LeagueFolder) == before)
      << Differences(LeagueFiles(p.folders.LeagueFolder), before);
  EXPECT_EQ(std::memcmp(&visitor, &teamOf(Side::Visitor), sizeof(TeamRecord)), 0);
  EXPECT_EQ(std::memcmp(&scorer, &player(Side::Visitor, 1), sizeof(PlayerRecord)), 0);
  EXPECT_EQ(p.league.Schedule[1].Status.str(), "U");

  mendFiles();
  ZQclock::EndOfGame(p);
  EXPECT_TRUE(p.session.game.PostGameDone);
  EXPECT_EQ(teamOf(Side::Visitor).Wins + teamOf(Side::Visitor).Losses, 1);
  const StatLine season = player(Side::Visitor, 1).Stats[kReplaySet];
  EXPECT_EQ(season.Games, 1);
  EXPECT_EQ(ScoresRowCount(p), 1);
}

// The leader lists are a folder, which the journal cannot keep: the booking fails before its first step.
TEST_F(ProcessFinishedGameTest, AFailedStepIsReportedLeavesTheLeagueAsBeforeAndTheGameCanBeBookedAgain) {
  ExpectFailedBookingUndone([&] { std::filesystem::create_directory(File(kLeadersFileName)); },
                            [&] { std::filesystem::remove(File(kLeadersFileName)); }, kLeadersFileName);
}

// A buzzer beater told during play reaches the highlights file with the booking only: a booking that
// is undone leaves no line of it.
TEST_F(ProcessFinishedGameTest, AnUndoneBookingLeavesNoBuzzerBeaterHighlight) {
  ExpectFailedBookingUndone(
      [&] {
        std::filesystem::create_directory(File(kLeadersFileName));
        NarrateWinningBuzzerBeater();
      },
      [&] { std::filesystem::remove(File(kLeadersFileName)); }, kLeadersFileName);
}

// The player file is a symbolic link, which the journal never writes through: the booking fails at the
// team save, after the box text, the film, the season statistics and the record books were booked.
TEST_F(ProcessFinishedGameTest, AFailureAfterTheFirstStepsUndoesThemAll) {
  const std::string players = File(kPlayerFileName);
  const std::string aside = p.folders.LeagueFolder + "-players";
  record_bytes::Bytes playerBytes;
  ExpectFailedBookingUndone(
      [&] {
        std::filesystem::rename(players, aside);
        std::filesystem::create_symlink(aside, players);
        playerBytes = record_bytes::ReadFileBytes(aside);
      },
      [&] {
        EXPECT_EQ(record_bytes::ReadFileBytes(aside), playerBytes);
        std::filesystem::remove(players);
        std::filesystem::rename(aside, players);
      },
      kPlayerFileName);
}

// Where the booking unmarks the schedule's marked games (computer games watched), a failed booking puts
// their marks back with the rest of the program.
TEST_F(ProcessFinishedGameTest, AFailedBookingThatUnmarksGamesPutsTheMarksBack) {
  FinishGame(p);
  p.settings.QXsetup.WatchComputerGames = 1;
  p.league.ScheduleCount = 2;
  p.league.Schedule[2] = p.league.Schedule[1];
  p.league.Schedule[2].Status = "N";
  std::filesystem::create_directory(File(kLeadersFileName));
  ZQclock::EndOfGame(p);
  EXPECT_FALSE(p.session.game.PostGameDone);
  EXPECT_EQ(p.league.Schedule[1].Status.str(), "U");
  EXPECT_EQ(p.league.Schedule[2].Status.str(), "N");
  std::filesystem::remove(File(kLeadersFileName));
  ZQclock::EndOfGame(p);
  EXPECT_TRUE(p.session.game.PostGameDone);
  EXPECT_EQ(p.league.Schedule[1].Status.str(), "P");
  EXPECT_EQ(p.league.Schedule[2].Status.str(), "U");
}

// A league of the fixture in root/<name>, with the all-time book kept in root/Data (which holds a book
// already), and its game finished.
void FinishGameOfLeague(Program& p, const std::string& root, const std::string& name) {
  const std::string league = base::JoinPath(root, name);
  std::filesystem::create_directories(league);
  fixture_league::OpenFixtureLeague(p, testsupport::DataDir(), league);
  p.folders.DataRoot = base::JoinPath(root, "Data");
  std::filesystem::create_directories(p.folders.DataRoot);
  const std::string book = base::JoinPath(p.folders.DataRoot, kRecordBookFileName);
  if (!std::filesystem::exists(book)) {
    record_bytes::Bytes zeros(ZQLOAD::kRecordBookFileLength, 0);
    record_bytes::WriteFileBytes(book, zeros);
  }
  ZQLOAD::FillMonthNames(p.phrases);
  p.session.flags.GameType = GameType::League;
  p.session.game.CurrentMonthOrder = 5;
  p.session.game.CurrentDay = 7;
  p.league.LeagueRules.AllTimeRecords = 1;
  FinishGame(p);
}

// Stopped after any of its file writes, as by a crash, the booking leaves its journal, and the next
// opening of the league puts every file back as it was before the game, the all-time book in the data
// root included.
TEST(ProcessFinishedGameJournal, StoppedAfterAnyWriteTheLeagueReopensAsBeforeTheGame) {
  int writes = 0;
  for (int n = 1;; ++n) {
    testsupport::TempFolder root;
    const std::string league = base::JoinPath(root.path(), "League");
    Program p;
    FinishGameOfLeague(p, root.path(), "League");
    const Files before = LeagueFiles(league);
    const Files allTimeBefore = LeagueFiles(p.folders.DataRoot);
    p.journal.StopAfterWrites = n;
    bool stopped = false;
    try {
      ProcessFinishedGame(p);
    } catch (const base::JournalStopped&) {
      stopped = true;
    }
    if (!stopped) {
      writes = n - 1;
      EXPECT_FALSE(LeagueFiles(league).count(storage::kLeagueJournalFileName));
      break;
    }
    EXPECT_TRUE(LeagueFiles(league).count(storage::kLeagueJournalFileName)) << n;
    // Opening the league first puts back what the journal holds.
    EXPECT_TRUE(storage::RecoverLeagueJournal(p, league)) << n;
    const Files reopenedFiles = LeagueFiles(league);
    EXPECT_TRUE(reopenedFiles == before)
        << "stopped after write " << n << ": " << Differences(reopenedFiles, before);
    const Files allTime = LeagueFiles(p.folders.DataRoot);
    EXPECT_TRUE(allTime == allTimeBefore)
        << "stopped after write " << n << ": " << Differences(allTime, allTimeBefore);
    ASSERT_LT(n, 200) << "the booking never ends";
  }
  EXPECT_GT(writes, 10) << "each league file of the booking is written under the journal";
}

}  // namespace

namespace {

// Under a journal that covers several games, a failed booking goes to the procedure that holds the
// journal, and leaving that procedure puts the league back as it was.
TEST_F(ProcessFinishedGameTest, UnderADaysJournalAFailureGoesToItsHolderAndTheDayIsPutBack) {
  FinishGame(p);
  std::filesystem::create_directory(File(kLeadersFileName));
  const Files before = LeagueFiles(p.folders.LeagueFolder);
  {
    storage::LeagueJournalScope day(p);
    EXPECT_THROW(ProcessFinishedGame(p), std::exception);
  }
  EXPECT_TRUE(LeagueFiles(p.folders.LeagueFolder) == before)
      << Differences(LeagueFiles(p.folders.LeagueFolder), before);
  EXPECT_EQ(teamOf(Side::Visitor).Wins + teamOf(Side::Visitor).Losses, 0);
}

}  // namespace

namespace {

std::string LastMessage(Program& p) {
  const auto messages = static_cast<base::ScriptedPrompts&>(*p.prompts).Messages();
  return messages.empty() ? "" : messages.back();
}

// A second league that books into the same all-time book while the first one's unfinished journal holds
// it is refused before it writes, so that the first one's recovery cannot wipe its marks; once the first
// league is opened (and put back), the second books its game.
TEST(ProcessFinishedGameJournal, ASecondLeagueWaitsForTheFirstOnesUnfinishedJournalOnTheAllTimeBook) {
  testsupport::TempFolder root;
  Program a, b;
  FinishGameOfLeague(a, root.path(), "A");
  FinishGameOfLeague(b, root.path(), "B");
  const std::string book = base::JoinPath(a.folders.DataRoot, kRecordBookFileName);
  const record_bytes::Bytes bookBefore = record_bytes::ReadFileBytes(book);
  a.journal.StopAfterWrites = 40;
  EXPECT_THROW(ProcessFinishedGame(a), base::JournalStopped);
  const record_bytes::Bytes bookOfA = record_bytes::ReadFileBytes(book);
  ASSERT_NE(bookOfA, bookBefore) << "the first league's booking reached the all-time book";

  const Files leagueB = LeagueFiles(b.folders.LeagueFolder);
  EXPECT_FALSE(ProcessFinishedGame(b));
  const std::string message = LastMessage(b);
  EXPECT_NE(message.find(a.folders.LeagueFolder), std::string::npos) << message;
  EXPECT_NE(message.find("The league files are as they were before the game."), std::string::npos) << message;
  EXPECT_TRUE(LeagueFiles(b.folders.LeagueFolder) == leagueB)
      << Differences(LeagueFiles(b.folders.LeagueFolder), leagueB);
  EXPECT_EQ(record_bytes::ReadFileBytes(book), bookOfA);

  EXPECT_TRUE(storage::RecoverLeagueJournal(a, a.folders.LeagueFolder));
  EXPECT_EQ(record_bytes::ReadFileBytes(book), bookBefore);
  EXPECT_TRUE(ProcessFinishedGame(b));
  EXPECT_NE(record_bytes::ReadFileBytes(book), bookBefore);
}

// Every file of a folder, the report file included.
Files AllFiles(const std::string& folder) {
  Files out;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file())
      out[entry.path().filename().string()] = record_bytes::ReadFileBytes(entry.path().string());
  }
  return out;
}

// A booking that fails on a full disk, wherever it fails, says where the files stand, and the files
// agree: as before the game, or, where the undo could not put them all back (the report file shrank
// and cannot grow back), left with the journal that restores them at the next opening. Undoing needs
// no room of its own.
TEST(ProcessFinishedGameJournal, AFullDiskNeverLeavesAMessageThatDisagreesWithTheFiles) {
  int failedAfterWrites = 0, notPutBack = 0;
  for (const bool longReport : {false, true}) {
    for (std::int64_t space = 0; space < 1000000; space += 130000) {
      testsupport::TempFolder root;
      Program p;
      FinishGameOfLeague(p, root.path(), "League");
      const std::string league = p.folders.LeagueFolder;
      if (longReport)
        record_bytes::WriteFileBytes(base::JoinPath(league, "VLT.txt"), record_bytes::Bytes(300000, 'x'));
      const Files before = AllFiles(league), allTimeBefore = AllFiles(p.folders.DataRoot);
      bool booked = false;
      {
        testsupport::LimitedFreeSpace full(space);
        booked = ProcessFinishedGame(p);
      }
      if (booked) continue;
      const std::string message = LastMessage(p);
      const bool restored =
          message.find("The league files are as they were before the game.") != std::string::npos;
      const bool later =
          message.find("the league will be restored when it is next opened") != std::string::npos;
      ASSERT_TRUE(restored != later) << message;
      if (restored) {
        EXPECT_TRUE(AllFiles(league) == before) << space << ": " << Differences(AllFiles(league), before);
        EXPECT_TRUE(AllFiles(p.folders.DataRoot) == allTimeBefore) << space;
        if (message.find("write failed") != std::string::npos) ++failedAfterWrites;
      } else {
        ++notPutBack;
        EXPECT_TRUE(AllFiles(league).count(storage::kLeagueJournalFileName)) << space;
        EXPECT_TRUE(storage::RecoverLeagueJournal(p, league));
        EXPECT_TRUE(AllFiles(league) == before) << space << ": " << Differences(AllFiles(league), before);
        EXPECT_TRUE(AllFiles(p.folders.DataRoot) == allTimeBefore) << space;
      }
    }
  }
  EXPECT_GT(failedAfterWrites, 0);
  EXPECT_GT(notPutBack, 0);
}

// A booking into league files that may not be written, in a folder that may, changes nothing and says so
// with why: it leaves no journal and no claim on the data root, so that the league opens as it was and
// another league of the data root books its game.
TEST(ProcessFinishedGameJournal, ReadOnlyLeagueFilesBookNothingAndLeaveNoJournal) {
  testsupport::TempFolder root;
  Program p, other;
  FinishGameOfLeague(p, root.path(), "League");
  FinishGameOfLeague(other, root.path(), "Other");
  const std::string league = p.folders.LeagueFolder, data = p.folders.DataRoot;
  const Files before = AllFiles(league), allTimeBefore = AllFiles(data);
  const testsupport::ChildResult run = testsupport::RunAsUserWhoCannotWrite(
      league,
      [&] {
        EXPECT_FALSE(ProcessFinishedGame(p));
        const std::string message = LastMessage(p);
        EXPECT_EQ(message.rfind("The game could not be booked: cannot write " + league + "/", 0), 0u)
            << message;
        EXPECT_NE(message.find(": permission denied. The league files are as they were before the game."),
                  std::string::npos)
            << message;
      },
      {league, data, base::JoinPath(data, kRecordBookFileName)});
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  testsupport::ReportChildFailures(run);
  EXPECT_TRUE(AllFiles(league) == before) << Differences(AllFiles(league), before);
  EXPECT_TRUE(AllFiles(data) == allTimeBefore) << Differences(AllFiles(data), allTimeBefore);
  EXPECT_FALSE(storage::RecoverLeagueJournal(p, league));
  EXPECT_TRUE(ProcessFinishedGame(other)) << LastMessage(other);
}

// A booking that fails at its last write (the disk is full one byte short of what the booking takes)
// puts back each value of the game that its steps had changed: the film's plays as captured (the film's
// write stamps them), the point spread that the power values turn, the box file's name, the records
// after the game, the side totals and the tidied notes.
TEST(ProcessFinishedGameJournal, AFailedBookingPutsBackWhatItsStepsChangedInTheGame) {
  auto finish = [](Program& p, const std::string& root) {
    FinishGameOfLeague(p, root, "League");
    p.session.flow.PointSpread = 4.5;
    p.session.narration.EjectionNotes = "Abbott, ";
  };
  std::int64_t taken = 0;
  {
    testsupport::TempFolder root;
    Program p;
    finish(p, root.path());
    taken = testsupport::SpaceTakenBy([&p] { EXPECT_TRUE(ProcessFinishedGame(p)); });
    EXPECT_EQ(int{p.session.postgame.FilmPlays[1].Version}, kFilmVersion);
    EXPECT_EQ(p.session.flow.PointSpread, -4.5);
  }
  testsupport::TempFolder root;
  Program p;
  finish(p, root.path());
  const GameSession before = p.session;
  {
    testsupport::LimitedFreeSpace full(taken - 1);
    ASSERT_FALSE(ProcessFinishedGame(p));
  }
  const GameSession& now = p.session;
  for (int i = 1; i <= 2; ++i)
    EXPECT_EQ(int{now.postgame.FilmPlays[i].Version}, int{before.postgame.FilmPlays[i].Version});
  EXPECT_EQ(now.flow.PointSpread, 4.5);
  EXPECT_EQ(now.possession.BoxFileName, before.possession.BoxFileName);
  EXPECT_EQ(now.postgame.FilmFileName, before.postgame.FilmFileName);
  EXPECT_EQ(now.narration.EjectionNotes, "Abbott, ");
  EXPECT_EQ(now.game.RotationAtStartTaken, before.game.RotationAtStartTaken);
  for (Side side : kSides) {
    EXPECT_EQ(now.game.SideRecordText[side], before.game.SideRecordText[side]) << SideNumber(side);
    EXPECT_EQ(now.postgame.SideFGA[side], before.postgame.SideFGA[side]) << SideNumber(side);
    EXPECT_EQ(now.booking.SideTurnovers[side], before.booking.SideTurnovers[side]) << SideNumber(side);
  }
  EXPECT_EQ(now.box.GameMvp, before.box.GameMvp);
  EXPECT_TRUE(ProcessFinishedGame(p));
}

// An all-time book longer than a book can be is repaired before the booking keeps it in its journal, and
// the game is booked into its valid part.
TEST(ProcessFinishedGameJournal, AnOversizedAllTimeBookIsRepairedAndTheGameBooked) {
  testsupport::TempFolder root;
  Program p;
  FinishGameOfLeague(p, root.path(), "League");
  const std::string book = base::JoinPath(p.folders.DataRoot, kRecordBookFileName);
  ASSERT_EQ(::truncate(book.c_str(), static_cast<off_t>(std::uint64_t{6} << 30)), 0);
  EXPECT_TRUE(ProcessFinishedGame(p));
  EXPECT_LE(base::FileLength(book), ZQLOAD::kRecordBookLargestLength);
  EXPECT_EQ(base::FileLength(book + ".damaged"), std::uint64_t{6} << 30);
  const auto messages = static_cast<base::ScriptedPrompts&>(*p.prompts).Messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages[0].find(book + ".damaged"), std::string::npos) << messages[0];
}

}  // namespace
