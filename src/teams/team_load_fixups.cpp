#include "teams/team_load_fixups.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/numtext.h"
#include "base/record_file.h"
#include "engine/computer_game_plan.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/team_record.h"
#include "storage/version_marker.h"
#include "teams/team_loader.h"

namespace ZQLOADTEAM {
namespace {

// The arena picture a team shows until it names one of its own.
constexpr const char* kDefaultArenaPicture = "Arena.jpg";

// The value of the game plan's marker once its computer-matchups switch was cleared.
constexpr std::uint8_t kComputerMatchupsCleared = 11;

// The name's characters other than blanks.
std::string WithoutBlanks(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// --- team record steps ---

void TypeLetters(TeamRecord& t) {
  const std::string type = t.TeamType.str();
  if (type != "P" && type != "C" && type != "A" && type != "O") {
    if (type == "D") t.DraftFlag = "D";
    t.TeamType = "P";
  }
  const std::string draft = t.DraftFlag.str();
  if (draft != "S" && draft != "D") t.DraftFlag = "S";
  const std::string sex = t.Sex.str();
  if (sex != "M" && sex != "W") t.Sex = "M";
  if (t.TeamType.str() == "O") t.DraftFlag = "S";
}

void Anthem(TeamRecord& t) {
  if (!storage::UpgradeMarker(t.AnthemMarker, 199)) return;
  t.Anthem = 0;
  static constexpr std::array<std::string_view, 8> kCanadian = {
      "Canada", "Toronto", "Montreal", "Ottawa", "Winnipeg", "Alberta", "Vancouver", "Calgary"};
  const std::string city = t.City.trimmed();
  if (std::find(kCanadian.begin(), kCanadian.end(), city) != kCanadian.end()) t.Anthem = 1;
}

void OpponentTeamReboundsCheck(TeamRecord& t, int games) {
  if (t.OpponentTeamRebounds > 2000) t.OpponentTeamRebounds = 0;
  // Kept (a): games + 1 is 0 for damaged counters (wins + losses = -1), and the division would fail;
  // the value cannot be right then and is cleared.
  const double perGame = games + 1 != 0 ? t.OpponentTeamRebounds / static_cast<double>(games + 1) : 31.0;
  if (perGame > 30) t.OpponentTeamRebounds = 0;
  if (games == 0) t.OpponentTeamRebounds = 0;
}

// Characters that would break a picture file name built from the city.
bool IsCityBreaker(char c) { return c == '/' || c == '\\' || c == '+' || c == '*' || c == '?'; }

void CityName(TeamRecord& t) {
  const std::string city = t.City.trimmed();
  if (city == "Kansas City/Omaha" || city == "Kansas City\\Omaha") {
    t.City = "Kansas City-Omaha";
    t.Nickname = "Kansas City-Omaha";
    t.Abbreviation = "KCO";
    return;
  }
  const std::string field = t.City.str();
  if (std::none_of(field.begin(), field.end(), IsCityBreaker)) return;
  std::string rebuilt;
  for (char c : field) {
    if (!IsCityBreaker(c)) rebuilt += c;
  }
  t.City = rebuilt;
  t.Nickname = rebuilt;
}

void CoachAndArena(TeamRecord& t, std::span<const CoachArenaDefault> coachArena) {
  const std::string city = t.City.trimmed();
  for (const CoachArenaDefault& d : coachArena) {
    if (city == d.City && t.SeasonYear == d.SeasonYear && t.Coach.trimmed().empty()) {
      t.Coach = d.Coach;
      t.ArenaName = d.ArenaName;
    }
  }
}

void CourtPictures(Program& p, int team, TeamRecord& t) {
  if (storage::UpgradeMarker(t.FullCourtMarker, 111)) AssignFullCourtImage(p, team);
  if (t.HalfCourtMarker != 11) AssignHalfCourtImage(p, team);
  t.HalfCourtMarker = 11;
}

// --- game plan steps ---

// The 17 "least..most" settings (levels 0..4), one element per plan 0..10.
std::array<FieldArray<std::uint8_t, 0, 10>*, 17> StrategySettings(GamePlanRecord& g) {
  return {&g.CoverageOff,        &g.CoverageLoose,     &g.CoverageTight, &g.CoverageDeny, &g.CoverageFoul,
          &g.PressTrap,          &g.InsideHelp,        &g.OutsideHelp,   &g.UseZones,     &g.DoubleTeams,
          &g.FastbreakPlay,      &g.DrivePlay,         &g.InsidePlay,    &g.OutsidePlay,  &g.ThreePlay,
          &g.OffenseCrashBoards, &g.DefenseCrashBoards};
}

void PictureNames(GamePlanRecord& g, const TeamRecord& t) {
  const std::string city = t.City.trimmed();
  if (storage::UpgradeMarker(g.PlanMarker5, 99)) {
    g.UniformPictures[1] = "Uni-Road-" + city + ".jpg";
    g.UniformPictures[2] = "Uni-Home-" + city + ".jpg";
  }
  if (storage::UpgradeMarker(g.PlanMarker6, 99)) {
    g.UseDailyLineups = 0;
    g.ActivateAdditionalPlayers = 1;
  }
  if (storage::UpgradeMarker(g.PlanMarker4, 99)) g.CoachPicture = t.Coach.trimmed() + ".jpg";
}

void Settings(GamePlanRecord& g) {
  if (g.PlanMarker3 != 99 || g.OverallPace > 4) {
    g.PlanMarker3 = 99;
    g.OverallPace = 2;
  }
  // The computer-matchups switch is cleared once, behind a marker of its own value.
  if (storage::UpgradeMarker(g.PlanMarker2, kComputerMatchupsCleared)) g.ComputerMatchups = 0;
  if (storage::UpgradeMarker(g.PlanMarker1, 99)) {
    for (int plan = 0; plan < kPlanCount; ++plan) {
      g.FastbreakPlay[plan] = 2;
      g.DrivePlay[plan] = 2;
      g.InsidePlay[plan] = 2;
      g.OutsidePlay[plan] = 2;
      g.ThreePlay[plan] = 2;
    }
  }
  // The byte behind the defensive crash-boards setting marks its one-time reset.
  if (storage::UpgradeMarker(g.Reserved3774, 99)) {
    for (int plan = 0; plan < kPlanCount; ++plan) g.DefenseCrashBoards[plan] = 2;
  }
  // The settings are levels 0 (least) to 4 (most): a value above that is repaired to the middle.
  for (FieldArray<std::uint8_t, 0, 10>* setting : StrategySettings(g)) {
    for (int plan = 0; plan < kPlanCount; ++plan) {
      if ((*setting)[plan] > 4) (*setting)[plan] = 2;
    }
  }
}

bool IsPictureType(const std::string& trimmedName) {
  static constexpr std::array<std::string_view, 5> kTypes = {"WMF", "BMP", "JPG", "GIF", "JPE"};
  const std::string last3 = numtext::UCase(numtext::Right(trimmedName, 3));
  return std::find(kTypes.begin(), kTypes.end(), last3) != kTypes.end();
}

void LogoFile(TeamRecord& t) {
  const std::string city = t.City.trimmed();
  const std::string cityLogo = city + ".jpg";
  if (!IsPictureType(t.LogoFile.trimmed())) t.LogoFile = cityLogo;
  if (t.LogoFile.trimmed().find('/') != std::string::npos) t.LogoFile = cityLogo;
  if (t.LogoMarker != 99 && t.SeasonYear >= 2016) {
    t.LogoMarker = 99;
    t.LogoFile = cityLogo;
    struct FixedLogo {
      std::string_view city, logo;
    };
    static constexpr std::array<FixedLogo, 7> kFixedLogos = {{{"Los Angeles L", "LosAngelesL.jpg"},
                                                              {"Los Angeles C", "LosAngelesC.jpg"},
                                                              {"San Antonio", "SanAntonio.jpg"},
                                                              {"Oklahoma City", "OklahomaCity.jpg"},
                                                              {"New York", "NewYorkK.jpg"},
                                                              {"Golden State", "GoldenState.jpg"},
                                                              {"New Orleans", "NewOrleans.jpg"}}};
    for (const FixedLogo& f : kFixedLogos) {
      if (city == f.city) t.LogoFile = f.logo;
    }
  }
}

}  // namespace

std::span<const CoachArenaDefault> BuiltInCoachArenaDefaults() { return {}; }

void FixUpTeamRecord(Program& p, int team, std::span<const CoachArenaDefault> coachArena) {
  TeamRecord& t = p.league.Teams.at(static_cast<std::size_t>(team));
  auto games = [&t] { return t.Wins + t.Losses; };

  if (storage::UpgradeMarker(t.AbbreviationMarker, 37)) AssignAbbreviationAndColors(p, team);
  TypeLetters(t);
  Anthem(t);
  if (storage::UpgradeMarker(t.TeamCountsMarker, 99)) {
    t.TeamTurnovers[1] = 0;
    t.TeamTurnovers[2] = 0;
    t.OpponentTeamRebounds = 0;
  }
  OpponentTeamReboundsCheck(t, games());
  if (storage::UpgradeMarker(t.ArenaPictureMarker, 99)) t.ArenaPicture = kDefaultArenaPicture;
  if (t.RealRecordMarker != 99 || t.RealWins > 120 || t.RealLosses > 120) {
    t.RealRecordMarker = 99;
    t.RealWins = 0;
    t.RealLosses = 0;
  }
  CityName(t);
  if (storage::UpgradeMarker(t.SplitRecordsMarker, 99)) {
    t.SplitRecords.fill(WonLostPair{});
  }
  if (storage::UpgradeMarker(t.TimeZoneMarker, 99)) AssignTimeZone(p, team);
  if (storage::UpgradeMarker(t.ArenaMarker, 123)) t.ArenaName = t.ArenaNameOld.str();
  if (storage::UpgradeMarker(t.ConferenceMarker, 99)) {
    t.ConferenceWins = t.DivisionWins;
    t.ConferenceLosses = t.DivisionLosses;
    t.HomeWins = 0;
    t.HomeLosses = 0;
  }
  if (t.ShotTypeMarker != 99 || games() == 0) {
    t.ShotTypeMarker = 99;
    for (int kind = 1; kind <= 9; ++kind) {
      t.ShotAttempts[kind] = 0;
      t.ShotsMade[kind] = 0;
    }
  }
  if (games() == 0) {
    t.NeutralWins = 0;
    t.NeutralLosses = 0;
    t.HomeWins = 0;
    t.HomeLosses = 0;
    t.DivisionWins = 0;
    t.DivisionLosses = 0;
    t.Streak = 0;
  }
  if (storage::UpgradeMarker(t.LastTenMarker, 99)) {
    for (int game = 1; game <= 10; ++game) t.LastTen[game] = " ";
  }
  if (storage::UpgradeMarker(t.HighsLowsMarker, 33)) {
    for (int pair = 1; pair <= 14; ++pair) {
      t.Highs[pair] = TeamHighLow{};
      t.Lows[pair] = TeamHighLow{};
    }
  }
  CoachAndArena(t, coachArena);
  if (games() == 0) t.PossessionCountsMarker = 99;
  for (int period = 1; period <= 10; ++period) {
    for (Side side : kSides) {
      const int points = t.PeriodPoints(period, SideNumber(side));
      if (points > 4000 || points < 0) t.PeriodPoints(period, SideNumber(side)) = 0;
    }
  }
  if (t.Nickname.trimmed().empty()) t.Nickname = t.City.str();
  CourtPictures(p, team, t);
  if (t.TeamType.str() == "P" && t.SeasonYear == 2013 && storage::UpgradeMarker(t.CourtPictureMarker, 99)) {
    t.HalfCourtPicture = "VLT-Court-" + WithoutBlanks(t.City.trimmed()) + "14.jpg";
  }
  if (t.RoadForeColor == t.RoadBackColor) {
    t.RoadForeColor = t.HomeForeColor;
    t.RoadBackColor = t.HomeBackColor;
  }
}

void LoadGamePlan(Program& p, LoadedSlot at) {
  const int team = at.team;
  {
    base::RollbackJournal* journal = storage::LeagueFolderJournal(p);
    base::RecordFile file(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kGamePlanFileName),
                          kGamePlanRecordLength, journal);
    // The plan's 12 KB are most often as the team's last save left them.
    GamePlanRecord& plan = p.teamSlots.GamePlans.at(static_cast<std::size_t>(team));
    storage::ReadSlotUnlessHeld(file, journal, team, &plan, sizeof plan);
  }
  FixUpGamePlan(p, at);
}

void FixUpGamePlan(Program& p, LoadedSlot at) {
  const auto team = static_cast<std::size_t>(at.team);
  GamePlanRecord& g = p.teamSlots.GamePlans.at(team);
  TeamRecord& t = p.league.Teams.at(team);

  if (storage::UpgradeMarker(g.PlanMarker7, 99)) {
    for (FixedText<3>& aka : g.AlsoKnownAs) aka.clear();
  }
  PictureNames(g, t);
  Settings(g);
  if (t.GamePlanMarker != 9) {
    ZQcomputerCoach::GenerateGamePlan(p, at.slot, at.team);
    t.GamePlanMarker = 9;
  }
  LogoFile(t);
}

}  // namespace ZQLOADTEAM
