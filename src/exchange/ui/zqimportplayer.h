// The window "Import A Player To <team>": a folder list opened at the seasons folder, the teams of the
// league folder it has open, and the players of the clicked team; a double-click on a player copies him
// onto the team being worked on (team slot 1, the team its opener left current when the window is shown).
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZqImportPlayer : public QDialog {
  Q_OBJECT
 public:
  explicit ZqImportPlayer(Program& p, QWidget* parent = nullptr);

  void ShowModal() { exec(); }

  // The folder the list has open; setting it lists its folders and its league's teams.
  void SetFolderPath(const QString& path);
  QString FolderPath() const { return folderPath_; }

  QListWidget* Dir1 = nullptr;
  QListWidget* TEAMLIST = nullptr;
  QListWidget* BatterList = nullptr;
  QLabel* Label1 = nullptr;  // "Import Folder"
  QLabel* Label2 = nullptr;  // "Available Teams"
  QLabel* Label3 = nullptr;  // the player list's heading
  QLabel* Label4 = nullptr;  // the hint
  QPushButton* ExitCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillTeamList();
  void TeamClick(int row);
  void PlayerDoubleClick(int row);

  Program& p_;
  QString folderPath_;
  int held_ = 0;     // the team that receives the players
  int chosen_ = 0;   // the other league's team shown
  int current_ = 0;  // the team current for the loader, whose record in the listed league gives the year
  std::vector<int> teamRows_, playerPlaces_;
};

}  // namespace ui
