// The box searches of the player and team game logs: each played game's box file read in game-log order.
#include <algorithm>
#include <cstring>

#include "base/index.h"
#include "base/numtext.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/gamelogs/game_logs.h"

namespace gamelogs {
namespace {

using base::Ix;

// The positions of Results in game-log order: the last result first with order 0, else the first.
std::vector<int> WalkOrder(const Program& p) {
  const int count = std::clamp(p.league.ResultCount, 0, static_cast<int>(p.league.Results.size()) - 1);
  std::vector<int> order;
  for (int k = 1; k <= count; ++k) order.push_back(k);
  if (p.settings.QXsetup.GameLogSortOrder == 0) std::reverse(order.begin(), order.end());
  return order;
}

const TeamRecord& LogTeam(const Program& p, int team) {
  static const TeamRecord kNone{};
  return team >= 0 && team < kTeamNumbers && Ix(team) < p.league.Teams.size() ? p.league.Teams[Ix(team)]
                                                                              : kNone;
}

// A result's team of `side`, a number outside 0..720 set to 0 in memory.
int ResultTeam(Program& p, int k, Side side) {
  auto& teams = p.league.Results[Ix(k)].Teams;
  const int team = teams[SideNumber(side)];
  if (team >= 0 && team <= kLeagueTeams) return team;
  teams.set(SideNumber(side), 0);
  return 0;
}

int Points(const StatLine& s) { return 2 * s.FieldGoalsMade + s.ThreesMade + s.FreeThrowsMade; }

}  // namespace
}  // namespace gamelogs

namespace ZQPLAYERGAMELOGS {

using base::Ix;
using gamelogs::LogRow;
using gamelogs::LogSearch;

const std::vector<std::string>& Captions() {
  static const std::vector<std::string> kCaptions = {"Date", "Player", "Opp",   "Min",   "FGM",   "FGA",
                                                     "F3M",  "F3A",    "FTM",   "FTA",   "Reb",   "  Off",
                                                     "Ast",  "   To",  "   St", "   Bk", "   Pf", "  Pts"};
  return kCaptions;
}

const std::vector<int>& BaseWidths() {
  static const std::vector<int> kWidths = {1200, 1700, 450, 450, 450, 450, 450, 450, 450,
                                           450,  450,  450, 450, 450, 450, 450, 450, 450};
  return kWidths;
}

std::vector<PlayerItem> PlayerItems(const Program& p, int team) {
  std::vector<int> places;
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& r = p.teamSlots.Player(gamelogs::kChosenTeamSlot, place);
    if (r.TeamNumber == team || r.TeamNumber == team + 1000) places.push_back(place);
  }
  std::stable_sort(places.begin(), places.end(), [&](int a, int b) {
    return std::memcmp(p.teamSlots.Player(gamelogs::kChosenTeamSlot, a).ShortName.bytes,
                       p.teamSlots.Player(gamelogs::kChosenTeamSlot, b).ShortName.bytes, 15) < 0;
  });
  std::vector<PlayerItem> items;
  for (int place : places) {
    const PlayerRecord& r = p.teamSlots.Player(gamelogs::kChosenTeamSlot, place);
    items.push_back({place, r.LastName.trimmed() + "," + r.FirstName.trimmed()});
  }
  return items;
}

