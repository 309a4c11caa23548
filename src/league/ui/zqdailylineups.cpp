#include "league/ui/zqdailylineups.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <string>

#include "cards/ui/zqplayercard.h"
#include "league/transactions/daily_lineups.h"
#include "platform/choice_controls.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "storage/records/daily_lineup_record.h"

namespace ui {

ZqDailyLineups::ZqDailyLineups(Program& p, TeamSlot slot, int team, QWidget* parent)
    : QDialog(parent), p_(p), slot_(slot), team_(team) {
  setObjectName("ZqDailyLineups");
  ShowPlayerCard = [](Program& q, TeamSlot slot, int team, QWidget* owner) {
    ui::ShowPlayerCard(q, slot, team, owner);
  };
  setWindowTitle("Daily Lineups");
  SetWindowTexture(*this, p);
  TakeOwnerIcon(*this);
  setModal(true);
  resize(800, 560);

  Calendar = new QCalendarWidget(this);
  Calendar->setObjectName("Calendar");
  Calendar->setGeometry(5, 5, 280, 200);
  connect(Calendar, &QCalendarWidget::clicked, this, [this] {
    if (isVisible()) DisplayDailyGrid();
  });
  OpponentLabel = platform::Label(this, "", 295, 5, 300);
  OpponentLabel->setObjectName("OpponentLabel");
  OpponentLabel->setTextFormat(Qt::PlainText);
  DressedLabel = platform::Label(this, "", 600, 5, 190);
  DressedLabel->setObjectName("DressedLabel");
  Label3 =
      platform::Label(this, "Click 'Today' column to change status for the day (X=available).", 295, 30, 495);
  Label3->setObjectName("Label3");
  Grid = new platform::FlexGrid(this);
  Grid->setObjectName("Grid");
  Grid->setGeometry(5, 210, 790, 300);
  connect(Grid, &platform::FlexGrid::CellPressed, this, [this](int row, int col) { Grid_Click(row, col); });

  Frame1 = platform::Frame(this, "Frame1", "Daily Lineup Tools", 295, 55, 500, 150);
  AllActiveDateCommand = platform::Button(Frame1, "AllActiveDateCommand", "All Active - Date", 5, 20, 160);
  AllInactiveDateCommand =
      platform::Button(Frame1, "AllInactiveDateCommand", "All Inactive - Date", 5, 50, 160);
  AllActiveSeasonCommand =
      platform::Button(Frame1, "AllActiveSeasonCommand", "All Active - Season", 5, 80, 160);
  AllInactiveSeasonCommand =
      platform::Button(Frame1, "AllInactiveSeasonCommand", "All Inactive - Season", 5, 110, 160);
  platform::Label(Frame1, "Inactivate Player - Season", 175, 18, 160)->setObjectName("Label1");
  InactivatePlayerList = platform::DropDown(Frame1, "InactivatePlayerList", {}, 335, 18, 160);
  platform::Label(Frame1, "Activate Player - Season", 175, 46, 160)->setObjectName("Label2");
  ActivatePlayerList = platform::DropDown(Frame1, "ActivatePlayerList", {}, 335, 46, 160);
  ActivateAdditionalPlayersCheck = platform::CheckBox(
      Frame1, "ActivateAdditionalPlayersCheck", "Allow Computer GM To Make Roster Changes", 175, 82, 320);
  UseDailyLinesIfAvailableCheck = platform::CheckBox(Frame1, "UseDailyLinesIfAvailableCheck",
                                                     "Use Daily Lineups (If Available)", 175, 110, 320);
  Command1 = platform::Button(this, "Command1", "Ok", 695, 520, 100);

  connect(AllActiveDateCommand, &QPushButton::clicked, this, [this] {
    ::ZqDailyLineups::AllActiveDate(p_, slot_, Code());
    DisplayDailyGrid();
  });
  connect(AllInactiveDateCommand, &QPushButton::clicked, this, [this] {
    ::ZqDailyLineups::AllInactiveDate(p_, slot_, Code());
    DisplayDailyGrid();
  });
  connect(AllActiveSeasonCommand, &QPushButton::clicked, this, [this] {
    if (::ZqDailyLineups::AllActiveSeason(p_, slot_)) DisplayDailyGrid();
  });
  connect(AllInactiveSeasonCommand, &QPushButton::clicked, this, [this] {
    if (::ZqDailyLineups::AllInactiveSeason(p_, slot_, team_)) DisplayDailyGrid();
  });
  connect(ActivatePlayerList, &QComboBox::activated, this, [this](int i) {
    if (i < 0 || i >= static_cast<int>(rowPlayer_.size())) return;
    ::ZqDailyLineups::ActivatePlayerSeason(p_, slot_, rowPlayer_[static_cast<std::size_t>(i)]);
    DisplayDailyGrid();
  });
  connect(InactivatePlayerList, &QComboBox::activated, this, [this](int i) {
    if (i < 0 || i >= static_cast<int>(rowPlayer_.size())) return;
    ::ZqDailyLineups::InactivatePlayerSeason(p_, slot_, RosterPlace{rowPlayer_[static_cast<std::size_t>(i)]},
                                             team_);
    DisplayDailyGrid();
  });
  connect(ActivateAdditionalPlayersCheck, &QCheckBox::clicked, this,
          [this](bool on) { ::ZqDailyLineups::SetAllowGmRosterChanges(p_, team_, on); });
  connect(Command1, &QPushButton::clicked, this, [this] {
    ::ZqDailyLineups::Ok(p_, team_, UseDailyLinesIfAvailableCheck->isChecked());
    accept();
  });
}

void ZqDailyLineups::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void ZqDailyLineups::Activate() {
  const ::ZqDailyLineups::CalendarDate date = ::ZqDailyLineups::FirstUnplayedGame(p_, slot_, team_);
  const QDate shown(date.Year > 0 ? date.Year : QDate::currentDate().year(), date.Month, date.Day);
  if (shown.isValid()) Calendar->setSelectedDate(shown);
  DisplayDailyGrid();
  UseDailyLinesIfAvailableCheck->setChecked(::ZqDailyLineups::UsesDailyLineups(p_, team_));
}

int ZqDailyLineups::Code() const {
  return DailyDateCode(p_.session.game.CurrentMonthOrder, p_.session.game.CurrentDay);
}

void ZqDailyLineups::DisplayDailyGrid() {
  const QDate date = Calendar->selectedDate();
  const ::ZqDailyLineups::GridView v =
      ::ZqDailyLineups::DisplayDailyGrid(p_, slot_, team_, date.month(), date.day());
  setWindowTitle(QString::fromStdString(v.Caption));
  ActivateAdditionalPlayersCheck->setChecked(v.AllowGmRosterChanges);
  OpponentLabel->setText(QString::fromStdString(v.Opponent));
  Grid->ClearTexts();
  Grid->SetCols(6);
  Grid->SetRows(1 + static_cast<int>(v.Rows.size()));
  Grid->SetFixedRows(1);
  for (int c = 0; c < 6; ++c) {
    Grid->SetColWidthTwips(c, ::ZqDailyLineups::kGridWidths[static_cast<std::size_t>(c)]);
    Grid->SetTextMatrix(0, c, ::ZqDailyLineups::kGridHeadings[static_cast<std::size_t>(c)]);
  }
  rowPlayer_.clear();
  for (std::size_t r = 0; r < v.Rows.size(); ++r) {
    rowPlayer_.push_back(v.Rows[r].Place);
    for (int c = 0; c < 6; ++c)
      Grid->SetTextMatrix(static_cast<int>(r) + 1, c, v.Rows[r].Cells[static_cast<std::size_t>(c)]);
  }
  DressedLabel->setText(QString::fromStdString(v.Dressed));
  AllActiveDateCommand->setText(QString::fromStdString(v.AllActiveDate));
  AllInactiveDateCommand->setText(QString::fromStdString(v.AllInactiveDate));
  for (QComboBox* list : {ActivatePlayerList, InactivatePlayerList}) {
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& entry : v.PlayerEntries) list->addItem(QString::fromStdString(entry));
    list->setCurrentIndex(-1);
  }
}

void ZqDailyLineups::Grid_Click(int row, int col) {
  if (row < 1 || row > static_cast<int>(rowPlayer_.size())) return;
  const int place = rowPlayer_[static_cast<std::size_t>(row - 1)];
  // The name column opens the player's card.
  if (col == 2) {
    p_.roster.SelectedPlayer = static_cast<std::int16_t>(place);
    if (ShowPlayerCard) ShowPlayerCard(p_, slot_, team_, this);
    DisplayDailyGrid();
    return;
  }
  if (col != 0) return;
  const std::string cell =
      ::ZqDailyLineups::ClickToday(p_, slot_, RosterPlace{place}, Code(), Grid->TextMatrix(row, 0));
  Grid->SetTextMatrix(row, 0, cell);
  DressedLabel->setText(QString::fromStdString(
      ::ZqDailyLineups::DressedText(::ZqDailyLineups::AvailableCount(p_, slot_, team_, Code()))));
}

void ShowDailyLineups(Program& p, TeamSlot slot, int team, QWidget* owner) {
  ZqDailyLineups window(p, slot, team, owner);
  window.exec();
}

}  // namespace ui
