#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "engine/flow/game_tools.h"
#include "engine/possession/run_play.h"
#include "postgame/box_tools.h"
#include "postgame/game_records.h"
#include "postgame/results_update.h"
#include "storage/record_book_file.h"
#include "storage/records/record_book_record.h"
#include "storage/records/ticker_record.h"
#include "storage/schedule_file.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"

namespace {

using fixture_league::FixtureLeagueTest;

class BookedGameTest : public FixtureLeagueTest {
 protected:
  void SetUp() override {
    p.league.ScheduleCount = 1;
    ScheduleGameRecord& e = p.league.Schedule[1];
    e.Teams[1] = 1;
    e.Teams[2] = 2;
    e.Month = 7;
    e.Day = 14;
    e.Status = "U";
    p.session.flow.ScheduledGame = 1;
    p.session.game.CurrentGame = 1;
    p.session.game.CurrentMonthOrder = 7;
    p.session.game.CurrentDay = 14;
    p.session.game.CurrentYear = 2017;
    p.session.flags.GameType = GameType::League;
  }
  // Plays a computer game to the final buzzer, which books it (unless `booked` says the booking is
  // refused). `duringGame` runs after the set-up, as a change made while the game is played.
  void PlayGame(unsigned seed, const std::function<void()>& duringGame = {}, bool booked = true) {
    p.rng.seed(seed);
    p.session.game.FastMode = 1;
    ZQGAMETOOLS::SetupGame(p);
    ZQGAMEDONEMODULE::CaptureRotationAtStart(p);
    if (duringGame) duringGame();
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot)
        p.session.game.OnCourt[side][static_cast<std::size_t>(slot)] = slot;
    }
    ZQGAMETOOLS::StartGame(p);
    ASSERT_TRUE(p.session.game.GameOver);
    ASSERT_EQ(p.session.game.PostGameDone, booked);
  }
  std::string File(const char* name) const { return base::JoinPath(p.folders.LeagueFolder, name); }
  TeamRecord SavedTeam(int team) {
    TeamRecord t{};
    base::RecordFile file(File(kTeamFileName), kTeamRecordLength);
    file.readRecord(team, t);
    return t;
  }
};

TEST_F(BookedGameTest, APlayedLeagueGameIsBookedIntoEachLeagueFile) {
  int rotationBefore = -1;
  PlayGame(20161, [&] {
    rotationBefore = p.session.game.RotationAtStart[Side::Visitor][1][1][1];
    player(Side::Visitor, 1).Rotation(1, 1) =
        static_cast<std::uint8_t>(rotationBefore == 4 ? 3 : 4);  // not saved
  });

  const int winner = p.teamSlots.SlotTeam[p.session.game.WinSide];
  const int loser = p.teamSlots.SlotTeam[p.session.game.LoseSide];
  EXPECT_EQ(SavedTeam(winner).Wins, 1);
  EXPECT_EQ(SavedTeam(loser).Losses, 1);
  EXPECT_EQ(player(Side::Visitor, 1).Rotation(1, 1), rotationBefore);

  ZQLOAD::ReadSchedule(p);
  EXPECT_EQ(p.league.Schedule[1].Status.str(), "P");
  EXPECT_EQ(p.league.Schedule[1].BoxFile.trimmed(), "BOX1.BOX");
  EXPECT_EQ(p.league.Schedule[1].Scores[1], p.session.game.Score[Side::Visitor]);

  ZQLOAD::LoadScores(p);
  ASSERT_EQ(p.league.ResultCount, 1);
  EXPECT_EQ(p.league.Results[1].BoxFile.trimmed(), "BOX1.BOX");
  EXPECT_EQ(p.league.Results[1].Scores[2], p.session.game.Score[Side::Home]);
  EXPECT_EQ(p.session.game.SideRecordText[p.session.game.WinSide], "1-0");
  EXPECT_EQ(p.session.box.BoxScores.RecordText[SideNumber(p.session.game.WinSide)].trimmed(), "1-0");

  // The record book's single-game points now hold the game's best scorer.
  ZQLOAD::LoadRecordBook(p);
  int pointsRow = 0;
  for (int c = 1; c <= 300; ++c) {
    if (p.sideFiles.RecordCategories[static_cast<std::size_t>(c)] == "Points") pointsRow = c;
  }
  ASSERT_GT(pointsRow, 0);
  EXPECT_GT(p.sideFiles.RecordBookAt(pointsRow, kRecordBookGameColumn).Values[1], 10);
  EXPECT_EQ(p.sideFiles.RecordBookAt(200 + pointsRow, kRecordBookGameColumn).Values[1],
            std::max(p.session.game.Score[Side::Visitor], p.session.game.Score[Side::Home]));
  // The team "Minutes" record is the game's length: the box's side minutes shared by five.
  EXPECT_EQ(p.sideFiles.RecordBookAt(200 + 1, kRecordBookGameColumn).Names[1].isBlank(), false);
  EXPECT_EQ(p.sideFiles.RecordBookAt(200 + 1, kRecordBookGameColumn).Values[1],
            48 + 5 * (p.session.game.Period - 4));

  EXPECT_EQ(ZQGAMEDONEMODULE::ReadLeaders(p).LeadersMarker, 22);
  const Top40Record top = ZQGAMEDONEMODULE::ReadTop40(p);
  EXPECT_EQ(top.BoxFiles(1, 1).trimmed(), "BOX1.BOX");
  EXPECT_GT(top.Values(1, 1), 10.0f);
}

