#include "exchange/ui/zqmailtools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <string>

#include "base/record_file.h"
#include "exchange/mail/exchange_file.h"
#include "exchange/mail/league_zip.h"
#include "exchange/ui/game_mark_grid.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "platform/wait_cursor.h"
#include "postgame/box_files.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "storage/address_book_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"

namespace ui {

namespace {

using platform::Q;

QCheckBox* Check(QWidget* parent, const char* name, const QString& caption, QRect at) {
  auto* c = new QCheckBox(caption, parent);
  c->setObjectName(name);
  c->setGeometry(at);
  return c;
}

QLineEdit* Edit(QWidget* parent, const char* name, QRect at) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setGeometry(at);
  return e;
}

}  // namespace

ZQZIPLEAGUEFILES::ZQZIPLEAGUEFILES(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQZIPLEAGUEFILES");
  setWindowTitle("Zip League Files");
  setFixedSize(760, 500);
  auto* nameFrame = platform::Frame(this, "Frame1", "Zip File Name", 5, 5, 450, 82);
  Text1 = Edit(nameFrame, "Text1", QRect(5, 22, 440, 24));
  auto* folder = new QLabel("Folder:", nameFrame);
  folder->setObjectName("Label2");
  folder->setGeometry(5, 52, 60, 20);
  Label1 = new QLabel(nameFrame);
  Label1->setObjectName("Label1");
  Label1->setGeometry(65, 52, 380, 20);
  auto* files = platform::Frame(this, "Frame2", "Files To Include", 535, 5, 220, 200);
  PlayerCheck = Check(files, "PlayerCheck", "Player and Team Files", QRect(5, 22, 210, 22));
  ScheduleCheck = Check(files, "ScheduleCheck", "Schedule", QRect(5, 46, 210, 22));
  RulesCheck = Check(files, "RulesCheck", "League Rules", QRect(5, 70, 210, 22));
  RecordsCheck = Check(files, "RecordsCheck", "League Records", QRect(5, 94, 210, 22));
  AddressBookCheck = Check(files, "AddressBookCheck", "Address Book", QRect(5, 118, 210, 22));
  BoxScoreCheck = Check(files, "BoxScoreCheck", "Box Scores (Listed At Left)", QRect(5, 142, 210, 22));
  TeamLogosCheck = Check(files, "TeamLogosCheck", "Team Logos", QRect(5, 166, 210, 22));
  auto* boxes = platform::Frame(this, "Frame3", "Box Score Files", 5, 92, 525, 364);
  GameGrid = new QTableWidget(boxes);
  GameGrid->setObjectName("GameGrid");
  GameGrid->setGeometry(5, 20, 440, 300);
  GameGrid->verticalHeader()->hide();
  GameGrid->horizontalHeader()->hide();
  GameGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Command1 = ExchangeButton(boxes, "Command1", "Select &All", QRect(5, 328, 120, 30));
  Command2 = ExchangeButton(boxes, "Command2", "Select &None", QRect(135, 328, 120, 30));
  auto* recent = new QLabel("Select Most Recent:", boxes);
  recent->setObjectName("Label3");
  recent->setGeometry(265, 328, 130, 30);
  SelectMostRecentGames = new QComboBox(boxes);
  SelectMostRecentGames->setObjectName("SelectMostRecentGames");
  SelectMostRecentGames->setGeometry(395, 328, 120, 30);
  Command4 = ExchangeButton(this, "Command4", "Begin &Zip", QRect(470, 460, 135, 32));
  Command3 = ExchangeButton(this, "Command3", "&Cancel", QRect(615, 460, 135, 32));

  connect(GameGrid, &QTableWidget::cellClicked, this, [this](int row, int column) {
    if (row > 0 && column == 1 && static_cast<std::size_t>(row) < marks_.size()) SetMark(row, !marks_[row]);
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    for (int r = 1; r < GameGrid->rowCount(); ++r) SetMark(r, true);
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    for (int r = 1; r < GameGrid->rowCount(); ++r) SetMark(r, false);
  });
  connect(SelectMostRecentGames, &QComboBox::activated, this, [this](int) {
    const int n = ::ZQZIPLEAGUEFILES::RecentGameCount(SelectMostRecentGames->currentText().toStdString());
    for (int r = 1; r <= n && r < GameGrid->rowCount(); ++r) SetMark(r, true);
  });
  connect(Command4, &QPushButton::clicked, this, [this] { BeginZip(); });
  connect(Command3, &QPushButton::clicked, this, [this] {
    ReloadSettings();
    hide();
  });
  SetWindowTexture(*this, p_);
  TakeOwnerIcon(*this);
}

