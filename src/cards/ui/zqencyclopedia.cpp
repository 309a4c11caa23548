#include "cards/ui/zqencyclopedia.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabBar>
#include <algorithm>
#include <exception>
#include <optional>

#include "base/numtext.h"
#include "cards/encyclopedia/encyclopedia_files.h"
#include "cards/encyclopedia/encyclopedia_reports.h"
#include "cards/encyclopedia/team_search.h"
#include "cards/ui/zqcsv.h"
#include "cards/ui/zqencadd.h"
#include "cards/ui/zqenceditnames.h"
#include "platform/caption_font.h"
#include "platform/choice_controls.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "platform/wait_cursor.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "storage/setup_file.h"

namespace ui {

namespace {

using platform::Q;

QLineEdit* Box(QWidget* parent, const char* name, int x, int y, int w) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(x, y, w, 22);
  return box;
}

}  // namespace

ZQENCYCLOPEDIA::ZQENCYCLOPEDIA(Program& p, QWidget* parent)
    : QDialog(parent), p_(p), runModal_([](QDialog&, const std::function<void()>& show) { show(); }) {
  setObjectName("ZQENCYCLOPEDIA");
  setWindowTitle("Veltro! Encyclopedia");
  setFixedSize(1100, 720);

  MenuBar = new QMenuBar(this);
  MenuBar->setObjectName("MenuBar");
  MenuBar->setGeometry(0, 0, 1100, 24);
  QMenu* tools = MenuBar->addMenu("Tools");
  tools->setObjectName("TOOLSMENU");
  const auto entry = [tools](const char* name, const char* caption) {
    QAction* action = tools->addAction(caption);
    action->setObjectName(name);
    return action;
  };
  ADDDATA = entry("ADDDATA", "Add Data To Encyclopedia");
  DELETEFOUNDRECORDS = entry("DELETEFOUNDRECORDS", "Delete Found Records");
  EditEncyclopediaTeamAbbreviationsMenu =
      entry("EditEncyclopediaTeamAbbreviationsMenu", "Edit Encyclopedia Team Abbreviations");
  ERASEENCYCLOPEDIA = entry("ERASEENCYCLOPEDIA", "Erase Encyclopedia");
  CLEANENCYCLOPEDIA = entry("CLEANENCYCLOPEDIA", "Clean Encyclopedia");
  EditEncyclopediaNamesMenu = entry("EditEncyclopediaNamesMenu", "Edit Encyclopedia Names");

  EncTab = new QTabBar(this);
  EncTab->setObjectName("EncTab");
  EncTab->setGeometry(10, 30, 1080, 26);
  for (const char* caption : {"Player-Stats", "Team-Stats", "Player-Records", "Team-Records"})
    EncTab->addTab(caption);

  Grid = new platform::FlexGrid(this);
  Grid->setObjectName("Grid");
  Grid->setGeometry(12, 58, 1076, kGridRoom);
  Grid->setSortingEnabled(false);
  HeaderGrid = new platform::FlexGrid(this);
  HeaderGrid->setObjectName("HeaderGrid");
  HeaderGrid->setGeometry(12, 58 + kGridRoom, 1076, 26);
  HeaderGrid->hide();
  // The search grid and its totals strip draw in the caption face a half point smaller, whose figures are
  // as wide as those their columns were laid out for: "1.000" and six-figure totals show whole.
  QFont figures = platform::CaptionFont();
  figures.setPointSizeF(platform::kCaptionPoints - 0.5);
  Grid->setFont(figures);
  HeaderGrid->setFont(figures);
  for (int g = 0; g < 3; ++g) {
    platform::FlexGrid* grid = new platform::FlexGrid(this);
    grid->setObjectName(Q("RecordGrid" + std::to_string(g)));
    grid->setGeometry(12 + 360 * g, 58, 356, 358);
    grid->setSortingEnabled(false);
    grid->SetCols(5);
    grid->SetRows(1);
    grid->SetFixedRows(1);
    grid->hide();
    RecordGrid[static_cast<std::size_t>(g)] = grid;
  }

  QGroupBox* filter = platform::Frame(this, "Frame1", "Filter", 10, 420, 520, 290);
  Label2 = platform::Label(filter, "First Name", 10, 22, 80);
  Label2->setObjectName("Label2");
  FirstText = Box(filter, "FirstText", 90, 22, 130);
  Label4 = platform::Label(filter, "Last Name", 230, 22, 80);
  Label4->setObjectName("Label4");
  LastText = Box(filter, "LastText", 310, 22, 130);
  platform::Label(filter, "Team Abbrev", 10, 50, 80);
  for (int k = 1; k <= 4; ++k)
    AbbrevText[static_cast<std::size_t>(k)] =
        Box(filter, ("AbbrevText" + std::to_string(k)).c_str(), 90 + 50 * (k - 1), 50, 44);
  platform::Label(filter, "Year", 10, 78, 40);
  StartYearText = Box(filter, "StartYearText", 90, 78, 150);
  platform::Label(filter, "to", 246, 78, 20);
  LastYearText = Box(filter, "LastYearText", 270, 78, 150);
  platform::Label(filter, "Positions", 10, 106, 70);
  std::vector<std::string> positions = {"All"};
  for (int k = 1; k <= 5; ++k) positions.push_back(p_.settings.PositionAbbrev[static_cast<std::size_t>(k)]);
  PositionList = platform::DropDown(filter, "PositionList", positions, 90, 106, 80);
  PositionList->setCurrentIndex(0);
  QGroupBox* types = platform::Frame(filter, "Frame4", "Player Type", 10, 134, 150, 100);
  const char* typeNames[] = {"Pro", "College", "Draft"};
  for (int k = 0; k < 3; ++k) {
    PlayerTypeCheck[static_cast<std::size_t>(k)] = platform::CheckBox(
        types, ("PlayerTypeCheck" + std::to_string(k)).c_str(), typeNames[k], 10, 20 + 24 * k, 120);
  }
  PlayerTypeCheck[0]->setChecked(true);
  PlayerTypeCheck[1]->setChecked(true);
  QGroupBox* minimums = platform::Frame(filter, "Frame2", "Minimums", 170, 134, 340, 150);
  const auto minimum = [minimums](const char* name, const char* caption, int column, int row) {
    platform::Label(minimums, caption, 10 + 170 * column, 20 + 26 * row, 40);
    return Box(minimums, name, 60 + 170 * column, 20 + 26 * row, 90);
  };
  GText = minimum("GText", "G", 0, 0);
  Mintext = minimum("Mintext", "Min", 0, 1);
  PTStext = minimum("PTStext", "Pts", 0, 2);
  REBtext = minimum("REBtext", "Reb", 0, 3);
  ASTText = minimum("ASTText", "Ast", 1, 0);
  TOText = minimum("TOText", "To", 1, 1);
  STText = minimum("STText", "St", 1, 2);
  BKtext = minimum("BKtext", "Bk", 1, 3);
  AveText = minimum("AveText", "Avg", 1, 4);
  Command4 = platform::Button(filter, "Command4", "Clear Filter", 10, 250, 150);

  QGroupBox* report = platform::Frame(this, "Frame6", "Report", 540, 420, 220, 200);
  platform::Label(report, "Player", 10, 20, 100);
  PlayerZList =
      platform::DropDown(report, "PlayerZList", {"Real Stats", "Replay Stats", "Playoff Stats"}, 10, 42, 200);
  PlayerSingleCareerList = platform::DropDown(report, "PlayerSingleCareerList",
                                              {"Single Season Stats", "Career Stats"}, 10, 68, 200);
  platform::Label(report, "Team Stats", 10, 100, 100);
  TeamReportList =
      platform::DropDown(report, "TeamReportList", {"General", "Team Stats", "Opponent Stats"}, 10, 122, 200);
  TeamStatsTypeList =
      platform::DropDown(report, "TeamStatsTypeList", {"Game Averages", "Totals"}, 10, 148, 200);
  for (QComboBox* list : {PlayerZList, PlayerSingleCareerList, TeamReportList, TeamStatsTypeList})
    list->setCurrentIndex(0);

  RecordsFoundLabel = platform::Label(this, "", 780, 424, 300);
  RecordsFoundLabel->setObjectName("RecordsFoundLabel");
  // The labels as wide as "Seasons In Encyclopedia", the lists beside them.
  platform::Label(this, "Encyclopedia", 780, 456, 126);
  EncyclopediaList = platform::DropDown(this, "EncyclopediaList", {}, 908, 456, 182);
  platform::Label(this, "Seasons In Encyclopedia", 780, 486, 126);
  SeasonsIncludedList = platform::DropDown(this, "SeasonsIncludedList", {}, 908, 486, 182);
  SeasonsIncludedList->setToolTip(" Click Season To View. ");
  platform::Label(this, "Records Max", 780, 516, 126);
  std::vector<std::string> maxima;
  for (int k = 1; k <= 20; ++k) maxima.push_back(std::to_string(k));
  MaxRecordList = platform::DropDown(this, "MaxRecordList", maxima, 908, 516, 60);
  MaxRecordList->setCurrentIndex(std::clamp(int{p_.settings.QXsetup.EncyclopediaMaxRecords}, 1, 20) - 1);

  CsvCommand = platform::Button(this, "CsvCommand", "CSV", 780, 680, 70);
  CsvCommand->setToolTip(" Export Current List To A CSV File ");
  Command3 = platform::Button(this, "Command3", "View/Print", 856, 680, 80);
  Command2 = platform::Button(this, "Command2", "&Refresh", 942, 680, 70);
  Command2->setDefault(true);
  Command1 = platform::Button(this, "Command1", "E&xit", 1018, 680, 70);

  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Command2, &QPushButton::clicked, this, &ZQENCYCLOPEDIA::DisplayData);
  connect(Command4, &QPushButton::clicked, this, &ZQENCYCLOPEDIA::ClearFilter);
  connect(CsvCommand, &QPushButton::clicked, this, &ZQENCYCLOPEDIA::CsvCommandClick);
  connect(Command3, &QPushButton::clicked, this, &ZQENCYCLOPEDIA::Command3Click);
  connect(Grid, &platform::FlexGrid::CellPressed, this, &ZQENCYCLOPEDIA::GridClick);
  for (QComboBox* list : {PlayerZList, TeamReportList, TeamStatsTypeList})
    connect(list, &QComboBox::activated, this, [this](int) { DisplayData(); });
  connect(EncyclopediaList, &QComboBox::activated, this, &ZQENCYCLOPEDIA::EncyclopediaListClick);
  connect(SeasonsIncludedList, &QComboBox::activated, this, &ZQENCYCLOPEDIA::SeasonsIncludedListClick);
  connect(MaxRecordList, &QComboBox::activated, this, [this](int index) {
    p_.settings.QXsetup.EncyclopediaMaxRecords = static_cast<std::uint8_t>(index + 1);
    Guarded([this] { ZQLOAD::SaveSetup(p_); });
  });
  connect(EncTab, &QTabBar::currentChanged, this, &ZQENCYCLOPEDIA::EncTabClick);
  connect(DELETEFOUNDRECORDS, &QAction::triggered, this, [this] {
    Guarded([this] {
      if (::ZQENCYCLOPEDIA::DELETEFOUNDRECORDS_Click(p_)) {
        Grid->SetRows(1);
        ShowSeasons(::ZQENCYCLOPEDIA::BuildSeasonsIncludedList(p_));
      }
    });
  });
  connect(ERASEENCYCLOPEDIA, &QAction::triggered, this, [this] {
    Guarded([this] {
      if (::ZQENCYCLOPEDIA::ERASEENCYCLOPEDIA_Click(p_)) Grid->SetRows(1);
    });
  });
  connect(CLEANENCYCLOPEDIA, &QAction::triggered, this, [this] {
    // The label tells that the clean-up is at work and is empty once it is done.
    const QString cleaning = "  Cleaning encyclopedia..  ";
    Guarded([this, &cleaning] {
      ::ZQENCYCLOPEDIA::CLEANENCYCLOPEDIA_Click(p_, [this, &cleaning](bool working) {
        if (working) {
          setCursor(Qt::WaitCursor);
        } else {
          unsetCursor();
        }
        RecordsFoundLabel->setText(working ? cleaning : QString());
        RecordsFoundLabel->setStyleSheet("color: " + platform::CssColor(working ? 255 : 0));
        RecordsFoundLabel->repaint();
      });
    });
    if (RecordsFoundLabel->text() == cleaning) RecordsFoundLabel->clear();
    unsetCursor();
  });
  connect(EditEncyclopediaNamesMenu, &QAction::triggered, this, [this] {
    ShowEncEditNames(p_, this, runModal_);
    Activate();
  });
  connect(EditEncyclopediaTeamAbbreviationsMenu, &QAction::triggered, this, [this] {
    ShowEditEncyclopediaTeamAbbreviations(p_, this, runModal_);
    Activate();
  });
  connect(ADDDATA, &QAction::triggered, this, [this] {
    ShowEncAdd(p_, this, runModal_);
    Activate();
  });

  // The search grid's headings, the totals strip and the record books' headings take the background of
  // the main window's label of the active league.
  const QColor current = MainCurrentLabelBack(Grid->palette().button().color());
  Grid->SetFixedColors(current, Grid->palette().buttonText().color());
  QPalette strip = HeaderGrid->palette();
  strip.setColor(QPalette::Base, current);
  HeaderGrid->setPalette(strip);
  for (platform::FlexGrid* grid : RecordGrid) grid->SetFixedColors(current, Qt::black);

  SetWindowTexture(*this, p_, kDefaultTextureFile);
  TakeOwnerIcon(*this);
  Guarded([this] { ZQLOAD::LoadSetup(p_); });
}

