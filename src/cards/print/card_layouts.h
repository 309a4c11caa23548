// The two card layouts of the player card window, each drawing one card for every player selected in
// the window's list, with the statistics line chosen (list index 0 real, 1 replay).
#pragma once

#include <vector>

#include "cards/print/card_page.h"
#include "program/team_slot.h"

struct Program;

namespace ZQPrintPlayerCards {

// Small cards of team `team`'s players in slot `slot`, 2 x 3.5 inches, ten to a landscape sheet of
// business cards; each sheet is a print job of its own. Nothing selected draws nothing.
std::vector<DrawStep> PrintCardsBusinessCards(const Program& p, TeamSlot slot, int team,
                                              const std::vector<bool>& selected, int statsIndex,
                                              const CardMetrics& metrics);
// Large cards, a quarter of a portrait sheet each, four to a sheet; each sheet is a print job of its own.
std::vector<DrawStep> PrintCardsPostcard(const Program& p, TeamSlot slot, int team,
                                         const std::vector<bool>& selected, int statsIndex,
                                         const CardMetrics& metrics);

}  // namespace ZQPrintPlayerCards
