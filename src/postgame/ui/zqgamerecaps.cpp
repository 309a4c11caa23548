#include "postgame/ui/zqgamerecaps.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <optional>

#include "base/record_file.h"
#include "platform/fixed_font.h"
#include "platform/wait_cursor.h"
#include "postgame/recaps.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "storage/rules_file.h"

namespace ui {

namespace {

QLabel* Label(QWidget* parent, const QString& text, int x, int y, int w, int h = 20) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(x, y, w, h);
  return l;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x, int y, int w) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(x, y, w, 30);
  return b;
}

}  // namespace

ZqGameRecaps::ZqGameRecaps(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqGameRecaps");
  setWindowTitle("Game Recaps");
  setFixedSize(640, 560);

  Label(this, "File Name", 15, 15, 120);
  RecapText = new QLineEdit(this);
  RecapText->setObjectName("RecapText");
  RecapText->setGeometry(15, 37, 330, 24);
  FileExtLabel = Label(this, ".txt", 350, 39, 50);
  FileExtLabel->setObjectName("FileExtLabel");
  Label(this, "File Type", 415, 15, 120);
  RecapFileTypeList = new QComboBox(this);
  RecapFileTypeList->setObjectName("RecapFileTypeList");
  RecapFileTypeList->setGeometry(415, 37, 140, 24);
  RecapFileTypeList->addItems({"Text File", "Html file"});

  Label(this, "Display Boxes For:", 15, 72, 150);
  TeamList = new QComboBox(this);
  TeamList->setObjectName("TeamList");
  TeamList->setGeometry(15, 94, 330, 24);
  Label(this, "Include:", 415, 72, 120);
  LeadersCheck = new QCheckBox("Leaders", this);
  LeadersCheck->setObjectName("LeadersCheck");
  LeadersCheck->setGeometry(415, 94, 90, 24);
  BoxScoreCheck = new QCheckBox("Box", this);
  BoxScoreCheck->setObjectName("BoxScoreCheck");
  BoxScoreCheck->setGeometry(510, 94, 90, 24);

  Label(this, "Select Games To Include", 15, 128, 250);
  BoxList = new QListWidget(this);
  BoxList->setObjectName("BoxList");
  BoxList->setGeometry(15, 150, 610, 260);
  BoxList->setSelectionMode(QAbstractItemView::MultiSelection);
  BoxList->setFont(platform::FixedColumnFont());

  SelectAllCommand = Button(this, "SelectAllCommand", "Select All", 15, 418, 110);
  ClearCommand = Button(this, "ClearCommand", "Clear", 135, 418, 110);
  auto* note = Label(this,
                     "A Recap file will be created in your league folder. In order to maintain report "
                     "formatting when copying and pasting to the body of an email your email font should "
                     "be a fixed width font such as Courier..",
                     15, 458, 420, 60);
  note->setWordWrap(true);
  CreateRecapReportCommand = Button(this, "CreateRecapReportCommand", "Create Recap Report", 455, 458, 170);
  ExitCommand = Button(this, "ExitCommand", "Exit", 455, 510, 170);

  // The file type row shown on loading is the saved one, and choosing it saves it again.
  auto chooseType = [this](int row) {
    FileExtLabel->setText(QString::fromStdString(::ZqGameRecaps::FileExtension(row)));
    try {
      ::ZqGameRecaps::ChooseFileType(p_, row);
    } catch (const base::FileError& e) {
      p_.prompts->Message(std::string("The settings could not be saved: ") + e.what(), "Game Recaps");
    }
  };
  connect(RecapFileTypeList, &QComboBox::currentIndexChanged, this, chooseType);
  {
    const QSignalBlocker block(RecapFileTypeList);
    RecapFileTypeList->setCurrentIndex(p_.settings.QXsetup.RecapFileType == 1 ? 1 : 0);
  }
  chooseType(RecapFileTypeList->currentIndex());

  connect(TeamList, &QComboBox::currentIndexChanged, this, [this] { BuildBoxList(); });
  connect(SelectAllCommand, &QPushButton::clicked, this, [this] {
    if (BoxList->count() == 0) {
      QApplication::beep();
    } else {
      BoxList->selectAll();
    }
  });
  connect(ClearCommand, &QPushButton::clicked, this, [this] {
    if (BoxList->count() == 0) {
      QApplication::beep();
    } else {
      BoxList->clearSelection();
    }
  });
  connect(CreateRecapReportCommand, &QPushButton::clicked, this, [this] { CreateRecapReport(); });
  connect(ExitCommand, &QPushButton::clicked, this, [this] {
    try {
      ::ZqGameRecaps::SaveChoices(p_, TeamList->currentIndex(), LeadersCheck->isChecked(),
                                  BoxScoreCheck->isChecked());
    } catch (const base::FileError& e) {
      p_.prompts->Message(std::string("The rules could not be saved: ") + e.what(), "Game Recaps");
    }
    accept();
  });
  SetWindowTexture(*this, p_);
}

