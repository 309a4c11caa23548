#include "cards/ui/zqphotos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <exception>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "cards/photos/player_photos.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "platform/scale_with_window.h"
#include "platform/wait_cursor.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "storage/rules_file.h"

namespace ui {

namespace {

using platform::Q;

QListWidget* PhotosList(QWidget* parent, const QString& name, int x, int y, int w, int h) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setGeometry(x, y, w, h);
  return list;
}

QCheckBox* PhotosCheck(QWidget* parent, const char* name, const char* caption, int x, int y) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(x, y, 260, 20);
  return box;
}

// The picture at `path` shown in `label`; false (the label as it was) when it cannot be shown.
bool ShowPhotosPicture(QLabel* label, const std::string& path) {
  QPixmap picture;
  if (path.empty() || !picture.load(Q(path)) || picture.isNull()) return false;
  label->setPixmap(picture);
  return true;
}

// The path of `name` in the photo folder (or a subfolder of it) when it names a file there.
std::string PhotosPathOf(const Program& p, const std::string& name) {
  const std::string path = base::PathInFolder(p.folders.PhotoFolder, numtext::Trim(name));
  return path.empty() ? "" : base::ExistingPath(path);
}

}  // namespace

ZQPHOTOS::ZQPHOTOS(Program& p, TeamSlot slot, int team, QWidget* parent)
    : QDialog(parent), p_(p), slot_(slot), team_(team) {
  setObjectName("ZQPHOTOS");
  setWindowTitle("Player Photos");
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p);
  setModal(true);
  resize(900, 600);
  TEAMLABEL = platform::Label(this, "Team", 10, 10, 250);
  TEAMLABEL->setObjectName("TEAMLABEL");
  PLAYERlist = PhotosList(this, "PLAYERlist", 10, 35, 250, 300);
  PLAYERlabel = platform::Label(this, "Player", 275, 10, 300);
  PLAYERlabel->setObjectName("PLAYERlabel");
  FileNameLabel = platform::Label(this, "File Name:", 275, 35, 300);
  FileNameLabel->setObjectName("FileNameLabel");
  platform::Label(this, "Nickname", 275, 60, 70);
  NicknameText = new QLineEdit(this);
  NicknameText->setObjectName("NicknameText");
  NicknameText->setMaxLength(25);
  NicknameText->setGeometry(345, 58, 160, 22);
  platform::Label(this, "Uniform", 515, 60, 60);
  UniformText = new QLineEdit(this);
  UniformText->setObjectName("UniformText");
  UniformText->setMaxLength(2);
  UniformText->setGeometry(575, 58, 40, 22);
  Frame1 = platform::Frame(this, "Frame1", "Current Photo", 275, 90, 160, 210);
  LOGOImage = new QLabel(Frame1);
  LOGOImage->setObjectName("LOGOImage");
  LOGOImage->setGeometry(10, 20, 140, 180);
  LOGOImage->setScaledContents(true);
  Label1 = new QLabel("No Photo Available", Frame1);
  Label1->setObjectName("Label1");
  Label1->setGeometry(10, 20, 140, 180);
  Label1->setAlignment(Qt::AlignCenter);
  AVAILImage = new QLabel(this);
  AVAILImage->setObjectName("AVAILImage");
  AVAILImage->setGeometry(450, 110, 140, 180);
  AVAILImage->setScaledContents(true);
  USECommand = platform::Button(this, "USECommand", "Use Photo", 610, 110, 280);
  DeleteCommand = platform::Button(this, "DeleteCommand", "Delete This Photo Assignment", 610, 145, 280);
  DELETEALLCommand =
      platform::Button(this, "DELETEALLCommand", "Delete All Assignments For This Team", 610, 180, 280);
  AssignAllCommand = platform::Button(this, "AssignAllCommand", "Assign Photo To All Players", 610, 215, 280);
  platform::Label(this, "All Available Photos:", 10, 345, 200);
  for (int i = 1; i <= 3; ++i)
    PhotoList[static_cast<std::size_t>(i)] =
        PhotosList(this, QString("PhotoList%1").arg(i), 10 + 160 * (i - 1), 365, 155, 190);
  platform::Label(this, "Suggested  Photos:", 495, 345, 200);
  SuggestedList = PhotosList(this, "SuggestedList", 495, 365, 190, 190);
  FolderLabel = platform::Label(this, "", 10, 565, 700);
  FolderLabel->setObjectName("FolderLabel");
  PleaseWaitLabel = platform::Label(this, "Loading Player Photos..", 300, 320, 200);
  PleaseWaitLabel->setObjectName("PleaseWaitLabel");
  PleaseWaitLabel->hide();
  Command1 = platform::Button(this, "Command1", "&Ok", 790, 565, 100);

  Frame4 = platform::Frame(this, "Frame4", "Reset All Player Photos", 610, 250, 280, 300);
  FirstLastCheck = PhotosCheck(Frame4, "FirstLastCheck", "Default Photo Names - First_Last", 10, 20);
  LastFirstCheck = PhotosCheck(Frame4, "LastFirstCheck", "Default Photo Names - Last_First", 10, 42);
  ComaFirstLastCheck = PhotosCheck(Frame4, "ComaFirstLastCheck", "Default Photo Names - First,Last", 10, 64);
  ComaLastFirstCheck = PhotosCheck(Frame4, "ComaLastFirstCheck", "Default Photo Names - Last,First", 10, 86);
  PlayerYearPrefixCheck =
      PhotosCheck(Frame4, "PlayerYearPrefixCheck", "Player Year Prefix (Year-Name)", 10, 115);
  PlayerYearSuffixCheck =
      PhotosCheck(Frame4, "PlayerYearSuffixCheck", "Player Year Suffix (Name-Year)", 10, 137);
  platform::Label(Frame4, "Custom Suffix", 10, 168, 100);
  CustomSuffixText = new QLineEdit(Frame4);
  CustomSuffixText->setObjectName("CustomSuffixText");
  CustomSuffixText->setMaxLength(11);
  CustomSuffixText->setGeometry(120, 166, 140, 22);
  platform::Label(Frame4, "Photo File Type", 10, 200, 100);
  PhotoTypeList = new QComboBox(Frame4);
  PhotoTypeList->setObjectName("PhotoTypeList");
  PhotoTypeList->setEditable(true);
  PhotoTypeList->addItems({"jpg", "bmp"});
  PhotoTypeList->setGeometry(120, 198, 80, 24);
  DefaultPhotoCommand = platform::Button(Frame4, "DefaultPhotoCommand", "Default Photo Names", 10, 240, 250);

  connect(PLAYERlist, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { PlayerList_Click(PLAYERlist->row(item)); });
  for (int i = 1; i <= 3; ++i)
    connect(PhotoList[static_cast<std::size_t>(i)], &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { PhotoClicked(item->text()); });
  connect(SuggestedList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { PhotoClicked(item->text().trimmed()); });
  // Every change of a box stores it, the values a chosen player puts into them too.
  connect(NicknameText, &QLineEdit::textChanged, this,
          [this](const QString& text) { ::ZQPHOTOS::SetNickname(p_, slot_, place_, text.toStdString()); });
  connect(UniformText, &QLineEdit::textChanged, this,
          [this](const QString& text) { ::ZQPHOTOS::SetUniform(p_, slot_, place_, text.toStdString()); });
  connect(USECommand, &QPushButton::clicked, this, [this] {
    if (place_ < 1) return;
    if (!::ZQPHOTOS::UsePhoto(p_, slot_, place_, chosen_)) return;
    // A stored name that does not load leaves the picture and its label as they were.
    const std::string path = PhotosPathOf(p_, p_.teamSlots.Player(slot_, place_).PhotoFile.rtrimmed());
    if (!ShowPhotosPicture(LOGOImage, path)) return;
    LOGOImage->show();
    Label1->hide();
  });
  connect(DeleteCommand, &QPushButton::clicked, this, [this] {
    if (place_ < 1) return;
    ::ZQPHOTOS::DeletePhoto(p_, slot_, place_);
    LOGOImage->hide();
  });
  connect(DELETEALLCommand, &QPushButton::clicked, this, [this] {
    if (::ZQPHOTOS::DeleteAllPhotos(p_, slot_)) LOGOImage->hide();
  });
  connect(AssignAllCommand, &QPushButton::clicked, this,
          [this] { ::ZQPHOTOS::AssignPhotoToAll(p_, slot_, chosen_); });
  connect(DefaultPhotoCommand, &QPushButton::clicked, this, [this] {
    ::ZQPHOTOS::DefaultNames d;
    d.FirstLast = FirstLastCheck->isChecked();
    d.LastFirst = LastFirstCheck->isChecked();
    d.ComaFirstLast = ComaFirstLastCheck->isChecked();
    d.ComaLastFirst = ComaLastFirstCheck->isChecked();
    d.YearPrefix = PlayerYearPrefixCheck->isChecked();
    d.YearSuffix = PlayerYearSuffixCheck->isChecked();
    d.CustomSuffix = CustomSuffixText->text().toStdString();
    d.Type = PhotoTypeList->currentText().toStdString();
    ::ZQPHOTOS::DefaultPhotoCommand(p_, slot_, d);
  });
  connect(Command1, &QPushButton::clicked, this, [this] { accept(); });

  new platform::ScaleWithWindow(this);
}

