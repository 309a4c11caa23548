// The graphical box score of the report viewer: a box-score report shown as a page of one game, with a
// line score over a header band, eight tab buttons and a scrolled drawing area whose cells (BoxLabel
// 1..5000) each tab lays out from a layout cursor, followed by the home arena's picture, the logo and
// the leaders' photos. The page is computed here as plain data; the window paints it as one view.
//
// All positions and sizes are in twips; colours are stored colours (red + 256 green + 65536 blue).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/side.h"

struct Program;

namespace graphicalbox {

inline constexpr int kBoxCells = 5000;  // BoxLabel 1..5000
inline constexpr int kBoxTabs = 8;      // BoxButton 1..8
inline constexpr int kPhotoSlots = 20;  // PlayerImage and PlayerImageLabel 1..20
inline constexpr std::int32_t kWhite = 16777215;
inline constexpr std::int32_t kBlack = 0;
inline constexpr std::int32_t kTabColor = 255 + 256 * 224 + 65536 * 192;  // RGB(255, 224, 192)
// The drawing area's own colour, which shows between cells and in the totals row's minutes gap.
inline constexpr std::int32_t kPictureColor = 236 + 256 * 236 + 65536 * 236;

enum class CellAlign { Left, Right, Center };

struct Rect {
  double left = 0, top = 0, width = 0, height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

// One cell of a tab.
struct BoxCell {
  std::string caption;
  std::string tip;
  CellAlign align = CellAlign::Right;
  Rect box;
  std::int32_t back = kWhite, fore = kBlack;
  double fontPoints = 8;
  bool visible = false;
};

// One of the twenty leaders' photo slots.
struct PhotoSlot {
  bool visible = false;
  std::string picture;      // the photo's path; empty for the generic picture or none
  int genericPosition = 0;  // 1..5: the generic picture of that primary position; 0: none
  Rect image;
  BoxCell caption;
};

struct TabButton {
  std::string caption;
  bool chosen = false;  // black, with text in the band's colour
  Rect box;
};

// The period-by-period line score (ScoreGrid): rows 0 (headings), 1 (visitors), 2 (home), 3 (empty).
struct LineScore {
  std::vector<std::array<std::string, 4>> columns;  // each column's four rows
  std::vector<double> widths;
  std::array<double, 4> rowHeights{};
  int leftAlignedColumn = -1;  // the column just before "   Final"
  Rect box;
  bool visible = false;
};

// What the window tells the page about itself.
struct BoxWindow {
  double width = 15000;  // the client area's width and height
  double height = 10000;
  double scrollBarWidth = 255;     // VScroll1
  Rect header{0, 0, 15000, 1800};  // HeaderShape, the band across the top
  std::array<Rect, 2> teamImage{Rect{200, 200, 1500, 1410}, Rect{13300, 200, 1500, 1410}};
  double buttonHeight = 400;   // BoxButton
  double screenWidth = 28800;  // the screen's width and height
  double screenHeight = 16200;
  double lineScoreHeight = 900;
  Rect logo{0, 0, 2400, 1200};  // OvgImage's size
  std::string searchText;       // SearchText
};

struct BoxPage {
  BoxWindow window;
  LineScore ScoreGrid;
  std::array<TabButton, kBoxTabs + 1> BoxButton{};  // 1..8
  Rect BackgroundPicture;
  Rect BoxPicture;  // its top is its scrolled offset inside BackgroundPicture
  double scrollBarHeight = 0;
  int scrollMaximum = 1;
  std::vector<BoxCell> BoxLabel = std::vector<BoxCell>(kBoxCells + 1);  // 1..5000
  std::array<PhotoSlot, kPhotoSlots + 1> photos{};                      // 1..20
  bool arenaVisible = false;
  std::string arenaPicture;  // the arena picture's path
  Rect ArenaImage{0, 0, 3510, 1680};
  bool logoVisible = false;
  Rect OvgImage;
  bool searchVisible = false;
  Rect SearchFrame{0, 0, 3000, 700};

  // The layout cursor and the cells in use.
  int TempLong = 0;
  int LayoutX = 0, LayoutY = 0;
  int BoxColumnGap = 45, BoxTopMargin = 100, BoxLeftMargin = 100;
  double BoxRowHeight = 0;
  double fontPoints = 8, cellHeight = 200;
  std::array<std::array<std::string, 31>, 3> BoxPlayerNames{};  // (side 1..2, place 1..30)

  double W() const { return BoxPicture.width; }
  // The cells in use, 1..TempLong.
  int CellCount() const { return TempLong; }
};

// The tab captions of buttons 1, 2 and 5 to 8 (3 and 4 carry the teams' names).
inline constexpr const char* kComplete = "Complete";
inline constexpr const char* kPlayerStatistics = "Player Statistics";
inline constexpr const char* kScoring = "Scoring";
inline constexpr const char* kByQuarter = "By Quarter";
inline constexpr const char* kPlayingTime = "Playing Time";
inline constexpr const char* kGameFilm = "Game Film";

// The text of columns `from`..`to` (counted from 1) of a line, blanks past its end.
std::string Columns(const std::string& line, int from, int to);
// Report line `i` as the viewer holds it (empty outside 1..ReportLineCount).
const std::string& ReportLine(const Program& p, int i);

}  // namespace graphicalbox

namespace ZQSTATREPORT {

using graphicalbox::BoxPage;

// Prepares the page for the box record shown: the line score, the drawing area, the buttons and the
// chosen tab (tab 2 until the settings' marker is 222).
void SetupBoxScore2014(Program& p, BoxPage& page);
// Draws the tab of BoxTabCaption: resets the cells, runs the tab's procedures, shows their cells, places
// the arena picture and the logo, sets the scroll range and lays out the leaders' photos.
void DisplayBoxScore2014(Program& p, BoxPage& page);
// A click on tab button `index` (1..8): a tab already chosen changes nothing; another becomes the chosen
// one, is saved in the settings, and the page is drawn again. True when the page was drawn.
bool BoxButton_Click(Program& p, BoxPage& page, int index);

// The cell last taken in the colours of side `side`'s team.
void SetBoxHighlightColors(const Program& p, BoxPage& page, Side side);

// The tab procedures: each takes the cells after TempLong and leaves TempLong on its last one.
void BoxscorePlayerStats(Program& p, BoxPage& page, Side side);
void BoxScoreScoring(Program& p, BoxPage& page);
void BoxScoreMisc(Program& p, BoxPage& page);
void BoxScorePlayingTime(Program& p, BoxPage& page);
void BoxScoreByQuarter(Program& p, BoxPage& page);
void BoxScoreGameFilm(Program& p, BoxPage& page);
void StatReportDisplayArena(Program& p, BoxPage& page);
// The arena picture leaves the home team current, where the windows that go on after the page find it.
void LeaveArenaTeam(Program& p, int home);

// The time text of the playing time tab: 726 tenths are "1:13".
std::string PlayingTimeText(std::int32_t tenths);
// The statistics text under a leader's photo: "24 Pts  11 Reb" followed by a line break.
std::string LeaderStatsText(int points, int rebounds, int assists, int steals, int blocks);
// The film name of the game shown: "0307 Nov 7 Lakeside 101 Harbor City 99.flm".
std::string ShownGameFilmName(const Program& p);
// The period-and-clock heading of a film play: period 1, clock 6654 give "1  11:05".
std::string FilmClockText(int period, int clock);

}  // namespace ZQSTATREPORT
