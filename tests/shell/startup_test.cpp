#include "shell/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "base/package_zip.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "folders/program_folders.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/setup_record.h"
#include "support/build_folders.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class StartupTest : public ::testing::Test {
 protected:
  StartupTest() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    prompts = scripted.get();
    p->prompts = std::move(scripted);
  }
  ZQMAINMENU::StartupOptions Options() const { return {home.path(), testsupport::DataDir(), 7, ""}; }
  std::string ProgramFile(const std::string& name) const {
    return base::JoinPath(p->folders.ProgramFolder, name);
  }
  std::uint8_t SettingsByte(std::size_t offset) const {
    std::ifstream in(ProgramFile(kSetupFileName), std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    return static_cast<std::uint8_t>(in.get());
  }
  static void WriteBytes(const std::string& path, std::size_t count) {
    std::ofstream(path, std::ios::binary) << std::string(count, 'x');
  }

  testsupport::TempFolder home;
  std::unique_ptr<Program> p = std::make_unique<Program>();
  base::ScriptedPrompts* prompts = nullptr;
};

TEST_F(StartupTest, FirstStartMakesFoldersSettingsAndPhraseFiles) {
  ZQMAINMENU::StartUp(*p, Options());

  for (const char* folder :
       {"Seasons", "PlayerPhotos", "TeamLogos", "Courts", "Sounds", "Uniforms", "Arenas"})
    EXPECT_TRUE(fs::is_directory(base::JoinPath(p->folders.DataRoot, folder))) << folder;
  EXPECT_EQ(p->folders.DataRoot, base::JoinPath(home.path(), "veltro-data/basketball"));
  EXPECT_GE(base::FileLength(ProgramFile(kSetupFileName)), kSetupRecordLength);
  EXPECT_EQ(base::FileLength(ProgramFile("TRNQpbp")), 240000u);
  // No phrase file and no reference file at the restore: nothing is copied, the phrase loader builds the
  // tables and writes the reference file.
  EXPECT_EQ(base::FileLength(ProgramFile("ZQpbp.ZQp")), 0u);
  EXPECT_TRUE(fs::exists(ProgramFile("VLT-Ruduvadodu-Colleges.txt")));  // shipped
  EXPECT_TRUE(p->dashboard.NewsRefresh);
  EXPECT_EQ(p->league.AllPlayersCount, 0);
  EXPECT_TRUE(p->folders.MakerFolder.empty());
  EXPECT_TRUE(p->folders.MakerToolsFolder.empty());
  EXPECT_TRUE(prompts->Messages().empty());

  // The next start restores the phrase file from the reference file, and keeps it after.
  auto again = std::make_unique<Program>();
  ZQMAINMENU::StartUp(*again, Options());
  EXPECT_EQ(base::FileLength(ProgramFile("ZQpbp.ZQp")), 240000u);
  EXPECT_EQ(again->phrases.PhraseTable, p->phrases.PhraseTable);
}

// Each of the maker's two folders is named by a setting of its own; a named folder counts only where it
// exists.
TEST_F(StartupTest, TheMakersTwoFoldersComeFromTheirOwnSettings) {
  const std::string maker = base::JoinPath(home.path(), "maker"),
                    tools = base::JoinPath(home.path(), "tools");
  ::setenv("RUDUVADODU_MAKER_FOLDER", maker.c_str(), 1);
  ::setenv("RUDUVADODU_MAKER_TOOLS_FOLDER", tools.c_str(), 1);
  ZQMAINMENU::StartupOptions options = Options();
  options.makerFolder = ZQMAINMENU::MakerFolderSetting();
  options.makerToolsFolder = ZQMAINMENU::MakerToolsFolderSetting();
  ::unsetenv("RUDUVADODU_MAKER_FOLDER");
  ::unsetenv("RUDUVADODU_MAKER_TOOLS_FOLDER");
  EXPECT_EQ(ZQMAINMENU::MakerFolderSetting(), "");
  EXPECT_EQ(ZQMAINMENU::MakerToolsFolderSetting(), "");

  ZQMAINMENU::StartUp(*p, options);
  EXPECT_EQ(p->folders.MakerFolder, maker);
  EXPECT_EQ(p->folders.MakerToolsFolder, tools);
  EXPECT_FALSE(ZQMAINMENU::MakerFolderExists(*p));
  EXPECT_FALSE(ZQMAINMENU::MakerToolsFolderExists(*p));
  fs::create_directories(tools);
  EXPECT_FALSE(ZQMAINMENU::MakerFolderExists(*p));
  EXPECT_TRUE(ZQMAINMENU::MakerToolsFolderExists(*p));
  fs::create_directories(maker);
  EXPECT_TRUE(ZQMAINMENU::MakerFolderExists(*p));
}