LogSearch Search(Program& p, const Filter& filter) {
  LogSearch search;
  std::array<double, kMinimums> minimum{};
  for (int m = 0; m < kMinimums; ++m) minimum[Ix(m)] = gamelogs::MinimumValue(filter.minimums[Ix(m)]);
  gamelogs::QuietBoxReader reader(p);
  for (int k : gamelogs::WalkOrder(p)) {
    const ScheduleGameRecord& result = p.league.Results[Ix(k)];
    if (filter.team > 0 && result.Teams[1] != filter.team && result.Teams[2] != filter.team) continue;
    if (!reader.Read(result.BoxFile.rtrimmed())) {
      ++search.refusedBoxes;
      continue;
    }
    const BoxScoreRecord& box = p.session.box.BoxScores;
    for (Side side : kSides) {
      const int team = gamelogs::ResultTeam(p, k, side);
      if (filter.team > 0 && filter.team != team) continue;
      const int other = gamelogs::ResultTeam(p, k, Opposite(side));
      for (int place = 1; place <= 30; ++place) {
        const int id = box.PlayerIds(place, SideNumber(side));
        const StatLine s = box.GameLines(place, SideNumber(side));
        if ((filter.player > 0 && id != filter.player) || id == 0 || s.Minutes == 0) continue;
        const double stats[kMinimums] = {static_cast<double>(gamelogs::Points(s)),
                                         static_cast<double>(s.Steals),
                                         static_cast<double>(s.FieldGoalsAttempted),
                                         static_cast<double>(s.FreeThrowsAttempted),
                                         static_cast<double>(s.ThreesAttempted),
                                         static_cast<double>(s.Rebounds),
                                         static_cast<double>(s.BlockedShots),
                                         static_cast<double>(s.FieldGoalsMade),
                                         static_cast<double>(s.FreeThrowsMade),
                                         static_cast<double>(s.ThreesMade),
                                         static_cast<double>(s.Assists),
                                         static_cast<double>(s.Turnovers),
                                         static_cast<double>(s.PersonalFouls)};
        bool passes = true;
        for (int m = 0; m < kMinimums && passes; ++m)
          if (minimum[Ix(m)] > 0 && stats[m] < minimum[Ix(m)]) passes = false;
        if (!passes) continue;
        if (static_cast<int>(search.rows.size()) >= gamelogs::kMaxLogLines) {
          search.stopped = true;
          return search;
        }
        LogRow row;
        row.result = k;
        std::string name;
        if (id > 0 && Ix(id) < p.league.AllPlayers.size()) {
          const PlayerRecord& r = p.league.AllPlayers[Ix(id)];
          name = r.ShortName.trimmed();
          if (r.TeamNumber >= 0 && r.TeamNumber < 721)
            name += " (" + gamelogs::LogTeam(p, r.TeamNumber).Abbreviation.trimmed() + ")";
        }
        row.cells = {gamelogs::GameDateText(p, result.Month, result.Day),
                     name,
                     gamelogs::LogTeam(p, other).Abbreviation.str(),
                     std::to_string(s.Minutes),
                     std::to_string(s.FieldGoalsMade),
                     std::to_string(s.FieldGoalsAttempted),
                     std::to_string(s.ThreesMade),
                     std::to_string(s.ThreesAttempted),
                     std::to_string(s.FreeThrowsMade),
                     std::to_string(s.FreeThrowsAttempted),
                     std::to_string(s.Rebounds),
                     std::to_string(s.OffensiveRebounds),
                     std::to_string(s.Assists),
                     std::to_string(s.Turnovers),
                     std::to_string(s.Steals),
                     std::to_string(s.BlockedShots),
                     std::to_string(s.PersonalFouls),
                     std::to_string(gamelogs::Points(s))};
        search.rows.push_back(std::move(row));
      }
    }
  }
  return search;
}

