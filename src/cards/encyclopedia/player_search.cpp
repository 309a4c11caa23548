#include "cards/encyclopedia/player_search.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/grid_sort.h"
#include "base/numtext.h"
#include "cards/encyclopedia/encyclopedia_files.h"
#include "program/program.h"
#include "storage/records/player_record.h"

namespace ZQENCYCLOPEDIA {
namespace {

// A season line's counts, summed as whole numbers wide enough for any career.
struct LineSums {
  long long g = 0, min = 0, fgm = 0, fga = 0, tpm = 0, tpa = 0, ftm = 0, fta = 0, off = 0, reb = 0, ast = 0,
            to = 0, st = 0, bk = 0, pf = 0, dq = 0;
  long long points() const { return 2 * fgm + ftm + tpm; }
  void add(const StatLine& l) {
    g += l.Games;
    min += l.Minutes;
    fgm += l.FieldGoalsMade;
    fga += l.FieldGoalsAttempted;
    tpm += l.ThreesMade;
    tpa += l.ThreesAttempted;
    ftm += l.FreeThrowsMade;
    fta += l.FreeThrowsAttempted;
    off += l.OffensiveRebounds;
    reb += l.Rebounds;
    ast += l.Assists;
    to += l.Turnovers;
    st += l.Steals;
    bk += l.BlockedShots;
    pf += l.PersonalFouls;
    dq += l.Disqualifications;
  }
};

std::string UpperText(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

bool Blank(const std::string& box) { return numtext::Trim(box).empty(); }
double BoxValue(const std::string& box) { return numtext::Val(box); }

// The name-prefix test: the box's text as typed, in upper case, against as many characters of the name.
bool PrefixMatches(const std::string& box, const std::string& name) {
  if (Blank(box)) return true;
  if (name.size() < box.size()) return false;
  return UpperText(name.substr(0, box.size())) == UpperText(box);
}

std::string Ratio(long long made, long long tried, const char* pattern) {
  return numtext::Format(tried > 0 ? static_cast<double>(made) / static_cast<double>(tried) : 0.0, pattern);
}

bool MinimumsHold(const SearchFilter& f, const LineSums& s) {
  const auto atLeast = [](const std::string& box, long long count) {
    const double v = BoxValue(box);
    return !(v > 0 && v > static_cast<double>(count));
  };
  if (!atLeast(f.games, s.g) || !atLeast(f.minutes, s.min) || !atLeast(f.rebounds, s.reb) ||
      !atLeast(f.assists, s.ast) || !atLeast(f.turnovers, s.to) || !atLeast(f.steals, s.st) ||
      !atLeast(f.blocks, s.bk))
    return false;
  const double pts = BoxValue(f.points);
  if (pts > 0 && static_cast<double>(s.points()) < pts) return false;
  const double average = s.g > 0 ? static_cast<double>(s.points()) / static_cast<double>(s.g) : 0.0;
  return !(BoxValue(f.average) > average);
}

std::vector<std::string> PlayerRow(const PlayerRecord& r, const LineSums& s, bool career) {
  std::vector<std::string> row;
  row.push_back(r.LastName.trimmed() + "," + r.FirstName.trimmed());
  row.push_back(career ? "" : std::to_string(r.BaseYear));
  row.push_back(career ? "" : r.SeasonTeamAbbrev.str());
  for (long long v : {s.g, s.min, s.fgm, s.fga}) row.push_back(std::to_string(v));
  row.push_back(Ratio(s.fgm, s.fga, "#.000"));
  row.push_back(std::to_string(s.ftm));
  row.push_back(std::to_string(s.fta));
  row.push_back(Ratio(s.ftm, s.fta, "#.000"));
  row.push_back(std::to_string(s.tpm));
  row.push_back(std::to_string(s.tpa));
  row.push_back(Ratio(s.tpm, s.tpa, "#.000"));
  for (long long v : {s.off, s.reb, s.ast, s.to, s.st, s.bk, s.pf, s.dq, s.points()})
    row.push_back(std::to_string(v));
  row.push_back(Ratio(s.points(), s.g, "#0.0"));
  return row;
}

bool PassesRecordTests(const PlayerRecord& r, const SearchFilter& f) {
  if (r.LastName.trimmed().empty()) return false;
  if (f.position > 0 && r.PrimaryPosition != f.position && r.SecondaryPosition != f.position &&
      r.SpotPosition != f.position)
    return false;
  if (!PrefixMatches(f.first, r.FirstName.trimmed()) || !PrefixMatches(f.last, r.LastName.trimmed()))
    return false;
  if (std::any_of(f.abbrevs.begin(), f.abbrevs.end(), [](const std::string& b) { return !Blank(b); })) {
    const std::string abbrev = UpperText(r.SeasonTeamAbbrev.trimmed());
    if (std::none_of(f.abbrevs.begin(), f.abbrevs.end(),
                     [&](const std::string& b) { return UpperText(numtext::Trim(b)) == abbrev; }))
      return false;
  }
  const double start = BoxValue(f.startYear), last = BoxValue(f.lastYear);
  if (!Blank(f.startYear) && start > 0 && r.BaseYear < start) return false;
  if (!Blank(f.lastYear) && last > 0 && r.BaseYear > last) return false;
  if (r.TeamNumber == 0 || r.ShortName.trimmed().empty()) return false;
  const StatLine real = r.Stats[1];
  for (int v : {int{real.FieldGoalsMade}, int{real.FreeThrowsMade}, int{real.ThreesMade}})
    if (v < 0 || v > 3000) return false;
  return r.BaseYear >= 1900 && r.BaseYear <= 2100;
}

bool PassesType(const PlayerRecord& r, const SearchFilter& f) {
  const char type = r.PlayerType.bytes[0];
  if (type == 'P' && !f.pro) return false;
  if (type == 'C' && !f.college) return false;
  // The Draft box admits only the seasons of players whose team was a draft team.
  return !f.draft || r.Reserved1120 == 99;
}

std::vector<std::string> PlayerHeadings() {
  return {"Player",   "Year",     "Team",     "       G", "       Min", "   FGM ", "     FGA", "   FG%",
          "    FTM",  "    FTA",  "   FT%",   "    F3M",  "    F3A",    "   F3%",  "    Off",  "      Reb",
          "     Ast", "      To", "      St", "     Bk",  "    Pf",     "    Dq",  "     Pts", "    Avg"};
}

}  // namespace

int SortSearchGrid(std::vector<std::vector<std::string>>& rows, int column, int lastOrder) {
  const bool descending = lastOrder == 1;
  base::SortGridRows(rows, 1, static_cast<std::size_t>(std::max(0, column)), descending);
  return descending ? 2 : 1;
}

std::string FoundLabel(int count) {
  return count == 1 ? "  1 Record Found  " : " " + std::to_string(count) + " Records Found ";
}

std::vector<std::string> TotalsStrip(const std::vector<std::vector<std::string>>& rows, int pointsColumn,
                                     int gamesColumn) {
  if (rows.size() < 2) return {};
  const std::vector<std::string>& head = rows.front();
  std::vector<double> sums(head.size(), 0.0);
  for (std::size_t c = 0; c < head.size(); ++c) {
    long long total = 0;
    for (std::size_t r = 1; r < rows.size(); ++r)
      if (c < rows[r].size()) total = numtext::CLng(static_cast<double>(total) + numtext::Val(rows[r][c]));
    sums[c] = static_cast<double>(total);
  }
  const auto sumAt = [&](int c) {
    return c >= 0 && c < static_cast<int>(sums.size()) ? sums[static_cast<std::size_t>(c)] : 0.0;
  };
  std::vector<std::string> strip(head.size());
  strip[0] = "Total";
  for (std::size_t c = 1; c < head.size(); ++c) {
    const std::string h = numtext::UCase(numtext::Trim(head[c]));
    const int ci = static_cast<int>(c);
    if (h == "YEAR" || h == "TEAM") continue;
    if (h == "FG%" || h == "FT%" || h == "F3%") {
      const double tried = sumAt(ci - 1);
      strip[c] = numtext::Format(tried > 0 ? sumAt(ci - 2) / tried : 0.0, "#.000");
    } else if (h == "AVG") {
      const double games = sumAt(gamesColumn);
      strip[c] = numtext::Format(games > 0 ? sumAt(pointsColumn) / games : 0.0, "#0.0");
    } else {
      strip[c] = std::to_string(static_cast<long long>(sums[c]));
    }
  }
  return strip;
}

SearchResult DisplayPlayerData(Program& p, const SearchFilter& f) {
  SearchResult out;
  p.encyclopedia.FoundRecords.clear();
  p.encyclopedia.FoundInTeamFile = false;
  out.rows.push_back(PlayerHeadings());
  out.widths = {1900, 500, 520, 600, 780, 600, 720, 600, 600, 600, 600, 600,
                600,  600, 600, 720, 600, 600, 600, 540, 540, 480, 720, 600};
  if (f.career) {
    out.widths[1] = out.widths[2] = 0;
    out.rows[0][1] = out.rows[0][2] = "";
  }
  const int line = std::clamp(f.statLine, 1, 3);
  // Kept (b): seasons read into team slot 1 (SlotIndex left at 1) would be written over that team's first
  // player by the roster's save of the team left there.
  const std::vector<PlayerRecord> records = ReadPlayerFile(PlayerFilePath(p));
  // Kept (a): a count past the end of AllPlayers would send the all-star ranking past the table's end.
  p.league.AllPlayersCount = std::min(static_cast<int>(records.size()),
                                      std::max(0, static_cast<int>(p.league.AllPlayers.size()) - 1));
  std::vector<std::string> keys;
  if (f.career) {
    keys.reserve(records.size());
    for (const PlayerRecord& r : records)
      keys.push_back(UpperText(std::string(r.LastName.bytes, 15) + std::string(r.FirstName.bytes, 15)));
  }
  std::unordered_map<std::string, bool> listedNames;
  // The label follows each row listed or withdrawn; a withdrawn career row says "Records" for any count.
  std::string label;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const PlayerRecord& r = records[i];
    if (!PassesRecordTests(r, f)) continue;
    LineSums season;
    season.add(r.Stats[line]);
    if (!f.career && !MinimumsHold(f, season)) continue;
    if (!PassesType(r, f)) continue;
    const std::string name = r.LastName.trimmed() + "," + r.FirstName.trimmed();
    if (f.career && listedNames.count(name) != 0) continue;
    if (static_cast<int>(out.rows.size()) > kMaxSearchRows) {
      out.label = " Maximum Of 10,000 Records Displayed ";
      out.labelColor = 255;
      return out;
    }
    LineSums sums = season;
    if (f.career) {
      sums = LineSums{};
      for (std::size_t j = i; j < records.size(); ++j)
        if (keys[j] == keys[i]) sums.add(records[j].Stats[line]);
      if (!MinimumsHold(f, sums)) {
        label = " " + std::to_string(p.encyclopedia.FoundRecords.size()) + " Records Found ";
        continue;
      }
      listedNames[name] = true;
    }
    p.encyclopedia.FoundRecords.push_back(static_cast<std::int32_t>(i + 1));
    out.rows.push_back(PlayerRow(r, sums, f.career));
    label = FoundLabel(static_cast<int>(p.encyclopedia.FoundRecords.size()));
  }
  std::stable_sort(
      out.rows.begin() + 1, out.rows.end(),
      [](const std::vector<std::string>& a, const std::vector<std::string>& b) { return a[0] < b[0]; });
  out.found = p.encyclopedia.FoundRecords;
  const int count = static_cast<int>(out.found.size());
  out.label = count == 0 ? " No records found. " : label;
  out.totals = TotalsStrip(out.rows, 22, 3);
  return out;
}

}  // namespace ZQENCYCLOPEDIA
