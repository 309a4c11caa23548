#include "folders/active_season.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>

#include "base/paths.h"
#include "base/record_file.h"
#include "shell/season_league_fixture.h"
#include "storage/draft_files.h"
#include "storage/records/draft_records.h"
#include "storage/records/schedule_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "support/child_process.h"
#include "support/fixture_league_files.h"
#include "support/free_space.h"

namespace {

namespace fs = std::filesystem;

using ActiveSeasonTest = season_test::SeasonLeagueTest;

// Every file below a folder with its bytes, modification time and inode: a file written, or replaced by
// a new one, shows.
using FolderState = std::map<std::string, std::tuple<std::string, long long, unsigned long long>>;
FolderState StateOf(const std::string& folder) {
  FolderState out;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat info {};
    ::stat(entry.path().c_str(), &info);
    std::string bytes;
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    out[entry.path().string()] = {bytes, info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec,
                                  static_cast<unsigned long long>(info.st_ino)};
  }
  return out;
}

// A league as play leaves it: the fixture league's four teams with their players and game plans, the
// first two with games and split records (the other two never upgraded yet), and pro rules naming the
// league.
class PlayedLeagueTest : public ActiveSeasonTest {
 protected:
  std::string MakePlayedLeague(const std::string& name) const {
    const std::string folder = LeaguePath(name);
    base::EnsureFolder(folder);
    fixture_league::WriteLeague(folder);
    base::RecordFile teams(base::JoinPath(folder, kTeamFileName), kTeamRecordLength);
    for (int team = 1; team <= 2; ++team) {
      TeamRecord t{};
      teams.readRecord(team, t);
      t.Wins = static_cast<std::int16_t>(team + 2);
      t.Losses = static_cast<std::int16_t>(5 - team);
      t.SplitRecords[2].Wins = static_cast<std::uint8_t>(team);
      t.ConferenceMarker = t.SplitRecordsMarker = 99;  // as their first game's booking left them
      teams.writeRecord(team, t);
    }
    RulesRecord rules{};
    rules.LeagueName.set("Played League");
    rules.PeriodsPerGame = 4, rules.MinutesPerPeriod = 12, rules.OvertimeMinutes = 5;
    rules.ShotClockSeconds = 24, rules.DisqualificationLevel = 6, rules.ThreePointShot = 1;
    base::RecordFile(base::JoinPath(folder, kRulesFileName), kRulesRecordLength).writeRecord(1, rules);
    return folder;
  }
};

TEST_F(ActiveSeasonTest, ListsFoldersOnlyInTheFileSystemsOrderAndShowsTheOpenLeague) {
  MakeLeague("beta", "Beta");
  const std::string alpha = MakeLeague("Alpha", "Alpha");
  for (const char* name : {"carl", "dora", "Emil", "fred", "Gus", "hugo"})
    base::EnsureFolder(LeaguePath(name));
  std::ofstream(LeaguePath("notes.txt")) << "a plain file";
  p->folders.LeagueFolder = alpha;
  std::vector<std::string> folders;
  for (const fs::directory_entry& e : fs::directory_iterator(p->folders.SeasonsFolder))
    if (e.is_directory()) folders.push_back(e.path().filename().string());
  ASSERT_EQ(folders.size(), 8u);

  ZQMAINMENU::SeasonFolderList list = ZQMAINMENU::ListSeasonFolders(*p);
  EXPECT_EQ(list.names, folders);
  EXPECT_EQ(list.SeasonFolderNames[0], "");
  EXPECT_EQ(list.SeasonFolderNames[1], folders[0]);
  EXPECT_EQ(list.SeasonFolderNames[8], folders[7]);
  EXPECT_EQ(list.SeasonFolderNames[9], "");
  EXPECT_EQ(list.text, "Alpha");
}

