// The secondary lists of the league-leaders window: each category's qualification, value, value kind
// and lines.
#include <algorithm>
#include <optional>

#include "base/numtext.h"
#include "league/ratings/efficiency_rating.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "reports/leaders/leader_values.h"
#include "reports/leaders/league_leaders.h"
#include "storage/records/top40_record.h"

namespace ZQLeaders2010 {
namespace {

using leaders::EndsWith;

enum class ValueKind { Total, Per, Percent, BlockPercent, OppFgPercent, FreeThrowRate, PlayerPer };

// The count of a stem of the season totals, per-game and per-game-length families.
std::optional<double> StemCount(const std::string& stem, const StatLine& l) {
  if (stem == "Minutes") return +l.Minutes;
  if (stem == "FGM") return +l.FieldGoalsMade;
  if (stem == "FTM") return +l.FreeThrowsMade;
  if (stem == "3PM") return +l.ThreesMade;
  if (stem == "Turnovers") return +l.Turnovers;
  if (stem == "Personal Fouls") return +l.PersonalFouls;
  if (stem == "Assists") return +l.Assists;
  if (stem == "Steals") return +l.Steals;
  if (stem == "Blocks") return +l.BlockedShots;
  if (stem == "Off Reb") return +l.OffensiveRebounds;
  if (stem == "Def Reb") return l.Rebounds - l.OffensiveRebounds;
  if (stem == "Tot Reb") return +l.Rebounds;
  if (stem == "FGA") return +l.FieldGoalsAttempted;
  if (stem == "3PA") return +l.ThreesAttempted;
  if (stem == "FTA") return +l.FreeThrowsAttempted;
  return std::nullopt;
}

std::string Stem(const std::string& name, const std::string& ending) {
  return name.substr(0, name.size() - ending.size());
}

struct SecondaryRun {
  Program& p;
  const LeaderBoardsState& t;
  LeadersWindow& w;
  int set;
  std::string name;
  std::string suffix;  // "/" and the game length, or "XXXX" where that family does not apply

  std::int16_t Flag(const std::vector<LeaderBoardsState::BySet>& table, int place) const {
    return table[static_cast<std::size_t>(place)][static_cast<std::size_t>(set)];
  }

  // The season games the play-type minimums are measured against.
  double ReferenceGames(const PlayerRecord& pl) const {
    if (set == 1) return leaders::EraGames(p, pl, pl.PlayerType.str() == "C");
    int games = leaders::TeamGames(p, pl);
    if (games == 0) games = p.league.Teams[1].Wins + p.league.Teams[2].Losses;
    if (games == 0) games = 10000;
    return games;
  }

  // The qualification tests of the category; false drops the player.
  bool Qualifies(int place) const {
    const PlayerRecord& pl = leaders::PlayerAt(p, place);
    const StatLine l = leaders::SeasonLine(pl, set);
    const StatLine h = leaders::HomeLine(pl, set);
    const bool games = Flag(t.QualifiesGames, place) != 0;
    const bool minutes = Flag(t.QualifiesMinutes, place) != 0;
    if (EndsWith(name, "/Game") && !games) return false;
    if (EndsWith(name, "/Home") && (set != 2 || !games || h.Games == 0)) return false;
    if (EndsWith(name, "/Road") && (set != 2 || !games || l.Games - h.Games == 0)) return false;
    const double onCourtShots = static_cast<double>(pl.BlockBase) / l.Games;
    if (name == "Offense Reb%" && (onCourtShots < 5 || pl.OffReboundChances == 0)) return false;
    if (name == "Defense Reb%" && (onCourtShots < 5 || pl.DefReboundChances == 0)) return false;
    if (name == "Block%" && (onCourtShots < 5 || l.Minutes / (l.Games + 0.001) < 15)) return false;
    if ((EndsWith(name, "/48") || EndsWith(name, "/40") || name == "Points/36" ||
         name.rfind("Plus/Minus", 0) == 0) &&
        (!games || !minutes))
      return false;
    if (name == "FG%" && Flag(t.QualifiesFieldGoals, place) == 0) return false;
    if (name == "FT%" && Flag(t.QualifiesFreeThrows, place) == 0) return false;
    const double reference = ReferenceGames(pl);
    auto playType = [&](double attempts, double minimum) { return attempts / reference < minimum || !games; };
    if (name == "Inside%" && playType(pl.InsideAttempts[2], 2.5)) return false;
    if (name == "Outside%" && playType(pl.OutsideAttempts[2], 2.5)) return false;
    if (name == "Drive%" && playType(pl.DriveAttempts[2], 1.5)) return false;
    if (name == "Fastbreak%" && (pl.FastbreakAttempts[2] < 1.5 * reference || !games)) return false;
    if (name == "Two Point%" &&
        (l.FieldGoalsAttempted - l.ThreesAttempted <= 0 || l.FieldGoalsAttempted == 0 || !games))
      return false;
    if ((name == "Effective%" || name == "Points/FGA" || name == "Free Throw Rate") &&
        (l.FieldGoalsAttempted == 0 || !games))
      return false;
    if (name == "Opp FG%" && (static_cast<double>(pl.OpponentFieldGoalsAttempted[2]) / l.Games < 3 || !games))
      return false;
    return true;
  }