std::vector<std::string> ReportLines(const std::vector<LogRow>& rows, const std::vector<int>& widths,
                                     const std::vector<std::string>& captions) {
  auto width = [&](int c) {
    return Ix(c) < widths.size() ? static_cast<std::size_t>(std::max(0, numtext::CLng(widths[Ix(c)] / 100.0)))
                                 : 0;
  };
  auto captionOf = [&](int c) { return Ix(c) < captions.size() ? captions[Ix(c)] : std::string(); };
  // The player column's caption stands over the player column, which starts at column 16.
  std::string caption(15, ' ');
  caption += numtext::Left(captionOf(1), 12);
  if (caption.size() < 33) caption.resize(33, ' ');
  for (int c = 2; c <= 17; ++c) caption += numtext::Right(std::string(13, ' ') + captionOf(c), width(c));
  std::vector<std::string> lines = {caption};
  auto line = [&](const LogRow* row) {
    std::string out;
    for (int c = 0; c < kColumns; ++c) {
      std::size_t w = width(c);
      if (w > 10) w += 3;
      const std::string text =
          row == nullptr || Ix(c) >= row->cells.size() ? "" : numtext::Trim(row->cells[Ix(c)]);
      out += w > 10 ? numtext::Left(text + std::string(24, ' '), w)
                    : numtext::Right(std::string(19, ' ') + text, w);
    }
    return out;
  };
  lines.push_back(line(nullptr));
  for (const LogRow& row : rows) lines.push_back(line(&row));
  return lines;
}

}  // namespace ZQPLAYERGAMELOGS

