// The window "Create Fictional Player": how many fictional players, at which position, of which
// quality, for which season year and, spread over the league, up to how many a team may hold. Create
// checks the choices and runs the creation; the window then hides (the owner keeps it, and the next
// showing finds the choices as they were left), unless the maker's data tools opened it.
#pragma once

#include <QDialog>

#include "league/fiction/create_request.h"
#include "program/team_slot.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZqCreateFictionalPlayer : public QDialog {
  Q_OBJECT
 public:
  using Opening = ::ZqCreateFictionalPlayer::Opening;

  explicit ZqCreateFictionalPlayer(Program& p, QWidget* parent = nullptr);

  // Who opens the window next (the caller has prepared p for it); the showing reads it. From the main
  // window and the maker's tools the team worked on is the one left in CurrentTeam; the team window
  // opens it with `team` held in slot `slot`.
  void SetOpening(Opening opening) { opening_ = opening; }
  void SetOpening(Opening opening, TeamSlot slot, int team) {
    opening_ = opening;
    slot_ = slot;
    team_ = team;
  }
  // Shows the window modally; returns when it hides.
  void ShowModal();
  // The slot of the player whose card the showing's last run of one player showed, 0 when none did:
  // the team window goes on with that slot.
  TeamSlot CardSlot() const { return cardSlot_; }

  QGroupBox* Frame1 = nullptr;
  QComboBox* MaxAssignList = nullptr;
  QComboBox* TeamYearList = nullptr;
  QComboBox* QualityPlayerList = nullptr;
  QComboBox* PositionPlayerList = nullptr;
  QComboBox* QuantityPlayerList = nullptr;  // editable: the typed text counts
  QLabel* Label5 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* CancelCommand = nullptr;
  QPushButton* CreateCommand = nullptr;

  // Closing the window (Escape, the close box) cancels.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  void ShowYear(int year);
  void PositionPlayerListClick(int index);
  void MaxAssignListClick(int index);
  void QuantityPlayerListChange(const QString& text);
  void CreateCommandClick();
  int WorkedTeam() const;

  Program& p_;
  Opening opening_ = Opening::MainWindow;
  TeamSlot slot_;  // the team window's
  int team_ = 0;   // the team window's
  TeamSlot cardSlot_;
};

}  // namespace ui
