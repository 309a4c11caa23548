#include "gamescreen/ui/compact_grid.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>

#include "platform/flex_grid.h"

namespace ui {

void UseCompactGrid(platform::FlexGrid& grid) {
  QFont font = grid.font();
  font.setPointSizeF(8.25);
  grid.setFont(font);
  grid.setTextElideMode(Qt::ElideNone);
  grid.setWordWrap(false);
  const int line = QFontMetrics(font).height() + 4;
  grid.verticalHeader()->setMinimumSectionSize(1);
  grid.verticalHeader()->setDefaultSectionSize(line);
}

}  // namespace ui
