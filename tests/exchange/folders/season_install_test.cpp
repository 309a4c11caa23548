#include "exchange/folders/season_install.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/package_zip.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "folders/active_season.h"
#include "folders/league_folders.h"
#include "program/league_limits.h"
#include "shell/season_league_fixture.h"
#include "shell/startup.h"
#include "storage/league_journal.h"
#include "storage/records/player_record.h"
#include "storage/records/rules_record.h"
#include "storage/records/setup_record.h"
#include "storage/records/team_record.h"
#include "support/child_process.h"
#include "support/fixture_league_files.h"
#include "support/free_space.h"
#include "support/record_bytes.h"
#include "support/result_rows.h"
#include "support/zip_maker.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ZipMember;

std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) out.insert(e.path().string());
  return out;
}

std::string Bytes(const std::string& path) { return record_bytes::ReadWholeFile<std::string>(path); }

// Every file and folder below a folder, by its path there, with its bytes (a folder with none).
constexpr const char* kFolderMark = "(folder)";
std::map<std::string, std::string> FolderBytes(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    out[fs::relative(e.path(), folder).string()] = e.is_directory() ? kFolderMark : Bytes(e.path());
  return out;
}

// A home with an open league "Open", and a season package built from the fixture league's files.
class SeasonInstallTest : public season_test::SeasonLeagueTest {
 protected:
  SeasonInstallTest() {
    openLeague = MakeLeague("Open", "Open League");
    EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, openLeague));
    fs::create_directories(source);
    fixture_league::WriteLeague(source);
    RulesRecord rules{};
    rules.LeagueName.set("Packed League");
    rules.PeriodsPerGame = 4, rules.MinutesPerPeriod = 12;
    base::RecordFile(base::JoinPath(source, kRulesFileName), kRulesRecordLength).writeRecord(1, rules);
    scripted->shown.clear();
  }

  // Packs the fixture league's files into `name` in the downloads folder.
  std::string PackLeague(const std::string& name, const std::vector<std::string>& leaveOut = {}) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(source)) {
      const std::string file = e.path().filename().string();
      if (std::find(leaveOut.begin(), leaveOut.end(), file) == leaveOut.end()) files.push_back(e.path());
    }
    const std::string package = base::JoinPath(downloads, name);
    EXPECT_EQ(package_zip::WritePackage(package, files), "");
    return package;
  }

  // The open league and what the seasons folder holds, which a refused installation leaves alone.
  void ExpectNothingInstalled(const std::set<std::string>& before) {
    EXPECT_EQ(p->folders.LeagueFolder, openLeague);
    EXPECT_EQ(StoredLastLeague(), openLeague);
    EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "Open League");
    EXPECT_EQ(Entries(p->folders.SeasonsFolder), before);
    for (const auto& s : scripted->shown) EXPECT_NE(s.text, "Installation Complete!");
  }

  std::string openLeague;
  std::string source = home.path() + "/made";
  std::string downloads = home.path() + "/made";
};

TEST_F(SeasonInstallTest, AGoodPackageBecomesTheOpenLeagueWithPhotoNamesAndThePlayerTable) {
  const std::string package = PackLeague("ZQ2016.zip");
  const auto result = ZQINSTALLFORM::InstallSeason(*p, package, "  ZQ2016 ");
  const std::string folder = LeaguePath("ZQ2016");
  ASSERT_TRUE(result.installed);
  EXPECT_EQ(result.leagueFolder, folder + "/");
  EXPECT_EQ(p->folders.LeagueFolder, folder + "/");
  EXPECT_EQ(StoredLastLeague(), folder + "/");
  EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "Packed League");
  EXPECT_EQ(p->league.Teams[4].InUse, 1);
  ASSERT_FALSE(scripted->shown.empty());
  EXPECT_EQ(scripted->shown.back().text, "Installation Complete!");
  EXPECT_EQ(scripted->shown.back().title, "Season Installed!");
  EXPECT_TRUE(p->dashboard.NewsRefresh);
  EXPECT_FALSE(p->session.flags.GameInProgress);

  // Every player of the file is in the table, with his photo name, which the file keeps too.
  const int players = fixture_league::kTeams * fixture_league::kPlayersPerTeam;
  ASSERT_EQ(p->league.AllPlayersCount, players);
  base::RecordFile file(base::JoinPath(folder, kPlayerFileName), kPlayerRecordLength);
  for (int n : {1, players}) {
    const PlayerRecord& r = p->league.AllPlayers[static_cast<std::size_t>(n)];
    const std::string photo = ZQINSTALLFORM::PhotoFileName(r.FirstName.trimmed(), r.LastName.trimmed());
    EXPECT_EQ(r.PhotoFile.trimmed(), photo);
    PlayerRecord stored{};
    file.readRecord(n, stored);
    EXPECT_EQ(stored.PhotoFile.trimmed(), photo);
  }
  // The seasons folder holds the two leagues and nothing left over from the unpacking (beside the team and
  // rules files that opening it as the first run's league made).
  EXPECT_EQ(Entries(p->folders.SeasonsFolder).count(folder), 1u);
  for (const auto& e : fs::directory_iterator(p->folders.SeasonsFolder)) {
    const fs::path name = e.path().filename();
    EXPECT_TRUE(name == "Open" || name == "ZQ2016" || name == "ZQTEAMS" || name == "ZQRULES") << e.path();
  }
}

