#include "league/ui/zqmodifyteam.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include "base/index.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

using base::Ix;
using platform::Q;
using Picture = ::ZQMODIFYTEAM::Picture;

namespace {

const QStringList kEditorPicturePattern = {"*.JPG*", "*.WMF*", "*.BMP*", "*.GIF*", "*.JPEG*"};

QLineEdit* EditorBox(QWidget* parent, const char* name, const char* caption, int x, int y, int w) {
  platform::Label(parent, caption, x, y, 90);
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(x + 90, y, w, 22);
  return box;
}

template <std::size_t N>
QComboBox* EditorList(QWidget* parent, const char* name, const std::array<const char*, N>& entries, int x,
                      int y) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  for (const char* entry : entries) list->addItem(entry);
  list->setGeometry(x, y, 130, 24);
  return list;
}

QString EditorSample(const ::ZQMODIFYTEAM::ColorSample& s) {
  return QString("color: %1; background-color: %2;")
      .arg(platform::StoredColor(s.Fore).name(), platform::StoredColor(s.Back).name());
}

}  // namespace

ZQMODIFYTEAM::ZQMODIFYTEAM(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQMODIFYTEAM");
  setWindowTitle("Modify Team");
  SetWindowTexture(*this, p_);
  resize(1000, 600);
  ChooseColor = [this](std::int32_t initial) -> std::optional<std::int32_t> {
    const QColor chosen = QColorDialog::getColor(platform::StoredColor(initial), this);
    if (!chosen.isValid()) return std::nullopt;
    return chosen.red() + 256 * chosen.green() + 65536 * chosen.blue();
  };

  TeamList = new QListWidget(this);
  TeamList->setObjectName("TeamList");
  TeamList->setGeometry(10, 10, 160, 540);
  connect(TeamList, &QListWidget::currentRowChanged, this, [this](int row) {
    if (drawing_ || row < 0) return;
    ::ZQMODIFYTEAM::TeamList_Click(p_, f_, row);
    Draw();
  });

  CITYText = EditorBox(this, "CITYText", "City", 180, 10, 200);
  NicknameText = EditorBox(this, "NicknameText", "Nickname", 180, 36, 200);
  AbbrevText = EditorBox(this, "AbbrevText", "Abbreviation", 180, 62, 60);
  COACHText = EditorBox(this, "COACHText", "Coach", 180, 88, 200);
  COACHText->setToolTip(" Coach photo should be named 'Coach Name.jpg'  ");
  ARENAText = EditorBox(this, "ARENAText", "Arena", 180, 114, 200);
  platform::Label(this, "Real", 180, 140, 40);
  WinText = EditorBox(this, "WinText", "Wins", 220, 140, 50);
  LossText = EditorBox(this, "LossText", "Losses", 370, 140, 50);
  AkaText.assign(4, nullptr);
  platform::Label(this, "AKA", 180, 166, 40);
  // The three boxes in a frame whose caption stands at its top.
  auto* akaFrame = new QFrame(this);
  akaFrame->setObjectName("AkaFrame");
  akaFrame->setFrameShape(QFrame::Box);
  akaFrame->setGeometry(265, 162, 190, 34);
  QLabel* akaCaption = platform::Label(akaFrame, " Also Known As ", 4, 0, 120);
  akaCaption->setGeometry(4, 0, 120, 15);
  for (int i = 1; i <= 3; ++i) {
    AkaText[Ix(i)] = new QLineEdit(akaFrame);
    AkaText[Ix(i)]->setObjectName(QString("AkaText%1").arg(i));
    AkaText[Ix(i)]->setGeometry(5 + (i - 1) * 60, 15, 50, 18);
  }
  using F = ::ZQMODIFYTEAM::TeamEditorForm;
  using TextField = std::string F::*;
  auto edited = [this](QLineEdit* box, TextField field) {
    connect(box, &QLineEdit::textEdited, this,
            [this, field](const QString& text) { f_.*field = text.toStdString(); });
  };
  edited(CITYText, &F::City);
  edited(NicknameText, &F::Nickname);
  edited(AbbrevText, &F::Abbreviation);
  edited(COACHText, &F::Coach);
  edited(ARENAText, &F::Arena);
  edited(WinText, &F::Wins);
  edited(LossText, &F::Losses);
  for (int i = 1; i <= 3; ++i)
    connect(AkaText[Ix(i)], &QLineEdit::textEdited, this,
            [this, i](const QString& text) { f_.Aka[Ix(i)] = text.toStdString(); });

  platform::Label(this, "Anthem", 180, 196, 90);
  AnthemList = EditorList(this, "AnthemList", ::ZQMODIFYTEAM::kAnthems, 270, 196);
  platform::Label(this, "Time Zone", 180, 224, 90);
  TimeZoneList = EditorList(this, "TimeZoneList", ::ZQMODIFYTEAM::kTimeZones, 270, 224);
  connect(AnthemList, &QComboBox::activated, this, [this](int i) { f_.AnthemIndex = i; });
  connect(TimeZoneList, &QComboBox::activated, this, [this](int i) { f_.TimeZoneIndex = i; });

  platform::Frame(this, "TeamTypeFrame", "Team Type", 180, 254, 430, 60);
  TeamTypeList = EditorList(this, "TeamTypeList", ::ZQMODIFYTEAM::kTeamTypes, 190, 278);
  TeamSexList = EditorList(this, "TeamSexList", ::ZQMODIFYTEAM::kTeamSexes, 330, 278);
  TeamDraftList = EditorList(this, "TeamDraftList", ::ZQMODIFYTEAM::kTeamDrafts, 470, 278);
  connect(TeamTypeList, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (drawing_) return;
    ::ZQMODIFYTEAM::SelectTeamType(p_, f_, i);
    Draw();
  });
  connect(TeamSexList, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (drawing_) return;
    ::ZQMODIFYTEAM::SelectTeamSex(p_, f_, i);
    Draw();
  });
  connect(TeamDraftList, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (drawing_) return;
    ::ZQMODIFYTEAM::SelectTeamDraft(p_, f_, i);
    Draw();
  });

  platform::Frame(this, "BaseYearFrame", "Base Year", 180, 320, 200, 200);
  YearList = new QListWidget(this);
  YearList->setObjectName("YearList");
  YearList->setGeometry(190, 344, 80, 160);
  for (int k = 0; k < ::ZQMODIFYTEAM::kYears; ++k)
    YearList->addItem(QString::number(::ZQMODIFYTEAM::kFirstYear + k));
  connect(YearList, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!drawing_) f_.YearIndex = row;
  });
  YEARCommand = platform::Button(this, "YEARCommand", "Set As Base &Year", 275, 344, 100);
  connect(YEARCommand, &QPushButton::clicked, this, [this] {
    ::ZQMODIFYTEAM::YEARCommand_Click(p_, f_);
    Draw();
  });

  platform::Label(this, "Strength Of Schedule (College)", 400, 320, 220);
  SkedScroll = new QScrollBar(Qt::Horizontal, this);
  SkedScroll->setObjectName("SkedScroll");
  SkedScroll->setRange(0, 10);
  SkedScroll->setGeometry(400, 344, 170, 20);
  SkedLabel = platform::Label(this, "0", 580, 344, 30);
  SkedLabel->setObjectName("SkedLabel");
  connect(SkedScroll, &QScrollBar::valueChanged, this, [this](int value) {
    if (drawing_) return;
    ::ZQMODIFYTEAM::SetSkedScroll(p_, f_, value);
    Draw();
  });

  TeamLabel = platform::Label(this, "TEAM COLOR", 400, 380, 200);
  TeamLabel->setObjectName("TeamLabel");
  RoadTeamLabel = platform::Label(this, "TEAM COLOR", 400, 404, 200);
  RoadTeamLabel->setObjectName("RoadTeamLabel");
  ThirdLabel = platform::Label(this, "Third Color", 400, 428, 200);
  ThirdLabel->setObjectName("ThirdLabel");
  int button = 0;
  for (const auto& [name, caption] :
       {std::pair{"FOREGROUNDCommand", "Home Foreground"}, std::pair{"BACKGROUNDCommand2", "Home Background"},
        std::pair{"RoadForegroundCommand", "Road Foreground"},
        std::pair{"RoadBackgroundCommand", "Road Background"}, std::pair{"Command7", "Third Color"}}) {
    QPushButton* b =
        platform::Button(this, name, caption, 400 + (button % 2) * 105, 456 + (button / 2) * 30, 100);
    connect(b, &QPushButton::clicked, this, [this, button] {
      const std::int32_t initial = ::ZQMODIFYTEAM::InitialColor(f_, button);
      const std::optional<std::int32_t> chosen = ChooseColor ? ChooseColor(initial) : std::nullopt;
      ::ZQMODIFYTEAM::ColorChosen(p_, f_, button, chosen.value_or(initial));
      Draw();
    });
    ColorButtons.push_back(b);
    ++button;
  }

  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  // Wide enough for its seven tabs side by side.
  SSTab1->setGeometry(620, 10, 370, 510);
  FileList.assign(::ZQMODIFYTEAM::kPictures, nullptr);
  Image.assign(::ZQMODIFYTEAM::kPictures, nullptr);
  FileNameLabel.assign(::ZQMODIFYTEAM::kPictures, nullptr);
  AssignButton.assign(::ZQMODIFYTEAM::kPictures, nullptr);
  DeleteButton.assign(::ZQMODIFYTEAM::kPictures, nullptr);
  BuildPictureTab(0, "Logo", "File1", "LOGOImage", "Command3", "Assign Logo", "Command6", "Delete Logo",
                  "Height = Width");
  BuildPictureTab(1, "Coach", "File2", "CoachImage", "AssignCoachPhotoCommand", "Assign Photo",
                  "DeleteCoachPhotoCommand", "Delete Coach Photo", "Height = 1.5 x Width");
  BuildPictureTab(2, "Uni-Road", "UniformFileList1", "UniformImage1", "AssignUniformCommand1",
                  "Assign Uniform Image", "DeleteUniformCommand1", "Delete Uniform Image",
                  "Height = 1.5 x Width");
  BuildPictureTab(3, "Uni-Home", "UniformFileList2", "UniformImage2", "AssignUniformCommand2",
                  "Assign Uniform Image", "DeleteUniformCommand2", "Delete Uniform Image",
                  "Height = 1.5 x Width");
  BuildPictureTab(4, "Half Court", "CourtFileList0", "CourtImage0", "Command40", "Assign Court Graphic",
                  "Command50", "Delete Court Graphic", "Height = .72 x Width");
  BuildPictureTab(5, "Full Court", "CourtFileList1", "CourtImage1", "Command41", "Assign Court Graphic",
                  "Command51", "Delete Court Graphic", "Height = .53 x Width");
  BuildPictureTab(6, "Arena", "ArenaFileList", "ArenaImage", "AssignArenaCommand", "Assign Photo",
                  "DeleteArenaCommand", "Delete Arena Photo", "Height = .5 x Width");

  platform::CompactTabs(*SSTab1->tabBar());

  Command1 = platform::Button(this, "Command1", "&Ok", 650, 550, 110);
  Command2 = platform::Button(this, "Command2", "&Cancel", 770, 550, 110);
  connect(Command1, &QPushButton::clicked, this, [this] {
    ::ZQMODIFYTEAM::Command1_Click(p_, f_);
    hide();
  });
  connect(Command2, &QPushButton::clicked, this, &QDialog::hide);

  // Empty picture files of the logo folder (JPG, WMF and BMP) are removed once, when the window is made.
  if (!p_.folders.LogoFolder.empty()) {
    QDir logos(Q(p_.folders.LogoFolder));
    for (const QFileInfo& file : logos.entryInfoList(
             {"*.JPG*", "*.WMF*", "*.BMP*"}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase))
      if (file.size() == 0) QFile::remove(file.absoluteFilePath());
  }
}