// The shipped name lists are installed at the first start; a user's own list in the program folder is
// kept and is the one that loads, with its "Mcc" names written "McC".
TEST_F(StartupTest, AUsersOwnNameListTakesPrecedenceOverTheShippedOne) {
  const std::string program = base::JoinPath(home.path(), "program");
  fs::create_directories(program);
  const std::string own = "Mccann\nMCCANN\nAlder\nBirch\nCedar\nDune\nElm\nFir\nGrove\nHeath\nIvy\nJuniper\n";
  std::ofstream(base::JoinPath(program, "VLT-Fiction-Last.txt"), std::ios::binary) << own;
  ZQMAINMENU::StartUp(*p, Options());
  EXPECT_EQ(p->fiction.FictionLastNameCount, 12);
  EXPECT_EQ(p->fiction.FictionLastNames[1], "McCann");
  EXPECT_EQ(p->fiction.FictionLastNames[2], "MCCANN");
  std::ifstream in(ProgramFile("VLT-Fiction-Last.txt"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), own);
  // The other lists are the shipped ones, at least 100 cities among them.
  EXPECT_GT(p->fiction.FictionCityCount, 100);
  EXPECT_GT(p->fiction.FictionFirstNameCount, 100);
}

// A folder in place of the colleges list or a name list does not stop the start-up: the list loads
// empty; the user is told of the name list, while the colleges list ends its loading quietly.
TEST_F(StartupTest, AFolderInPlaceOfAListIsReportedAndTheStartUpGoesOn) {
  const std::string program = base::JoinPath(home.path(), "program");
  for (const char* name : {"VLT-Ruduvadodu-Colleges.txt", "VLT-Fiction-City.txt"})
    fs::create_directories(base::JoinPath(program, name));
  ZQMAINMENU::StartUp(*p, Options());
  EXPECT_EQ(p->colleges.CollegeListCount, 0);
  EXPECT_EQ(p->fiction.FictionCityCount, 0);
  const auto messages = prompts->Messages();
  const struct {
    const char* name;
    int told;
  } lists[] = {{"VLT-Ruduvadodu-Colleges.txt", 0}, {"VLT-Fiction-City.txt", 1}};
  for (const auto& [name, told] : lists) {
    const std::string path = base::JoinPath(program, name);
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [&](const std::string& m) { return m.find(path) != std::string::npos; }),
              told)
        << name;
  }
}

// A data folder that cannot be made is passed over without a message, and the next one is still made.
// A home the program cannot write in at all stops nothing either: the start-up goes on to its end, and
// only the loading steps tell of the files they cannot read or write.
TEST_F(StartupTest, AFolderThatCannotBeMadeIsPassedOverAndTheStartUpGoesOn) {
  fs::create_directories(home.file("veltro-data/basketball"));
  WriteBytes(home.file("veltro-data/basketball/Sounds"), 1);  // a plain file where the folder belongs
  ZQMAINMENU::StartUp(*p, Options());
  for (const char* folder : {"Seasons", "PlayerPhotos", "TeamLogos", "Courts", "Uniforms", "Arenas"})
    EXPECT_TRUE(fs::is_directory(base::JoinPath(p->folders.DataRoot, folder))) << folder;
  EXPECT_TRUE(prompts->Messages().empty());

  WriteBytes(home.file("plain-file"), 1);
  const std::string readOnly = home.file("read-only");
  fs::create_directories(readOnly);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  for (const std::string& where : {base::JoinPath(home.file("plain-file"), "home"), readOnly}) {
    if (where == readOnly && ::geteuid() == 0) continue;  // root writes anywhere
    auto q = std::make_unique<Program>();
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    const base::ScriptedPrompts& shown = *scripted;
    q->prompts = std::move(scripted);
    ZQMAINMENU::StartupOptions options = Options();
    options.home = where;
    EXPECT_NO_THROW(ZQMAINMENU::StartUp(*q, options)) << where;
    for (const std::string& message : shown.Messages())
      EXPECT_EQ(message.find("cannot write in the folder \"" + base::JoinPath(where, "program")),
                std::string::npos)
          << message;
    EXPECT_TRUE(q->dashboard.NewsRefresh) << where;  // the loading ran to its end
  }
  fs::permissions(readOnly, fs::perms::owner_all);
}