TEST_F(SeasonInstallTest, ABadPackageIsRefusedWritesNothingAndKeepsTheOpenLeague) {
  struct Case {
    std::string member;  // the bad member added to a good package, or "" for none
    bool link;
    std::vector<std::string> leaveOut;
    std::string message;
  };
  const Case cases[] = {
      {"../x",
       false,
       {},
       "The package \"ZQBad.zip\" cannot be unpacked: its member \"../x\" lies outside its "
       "folder. "},
      {"/etc/x",
       false,
       {},
       "The package \"ZQBad.zip\" cannot be unpacked: its member \"/etc/x\" has an "
       "absolute path. "},
      {"ZQLINK", true, {}, "The package \"ZQBad.zip\" cannot be unpacked: its member \"ZQLINK\" is a link. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    scripted->shown.clear();
    std::vector<ZipMember> members;
    for (const auto& e : fs::directory_iterator(source)) {
      const std::string name = e.path().filename().string();
      if (std::find(c.leaveOut.begin(), c.leaveOut.end(), name) == c.leaveOut.end()) {
        members.push_back({name, Bytes(e.path())});
      }
    }
    if (!c.member.empty()) members.push_back({c.member, "/etc/passwd", c.link});
    const std::string package = base::JoinPath(downloads, "ZQBad.zip");
    testsupport::MakeZip(package, members);
    const auto before = Entries(p->folders.SeasonsFolder);

    const auto result = ZQINSTALLFORM::InstallSeason(*p, package, "ZQBad");
    EXPECT_FALSE(result.installed);
    ASSERT_EQ(scripted->shown.size(), 1u);
    EXPECT_EQ(scripted->shown[0].text, c.message + "Nothing was installed.");
    ExpectNothingInstalled(before);
  }
}

// A package that lacks one of the league's files installs what it holds: the folder opens as the
// loaders open any folder that lacks the file, and the installation completes.
TEST_F(SeasonInstallTest, APackageLackingALeagueFileInstallsWhatItHolds) {
  const struct {
    std::string leaveOut, folder;
    int teamsInUse, players;
  } cases[] = {
      {kPlayerFileName, "NoPlayers", fixture_league::kTeams, 0},
      {kTeamFileName, "NoTeams", 0, fixture_league::kTeams * fixture_league::kPlayersPerTeam},
      {kRulesFileName, "NoRules", fixture_league::kTeams,
       fixture_league::kTeams * fixture_league::kPlayersPerTeam},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.leaveOut);
    scripted->shown.clear();
    const std::string package = PackLeague("ZQLacking.zip", {c.leaveOut});
    ASSERT_TRUE(ZQINSTALLFORM::InstallSeason(*p, package, c.folder).installed);
    EXPECT_EQ(scripted->Messages(), std::vector<std::string>{"Installation Complete!"});
    const std::string folder = LeaguePath(c.folder);
    EXPECT_EQ(p->folders.LeagueFolder, folder + "/");
    EXPECT_EQ(StoredLastLeague(), folder + "/");
    int inUse = 0;
    for (int t = 1; t <= kLeagueTeams; ++t) inUse += p->league.Teams[static_cast<std::size_t>(t)].InUse == 1;
    EXPECT_EQ(inUse, c.teamsInUse);
    EXPECT_EQ(p->league.AllPlayersCount, c.players);
  }
}

// A chosen package that cannot be read at all extracts nothing: the folder is made and opens as the
// league, as with no package chosen, and the user is told that nothing of the package was installed in
// place of "Installation Complete!".
TEST_F(SeasonInstallTest, APackageThatCannotBeReadOpensItsFolderAndSaysNothingOfItWasInstalled) {
  const std::string package = base::JoinPath(downloads, "ZQJunk.zip");
  std::ofstream(package) << "not a zip at all";
  const auto result = ZQINSTALLFORM::InstallSeason(*p, package, "Junk");
  const std::string folder = LeaguePath("Junk");
  EXPECT_TRUE(result.installed);
  EXPECT_EQ(p->folders.LeagueFolder, folder + "/");
  EXPECT_EQ(StoredLastLeague(), folder + "/");
  ASSERT_EQ(scripted->Messages().size(), 1u);
  const std::string told = scripted->Messages()[0];
  EXPECT_EQ(told.rfind("The package \"ZQJunk.zip\" cannot be unpacked: it cannot be read (", 0), 0u) << told;
  EXPECT_EQ(numtext::Right(told, 29), " Nothing of it was installed.") << told;
  for (int t = 1; t <= kLeagueTeams; ++t) EXPECT_NE(p->league.Teams[static_cast<std::size_t>(t)].InUse, 1);
  EXPECT_EQ(p->league.AllPlayersCount, 0);
}

