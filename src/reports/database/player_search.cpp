#include <algorithm>
#include <cstring>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/database/player_database.h"
#include "storage/league_file_path.h"

namespace ZQPLAYERSEARCH {

namespace {

using base::Ix;

bool Begins(const std::string& stored, const std::string& value) {
  const std::string s = numtext::UCase(numtext::Trim(stored));
  return s.compare(0, value.size(), value) == 0 && s.size() >= value.size();
}

bool ReadsAsNumber(const std::string& text, double& value) {
  const std::string t = numtext::Trim(text);
  if (t.empty()) return false;
  char* end = nullptr;
  value = std::strtod(t.c_str(), &end);
  return *end == '\0';
}

}  // namespace

const std::vector<std::string>& Captions() {
  static const std::vector<std::string> kCaptions = {
      "", "", "Pos", "  Year", "Team", "College", "      G", "   Min", "   Reb", "    Ast", "   Pts"};
  return kCaptions;
}

std::vector<std::vector<std::string>> Search(Program& p, const Criteria& c) {
  const std::string first = numtext::UCase(numtext::Trim(c.first));
  const std::string last = numtext::UCase(numtext::Trim(c.last));
  const std::string college = numtext::UCase(numtext::Trim(c.college));
  const double yearStart = numtext::Val(c.yearStart), yearEnd = numtext::Val(c.yearEnd);
  const double ageStart = numtext::Val(c.ageStart), ageEnd = numtext::Val(c.ageEnd);
  const double games = numtext::Val(c.games), minutes = numtext::Val(c.minutes),
               rebounds = numtext::Val(c.rebounds), assists = numtext::Val(c.assists),
               points = numtext::Val(c.points);
  std::vector<PlayerRecord>& all = p.league.AllPlayers;
  std::fill(all.begin(), all.end(), PlayerRecord{});
  p.league.AllPlayersCount = 0;
  std::vector<std::vector<std::string>> rows;
  int n = 0;
  try {
    base::RecordFile file(base::ResolveCase(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName)),
                          kPlayerRecordLength);
    n = std::min<int>(static_cast<int>(numtext::Int(file.length() / 1500.0 + 0.5)),
                      static_cast<int>(all.size()) - 1);
    for (int i = 1; i <= n; ++i) {
      PlayerRecord r{};
      file.readRecord(i, r);
      const bool league = (r.TeamNumber >= 1 && r.TeamNumber <= kLeagueTeams) || r.TeamNumber == 999;
      if (!league) continue;
      all[Ix(i)] = r;
      const int t = r.TeamNumber;
      if (t != 999 && p.league.Teams[Ix(t)].InUse != 1) continue;
      if (r.BaseYear < 1800 || r.BaseYear > 2050) continue;
      if (r.FirstName.rtrimmed().empty() && r.LastName.rtrimmed().empty()) continue;
      if (!first.empty() && !Begins(r.FirstName.str(), first)) continue;
      if (!last.empty() && !Begins(r.LastName.str(), last)) continue;
      if (!college.empty() && !Begins(r.College.str(), college)) continue;
      if ((yearStart > 0 && r.BaseYear < yearStart) || (yearEnd > 0 && r.BaseYear > yearEnd)) continue;
      if ((ageStart > 0 && r.Age < ageStart) || (ageEnd > 0 && r.Age > ageEnd)) continue;
      const StatLine s = r.Stats[kRealSet];
      const double divisor = std::max<int>(s.Games, 1);
      // Kept (a): points past 32,767 overflow 16 bits and would end the program; they stop at the limit.
      const int pts = std::clamp(2 * s.FieldGoalsMade + s.FreeThrowsMade + s.ThreesMade, -32768, 32767);
      if (games > 0 && s.Games < games) continue;
      if (minutes > 0 && s.Minutes / divisor < minutes) continue;
      if (rebounds > 0 && s.Rebounds / divisor < rebounds) continue;
      if (assists > 0 && s.Assists / divisor < assists) continue;
      if (points > 0 && pts / divisor < points) continue;
      rows.push_back({std::to_string(i), r.LastName.trimmed() + "," + r.FirstName.trimmed(),
                      r.PrimaryPosition <= 5 ? p.settings.PositionAbbrev[r.PrimaryPosition] : std::string(),
                      std::to_string(r.BaseYear), t == 999 ? "FA" : p.league.Teams[Ix(t)].Abbreviation.str(),
                      r.College.str(), std::to_string(s.Games), numtext::Format(s.Minutes / divisor, "#0.0"),
                      numtext::Format(s.Rebounds / divisor, "#0.0"),
                      numtext::Format(s.Assists / divisor, "#0.0"), numtext::Format(pts / divisor, "#0.0")});
    }
  } catch (const base::FileError&) {
    rows.clear();
  }
  p.league.AllPlayersCount = n;
  SortRows(rows, 1, true);
  return rows;
}

bool SortsAscending(int column, bool rightButton) {
  const std::string& caption = Ix(column) < Captions().size() ? Captions()[Ix(column)] : Captions()[0];
  const bool textColumn = caption.empty() || caption == "Pos" || caption == "Team" || caption == "College";
  return textColumn != rightButton;
}

void SortRows(std::vector<std::vector<std::string>>& rows, int column, bool ascending) {
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    const std::string& x = Ix(column) < a.size() ? a[Ix(column)] : std::string();
    const std::string& y = Ix(column) < b.size() ? b[Ix(column)] : std::string();
    double dx = 0, dy = 0;
    if (ReadsAsNumber(x, dx) && ReadsAsNumber(y, dy)) return ascending ? dx < dy : dx > dy;
    const int cmp = numtext::UCase(x).compare(numtext::UCase(y));
    return ascending ? cmp < 0 : cmp > 0;
  });
}

}  // namespace ZQPLAYERSEARCH