namespace ZqTeamGameLogs {

using base::Ix;
using gamelogs::LogRow;
using gamelogs::LogSearch;

const std::vector<std::string>& Captions() {
  static const std::vector<std::string> kCaptions = {"Date", "Road", "Home", "FGM",  " FGA", " FG%", "F3M",
                                                     "F3A",  " F3%", "FTM",  " FTA", " FT%", " Reb", " Ast",
                                                     "  TO", "  ST", "  BK", "  PF", " Pts"};
  return kCaptions;
}

const std::vector<int>& BaseWidths() {
  static const std::vector<int> kWidths = {1200, 1400, 1400, 450, 450, 480, 450, 450, 480, 450,
                                           450,  480,  450,  450, 450, 450, 450, 450, 450};
  return kWidths;
}

std::vector<int> SearchWidths(const Program& p, double windowWidth) {
  std::vector<int> widths = gamelogs::ScaledWidths(BaseWidths(), windowWidth);
  if (p.league.LeagueRules.ThreePointShot == 0) widths[6] = widths[7] = widths[8] = 0;
  return widths;
}

namespace {

struct SideTotals {
  bool counted = false;
  int fgm = 0, fga = 0, tpm = 0, tpa = 0, ftm = 0, fta = 0, reb = 0, ast = 0, to = 0, st = 0, bk = 0, pf = 0,
      pts = 0;
};

std::string Ratio(int made, int attempts) {
  return numtext::Format(attempts > 0 ? double(made) / attempts : 0, "#.000");
}

}  // namespace

LogSearch Search(Program& p, const Filter& filter) {
  LogSearch search;
  std::array<double, kMinimums> one{}, both{};
  for (int m = 0; m < kMinimums; ++m) {
    one[Ix(m)] = gamelogs::MinimumValue(filter.oneTeam[Ix(m)]);
    both[Ix(m)] = gamelogs::MinimumValue(filter.bothTeams[Ix(m)]);
  }
  gamelogs::QuietBoxReader reader(p);
  for (int k : gamelogs::WalkOrder(p)) {
    const ScheduleGameRecord& result = p.league.Results[Ix(k)];
    if (filter.team > 0 && result.Teams[1] != filter.team && result.Teams[2] != filter.team) continue;
    if (!reader.Read(result.BoxFile.rtrimmed())) {
      ++search.refusedBoxes;
      continue;
    }
    const BoxScoreRecord& box = p.session.box.BoxScores;
    BySide<SideTotals> totals{};
    for (Side side : kSides) {
      SideTotals& t = totals[side];
      for (int place = 1; place <= 30; ++place) {
        const StatLine s = box.GameLines(place, SideNumber(side));
        if (s.Minutes <= 0) continue;
        t.counted = true;
        t.fga += s.FieldGoalsAttempted;
        t.fgm += s.FieldGoalsMade;
        t.tpa += s.ThreesAttempted;
        t.tpm += s.ThreesMade;
        t.fta += s.FreeThrowsAttempted;
        t.ftm += s.FreeThrowsMade;
        t.reb += s.Rebounds;
        t.ast += s.Assists;
        t.st += s.Steals;
        t.bk += s.BlockedShots;
        t.to += s.Turnovers;
        t.pf += s.PersonalFouls;
        t.pts += gamelogs::Points(s);
      }
    }
    const int gamePoints = totals[Side::Visitor].pts + totals[Side::Home].pts;
    for (Side side : kSides) {
      gamelogs::ResultTeam(p, k, side);
      const SideTotals& t = totals[side];
      const int stats[kMinimums] = {t.pts, t.reb, t.ast, t.st,  t.bk,  t.to, t.fga,
                                    t.fgm, t.pf,  t.fta, t.ftm, t.tpa, t.tpm};
      bool passes = true;
      for (int m = 0; m < kMinimums && passes; ++m) {
        if (one[Ix(m)] > 0 && stats[m] < one[Ix(m)]) passes = false;
        const int compared = m == Pts ? gamePoints : stats[m];
        if (both[Ix(m)] > 0 && compared < both[Ix(m)]) passes = false;
      }
      if (!passes) continue;
      if (static_cast<int>(search.rows.size()) >= gamelogs::kMaxLogLines) {
        search.stopped = true;
        return search;
      }
      auto count = [&](int v) { return t.counted ? std::to_string(v) : std::string(); };
      const Side other = Opposite(side);
      LogRow row;
      row.result = k;
      row.cells = {gamelogs::GameDateText(p, result.Month, result.Day),
                   gamelogs::LogTeam(p, box.TeamNumbers[SideNumber(side)]).City.str(),
                   gamelogs::LogTeam(p, p.league.Results[Ix(k)].Teams[SideNumber(other)]).City.str(),
                   count(t.fgm),
                   count(t.fga),
                   Ratio(t.fgm, t.fga),
                   count(t.tpm),
                   count(t.tpa),
                   Ratio(t.tpm, t.tpa),
                   count(t.ftm),
                   count(t.fta),
                   Ratio(t.ftm, t.fta),
                   count(t.reb),
                   count(t.ast),
                   count(t.to),
                   count(t.st),
                   count(t.bk),
                   count(t.pf),
                   count(t.pts)};
      search.rows.push_back(std::move(row));
    }
  }
  return search;
}

std::vector<std::string> ReportLines(const std::vector<LogRow>& rows, const std::vector<int>& widths,
                                     const std::vector<std::string>& captions) {
  auto width = [&](int c) {
    return Ix(c) < widths.size()
               ? static_cast<std::size_t>(std::max(0, numtext::CLng(widths[Ix(c)] / 100.0 + 2)))
               : 0;
  };
  std::string caption(55, ' ');
  for (int c = 3; c <= 18; ++c)
    if (Ix(c) < widths.size() && widths[Ix(c)] != 0)
      caption +=
          numtext::Right(std::string(13, ' ') + (Ix(c) < captions.size() ? captions[Ix(c)] : ""), width(c));
  std::vector<std::string> lines = {caption};
  auto line = [&](const LogRow* row) {
    std::string out;
    for (int c = 0; c < kColumns; ++c) {
      std::size_t w = width(c);
      if (w > 10) w += 3;
      if (w <= 2 || (Ix(c) < widths.size() && widths[Ix(c)] == 0)) continue;
      const std::string text =
          row == nullptr || Ix(c) >= row->cells.size() ? "" : numtext::Trim(row->cells[Ix(c)]);
      out += w > 10 ? numtext::Left(text + std::string(24, ' '), w)
                    : numtext::Right(std::string(19, ' ') + text, w);
    }
    return out;
  };
  lines.push_back(line(nullptr));
  for (const LogRow& row : rows) lines.push_back(line(&row));
  return lines;
}

}  // namespace ZqTeamGameLogs
