#include "engine/ui/roster_grids_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string>
#include <utility>
#include <vector>

#include "engine/lineups/roster_grids.h"
#include "platform/flex_grid.h"
#include "program/program.h"

namespace ui {
namespace {

platform::FlexGrid* MakeGrid(QWidget* parent, int rows, int cols, const char* name) {
  auto* grid = new platform::FlexGrid(parent);
  grid->setObjectName(name);
  grid->SetRows(rows);
  grid->SetCols(cols);
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  // Rows as high as the roster's own grids: the depth chart and lineups show whole without scrolling.
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setDefaultSectionSize(18);
  return grid;
}

void Show(platform::FlexGrid* grid, const std::vector<std::vector<std::string>>& texts,
          const std::vector<int>& widths) {
  grid->ClearTexts();
  grid->SetTexts(texts);
  for (std::size_t c = 0; c < widths.size(); ++c) grid->SetColWidthTwips(static_cast<int>(c), widths[c]);
}

}  // namespace

RosterGridsPanel::RosterGridsPanel(Program& p, std::function<Shown()> shown, QWidget* parent)
    : QWidget(parent), p_(p), shown_(std::move(shown)) {
  auto* layout = new QVBoxLayout(this);

  auto* frame = new QGroupBox("Rotation Grid", this);
  auto* frameLayout = new QVBoxLayout(frame);
  QUARTERtab = new QTabBar(frame);
  QUARTERtab->setObjectName("QUARTERtab");
  for (const char* tab : {"1st", "2nd", "3rd", "4th", "OT"}) QUARTERtab->addTab(tab);
  frameLayout->addWidget(QUARTERtab);
  ROTgrid = MakeGrid(frame, 21, 6, "ROTgrid");
  frameLayout->addWidget(ROTgrid);
  // Each list on a row of its own with its label, so that the options show whole.
  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel("Minute Cycle", frame), 0, 0);
  CycleList = new QComboBox(frame);
  CycleList->setObjectName("CycleList");
  for (int n = 1; n <= 12; ++n) CycleList->addItem(QString::number(n));
  lists->addWidget(CycleList, 0, 1, Qt::AlignLeft);
  lists->addWidget(new QLabel("Grid Options", frame), 1, 0);
  OptionList = new QComboBox(frame);
  OptionList->setObjectName("OptionList");
  OptionList->addItems({"Clear Rotation Grid", "Copy 1st Period", "Copy 2nd Period", "Copy 3rd Period",
                        "Copy 4th Period", "Copy OT Period", "Clear Position", "Clear Period"});
  OptionList->setPlaceholderText("Rotation Options");
  OptionList->setCurrentIndex(-1);
  lists->addWidget(OptionList, 1, 1);
  lists->setColumnStretch(1, 1);
  frameLayout->addLayout(lists);
  layout->addWidget(frame);

  SSTab2 = new QTabWidget(this);
  SSTab2->setObjectName("SSTab2");
  const QString tip = "Single-click to clear cell. Double-click to enter player.";
  auto* depthPage = new QWidget(SSTab2);
  auto* depthLayout = new QVBoxLayout(depthPage);
  SubGrid = MakeGrid(depthPage, 6, 7, "SubGrid");
  SubGrid->setToolTip(tip);
  depthLayout->addWidget(SubGrid);
  auto* depthButtons = new QHBoxLayout;
  depthButtons->addStretch();
  ComputerCommand = new QPushButton("Computer Depth", depthPage);
  ComputerCommand->setObjectName("ComputerCommand");
  depthButtons->addWidget(ComputerCommand);
  Command1 = new QPushButton("Clear Depth", depthPage);
  Command1->setObjectName("Command1");
  depthButtons->addWidget(Command1);
  depthLayout->addLayout(depthButtons);
  auto* specialPage = new QWidget(SSTab2);
  auto* specialLayout = new QVBoxLayout(specialPage);
  SpecialGrid = MakeGrid(specialPage, 6, 8, "SpecialGrid");
  SpecialGrid->setToolTip(tip);
  specialLayout->addWidget(SpecialGrid);
  auto* specialButtons = new QHBoxLayout;
  specialButtons->addStretch();
  Command3 = new QPushButton("Computer Lineups", specialPage);
  Command3->setObjectName("Command3");
  specialButtons->addWidget(Command3);
  Command2 = new QPushButton("Clear Lineups", specialPage);
  Command2->setObjectName("Command2");
  specialButtons->addWidget(Command2);
  specialLayout->addLayout(specialButtons);
  SSTab2->addTab(depthPage, "Depth Chart");
  SSTab2->addTab(specialPage, "&Situational Lineups");
  layout->addWidget(SSTab2);

