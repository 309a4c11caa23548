#include "exchange/folders/folder_maintenance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "folders/active_season.h"
#include "shell/season_league_fixture.h"
#include "storage/records/player_record.h"
#include "storage/records/rules_record.h"
#include "storage/records/team_record.h"
#include "storage/team_file.h"
#include "support/fixture_league_files.h"
#include "support/zip_maker.h"

namespace {

namespace fs = std::filesystem;
using fixture_league::PlayerId;

// The fixture league (four teams of thirteen players, records 1..52) opened as the league.
class FolderMaintenanceTest : public season_test::SeasonLeagueTest {
 protected:
  FolderMaintenanceTest() {
    folder = LeaguePath("Fixture");
    base::EnsureFolder(folder);
    fixture_league::WriteLeague(folder);
    RulesRecord rules{};
    rules.LeagueName.set("Fixture");
    base::RecordFile(base::JoinPath(folder, kRulesFileName), kRulesRecordLength).writeRecord(1, rules);
  }
  void Open() {
    ASSERT_TRUE(ZQSETUPFORM::OpenLeagueFolder(*p, folder));
    scripted->shown.clear();
  }
  PlayerRecord Player(int n) const {
    PlayerRecord r{};
    base::RecordFile(base::JoinPath(folder, kPlayerFileName), kPlayerRecordLength).readRecord(n, r);
    return r;
  }
  void PutPlayer(int n, const PlayerRecord& r) const {
    base::RecordFile(base::JoinPath(folder, kPlayerFileName), kPlayerRecordLength).writeRecord(n, r);
  }
  TeamRecord Team(int n) const {
    TeamRecord t{};
    base::RecordFile(base::JoinPath(folder, kTeamFileName), kTeamRecordLength).readRecord(n, t);
    return t;
  }
  void PutTeam(int n, const TeamRecord& t) const {
    base::RecordFile(base::JoinPath(folder, kTeamFileName), kTeamRecordLength).writeRecord(n, t);
  }
  std::string folder;
};

TEST_F(FolderMaintenanceTest, CleaningBlanksThePlayersNoRosterOfATeamInUseNames) {
  // Team 4 is not in use; team 2 also names player 1; 53 is a free agent on no roster, 54 names team 2
  // but stands on no roster.
  TeamRecord four = Team(4);
  four.InUse = 0;
  PutTeam(4, four);
  PlayerRecord extra = Player(1);
  extra.TeamNumber = 999;
  PutPlayer(53, extra);
  extra.TeamNumber = 2;
  PutPlayer(54, extra);
  Open();
  // A league whose two rosters name one player is not opened: team 2 names him after the opening.
  TeamRecord two = Team(2);
  two.Roster[14] = 1;
  PutTeam(2, two);
  ZQLOAD::LoadAllTeams(*p);

  scripted->yesNo = {false};
  ZQMAINMENU::CleanLeagueFolder_Click(*p);
  EXPECT_EQ(int{Player(54).TeamNumber}, 2);  // No: nothing changes

  scripted->yesNo = {true};
  std::vector<int> paintedTeamRows;
  p->dashboard.TeamGrid.Reset(0, 0);
  p->dashboard.RepaintDashboard = [this, &paintedTeamRows] {
    paintedTeamRows.push_back(p->dashboard.TeamGrid.Rows());
  };
  ZQMAINMENU::CleanLeagueFolder_Click(*p);
  p->dashboard.RepaintDashboard = nullptr;
  EXPECT_EQ(paintedTeamRows, std::vector<int>{4});  // the dashboard's data recomputed: three teams in use
  EXPECT_EQ(scripted->shown.back().text, "Clean folder by removing duplicate or damaged player data?");
  const struct {
    int player;
    bool kept;
  } cases[] = {{1, true},   {PlayerId(3, 13), true}, {53, true},
               {54, false}, {PlayerId(4, 1), false}, {PlayerId(4, 13), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.player);
    const PlayerRecord r = Player(c.player);
    EXPECT_EQ(r.TeamNumber != 0, c.kept);
    EXPECT_EQ(r.FirstName.trimmed().empty(), !c.kept);
    EXPECT_EQ(r.LastName.trimmed().empty(), !c.kept);
    EXPECT_EQ(int{p->league.AllPlayers[static_cast<std::size_t>(c.player)].TeamNumber}, int{r.TeamNumber});
  }
  EXPECT_EQ(p->league.AllPlayersCount, 54);
  EXPECT_TRUE(p->dashboard.NewsRefresh);
}

TEST_F(FolderMaintenanceTest, ClearingBlanksEveryOriginalTeamAbbreviation) {
  for (int n : {1, 52}) {
    PlayerRecord r = Player(n);
    r.OriginalTeam.set("BOS");
    PutPlayer(n, r);
  }
  Open();
  scripted->yesNo = {true};
  ZQMAINMENU::ClearOriginalTeamDesignationsMenu_Click(*p);
  EXPECT_EQ(scripted->Messages(), std::vector<std::string>{});
  for (int n : {1, 52}) EXPECT_EQ(Player(n).OriginalTeam.str(), "   ");
  EXPECT_EQ(p->league.AllPlayersCount, 52);
  EXPECT_EQ(p->league.AllPlayers[52].OriginalTeam.str(), "   ");
}

TEST_F(FolderMaintenanceTest, LogosFollowTheTeamNamesAndItsExceptions) {
  const struct {
    std::string name, logo;
  } cases[] = {{"  San Antonio   ", "SanAntonio.jpg"}, {"Boston", "Boston.jpg"}, {"New York", "NewYorkK.jpg"},
               {"Los Angeles L", "LosAngelesL.jpg"},   {"A/B", "A-B.jpg"},       {"..\\x", "..-x.jpg"}};
  for (const auto& c : cases) EXPECT_EQ(ZQMAINMENU::LogoFileForTeam(c.name), c.logo) << c.name;

  TeamRecord one = Team(1);
  one.City.set("San Antonio");
  PutTeam(1, one);
  Open();
  ZQMAINMENU::AssignVLTLogosMenu_Click(*p);
  EXPECT_EQ(scripted->Messages(), std::vector<std::string>{"Assignment Complete!"});
  EXPECT_EQ(Team(1).LogoFile.trimmed(), "SanAntonio.jpg");
  EXPECT_EQ(Team(2).LogoFile.trimmed(), ZQMAINMENU::LogoFileForTeam(Team(2).City.str()));

  scripted->shown.clear();
  ZQMAINMENU::AssignVLTCourtsMenu_Click(*p);
  EXPECT_EQ(scripted->Messages(), std::vector<std::string>{"Assignment Complete!"});
  EXPECT_EQ(Team(3).HalfCourtPicture.trimmed(), p->league.Teams[3].HalfCourtPicture.trimmed());
}

TEST_F(FolderMaintenanceTest, PackagesUnpackIntoTheFoldersTheProgramReads) {
  const std::string program = p->folders.ProgramFolder;
  testsupport::MakeZip(base::JoinPath(program, ZQMAINMENU::kLogoPackage), {{"Logos/Boston.jpg", "logo"}});
  testsupport::MakeZip(base::JoinPath(program, ZQMAINMENU::kSoundPackage), {{"../swish.mp3", "x"}});
  fs::remove_all(p->folders.LogoFolder);  // made again

  ZQMAINMENU::ReinstallGenericLogosMenu_Click(*p);
  EXPECT_TRUE(fs::exists(base::JoinPath(p->folders.LogoFolder, "Boston.jpg")));
  ZQMAINMENU::ReinstallSoundEffectsMenu_Click(*p);
  ZQMAINMENU::ReinstallCourtsMenu_Click(*p);
  EXPECT_EQ(scripted->Messages(),
            (std::vector<std::string>{
                "Reinstall Complete!",
                "The package \"BasketballSoundPackage.zip\" cannot be unpacked: its member \"../swish.mp3\" "
                "lies outside its folder.",
                "The package \"ProBasketballCourts.zip\" cannot be unpacked: it is not a file."}));
  EXPECT_TRUE(fs::is_empty(p->folders.SoundsFolder));
}

// The courts' unpacking starts the hourglass, the sounds' unpacking ends it, the logos' leaves it alone.
TEST_F(FolderMaintenanceTest, TheCourtsStartTheHourglassAndTheSoundsEndIt) {
  const std::string program = p->folders.ProgramFolder;
  testsupport::MakeZip(base::JoinPath(program, ZQMAINMENU::kLogoPackage), {{"Boston.jpg", "l"}});
  testsupport::MakeZip(base::JoinPath(program, ZQMAINMENU::kCourtPackage), {{"Court.jpg", "c"}});
  testsupport::MakeZip(base::JoinPath(program, ZQMAINMENU::kSoundPackage), {{"swish.mp3", "s"}});
  std::vector<std::string> calls;
  p->dashboard.ShowBusyPointer = [&](bool busy) {
    const bool court = fs::exists(base::JoinPath(p->folders.CourtsFolder, "Court.jpg"));
    const bool sound = fs::exists(base::JoinPath(p->folders.SoundsFolder, "swish.mp3"));
    calls.push_back(std::string(busy ? "hourglass" : "default") + (court ? " court" : "") +
                    (sound ? " sound" : ""));
  };
  EXPECT_EQ(ZQMAINMENU::UnzipLogos(*p), "");
  EXPECT_EQ(ZQMAINMENU::UnzipStadiums(*p), "");
  EXPECT_EQ(ZQMAINMENU::UnzipSounds(*p), "");
  EXPECT_EQ(calls, (std::vector<std::string>{"hourglass", "default court sound"}));
  p->dashboard.ShowBusyPointer = nullptr;
}

}  // namespace
