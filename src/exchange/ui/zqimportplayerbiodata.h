// The window "Player Bio Import": the text files of the league folder; a click on one imports it in the
// layout chosen.
#pragma once

#include <QDialog>
#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QShowEvent;
struct Program;

namespace ui {

class ZqImportPlayerBioData : public QDialog {
  Q_OBJECT
 public:
  explicit ZqImportPlayerBioData(Program& p, QWidget* parent = nullptr);
  void ShowModal() { exec(); }

  QListWidget* TextFile = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::vector<QRadioButton*> StatOption;  // 1..2 at [0..1]
  QLabel* Label1 = nullptr;
  QPushButton* Command2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
};

}  // namespace ui
