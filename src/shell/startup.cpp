#include "shell/startup.h"

#include <cmath>
#include <utility>

#include "base/paths.h"
#include "base/record_file.h"
#include "exchange/folders/season_install.h"
#include "folders/program_folders.h"
#include "gamescreen/sound/pronunciation.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/college_list.h"
#include "storage/era_file.h"
#include "storage/phrase_file.h"
#include "storage/records/player_record.h"
#include "storage/rules_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"

namespace ZQMAINMENU {

namespace {

// Runs one loading step; a file error is told to the user and the start-up goes on.
template <class Step>
void RunStep(Program& p, const std::string& what, Step&& step) {
  try {
    std::forward<Step>(step)(p);
  } catch (const base::FileError& e) {
    const std::string text = what + " could not be loaded: " + e.what();
    p.prompts->Message(text, text);
  }
}

// The league's rules at the start-up; a failure is told and the start-up goes on.
void OpenRules(Program& p) {
  try {
    ZQLOAD::LoadRules(p);
  } catch (const base::FileError& e) {
    const std::string text = std::string("The league could not be loaded: ") + e.what();
    p.prompts->Message(text, text);
  }
}

bool InLeagueTable(std::int16_t teamNumber) {
  return (teamNumber >= 1 && teamNumber <= kLeagueTeams) || teamNumber == kFreeAgentTeam;
}

}  // namespace

bool RestoreDefaultPhraseFile(const Program& p) {
  std::string phraseFile = base::ResolveCase(base::JoinPath(p.folders.ProgramFolder, kDefaultPhraseFileName));
  std::string reference =
      base::ResolveCase(base::JoinPath(p.folders.ProgramFolder, kReferencePhraseFileName));
  if (base::FileLength(phraseFile) >= 1000 || base::FileLength(reference) <= 50000) return false;
  try {
    base::CopyFileSafely(reference, phraseFile);
    return true;
  } catch (const base::FileError&) {
    return false;  // the phrase file stays as it was
  }
}

void InitializeProgram(Program& p, const StartupOptions& options) {
  // The folders come first here: the phrase files lie in the program folder.
  SetUpFolders(p, options.home, options.shippedDataFolder);
  p.folders.MakerFolder = options.makerFolder;
  p.folders.MakerToolsFolder = options.makerToolsFolder;
  InstallShippedData(p);
  RestoreDefaultPhraseFile(p);
  // What an installation that was killed left in the seasons folder.
  ZQINSTALLFORM::RemoveStaleStagingFolders(p);
}

void LoadSettings(Program& p, std::uint32_t seed) {
  p.rng.seed(seed);
  ZQLOAD::LoadSetup(p);
}

void LoadLeague(Program& p) {
  RunStep(p, "The era table", ZQLOAD::LoadEraTable);
  ZQLOAD::LoadSetup(p);  // reports its own failures, rules that are refused among them
  OpenRules(p);
  RunStep(p, "The teams", ZQLOAD::LoadAllTeams);
  RunStep(p, "The phrase tables", ZQLOAD::LoadPhraseTables);
  // The narrator's word translations: the table is filled once for the program's life.
  if (p.sound.Translations.empty()) ZqSoundSpeech::LoadTranslations(p);
  ZQLOAD::LoadCollegeList(p);
  dashboard::RequestRefresh(p);
  RunStep(p, "The players", [](Program& q) { LoadAllPlayers(q); });
}

void StartUp(Program& p, const StartupOptions& options) {
  InitializeProgram(p, options);
  LoadSettings(p, options.seed);
  LoadLeague(p);
}

int LoadAllPlayers(Program& p) {
  LeagueState& league = p.league;
  league.AllPlayers.assign(1, PlayerRecord{});
  league.AllPlayersCount = 0;
  if (p.folders.LeagueFolder.empty()) return 0;

  const std::string path = base::ResolveCase(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName));
  const std::uint64_t length = base::FileLength(path);
  // A last record one byte short (the record is 1499 bytes of its 1500-byte slot) still counts.
  const auto records = static_cast<std::int64_t>(
      std::floor(static_cast<double>(length) / static_cast<double>(kPlayerRecordLength) + 0.5));
  if (records <= 0) return 0;

  base::RecordFile file(path, kPlayerRecordLength);
  PlayerRecord record{};
  for (std::int64_t n = 1; n <= records && league.AllPlayersCount < kAllPlayersLimit; ++n) {
    file.readRecord(n, record);
    if (!InLeagueTable(record.TeamNumber)) continue;
    league.AllPlayers.push_back(record);
    league.AllPlayersCount = static_cast<int>(league.AllPlayers.size()) - 1;
  }
  return league.AllPlayersCount;
}

void BeginActivation(Program& p) {
  p.shell.TextureFile = kDefaultTextureFile;
  p.gameStart.ResumedGame = false;
}

std::string InternetLabelText(const ExchangeState& exchange) {
  std::string text;
  if (exchange.NetClientSide) text = "Connected To Internet Game Session";
  if (exchange.NetHostSide) text = "Hosting Internet Game Session";
  return text;
}

std::string LeagueLabelText(const Program& p) { return " " + p.folders.LeagueFolder + " "; }

void RunFirstRunSteps(Program& p, const FirstRunServices& services) {
  auto run = [](const std::function<void()>& service) {
    if (service) service();
  };
  SetupRecord& settings = p.settings.QXsetup;
  if (settings.PackagesOfferedMarker != 199) {
    run(services.UnzipLogos);
    // Stored before the question, so that it is asked once whatever the answer.
    settings.PackagesOfferedMarker = 199;
    ZQLOAD::SaveSetup(p);
    const std::string question = "Would you like to install court graphics and sound effects at this time?";
    if (p.prompts->AskYesNo(question, question)) {
      run(services.UnzipStadiums);
      run(services.UnzipSounds);
      p.prompts->Message("Installation complete!", "Installation complete!");
    }
  }
  if (settings.SeasonInstallMarker != 53) {
    run(services.ShowInstallForm);
    // Whatever was done in the window (an installation reloads the settings, so the field is taken anew).
    p.settings.QXsetup.SeasonInstallMarker = 53;
    ZQLOAD::SaveSetup(p);
  }
}

}  // namespace ZQMAINMENU
