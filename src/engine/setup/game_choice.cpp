#include "engine/setup/game_choice.h"

#include <cstdint>

#include "program/program.h"

namespace setup {

void ChooseScheduleGame(Program& p, int game) { p.session.game.CurrentGame = game; }

void NameBoxFile(Program& p, const std::string& boxFile) { p.session.possession.BoxFileName = boxFile; }

void ChooseGameBox(Program& p, int game, const std::string& boxFile) {
  p.session.game.CurrentGame = game;
  p.session.possession.BoxFileName = boxFile;
}

void SetScore(Program& p, Side side, int points) {
  p.session.game.Score[side] = static_cast<std::int16_t>(points);
}

void SetPlayoffSeries(Program& p, int series) { p.session.game.PlayoffSeries = series; }

void SetPlayoffRound(Program& p, int round) { p.session.game.PlayoffRound = round; }

void ChoosePlayoffSeries(Program& p, int series, int round) {
  p.session.game.PlayoffSeries = series;
  p.session.game.PlayoffRound = round;
}

void SetSeriesGameNumber(Program& p, int game) { p.session.game.SeriesGameNumber = game; }

}  // namespace setup
