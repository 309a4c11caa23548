// The stages of one half-court animated line and the working values they share.
#pragma once

#include "program/court_markers_state.h"

struct Program;

namespace ZQshowPBP {
class PbpScreen;
}

namespace ZqVideo::half_court {

// A run-time failure inside a step (a slot or player outside its table, a court with no size): the
// step ends through its final stage.
struct StepFailed {};

// Ball colours.
constexpr std::int32_t kBallBrown = 192 + 256 * 64;  // red 192, green 64, blue 0
constexpr std::int32_t kRed = 255;
constexpr std::int32_t kWhite = 16777215;
constexpr std::int32_t kBlue = 16711680;
constexpr std::int32_t kGreen = 65280;
constexpr std::int32_t kBlack = 0;

// One animated line.
struct Step {
  Program& p;
  ZQshowPBP::PbpScreen& screen;
  int L = 0;                  // the line being presented
  int S = 0;                  // its ball slot: 1..5 a pass to the ball handler, 6 the shot
  int s = 0;                  // the ball handler's court slot
  bool redWhiteBlue = false;  // the offense team is of type "A": red ball, flickering in flight
  double w = 0;               // the ball's width when the step begins
  double yB = 0;              // the basket height, drawn once a step
  double W = 0, H = 0;        // court width (the court picture's) and height (the court image's)
  double x0 = 0, y0 = 0;      // the flight's start
  double xT = 0, yT = 0;      // the flight's target
};

// The ball handler's name label, shape and photo; StepFailed when the slot is outside 1..5.
CourtControl& Label(Step& st);
CourtControl& Shape(Step& st);
CourtControl& Photo(Step& st);
CourtControl& Ball(Step& st);

// A whole number 1..n from the program's generator, n rounded to a whole number first.
int Draw(Program& p, double n);
// A pause of `ms` (none when 0), then the window repaints and the message loop runs once.
void PauseAndYield(Step& st, int ms);
void RepaintAndYield(Step& st);

// The stages, in the order the step runs them.
void Drive(Step& st);
void PassTarget(Step& st);
void ShotTarget(Step& st);
void Flight(Step& st);
void ShotSound(Step& st);
void AfterFlight(Step& st);
// A type "A" team's ball flickers white, blue or red (one draw).
void Flicker(Step& st);

}  // namespace ZqVideo::half_court
