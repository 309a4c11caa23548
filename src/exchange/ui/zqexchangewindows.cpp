#include "exchange/ui/zqexchangewindows.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTableWidget>
#include <functional>
#include <string>

#include "base/numtext.h"
#include "exchange/mail/exchange_file.h"
#include "exchange/mail/import_games.h"
#include "exchange/ui/game_mark_grid.h"
#include "platform/flex_grid.h"
#include "platform/folder_lists.h"
#include "platform/mail.h"
#include "platform/qt_conversions.h"
#include "platform/scale_with_window.h"
#include "platform/wait_cursor.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "storage/address_book_file.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"

namespace ui {

namespace {

using platform::Q;

constexpr int kExchangePathRole = Qt::UserRole;

QTableWidget* Grid(QWidget* parent, const char* name, QRect at) {
  auto* g = new QTableWidget(parent);
  g->setObjectName(name);
  g->setGeometry(at);
  g->verticalHeader()->hide();
  g->horizontalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return g;
}

QString Downloads() { return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation); }

// The user's own download folder, by way of the program folder and the seasons folder, where the list
// stays when there is none.
void LookInDownloads(const Program& p, const std::function<void(const QString&)>& setFolderPath) {
  setFolderPath(QString::fromStdString(p.folders.ProgramFolder));
  setFolderPath(QString::fromStdString(p.folders.SeasonsFolder));
  setFolderPath(Downloads());
}

}  // namespace

