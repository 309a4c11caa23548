// The window "Game Recaps": the league's played games of one team or all, and a recap report of the
// chosen ones written into the league folder as a text file or an HTML page and opened on the desktop.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZqGameRecaps : public QDialog {
  Q_OBJECT
 public:
  explicit ZqGameRecaps(Program& p, QWidget* parent = nullptr);

  void ShowModal() { exec(); }

  QLineEdit* RecapText = nullptr;
  QLabel* FileExtLabel = nullptr;
  QComboBox* RecapFileTypeList = nullptr;
  QCheckBox* LeadersCheck = nullptr;
  QCheckBox* BoxScoreCheck = nullptr;
  QComboBox* TeamList = nullptr;
  QListWidget* BoxList = nullptr;
  QPushButton* SelectAllCommand = nullptr;
  QPushButton* ClearCommand = nullptr;
  QPushButton* CreateRecapReportCommand = nullptr;
  QPushButton* ExitCommand = nullptr;

 protected:
  // Each showing reads the rules again and lists the teams and the games afresh (no showing is skipped:
  // nothing sets GameRecapsSkipActivate).
  void showEvent(QShowEvent* event) override;

 private:
  void BuildBoxList();
  void CreateRecapReport();

  Program& p_;
  std::vector<int> RecapTeamNumbers;       // team number of each TeamList row; row 0 "All Teams"
  std::vector<std::string> RecapBoxFiles;  // box file of each BoxList row
};

}  // namespace ui
