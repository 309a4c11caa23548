// The primary list of each tab of the league-leaders window.
#include <algorithm>
#include <optional>

#include "base/numtext.h"
#include "postgame/game_records.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/leaders/leader_values.h"
#include "reports/leaders/league_leaders.h"
#include "storage/records/top40_record.h"

namespace ZQLeaders2010 {
namespace {

using numtext::Format;
using numtext::RightField;

// A row of the sorting grid: the place of the player it stands for (0 none) and the tab's key.
struct KeyRow {
  int place = 0;
  std::optional<double> key;
};

// Rows by key, greatest first, rows without a key after all others; equal keys keep their order.
void SortKeysDescending(std::vector<KeyRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const KeyRow& a, const KeyRow& b) {
    if (!a.key) return false;
    if (!b.key) return true;
    return *a.key > *b.key;
  });
}

// Column text: the value in its pattern, right-aligned in `width`.
std::string Col(double value, const char* pattern, std::size_t width) {
  return RightField(Format(value, pattern), width);
}

struct TabRun {
  Program& p;
  const LeaderBoardsState& t;
  LeadersWindow& w;
  int set;
  std::vector<KeyRow> rows;

  bool Included(int place) const {
    if (place <= 0) return false;
    const int team = leaders::PlayerAt(p, place).TeamNumber;
    return team >= 0 && team < kTeamNumbers && w.TeamIncluded[static_cast<std::size_t>(team)] == 1;
  }
  bool Qualified(int place) const {
    return place > 0 && t.QualifiesGames[static_cast<std::size_t>(place)][static_cast<std::size_t>(set)] == 1;
  }
  double Full(int place) const {
    return t.FullGamesPlayed[static_cast<std::size_t>(place)][static_cast<std::size_t>(set)];
  }
  StatLine Line(int place) const { return leaders::SeasonLine(leaders::PlayerAt(p, place), set); }

  // The rank field and the player's label.
  std::string Lead(int place) const {
    return RightField(Format(static_cast<double>(w.List1.size() + 1), "###"), 4) + " " +
           t.LeaderNameText[static_cast<std::size_t>(place)];
  }

  // Key pass: `key` of each row whose player passes `test`, rounded as `pattern` shows it.
  template <class Test, class Key>
  void Keys(Test test, Key key, const char* pattern) {
    for (KeyRow& row : rows) {
      if (row.place > 0 && test(row.place)) row.key = leaders::Rounded(key(row.place), pattern);
    }
    SortKeysDescending(rows);
    w.List1.clear();
  }

  // List pass over the first PrimaryRows sorted rows.
  template <class Test, class Columns>
  void List(Test test, Columns columns) {
    for (int r = 1; r <= w.PrimaryRows && r <= static_cast<int>(rows.size()); ++r) {
      const int place = rows[static_cast<std::size_t>(r - 1)].place;
      w.LeaderRowPlayers[static_cast<std::size_t>(r)] = place;
      if (place == 0 || !Included(place) || !test(place)) continue;
      w.List1.push_back(Lead(place) + columns(place));
    }
  }

  void Names(std::initializer_list<const char*> names) {
    for (const char* n : names) w.List3.emplace_back(n);
  }
};

bool ThreePointLine(const Program& p) { return p.league.LeagueRules.ThreePointShot == 1; }

void ScoringAverageTab(TabRun& run) {
  run.w.Label4 = " G  FGM FTM 3PM  Pts  Avg";
  run.Keys([&](int i) { return run.Qualified(i) && run.Line(i).Games >= 1; },
           [&](int i) { return static_cast<double>(run.Line(i).Points()) / run.Line(i).Games; }, "###.###");
  run.List([&](int i) { return run.Line(i).Games >= 1; },
           [&](int i) {
             const StatLine l = run.Line(i);
             const double avg = l.Games < 1 ? 0.0 : static_cast<double>(l.Points()) / l.Games;
             return Col(l.Games, "##0", 4) + Col(l.FieldGoalsMade, "###0", 5) +
                    Col(l.FreeThrowsMade, "##0", 4) + Col(l.ThreesMade, "##0", 4) +
                    Col(l.Points(), "##0", 5) + Col(avg, "#0.0", 5);
           });
}

void BasicNames(TabRun& run) {
  run.Names({"Minutes", "FGM", "FTM"});
  if (ThreePointLine(run.p)) run.Names({"3PM"});
  run.Names({"Turnovers", "Personal Fouls", "Assists", "Steals", "Blocks", "Off Reb", "Def Reb", "Tot Reb"});
}