void ZQZIPLEAGUEFILES::keyPressEvent(QKeyEvent* event) {
  // Esc presses Cancel; the close box alone closes the window without it.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    Command3->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ZQZIPLEAGUEFILES::ReloadSettings() {
  try {
    ZQLOAD::LoadSetup(p_);
  } catch (const base::FileError& e) {
    p_.prompts->Message(e.what(), "Zip League Files");
  }
}

void ZQZIPLEAGUEFILES::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  for (QCheckBox* on : {PlayerCheck, ScheduleCheck, RulesCheck, RecordsCheck, BoxScoreCheck})
    on->setChecked(true);
  AddressBookCheck->setChecked(false);
  TeamLogosCheck->setChecked(false);
  Label1->setText(Q(p_.folders.LeagueFolder));
  Text1->setText(Q(::ZQZIPLEAGUEFILES::DefaultZipName(p_.league.LeagueRules.LeagueName.str(),
                                                      postgame::ComputerDateText())));
  try {
    ZQLOAD::LoadScores(p_);
  } catch (const base::FileError& e) {
    p_.prompts->Message(e.what(), "Zip League Files");
  }
  DisplayGames();
}

void ZQZIPLEAGUEFILES::DisplayGames() {
  SelectMostRecentGames->clear();
  for (const std::string& choice : ::ZQZIPLEAGUEFILES::RecentGameChoices(p_.league.ResultCount))
    SelectMostRecentGames->addItem(Q(choice));
  marks_ = ListGamesToMark(*GameGrid, ::ZQZIPLEAGUEFILES::ListGames(p_), {0, 26, 268, 48, 75},
                           {"", "Y/N", "Game Score", "     Date", "         Played"});
}

void ZQZIPLEAGUEFILES::SetMark(int row, bool marked) { MarkListedGame(*GameGrid, marks_, row, marked); }

void ZQZIPLEAGUEFILES::BeginZip() {
  const std::string name = ::ZQZIPLEAGUEFILES::ZipFileNameOf(Text1->text().toStdString());
  if (name.empty()) {
    p_.prompts->Message("You must specify a zip file!", "Zip League Files");
    return;
  }
  ::ZQZIPLEAGUEFILES::ZipChoices choices;
  choices.PlayerCheck = PlayerCheck->isChecked();
  choices.ScheduleCheck = ScheduleCheck->isChecked();
  choices.RulesCheck = RulesCheck->isChecked();
  choices.RecordsCheck = RecordsCheck->isChecked();
  choices.AddressBookCheck = AddressBookCheck->isChecked();
  choices.BoxScoreCheck = BoxScoreCheck->isChecked();
  choices.TeamLogosCheck = TeamLogosCheck->isChecked();
  for (int r = 1; r < GameGrid->rowCount(); ++r) {
    if (static_cast<std::size_t>(r) < marks_.size() && marks_[r] && GameGrid->item(r, 0) != nullptr)
      choices.MarkedRows.push_back(GameGrid->item(r, 0)->text().toInt());
  }
  std::string problem;
  {
    // The hourglass while the archive is written and the settings are read again.
    const platform::WaitCursor busy;
    problem = ::ZQZIPLEAGUEFILES::WriteLeagueZip(p_, name, choices);
    if (problem.empty()) ReloadSettings();
  }
  if (!problem.empty()) {
    p_.prompts->Message(problem, "Zip League Files");
    return;
  }
  p_.prompts->Message("The file '" + name + "' has been saved in the folder " + p_.folders.LeagueFolder,
                      "Zip League Files");
  hide();
}

