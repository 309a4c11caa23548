// The program's start-up and the main window's activation, as far as they run without windows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct Program;
struct ExchangeState;

namespace ZQMAINMENU {

// What the start-up needs from outside the program.
struct StartupOptions {
  std::string home;               // the home folder (HomeFolder())
  std::string shippedDataFolder;  // the program's own data files, copied into the program folder
  std::uint32_t seed = 1;         // seed of the random generator (base::StartupSeed())
  std::string makerFolder;        // the maker's first folder (MakerFolderSetting()); empty on users' machines
  std::string makerToolsFolder{};  // the maker's second folder (MakerToolsFolderSetting()); empty likewise
};

// When the window object is created: sets up and creates the folders (a folder that cannot be made is
// passed over without a word; the loading steps tell their own failures), installs the missing shipped
// data files, restores a short phrase file and removes the staging folders that killed season
// installations left.
void InitializeProgram(Program& p, const StartupOptions& options);

// The first loading steps: seeds the random generator and reads the settings, which also open the
// league they name.
void LoadSettings(Program& p, std::uint32_t seed);

// The later loading steps, in this order: the era table, the settings again, the league (rules), all
// teams, the phrase tables and the colleges list; then NewsRefresh is set and the league-wide player
// table. A step that fails with a file error is reported to the user and the next step still runs. The
// phrase file is restored from "TrnqPbp" only when the window object is created
// (InitializeProgram): on a first start the phrase loader writes "TrnqPbp", and the next start restores
// the phrase file from it.
void LoadLeague(Program& p);

// InitializeProgram, LoadSettings and LoadLeague in order: the whole start-up without the window.
void StartUp(Program& p, const StartupOptions& options);

// When the phrase file "ZQpbp.ZQp" of the program folder is shorter than 1,000 bytes and "TrnqPbp" is
// longer than 50,000 bytes, the latter is copied over the former (whatever phrase file the settings
// name); returns whether it was. A copy that fails leaves the phrase file as it was.
bool RestoreDefaultPhraseFile(const Program& p);

// The league-wide player table: every record of the league's player file "ZQPLAYER" whose team number
// is 1..720 or 999 is copied, in file order, into p.league.AllPlayers from entry 1 on (entry 0 unused),
// and p.league.AllPlayersCount is their number. The file holds floor(length / 1500 + 0.5) records; a
// missing file counts as empty and is not created. The table takes at most kAllPlayersLimit players;
// the rest of the file is passed over. File errors raise base::FileError with the table empty.
int LoadAllPlayers(Program& p);

// The first activation steps that need no window: TextureFile = "BasketballTexture.jpg", and no game is
// being resumed any more (GameStartState::ResumedGame cleared).
void BeginActivation(Program& p);

// Caption of the internet label: "Hosting Internet Game Session" while hosting, else "Connected To
// Internet Game Session" while joined, else empty (the label is shown only when it is longer than three
// characters).
std::string InternetLabelText(const ExchangeState& exchange);

// Caption of the league label: the league folder with one blank on each side.
std::string LeagueLabelText(const Program& p);

// The services of the first-run steps. Each belongs to a subsystem of its own; one that is not given
// does nothing.
struct FirstRunServices {
  std::function<void()> UnzipLogos;       // unpacks the logo package
  std::function<void()> UnzipStadiums;    // unpacks the court package
  std::function<void()> UnzipSounds;      // unpacks the sound package
  std::function<void()> ShowInstallForm;  // the season installation window, modal
};

// The first-run steps of an activation. While the settings' packages marker is not 199: unpacks the
// logos, stores 199 and writes the settings, then asks whether to install courts and sounds and on Yes
// unpacks both and tells "Installation complete!". While the season installation marker is not 53:
// shows the installation window, then stores 53 and writes the settings.
void RunFirstRunSteps(Program& p, const FirstRunServices& services);

}  // namespace ZQMAINMENU
