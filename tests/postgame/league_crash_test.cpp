// A season of the fixture league played by a child process that is killed with SIGKILL at many points:
// during the league files' writes and the journal's, inside the journal's commit, and while a later
// opening puts the old bytes back. After each kill the league, opened again as the program opens it, is
// byte for byte the league of the last committed game or day, and the season played on from there ends
// with the same bytes as one played without a break.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "folders/active_season.h"
#include "folders/program_folders.h"
#include "program/program.h"
#include "storage/era_file.h"
#include "storage/league_journal.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/records/record_book_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "support/build_folders.h"
#include "support/child_process.h"
#include "support/fixture_league_files.h"
#include "support/temp_folder.h"
#include "teams/team_loader.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kSeed = 22;

// A unit of the season that ends with a commit: one game booked under its own journal, or a day of
// games under one journal.
struct Step {
  int day;  // of November
  std::vector<int> games;
  bool dayJournal;
};

// Four days of two games. On odd days each booking commits on its own, on even days the day's journal
// commits both.
std::vector<Step> SeasonSteps() {
  std::vector<Step> steps;
  int game = 0;
  for (int day = 1; day <= 4; ++day) {
    const int first = ++game, second = ++game;
    if (day % 2 == 1) {
      steps.push_back({day, {first}, false});
      steps.push_back({day, {second}, false});
    } else {
      steps.push_back({day, {first, second}, true});
    }
  }
  return steps;
}

// Every file of the league folder by name, and the all-time book as "<data root>/ZQRECORDS" while the
// journal keeps it.
using FolderImage = std::map<std::string, std::string>;

