#include "cards/ui/zqprintplayercards.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <vector>

#include "cards/print/card_layouts.h"
#include "cards/print/print_cards_window.h"
#include "platform/form_kit.h"
#include "platform/print_target.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "teams/team_left.h"

namespace ui {

namespace {

using platform::Q;

// The holder of the card's pictures: 1125 x 1230 twips.
constexpr int kHolderWidthPx = 75;
constexpr int kHolderHeightPx = 82;

}  // namespace

ZQPrintPlayerCards::ZQPrintPlayerCards(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQPrintPlayerCards");
  setWindowTitle("Print player cards");
  TakeOwnerIcon(*this);
  SetWindowTexture(*this, p_);
  setFixedSize(600, 430);

  TeamLabel = new QLabel(this);
  TeamLabel->setObjectName("TeamLabel");
  TeamLabel->setTextFormat(Qt::PlainText);  // the team's name as stored, never markup
  TeamLabel->setGeometry(10, 10, 580, 30);
  QFont big = TeamLabel->font();
  big.setPointSize(14);
  big.setBold(true);
  TeamLabel->setFont(big);
  TeamLabel->setAutoFillBackground(true);
  Label1 =
      platform::Label(this, "Select Player Cards To Print. Click 'Print Cards' When Finished.", 10, 48, 580);
  Label1->setObjectName("Label1");
  PlayerList = new QListWidget(this);
  PlayerList->setObjectName("PlayerList");
  PlayerList->setSelectionMode(QAbstractItemView::MultiSelection);
  PlayerList->setGeometry(10, 74, 280, 346);

  Frame1 = platform::Frame(this, "Frame1", "Card Preferences", 300, 74, 290, 80);
  CardOption[0] = new QRadioButton("Small ( 2 x 3.5 - Avery 8376)", Frame1);
  CardOption[1] = new QRadioButton("Large ( 5.5 x 4.25 - Avery 8387)", Frame1);
  for (int i = 0; i < 2; ++i) {
    QRadioButton* option = CardOption[static_cast<std::size_t>(i)];
    option->setObjectName(QString("CardOption%1").arg(i));
    option->setGeometry(10, 22 + 26 * i, 270, 22);
    connect(option, &QRadioButton::clicked, this,
            [this, i] { ::ZQPrintPlayerCards::CardOption_Click(p_, i); });
  }
  Zlist = new QComboBox(this);
  Zlist->setObjectName("Zlist");
  Zlist->setGeometry(300, 164, 290, 26);

  PrintCommand = platform::Button(this, "PrintCommand", "Print Cards", 300, 200, 290);
  SelectAllCommand = platform::Button(this, "SelectAllCommand", "Select All Players", 300, 234, 290);
  UnselectCommand = platform::Button(this, "UnselectCommand", "Unselect All Players", 300, 268, 290);
  InvertCommand = platform::Button(this, "InvertCommand", "Invert Selections", 300, 302, 290);
  Command1 = platform::Button(this, "Command1", "E&xit", 490, 394, 100);

  Image2 = new QLabel(this);
  Image2->setObjectName("Image2");
  Image2->setGeometry(300, 340, 65, 64);
  Image2->setPixmap(QPixmap::fromImage(CardEmblem()));
  Image2->setToolTip("Team logo");
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setScaledContents(true);
  Image1->setGeometry(380, 330, kHolderWidthPx, kHolderHeightPx);
  Image1->setPixmap(QPixmap::fromImage(CardEmblem()));

  connect(PrintCommand, &QPushButton::clicked, this, [this] { PrintCommand_Click(); });
  connect(SelectAllCommand, &QPushButton::clicked, this, [this] { MarkRows([](bool) { return true; }); });
  connect(UnselectCommand, &QPushButton::clicked, this, [this] { MarkRows([](bool) { return false; }); });
  connect(InvertCommand, &QPushButton::clicked, this, [this] { MarkRows([](bool on) { return !on; }); });
  connect(Command1, &QPushButton::clicked, this, [this] { hide(); });
}

ZQPrintPlayerCards::~ZQPrintPlayerCards() = default;

void ZQPrintPlayerCards::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Form_Activate();
}

void ZQPrintPlayerCards::Form_Activate() {
  Zlist->clear();
  Zlist->addItems({"Real Statistics", "Replay Statistics"});
  Zlist->setCurrentIndex(0);
  // The cards are of the roster's slot and team as the window is shown.
  const ZQLOADTEAM::TeamLeft left = ZQLOADTEAM::CurrentTeamLeft(p_);
  slot_ = left.Slot;
  team_ = left.Team;
  const ::ZQPrintPlayerCards::Activation shown = ::ZQPrintPlayerCards::Form_Activate(p_, slot_, team_);
  Image1->move(-9999, Image1->y());
  TeamLabel->setText(Q(shown.TeamLabel));
  TeamLabel->setStyleSheet("color: " + platform::CssColor(shown.TeamForeColor) +
                           "; background-color: " + platform::CssColor(shown.TeamBackColor) + ";");
  setWindowTitle(Q(shown.Caption));
  CardOption[static_cast<std::size_t>(shown.CardOption)]->setChecked(true);
  PlayerList->clear();
  for (const std::string& row : shown.Rows) PlayerList->addItem(Q(row));
}

void ZQPrintPlayerCards::DisplayRoster() {
  PlayerList->clear();
  for (const std::string& row : ::ZQPrintPlayerCards::DisplayRoster(p_, slot_)) PlayerList->addItem(Q(row));
}

void ZQPrintPlayerCards::MarkRows(const std::function<bool(bool selected)>& mark) {
  for (int row = 0; row < PlayerList->count(); ++row) {
    QListWidgetItem* item = PlayerList->item(row);
    item->setSelected(mark(item->isSelected()));
  }
}

void ZQPrintPlayerCards::PrintCommand_Click() {
  std::vector<bool> selected;
  for (int row = 0; row < PlayerList->count(); ++row) selected.push_back(PlayerList->item(row)->isSelected());
  const bool large = CardOption[1]->isChecked();
  const int statsIndex = Zlist->currentIndex() < 0 ? 0 : Zlist->currentIndex();
  ::ZQPrintPlayerCards::PrintCommand_Click(p_, selected, large, [&] {
    using ::ZQPrintPlayerCards::PrintResult;
    std::unique_ptr<platform::PrintTarget> target =
        MakePrintTarget ? MakePrintTarget() : std::make_unique<platform::DialogPrintTarget>();
    if (!target->Choose(this)) return PrintResult::Cancelled;
    const PrinterCardMetrics metrics(target->Printer());
    const auto steps =
        large
            ? ::ZQPrintPlayerCards::PrintCardsPostcard(p_, slot_, team_, selected, statsIndex, metrics)
            : ::ZQPrintPlayerCards::PrintCardsBusinessCards(p_, slot_, team_, selected, statsIndex, metrics);
    LastPrintout = PrintCardSteps(steps, *target);
    return LastPrintout.finished ? PrintResult::Printed : PrintResult::Failed;
  });
}

void ShowPrintPlayerCards(Program& p, QWidget* owner) {
  ZQPrintPlayerCards window(p, owner);
  window.exec();
}

}  // namespace ui
