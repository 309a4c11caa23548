// Who coaches a side in the game: the computer or the user. Stored as its one-letter code ("C", "H") in
// the box record and the schedule entry.
#pragma once

enum class Controller : char {
  None = ' ',  // nobody: a box record without a stored code
  Computer = 'C',
  Human = 'H',
};

// The code a controller is stored as: 'C', 'H', or ' ' for none.
constexpr char ControllerCode(Controller c) { return static_cast<char>(c); }

// The controller a stored code names; anything but 'C' or 'H' is none.
constexpr Controller ControllerFromCode(char code) {
  return code == 'C' ? Controller::Computer : code == 'H' ? Controller::Human : Controller::None;
}