ZQEXPORTGAMES::ZQEXPORTGAMES(Program& p, QWidget* parent)
    : QDialog(parent), p_(p), mail_(std::make_unique<platform::Mail>()) {
  setObjectName("ZQEXPORTGAMES");
  setWindowTitle("Export Games");
  resize(760, 470);
  Label1 = new QLabel("Mark Games For Export:", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(10, 8, 420, 20);
  // The program's grid, whose cells keep their text one pixel in from their edges: the dates fit their
  // 60-pixel column.
  GameGrid = new platform::FlexGrid(this);
  GameGrid->setObjectName("GameGrid");
  GameGrid->setGeometry(10, 30, 420, 380);
  auto* nameLabel = new QLabel("My Name:", this);
  nameLabel->setGeometry(445, 30, 120, 20);
  MyNameText = new QLineEdit("MyName", this);
  MyNameText->setObjectName("MyNameText");
  MyNameText->setGeometry(445, 50, 300, 24);
  auto* fileLabel = new QLabel("Export File Name:", this);
  fileLabel->setGeometry(445, 80, 160, 20);
  ExportText = new QLineEdit("ExportFile", this);
  ExportText->setObjectName("ExportText");
  ExportText->setGeometry(445, 100, 260, 24);
  auto* extension = new QLabel(".ZQX", this);
  extension->setGeometry(710, 100, 40, 24);
  auto* folderLabel = new QLabel("Export Folder:", this);
  folderLabel->setGeometry(445, 130, 160, 20);
  LookInGameCommand =
      ExchangeButton(this, "LookInGameCommand", "Export To Game Folder", QRect(445, 150, 300, 26));
  LookInLeagueFolderFolderCommand = ExchangeButton(this, "LookInLeagueFolderFolderCommand",
                                                   "Export To League Folder", QRect(445, 180, 300, 26));
  LookInDownloadsFolderCommand = ExchangeButton(this, "LookInDownloadsFolderCommand",
                                                "Export To Downloads Folder", QRect(445, 210, 300, 26));
  Dir1 = new QListWidget(this);
  Dir1->setObjectName("Dir1");
  Dir1->setGeometry(445, 240, 300, 170);
  Command1 = ExchangeButton(this, "Command1", "Select &All", QRect(10, 420, 130, 32));
  Command2 = ExchangeButton(this, "Command2", "Select &None", QRect(150, 420, 130, 32));
  Command3 = ExchangeButton(this, "Command3", "&Begin Export", QRect(445, 420, 145, 32));
  Command4 = ExchangeButton(this, "Command4", "&Cancel", QRect(600, 420, 145, 32));

  connect(GameGrid, &QTableWidget::cellClicked, this, [this](int row, int column) {
    if (row > 0 && column == 1 && static_cast<std::size_t>(row) < marks_.size()) SetMark(row, !marks_[row]);
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    for (int r = 1; r < GameGrid->rowCount(); ++r) SetMark(r, true);
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    for (int r = 1; r < GameGrid->rowCount(); ++r) SetMark(r, false);
  });
  // Every change of the text, the one activation makes included.
  connect(MyNameText, &QLineEdit::textChanged, this, [this](const QString& text) {
    p_.league.LeagueRules.ExporterName = numtext::Trim(text.toStdString());
    try {
      ZQLOAD::SaveRules(p_);
    } catch (const base::FileError&) {
    }
    ExportText->setText(Q(::ZQEXPORTGAMES::SetExportName(p_, text.toStdString())));
  });
  connect(Dir1, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { SetFolderPath(item->data(kExchangePathRole).toString()); });
  connect(LookInGameCommand, &QPushButton::clicked, this,
          [this] { SetFolderPath(Q(p_.folders.ProgramFolder)); });
  connect(LookInLeagueFolderFolderCommand, &QPushButton::clicked, this,
          [this] { SetFolderPath(Q(p_.folders.LeagueFolder)); });
  connect(LookInDownloadsFolderCommand, &QPushButton::clicked, this,
          [this] { LookInDownloads(p_, [this](const QString& path) { SetFolderPath(path); }); });
  connect(Command3, &QPushButton::clicked, this, [this] {
    std::vector<int> rows;
    for (int r = 1; r < GameGrid->rowCount(); ++r) {
      // A marked row that lists no game carries none.
      if (static_cast<std::size_t>(r) < marks_.size() && marks_[r] && GameGrid->item(r, 0) != nullptr &&
          !GameGrid->item(r, 0)->text().isEmpty())
        rows.push_back(GameGrid->item(r, 0)->text().toInt());
    }
    const auto busy = [](bool hourglass) {
      if (hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
      else
        QApplication::restoreOverrideCursor();
    };
    if (::ZQEXPORTGAMES::BeginExport(p_, *mail_, ExportText->text().toStdString(), folderPath_.toStdString(),
                                     rows, busy))
      hide();
  });
  connect(Command4, &QPushButton::clicked, this, [this] { hide(); });
  SetWindowTexture(*this, p_);
  TakeOwnerIcon(*this);
  new platform::ScaleWithWindow(this);
}

void ZQEXPORTGAMES::SetFolderPath(const QString& path) {
  const QString folder = platform::FillFolderList(*Dir1, path, kExchangePathRole);
  if (!folder.isEmpty()) folderPath_ = folder;
}

void ZQEXPORTGAMES::SetMark(int row, bool marked) { MarkListedGame(*GameGrid, marks_, row, marked); }

void ZQEXPORTGAMES::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  SetFolderPath(Q(p_.folders.LeagueFolder));
  Label1->setText(Q("Mark games for export from " + p_.folders.LeagueFolder));
  MyNameText->setText(Q(p_.league.LeagueRules.ExporterName.trimmed()));
  try {
    ZQLOAD::LoadScores(p_);
  } catch (const base::FileError& e) {
    p_.prompts->Message(e.what(), "Export Games");
  }
  if (p_.league.ResultCount <= 0) {
    const std::string text = "No games are available for export!";
    p_.prompts->Message(text, text);
    hide();
    return;
  }
  DisplayGames();
  try {
    ZQLOAD::LoadAddressBook(p_);
  } catch (const base::FileError& e) {
    p_.prompts->Message(e.what(), "Export Games");
  }
  ExportText->setText(Q(::ZQEXPORTGAMES::SetExportName(p_, MyNameText->text().toStdString())));
}

void ZQEXPORTGAMES::DisplayGames() {
  // One row a result; the rows of the results that name no visiting team stay empty at the bottom.
  marks_ =
      ListGamesToMark(*GameGrid, ::ZQEXPORTGAMES::ListGames(p_), {0, 33, 180, 60, 73},
                      {"", "", "Game Score", "Game Date", "          Played"}, p_.league.ResultCount + 1);
}

ZQIMPORTGAMES::ZQIMPORTGAMES(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQIMPORTGAMES");
  setWindowTitle("Import Games");
  resize(700, 430);
  ImportGrid = Grid(this, "ImportGrid", QRect(10, 10, 360, 360));
  auto* frame = new QLabel("Import Folder:", this);
  frame->setGeometry(385, 10, 200, 20);
  LookInDownloadsFolderCommand = ExchangeButton(this, "LookInDownloadsFolderCommand",
                                                "Look In Downloads Folder", QRect(385, 32, 300, 26));
  LookInLeagueFolderFolderCommand = ExchangeButton(this, "LookInLeagueFolderFolderCommand",
                                                   "Look In League Folder", QRect(385, 62, 300, 26));
  LookInGameCommand =
      ExchangeButton(this, "LookInGameCommand", "Look In Game Folder", QRect(385, 92, 300, 26));
  Dir1 = new QListWidget(this);
  Dir1->setObjectName("Dir1");
  Dir1->setGeometry(385, 124, 300, 246);
  Command1 = ExchangeButton(this, "Command1", "&Cancel", QRect(540, 385, 145, 32));
  Command2 = ExchangeButton(this, "Command2", "&Begin Import", QRect(385, 385, 145, 32));

  connect(ImportGrid, &QTableWidget::cellClicked, this, [this](int row, int column) {
    if (row < 1 || column != 0) return;
    auto* cell = ImportGrid->item(row, 0);
    SetGameGridText(*ImportGrid, row, 0, cell != nullptr && cell->text() == "Yes" ? "" : "Yes");
  });
  connect(Dir1, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { SetFolderPath(item->data(kExchangePathRole).toString()); });
  connect(LookInGameCommand, &QPushButton::clicked, this,
          [this] { SetFolderPath(Q(p_.folders.ProgramFolder)); });
  connect(LookInLeagueFolderFolderCommand, &QPushButton::clicked, this,
          [this] { SetFolderPath(Q(p_.folders.LeagueFolder)); });
  connect(LookInDownloadsFolderCommand, &QPushButton::clicked, this,
          [this] { LookInDownloads(p_, [this](const QString& path) { SetFolderPath(path); }); });
  connect(Command1, &QPushButton::clicked, this, [this] { hide(); });
  connect(Command2, &QPushButton::clicked, this, [this] {
    std::vector<std::string> marked;
    for (int r = 1; r < ImportGrid->rowCount(); ++r) {
      auto* mark = ImportGrid->item(r, 0);
      if (mark != nullptr && mark->text() == "Yes" && ImportGrid->item(r, 1) != nullptr)
        marked.push_back(ImportGrid->item(r, 1)->text().toStdString());
    }
    {
      const platform::WaitCursor wait;
      ::ZQIMPORTGAMES::BeginImport(p_, folderPath_.toStdString(), marked,
                                   [this](const std::string& caption) { setWindowTitle(Q(caption)); });
    }
    if (!marked.empty()) hide();
  });
  SetWindowTexture(*this, p_);
  TakeOwnerIcon(*this);
  new platform::ScaleWithWindow(this);
}

void ZQIMPORTGAMES::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  setWindowTitle("Import Games");
  SetFolderPath(Q(p_.folders.LeagueFolder));
}

