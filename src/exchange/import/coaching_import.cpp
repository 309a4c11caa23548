#include "exchange/import/coaching_import.h"

#include <algorithm>
#include <filesystem>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQIMPORTCOACHES {
namespace {

// The scratch file of the program folder that a coaching record passes through.
constexpr const char* kCoachTransferFileName = "TEMPCOACH";

// The file list's pattern "*.COA*": ".coa" anywhere in the name, in any letter case.
bool IsCoachingFileName(const std::string& name) {
  return numtext::UCase(name).find(".COA") != std::string::npos;
}

void Show(Program& p, const std::string& text) { p.prompts->Message(text, text); }

}  // namespace

std::vector<std::string> CoachingFiles(const Program& p) {
  std::vector<std::string> names;
  std::error_code ec;
  const std::string folder = base::ExistingPath(p.folders.LeagueFolder);
  if (folder.empty()) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::string name = entry.path().filename().string();
    if (IsCoachingFileName(name)) names.push_back(name);
  }
  // In the file list's order: by name without regard to letter case.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = numtext::UCase(a), ub = numtext::UCase(b);
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

std::string EmptyFolderMessage(const Program& p) {
  if (!CoachingFiles(p).empty()) return "";
  return "The folder " + p.folders.LeagueFolder + " doesn't contain any .coa files!";
}

void LeaveImportedCoachTeam(Program& p, int team) {
  TeamSlots& t = p.teamSlots;
  t.SlotIndex = TeamSlot{1};
  t.CurrentTeam = team;
  t.SlotTeam[TeamSlot{1}] = static_cast<std::int16_t>(team);
}

int ImportCoach(Program& p, const std::string& fileName) {
  if (!base::IsBareFileName(fileName)) return 0;
  const std::string path = base::ExistingPath(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, fileName));
  if (path.empty()) return 0;
  GamePlanRecord file{};
  base::RecordFile(path, kGamePlanRecordLength).readRecord(1, file);
  // The team the file was exported from: any of the game plan table's 1..721.
  const int team = file.PlanTeam;
  if (team < 1 || team >= kGamePlanTeams) return 0;

  LeaveImportedCoachTeam(p, team);
  ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, team);
  TeamSlots& t = p.teamSlots;

  GamePlanRecord& plan = t.GamePlans.at(base::Ix(team));
  plan = file;
  // The record reaches the game plan table through the program folder's TEMPCOACH, which stays behind.
  try {
    base::RecordFile temp(base::JoinPath(p.folders.ProgramFolder, kCoachTransferFileName),
                          kGamePlanRecordLength);
    temp.writeRecord(1, file);
    temp.flush();
    temp.readRecord(1, plan);
  } catch (const base::FileError&) {
    // Kept (a): a TEMPCOACH that cannot be written would stop the program; the record in hand goes on.
  }
  // The stored plan keeps no rotation of its own: the players carry it.
  for (int q = 1; q <= 5; ++q)
    for (int s = 1; s <= 20; ++s)
      for (int pos = 1; pos <= 5; ++pos) plan.RotationByPosition(q, s, pos) = 0;

  auto player = [&](int place) -> PlayerRecord& { return t.Player(TeamSlot{1}, place); };
  auto ofTeam = [&](int place) {
    return place >= 1 && place <= kRosterPlaces && player(place).TeamNumber == team;
  };
  for (int i = 1; i <= kRosterPlaces; ++i) {
    PlayerRecord& r = player(i);
    for (int q = 1; q <= 5; ++q)
      for (int s = 1; s <= 20; ++s) r.Rotation(q, s) = 0;
    for (int pos = 1; pos <= 5; ++pos) r.DepthRank[pos] = 0;
    for (int k = 1; k <= 10; ++k) r.SpecialLineups[k] = 0;
  }
  for (int q = 1; q <= 5; ++q)
    for (int s = 1; s <= 20; ++s)
      for (int pos = 1; pos <= 5; ++pos) {
        const int i = file.RotationByPosition(q, s, pos);
        if (ofTeam(i)) player(i).Rotation(q, s) = static_cast<std::uint8_t>(pos);
      }
  for (int pos = 1; pos <= 5; ++pos)
    for (int rank = 1; rank <= 6; ++rank) {
      const int i = file.Reserved556(pos, rank);
      if (ofTeam(i)) player(i).DepthRank[pos] = static_cast<std::uint8_t>(rank);
    }
  for (int i = 1; i <= kRosterPlaces; ++i) {
    PlayerRecord& r = player(i);
    if (ofTeam(i)) {
      for (int k = 1; k <= 10; ++k) {
        const std::uint8_t v = file.RosterSpecialLineups(i, k);
        if (v <= 5) r.SpecialLineups[k] = v;
      }
      const std::uint8_t active = file.RosterAvailability[i];
      if (active == 0 || active == 99) r.Availability = active;
      DailyLineupRecord& daily = t.DailyLineups.at(t.PlayerIndex(TeamSlot{1}, i));
      for (int x = 1; x <= 100; ++x) daily.InactiveDates[x] = file.RosterInactiveDates(i, x);
    }
    // Usage preferences go to whoever holds the place.
    for (int k = 1; k <= 5; ++k) {
      r.ShotSelection[k] = file.RosterShotSelection(i, k);
      r.PreferredPositions[k] = file.RosterPreferredPositions(i, k);
    }
    r.OnlyPlayInBlowouts = file.RosterOnlyBlowouts[i];
    r.NeverPlayInBlowouts = file.RosterNeverBlowouts2[i];
    r.UsageMinutes = file.RosterUsageMinutes[i];
    r.DontPlayCrunchTime = file.RosterDontPlayCrunchTime[i];
    r.DontPlayWhenTired = file.RosterDontPlayWhenTired[i];
  }
  ZQLOADTEAM::SaveTeam(p, TeamSlot{1}, team);
  return team;
}

std::string ImportOne(Program& p, const std::string& fileName) {
  const int imported = ImportCoach(p, fileName);
  // A file that changed nothing names the team current before it.
  const int team = imported != 0 ? imported : ZQLOADTEAM::CurrentTeamLeft(p).Team;
  const std::string name = team >= 0 && team < static_cast<int>(p.league.Teams.size())
                               ? p.league.Teams[base::Ix(team)].City.rtrimmed()
                               : "";
  const std::string text = name + " Gameplan Is Updated.";
  Show(p, text);
  return text;
}

std::string ImportAll(Program& p, const std::vector<std::string>& files) {
  for (const std::string& name : files) ImportCoach(p, name);
  const std::string text =
      files.size() == 1 ? "1 gameplan is updated." : std::to_string(files.size()) + " gameplans is updated.";
  Show(p, text);
  return text;
}

}  // namespace ZQIMPORTCOACHES