// A member that cannot be unpacked (its bytes damaged in the package) is left out as a member the
// package lacks: the rest of the package installs and opens, and the user is told which member failed in
// place of "Installation Complete!".
TEST_F(SeasonInstallTest, ADamagedMemberIsLeftOutAndTheRestOfThePackageInstalls) {
  std::string coaches(3000, ' ');
  std::uint32_t x = 12345;
  for (char& c : coaches) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  std::vector<ZipMember> members = {{"ZQCOACHES", coaches}};
  for (const auto& e : fs::directory_iterator(source))
    members.push_back({e.path().filename(), Bytes(e.path())});
  const std::string package = base::JoinPath(downloads, "ZQDamaged.zip");
  testsupport::MakeZip(package, members);
  std::string zip = Bytes(package);
  const std::size_t at = zip.find(coaches.substr(1000, 64));  // stored as it is: it does not compress
  ASSERT_NE(at, std::string::npos);
  zip[at] = static_cast<char>(zip[at] ^ 0x55);
  std::ofstream(package, std::ios::binary | std::ios::trunc) << zip;

  ASSERT_TRUE(ZQINSTALLFORM::InstallSeason(*p, package, "Damaged").installed);
  const std::string folder = LeaguePath("Damaged");
  EXPECT_EQ(
      scripted->Messages(),
      std::vector<std::string>{"The package \"ZQDamaged.zip\" cannot be unpacked: its member \"ZQCOACHES\" "
                               "is damaged. The rest of the package was installed."});
  EXPECT_EQ(p->folders.LeagueFolder, folder + "/");
  EXPECT_FALSE(fs::exists(folder + "/ZQCOACHES"));
  EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "Packed League");
  EXPECT_EQ(p->league.AllPlayersCount, fixture_league::kTeams * fixture_league::kPlayersPerTeam);
}

// The open league's folder with more files than a package brings, as an installation over it finds it.
class InstallOverLeagueTest : public SeasonInstallTest {
 protected:
  InstallOverLeagueTest() {
    std::ofstream(openLeague + "/notes.txt") << "mine";
    std::ofstream(openLeague + "/ZQPLAYER") << std::string(2 * kPlayerRecordLength, 'p');
    // What a played season leaves that a package does not bring.
    // Two teams in use, which the results name.
    for (int t = 1; t <= 2; ++t) {
      TeamRecord team{};
      team.InUse = 1;
      team.City.set(t == 1 ? "Albany" : "Boise");
      team.SeasonYear = 2019;
      team.TeamType.set("P");
      base::RecordFile(base::JoinPath(openLeague, kTeamFileName), kTeamRecordLength).writeRecord(t, team);
    }
    std::string scores;
    for (int r = 0; r < 45; ++r) scores += testsupport::ResultRow(1, 2, 11, 1);
    std::ofstream(openLeague + "/SCORES") << scores;
    std::ofstream(openLeague + "/BOX1.BOX") << "box";
    fs::create_directory(openLeague + "/Films");
    std::ofstream(openLeague + "/Films/film1") << "film";
    EXPECT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, openLeague));  // with its teams and results
    before = FolderBytes(openLeague);
  }
  // Installs `package` over the open league, answering yes to the question.
  ZQINSTALLFORM::InstallResult InstallOver(const std::string& package) {
    scripted->shown.clear();
    scripted->yesNo = {true};
    return ZQINSTALLFORM::InstallSeason(*p, package, "Open");
  }
  // The package members of the fixture league with `member` holding `bytes`.
  std::string PackWith(const std::string& member, const std::string& bytes) {
    std::vector<ZipMember> members;
    for (const auto& e : fs::directory_iterator(source)) {
      const std::string name = e.path().filename().string();
      members.push_back({name, name == member ? bytes : Bytes(e.path())});
    }
    const std::string package = base::JoinPath(downloads, "ZQBad.zip");
    testsupport::MakeZip(package, members);
    return package;
  }
  void ExpectTheOldLeague() {
    EXPECT_TRUE(FolderBytes(openLeague) == before);
    EXPECT_EQ(p->folders.LeagueFolder, openLeague);
    EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "Open League");
  }

  std::map<std::string, std::string> before;
};