  // The stored value of the category for a player who takes part; nothing when no branch knows it.
  std::optional<double> Value(int place) const {
    const PlayerRecord& pl = leaders::PlayerAt(p, place);
    const StatLine l = leaders::SeasonLine(pl, set);
    const double g = l.Games;
    const double gq = Flag(t.QualifiesGames, place);
    const double full = t.FullGamesPlayed[static_cast<std::size_t>(place)][static_cast<std::size_t>(set)];
    const double fga = l.FieldGoalsAttempted;
    const double pts = l.Points();

    if (auto total = StemCount(name, l)) return total;
    if (EndsWith(name, "/Game")) {
      const std::string stem = Stem(name, "/Game");
      std::optional<double> x = stem == "Pts" ? std::optional<double>(pts) : StemCount(stem, l);
      if (!x) return std::nullopt;
      const double v = 20 * *x / g;
      return stem == "FGM" ? numtext::RoundHalfEven(v) : v;
    }
    if (EndsWith(name, "/Home") || EndsWith(name, "/Road")) {
      const bool home = EndsWith(name, "/Home");
      const std::string stem = Stem(name, home ? "/Home" : "/Road");
      const StatLine split = home ? leaders::HomeLine(pl, set) : leaders::RoadLine(pl, set);
      std::optional<double> x = StemCount(stem, split);
      if (!x || stem == "FGA" || stem == "3PA" || stem == "FTA") return std::nullopt;
      const double v = *x * 20 / split.Games;
      return !home && stem == "Minutes" ? numtext::RoundHalfEven(v) : v;
    }
    if (name == "Plus/Minus/48" || name == "Plus/Minus/40") return pl.CourtPoints / full * 20;
    if (EndsWith(name, suffix)) {
      const std::string stem = Stem(name, suffix);
      if (std::optional<double> x = stem == "Pts" ? std::optional<double>(pts) : StemCount(stem, l)) {
        const double v = 20 * *x / full;
        return stem == "FGM" ? numtext::RoundHalfEven(v) : v;
      }
    }
    if (name == "Game MVP") return +l.GameMvps;
    if (name == "Long FT Streak") return +pl.LongFreeThrowStreak;
    if (name == "Current FT Streak") return +pl.FreeThrowStreak;
    if (name == "Long FG Streak") return +pl.LongFieldGoalStreak;
    if (name == "Current FG Streak") return +pl.FieldGoalStreak;
    if (name == "Technicals") return +l.Technicals;
    if (name == "Double-Double") return +pl.DoubleDoubles;
    if (name == "Triple-Double") return +pl.TripleDoubles;
    if (name == "Dunks") return +l.Dunks;
    if (name == "DQ" || name == "Disqualified") return +l.Disqualifications;
    if (name == "Flagrant Fouls") return +pl.FlagrantPoints[2];

    if (name == "Offense Reb%")
      return l.OffensiveRebounds / static_cast<double>(pl.OffReboundChances) * 10000 * gq;
    if (name == "Defense Reb%")
      return (l.Rebounds - l.OffensiveRebounds) / static_cast<double>(pl.DefReboundChances) * 10000 * gq;
    if (name == "Block%") return l.BlockedShots / static_cast<double>(pl.BlockBase) * 10000 * gq;
    if (name == "Opp FG%") {
      const double attempts = pl.OpponentFieldGoalsAttempted[2];
      if (attempts / g < 3) return 0.0;
      return (10000 - 1000 * pl.OpponentFieldGoalsMade[2] / attempts) * gq;
    }
    if (name == "Plus/Minus") return +pl.CourtPoints;
    if (name == "Tendex") {
      if (Flag(t.QualifiesMinutes, place) != 1) return 0.0;
      double tendex = pts - (l.FieldGoalsAttempted - l.FieldGoalsMade) -
                      (l.FreeThrowsAttempted - l.FreeThrowsMade) / 2.0 + 1.25 * l.Assists -
                      1.25 * l.Turnovers + l.Rebounds + l.BlockedShots + 1.25 * l.Steals -
                      l.PersonalFouls / 2.0;
      double d = l.Minutes / 48.0;
      if (d < 1) d = 1;
      return tendex / d * 20;
    }
    if (name == "Player Efficiency") {
      if (Flag(t.QualifiesMinutes, place) == 0) return 0.0;
      const zqratings::PlayerPer per = zqratings::CalculatePlayerPer(p, pl, zqratings::RatingSource::Data);
      return leaders::Rounded(per[static_cast<std::size_t>(set)], "######.####");
    }
    const double twoAttempts = l.FieldGoalsAttempted - l.ThreesAttempted;
    const double twosMade = l.FieldGoalsMade - l.ThreesMade;
    if (name == "FG%")
      return Flag(t.QualifiesFieldGoals, place) == 1 && fga > 0 ? l.FieldGoalsMade / fga * 1000 * gq : 0.0;
    if (name == "3P%")
      return Flag(t.QualifiesThrees, place) == 1 && l.ThreesAttempted > 0
                 ? l.ThreesMade / static_cast<double>(l.ThreesAttempted) * 1000 * gq
                 : 0.0;
    if (name == "2P%")
      return twoAttempts >= 1 && Flag(t.QualifiesFieldGoals, place) == 1 ? twosMade / twoAttempts * 1000 * gq
                                                                         : 0.0;
    if (name == "FT%")
      return Flag(t.QualifiesFreeThrows, place) == 1 && l.FreeThrowsAttempted > 0
                 ? l.FreeThrowsMade / static_cast<double>(l.FreeThrowsAttempted) * 1000 * gq
                 : 0.0;
    if (name == "Two Point%") return twosMade / twoAttempts * 1000;
    if (name == "Effective%") return (l.FieldGoalsMade + 0.5 * l.ThreesMade) / fga * 1000;
    if (name == "Points/FGA") return pts / fga * 20;
    if (name == "Free Throw Rate") return l.FreeThrowsAttempted / fga * 20;
    if (name == "Points/36") return pts / l.Minutes * 720;
    auto pct = [&](double made, double attempts) { return attempts > 0 ? made / attempts * 1000 * gq : 0.0; };
    if (name == "Inside%") return pct(pl.InsideMade[2], pl.InsideAttempts[2]);
    if (name == "Outside%") return pct(pl.OutsideMade[2], pl.OutsideAttempts[2]);
    if (name == "Drive%") return pct(pl.DriveMade[2], pl.DriveAttempts[2]);
    if (name == "Fastbreak%") return pct(pl.FastbreakMade[2], pl.FastbreakAttempts[2]);
    const int s = std::clamp(set, 2, 3);
    if (name == "Inside Pts/G") return pl.InsideMade[s] * 40 / g * gq;
    if (name == "Outside Pts/G") return pl.OutsideMade[s] * 40 / g * gq;
    if (name == "Drive Pts/G") return pl.DriveMade[s] * 40 / g * gq;
    if (name == "Fastbreak Pts/G") return pl.FastbreakMade[s] * 40 / g * gq;
    if (name == "Off Reb Pts/G") return pl.PutbackMade[s] * 40 / g * gq;
    return std::nullopt;
  }

