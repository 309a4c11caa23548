// "Zip League Files" (chosen groups of league files and marked games' box files and films packed into
// one archive) and "League Address Book" (the members of a league played by mail).
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "exchange/mail/address_book.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
class QTableWidget;
struct Program;

namespace ui {

class ZQZIPLEAGUEFILES : public QDialog {
  Q_OBJECT
 public:
  explicit ZQZIPLEAGUEFILES(Program& p, QWidget* parent = nullptr);
  void ShowModal() { exec(); }

  QLineEdit* Text1 = nullptr;
  QLabel* Label1 = nullptr;
  QCheckBox* PlayerCheck = nullptr;
  QCheckBox* ScheduleCheck = nullptr;
  QCheckBox* RulesCheck = nullptr;
  QCheckBox* RecordsCheck = nullptr;
  QCheckBox* AddressBookCheck = nullptr;
  QCheckBox* BoxScoreCheck = nullptr;
  QCheckBox* TeamLogosCheck = nullptr;
  QTableWidget* GameGrid = nullptr;
  QComboBox* SelectMostRecentGames = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DisplayGames();
  void SetMark(int row, bool marked);
  void BeginZip();
  // The settings as the settings file holds them, read again.
  void ReloadSettings();

  Program& p_;
  std::vector<bool> marks_;
};

class ZQADDRESSBOOK : public QDialog {
  Q_OBJECT
 public:
  explicit ZQADDRESSBOOK(Program& p, QWidget* parent = nullptr);
  void ShowModal() { exec(); }

  QListWidget* MemberList = nullptr;
  QPushButton* AddCommand = nullptr;
  QPushButton* DeleteCommand = nullptr;
  QLineEdit* MemberText = nullptr;
  QLineEdit* EmailText = nullptr;
  QCheckBox* LeagueStatisticianCheck = nullptr;
  QCheckBox* AutoReportCheck = nullptr;
  QLineEdit* LeagueNameText = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMemberList();
  void DisplayMember();

  Program& p_;
  std::unique_ptr<::ZQADDRESSBOOK::AddressBookEditor> editor_;
};

}  // namespace ui
