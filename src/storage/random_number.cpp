#include "storage/random_number.h"

#include "program/program.h"

namespace ZQLOAD {

int PickPhraseVariant(Program& p, std::int16_t /*unused*/) {
  int level = p.settings.QXsetup.DescriptionUsage;
  int result = 0;
  if (level == 4) {
    result = static_cast<int>(RandomNumber(p, 20));
  } else {
    // Upper ends of bands 1 to 3 of a roll of 1..100; band 4 runs to 100. Level 0 and any value that
    // is not a level use the first row.
    static constexpr int kBands[4][3] = {{50, 90, 95}, {35, 75, 90}, {20, 60, 80}, {15, 35, 60}};
    const int* bands = kBands[(level >= 1 && level <= 3) ? level : 0];
    int r = static_cast<int>(RandomNumber(p, 100));
    if (r >= 1 && r <= bands[0]) {
      result = 1;
    } else if (r > bands[0] && r <= bands[1]) {
      result = 1 + static_cast<int>(RandomNumber(p, 4));
    } else if (r > bands[1] && r <= bands[2]) {
      result = 5 + static_cast<int>(RandomNumber(p, 5));
    } else if (r > bands[2] && r <= 100) {
      result = 10 + static_cast<int>(RandomNumber(p, 10));
    } else {
      result = 0;  // no band: caught by the guard below
    }
  }
  if (result < 1 || result > 20) result = 1;
  return result;
}

}  // namespace ZQLOAD
