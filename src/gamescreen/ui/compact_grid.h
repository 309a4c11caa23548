// The look of the set-up, bench and strategy windows' grids, whose columns are only a few characters
// wide: a small font, rows one text line high, and texts cut at the cell's edge rather than shortened
// with dots, so that a narrow column still shows the start of its text.
#pragma once

namespace platform {
class FlexGrid;
}

namespace ui {

void UseCompactGrid(platform::FlexGrid& grid);

}  // namespace ui