void ZQENCYCLOPEDIA::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  // The first showing ends its loading with a display of the first tab; later ones show what was left.
  if (!loaded_) {
    loaded_ = true;
    DisplayData();
  }
  Activate();
}

void ZQENCYCLOPEDIA::Guarded(const std::function<void()>& act) {
  try {
    act();
  } catch (const std::exception& e) {
    p_.prompts->Message(e.what(), "Veltro! Encyclopedia");
  }
}

void ZQENCYCLOPEDIA::Activate() {
  filling_ = true;
  EncyclopediaList->clear();
  for (int i = 1; i <= 10; ++i) EncyclopediaList->addItem(Q(p_.settings.QXsetup.EncName[i].str()));
  const int current = std::clamp(int{p_.settings.QXsetup.CurrentEncyclopedia}, 1, 10) - 1;
  EncyclopediaList->setCurrentIndex(current);
  filling_ = false;
  EncyclopediaListClick(current);
}

void ZQENCYCLOPEDIA::EncyclopediaListClick(int index) {
  Guarded([this, index] { ShowSeasons(::ZQENCYCLOPEDIA::EncyclopediaList_Click(p_, index)); });
}

void ZQENCYCLOPEDIA::ShowSeasons(const std::vector<std::string>& list) {
  seasons_ = list;
  SeasonsIncludedList->clear();
  for (const std::string& entry : list) SeasonsIncludedList->addItem(Q(entry));
  SeasonsIncludedList->setCurrentIndex(-1);
  SeasonsIncludedList->setPlaceholderText(Q(::ZQENCYCLOPEDIA::SeasonsListText(list)));
}

