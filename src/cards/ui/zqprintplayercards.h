// The player card window "Print player cards for ...": the roster screen's team listed for printing,
// the card size and the statistics to print, and "Print Cards", which prints the selected players' small
// or large cards.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "cards/ui/card_printout.h"
#include "program/team_slot.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QShowEvent;
struct Program;

namespace platform {
class PrintTarget;
}

namespace ui {

class ZQPrintPlayerCards : public QDialog {
  Q_OBJECT
 public:
  // On the team the roster screen left current, in its slot, rows RosterOrder 1..RosterRowCount.
  explicit ZQPrintPlayerCards(Program& p, QWidget* parent = nullptr);
  ~ZQPrintPlayerCards() override;

  void DisplayRoster();

  // The printer of each "Print Cards": the one the user picks in the print dialog unless this gives
  // another.
  std::function<std::unique_ptr<platform::PrintTarget>()> MakePrintTarget;
  // What the last printing run sent to the printer.
  CardPrintout LastPrintout;

  QListWidget* PlayerList = nullptr;
  QPushButton *PrintCommand = nullptr, *SelectAllCommand = nullptr, *UnselectCommand = nullptr,
              *InvertCommand = nullptr, *Command1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 2> CardOption{};
  QComboBox* Zlist = nullptr;
  QLabel *TeamLabel = nullptr, *Image1 = nullptr, *Image2 = nullptr, *Label1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Activate();
  void PrintCommand_Click();
  // Selects, clears or inverts every row of PlayerList.
  void MarkRows(const std::function<bool(bool selected)>& mark);

  Program& p_;
  TeamSlot slot_;  // the slot and the team whose cards are printed, taken at each showing
  int team_ = 0;
};

// Shows the window modally for the roster screen's team.
void ShowPrintPlayerCards(Program& p, QWidget* owner);

}  // namespace ui
