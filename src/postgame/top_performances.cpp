// The top-40 single-game performances ZqTop40: thirteen lists of the forty best values of one game.
#include <string>
#include <utility>

#include "base/numtext.h"
#include "base/record_file.h"
#include "postgame/game_records.h"
#include "program/program.h"
#include "storage/league_file_path.h"

namespace ZQGAMEDONEMODULE {
namespace {

constexpr int kCategories = 13;
constexpr int kThreeAttemptsList = 13;

std::string Top40Path(const Program& p) {
  return ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kTop40FileName);
}

const TeamRecord& TeamOfSide(const Program& p, Side side) {
  return p.league.Teams.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[side]));
}

// The player's value of this game in category c (1..13), as single precision.
float PerformanceValue(const StatLine& l, int c) {
  const int points = l.Points();
  switch (c) {
    case 1:
      return static_cast<float>(points);
    case 2:
      return l.Rebounds;
    case 3:
      return l.Assists;
    case 4:
      return l.Steals;
    case 5:
      return l.BlockedShots;
    case 6: {
      const double score = points + 0.4 * l.FieldGoalsMade - 0.4 * l.FieldGoalsAttempted -
                           0.4 * (l.FreeThrowsAttempted - l.FreeThrowsMade) + 0.7 * l.OffensiveRebounds +
                           0.3 * (l.Rebounds - l.OffensiveRebounds) + l.Steals + 0.7 * l.Assists +
                           0.7 * l.BlockedShots - 0.4 * l.PersonalFouls - l.Turnovers;
      return static_cast<float>(score);
    }
    case 7:
      return l.FieldGoalsMade;
    case 8:
      return l.ThreesMade;
    case 9:
      return l.FreeThrowsMade;
    case 10:
      return l.Turnovers;
    case 11:
      return l.FieldGoalsAttempted;
    case 12:
      return l.FreeThrowsAttempted;
    default:
      return l.ThreesAttempted;
  }
}

float RankValue(const Top40Record& r, int c, int rank) {
  return c == kThreeAttemptsList ? r.ThreeAttemptValues[rank] : r.Values(c, rank);
}

}  // namespace

std::string Top40GameText(const Program& p, Side side) {
  const std::string month = numtext::Right(" " + std::to_string(GameCalendarMonth(p)), 2);
  return TeamOfSide(p, side).Abbreviation.str() + " vs " + TeamOfSide(p, Opposite(side)).Abbreviation.str() +
         " " + month + "/" + std::to_string(p.session.game.CurrentDay);
}

Top40Record ReadTop40(Program& p) {
  Top40Record lists{};
  base::RecordFile file(Top40Path(p), kTop40RecordLength);
  file.readRecord(1, lists);
  return lists;
}

void WriteTop40(Program& p, const Top40Record& lists) {
  base::RecordFile file(Top40Path(p), kTop40RecordLength, p.journal.OpenJournal);
  file.writeRecord(1, lists);
}

void InsertTopPerformance(Program& p, Top40Record& r, Side side, RosterPlace place, int category,
                          float value) {
  const std::string gameText = Top40GameText(p, side);
  int rank = kTop40Ranks;
  for (int k = 1; k <= kTop40Ranks; ++k) {
    if (RankValue(r, category, k) <= value) {
      rank = k;
      break;
    }
  }
  const FixedText<15>& name = p.teamSlots.Player(side, place).ShortName;
  if (category == kThreeAttemptsList) {
    for (int k = kTop40Ranks - 1; k >= rank; --k) {
      r.ThreeAttemptValues[k + 1] = r.ThreeAttemptValues[k].get();
      r.ThreeAttemptPlayers[k + 1] = r.ThreeAttemptPlayers[k];
      r.ThreeAttemptGameTexts[k + 1] = r.ThreeAttemptGameTexts[k];
    }
    r.ThreeAttemptPlayers[rank] = name;
    r.ThreeAttemptValues[rank] = value;
    r.ThreeAttemptGameTexts[rank] = gameText;
    return;
  }
  for (int k = kTop40Ranks - 1; k >= rank; --k) {
    r.Values(category, k + 1) = r.Values(category, k).get();
    r.Players(category, k + 1) = r.Players(category, k);
    r.GameTexts(category, k + 1) = r.GameTexts(category, k);
    r.BoxFiles(category, k + 1) = r.BoxFiles(category, k);
  }
  r.Players(category, rank) = name;
  r.Values(category, rank) = value;
  r.GameTexts(category, rank) = gameText;
  r.BoxFiles(category, rank) = p.session.possession.BoxFileName;
}

void UpdateTopPerformances(Program& p) {
  // Read and written through one opening of the file, with one-byte slots so that the stretches that
  // change are written at their own offsets (record 1 starts the file).
  base::RecordFile file(Top40Path(p), 1, p.journal.OpenJournal);
  Top40Record lists;  // every byte read (zeros past the file's end)
  file.readRecord(1, lists);
  const ListsAsRead read(file, p.journal.OpenJournal, &lists, sizeof lists);
  if (lists.Marker != kTop40Marker) {
    // Lists 1 to 12 start empty; the three-point attempt list is kept.
    lists.Marker = kTop40Marker;
    for (int c = 1; c <= 12; ++c) {
      for (int k = 1; k <= kTop40Ranks; ++k) {
        lists.Values(c, k) = 0.0f;
        lists.Players(c, k).clear();
        lists.GameTexts(c, k).clear();
        lists.BoxFiles(c, k).clear();
      }
    }
  }
  for (Side side : kSides) {
    const int team = p.teamSlots.SlotTeam[side];
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& player = p.teamSlots.Player(side, place);
      if (player.TeamNumber != team) continue;
      const StatLine line = player.Stats[kGameSet];
      for (int c = 1; c <= kCategories; ++c) {
        const float value = PerformanceValue(line, c);
        if (value >= RankValue(lists, c, kTop40Ranks))
          InsertTopPerformance(p, lists, side, RosterPlace{place}, c, value);
      }
    }
  }
  WriteListChanges(file, read.bytes(), &lists, sizeof lists);
}

}  // namespace ZQGAMEDONEMODULE
