#include "exchange/import/player_bio_import.h"

#include <optional>
#include <utility>
#include <vector>

#include "base/delimited_text.h"
#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "exchange/import/statistics_import.h"
#include "league/transactions/player_records.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"

namespace ZqImportPlayerBioData {
namespace {

constexpr std::uint8_t kBiographyMarker = 155;

void SetPosition(PlayerRecord& r, const std::string& pos) {
  static const char* const kCodes[] = {"PG", "SG", "SF", "PF", "C"};
  for (int k = 0; k < 5; ++k)
    if (pos == kCodes[k]) r.PrimaryPosition = static_cast<std::uint8_t>(k + 1);
}

}  // namespace

int ImportBio(Program& p, int layout, const std::string& fileName) {
  const std::size_t items = layout == kProLayout ? 9 : 10;
  if (!base::IsBareFileName(fileName)) return -1;
  const std::string path = base::ExistingPath(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, fileName));
  const std::optional<std::string> bytes = path.empty() ? std::nullopt : base::ReadOrCreateFile(path);
  if (!bytes) {
    p.prompts->Message(fileName + " cannot be read!");
    return -1;
  }
  base::DelimitedReader reader(*bytes);
  std::string item;
  for (std::size_t i = 0; i < items && reader.next(item); ++i) {
  }
  std::vector<std::vector<std::string>> records;
  while (!reader.atEnd()) {
    std::vector<std::string> rec(items);
    for (std::size_t i = 0; i < items && reader.next(item); ++i) rec[i] = item;
    records.push_back(std::move(rec));
    if (records.size() > static_cast<std::size_t>(kMaxBioRecords)) {
      p.prompts->Message("The file holds more than 2000 players: nothing was imported!");
      return -1;
    }
  }

  // The whole player file.
  const int count = ZqImportSpreadsheet::PlayerRecordCount(p);
  const std::string playerPath = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName);
  std::vector<PlayerRecord> players(base::Ix(count) + 1);
  std::vector<bool> changed(players.size());
  if (count > 0) {
    base::RecordFile file(playerPath, kPlayerRecordLength);
    for (int n = 1; n <= count; ++n) file.readRecord(n, players[base::Ix(n)]);
  }
  int matches = 0;
  for (const auto& rec : records) {
    for (int n = 1; n <= count; ++n) {
      PlayerRecord& r = players[base::Ix(n)];
      const std::string key = r.FirstName.trimmed() + " " + r.LastName.trimmed();
      if (layout != kProLayout) {
        if (rec[0] == key) ++matches;
        continue;
      }
      if (rec[1] != key) continue;
      ++matches;
      changed[base::Ix(n)] = true;
      r.UniformNumber.set(rec[0]);
      SetPosition(r, rec[2]);
      r.HeightFeet = numtext::ToByte(numtext::Val(numtext::Left(rec[3], 1)));
      r.HeightInches = numtext::ToByte(numtext::Val(rec[3].size() > 2 ? rec[3].substr(2) : ""));
      r.Weight = numtext::ToInt16(numtext::Val(rec[4]));
      r.DebutYear = rec[7] == "R" ? r.BaseYear : numtext::ToInt16(r.BaseYear - numtext::Val(rec[7]));
      r.College.set(rec[8]);
      r.VersionMarker17 = kBiographyMarker;
    }
  }
  // Only the players who took data change; they are written in place, all or nothing.
  bool any = false;
  for (bool c : changed) any = any || c;
  if (any) {
    storage::LeagueJournalScope scope(p);
    base::RecordFile file(playerPath, kPlayerRecordLength, &scope.journal());
    for (int n = 1; n <= count; ++n)
      if (changed[base::Ix(n)]) file.writeRecord(n, players[base::Ix(n)]);
    file.flush();
    scope.Commit();
  }
  // The league-wide player table holds every record of the player file from now on.
  ZqTransactions::TakeAllPlayers(p, std::move(players));
  p.prompts->Message("Done " + std::to_string(matches) + " Matches!");
  return matches;
}

}  // namespace ZqImportPlayerBioData
