#include "league/autoplay/ui/zqstandingsbydate.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDate>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <exception>

#include "dashboard/news_standings.h"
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
  resize(276, 478);
  setMouseTracking(true);
  TakeOwnerIcon(*this);
  MonthView = new QCalendarWidget(this);
  MonthView->setObjectName("MonthView");
  MonthView->setGeometry(8, 8, 260, 190);
  MonthView->setToolTip("Double-click date to view standings on date selected.");
  MonthView->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  connect(MonthView, &QCalendarWidget::activated, this,
          [this](QDate d) { MonthView_DateDblClick(d.month(), d.day()); });
  if (auto* days = MonthView->findChild<QAbstractItemView*>()) days->installEventFilter(this);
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
  connect(Command2, &QPushButton::clicked, this, [this] {
    ByDateFocusPending = false;
    hide();
  });
}

void ZqStandingsByDate::mouseMoveEvent(QMouseEvent* event) {
  QDialog::mouseMoveEvent(event);
  if (!ByDateFocusPending) return;
  ByDateFocusPending = false;
  Command2->setFocus();
}

bool ZqStandingsByDate::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool ZqStandingsByDate::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Activate();
  return QDialog::event(event);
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
  ByDateFocusPending = true;
  auto table = ::ZqStandingsByDate::BuildForCalendarDate(p_, month, day);
  if (!table) return;
  Show(*table);
}

void ZqStandingsByDate::MonthList_DblClick(int index) {
  if (index < 0 || index > 11) return;
  const int month = ::ZqStandingsByDate::MonthOfListIndex(index);
  Show(::ZqStandingsByDate::BuildStandingsByDate(p_, ::ZqStandingsByDate::ByDateMode::Month, month, 0));
}

void ZqStandingsByDate::Show(const ::ZqStandingsByDate::StandingsByDateTable& table) {
  table_ = table;
  // The league standings report of the recounted records, without the splits a date cannot give.
  // Kept (a): a report file that cannot be written would end the program; the error is told instead.
  try {
    ::ZQLEAGUEREPORTS::DisplayStandingsByDate(p_, table);
  } catch (const std::exception& e) {
    p_.prompts->Message(e.what(), "Standings By Date");
  }
  // The main window's dashboard shows the same standings until it is painted next.
  ::ZQMAINMENU::ShowDatedStandings(p_, table);
}

}  // namespace ui
