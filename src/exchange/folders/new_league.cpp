#include "exchange/folders/new_league.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "league/fiction/create_players.h"
#include "league/fiction/create_request.h"
#include "league/schedule/schedule_generator.h"
#include "league/schedule/schedule_save.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/random_number.h"
#include "storage/records/player_record.h"
#include "storage/records/rules_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQCREATEBLANKLEAGUE {

namespace {

namespace fs = std::filesystem;

constexpr const char* kInvalidChoice = "Invalid Choice!";
// The year, quantity and per-team lists are those of the create fictional players window.
constexpr int kFirstYear = ZqCreateFictionalPlayer::kFirstListYear;
constexpr int kLastYear = ZqCreateFictionalPlayer::kLastListYear;
constexpr int kMaxDivisions = 8;
constexpr int kMaxTeamsPerDivision = 10;
constexpr int kMaxQuantity = ZqCreateFictionalPlayer::kMaxQuantity;
constexpr int kMaxPerTeam = 30;
// The city draw gives up on chance after this many passes for one team and takes the first usable city.
constexpr int kCityDrawPasses = 100000;

bool HoldsAFile(const std::string& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) return true;
  return false;
}

// Creates the file `name` of the folder empty, or cuts an existing one to length 0.
void EmptyFile(const std::string& folder, const std::string& name) {
  const std::string path = base::ResolveCase(base::JoinPath(folder, name));
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw base::FileError("cannot create " + path);
}

bool UsableCity(const Program& p, const std::vector<bool>& used, int city) {
  if (city < 1 || city > p.fiction.FictionCityCount) return false;
  if (static_cast<std::size_t>(city) >= used.size() || used[static_cast<std::size_t>(city)]) return false;
  return numtext::CharCount(numtext::Trim(p.fiction.FictionCities.at(static_cast<std::size_t>(city)))) >= 3;
}

int UsableCityCount(const Program& p) {
  const std::vector<bool> none(static_cast<std::size_t>(p.fiction.FictionCityCount) + 1, false);
  int count = 0;
  for (int c = 1; c <= p.fiction.FictionCityCount; ++c) count += UsableCity(p, none, c) ? 1 : 0;
  return count;
}

// Why the player choices cannot make the league's players ("" when they can): checked once the teams
// are built, which a refusal leaves standing.
std::string PlayerChoiceProblem(const NewLeagueRequest& r) {
  if (r.position < 0) return "Please Select A Position!";
  if (r.quality < 0) return "Please Select A Player Quality!";
  if (numtext::Val(r.quantityText) > kMaxQuantity)
    return "The Maximum Quantity Of Players To Create Is 5000!";
  return "";
}

// Why the choices cannot make a league ("" when they can), with the title to show.
std::string RequestProblem(const Program& p, const NewLeagueRequest& r) {
  const std::string trimmed = numtext::Trim(r.folderText);
  if (trimmed.empty()) return "You Must Specify A Folder Name!";
  if (!base::IsBareFileName(r.folderText)) return "\"" + r.folderText + "\" Is Not A Valid Folder Name!";
  if (r.yearPosition < 0 || r.yearPosition > kLastYear - kFirstYear) return "Please Select A Year!";
  if (r.divisions < 0 || r.divisions > kMaxDivisions) return "Please Select A Number Of Divisions!";
  if (r.teamsPerDivision < 0 || r.teamsPerDivision > kMaxTeamsPerDivision)
    return "Please Select A Number Of Teams Per Division!";
  if (r.position > 5) return "Please Select A Position!";
  if (r.quality > 3) return "Please Select A Player Quality!";
  if (numtext::Val(r.quantityText) < 0) return "Please Select A Quantity!";
  if (r.maxPerTeam < 0 || r.maxPerTeam > kMaxPerTeam) return "Please Select A Maximum Per Team!";
  const int teams = r.divisions * r.teamsPerDivision;
  if (r.randomCities && RandomCitiesOffered(p) && UsableCityCount(p) < teams)
    return "The City List Holds Too Few Names For " + std::to_string(teams) + " Teams!";
  return "";
}

