// The roster screen's photo strip: one slot per grid row, in row order, each with the player's photo
// (or the generic picture of his primary position) and a caption of his name, positions and points
// per game.
#pragma once

#include <string>
#include <vector>

#include "league/roster/roster_grid.h"
#include "program/team_slot.h"

struct Program;

namespace ZQROSTER {

struct PhotoSlot {
  std::string Caption;      // last name '\n' positions '\n' points per game
  bool NarrowFont = false;  // a name of more than 12 characters
  std::string PhotoFile;    // the photo's path, empty when none is found
  int GenericPosition = 0;  // without a photo: the primary position 1..5 whose generic picture shows, 0 none
};

// The slots for the grid's rows, at most p.roster.PhotoBarSlots (the first row always fills one);
// none when no player row was written. The first slot, once captioned, reads the league's rules again
// (ZQLOAD::LoadRules, which sets the photo folder and saves the rules; team 1 stays as it is in memory).
// The photo is the player's photo file in the photo folder (a name ending in ".BMP", ".GIF", ".JPG" or
// "JPEG" that is one file name there). Counts the slots in p.roster.PhotoBarCount.
std::vector<PhotoSlot> DisplayRosterPhotoBar(Program& p, TeamSlot slot, int team,
                                             const RosterGridModel& grid);

}  // namespace ZQROSTER
