#include "tools/rpm_import.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "exchange/import/statistics_import.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/report_output/report_file.h"
#include "teams/man_inside_defense.h"
#include "tools/maker_input.h"

namespace ZqMakersToolForm {
namespace {

constexpr std::size_t kMaxRpmTableRows = 700;

std::uint8_t RpmOneToTen(int v) { return static_cast<std::uint8_t>(std::clamp(v, 1, 10)); }

struct RpmTableRow {
  std::string Name;
  double Value = 0;
};

// The row of the player's name, else of his first letter and last name; the last match wins.
const RpmTableRow* FindRpmRow(const std::vector<RpmTableRow>& rows, const PlayerRecord& r) {
  const std::string first = r.FirstName.trimmed();
  const std::string last = numtext::UCase(r.LastName.trimmed());
  const std::string display = numtext::UCase(first + " " + r.LastName.trimmed());
  const RpmTableRow* found = nullptr;
  for (const RpmTableRow& row : rows)
    if (numtext::UCase(row.Name) == display) found = &row;
  if (found) return found;
  const std::string initial = numtext::Left(first, 1);
  const std::size_t letters = numtext::CharCount(last);
  for (const RpmTableRow& row : rows) {
    if (initial.empty() || numtext::Left(row.Name, 1) != initial) continue;
    if (numtext::UCase(numtext::Right(row.Name, letters)) == last) found = &row;
  }
  return found;
}

}  // namespace

std::string RpmFileName(const Program& p) {
  return "RPM-" + std::to_string(p.league.Teams.at(1).SeasonYear) + ".csv";
}

int RpmManRating(double value, const PlayerRecord& r) {
  const StatLine& real = r.Stats[kRealSet];
  double w = value;
  const double perGame = real.Minutes / (real.Games + 0.01);
  if (perGame < 24) w -= (24 - perGame) * 0.01;
  if (r.ForceTurnoverRating >= 3) w -= (r.ForceTurnoverRating - 6) * 0.005;
  int rating;
  if (w >= 1) {
    rating = 10;
  } else if (w >= 0.99) {
    rating = 9;
  } else if (w >= 0.97) {
    rating = 8;
  } else if (w >= 0.87) {
    rating = 7;
  } else {
    rating = std::min(6, static_cast<int>(std::floor(w * 10)));
  }
  return RpmOneToTen(rating);
}

int RpmInsideRating(const PlayerRecord& r, double eraBlocks) {
  const StatLine& real = r.Stats[kRealSet];
  double v = 50;
  // Without the era's blocked shots the player keeps the middle value.
  if (real.Minutes > 100 && eraBlocks > 0)
    v = 30 + 20 * (real.BlockedShots / (real.Minutes + 1.0)) / (eraBlocks / 48.5 / 5);
  const int h = 12 * r.HeightFeet + r.HeightInches;
  if (h < 80) {
    v /= 2;
    if (h < 76) v /= 2;
  }
  v = std::clamp(v, 0.0, 100.0);
  return RpmOneToTen(static_cast<int>(std::floor(v / 10 + 0.5)));
}

int ImportRPMCommand_Click(Program& p) {
  if (!p.prompts->AskYesNoStop("Import RPM?", "Import RPM?")) return -1;
  const std::string name = RpmFileName(p);
  const std::optional<std::string> bytes = ReadProgramInput(p, name);
  if (!bytes) return -1;
  std::vector<RpmTableRow> rows;
  for (const auto& f : MakerRows(*bytes, 12, 12)) rows.push_back({f[1], numtext::Val(f[11])});
  if (rows.size() > kMaxRpmTableRows) {
    p.prompts->Message(name + " holds more than 700 rows: nothing was imported!");
    return -1;
  }

  const int count = ZqImportSpreadsheet::PlayerRecordCount(p);
  const std::string playerPath = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName);
  std::vector<PlayerRecord> players(base::Ix(count) + 1);
  std::vector<std::string> missing;
  try {
    base::RecordFile in(playerPath, kPlayerRecordLength);
    for (int n = 1; n <= count; ++n) in.readRecord(n, players[base::Ix(n)]);
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what());
    return -1;
  }
  for (int n = 1; n <= count; ++n) {
    PlayerRecord& r = players[base::Ix(n)];
    const RpmTableRow* row = FindRpmRow(rows, r);
    if (!row) {
      if (r.TeamNumber > 0) {
        std::string line = r.FirstName.trimmed() + " " + r.LastName.trimmed();
        if (r.TeamNumber >= 1 && r.TeamNumber <= kLeagueTeams)
          line += "  " + p.league.Teams.at(base::Ix(r.TeamNumber)).City.str();
        missing.push_back(line);
      }
      continue;
    }
    const double eraBlocks =
        EraSeasons::Contains(r.BaseYear) ? static_cast<double>(p.era.EraPro(r.BaseYear).Blk) : 0.0;
    r.BaseManDefense = RpmOneToTen(RpmManRating(row->Value, r));
    r.BaseInsideDefense = RpmOneToTen(RpmInsideRating(r, eraBlocks));
    ZQLOADTEAM::DeriveManInsideDefense(r);
    r.ManDefense = RpmOneToTen(r.ManDefense);
    r.InsideDefense = RpmOneToTen(r.InsideDefense);
  }
  try {
    // The list of players to look at lies beside the table it was made from, in the program folder.
    reports::WriteTextFile(base::JoinPath(p.folders.ProgramFolder, kRpmMissingFileName), missing);
    storage::LeagueJournalScope scope(p);
    base::RecordFile out(playerPath, kPlayerRecordLength, &scope.journal());
    for (int n = 1; n <= count; ++n) out.writeRecord(n, players[base::Ix(n)]);
    out.flush();
    scope.Commit();
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what());
    return -1;
  }
  p.prompts->Message(std::to_string(rows.size()));
  return static_cast<int>(rows.size());
}

}  // namespace ZqMakersToolForm
