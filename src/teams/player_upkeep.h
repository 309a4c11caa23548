// The twenty per-player stages of the team loader's roster loop that follow the player type fix-ups:
// letters and value checks, marker-guarded upgrades, the second correction table and the ratings
// derived from height and real statistics. ZQLOADTEAM::RunPlayerUpkeepStages (team_loader.h) runs them
// with the product's correction table; this form takes the table, so a test can supply one.
#pragma once

#include <span>

#include "teams/post_load_slot.h"
#include "teams/second_correction_table.h"

struct Program;

namespace ZQLOADTEAM {

// Runs the stages on the player at roster place `place` (1..30) of the loaded slot and on the loaded
// team's record.
void RunPlayerUpkeepStages(Program& p, LoadedSlot at, int place,
                           std::span<const SecondCorrectionRow> corrections);

}  // namespace ZQLOADTEAM
