#include "exchange/mail/import_games.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "engine/flow/game_tools.h"
#include "exchange/mail/exchange_file.h"
#include "postgame/box_tools.h"
#include "postgame/process_finished_game.h"
#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "storage/playoff_file.h"
#include "storage/records/player_record.h"
#include "storage/records/playoff_record.h"
#include "storage/records/team_record.h"
#include "storage/schedule_file.h"
#include "support/child_process.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"
#include "support/temp_folder.h"

namespace {

using record_bytes::Bytes;
using namespace ZQIMPORTGAMES;

// Copy A of the fixture league plays and books a game; copy B, the statistician's, starts the same.
class ImportGamesTest : public fixture_league::FixtureLeagueTest {
 protected:
  ImportGamesTest() {
    const std::string league = base::JoinPath(root.path(), "Copy B");
    std::filesystem::create_directories(league);
    fixture_league::OpenFixtureLeague(q, testsupport::DataDir(), league, 1, 2);
    ZQLOAD::FillMonthNames(q.phrases);
  }
  void PlayAndBook(unsigned seed) {
    p.rng.seed(seed);
    p.session.flags.GameType = GameType::League;
    p.session.game.FastMode = 1;
    p.session.game.CurrentMonthOrder = 5;  // January
    p.session.game.CurrentDay = 12;
    p.session.game.CurrentYear = 2017;
    ZQGAMETOOLS::SetupGame(p);
    ZQBOXTOOLS::ClearForNewGame(p);
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) p.session.game.OnCourt[side][slot] = slot;
    }
    ZQLOAD::FillMonthNames(p.phrases);
    ZQGAMETOOLS::StartGame(p);
    // The game's end books it.
    ASSERT_TRUE(p.session.game.GameOver);
  }
  std::string exchange() const { return base::JoinPath(root.path(), "games.ZQX"); }
  base::ScriptedPrompts& promptsOf(Program& x) { return static_cast<base::ScriptedPrompts&>(*x.prompts); }
  static Bytes File(const Program& x, const char* name) {
    return record_bytes::ReadFileBytes(base::JoinPath(x.folders.LeagueFolder, name));
  }
  Program q;
};

// The bytes of record n (of `length`) in a file's image, zeros past its end.
Bytes Slot(const Bytes& file, int n, std::size_t length) {
  const std::size_t at = static_cast<std::size_t>(n - 1) * length;
  Bytes out(length, 0);
  for (std::size_t i = 0; i < length && at + i < file.size(); ++i) out[i] = file[at + i];
  return out;
}

TEST_F(ImportGamesTest, AGameExportedFromOneCopyIsBookedIntoTheOtherAsItWasWhereItWasPlayed) {
  PlayAndBook(20161);
  ZQLOAD::LoadScores(p);
  const int row = p.league.ResultCount;
  ASSERT_EQ(ZQEXPORTGAMES::WriteExchangeFile(p, {row}, exchange()).ExportedCount, 1);
  ZQLOAD::LoadScores(q);
  ASSERT_EQ(q.league.ResultCount, row - 1);

  std::vector<std::string> captions;
  BeginImport(q, root.path(), {"games.ZQX"}, [&captions](const std::string& c) { captions.push_back(c); });
  EXPECT_EQ(captions, std::vector<std::string>{"Importing game:1"});
  ASSERT_FALSE(promptsOf(q).shown.empty());
  EXPECT_EQ(promptsOf(q).shown.back().text, "Import Complete!");
  EXPECT_FALSE(std::filesystem::exists(exchange()));  // all its games are in
  EXPECT_EQ(q.league.ResultCount, row);

  // The teams' and players' records of both copies match, but for the power values that only the
  // game's own copy works out.
  const Bytes teamsA = File(p, kTeamFileName), teamsB = File(q, kTeamFileName);
  for (int team = 1; team <= 2; ++team) {
    Bytes a = Slot(teamsA, team, kTeamRecordLength), b = Slot(teamsB, team, kTeamRecordLength);
    ASSERT_FALSE(a.empty());
    for (std::size_t at : {offsetof(TeamRecord, PowerValue), offsetof(TeamRecord, SavedPowerValue)}) {
      std::fill_n(a.begin() + static_cast<std::ptrdiff_t>(at), 8, 0);
      std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(at), 8, 0);
    }
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "team " << team << " byte " << i;
  }
  const Bytes playersA = File(p, kPlayerFileName), playersB = File(q, kPlayerFileName);
  ASSERT_EQ(playersA.size(), playersB.size());
  // What play books live and the box record does not carry differs: the shooting streaks and the
  // on-court share bases. The last game's line holds the box line's game count.
  std::vector<std::pair<std::size_t, std::size_t>> notCarried = {
      {offsetof(PlayerRecord, FreeThrowStreak), 8},
      {offsetof(PlayerRecord, ShotShareBase), 10},
      {offsetof(PlayerRecord, Stats) + 2 * sizeof(StatLine), 2}};
  std::string differences;
  for (std::size_t i = 0; i < playersA.size(); ++i) {
    const std::size_t at = i % kPlayerRecordLength;
    bool skipped = false;
    for (const auto& [from, count] : notCarried) skipped = skipped || (at >= from && at < from + count);
    if (!skipped && playersA[i] != playersB[i])
      differences += std::to_string(i / kPlayerRecordLength + 1) + ":" + std::to_string(at) + " ";
  }
  EXPECT_EQ(differences, "");
  // The results row: all but the date it was booked on.
  Bytes rowA = Slot(File(p, kResultsFileName), row, 200), rowB = Slot(File(q, kResultsFileName), row, 200);
  rowA.resize(198), rowB.resize(198);
  EXPECT_EQ(rowA, rowB);
  EXPECT_EQ(rowB[114], 1);  // the visitor
  EXPECT_EQ(rowB[116], 2);
  const std::string box = "BOX" + std::to_string(row) + ".BOX";
  EXPECT_EQ(File(p, box.c_str()), File(q, box.c_str()));
}

}  // namespace

