#include "league/draft/new_draft_league.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <string_view>
#include <utility>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "league/tools/statistics_zeroing.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/random_number.h"
#include "storage/rules_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"

namespace ZqCreateNewDraftLeague {

namespace {

constexpr int kFirstYear = 1920;
constexpr int kLastYear = 2050;

// Whether a typed year holds a number at its start (blanks, a sign and a point may come first).
bool StartsWithNumber(const std::string& text) {
  std::string_view t = numtext::LTrimView(text);
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
  if (!t.empty() && t.front() == '.') t.remove_prefix(1);
  return !t.empty() && t.front() >= '0' && t.front() <= '9';
}

// Reads every record of the player file (at most kMaxPlayerRecord) into the pool table.
void ReadPlayers(Program& p) {
  base::RecordFile file(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
  const double whole = static_cast<double>(file.length()) / static_cast<double>(kPlayerRecordLength) + 0.5;
  const int count = static_cast<int>(std::min<double>(whole, kMaxPlayerRecord));
  p.league.AllPlayers.assign(static_cast<std::size_t>(count) + 1, PlayerRecord{});
  for (int i = 1; i <= count; ++i) file.readRecord(i, p.league.AllPlayers[static_cast<std::size_t>(i)]);
  p.league.AllPlayersCount = count;
}

void WritePlayers(Program& p) {
  base::RewriteRecordFile(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName),
                          kPlayerRecordLength, true, [&p](base::RecordFile& file) {
                            for (int i = 1; i <= p.league.AllPlayersCount; ++i)
                              file.writeRecord(i, p.league.AllPlayers[static_cast<std::size_t>(i)]);
                          });
}

void CopyLeagueFile(const Program& p, const std::string& folder, const char* name, const std::string& to) {
  const std::string from =
      base::ResolveCase(base::JoinPath(base::JoinPath(p.folders.SeasonsFolder, folder), name));
  std::filesystem::copy_file(from, base::JoinPath(to, name),
                             std::filesystem::copy_options::overwrite_existing);
}

void ImportTeams(Program& p, const std::string& folder, const std::string& to, int year) {
  CopyLeagueFile(p, folder, kTeamFileName, to);
  base::RewriteRecordFile(base::JoinPath(to, kTeamFileName), kTeamRecordLength, true,
                          [year](base::RecordFile& file) {
                            for (int t = 1; t <= kLeagueTeams; ++t) {
                              TeamRecord team{};
                              file.readRecord(t, team);
                              team.SeasonYear = static_cast<std::int16_t>(year);
                              for (int spot = 1; spot <= 30; ++spot) team.Roster[spot] = 0;
                              file.writeRecord(t, team);
                            }
                          });
  ZQLOAD::LoadAllTeams(p);
}

void CreateTeams(Program& p, int divisions, int perDivision, int year) {
  for (int t = 1; t <= kLeagueTeams; ++t) p.league.Teams[static_cast<std::size_t>(t)] = TeamRecord{};
  int n = 0;
  for (int d = 1; d <= divisions; ++d) {
    for (int k = 1; k <= perDivision; ++k) {
      ++n;
      TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(12 * (d - 1) + k));
      team.InUse = 1;
      team.City = "Team" + std::to_string(n);
      team.Nickname = team.City.str();
      team.Abbreviation = "T" + std::to_string(n);
      team.SeasonYear = static_cast<std::int16_t>(year);
      team.HomeForeColor = 16777215;
      std::int32_t color = 0;
      for (int draw = 0; draw < 4; ++draw) color += ZQLOAD::RandomWhole(p, 32000);
      team.HomeBackColor = color;
      team.RoadForeColor = color;
      team.RoadBackColor = team.HomeForeColor;
      team.ThirdColor = 0;
    }
  }
  ZQLOAD::SaveAllTeams(p);
  ZQLOAD::LoadAllTeams(p);
}

void ImportPlayers(Program& p, const std::string& folder, const std::string& to) {
  CopyLeagueFile(p, folder, kPlayerFileName, to);
  ReadPlayers(p);
  for (int i = 1; i <= p.league.AllPlayersCount; ++i)
    p.league.AllPlayers[static_cast<std::size_t>(i)].TeamNumber = kFreeAgentTeam;
  WritePlayers(p);
  DeletePartialPlayers(p);
}

// What the building changes of the open league, put back when it fails.
struct OpenLeague {
  std::string folder;
  LeagueState league;  // with the league-wide player table
};

}  // namespace

std::vector<std::string> FolderEntries(const Program& p) {
  std::vector<std::string> entries{kDashLine};
  // The names of the main window's season list as it was last rebuilt.
  for (int k = 1; k <= 999; ++k) {
    const std::string& name = p.folders.SeasonFolderNames[static_cast<std::size_t>(k)];
    if (name.size() > 2) entries.push_back(name);
  }
  return entries;
}

std::vector<std::string> YearEntries() {
  std::vector<std::string> e;
  for (int y = kFirstYear; y <= kLastYear; ++y) e.push_back(std::to_string(y));
  return e;
}