void ZQMODIFYTEAM::BuildPictureTab(int kind, const char* tab, const char* list, const char* image,
                                   const char* assign, const char* assignCaption, const char* del,
                                   const char* deleteCaption, const char* hint) {
  auto* page = new QWidget;
  SSTab1->addTab(page, tab);
  QListWidget* files = new QListWidget(page);
  files->setObjectName(list);
  files->setGeometry(5, 5, 250, 150);
  connect(files, &QListWidget::currentRowChanged, this, [this, kind] {
    if (!drawing_) Preview(kind);
  });
  QLabel* picture = new QLabel(page);
  picture->setObjectName(image);
  picture->setScaledContents(true);
  static constexpr double kProportions[] = {1.0, 1.58, 1.58, 1.58, 0.72, 0.53, 0.5};
  const int w = kind == 0 || kind == 1 || kind == 2 || kind == 3 ? 150 : 250;
  picture->setGeometry(5, 160, w, static_cast<int>(w * kProportions[kind]));
  if (kind == 0) picture->setToolTip("Width/Height = 1.0");
  if (kind == 1 || kind == 2 || kind == 3) picture->setToolTip("Width/Height = .66");
  QPushButton* a = platform::Button(page, assign, assignCaption, 5, 410, 120);
  QPushButton* d = platform::Button(page, del, deleteCaption, 130, 410, 125);
  QLabel* h = platform::Label(page, hint, 5, 440, 250);
  QLabel* name = platform::Label(page, "FileName", 5, 460, 250);
  name->setObjectName(QString("FileNameLabel%1").arg(kind));
  (void)h;
  connect(a, &QPushButton::clicked, this, [this, kind, files] {
    const QListWidgetItem* item = files->currentItem();
    ::ZQMODIFYTEAM::AssignPicture(p_, f_, static_cast<Picture>(kind),
                                  item != nullptr ? item->text().toStdString() : "");
    Draw();
  });
  connect(d, &QPushButton::clicked, this, [this, kind] {
    ::ZQMODIFYTEAM::DeletePicture(p_, f_, static_cast<Picture>(kind));
    Image[Ix(kind)]->clear();
    Draw();
  });
  FileList[Ix(kind)] = files;
  Image[Ix(kind)] = picture;
  FileNameLabel[Ix(kind)] = name;
  AssignButton[Ix(kind)] = a;
  DeleteButton[Ix(kind)] = d;
}