namespace {

// A file with one bad game is refused whole: nothing of it is booked, and it is kept.
TEST_F(ImportGamesTest, AFileWithABadGameIsRefusedWholeAndKept) {
  PlayAndBook(20162);
  ZQLOAD::LoadScores(p);
  const int row = p.league.ResultCount;
  ASSERT_EQ(ZQEXPORTGAMES::WriteExchangeFile(p, {row}, exchange()).ExportedCount, 1);
  const Bytes good = record_bytes::ReadFileBytes(exchange());
  struct Case {
    std::size_t at;
    std::vector<std::uint8_t> bytes;
    const char* why;
  };
  const Case cases[] = {
      {51, {'E'}, "it is not a league game"},
      {14064, {0xD1, 0x02}, "the visitors' team 721 is not a team of the league"},
      {14066, {1, 0}, "both sides are the same team"},
      {841, {0}, "its date is damaged"},
      {52, {0x10, 0x27}, "its schedule game 10000 is not a game of the schedule"},
  };
  const Bytes teams = File(q, kTeamFileName), players = File(q, kPlayerFileName);
  for (const Case& c : cases) {
    Bytes bad = good;
    std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + static_cast<std::ptrdiff_t>(c.at));
    Bytes file = good;  // the bad game second: the first is not booked either
    file.insert(file.end(), bad.begin(), bad.end());
    record_bytes::WriteFileBytes(exchange(), file);
    promptsOf(q).shown.clear();
    BeginImport(q, root.path(), {"games.ZQX"});
    ASSERT_GE(promptsOf(q).shown.size(), 2u);
    EXPECT_EQ(promptsOf(q).shown[0].text, std::string("The file games.ZQX cannot be imported: game 2: ") +
                                              c.why + ". It is kept, and none of its games is imported.");
    EXPECT_EQ(
        promptsOf(q).shown.back().text,
        "No game was imported. The file games.ZQX was kept, as not all of its games are in the league.");
    EXPECT_TRUE(std::filesystem::exists(exchange()));
    EXPECT_EQ(q.league.ResultCount, row - 1);
    EXPECT_EQ(File(q, kTeamFileName), teams);
    EXPECT_EQ(File(q, kPlayerFileName), players);
  }
  // A line that does not hold the player at its roster place refuses the file too.
  Bytes wrongPlayer = good;
  const std::size_t ids = offsetof(BoxScoreFront, PlayerIds);
  std::swap(wrongPlayer[ids], wrongPlayer[ids + 2]);
  std::swap(wrongPlayer[ids + 1], wrongPlayer[ids + 3]);
  record_bytes::WriteFileBytes(exchange(), wrongPlayer);
  promptsOf(q).shown.clear();
  BeginImport(q, root.path(), {"games.ZQX"});
  EXPECT_EQ(
      promptsOf(q).shown.at(0).text,
      "The file games.ZQX cannot be imported: game 1: the visitors' line 1 is not the player at that place "
      "of the team's roster. It is kept, and none of its games is imported.");
  EXPECT_EQ(File(q, kTeamFileName), teams);
}

