// The box score of the game: the box record in memory, the modes of its load, the sides' game totals and
// what the box text works out (bench, paint and second-chance points, the game MVP).
//
// Sides are 1 (visitor) and 2 (home).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "program/game_tables.h"
#include "storage/records/box_record.h"
#include "storage/records/player_record.h"

struct BoxState {
  // The box record last filled by the box save or read by the box load.
  BoxScoreRecord BoxScores{};

  // Modes of the box load: the player card shows a box during a game; box records read for their
  // figures only. (That a saved game is being resumed is GameStartState::ResumedGame.)
  bool KeepGameState = false;
  bool BoxStatsOnly = false;

  // Each side's statistic line of the game, summed from its players' game lines.
  BySide<StatLine> TeamGameTotals{};
  // The finished game was booked into the clubs' season lines.
  bool SeasonTotalsAdded = false;
  // 1 once the finished game's box text was written and saved as the box "TempBox".
  int BoxTextSaved = 0;

  // Worked out by the box text.
  BySide<std::int16_t> BenchPoints{}, PaintPoints{}, SecondChancePoints{};
  int GameMvp = 0;  // roster place of the game MVP on the winning side, 0 = none
  // The game-MVP counts of the finished game were raised (once per game, however often the text is
  // written).
  bool GameMvpCounted = false;
  // The won-lost records the box text shows for the finished game, fixed at its first write after the
  // final buzzer so that the game is counted once however often the text is written; empty before.
  BySide<std::string> RecordShown{};
  // (Each side's won-lost record after the game, which the box record copies, is
  // GameState::SideRecordText.)
};
