// The court markers of the game screen: the ten player markers (name label and frame shape of each
// offense player and of the defender of each offensive court slot), their coverage tags, name labels
// and pictures, the ball, the fastbreak banner; the court geometry the placement measures, the spot
// tables, the glide targets and the glide in progress. The marker placement writes all of it; the game
// screen draws the controls as they stand (positions and sizes in twips inside the court picture) and
// drives a glide step by step to its end.
//
// The marker style in force is OffenseSetState::CourtIconStyle (also named IconStyle, CurrentIconStyle
// and ActiveIconStyle), which the engine's court spots read as well.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/indexed_array.h"
#include "program/game_tables.h"

// One control of the court as the placement leaves it. Labels use the caption and font, shapes the
// shape kind, fill and border; pictures the file or the built-in generic picture.
struct CourtControl {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
  std::string Caption;  // plain text; a carriage return (character 13) starts a second line
  std::string FontName = "Arial";
  double FontSize = 8;
  bool Bold = true;
  bool AutoSize = false;         // nothing reads it: the window draws a label at the width placement gives it
  std::int32_t ForeColor = 0;    // text colour
  std::int32_t BackColor = 0;    // label back colour, shape fill
  std::int32_t BorderColor = 0;  // shape border
  int BackStyle = 0;             // 0 transparent, 1 opaque (filled)
  int BorderStyle = 0;           // label border: 0 none
  int Shape = 0;                 // shape kind: 0 rectangle, 3 circle, 4 rounded rectangle
  double BorderWidth = 1;
  int Z = 0;  // drawing order: a control with a higher Z lies on top
  // Pictures: the file loaded (a photo or a uniform) or, when File is empty, the built-in generic
  // picture Generic (0..5; -1 none).
  std::string File;
  int Generic = -1;
  std::string ToolTip;
};

// The ball as the game screen creates it: a filled brown circle of 240 by 240 twips.
inline CourtControl BallControl() {
  CourtControl c;
  c.Width = c.Height = 240;
  c.BackColor = 128 + 256 * 64;
  c.BackStyle = 1;
  c.Shape = 3;
  return c;
}

// The fastbreak banner as the game screen creates it: hidden, 4500 by 360 twips, opaque, its caption in
// 12-point bold.
inline CourtControl FastbreakBannerControl() {
  CourtControl c;
  c.Width = 4500;
  c.Height = 360;
  c.FontSize = 12;
  c.BackStyle = 1;
  return c;
}

struct CourtMarkersState {
  // --- Controls (court slot j ties Olab(j), OlabShape(j), Dlab(j), DlabShape(j), DefendedTag(j),
  // OStatLabel(j), DStatLabel(j), PlayerImage(j) and PlayerImage(j + 5)).
  ByCourtSlot<CourtControl> Olab{}, Dlab{}, OlabShape{}, DlabShape{}, DefendedTag{}, OStatLabel{}, DStatLabel{};
  IndexedArray<CourtControl, 1, 10> PlayerImage{};
  CourtControl ZqBall = BallControl();
  CourtControl FastbreakLabel = FastbreakBannerControl();
  CourtControl BallImage, MouseOverPicture;
  // The court picture and the court image inside it: the window reports their sizes.
  CourtControl CourtPicture, CourtImage;
  int ZCounter = 0;  // the last drawing-order number given

  // --- Court geometry, measured on every placement (twips).
  std::int32_t CourtWidth = 0, CourtHeight = 0;
  int CourtHalfWidth = 0;
  std::int32_t LeftBaselineX = 0, RightBaselineX = 0, LeftBasketX = 0, RightBasketX = 0;
  std::int32_t TopSidelineY = 0, BottomSidelineY = 0;  // nothing reads it: no Part uses the sidelines
  std::int32_t LeftFoulLineX = 0, RightFoulLineX = 0;  // also LeftFreeThrowLineX, RightFreeThrowLineX
  std::int32_t MidCourtX = 0, MidCourtY = 0;           // MidCourtY is also named CourtMidY
  std::int32_t LaneTopY = 0, LaneBottomY = 0;
  std::int32_t LeftPerimeterX = 0, RightPerimeterX = 0;  // also LeftThreePointX, RightThreePointX
  std::int32_t TopCornerY = 0;                           // nothing reads it: no Part uses it
  std::int32_t BottomCornerY = 0;
  int NameLabelWidth = 0, NameLabelHeight = 0;
  int MarkerWidth = 0, MarkerHeight = 0;
  int BallHalfWidth = 0;  // also BallSize
  // Whether BallSize in force is the ball's whole width that the full-court dispatcher last took
  // (FullCourtAnimationState::BallWidth) rather than the half width a court layout last left here.
  bool BallSizeWhole = false;

  // --- Spot tables: the half court's by (court slot 0..5, shot range 0..3), the full court's by spot
  // code 0..309, the ball's beside each offense marker by court slot 0..5 (also SlotBallX/SlotBallY).
  IndexedArray<IndexedArray<std::int32_t, 0, 3>, 0, 5> HalfCourtSpotX{}, HalfCourtSpotY{};
  std::array<std::int32_t, 310> FullCourtSpotX{}, FullCourtSpotY{};
  IndexedArray<std::int32_t, 0, 5> BallSpotX{}, BallSpotY{};
  // The court slot at whose marker the ball was last placed: nothing reads it (no animation Part does).
  int BallMarkerSlot = 0;

  // --- Full-court targets of the name labels by court slot 1..5 (0 = not set); also named
  // OffenseMarkerX/Y and DefenseMarkerX/Y.
  IndexedArray<std::int32_t, 0, 5> OffenseTargetX{}, OffenseTargetY{}, DefenseTargetX{}, DefenseTargetY{};

  // --- The placement's own values.
  int UseSetSpots = 0;   // 1 = the offense stands in its set spots by court slot
  // The side whose picture or uniform was drawn last; none before the first picture.
  std::optional<Side> PictureSide;
  int JumpBallX = 0;     // x of the full-court jump spot
  BySide<int> JumpBallSlot{};  // each side's jumper court slot at the last full-court jump ball
  std::string MarkerStatText;  // the statistic text of the marker captioned last

  // --- The glide (offensive setup change on the full court). Asked for by the play calls' MorphMarkers
  // (the glide's MorphRequested).
  // True from the start of a glide until its last step: play input waits meanwhile.
  bool MarkersGliding = false;
  int GlideSteps = 0;  // N of the glide in progress
  int GlideStep = 0;   // steps done
  // The travel per glide step: the rules never set it to other than 100, and nothing reads it (the
  // glide counts its steps by 100 twips itself).
  int MorphStepLength = 100;
  std::int32_t MorphDistance = 0;
  double MorphDeltaX = 0, MorphDeltaY = 0;
  IndexedArray<bool, 0, 5> SavedTagVisible{};
  bool TagsRecorded = false;  // the placement in progress recorded the tags' visibility
};
