#include "exchange/ui/zqimportplayerbiodata.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "exchange/import/player_bio_import.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

ZqImportPlayerBioData::ZqImportPlayerBioData(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqImportPlayerBioData");
  setWindowTitle("Player Bio Import");
  setFixedSize(760, 420);
  TextFile = new QListWidget(this);
  TextFile->setObjectName("TextFile");
  TextFile->setGeometry(10, 10, 228, 360);
  Frame1 = new QGroupBox("Text Format", this);
  Frame1->setObjectName("Frame1");
  // As wide as the longer format.
  Frame1->setGeometry(248, 10, 502, 100);
  const char* const captions[] = {
      "PRO  No.,Player,Pos,Ht,Wt,Birth Date,,Exp,College",
      "COLLEGE   Player,#,Class,Pos,Height,Weight,Hometown,High School,RSCI Top 100,Summary"};
  for (int i = 0; i < 2; ++i) {
    auto* option = new QRadioButton(captions[i], Frame1);
    option->setObjectName(QString("StatOption%1").arg(i + 1));
    option->setGeometry(8, 24 + 34 * i, 490, 28);
    StatOption.push_back(option);
  }
  StatOption[0]->setChecked(true);
  Label1 = new QLabel(" < Double-click team file to import stats. ", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(248, 120, 502, 24);
  Command2 = new QPushButton("Exit", this);
  Command2->setObjectName("Command2");
  Command2->setGeometry(600, 376, 150, 32);

  // One click imports.
  connect(TextFile, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int layout = StatOption[0]->isChecked() ? ::ZqImportPlayerBioData::kProLayout
                                                  : ::ZqImportPlayerBioData::kCollegeLayout;
    ::ZqImportPlayerBioData::ImportBio(p_, layout, item->text().toStdString());
  });
  connect(Command2, &QPushButton::clicked, this, [this] { reject(); });
  TakeOwnerIcon(*this);
}

void ZqImportPlayerBioData::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TextFile->clear();
  const QDir folder(platform::Q(p_.folders.LeagueFolder));
  for (const QString& name : folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
    if (name.contains(".txt", Qt::CaseInsensitive)) TextFile->addItem(name);
}

}  // namespace ui