TEST_F(ActiveSeasonTest, TheListsTextIsTheLeagueFolderBehindTheSeasonsFoldersLength) {
  const std::string& seasons = p->folders.SeasonsFolder;
  const std::string outside = p->folders.DataRoot + "/elsewhere/some league folder";
  ASSERT_GT(outside.size(), seasons.size() + 1);
  const struct {
    std::string leagueFolder, text;
  } cases[] = {
      {LeaguePath("Alpha"), "Alpha"},
      // A folder chosen outside the seasons folder: its path behind that many characters.
      {outside, outside.substr(seasons.size() + 1)},
      // Not longer than the seasons folder's path with its separator: no text.
      {p->folders.DataRoot, ""},
      {seasons, ""},
      {seasons + "/", ""},
  };
  for (const auto& c : cases) {
    p->folders.LeagueFolder = c.leagueFolder;
    EXPECT_EQ(ZQMAINMENU::ListSeasonFolders(*p).text, c.text) << c.leagueFolder;
  }
}

TEST_F(ActiveSeasonTest, EmptyOrMissingSeasonsFolderStillShowsTheLeagueName) {
  p->folders.LeagueFolder = LeaguePath("Gone League");
  ZQMAINMENU::SeasonFolderList list = ZQMAINMENU::ListSeasonFolders(*p);
  EXPECT_TRUE(list.names.empty());
  EXPECT_EQ(list.text, "Gone League");

  fs::remove_all(p->folders.SeasonsFolder);
  EXPECT_TRUE(ZQMAINMENU::ListSeasonFolders(*p).names.empty());
}

TEST_F(ActiveSeasonTest, TheTableKeepsTheFirst998OfAThousandFolders) {
  for (int k = 0; k < 1000; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "L%04d", k);
    fs::create_directory(LeaguePath(name));
  }
  ZQMAINMENU::SeasonFolderList list = ZQMAINMENU::ListSeasonFolders(*p);
  ASSERT_EQ(list.names.size(), 1000u);
  EXPECT_EQ(list.SeasonFolderNames[1], list.names[0]);
  EXPECT_EQ(list.SeasonFolderNames[998], list.names[997]);
  EXPECT_EQ(list.SeasonFolderNames[999], "");
}

TEST(NamesSeasonsFolderTest, ByTheLastEightCharacters) {
  struct Case {
    const char* path;
    bool seasons;
  };
  const Case cases[] = {
      {" /home/u/veltro-data/basketball/Seasons", true},
      {"/home/u/veltro-data/basketball/SEASONS/", true},
      {"C:\\veltro-data\\basketball\\seasons\\", true},
      {"/home/u/Seasons/My League/seasons", true},  // a league named "Seasons" is refused too
      {"/home/u/Seasons/MySeasons", false},
      {"/home/u/Seasons/Seasons 2020", false},
      {"Seasons", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ZQSETUPFORM::NamesSeasonsFolder(c.path), c.seasons) << c.path;
}

TEST_F(ActiveSeasonTest, SwitchingOpensTheLeagueAndKeepsItInTheSettings) {
  const std::string alpha = MakeLeague("Alpha", "Alpha");
  const std::string beta = MakeLeague("Beta", "   Beta League");
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, alpha));
  p->dashboard.NewsRefresh = false;
  p->dashboard.DashboardPaintBlocked = 1;
  p->sideFiles.RecordsFolder = alpha;

  ASSERT_TRUE(ZQMAINMENU::SwitchToSeason(*p, "  beta "));  // blanks go; the case of the folder is found
  EXPECT_EQ(p->folders.LeagueFolder, beta);
  EXPECT_EQ(StoredLastLeague(), beta);
  EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "Beta League");
  EXPECT_EQ(p->league.LeagueRules.LeagueName.str().substr(0, 4), "Beta");
  EXPECT_EQ(p->sideFiles.RecordsFolder, beta);  // the new league's record book
  EXPECT_TRUE(p->dashboard.NewsRefresh);
  EXPECT_EQ(p->dashboard.DashboardPaintBlocked, 0);
  EXPECT_TRUE(scripted->Messages().empty());

  // The next start opens it.
  Program next;
  next.folders = p->folders;
  next.folders.LeagueFolder = p->folders.SeasonsFolder;
  ZQLOAD::LoadSetup(next);
  EXPECT_EQ(next.folders.LeagueFolder, beta);
}

