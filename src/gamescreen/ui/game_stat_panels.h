// The game screen's statistics panels as the user sees them: the label column over each side's box
// grid, the game statistics comparison, the lineup ratings and team analysis grids on their tabs and
// the score ticker, each redrawn from the views the panels' logic builds.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "gamescreen/panels/stat_label_panel.h"
#include "gamescreen/panels/stat_panels.h"
#include "program/game_tables.h"
#include "program/side.h"

class QFrame;
class QLabel;
class QScrollBar;
class QSize;
class QTabWidget;
class QWidget;

namespace platform {
class FlexGrid;
}

namespace ui {

class GameStatPanels {
 public:
  // `form` holds the label columns; the tabs hold the comparison, grids and ticker.
  GameStatPanels(QWidget* form, QTabWidget* tabs);

  void ApplyLabelPanel(const ZqGameDisplay::StatLabelPanelView& v);
  void ApplyPanels(const ZqGameDisplay::StatPanelsView& v);
  // The tab pages' sizes the panels' logic lays out in.
  void FillMeasures(ZqGameDisplay::StatPanelMeasures& m) const;

  // The shown labels of a side's column, from its heading on.
  std::vector<QLabel*> SideLabels(Side side) const;
  // A click on a side's statistics label, counted from its heading (0).
  std::function<void(Side side, int label)> StatLabelClicked;
  // The ticker's scroll bar moved: the panels are to be redrawn.
  std::function<void()> TickerScrolled;
  std::array<QLabel*, 61> Glab{};              // the comparison, by element 1..60
  BySide<platform::FlexGrid*> LineupGrid{};    // "Players" tab, by side
  BySide<QLabel*> AnalysisLabel{};             // "Teams" tab, by side
  BySide<platform::FlexGrid*> AnalysisGrid{};  // "Teams" tab, by side
  QLabel* TickerNotAvailableLabel = nullptr;   // "Not Available", under the picture
  QFrame* TickerPicture = nullptr;
  QScrollBar* TickerScroll = nullptr;
  std::vector<QLabel*> TickerLabel;

 private:
  QLabel* StatLabel(Side side, std::size_t i);
  QSize PageSize() const;
  // A place on a tab's page from its design in twips, scaled as the tab control is from its design size.
  ZqGameDisplay::Rect OnPage(const ZqGameDisplay::Rect& design) const;

  QWidget* form_;
  QTabWidget* tabs_;
  BySide<std::vector<QLabel*>> statLabels_{};  // by side: every label made so far
  BySide<std::size_t> shown_{};                // by side: how many of them are shown
  BySide<QLabel*> record_{};
};

}  // namespace ui
