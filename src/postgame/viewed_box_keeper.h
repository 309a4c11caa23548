// A box score read only to be viewed: what the read would otherwise leave behind in the game's own box
// values (the box record, the scoring plays, the box file name, the stats-only mode) is put back when the
// keeper goes, so that a game in progress keeps its box.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/setup/game_choice.h"
#include "program/program.h"

namespace ZQBOXTOOLS {

struct ViewedBoxKeeper {
  explicit ViewedBoxKeeper(Program& p)
      : p(p),
        box(p.session.box.BoxScores),
        plays(p.session.log.ScoringPlays),
        playCount(p.session.log.ScoringPlayCount),
        boxFileName(p.session.possession.BoxFileName),
        statsOnly(p.session.box.BoxStatsOnly) {}
  ~ViewedBoxKeeper() {
    p.session.box.BoxScores = std::move(box);
    p.session.log.ScoringPlays = std::move(plays);
    p.session.log.ScoringPlayCount = playCount;
    setup::NameBoxFile(p, boxFileName);
    p.session.box.BoxStatsOnly = statsOnly;
  }
  ViewedBoxKeeper(const ViewedBoxKeeper&) = delete;
  ViewedBoxKeeper& operator=(const ViewedBoxKeeper&) = delete;

  Program& p;
  BoxScoreRecord box;
  std::vector<ScoringPlayEntry> plays;
  int playCount;
  std::string boxFileName;
  bool statsOnly;
};

}  // namespace ZQBOXTOOLS
