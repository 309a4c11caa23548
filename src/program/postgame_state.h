// The post-game processing of a finished game: the highlight line being written, the two sides' game
// totals, the game film with its file name, and the game finished window's flags.
//
// Sides are 1 (visitor) and 2 (home).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/game_tables.h"
#include "storage/records/film_play_record.h"

struct PostgameState {
  // The highlight line being written: the date part (month and day, 7 characters) and the club and
  // player part. The narration of a buzzer beater writes them for its own line.
  std::string HighlightDate;
  std::string HighlightSubject;
  // The event text of a highlight told during play (a buzzer beater), whose line, under the date and
  // subject above, the game's booking adds before its own; empty when none waits. The play itself
  // touches no file.
  std::string PlayHighlightText;

  // The sides' game totals summed from the players who played; the box record and the results row copy
  // them. (The turnovers among them are the booking's SideTurnovers, which the sum replaces.)
  BySide<std::int16_t> SideFGA{}, SideFGM{}, Side3PA{}, Side3PM{}, SideFTA{}, SideFTM{}, SideRebounds{},
      SideAssists{}, SideSteals{}, SideBlocks{}, SideFouls{};

  // The game film: plays 1..FilmPlayCount as the presentation captured them (at most kFilmPlays; once
  // full, further plays overwrite the last). The table grows as plays are captured (element 0 unused),
  // so that a game without a film, every fast game, holds none of its 2.8 MB.
  static constexpr int kFilmPlays = 500;
  static constexpr int kFilmTable = 1500;  // elements 0..1500; a film read from a file fills no more
  std::vector<FilmPlayRecord> FilmPlays;
  int FilmPlayCount = 0;
  // The name of the game's film file, without a folder; kept after the game, saved or not.
  std::string FilmFileName;

  // The game finished window: activated for this game (cleared once its show returns), and each of its
  // two mails sent (the mail composer was opened), which offers each mail once per game. GameDoneShown:
  // nothing reads it (the internet guest's game start hides the window by its visibility).
  bool GameDoneShown = false;
  bool BoxScoreMailed = false;
  bool GameDataMailed = false;
};
