// The maker's engine test panel as the engine reads it: whether the panel's frame is shown and whether
// the defender and help defensive ratings box is ticked.
#pragma once

struct Program;

namespace setup {

// The panel's frame is shown, and the defense-ratings box is ticked or not.
void SetTestPanel(Program& p, bool frameVisible, bool defenseRatings);
// The defense-ratings box is ticked or not.
void SetDefenseRatingsCheck(Program& p, bool ticked);

}  // namespace setup
