#include "reports/ui/zqleaguereports.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <exception>

#include "base/numtext.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "platform/scale_with_window.h"
#include "platform/wait_cursor.h"
#include "program/program.h"
#include "reports/league/injury_reports.h"
#include "reports/league/power_rankings.h"
#include "reports/league/report_output.h"
#include "reports/league/standings.h"
#include "shell/ui/window_texture.h"
#include "storage/report_output/report_kind.h"
#include "storage/setup_file.h"

namespace ui {

namespace {

using platform::Q;

// The table's top, under the lists, and the height of its rows.
constexpr int kGridTop = 56;
constexpr int kRowHeight = 20;

}  // namespace

ZQLEAGUEREPORTS::ZQLEAGUEREPORTS(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQLEAGUEREPORTS");
  setWindowTitle("Veltro! Ruduvadodu League Reports");
  setFont(QFont("Arial", 9));
  resize(1100, 640);
  SetWindowTexture(*this, p_);

  Label1 = platform::Label(this, "", 8, 6, 500);
  Label1->setObjectName("Label1");
  Label1->setFont(QFont("Arial", 12, QFont::Bold));
  Label2 = platform::Label(this, "Report", 520, 4, 120);
  Label2->setObjectName("Label2");
  Label3 = platform::Label(this, "Teams", 650, 4, 200);
  Label3->setObjectName("Label3");
  ReportList = new QComboBox(this);
  ReportList->setObjectName("ReportList");
  ReportList->setGeometry(520, 26, 120, 24);
  TeamList = new QComboBox(this);
  TeamList->setObjectName("TeamList");
  TeamList->setGeometry(650, 26, 200, 24);
  // The window's decoration picture; the program ships none, so it stays empty.
  Image2 = new QLabel(this);
  Image2->setObjectName("Image2");
  Image2->setGeometry(870, 4, 220, 48);
  connect(ReportList, &QComboBox::currentIndexChanged, this, [this] { ReportList_Click(); });
  connect(TeamList, &QComboBox::currentIndexChanged, this, [this] { TeamList_Click(); });

  Grid = new platform::FlexGrid(this);
  Grid->setObjectName("Grid");
  Grid->setGeometry(8, kGridTop, 1084, 440);
  Grid->SetFixedRows(1);
  Grid->horizontalHeader()->hide();
  Grid->verticalHeader()->hide();
  connect(Grid, &platform::FlexGrid::CellPressed, this, [this](int row, int col) { Grid_Click(row, col); });
  HeaderGrid = new platform::FlexGrid(this);
  HeaderGrid->setObjectName("HeaderGrid");
  HeaderGrid->setGeometry(8, kGridTop + 440, 1084, kRowHeight + 4);
  HeaderGrid->horizontalHeader()->hide();
  HeaderGrid->verticalHeader()->hide();
  HeaderGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(8, 560, 1084, 72);
  const char* names[] = {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"};
  const char* captions[] = {"&Ok", "&Standings", "&Power Rankings", "&Refresh", "&View/Print", "&Injuries"};
  QPushButton** buttons[] = {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6};
  for (int k = 0; k < 6; ++k)
    *buttons[k] = platform::Button(Frame1, names[k], captions[k], 12 + 176 * k, 24, 164);

  connect(Command1, &QPushButton::clicked, this, [this] {
    ZQLOAD::SaveSetup(p_);
    hide();
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    RunReport("Standings", [this] {
      ::ZQLEAGUEREPORTS::RereadSetup(p_);
      ::ZQLEAGUEREPORTS::DisplayStandings(p_);
    });
  });
  connect(Command3, &QPushButton::clicked, this, [this] {
    RunReport("Power Rankings", [this] {
      platform::WaitCursor busy;
      ::ZQLEAGUEREPORTS::RereadSetup(p_);
      ::ZQLEAGUEREPORTS::DisplayPowerRankings(p_);
    });
  });
  connect(Command4, &QPushButton::clicked, this, [this] { DisplayGrid(); });
  connect(Command5, &QPushButton::clicked, this, [this] {
    RunReport("View/Print", [this] {
      ZQLOAD::SaveSetup(p_);
      ::ZQLEAGUEREPORTS::WriteLeagueReport(p_, ::ZQLEAGUEREPORTS::TotalsReportLines(grid_, currentRow_),
                                           ReportKind::Database, true);
    });
  });
  connect(Command6, &QPushButton::clicked, this, [this] {
    RunReport("Injuries", [this] {
      ::ZQLEAGUEREPORTS::WriteLeagueReport(p_, ::ZQLEAGUEREPORTS::WindowInjuryLines(p_), ReportKind::Injuries,
                                           true);
    });
  });
  new platform::ScaleWithWindow(this);  // scales every control with the window's size
}

void ZQLEAGUEREPORTS::RunReport(const char* title, const std::function<void()>& report) {
  try {
    report();
  } catch (const std::exception& e) {
    p_.prompts->Message(e.what(), title);
  }
}

void ZQLEAGUEREPORTS::Activate() {
  TakeOwnerIcon(*this);
  Label1->setText(Q(::ZQLEAGUEREPORTS::LeagueNameOf(p_)));
  ::ZQLEAGUEREPORTS::RereadSetup(p_);
  SetupRecord& setup = p_.settings.QXsetup;

  {
    const QSignalBlocker block(ReportList);
    ReportList->clear();
    ReportList->addItems({"Team", "Opponent"});
    if (setup.LeagueReportSide > 1) setup.LeagueReportSide = 0;
    ReportList->setCurrentIndex(setup.LeagueReportSide);
  }
  ReportList_Click();
  {
    const QSignalBlocker block(TeamList);
    TeamList->clear();
    TeamList->addItem("All Teams");
    for (int d = 1; d <= kDivisions; ++d)
      TeamList->addItem(Q(numtext::RTrim(p_.league.LeagueRules.DivisionNames[d].str())));
    if (setup.LeagueReportTeam > kDivisions) setup.LeagueReportTeam = 0;
    TeamList->setCurrentIndex(setup.LeagueReportTeam);
  }
  TeamList_Click();
  ZQLOAD::SaveSetup(p_);
  DisplayGrid();
}

int ZQLEAGUEREPORTS::ShowModal() {
  Activate();
  return exec();
}

void ZQLEAGUEREPORTS::ReportList_Click() {
  p_.settings.QXsetup.LeagueReportSide = static_cast<std::uint8_t>(std::max(ReportList->currentIndex(), 0));
  ZQLOAD::SaveSetup(p_);
  DisplayGrid();
}

void ZQLEAGUEREPORTS::TeamList_Click() {
  const int index = std::max(TeamList->currentIndex(), 0);
  p_.settings.QXsetup.LeagueReportTeam = static_cast<std::uint8_t>(index);
  included_ = ::ZQLEAGUEREPORTS::TeamsOfListEntry(p_, index);
  ZQLOAD::SaveSetup(p_);
  DisplayGrid();
}

void ZQLEAGUEREPORTS::DisplayGrid() {
  ::ZQLEAGUEREPORTS::DisplayGrid(p_, grid_, ReportList->currentText().toStdString(), included_);
  Draw();
}

void ZQLEAGUEREPORTS::Grid_Click(int row, int col) {
  currentRow_ = row == 0 ? 1 : row;
  if (::ZQLEAGUEREPORTS::TotalsGridClick(grid_, currentRow_, col, sortDirection_, lastSortColumn_)) Draw();
}

void ZQLEAGUEREPORTS::Draw() {
  Grid->clear();
  Grid->SetRows(grid_.Rows());
  Grid->SetCols(grid_.Cols());
  Grid->SetFixedRows(1);
  Grid->SetTexts(grid_.Cells);
  HeaderGrid->clear();
  HeaderGrid->SetRows(1);
  HeaderGrid->SetCols(grid_.Cols());
  for (int c = 0; c < grid_.Cols(); ++c) {
    const int width = grid_.Widths[static_cast<std::size_t>(c)];
    Grid->SetColWidthTwips(c, width);
    HeaderGrid->SetColWidthTwips(c, width);
    Grid->setColumnHidden(c, width == 0);
    HeaderGrid->setColumnHidden(c, width == 0);
    if (static_cast<std::size_t>(c) < grid_.League.size())
      HeaderGrid->SetTextMatrix(0, c, grid_.League[static_cast<std::size_t>(c)]);
  }
  for (int r = 0; r < grid_.Rows(); ++r) Grid->setRowHeight(r, kRowHeight);
  HeaderGrid->setRowHeight(0, kRowHeight);
  // The table is as high as its rows; reaching four rows above the frame, it is the frame's top less four
  // rows. The League row directly under it.
  int height = grid_.Rows() * kRowHeight;
  const int limit = Frame1->y() - 4 * kRowHeight;
  if (Grid->y() + height >= limit) height = limit;
  Grid->setGeometry(Grid->x(), Grid->y(), Grid->width(), height);
  HeaderGrid->setGeometry(Grid->x(), Grid->y() + height, Grid->width(), kRowHeight + 4);
}

}  // namespace ui