void MiscNames(TabRun& run) {
  if (run.set != 2) return;
  run.Names({"Game MVP", "Long FT Streak", "Current FT Streak", "Long FG Streak", "Current FG Streak",
             "Technicals", "Double-Double", "Triple-Double", "Dunks", "Offense Reb%", "Defense Reb%"});
  if (run.p.league.LeagueRules.FlagrantFouls == 1) run.Names({"Flagrant Fouls"});
}

void ShootingTab(TabRun& run) {
  Program& p = run.p;
  LeadersWindow& w = run.w;
  w.Label4 = "FGM  FGA   Pct";
  run.Keys([&](int i) { return run.Qualified(i) && run.Line(i).Games >= 1; },
           [&](int i) {
             const StatLine l = run.Line(i);
             return l.FieldGoalsAttempted > 0 ? static_cast<double>(l.FieldGoalsMade) / l.FieldGoalsAttempted
                                              : 0.0;
           },
           "###.###");
  // A scan of the sorted rows, skipping shooters below the made-shots minimum, that stops one line short
  // of the other tabs' lists and never reads the last sorted row.
  for (int r = 1; r <= 1000; ++r) {
    if (static_cast<int>(w.List1.size()) >= w.PrimaryRows - 1) break;
    if (r > static_cast<int>(run.rows.size()) - 1) break;
    const int place = run.rows[static_cast<std::size_t>(r - 1)].place;
    w.LeaderRowPlayers[static_cast<std::size_t>(r)] = place;
    if (place == 0 || !run.Included(place)) continue;
    const PlayerRecord& pl = leaders::PlayerAt(p, place);
    const bool college = pl.PlayerType.str() == "C";
    const int teamGames = run.set == 1 ? leaders::EraGames(p, pl, college) : leaders::TeamGames(p, pl);
    const double minimum = college ? 0.7 * 3.66 * teamGames : 3.66 * teamGames;
    const StatLine l = run.Line(place);
    if (l.FieldGoalsMade < minimum) continue;
    const double pct =
        l.FieldGoalsAttempted > 0 ? static_cast<double>(l.FieldGoalsMade) / l.FieldGoalsAttempted : 0;
    w.List1.push_back(run.Lead(place) + Col(l.FieldGoalsMade, "###0", 5) +
                      Col(l.FieldGoalsAttempted, "###0", 5) + Col(pct, "#.000", 6));
  }
  run.Names({"2P%"});
  if (ThreePointLine(p)) run.Names({"3P%"});
  run.Names({"FT%"});
  if (run.set == 2) {
    run.Names({"Inside%", "Outside%", "Drive%", "Fastbreak%", "Inside Pts/G", "Outside Pts/G", "Drive Pts/G",
               "Fastbreak Pts/G", "Off Reb Pts/G"});
  }
}

void PerMinutesTab(TabRun& run) {
  run.w.Label4 = " G  FGM  FTM  3PM   Avg";
  run.Keys([&](int i) { return run.Qualified(i) && run.Line(i).Games >= 1 && run.Full(i) > 0; },
           [&](int i) { return run.Line(i).Points() / run.Full(i); }, "####.###");
  run.List([&](int i) { return run.Line(i).Games >= 1; },
           [&](int i) {
             const StatLine l = run.Line(i);
             const double f = run.Full(i);
             const double avg = f > 0 ? l.Points() / f : 0.0;
             return Col(l.Games, "##0", 4) + Col(l.FieldGoalsMade / f, "#0.0", 5) +
                    Col(l.FreeThrowsMade / f, "#0.0", 5) + Col(l.ThreesMade / f, "#0.0", 5) +
                    Col(avg, "#0.0", 6);
           });
  const std::string m = "/" + run.w.GameMinutesText;
  for (const char* base : {"Pts", "FGM", "FTM", "3PM", "Turnovers", "Personal Fouls", "Assists", "Steals",
                           "Blocks", "Off Reb", "Def Reb", "Tot Reb"}) {
    if (std::string(base) == "3PM" && !ThreePointLine(run.p)) continue;
    run.w.List3.push_back(base + m);
  }
}