// A file too short to hold a game is refused and kept, as is every file not wholly imported; the
// closing message then says what was imported and what was kept.
TEST_F(ImportGamesTest, AFileTooShortForAGameIsKeptAndTheEndSaysWhatWasKept) {
  PlayAndBook(20163);
  ZQLOAD::LoadScores(p);
  const int row = p.league.ResultCount;
  ASSERT_EQ(ZQEXPORTGAMES::WriteExchangeFile(p, {row}, exchange()).ExportedCount, 1);
  const std::string shortFile = root.file("short.ZQX"), tiny = root.file("tiny.ZQX");
  record_bytes::WriteFileBytes(shortFile, Bytes(4999, 7));
  record_bytes::WriteFileBytes(tiny, Bytes(1, 7));

  BeginImport(q, root.path(), {"short.ZQX", "games.ZQX", "tiny.ZQX"});
  std::vector<std::string> texts;
  for (const auto& shown : promptsOf(q).shown) texts.push_back(shown.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "The file short.ZQX cannot be imported: it is too short to hold a game. It is kept, "
                       "and none of its games is imported.",
                       "The file tiny.ZQX cannot be imported: it is too short to hold a game. It is kept, "
                       "and none of its games is imported.",
                       "1 game was imported. These files were kept, as not all of their games are in the "
                       "league: short.ZQX, tiny.ZQX."}));
  EXPECT_EQ(promptsOf(q).shown.back().title, "Import Games");
  EXPECT_TRUE(std::filesystem::exists(shortFile));
  EXPECT_TRUE(std::filesystem::exists(tiny));
  EXPECT_FALSE(std::filesystem::exists(exchange()));
  EXPECT_EQ(q.league.ResultCount, row);

  // One file kept, and a marked file that is no longer there.
  promptsOf(q).shown.clear();
  BeginImport(q, root.path(), {"tiny.ZQX", "gone.ZQX"});
  ASSERT_FALSE(promptsOf(q).shown.empty());
  EXPECT_EQ(promptsOf(q).shown.back().text,
            "No game was imported. The file tiny.ZQX was kept, as not all of its games are in the league. "
            "Not found: gone.ZQX.");
  EXPECT_TRUE(std::filesystem::exists(tiny));
}