// Builds the teams in passes: the first team of every division, then the second of every division, and
// so on, each in the lowest free slot of its division.
void BuildTeams(Program& p, const NewLeagueRequest& r, std::vector<bool>& usedCities) {
  const bool cities = r.randomCities && RandomCitiesOffered(p);
  int number = 0;
  for (int t = 1; t <= r.teamsPerDivision; ++t) {
    for (int d = 1; d <= r.divisions; ++d) {
      int slot = 0;
      for (int s = 1; s <= kLeagueTeams && slot == 0; ++s)
        if (p.league.TeamDivision[static_cast<std::size_t>(s)] == d &&
            p.league.Teams[static_cast<std::size_t>(s)].InUse == 0)
          slot = s;
      if (slot == 0) continue;
      ++number;
      const std::string name = cities ? DrawCity(p, usedCities) : "Team " + std::to_string(number);
      TeamRecord& team = p.league.Teams[static_cast<std::size_t>(slot)];
      team.InUse = 1;
      team.City.set(name);
      team.Nickname.set(name);
      team.Abbreviation.set(name.substr(0, 3));
      team.SeasonYear = static_cast<std::int16_t>(kFirstYear + r.yearPosition);
      team.AbbreviationMarker = 37;  // the abbreviation is set: the team loader keeps it
    }
  }
}

// Loads each team in use into slot 1, gives it its colours and saves it with its game plan and daily
// lineups.
void ColourTeams(Program& p) {
  for (int slot = 1; slot <= kLeagueTeams; ++slot) {
    if (p.league.Teams[static_cast<std::size_t>(slot)].InUse != 1) continue;
    p.teamSlots.SlotTeam[TeamSlot{1}] = static_cast<std::int16_t>(slot);
    ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, slot);
    TeamRecord& team = p.league.Teams[static_cast<std::size_t>(slot)];
    team.HomeForeColor = DrawTeamColor(p);
    team.HomeBackColor = numtext::RGB(255, 255, 255);
    team.RoadBackColor = team.HomeForeColor;
    team.RoadForeColor = team.HomeBackColor;
    team.ThirdColor = 0;
    ZQLOADTEAM::SaveTeam(p, TeamSlot{1}, slot);
  }
}

// The window's own rule fields.
void SetWindowRules(RulesRecord& rules, const NewLeagueRequest& r) {
  rules.LeagueName.set(r.folderText);
  rules.PeriodsPerGame = 4;
  rules.MinutesPerPeriod = 12;
  rules.StandingsMode = 0;  // "Total Record"
  rules.InjuryMode = 1;     // "In Game"
}

void ClearLeagueInMemory(Program& p) {
  LeagueState& L = p.league;
  std::fill(L.Results.begin(), L.Results.end(), ScheduleGameRecord{});
  std::fill(L.Schedule.begin(), L.Schedule.end(), ScheduleGameRecord{});
  std::fill(L.Teams.begin(), L.Teams.end(), TeamRecord{});
  L.ScheduleCount = 0;
  L.ResultCount = 0;
  std::fill(p.league.AllPlayers.begin(), p.league.AllPlayers.end(), PlayerRecord{});
  p.league.AllPlayersCount = 0;
  std::fill(p.teamSlots.TeamPlayers.begin(), p.teamSlots.TeamPlayers.end(), PlayerRecord{});
}

