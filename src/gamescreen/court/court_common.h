// What the court marker routines share: rounding, moving and stacking controls, the settings indexed
// by the court display and the icon element in force, the situation families, and checked access to
// the players on court.
#pragma once

#include <string>

#include "base/numtext.h"
#include "engine/control/display_calls.h"
#include "program/court_markers_state.h"
#include "program/program.h"
#include "program/side.h"
#include "program/situation.h"

namespace court {

// Nearest whole number, an exact half to the even neighbour.
inline std::int32_t Nearest(double v) { return numtext::CLng(v); }

inline CourtMarkersState& State(Program& p) { return p.courtMarkers; }

// A control repositioned with one move that keeps its size.
inline void Move(CourtControl& c, double left, double top) {
  c.Left = left;
  c.Top = top;
}
inline void BringToFront(CourtMarkersState& s, CourtControl& c) { c.Z = ++s.ZCounter; }

// The court display in force (setting 13974, CourtSize, also named FullCourtDisplay): 0 half court, 1
// full court; any other value selects neither layout.
inline int CourtDisplay(const Program& p) { return p.settings.QXsetup.CourtSize; }
inline bool FullCourt(const Program& p) { return CourtDisplay(p) == 1; }
inline bool HalfCourt(const Program& p) { return CourtDisplay(p) == 0; }
// The element of the two per-court settings: the full court's with display 1, else the half court's.
inline int CourtElement(const Program& p) { return FullCourt(p) ? 1 : 0; }
// The element of the icon settings in force: 1 while a play is presented on the chalkboard
// (PbpPresenting, also named ChalkboardActive, IconStyleSelector and ShowingPlay).
inline int IconElement(const Program& p) { return p.gameDisplay.PbpPresenting == 1 ? 1 : 0; }

// The marker size step (setting 13231 PlayerFontSize, also IconSize and MarkerFontSize) and the photo
// size step (PhotoSize, also PlayerPhotoSize) of the court display in force.
inline int FontStep(const Program& p) { return p.settings.QXsetup.PlayerFontSize[CourtElement(p)]; }
inline int PhotoStep(const Program& p) { return p.settings.QXsetup.PhotoSize[CourtElement(p)]; }
// The icon style chosen (setting 14039 FullCourtIcon, also MarkerIconStyle, CourtIconStyle and
// FullCourtIcons) and the icon for a player without a usable number (14047 FullCourtIconBackup, also
// MarkerIconBackup, CourtIconFallback and FullCourtIconFallback).
inline int IconSetting(const Program& p) { return p.settings.QXsetup.FullCourtIcon[IconElement(p)]; }
inline int IconBackup(const Program& p) { return p.settings.QXsetup.FullCourtIconBackup[IconElement(p)]; }
// The icon style in force.
inline int IconStyle(const Program& p) { return p.session.offenseSet.CourtIconStyle; }
inline void TakeIconStyle(Program& p) { ZQGAMECALLS::SetCourtIconStyle(p, IconSetting(p)); }

// Situation families.
inline bool FreeThrowFamily(Situation s) { return IsFreeThrow(s); }
inline bool JumpFamily(Situation s) { return IsJumpBall(s); }
inline bool JumpPhase(Situation s) { return s == Situation::JumpBall1 || s == Situation::JumpBall2; }
inline bool DeadBallFamily(Situation s) { return IsTimeout(s) || IsQuarter(s) || IsDeadBall(s); }

inline bool ValidSide(Side side) { return side == Side::Visitor || side == Side::Home; }
inline bool ValidSlot(int slot) { return slot >= 1 && slot <= 5; }
// The player index on court of `side` at `slot`; 0 for a side or slot outside the tables.
inline int OnCourt(const Program& p, Side side, int slot) {
  if (!ValidSide(side) || !ValidSlot(slot)) return 0;
  return p.session.game.OnCourt[side][slot];
}
inline const PlayerRecord& Player(const Program& p, Side side, int place) {
  const TeamSlot slot =
      ValidSide(side) ? TeamSlot{side} : TeamSlot{0};  // a side outside the game reads slot 0
  return p.teamSlots.Player(slot, place >= 0 && place <= 31 ? place : 0);
}
// The defending court slot that guards offensive slot j, its own number when the entry is outside 1..5.
inline int Matchup(const Program& p, int j) {
  const Side d = p.session.game.DefenseSide;
  const int m = ValidSide(d) ? p.session.coach.ActiveMatchups[d][j] : j;
  return ValidSlot(m) ? m : j;
}
// A value of a table by side and player, 0 outside it.
template <class Table>
int At(const Table& t, Side side, int place) {
  if (!ValidSide(side) || place < 0 || place > 31) return 0;
  return t[side][place];
}

// Text from a record shown on a marker: control characters are dropped, so a caption is plain text
// whatever the record holds.
std::string PlainText(const std::string& text);

// Width and height in twips that an automatically sized label takes for `text` at `fontSize` points.
double TextWidth(const std::string& text, double fontSize);
double TextHeight(double fontSize);

}  // namespace court
