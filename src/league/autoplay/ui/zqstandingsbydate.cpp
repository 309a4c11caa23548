#include "league/autoplay/ui/zqstandingsbydate.h"

#include <QCalendarWidget>
#include <QDate>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <exception>

#include "dashboard/news_standings.h"
#include "platform/flex_grid.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "reports/league/standings.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {
using platform::Q;
}  // namespace

ZqStandingsByDate::ZqStandingsByDate(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqStandingsByDate");
  setWindowTitle("Standings By Date");
  setFont(QFont("Arial", 9));
  resize(760, 520);
  TakeOwnerIcon(*this);
  MonthView = new QCalendarWidget(this);
  MonthView->setObjectName("MonthView");
  MonthView->setGeometry(8, 8, 260, 190);
  MonthView->setToolTip("Double-click date to view standings on date selected.");
  MonthView->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  connect(MonthView, &QCalendarWidget::activated, this,
          [this](QDate d) { MonthView_DateDblClick(d.month(), d.day()); });
  MonthList = new QListWidget(this);
  MonthList->setObjectName("MonthList");
  MonthList->setGeometry(8, 206, 260, 226);
  MonthList->setToolTip("Double-click month to view records by month.");
  for (int order = 1; order <= 12; ++order)
    MonthList->addItem(Q(p_.phrases.MonthNames[static_cast<std::size_t>(order)]));
  connect(MonthList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { MonthList_DblClick(MonthList->row(item)); });
  Command2 = new QPushButton("Cancel", this);
  Command2->setObjectName("Command2");
  Command2->setGeometry(8, 440, 260, 30);
  connect(Command2, &QPushButton::clicked, this, &QDialog::hide);
  ShownLabel = new QLabel(this);
  ShownLabel->setObjectName("ShownLabel");
  ShownLabel->setTextFormat(Qt::PlainText);
  ShownLabel->setGeometry(280, 8, 470, 20);
  StandingsGrid = new platform::FlexGrid(this);
  StandingsGrid->setObjectName("StandingsGrid");
  StandingsGrid->setGeometry(280, 30, 470, 480);
  StandingsGrid->SetCols(::ZqStandingsByDate::kByDateColumns);
  StandingsGrid->SetRows(1);
  StandingsGrid->SetFixedRows(1);
  const int widths[] = {2400, 600, 600, 900, 600, 900, 900};
  for (int c = 0; c < ::ZqStandingsByDate::kByDateColumns; ++c) {
    StandingsGrid->SetColWidthTwips(c, widths[c]);
    StandingsGrid->SetTextMatrix(0, c, ::ZqStandingsByDate::kByDateHeadings[static_cast<std::size_t>(c)]);
  }
}

void ZqStandingsByDate::Activate() {
  int year = 2019;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& team = p_.league.Teams.at(static_cast<std::size_t>(t));
    if (team.InUse != 1) continue;
    if (team.SeasonYear > 1851 && team.SeasonYear < 2099) year = team.SeasonYear;
    break;
  }
  const QDate shown = MonthView->selectedDate();
  MonthView->setSelectedDate(
      QDate(year, shown.month(), std::min(shown.day(), QDate(year, shown.month(), 1).daysInMonth())));
}

int ZqStandingsByDate::ShowModal() {
  Activate();
  return exec();
}

void ZqStandingsByDate::MonthView_DateDblClick(int month, int day) {
  auto table = ::ZqStandingsByDate::BuildForCalendarDate(p_, month, day);
  if (!table) return;
  Show(*table, Q(p_.phrases.MonthNames[static_cast<std::size_t>(month >= 9 ? month - 8 : month + 4)]) + " " +
                   QString::number(day));
}

void ZqStandingsByDate::MonthList_DblClick(int index) {
  if (index < 0 || index > 11) return;
  const int month = ::ZqStandingsByDate::MonthOfListIndex(index);
  Show(::ZqStandingsByDate::BuildStandingsByDate(p_, ::ZqStandingsByDate::ByDateMode::Month, month, 0),
       "All of " + Q(p_.phrases.MonthNames[static_cast<std::size_t>(index + 1)]));
}

void ZqStandingsByDate::Show(const ::ZqStandingsByDate::StandingsByDateTable& table, const QString& caption) {
  const auto rows = ::ZqStandingsByDate::StandingsByDateRows(p_, table);
  StandingsGrid->SetRows(static_cast<int>(rows.size()) + 1);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < ::ZqStandingsByDate::kByDateColumns; ++c)
      StandingsGrid->SetTextMatrix(r + 1, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  ShownLabel->setText(caption);
  table_ = table;
  // The league standings report of the recounted records, without the splits a date cannot give.
  try {
    ::ZQLEAGUEREPORTS::DisplayStandingsByDate(p_, table);
  } catch (const std::exception& e) {
    p_.prompts->Message(e.what(), "Standings By Date");
  }
  // The main window's dashboard shows the same standings until it is painted next.
  ::ZQMAINMENU::ShowDatedStandings(p_, table);
}

}  // namespace ui
