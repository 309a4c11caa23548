#include "exchange/folders/model_league.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "folders/active_season.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "storage/rules_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "teams/team_loader.h"

namespace ZQMODEL {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMissing = "Missing folder";

bool HoldsAFile(const std::string& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) return true;
  return false;
}

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

// Points the league folder at `folder` and loads its teams; the folder must stay the league folder.
void LoadTeamsOf(Program& p, const std::string& folder) {
  p.folders.LeagueFolder = folder;
  ZQLOAD::LoadAllTeams(p);
}

// The writing, after the checks. Throws base::FileError when a file cannot be read or written.
void WriteModel(Program& p, const std::string& teamLeague, const std::string& source,
                const std::string& target, std::vector<PlayerRecord>& players) {
  // Every slot of the new team file starts free.
  p.folders.LeagueFolder = target;
  for (int slot = 1; slot <= kLeagueTeams; ++slot) {
    TeamRecord& t = p.league.Teams[static_cast<std::size_t>(slot)];
    t.InUse = 0;
    t.City.set("");
    t.Nickname.set("");
    t.Abbreviation.set("");
    for (int place = 1; place <= 30; ++place) t.Roster[place] = 0;
  }
  ZQLOAD::SaveAllTeams(p);

  // The team league's teams in use, at their slots, as draft teams with empty rosters.
  LoadTeamsOf(p, teamLeague);
  std::vector<TeamRecord> newTeams(kLeagueTeams + 1);
  {
    base::RecordFile from(base::JoinPath(teamLeague, kTeamFileName), kTeamRecordLength);
    base::RecordFile to(base::JoinPath(target, kTeamFileName), kTeamRecordLength);
    for (int slot = 1; slot <= kLeagueTeams; ++slot) {
      to.readRecord(slot, newTeams[static_cast<std::size_t>(slot)]);
      if (p.league.Teams[static_cast<std::size_t>(slot)].InUse != 1) continue;
      TeamRecord t{};
      from.readRecord(slot, t);
      for (int place = 1; place <= 30; ++place) t.Roster[place] = 0;
      t.DraftFlag.set("D");
      to.writeRecord(slot, t);
      newTeams[static_cast<std::size_t>(slot)] = t;
    }
  }

  // The team league's rules.
  p.folders.LeagueFolder = teamLeague;
  ZQLOAD::LoadRules(p);
  if (!SameFolder(p.folders.LeagueFolder, teamLeague))
    throw base::FileError("cannot read the rules of " + teamLeague);
  p.folders.LeagueFolder = target;
  ZQLOAD::SaveRules(p);

  // The source players, free agents with empty depth charts and rotations until matched.
  {
    base::RecordFile from(base::JoinPath(source, kPlayerFileName), kPlayerRecordLength);
    for (std::size_t k = 1; k < players.size(); ++k) {
      PlayerRecord& r = players[k];
      from.readRecord(static_cast<std::int64_t>(k), r);
      r.TeamNumber = kFreeAgentTeam;
      for (int pos = 1; pos <= 5; ++pos) r.DepthRank[pos] = 0;
      for (int period = 1; period <= 5; ++period)
        for (int segment = 1; segment <= 20; ++segment) r.Rotation.set(period, segment, 0);
    }
  }
  std::map<std::string, std::vector<std::size_t>> byName;
  for (std::size_t k = 1; k < players.size(); ++k) {
    const std::string key = NameKey(players[k].FirstName.str(), players[k].LastName.str());
    if (!key.empty()) byName[key].push_back(k);
  }

  // Matching: a source player joins the team whose roster holds his namesake; the last team in slot
  // order wins.
  LoadTeamsOf(p, teamLeague);
  for (int slot = 1; slot <= kLeagueTeams; ++slot) {
    if (p.league.Teams[static_cast<std::size_t>(slot)].InUse != 1) continue;
    ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, slot);
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& onRoster = p.teamSlots.Player(TeamSlot{1}, place);
      if (onRoster.TeamNumber != slot) continue;
      const auto found = byName.find(NameKey(onRoster.FirstName.str(), onRoster.LastName.str()));
      if (found == byName.end()) continue;
      for (std::size_t k : found->second) players[k].TeamNumber = static_cast<std::int16_t>(slot);
    }
  }

  // Rosters in ascending player number; a player past a team's 30 places stays a free agent.
  for (std::size_t k = 1; k < players.size(); ++k) {
    PlayerRecord& r = players[k];
    r.PlayerId = static_cast<std::int16_t>(k);
    r.VersionMarker17 = 0;
    if (r.TeamNumber < 1 || r.TeamNumber > kLeagueTeams) continue;
    TeamRecord& t = newTeams[static_cast<std::size_t>(r.TeamNumber)];
    int place = 1;
    while (place <= 30 && t.Roster[place] != 0) ++place;
    if (place > 30) {
      r.TeamNumber = kFreeAgentTeam;
      continue;
    }
    t.Roster[place] = static_cast<std::int16_t>(k);
  }
  std::string image((players.size() - 1) * kPlayerRecordLength, '\0');
  for (std::size_t k = 1; k < players.size(); ++k)
    std::memcpy(image.data() + (k - 1) * kPlayerRecordLength, &players[k], sizeof(PlayerRecord));
  base::RewriteWholeFile(base::ResolveCase(base::JoinPath(target, kPlayerFileName)), std::move(image));
  base::RecordFile teams(base::JoinPath(target, kTeamFileName), kTeamRecordLength);
  for (int slot = 1; slot <= kLeagueTeams; ++slot)
    if (newTeams[static_cast<std::size_t>(slot)].InUse == 1)
      teams.writeRecord(slot, newTeams[static_cast<std::size_t>(slot)]);
}

}  // namespace