TEST_F(StartupTest, PhraseFileIsRestoredOnlyWhenShortAndTheReferenceIsLong) {
  ZQMAINMENU::SetUpFolders(*p, home.path(), "");
  struct Case {
    std::size_t phrase, reference;  // 0 = missing
    bool copied;
  };
  for (const Case c : {Case{999, 50001, true}, Case{0, 50001, true}, Case{1000, 50001, false},
                       Case{999, 50000, false}, Case{0, 0, false}}) {
    fs::remove(ProgramFile("ZQpbp.ZQp"));
    fs::remove(ProgramFile("TrnqPbp"));
    if (c.phrase) WriteBytes(ProgramFile("ZQpbp.ZQp"), c.phrase);
    if (c.reference) WriteBytes(ProgramFile("TrnqPbp"), c.reference);
    EXPECT_EQ(ZQMAINMENU::RestoreDefaultPhraseFile(*p), c.copied) << c.phrase << " " << c.reference;
    EXPECT_EQ(base::FileLength(ProgramFile("ZQpbp.ZQp")), c.copied ? c.reference : c.phrase)
        << c.phrase << " " << c.reference;
  }
}

TEST_F(StartupTest, AllPlayersTakesTeams1To720And999InFileOrder) {
  ZQMAINMENU::SetUpFolders(*p, home.path(), "");
  p->folders.LeagueFolder = home.file("league");
  fs::create_directories(p->folders.LeagueFolder);
  {
    base::RecordFile file(base::JoinPath(p->folders.LeagueFolder, "ZQPLAYER"), kPlayerRecordLength);
    const std::int16_t teams[] = {5, 0, 999, 721, 1005, 720, -3, 1};
    std::int16_t id = 1;
    for (std::int16_t team : teams) {
      PlayerRecord r{};
      r.PlayerId = id;
      r.TeamNumber = team;
      file.writeRecord(id++, r);  // the last record ends one byte short of its slot
    }
  }
  EXPECT_EQ(ZQMAINMENU::LoadAllPlayers(*p), 4);
  ASSERT_EQ(p->league.AllPlayers.size(), 5u);
  const std::int16_t ids[] = {1, 3, 6, 8};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(+p->league.AllPlayers[k].PlayerId, ids[k - 1]) << k;
  EXPECT_EQ(p->league.AllPlayersCount, 4);
}

TEST_F(StartupTest, PlayerFileLengthRoundsToWholeRecordsAndAMissingFileStaysMissing) {
  ZQMAINMENU::SetUpFolders(*p, home.path(), "");
  p->folders.LeagueFolder = home.file("league");
  fs::create_directories(p->folders.LeagueFolder);
  const std::string path = base::JoinPath(p->folders.LeagueFolder, "ZQPLAYER");

  EXPECT_EQ(ZQMAINMENU::LoadAllPlayers(*p), 0);
  EXPECT_FALSE(fs::exists(path));

  // One player of team 7 in a file cut to 1,499 bytes: the record still counts.
  PlayerRecord r{};
  r.TeamNumber = 7;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(&r), sizeof r);
  ASSERT_EQ(base::FileLength(path), 1499u);
  EXPECT_EQ(ZQMAINMENU::LoadAllPlayers(*p), 1);
  // Cut to 749 bytes the file holds no record (750 would round to one, whose team number is then 0).
  fs::resize_file(path, 749);
  EXPECT_EQ(ZQMAINMENU::LoadAllPlayers(*p), 0);
}

TEST_F(StartupTest, ActivationTextsAndFlags) {
  p->gameStart.ResumedGame = true;
  p->shell.TextureFile = "";
  ZQMAINMENU::BeginActivation(*p);
  EXPECT_FALSE(p->gameStart.ResumedGame);
  EXPECT_EQ(p->shell.TextureFile, "BasketballTexture.jpg");

  p->folders.LeagueFolder = "/data/Seasons/1986";
  EXPECT_EQ(ZQMAINMENU::LeagueLabelText(*p), " /data/Seasons/1986 ");

  ExchangeState s;
  EXPECT_EQ(ZQMAINMENU::InternetLabelText(s), "");
  s.NetClientSide = true;
  EXPECT_EQ(ZQMAINMENU::InternetLabelText(s), "Connected To Internet Game Session");
  s.NetHostSide = true;
  EXPECT_EQ(ZQMAINMENU::InternetLabelText(s), "Hosting Internet Game Session");
}

