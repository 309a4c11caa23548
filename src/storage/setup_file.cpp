#include "storage/setup_file.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "base/cp1252.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/fiction_name_lists.h"
#include "storage/injury_names.h"
#include "storage/rules_file.h"
#include "storage/stat_names.h"
#include "storage/version_marker.h"

namespace ZQLOAD {
namespace {

// A settings file of at most this many bytes is recreated.
constexpr std::uint64_t kShortestSetupFile = 1000;

std::string SetupFilePath(const Program& p) {
  return base::JoinPath(p.folders.ProgramFolder, kSetupFileName);
}

// Writes the file anew as 30000 blanks and a line end, in one whole-file write.
void RecreateSetupFile(const std::string& path) {
  std::string blanks(kSetupRecordLength, ' ');
  blanks += "\r\n";
  base::RewriteRecordFile(path, blanks.size(), false,
                          [&](base::RecordFile& file) { file.write(1, blanks.data(), blanks.size()); });
}

// Reads record 1 (bytes past the end of the file read as zeros). The file is opened for reading only, so
// that settings in a read-only program folder are still used.
void ReadSetupRecord(const std::string& path, SetupRecord& record) {
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  std::ifstream in(base::ResolveCase(path), std::ios::binary);
  if (!in) throw base::FileError("cannot open " + path);
  in.read(reinterpret_cast<char*>(&record), sizeof record);
  if (in.bad()) throw base::FileError("cannot read " + path);
}

// A record with these values is thrown away and the file recreated.
bool OutOfRange(const SetupRecord& r) {
  return r.NarratorSpeed > 20 || r.StandingsConference[0] > 1 || r.StandingsConference[1] > 1;
}

// Reads record 1 into QXsetup, recreating the file when it is missing, short or out of range. When the
// file work fails the user is told, QXsetup holds what a recreated file would give (all blanks) and the
// result is false.
bool ReadSettings(Program& p) {
  SetupRecord& s = p.settings.QXsetup;
  const std::string path = SetupFilePath(p);
  try {
    if (base::FileLength(path) <= kShortestSetupFile) RecreateSetupFile(path);
    ReadSetupRecord(path, s);
    if (OutOfRange(s)) {
      // Read once more from the new file; those values are not tested again.
      RecreateSetupFile(path);
      ReadSetupRecord(path, s);
    }
    return true;
  } catch (const std::exception& e) {
    std::memset(static_cast<void*>(&s), ' ', sizeof s);
    p.prompts->Message("The settings file \"" + path + "\" could not be read or created (" + e.what() +
                           "). The program goes on with default settings.",
                       "Settings");
    return false;
  }
}

// Writes QXsetup as record 1; the bytes of the slot behind the record keep what they held. A file that
// holds the record already is not written.
bool WriteSettings(Program& p, bool tellUser) {
  const std::string path = SetupFilePath(p);
  try {
    const SetupRecord& s = p.settings.QXsetup;
    if (base::FileLength(path) >= sizeof s) {
      SetupRecord stored;
      ReadSetupRecord(path, stored);
      if (std::memcmp(&stored, &s, sizeof s) == 0) return true;
    }
    base::RewriteRecordFile(path, kSetupRecordLength, true,
                            [&](base::RecordFile& file) { file.writeRecord(1, s); });
    return true;
  } catch (const std::exception& e) {
    if (tellUser) {
      p.prompts->Message("The settings file \"" + path + "\" could not be written (" + e.what() +
                             "). Changes to the settings will not be kept.",
                         "Settings");
    }
    return false;
  }
}

// The text kept as the last league folder: the folder as it is, unless the 200 Windows-1252 characters
// of the field cannot hold it (a long path, or characters Windows-1252 lacks); a folder inside the data
// root is then kept in the stored form "\veltro-data\basketball\...", which the load
// places under the data root again.
// Kept (b): cut to 200 characters, or with "?" for a character Windows-1252 lacks, the stored folder
// would no longer name the league folder.
std::string StoredLeagueFolder(const Program& p, const std::string& folder) {
  const std::string raw = base::Utf8ToCp1252(folder);
  if (raw.size() <= sizeof(SetupRecord::LastLeagueFolder) && base::Cp1252ToUtf8(raw) == folder) return folder;
  namespace fs = std::filesystem;
  const fs::path relative =
      fs::path(folder).lexically_normal().lexically_relative(fs::path(p.folders.DataRoot).lexically_normal());
  if (relative.empty() || *relative.begin() == "..") return folder;
  std::string stored = "\\veltro-data\\basketball";
  for (const fs::path& part : relative) {
    if (part != "." && !part.empty()) stored += "\\" + part.string();
  }
  return stored;
}

// Sets both elements (half court / full court, or the two displays) of a pair.
void SetPair(FieldArray<std::uint8_t, 0, 1>& pair, std::uint8_t first, std::uint8_t second) {
  pair[0] = first;
  pair[1] = second;
}

void FillPlayCallPercent(SetupRecord& s, std::uint8_t value) {
  for (int period = 1; period <= 5; ++period) {
    for (int band = 1; band <= 3; ++band) s.PlayCallPercent(period, band) = value;
  }
}

// The screen width in pixels, read anew each time it is needed.
float ScreenWidth(const Program& p) { return static_cast<float>(p.prompts->ScreenWidth()); }

// Game-screen roster grid: [0] half court, [1] full court.
void RosterGridDefaults(SetupRecord& s, float width) {
  s.RosterGridFontSize[0] = 2;
  s.RosterGridFontSize[1] = 2;
  const int half = 0;
  for (auto* column :
       {&s.RosterGridPosition, &s.RosterGridFatigue, &s.RosterGridMinutes, &s.RosterGridRebounds,
        &s.RosterGridAssists, &s.RosterGridFouls, &s.RosterGridPoints}) {
    (*column)[half] = 1;
  }
  for (auto* column : {&s.RosterGridFieldGoals, &s.RosterGridThrees, &s.RosterGridFreeThrows,
                       &s.RosterGridSteals, &s.RosterGridBlocks, &s.RosterGridTurnovers}) {
    (*column)[half] = 0;
  }
  if (width > 1900) s.RosterGridFieldGoals[half] = 1;
  if (width < 1100) {
    s.RosterGridFontSize[half] = 3;
    for (auto* column : {&s.RosterGridRebounds, &s.RosterGridAssists, &s.RosterGridFouls, &s.RosterGridPoints,
                         &s.RosterGridFieldGoals, &s.RosterGridFreeThrows}) {
      (*column)[half] = 0;
    }
  }
  const int full = 1;
  for (auto* column : {&s.RosterGridPosition, &s.RosterGridFatigue, &s.RosterGridRebounds,
                       &s.RosterGridAssists, &s.RosterGridFouls, &s.RosterGridPoints}) {
    (*column)[full] = 1;
  }
  for (auto* column :
       {&s.RosterGridMinutes, &s.RosterGridFieldGoals, &s.RosterGridThrees, &s.RosterGridFreeThrows,
        &s.RosterGridSteals, &s.RosterGridBlocks, &s.RosterGridTurnovers}) {
    (*column)[full] = 0;
  }
  if (width < 1100) {
    for (auto* column : {&s.RosterGridRebounds, &s.RosterGridAssists, &s.RosterGridFouls, &s.RosterGridPoints,
                         &s.RosterGridFieldGoals, &s.RosterGridFreeThrows}) {
      (*column)[full] = 0;
    }
  }
}

// Main-window dashboard font size and leader lists.
void DashboardDefaults(SetupRecord& s, float width) {
  s.DashboardFontSize = 8;
  if (width > 1900) {
    s.DashboardFontSize = 10;
  } else if (width > 1700) {
    s.DashboardFontSize = 9;
  } else if (width >= 1100 && width < 1300) {
    s.DashboardFontSize = 9;
  }
  if (s.DashboardFontSize > 10) s.DashboardFontSize = 10;
  if (width > 1900) {
    s.DashboardScoringLeaders = 2;
    s.DashboardSecondaryLeaders = 1;
    s.DashboardTeamLeaders = 2;
  } else if (width > 1700) {
    s.DashboardScoringLeaders = 1;
    s.DashboardSecondaryLeaders = 1;
    s.DashboardTeamLeaders = 1;
  } else {
    s.DashboardScoringLeaders = 1;
    s.DashboardSecondaryLeaders = 0;
    s.DashboardTeamLeaders = 0;
  }
}

// The version groups and range checks of the record just read, in their order.
void ApplyDefaults(Program& p) {
  SetupRecord& s = p.settings.QXsetup;

  if (s.RecapFileType > 1) s.RecapFileType = 0;
  if (storage::UpgradeMarker(s.IconColorMarker, 99)) s.IconColor = 0;
  if (storage::UpgradeMarker(s.StandingsNameMarker, 99)) s.StandingsTeamName = 0;
  if (storage::UpgradeMarker(s.ChalkboardMarker, 133)) {
    s.VideoChalkboard = 1;
    s.ChalkboardSpeed = 10;
    s.ChalkboardMorphSpeed = 2;
    s.ChalkboardPauseAfterPlay = 1;
    s.FullCourtGreenBall = 1;
  }
  if (storage::UpgradeMarker(s.FullCourtIconMarker, 155)) {
    SetPair(s.FullCourtIcon, 3, 3);
    SetPair(s.FullCourtIconBackup, 0, 0);
  }
  if (storage::UpgradeMarker(s.AnthemMarker, 99)) s.NationalAnthem = 1;
  if (storage::UpgradeMarker(s.RosterDisplayMarker, 99)) s.RosterDisplayOption = 1;
  if (storage::UpgradeMarker(s.StarPopupMarker, 99)) {
    s.StarPopupLeft = 0;
    s.StarPopupTop = 0;
    s.NotablesPause = 3;
  }
  if (storage::UpgradeMarker(s.AutoBoxMarker, 99)) s.AutoBoxAfterGame = 1;
  if (storage::UpgradeMarker(s.ArenaIconMarker, 199)) s.ArenaIcon = 1;
  if (storage::UpgradeMarker(s.DefensePhotosMarker, 199)) {
    s.DefensePhotosJumpBall = 1;
    s.DefensePhotosDeadBalls = 0;
  }
  if (storage::UpgradeMarker(s.EncyclopediaMaxMarker, 77)) s.EncyclopediaMaxRecords = 3;
  if (s.AutoPlayTab > 2) s.AutoPlayTab = 0;
  if (s.BallSpeed > 20) s.BallSpeed = 0;
  if (storage::UpgradeMarker(s.RosterPhotosMarker, 111)) s.RosterPhotos = 1;
  if (storage::UpgradeMarker(s.NameLengthMarker, 111)) SetPair(s.NameLength, 12, 12);
  if (storage::UpgradeMarker(s.UniformPhotoMarker, 123)) s.UniformInsteadOfPhoto = 0;
  if (storage::UpgradeMarker(s.HalfCourtGreenBallMarker, 99)) s.HalfCourtGreenBall = 1;
  if (storage::UpgradeMarker(s.BenchScreenMarker, 111)) {
    s.BenchScreenAlways = 0;
    s.BenchScreenTiredPlayers = 0;
    s.BenchScreenStartOfPeriod = 1;
    s.BenchScreenLastPeriod = 0;
    s.BenchScreenLastTwoMinutes = 1;
  }
  if (storage::UpgradeMarker(s.AdditionalStatsMarker, 99)) s.AdditionalStats = 2;
  if (storage::UpgradeMarker(s.BackcourtDisplayMarker, 99)) {
    s.BackcourtDisplay[0] = 0;
    s.BackcourtDisplay[1] = 2;
  }
  if (storage::UpgradeMarker(s.GenericPhotoMarker, 111)) s.UseGenericPhoto = 0;
  if (storage::UpgradeMarker(s.RosterColorsMarker, 99)) s.RosterDisplayColors = 1;
  if (storage::UpgradeMarker(s.SpareDisplayFlagMarker, 99)) s.SpareDisplayFlag = 1;
  if (storage::UpgradeMarker(s.PlayerCardMarker, 111)) {
    s.PlayerCardHistorySeasons = 0;
    s.PlayerCardEncyclopedia = 1;
  }
  if (storage::UpgradeMarker(s.DefensivePositioningMarker, 66)) s.DefensivePositioning = 0;
  if (storage::UpgradeMarker(s.CourtSizeMarker, 99)) s.CourtSize = 1;
  if (storage::UpgradeMarker(s.DescriptionUsageMarker, 111)) s.DescriptionUsage = 2;
  if (storage::UpgradeMarker(s.VoiceMarker, 0)) s.NarratorVoice = 0;
  if (storage::UpgradeMarker(s.FavoriteTeamMarker, 187)) s.FavoriteTeam = 0;
  if (storage::UpgradeMarker(s.RosterSortMarker, 123)) {
    s.RosterTab = 0;
    for (int c = 0; c <= 15; ++c) {
      s.RosterSortColumnA[c] = 1;
      s.RosterSortColumnB[c] = 1;
    }
  }
  if (storage::UpgradeMarker(s.NarratorMarker, 123)) {
    s.NarratorFouls = 0;
    s.NarratorLineupChanges = 0;
    s.NarratorStartingLineups = 1;
    s.NarratorQuarterScores = 0;
    s.NarratorMisc = 0;
    s.NarratorScoring = 0;
    s.NarratorFullPbp = 0;
    s.NarratorSpareFlag = 0;
    s.NarratorSpeed = 10;
    s.NarratorOn = 1;
    s.NarratorVolume = 100;
  }
  if (storage::UpgradeMarker(s.PlayerViewSortMarker, 99)) {
    for (int layout = 1; layout <= 100; ++layout) {
      s.PlayerViewSortColumn[layout] = 1;
      s.PlayerViewSortOrder[layout] = 2;
    }
  }
  if (storage::UpgradeMarker(s.PbpLineupsMarker, 33)) s.PbpStartingLineups = 1;
  if (storage::UpgradeMarker(s.StandingsColumnsMarker, 55)) {
    for (auto* column :
         {&s.StandingsHomeRoad, &s.StandingsDivision, &s.StandingsConference, &s.StandingsRebAstGame,
          &s.StandingsStlBlkToGame, &s.StandingsPtsGame, &s.StandingsPts100}) {
      SetPair(*column, 1, 1);
    }
    // The first display starts without the per-100, per-game detail and conference columns.
    s.StandingsPts100[0] = 0;
    s.StandingsRebAstGame[0] = 0;
    s.StandingsStlBlkToGame[0] = 0;
    s.StandingsConference[0] = 0;
  }
  if (storage::UpgradeMarker(s.PhotoSizeMarker, 111)) SetPair(s.PhotoSize, 0, 0);
  if (storage::UpgradeMarker(s.PlayerFontSizeMarker, 111)) SetPair(s.PlayerFontSize, 2, 2);
  if (storage::UpgradeMarker(s.GameScreenTabMarker, 99)) s.GameScreenTab = 3;
  if (storage::UpgradeMarker(s.GameLogSortMarker, 123)) s.GameLogSortOrder = 0;
  if (storage::UpgradeMarker(s.LockDisplayMarker, 99)) s.LockPlayerDisplayLocations = 0;
  if (storage::UpgradeMarker(s.PlayCallPercentMarker, 99)) {
    FillPlayCallPercent(s, 2);
    for (int period : {4, 5}) s.PlayCallPercent(period, 2) = 5;
    for (int period : {2, 4, 5}) s.PlayCallPercent(period, 3) = 10;
    s.PlayCallPercent(4, 1) = 3;
    s.PlayCallPercent(5, 1) = 10;
    s.PlayCallPercent(5, 2) = 10;
  }
  if (storage::UpgradeMarker(s.CourtDisplayMarker, 25)) {
    s.CourtDisplay = 0;
    s.PlayCallListChoice = 1;
  }
  if (storage::UpgradeMarker(s.RosterGridMarker, 33)) RosterGridDefaults(s, ScreenWidth(p));
  if (storage::UpgradeMarker(s.DashboardLayoutMarker, 211)) DashboardDefaults(s, ScreenWidth(p));
  if (storage::UpgradeMarker(s.GameStatsInPbpMarker, 22)) s.GameStatsInPbp = 1;
  for (std::uint8_t* flag :
       {&s.SubWhenTired, &s.SubWhenInFoulTrouble, &s.UseRotationGrid, &s.DisplayTeamRatings}) {
    if (*flag > 1) *flag = 1;
  }
  if (storage::UpgradeMarker(s.ReportOutputMarker, 99)) {
    s.ReportOutput = 1;
    s.BoxReportOutput = 0;
  }
  if (storage::UpgradeMarker(s.FirstRunLayoutMarker, 123)) {
    // The program's current directory is the program folder.
    s.LastLeagueFolder.set(StoredLeagueFolder(p, p.folders.ProgramFolder));
    s.LeaderLayout = 1;
    s.PlayerViewLayout = 1;
    FillPlayCallPercent(s, 3);
    for (int period : {2, 4, 5}) s.PlayCallPercent(period, 3) = 10;
  }
  if (storage::UpgradeMarker(s.ReportFontMarker, 99)) s.ReportViewerFontSize = 12;
  if (storage::UpgradeMarker(s.PbpSpeedMarker, 111)) {
    s.PbpResultIcons = 1;
    s.PlayByPlaySpeed = 25;
  }
  if (storage::UpgradeMarker(s.BoxOptionsMarker, 123)) {
    s.BoxPlusMinus = 1;
    s.BoxGameScore = 1;
    s.BoxScoringPlays = 1;
  }

  if (s.PlayByPlaySpeed < 0 || s.PlayByPlaySpeed > 100) s.PlayByPlaySpeed = 20;
  if (s.PauseBetweenPlays < 0) s.PauseBetweenPlays = 0;
  if (s.PauseBetweenPlays > 10) s.PauseBetweenPlays = 3;
  if (s.PlayCallHelp == 0) s.PlayCallHelp = 1;
  if (s.WatchComputerGames > 1) s.WatchComputerGames = 0;
  if (s.PbpStyle > 1) s.PbpStyle = 0;

  // The league folder: the stored last league folder, converted when it is in the stored form
  // (backslashes, a drive letter); the current directory, which is the program folder, when it is blank,
  // and the folder a relative path starts from.
  const std::string stored = s.LastLeagueFolder.rtrimmed();
  std::string folder = stored.empty() ? "" : base::ConvertStoredPath(stored, p.folders.DataRoot);
  if (!folder.empty() && folder.front() != '/') folder = base::JoinPath(p.folders.ProgramFolder, folder);
  p.folders.LeagueFolder = folder.empty() ? p.folders.ProgramFolder : folder;

  if (storage::UpgradeMarker(s.DraftOptionsMarker, 33)) {
    s.DraftDisplay = 0;
    s.DraftMinimum = 0;
    s.DraftPosition = 0;
    s.DraftSalary = 0;
    s.DraftSpareFlag = 0;
    s.DraftTendex = 0;
    s.DraftPer = 0;
    s.DraftRating = 1;
  }
  if (s.CurrentEncyclopedia < 1 || s.CurrentEncyclopedia > 10) s.CurrentEncyclopedia = 1;
  if (storage::UpgradeMarker(s.EncNamesMarker, 44)) {
    s.EncName[1].set("ZQencyclopedia");
    for (int n = 2; n <= 10; ++n) s.EncName[n].set("ZQencyclopedia " + std::to_string(n));
  }
  if (storage::UpgradeMarker(s.PbpDisplayMarker, 22)) {
    s.PbpFontSize = 2;
    s.PbpFontBold = 1;
    s.BallMovement = 1;
    s.BallSpeed = 10;
  }
  if (storage::UpgradeMarker(s.SoundMarker, 99)) {
    s.SoundEffects = 1;
    s.VolumeCrowd = 50;
    s.VolumeAction = 100;
    s.VolumeWhistle = 100;
    s.VolumeHorn = 100;
  }
}

void FillNameTables(SettingsState& st) {
  st.RatingWords = {"",     "Very Poor", "Poor",      "Fair",     "Below Average", "Average", "Above Average",
                    "Good", "Very Good", "Excellent", "Excellent"};
  st.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
  st.PositionNames = {"", "Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center"};
}

// Writes `codes` into columns first, first + 1, ... of a layout.
template <class Column>
void PutColumns(Column column, int first, std::initializer_list<int> codes) {
  int c = first;
  for (int code : codes) column(c++) = static_cast<std::int16_t>(code);
}

// Writes the codes from, from + 1, ... into columns first..last of a layout.
template <class Column>
void PutRun(Column column, int first, int last, int from) {
  for (int c = first; c <= last; ++c) column(c) = static_cast<std::int16_t>(from + c - first);
}

// The custom leader-report layouts: user layouts repaired, built-in layouts 1..7 rewritten.
void LeaderLayouts(SetupRecord& s) {
  for (int layout = 7; layout <= 50; ++layout) {
    FixedText<20>& name = s.LeaderLayoutNames[layout];
    if (numtext::CharCount(name.trimmed()) < 3) name.set("Custom");
    for (int c = 2; c <= 45; ++c) {
      auto code = s.LeaderLayoutColumns(layout, c);
      if (code < 0 || code > 300) code = 0;
    }
  }
  auto layout = [&s](int n) { return [&s, n](int c) { return s.LeaderLayoutColumns(n, c); }; };
  s.LeaderLayoutNames[1].set("Basic");
  PutColumns(layout(1), 1,
             {1,  3,  45, 4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 30,
              31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 0,  0,  0,  0,  0,  0,  0});
  s.LeaderLayoutNames[2].set("Per Game");
  PutRun(layout(2), 1, 20, 30);
  s.LeaderLayoutNames[3].set("Per 48 Minutes");
  s.LeaderLayoutColumns(3, 1) = 65;
  PutRun(layout(3), 2, 20, 51);
  s.LeaderLayoutNames[4].set("At Home");
  PutRun(layout(4), 1, 20, 90);
  s.LeaderLayoutNames[5].set("On Road");
  PutRun(layout(5), 1, 20, 110);
  s.LeaderLayoutNames[6].set("High Games");
  PutRun(layout(6), 1, 20, 70);
  s.LeaderLayoutNames[7].set("Shooting");
  PutRun(layout(7), 1, 20, 140);
}

// The built-in player database view layouts 1..11, rewritten on every load.
void PlayerViewLayouts(SetupRecord& s) {
  for (int n = 1; n <= 7; ++n) {
    for (int c = 1; c <= 21; ++c) s.PlayerViewLayoutColumns(n, c) = 0;
  }
  auto layout = [&s](int n) { return [&s, n](int c) { return s.PlayerViewLayoutColumns(n, c); }; };
  s.PlayerViewLayoutNames[1].set("Expanded");
  PutColumns(layout(1), 1, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 13, 16, 17, 18, 19, 20, 21, 22, 45});
  s.PlayerViewLayoutNames[2].set("Basic");
  PutColumns(layout(2), 1, {1, 3, 6, 9, 12, 13, 16, 17, 18, 19, 20, 22, 45});
  s.PlayerViewLayoutNames[3].set("Per Game");
  PutRun(layout(3), 1, 16, 30);
  s.PlayerViewLayoutNames[4].set("Per 48 Minutes");
  PutRun(layout(4), 1, 15, 51);
  s.PlayerViewLayoutNames[5].set("Home Games");
  PutRun(layout(5), 1, 20, 90);
  s.PlayerViewLayoutNames[6].set("Road Games");
  PutRun(layout(6), 1, 20, 110);
  s.PlayerViewLayoutNames[7].set("High Games");
  PutRun(layout(7), 1, 16, 70);
  s.PlayerViewLayoutNames[8].set("Shooting");
  PutRun(layout(8), 1, 20, 140);
  s.PlayerViewLayoutNames[9].set("Salary");
  s.PlayerViewLayoutColumns(9, 1) = 265;
  s.PlayerViewLayoutColumns(9, 2) = 300;
  s.PlayerViewLayoutNames[10].set("Ratings");
  for (int c = 1; c <= 25; ++c) s.PlayerViewLayoutColumns(10, c) = 0;
  PutRun(layout(10), 1, 9, 200);
  PutRun(layout(10), 10, 13, 210);
  s.PlayerViewLayoutNames[11].set("Real Vs Replay");
  for (int c = 1; c <= 25; ++c) s.PlayerViewLayoutColumns(11, c) = 0;
  PutRun(layout(11), 1, 20, 301);
}

// Share of the two pro conferences by season: 0.5 unless the season has its own value.
void FillConferenceBalance(SettingsState& st) {
  static constexpr double kFrom1950[] = {
      0.482, 0.527, 0.45,  0.456, 0.542, 0.569, 0.576, 0.625, 0.604, 0.708,  // 1950-1959
      0.525, 0.608, 0.551, 0.557, 0.605, 0.62,  0.591, 0.611, 0.591, 0.575,  // 1960-1969
      0.395, 0.368, 0.465, 0.455, 0.528, 0.559, 0.468, 0.45,  0.444, 0.512,  // 1970-1979
      0.557, 0.538, 0.527, 0.538, 0.542, 0.534, 0.553, 0.549, 0.596, 0.456,  // 1980-1989
      0.467, 0.497, 0.525, 0.467, 0.434, 0.51,  0.576, 0.579, 0.548, 0.46,   // 1990-1999
      0.383, 0.448, 0.405, 0.367, 0.431, 0.44,  0.429, 0.427, 0.513, 0.453,  // 2000-2009
      0.42,  0.422, 0.418, 0.369, 0.369, 0.369, 0.369, 0.369, 0.389,         // 2010-2018
  };
  st.ConferenceBalance.fill(0.5);
  int season = 1950;
  for (double value : kFrom1950) st.ConferenceBalance[season++] = value;
}

}  // namespace