int SourcePlayerCount(unsigned long long length) {
  return static_cast<int>((length + kPlayerRecordLength * 3 / 4) / kPlayerRecordLength);
}

std::string NameKey(const std::string& firstName, const std::string& lastName) {
  return numtext::Trim(firstName) + numtext::Trim(lastName);
}

bool BeginModel(Program& p, const ModelFolders& f, std::string* newText) {
  dashboard::RequestRefresh(p);
  const std::string teamLeague = base::WithoutTrailingSeparators(numtext::RTrim(f.teamLeague));
  const std::string source = base::WithoutTrailingSeparators(numtext::RTrim(f.source));
  const std::string target = base::WithoutTrailingSeparators(numtext::RTrim(f.target));
  if (teamLeague.empty()) {
    p.prompts->Message("You must specify an 'Original' folder for the new league file!", kMissing);
    return false;
  }
  if (source.empty()) {
    p.prompts->Message("You must specify a folder to obtain data from!", kMissing);
    return false;
  }
  if (target.empty()) {
    p.prompts->Message("You must specify a folder for the new league file!", kMissing);
    return false;
  }
  if (newText != nullptr) {
    *newText = numtext::RTrim(f.target);
    if (newText->back() != '/') *newText += '/';
  }
  // Kept (b): the new league is written over its own folder's files, which would overwrite the league
  // it reads from.
  if (SameFolder(target, teamLeague) || SameFolder(target, source)) {
    p.prompts->Message("The new league folder must differ from the folders it is made from!", "Model League");
    return false;
  }
  const std::string sourcePlayers = base::JoinPath(source, kPlayerFileName);
  const int count = SourcePlayerCount(base::PathExists(sourcePlayers) ? base::FileLength(sourcePlayers) : 0);
  if (count > kMaxSourcePlayers) {
    p.prompts->Message(sourcePlayers + " holds more than 5000 players!", "Model League");
    return false;
  }

  const std::string shown = base::JoinPath(target, "");
  if (HoldsAFile(target)) {
    const std::string question = shown + " already exists, overwrite?";
    if (!p.prompts->AskYesNoStop(question, question)) return false;
  } else if (!base::EnsureFolder(target)) {
    p.prompts->Message("The folder " + shown + " could not be created!", "Model League");
    return false;
  }

  const std::string open = p.folders.LeagueFolder;
  std::vector<PlayerRecord> players(static_cast<std::size_t>(count) + 1);
  bool written = true;
  try {
    WriteModel(p, teamLeague, source, target, players);
  } catch (const std::exception& e) {
    p.prompts->Message(std::string("The model league could not be written: ") + e.what(), "Model League");
    written = false;
  }

  // The league open before is read back; a finished model is then opened as the league, and the
  // settings keep it.
  p.folders.LeagueFolder = open;
  try {
    ZQLOAD::LoadRules(p);
    ZQLOAD::LoadAllTeams(p);
  } catch (const std::exception& e) {
    p.prompts->Message(e.what(), "Model League");
  }
  if (!written) return false;
  ZQSETUPFORM::OpenLeagueFolder(p, target);
  return true;
}

}  // namespace ZQMODEL