std::vector<std::string> DivisionEntries() {
  return {"1 Division/League", "2 Divisions/League", "3 Divisions/League", "4 Divisions/League"};
}

std::vector<std::string> TeamCountEntries() {
  std::vector<std::string> e{"1 Team/Division"};
  for (int n = 2; n <= 10; ++n) e.push_back(std::to_string(n) + " Teams/Division");
  return e;
}

bool CreateLeague(Program& p, const NewLeagueRequest& r) {
  auto refuse = [&p](const std::string& text, const std::string& title) {
    p.prompts->Message(text, title);
    return false;
  };
  if (r.teamOption == 1 && r.teamFolder == kDashLine)
    return refuse("You must select a TEAM folder!", "Missing Selection!");
  if (r.playerOption == 1 && r.playerFolder == kDashLine)
    return refuse("You must select a PLAYER folder!", "Missing Selection!");
  if (r.name.empty()) return refuse("You must enter a new folder name!", "Invalid Selection!");
  const std::string name = numtext::RTrim(r.name);
  // Kept (d): a name holding a path (a separator or "..") would make the folder outside the seasons folder.
  if (!name.empty() && !base::IsBareFileName(name))
    return refuse(name + " cannot be a league folder: the name must be one folder name, without / or \\.",
                  "Invalid Selection!");
  if (!StartsWithNumber(r.yearText)) return refuse("The season year must be a number!", "Invalid Selection!");
  const int year = std::clamp(numtext::CInt(numtext::Val(r.yearText)), -32768, 32767);
  const std::pair<const std::string*, const char*> sources[] = {
      {r.teamOption == 1 ? &r.teamFolder : nullptr, kTeamFileName},
      {r.playerOption == 1 ? &r.playerFolder : nullptr, kPlayerFileName}};
  for (const auto& [folder, file] : sources) {
    if (folder == nullptr) continue;
    const std::string path = base::JoinPath(base::JoinPath(p.folders.SeasonsFolder, *folder), file);
    if (base::ExistingPath(path).empty())
      return refuse(*folder + " holds no " + file + " file!", "Missing Selection!");
  }
  const std::string folder = base::JoinPath(p.folders.SeasonsFolder, name);
  if (base::PathExists(folder)) {
    p.prompts->MessageStop(folder + " already exists!", "Folder already exists!");
    return false;
  }

  OpenLeague kept{p.folders.LeagueFolder, p.league};
  try {
    if (!std::filesystem::create_directories(folder))
      throw std::runtime_error("the folder could not be made");
    p.folders.LeagueFolder = folder;
    ZQLOAD::LoadAllTeams(p);
    dashboard::ReleasePaint(p);
    if (r.teamOption == 1) ImportTeams(p, r.teamFolder, folder, year);
    if (r.teamOption == 2)
      CreateTeams(p, std::clamp(r.divisions, 1, 4), std::clamp(r.teamsPerDivision, 1, 10), year);
    if (r.playerOption == 1) {
      ImportPlayers(p, r.playerFolder, folder);
    } else {
      p.league.AllPlayers.assign(1, PlayerRecord{});
      p.league.AllPlayersCount = 0;
    }
    // The new folder holds no results: the open league's are not looked for there.
    p.league.ResultCount = 0;
    ZQLEAGUETOOLS::ResetInjuries(p);
    ZQLEAGUETOOLS::zeroSTATS(p);
    ZQLOAD::LoadRules(p);
    p.league.LeagueRules.HideRealStats = 0;
    ZQLOAD::SaveRules(p);
    ZQLOAD::LoadAllTeams(p);
  } catch (const std::exception& e) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    p.folders.LeagueFolder = kept.folder;
    p.league = std::move(kept.league);
    return refuse("The draft league could not be created: " + std::string(e.what()),
                  "Create New Draft League");
  }
  p.draft.DraftPoolLoaded = false;
  dashboard::ReleasePaint(p);
  dashboard::RequestRefresh(p);
  ZQLOAD::SaveSetup(p);
  p.prompts->Message("New Folder Created!", "New Folder Created!");
  return true;
}

void DeletePartialPlayers(Program& p) {
  ReadPlayers(p);
  LeagueState& league = p.league;
  auto key = [&](int i) {
    const PlayerRecord& r = league.AllPlayers[static_cast<std::size_t>(i)];
    return std::string(r.FirstName.bytes, 15) + std::string(r.LastName.bytes, 15);
  };
  auto measure = [&](int i) {
    const StatLine& s = league.AllPlayers[static_cast<std::size_t>(i)].Stats[kRealSet];
    return s.Minutes + s.FieldGoalsAttempted;
  };
  std::map<std::string, int> most;
  for (int i = 1; i <= league.AllPlayersCount; ++i) {
    auto [at, fresh] = most.try_emplace(key(i), measure(i));
    if (!fresh) at->second = std::max(at->second, measure(i));
  }
  for (int i = 1; i <= league.AllPlayersCount; ++i)
    if (measure(i) < most[key(i)]) league.AllPlayers[static_cast<std::size_t>(i)].TeamNumber = 0;
  WritePlayers(p);
}

}  // namespace ZqCreateNewDraftLeague