void ZQPHOTOS::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void ZQPHOTOS::Activate() {
  place_ = 0;
  try {
    ZQLOAD::LoadRules(p_);
  } catch (const std::exception&) {
    // The photo folder stays as the league's opening set it.
  }
  std::string& folder = p_.folders.PhotoFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  FolderLabel->setText(Q("Photo Folder: " + folder));
  const int team = team_;
  const bool known = team >= 0 && team < static_cast<int>(p_.league.Teams.size());
  const QString colours =
      known ? "color: " + platform::CssColor(p_.league.Teams[base::Ix(team)].HomeForeColor) +
                  "; background-color: " + platform::CssColor(p_.league.Teams[base::Ix(team)].HomeBackColor) +
                  ";"
            : QString();
  TEAMLABEL->setText(known ? Q(p_.league.Teams[base::Ix(team)].City.rtrimmed()) : QString());
  TEAMLABEL->setStyleSheet(colours);
  PLAYERlabel->setStyleSheet(colours);
  PLAYERlabel->clear();
  CustomSuffixText->clear();
  AssignAllCommand->setEnabled(false);
  USECommand->hide();

  rows_ = ::ZQPHOTOS::PlayerRows(p_, slot_, team);
  {
    const QSignalBlocker block(PLAYERlist);
    PLAYERlist->clear();
    for (int place : rows_)
      PLAYERlist->addItem(Q(::ZQPHOTOS::PlayerListEntry(p_.teamSlots.Player(slot_, place))));
  }

  QApplication::setOverrideCursor(Qt::WaitCursor);
  PleaseWaitLabel->show();
  files_ = ::ZQPHOTOS::ListPhotoFolder(folder);
  for (int i = 1; i <= 3; ++i) PhotoList[static_cast<std::size_t>(i)]->clear();
  const int count = static_cast<int>(files_.size());
  for (int j = 1; j <= count; ++j)
    PhotoList[static_cast<std::size_t>(::ZQPHOTOS::PhotoListOf(j, count))]->addItem(
        Q(files_[static_cast<std::size_t>(j - 1)]));
  PleaseWaitLabel->hide();
  QApplication::restoreOverrideCursor();
}