void ZQENCYCLOPEDIA::SeasonsIncludedListClick(int index) {
  if (index < 0 || index >= static_cast<int>(seasons_.size())) return;
  const std::optional<std::string> years =
      ::ZQENCYCLOPEDIA::SeasonsIncludedList_Click(seasons_, seasons_[static_cast<std::size_t>(index)]);
  if (!years) return;
  StartYearText->setText(Q(*years));
  LastYearText->setText(Q(*years));
  DisplayData();
  EncyclopediaList->setFocus();
}

::ZQENCYCLOPEDIA::SearchFilter ZQENCYCLOPEDIA::Filter() const {
  ::ZQENCYCLOPEDIA::SearchFilter f;
  const auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
  f.statLine = PlayerZList->currentIndex() + 1;
  f.career = PlayerSingleCareerList->currentIndex() == 1;
  f.position = std::max(0, PositionList->currentIndex());
  f.first = text(FirstText);
  f.last = text(LastText);
  for (int k = 1; k <= 4; ++k)
    f.abbrevs[static_cast<std::size_t>(k - 1)] = text(AbbrevText[static_cast<std::size_t>(k)]);
  f.startYear = text(StartYearText);
  f.lastYear = text(LastYearText);
  f.pro = PlayerTypeCheck[0]->isChecked();
  f.college = PlayerTypeCheck[1]->isChecked();
  f.draft = PlayerTypeCheck[2]->isChecked();
  f.games = text(GText);
  f.minutes = text(Mintext);
  f.points = text(PTStext);
  f.rebounds = text(REBtext);
  f.assists = text(ASTText);
  f.turnovers = text(TOText);
  f.steals = text(STText);
  f.blocks = text(BKtext);
  f.average = text(AveText);
  f.teamReport = std::max(0, TeamReportList->currentIndex());
  f.teamTotals = TeamStatsTypeList->currentIndex() == 1;
  return f;
}

