// The window "Veltro! Ruduvadodu Draft Order": which team holds each pick of each round, the rounds and
// the style, with a random order and the clearing of open picks in its "&Tools" menu; a made pick can
// be taken back. "&Ok" writes the draft files.
#pragma once

#include <QDialog>
#include <array>

#include "league/draft/draft_order.h"

class QAction;
class QComboBox;
class QGroupBox;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QShowEvent;
struct Program;
namespace platform {
class FlexGrid;
}

namespace ui {

class ZQDRAFTORDER : public QDialog {
  Q_OBJECT
 public:
  explicit ZQDRAFTORDER(Program& p, QWidget* parent = nullptr);

  // Redraws the grid from the register.
  void DisplayGrid();

  platform::FlexGrid* Grid = nullptr;
  QComboBox* TeamList = nullptr;
  QComboBox* RoundsList = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 3> DraftStyle{};  // 1 "Loop", 2 "Standard"
  QPushButton* Command1 = nullptr;
  QMenuBar* MenuBar = nullptr;
  QAction* CLEARDRAFTGRID = nullptr;
  QAction* RANDOMDRAFTORDER = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Command1Click();
  Program& p_;
  ::ZQDRAFTORDER::DraftOrder order_;
  bool filling_ = false;
};

// The draft order window of the run, shown from the main window's "Draft Order" and from the draft
// room: made once, as a child of `owner`'s outermost window, and kept.
ZQDRAFTORDER& DraftOrderWindow(Program& p, QWidget* owner);

}  // namespace ui
