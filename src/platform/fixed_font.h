// The font of text laid out in fixed columns: reports shown and printed, lists and panels whose figures
// stand in aligned columns.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

inline constexpr const char* kFixedColumnFamily = "Courier New";

// `family` (Courier New) with a type-writer hint, of `pointSize` points (0 or less: the size of the
// widget the font is set on) and of `weight`. Where the family resolves to a face that is not
// fixed-pitch, the system's fixed font takes its place at the same size and weight (or, where that is
// not fixed-pitch either, a fixed-pitch face the machine has), so that the columns stay aligned whatever
// fonts the machine has.
QFont FixedColumnFont(double pointSize = 0, QFont::Weight weight = QFont::Normal,
                      const QString& family = kFixedColumnFamily);

}  // namespace platform
