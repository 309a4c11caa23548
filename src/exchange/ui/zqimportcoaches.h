// The window "Import Coaches": the coaching files of the open league's folder; a click on one imports
// it into its team, "Import All" imports every one.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZQIMPORTCOACHES : public QDialog {
  Q_OBJECT
 public:
  explicit ZQIMPORTCOACHES(Program& p, QWidget* parent = nullptr);

  void ShowModal() { exec(); }

  QListWidget* File1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* ImportAllCommand = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillFileList();

  Program& p_;
};

}  // namespace ui
