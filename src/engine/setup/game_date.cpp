#include "engine/setup/game_date.h"

#include <cstdint>

#include "program/program.h"

namespace setup {

namespace {

std::int16_t DateValue(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

void ClearGameDay(Program& p) { p.session.game.CurrentDay = 0; }

void SetGameDate(Program& p, int calendarMonth, int day, int monthOrder) {
  GameState& g = p.session.game;
  g.CurrentMonth = DateValue(calendarMonth);
  g.CurrentDay = DateValue(day);
  g.CurrentMonthOrder = DateValue(monthOrder);
}

void SetGameMonthFromCalendar(Program& p, int calendarMonth) {
  GameState& g = p.session.game;
  g.CurrentMonth = DateValue(calendarMonth);
  if (calendarMonth >= 1 && calendarMonth <= 8) g.CurrentMonthOrder = DateValue(calendarMonth + 4);
  if (calendarMonth >= 9 && calendarMonth <= 12) g.CurrentMonthOrder = DateValue(calendarMonth - 8);
}

void SetGameMonth(Program& p, int monthOrder, int calendarMonth) {
  GameState& g = p.session.game;
  g.CurrentMonthOrder = DateValue(monthOrder);
  g.CurrentMonth = DateValue(calendarMonth);
}

void SetGameDay(Program& p, int monthOrder, int day) {
  GameState& g = p.session.game;
  g.CurrentMonthOrder = DateValue(monthOrder);
  g.CurrentDay = DateValue(day);
}

void SetGameMonthOrder(Program& p, int monthOrder) {
  p.session.game.CurrentMonthOrder = DateValue(monthOrder);
}

void SetGameYear(Program& p, int year) { p.session.game.CurrentYear = DateValue(year); }

void SetPlayoffGameDate(Program& p, int year, int monthOrder, int calendarMonth, int day) {
  GameState& g = p.session.game;
  g.CurrentYear = DateValue(year);
  g.CurrentMonthOrder = DateValue(monthOrder);
  if (calendarMonth != 0) g.CurrentMonth = DateValue(calendarMonth);
  g.CurrentDay = DateValue(day);
}

}  // namespace setup