class LeagueCrashTest : public ::testing::Test {
 protected:
  LeagueCrashTest() {
    Program p;
    ZQMAINMENU::SetUpFolders(p, home.path(), testsupport::DataDir());
    ZQMAINMENU::InstallShippedData(p);
    ZQLOAD::LoadSetup(p);
    league = base::JoinPath(p.folders.SeasonsFolder, "Crash League");
    dataRoot = p.folders.DataRoot;
    base::EnsureFolder(league);
    fixture_league::WriteLeague(league);
    // The team loader makes a missing daily-lineup file (empty) as it loads a team for a game, before any
    // journal is open: the league holds one from the start, as a league that played a game does.
    base::RewriteWholeFile(base::JoinPath(league, kDailyLineupFileName), "");
    p.folders.LeagueFolder = league;
    // Short games (four periods of two minutes): the bookings write as much as after a long one.
    fixture_league::SetProRules(p);
    p.league.LeagueRules.MinutesPerPeriod = 2;
    p.league.LeagueRules.OvertimeMinutes = 1;
    p.league.LeagueRules.AllTimeRecordMarker = 99;
    p.league.LeagueRules.AllTimeRecords = 1;
    ZQLOAD::SaveRules(p);
    EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(p, league)) << Said(p);
    const std::array<std::pair<int, int>, 8> pairs{
        {{1, 2}, {3, 4}, {2, 3}, {4, 1}, {1, 3}, {2, 4}, {2, 1}, {4, 3}}};
    p.league.ScheduleCount = static_cast<int>(pairs.size());
    for (std::size_t g = 0; g < pairs.size(); ++g) {
      ScheduleGameRecord& e = p.league.Schedule[static_cast<int>(g) + 1];
      e.Teams[1] = static_cast<std::int16_t>(pairs[g].first);
      e.Teams[2] = static_cast<std::int16_t>(pairs[g].second);
      e.Month = 11;
      e.Day = static_cast<std::uint8_t>(g / 2 + 1);
      e.Status = "U";
      e.Coaches[1] = "C";
      e.Coaches[2] = "C";
    }
    ZQLOAD::SaveSchedule(p);
  }

  // A program started on the home folder with the league opened as the program opens it: a journal left
  // by a crash is recovered first. Null (with a failure) when the league does not open.
  std::unique_ptr<Program> Open() const {
    auto p = std::make_unique<Program>();
    ZQMAINMENU::SetUpFolders(*p, home.path(), testsupport::DataDir());
    ZQLOAD::LoadSetup(*p);
    ZQLOAD::LoadEraTable(*p);
    if (ZQSETUPFORM::OpenLeagueFolder(*p, league)) return p;
    ADD_FAILURE() << "the league does not open: " << Said(*p);
    return nullptr;
  }

  // What the program told the user.
  static std::string Said(const Program& p) {
    std::string out;
    for (const std::string& m : static_cast<const base::ScriptedPrompts&>(*p.prompts).Messages())
      out += m + "\n";
    return out;
  }

  // Plays step s on the league just opened in `p`, its writes counted (and the process killed) from its
  // first game's set-up on; with `files`, the file of each write is noted there.
  void PlayStep(Program& p, std::size_t s, testsupport::KillPoint point,
                std::vector<std::string>* files = nullptr) const {
    const Step& step = steps[s];
    testsupport::KillAt(point, files);
    p.rng.seed(kSeed + static_cast<std::uint32_t>(s));
    std::unique_ptr<storage::LeagueJournalScope> day;
    if (step.dayJournal) {
      day = std::make_unique<storage::LeagueJournalScope>(p);
      ZQLOADTEAM::ProtectTeamFiles(p, day->journal());
    }
    for (int g : step.games) {
      p.session.game.CurrentMonthOrder = 3;  // November
      p.session.game.CurrentDay = static_cast<std::int16_t>(step.day);
      p.session.game.CurrentYear = fixture_league::kSeason;
      p.session.game.Controllers = {Controller::Computer, Controller::Computer};
      fixture_league::PlayScheduledComputerGame(p, g);
      ASSERT_TRUE(p.session.game.PostGameDone) << "game " << g;
    }
    if (day) day->Commit();
  }

  FolderImage Image() const {
    FolderImage image;
    for (const auto& entry : fs::directory_iterator(league)) {
      if (entry.is_regular_file())
        image[entry.path().filename().string()] = base::ReadWholeFile(entry.path());
    }
    const std::string book = base::JoinPath(dataRoot, kRecordBookFileName);
    if (fs::exists(book))
      image["<data root>/" + std::string(kRecordBookFileName)] = base::ReadWholeFile(book);
    return image;
  }

  // The files of `actual` that differ from `expected`, for a failure's message.
  static std::string Differences(const FolderImage& actual, const FolderImage& expected) {
    std::ostringstream out;
    for (const auto& [name, bytes] : expected) {
      const auto found = actual.find(name);
      if (found == actual.end()) {
        out << " missing " << name << ";";
      } else if (found->second != bytes) {
        out << " changed " << name << ";";
      }
    }
    for (const auto& [name, bytes] : actual) {
      if (expected.count(name) == 0) out << " extra " << name << ";";
    }
    return out.str();
  }

  // Opens the league in this process (recovering what a killed child left) and checks that it is the
  // league of committed state `expected`; gives the program that opened it.
  std::unique_ptr<Program> OpenAs(std::size_t expected, const std::string& context) const {
    std::unique_ptr<Program> p = Open();
    const FolderImage now = Image();
    EXPECT_TRUE(now == states[expected]) << context << ": not the league after " << expected
                                         << " steps:" << Differences(now, states[expected]);
    return p;
  }

  testsupport::TempFolder home;
  std::string league;
  std::string dataRoot;
  std::vector<Step> steps = SeasonSteps();
  std::vector<FolderImage> states;  // the league before the first step and after each
};