// A pick from the list puts the picked name behind the open league folder's first characters, as many
// as the seasons folder's path (with its separator) has: from a league outside the seasons folder, the
// path is formed from that league's own path.
TEST_F(ActiveSeasonTest, APickFormsItsPathFromTheFirstCharactersOfTheOpenLeagueFolder) {
  MakeLeague("Beta", "Beta In Seasons");
  const std::string root = p->folders.DataRoot;
  ASSERT_EQ(p->folders.SeasonsFolder, root + "/Seasons");
  const std::string outside = MakeLeagueAt(root + "/Elsewhere/Own League", "Own");
  const std::string formed = MakeLeagueAt(root + "/ElsewherBeta", "Formed");
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, outside));
  ASSERT_TRUE(ZQMAINMENU::SwitchToSeason(*p, " Beta "));
  EXPECT_EQ(p->folders.LeagueFolder, formed);
  EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "Formed");
}

// A folder that holds no league opens as the loaders open it: a missing folder is made, missing league
// files are made empty, a short team file is read as it stands; the settings keep the folder.
TEST_F(ActiveSeasonTest, AFolderWithoutALeagueOpensAsTheLoadersMakeIt) {
  const std::string alpha = MakeLeague("Alpha", "Alpha");
  base::EnsureFolder(LeaguePath("Empty"));
  MakeLeague("NoRules", "x");
  fs::remove(base::JoinPath(LeaguePath("NoRules"), kRulesFileName));
  MakeLeague("ShortTeams", "Short");
  fs::resize_file(base::JoinPath(LeaguePath("ShortTeams"), kTeamFileName), kTeamRecordLength / 2);

  const struct {
    const char* name;
    const char* league;  // the league name its rules give
  } cases[] = {{"Missing", ""}, {"Empty", ""}, {"NoRules", ""}, {"ShortTeams", "Short"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, alpha));
    p->dashboard.NewsRefresh = false;
    const std::string folder = LeaguePath(c.name);
    EXPECT_TRUE(ZQMAINMENU::SwitchToSeason(*p, c.name));
    EXPECT_TRUE(scripted->Messages().empty()) << scripted->Messages()[0];
    EXPECT_EQ(p->folders.LeagueFolder, folder);
    EXPECT_EQ(StoredLastLeague(), folder);
    EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), c.league);
    EXPECT_EQ(p->league.LeagueRules.PeriodsPerGame, 4);  // the rules' defaults, written
    EXPECT_TRUE(p->dashboard.NewsRefresh);
    EXPECT_TRUE(fs::is_regular_file(base::JoinPath(folder, kTeamFileName)));
    EXPECT_TRUE(fs::is_regular_file(base::JoinPath(folder, kRulesFileName)));
  }
}

TEST_F(ActiveSeasonTest, AFailingLoadPutsTheOpenLeagueBackInMemoryAndInTheSettings) {
  const std::string alpha = MakeLeague("Alpha", "Alpha");
  const std::string beta = MakeLeague("Beta", "Beta");
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, alpha));
  // The schedule file named in Beta's rules is a folder: reading it fails after the settings were
  // written.
  fs::create_directory(base::JoinPath(beta, "Sked.skd"));

  EXPECT_FALSE(ZQSETUPFORM::OpenLeagueFolder(*p, beta));
  ASSERT_EQ(scripted->Messages().size(), 1u);
  EXPECT_NE(scripted->Messages()[0].find("Sked.skd"), std::string::npos);
  EXPECT_EQ(p->folders.LeagueFolder, alpha);
  EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "Alpha");
  EXPECT_EQ(StoredLastLeague(), alpha);
}

