#include "exchange/ui/zqimportplayer.h"

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <string>

#include "exchange/import/team_player_import.h"
#include "platform/fixed_font.h"
#include "platform/folder_lists.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "teams/team_left.h"

namespace ui {

ZqImportPlayer::ZqImportPlayer(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqImportPlayer");
  setFixedSize(760, 460);

  auto label = [this](const char* name, const QString& text, int x, int y, int w) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(x, y, w, 22);
    return l;
  };
  Label1 = label("Label1", "Import Folder", 10, 8, 220);
  Label2 = label("Label2", "Available Teams", 240, 8, 200);
  Label3 = label("Label3", "Available Players         G   Ast  Reb  Ave", 450, 8, 300);
  Label4 = label("Label4", "Double-click player to import a copy to your team.", 450, 380, 300);
  // The players' lines and their heading in fixed columns, at a size whose heading fits the list's width.
  const QFont fixed = platform::FixedColumnFont(8);
  Label3->setFont(fixed);
  Dir1 = new QListWidget(this);
  Dir1->setObjectName("Dir1");
  Dir1->setGeometry(10, 32, 220, 340);
  TEAMLIST = new QListWidget(this);
  TEAMLIST->setObjectName("TEAMLIST");
  TEAMLIST->setGeometry(240, 32, 200, 340);
  BatterList = new QListWidget(this);
  BatterList->setObjectName("BatterList");
  BatterList->setGeometry(450, 32, 300, 340);
  BatterList->setFont(fixed);
  ExitCommand = new QPushButton("Exit", this);
  ExitCommand->setObjectName("ExitCommand");
  ExitCommand->setGeometry(600, 412, 150, 32);

  connect(Dir1, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { SetFolderPath(item->data(Qt::UserRole).toString()); });
  connect(TEAMLIST, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { TeamClick(TEAMLIST->row(item)); });
  connect(BatterList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { PlayerDoubleClick(BatterList->row(item)); });
  connect(ExitCommand, &QPushButton::clicked, this, [this] { reject(); });
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p_);
}

void ZqImportPlayer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  held_ = ZQLOADTEAM::CurrentTeamLeft(p_).Team;
  current_ = held_;
  setWindowTitle(platform::Q(::ZqImportPlayer::Caption(p_, held_)));
  BatterList->clear();
  playerPlaces_.clear();
  chosen_ = 0;
  SetFolderPath(platform::Q(p_.folders.SeasonsFolder));
}

void ZqImportPlayer::SetFolderPath(const QString& path) {
  const QString folder = platform::FillFolderList(*Dir1, path, Qt::UserRole);
  if (folder.isEmpty()) return;
  folderPath_ = folder;
  FillTeamList();
}

void ZqImportPlayer::FillTeamList() {
  TEAMLIST->clear();
  teamRows_.clear();
  for (const auto& row : ::ZqImportPlayer::FillTeamList(p_, folderPath_.toStdString(), current_)) {
    teamRows_.push_back(row.Team);
    TEAMLIST->addItem(platform::Q(row.Text));
  }
}

void ZqImportPlayer::TeamClick(int row) {
  if (row < 0 || row >= static_cast<int>(teamRows_.size())) return;
  chosen_ = teamRows_[static_cast<std::size_t>(row)];
  current_ = chosen_;
  BatterList->clear();
  playerPlaces_.clear();
  for (const auto& r : ::ZqImportPlayer::LoadOtherTeam(p_, folderPath_.toStdString(), chosen_)) {
    playerPlaces_.push_back(r.Place);
    BatterList->addItem(platform::Q(r.Text));
  }
}

void ZqImportPlayer::PlayerDoubleClick(int row) {
  if (row < 0 || row >= static_cast<int>(playerPlaces_.size())) return;
  const bool imported = ::ZqImportPlayer::ImportPlayer(
      p_, folderPath_.toStdString(), held_, RosterPlace{playerPlaces_[static_cast<std::size_t>(row)]});
  // After an import the other team is read again for the next one and is current; after a refusal the
  // receiving team is. The player list keeps its rows; the team list is filled again.
  if (imported) ::ZqImportPlayer::LoadOtherTeam(p_, folderPath_.toStdString(), chosen_);
  current_ = imported ? chosen_ : held_;
  FillTeamList();
}

}  // namespace ui
