#include "league/playoffs/bracket_view.h"

#include "base/numtext.h"
#include "engine/setup/game_choice.h"
#include "engine/setup/game_kind.h"
#include "postgame/box_tools.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/records/playoff_record.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"

namespace ZqPlayoffs2011 {
namespace {

int Bracket(const Program& p) {
  const int b = p.sideFiles.PlayoffGame;
  return b >= 1 && b <= kFinalsBracket ? b : 1;
}

// The seed text of each series side ("NN " from the slot's overall seed), only in a full bracket; a
// team in several slots takes the last.
struct SeedTexts {
  std::array<std::string, 16> Road{};
  std::array<std::string, 16> Home{};
};
SeedTexts SeriesSeedTexts(const PlayoffRecord& r, int b) {
  SeedTexts t;
  if (r.Seeds(b, 16) <= 0) return t;
  for (int s = 1; s <= 15; ++s) {
    for (int k = 1; k <= 16; ++k) {
      const std::string text = numtext::RightField(std::to_string(OverallSeed(k)), 2) + " ";
      if (r.Seeds(b, k) == r.AwayTeams(b, s)) t.Road[static_cast<std::size_t>(s)] = text;
      if (r.Seeds(b, k) == r.HomeTeams(b, s)) t.Home[static_cast<std::size_t>(s)] = text;
    }
  }
  return t;
}

void FillLabel(const Program& p, SeriesLabel& label, int team, const std::string& seed, bool played,
               int figure) {
  // Any team number of the record is shown, in use or not, while it indexes the team table.
  if (team < 1 || static_cast<std::size_t>(team) >= p.league.Teams.size()) return;
  const TeamRecord& t = p.league.Teams.at(static_cast<std::size_t>(team));
  label.Caption = seed + t.City.trimmed();
  if (played) label.Caption = label.Caption.substr(0, 99) + " " + numtext::Str(figure);
  // The record's first colour (+65) is the label's background, its second (+69) the text.
  label.BackColor = t.HomeForeColor;
  label.ForeColor = t.HomeBackColor;
}

}  // namespace

BracketView DisplayGames(Program& p, const SortedTeamList& teams) {
  const PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
  const int b = Bracket(p);
  BracketView v;
  v.Bracket = b;
  v.ReSeed = r.ReSeed == 1;
  v.SwapVisible =
      r.HomeTeams(b, 15) > 0 && r.AwayTeams(b, 15) > 0 && r.HomeWins(b, 15) == 0 && r.AwayWins(b, 15) == 0;
  std::vector<int> entryTeams;  // the team of every entry after the blank one
  for (std::size_t i = 0; i < teams.Teams.size(); ++i) {
    if (!IsLeagueTeam(p, teams.Teams[i])) continue;
    v.SeedEntries.push_back(numtext::RTrim(teams.Names[i]));
    entryTeams.push_back(teams.Teams[i]);
    // The lists know the teams of their first 720 entries, the blank one included.
    if (v.SeedEntries.size() + 1 <= static_cast<std::size_t>(kLeagueTeams))
      v.SeedEntryTeams.push_back(teams.Teams[i]);
  }
  for (int k = 1; k <= 16; ++k) {
    const int seeded = r.Seeds(b, k);
    if (seeded <= 0) continue;
    for (std::size_t i = 0; i < entryTeams.size(); ++i) {
      if (entryTeams[i] == seeded) v.SeedSelection[static_cast<std::size_t>(k)] = static_cast<int>(i) + 1;
    }
  }
  const SeedTexts seeds = SeriesSeedTexts(r, b);
  for (int s = 1; s <= 15; ++s) {
    SeriesView& sv = v.Series[static_cast<std::size_t>(s)];
    const int road = r.AwayTeams(b, s), home = r.HomeTeams(b, s);
    if (road == 0 && home == 0) continue;
    const int round = RoundOfSeries(s);
    setup::SetPlayoffRound(p, round);
    sv.BoxEnabled = true;
    const int wins = WinsNeeded(r, round);
    const bool played = r.AwayWins(b, s) + r.HomeWins(b, s) >= 1;
    FillLabel(p, sv.Visitor, road, seeds.Road[static_cast<std::size_t>(s)], played,
              wins == 1 ? r.LastScores(b, s, 1) : r.AwayWins(b, s));
    FillLabel(p, sv.Home, home, seeds.Home[static_cast<std::size_t>(s)], played,
              wins == 1 ? r.LastScores(b, s, 2) : r.HomeWins(b, s));
    const bool decided = r.AwayWins(b, s) >= wins || r.HomeWins(b, s) >= wins;
    sv.GameEnabled = sv.AutoEnabled = !(played && decided);
  }
  v.SeedingEnabled = !BracketStarted(r, b);
  return v;
}

SeriesDetail ShowPlayoffDetail(Program& p) {
  SeriesDetail d;
  const int s = p.session.game.PlayoffSeries;
  if (s < 1 || s > 15) return d;
  const int b = Bracket(p);
  PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
  d.Caption = TeamName(p, r.AwayTeams(b, s)) + " vs " + TeamName(p, r.HomeTeams(b, s));
  const int played = r.AwayWins(b, s) + r.HomeWins(b, s);
  for (int g = 1; g <= played && g <= 7; ++g) {
    const int month = r.GameMonths(b, s, g);
    const std::string name =
        month >= 1 && month <= 12 ? p.phrases.MonthNames[static_cast<std::size_t>(month)] : "";
    d.GameLines.push_back(name.substr(0, 3) + numtext::Str(static_cast<int>(r.GameDays(b, s, g))) + " " +
                          r.GameResults(b, s, g).str());
  }
  const int games = DatedGames(r, RoundOfSeries(s));
  for (int g = 1; g <= games; ++g) {
    if (r.GameDays(b, s, g) > 31) r.GameDays(b, s, g) = 31;
    const int month = r.GameMonths(b, s, g);
    d.Dates.push_back({month <= 12 ? month : 0, r.GameDays(b, s, g), g > played});
  }
  return d;
}

std::string GameBoxFileName(const Program& p, int game) {
  const int s = p.session.game.PlayoffSeries;
  if (s < 1 || s > 15 || game < 1 || game > 7) return "";
  return numtext::RTrim(p.sideFiles.Playoffs.at(1).BoxFiles(Bracket(p), s, game).str());
}

void ShowGameBox(Program& p, int game) {
  const std::string name = GameBoxFileName(p, game);
  if (name.size() <= 3) {
    p.prompts->Message("Box file is not available!");
    return;
  }
  setup::NameBoxFile(p, name);
  BoxState& box = p.session.box;
  // The game is restored from its box, its teams and score with it; the series being shown stays the
  // one in memory.
  const GameFlags flags = p.session.flags;
  const int series = p.session.game.PlayoffSeries, round = p.session.game.PlayoffRound;
  const bool loaded = ZQBOXTOOLS::LoadBoxScore(p);
  setup::PutBackPlayoffGame(p, flags, series, round);
  if (!loaded) return;
  std::vector<std::string> lines;
  const int count = box.BoxScores.TextLineCount;
  for (int i = 1; i <= count && i <= kBoxTextLines; ++i)
    lines.push_back(numtext::RTrim(box.BoxScores.TextLines[i].str()));
  reports::WriteReportFile(p, lines);
  p.reports.ReportType = ReportKind::Box;
  ZQMAINMENU::StatReportXXX(p);
}

std::vector<std::string> BracketReportLines(const Program& p) {
  const PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
  const int b = Bracket(p);
  const auto complete = [&](int s) { return r.AwayTeams(b, s) > 0 && r.HomeTeams(b, s) > 0; };
  std::array<bool, 5> marked{};
  for (int s = 1; s <= 15; ++s) {
    if (complete(s)) marked[static_cast<std::size_t>(RoundOfSeries(s))] = true;
  }
  int first = 0;
  for (int round = 4; round >= 1; --round) {
    if (marked[static_cast<std::size_t>(round)]) first = round;
  }
  if (first == 0) return {};

  std::array<std::string, 16> roadSeed{}, homeSeed{}, roadScore{}, homeScore{};
  if (r.Seeds(b, 16) > 0) {
    for (int s = 1; s <= 15; ++s) {
      for (int k = 1; k <= 16; ++k) {
        const std::string label = numtext::RightField(std::to_string(OverallSeed(k)), 2) + " ";
        if (r.Seeds(b, k) == r.AwayTeams(b, s)) roadSeed[static_cast<std::size_t>(s)] = label;
        if (r.Seeds(b, k) == r.HomeTeams(b, s)) homeSeed[static_cast<std::size_t>(s)] = label;
      }
    }
  }
  for (int s = 1; s <= 15; ++s) {
    const auto i = static_cast<std::size_t>(s);
    if (WinsNeeded(r, RoundOfSeries(s)) == 1) {
      if (r.LastScores(b, s, 1) != 0) {
        roadScore[i] = numtext::RightField(std::to_string(r.LastScores(b, s, 1)), 3);
        homeScore[i] = numtext::RightField(std::to_string(r.LastScores(b, s, 2)), 3);
      }
    } else {
      roadScore[i] = numtext::Str(static_cast<int>(r.AwayWins(b, s)));
      homeScore[i] = numtext::Str(static_cast<int>(r.HomeWins(b, s)));
    }
  }

  std::vector<std::string> lines;
  lines.push_back("Veltro! Ruduvadodu Playoffs                 Bracket:" + numtext::Str(b));
  const auto at = [](int column, const std::string& text) {
    return std::string(static_cast<std::size_t>(column - 1), ' ') + text;
  };
  // A team line of series s (road or home side) at `column`, or the placeholder for an unknown team.
  const auto team = [&](int column, int s, bool road) {
    const auto i = static_cast<std::size_t>(s);
    const int t = road ? r.AwayTeams(b, s) : r.HomeTeams(b, s);
    if (t < 1) return at(column, "TBD_______________");
    return at(column,
              (road ? roadSeed[i] : homeSeed[i]) + TeamName(p, t) + (road ? roadScore[i] : homeScore[i]));
  };
  const auto pair = [&](int column, int s) {
    lines.push_back(team(column, s, true));
    lines.push_back(team(column, s, false));
  };
  const auto empty = [&]() { lines.emplace_back(); };
  if (first == 1) {
    pair(1, 1);
    pair(29, 9);
    pair(1, 2);
    empty();
    pair(58, 13);
    empty();
    pair(1, 3);
    pair(29, 10);
    pair(1, 4);
    empty();
    lines.push_back(at(83, "*Championship*"));
    pair(83, 15);
    empty();
    pair(1, 5);
    pair(29, 11);
    pair(1, 6);
    empty();
    pair(58, 14);
    empty();
    pair(1, 7);
    pair(29, 12);
    pair(1, 8);
  } else if (first == 2) {
    pair(1, 9);
    pair(29, 13);
    pair(1, 10);
    empty();
    lines.push_back(at(51, " Championship"));
    pair(51, 15);
    empty();
    pair(1, 11);
    pair(29, 14);
    pair(1, 12);
  } else if (first == 3) {
    pair(1, 13);
    empty();
    lines.push_back(at(35, " Championship"));
    pair(35, 15);
    empty();
    pair(1, 14);
  } else {
    lines.emplace_back("Championship");
    lines.push_back(TeamName(p, r.AwayTeams(b, 15)) + roadScore[15]);
    lines.push_back(TeamName(p, r.HomeTeams(b, 15)) + homeScore[15]);
  }
  return lines;
}

bool ViewBrackets(Program& p) {
  const std::vector<std::string> lines = BracketReportLines(p);
  if (lines.empty()) {
    p.prompts->Message("You must specify at least one game or series!",
                       "You must specify at least one game or series!");
    return false;
  }
  reports::WriteReportFile(p, lines);
  p.reports.ReportType = ReportKind::Tournament;
  ZQMAINMENU::StatReportXXX(p);
  return true;
}

}  // namespace ZqPlayoffs2011