void ZQPHOTOS::PlayerList_Click(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  const platform::WaitCursor wait;
  place_ = rows_[static_cast<std::size_t>(row)];
  const PlayerRecord& r = p_.teamSlots.Player(slot_, place_);
  USECommand->show();
  const std::string name = r.FirstName.trimmed() + " " + r.LastName.trimmed();
  PLAYERlabel->setText(Q(name));
  FileNameLabel->setText(Q("File Name: " + r.PhotoFile.trimmed()));
  USECommand->setText(Q("Use Photo For " + name));
  NicknameText->setText(
      Q(numtext::Trim(slot_.Number() <= 3 ? p_.teamSlots.PlayerNicknames[slot_][base::Ix(place_)] : "")));
  UniformText->setText(Q(r.UniformNumber.trimmed()));
  LOGOImage->clear();
  ShowCurrentPhoto();
  for (int i = 1; i <= 3; ++i) PhotoList[static_cast<std::size_t>(i)]->clearSelection();
  // The player's own photo in the lists counts as a click on it.
  const int entry = ::ZQPHOTOS::PhotoEntryOf(files_, r);
  if (entry > 0) {
    const int count = static_cast<int>(files_.size());
    const int list = ::ZQPHOTOS::PhotoListOf(entry, count);
    int before = 0;
    for (int i = 1; i < list; ++i) before += PhotoList[static_cast<std::size_t>(i)]->count();
    QListWidget* photos = PhotoList[static_cast<std::size_t>(list)];
    photos->setCurrentRow(entry - 1 - before);
    PhotoClicked(photos->currentItem() ? photos->currentItem()->text() : QString());
  }
  SuggestedList->clear();
  for (const std::string& file : ::ZQPHOTOS::SuggestedPhotos(files_, r)) SuggestedList->addItem(Q(file));
  // The preview shows his current photo, or nothing when he has none.
  AVAILImage->setPixmap(LOGOImage->pixmap());
}

void ZQPHOTOS::ShowCurrentPhoto() {
  const std::string path = PhotosPathOf(p_, p_.teamSlots.Player(slot_, place_).PhotoFile.rtrimmed());
  const bool shown = ShowPhotosPicture(LOGOImage, path);
  LOGOImage->setVisible(shown);
  Label1->setVisible(!shown);
  Label1->clear();
}

void ZQPHOTOS::PhotoClicked(const QString& text) {
  const std::string name = text.toStdString();
  if (!ShowPhotosPicture(AVAILImage, PhotosPathOf(p_, name))) return;
  chosen_ = numtext::RTrim(name);
  AssignAllCommand->setEnabled(true);
}

void ZQPHOTOS::ShowFor(TeamSlot slot, int team) {
  slot_ = slot;
  team_ = team;
  exec();
}

void ShowPhotos(Program& p, TeamSlot slot, int team, QWidget* owner) {
  if (owner == nullptr) {
    ZQPHOTOS window(p, slot, team);
    window.exec();
    return;
  }
  // The outermost window outlives the roster screen, so the photos window lasts for the run.
  QWidget* keeper = owner;
  while (keeper->parentWidget() != nullptr) keeper = keeper->parentWidget();
  auto* window = keeper->findChild<ZQPHOTOS*>("ZQPHOTOS", Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new ZQPHOTOS(p, slot, team, keeper);
  window->ShowFor(slot, team);
}

}  // namespace ui
