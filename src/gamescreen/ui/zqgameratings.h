// The window "Team Ratings": the two sides of the game in ten team ratings, each as a level word, from
// the five each side has on court when it opens.
#pragma once

#include <QDialog>

class QPushButton;
class QShowEvent;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class ZQGAMERATINGS : public QDialog {
  Q_OBJECT
 public:
  explicit ZQGAMERATINGS(Program& p, QWidget* parent = nullptr);

  // Shows the window modally for the game being played; returns once Ok closed it.
  static void ShowForGame(Program& p, QWidget* parent = nullptr);

  // Works the ratings out afresh and draws them (the window's activation at every showing).
  void Refresh();

  platform::FlexGrid* Grid = nullptr;
  QPushButton* Command1 = nullptr;  // "&Ok"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
};

}  // namespace ui
