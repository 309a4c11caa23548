#include "exchange/folders/folder_maintenance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/numtext.h"
#include "base/package_zip.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "dashboard/game_lists.h"
#include "engine/control/setup_calls.h"
#include "program/dashboard_requests.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "teams/team_loader.h"

namespace ZQMAINMENU {
namespace {

constexpr int kFreeAgentTeam = 999;

std::string Unzip(const Program& p, const char* package, const std::string& target) {
  if (!base::EnsureFolder(target)) {
    return "The folder \"" + target + "\" cannot be created: \"" + package + "\" was not unpacked.";
  }
  return package_zip::UnpackPackage(base::JoinPath(p.folders.ProgramFolder, package), target);
}

void Reinstall(Program& p, const std::string& problem) {
  // Kept (c): a package that is missing or cannot be unpacked is told; "Reinstall Complete!" would
  // report the failure as success.
  if (!problem.empty()) {
    p.prompts->Message(problem, "Reinstall");
    return;
  }
  const char* done = "Reinstall Complete!";
  p.prompts->Message(done, done);
}

// The player records of the open league's player file: its length over the record length, to the
// nearest whole number, and no more than the league-wide table holds.
std::int64_t PlayerRecordCount(const std::string& path) {
  const double length = static_cast<double>(base::FileLength(path));
  const auto count =
      static_cast<std::int64_t>(std::floor(length / static_cast<double>(kPlayerRecordLength) + 0.5));
  return std::min<std::int64_t>(count, kAllPlayersLimit);
}

std::string PlayerFile(const Program& p) {
  return base::ResolveCase(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName));
}

// Loads each team in use into slot 1, lets `work` change it and saves it; then "Assignment Complete!".
template <class Work>
void ReworkEveryTeam(Program& p, Work work) {
  for (int team = 1; team <= kLeagueTeams; ++team) {
    if (p.league.Teams[static_cast<std::size_t>(team)].InUse != 1) continue;
    p.teamSlots.SlotTeam[TeamSlot{1}] = static_cast<std::int16_t>(team);
    ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, team);
    work(team);
    ZQLOADTEAM::SaveTeam(p, TeamSlot{1}, team);
  }
  const char* done = "Assignment Complete!";
  p.prompts->Message(done, done);
}

}  // namespace

// The courts' unpacking starts the hourglass and the sounds' unpacking ends it, so that the two in a row
// (as at the first start) run under it.
std::string UnzipLogos(const Program& p) { return Unzip(p, kLogoPackage, p.folders.LogoFolder); }
std::string UnzipStadiums(const Program& p) {
  dashboard::ShowBusyPointer(p, true);
  return Unzip(p, kCourtPackage, p.folders.CourtsFolder);
}
std::string UnzipSounds(const Program& p) {
  std::string problem = Unzip(p, kSoundPackage, p.folders.SoundsFolder);
  dashboard::ShowBusyPointer(p, false);
  return problem;
}

void ReinstallGenericLogosMenu_Click(Program& p) { Reinstall(p, UnzipLogos(p)); }
void ReinstallCourtsMenu_Click(Program& p) { Reinstall(p, UnzipStadiums(p)); }
void ReinstallSoundEffectsMenu_Click(Program& p) { Reinstall(p, UnzipSounds(p)); }

void CleanLeagueFolder_Click(Program& p) {
  const char* question = "Clean folder by removing duplicate or damaged player data?";
  if (!p.prompts->AskYesNo(question, question)) return;

  const std::string path = PlayerFile(p);
  const std::int64_t count = std::max<std::int64_t>(PlayerRecordCount(path), 0);
  std::vector<bool> onRoster(static_cast<std::size_t>(count) + 1, false);
  for (int team = 1; team <= kLeagueTeams; ++team) {
    const TeamRecord& t = p.league.Teams[static_cast<std::size_t>(team)];
    if (t.InUse != 1) continue;
    ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, team);
    for (int place = 1; place <= 30; ++place) {
      const int player = t.Roster[place];
      if (player >= 1 && player <= count) onRoster[static_cast<std::size_t>(player)] = true;
    }
  }

  LeagueState& league = p.league;
  league.AllPlayers.assign(static_cast<std::size_t>(count) + 1, PlayerRecord{});
  league.AllPlayersCount = static_cast<int>(count);
  {
    base::RecordFile file(path, kPlayerRecordLength);  // closed before the refresh reads the players
    for (std::int64_t n = 1; n <= count; ++n) {
      PlayerRecord& r = league.AllPlayers[static_cast<std::size_t>(n)];
      file.readRecord(n, r);
      if (r.TeamNumber == kFreeAgentTeam || onRoster[static_cast<std::size_t>(n)]) continue;
      r.TeamNumber = 0;
      r.FirstName.set("");
      r.LastName.set("");
      file.writeRecord(n, r);
    }
  }

  ZQGAMECALLS::SetGameInProgress(p, false);
  dashboard::ReleasePaint(p);
  RefreshDashboard(p);
}

void ClearOriginalTeamDesignationsMenu_Click(Program& p) {
  const char* question = "Clear Original Team Abbreviations?";
  if (!p.prompts->AskYesNo(question, question)) return;
  const std::string path = PlayerFile(p);
  const std::int64_t count =
      std::clamp<std::int64_t>(PlayerRecordCount(path), 0, std::int64_t{kClearedPlayersLimit});
  LeagueState& league = p.league;
  league.AllPlayers.assign(static_cast<std::size_t>(count) + 1, PlayerRecord{});
  league.AllPlayersCount = static_cast<int>(count);
  base::RecordFile file(path, kPlayerRecordLength);
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord& r = league.AllPlayers[static_cast<std::size_t>(n)];
    file.readRecord(n, r);
    r.OriginalTeam.set("");
    file.writeRecord(n, r);
  }
}

std::string LogoFileForTeam(const std::string& teamName) {
  struct Exception {
    const char* name;
    const char* logo;
  };
  static constexpr Exception kExceptions[] = {
      {"Los Angeles L", "LosAngelesL.jpg"}, {"Los Angeles C", "LosAngelesC.jpg"},
      {"San Antonio", "SanAntonio.jpg"},    {"Oklahoma City", "OklahomaCity.jpg"},
      {"New York", "NewYorkK.jpg"},         {"Golden State", "GoldenState.jpg"},
      {"New Orleans", "NewOrleans.jpg"},
  };
  const std::string name = numtext::Trim(teamName);
  for (const Exception& e : kExceptions) {
    if (name == e.name) return e.logo;
  }
  std::string logo = name + ".jpg";
  std::replace(logo.begin(), logo.end(), '/', '-');
  std::replace(logo.begin(), logo.end(), '\\', '-');
  return logo;
}

void AssignVLTLogosMenu_Click(Program& p) {
  ReworkEveryTeam(p, [&](int team) {
    TeamRecord& t = p.league.Teams[static_cast<std::size_t>(team)];
    t.LogoFile.set(LogoFileForTeam(t.City.str()));
  });
}

void AssignVLTCourtsMenu_Click(Program& p) {
  ReworkEveryTeam(p, [&](int team) {
    ZQLOADTEAM::AssignFullCourtImage(p, team);
    ZQLOADTEAM::AssignHalfCourtImage(p, team);
  });
}

}  // namespace ZQMAINMENU
