// The tabs drawn from the game's figures rather than from the box text: the scoring by quarter and the
// playing time by court position. They take the figures of the game in memory, or, for a box read for
// its figures only (the game logs' box view), those of the box record.
#include <algorithm>
#include <array>
#include <string>

#include "base/index.h"
#include "base/numtext.h"
#include "program/program.h"
#include "reports/graphicalbox/box_cells.h"
#include "reports/graphicalbox/box_page.h"

namespace ZQSTATREPORT {

using namespace graphicalbox;
using base::Ix;

namespace {

struct ShownFigures {
  std::array<std::array<int, 21>, 3> periodScores{};                      // (side, period 1..20)
  std::array<std::array<std::array<int, 6>, 31>, 3> playerPeriods{};      // (side, player, period 1..5)
  std::array<std::array<std::int32_t, 31>, 3> playingTime{};              // (side, player)
  std::array<std::array<std::array<std::int32_t, 6>, 31>, 3> slotTime{};  // (side, player, slot)
  std::array<std::array<std::array<int, 6>, 31>, 3> slotPoints{};
  bool slotData = false;
};

ShownFigures FiguresShown(const Program& p) {
  ShownFigures f;
  const BoxScoreRecord& box = p.session.box.BoxScores;
  const bool fromRecord = p.reports.BoxFiguresFromRecord != 0;
  f.slotData = box.PositionDataMarker == kBoxMarker;
  for (Side side : kSides) {
    const std::size_t s = Ix(SideNumber(side));
    // The box record holds ten periods a side; the game in memory holds twenty.
    for (int period = 1; period <= 20; ++period)
      f.periodScores[s][Ix(period)] =
          fromRecord ? (period <= 10 ? box.PeriodScoreTable(period, SideNumber(side)) : 0)
                     : p.session.game.PeriodScores[side][Ix(period)];
    for (int player = 1; player <= 30; ++player) {
      const std::size_t pl = Ix(player);
      for (int period = 1; period <= 5; ++period)
        f.playerPeriods[s][pl][Ix(period)] =
            fromRecord ? box.PlayerPeriodPoints(player, SideNumber(side), period)
                       : p.teamSlots.Player(side, player).PeriodPoints(period, kGameSet);
      f.playingTime[s][pl] =
          fromRecord ? box.PlayingTime(player, SideNumber(side)) : p.session.game.PlayingTime[side][pl];
      for (int slot = 1; slot <= 5; ++slot) {
        f.slotTime[s][pl][Ix(slot)] = fromRecord ? box.PositionTime(player, SideNumber(side), slot)
                                                 : p.session.flow.PeriodPlayingTime[Ix(slot)][side][pl];
        f.slotPoints[s][pl][Ix(slot)] = fromRecord ? box.PositionPointsTable(player, SideNumber(side), slot)
                                                   : p.session.booking.PointsByCourtSlot[Ix(slot)][side][pl];
      }
    }
  }
  return f;
}

}  // namespace

std::string PlayingTimeText(std::int32_t tenths) {
  const int seconds = static_cast<int>(numtext::Int(tenths / 10.0 + 0.49));
  const int minutes = seconds / 60;
  const int rest = seconds - 60 * minutes;
  return std::to_string(minutes) + ":" + (rest <= 9 ? "0" : "") + std::to_string(rest);
}

void BoxScorePlayingTime(Program& p, BoxPage& page) {
  const double W = page.W();
  const ShownFigures f = FiguresShown(p);
  BoxCell* title = NextCell(page);
  Place(*title, CellAlign::Center, 0.15 * W, "Playing Time - Points",
        Round(page.BackgroundPicture.width / 2 - 0.15 * W / 2), page.LayoutY);
  title->back = kBlack;
  title->fore = kWhite;
  if (!f.slotData) {
    page.TempLong = 1;
    BoxCell& message = page.BoxLabel[1];
    const Rect& grid = page.ScoreGrid.box;
    Place(message, CellAlign::Center, 0.5 * W, "Not available.", grid.left + grid.width / 2 - 0.25 * W, 100);
    message.back = kBlack;
    message.fore = kWhite;
    return;
  }
  const double headerTop = Round(title->box.top + 1.5 * title->box.height);
  for (Side side : kSides) {
    const std::size_t s = Ix(SideNumber(side));
    std::array<int, 6> slotTotals{};
    for (int player = 1; player <= 30; ++player)
      for (int slot = 1; slot <= 5; ++slot) slotTotals[Ix(slot)] += f.slotPoints[s][Ix(player)][Ix(slot)];
    page.LayoutX = Round(W * (0.5 * (SideNumber(side) - 1) + 0.005));
    std::array<double, 6> pointsColumn{};
    auto gapAfter = [](const BoxCell& before, double width, double share) {
      return before.box.right() + share * width;
    };
    BoxCell* cell = NextCell(page);
    Place(*cell, CellAlign::Left, 0.1 * W, " " + SideTeam(p, side).City.str(), page.LayoutX, headerTop);
    SetBoxHighlightColors(p, page, side);
    BoxCell* before = cell;
    cell = NextCell(page);
    Place(*cell, CellAlign::Right, 0.043 * W, "Min ", gapAfter(*before, 0.043 * W, 0.05), headerTop);
    SetBoxHighlightColors(p, page, side);
    for (int slot = 1; slot <= 5; ++slot) {
      before = cell;
      cell = NextCell(page);
      Place(*cell, CellAlign::Right, 0.043 * W, "", gapAfter(*before, 0.043 * W, slot == 1 ? 0.06 : 0.05),
            headerTop);
      SetBoxHighlightColors(p, page, side);
      const double timeRight = cell->box.right();
      cell = NextCell(page);
      Place(*cell, CellAlign::Right, 0.023 * W, numtext::Trim(p.settings.PositionAbbrev[Ix(slot)]) + " ",
            timeRight - 5, headerTop);
      SetBoxHighlightColors(p, page, side);
      pointsColumn[Ix(slot)] = cell->box.left;
    }
    // The players who were on court, longest first, equal times in place order.
    std::array<int, 30> order{};
    int rows = 0;
    for (int player = 1; player <= 30; ++player)
      if (f.playingTime[s][Ix(player)] > 0) order[Ix(rows++)] = player;
    std::stable_sort(order.begin(), order.begin() + rows,
                     [&](int a, int b) { return f.playingTime[s][Ix(a)] > f.playingTime[s][Ix(b)]; });
    for (int r = 0; r < rows; ++r) {
      const int player = order[Ix(r)];
      const double top = cell->box.top + 1.05 * cell->box.height;
      cell = NextCell(page);
      Place(*cell, CellAlign::Left, 0.1 * W, " " + page.BoxPlayerNames[s][Ix(player)], page.LayoutX, top);
      SetBoxHighlightColors(p, page, side);
      before = cell;
      cell = NextCell(page);
      Place(*cell, CellAlign::Right, 0.043 * W, PlayingTimeText(f.playingTime[s][Ix(player)]) + " ",
            gapAfter(*before, 0.043 * W, 0.05), top);
      for (int slot = 1; slot <= 5; ++slot) {
        const std::int32_t time = f.slotTime[s][Ix(player)][Ix(slot)];
        before = cell;
        cell = NextCell(page);
        Place(*cell, CellAlign::Right, 0.043 * W, time == 0 ? "" : PlayingTimeText(time) + " ",
              gapAfter(*before, 0.043 * W, slot == 1 ? 0.06 : 0.05), top);
        const double timeRight = cell->box.right();
        cell = NextCell(page);
        Place(*cell, CellAlign::Right, 0.023 * W,
              time == 0 ? "- " : std::to_string(f.slotPoints[s][Ix(player)][Ix(slot)]) + " ", timeRight - 5,
              top);
      }
    }
    const double totalsTop = cell->box.top + 1.05 * cell->box.height;
    for (int slot = 1; slot <= 5; ++slot) {
      cell = NextCell(page);
      Place(*cell, CellAlign::Right, 0.03 * W, std::to_string(slotTotals[Ix(slot)]) + " ",
            pointsColumn[Ix(slot)] - 0.0065 * W, totalsTop);
      SetBoxHighlightColors(p, page, side);
    }
  }
}

void BoxScoreByQuarter(Program& p, BoxPage& page) {
  const double W = page.W();
  const ShownFigures f = FiguresShown(p);
  BoxCell* title = NextCell(page);
  page.LayoutX = Round(page.BackgroundPicture.width / 2 - 0.15 * W / 2);
  Place(*title, CellAlign::Center, 0.15 * W, "Scoring By Quarter", page.LayoutX, page.LayoutY);
  title->back = kBlack;
  title->fore = kWhite;
  const bool halves = p.league.LeagueRules.PeriodsPerGame == 2;
  // Columns of periods 1..5; a game of halves puts its overtime where the four-period layout does.
  const double four[6] = {0, 0.185, 0.345, 0.505, 0.665, 0.845};
  const double two[6] = {0, 0.345, 0.505, 0, 0, 0.665};
  const int periodsPerGame = halves ? 2 : 4;
  for (Side side : kSides) {
    const std::size_t s = Ix(SideNumber(side));
    const BoxCell& last = page.BoxLabel[Ix(std::max(1, page.TempLong))];
    page.LayoutY = Round(last.box.top + 1.5 * last.box.height);
    if (side == Side::Home) {
      for (int i = 1; i <= page.TempLong; ++i)
        if (page.BoxLabel[Ix(i)].box.top > page.LayoutY) page.LayoutY = Round(page.BoxLabel[Ix(i)].box.top);
      page.LayoutY = Round(page.LayoutY + 2 * page.BoxLabel[1].box.height);
    }
    // In a game of halves every overtime goes into the one overtime column.
    for (int period = 1; period <= 5; ++period) {
      if (halves && (period == 3 || period == 4)) continue;
      // A period the side scored nothing in has no column; in a four-period game the overtime column
      // is tested on the first overtime and then heads all overtime points together.
      int points = f.periodScores[s][Ix(period)];
      if (!halves && points <= 0) continue;
      if (period == 5 || (halves && period == 3)) {
        points = 0;
        for (int q = periodsPerGame + 1; q <= 20; ++q) points += f.periodScores[s][Ix(q)];
      }
      if (points <= 0) continue;
      page.LayoutX = Round(W * (halves ? two[period] : four[period]));
      const char* words[5] = {"1st", "2nd", "3rd", "4th", "OT"};
      const std::string word = period > periodsPerGame ? "OT" : words[period - 1];
      BoxCell* heading = NextCell(page);
      Place(*heading, CellAlign::Center, 0.15 * W,
            word + ": " + SideTeam(p, side).City.trimmed() + " " + std::to_string(points), page.LayoutX,
            page.LayoutY);
      SetBoxHighlightColors(p, page, side);
      BoxCell* previous = heading;
      for (int n = 99; n >= 1; --n) {
        for (int player = 1; player <= 30; ++player) {
          if (f.playerPeriods[s][Ix(player)][Ix(period)] != n) continue;
          BoxCell* name = NextCell(page);
          Place(*name, CellAlign::Left, 0.12 * W, page.BoxPlayerNames[s][Ix(player)] + " ", page.LayoutX,
                previous->box.top + 1.05 * previous->box.height);
          BoxCell* value = NextCell(page);
          Place(*value, CellAlign::Right, 0.03 * W, std::to_string(n) + " ", name->box.right(),
                name->box.top);
          previous = value;
        }
      }
    }
  }
}

}  // namespace ZQSTATREPORT