// "Per Game", "Scoring", "Home" and "Road": points per game of the season, home or road games.
void PointsTab(TabRun& run, const std::string& caption) {
  Program& p = run.p;
  const bool perGame = caption == "Per Game";
  const bool home = caption == "Home";
  const bool road = caption == "Road";
  auto split = [&](int i) {
    const PlayerRecord& pl = leaders::PlayerAt(p, i);
    if (home) return leaders::HomeLine(pl, run.set);
    if (road) return leaders::RoadLine(pl, run.set);
    return leaders::SeasonLine(pl, run.set);
  };
  run.w.Label4 = perGame ? " G  FGM  FTM  3PM   Avg" : " G  FGM FTM 3PM  Pts  Avg";
  run.Keys(
      [&](int i) {
        if (!run.Qualified(i) || run.Line(i).Games < 1) return false;
        return !(home || road) || split(i).Games >= 1;
      },
      [&](int i) {
        const StatLine l = split(i);
        return home ? l.Points() / (l.Games + 0.00001) : static_cast<double>(l.Points()) / l.Games;
      },
      "####.###");
  run.List(
      [&](int i) {
        if (perGame) return run.Qualified(i);
        if (caption == "Scoring") return run.Line(i).Games >= 1;
        return true;
      },
      [&](int i) {
        const StatLine l = split(i);
        if (perGame) {
          const double g = l.Games;
          const double avg = run.Full(i) > 0 && l.Games > 0 ? l.Points() / g : 0.0;
          return Col(l.Games, "##0", 4) + Col(l.FieldGoalsMade / g, "#0.0", 5) +
                 Col(l.FreeThrowsMade / g, "#0.0", 5) + Col(l.ThreesMade / g, "#0.0", 5) +
                 Col(avg, "#0.0", 6);
        }
        const double avg = l.Games > 0 ? static_cast<double>(l.Points()) / l.Games : 0.0;
        return Col(l.Games, "##0", 4) + Col(l.FieldGoalsMade, "###0", 5) + Col(l.FreeThrowsMade, "##0", 4) +
               Col(l.ThreesMade, "##0", 4) + Col(l.Points(), "##0", 5) + Col(avg, "#0.0", 5);
      });
  const bool threes = ThreePointLine(p);
  if (caption == "Scoring") {
    run.Names({"FGM", "FGA", "FG%", "FTM", "FTA", "FT%"});
    if (threes) run.Names({"3PM", "3PA", "3P%"});
    return;
  }
  const std::string end = perGame ? "/Game" : home ? "/Home" : "/Road";
  const char* first = perGame ? "Pts" : "Minutes";
  for (const char* base : {first, "FGM", "FTM", "3PM", "Turnovers", "Personal Fouls", "Assists", "Steals",
                           "Blocks", "Off Reb", "Def Reb", "Tot Reb"}) {
    if (std::string(base) == "3PM" && !threes) continue;
    run.w.List3.push_back(base + end);
  }
}

void DefenseTab(TabRun& run) {
  Program& p = run.p;
  const bool replay = run.set == 2;
  run.w.Label4 = replay ? " G  Opp%   BK  ST" : " G   BK  ST";
  run.Keys([&](int i) { return run.Line(i).Games >= 1 && run.Line(i).Steals >= 1; },
           [&](int i) { return static_cast<double>(run.Line(i).Steals); }, "0");
  run.List([](int) { return true; },
           [&](int i) {
             const StatLine l = run.Line(i);
             std::string text = Col(l.Games, "##0", 4);
             if (replay) {
               const PlayerRecord& pl = leaders::PlayerAt(p, i);
               const int attempts = pl.OpponentFieldGoalsAttempted[2];
               const double pct =
                   attempts != 0 ? static_cast<double>(pl.OpponentFieldGoalsMade[2]) / attempts : 0.0;
               text += Col(pct, "#.000", 6);
             }
             return text + Col(l.BlockedShots, "###0", 5) + Col(l.Steals, "##0", 4);
           });
  const std::string m = run.w.GameMinutesText;
  run.w.List3.push_back("Blocks");
  run.w.List3.push_back("Blocks/" + m);
  run.w.List3.push_back("Steals");
  run.w.List3.push_back("Steals/" + m);
  if (replay) {
    run.w.List3.push_back("Plus/Minus");
    run.w.List3.push_back("Plus/Minus/" + m);
    run.w.List3.push_back("Opp FG%");
    run.w.List3.push_back("Block%");
  }
  run.w.List3.push_back("Personal Fouls");
  run.w.List3.push_back("Personal Fouls/" + m);
  run.w.List3.push_back("Disqualified");
}