TEST_F(BookedGameTest, APlayoffGameLeavesTheRecordBookAndLeadersAsTheyWere) {
  PlayGame(7);  // a league game first, so that the book has entries
  const auto book = record_bytes::ReadFileBytes(File(kRecordBookFileName));
  const auto leaders = record_bytes::ReadFileBytes(File(kLeadersFileName));
  const auto top40 = record_bytes::ReadFileBytes(File(kTop40FileName));
  p.league.Schedule[1].Status = "U";
  p.session.flags.PlayoffMode = true;
  PlayGame(8);
  EXPECT_EQ(record_bytes::ReadFileBytes(File(kRecordBookFileName)), book);
  EXPECT_EQ(record_bytes::ReadFileBytes(File(kLeadersFileName)), leaders);
  EXPECT_NE(record_bytes::ReadFileBytes(File(kTop40FileName)), top40);
  EXPECT_EQ(p.league.ResultCount, 2);
}

TEST_F(BookedGameTest, AnExhibitionWritesNoResultsRowAndSavesNoTeam) {
  p.session.flags.GameType = GameType::Exhibition;
  p.session.flow.ScheduledGame = 0;
  PlayGame(11);
  EXPECT_EQ(SavedTeam(1).Wins + SavedTeam(1).Losses, 0);
  EXPECT_EQ(base::FileLength(File(kResultsFileName)), 0u);
  EXPECT_FALSE(std::filesystem::exists(File(kLeadersFileName)));
}

// The league folder's files and their bytes.
std::map<std::string, record_bytes::Bytes> FolderBytes(const std::string& folder) {
  std::map<std::string, record_bytes::Bytes> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = record_bytes::ReadFileBytes(entry.path().string());
  return files;
}

class BookedGamesTest : public BookedGameTest {
 protected:
  // Three games of teams 1 and 2 on the schedule, on days 14 to 16; the first two played.
  void PlayTwoOfThree() {
    p.league.ScheduleCount = 3;
    for (int g = 2; g <= 3; ++g) {
      p.league.Schedule[g] = p.league.Schedule[1];
      p.league.Schedule[g].Day = static_cast<std::uint8_t>(13 + g);
    }
    PlayGame(31);
    p.session.game.CurrentGame = 2;
    p.session.game.CurrentDay = 15;
    PlayGame(32);
    ASSERT_EQ(ZQLOAD::ResultsRowCount(base::FileLength(File(kResultsFileName))), 2);
    secondBox = record_bytes::ReadFileBytes(File("BOX2.BOX"));
    ASSERT_FALSE(secondBox.empty());
  }
  // Plays the third game, whose booking is refused with a message holding `why`: every file of the league
  // folder is left as it was.
  void ExpectThirdGameRefused(const std::string& why) {
    const auto before = FolderBytes(p.folders.LeagueFolder);
    auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
    prompts.shown.clear();
    p.session.game.CurrentGame = 3;
    p.session.game.CurrentDay = 16;
    PlayGame(33, {}, false);
    EXPECT_EQ(FolderBytes(p.folders.LeagueFolder), before);
    EXPECT_EQ(record_bytes::ReadFileBytes(File("BOX2.BOX")), secondBox);
    EXPECT_EQ(p.league.Schedule[3].Status.str(), "U");
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].find("The game could not be booked: " + why), std::string::npos)
        << prompts.Messages()[0];
  }
  record_bytes::Bytes secondBox;
};

// SCORES cut short gives the next game the row and the box file of a played game: the booking is refused
// where that box file holds the played game, which stays.
TEST_F(BookedGamesTest, AResultsFileCutShortRefusesTheBookingOverAPlayedGamesBox) {
  PlayTwoOfThree();
  record_bytes::Bytes scores = record_bytes::ReadFileBytes(File(kResultsFileName));
  scores.resize(kScheduleRecordLength);
  record_bytes::WriteFileBytes(File(kResultsFileName), scores);
  ExpectThirdGameRefused("the box file \"" + File("BOX2.BOX") +
                         "\" is there already and does not hold this game");
}

