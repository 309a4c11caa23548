#include "exchange/ui/zqimportteamcolors.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <string>

#include "exchange/import/team_details_import.h"
#include "platform/folder_lists.h"
#include "platform/qt_conversions.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

ZqImportTeamColorsNicknamesLogos::ZqImportTeamColorsNicknamesLogos(Program& p, QWidget* parent)
    : QDialog(parent), p_(p) {
  setObjectName("ZqImportTeamColorsNicknamesLogos");
  setWindowTitle("Import Team Colors, Nicknames and Logos");
  setFixedSize(460, 440);

  Label1 = new QLabel("Current League:", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(10, 8, 110, 24);
  CurrentLeagueLabel = new QLabel(this);
  CurrentLeagueLabel->setObjectName("CurrentLeagueLabel");
  CurrentLeagueLabel->setGeometry(120, 8, 330, 24);
  CurrentLeagueLabel->setTextFormat(Qt::PlainText);
  Label2 =
      new QLabel("Double-click a folder to import team nicknames, abbreviations, colors, and logos.", this);
  Label2->setObjectName("Label2");
  Label2->setGeometry(10, 36, 440, 36);
  Label2->setWordWrap(true);
  Dir1 = new QListWidget(this);
  Dir1->setObjectName("Dir1");
  Dir1->setGeometry(10, 76, 440, 300);
  Command2 = new QPushButton("Import", this);
  Command2->setObjectName("Command2");
  Command2->setGeometry(10, 392, 150, 32);
  Command1 = new QPushButton("Cancel", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(300, 392, 150, 32);

  connect(Dir1, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { SetFolderPath(item->data(Qt::UserRole).toString()); });
  connect(Command2, &QPushButton::clicked, this, [this] { ImportClick(); });
  connect(Command1, &QPushButton::clicked, this, [this] { reject(); });
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p_, kDefaultTextureFile);
}

void ZqImportTeamColorsNicknamesLogos::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  CurrentLeagueLabel->setText(platform::Q(::ZqImportTeamColorsNicknamesLogos::CurrentLeagueCaption(p_)));
  SetFolderPath(platform::Q(p_.folders.SeasonsFolder));
}

void ZqImportTeamColorsNicknamesLogos::SetFolderPath(const QString& path) {
  const QString folder = platform::FillFolderList(*Dir1, path, Qt::UserRole);
  if (!folder.isEmpty()) folderPath_ = folder;
}

void ZqImportTeamColorsNicknamesLogos::ImportClick() {
  // The folder the list has open (a folder is opened by double-clicking it; a highlight alone opens none).
  const std::string folder = folderPath_.toStdString();
  const std::string question = ::ZqImportTeamColorsNicknamesLogos::ImportQuestion(folder);
  if (!p_.prompts->AskYesNo(question, question)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ::ZqImportTeamColorsNicknamesLogos::ImportTeamDetails(p_, folder);
  QApplication::restoreOverrideCursor();
  accept();
}

}  // namespace ui