void ZQENCYCLOPEDIA::EncTabClick(int index) {
  if (index == 0 || index == 1) {
    Label2->setText(index == 0 ? "First Name" : "Team Name");
    Label4->setVisible(index == 0);
    LastText->setVisible(index == 0);
  }
  DisplayData();
}

void ZQENCYCLOPEDIA::DisplayData() {
  const int tab = EncTab->currentIndex();
  const bool search = tab == 0 || tab == 1;
  Grid->setVisible(search);
  if (!search) HeaderGrid->hide();
  for (platform::FlexGrid* grid : RecordGrid) grid->setVisible(!search);
  Guarded([this, tab, search] {
    std::optional<platform::WaitCursor> searching;
    if (search) {
      // The season searches tell that they read, in red, under the hourglass.
      RecordsFoundLabel->setText(::ZQENCYCLOPEDIA::kSearchingRecords);
      RecordsFoundLabel->setStyleSheet("color: " + platform::CssColor(::ZQENCYCLOPEDIA::kSearchingColor));
      RecordsFoundLabel->show();
      RecordsFoundLabel->repaint();
      searching.emplace();
    }
    if (tab == 0) {
      ShowResult(::ZQENCYCLOPEDIA::DisplayPlayerData(p_, Filter()));
    } else if (tab == 1) {
      ShowResult(::ZQENCYCLOPEDIA::DisplayTeamData(p_, Filter()));
    } else {
      RecordsFoundLabel->setText(::ZQENCYCLOPEDIA::kBuildingRecordBook);
      RecordsFoundLabel->setStyleSheet("color: " + platform::CssColor(0));
      RecordsFoundLabel->show();
      RecordsFoundLabel->repaint();
      platform::WaitCursor wait;
      const int n = std::clamp(MaxRecordList->currentIndex() + 1, 1, 20);
      if (tab == 2)
        ShowRecords(::ZQENCYCLOPEDIA::DisplayPlayerRecords(p_, Filter(), n), false);
      else
        ShowRecords(::ZQENCYCLOPEDIA::DisplayTeamRecords(p_, Filter(), n), true);
      RecordsFoundLabel->clear();
      RecordsFoundLabel->hide();
    }
  });
}

