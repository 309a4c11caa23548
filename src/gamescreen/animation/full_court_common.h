// What the full-court animation's procedures share inside the module: short names for the states,
// checked access to the controls by court slot, the play facts they read under their own names, and
// the colours.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/numtext.h"
#include "program/program.h"
#include "program/side.h"
#include "storage/random_number.h"

namespace ZqVideoFullCourt::detail {

constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kRed = 255;
constexpr std::int32_t kGreen = 65280;
constexpr std::int32_t kBlue = 16711680;
constexpr std::int32_t kWhite = 16777215;

inline FullCourtAnimationState& Anim(Program& p) { return p.fullCourtAnimation; }
inline CourtMarkersState& Court(Program& p) { return p.courtMarkers; }

// Nearest whole twip, an exact half to the even neighbour.
inline std::int32_t Nearest(double v) { return numtext::CLng(v); }

inline bool ValidSlot(int slot) { return slot >= 1 && slot <= 5; }

// The side on offense when the play began (anything but the home side attacks the left basket, as the
// visitor does).
inline Side PlayOffense(const Program& p) {
  return p.session.booking.PlayOffenseSide == Side::Home ? Side::Home : Side::Visitor;
}

// The team of game side `side` has team type "A" (its ball is drawn red, white and blue).
inline bool TeamTypeA(const Program& p, Side side) {
  if (side != Side::Visitor && side != Side::Home) return false;
  const int team = p.teamSlots.SlotTeam[side];
  if (team < 0 || static_cast<std::size_t>(team) >= p.league.Teams.size()) return false;
  return p.league.Teams[static_cast<std::size_t>(team)].TeamType.trimmed() == "A";
}
// The side on offense now (OffenseSide) is an "A" team.
inline bool OffenseTypeA(const Program& p) { return TeamTypeA(p, p.session.game.OffenseSide); }

// A draw of RandomNumber(n) with n rounded to a whole number and kept in the 16-bit range.
inline int RN(Program& p, double n) {
  std::int32_t whole = numtext::CLng(n);
  if (whole > 32767) whole = 32767;
  if (whole < -32768) whole = -32768;
  return ZQLOAD::RandomWhole(p, static_cast<std::int16_t>(whole));
}
// A fresh uniform fraction 0 <= r < 1.
using draws::Fraction;

// The made codes "G", "GF", "G3", "G3F" and "FTG".
inline bool MadeResult(PlayResult r) { return IsMadeFieldGoal(r) || r == PlayResult::FreeThrowMade; }

// The offense name label, defense name label and their shapes of court slot j (1..5).
inline CourtControl& Olab(Program& p, int j) { return p.courtMarkers.Olab[j]; }
inline CourtControl& Dlab(Program& p, int j) { return p.courtMarkers.Dlab[j]; }
inline CourtControl& OlabShape(Program& p, int j) { return p.courtMarkers.OlabShape[j]; }
inline CourtControl& DlabShape(Program& p, int j) { return p.courtMarkers.DlabShape[j]; }
inline CourtControl& Ball(Program& p) { return p.courtMarkers.ZqBall; }

inline void Move(CourtControl& c, double left, double top) {
  c.Left = left;
  c.Top = top;
}
inline void BringToFront(Program& p, CourtControl& c) { c.Z = ++p.courtMarkers.ZCounter; }

// The marker sizes measured again from the first offense shape and label (whole twips).
inline void MeasureMarkers(Program& p) {
  CourtMarkersState& c = p.courtMarkers;
  c.MarkerWidth = Nearest(c.OlabShape[1].Width);
  c.MarkerHeight = Nearest(c.OlabShape[1].Height);
  c.NameLabelWidth = Nearest(c.Olab[1].Width);
  c.NameLabelHeight = Nearest(c.Olab[1].Height);
}

// The icon style in force is Photo.
inline bool PhotoStyle(const Program& p) { return p.session.offenseSet.CourtIconStyle == 4; }

}  // namespace ZqVideoFullCourt::detail