// The draft files are saved as one: a kill at any write of their save leaves, once the league is opened
// again, both files as the save found them or both as it left them, and no temporary copy.
TEST_F(ActiveSeasonTest, AKilledDraftSaveLeavesBothDraftFilesOldOrBothNew) {
  const std::string league = MakeLeague("Draft", "Draft");
  const std::string log = base::JoinPath(league, kDraftLogFileName);
  const std::string reg = base::JoinPath(league, kDraftRegisterFileName);
  auto bytesOf = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  auto setTables = [&](std::int16_t rounds, std::int16_t firstPick) {
    p->sideFiles.DraftSettings.at(1).Rounds = rounds;
    p->sideFiles.DraftRegister.at(1).PickTeams[1] = firstPick;
  };
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, league));
  setTables(5, 7);
  testsupport::KillAt({0, false});  // only counts
  ZQLOAD::SaveDraftFiles(*p);
  const std::int64_t writes = testsupport::WritesCounted();
  testsupport::StopCountingWrites();
  const std::string newLog = bytesOf(log), newReg = bytesOf(reg);
  setTables(3, 2);
  ZQLOAD::SaveDraftFiles(*p);
  const std::string oldLog = bytesOf(log), oldReg = bytesOf(reg);
  ASSERT_NE(oldLog, newLog);
  ASSERT_NE(oldReg, newReg);
  ASSERT_GE(writes, 2);

  for (std::int64_t at = 1; at <= writes; ++at) {
    for (bool afterWrite : {false, true}) {
      SCOPED_TRACE(std::to_string(at) + (afterWrite ? " after" : " before"));
      if (afterWrite && !testsupport::CanKillAtFileChanges()) continue;
      setTables(5, 7);
      const testsupport::ChildResult r = testsupport::RunInChild([&] {
        testsupport::KillAt({at, afterWrite});
        ZQLOAD::SaveDraftFiles(*p);
      });
      ASSERT_TRUE(r.Killed());
      ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, league));
      for (const auto& entry : fs::directory_iterator(league))
        EXPECT_FALSE(entry.path().string().ends_with(base::kRewriteTempSuffix)) << entry.path();
      const std::string nowLog = bytesOf(log), nowReg = bytesOf(reg);
      EXPECT_TRUE((nowLog == oldLog && nowReg == oldReg) || (nowLog == newLog && nowReg == newReg))
          << "draft log "
          << (nowLog == oldLog   ? "old"
              : nowLog == newLog ? "new"
                                 : "other")
          << ", register "
          << (nowReg == oldReg   ? "old"
              : nowReg == newReg ? "new"
                                 : "other");
      // The next save starts from the old files again.
      setTables(3, 2);
      ZQLOAD::SaveDraftFiles(*p);
    }
  }
}

// The first opening brings the league's records up to date; after that an opening, from another league
// or of the open one, changes no byte of the league's files (the rules it writes back as they are) and
// needs no free space.
// A folder chosen in the active-season window opens with its own schedule in memory: the next booking of
// a scheduled game, which writes the schedule held in memory, writes that league's own games into its
// schedule file, not those of the league open before.
TEST_F(PlayedLeagueTest, AChosenFolderOpensWithItsOwnScheduleSoThatABookingWritesItsOwnGames) {
  auto withGames = [this](const std::string& name, int games) {
    const std::string folder = MakePlayedLeague(name);
    base::RecordFile file(base::JoinPath(folder, ZQLOAD::ScheduleFileNameOf(RulesRecord{})),
                          kScheduleRecordLength);
    for (int g = 1; g <= games; ++g) {
      ScheduleGameRecord game{};
      game.Teams[1] = 1;
      game.Teams[2] = static_cast<std::int16_t>(1 + g);
      game.Status.set("U");
      game.Month = 11;
      game.Day = static_cast<std::uint8_t>(g);
      file.writeRecord(g, game);
    }
    return folder;
  };
  const std::string alpha = withGames("Alpha", 3);
  const std::string beta = withGames("Beta", 2);
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, alpha));
  ASSERT_EQ(p->league.ScheduleCount, 3);
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, beta));  // the window's Save
  EXPECT_EQ(p->league.ScheduleCount, 2);
  ZQLOAD::SaveSchedule(*p);
  Program fresh;
  fresh.folders = p->folders;
  ZQLOAD::LoadAllTeams(fresh);
  ZQLOAD::LoadSchedule(fresh);
  EXPECT_EQ(fresh.league.ScheduleCount, 2);
}

