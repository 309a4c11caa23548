// The windows of the statistics, team and player imports, and the openers that the roster screen and
// the league organisation window call: each checks its rule, shows the window modally over `owner`
// through `run` (a plain exec() when empty) and leaves the program as its caller expects.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "program/team_slot.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QShowEvent;
struct Program;

namespace ui {

using ImportModalRunner = std::function<void(QDialog& window, const std::function<void()>& showModal)>;

// "Import Ruduvadodu Spreadsheet": the statistics and roster data imports into the team `team` loaded
// in `slot`, kept from the window's opening.
class ZqImportSpreadsheet : public QDialog {
  Q_OBJECT
 public:
  ZqImportSpreadsheet(Program& p, TeamSlot slot, int team, QWidget* parent = nullptr);
  void ShowModal() { exec(); }
  // The team the imports go into, as the roster screen has it loaded.
  void SetTeam(TeamSlot slot, int team) {
    slot_ = slot;
    team_ = team;
  }

  QPushButton* ImportRosterDataCommand = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::vector<QRadioButton*> StatOption;  // 1..4 at [0..3]
  QPushButton* Command1 = nullptr;
  QListWidget* TextFile = nullptr;
  QLabel* Label1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int Layout() const;
  Program& p_;
  TeamSlot slot_;
  int team_ = 0;
};

// "Import Team": a team of a league folder chosen under the seasons folder into the empty slot `target`.
class ZQIMPORTTEAM : public QDialog {
  Q_OBJECT
 public:
  ZQIMPORTTEAM(Program& p, int target, QWidget* parent = nullptr);
  void ShowModal() { exec(); }

  void SetFolderPath(const QString& path);
  QString FolderPath() const { return folderPath_; }

  QListWidget* Dir1 = nullptr;
  QListWidget* TEAMLIST = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* IMPORTCommand = nullptr;
  QPushButton* CANCEL = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
  int target_;
  QString folderPath_;
  std::vector<int> rows_;
  int chosen_ = 0;
};

// The roster screen's "&Import From Spreadsheet": only where the maker's folder exists ("Invalid
// Choice!" otherwise), into the team `team` loaded in `slot`; the roster screen redisplays its team
// afterwards.
void OpenImportSpreadsheet(Program& p, TeamSlot slot, int team, QWidget* owner,
                           const ImportModalRunner& run = {});

// The roster screen's "Import Player": the team it left current in slot 1 must have room ("This team is
// full!"); it is saved, the player import shown, and the team loaded again into slot 1.
void OpenImportPlayerFromRoster(Program& p, QWidget* owner, const ImportModalRunner& run = {});

// The league organisation window's "Import Team": the team number it left current must be an empty
// slot 1..720 ("You must select a blank location!"); the league's teams are loaded again afterwards.
void OpenImportTeam(Program& p, QWidget* owner, const ImportModalRunner& run = {});

}  // namespace ui
