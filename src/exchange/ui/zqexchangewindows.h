// The league-by-mail windows: "Export Games" (played games marked into a game exchange file, mailed to
// the statisticians on request) and "Import Games" (exchange files of a folder marked and booked).
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

#include "base/mail_composer.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
class QTableWidget;
struct Program;

namespace ui {

class ZQEXPORTGAMES : public QDialog {
  Q_OBJECT
 public:
  explicit ZQEXPORTGAMES(Program& p, QWidget* parent = nullptr);
  void ShowModal() { exec(); }
  void setMailComposer(std::unique_ptr<base::MailComposer> mail) { mail_ = std::move(mail); }
  void SetFolderPath(const QString& path);
  QString FolderPath() const { return folderPath_; }

  QTableWidget* GameGrid = nullptr;
  QLineEdit* MyNameText = nullptr;
  QLineEdit* ExportText = nullptr;
  QLabel* Label1 = nullptr;
  QListWidget* Dir1 = nullptr;
  QPushButton* LookInGameCommand = nullptr;
  QPushButton* LookInLeagueFolderFolderCommand = nullptr;
  QPushButton* LookInDownloadsFolderCommand = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void DisplayGames();
  void SetMark(int row, bool marked);

  Program& p_;
  std::unique_ptr<base::MailComposer> mail_;
  QString folderPath_;
  std::vector<bool> marks_;
};

class ZQIMPORTGAMES : public QDialog {
  Q_OBJECT
 public:
  explicit ZQIMPORTGAMES(Program& p, QWidget* parent = nullptr);
  void ShowModal() { exec(); }
  void SetFolderPath(const QString& path);
  QString FolderPath() const { return folderPath_; }

  QTableWidget* ImportGrid = nullptr;
  QListWidget* Dir1 = nullptr;
  QPushButton* LookInDownloadsFolderCommand = nullptr;
  QPushButton* LookInLeagueFolderFolderCommand = nullptr;
  QPushButton* LookInGameCommand = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void DisplayImportGrid();

  Program& p_;
  QString folderPath_;
};

}  // namespace ui