void LoadSetup(Program& p) {
  SettingsState& st = p.settings;
  SetupRecord& s = st.QXsetup;

  st.DefaultSeasonYear = 2020;
  LoadInjuryNames(p);
  ZqFictionTools::LoadFictionNameLists(p);

  const bool fileOk = ReadSettings(p);
  ApplyDefaults(p);
  FillNameTables(st);

  try {
    LoadRules(p);
  } catch (const std::exception& e) {
    // Kept (a): an error of the league opening handed on from here would end the start-up; it is told and
    // the load goes on. The rules in memory stay those of the league opened before.
    p.prompts->Message(
        "The league in the folder \"" + p.folders.LeagueFolder + "\" could not be opened (" + e.what() + ").",
        "Settings");
  }
  LoadStatNames(p);

  for (int period = 1; period <= 5; ++period) {
    for (int band = 1; band <= 3; ++band) {
      if (s.PlayCallPercent(period, band) > 10) s.PlayCallPercent(period, band) = 10;
    }
  }
  LeaderLayouts(s);
  if (s.LeaderTeam > 36) s.LeaderTeam = 0;
  for (int layout = 1; layout <= 50; ++layout) {
    if (s.LeaderSubChoice[layout] > 10) s.LeaderSubChoice[layout] = 1;
  }
  PlayerViewLayouts(s);
  FillConferenceBalance(st);

  // The save copies LeagueFolder as the last league folder. A file that could not be read was reported
  // already; a failing write is not reported a second time.
  s.LastLeagueFolder.set(StoredLeagueFolder(p, p.folders.LeagueFolder));
  WriteSettings(p, fileOk);
}

void SaveSetup(Program& p) {
  p.settings.QXsetup.LastLeagueFolder.set(StoredLeagueFolder(p, p.folders.LeagueFolder));
  WriteSettings(p, true);
}

void WriteSetupAsHeld(Program& p) { WriteSettings(p, true); }

}  // namespace ZQLOAD