void ZQENCYCLOPEDIA::ShowRecords(const ::ZQENCYCLOPEDIA::RecordGrids& grids, bool team) {
  const std::array<double, 5> playerShares = {0.13, 0.575, 0.12, 0.11, 0.005};
  const std::array<double, 5> teamShares = {0.13, 0.595, 0.12, 0.09, 0.005};
  for (std::size_t g = 0; g < 3; ++g) {
    platform::FlexGrid* grid = RecordGrid[g];
    grid->ClearTexts();
    grid->SetCols(5);
    grid->SetRows(static_cast<int>(grids[g].size()));
    grid->SetTexts(grids[g]);
    // A book's heading with no heading beside it reads on across the next column.
    const bool alone = !grids[g].empty() && grids[g][0].size() > 1 && grids[g][0][1].empty();
    grid->clearSpans();
    if (alone) grid->setSpan(0, 0, 1, 2);
    // The team book heads its grids in the main command row's colour, in white; the player book in the
    // colours the window gave them.
    if (team)
      grid->SetFixedColors(platform::StoredColor(p_.shell.MainCommandColor), QColor(Qt::white));
    else
      grid->SetFixedColors(MainCurrentLabelBack(grid->palette().button().color()), Qt::black);
    grid->SetFixedRows(1);
    const double width = grid->width() * 15.0;
    for (std::size_t c = 0; c < 5; ++c)
      grid->SetColWidthTwips(static_cast<int>(c),
                             numtext::CInt(width * (team ? teamShares : playerShares)[c]));
  }
}

void ZQENCYCLOPEDIA::GridClick(int row, int col) {
  // Only a click on a heading or on the first data row sorts.
  if (row > 1 || col < 0) return;
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < Grid->Rows(); ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < Grid->Cols(); ++c) cells.push_back(Grid->TextMatrix(r, c));
    rows.push_back(std::move(cells));
  }
  GridSortOrder = ::ZQENCYCLOPEDIA::SortSearchGrid(rows, col, GridSortOrder);
  GridSortColumn = col;
  Grid->SetTexts(rows);
}

