// Starting games: the kind of game the set-up windows prepare, whether the game screen is shown for
// the current game, the choice made in the upcoming-game preview, and the two windows a game starter
// shows modally, installed by those windows (tests install recording ones).
#pragma once

#include <cstdint>
#include <functional>

struct Program;

struct GameStartState {
  // 1 when the team choice window sets up a scenario game, which starts from a period, clock, score
  // and possession chosen by the user; 0 = a game from the opening tip. Set by the game commands;
  // the possession step clears it in a game that is not an exhibition.
  std::int16_t ScenarioGame = 0;
  // 1 once the game screen is shown for the current game: every game starter sets it just before
  // showing the screen (auto-play's Join once more as the screen closes); the end of the game clears it
  // as it hides the screen, and so do the screen's unload and auto-play's Cancel. A watched computer
  // game opens the screen only while it is 0. (Whether the end of a game is shown goes by the screen on
  // show, GamePresentation::GameScreenVisible.)
  std::int16_t GameScreenShown = 0;
  // 1 when a game is started to be followed on screen: set by the main menu's resume and upcoming-games
  // list, auto-play's watched and joined games and the internet client's game. The end of the game is
  // shown when it is 1, and clears it once shown.
  std::int16_t WatchedGame = 0;
  // Set by the main menu's resume before it shows the game screen: the screen, unless maximized, takes
  // the whole screen's width and height as it is shown. The showing clears it.
  bool GameScreenToWholeScreen = false;
  // 1 when the user pressed "Play Now!" in the upcoming-game preview.
  std::int16_t PlayNowChosen = 0;
  // The game being started was resumed from a saved game: set by the main menu's resume; cleared by a
  // fresh game's session, the main window's activation, the internet host's Ok in the preferences (once
  // it has sent the game) and auto-play's Cancel. The general manager leaves the saved rosters alone and
  // the box load restores the saved game while it is set. (The main window's name is GameResumed, the
  // general manager's ResumingSavedGame.)
  bool ResumedGame = false;

  // Shows the game preferences window modally and returns when it closes. Empty = nothing is shown.
  std::function<void(Program&)> ShowGamePreferences;
  // Shows the game screen modally for the current game and returns when it closes. Empty = nothing
  // is shown.
  std::function<void(Program&)> ShowGameScreen;
};
