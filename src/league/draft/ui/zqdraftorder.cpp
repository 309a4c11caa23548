#include "league/draft/ui/zqdraftorder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <exception>

#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "storage/draft_files.h"

namespace ui {

namespace order_logic = ::ZQDRAFTORDER;

ZQDRAFTORDER::ZQDRAFTORDER(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQDRAFTORDER");
  setWindowTitle("Veltro! Ruduvadodu Draft Order");
  setFixedSize(820, 560);
  MenuBar = new QMenuBar(this);
  MenuBar->setObjectName("MenuBar");
  MenuBar->setGeometry(0, 0, 820, 24);
  QMenu* tools = MenuBar->addMenu("&Tools");
  tools->setObjectName("DRAFTORDERTOOLS");
  CLEARDRAFTGRID = tools->addAction("&Clear Draft Grid");
  CLEARDRAFTGRID->setObjectName("CLEARDRAFTGRID");
  RANDOMDRAFTORDER = tools->addAction("&Random Draft Order");
  RANDOMDRAFTORDER->setObjectName("RANDOMDRAFTORDER");

  platform::Label(this, "To enter a team in a draft slot, select the team and click on a grid location.", 10,
                  30, 600)
      ->setObjectName("Label4");
  platform::Label(this, "Teams", 10, 56, 50)->setObjectName("Label3");
  TeamList = new QComboBox(this);
  TeamList->setObjectName("TeamList");
  TeamList->setGeometry(64, 56, 220, 22);
  platform::Label(this, "Rounds", 300, 56, 50)->setObjectName("Label1");
  RoundsList = new QComboBox(this);
  RoundsList->setObjectName("RoundsList");
  RoundsList->setGeometry(354, 56, 60, 22);
  for (int r = 1; r <= kDraftRegisterRounds; ++r) RoundsList->addItem(QString::number(r));
  Frame1 = platform::Frame(this, "Frame1", "Draft Type", 430, 40, 220, 46);
  for (int i = 1; i <= 2; ++i) {
    DraftStyle[static_cast<std::size_t>(i)] = new QRadioButton(i == 1 ? "Loop" : "Standard", Frame1);
    DraftStyle[static_cast<std::size_t>(i)]->setObjectName(QString("DraftStyle%1").arg(i));
    DraftStyle[static_cast<std::size_t>(i)]->setGeometry(12 + 100 * (i - 1), 20, 90, 22);
  }
  platform::Label(this, "* Pick already made.", 660, 56, 150)->setObjectName("Label2");
  Grid = new platform::FlexGrid(this);
  Grid->setObjectName("Grid");
  Grid->setGeometry(10, 94, 800, 420);
  Command1 = platform::Button(this, "Command1", "&Ok", 710, 524, 100);

  connect(TeamList, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!filling_ && index >= 0 && index < static_cast<int>(order_.OrderTeams.size()))
      order_.EnteringTeam = order_.OrderTeams[static_cast<std::size_t>(index)];
  });
  connect(RoundsList, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (filling_ || index < 0) return;
    p_.sideFiles.DraftSettings.at(1).Rounds = static_cast<std::uint8_t>(index + 1);
    DisplayGrid();
  });
  for (int i = 1; i <= 2; ++i)
    connect(DraftStyle[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { p_.sideFiles.DraftSettings.at(1).DraftStyle = static_cast<std::uint8_t>(i); });
  connect(Grid, &platform::FlexGrid::CellPressed, this, [this](int row, int col) {
    try {
      order_logic::ClickCell(p_, order_, row, col);
    } catch (const std::exception& e) {
      p_.prompts->Message(e.what(), "Draft Order");
    }
    DisplayGrid();
  });
  connect(CLEARDRAFTGRID, &QAction::triggered, this, [this] {
    try {
      order_logic::ClearDraftGrid(p_, order_);
    } catch (const std::exception& e) {
      p_.prompts->Message(e.what(), "Draft Order");
    }
    DisplayGrid();
  });
  connect(RANDOMDRAFTORDER, &QAction::triggered, this, [this] {
    order_logic::RandomDraftOrder(p_, order_);
    DisplayGrid();
  });
  connect(Command1, &QPushButton::clicked, this, &ZQDRAFTORDER::Command1Click);
  SetWindowTexture(*this, p_);
}

void ZQDRAFTORDER::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  try {
    order_logic::Activate(p_, order_);
  } catch (const std::exception& e) {
    p_.prompts->Message(e.what(), "Draft Order");
  }
  filling_ = true;
  TeamList->clear();
  for (const std::string& name : order_logic::TeamEntries(p_, order_)) TeamList->addItem(platform::Q(name));
  TeamList->setCurrentIndex(-1);
  RoundsList->setCurrentIndex(order_logic::RoundsShown(p_) - 1);
  const int style = p_.sideFiles.DraftSettings.at(1).DraftStyle;
  for (int i = 1; i <= 2; ++i) {
    DraftStyle[static_cast<std::size_t>(i)]->setAutoExclusive(false);
    DraftStyle[static_cast<std::size_t>(i)]->setChecked(style == i);
    DraftStyle[static_cast<std::size_t>(i)]->setAutoExclusive(true);
  }
  filling_ = false;
  DisplayGrid();
}

void ZQDRAFTORDER::DisplayGrid() {
  const auto texts = order_logic::GridTexts(p_, order_);
  Grid->clear();
  Grid->SetRows(static_cast<int>(texts.size()));
  Grid->SetCols(order_logic::RoundsShown(p_) + 1);
  Grid->SetFixedRows(1);
  Grid->SetFixedCols(1);
  Grid->SetTexts(texts);
  for (int j = 1; j <= order_logic::RoundsShown(p_); ++j) Grid->SetColWidthTwips(j, 2200);
}

ZQDRAFTORDER& DraftOrderWindow(Program& p, QWidget* owner) {
  QWidget* home = owner;
  while (home != nullptr && home->parentWidget() != nullptr) home = home->parentWidget();
  ZQDRAFTORDER* window =
      home != nullptr ? home->findChild<ZQDRAFTORDER*>("ZQDRAFTORDER", Qt::FindDirectChildrenOnly) : nullptr;
  return window != nullptr ? *window : *new ZQDRAFTORDER(p, home);
}

void ZQDRAFTORDER::Command1Click() {
  try {
    ZQLOAD::SaveDraftFiles(p_);
  } catch (const std::exception& e) {
    p_.prompts->Message(e.what(), "Draft Order");
    return;
  }
  done(QDialog::Accepted);
}

}  // namespace ui