void ZQMODIFYTEAM::ShowFor(bool leagueScope) {
  leagueScope_ = leagueScope;
  exec();
}

void ZQMODIFYTEAM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  TakeOwnerIcon(*this);
  FillFileLists();
  for (int k : {0, 4, 5}) Image[Ix(k)]->clear();
  ::ZQMODIFYTEAM::Form_Activate(p_, f_, leagueScope_);
  Draw();
}

void ZQMODIFYTEAM::FillFileLists() {
  const QSignalBlocker block(this);
  drawing_ = true;
  for (int k = 0; k < ::ZQMODIFYTEAM::kPictures; ++k) {
    QListWidget* files = FileList[Ix(k)];
    files->clear();
    const std::string folder = ::ZQMODIFYTEAM::PictureFolder(p_, static_cast<Picture>(k));
    if (folder.empty()) continue;
    for (const QString& name :
         QDir(Q(folder)).entryList(kEditorPicturePattern, QDir::Files, QDir::Name | QDir::IgnoreCase))
      files->addItem(name);
  }
  drawing_ = false;
}

void ZQMODIFYTEAM::Preview(int kind) {
  const QListWidgetItem* item = FileList[Ix(kind)]->currentItem();
  // The image shows the preview until a display or a delete: the form's shown picture follows it, so
  // that the later redraws (Assign's among them) keep it. The court previews load over what the image
  // shows; the others clear it first.
  std::string& shown = f_.Shown[Ix(kind)];
  if (kind != 4 && kind != 5) {
    Image[Ix(kind)]->clear();
    shown.clear();
  }
  if (item == nullptr) return;
  const std::string folder = ::ZQMODIFYTEAM::PictureFolder(p_, static_cast<Picture>(kind));
  QPixmap picture;
  if (picture.load(QDir(Q(folder)).filePath(item->text()))) {
    Image[Ix(kind)]->setPixmap(picture);
    shown = item->text().toStdString();
  }
}

