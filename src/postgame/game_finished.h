// The game finished window's logic: what the window shows of the finished game (score, colours, the
// game MVP, which buttons are offered) and its reports (the box score, the scoring summary, the play
// log), which go to the report router; and the game film it replays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "program/game_tables.h"

struct Program;

namespace ZQGAMEDONE {

// The two forms of the scoring summary. The box form follows the box score of "View Box": the box
// record's abbreviations and player names, the clock as the league shows it. The scoring form is the
// "Scoring" report: the league's abbreviations and last names, the clock always with tenths in the
// last two minutes.
enum class SummaryForm { ViewBox, Scoring };

// The clock text of a scoring play at `tenths` left in the period: 650 gives "1:05" (box form without
// tenths) or "1:05.0" (scoring form); 453 ":45" / "45.3"; 5 ":01" / "00.5".
std::string ScoringClockText(int tenths, SummaryForm form, bool displayTenths);

// The shot label of a scoring play's code, 12 characters ("Fastbreak(3)"); an unknown code is itself.
std::string ShotLabel(char code);

// The scoring summary: a header row, then one row per scoring play 1..ScoringPlayCount.
std::vector<std::string> ScoringSummary(const Program& p, SummaryForm form);

// What the window shows, worked out on each activation.
struct GameDoneView {
  bool emailEnabled = false;         // EmailFrame
  bool sendBoxEnabled = false;       // SendBoxScoreCommand
  bool statisticianEnabled = false;  // StatisticianCommand
  bool filmEnabled = false;          // GameFilmCommand
  std::string mvpText;               // MVPLabel: "Game MVP", two empty lines, first and last name
  std::string mvpPhotoPath;          // the MVP's photo in the photo folder; empty when he has none
  int mvpPosition = 0;               // his primary position 1..5, for the stand-in picture; 0 none
  BySide<std::string> teamText;      // TeamLabel(1..2)
  BySide<std::string> pointsText;    // PointsLabel(1..2)
  BySide<std::int32_t> foreColor{};  // the team's road colours, red + 256 green + 65536 blue
  BySide<std::int32_t> backColor{};
};

// The activation: sets GameDoneShown (and, on the internet client, ends the game in progress) and
// works out the view. The film file is only looked at, never created: "Film" is offered for a league
// game whose film file holds more than 1000 bytes.
GameDoneView Activate(Program& p);

// "Exit": the dashboard is refreshed after a league game; the game's notes are cleared.
void Exit(Program& p);

// "View Box": writes the box text and saves it as the box "TempBox" (the game MVP's counts are raised
// once per game however often it is pressed), then routes the box record's lines, with the scoring
// summary when the user asks for it, as the report "BOX".
void ViewBox(Program& p);
// "Scoring": the scoring summary as the report "BOX-OLD".
void Scoring(Program& p);
// "PBP": the play log as the report "PLAY-BY-PLAY".
void PlayByPlay(Program& p);

// "Film": reads the game's film file into FilmPlays 1..FilmPlayCount (records of 2000 bytes; a last
// record written to its packed length counts) and marks the loaded film as of the current layout
// (FilmVersion 2017), so that the viewer shows it. False, with FilmPlays as they were, when the file
// cannot be read.
bool LoadGameFilm(Program& p);

}  // namespace ZQGAMEDONE