void ZQIMPORTGAMES::SetFolderPath(const QString& path) {
  const QString folder = platform::FillFolderList(*Dir1, path, kExchangePathRole);
  if (folder.isEmpty()) return;
  folderPath_ = folder;
  DisplayImportGrid();  // a new folder starts with no marks
}

void ZQIMPORTGAMES::DisplayImportGrid() {
  const std::vector<::ZQIMPORTGAMES::ListedFile> files =
      ::ZQIMPORTGAMES::ListExchangeFiles(folderPath_.toStdString());
  ImportGrid->clear();
  ImportGrid->setColumnCount(3);
  ImportGrid->setRowCount(static_cast<int>(files.size()) + 1);
  ImportGrid->setColumnWidth(0, 48);
  ImportGrid->setColumnWidth(1, ImportGrid->width() - 121);
  ImportGrid->setColumnWidth(2, 48);
  SetGameGridText(*ImportGrid, 0, 0, "Import?");
  SetGameGridText(*ImportGrid, 0, 1, "ZQx File Name");
  SetGameGridText(*ImportGrid, 0, 2, "Games");
  for (std::size_t i = 0; i < files.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    SetGameGridText(*ImportGrid, r, 0, "");
    SetGameGridText(*ImportGrid, r, 1, Q(files[i].Name));
    SetGameGridText(*ImportGrid, r, 2, QString::number(files[i].Games));
  }
}

}  // namespace ui
