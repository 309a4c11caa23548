// The window "Standings By Date": the standings as they stood on a date double-clicked in the calendar,
// or the records won and lost in a month double-clicked in the list, recounted from the results into a
// table of their own and shown by the league standings report and the main window's dashboard. The
// loaded teams and the team file are not touched.
#pragma once

#include <QDialog>
#include <optional>

#include "league/autoplay/standings_by_date.h"

class QCalendarWidget;
class QEvent;
class QListWidget;
class QMouseEvent;
class QPushButton;
struct Program;

namespace ui {

class ZqStandingsByDate : public QDialog {
  Q_OBJECT
 public:
  explicit ZqStandingsByDate(Program& p, QWidget* parent = nullptr);

  // The calendar's year: 2019, or the season year of the lowest-numbered team in use between 1851 and 2099.
  void Activate();
  int ShowModal();

  // The double-clicks: a calendar date, a month of the list (0 September .. 11 August).
  void MonthView_DateDblClick(int month, int day);
  void MonthList_DblClick(int index);
  const std::optional<::ZqStandingsByDate::StandingsByDateTable>& Table() const { return table_; }

  QCalendarWidget* MonthView = nullptr;
  QListWidget* MonthList = nullptr;
  QPushButton* Command2 = nullptr;

 protected:
  // After a date was double-clicked, the first move of the mouse over the window takes the focus to Cancel.
  void mouseMoveEvent(QMouseEvent* event) override;
  // Each time the window becomes active (after the report it showed, too) the calendar takes the year.
  bool event(QEvent* event) override;
  // A date is chosen by a double click alone: Enter on the calendar chooses nothing.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(const ::ZqStandingsByDate::StandingsByDateTable& table);

  Program& p_;
  std::optional<::ZqStandingsByDate::StandingsByDateTable> table_;
  bool ByDateFocusPending = false;
};

}  // namespace ui
