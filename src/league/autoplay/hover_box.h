// The hover box of a played game's panel: the two teams with names, scores, records and logos, and a
// compact box score (minutes, rebounds, assists and points of each side's players) cut out of the game's
// stored text box score.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Program;
struct BoxScoreFront;

namespace ZQAUTOPLAY {

inline constexpr int kHoverBoxLines = 30;  // the box's labels for the compact box score

struct HoverTeamLine {
  std::string NameText;        // the name, a blank and the score written with its leading blank
  std::string RecordText;      // the stored record after the game
  std::int32_t BackColor = 0;  // the team's home text colour
  std::int32_t ForeColor = 0;  // its home background colour
  std::string LogoPath;        // "" = no logo
};

struct HoverBoxLine {
  std::string Text;
  bool Header = false;  // a team's header line, opaque in the team's colours; player lines are transparent
  std::int32_t BackColor = 0;
  std::int32_t ForeColor = 0;
};

struct HoverBoxView {
  bool Hidden = false;  // the hide-scores option is on: the box is hidden and nothing else is done
  HoverTeamLine Visitor, Home;
  std::vector<HoverBoxLine> Lines;  // at most kHoverBoxLines
  // The box is shown; false when the box text has no visitor header line (a box shown before stays
  // shown, with these team lines and no box-score lines).
  bool Shown = false;
};

// A team's logo in the hover box: the path when the team has a name and its logo is one file name of at
// least 7 characters ending in ".JPG", ".BMP", ".GIF", ".WMF" or ".JPEG" whose file holds at least 50
// bytes, else "".
std::string HoverLogo(const Program& p, int team);

// The compact box score of a box record's text (the front of the record holds it) for the visitor `visitor`
// and the home side `home`: each side's section from its header line (characters 17 to 26 "Min     FG", with
// the captions Min, Reb, Ast and Pts) to a blank or "TOTAL" line, at most 12 players; the first five carry
// the position labels. A header line without all four captions is no header. The home header is looked for
// after the visitor's.
std::vector<HoverBoxLine> CompactBoxLines(const Program& p, const BoxScoreFront& box, int visitor, int home);

// The hover box of schedule game `game` (HoverGame), its box record read from the game's box file.
HoverBoxView MouseBoxDisplay(Program& p, int game);

}  // namespace ZQAUTOPLAY
