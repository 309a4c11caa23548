// The mouse-over player card on the court: the hovered player's name in his markers' colours, a rating
// line for his role in the play, and a four-row grid of his real season, replay season and this game.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gamescreen/display/display_geometry.h"
#include "program/side.h"

struct Program;

namespace ZQGAMESCREEN {

using ZqGameDisplay::Rect;

// Whether an offense marker gives a card: not during a jump ball, not while the bench screen shows.
bool OffenseMarkerGivesCard(const Program& p, bool benchScreenVisible);
// The court slot of the defender that defense marker `label` (1..5) stands for.
int DefenseMarkerSlot(const Program& p, int label);

struct MouseOverInput {
  ::Side Side = ::Side::Visitor;                            // MouseOverSide
  int Slot = 0;                                             // MouseOverSlot
  Rect Marker;                                              // the hovered marker label
  std::int32_t OffenseForeColor = 0, OffenseBackColor = 0;  // Olab(1) fore, OlabShape(1) back
  std::int32_t DefenseForeColor = 0, DefenseBackColor = 0;  // Dlab(1) fore, DlabShape(1) back
  double GridWidth = 0, GridHeight = 0;
  double CardWidth = 0, CardHeight = 0, CourtWidth = 0, CourtHeight = 0;
  double Left = 0, Top = 0;  // MouseOverLeft, MouseOverTop as the last card left them
};

struct MouseOverCard {
  std::string Name, Rating;                   // MouseOverPlayerLabel, MouseOverRatingLabel
  std::int32_t ForeColor = 0, BackColor = 0;  // both labels; the grid's header and outside take them swapped
  double GridFontSize = 0, GridRowHeight = 0;
  std::array<std::string, 4> Rows{};  // the grid's one column, row 0 the header
  double Left = 0, Top = 0;           // where the card is shown
};

// The card's grid row of a statistic line: seasons as averages per game, this game as totals.
std::string CardStatRow(const char* label, int games, int minutes, int fgm, int fga, int f3m, int f3a,
                        int ftm, int fta, int rebounds, int assists, bool game);

// Builds the card. The window shows it only while it is hidden (a card showing is not rebuilt).
MouseOverCard DisplayMouseOverPicture(const Program& p, const MouseOverInput& in);

}  // namespace ZQGAMESCREEN
