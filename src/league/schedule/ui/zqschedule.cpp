#include "league/schedule/ui/zqschedule.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <functional>
#include <string>

#include "base/record_file.h"
#include "cards/ui/zqcsv.h"
#include "league/schedule/played_game_box.h"
#include "league/schedule/schedule_export.h"
#include "league/schedule/schedule_files.h"
#include "league/schedule/schedule_save.h"
#include "league/schedule/ui/zqnewschedule.h"
#include "platform/fixed_font.h"
#include "platform/flex_grid.h"
#include "platform/qt_conversions.h"
#include "platform/scale_with_window.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "storage/schedule_file.h"

namespace ui {

namespace {

using platform::Q;

void Tell(Program& p, const std::string& text) { p.prompts->Message(text, text); }

}  // namespace

ZQSCHEDULE::ZQSCHEDULE(Program& p, QWidget* parent)
    : QDialog(parent), p_(p), runModal_([](QDialog& window) { window.exec(); }) {
  setObjectName("ZQSCHEDULE");
  setWindowTitle("Veltro! Ruduvadodu Schedule");
  setFont(QFont("Arial", 9));
  resize(1010, 660);
  SetWindowTexture(*this, p_);
  BuildMenus();
  BuildControls();
  setMouseTracking(true);
}

void ZQSCHEDULE::BuildMenus() {
  MenuBar = new QMenuBar(this);
  MenuBar->setObjectName("MenuBar");
  MenuBar->setGeometry(0, 0, 1010, 22);
  auto add = [this](QMenu* menu, const char* name, const char* caption, void (ZQSCHEDULE::*slot)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  TOOLSMENU = MenuBar->addMenu("Tools");
  TOOLSMENU->setObjectName("TOOLSMENU");
  ERASESCHEDULE = add(TOOLSMENU, "ERASESCHEDULE", "Erase Schedule", &ZQSCHEDULE::ERASESCHEDULE_Click);
  EditScheduleNameMenu = TOOLSMENU->addAction("Edit Schedule Name");
  EditScheduleNameMenu->setObjectName("EditScheduleNameMenu");
  connect(EditScheduleNameMenu, &QAction::triggered, this,
          [this] { NameDialog(::ZQNEWSCHEDULE::NameMode::Modify); });
  CreateNewBlanScheduleMenu = TOOLSMENU->addAction("Create New Blank Schedule");
  CreateNewBlanScheduleMenu->setObjectName("CreateNewBlanScheduleMenu");
  connect(CreateNewBlanScheduleMenu, &QAction::triggered, this,
          [this] { NameDialog(::ZQNEWSCHEDULE::NameMode::New); });
  COMPUTERGENERATESCHEDULE = add(TOOLSMENU, "COMPUTERGENERATESCHEDULE", "Computer Generate Schedule",
                                 &ZQSCHEDULE::COMPUTERGENERATESCHEDULE_Click);
  COMPUTERGENERATESCHEDULE->setEnabled(false);
  PRINTSCHEDULE = TOOLSMENU->addAction("&View/Print Schedule");
  PRINTSCHEDULE->setObjectName("PRINTSCHEDULE");
  connect(PRINTSCHEDULE, &QAction::triggered, this, [this] {
    ::ZQSCHEDULE::PRINTSCHEDULE_Click(p_);
    Activate();
  });
  ImportCsvSchedule =
      add(TOOLSMENU, "ImportCsvSchedule", "Import .csv Schedule", &ZQSCHEDULE::ImportCsvSchedule_Click);
  ImportCsvSchedule->setEnabled(false);
  ExportCsvSchedule = TOOLSMENU->addAction("Export .csv Schedule");
  ExportCsvSchedule->setObjectName("ExportCsvSchedule");
  connect(ExportCsvSchedule, &QAction::triggered, this, [this] {
    const ::ZqCsv::CsvGrid grid = ::ZQSCHEDULE::ExportCsvSchedule_Click(p_);
    ShowCsvWindow(
        p_, this, [this](QDialog& window, const std::function<void()>&) { runModal_(window); }, grid.cells,
        grid.widths);
    Activate();  // the user returns from the export's window
  });

  CoachesMenu = MenuBar->addMenu("Coaches");
  CoachesMenu->setObjectName("CoachesMenu");
  SETALLCOMPUTER = CoachesMenu->addAction("Set All Coaches Computer");
  SETALLCOMPUTER->setObjectName("SETALLCOMPUTER");
  connect(SETALLCOMPUTER, &QAction::triggered, this, [this] {
    ::ZQSCHEDULE::SetAllCoaches(p_, false);
    DisplaySked();
  });
  SETALLHUMAN = CoachesMenu->addAction("Set All Coaches Human");
  SETALLHUMAN->setObjectName("SETALLHUMAN");
  connect(SETALLHUMAN, &QAction::triggered, this, [this] {
    ::ZQSCHEDULE::SetAllCoaches(p_, true);
    DisplaySked();
  });
}

void ZQSCHEDULE::BuildControls() {
  auto label = [](const char* name, const QString& text, QWidget* parent, QRect at) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(at);
    return l;
  };
  auto button = [](const char* name, const QString& text, QWidget* parent, QRect at) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(at);
    b->setAutoDefault(false);
    return b;
  };
  auto combo = [](const char* name, QWidget* parent, QRect at) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(at);
    return c;
  };

  Grid = new platform::FlexGrid(this);
  Grid->setObjectName("Grid");
  Grid->setGeometry(8, 28, 994, 300);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);

  MonthView = new QCalendarWidget(this);
  MonthView->setObjectName("MonthView");
  MonthView->setGeometry(8, 336, 260, 200);
  MonthView->setGridVisible(false);

  Frame2 = new QGroupBox("Build Game", this);
  Frame2->setObjectName("Frame2");
  Frame2->setGeometry(276, 332, 330, 280);
  Label1 = label("Label1", "Visitor", Frame2, QRect(10, 20, 150, 18));
  Label2 = label("Label2", "Home", Frame2, QRect(170, 20, 150, 18));
  TEAMList.assign(3, nullptr);
  for (int i = 1; i <= 2; ++i) {
    auto* list = new QListWidget(Frame2);
    list->setObjectName(QString("TEAMList_%1").arg(i));
    list->setGeometry(10 + (i - 1) * 160, 40, 150, 196);
    TEAMList[static_cast<std::size_t>(i)] = list;
  }
  Command1 = button("Command1", "&Add Game", Frame2, QRect(115, 244, 100, 28));

  Frame1 = new QGroupBox("View Schedule", this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(614, 332, 388, 280);
  SkedTeamList = combo("SkedTeamList", Frame1, QRect(10, 20, 220, 24));
  PrintCommand = button("PrintCommand", "Print", Frame1, QRect(290, 18, 88, 26));
  Label4 = label("Label4", "", Frame1, QRect(10, 48, 368, 18));
  BoxList = new QListWidget(Frame1);
  BoxList->setObjectName("BoxList");
  BoxList->setGeometry(10, 68, 368, 204);
  BoxList->setFont(platform::FixedColumnFont(9));

  Label3 = label("Label3", "Favorite Team - Human Coached", this, QRect(8, 540, 260, 18));
  FavoriteTeamList = combo("FavoriteTeamList", this, QRect(8, 560, 260, 24));
  ScheduleFileList = combo("ScheduleFileList", this, QRect(8, 592, 260, 24));
  ScheduleFileLabel = label("ScheduleFileLabel", "", this, QRect(8, 620, 260, 18));
  SAVECommand = button("SAVECommand", "&Save", this, QRect(776, 620, 110, 32));
  CANCELCOMMAND = button("CANCELCOMMAND", "&Cancel", this, QRect(892, 620, 110, 32));
  Combo1 = combo("Combo1", this, QRect(0, 0, 0, 0));
  Combo1->hide();

  connect(MonthView, &QCalendarWidget::selectionChanged, this, &ZQSCHEDULE::MonthView_SelectionChanged);
  connect(Grid, &platform::FlexGrid::CellPressed, this, &ZQSCHEDULE::Grid_Click);
  connect(Command1, &QPushButton::clicked, this, &ZQSCHEDULE::Command1_Click);
  connect(SkedTeamList, QOverload<int>::of(&QComboBox::activated), this, &ZQSCHEDULE::SkedTeamList_Click);
  connect(BoxList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { BoxList_DblClick(BoxList->row(item)); });
  connect(FavoriteTeamList, QOverload<int>::of(&QComboBox::activated), this,
          &ZQSCHEDULE::FavoriteTeamList_Click);
  connect(ScheduleFileList, QOverload<int>::of(&QComboBox::activated), this,
          &ZQSCHEDULE::ScheduleFileList_Click);
  connect(PrintCommand, &QPushButton::clicked, this, &ZQSCHEDULE::PrintCommand_Click);
  connect(SAVECommand, &QPushButton::clicked, this, &ZQSCHEDULE::SAVECommand_Click);
  connect(CANCELCOMMAND, &QPushButton::clicked, this, &QDialog::reject);

  // The mouse moving anywhere over the window ends a date pick by focusing the visitor list.
  for (QWidget* w : findChildren<QWidget*>()) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
}