// Everything after the checks: throws base::FileError (or a file system error) when a file cannot be
// made or written.
// False when a player choice is refused: the league stands as far as it was built, without players and
// schedule.
bool Build(Program& p, const NewLeagueRequest& r, const std::string& folder) {
  // Open the new folder as the league; the settings keep it as the last league.
  p.folders.LeagueFolder = folder;
  ZQLOAD::SaveSetup(p);
  ZQLOAD::LoadSetup(p);
  p.folders.LeagueFolder = folder;

  // The schedule file the folder's rules name, as they were opened.
  const std::string namedSchedule = ZQLOAD::ScheduleFileNameOf(p.league.LeagueRules);
  ClearLeagueInMemory(p);
  // The new league plays the season chosen for its teams: the schedule's season year is that season.
  p.league.SeasonYear = kFirstYear + r.yearPosition;
  // The league files start empty; every other file of the folder stays as it is.
  for (const std::string& name : {std::string(kPlayerFileName), std::string(kTeamFileName), namedSchedule,
                                  std::string(kRulesFileName), std::string(kResultsFileName)})
    EmptyFile(folder, name);
  ZQLOAD::LoadRules(p);
  if (p.folders.LeagueFolder != folder) throw base::FileError("cannot open the league in " + folder);
  // Kept (e): the schedule the new rules name, and its copy, would otherwise show an old league's games
  // in the blank league.
  EmptyFile(folder, ZQLOAD::ScheduleFileNameOf(p.league.LeagueRules));
  EmptyFile(folder, kScheduleCopyFileName);

  SetWindowRules(p.league.LeagueRules, r);
  ZQLOAD::SaveRules(p);
  ZQLOAD::LoadAllTeams(p);
  dashboard::RequestRefresh(p);

  std::vector<bool> usedCities(static_cast<std::size_t>(std::max<int>(p.fiction.FictionCityCount, 0)) + 1,
                               false);
  if (r.divisions > 0 && r.teamsPerDivision > 0) BuildTeams(p, r, usedCities);
  ZQLOAD::SaveAllTeams(p);
  ZQLOAD::ComputeTeamTables(p);
  ColourTeams(p);
  dashboard::RequestRefresh(p);
  // The fictional players are created for the free agents' team left current.
  ZQLOADTEAM::LeaveCurrentTeam(p, kFreeAgentTeam);
  if (const std::string problem = PlayerChoiceProblem(r); !problem.empty()) {
    p.prompts->Message(problem, kInvalidChoice);
    return false;
  }

  FictionState& f = p.fiction;
  f.FictionQuantity = static_cast<std::int16_t>(numtext::Val(r.quantityText));
  f.FictionYear = static_cast<std::int16_t>(kFirstYear + r.yearPosition);
  f.FictionPosition = static_cast<std::int16_t>(r.position);
  f.FictionChosenPosition = static_cast<std::int16_t>(r.position);
  f.FictionQuality = static_cast<std::int16_t>(r.quality);
  f.FictionRosterLimit = static_cast<std::int16_t>(r.maxPerTeam);
  // Set for the players and the schedule made here, and left set: the schedule editor's generate
  // command clears it before its own run.
  f.NewLeagueBatch = true;
  if (f.FictionQuantity > 0) ZqFictionTools::CreateFictionalPlayers(p);
  ZQLOADTEAM::LeaveCurrentTeam(p, kFreeAgentTeam);

  if (r.generateSchedule) GenerateNewLeagueSchedule(p);
  return true;
}

}  // namespace

std::vector<std::string> YearEntries() { return ZqCreateFictionalPlayer::YearEntries(); }

std::vector<std::string> DivisionEntries() {
  std::vector<std::string> out{"None", "1 Division"};
  for (int d = 2; d <= kMaxDivisions; ++d) out.push_back(std::to_string(d) + " Divisions");
  return out;
}

std::vector<std::string> TeamsPerDivisionEntries() {
  std::vector<std::string> out{"None", "1 Team"};
  for (int t = 2; t <= kMaxTeamsPerDivision; ++t) out.push_back(std::to_string(t) + " Teams");
  return out;
}

std::vector<std::string> QuantityEntries() {
  std::vector<std::string> out{"None"};
  for (std::string& n : ZqCreateFictionalPlayer::QuantityEntries()) out.push_back(std::move(n));
  return out;
}

std::vector<std::string> MaxAssignEntries() { return ZqCreateFictionalPlayer::LimitEntries(); }

bool RandomCitiesOffered(const Program& p) { return p.fiction.FictionCityCount >= 10; }

std::string SeasonsFolderLabel(const Program& p) { return base::JoinPath(p.folders.SeasonsFolder, ""); }