// "High": the league's forty best scoring games from the top-40 file, whatever the filters.
void HighTab(TabRun& run) {
  LeadersWindow& w = run.w;
  *w.Top40 = ZQGAMEDONEMODULE::ReadTop40(run.p);
  const Top40Record& lists = *w.Top40;
  w.Label4 = " Points       ";
  struct Entry {
    std::string text;
    double value;
  };
  std::vector<Entry> entries;
  for (int e = 1; e <= 40; ++e) {
    const float value = lists.Values.get(1, e);
    if (!(value > 0)) continue;
    const std::string game = lists.GameTexts.get(1, e).str();
    entries.push_back({numtext::Left(lists.Players.get(1, e).str(), 12) + " " + numtext::Left(game, 3) +
                           "  " + RightField(numtext::CStr(value), 3) + " " +
                           numtext::Right(game, numtext::CharCount(game) - 4),
                       value});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.value > b.value; });
  w.List1.clear();
  for (const Entry& e : entries) {
    w.List1.push_back(RightField(Format(static_cast<double>(w.List1.size() + 1), "###"), 4) + " " + e.text);
  }
  run.Names({"Rebounds-High", "Assists-High", "Steals-High", "Blocks-High", "Turnovers-High",
             "Game Score-High", "FGA-High", "FGM-High"});
  if (ThreePointLine(run.p)) run.Names({"3PA-High", "3PM-High"});
  run.Names({"FTA-High", "FTM-High"});
}

}  // namespace

std::string TabCaption(const Program& p, int tab) {
  static const char* const kCaptions[kTabCount] = {"Basic", "",     "Per Game", "Scoring", "Defense", "High",
                                                   "Home",  "Road", "Shooting", "Misc",    "Special"};
  if (tab < 0 || tab >= kTabCount) return {};
  if (tab == 1) return "Per " + std::to_string(leaders::GameMinutes(p));
  return kCaptions[tab];
}

void SortOptionMain(Program& p, const LeaderBoardsState& t, LeadersWindow& w) {
  const int set = w.StatChoice;
  // Which teams take part: all, or the chosen division's; free agents always.
  std::fill(w.TeamIncluded.begin(), w.TeamIncluded.end(), std::int16_t{0});
  w.TeamIncluded[kFreeAgentTeam] = 1;
  for (int team = 1; team <= kLeagueTeams; ++team) {
    if (w.ConferenceChoice == 0 ||
        p.league.TeamDivision[static_cast<std::size_t>(team)] == w.ConferenceChoice)
      w.TeamIncluded[static_cast<std::size_t>(team)] = 1;
  }
  w.List3.clear();
  w.List3Current = -1;
  w.List2.clear();
  w.Label4.clear();
  const std::string caption = TabCaption(p, w.SelectedTab);
  w.Label3 = caption;
  w.GameMinutesText = std::to_string(leaders::GameMinutes(p));

  const int count = p.league.AllPlayersCount;
  const int choice = p.settings.QXsetup.LeadersPrimary;
  w.PrimaryRows = choice <= 9 ? 5 * (choice + 1) : count;
  w.PrimaryRows = std::max(w.PrimaryRows, 40);

  TabRun run{p, t, w, set, std::vector<KeyRow>(static_cast<std::size_t>(count))};
  w.LeaderRowPlayers.assign(static_cast<std::size_t>(count) + 1, 0);
  for (int i = 1; i <= count; ++i) {
    const StatLine line = leaders::SeasonLine(leaders::PlayerAt(p, i), set);
    if (run.Included(i) && line.Games >= 1) {
      run.rows[static_cast<std::size_t>(i - 1)].place = i;
      w.LeaderRowPlayers[static_cast<std::size_t>(i)] = i;
    }
  }
  w.PrimaryRows = std::min(w.PrimaryRows, count);

  if (caption == "Basic" || caption == "Special" || caption == "Misc") {
    ScoringAverageTab(run);
    if (caption == "Basic") BasicNames(run);
    if (caption == "Special") {
      run.Names({"Tendex", "Two Point%", "Effective%", "Points/FGA", "Free Throw Rate", "Points/36",
                 "Player Efficiency"});
    }
    if (caption == "Misc") MiscNames(run);
  } else if (caption == "Shooting") {
    ShootingTab(run);
  } else if (caption == "Road" || caption == "Home" || caption == "Scoring" || caption == "Per Game") {
    PointsTab(run, caption);
  } else if (caption == "High") {
    HighTab(run);
  } else if (caption == "Defense") {
    DefenseTab(run);
  } else if (caption == "Per " + w.GameMinutesText) {
    PerMinutesTab(run);
  }
}

}  // namespace ZQLeaders2010
