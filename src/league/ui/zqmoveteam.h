// The move window "Move Team": the slots by division, a blank one double-clicked takes the team.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
struct Program;

namespace ui {

class ZQMOVETEAM : public QDialog {
  Q_OBJECT
 public:
  explicit ZQMOVETEAM(Program& p, QWidget* parent = nullptr);

  // Shows the window modally for team `secondTeam` (the team to move); true when it was moved.
  bool ShowFor(int secondTeam);

  QGroupBox* Frame1 = nullptr;
  QListWidget* List1 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;  // "&Cancel"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Activate();
  void List1_DblClick(int line);

  Program& p_;
  int secondTeam_ = 0;
  bool moved_ = false;
};

}  // namespace ui