std::string DrawCity(Program& p, std::vector<bool>& used) {
  // The bounds of the seven draws: the draw that picks the range (1 = hit), and the range.
  struct Step {
    std::int16_t odds;
    std::int16_t range;
  };
  const Step steps[] = {{20, 20}, {200, 50}, {1000, 100}, {3000, 200}, {5000, 300}, {20000, 0}};
  for (int pass = 0; pass < kCityDrawPasses; ++pass) {
    int city = ZQLOAD::RandomWhole(p, 5);
    for (const Step& s : steps) {
      if (ZQLOAD::RandomWhole(p, s.odds) != 1) continue;
      city = ZQLOAD::RandomWhole(p, s.range != 0 ? s.range : p.fiction.FictionCityCount);
    }
    if (UsableCity(p, used, city)) {
      used[static_cast<std::size_t>(city)] = true;
      return numtext::Trim(p.fiction.FictionCities.at(static_cast<std::size_t>(city)));
    }
  }
  for (int city = 1; city <= p.fiction.FictionCityCount; ++city) {
    if (!UsableCity(p, used, city)) continue;
    used[static_cast<std::size_t>(city)] = true;
    return numtext::Trim(p.fiction.FictionCities.at(static_cast<std::size_t>(city)));
  }
  return "";
}

int DrawTeamColor(Program& p) {
  int red = 0, green = 0, blue = 0;
  do {
    red = ZQLOAD::RandomWhole(p, 256) - 1;
    green = ZQLOAD::RandomWhole(p, 256) - 1;
    blue = ZQLOAD::RandomWhole(p, 256) - 1;
  } while ((red > 200 && green > 200) || (red > 200 && blue > 200) || (blue > 200 && green > 200));
  return numtext::RGB(red, green, blue);
}

void GenerateNewLeagueSchedule(Program& p) {
  // The generator runs quietly while the league is built: its games stay in the table, written here.
  p.scheduleGenerator.GamesPerTeam = 82;
  p.scheduleGenerator.DivisionalGames = 2;
  const ZQCOMPUTERSCHEDULE::GeneratorStart october30{1, 29};
  ZQCOMPUTERSCHEDULE::COMPUTERGENERATESCHEDULE(p, october30);
  // The generator leaves the games without a year and the sorted save writes them as they are: they
  // take the league's season year, as the schedule save stamps it.
  for (int g = 1; g <= p.league.ScheduleCount; ++g)
    p.league.Schedule[static_cast<std::size_t>(g)].SeasonYear = numtext::ToInt16(p.league.SeasonYear);
  ZQSCHEDULE::UnloadSortedSchedule(p);
}

bool CreateLeague(Program& p, const NewLeagueRequest& r) {
  if (const std::string problem = RequestProblem(p, r); !problem.empty()) {
    p.prompts->Message(problem, kInvalidChoice);
    return false;
  }

  // The new league's folder keeps its closing separator, also as the league folder.
  const std::string folder = base::JoinPath(base::JoinPath(p.folders.SeasonsFolder, r.folderText), "");
  const std::string& shown = folder;
  if (HoldsAFile(folder)) {
    if (!p.prompts->AskYesNoStop(shown + "\r\r" + "Already Exists!" + "\r\r" + "Overwrite Teams And Players?",
                                 kInvalidChoice))
      return false;
    if (!p.prompts->AskYesNoStop(shown + "\r\r" + "Already Exists!" + "\r\r" + "Please Confirm!" + "\r\r" +
                                     "WARNING: Overwrite Teams And Players?",
                                 kInvalidChoice))
      return false;
  }
  if (!base::EnsureFolder(folder)) {
    p.prompts->Message("The Folder " + shown + " Could Not Be Created!", "Create New League");
    return false;
  }
  try {
    if (!Build(p, r, folder)) return false;
  } catch (const std::exception& e) {
    p.prompts->Message(std::string("The League Could Not Be Created: ") + e.what(), "Create New League");
    return false;
  }
  p.prompts->Message(numtext::UCase(r.folderText) + " Created!", "New League Folder Created!");
  return true;
}

}  // namespace ZQCREATEBLANKLEAGUE