// An imported playoff game books its series in the importing copy, with the date it was played on
// as the date of its game in the series and of the series' latest game.
TEST_F(ImportGamesTest, APlayoffGameBooksItsSeriesWithTheDateItWasPlayedOn) {
  for (Program* x : {&p, &q}) {
    PlayoffRecord& r = x->sideFiles.Playoffs.at(1);
    r.SeriesLength[1] = 4;
    r.HomeTeams(1, 1) = 2;
    r.AwayTeams(1, 1) = 1;
    ZQLOAD::SavePlayoffs(*x);
  }
  p.session.flags.PlayoffMode = true;
  p.sideFiles.PlayoffGame = 1;
  p.session.game.PlayoffSeries = 1;
  p.session.game.PlayoffRound = 1;
  p.session.game.SeriesGameNumber = 1;
  PlayAndBook(20164);
  ZQLOAD::LoadScores(p);
  ASSERT_EQ(ZQEXPORTGAMES::WriteExchangeFile(p, {p.league.ResultCount}, exchange()).ExportedCount, 1);

  BeginImport(q, root.path(), {"games.ZQX"});
  ASSERT_FALSE(promptsOf(q).shown.empty());
  EXPECT_EQ(promptsOf(q).shown.back().text, "Import Complete!");
  ZQLOAD::LoadPlayoffs(q);
  const PlayoffRecord& r = q.sideFiles.Playoffs.at(1);
  EXPECT_EQ(r.HomeWins(1, 1) + r.AwayWins(1, 1), 1);
  EXPECT_FALSE(r.GameResults(1, 1, 1).trimmed().empty());
  EXPECT_EQ(r.GameMonths(1, 1, 1), 5);  // January
  EXPECT_EQ(r.GameDays(1, 1, 1), 12);
  EXPECT_EQ(r.LastGameMonth(1, 1), 5);
  EXPECT_EQ(r.LastGameDay(1, 1), 12);
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> FolderBytes(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(e.path(), std::ios::binary);
    out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

// A listed exchange file replaced by a pipe before the import opens it is refused at once (a pipe with
// no writer would keep the import waiting for ever) and kept; the league's files stay as they were.
TEST_F(ImportGamesTest, AFileThatIsNoLongerARegularFileIsRefusedWithoutWaiting) {
  PlayAndBook(20165);
  ZQLOAD::LoadScores(p);
  ASSERT_EQ(ZQEXPORTGAMES::WriteExchangeFile(p, {p.league.ResultCount}, exchange()).ExportedCount, 1);
  ASSERT_EQ(ListExchangeFiles(root.path()).size(), 1u);
  std::filesystem::remove(exchange());
  ASSERT_EQ(::mkfifo(exchange().c_str(), 0600), 0);
  // The loads of the schedule and the results create their files empty where they are missing.
  ZQLOAD::LoadSchedule(q);
  ZQLOAD::LoadScores(q);
  const auto before = FolderBytes(q.folders.LeagueFolder);

  const testsupport::ChildResult r = testsupport::RunInChild([&] {
    ::alarm(60);  // a guard only: the import must not wait on the pipe
    BeginImport(q, root.path(), {"games.ZQX"});
    std::vector<std::string> texts;
    for (const auto& shown : promptsOf(q).shown) texts.push_back(shown.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "The file games.ZQX cannot be imported: it is not a regular file. It is kept, and "
                         "none of its games is imported.",
                         "No game was imported. The file games.ZQX was kept, as not all of its games are in "
                         "the league."}));
    EXPECT_TRUE(std::filesystem::is_fifo(exchange()));
    EXPECT_TRUE(FolderBytes(q.folders.LeagueFolder) == before);
  });
  EXPECT_TRUE(r.Succeeded()) << "signal " << r.signal;
  for (const std::string& failure : r.failures) ADD_FAILURE() << failure;
}

TEST_F(ImportGamesTest, NothingMarkedIsTold) {
  BeginImport(q, root.path(), {});
  ASSERT_EQ(promptsOf(q).shown.size(), 1u);
  EXPECT_EQ(promptsOf(q).shown[0].text, "There are no games marked for import!");
  EXPECT_EQ(promptsOf(q).shown[0].title, "There are no games marked for import!");
}

// A further counter of a box line is limited to 2000 either way, in the record too, before it is added.
TEST_F(ImportGamesTest, AFurtherCounterIsLimitedBeforeItIsAdded) {
  BoxScoreRecord box{};
  box.PlayerCounterA(1, 1) = 2500;
  box.PlayerCounterB(2, 2) = -2600;
  q.teamSlots.SlotTeam[Side::Visitor] = 1;
  q.teamSlots.SlotTeam[Side::Home] = 2;
  q.teamSlots.Player(Side::Visitor, 1).SignedTallies(kReplaySet, 1) = 5;
  q.teamSlots.Player(Side::Home, 2).SignedTallies(kReplaySet, 2) =
      -25000;  // the second is first kept to 20000
  BookPlayFigures(q, box);
  EXPECT_EQ(q.teamSlots.Player(Side::Visitor, 1).SignedTallies(kReplaySet, 1), 2005);
  EXPECT_EQ(box.PlayerCounterA(1, 1), 2000);
  EXPECT_EQ(q.teamSlots.Player(Side::Home, 2).SignedTallies(kReplaySet, 2), -22000);
  EXPECT_EQ(box.PlayerCounterB(2, 2), -2000);
}

TEST(ImportListing, FilesHoldingTheExtensionAreListedWithTheirGamesFromHalfASlot) {
  testsupport::TempFolder folder;
  record_bytes::WriteFileBytes(folder.file("b.zqx"), Bytes(30000));
  record_bytes::WriteFileBytes(folder.file("a.ZQX.old"), Bytes(29999));
  record_bytes::WriteFileBytes(folder.file("c.txt"), Bytes(20000));
  const std::vector<ListedFile> files = ListExchangeFiles(folder.path());
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].Name, "a.ZQX.old");
  EXPECT_EQ(files[0].Games, 1);
  EXPECT_EQ(files[1].Name, "b.zqx");
  EXPECT_EQ(files[1].Games, 2);
}

}  // namespace
