#include "exchange/ui/zqimportcoaches.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <string>
#include <vector>

#include "exchange/import/coaching_import.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

ZQIMPORTCOACHES::ZQIMPORTCOACHES(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQIMPORTCOACHES");
  setWindowTitle("Import Coaches");
  setFixedSize(420, 420);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(10, 8, 400, 36);
  Label1->setWordWrap(true);
  Label1->setTextFormat(Qt::PlainText);
  File1 = new QListWidget(this);
  File1->setObjectName("File1");
  File1->setGeometry(10, 48, 400, 280);
  Label2 = new QLabel("Double-click the file to assign it to its proper team.", this);
  Label2->setObjectName("Label2");
  Label2->setGeometry(10, 334, 400, 24);
  ImportAllCommand = new QPushButton("Import All", this);
  ImportAllCommand->setObjectName("ImportAllCommand");
  ImportAllCommand->setGeometry(10, 372, 150, 32);
  Command1 = new QPushButton("Exit", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(260, 372, 150, 32);

  // One click imports, as the list's hint puts it more strictly.
  connect(File1, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ::ZQIMPORTCOACHES::ImportOne(p_, item->text().toStdString()); });
  connect(ImportAllCommand, &QPushButton::clicked, this, [this] {
    std::vector<std::string> files;
    // Each file is selected in turn, so the list is left on the last one.
    for (int i = 0; i < File1->count(); ++i) {
      File1->setCurrentRow(i);
      files.push_back(File1->item(i)->text().toStdString());
    }
    ::ZQIMPORTCOACHES::ImportAll(p_, files);
  });
  connect(Command1, &QPushButton::clicked, this, [this] { reject(); });
  TakeOwnerIcon(*this);
}

void ZQIMPORTCOACHES::FillFileList() {
  File1->clear();
  for (const std::string& name : ::ZQIMPORTCOACHES::CoachingFiles(p_)) File1->addItem(platform::Q(name));
  Label1->setText(platform::Q("Coaching files in " + p_.folders.LeagueFolder));
}

void ZQIMPORTCOACHES::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  FillFileList();
  const std::string empty = ::ZQIMPORTCOACHES::EmptyFolderMessage(p_);
  if (!empty.empty()) p_.prompts->Message(empty, empty);
}

}  // namespace ui