// SCORES is counted by its length alone, to the nearest whole row: fewer rows than played games, or a
// tail of part of a row, are booked on as they stand where no box file of another game is in the way.
TEST_F(BookedGamesTest, AResultsFileOfAnyLengthIsBookedOnFromItsNearestWholeRow) {
  PlayTwoOfThree();
  const record_bytes::Bytes two = record_bytes::ReadFileBytes(File(kResultsFileName));
  const struct {
    std::size_t length;
    const char* box;
  } cases[] = {{kScheduleRecordLength, "BOX2.BOX"}, {2 * kScheduleRecordLength + 100, "BOX4.BOX"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    record_bytes::Bytes scores = two;
    scores.resize(c.length, 0x20);
    record_bytes::WriteFileBytes(File(kResultsFileName), scores);
    std::filesystem::remove(File("BOX2.BOX"));  // the played game's box gone with its row
    p.league.Schedule[3].Status = "U";
    p.session.game.CurrentGame = 3;
    p.session.game.CurrentDay = 16;
    PlayGame(33);
    EXPECT_EQ(p.league.Schedule[3].Status.str(), "P");
    EXPECT_EQ(p.league.Schedule[3].BoxFile.trimmed(), c.box);
    EXPECT_TRUE(std::filesystem::exists(File(c.box)));
    const int row = c.box[3] - '0';
    EXPECT_EQ(base::FileLength(File(kResultsFileName)),
              static_cast<std::uint64_t>(row) * kScheduleRecordLength - 2);
    std::filesystem::remove(File(c.box));
  }
}

// A box file of another game that a results row names is not written over, whatever the schedule says:
// SCORES holding the second game's row alone gives the third game that row's box file.
TEST_F(BookedGamesTest, ABoxFileThatAResultsRowNamesIsNeverWrittenOver) {
  PlayTwoOfThree();
  record_bytes::Bytes scores = record_bytes::ReadFileBytes(File(kResultsFileName));
  scores.erase(scores.begin(), scores.begin() + kScheduleRecordLength);
  record_bytes::WriteFileBytes(File(kResultsFileName), scores);
  p.league.Schedule[2].Status = "U";
  ExpectThirdGameRefused("the box file \"" + File("BOX2.BOX") +
                         "\" is there already and does not hold this game");
}

// A box file of another game that neither a results row nor a played schedule entry names (as another
// season's box, which installing a new season over the folder keeps) is written over by the booking.
TEST_F(BookedGamesTest, ABoxFileThatNoPlayedGameNamesIsWrittenOver) {
  PlayTwoOfThree();
  record_bytes::Bytes scores = record_bytes::ReadFileBytes(File(kResultsFileName));
  scores.resize(kScheduleRecordLength);
  record_bytes::WriteFileBytes(File(kResultsFileName), scores);
  p.league.Schedule[2].Status = "U";
  p.session.game.CurrentGame = 3;
  p.session.game.CurrentDay = 16;
  PlayGame(33);
  EXPECT_EQ(p.league.Schedule[3].BoxFile.trimmed(), "BOX2.BOX");
  ZQLOAD::LoadScores(p);
  ASSERT_EQ(p.league.ResultCount, 2);
  EXPECT_EQ(p.league.Results[2].BoxFile.trimmed(), "BOX2.BOX");
  EXPECT_NE(record_bytes::ReadFileBytes(File("BOX2.BOX")), secondBox);
  EXPECT_TRUE(ZQBOXTOOLS::BoxFileTakesGame(p, "BOX2.BOX"));  // it holds the third game
}

}  // namespace

// A game in fast mode touches no file during its steps: its ticker entries wait in memory and its
// booking writes them, numbered in order, the final one last.
TEST_F(BookedGameTest, AFastGamesTickerEntriesAreWrittenByItsBooking) {
  p.league.LeagueRules.ScoreTicker = 1;
  std::size_t keptMost = 0;
  bool writtenDuringPlay = false;
  p.session.flow.RunPlayStep = [&](Program& q) {
    ZQPLAYBYPLAY::RunPlay(q);
    keptMost = std::max(keptMost, q.sideFiles.PendingTickerEntries.size());
    if (!q.session.game.GameOver)
      writtenDuringPlay = writtenDuringPlay || base::FileLength(File(kTickerFileName)) > 0;
  };
  PlayGame(20162);
  EXPECT_FALSE(writtenDuringPlay);
  EXPECT_GT(keptMost, 10u);
  EXPECT_TRUE(p.sideFiles.PendingTickerEntries.empty());

  const record_bytes::Bytes file = record_bytes::ReadFileBytes(File(kTickerFileName));
  const std::size_t entries = (file.size() + 5) / kTickerRecordLength;
  ASSERT_GT(entries, keptMost);
  for (std::size_t i = 0; i < entries; ++i) {
    EXPECT_EQ(file[i * kTickerRecordLength], file[0] + i) << i;                   // the entry's number
    EXPECT_EQ(file[i * kTickerRecordLength + 6], i + 1 == entries ? 1 : 0) << i;  // the final flag
  }
}