// A package whose league has no team in use or whose rosters and player file do not agree is installed
// as it stands after the question, and opens as the loaders open it.
TEST_F(InstallOverLeagueTest, APackageWithNoTeamInUseOrDamagedRostersIsInstalledAsItStands) {
  std::string noTeamInUse(2 * kTeamRecordLength, '\0');
  const std::string players = Bytes(source + "/" + kPlayerFileName);
  std::string teamNamingAnothersPlayer = Bytes(source + "/" + kTeamFileName);
  const std::int16_t boston = 14;  // the first player of team 2, at team 4's first place
  std::memcpy(&teamNamingAnothersPlayer[3 * kTeamRecordLength + 180], &boston, sizeof boston);
  const int all = fixture_league::kTeams;
  const struct {
    std::string member, bytes, why;
    int teamsInUse;
  } cases[] = {
      {kTeamFileName, "", "an empty team file", 0},
      {kTeamFileName, noTeamInUse, "no team in use", 0},
      {kPlayerFileName, players.substr(0, 47 * kPlayerRecordLength + 700),
       "a player file ending inside a record a roster names", all},
      {kPlayerFileName, players.substr(0, 40 * kPlayerRecordLength),
       "a roster naming a record past the player file's end", all},
      {kTeamFileName, teamNamingAnothersPlayer, "a roster naming another team's player", all},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_TRUE(InstallOver(PackWith(c.member, c.bytes)).installed);
    EXPECT_EQ(scripted->shown.front().text, "Directory already exists, overwrite?");
    EXPECT_EQ(scripted->Messages(), std::vector<std::string>{"Installation Complete!"});
    EXPECT_EQ(p->folders.LeagueFolder, openLeague + "/");
    EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "Packed League");
    int inUse = 0;
    for (int t = 1; t <= kLeagueTeams; ++t) inUse += p->league.Teams[static_cast<std::size_t>(t)].InUse == 1;
    EXPECT_EQ(inUse, c.teamsInUse);
    EXPECT_EQ(Bytes(openLeague + "/notes.txt"), "mine");
  }
}

// An empty rules file in a package is opened as the loaders open any: its rules get their defaults, and
// the package installs.
TEST_F(InstallOverLeagueTest, APackageWithAnEmptyRulesFileInstallsWithTheRulesDefaults) {
  const auto result = InstallOver(PackWith(kRulesFileName, ""));
  EXPECT_TRUE(result.installed);
  EXPECT_EQ(scripted->Messages(), std::vector<std::string>{"Installation Complete!"});
  EXPECT_EQ(p->folders.LeagueFolder, openLeague + "/");
  EXPECT_EQ(StoredLastLeague(), openLeague + "/");
  EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "");
  EXPECT_EQ(p->league.LeagueRules.PeriodsPerGame, 4);
  EXPECT_EQ(p->league.Teams[4].InUse, 1);                                       // the package's teams
  EXPECT_GT(base::FileLength(base::JoinPath(openLeague, kRulesFileName)), 0u);  // the defaults, written
}

// On a disk too full to install a sound package over a league, the user is told so after the question,
// and the old league keeps every byte.
TEST_F(InstallOverLeagueTest, ADiskTooFullToInstallLeavesTheOldLeagueByteForByte) {
  const std::string package = PackLeague("ZQ2016.zip");
  for (const std::int64_t space : {std::int64_t{0}, std::int64_t{60000}}) {
    SCOPED_TRACE(space);
    const auto seasons = Entries(p->folders.SeasonsFolder);
    {
      testsupport::LimitedFreeSpace full(space);
      EXPECT_FALSE(InstallOver(package).installed);
    }
    EXPECT_EQ(scripted->shown.front().text, "Directory already exists, overwrite?");
    std::string told;
    for (const std::string& text : scripted->Messages()) told += text + "\n";
    EXPECT_NE(told.find(std::strerror(ENOSPC)), std::string::npos) << told;
    EXPECT_EQ(numtext::Right(told, 23), "Nothing was installed.\n") << told;
    ExpectTheOldLeague();
    EXPECT_EQ(Entries(p->folders.SeasonsFolder), seasons);
  }
}

// A package that opens leaves its league in the folder as in a new folder, and the old league's files and
// folders that the package does not bring stay as they were (its box scores, notes, films).
TEST_F(InstallOverLeagueTest, AGoodPackageReplacesTheFilesItBringsAndTheFoldersOtherFilesStay) {
  const std::string package = PackLeague("ZQ2016.zip");
  ASSERT_TRUE(InstallOver(package).installed);
  EXPECT_EQ(scripted->shown.front().text, "Directory already exists, overwrite?");
  EXPECT_EQ(scripted->shown.back().text, "Installation Complete!");
  EXPECT_EQ(p->folders.LeagueFolder, openLeague + "/");
  EXPECT_EQ(p->league.LeagueRules.LeagueName.trimmed(), "Packed League");
  EXPECT_EQ(p->league.AllPlayersCount, fixture_league::kTeams * fixture_league::kPlayersPerTeam);
  EXPECT_EQ(p->league.Teams[1].City.trimmed(), "Atlanta");
  const auto over = FolderBytes(openLeague);

  ASSERT_TRUE(ZQINSTALLFORM::InstallSeason(*p, package, "Fresh").installed);
  auto expected = FolderBytes(LeaguePath("Fresh"));
  expected.insert(before.begin(), before.end());  // the old entries the package does not hold
  EXPECT_EQ(over.at("notes.txt"), "mine");
  EXPECT_EQ(over.at("Films/film1"), "film");
  EXPECT_TRUE(over == expected);
  for (const auto& [name, bytes] : expected) EXPECT_EQ(over.count(name), 1u) << name;
  for (const auto& [name, bytes] : over) EXPECT_EQ(expected.count(name), 1u) << name;
  for (const auto& e : fs::directory_iterator(p->folders.SeasonsFolder)) {
    const fs::path name = e.path().filename();
    EXPECT_TRUE(name == "Open" || name == "Fresh" || name == "ZQTEAMS" || name == "ZQRULES") << e.path();
  }
}

