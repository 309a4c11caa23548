// The window "Copy Database": copies every file of the open league folder into the folder typed under
// "Copy To:", by default the league folder's name with "b" added. The open league stays open.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZQCOPYDATABASE : public QDialog {
  Q_OBJECT
 public:
  explicit ZQCOPYDATABASE(Program& p, QWidget* parent = nullptr);

  void ShowModal() { exec(); }

  QLabel* Label4 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label1 = nullptr;  // the open league folder
  QLabel* Label2 = nullptr;
  QLineEdit* Text1 = nullptr;  // the target
  QPushButton* Command2 = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Command2Click();

  Program& p_;
};
}  // namespace ui
