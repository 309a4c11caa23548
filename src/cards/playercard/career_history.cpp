#include "cards/playercard/career_history.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "base/grid_sort.h"
#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/encyclopedia_file.h"

namespace ZQPLAYERCARD {

namespace {

using base::Ix;
using numtext::Format;

constexpr int kHistoryCols = 27;

constexpr const char* kNoOtherName = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXX";

std::string KeyOfNames(const char* bytes) {
  FixedText<15> first, last;
  std::memcpy(first.bytes, bytes, 15);
  std::memcpy(last.bytes, bytes + 15, 15);
  return numtext::UCase(first.trimmed()) + numtext::UCase(last.trimmed());
}

// The index of the encyclopedia at `path`: rebuilt when it was built from another file or length.
void BuildNameIndex(Program& p, const std::string& path, std::uint64_t length) {
  PlayerCardState& c = p.card;
  if (c.HistoryIndexPath == path && c.HistoryIndexLength == static_cast<std::int64_t>(length)) return;
  c.HistoryIndexPath = path;
  c.HistoryIndexLength = static_cast<std::int64_t>(length);
  c.HistoryNameIndex.assign(1, "");
  if (path.empty() || length == 0) return;
  const std::int64_t records = ZQLOAD::EncyclopediaRecordCount(length);
  base::RecordFile file(path, kPlayerRecordLength);
  char names[30];
  for (std::int64_t n = 1; n <= records; ++n) {
    file.read(n, names, sizeof names);
    c.HistoryNameIndex.push_back(KeyOfNames(names));
  }
}

std::string Plain(double v) { return std::to_string(static_cast<long long>(v)); }

// A season row of `r`'s line v: columns 2 to 26.
void SeasonCells(std::vector<std::string>& row, const PlayerRecord& r, int v) {
  const StatLine s = r.Stats[v];
  const StatLine hi = r.Highs[v];
  const auto pct = [](int made, int attempts) {
    return Format(attempts > 0 ? static_cast<double>(made) / attempts : 0.0, "#.000");
  };
  const std::array<std::string, 25> cells = {
      std::to_string(s.Games),
      std::to_string(s.GamesStarted),
      std::to_string(s.Minutes),
      std::to_string(s.FieldGoalsMade),
      std::to_string(s.FieldGoalsAttempted),
      pct(s.FieldGoalsMade, s.FieldGoalsAttempted),
      std::to_string(s.ThreesMade),
      std::to_string(s.ThreesAttempted),
      pct(s.ThreesMade, s.ThreesAttempted),
      std::to_string(s.FreeThrowsMade),
      std::to_string(s.FreeThrowsAttempted),
      pct(s.FreeThrowsMade, s.FreeThrowsAttempted),
      std::to_string(s.OffensiveRebounds),
      std::to_string(s.Rebounds),
      std::to_string(s.Assists),
      std::to_string(s.Steals),
      std::to_string(s.BlockedShots),
      std::to_string(s.Turnovers),
      std::to_string(s.PersonalFouls),
      std::to_string(s.Disqualifications),
      std::to_string(s.Points()),
      Format(s.Games > 0 ? static_cast<double>(s.Points()) / s.Games : 0.0, "#0.0"),
      std::to_string(r.PointsHigh[v]),
      std::to_string(hi.Rebounds),
      std::to_string(hi.Assists)};
  for (int c = 2; c <= 26; ++c) row[Ix(c)] = cells[Ix(c - 2)];
}

}  // namespace

std::string OtherNameKey(const std::string& key, std::span<const NameChange> table) {
  std::string other = kNoOtherName;
  for (const NameChange& pair : table) {
    if (key == pair.Earlier) other = pair.Later;
    if (key == pair.Later) other = pair.Earlier;
  }
  return other;
}

HistoryView DisplayHistory(Program& p, const Card& card, TeamSlot slot, RosterPlace place, int kind,
                           bool previousOnly, const GridView& totals,
                           std::span<const NameChange> nameChanges) {
  HistoryView h;
  h.EncyclopediaNameLabel = "Encyclopedia: " + ZQLOAD::EncyclopediaName(p);

  // The layout, from the statistics totals grid.
  GridView& g = h.Grid;
  const int totalCols = std::max(totals.Cols(), 23);
  g = GridView(1, totalCols + 1);
  const auto width = [&](int c) {
    return c < static_cast<int>(totals.Widths.size()) ? totals.Widths[Ix(c)] : 0;
  };
  const int w = width(7);
  const auto times = [](double f, int v) { return numtext::CInt(f * v); };
  g.Widths[0] = times(0.7, width(0));
  g.Widths[1] = times(0.6, width(0));
  for (int j = 2; j < g.Cols(); ++j) {
    std::string header = totals.At(0, j - 1);
    const std::string key = numtext::UCase(numtext::Trim(header));
    int cw = times(1.1, w);
    if (key == "GS" || key == "FTA" || key == "FGA" || key == "F3A") {
      cw = 0;
    } else if (key == "FG%" || key == "FT%" || key == "3P%") {
      cw = w;
    } else if (key == "ST" || key == "BK" || key == "PF" || key == "TO") {
      cw = times(0.9, w);
    } else if (key == "DQ") {
      cw = times(0.7, w);
      header = " DQ";
    } else if (key == "G") {
      cw = times(0.9, w);
      header = "     G";
    } else if (key == "AVG") {
      cw = times(0.9, w);
      header = " Avg";
    } else if (key == "OREB") {
      cw = w;
      header = "  Off";
    } else if (key == "REB") {
      cw = w;
      header = "  Reb";
    } else {
      header = " " + header;
    }
    g.Widths[Ix(j)] = cw;
    g.Set(0, j, header);
  }
  for (auto& row : g.Cells) row.resize(kHistoryCols);
  g.Widths.resize(kHistoryCols, -1);
  g.Widths[24] = times(0.9, g.Widths[0]);
  g.Widths[25] = times(0.8, g.Widths[0]);
  g.Widths[26] = times(0.8, g.Widths[0]);
  g.Set(0, 24, "High");
  g.Set(0, 25, "Reb");
  g.Set(0, 26, "Ast");
  if (card.CardLoading) return h;
  h.Built = true;

  // The name index and the scan.
  const std::string path = ZQLOAD::EncyclopediaPlayerFilePath(p);
  // A missing player file is created empty, and then holds no seasons.
  bool present = !path.empty();
  try {
    if (present) base::CreateIfMissing(path);
  } catch (const base::FileError&) {
    present = false;  // Kept (a): a file that cannot be made would end the program from the card's slot.
  }
  const std::uint64_t length = present ? base::FileLength(path) : 0;
  BuildNameIndex(p, present ? path : "", length);
  const PlayerRecord& me = p.teamSlots.Player(slot, place);
  const std::string key = NameKey(me);
  const std::string otherKey = OtherNameKey(key, nameChanges);
  const int v = kind == 1 ? 2 : 1;
  int found = 0;
  const std::vector<std::string>& index = p.card.HistoryNameIndex;
  if (present && index.size() > 1) {
    base::RecordFile file(path, kPlayerRecordLength);
    for (std::size_t n = 1; n < index.size(); ++n) {
      if (index[n] != key && index[n] != otherKey) continue;
      PlayerRecord r{};
      file.readRecord(static_cast<std::int64_t>(n), r);
      if (me.Age >= 15 && r.Age >= 15 && std::abs((me.BaseYear - me.Age) - (r.BaseYear - r.Age)) >= 5)
        continue;
      if (previousOnly && r.BaseYear >= me.BaseYear) continue;
      if (r.BaseYear == me.BaseYear && r.TeamNumber == me.TeamNumber) continue;
      if (r.TeamNumber < 1 || r.TeamNumber > kLeagueTeams) continue;
      std::vector<std::string> row(kHistoryCols);
      row[0] = std::to_string(r.BaseYear);
      row[1] = r.SeasonTeamAbbrev.str();
      SeasonCells(row, r, v);
      g.Cells.push_back(std::move(row));
      ++found;
    }
  }

  // The season in the open league.
  std::vector<std::string> current(kHistoryCols);
  current[0] = std::to_string(me.BaseYear);
  current[1] = me.TeamNumber >= 1 && me.TeamNumber <= kLeagueTeams
                   ? p.league.Teams[Ix(me.TeamNumber)].Abbreviation.str()
                   : "FA";
  SeasonCells(current, me, v);
  g.Cells.push_back(std::move(current));
  base::SortGridRows(g.Cells, 1, 0, false);

  // The total row.
  std::array<double, kHistoryCols> total{};
  for (int row = 1; row < g.Rows(); ++row) {
    for (int c = 2; c <= 26; ++c) {
      const double value = numtext::Val(g.At(row, c));
      total[Ix(c)] = c >= 24 ? std::max(total[Ix(c)], value) : total[Ix(c)] + value;
    }
  }
  std::vector<std::string> tot(kHistoryCols);
  tot[1] = "TOT";
  for (int c = 2; c <= 26; ++c) {
    const std::string header = numtext::UCase(numtext::Trim(g.At(0, c)));
    if (header == "FG%" || header == "3P%" || header == "FT%") {
      tot[Ix(c)] = Format(total[Ix(c - 1)] > 0 ? total[Ix(c - 2)] / total[Ix(c - 1)] : 0.0, "#.000");
    } else if (header == "AVG") {
      tot[Ix(c)] = Format(total[2] > 0 ? total[Ix(c - 1)] / total[2] : 0.0, "##0.0");
    } else {
      tot[Ix(c)] = Plain(total[Ix(c)]);
    }
  }
  g.Cells.push_back(std::move(tot));
  h.HistoryLabel = "Records Found: " + std::to_string(found);
  return h;
}

}  // namespace ZQPLAYERCARD
