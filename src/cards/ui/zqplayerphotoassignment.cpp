#include "cards/ui/zqplayerphotoassignment.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

using platform::Q;

ZqPlayerPhotoAssignment::ZqPlayerPhotoAssignment(Program& p, TeamSlot slot, int place, QWidget* parent)
    : QDialog(parent), p_(p), slot_(slot), place_(place) {
  setObjectName("ZqPlayerPhotoAssignment");
  setWindowTitle("Assign New Player Photo");
  TakeOwnerIcon(*this);
  setModal(true);
  resize(560, 400);
  File1 = new QListWidget(this);
  File1->setObjectName("File1");
  File1->setGeometry(10, 10, 200, 330);
  TempImage = new QLabel(this);
  TempImage->setObjectName("TempImage");
  TempImage->setGeometry(225, 30, 140, 190);
  TempImage->setScaledContents(true);
  platform::Label(this, "Current Photo", 390, 8, 140);
  CurrentImage = new QLabel(this);
  CurrentImage->setObjectName("CurrentImage");
  CurrentImage->setGeometry(390, 30, 140, 190);
  CurrentImage->setScaledContents(true);
  AssignCommand = platform::Button(this, "AssignCommand", "Assign Above Image To", 225, 235, 310);
  DeleteCommand = platform::Button(this, "DeleteCommand", "Delete Current Image", 225, 270, 310);
  InternetCommand = platform::Button(this, "InternetCommand", "Find Pictures Online", 225, 305, 310);
  ExitCommand = platform::Button(this, "ExitCommand", "Exit", 225, 350, 310);
  connect(File1, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { File1_Click(item->text()); });
  connect(AssignCommand, &QPushButton::clicked, this, [this] {
    if (::ZqPlayerPhotoAssignment::Assign(p_, slot_, place_, w_)) accept();
  });
  connect(DeleteCommand, &QPushButton::clicked, this, [this] {
    ::ZqPlayerPhotoAssignment::Delete(p_, slot_, place_);
    accept();
  });
  connect(InternetCommand, &QPushButton::clicked, this, [this] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A page the desktop does not open is not told.
    platform::OpenWebAddress(::ZqPlayerPhotoAssignment::InternetAddress(p_, slot_, place_), openUrl_);
    QApplication::restoreOverrideCursor();
  });
  connect(ExitCommand, &QPushButton::clicked, this, [this] { reject(); });
}

void ZqPlayerPhotoAssignment::Activate(const QPixmap& current) {
  File1->clear();
  for (const std::string& name : ::ZqPlayerPhotoAssignment::PhotoFiles(p_.folders.PhotoFolder))
    File1->addItem(Q(name));
  const auto c = ::ZqPlayerPhotoAssignment::Activate(p_, slot_, place_, w_);
  setWindowTitle(Q(c.Caption));
  AssignCommand->setText(Q(c.Assign));
  DeleteCommand->setText(Q(c.Delete));
  InternetCommand->setText(Q(c.Internet));
  CurrentImage->setPixmap(current);
  TempImage->setPixmap(QPixmap());
}

void ZqPlayerPhotoAssignment::File1_Click(const QString& name) {
  const std::string path =
      ::ZqPlayerPhotoAssignment::FileClick(p_.folders.PhotoFolder, name.toStdString(), w_);
  if (path.empty()) {
    TempImage->setPixmap(QPixmap());
    return;
  }
  QPixmap preview;
  if (!preview.load(Q(path)) || preview.isNull()) {
    ::ZqPlayerPhotoAssignment::PreviewFailed(w_);
    return;
  }
  TempImage->setPixmap(preview);
}

void ShowPlayerPhotoAssignment(Program& p, TeamSlot slot, int place, const QPixmap& current,
                               const platform::UrlOpener& open, QWidget* owner) {
  ZqPlayerPhotoAssignment window(p, slot, place, owner);
  window.setUrlOpener(open);
  window.Activate(current);
  window.exec();
}

}  // namespace ui
