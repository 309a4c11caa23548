// The star-player pop-up ZqStarPlayer: the milestone player's name, photo and line in his team's colours,
// closed by Ok or by its one-second timer after the preferences' pause. The game screen opens it
// modally after presenting a play.
#pragma once

#include <QDialog>

#include "gamescreen/display/star_player.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;
struct Program;

namespace ui {

class ZqStarPlayer : public QDialog {
  Q_OBJECT
 public:
  explicit ZqStarPlayer(Program& p, QWidget* parent = nullptr);

  // Shows the pop-up for the milestone of the play and starts its count (the activation).
  void Open();
  // Opens it modally; returns once Ok, the timer or the close box has closed it.
  void ShowModal();
  // Ok and the timer: saves the place and hides the pop-up.
  void ClickOkButton();

  QLabel* NameLabel = nullptr;
  QLabel* TextLabel = nullptr;
  QLabel* StarPlayerImage = nullptr;
  QPushButton* OkCommand = nullptr;
  QLabel* PleaseWaitLabel = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Esc closes nothing: the pop-up has no cancel button.
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Timer1_Timer();

  Program& p_;
  ::ZqStarPlayer::PopupTimer ticks_;
  ::ZqStarPlayer::StarPlayerView view_;
};

}  // namespace ui