// A package whose results rows name teams outside its league is installed as it stands: the league
// opens with those rows, and no message speaks of a results file, the package's or the user's.
TEST_F(InstallOverLeagueTest, APackageWithDamagedResultsRowsIsInstalledAsItStands) {
  const std::string rows = testsupport::ResultRow(1, 2, 11, 1) + testsupport::ResultRow(250, 3, 11, 2) +
                           testsupport::ResultRow(1, -7, 13, 3);
  std::ofstream(source + "/SCORES") << rows;
  ASSERT_TRUE(InstallOver(PackWith("SCORES", rows)).installed);
  EXPECT_EQ(scripted->shown.back().text, "Installation Complete!");
  for (const std::string& text : scripted->Messages())
    EXPECT_EQ(text.find("SCORES"), std::string::npos) << text;
  EXPECT_EQ(p->folders.LeagueFolder, openLeague + "/");
  EXPECT_EQ(Bytes(openLeague + "/SCORES"), rows);
}

// The swapped league does not open (the settings cannot keep it): the old files go back at once.
TEST_F(InstallOverLeagueTest, AFailedOpeningAfterTheSwapPutsTheOldFilesBack) {
  const std::string settings = base::JoinPath(p->folders.ProgramFolder, kSetupFileName);
  const std::string kept = Bytes(settings);
  fs::remove(settings);
  fs::create_directory(settings);
  EXPECT_FALSE(InstallOver(PackLeague("ZQ2016.zip")).installed);
  fs::remove(settings);
  std::ofstream(settings, std::ios::binary) << kept;
  ASSERT_FALSE(scripted->Messages().empty());
  EXPECT_EQ(scripted->Messages().back(), "The season was not installed. Nothing was installed.");
  ExpectTheOldLeague();
}

// An installation killed at any write from the replacement of the folder on leaves, once the program
// starts again, the old league byte for byte or exactly the installed one, and no staging folder.
TEST_F(InstallOverLeagueTest, AnInstallationKilledOverALeagueLeavesTheOldLeagueOrTheNewOne) {
  const std::string package = PackLeague("ZQ2016.zip");
  auto writeOldLeague = [&] {
    fs::remove_all(openLeague);
    fs::create_directory(openLeague);
    for (const auto& [name, bytes] : before) {
      if (bytes == kFolderMark) {
        fs::create_directory(openLeague + "/" + name);
      } else {
        std::ofstream(openLeague + "/" + name, std::ios::binary) << bytes;
      }
    }
  };
  // Each installation starts as the program does after a restart, with the old league open.
  auto restart = [&] {
    ZQMAINMENU::InitializeProgram(*p, {home.path(), "", 1, ""});
    return ZQSETUPFORM::OpenLeagueFolder(*p, openLeague);
  };
  ASSERT_TRUE(restart());
  // The writes of a whole installation, counted in a child, and the first one of the replacement.
  const std::string counts = home.path() + "/counts";
  const testsupport::ChildResult counted = testsupport::RunInChild([&] {
    std::vector<std::string> files;
    testsupport::KillAt({0, false}, &files);
    EXPECT_TRUE(InstallOver(package).installed);
    const std::int64_t writes = testsupport::WritesCounted();
    testsupport::StopCountingWrites();
    std::size_t first = 0;
    while (first < files.size() && files[first].find("/replaces") == std::string::npos) ++first;
    std::ofstream(counts) << writes << " " << first + 1;
  });
  ASSERT_TRUE(counted.Succeeded());
  std::int64_t writes = 0, first = 0;
  std::ifstream(counts) >> writes >> first;
  // The opening of the swapped folder writes after the marker: kills fall after the swap too.
  ASSERT_LT(first, writes);
  // The whole installation left the installed league.
  const auto installed = FolderBytes(openLeague);
  EXPECT_EQ(installed.at("notes.txt"), "mine");
  writeOldLeague();
  ASSERT_TRUE(restart());

  int oldLeagues = 0;
  for (std::int64_t at = first; at <= writes; ++at) {
    for (bool afterWrite : {false, true}) {
      SCOPED_TRACE(std::to_string(at) + (afterWrite ? " after" : " before"));
      if (afterWrite && !testsupport::CanKillAtFileChanges()) continue;
      const testsupport::ChildResult r = testsupport::RunInChild([&] {
        testsupport::KillAt({at, afterWrite});
        InstallOver(package);
      });
      ASSERT_TRUE(r.Killed());
      ZQMAINMENU::InitializeProgram(*p, {home.path(), "", 1, ""});
      const auto now = FolderBytes(openLeague);
      const bool old = now == before;
      EXPECT_TRUE(old || now == installed);
      oldLeagues += old ? 1 : 0;
      for (const auto& e : fs::directory_iterator(p->folders.SeasonsFolder))
        EXPECT_FALSE(ZQINSTALLFORM::IsStagingFolderName(e.path().filename().string())) << e.path();
      // The next kill starts from the old league again.
      if (!old) writeOldLeague();
      ASSERT_TRUE(restart());
    }
  }
  // The kills before the new league had opened put the old one back.
  EXPECT_GT(oldLeagues, 0);
}