int ZQSCHEDULE::ShowModal() { return exec(); }

void ZQSCHEDULE::setGeneratorWindow(WindowHook hook) {
  generatorWindow_ = std::move(hook);
  COMPUTERGENERATESCHEDULE->setEnabled(static_cast<bool>(generatorWindow_));
}

void ZQSCHEDULE::setImportWindow(WindowHook hook) {
  importWindow_ = std::move(hook);
  ImportCsvSchedule->setEnabled(static_cast<bool>(importWindow_));
}

void ZQSCHEDULE::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  Activate();
  if (!ReSize2) ReSize2 = new platform::ScaleWithWindow(this);
}

bool ZQSCHEDULE::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && s_.FocusPending) {
    s_.FocusPending = false;
    TEAMList[1]->setFocus();
  }
  return QDialog::eventFilter(watched, event);
}

void ZQSCHEDULE::Activate() {
  Label4->clear();
  TakeOwnerIcon(*this);
  UpdateScheduleLists();
  BuildTeamLists();
  DisplaySked();
}

void ZQSCHEDULE::ShowTeamGames() {
  const ::ZQSCHEDULE::TeamGamesView view = ::ZQSCHEDULE::TeamGames(p_, s_);
  BoxList->clear();
  for (const std::string& line : view.lines) BoxList->addItem(Q(line));
  Label4->setText(Q(view.label));
  for (int i = 0; i < s_.TeamListCount; ++i) {
    if (s_.TeamOrder[static_cast<std::size_t>(i + 1)] == s_.ListedTeam) SkedTeamList->setCurrentIndex(i);
  }
}

