// The settings file "ZqSetup2020.dat" and the settings record QXsetup.
#pragma once

struct Program;

namespace ZQLOAD {

// Reads the settings file of the program folder into p.settings.QXsetup (recreating it as blanks when it is
// missing, at most 1000 bytes long, or holds an out-of-range narrator speed or conference column), gives
// every newer group of fields its defaults, sets p.folders.LeagueFolder from the stored last league folder
// (the program folder, the current directory, when that is blank), fills the injury, rating, position and
// statistic name tables, the fictional name lists and ConferenceBalance, opens the league (LoadRules),
// rebuilds the built-in report layouts and writes the settings back (a file that holds them already is not
// written). A settings file that cannot be created, read or written is reported to the user and the program
// goes on with the settings in memory.
void LoadSetup(Program& p);

// Copies p.folders.LeagueFolder into QXsetup.LastLeagueFolder and writes QXsetup as record 1 of the
// settings file (the rest of the 30000-byte slot keeps what it held; a file that holds the record already
// is not written). A league folder inside the data root that the 200 Windows-1252 characters of the field
// cannot hold is kept in the stored form ("\veltro-data\basketball\Seasons\..."), which the load places
// under the data root again. A failure is reported to the user.
void SaveSetup(Program& p);
// Writes QXsetup as record 1 of the settings file as it stands, LastLeagueFolder included (the rest of
// the slot keeps what it held; a file that holds the record already is not written). A failure is
// reported to the user.
void WriteSetupAsHeld(Program& p);

}  // namespace ZQLOAD
