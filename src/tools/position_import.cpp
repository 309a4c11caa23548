#include "tools/position_import.h"

#include <optional>
#include <vector>

#include "base/delimited_text.h"
#include "base/index.h"
#include "base/numtext.h"
#include "base/record_file.h"
#include "dashboard/season_aggregates.h"
#include "engine/depth_chart.h"
#include "exchange/import/statistics_import.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"
#include "tools/maker_input.h"

namespace ZqMakersToolForm {
namespace {

// The slot each team in use is loaded into in turn.
constexpr TeamSlot kImportTeamSlot{1};

constexpr int kShareTeams = 200;  // the real league's teams come first
constexpr std::size_t kMaxRows = 700;
constexpr std::size_t kRowFields = 21;

struct ShareRow {
  std::string Abbrev, Name;
  double Games = 0;
  double Minutes = 0;
  std::array<double, 5> Shares{};
  bool Used = false;
};

// The best free position for one slot, 0 when no share is 3 or more.
int BestFree(const std::array<double, 5>& shares, const std::array<bool, 6>& chosen) {
  int best = 0;
  for (int pos = 1; pos <= 5; ++pos) {
    const double share = shares[base::Ix(pos - 1)];
    if (chosen[base::Ix(pos)] || share < 3) continue;
    if (best == 0 || share > shares[base::Ix(best - 1)]) best = pos;
  }
  return best;
}

}  // namespace

Positions ChoosePositions(const std::array<double, 5>& shares, std::array<bool, 6>& chosen,
                          Positions current) {
  for (int* slot : {&current.Primary, &current.Secondary, &current.Spot}) {
    const int pos = BestFree(shares, chosen);
    if (pos == 0) continue;
    *slot = pos;
    chosen[base::Ix(pos)] = true;
  }
  return current;
}

void KeepPreviousPositions(Positions& now, const Positions& previous, std::array<bool, 6>& chosen) {
  for (int prev : {previous.Primary, previous.Secondary, previous.Spot}) {
    if (prev < 1 || prev > 5 || chosen[base::Ix(prev)]) continue;
    for (int* slot : {&now.Primary, &now.Secondary, &now.Spot}) {
      if (*slot != 0) continue;
      *slot = prev;
      chosen[base::Ix(prev)] = true;
      break;
    }
  }
}

std::string PositionFileName(const Program& p) {
  return "ZQ" + std::to_string(p.league.Teams.at(1).SeasonYear) + "PositionStats.csv";
}

int ImportPositionsFromBasketballReferenceCommand_Click(Program& p) {
  if (!p.prompts->AskYesNo("Import Player Positions?", "Import Player Positions?")) return -1;
  const std::string name = PositionFileName(p);
  const std::optional<std::string> bytes = ReadProgramInput(p, name);
  if (!bytes) return -1;
  auto teamAbbrev = [&](int team) {
    return numtext::UCase(p.league.Teams.at(base::Ix(team)).Abbreviation.trimmed());
  };

  // The rows, each checked against the league's teams before anything changes.
  std::vector<ShareRow> rows;
  base::DelimitedReader reader(*bytes);
  std::string field;
  for (std::size_t i = 0; i < kRowFields && reader.next(field); ++i) {
  }
  while (!reader.atEnd()) {
    std::array<std::string, kRowFields> f{};
    for (std::size_t i = 0; i < kRowFields && reader.next(field); ++i) f[i] = field;
    ShareRow row;
    row.Abbrev = numtext::UCase(f[0]);
    if (row.Abbrev == "BRO") row.Abbrev = "BKN";
    if (row.Abbrev == "NYK") row.Abbrev = "NY";
    bool known = false;
    for (int t = 1; t <= kShareTeams && !known; ++t) known = teamAbbrev(t) == numtext::Trim(row.Abbrev);
    if (!known) {
      p.prompts->Message("Missing " + row.Abbrev);
      return kPositionsUnknownTeam;
    }
    row.Name = f[1];
    row.Games = numtext::Val(f[3]);
    row.Minutes = numtext::Val(f[4]);
    for (std::size_t k = 0; k < 5; ++k) row.Shares[k] = numtext::Val(f[5 + k]);
    rows.push_back(std::move(row));
    if (rows.size() > kMaxRows) {
      p.prompts->Message("The file holds more than 700 players: nothing was imported!");
      return -1;
    }
  }

  const int count = ZqImportSpreadsheet::PlayerRecordCount(p);
  const std::string playerPath = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName);
  std::vector<PlayerRecord> players(base::Ix(count) + 1);
  std::vector<bool> found(players.size());
  if (count > 0) {
    base::RecordFile file(playerPath, kPlayerRecordLength);
    for (int n = 1; n <= count; ++n) file.readRecord(n, players[base::Ix(n)]);
  }
  for (int n = 1; n <= count; ++n) {
    PlayerRecord& r = players[base::Ix(n)];
    if (r.TeamNumber < 1 || r.TeamNumber > kShareTeams) continue;
    const Positions previous{r.PrimaryPosition, r.SecondaryPosition, r.SpotPosition};
    Positions now;
    std::array<bool, 6> chosen{};
    const std::string abbrev = teamAbbrev(r.TeamNumber);
    const std::string key = numtext::UCase(r.FirstName.trimmed() + " " + r.LastName.trimmed());
    const std::string first = r.FirstName.trimmed();
    const StatLine real = r.Stats[kRealSet];
    bool any = false;
    for (int pass = 1; pass <= 2 && !any; ++pass) {
      for (ShareRow& row : rows) {
        if (row.Used || numtext::Trim(row.Abbrev) != abbrev) continue;
        bool match = numtext::UCase(row.Name) == key;
        if (!match && pass == 2) {
          match = row.Games == real.Games && numtext::Left(row.Name, 1) == numtext::Left(first, 1) &&
                  real.Minutes >= row.Minutes - 10 && real.Minutes <= row.Minutes + 10;
        }
        if (!match) continue;
        now = ChoosePositions(row.Shares, chosen, now);
        if (!any) KeepPreviousPositions(now, previous, chosen);
        row.Used = true;
        any = true;
      }
    }
    if (!any) {
      p.prompts->Message("NOT FOUND: " + p.league.Teams.at(base::Ix(r.TeamNumber)).Abbreviation.str() +
                         " - " + first + " " + r.LastName.trimmed());
      continue;
    }
    found[base::Ix(n)] = true;
    r.PrimaryPosition = static_cast<std::uint8_t>(now.Primary);
    r.SecondaryPosition = static_cast<std::uint8_t>(now.Secondary);
    r.SpotPosition = static_cast<std::uint8_t>(now.Spot);
  }
  {
    storage::LeagueJournalScope scope(p);
    base::RecordFile file(playerPath, kPlayerRecordLength, &scope.journal());
    for (int n = 1; n <= count; ++n)
      if (found[base::Ix(n)]) file.writeRecord(n, players[base::Ix(n)]);
    file.flush();
    scope.Commit();
  }
  // The player table takes the whole file as the tool left it, by record number.
  ZQMAINMENU::LoadPlayerTable(p);
  ZQLOADTEAM::LoadEachTeamInUseInSlotOne(p, [&](int team) {
    ZQROSTER::GenerateDepth(p, kImportTeamSlot, team);
    ZQLOADTEAM::SaveTeam(p, kImportTeamSlot, team);
  });
  p.prompts->Message(numtext::Str(static_cast<int>(rows.size())) + " Players Updated!");
  return static_cast<int>(rows.size());
}

}  // namespace ZqMakersToolForm