void ZQSCHEDULE::UpdateScheduleLists() {
  ::ZQSCHEDULE::FileListView view;
  try {
    view = ::ZQSCHEDULE::UpdateScheduleLists(p_);
  } catch (const base::FileError& e) {
    Tell(p_, std::string("The schedule could not be read: ") + e.what());
    view.files = ::ZQSCHEDULE::ScheduleFileNames(p_);
    view.text = p_.league.LeagueRules.ScheduleFile.trimmed();
  }
  {
    const QSignalBlocker blocker(ScheduleFileList);
    ScheduleFileList->clear();
    for (const std::string& name : view.files) ScheduleFileList->addItem(Q(name));
    ScheduleFileList->setEnabled(view.enabled);
    ScheduleFileList->setEditable(true);
    ScheduleFileList->setEditText(Q(view.text));
    ScheduleFileList->setEditable(false);
    const int at = ScheduleFileList->findText(Q(view.text), Qt::MatchFixedString);
    if (at >= 0) ScheduleFileList->setCurrentIndex(at);
  }
  ScheduleFileLabel->setText(Q(view.label));
  ShowSelectedDate();
}

void ZQSCHEDULE::BuildTeamLists() {
  const std::vector<std::string> names = ::ZQSCHEDULE::BuildTeamLists(p_, s_);
  QStringList items;
  for (const std::string& name : names) items << Q(name);
  SkedTeamList->clear();
  FavoriteTeamList->clear();
  SkedTeamList->addItems(items);
  FavoriteTeamList->addItems(items);
  SkedTeamList->setCurrentIndex(-1);
  FavoriteTeamList->setCurrentIndex(-1);
  for (int i = 1; i <= 2; ++i) {
    TEAMList[static_cast<std::size_t>(i)]->clear();
    TEAMList[static_cast<std::size_t>(i)]->addItems(items);
  }
}

void ZQSCHEDULE::DisplaySked() {
  const auto rows = ::ZQSCHEDULE::DisplaySked(p_, s_);
  Grid->clear();
  Grid->SetRows(static_cast<int>(rows.size()));
  Grid->SetCols(::ZQSCHEDULE::kGridColumns);
  Grid->SetFixedRows(1);
  const int widths[] = {0, 1900, 300, 1900, 300, 1200, 1200, 1200, 3000};
  for (int c = 1; c < ::ZQSCHEDULE::kGridColumns; ++c) Grid->SetColWidthTwips(c, widths[c]);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < ::ZQSCHEDULE::kGridColumns; ++c)
      Grid->SetTextMatrix(static_cast<int>(r), c, rows[r][static_cast<std::size_t>(c)]);
  }
  ShowSelectedDate();
}

void ZQSCHEDULE::ShowSelectedDate() {
  const QSignalBlocker blocker(MonthView);
  const GameState& date = p_.session.game;
  const int month = date.CurrentMonthOrder >= 1 && date.CurrentMonthOrder <= 12 ? date.CurrentMonthOrder : 10;
  int year = ::ZQSCHEDULE::CalendarYear(p_, month).value_or(MonthView->selectedDate().year());
  const QDate first(year, month, 1);
  const int day = std::clamp(static_cast<int>(date.CurrentDay), 1, first.daysInMonth());
  MonthView->setSelectedDate(QDate(year, month, day));
}