ZQADDRESSBOOK::ZQADDRESSBOOK(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQADDRESSBOOK");
  setWindowTitle("League Address Book");
  setFixedSize(640, 420);
  auto* members = platform::Frame(this, "Frame1", "League Members", 5, 5, 260, 368);
  MemberList = new QListWidget(members);
  MemberList->setObjectName("MemberList");
  MemberList->setGeometry(5, 20, 250, 300);
  AddCommand = ExchangeButton(members, "AddCommand", "&Add Member", QRect(5, 328, 120, 30));
  DeleteCommand = ExchangeButton(members, "DeleteCommand", "&Delete Member", QRect(135, 328, 120, 30));
  auto* name = new QLabel("Name", this);
  name->setGeometry(280, 30, 100, 20);
  MemberText = Edit(this, "MemberText", QRect(280, 50, 340, 24));
  auto* email = new QLabel("Email", this);
  email->setGeometry(280, 80, 100, 20);
  EmailText = Edit(this, "EmailText", QRect(280, 100, 340, 24));
  auto* status = platform::Frame(this, "Frame2", "Status", 275, 132, 350, 74);
  LeagueStatisticianCheck =
      Check(status, "LeagueStatisticianCheck", "League Statistician", QRect(5, 20, 340, 22));
  AutoReportCheck = Check(status, "AutoReportCheck", "Send Automatic Game Reports", QRect(5, 44, 340, 22));
  auto* leagueName = new QLabel("League Name", this);
  leagueName->setGeometry(280, 214, 120, 20);
  LeagueNameText = Edit(this, "LeagueNameText", QRect(280, 234, 340, 24));
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(10, 380, 400, 20);
  Command2 = ExchangeButton(this, "Command2", "&Save Changes", QRect(420, 376, 100, 32));
  Command1 = ExchangeButton(this, "Command1", "&Cancel", QRect(530, 376, 100, 32));

  connect(MemberList, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!editor_) return;
    editor_->Choose(row + 1);
    DisplayMember();
  });
  connect(MemberText, &QLineEdit::editingFinished, this, [this] {
    if (!editor_) return;
    editor_->SetName(MemberText->text().toStdString());
    BuildMemberList();
  });
  connect(EmailText, &QLineEdit::editingFinished, this, [this] {
    if (!editor_) return;
    editor_->SetEmail(EmailText->text().toStdString());
    BuildMemberList();
  });
  // A check box's state reaches the book when the box loses the focus.
  LeagueStatisticianCheck->installEventFilter(this);
  AutoReportCheck->installEventFilter(this);
  connect(AddCommand, &QPushButton::clicked, this, [this] {
    if (!editor_) return;
    if (const std::string message = editor_->AddMember(); !message.empty()) {
      p_.prompts->Message(message);
      return;
    }
    DisplayMember();
    BuildMemberList();
  });
  connect(DeleteCommand, &QPushButton::clicked, this, [this] {
    if (!editor_) return;
    if (const std::string message = editor_->DeleteMember(); !message.empty()) {
      p_.prompts->Message(message);
      return;
    }
    BuildMemberList();
    DisplayMember();
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    if (editor_) editor_->SetLeagueName(LeagueNameText->text().toStdString());
    try {
      ZQLOAD::SaveAddressBook(p_);
    } catch (const base::FileError& e) {
      p_.prompts->Message(e.what(), "League Address Book");
      return;
    }
    hide();
  });
  connect(Command1, &QPushButton::clicked, this, [this] { hide(); });
  SetWindowTexture(*this, p_);
  TakeOwnerIcon(*this);
}

void ZQADDRESSBOOK::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  Label1->setText(Q("League Folder:" + p_.folders.LeagueFolder));
  try {
    ZQLOAD::LoadAddressBook(p_);
  } catch (const base::FileError& e) {
    p_.prompts->Message(e.what(), "League Address Book");
  }
  editor_ = std::make_unique<::ZQADDRESSBOOK::AddressBookEditor>(p_.sideFiles.AddressBook[1]);
  BuildMemberList();
  DisplayMember();
}

bool ZQADDRESSBOOK::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && editor_) {
    // Focus that moves to another window (a message, a menu) is not a control of this one taking it.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      auto value = [](const QCheckBox* box) {
        return box->checkState() == Qt::Checked ? 1 : (box->checkState() == Qt::Unchecked ? 0 : 2);
      };
      if (watched == AutoReportCheck) editor_->SetAutoReport(value(AutoReportCheck));
      if (watched == LeagueStatisticianCheck) editor_->SetStatistician(value(LeagueStatisticianCheck));
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ZQADDRESSBOOK::BuildMemberList() {
  editor_->BuildMemberList();
  const QSignalBlocker block(MemberList);
  MemberList->clear();
  for (const std::string& name : editor_->ListNames) MemberList->addItem(Q(name));
  LeagueNameText->setText(Q(editor_->LeagueNameText));
}

void ZQADDRESSBOOK::DisplayMember() {
  ::ZQADDRESSBOOK::MemberView kept;
  kept.Statistician = LeagueStatisticianCheck->isChecked();
  kept.AutoReport = AutoReportCheck->isChecked();
  const ::ZQADDRESSBOOK::MemberView view = editor_->DisplayMember(kept);
  MemberText->setText(Q(view.Name));
  EmailText->setText(Q(view.Email));
  LeagueStatisticianCheck->setChecked(view.Statistician);
  AutoReportCheck->setChecked(view.AutoReport);
}

}  // namespace ui
