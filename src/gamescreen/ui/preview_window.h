// The window "Game Preview": the two teams of a scheduled game, the home team's arena, the point spread
// and the date, with "Play Now!" and "Cancel".
#pragma once

#include <QDialog>
#include <array>

#include "program/game_tables.h"

class QLabel;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZqUpcomingGamePreview : public QDialog {
  Q_OBJECT
 public:
  // `gridRow` is the upcoming-games grid's row whose spread and date texts are shown.
  ZqUpcomingGamePreview(Program& p, int gridRow, QWidget* parent = nullptr);

  void ShowModal() { exec(); }

  BySide<QLabel*> TeamLabel{};  // 1 the visitor, 2 the home team
  QLabel* ArenaLabel = nullptr;
  QLabel* PointspreadLabel = nullptr;
  QLabel* GameDateLabel = nullptr;
  QPushButton* PlayNowCommand = nullptr;
  QPushButton* OkCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
  int gridRow_;
};

}  // namespace ui
