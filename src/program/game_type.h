// What kind of game is prepared or played: a league game or an exhibition. Stored as its one-letter
// code ("L", "E") in the box record.
#pragma once

enum class GameType : char {
  None = ' ',  // no kind set
  League = 'L',
  Exhibition = 'E',
};

// The code a game type is stored as: 'L', 'E', or ' ' for none.
constexpr char GameTypeCode(GameType t) { return static_cast<char>(t); }

// The game type a stored code names; anything but 'L' or 'E' is none.
constexpr GameType GameTypeFromCode(char code) {
  return code == 'L' ? GameType::League : code == 'E' ? GameType::Exhibition : GameType::None;
}
