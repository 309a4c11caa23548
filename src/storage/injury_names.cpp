#include "storage/injury_names.h"

#include <cstddef>
#include <iterator>

#include "program/program.h"

namespace ZQLOAD {
namespace {

// Names of codes first, first + 1, ... in order.
struct InjuryGroup {
  int first;
  const char* const* names;
  std::size_t count;
};

constexpr const char* kMinor[] = {"shaken", "ankle",   "knee",        "hamstring", "knee", "wrist",
                                  "elbow",  "stinger", "finger",      "neck",      "hand", "shoulder",
                                  "arm",    "groin",   "triceps",     "thumb",     "toe",  "back",
                                  "foot",   "leg",     "undisclosed", "ribs"};
constexpr const char* kOther[] = {"intestinal", "eye", "stomach",     "elbow", "jaw",
                                  "foot",       "toe", "hip pointer", "calf"};
// The group the in-game injury check takes long injuries from.
constexpr const char* kLong[] = {"knee",
                                 "ankle",
                                 "knee",
                                 "wrist",
                                 "elbow",
                                 "neck",
                                 "hand",
                                 "shoulder",
                                 "hip",
                                 "back",
                                 "achilles",
                                 "ACL",
                                 "concussion",
                                 "dislocated elbow",
                                 "fractured fibula",
                                 "torn pectoral",
                                 "broken foot",
                                 "broken ankle",
                                 "back",
                                 "collarbone",
                                 "torn patellar tendon",
                                 "bruised rib"};

static_assert(std::size(kMinor) == 22 && std::size(kOther) == 9 && std::size(kLong) == 22);

}  // namespace

void LoadInjuryNames(Program& p) {
  const InjuryGroup groups[] = {
      {0, kMinor, std::size(kMinor)}, {51, kOther, std::size(kOther)}, {80, kLong, std::size(kLong)}};
  for (const InjuryGroup& g : groups) {
    for (std::size_t i = 0; i < g.count; ++i) p.settings.InjuryNames[g.first + i] = g.names[i];
  }
}

}  // namespace ZQLOAD
