#include "league/ui/zqcreatefictionalplayer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <cstdint>
#include <string>
#include <vector>

#include "cards/ui/zqplayercard.h"
#include "league/fiction/create_players.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "teams/team_left.h"

namespace ui {

namespace {

namespace logic = ::ZqCreateFictionalPlayer;

using platform::Q;

QComboBox* MakeList(QWidget* parent, const char* name, const std::vector<std::string>& entries, int y) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setGeometry(250, y, 180, 24);
  for (const std::string& e : entries) list->addItem(Q(e));
  return list;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, int y) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(12, y, 230, 24);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}  // namespace

ZqCreateFictionalPlayer::ZqCreateFictionalPlayer(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqCreateFictionalPlayer");
  setWindowTitle("Create Fictional Player");
  setFixedSize(470, 290);

  Frame1 = new QGroupBox("Create Fictional Players", this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(10, 8, 450, 226);

  MaxAssignList = MakeList(Frame1, "MaxAssignList", logic::LimitEntries(), 174);
  TeamYearList = MakeList(Frame1, "TeamYearList", logic::YearEntries(), 138);
  QualityPlayerList = MakeList(Frame1, "QualityPlayerList", logic::QualityEntries(), 102);
  PositionPlayerList = MakeList(Frame1, "PositionPlayerList", logic::PositionEntries(), 66);
  QuantityPlayerList = MakeList(Frame1, "QuantityPlayerList", logic::QuantityEntries(), 30);
  QuantityPlayerList->setEditable(true);
  QuantityPlayerList->setInsertPolicy(QComboBox::NoInsert);

  Label5 = MakeLabel(Frame1, "Label5", "Maximum Assigned Per Team (Others Will Be Free Agents)", 166);
  Label5->setWordWrap(true);
  Label5->setGeometry(12, 166, 230, 40);
  Label4 = MakeLabel(Frame1, "Label4", "Year", 138);
  Label3 = MakeLabel(Frame1, "Label3", "Position", 66);
  Label2 = MakeLabel(Frame1, "Label2", "Quality", 102);
  Label1 = MakeLabel(Frame1, "Label1", "Quantity", 30);

  CancelCommand = new QPushButton("Cancel", this);
  CancelCommand->setObjectName("CancelCommand");
  CancelCommand->setGeometry(10, 246, 140, 34);
  CancelCommand->setAutoDefault(false);
  CreateCommand = new QPushButton("Create", this);
  CreateCommand->setObjectName("CreateCommand");
  CreateCommand->setGeometry(320, 246, 140, 34);
  CreateCommand->setAutoDefault(false);

  connect(PositionPlayerList, &QComboBox::currentIndexChanged, this,
          &ZqCreateFictionalPlayer::PositionPlayerListClick);
  connect(MaxAssignList, &QComboBox::currentIndexChanged, this, &ZqCreateFictionalPlayer::MaxAssignListClick);
  connect(QuantityPlayerList, &QComboBox::editTextChanged, this,
          &ZqCreateFictionalPlayer::QuantityPlayerListChange);
  connect(CancelCommand, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  connect(CreateCommand, &QPushButton::clicked, this, &ZqCreateFictionalPlayer::CreateCommandClick);

  // Load: the opening choices. Selecting from code runs the lists' handlers as a user's choice does.
  TakeOwnerIcon(*this);
  TeamYearList->setCurrentText("2019");
  MaxAssignList->setCurrentIndex(-1);
  MaxAssignList->setCurrentIndex(0);
  QuantityPlayerList->setCurrentIndex(0);
  PositionPlayerList->setCurrentIndex(-1);
  PositionPlayerList->setCurrentIndex(0);
  QualityPlayerList->setCurrentText("Veteran/Rookie Mix");
}

int ZqCreateFictionalPlayer::WorkedTeam() const {
  // The league-wide runs leave each player's team in CurrentTeam, which the maker's next request
  // works on.
  return opening_ == Opening::TeamWindow ? team_ : ::ZQLOADTEAM::CurrentTeamLeft(p_).Team;
}

void ZqCreateFictionalPlayer::ShowModal() {
  cardSlot_ = TeamSlot{0};
  exec();
}

void ZqCreateFictionalPlayer::reject() { done(QDialog::Rejected); }

void ZqCreateFictionalPlayer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

void ZqCreateFictionalPlayer::Activate() {
  TakeOwnerIcon(*this);
  const logic::ActivationView view = logic::Activate(p_, opening_, WorkedTeam());
  ShowYear(view.fixedYear);
  TeamYearList->setEnabled(view.fixedYear == 0);
  if (view.singleQuantity) {
    QuantityPlayerList->setCurrentIndex(0);
    QuantityPlayerList->setEditText(QuantityPlayerList->itemText(0));
  }
  QuantityPlayerList->setEnabled(true);
  MaxAssignList->setEnabled(!view.singleQuantity);
}

// The year list shows a fixed season year; one past the list's last year is shown as an entry of its
// own after it while the list is fixed. A free list drops that entry and selects its last year.
void ZqCreateFictionalPlayer::ShowYear(int year) {
  const int listed = logic::kLastListYear - logic::kFirstListYear + 1;
  if (TeamYearList->count() > listed) {
    const bool onExtra = TeamYearList->currentIndex() >= listed;
    TeamYearList->removeItem(listed);
    if (onExtra) TeamYearList->setCurrentIndex(listed - 1);
  }
  if (year == 0) return;
  if (year > logic::kLastListYear) TeamYearList->addItem(QString::number(year));
  TeamYearList->setCurrentText(QString::number(year));
}

void ZqCreateFictionalPlayer::PositionPlayerListClick(int index) {
  const bool singleQuantity = QuantityPlayerList->currentIndex() == 0 &&
                              QuantityPlayerList->currentText() == QuantityPlayerList->itemText(0);
  const std::string caption = logic::CreateCaption(index, singleQuantity);
  if (!caption.empty()) CreateCommand->setText(Q(caption));
}

void ZqCreateFictionalPlayer::MaxAssignListClick(int index) {
  if (index >= 0) p_.fiction.FictionRosterLimit = static_cast<std::int16_t>(index);
}

void ZqCreateFictionalPlayer::QuantityPlayerListChange(const QString& text) {
  if (logic::EmptiesQuantity(text.toStdString())) QuantityPlayerList->setEditText(QString());
}

void ZqCreateFictionalPlayer::CreateCommandClick() {
  logic::Choices choices;
  choices.limit = MaxAssignList->currentIndex();
  choices.year = TeamYearList->currentIndex();
  choices.quality = QualityPlayerList->currentIndex();
  choices.position = PositionPlayerList->currentIndex();
  choices.quantity = QuantityPlayerList->currentText().toStdString();
  const std::string refusal = logic::StoreRequest(p_, choices, WorkedTeam());
  if (!refusal.empty()) {
    // The window stays as the user left it: a message box does not activate it again.
    p_.prompts->Message(refusal, logic::kRefusalTitle);
    return;
  }

  setCursor(Qt::WaitCursor);
  const ZqFictionTools::CreatedCard created = opening_ == Opening::TeamWindow
                                                  ? ZqFictionTools::CreateFictionalPlayers(p_, slot_, team_)
                                                  : ZqFictionTools::CreateFictionalPlayers(p_);
  unsetCursor();
  // A run of one player shows his card.
  if (created.show && created.slot.Number() >= 1 && created.slot.Number() <= 3 && created.place >= 1 &&
      created.place <= 31) {
    cardSlot_ = created.slot;
    // The card takes the colours of the team the run left current.
    p_.roster.SelectedPlayer = static_cast<std::int16_t>(created.place);
    ShowPlayerCard(p_, created.slot, ::ZQLOADTEAM::CurrentTeamLeft(p_).Team, this);
  }

  if (opening_ == Opening::MakersTools) {
    Activate();
    return;
  }
  done(QDialog::Accepted);
}

}  // namespace ui
