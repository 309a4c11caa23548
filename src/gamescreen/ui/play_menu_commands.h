// The Play menu's game commands: the kind of game is fixed, then the window that sets it up is shown
// modally; each returns when that window's game is over or the window is left.
#pragma once

#include <functional>

class QDialog;
class QWidget;
struct Program;

namespace ui {

// Shows a window modally: `showModal` runs the window's own modal showing. Empty = it is run as it is
// (the menu bar passes its own runner, which a test replaces).
using ModalShow = std::function<void(QDialog& window, const std::function<void()>& showModal)>;

// "Exhibition Game", "Scenario Game", "Unscheduled League Game" and "Unscheduled Playoff Games":
// `kind` fixes the kind of game, then the team choice window (made once, as a child of `owner`) is
// shown.
void ShowTeamChoiceGame(Program& p, QWidget* owner, void (*kind)(Program&), const ModalShow& run = {});
// "Resume Saved Game": the choice of a saved game of the open league, then the game taken up again.
void ResumeSavedGame(Program& p, QWidget* owner, const ModalShow& run = {});
// A click on row `row` of the dashboard's upcoming-games grid: the game's preview, and the game played
// when "Play Now!" is pressed there.
void UpcomingGameClicked(Program& p, QWidget* owner, int row, const ModalShow& run = {});

}  // namespace ui