TEST_F(LeagueCrashTest, AfterAKillAnywhereTheLeagueOpensAsCommittedAndPlaysOnToTheSameBytes) {
  ASSERT_FALSE(HasFailure());
  // The season played through once in this process: the committed states, and each step's writes to
  // the journal and to other files (numbered from 1).
  const FolderImage start = Image();
  const std::string bookPath = base::JoinPath(dataRoot, kRecordBookFileName);
  const bool hadBook = fs::exists(bookPath);
  const std::string startBook = hadBook ? base::ReadWholeFile(bookPath) : std::string();
  std::vector<std::vector<std::int64_t>> journalWrites, dataWrites;
  for (std::size_t s = 0; s < steps.size(); ++s) {
    // Every step begins on a league just opened, as every check sees it.
    std::unique_ptr<Program> p = Open();
    ASSERT_TRUE(p);
    states.push_back(Image());
    std::vector<std::string> files;
    PlayStep(*p, s, {}, &files);
    testsupport::StopCountingWrites();
    ASSERT_FALSE(HasFailure()) << "step " << s;
    journalWrites.emplace_back();
    dataWrites.emplace_back();
    for (std::size_t n = 1; n <= files.size(); ++n) {
      const bool journal = fs::path(files[n - 1]).filename() == storage::kLeagueJournalFileName;
      (journal ? journalWrites : dataWrites).back().push_back(static_cast<std::int64_t>(n));
    }
    ASSERT_FALSE(journalWrites.back().empty() || dataWrites.back().empty()) << "step " << s;
  }
  ASSERT_TRUE(Open());
  states.push_back(Image());
  EXPECT_TRUE(states[0] == start) << "opening changes the league:" << Differences(states[0], start);
  // The season writes the all-time book, which the comparisons then cover.
  EXPECT_TRUE(states.back().count("<data root>/" + std::string(kRecordBookFileName)));
  // Back to the start.
  std::vector<fs::path> played;
  for (const auto& entry : fs::directory_iterator(league)) played.push_back(entry.path());
  for (const fs::path& file : played) fs::remove(file);
  for (const auto& [name, bytes] : start) {
    if (!name.starts_with("<data root>/")) base::RewriteWholeFile(base::JoinPath(league, name), bytes);
  }
  fs::remove(bookPath);
  if (hadBook) base::RewriteWholeFile(bookPath, startBook);

  std::mt19937 pick(kSeed);
  auto between = [&pick](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, std::max(low, high))(pick);
  };
  auto oneOf = [&between](const std::vector<std::int64_t>& writes, std::size_t from = 0) {
    return writes.at(static_cast<std::size_t>(
        between(static_cast<std::int64_t>(from), static_cast<std::int64_t>(writes.size()) - 1)));
  };
  int kills = 0, recoveryKills = 0;
  for (std::size_t s = 0; s < steps.size(); ++s) {
    std::unique_ptr<Program> opened = OpenAs(s, "step " + std::to_string(s) + " begun");
    ASSERT_TRUE(opened && !HasFailure());
    const std::int64_t w = static_cast<std::int64_t>(journalWrites[s].size() + dataWrites[s].size());
    // Before a write of the journal, after any write but the last (at the next rename, removal or cut of
    // a file), inside the commit (after the last write, at the journal's removal), and before a write of
    // the league files in the second half of the step's, whose journal a reopening is then killed in.
    const std::array<testsupport::KillPoint, 4> points{
        {{oneOf(journalWrites[s]), false},
         {between(1, w - 1), true},
         {w, true},
         {oneOf(dataWrites[s], dataWrites[s].size() / 2), false}}};
    for (std::size_t k = 0; k < points.size(); ++k) {
      const testsupport::KillPoint point = points[k];
      const std::string context = "step " + std::to_string(s) + ", kill at write " +
                                  std::to_string(point.write) + (point.afterWrite ? " (after)" : " (before)");
      // The child plays on the league this process opened.
      const testsupport::ChildResult r = testsupport::RunInChild([&] { PlayStep(*opened, s, point); });
      EXPECT_TRUE(r.Killed()) << context;
      for (const std::string& failure : r.failures) ADD_FAILURE() << context << ": " << failure;
      ++kills;
      if (k == points.size() - 1) {
        // The reopening is killed while it puts the old bytes back, once or twice in a row. The
        // recovery's writes are counted on a copy of the league folder and the data root's book.
        const int times = static_cast<int>(between(1, 2));
        for (int t = 0; t < times; ++t) {
          const std::string journal = base::JoinPath(league, storage::kLeagueJournalFileName);
          if (!fs::exists(journal)) break;
          testsupport::TempFolder copy;
          testsupport::TempFolder rootCopy;
          fs::copy(league, copy.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
          const std::string book = base::JoinPath(dataRoot, kRecordBookFileName);
          if (fs::exists(book)) fs::copy_file(book, rootCopy.file(kRecordBookFileName));
          testsupport::KillAt({});
          storage::RecoverLeagueJournal(copy.path(), rootCopy.path());
          const std::int64_t recoveryWrites = testsupport::WritesCounted();
          testsupport::StopCountingWrites();
          if (recoveryWrites == 0) break;
          const testsupport::KillPoint during{between(1, recoveryWrites), between(0, 1) == 1};
          const testsupport::ChildResult reopen = testsupport::RunInChild([&] {
            testsupport::KillAt(during);
            Open();
          });
          EXPECT_TRUE(reopen.Killed()) << context << ", reopening killed at its write " << during.write;
          ++recoveryKills;
        }
      }
      opened = OpenAs(s, context);
      ASSERT_TRUE(opened && !HasFailure());
    }
    // The step played through from the recovered league.
    PlayStep(*opened, s, {});
    testsupport::StopCountingWrites();
    ASSERT_FALSE(HasFailure()) << "step " << s << " played through";
  }
  OpenAs(steps.size(), "the season played through");
  EXPECT_GE(kills + recoveryKills, 30);
}

}  // namespace
