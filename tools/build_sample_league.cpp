// Builds the sample league the program ships, as the season package "ZQSampleLeague.zip": a new league
// of 30 teams in six divisions with random cities, 15 fictional players a team of mixed quality rated
// by the default ratings, and an 82-game computer schedule, made by the program's own new-league
// creation from a fixed seed; every team with an abbreviation of its own and every division with a name;
// then each team's depth chart, situational lineups and active roster within the league's limit, made by
// the program's own coaching tools. Every file and its time in the package are the same on every machine.
//
// Usage: build_sample_league <shipped data folder> <package path>
// The shipped data folder holds the era file and the fictional name lists.
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "base/numtext.h"
#include "base/package_zip.h"
#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "exchange/folders/new_league.h"
#include "league/transactions/league_tools.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "folders/program_folders.h"
#include "storage/era_file.h"
#include "storage/records/rules_record.h"
#include "storage/records/team_record.h"
#include "storage/rules_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kSeed = 20191022;
constexpr const char* kLeagueName = "Sample League";
// The names of the six divisions: the first three form one conference, the last three the other. The
// cities are drawn at random, so the names say nothing of where the teams play.
constexpr const char* kDivisionNames[] = {"Harbor", "Frontier", "Heartland", "Canyon", "Lakeshore", "Timber"};
// The time every member of the package carries: 1 October 2019, 12:00 UTC.
constexpr std::time_t kPackageTime = 1569931200;

// The abbreviations a team may take besides the first three characters of its name: the initials of its
// words ("New York" NY), then its first letter followed by two later letters of its name, in order.
std::vector<std::string> OtherAbbreviations(const std::string& name) {
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  std::vector<std::string> choices;
  std::string initials;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (letter(name[i]) && (i == 0 || name[i - 1] == ' ')) initials += name[i];
  }
  if (initials.size() >= 2) choices.push_back(numtext::UCase(initials.substr(0, 3)));
  if (name.empty() || !letter(name[0])) return choices;
  std::string later;
  for (std::size_t i = 1; i < name.size(); ++i) {
    if (letter(name[i])) later += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  }
  for (std::size_t i = 0; i < later.size(); ++i) {
    for (std::size_t j = i + 1; j < later.size(); ++j)
      choices.push_back(std::string{name[0], later[i], later[j]});
  }
  return choices;
}

// The new-league creation abbreviates a team by the first three characters of its name, which two cities
// of the league may share (New York and New Orleans). A team keeps its abbreviation when no other team
// holds it; the teams that share one take, in slot order, the first of their other abbreviations that no
// team holds. Letter case does not tell abbreviations apart.
bool GiveEveryTeamItsOwnAbbreviation(Program& p) {
  ZQLOAD::LoadAllTeams(p);
  const auto team = [&p](int t) -> TeamRecord& { return p.league.Teams[static_cast<std::size_t>(t)]; };
  std::map<std::string, int> holders;
  for (int t = 1; t <= kLeagueTeams; ++t)
    if (team(t).InUse == 1) ++holders[numtext::UCase(team(t).Abbreviation.trimmed())];
  std::set<std::string> taken;
  for (const auto& [abbreviation, count] : holders)
    if (count == 1) taken.insert(abbreviation);
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (team(t).InUse != 1 || holders[numtext::UCase(team(t).Abbreviation.trimmed())] == 1) continue;
    bool given = false;
    for (const std::string& choice : OtherAbbreviations(team(t).City.trimmed())) {
      if (!taken.insert(numtext::UCase(choice)).second) continue;
      team(t).Abbreviation.set(choice);
      given = true;
      break;
    }
    if (!given) return false;
  }
  ZQLOAD::SaveAllTeams(p);
  return true;
}

int Fail(const std::string& why) {
  std::fprintf(stderr, "build_sample_league: %s\n", why.c_str());
  return 1;
}

