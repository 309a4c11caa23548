// The box report of a played game of the schedule: the game's stored box text and, when the user asks
// for it, the scoring summary read from its box file, written to the report file and shown.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZQSCHEDULE {

// How the summary's clock is written: the schedule editor always shows tenths under two minutes; the
// auto-play window follows the rules' DisplayTenths.
enum class BoxClock { Editor, AutoPlay };

// How the summary names the teams: as the box stores them, 3 characters with their trailing blanks; or
// the header's from the team table by the box's team numbers and each play's from the box, both trimmed.
enum class BoxTeams { AsStored, Trimmed };

// The report of the box record in p.session.box.BoxScores and the scoring plays in p.session.log: the
// stored text lines without trailing blanks, then, when the settings' BoxScoringPlays is 1 and there
// are scoring plays, a header and one line per play.
std::vector<std::string> PlayedGameBoxLines(const Program& p, BoxClock clock,
                                            BoxTeams teams = BoxTeams::AsStored);

// The box report of schedule game `game`: CurrentGame becomes the game, its box file is read (its figures
// only: the game state and the editor's date stay as they are), the report is written to the report file
// with the report type "BOX" and shown. With `mustBePlayed`, a game whose status is not "P" shows "This
// game has not been played" instead. Gives false when no report was shown (a missing or damaged box file
// is told to the user by the box load; a report file that cannot be written too).
bool ShowPlayedGameBox(Program& p, int game, BoxClock clock, bool mustBePlayed);

}  // namespace ZQSCHEDULE
