// The window "Resume Game": the games in progress saved in the open league folder. A double-click hands
// the chosen file's name to the resume command (BoxFileName) and hides the window; the right button
// deletes the highlighted game; "&Clear Saved Games" deletes them all and hides the window.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZQRESUMECHOICES : public QDialog {
  Q_OBJECT
 public:
  explicit ZQRESUMECHOICES(Program& p, QWidget* parent = nullptr);

  void ShowModal() { exec(); }

  // Reads the list of saved games again.
  void RefreshList();

  QListWidget* File1 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* ClearCommand = nullptr;
  QPushButton* CancelCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Program& p_;
};

}  // namespace ui
