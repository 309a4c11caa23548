#include "tools/numbers_import.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "base/delimited_text.h"
#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "exchange/import/statistics_import.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "tools/maker_input.h"

namespace ZqMakersToolForm {
namespace {

constexpr std::size_t kMaxInfoRows = 3000;
constexpr int kMaxOtherPlayers = 1000;

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Records 1..1000 at most of the player file of a league folder in the seasons folder; none when missing.
std::vector<PlayerRecord> OtherLeaguePlayers(const Program& p, const std::string& folderName) {
  std::vector<PlayerRecord> players;
  const std::string path = base::ExistingPath(
      base::JoinPath(base::JoinPath(p.folders.SeasonsFolder, folderName), kPlayerFileName));
  if (path.empty()) return players;
  base::RecordFile file(path, kPlayerRecordLength);
  const auto count = std::min<std::uint64_t>(kMaxOtherPlayers,
                                             (file.length() + kPlayerRecordLength / 2) / kPlayerRecordLength);
  players.resize(count);
  for (std::uint64_t n = 1; n <= count; ++n) file.readRecord(static_cast<std::int64_t>(n), players[n - 1]);
  return players;
}

// Copies number, college and biography marker from every record of `table` of the player's name.
bool TakeFrom(PlayerRecord& r, const std::vector<PlayerRecord>& table) {
  bool found = false;
  for (const PlayerRecord& o : table) {
    if (o.FirstName.trimmed() != r.FirstName.trimmed() || o.LastName.trimmed() != r.LastName.trimmed())
      continue;
    r.UniformNumber = o.UniformNumber;
    r.College = o.College;
    r.VersionMarker17 = o.VersionMarker17;
    found = true;
  }
  return found;
}

}  // namespace

std::string CleanCollege(const std::string& text) {
  std::string s = text;
  if (const auto dollar = s.rfind('$'); dollar != std::string::npos)
    s = s.substr(std::min(s.size(), dollar + 2));
  s = numtext::Trim(s);
  static const std::pair<const char*, const char*> kWhole[] = {
      {"University Of California Los Angeles", "UCLA"},
      {"Los Angeles", "UCLA"},
      {"University of Southern California", "USC"},
      {"Louisiana State University", "LSU"},
      {"Southern Methodist University", "SMU"},
      {"Loyola University of Chicago", "Loyola"},
      {"Pennsylvania State University", "Penn State"},
      {"Bowling Green State University", "Bowling Green"},
      {"Virginia Polytechnic Institute and State University", "Virginia Tech"},
      {"Georgia Institute of Technology", "Georgia Tech"},
      {"Saint Mary's College of California", "St. Mary's"},
      {"Providence College", "Providence"},
      {"Davidson College", "Davidson"},
      {"University of Texas at Austin", "Texas"},
      {"University of Louisiana at Lafayette", "Louisiana-Lafayette"},
      {"University of Illinois at Urbana-Champaign", "Illinois"},
      {"University of Texas at El Paso", "UTEP"}};
  for (const auto& [from, to] : kWhole)
    if (s == from) s = to;
  if (numtext::UCase(numtext::Left(s, 14)) == "UNIVERSITY OF ") s = s.substr(14);
  if (numtext::UCase(numtext::Left(s, 15)) == "COLLEGE OF THE ") s = s.substr(15);
  if (numtext::UCase(numtext::Left(s, 17)) == "COLORADO NORTHERN") s = "Colorado";
  static const char* const kEndings[] = {" UNIVERSITY", " UNIVERSIT", " UNIVERSI", " UNIVERS", " UNIVER",
                                         " UNIVE",      " UNIV",      " UNI",      " UN",      " U"};
  for (const char* ending : kEndings) {
    const std::string e = ending;
    if (EndsWith(numtext::UCase(s), e)) s.resize(s.size() - e.size());
  }
  if (EndsWith(numtext::UCase(s), " OF CHIC")) s.resize(s.size() - 8);
  return s;
}

int ImportNumbersCommand_Click(Program& p) {
  const std::string name = "ZQ" + std::to_string(kNumbersSeason) + "Info.csv";
  const std::optional<std::string> bytes = ReadProgramInput(p, name);
  if (!bytes) return -1;
  struct InfoRow {
    std::string Number, Name, College;
  };
  std::vector<InfoRow> rows;
  base::DelimitedReader reader(*bytes);
  std::string field;
  while (!reader.atEnd()) {
    std::string f[5];
    for (auto& x : f)
      if (reader.next(field)) x = field;
    rows.push_back({f[1], f[2], CleanCollege(f[4])});
    if (rows.size() > kMaxInfoRows) {
      p.prompts->Message("The file holds more than 3000 players: nothing was imported!");
      return -1;
    }
  }
  const std::vector<PlayerRecord> previous = OtherLeaguePlayers(p, "ZQ" + std::to_string(kNumbersSeason - 1));
  const std::vector<PlayerRecord> projection =
      OtherLeaguePlayers(p, "ZQ" + std::to_string(kNumbersSeason) + "Projection");

  const int count = ZqImportSpreadsheet::PlayerRecordCount(p);
  dashboard::NotePlayerFileCount(p, count);
  const std::string playerPath = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName);
  std::vector<PlayerRecord> players(base::Ix(count) + 1);
  {
    base::RecordFile file(playerPath, kPlayerRecordLength);
    for (int n = 1; n <= count; ++n) file.readRecord(n, players[base::Ix(n)]);
  }
  for (int n = 1; n <= count; ++n) {
    PlayerRecord& r = players[base::Ix(n)];
    const std::string key = numtext::UCase(r.FirstName.trimmed() + " " + r.LastName.trimmed());
    const bool rostered = (r.TeamNumber >= 1 && r.TeamNumber <= 720) || r.TeamNumber == 999;
    bool found = false;
    for (const InfoRow& row : rows) {
      if (!rostered || numtext::UCase(numtext::Trim(row.Name)) != key) continue;
      found = true;
      if (!row.Number.empty() && numtext::Val(r.UniformNumber.str()) == 0)
        r.UniformNumber.set(numtext::Trim(row.Number));
      if (!row.College.empty()) r.College.set(numtext::Trim(row.College));
      const std::string college = numtext::UCase(r.College.trimmed());
      if (college == "NULL" || college == "NONE") r.College.set("");
    }
    if (!found) found = TakeFrom(r, previous);
    if (!found) TakeFrom(r, projection);
  }
  {
    storage::LeagueJournalScope scope(p);
    base::RecordFile file(playerPath, kPlayerRecordLength, &scope.journal());
    for (int n = 1; n <= count; ++n) file.writeRecord(n, players[base::Ix(n)]);
    file.flush();
    scope.Commit();
  }
  // The player table keeps what it held; its count becomes the file's.
  // Kept (a): a count past the end of AllPlayers would send its readers past the table's end.
  p.league.AllPlayersCount = std::min(count, std::max(0, static_cast<int>(p.league.AllPlayers.size()) - 1));
  p.prompts->Message("DONE!" + numtext::Str(static_cast<int>(rows.size())));
  return static_cast<int>(rows.size());
}

}  // namespace ZqMakersToolForm