  // A page brought to the front has its grid's own width only now: its columns are shared out anew.
  connect(SSTab2, &QTabWidget::currentChanged, this, [this] { Refresh(); });
  connect(QUARTERtab, &QTabBar::currentChanged, this, [this](int index) {
    ZQROSTER::QUARTERtab_Click(p_, Slot(), Team(), index);
    Refresh();
  });
  connect(ROTgrid, &platform::FlexGrid::CellPressed, this, [this](int row, int col) {
    ZQROSTER::ROTgrid_MouseDown(p_, Slot(), Team(), row, col);
    Refresh();
  });
  connect(CycleList, &QComboBox::currentIndexChanged, this,
          [this](int index) { p_.roster.CycleIndex = static_cast<std::int16_t>(index); });
  connect(OptionList, &QComboBox::activated, this, [this](int index) {
    ZQROSTER::OptionList_Click(p_, Slot(), Team(), index, ROTgrid->Col());
    Refresh();
  });
  connect(SubGrid, &QTableWidget::cellClicked, this, [this](int row, int col) {
    ZQROSTER::SubGrid_Click(p_, Slot(), Team(), row, col);
    Refresh();
  });
  connect(SubGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
    ZQROSTER::SubGrid_DblClick(p_, Slot(), Team(), row, col);
    Refresh();
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    ZQROSTER::Command1_Click(p_, Slot(), Team());
    Refresh();
  });
  connect(ComputerCommand, &QPushButton::clicked, this, [this] {
    // The hourglass while the chart is worked out.
    window()->setCursor(Qt::WaitCursor);
    ZQROSTER::ComputerCommand_Click(p_, Slot(), Team());
    Refresh();
    window()->unsetCursor();
  });
  connect(Command3, &QPushButton::clicked, this, [this] {
    ZQROSTER::Command3_Click(p_, Slot(), Team());
    Refresh();
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    ZQROSTER::Command2_Click(p_, Slot(), Team());
    Refresh();
  });
  connect(SpecialGrid, &QTableWidget::cellClicked, this, [this](int row, int col) {
    ZQROSTER::SpecialGrid_Click(p_, Slot(), Team(), row, col);
    Refresh();
  });
  connect(SpecialGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
    ZQROSTER::SpecialGrid_DblClick(p_, Slot(), Team(), row, col);
    Refresh();
  });
}

void RosterGridsPanel::Activate() {
  ZQROSTER::ActivateRosterGrids(p_, Slot(), Team());
  const QSignalBlocker blockTabs(QUARTERtab);
  const QSignalBlocker blockCycle(CycleList);
  QUARTERtab->setCurrentIndex(p_.roster.ShownPeriod - 1);
  CycleList->setCurrentIndex(p_.roster.CycleIndex);
  // The option list shows "Rotation Options" again, with no entry chosen.
  OptionList->setCurrentIndex(-1);
  Refresh();
}

void RosterGridsPanel::Refresh() {
  Show(ROTgrid, p_.roster.RotationTexts, ZQROSTER::RotationColumnWidths(ROTgrid->WidthTwips()));
  Show(SubGrid, p_.roster.DepthTexts, ZQROSTER::LineupGridColumnWidths(SubGrid->WidthTwips(), 7));
  Show(SpecialGrid, p_.roster.SpecialTexts, ZQROSTER::LineupGridColumnWidths(SpecialGrid->WidthTwips(), 8));
}

}  // namespace ui
