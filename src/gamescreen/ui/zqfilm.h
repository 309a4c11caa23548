// The window "Game Film": one play of the loaded film at a time (its narration lines, the team names
// with their scores, the period, the clock and the play's number), moved through by four buttons and a
// scroll bar. It shows the film state of the program (the films list or the finished game fills it) and
// starts again at play 1 each time it is shown.
#pragma once

#include <QDialog>

#include "gamescreen/films/film_viewer.h"
#include "program/game_tables.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QShowEvent;
struct Program;

namespace platform {
class ScaleWithWindow;
}

namespace ui {

class ZQFILM : public QDialog {
  Q_OBJECT
 public:
  explicit ZQFILM(Program& p, QWidget* parent = nullptr);

  void ShowModal() { exec(); }
  // The window of `owner`, made on its first opening and kept (hidden) between openings.
  static ZQFILM& For(Program& p, QWidget* owner);
  static void ShowFor(Program& p, QWidget* owner);
  // Draws play CurrentPlay again.
  void ShowPlay();

  const ::ZQFILM::FilmViewer& viewer() const { return v_; }

  QLabel* FilmText = nullptr;  // the printed lines of the play
  BySide<QLabel*> TeamLabel{};
  BySide<QLabel*> TeamScore{};
  QLabel* QuarterLabel = nullptr;
  QLabel* ClockLabel = nullptr;
  QPushButton* FirstPlayCommand = nullptr;
  QPushButton* PreviousPlayCommand = nullptr;
  QPushButton* NextPlayCommand = nullptr;
  QPushButton* LastPlayCommand = nullptr;
  QLabel* PlayLabel = nullptr;
  QScrollBar* HScroll = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Draw();

  Program& p_;
  ::ZQFILM::FilmViewer v_;
  platform::ScaleWithWindow* ReSize1 = nullptr;
};

}  // namespace ui