// What a kill leaves halfway through the replacement of a league folder, as the start-up finds it: the
// staging folder's marker names the league folder and the staged league's folder; the start-up puts the
// old league back wherever it waits, moves nothing for a marker that names no league folder of the
// seasons folder, and removes the staging folder.
TEST_F(InstallOverLeagueTest, TheStartUpPutsBackTheOldLeagueOfAKilledReplacement) {
  const std::string staging = LeaguePath(std::string(ZQINSTALLFORM::kStagingFolderPrefix) + "killed");
  const std::string staged = staging + "/league", old = staging + "/old";
  auto makeNewLeague = [](const std::string& folder) {
    fs::create_directories(folder);
    std::ofstream(folder + "/ZQTEAMS") << "new";
  };
  auto mark = [&](const std::string& name, const std::string& newLeague) {
    struct stat info {};
    ASSERT_EQ(::stat(newLeague.c_str(), &info), 0);
    std::ofstream(staging + "/replaces") << name << "\n" << info.st_dev << " " << info.st_ino << "\n";
  };
  const struct {
    const char* state;
    std::function<void()> make;
  } cases[] = {
      {"the folders swapped",
       [&] {
         fs::create_directories(staging);
         fs::rename(openLeague, staged);
         makeNewLeague(openLeague);
         mark("Open", openLeague);
       }},
      {"the old league moved aside",
       [&] {
         fs::create_directories(staging);
         makeNewLeague(staged);
         mark("Open", staged);
         fs::rename(openLeague, old);
       }},
      {"the old league moved aside and the new one in its place",
       [&] {
         fs::create_directories(staging);
         fs::rename(openLeague, old);
         makeNewLeague(openLeague);
         mark("Open", openLeague);
       }},
      {"nothing moved yet",
       [&] {
         makeNewLeague(staged);
         mark("Open", staged);
       }},
      {"a marker that names a folder outside the seasons folder",
       [&] {
         fs::create_directories(staging);
         fs::rename(openLeague, staged);
         makeNewLeague(openLeague);
         mark("../Seasons/Open", openLeague);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    c.make();
    ZQMAINMENU::InitializeProgram(*p, {home.path(), "", 1, ""});
    if (std::string(c.state).find("outside") != std::string::npos) {
      EXPECT_EQ(FolderBytes(openLeague), (std::map<std::string, std::string>{{"ZQTEAMS", "new"}}));
    } else {
      EXPECT_TRUE(FolderBytes(openLeague) == before);
    }
    EXPECT_FALSE(fs::exists(staging));
  }
}

// A package from a league that a crash left with its journal installs without it: that journal
// belongs to another computer's files. (This one would take the player file away.)
TEST_F(SeasonInstallTest, APackagesJournalIsNotInstalled) {
  std::vector<ZipMember> members;
  for (const auto& e : fs::directory_iterator(source))
    members.push_back({e.path().filename().string(), Bytes(e.path())});
  std::string entries = std::string("F\0\x08\0\0\0", 6) + kPlayerFileName + std::string(17, '\0');
  std::string journal = "RDDJRNL3" + entries + 'M';
  for (std::uint64_t v :
       {static_cast<std::uint64_t>(entries.size()), base::JournalBatchHash(entries.data(), entries.size())})
    for (int i = 0; i < 8; ++i) journal += static_cast<char>((v >> (8 * i)) & 0xFF);
  members.push_back({"zqjournal", journal});
  const std::string package = base::JoinPath(downloads, "ZQJournal.zip");
  testsupport::MakeZip(package, members);
  ASSERT_TRUE(ZQINSTALLFORM::InstallSeason(*p, package, "ZQJournal").installed);
  EXPECT_EQ(scripted->Messages(), std::vector<std::string>{"Installation Complete!"});
  EXPECT_FALSE(fs::exists(LeaguePath("ZQJournal/zqjournal")));
  EXPECT_EQ(p->league.AllPlayersCount, fixture_league::kTeams * fixture_league::kPlayersPerTeam);
}

// A killed installation leaves its staging folder: no list offers it as a league, and the next start
// removes it, though not the staging folder of an installation still running.
TEST_F(SeasonInstallTest, AKilledInstallationsStagingFolderIsNotListedAndGoesAtTheNextStart) {
  const std::string package = PackLeague("ZQ2016.zip");
  const testsupport::ChildResult r = testsupport::RunInChild([&] {
    testsupport::KillAt({1, false});
    ZQINSTALLFORM::InstallSeason(*p, package, "ZQ2016");
  });
  ASSERT_TRUE(r.Killed());
  std::vector<std::string> staging;
  for (const auto& e : fs::directory_iterator(p->folders.SeasonsFolder)) {
    if (ZQINSTALLFORM::IsStagingFolderName(e.path().filename().string())) staging.push_back(e.path());
  }
  ASSERT_EQ(staging.size(), 1u);
  EXPECT_FALSE(fs::exists(LeaguePath("ZQ2016")));
  EXPECT_EQ(ZQMAINMENU::ListSeasonFolders(*p).names, std::vector<std::string>{"Open"});

  const std::string running = LeaguePath(std::string(ZQINSTALLFORM::kStagingFolderPrefix) + "running");
  fs::create_directory(running);
  const int lock = ::open(base::JoinPath(running, ZQINSTALLFORM::kStagingLockName).c_str(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  ZQMAINMENU::InitializeProgram(*p, {home.path(), "", 1, ""});
  ::close(lock);
  EXPECT_FALSE(fs::exists(staging[0]));
  EXPECT_TRUE(fs::exists(running));
}

TEST_F(SeasonInstallTest, ANameIsNeededAndTheNameIsOneFolderName) {
  const std::string package = PackLeague("ZQ2016.zip");
  const struct {
    std::string package, name, message;
  } cases[] = {
      {package, "   ", "You must select a season to install!"},
      {"", "", "You must select a season to install!"},
      {package, "../ZQ2016", "\"../ZQ2016\" cannot name a league folder: it must be one folder name."},
      {package, "a/b", "\"a/b\" cannot name a league folder: it must be one folder name."},
      {package, "..", "\"..\" cannot name a league folder: it must be one folder name."},
  };
  for (const auto& c : cases) {
    scripted->shown.clear();
    const auto before = Entries(p->folders.SeasonsFolder);
    EXPECT_FALSE(ZQINSTALLFORM::InstallSeason(*p, c.package, c.name).installed);
    EXPECT_EQ(scripted->Messages(), std::vector<std::string>{c.message});
    ExpectNothingInstalled(before);
  }
}

// A folder name with no package chosen: nothing is unpacked, and the folder, made when it is missing
// (after the question when it holds files), opens as the league as it stands.
TEST_F(SeasonInstallTest, WithNoPackageTheFolderOpensAsItStands) {
  const std::string taken = LeaguePath("Taken");
  fs::create_directories(taken);
  std::ofstream(taken + "/notes.txt") << "mine";
  const struct {
    std::string name;
    std::vector<std::string> shown;
  } cases[] = {
      {"  Empty ", {"Installation Complete!"}},
      {"Taken", {"Directory already exists, overwrite?", "Installation Complete!"}},
  };
  const std::string package = PackLeague("ZQ2016.zip");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // From a league with teams and players.
    ASSERT_TRUE(ZQINSTALLFORM::InstallSeason(*p, package, "Packed " + numtext::Trim(c.name)).installed);
    ASSERT_EQ(p->league.Teams[4].InUse, 1);
    ASSERT_GT(p->league.AllPlayersCount, 0);
    scripted->shown.clear();
    scripted->yesNo = {true};
    const std::string folder = LeaguePath(numtext::Trim(c.name));
    const auto result = ZQINSTALLFORM::InstallSeason(*p, "", c.name);
    ASSERT_TRUE(result.installed);
    std::vector<std::string> shown;
    for (const auto& s : scripted->shown) shown.push_back(s.text);
    EXPECT_EQ(shown, c.shown);
    if (c.shown.size() > 1) {
      EXPECT_EQ(scripted->shown[0].kind, "yesnostop");  // the critical icon
    }
    EXPECT_EQ(scripted->shown.back().title, "Season Installed!");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(p->folders.LeagueFolder, folder + "/");
    EXPECT_EQ(StoredLastLeague(), folder + "/");
    // The league open before is no longer in memory: no team, no player, no game.
    for (int t = 1; t <= kLeagueTeams; ++t) EXPECT_NE(p->league.Teams[static_cast<std::size_t>(t)].InUse, 1);
    EXPECT_EQ(p->league.AllPlayersCount, 0);
    EXPECT_EQ(p->league.ScheduleCount, 0);
  }
  EXPECT_EQ(Bytes(taken + "/notes.txt"), "mine");
}

TEST_F(SeasonInstallTest, AFolderHoldingFilesIsReplacedOnlyAfterTheQuestion) {
  const std::string package = PackLeague("ZQ2016.zip");
  const std::string folder = LeaguePath("Taken");
  fs::create_directories(folder);
  std::ofstream(folder + "/notes.txt") << "mine";
  const auto before = Entries(p->folders.SeasonsFolder);

  scripted->yesNo = {false};
  EXPECT_FALSE(ZQINSTALLFORM::InstallSeason(*p, package, "Taken").installed);
  ASSERT_EQ(scripted->shown.size(), 1u);
  EXPECT_EQ(scripted->shown[0].kind, "yesnostop");
  EXPECT_EQ(scripted->shown[0].text, "Directory already exists, overwrite?");
  ExpectNothingInstalled(before);

  scripted->yesNo = {true};
  EXPECT_TRUE(ZQINSTALLFORM::InstallSeason(*p, package, "taken").installed);  // the same folder
  EXPECT_EQ(p->folders.LeagueFolder, folder + "/");
  EXPECT_TRUE(fs::exists(folder + "/ZQTEAMS"));

  // A folder that exists but holds no file is taken without a question.
  fs::create_directories(LeaguePath("Bare"));
  scripted->shown.clear();
  EXPECT_TRUE(ZQINSTALLFORM::InstallSeason(*p, package, "Bare").installed);
  EXPECT_EQ(scripted->Messages(), std::vector<std::string>{"Installation Complete!"});
}

// The player table counts the records of the player file to the nearest whole number: the last record
// packs one byte short of its slot.
TEST_F(SeasonInstallTest, ThePlayerTableCountsRecordsToTheNearestWholeNumber) {
  const std::string players = Bytes(source + "/ZQPLAYER");
  const struct {
    std::size_t length;
    int count;
  } cases[] = {{3000, 2}, {2999, 2}, {2249, 1}};
  // The rosters name only the players the cut file holds whole: a league whose rosters name players its
  // player file lacks is not opened.
  auto teamsNaming = [&](int count) {
    std::string teams = Bytes(source + "/ZQTEAMS");
    for (int t = 1; t <= fixture_league::kTeams; ++t) {
      TeamRecord team{};
      std::memcpy(&team, teams.data() + (t - 1) * kTeamRecordLength, sizeof team);
      for (int place = 1; place <= 30; ++place) {
        if (team.Roster[place] > count) team.Roster[place] = 0;
      }
      std::memcpy(teams.data() + (t - 1) * kTeamRecordLength, &team, sizeof team);
    }
    return teams;
  };
  int k = 0;
  for (const auto& c : cases) {
    const std::string package = base::JoinPath(downloads, "ZQCount.zip");
    testsupport::MakeZip(package, {{"ZQRULES", Bytes(source + "/ZQRULES")},
                                   {"ZQTEAMS", teamsNaming(c.count)},
                                   {"ZQPLAYER", players.substr(0, c.length)}});
    ASSERT_TRUE(ZQINSTALLFORM::InstallSeason(*p, package, "Count" + std::to_string(++k)).installed);
    EXPECT_EQ(p->league.AllPlayersCount, c.count) << c.length;
  }
}

TEST(SeasonInstallNames, FolderNamesPhotoNamesAndPackageNames) {
  using namespace ZQINSTALLFORM;
  EXPECT_EQ(CleanFolderName("-- ZQ-2019=a"), "ZQ-2019=a");  // a hyphen or equals sign inside stays
  EXPECT_EQ(CleanFolderName("/\\*- =%#x"), "x");
  EXPECT_EQ(CleanFolderName("  "), "");
  EXPECT_EQ(ProposedFolderName("ZQ2019-Season.zip"), "ZQ2019-Season");
  EXPECT_EQ(PhotoFileName(" Bob ", "Lee "), "Bob_Lee.jpg");
  EXPECT_EQ(PhotoFileName("Christopher", "Montgomery"), "Christopher_Montgomery.jp");  // cut to 25
  EXPECT_TRUE(IsPackageName("ZQ2019.ZIP"));
  EXPECT_TRUE(IsPackageName("zqseason.exe"));
  EXPECT_FALSE(IsPackageName("ZQTEAMS"));
}

TEST_F(SeasonInstallTest, ListsPackagesAndCopiesTheProgramFoldersOwn) {
  const std::string program = p->folders.ProgramFolder;
  std::ofstream(program + "/ZQSmall.zip") << "small";
  std::ofstream(program + "/zqlower.zip") << "lower";
  std::ofstream(program + "/ZQLarge.zip") << std::string(ZQINSTALLFORM::kCopiedPackageLimit, 'x');
  std::ofstream(program + "/Other.zip") << "other";
  std::ofstream(program + "/ZQnotes.txt") << "notes";
  std::ofstream(LeaguePath("zqsmall.zip")) << "old";  // replaced, whatever its case

  ZQINSTALLFORM::CopyProgramPackages(*p);
  EXPECT_EQ(Bytes(LeaguePath("zqsmall.zip")), "small");
  EXPECT_FALSE(fs::exists(LeaguePath("zqlower.zip")));
  EXPECT_FALSE(fs::exists(LeaguePath("ZQLarge.zip")));

  EXPECT_EQ(ZQINSTALLFORM::ListPackages(program, false),
            (std::vector<std::string>{"ZQLarge.zip", "zqlower.zip", "ZQSmall.zip"}));
  EXPECT_EQ(ZQINSTALLFORM::ListPackages(program, true),
            (std::vector<std::string>{"Other.zip", "ZQLarge.zip", "zqlower.zip", "ZQSmall.zip"}));
  EXPECT_EQ(ZQINSTALLFORM::ListPackagesIn({p->folders.SeasonsFolder, home.path() + "/none"}),
            std::vector<std::string>{LeaguePath("zqsmall.zip")});
}

}  // namespace
