#include "league/ui/zqtransactions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "cards/ui/zqplayercard.h"
#include "league/ui/zqtradeplayer.h"
#include "platform/fixed_font.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "platform/scale_with_window.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {
namespace {

using platform::Q;

QComboBox* Combo(QWidget* parent, const QString& name, int x, int y, int w) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->setGeometry(x, y, w, 22);
  return combo;
}

// The day lists show " 1" to " 31", with the leading blank of a number.
QStringList Days() {
  QStringList days;
  for (int d = 1; d <= 31; ++d) days << QString(" %1").arg(d);
  return days;
}

void SetRow(QComboBox* combo, int position) { combo->setCurrentIndex(position); }

// The list's rows become `texts`; rows are changed in place when their number stays, so that a list
// redrawn from its own selection handler keeps its items.
void SetItems(QListWidget* list, const std::vector<std::string>& texts) {
  if (list->count() != static_cast<int>(texts.size())) {
    list->clear();
    for (const std::string& text : texts) list->addItem(Q(text));
    return;
  }
  for (int r = 0; r < list->count(); ++r) {
    const QString text = Q(texts[static_cast<std::size_t>(r)]);
    if (list->item(r)->text() != text) list->item(r)->setText(text);
  }
}

}  // namespace

ZqTransactions::ZqTransactions(Program& p, QWidget* parent, TransactionChildWindows children)
    : QDialog(parent), p_(p), children_(std::move(children)), logic_(p) {
  setObjectName("ZqTransactions");
  if (!children_.PlayerCard)
    children_.PlayerCard = [](Program& q, QWidget* owner) { ui::ShowPlayerCard(q, owner); };
  setWindowTitle("Transactions and Roster Tools");
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p_);
  resize(800, 610);

  platform::Label(this, "Team", 10, 8, 200)->setObjectName("Label1");
  TeamList = new QListWidget(this);
  TeamList->setObjectName("TeamList");
  TeamList->setGeometry(10, 30, 200, 525);
  connect(TeamList, &QListWidget::currentRowChanged, this,
          [this](int row) { Act([&] { logic_.TeamList_Click(row); }); });

  Frame1 = platform::Frame(this, "Frame1", "Select A Player To Edit", 220, 5, 570, 300);
  PlayerList = new QListWidget(Frame1);
  PlayerList->setObjectName("PlayerList");
  PlayerList->setGeometry(10, 22, 550, 268);
  PlayerList->setFont(platform::FixedColumnFont());
  connect(PlayerList, &QListWidget::currentRowChanged, this,
          [this](int row) { Act([&] { logic_.PlayerList_Click(row); }); });
  connect(PlayerList, &QListWidget::itemDoubleClicked, this,
          [this] { OpenOnSelected(children_.PlayerCard); });

  RosterLabel = platform::Label(this, "", 220, 310, 570);
  RosterLabel->setObjectName("RosterLabel");
  PlayerLabel = platform::Label(this, " Available Dates ", 220, 334, 570);
  PlayerLabel->setObjectName("PlayerLabel");

  Frame2 = platform::Frame(this, "Frame2", "Roster Availability", 220, 360, 257, 110);
  ActiveCheck = new QCheckBox("Active", Frame2);
  ActiveCheck->setObjectName("ActiveCheck");
  ActiveCheck->setGeometry(10, 20, 120, 22);
  connect(ActiveCheck, &QCheckBox::clicked, this,
          [this](bool on) { Act([&] { logic_.ActiveCheck_Click(on); }); });
  platform::Label(Frame2, "Start", 10, 48, 40)->setObjectName("Label7");
  platform::Label(Frame2, "End", 10, 78, 40)->setObjectName("Label8");
  StartMonthList = Combo(Frame2, "StartMonthList", 50, 46, 115);
  StartDayList = Combo(Frame2, "StartDayList", 170, 46, 80);
  EndMonthList = Combo(Frame2, "EndMonthList", 50, 76, 115);
  EndDayList = Combo(Frame2, "EndDayList", 170, 76, 80);
  QStringList months;
  for (int m = 1; m <= 12; ++m) months << Q(p_.phrases.MonthNames[static_cast<std::size_t>(m)]);
  for (QComboBox* list : {StartMonthList, EndMonthList}) list->addItems(months);
  for (QComboBox* list : {StartDayList, EndDayList}) list->addItems(Days());
  connect(StartMonthList, &QComboBox::activated, this,
          [this](int i) { Act([&] { logic_.SetStartMonth(i); }); });
  connect(StartDayList, &QComboBox::activated, this, [this](int i) { Act([&] { logic_.SetStartDay(i); }); });
  connect(EndMonthList, &QComboBox::activated, this, [this](int i) { Act([&] { logic_.SetEndMonth(i); }); });
  connect(EndDayList, &QComboBox::activated, this, [this](int i) { Act([&] { logic_.SetEndDay(i); }); });

  Frame5 = platform::Frame(this, "Frame5", "Additional Inactive Periods", 482, 360, 308, 200);
  InactiveStartMonth.assign(6, nullptr);
  InactiveStartDay.assign(6, nullptr);
  InactiveStopMonth.assign(6, nullptr);
  InactiveStopDay.assign(6, nullptr);
  const char* toLabels[6] = {"", "Label3", "Label4", "Label9", "Label10", "Label11"};
  QStringList noneMonths = QStringList{"None"} + months, noneDays = QStringList{"None"} + Days();
  for (int k = 1; k <= 5; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const int y = 20 + (k - 1) * 28;
    // Month lists wide enough for "September", day lists for "None".
    InactiveStartMonth[i] = Combo(Frame5, QString("InactiveStartMonth%1").arg(k), 5, y, 84);
    InactiveStartDay[i] = Combo(Frame5, QString("InactiveStartDay%1").arg(k), 91, y, 55);
    platform::Label(Frame5, "to", 148, y, 14)->setObjectName(toLabels[k]);
    InactiveStopMonth[i] = Combo(Frame5, QString("InactiveStopMonth%1").arg(k), 163, y, 84);
    InactiveStopDay[i] = Combo(Frame5, QString("InactiveStopDay%1").arg(k), 249, y, 55);
    InactiveStartMonth[i]->addItems(noneMonths);
    InactiveStopMonth[i]->addItems(noneMonths);
    InactiveStartDay[i]->addItems(noneDays);
    InactiveStopDay[i]->addItems(noneDays);
    connect(InactiveStartMonth[i], &QComboBox::activated, this,
            [this, k](int v) { Act([&] { logic_.SetInactiveStartMonth(k, v); }); });
    connect(InactiveStartDay[i], &QComboBox::activated, this,
            [this, k](int v) { Act([&] { logic_.SetInactiveStartDay(k, v); }); });
    connect(InactiveStopMonth[i], &QComboBox::activated, this,
            [this, k](int v) { Act([&] { logic_.SetInactiveStopMonth(k, v); }); });
    connect(InactiveStopDay[i], &QComboBox::activated, this,
            [this, k](int v) { Act([&] { logic_.SetInactiveStopDay(k, v); }); });
  }
  Command1 = platform::Button(Frame5, "Command1", "Clear Inactive Dates", 5, 165, 298);
  connect(Command1, &QPushButton::clicked, this, [this] { Act([&] { logic_.ClearInactiveDates(); }); });

  CreateCommand = platform::Button(this, "CreateCommand", "Create New Player", 220, 478, 126);
  ImportPlayerCommand = platform::Button(this, "ImportPlayerCommand", "Import Player", 351, 478, 126);
  DeleteCommand = platform::Button(this, "DeleteCommand", "Delete", 220, 508, 126);
  ReleaseCommand = platform::Button(this, "ReleaseCommand", "Release", 351, 508, 126);
  TradeCommand = platform::Button(this, "TradeCommand", "Trade", 220, 538, 126);
  ModifyRatingsCommand = platform::Button(this, "ModifyRatingsCommand", "Modify", 351, 538, 126);
  OKCommand = platform::Button(this, "OKCommand", "Exit", 690, 572, 100);
  connect(CreateCommand, &QPushButton::clicked, this, [this] { CreateCommand_Click(); });
  connect(ImportPlayerCommand, &QPushButton::clicked, this, [this] { ImportPlayerCommand_Click(); });
  connect(DeleteCommand, &QPushButton::clicked, this, [this] { Act([&] { logic_.DeleteCommand_Click(); }); });
  connect(ReleaseCommand, &QPushButton::clicked, this,
          [this] { Act([&] { logic_.ReleaseCommand_Click(); }); });
  connect(TradeCommand, &QPushButton::clicked, this, [this] { TradeCommand_Click(); });
  connect(ModifyRatingsCommand, &QPushButton::clicked, this,
          [this] { OpenOnSelected(children_.PlayerEditor); });
  connect(OKCommand, &QPushButton::clicked, this, [this] { OKCommand_Click(); });

  new platform::ScaleWithWindow(this);  // ReSize1
}

