#include "exchange/ui/import_openers.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <algorithm>
#include <string>

#include "base/index.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "exchange/import/statistics_import.h"
#include "exchange/import/team_player_import.h"
#include "exchange/ui/zqimportplayer.h"
#include "folders/program_folders.h"
#include "league/transactions/transactions_window.h"
#include "platform/fixed_font.h"
#include "platform/folder_lists.h"
#include "platform/kept_child.h"
#include "platform/qt_conversions.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "storage/team_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ui {

namespace {

void RunImportWindow(QDialog& window, const ImportModalRunner& run, const std::function<void()>& show) {
  if (run) {
    run(window, show);
  } else {
    show();
  }
}

}  // namespace

ZqImportSpreadsheet::ZqImportSpreadsheet(Program& p, TeamSlot slot, int team, QWidget* parent)
    : QDialog(parent), p_(p), slot_(slot), team_(team) {
  setObjectName("ZqImportSpreadsheet");
  setWindowTitle("Import Ruduvadodu Spreadsheet");
  setFixedSize(900, 520);
  ImportRosterDataCommand = new QPushButton(
      "IMPORT ROSTER DATA - Uniform, Pos, Height, Weight, Misc - Roster Must Already Exist - This Tool Will "
      "Import Data For Players On The Team",
      this);
  ImportRosterDataCommand->setObjectName("ImportRosterDataCommand");
  ImportRosterDataCommand->setGeometry(10, 8, 880, 32);
  Frame1 = new QGroupBox("Text Format", this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(10, 48, 880, 170);
  const char* const captions[] = {
      "## Player              GP-GS  Min--Avg  FG-FGA   Pct 3FG-FGA   Pct  FT-FTA   Pct  Off Def  Tot  Avg  "
      "PF "
      "FO   A  TO Blk Stl  Pts  Avg",
      "PDF - Same stat display order as above BUT text file was created from a PDF file so the spacing in "
      "the "
      "text file is different.",
      "Bk-Ref - "
      "Rk,Player,G,GS,MP,FG,FGA,FG%,2P,2PA,2P%,3P,3PA,3P%,FT,FTA,FT%,ORB,DRB,TRB,AST,STL,BLK,TOV,PF,PTS",
      "Bk-Ref PRO -Rk, Player "
      ",Age,G,GS,MP,FG,FGA,FG%,3P,3PA,3P%,2P,2PA,2P%,eFG%,FT,FTA,FT%,ORB,DRB,TRB,AST,STL,"
      "BLK,TOV,PF,PTS/G"};
  const QFont fixed = platform::FixedColumnFont(7);
  for (int i = 0; i < 4; ++i) {
    auto* option = new QRadioButton(captions[i], Frame1);
    option->setObjectName(QString("StatOption%1").arg(i + 1));
    option->setFont(fixed);
    option->setGeometry(10, 24 + 36 * i, 860, 30);
    StatOption.push_back(option);
  }
  StatOption[3]->setChecked(true);
  TextFile = new QListWidget(this);
  TextFile->setObjectName("TextFile");
  TextFile->setGeometry(10, 228, 400, 280);
  Label1 = new QLabel(" < Double-click team file to import stats. ", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(420, 228, 300, 24);
  Command1 = new QPushButton("Exit", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(740, 476, 150, 32);

  connect(TextFile, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (::ZqImportSpreadsheet::ImportStatistics(p_, slot_, team_, Layout(), item->text().toStdString()))
      hide();
  });
  connect(ImportRosterDataCommand, &QPushButton::clicked, this, [this] {
    QListWidgetItem* item = TextFile->currentItem();
    ::ZqImportSpreadsheet::ImportRosterData(p_, slot_, team_,
                                            item != nullptr ? item->text().toStdString() : "");
  });
  connect(Command1, &QPushButton::clicked, this, [this] { hide(); });
  TakeOwnerIcon(*this);
}

int ZqImportSpreadsheet::Layout() const {
  for (int i = 0; i < 4; ++i)
    if (StatOption[static_cast<std::size_t>(i)]->isChecked()) return i + 1;
  return ::ZqImportSpreadsheet::kBkRefPro;
}

void ZqImportSpreadsheet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  // The text files of the league folder, read afresh.
  TextFile->clear();
  const QDir folder(platform::Q(p_.folders.LeagueFolder));
  for (const QString& name : folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
    if (name.contains(".txt", Qt::CaseInsensitive)) TextFile->addItem(name);
}

ZQIMPORTTEAM::ZQIMPORTTEAM(Program& p, int target, QWidget* parent)
    : QDialog(parent), p_(p), target_(target) {
  setObjectName("ZQIMPORTTEAM");
  setWindowTitle("Import Team");
  setFixedSize(480, 440);
  auto* frame = new QGroupBox("Import Team", this);
  frame->setObjectName("Frame1");
  frame->setGeometry(5, 5, 470, 430);
  Dir1 = new QListWidget(frame);
  Dir1->setObjectName("Dir1");
  Dir1->setGeometry(10, 24, 220, 350);
  Label1 = new QLabel("Available Teams:", frame);
  Label1->setObjectName("Label1");
  Label1->setGeometry(240, 24, 220, 22);
  TEAMLIST = new QListWidget(frame);
  TEAMLIST->setObjectName("TEAMLIST");
  TEAMLIST->setGeometry(240, 48, 220, 326);
  IMPORTCommand = new QPushButton("&Import Team", frame);
  IMPORTCommand->setObjectName("IMPORTCommand");
  IMPORTCommand->setGeometry(10, 386, 150, 32);
  CANCEL = new QPushButton("&Cancel", frame);
  CANCEL->setObjectName("CANCEL");
  CANCEL->setGeometry(310, 386, 150, 32);

  connect(Dir1, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { SetFolderPath(item->data(Qt::UserRole).toString()); });
  connect(TEAMLIST, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = TEAMLIST->row(item);
    if (row >= 0 && row < static_cast<int>(rows_.size())) chosen_ = rows_[static_cast<std::size_t>(row)];
  });
  connect(IMPORTCommand, &QPushButton::clicked, this, [this] {
    if (::ZQIMPORTTEAM::ImportTeam(p_, folderPath_.toStdString(), chosen_, target_)) accept();
  });
  connect(CANCEL, &QPushButton::clicked, this, [this] { reject(); });
  TakeOwnerIcon(*this);
}

void ZQIMPORTTEAM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) SetFolderPath(platform::Q(p_.folders.SeasonsFolder));
}

