#include "storage/rules_file.h"

#include <cstring>
#include <exception>
#include <string>

#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/records/rules_record.h"
#include "storage/records/team_record.h"
#include "storage/version_marker.h"

namespace ZQLOAD {
namespace {

// Step 2 must not change the team-foul steps' order: when step 2 is below step 1 it takes step 1's
// limit and penalty, then the same between steps 2 and 3.
void OrderFoulSteps(RulesRecord& r) {
  if (r.TeamFoulLimits[2] < r.TeamFoulLimits[1]) {
    r.TeamFoulLimits[2] = r.TeamFoulLimits[1];
    r.FoulPenalty[2] = r.FoulPenalty[1];
  }
  if (r.TeamFoulLimits[3] < r.TeamFoulLimits[2]) {
    r.TeamFoulLimits[3] = r.TeamFoulLimits[2];
    r.FoulPenalty[3] = r.FoulPenalty[2];
  }
}

// Orders the foul steps and writes the record into the folder's rules file as a whole-file rewrite.
void WriteRules(const std::string& folder, RulesRecord& rules) {
  OrderFoulSteps(rules);
  base::RewriteRecordFile(LeagueFilePath(folder, kRulesFileName), kRulesRecordLength, true,
                          [&](base::RecordFile& f) { f.writeRecord(1, rules); });
}

// Timeout defaults by season and team type.
void SetTimeoutDefaults(RulesRecord& r, int year, const std::string& type) {
  int s = year < 1940 ? 2018 : year;
  r.MediaTimeouts = s >= 1985 ? 1 : 0;
  if (type != "P" && type != "A") {
    r.TimeoutsRegulation = 4;
    r.TimeoutsLastPeriod = 3;
    r.TimeoutsLastThreeMinutes = 0;
    r.TimeoutsOvertime = 4;
    return;
  }
  struct Row {
    int from;
    std::uint8_t regulation, lastPeriod, lastThree, overtime;
  };
  static constexpr Row kRows[] = {
      {2017, 7, 4, 2, 2}, {2000, 7, 3, 4, 3}, {1984, 6, 3, 4, 3}, {1972, 6, 3, 4, 2}, {-32768, 6, 3, 2, 2}};
  for (const Row& row : kRows) {
    if (s >= row.from) {
      r.TimeoutsRegulation = row.regulation;
      r.TimeoutsLastPeriod = row.lastPeriod;
      r.TimeoutsLastThreeMinutes = row.lastThree;
      r.TimeoutsOvertime = row.overtime;
      return;
    }
  }
}

// The version groups and range rules of the league opening, in their order. `year` and `type` are the
// season year and team type of team 1.
void ApplyRuleDefaults(RulesRecord& r, int year, const std::string& type) {
  const bool college = type == "C";
  if (storage::UpgradeMarker(r.ReboundResetMarker, 99)) {
    r.ReboundReset = r.ShotClockSeconds;
    if (r.ReboundReset != 0) {
      if (r.PeriodsPerGame == 2 && year > 2018) r.ReboundReset = 10;
      if (r.PeriodsPerGame == 4 && year > 2017) r.ReboundReset = 14;
    }
  }
  if (storage::UpgradeMarker(r.PauseTeamsMarker, 77)) {
    for (int t = 1; t <= kLeagueTeams; ++t) r.PauseTeams[t] = 255;
    r.KeyPlayPauseTime = 0;
    r.PauseEndOfGame = 1;
    r.SkipPausesInBlowouts = 1;
    r.PauseEndOfPeriod = 0;
    r.PauseLastPeriodScore = 0;
    r.PauseLastPeriodTime = 0;
    for (std::uint8_t& reach : r.PausePlayerReaches) reach = 0;
    r.PauseDoubleDouble = 0;
    r.PauseTripleDouble = 0;
    r.PauseInjury = 0;
    r.PauseEjection = 0;
  }
  if (storage::UpgradeMarker(r.DraftEligibilityMarker, 33)) {
    r.DraftAgeMin = 0;
    r.DraftAgeMax = 99;
    r.DraftGamesMin = 0;
    r.DraftGamesMax = 999;
    r.DraftMinutesMin = 0;
    r.DraftMinutesMax = 9999;
    r.DraftYearMin = 0;
    r.DraftYearMax = 9999;
  }
  if (storage::UpgradeMarker(r.HideRealStatsMarker, 99)) r.HideRealStats = 0;
  if (storage::UpgradeMarker(r.RecapMarker, 99)) {
    r.RecapChoice1 = 0;
    r.RecapChoice3 = 0;
    r.RecapChoice2 = 1;
  }
  if (storage::UpgradeMarker(r.DurabilityMarker, 99)) r.UniversalDurability = 0;
  if (storage::UpgradeMarker(r.ScheduleFileMarker, 99)) r.ScheduleFile.set(kDefaultScheduleFileName);
  if (storage::UpgradeMarker(r.ExporterNameMarker, 99)) r.ExporterName.set("MyName");
  if (storage::UpgradeMarker(r.SpareRulesCheckMarker, 99)) r.SpareRulesCheck = 1;
  if (storage::UpgradeMarker(r.IllegalDefenseMarker, 111)) {
    r.IllegalDefense = 2;
    if (year <= 1970) {
      r.IllegalDefense = 0;
    } else if (year <= 1983) {
      r.IllegalDefense = 1;
    }
    if (college) r.IllegalDefense = 0;
  }
  if (storage::UpgradeMarker(r.LeagueLogoMarker, 99)) r.LeagueLogo.set(kDefaultLeagueLogo);
  for (FixedText<15>& name : r.DivisionNames) {
    if (std::memcmp(name.bytes, "Division", 8) == 0) name.clear();
  }
  if (storage::UpgradeMarker(r.PrePenaltyMarker, 1) && year > 1971) r.OneShotPrePenalty = 0;
  if (storage::UpgradeMarker(r.TemporaryInjuriesMarker, 199)) r.TemporaryInjuries = 2;
  if (storage::UpgradeMarker(r.SuspensionsMarker, 99)) r.Suspensions = 1;
  if (storage::UpgradeMarker(r.SalaryValueMarker, 199)) r.SalaryValue = 0;
  if (storage::UpgradeMarker(r.PlayAnalysisMarker, 99)) {
    r.PlayAnalysisOffenseTeam = 0;
    r.PlayAnalysisDefenseTeam = 0;
  }
  if (storage::UpgradeMarker(r.TickerMarker, 99)) r.ScoreTicker = 0;
  if (storage::UpgradeMarker(r.UsagePenaltiesMarker, 22)) {
    r.UsagePenalties = 0;
    for (int k = 1; k <= 3; ++k) {
      r.UsageGamesLevels[k] = static_cast<std::uint8_t>(10 * k);
      r.UsageMinutesLevels[k] = static_cast<std::uint8_t>(10 * k);
    }
    r.UsageGamesExemption = 75;
    r.UsageMinutesExemption = 30;
    r.MinutesPerGameExemption = 15;
  }
  for (int k = 1; k <= 2; ++k) {
    if (r.UsageGamesLevels[k + 1] < r.UsageGamesLevels[k]) r.UsageGamesLevels[k + 1] = r.UsageGamesLevels[k];
    if (r.UsageMinutesLevels[k + 1] < r.UsageMinutesLevels[k]) {
      r.UsageMinutesLevels[k + 1] = r.UsageMinutesLevels[k];
    }
  }
  if (storage::UpgradeMarker(r.DashboardStandingsMarker, 99)) r.DashboardStandings = 1;
  if (storage::UpgradeMarker(r.DisplayTenthsMarker, 99)) r.DisplayTenths = year < 1989 ? 0 : 1;
  if (storage::UpgradeMarker(r.ComputerMatchupsMarker, 11)) r.ComputerMatchups = 0;
  if (storage::UpgradeMarker(r.JumpBallMarker, 99)) r.JumpBallRule = r.MinutesPerPeriod > 12 ? 1 : 0;
  if (storage::UpgradeMarker(r.AllTimeRecordMarker, 99)) r.AllTimeRecords = 1;
  if (storage::UpgradeMarker(r.PrivatePhotoMarker, 99)) r.PrivatePhotoFolder = 0;
  if (storage::UpgradeMarker(r.FlagrantMarker, 22)) r.FlagrantFouls = (!college && year > 2008) ? 1 : 0;
  if (storage::UpgradeMarker(r.ReplayReviewsMarker, 33)) r.ReplayReviews = year > 2001 ? 1 : 0;
  if (storage::UpgradeMarker(r.OffensiveFoulMarker, 77)) {
    r.OffensiveFoulTeamFoul = ((r.PeriodsPerGame == 2 || college) && year > 1958) ? 1 : 0;
    r.OffensiveFoulOnePlusOne = 0;
    r.OffensiveFoulOneShot = (r.OffensiveFoulTeamFoul == 1 && year > 1958 && year <= 1989) ? 1 : 0;
  }
  if (storage::UpgradeMarker(r.PlayoffMarker, 99)) {
    r.PlayoffModule = 0;
    r.HasPlayoffModule = 0;
  }
  if (storage::UpgradeMarker(r.BackcourtThreeToMakeTwoMarker, 99)) {
    r.BackcourtThreeToMakeTwo = (year > 1953 && year < 1980) ? 1 : 0;
  }
  if (storage::UpgradeMarker(r.TwoToMakeOneMarker, 22)) r.TwoToMakeOne = year <= 1980 ? 1 : 0;
  if (storage::UpgradeMarker(r.AlternateRealityMarker, 99)) r.AlternateReality = 0;
  if (storage::UpgradeMarker(r.RosterLimitMarker, 199)) r.RosterLimit = year > 2017 ? 13 : 12;
  if (storage::UpgradeMarker(r.StandingsModeMarker, 99)) r.StandingsMode = r.PeriodsPerGame <= 2 ? 1 : 0;
  if (r.TraditionalPositions > 1) r.TraditionalPositions = 0;
  if (storage::UpgradeMarker(r.FilmsMarker, 99)) {
    r.FilmsComputerGames = 1;
    r.FilmsHumanGames = 1;
  }
  if (r.UseTransactionDates > 1) r.UseTransactionDates = 1;
  if (r.InjuryMode > 2) r.InjuryMode = 1;
  if (r.PeriodsPerGame == 0 || r.MinutesPerPeriod == 0) {
    r.PeriodsPerGame = 4;
    r.MinutesPerPeriod = 12;
    r.ThreePointShot = 1;
    r.TeamFoulLimits[1] = 5;
    r.FoulPenalty[1] = 2;
  }
  if (type == "P" && year == 2007 && r.TeamFoulLimits[1] > 5) {
    for (int k = 1; k <= 3; ++k) r.TeamFoulLimits[k] = 5;
  }
  OrderFoulSteps(r);
  if (storage::UpgradeMarker(r.TimeoutsMarker, 99)) SetTimeoutDefaults(r, year, type);
  if (r.TimeoutsLastPeriod > r.TimeoutsRegulation) r.TimeoutsLastPeriod = r.TimeoutsRegulation;
  const std::uint8_t twoPeriodDefault = r.PeriodsPerGame == 2 ? 2 : 1;
  if (r.TechnicalCountsAsFoul == 0 || r.TechnicalCountsAsFoul > 2) r.TechnicalCountsAsFoul = twoPeriodDefault;
  if (r.TechnicalFreeThrows == 0 || r.TechnicalFreeThrows > 2) r.TechnicalFreeThrows = twoPeriodDefault;
  if (storage::UpgradeMarker(r.GameEraMarker, 99)) r.GameEra = 0;
}

// The player photo folder of a league opened in `leagueFolder`; the league's own sub-folder is made
// when the rules ask for one (errors there are ignored).
std::string PhotoFolderFor(const Program& p, const std::string& leagueFolder, const RulesRecord& rules) {
  std::string photos = base::JoinPath(p.folders.DataRoot, kPlayerPhotosFolderName) + "/";
  if (rules.PrivatePhotoFolder == 1) {
    std::string name = base::LastComponent(leagueFolder);
    // Guard (d): a league folder named as ".." would make the data root the league's photo folder.
    if (name != "..") {
      photos += name + "/";
      if (!p.folders.DataRoot.empty()) base::EnsureFolder(photos);
    }
  }
  if (photos.back() != '/') photos += '/';
  return photos;
}

// Reads the rules of `folder` into LeagueRules, gives them their defaults by team 1's season and type,
// sets the schedule file name and the position labels, saves the rules and sets PhotoFolder, in that
// order: an error stops it where it happens, with the values set before it kept.
void OpenFolder(Program& p, const std::string& folder) {
  const TeamRecord& team1 = p.league.Teams[1];
  const std::string path = LeagueFilePath(folder, kRulesFileName);
  RulesRecord stored{};
  {
    base::RecordFile f(path, kRulesRecordLength);
    f.readRecord(1, stored);
  }
  RulesRecord& rules = p.league.LeagueRules;
  rules = stored;
  ApplyRuleDefaults(rules, team1.SeasonYear, team1.TeamType.str());
  p.league.ScheduleFileName = rules.ScheduleFile.trimmed();
  auto& positions = p.settings.PositionAbbrev;
  if (rules.TraditionalPositions == 1) {
    positions = {positions[0], "G", "G", "F", "F", "C"};
  } else {
    positions = {positions[0], "PG", "SG", "SF", "PF", "C"};
  }
  if (std::memcmp(&rules, &stored, sizeof stored) != 0) {
    WriteRules(folder, rules);
  } else {
    // The save writes back the bytes the file holds: in place, where they cannot tear and need no room,
    // and where a file that may not be written refuses them as it refuses any save.
    base::RecordFile f(path, kRulesRecordLength);
    f.writeRecord(1, rules);
  }
  p.folders.PhotoFolder = PhotoFolderFor(p, folder, rules);
}

// Reads team 1 of the league folder's team file, which the read creates empty when it is missing (its
// team 1 then reads as zeros); false when the folder or the file cannot be read or made.
bool ReadFirstTeam(const std::string& folder, TeamRecord& team1) {
  if (folder.empty()) return false;
  try {
    const std::string path = LeagueFilePath(folder, kTeamFileName);
    base::CreateIfMissing(path);
    base::RecordFile f(path, kTeamRecordLength);
    f.readRecord(1, team1);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::string ScheduleFileNameOf(const RulesRecord& rules) {
  std::string name = rules.ScheduleFile.trimmed();
  // Guard (d): a name that is not a bare file name would put the schedule outside the league folder, and
  // a blank one (a) names the folder itself, which opens as no file: both read as "Sked.skd".
  return base::IsBareFileName(name) ? name : std::string(kDefaultScheduleFileName);
}

void LoadRules(Program& p) {
  if (p.league.TeamImportInProgress == 1) return;

  // Kept (b): a procedure that a crash cut off halfway is undone before anything is read, so that the
  // league does not open holding a booking or save in some files and not in others. A journal that cannot be
  // put back whole is told to the user, who may open the league as it is; otherwise, or when the undo fails,
  // the error reaches the caller and the league is not opened.
  storage::RecoverLeagueJournal(p, p.folders.LeagueFolder);
  // So do the temporary copies that rewrites killed before their rename left behind (the draft files',
  // the schedule's, ...): the files they were to replace are whole.
  base::RemoveRewriteLeftovers(base::ResolveCase(p.folders.LeagueFolder));

  TeamRecord team1{};
  if (!ReadFirstTeam(p.folders.LeagueFolder, team1)) {
    // The league folder is missing (or its team file unreadable): the folder is made, and the open
    // league stays as it was.
    if (!p.folders.LeagueFolder.empty()) base::EnsureFolder(p.folders.LeagueFolder);
    return;
  }

  p.league.Teams[1] = team1;
  try {
    OpenFolder(p, p.folders.LeagueFolder);
  } catch (const std::exception&) {
    // The league's rules cannot be read or saved (a folder that may not be written included): the data
    // root becomes the league folder and its rules are opened instead. An error there reaches the caller.
    p.folders.LeagueFolder = p.folders.DataRoot;
    storage::RecoverLeagueJournal(p, p.folders.LeagueFolder);
    OpenFolder(p, p.folders.LeagueFolder);
  }
}

void SaveRules(Program& p) { WriteRules(p.folders.LeagueFolder, p.league.LeagueRules); }

void SetModernProRules(RulesRecord& r) {
  r.PeriodsPerGame = 4;
  r.MinutesPerPeriod = 12;
  r.OvertimeMinutes = 5;
  r.ThreePointShot = 1;
  r.ShotClockSeconds = 24;
  r.DisqualificationLevel = 6;
  r.GameEra = 0;
  for (int k = 1; k <= 3; ++k) {
    r.TeamFoulLimits[k] = 4;
    r.FoulPenalty[k] = 3;
  }
  r.PenaltyUnderTwoMinutes = 1;
}

}  // namespace ZQLOAD