TEST_F(StartupTest, FirstRunPackagesAreOfferedOnceWhateverTheAnswer) {
  ZQMAINMENU::StartUp(*p, Options());
  std::vector<std::string> ran;
  ZQMAINMENU::FirstRunServices services{[&] { ran.push_back("logos"); }, [&] { ran.push_back("courts"); },
                                        [&] { ran.push_back("sounds"); }, nullptr};
  const std::string question = "Would you like to install court graphics and sound effects at this time?";

  prompts->yesNo = {false};
  ZQMAINMENU::RunFirstRunSteps(*p, services);
  EXPECT_EQ(ran, std::vector<std::string>{"logos"});
  ASSERT_EQ(prompts->shown.size(), 1u);
  EXPECT_EQ(prompts->shown[0].text, question);
  EXPECT_EQ(prompts->shown[0].title, question);
  EXPECT_EQ(SettingsByte(13093), 199);

  ZQMAINMENU::RunFirstRunSteps(*p, services);
  EXPECT_EQ(prompts->shown.size(), 1u);
  EXPECT_EQ(ran.size(), 1u);

  // A recreated settings file brings the step back; Yes unpacks the courts and sounds as well.
  p->settings.QXsetup.PackagesOfferedMarker = ' ';
  prompts->yesNo = {true};
  ran.clear();
  ZQMAINMENU::RunFirstRunSteps(*p, services);
  EXPECT_EQ(ran, (std::vector<std::string>{"logos", "courts", "sounds"}));
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"Installation complete!"});
}

TEST_F(StartupTest, SeasonInstallationIsShownOnceAndMarkedAfterItCloses) {
  ZQMAINMENU::StartUp(*p, Options());
  int shown = 0;
  ZQMAINMENU::FirstRunServices services;
  services.ShowInstallForm = [&] {
    ++shown;
    EXPECT_NE(p->settings.QXsetup.SeasonInstallMarker, 53);  // marked only after the window closes
  };
  ZQMAINMENU::RunFirstRunSteps(*p, services);
  ZQMAINMENU::RunFirstRunSteps(*p, services);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(SettingsByte(13100), 53);
}

// With nothing to unpack and no installation window the steps still run: the question is asked once
// and both markers are stored.
TEST_F(StartupTest, TheFirstRunStepsRunAndMarkWithoutTheirServices) {
  ZQMAINMENU::StartUp(*p, Options());
  prompts->yesNo = {true};
  ZQMAINMENU::RunFirstRunSteps(*p, ZQMAINMENU::FirstRunServices{});
  ZQMAINMENU::RunFirstRunSteps(*p, ZQMAINMENU::FirstRunServices{});
  ASSERT_EQ(prompts->shown.size(), 2u);
  EXPECT_EQ(prompts->shown[0].text,
            "Would you like to install court graphics and sound effects at this time?");
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"Installation complete!"});
  EXPECT_EQ(SettingsByte(13093), 199);
  EXPECT_EQ(SettingsByte(13100), 53);
}

}  // namespace

namespace {

// The shipped sounds go into the sounds folder; a sound of the user's own stays as it is.
TEST(ShippedSounds, TheShippedSoundsGoIntoTheSoundsFolder) {
  testsupport::TempFolder home, shipped;
  fs::create_directories(shipped.file("Sounds"));
  std::ofstream(shipped.file("Sounds/VLT Buzzer.mp3")) << "buzzer";
  std::ofstream(shipped.file("Sounds/VLT Swish 1.mp3")) << "swish";
  std::ofstream(shipped.file("Sounds/.made")) << "2";
  Program p;
  ZQMAINMENU::SetUpFolders(p, home.path(), shipped.path());
  std::ofstream(p.folders.SoundsFolder + "VLT Swish 1.mp3") << "mine";
  ZQMAINMENU::InstallShippedData(p);
  EXPECT_EQ(base::ReadWholeFile(p.folders.SoundsFolder + "VLT Buzzer.mp3"), "buzzer");
  EXPECT_EQ(base::ReadWholeFile(p.folders.SoundsFolder + "VLT Swish 1.mp3"), "mine");
  EXPECT_FALSE(fs::exists(p.folders.SoundsFolder + ".made"));
  EXPECT_FALSE(fs::exists(base::JoinPath(p.folders.ProgramFolder, "Sounds")));
}

// The build ships the program's sound files as the sound package too: the start-up puts it into the
// program folder, where Reinstall Sound Effects finds every sound file in it.
TEST(ShippedSounds, TheSoundPackageHoldsTheShippedSounds) {
  std::vector<std::string> sounds;
  for (const auto& entry : fs::directory_iterator(fs::path(testsupport::DataDir()) / "Sounds")) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(".")) sounds.push_back(name);
  }
  if (sounds.empty()) GTEST_SKIP() << "this build could not make the sound files";
  testsupport::TempFolder home;
  Program p;
  ZQMAINMENU::SetUpFolders(p, home.path(), testsupport::DataDir());
  ZQMAINMENU::InstallShippedData(p);
  const package_zip::Listing listing =
      package_zip::ListPackage(base::JoinPath(p.folders.ProgramFolder, "BasketballSoundPackage.zip"));
  ASSERT_EQ(listing.problem, "");
  std::vector<std::string> members = listing.names;
  std::sort(members.begin(), members.end());
  std::sort(sounds.begin(), sounds.end());
  EXPECT_EQ(members, sounds);
}

}  // namespace
