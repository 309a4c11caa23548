#include "reports/league/allstar_teams.h"

#include <cstddef>
#include <utility>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/league_file_path.h"

namespace ZQLEAGUEREPORTS {

namespace {

double TeamFactor(const TeamRecord& team) {
  const int games = team.Wins + team.Losses;
  const double pct = games == 0 ? 0.5 : static_cast<double>(team.Wins) / games;
  if (pct > 0.7) return 1.15;
  if (pct > 0.6) return 1.1;
  if (pct > 0.5) return 1.05;
  if (pct < 0.3) return 0.85;
  if (pct < 0.4) return 0.9;
  if (pct < 0.5) return 0.95;
  return 1.0;
}

double DefenseFactor(int manDefense) {
  switch (manDefense) {
    case 10:
      return 1.04;
    case 9:
      return 1.03;
    case 8:
      return 1.01;
    case 0:
      return 0.95;
    case 1:
      return 0.97;
    case 2:
      return 0.99;
    default:
      return 1.0;
  }
}

}  // namespace

double PlayerScore(const PlayerRecord& player, const TeamRecord& team) {
  const StatLine& s = player.Stats[kReplaySet];
  const double base = s.Points() + 0.4 * s.FieldGoalsMade - 0.4 * s.FieldGoalsAttempted -
                      0.4 * (s.FreeThrowsAttempted - s.FreeThrowsMade) + 0.7 * s.OffensiveRebounds +
                      0.3 * (s.Rebounds - s.OffensiveRebounds) + s.Steals + 0.7 * s.Assists +
                      0.7 * s.BlockedShots - 0.4 * s.PersonalFouls - s.Turnovers;
  return base * TeamFactor(team) * DefenseFactor(player.ManDefense);
}

AllStarTables AllStarTeams(const Program& p) {
  AllStarTables t;
  for (int i = 1; i <= p.league.AllPlayersCount; ++i) {
    const PlayerRecord& player = p.league.AllPlayers[static_cast<std::size_t>(i)];
    // Kept (a): a negative team number would index before the start of the teams' table.
    if (player.TeamNumber > kLeagueTeams || player.TeamNumber < 0) continue;
    const int position = player.PrimaryPosition;
    if (position < 1 || position > 5) continue;
    if (player.Stats[kReplaySet].FieldGoalsMade < 0) continue;

    const TeamRecord& team = p.league.Teams[static_cast<std::size_t>(player.TeamNumber)];
    const double score = PlayerScore(player, team);
    auto& scores = t.AllStarScore[static_cast<std::size_t>(position)];
    auto& texts = t.AllStarText[static_cast<std::size_t>(position)];
    auto& players = t.AllStarPlayer[static_cast<std::size_t>(position)];
    if (!(score > scores[kAllStarRanks])) continue;

    const std::string name = numtext::Left(player.FirstName.trimmed() + " " + player.LastName.trimmed(), 25);
    scores[kAllStarRanks] = numtext::CInt(score);
    texts[kAllStarRanks] = name + " - " + team.Abbreviation.str();
    players[kAllStarRanks] = i;
    // Each row is compared with every row below it and swapped with a higher one; equal scores are
    // never swapped with each other directly.
    for (std::size_t a = 1; a <= kAllStarRanks; ++a) {
      for (std::size_t b = a; b <= kAllStarRanks; ++b) {
        if (scores[a] < scores[b]) {
          std::swap(scores[a], scores[b]);
          std::swap(texts[a], texts[b]);
          std::swap(players[a], players[b]);
        }
      }
    }
  }
  return t;
}

std::vector<std::string> AllStarTeamsLines(const Program& p, const AllStarTables& tables, bool quiet,
                                           bool noTitle) {
  std::vector<std::string> lines;
  if (!noTitle) lines.emplace_back("   All-Star Teams");
  if (quiet) return lines;
  static constexpr const char* kCaptions[] = {
      "", "   First Team", "   Second Team", "   Third Team", "   Fourth Team", "   Fifth Team"};
  for (std::size_t k = 1; k <= 5; ++k) {
    lines.emplace_back(kCaptions[k]);
    for (std::size_t position = 1; position <= 5; ++position)
      lines.push_back(numtext::RightField(p.settings.PositionAbbrev[position], 2) + " " +
                      tables.AllStarText[position][k]);
    lines.emplace_back();
  }
  return lines;
}

MvpTables LeagueMVP(const Program& p) {
  MvpTables t;
  base::RecordFile file(base::ResolveCase(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName)),
                        kPlayerRecordLength);
  const auto count = static_cast<std::int64_t>(
      numtext::Int(static_cast<double>(file.length()) / static_cast<double>(kPlayerRecordLength) + 0.9));
  PlayerRecord player{};
  for (std::int64_t r = 1; r <= count; ++r) {
    file.readRecord(r, player);
    if (player.TeamNumber < 1 || player.TeamNumber > kLeagueTeams) continue;
    const TeamRecord& team = p.league.Teams[static_cast<std::size_t>(player.TeamNumber)];
    if (team.Wins > 199 || team.Losses > 199) continue;
    const double score = PlayerScore(player, team);
    if (!(score > t.MvpScore[kMvpPlaces])) continue;
    const int position = player.PrimaryPosition;
    const std::string abbrev =
        position <= 5 ? p.settings.PositionAbbrev[static_cast<std::size_t>(position)] : "";
    t.MvpScore[kMvpPlaces] = numtext::CInt(score);
    t.MvpLines[kMvpPlaces] = numtext::RightField(abbrev, 2) + " " +
                             numtext::Left(player.FirstName.trimmed() + " " + player.LastName.trimmed(), 29) +
                             " - " + team.Abbreviation.str();
    t.MvpPlayer[kMvpPlaces] = static_cast<int>(r);
    for (std::size_t a = 1; a <= kMvpPlaces; ++a) {
      for (std::size_t b = a; b <= kMvpPlaces; ++b) {
        if (t.MvpScore[a] < t.MvpScore[b]) {
          std::swap(t.MvpScore[a], t.MvpScore[b]);
          std::swap(t.MvpLines[a], t.MvpLines[b]);
          std::swap(t.MvpPlayer[a], t.MvpPlayer[b]);
        }
      }
    }
  }
  return t;
}

std::vector<std::string> LeagueMVPLines(const MvpTables& tables, bool quiet, bool noTitle) {
  std::vector<std::string> lines;
  if (noTitle) return lines;
  lines.emplace_back("    MVP Award Standings");
  if (quiet) return lines;
  for (std::size_t place = 1; place <= kMvpPlaces; ++place)
    lines.push_back(numtext::RightField(std::to_string(place), 3) + " " + tables.MvpLines[place]);
  return lines;
}

}  // namespace ZQLEAGUEREPORTS