void ZqTransactions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Act([&] { logic_.Form_Activate(); });
}

void ZqTransactions::reject() {
  // Closing the window (its close box, Escape) is its Exit.
  logic_.OKCommand_Click();
  QDialog::reject();
}

void ZqTransactions::Act(const std::function<void()>& act) {
  act();
  Draw();
}

void ZqTransactions::Draw() {
  const ::ZqTransactions::View& v = logic_.view();
  const QSignalBlocker blockTeams(TeamList), blockPlayers(PlayerList);
  SetItems(TeamList, v.TeamNames);
  TeamList->setCurrentRow(v.TeamRow);
  SetItems(PlayerList, v.PlayerLines);
  PlayerList->setCurrentRow(v.PlayerRow);

  Frame1->setTitle(Q(v.Frame1Caption));
  RosterLabel->setText(Q(v.RosterLabel));
  PlayerLabel->setText(Q(v.PlayerLabel));
  if (v.TeamRow >= 0) {
    const QString colours = "background-color: " + platform::CssColor(v.LabelBackColor) +
                            "; color: " + platform::CssColor(v.LabelForeColor) + ";";
    RosterLabel->setStyleSheet(colours);
    PlayerLabel->setStyleSheet(colours);
    ModifyRatingsCommand->setText("Modify Player Ratings");
    DeleteCommand->setText("Delete Player");
    ReleaseCommand->setText("Release Player");
    TradeCommand->setText("Trade Player");
  }
  ModifyRatingsCommand->setEnabled(v.PlayerButtonsEnabled && children_.PlayerEditor != nullptr);
  DeleteCommand->setEnabled(v.PlayerButtonsEnabled);
  ReleaseCommand->setEnabled(v.PlayerButtonsEnabled);
  TradeCommand->setEnabled(v.PlayerButtonsEnabled);
  ImportPlayerCommand->setEnabled(children_.ImportPlayer != nullptr && v.TeamRow >= 0);
  CreateCommand->setEnabled(v.TeamRow >= 0);
  Frame2->setEnabled(v.AvailabilityEnabled);
  Frame5->setEnabled(v.AvailabilityEnabled);

  {
    const QSignalBlocker block(ActiveCheck);
    ActiveCheck->setChecked(v.Active);
  }
  const ::ZqTransactions::DateLists& d = v.Dates;
  SetRow(StartMonthList, d.StartMonth);
  SetRow(StartDayList, d.StartDay);
  SetRow(EndMonthList, d.EndMonth);
  SetRow(EndDayList, d.EndDay);
  for (int k = 1; k <= 5; ++k) {
    const auto i = static_cast<std::size_t>(k);
    SetRow(InactiveStartMonth[i], d.InactiveStartMonth[k]);
    SetRow(InactiveStartDay[i], d.InactiveStartDay[k]);
    SetRow(InactiveStopMonth[i], d.InactiveStopMonth[k]);
    SetRow(InactiveStopDay[i], d.InactiveStopDay[k]);
  }
}

void ZqTransactions::CreateCommand_Click() {
  const int place = logic_.CreateCommand_Click();
  if (place > 0) {
    if (children_.PlayerEditor) children_.PlayerEditor(p_, this);
    logic_.ChildDone(false);
  }
  Draw();
}

void ZqTransactions::ImportPlayerCommand_Click() {
  if (logic_.ImportCommand_Click()) {
    if (children_.ImportPlayer) children_.ImportPlayer(p_, this);
    logic_.ImportDone();
  }
  Draw();
}

void ZqTransactions::TradeCommand_Click() {
  const int place = logic_.TradeCommand_Click();
  if (place > 0) {
    ZQTRADEPLAYER::Trade(p_, logic_.Team(), place, this);
    logic_.ChildDone(false);
  }
  Draw();
}

void ZqTransactions::OpenOnSelected(const std::function<void(Program&, QWidget*)>& child) {
  if (!child) return;
  if (logic_.ChildOpening() > 0) {
    child(p_, this);
    logic_.ChildDone(true);
  }
  Draw();
}

void ZqTransactions::OKCommand_Click() {
  logic_.OKCommand_Click();
  accept();
}

}  // namespace ui