void ZQIMPORTTEAM::SetFolderPath(const QString& path) {
  const QString folder = platform::FillFolderList(*Dir1, path, Qt::UserRole);
  if (folder.isEmpty()) return;
  folderPath_ = folder;
  TEAMLIST->clear();
  rows_.clear();
  chosen_ = 0;
  for (const auto& row : ::ZQIMPORTTEAM::FillTeamList(p_, folderPath_.toStdString())) {
    rows_.push_back(row.Team);
    TEAMLIST->addItem(platform::Q(row.Text));
  }
}

void OpenImportSpreadsheet(Program& p, TeamSlot slot, int team, QWidget* owner,
                           const ImportModalRunner& run) {
  if (!::ZQMAINMENU::MakerFolderExists(p)) {
    p.prompts->Message("Invalid Choice!", "");
    return;
  }
  if (owner == nullptr) {
    ZqImportSpreadsheet window(p, slot, team);
    RunImportWindow(window, run, [&window] { window.ShowModal(); });
    return;
  }
  // One window for the whole run: the layout chosen last stays chosen.
  auto& window = platform::KeptChild<ZqImportSpreadsheet>(platform::RunKeeper(owner), p, slot, team);
  window.SetTeam(slot, team);
  RunImportWindow(window, run, [&window] { window.ShowModal(); });
}

void OpenImportPlayerFromRoster(Program& p, QWidget* owner, const ImportModalRunner& run) {
  const int team = ZQLOADTEAM::CurrentTeamLeft(p).Team;
  if (team < 1 || team > kLeagueTeams) return;
  if (ZqTransactions::FreeRosterSlot(p, TeamSlot{1}, team) == 0) {
    p.prompts->Message("This team is full!", "This team is full!");
    return;
  }
  try {
    ZQLOADTEAM::SaveTeam(p, TeamSlot{1}, team);
  } catch (const base::FileError& e) {
    // The save says why and that the league files are as they were; no import follows a failed save.
    p.prompts->Message(e.what(), "Roster");
    return;
  }
  // The window hands the chosen player over through the transfer file, which starts empty.
  try {
    base::RewriteWholeFile(base::JoinPath(p.folders.ProgramFolder, ZqTransactions::kImportPlayerFileName),
                           "");
  } catch (const base::FileError& e) {
    p.prompts->Message(e.what(), "Roster");
    return;
  }
  {
    ZqImportPlayer window(p, owner);
    RunImportWindow(window, run, [&window] { window.ShowModal(); });
  }
  // The roster screen shows the team again from slot 1.
  ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p, team);
  p.teamSlots.SlotTeam[TeamSlot{1}] = static_cast<std::int16_t>(team);
  ZQLOAD::LoadAllTeams(p);
  ZQLOADTEAM::LoadTeam(p, TeamSlot{1}, team);
}

void OpenImportTeam(Program& p, QWidget* owner, const ImportModalRunner& run) {
  const int target = ZQLOADTEAM::CurrentTeamLeft(p).Team;
  if (target < 1 || target > kLeagueTeams || p.league.Teams.at(base::Ix(target)).InUse == 1) {
    p.prompts->Message("You must select a blank location!", "You must select a blank location!");
    return;
  }
  {
    ZQIMPORTTEAM window(p, target, owner);
    RunImportWindow(window, run, [&window] { window.ShowModal(); });
  }
  ZQLOAD::LoadAllTeams(p);
}

}  // namespace ui
