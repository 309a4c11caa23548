// A finished game put together by hand on the fixture league: game lines, playing time and scores set
// directly, so that the post-game steps can be tested without playing a game.
#pragma once

#include <cstdint>

#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "support/fixture_league.h"

namespace postgame_test {

// A game line of shooting figures.
inline StatLine Line(int fgm, int fga, int tpm, int tpa, int ftm, int fta) {
  StatLine l{};
  l.FieldGoalsMade = static_cast<std::int16_t>(fgm);
  l.FieldGoalsAttempted = static_cast<std::int16_t>(fga);
  l.ThreesMade = static_cast<std::int16_t>(tpm);
  l.ThreesAttempted = static_cast<std::int16_t>(tpa);
  l.FreeThrowsMade = static_cast<std::int16_t>(ftm);
  l.FreeThrowsAttempted = static_cast<std::int16_t>(fta);
  return l;
}

class FinishedGameTest : public fixture_league::FixtureLeagueTest {
 protected:
  FinishedGameTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    p.session.flags.GameType = GameType::League;
    p.session.game.CurrentMonthOrder = 5;  // January
    p.session.game.CurrentDay = 7;
    p.session.game.Controllers = {Controller::Computer, Controller::Computer};
    for (Side side : kSides) {
      for (int place = 1; place <= 30; ++place) {
        StatLine game{};
        player(side, place).Stats[kGameSet] = game;
      }
    }
  }

  // Gives the player a game line and playing time (tenths).
  void Played(Side side, int place, std::int32_t tenths, const StatLine& line) {
    player(side, place).Stats[kGameSet] = line;
    p.session.game.PlayingTime[side][place] = tenths;
  }

  void Scores(int visitor, int home) {
    p.session.game.Score[Side::Visitor] = static_cast<std::int16_t>(visitor);
    p.session.game.Score[Side::Home] = static_cast<std::int16_t>(home);
  }
};

}  // namespace postgame_test