int Build(const std::string& dataFolder, const std::string& packagePath) {
  // Member times are stored as local times: the package is written in UTC wherever it is built.
  ::setenv("TZ", "UTC", 1);
  ::tzset();

  const fs::path home = fs::temp_directory_path() / ("rdd-sample-league-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home);
  struct RemoveHome {
    fs::path path;
    ~RemoveHome() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  } removeHome{home};

  Program p;
  auto prompts = std::make_unique<base::ScriptedPrompts>();
  base::ScriptedPrompts& shown = *prompts;
  p.prompts = std::move(prompts);
  ZQMAINMENU::SetUpFolders(p, home.string(), dataFolder);
  ZQMAINMENU::InstallShippedData(p);
  ZQLOAD::LoadSetup(p);
  ZQLOAD::LoadEraTable(p);
  p.rng.seed(kSeed);

  ZQCREATEBLANKLEAGUE::NewLeagueRequest request;
  request.folderText = kLeagueName;
  request.yearPosition = 2019 - 1920;
  request.divisions = static_cast<int>(std::size(kDivisionNames));  // "6 Divisions"
  request.teamsPerDivision = 5;                                     // "5 Teams"
  request.randomCities = true;
  request.quantityText = "450";
  request.position = 0;     // "Mixed Positions"
  request.quality = 3;      // "Veteran/Rookie Mix"
  request.maxPerTeam = 15;  // "15"
  request.generateSchedule = true;
  const bool created = ZQCREATEBLANKLEAGUE::CreateLeague(p, request);
  if (!created) {
    for (const base::ScriptedPrompts::Shown& s : shown.shown) Fail(s.kind + ": " + s.text);
    return Fail("the league could not be created");
  }
  if (!GiveEveryTeamItsOwnAbbreviation(p)) return Fail("a team has no abbreviation of its own");

  // The rules of a modern pro season, opened afresh as a league of its teams' season opens them, so that
  // every default the opening gives by season (the roster limit, the timeouts, the offensive rebound
  // reset, tenths on the clock and the others) is that of 2019; then the divisions' names.
  RulesRecord rules{};
  rules.LeagueName = p.league.LeagueRules.LeagueName;
  rules.InjuryMode = p.league.LeagueRules.InjuryMode;
  ZQLOAD::SetModernProRules(rules);
  p.league.LeagueRules = rules;
  const std::string folder = p.folders.LeagueFolder;
  ZQLOAD::SaveRules(p);
  ZQLOAD::LoadRules(p);
  if (p.folders.LeagueFolder != folder) return Fail("the league's rules cannot be opened");
  ZQLOAD::SetModernProRules(p.league.LeagueRules);
  for (int d = 1; d <= request.divisions; ++d)
    p.league.LeagueRules.DivisionNames[d].set(kDivisionNames[d - 1]);
  ZQLOAD::SaveRules(p);

  // Every team's depth chart and situational lineups as the computer makes them, and its active players
  // chosen by the computer general manager up to the league's roster limit, through the league tools'
  // coaching tools.
  ZQLEAGUETOOLS::CoachingToolChoices coaching;
  coaching.ComputerDepth = true;
  coaching.ComputerSpecialtyLineups = true;
  coaching.SetAllRostersToLeagueLimit = true;
  shown.shown.clear();
  ZQLEAGUETOOLS::CoachingTools(p, coaching);
  if (shown.Messages() != std::vector<std::string>{"Coaching Tools Complete!"}) {
    for (const base::ScriptedPrompts::Shown& s : shown.shown) Fail(s.kind + ": " + s.text);
    return Fail("the coaching tools did not complete");
  }

  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(p.folders.LeagueFolder)) {
    if (!entry.is_regular_file()) continue;
    const std::string path = entry.path().string();
    const struct utimbuf times { kPackageTime, kPackageTime };
    if (::utime(path.c_str(), &times) != 0) return Fail("cannot set the time of " + path);
    files.push_back(path);
  }
  std::sort(files.begin(), files.end());
  if (const std::string problem = package_zip::WritePackage(packagePath, files); !problem.empty()) {
    return Fail(problem);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: build_sample_league <shipped data folder> <package path>");
  try {
    return Build(argv[1], argv[2]);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}
