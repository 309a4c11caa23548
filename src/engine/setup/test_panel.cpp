#include "engine/setup/test_panel.h"

#include "program/program.h"

namespace setup {

void SetTestPanel(Program& p, bool frameVisible, bool defenseRatings) {
  PossessionState& s = p.session.possession;
  s.TestToolsFrameVisible = frameVisible;
  s.DefenseRatingsCheck = defenseRatings ? 1 : 0;
}

void SetDefenseRatingsCheck(Program& p, bool ticked) {
  p.session.possession.DefenseRatingsCheck = ticked ? 1 : 0;
}

}  // namespace setup
