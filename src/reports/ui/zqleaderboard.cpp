#include "reports/ui/zqleaderboard.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/choice_controls.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "platform/wait_cursor.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"

namespace ui {

namespace board = ::ZQLEADERBOARD;

ZQLEADERBOARD::ZQLEADERBOARD(Program& p, const LeaderBoardsState& tables, QWidget* parent)
    : QDialog(parent), p_(p), tables_(tables) {
  setObjectName("ZQLEADERBOARD");
  setWindowTitle("Veltro! Ruduvadodu Leader Boards");
  BuildControls();
  SetWindowTexture(*this, p_);
  board::Load(p_, model_);
  settingUp_ = true;
  TeamList->clear();
  for (const std::string& item : model_.TeamItems) TeamList->addItem(platform::Q(item));
  FillReportList();
  KeyList->clear();
  for (const std::string& item : model_.KeyItems) KeyList->addItem(platform::Q(item));
  KeyList->setCurrentIndex(0);
  MainDisplay->setCurrentIndex(model_.MainDisplay);
  MainList->setCurrentIndex(model_.MainList);
  settingUp_ = false;
  Redraw();
}

void ZQLEADERBOARD::FillReportList() {
  const QSignalBlocker quiet(ReportList);
  ReportList->clear();
  for (const std::string& item : model_.ReportItems) ReportList->addItem(platform::Q(item));
}

void ZQLEADERBOARD::BuildControls() {
  resize(900, 600);
  Frame2 = platform::Frame(this, "Frame2", "Current Leader Report:", 8, 8, 884, 130);
  platform::Label(this, "Current Report", 16, 30, 120)->setObjectName("Label7");
  ReportList = platform::DropDown(this, "ReportList", {}, 140, 30, 220);
  ReportText = new QLineEdit(this);
  ReportText->setObjectName("ReportText");
  ReportText->setGeometry(370, 30, 200, 22);
  platform::Label(this, "Primary Leader", 16, 60, 120)->setObjectName("Label5");
  std::vector<std::string> categories(std::begin(board::kPrimaryCategories),
                                      std::end(board::kPrimaryCategories));
  MainDisplay = platform::DropDown(this, "MainDisplay", categories, 140, 60, 220);
  std::vector<std::string> lengths{"None"};
  for (int k = 1; k <= 10; ++k) lengths.push_back("Top " + std::to_string(5 * k));
  platform::Label(this, "Primary Display", 16, 88, 120)->setObjectName("Label6");
  MainList = platform::DropDown(this, "MainList", lengths, 140, 88, 220);
  platform::Label(this, "Secondary Display", 370, 88, 120)->setObjectName("Label1");
  SubList = platform::DropDown(this, "SubList", lengths, 490, 88, 120);
  platform::Label(this, "Statistic", 630, 24, 100)->setObjectName("Label2");
  Zlist = new QListWidget(this);
  Zlist->setObjectName("Zlist");
  Zlist->setGeometry(630, 44, 110, 44);
  Zlist->addItems({"Real Stats", "Replay Stats"});
  platform::Label(this, "Teams", 750, 24, 100)->setObjectName("Label3");
  TeamList = new QListWidget(this);
  TeamList->setObjectName("TeamList");
  TeamList->setGeometry(750, 44, 134, 88);

  QGroupBox* frame3 = platform::Frame(this, "Frame3", "Key Statistic", 8, 142, 884, 60);
  (void)frame3;
  KeyList = platform::DropDown(this, "KeyList", {}, 16, 164, 260);
  platform::Label(this, "Click grid to enter key statistic onto the leader board.", 290, 164, 400)
      ->setObjectName("Label4");
  platform::DropDown(this, "Combo1", {}, 700, 164, 180);  // no code fills or reads it
  platform::Label(this, "Secondary Leaders", 8, 206, 200)->setObjectName("Label8");
  LeaderGrid = new platform::FlexGrid(this);
  LeaderGrid->setObjectName("LeaderGrid");
  LeaderGrid->setGeometry(8, 228, 740, 364);
  LeaderGrid->SetRows(16);
  LeaderGrid->SetCols(4);
  LeaderGrid->SetFixedRows(1);
  LeaderGrid->SetFixedCols(1);
  LeaderGrid->viewport()->installEventFilter(this);

  QGroupBox* frame1 = platform::Frame(this, "Frame1", "", 754, 220, 142, 112);
  Command1 = platform::Button(frame1, "Command1", "&Clear Grid", 6, 8, 130);
  BuildViewCommand = platform::Button(frame1, "BuildViewCommand", "&Build/View Report", 6, 42, 130);
  Command2 = platform::Button(frame1, "Command2", "E&xit", 6, 76, 130);
  // The window's decoration picture; the program ships none, so it stays empty.
  auto* image2 = new QLabel(this);
  image2->setObjectName("Image2");
  image2->setGeometry(760, 340, 120, 90);
  // No button is the default one: Return in the name box presses none.
  for (QPushButton* button : {Command1, BuildViewCommand, Command2}) button->setAutoDefault(false);

  connect(ReportList, &QComboBox::currentIndexChanged, this, [this](int entry) {
    if (settingUp_) return;
    board::ChooseReport(p_, model_, entry);
    Redraw();
  });
  // The name is taken when the box loses the focus to another control, whether or not it changed.
  ReportText->installEventFilter(this);
  connect(KeyList, &QComboBox::currentIndexChanged, this, [this](int entry) {
    if (!settingUp_) board::ChooseKeyStat(p_, model_, entry);
  });
  connect(MainDisplay, &QComboBox::currentIndexChanged, this, [this](int entry) {
    if (!settingUp_) board::ChooseMainDisplay(p_, model_, entry);
  });
  connect(MainList, &QComboBox::currentIndexChanged, this, [this](int entry) {
    if (!settingUp_) board::ChooseMainList(p_, model_, entry);
  });
  connect(SubList, &QComboBox::currentIndexChanged, this, [this](int entry) {
    if (!settingUp_) board::ChooseSubList(p_, model_, entry);
  });
  connect(Zlist, &QListWidget::currentRowChanged, this, [this](int entry) {
    if (!settingUp_) board::ChooseStatistics(p_, model_, entry);
  });
  connect(TeamList, &QListWidget::currentRowChanged, this, [this](int entry) {
    if (!settingUp_) board::ChooseTeams(p_, model_, entry);
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    board::ClearGrid(p_, model_);
    Redraw();
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    board::Exit(p_);
    hide();
  });
  connect(BuildViewCommand, &QPushButton::clicked, this, [this] {
    bool built = false;
    {
      platform::WaitCursor wait;
      built = board::BuildViewReport(p_, tables_, model_);
    }
    if (!built) return;
    ::ZQMAINMENU::StatReportXXX(p_);
    // The report viewer is a window of the program shown over this one: when it closes, this window
    // becomes active again and runs its activation.
    if (reports::ReportOutputCode(p_, ReportKind::Leaders) == 0) Activate();
  });
}

bool ZQLEADERBOARD::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ReportText && event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      board::RenameReport(p_, model_, ReportText->text().toStdString());
      FillReportList();
      Redraw();
    }
    return false;
  }
  if (watched == LeaderGrid->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex cell = LeaderGrid->indexAt(mouse->position().toPoint());
    const board::CellButton button = mouse->button() == Qt::LeftButton    ? board::CellButton::Left
                                     : mouse->button() == Qt::RightButton ? board::CellButton::Right
                                                                          : board::CellButton::Other;
    board::PressCell(p_, model_, cell.isValid() ? cell.row() : -1, cell.isValid() ? cell.column() : -1,
                     button);
    Redraw();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ZQLEADERBOARD::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void ZQLEADERBOARD::Activate() {
  TakeOwnerIcon(*this);
  board::Activate(p_, model_);
  Redraw();
}

void ZQLEADERBOARD::Redraw() {
  settingUp_ = true;
  LeaderGrid->SetColWidthTwips(0, 1000);
  for (int c = 1; c <= 3; ++c) LeaderGrid->SetColWidthTwips(c, 2000);
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 4; ++c)
      LeaderGrid->SetTextMatrix(r, c, model_.Grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  Frame2->setTitle(platform::Q(model_.Frame2Caption));
  if (!ReportText->hasFocus()) ReportText->setText(platform::Q(model_.ReportText));
  ReportList->setCurrentIndex(model_.ReportNumber - 1);
  SubList->setCurrentIndex(model_.SubList);
  Zlist->setCurrentRow(model_.StatChoice - 1);
  TeamList->setCurrentRow(model_.TeamChoice);
  settingUp_ = false;
}

}  // namespace ui