void ZQSCHEDULE::MonthView_SelectionChanged() {
  if (!isVisible()) return;
  const QDate date = MonthView->selectedDate();
  ::ZQSCHEDULE::UpdateCalendarDates(p_, s_, date.month(), date.day());
  DisplaySked();
}

void ZQSCHEDULE::Grid_Click(int row, int column) {
  switch (::ZQSCHEDULE::Grid_Click(p_, s_, row, column)) {
    case ::ZQSCHEDULE::GridAction::Redraw:
      DisplaySked();
      break;
    case ::ZQSCHEDULE::GridAction::BoxReport:
      ShowBox(p_.session.game.CurrentGame);
      break;
    case ::ZQSCHEDULE::GridAction::Nothing:
      break;
  }
}

void ZQSCHEDULE::ShowBox(int game) {
  if (::ZQSCHEDULE::ShowPlayedGameBox(p_, game, ::ZQSCHEDULE::BoxClock::Editor, true)) Activate();
}

void ZQSCHEDULE::Command1_Click() {
  if (::ZQSCHEDULE::AddGame(p_, s_, TEAMList[1]->currentRow(), TEAMList[2]->currentRow())) DisplaySked();
}

void ZQSCHEDULE::SkedTeamList_Click(int index) {
  ::ZQSCHEDULE::SkedTeamList_Click(p_, s_, index);
  ShowTeamGames();
}

void ZQSCHEDULE::BoxList_DblClick(int line) {
  if (line < 0 || line + 1 >= static_cast<int>(s_.BoxGames.size())) return;
  ShowBox(s_.BoxGames[static_cast<std::size_t>(line + 1)]);
}

void ZQSCHEDULE::FavoriteTeamList_Click(int index) {
  ::ZQSCHEDULE::FavoriteTeamList_Click(p_, s_, index);
  DisplaySked();
}

void ZQSCHEDULE::ScheduleFileList_Click(int index) {
  if (index < 0) return;
  if (::ZQSCHEDULE::ChooseScheduleFile(p_, ScheduleFileList->itemText(index).toStdString())) {
    UpdateScheduleLists();
    DisplaySked();
    // Kept (e): the team's game list left from the old schedule would show its games and open wrong boxes.
    ShowTeamGames();
  }
}

void ZQSCHEDULE::ERASESCHEDULE_Click() {
  try {
    ::ZQSCHEDULE::EraseSchedule(p_);
  } catch (const base::FileError& e) {
    Tell(p_, std::string("The schedule could not be erased: ") + e.what());
  }
  DisplaySked();
  // Kept (e): the team's game list left as it was would show erased games and open other games' boxes.
  ShowTeamGames();
}

void ZQSCHEDULE::NameDialog(::ZQNEWSCHEDULE::NameMode mode) {
  p_.league.ScheduleFileName = p_.league.LeagueRules.ScheduleFile.trimmed();
  ui::ZQNEWSCHEDULE dialog(p_, mode, this);
  runModal_(dialog);
  Activate();
}

// The generator works from the schedule file: the games in memory are saved plainly first, and the
// schedule it leaves is read back.
void ZQSCHEDULE::COMPUTERGENERATESCHEDULE_Click() {
  if (!generatorWindow_) return;
  try {
    ZQLOAD::SaveSchedule(p_);
  } catch (const base::FileError& e) {
    Tell(p_, std::string("The schedule could not be saved: ") + e.what());
    return;
  }
  generatorWindow_(p_, this);
  try {
    ZQLOAD::LoadSchedule(p_);
  } catch (const base::FileError& e) {
    Tell(p_, std::string("The schedule could not be read: ") + e.what());
  }
  DisplaySked();
  Activate();  // the user returns from the generator window
}

void ZQSCHEDULE::ImportCsvSchedule_Click() {
  if (!importWindow_) return;
  importWindow_(p_, this);
  DisplaySked();
  Activate();  // the user returns from the import window
}

void ZQSCHEDULE::PrintCommand_Click() {
  // Each line is selected in turn as it is written, so the last one stays selected.
  std::vector<std::string> lines;
  for (int i = 0; i < BoxList->count(); ++i) {
    BoxList->setCurrentRow(i);
    lines.push_back(BoxList->item(i)->text().toStdString());
  }
  if (lines.empty()) {
    QApplication::beep();
    return;
  }
  if (::ZQSCHEDULE::PrintCommand_Click(p_, lines)) Activate();
}

void ZQSCHEDULE::SAVECommand_Click() {
  try {
    ::ZQSCHEDULE::UnloadSortedSchedule(p_);
  } catch (const base::FileError& e) {
    Tell(p_, std::string("The schedule could not be saved: ") + e.what());
    return;
  }
  accept();
}

}  // namespace ui
