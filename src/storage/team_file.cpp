#include "storage/team_file.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/team_record.h"

namespace ZQLOAD {
namespace {

// The upgrades and defaults of a team read from the file. Returns true when the record is written back:
// for the conference or split-record upgrade, and for every team without games; the other changes stay
// in memory until a save.
bool UpgradeTeam(TeamRecord& t) {
  if (t.InUse == 1 && t.TeamCountsMarker != 99) {
    t.TeamCountsMarker = 99;
    t.TeamTurnovers[1] = 0;
    t.TeamTurnovers[2] = 0;
    t.OpponentTeamRebounds = 0;
  }
  // Exactly three blanks as stored (a never-written field of zero bytes is not blank here).
  if (std::memcmp(t.Abbreviation.bytes, "   ", 3) == 0) std::memcpy(t.Abbreviation.bytes, t.City.bytes, 3);
  if (t.SeasonYear < 1946) t.SeasonYear = 2013;
  if (t.HomeForeColor == 0 && t.HomeBackColor == 0) t.HomeForeColor = 16777215;
  const char type = t.TeamType.bytes[0];
  if (type != 'D' && type != 'C' && type != 'A' && type != 'O') t.TeamType.set("P");
  const bool noGames = t.Wins + t.Losses == 0;
  if (noGames) {
    t.NeutralWins = 0;
    t.NeutralLosses = 0;
    t.DivisionWins = 0;
    t.DivisionLosses = 0;
    t.Streak = 0;
    t.HomeWins = 0;
    t.HomeLosses = 0;
  }
  if (t.RealRecordMarker != 99 || t.RealWins > 120 || t.RealLosses > 120) {
    t.RealRecordMarker = 99;
    t.RealWins = 0;
    t.RealLosses = 0;
  }
  bool rewrite = false;
  if (t.ConferenceMarker != 99) {
    t.ConferenceMarker = 99;
    t.ConferenceWins = t.DivisionWins;
    t.ConferenceLosses = t.DivisionLosses;
    rewrite = true;
  }
  if (t.SplitRecordsMarker != 99 || noGames) {
    t.SplitRecordsMarker = 99;
    t.SplitRecords.fill(WonLostPair{});
    rewrite = true;
  }
  return rewrite;
}

}  // namespace

std::vector<TeamRecord> ReadFolderTeams(const std::string& folder) {
  std::vector<TeamRecord> teams(kLeagueTeams + 1);
  const std::string path = LeagueFilePath(folder, kTeamFileName);
  if (!base::PathExists(path)) return teams;
  base::RecordFile file(path, kTeamRecordLength);
  for (int t = 1; t <= kLeagueTeams; ++t) {
    file.readRecord(t, teams[t]);
    UpgradeTeam(teams[t]);
  }
  return teams;
}

void LoadAllTeams(Program& p) {
  const std::string path = LeagueFilePath(p.folders.LeagueFolder, kTeamFileName);
  if (!base::PathExists(p.folders.LeagueFolder))
    throw base::FileError("no league folder " + p.folders.LeagueFolder);
  std::vector<TeamRecord> teams(kLeagueTeams + 1);
  std::vector<int> changed;
  {
    // A missing file reads as empty (and is made by the writes below); slots past its end read as zeros.
    base::RecordFile file(path, kTeamRecordLength);
    const std::uint64_t length = file.length();
    for (int t = 1; t <= kLeagueTeams; ++t) {
      file.readRecord(t, teams[t]);
      const TeamRecord stored = teams[t];
      // A record the file already holds byte for byte is not written again: the write changes nothing.
      const bool whole = static_cast<std::uint64_t>(t) * kTeamRecordLength <= length;
      if (UpgradeTeam(teams[t]) && (!whole || std::memcmp(&stored, &teams[t], sizeof stored) != 0))
        changed.push_back(t);
    }
  }
  if (!changed.empty()) {
    try {
      base::RewriteRecordFile(path, kTeamRecordLength, true, [&](base::RecordFile& file) {
        for (int t : changed) file.writeRecord(t, teams[t]);
      });
    } catch (const base::WriteRefused&) {
      // Guard (e): in a league that may not be written the error at the first team without games would
      // leave the teams after it showing the league before; the upgrades, which every load makes again,
      // stay in memory.
    }
  }
  for (int t = 1; t <= kLeagueTeams; ++t) p.league.Teams[t] = teams[t];
  ComputeTeamTables(p);
}

void SaveAllTeams(Program& p) {
  const std::string path = LeagueFilePath(p.folders.LeagueFolder, kTeamFileName);
  base::RewriteRecordFile(
      path, kTeamRecordLength, true,
      [&](base::RecordFile& file) {
        for (int t = 1; t <= kLeagueTeams; ++t) file.writeRecord(t, p.league.Teams[t]);
      },
      p.journal.OpenJournal);
}

void ComputeTeamTables(Program& p) {
  LeagueState& L = p.league;
  auto inUse = [&](int t) { return L.Teams[t].InUse == 1; };
  auto hasGames = [&](int t) { return L.Teams[t].Wins + L.Teams[t].Losses > 0; };

  L.ActiveTeamCount = 0;
  for (int t = 1; t <= kLeagueTeams; ++t) L.ActiveTeamCount += inUse(t) ? 1 : 0;

  // Teams 1..432 form 36 divisions of 12; teams 433..720 add 8 more teams to each division.
  L.TeamDivision.fill(0);
  for (int t = 1; t <= 432; ++t) L.TeamDivision[t] = (t + 11) / 12;
  for (int t = 433; t <= kLeagueTeams; ++t) L.TeamDivision[t] = (t - 432 + 7) / 8;

  L.DivisionTeamSlots.fill(0);
  for (int d = 1; d <= kDivisions; ++d) {
    for (int j = 1; j <= 12; ++j) L.DivisionTeamSlots[(d - 1) * 20 + j] = (d - 1) * 12 + j;
    for (int j = 13; j <= 20; ++j) L.DivisionTeamSlots[(d - 1) * 20 + j] = 432 + (d - 1) * 8 + (j - 12);
  }

  L.DivisionTeamCount.fill(0);
  L.DivisionHasGames.fill(0);
  L.DivisionActive.fill(0);
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (!inUse(t)) continue;
    const int d = L.TeamDivision[t];
    L.DivisionActive[d] = 1;
    L.DivisionTeamCount[d] += 1;
    if (hasGames(t)) L.DivisionHasGames[d] = 1;
  }

  L.ActiveDivisionCount = 0;
  for (int d = 1; d <= kDivisions; ++d) L.ActiveDivisionCount += L.DivisionActive[d] == 1 ? 1 : 0;

  // The first conference takes the active divisions up to the last one within the first half (the
  // smaller half when their number is odd).
  int split = 0;  // none
  int n = 0;
  for (int d = 1; d <= kDivisions; ++d) {
    if (L.DivisionActive[d] != 1) continue;
    ++n;
    if (2 * n <= L.ActiveDivisionCount) split = d;
  }

  L.TeamConference.fill(0);
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (L.Teams[t].TeamType.bytes[0] == 'C') {
      L.TeamConference[t] = L.TeamDivision[t];
    } else if (L.ActiveDivisionCount == 1) {
      L.TeamConference[t] = 1;
    } else {
      L.TeamConference[t] = (split != 0 && L.TeamDivision[t] <= split) ? 1 : 2;
    }
  }
}

}  // namespace ZQLOAD
