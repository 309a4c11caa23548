// Court picture names of a team: the half-court and full-court pictures in the courts folder, built
// from the team's trimmed name, season year and team type.
#pragma once

#include <string>

struct Program;
struct TeamRecord;

namespace ZQLOADTEAM {

// The half-court picture used when the built one is missing or its name is not a bare file name.
inline constexpr const char* kDefaultCourtPicture = "VLT Ruduvadodu Court.BMP";

// The names as built from the record, before any file test. The full-court name is built for every
// team type; AssignFullCourtImage leaves teams of type "A" alone.
std::string HalfCourtImageName(const TeamRecord& team);
std::string FullCourtImageName(const TeamRecord& team);

// True when the courts folder holds a file of that name of at least 100 bytes. A missing file, a
// folder, an unreadable entry or an unset courts folder count as missing. Creates nothing.
bool CourtPicturePresent(const Program& p, const std::string& name);

// AssignHalfCourtImage with the game's display mode given: in fast mode the built name is stored
// without touching the disk. Works on Teams at `team`; nothing when the team is outside it.
void AssignHalfCourtImage(Program& p, int team, bool fastMode);

}  // namespace ZQLOADTEAM