void ZQMODIFYTEAM::DrawPictures() {
  for (int k = 0; k < ::ZQMODIFYTEAM::kPictures; ++k) {
    const std::string& name = f_.Shown[Ix(k)];
    QLabel* image = Image[Ix(k)];
    if (name.empty()) {
      image->clear();
      continue;
    }
    QPixmap picture;
    const std::string folder = ::ZQMODIFYTEAM::PictureFolder(p_, static_cast<Picture>(k));
    // A name that is one file of its folder is loaded; the coach photo and uniforms are cleared when it
    // cannot be, the others keep what they showed.
    const bool plain =
        name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "..";
    if (plain && !folder.empty() && picture.load(QDir(Q(folder)).filePath(Q(name))))
      image->setPixmap(picture);
    else if (k == 1 || k == 2 || k == 3)
      image->clear();
  }
}

void ZQMODIFYTEAM::Draw() {
  drawing_ = true;
  setWindowTitle(Q(f_.Caption));
  TeamList->setEnabled(f_.LeagueScope);
  if (TeamList->count() != static_cast<int>(f_.TeamListItems.size())) {
    TeamList->clear();
    for (const std::string& city : f_.TeamListItems) TeamList->addItem(Q(city));
  } else {
    for (int k = 0; k < TeamList->count(); ++k) TeamList->item(k)->setText(Q(f_.TeamListItems[Ix(k)]));
  }
  TeamList->setCurrentRow(f_.TeamListIndex);
  CITYText->setText(Q(f_.City));
  NicknameText->setText(Q(f_.Nickname));
  AbbrevText->setText(Q(f_.Abbreviation));
  COACHText->setText(Q(f_.Coach));
  ARENAText->setText(Q(f_.Arena));
  WinText->setText(Q(f_.Wins));
  LossText->setText(Q(f_.Losses));
  for (int i = 1; i <= 3; ++i) AkaText[Ix(i)]->setText(Q(f_.Aka[Ix(i)]));
  AnthemList->setCurrentIndex(f_.AnthemIndex);
  TimeZoneList->setCurrentIndex(f_.TimeZoneIndex);
  TeamTypeList->setCurrentIndex(f_.TeamTypeIndex);
  TeamSexList->setCurrentIndex(f_.TeamSexIndex);
  TeamDraftList->setCurrentIndex(f_.TeamDraftIndex);
  YearList->setCurrentRow(f_.YearIndex);
  SkedScroll->setValue(f_.SkedValue);
  SkedLabel->setText(Q(f_.SkedLabel));
  TeamLabel->setStyleSheet(EditorSample(f_.TeamLabel));
  TeamLabel->setText(Q(f_.TeamLabel.Text));
  RoadTeamLabel->setStyleSheet(EditorSample(f_.RoadTeamLabel));
  if (!f_.RoadTeamLabel.Text.empty()) RoadTeamLabel->setText(Q(f_.RoadTeamLabel.Text));
  ThirdLabel->setStyleSheet(EditorSample(f_.ThirdLabel));
  if (!f_.ThirdLabel.Text.empty()) ThirdLabel->setText(Q(f_.ThirdLabel.Text));
  for (int k = 0; k < ::ZQMODIFYTEAM::kPictures; ++k)
    FileNameLabel[Ix(k)]->setText(Q(f_.FileNameLabels[Ix(k)]));
  DrawPictures();
  drawing_ = false;
}

}  // namespace ui