TEST_F(PlayedLeagueTest, OpeningALeagueChangesNoByteAfterItsFirstUpgrade) {
  const std::string played = MakePlayedLeague("Played");
  const std::string other = MakeLeague("Other", "Other");
  // The files below the folder with their bytes.
  auto bytesOf = [](const std::string& folder) {
    std::map<std::string, std::string> out;
    for (const auto& [path, state] : StateOf(folder)) out[path] = std::get<0>(state);
    return out;
  };
  const auto made = bytesOf(played);
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, played));
  const auto upgraded = bytesOf(played);
  EXPECT_NE(upgraded, made);  // the team and rules records of the first opening

  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, other));
  ASSERT_TRUE(ZQMAINMENU::SwitchToSeason(*p, "Played"));
  EXPECT_EQ(bytesOf(played), upgraded);
  {
    testsupport::LimitedFreeSpace full(0);
    ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, played));
  }
  EXPECT_EQ(bytesOf(played), upgraded);
  EXPECT_TRUE(scripted->Messages().empty());
  EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "Played League");
  EXPECT_EQ(p->league.ActiveTeamCount, 4);
  EXPECT_EQ(p->league.Teams[2].Wins, 4);
  EXPECT_EQ(p->league.Teams[2].SplitRecords[2].Wins, 2);
}

// A league the user may not write cannot save its rules at the opening, which then falls back to the data
// root's rules: the data root is the league opened, and the settings keep it; nothing is written into the
// league. A change to it is refused with an error that names the file and says why.
TEST_F(PlayedLeagueTest, ALeagueThatMayNotBeWrittenOpensTheDataRootInstead) {
  const std::string played = MakePlayedLeague("Played");
  const std::string other = MakeLeague("Other", "Other");
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, played));
  ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, other));
  const FolderState before = StateOf(played);
  // The program folder and the data root stay the user's own.
  for (const auto& entry : fs::recursive_directory_iterator(p->folders.ProgramFolder))
    fs::permissions(entry.path(), entry.is_directory() ? fs::perms::all : fs::perms(0666));
  fs::permissions(p->folders.ProgramFolder, fs::perms::all);
  for (const auto& entry : fs::directory_iterator(p->folders.DataRoot))
    if (entry.is_regular_file()) fs::permissions(entry.path(), fs::perms(0666));
  fs::permissions(p->folders.DataRoot, fs::perms::all);
  const testsupport::ChildResult run = testsupport::RunAsUserWhoCannotWrite(p->folders.SeasonsFolder, [&] {
    auto refused = [&](const std::function<void()>& change, const char* file) {
      try {
        change();
        ADD_FAILURE() << "a change of " << file << " went through";
      } catch (const base::WriteRefused& e) {
        EXPECT_NE(std::string(e.what()).find(base::JoinPath(played, file) + ": permission denied"),
                  std::string::npos)
            << e.what();
      } catch (const std::exception& e) {
        ADD_FAILURE() << "not a refusal: " << e.what();
      }
    };
    EXPECT_TRUE(ZQMAINMENU::SwitchToSeason(*p, "Played"));
    EXPECT_TRUE(scripted->Messages().empty()) << scripted->Messages()[0];
    EXPECT_EQ(p->folders.LeagueFolder, p->folders.DataRoot);
    EXPECT_EQ(StoredLastLeague(), p->folders.DataRoot);
    EXPECT_NE(p->league.LeagueRules.LeagueName.trimmed(), "Played League");
    p->folders.LeagueFolder = played;
    p->league.LeagueRules.MinutesPerPeriod = 10;
    refused([&] { ZQLOAD::SaveRules(*p); }, kRulesFileName);
    refused([&] { ZQLOAD::SaveAllTeams(*p); }, kTeamFileName);
  });
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  testsupport::ReportChildFailures(run);
  EXPECT_EQ(StateOf(played), before);
}

}  // namespace