  ValueKind Kind() const {
    ValueKind kind = ValueKind::Total;
    for (const char* end : {"/Home", "/Road", "/Game", "/48", "/40"})
      if (EndsWith(name, end)) kind = ValueKind::Per;
    if (EndsWith(name, suffix)) kind = ValueKind::Per;
    if (EndsWith(name, "%")) kind = ValueKind::Percent;
    if (EndsWith(name, "/G")) kind = ValueKind::Per;
    if (name == "Offense Reb%" || name == "Defense Reb%") kind = ValueKind::BlockPercent;
    for (const char* n :
         {"Tendex", "Points/FGA", "Points/36", "Free Throw Rate", "Plus/Minus/48", "Plus/Minus/40"})
      if (name == n) kind = ValueKind::Per;
    if (name == "Opp FG%") kind = ValueKind::OppFgPercent;
    if (name == "Block%") kind = ValueKind::BlockPercent;
    if (name == "Free Throw Rate") kind = ValueKind::FreeThrowRate;
    if (name == "Player Efficiency") kind = ValueKind::PlayerPer;
    return kind;
  }

  std::string Shown(ValueKind kind, double v, int place) const {
    using numtext::Format;
    switch (kind) {
      case ValueKind::Total:
        return Format(v, "###0");
      case ValueKind::Per:
        return Format(v / 20, "##0.0");
      case ValueKind::Percent:
        return Format(v / 1000, "##.000");
      case ValueKind::BlockPercent:
        return Format(v / 100, "##0.0");
      case ValueKind::OppFgPercent: {
        const PlayerRecord& pl = leaders::PlayerAt(p, place);
        const double attempts = pl.OpponentFieldGoalsAttempted[2];
        return Format(attempts > 0 ? pl.OpponentFieldGoalsMade[2] / attempts : 0.0, "#.000");
      }
      case ValueKind::FreeThrowRate:
        return Format(v / 20, "##.000");
      case ValueKind::PlayerPer:
        return Format(v, "#0.0");
    }
    return {};
  }
};

// The forty lines of a single-game high category from the top-40 lists; none for an unknown name.
void HighLines(const Top40Record& lists, const std::string& name, std::vector<std::string>& out) {
  struct HighList {
    const char* name;
    int list;
    int nameWidth;  // 14 wide, 13 narrow; 0 the game-score layout
  };
  static const HighList kLists[] = {
      {"Rebounds-High", 2, 14},   {"Assists-High", 3, 14},   {"Steals-High", 4, 14}, {"Blocks-High", 5, 14},
      {"Turnovers-High", 10, 13}, {"Game Score-High", 6, 0}, {"FGA-High", 11, 13},   {"FGM-High", 7, 13},
      {"3PA-High", 13, 13},       {"3PM-High", 8, 13},       {"FTA-High", 12, 13},   {"FTM-High", 9, 13}};
  const HighList* chosen = nullptr;
  for (const HighList& h : kLists)
    if (name == h.name) chosen = &h;
  if (chosen == nullptr) return;
  for (int r = 1; r <= 40; ++r) {
    const bool threes = chosen->list == 13;
    const float value = threes ? lists.ThreeAttemptValues.get(r) : lists.Values.get(chosen->list, r);
    const std::string player =
        threes ? lists.ThreeAttemptPlayers.get(r).str() : lists.Players.get(chosen->list, r).str();
    const std::string game =
        threes ? lists.ThreeAttemptGameTexts.get(r).str() : lists.GameTexts.get(chosen->list, r).str();
    if (!(value > 0)) {
      out.emplace_back();
      continue;
    }
    const std::string team = numtext::Left(game, 3);
    const std::string rest = numtext::Left(numtext::Right(game, numtext::CharCount(game) - 4), 12);
    std::string line;
    if (chosen->nameWidth == 0) {
      line = numtext::Left(player, 14) + " " + team + "  " + numtext::Format(value, "##0.0") + " " + rest;
    } else {
      const std::string shown = numtext::Right("     " + numtext::CStr(value), 3);
      line = numtext::Left(player, static_cast<std::size_t>(chosen->nameWidth)) +
             (chosen->nameWidth == 13 ? "  " : " ") + team + "  " + shown + " " + rest;
    }
    out.push_back(line);
  }
}

}  // namespace

void SortOptionSecondary2012(Program& p, const LeaderBoardsState& t, LeadersWindow& w, int category) {
  if (w.StatChoice == 3) w.StatChoice = 2;
  const int set = w.StatChoice;
  if (category < 0 || category >= kSecondaryCategories || category >= static_cast<int>(w.List3.size()))
    return;
  SecondaryRun run{p, t, w, set, w.List3[static_cast<std::size_t>(category)], ""};
  const int count = p.league.AllPlayersCount;
  w.List2.clear();

  // The per-game-length family applies on the per-minutes tab and to names whose last three characters
  // are the suffix (so, off that tab, only for a game length of two digits).
  run.suffix = "/" + std::to_string(leaders::GameMinutes(p));
  if (w.SelectedTab != 1 && numtext::Right(numtext::UCase(run.name), 3) != run.suffix) run.suffix = "XXXX";

  const int choice = p.settings.QXsetup.LeadersSecondary;
  w.SecondaryRows = choice > 10 ? 999 : 5 * choice;
  if (w.SecondaryRows < 5) w.SecondaryRows = 5;

  if (EndsWith(run.name, "High")) {
    if (w.Top40) HighLines(*w.Top40, run.name, w.List2);
  } else {
    struct Row {
      int place;
      double value;
    };
    std::vector<Row> rows(static_cast<std::size_t>(count), Row{0, 0});
    for (int i = 1; i <= count; ++i) {
      const int team = leaders::PlayerAt(p, i).TeamNumber;
      const bool included =
          team >= 0 && team < kTeamNumbers && w.TeamIncluded[static_cast<std::size_t>(team)] == 1;
      if (!included || leaders::SeasonLine(leaders::PlayerAt(p, i), set).Games < 1) continue;
      Row& row = rows[static_cast<std::size_t>(i - 1)];
      row.place = i;
      if (!run.Qualifies(i)) continue;
      if (std::optional<double> v = run.Value(i)) row.value = *v;
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.value > b.value; });
    const ValueKind kind = run.Kind();
    // The walk stops before the last two sorted rows.
    for (int n = 1; n <= w.SecondaryRows && n < count - 1; ++n) {
      const Row& row = rows[static_cast<std::size_t>(n - 1)];
      if (row.place == 0 || !(row.value > 0)) continue;
      const std::string rank =
          numtext::RightField(numtext::Format(static_cast<double>(w.List2.size() + 1), "###"), 5);
      w.List2.push_back(rank + " " + t.LeaderNameText[static_cast<std::size_t>(row.place)] +
                        numtext::RightField(run.Shown(kind, row.value, row.place), 6));
    }
  }

  // The lines kept for the report: places 1..100 reset to "0", then the new lines.
  std::vector<std::string>& kept = w.SecondaryLines[static_cast<std::size_t>(category)];
  if (kept.size() < 101) kept.resize(101);
  for (int k = 1; k <= 100; ++k) kept[static_cast<std::size_t>(k)] = "0";
  if (kept.size() < w.List2.size() + 1) kept.resize(w.List2.size() + 1);
  for (std::size_t k = 0; k < w.List2.size(); ++k) kept[k + 1] = numtext::Trim(w.List2[k]);
}

}  // namespace ZQLeaders2010