void ZqGameRecaps::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  try {
    ZQLOAD::LoadRules(p_);
  } catch (const base::FileError& e) {
    p_.prompts->Message(std::string("The rules could not be read: ") + e.what(), "Game Recaps");
  }
  RecapText->setText(QString::fromStdString(::ZqGameRecaps::DefaultRecapName(p_)));
  const std::vector<::ZqGameRecaps::TeamRow> rows = ::ZqGameRecaps::TeamRows(p_);
  {
    const QSignalBlocker block(TeamList);
    TeamList->clear();
    RecapTeamNumbers = {0};
    TeamList->addItem("All Teams");
    for (const auto& row : rows) {
      TeamList->addItem(QString::fromStdString(row.name));
      RecapTeamNumbers.push_back(row.team);
    }
    TeamList->setCurrentIndex(::ZqGameRecaps::SavedTeamRow(p_, TeamList->count()));
  }
  BuildBoxList();
  LeadersCheck->setChecked(p_.league.LeagueRules.RecapChoice2 == 1);
  BoxScoreCheck->setChecked(p_.league.LeagueRules.RecapChoice3 == 1);
}

void ZqGameRecaps::BuildBoxList() {
  BoxList->clear();
  RecapBoxFiles.clear();
  const int row = TeamList->currentIndex();
  const int team = row >= 0 && row < static_cast<int>(RecapTeamNumbers.size()) ? RecapTeamNumbers[row] : 0;
  std::vector<::ZqGameRecaps::GameRow> games;
  try {
    games = ::ZqGameRecaps::BuildBoxList(p_, team);
  } catch (const base::FileError& e) {
    p_.prompts->Message(std::string("The results could not be read: ") + e.what(), "Game Recaps");
    return;
  }
  for (const auto& game : games) {
    BoxList->addItem(QString::fromStdString(game.text));
    RecapBoxFiles.push_back(game.boxFile);
  }
}

void ZqGameRecaps::CreateRecapReport() {
  ::ZqGameRecaps::RecapRequest request;
  request.name = RecapText->text().toStdString();
  request.fileType = RecapFileTypeList->currentIndex() == 1 ? 1 : 0;
  request.leaders = LeadersCheck->isChecked();
  request.box = BoxScoreCheck->isChecked();
  for (int row = 0; row < BoxList->count(); ++row) {
    if (BoxList->item(row)->isSelected())
      request.boxFiles.push_back(RecapBoxFiles[static_cast<std::size_t>(row)]);
  }
  ::ZqGameRecaps::RecapResult result;
  {
    // The hourglass from the start of the work on, after the name and the selection are checked.
    std::optional<platform::WaitCursor> wait;
    result = ::ZqGameRecaps::CreateRecapReport(p_, request, [&wait] { wait.emplace(); });
  }
  if (result == ::ZqGameRecaps::RecapResult::Failed)
    RecapText->setText(QString::fromStdString(::ZqGameRecaps::DefaultRecapName(p_)));
}

}  // namespace ui