void ZQENCYCLOPEDIA::Command3Click() {
  platform::WaitCursor wait;
  const auto cells = [](const platform::FlexGrid& grid) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < grid.Rows(); ++r) {
      std::vector<std::string> row;
      for (int c = 0; c < grid.Cols(); ++c) row.push_back(grid.TextMatrix(r, c));
      rows.push_back(std::move(row));
    }
    return rows;
  };
  Guarded([&] {
    const int tab = EncTab->currentIndex();
    if (tab == 0 || tab == 1) {
      ::ZQENCYCLOPEDIA::ViewPrintPlayerStats(p_, cells(*Grid));
    } else {
      ::ZQENCYCLOPEDIA::RecordGrids grids;
      for (std::size_t g = 0; g < 3; ++g) grids[g] = cells(*RecordGrid[g]);
      ::ZQENCYCLOPEDIA::ViewPrintPlayerRecords(p_, grids);
    }
  });
}

void ZQENCYCLOPEDIA::ShowResult(const ::ZQENCYCLOPEDIA::SearchResult& result) {
  Grid->ClearTexts();
  Grid->SetRows(static_cast<int>(result.rows.size()));
  Grid->SetCols(static_cast<int>(result.widths.size()));
  Grid->SetTexts(result.rows);
  Grid->SetFixedRows(1);
  for (std::size_t c = 0; c < result.widths.size(); ++c) {
    Grid->SetColWidthTwips(static_cast<int>(c), result.widths[c]);
    Grid->setColumnHidden(static_cast<int>(c), result.widths[c] == 0);
  }
  FitGridToRows();
  RecordsFoundLabel->setText(Q(result.label));
  RecordsFoundLabel->show();
  RecordsFoundLabel->setStyleSheet("color: " + platform::CssColor(result.labelColor));
  if (result.totals.empty()) {
    HeaderGrid->hide();
    return;
  }
  HeaderGrid->ClearTexts();
  HeaderGrid->SetRows(1);
  HeaderGrid->SetCols(static_cast<int>(result.totals.size()));
  HeaderGrid->SetTexts({result.totals});
  for (std::size_t c = 0; c < result.widths.size(); ++c) {
    HeaderGrid->SetColWidthTwips(static_cast<int>(c), result.widths[c]);
    HeaderGrid->setColumnHidden(static_cast<int>(c), result.widths[c] == 0);
  }
  HeaderGrid->show();
}

// The search grid is as tall as its rows, at most 22 rows' worth and never past the room the window
// gives it; the totals strip sits directly under it.
void ZQENCYCLOPEDIA::FitGridToRows() {
  const int rows = std::min(std::max(Grid->Rows(), 1), 22);
  const int frames = 2 * Grid->frameWidth() +
                     (Grid->horizontalScrollBar()->isVisible() ? Grid->horizontalScrollBar()->height() : 0);
  const int height = std::min(Grid->rowHeight(0) * rows + frames, kGridRoom);
  Grid->setGeometry(Grid->x(), Grid->y(), Grid->width(), height);
  HeaderGrid->setGeometry(HeaderGrid->x(), Grid->y() + height, HeaderGrid->width(), HeaderGrid->height());
}

void ZQENCYCLOPEDIA::ClearFilter() {
  for (QLineEdit* box : {StartYearText, LastYearText, FirstText, LastText, GText, Mintext, PTStext, ASTText,
                         REBtext, STText, BKtext, TOText})
    box->clear();
  for (int k = 1; k <= 4; ++k) AbbrevText[static_cast<std::size_t>(k)]->clear();
}

void ZQENCYCLOPEDIA::CsvCommandClick() {
  ShowGridCsvWindow(p_, this, runModal_, *Grid);
  Activate();
}

void ShowEncyclopedia(Program& p, QWidget* owner, const ModalRunner& runModal) {
  ZQENCYCLOPEDIA* window =
      owner != nullptr ? owner->findChild<ZQENCYCLOPEDIA*>("ZQENCYCLOPEDIA", Qt::FindDirectChildrenOnly)
                       : nullptr;
  if (window == nullptr) window = new ZQENCYCLOPEDIA(p, owner);
  window->setModalRunner(runModal);
  runModal(*window, [window] { window->exec(); });
}

}  // namespace ui
