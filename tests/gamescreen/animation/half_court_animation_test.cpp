// The half-court animation of a shown line, run through its entry point with a recording screen: the
// sleeps with their milliseconds, the yields, the repaints with the ball, the ball handler's label and
// the pop-up as they stand at that moment, and the effect sounds with their codes.
#include "gamescreen/animation/half_court_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gamescreen/animation/half_court_stages.h"
#include "gamescreen/playbyplay/pbp_screen.h"
#include "narration/pbp_lines.h"
#include "program/program.h"
#include "support/draws.h"

namespace {

using testing_draws::Fraction;
using testing_draws::Roll;

constexpr int kLine = 3;
constexpr int kHandler = 2;  // the ball handler's court slot
constexpr std::int32_t kBrown = 16576;

struct Call {
  std::string kind;  // "sleep", "yield", "repaint", "sound"
  int value = 0;     // the sleep's milliseconds, the sound's code
  double ballLeft = 0, ballTop = 0;
  std::int32_t ballColor = 0;
  double labelLeft = 0, labelTop = 0;
  bool popup = false;
  std::string caption;
};

Call Note(std::string kind, int value = 0) {
  Call c;
  c.kind = std::move(kind);
  c.value = value;
  return c;
}

class RecordingScreen final : public ZQshowPBP::PbpScreen {
 public:
  std::vector<Call> calls;
  void Sleep(Program&, int ms) override { calls.push_back(Note("sleep", ms)); }
  void Yield(Program&) override { calls.push_back(Note("yield")); }
  void Repaint(Program& p) override {
    const CourtMarkersState& m = p.courtMarkers;
    const ScreenLabel& popup = p.session.screen.PopupPlayResultLabel;
    calls.push_back({"repaint", 0, m.ZqBall.Left, m.ZqBall.Top, m.ZqBall.BackColor, m.Olab[kHandler].Left,
                     m.Olab[kHandler].Top, popup.Visible, popup.Caption});
  }
  void PlayEffectSound(Program& p) override {
    const NarrationState& n = p.session.narration;
    calls.push_back(Note("sound", n.PlayStepEvent[static_cast<std::size_t>(n.PlayStep)]));
  }

  std::vector<Call> Of(const std::string& kind) const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.kind == kind) out.push_back(c);
    return out;
  }
  std::vector<int> Sleeps() const {
    std::vector<int> out;
    for (const Call& c : Of("sleep")) out.push_back(c.value);
    return out;
  }
  // The calls from the first sleep of `ms` on.
  std::vector<Call> From(int ms) const {
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i].kind == "sleep" && calls[i].value == ms)
        return {calls.begin() + static_cast<long>(i), calls.end()};
    return {};
  }
};

std::vector<int> Repeat(std::vector<int> head, int ms, int times, std::vector<int> tail) {
  for (int i = 0; i < times; ++i) head.push_back(ms);
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// A court picture of 8000 by 6000 twips (diagonal 10000) whose image is 6929 twips high, so that the
// basket line lies at 1020 + the draw of 20. Name labels 600 by 300, marker shapes 700 by 360 with a
// border of 2, the ball 240 wide at (1000, 3000). Line 3 is shown; the ball handler is court slot 2,
// player 3 of side 1, of a pro team.
void SetUpCourt(Program& p) {
  CourtMarkersState& m = p.courtMarkers;
  m.CourtPicture.Width = 8000;
  m.CourtPicture.Height = 6000;
  m.CourtImage.Height = 6929;
  for (int j = 1; j <= 5; ++j) {
    m.Olab[j].Left = 600.0 * j;
    m.Olab[j].Top = 4000;
    m.Olab[j].Width = 600;
    m.Olab[j].Height = 300;
    m.OlabShape[j].Width = 700;
    m.OlabShape[j].Height = 360;
    m.OlabShape[j].BorderWidth = 2;
    m.PlayerImage[j].Width = 400;
  }
  m.ZqBall.Left = 1000;
  m.ZqBall.Top = 3000;
  m.ZqBall.BackColor = kBrown;
  SetupRecord& s = p.settings.QXsetup;
  s.BallMovement = 1;
  s.BallSpeed = 10;
  s.SoundEffects = 1;
  s.VolumeAction = 100;
  s.HalfCourtGreenBall = 1;
  s.LockPlayerDisplayLocations = 0;
  s.CourtSize = 0;
  p.session.booking.PlaySituation = Situation::Offense;
  p.session.booking.PlayBallHandlerSlot = kHandler;
  p.session.game.OffenseSide = Side::Visitor;
  p.session.game.BallHandler = 3;
  p.session.game.OffenseCall = OffenseCall::Outside;
  p.session.game.PlayResult = PlayResult::Made;
  p.teamSlots.SlotTeam[Side::Visitor] = 7;
  p.league.Teams[7].TeamType.set("P");
  p.pbp.PbpLineIndex = kLine;
  p.session.narration.PlayStep = kLine;
}

void ShowLine(Program& p, int ballSlot, int nextBallSlot = 0) {
  pbp::SetBallSlot(p, kLine, ballSlot);
  pbp::SetBallSlot(p, kLine + 1, nextBallSlot);
}

void PlaceHandler(Program& p, double left, double top) {
  p.courtMarkers.Olab[kHandler].Left = left;
  p.courtMarkers.Olab[kHandler].Top = top;
}

TEST(HalfCourtPassTest, TheBallFliesToTheHandlersUpperLeftCornerInTenPassesOfTwoSteps) {
  Program p;
  SetUpCourt(p);
  PlaceHandler(p, 3096, 3096);  // the corner spot: (3096 - 0.4 x 240, 3096 - 96) = (3000, 3000)
  ShowLine(p, kHandler);
  p.rng.script({Roll(10, 20)});
  RecordingScreen screen;
  ZqVideo::AnimateHalfCourtStep(p, screen);

  // 2000 twips of a 10000 diagonal: 20 steps, flown two at a time, 95 ms a pass at speed 10.
  EXPECT_EQ(screen.Sleeps(), Repeat({1000}, 95, 10, {10, 10, 50}));
  const std::vector<Call> flight = screen.From(95);
  std::vector<double> lefts;
  for (const Call& c : flight)
    if (c.kind == "repaint") lefts.push_back(c.ballLeft);
  ASSERT_GE(lefts.size(), 10u);
  for (int k = 0; k < 10; ++k) EXPECT_NEAR(lefts[static_cast<std::size_t>(k)], 1200 + 200 * k, 1e-9);
  EXPECT_NEAR(p.courtMarkers.ZqBall.Left, 3000, 1e-9);
  EXPECT_NEAR(p.courtMarkers.ZqBall.Top, 3000, 1e-9);
  EXPECT_TRUE(p.courtMarkers.ZqBall.Visible);
  EXPECT_EQ(p.courtMarkers.ZqBall.BackColor, kBrown);
  EXPECT_EQ(p.fullCourtAnimation.NextBallSlot, kHandler);
  EXPECT_TRUE(screen.Of("sound").empty());
  EXPECT_EQ(p.rng.draws(), 1u);
  // The marker shapes' size is taken for the name labels' at the start of every animated step.
  EXPECT_EQ(p.courtMarkers.NameLabelWidth, 700);
  EXPECT_EQ(p.courtMarkers.NameLabelHeight, 360);
}

TEST(HalfCourtPassTest, BallSpeedSetsThePausePerPassAndZeroOnlyYields) {
  struct Case {
    int speed, passPause;
  };
  for (const Case c : {Case{0, 0}, Case{1, 10}, Case{3, 29}, Case{10, 95}, Case{20, 190}}) {
    EXPECT_EQ(ZqVideo::FlightPassPauseMs(c.speed), c.passPause) << c.speed;
    EXPECT_EQ(ZqVideo::DriveStepPauseMs(c.speed), 7 * c.speed);
  }
  for (const int speed : {0, 20}) {
    Program p;
    SetUpCourt(p);
    p.settings.QXsetup.BallSpeed = static_cast<std::uint8_t>(speed);
    PlaceHandler(p, 3096, 3096);
    ShowLine(p, kHandler);
    RecordingScreen screen;
    ZqVideo::AnimateHalfCourtStep(p, screen);
    const std::vector<int> expected =
        speed == 0 ? std::vector<int>{1000, 10, 10, 50} : Repeat({1000}, 190, 10, {10, 10, 50});
    EXPECT_EQ(screen.Sleeps(), expected);
    EXPECT_EQ(screen.Of("yield").size(), 14u) << speed;  // ten passes, two short pauses, two at the end
  }
}

TEST(HalfCourtStepTest, LinesThatNameNoNewHolderOrAreNotAnimatedMoveNothing) {
  struct Case {
    const char* what;
    int ballSlot, nextBallSlot;
    Situation situation;
    int ballMovement;
    int nextBallSlotAfter;
  };
  const Case cases[] = {
      {"no change", 0, 0, Situation::Offense, 1, 4},
      {"the same holder on the next line", 2, 2, Situation::Offense, 1, 4},
      {"a slot that names nobody", 7, 0, Situation::Offense, 1, 4},
      {"a pass on a fast break", 3, 0, Situation::Fastbreak, 1, 3},
      {"ball movement off", 6, 0, Situation::Offense, 0, 6},
  };
  for (const Case& c : cases) {
    Program p;
    SetUpCourt(p);
    ShowLine(p, c.ballSlot, c.nextBallSlot);
    p.session.booking.PlaySituation = c.situation;
    p.settings.QXsetup.BallMovement = static_cast<std::uint8_t>(c.ballMovement);
    p.fullCourtAnimation.NextBallSlot = 4;
    p.courtMarkers.ZqBall.BackColor = 65280;
    RecordingScreen screen;
    ZqVideo::AnimateHalfCourtStep(p, screen);
    EXPECT_TRUE(screen.calls.empty()) << c.what;
    EXPECT_EQ(p.fullCourtAnimation.NextBallSlot, c.nextBallSlotAfter) << c.what;
    EXPECT_EQ(p.courtMarkers.ZqBall.Left, 1000) << c.what;
    EXPECT_EQ(p.courtMarkers.ZqBall.BackColor, 65280) << c.what;
    EXPECT_EQ(p.rng.draws(), 0u) << c.what;
  }
}

TEST(HalfCourtPassTest, AFreeThrowPassSitsAboveTheLabelsMiddleAndIsNeverShownBlocked) {
  Program p;
  SetUpCourt(p);
  p.session.booking.PlaySituation = Situation::FreeThrowWait;
  p.session.possession.ShotBlocked = true;
  p.session.screen.PopupPlayResultLabel.Caption = "  FASTBREAK  ";
  PlaceHandler(p, 3096, 3096);  // above the middle: (3096 + 300 - 96, 3000)
  p.courtMarkers.ZqBall.Left = 1300;
  ShowLine(p, kHandler);
  RecordingScreen screen;
  ZqVideo::AnimateHalfCourtStep(p, screen);
  EXPECT_FALSE(p.session.possession.ShotBlocked);
  EXPECT_NEAR(p.courtMarkers.ZqBall.Left, 3300, 1e-9);
  EXPECT_NEAR(p.courtMarkers.ZqBall.Top, 3000, 1e-9);
  // The pop-up of every step shows the caption it holds, once; no " BLOCKED ".
  std::vector<std::string> shown;
  for (const Call& c : screen.Of("repaint"))
    if (c.popup) shown.push_back(c.caption);
  EXPECT_EQ(shown, std::vector<std::string>{"  FASTBREAK  "});
  EXPECT_FALSE(p.session.screen.PopupPlayResultLabel.Visible);
}

TEST(HalfCourtPopupTest, AStealIsShownTwiceAtTheBallsPlaceBeforeTheBallMoves) {
  Program p;
  SetUpCourt(p);
  p.session.game.PlayResult = PlayResult::Steal;
  p.session.screen.PopupPlayResultLabelShapeVisible = true;
  PlaceHandler(p, 3096, 3096);
  ShowLine(p, kHandler);
  RecordingScreen screen;
  ZqVideo::AnimateHalfCourtStep(p, screen);
  ASSERT_GE(screen.calls.size(), 4u);
  for (int k = 0; k < 2; ++k) {
    const Call& shown = screen.calls[static_cast<std::size_t>(2 * k)];
    EXPECT_EQ(shown.kind, "repaint");
    EXPECT_TRUE(shown.popup);
    EXPECT_EQ(shown.caption, " STEAL ");
    EXPECT_EQ(shown.ballLeft, 1000);
    // A second in which the message loop does not run.
    EXPECT_EQ(screen.calls[static_cast<std::size_t>(2 * k + 1)].kind, "sleep");
    EXPECT_EQ(screen.calls[static_cast<std::size_t>(2 * k + 1)].value, 1000);
  }
  // Centred on the ball's left edge, at the ball's top.
  EXPECT_EQ(p.halfCourtAnimation.PopupLeft, 1000 - p.halfCourtAnimation.PopupWidth / 2);
  EXPECT_EQ(p.halfCourtAnimation.PopupTop, 3000);
  EXPECT_FALSE(p.session.screen.PopupPlayResultLabel.Visible);
  EXPECT_FALSE(p.session.screen.PopupPlayResultLabelShapeVisible);
  EXPECT_EQ(p.session.screen.PopupPlayResultLabel.Caption, " STEAL ");
}

TEST(HalfCourtShotTest, AMadeJumperStartsAtTheShooterOvershootsByAStepAndIsHeldGreen) {
  Program p;
  SetUpCourt(p);
  // The ball starts centred on the label's top edge: (3700 + 300 - 120, 3050 - 120) = (3880, 2930);
  // the rim is (4000 - 120, 1030): 1900 twips, 19 steps, so the tenth pass ends a step beyond it.
  PlaceHandler(p, 3700, 3050);
  ShowLine(p, 6);
  p.rng.script({Roll(10, 20)});
  RecordingScreen screen;
  ZqVideo::AnimateHalfCourtStep(p, screen);

  EXPECT_EQ(screen.Sleeps(), Repeat({1000}, 95, 9, {10, 10, 50, 1500}));
  EXPECT_NEAR(p.courtMarkers.ZqBall.Left, 3880, 1e-9);
  EXPECT_NEAR(p.courtMarkers.ZqBall.Top, 930, 1e-9);
  // A jump shot of a set play does not drive: the label stays.
  EXPECT_EQ(p.courtMarkers.Olab[kHandler].Left, 3700);
  ASSERT_EQ(screen.Of("sound").size(), 1u);
  EXPECT_EQ(screen.Of("sound")[0].value, 43);
  EXPECT_EQ(p.session.narration.PlayStepEvent[kLine], 43);
  EXPECT_EQ(p.session.narration.ShotSoundPlayed, 1);
  // Held green for 1500 ms (repainted, yield, sleep), then back in its own colour.
  std::size_t hold = 0;
  while (hold < screen.calls.size() && screen.calls[hold].value != 1500) ++hold;
  ASSERT_GE(hold, 2u);
  EXPECT_EQ(screen.calls[hold - 2].kind, "repaint");
  EXPECT_EQ(screen.calls[hold - 2].ballColor, 65280);
  EXPECT_EQ(p.courtMarkers.ZqBall.BackColor, kBrown);
  EXPECT_EQ(p.fullCourtAnimation.NextBallSlot, 6);
  EXPECT_EQ(p.rng.draws(), 1u);
}

TEST(HalfCourtShotTest, TheShotSoundFollowsTheResultOnceAPlay) {
  struct Case {
    const char* what;
    PlayResult result;
    int swish = 0;
    bool dunk = false, blocked = false;
    int airBall = 0, alreadyPlayed = 0, soundEffects = 1;
    int event;  // PlayStepEvent of the line afterwards; -1 = left as it was (5)
  };
  const Case cases[] = {
      {"made", PlayResult::Made, 0, false, false, 0, 0, 1, 43},
      {"swish", PlayResult::Made3, 1, false, false, 0, 0, 1, 9},
      {"dunk over swish", PlayResult::Made, 1, true, false, 0, 0, 1, 8},
      {"made free throw", PlayResult::FreeThrowMade, 0, false, false, 0, 0, 1, 43},
      {"miss off the rim", PlayResult::Missed, 1, false, false, 0, 0, 1, 7},
      {"missed dunk", PlayResult::Missed, 0, true, false, 0, 0, 1, 8},
      {"blocked", PlayResult::Missed, 0, true, true, 0, 0, 1, 31},
      {"air ball", PlayResult::Missed3, 0, false, false, 1, 0, 1, 0},
      {"loose ball", PlayResult::LooseDefense, 0, false, false, 0, 0, 1, 7},
      {"second shot of the play", PlayResult::Made, 0, false, false, 0, 1, 1, -1},
      {"sound effects off", PlayResult::Made, 0, false, false, 0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    Program p;
    SetUpCourt(p);
    PlaceHandler(p, 3700, 3050);
    ShowLine(p, 6);
    p.session.game.PlayResult = c.result;
    p.session.narration.SwishShot = c.swish;
    p.session.booking.DunkShot = c.dunk;
    p.session.possession.ShotBlocked = c.blocked;
    p.session.narration.AirBall = c.airBall;
    p.session.narration.ShotSoundPlayed = c.alreadyPlayed;
    p.settings.QXsetup.SoundEffects = static_cast<std::uint8_t>(c.soundEffects);
    p.session.narration.PlayStepEvent[kLine] = 5;
    RecordingScreen screen;
    ZqVideo::AnimateHalfCourtStep(p, screen);
    EXPECT_EQ(p.session.narration.PlayStepEvent[kLine], c.event == -1 ? 5 : c.event) << c.what;
    const std::vector<Call> sounds = screen.Of("sound");
    if (c.event > 0) {
      ASSERT_EQ(sounds.size(), 1u) << c.what;
      EXPECT_EQ(sounds[0].value, c.event) << c.what;
    } else {
      EXPECT_TRUE(sounds.empty()) << c.what;
    }
  }
}

TEST(HalfCourtShotTest, AShotAtTheHornThatCountsIsHeldGreenWhateverItsResult) {
  // The missed jumper of the test above, told going in at the horn: after its bounce and the end pause
  // it is held 1500 ms in green, then it gets its colour back.
  Program p;
  SetUpCourt(p);
  p.session.game.PlayResult = PlayResult::Missed;
  p.session.narration.WavedOffShotGood = 1;
  PlaceHandler(p, 3700, 3050);
  ShowLine(p, 6);
  p.rng.script({Roll(10, 20), Fraction(0.5f), Roll(1, 250), Roll(1, 250), Roll(1, 200), Fraction(0.0f),
                Roll(2, 2), Roll(20, 20), Roll(1, 20), Roll(15, 15), Roll(1, 5)});
  RecordingScreen screen;
  ZqVideo::AnimateHalfCourtStep(p, screen);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(screen.Sleeps(), Repeat(Repeat({1000}, 95, 10, {10, 10}), 12, 50, {1500, 50, 1500}));
  const std::vector<Call> hold = screen.From(50);
  ASSERT_GE(hold.size(), 4u);
  EXPECT_EQ(hold[3].kind, "repaint");
  EXPECT_EQ(hold[3].ballColor, 65280);
  EXPECT_EQ(screen.Of("sound")[0].value, 7);  // its sound still follows the result
  EXPECT_EQ(p.courtMarkers.ZqBall.BackColor, kBrown);
  EXPECT_TRUE(p.courtMarkers.ZqBall.Visible);
}

TEST(HalfCourtShotTest, AFreeThrowFliesFromWhereTheBallLies) {
  Program p;
  SetUpCourt(p);
  p.session.game.PlayResult = PlayResult::FreeThrowMade;
  p.session.booking.PlaySituation = Situation::FreeThrowShoot;
  p.courtMarkers.ZqBall.Left = 3880;
  p.courtMarkers.ZqBall.Top = 3030;  // 2000 twips below the rim: 20 steps, ending on it
  ShowLine(p, 6);
  p.rng.script({Roll(10, 20)});
  RecordingScreen screen;
  ZqVideo::AnimateHalfCourtStep(p, screen);
  const std::vector<Call> repaints = screen.Of("repaint");
  ASSERT_GE(repaints.size(), 2u);
  EXPECT_NEAR(repaints[1].ballTop, 2830, 1e-9);  // after the pop-up, the first pass
  EXPECT_NEAR(p.courtMarkers.ZqBall.Left, 3880, 1e-9);
  EXPECT_NEAR(p.courtMarkers.ZqBall.Top, 1030, 1e-9);
}

TEST(HalfCourtShotTest, ABlockedShotStopsThreeTenthsOfTheWayAndShowsBlackUnderTheCaption) {
  Program p;
  SetUpCourt(p);
  p.session.game.PlayResult = PlayResult::Missed;
  p.session.possession.ShotBlocked = true;
  PlaceHandler(p, 3700, 3050);  // from (3880, 2930) toward (3880, 1030): 570 twips to (3880, 2360)
  ShowLine(p, 6);
  p.rng.script({Roll(10, 20), Roll(3, 20), Roll(3, 20), Roll(8, 15), Roll(2, 5)});
  RecordingScreen screen;
  ZqVideo::AnimateHalfCourtStep(p, screen);

  // 570 twips: n = 5.7 x 0.3, raised to 5; three passes of two 114-twip steps end a step beyond the
  // block, and the third pass (i = 5 = n) neither pauses nor yields.
  EXPECT_NEAR(p.courtMarkers.ZqBall.Top, 2930 - 6 * 570 / 5.0, 1e-9);
  EXPECT_EQ(p.session.narration.PlayStepEvent[kLine], 31);
  EXPECT_EQ(screen.Sleeps(), std::vector<int>({1000, 95, 95, 1000, 10, 10, 50, 1000}));
  bool captioned = false, black = false;
  for (const Call& c : screen.Of("repaint")) {
    captioned = captioned || (c.popup && c.caption == " BLOCKED ");
    black = black || c.ballColor == 0;
  }
  EXPECT_TRUE(captioned);
  EXPECT_TRUE(black);
  EXPECT_EQ(p.courtMarkers.ZqBall.BackColor, kBrown);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);  // the bounce is drawn but a blocked ball does not roll
}

// --- The drive.

// A court 5740 wide: the label (700 wide shapes) ends at x 2870 - 350 = 2520; shapes 1260 high, basket
// at 1030, the end line at (1010 + 20) + 1.5 x 1260 = 2920: 3150 twips from (0, 1030), 10.5 steps.
void SetUpDrive(Program& p) {
  SetUpCourt(p);
  p.courtMarkers.CourtPicture.Width = 5740;
  p.courtMarkers.OlabShape[1].Height = 1260;
  p.session.game.OffenseCall = OffenseCall::Drive;
  ShowLine(p, 6);
}

TEST(HalfCourtDriveTest, TenAndAHalfStepsStopHalfAStepShortWithShapePhotoAndBall) {
  struct Case {
    int slot;
    double photoLeft;  // before the drive
    bool photoLeftOfLabel, photoMoves;
  };
  for (const Case c : {Case{2, 100, true, true}, Case{3, 900, false, true}, Case{4, 100, true, false}}) {
    Program p;
    SetUpDrive(p);
    p.session.booking.PlayBallHandlerSlot = static_cast<std::int16_t>(c.slot);
    CourtMarkersState& m = p.courtMarkers;
    m.Olab[c.slot].Left = 520;
    m.Olab[c.slot].Top = 5020;
    m.PlayerImage[c.slot].Left = c.photoLeft;
    m.PlayerImage[c.slot].Top = 5020;
    p.rng.script({Roll(10, 20), Roll(20, 30)});
    RecordingScreen screen;
    ZqVideo::AnimateHalfCourtStep(p, screen);

    const FullCourtAnimationState& a = p.fullCourtAnimation;
    EXPECT_EQ(a.MoveTargetX, 2520);
    EXPECT_EQ(a.MoveTargetY, 2920);
    EXPECT_EQ(a.MoveDistance, 3150);
    const std::vector<int> sleeps = screen.Sleeps();
    ASSERT_GE(sleeps.size(), 11u);
    EXPECT_EQ(std::vector<int>(sleeps.begin(), sleeps.begin() + 11), Repeat({}, 70, 10, {300}));
    const CourtControl& label = m.Olab[c.slot];
    EXPECT_NEAR(label.Left, (520 * 0.5 + 2520 * 10) / 10.5, 1e-9) << c.slot;
    EXPECT_NEAR(label.Top, (5020 * 0.5 + 2920 * 10) / 10.5, 1e-9) << c.slot;
    EXPECT_NEAR(m.OlabShape[c.slot].Left, label.Left - 1, 1e-9);
    EXPECT_NEAR(m.OlabShape[c.slot].Top, label.Top - 1, 1e-9);
    if (c.photoMoves) {
      EXPECT_NEAR(m.PlayerImage[c.slot].Left, c.photoLeftOfLabel ? label.Left - 420 : label.Left + 620, 1e-9)
          << c.slot;
      EXPECT_EQ(m.PlayerImage[c.slot].Top, label.Top);
    } else {
      EXPECT_EQ(m.PlayerImage[c.slot].Left, c.photoLeft);
      EXPECT_EQ(m.PlayerImage[c.slot].Top, 5020);
    }
  }
}

TEST(HalfCourtDriveTest, TheBallRidesOnTheLabelsTopEdgeAndTheShortestDriveTakesSevenSteps) {
  struct Case {
    std::int32_t distance;
    double steps;
  };
  for (const Case c : {Case{0, 7}, Case{2099, 7}, Case{2100, 7}, Case{3000, 10}, Case{3150, 10.5}})
    EXPECT_EQ(ZqVideo::DriveStepCount(c.distance), c.steps) << c.distance;

  Program p;
  SetUpCourt(p);  // end (3650, 1560): 3688 twips from (0, 1030), 12.29 steps
  p.session.game.OffenseCall = OffenseCall::Drive;
  PlaceHandler(p, 3700, 3050);
  ShowLine(p, 6);
  p.rng.script({Roll(10, 20), Roll(10, 30)});
  RecordingScreen screen;
  ZqVideo::AnimateHalfCourtStep(p, screen);
  EXPECT_EQ(p.fullCourtAnimation.MoveDistance, 3688);
  std::vector<Call> drive;
  for (const Call& c : screen.Of("repaint"))
    if (c.labelTop != 3050 && drive.size() < 12) drive.push_back(c);
  ASSERT_EQ(drive.size(), 12u);
  for (const Call& c : drive) {
    EXPECT_NEAR(c.ballLeft, c.labelLeft + 300 - 120, 1e-9);
    EXPECT_NEAR(c.ballTop, c.labelTop - 120, 1e-9);
  }
  // Twelve steps of 70 ms, then 300 ms after the drive.
  EXPECT_EQ(screen.Sleeps()[12], 300);
}

TEST(HalfCourtDriveTest, WhichShotsDriveAndWhereACutOffOrAPullUpEnds) {
  struct Case {
    const char* what;
    Situation situation;
    OffenseCall call;
    int cutOff = 0, pullUpThree = 0, layup = 0;
    bool dunk = false;
    bool drives;
    std::int32_t endY;  // MoveTargetY when it drives
  };
  // Label at y 4000 with 360-high shapes; the usual end is 1020 + 540 = 1560; a cut-off ends at
  // 0.35 x 6929 + 0.2 x r, rounded: 2425; a pulled-up three one shape height above the start.
  const Case cases[] = {
      {"a set jump shot", Situation::Offense, OffenseCall::Outside, 0, 0, 0, false, false, 0},
      {"a jump shot on the break", Situation::Fastbreak, OffenseCall::Outside, 0, 0, 0, false, true, 1560},
      {"a drive", Situation::Offense, OffenseCall::Drive, 0, 0, 0, false, true, 1560},
      {"a dunk", Situation::Offense, OffenseCall::Inside, 0, 0, 0, true, true, 1560},
      {"a layup", Situation::OffensiveRebound, OffenseCall::Inside, 0, 0, 1, false, true, 1560},
      {"cut off", Situation::Offense, OffenseCall::Outside, 1, 0, 0, false, true, 2425},
      {"cut off and pulled up", Situation::Fastbreak, OffenseCall::Fastbreak, 1, 1, 0, false, true,
       4000 - 360},
  };
  for (const Case& c : cases) {
    Program p;
    SetUpCourt(p);
    ShowLine(p, 6);
    p.session.booking.PlaySituation = c.situation;
    p.session.game.OffenseCall = c.call;
    p.session.narration.DriveCutOff = c.cutOff;
    p.session.possession.FastbreakThree = c.pullUpThree;
    p.session.narration.PlainShotLine = c.layup;
    p.session.booking.DunkShot = c.dunk;
    p.rng.script({Roll(10, 20)});
    if (c.drives) p.rng.script({Roll(10, 30)});
    if (c.cutOff == 1) p.rng.script({Fraction(0.9f)});
    RecordingScreen screen;
    ZqVideo::AnimateHalfCourtStep(p, screen);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u) << c.what;
    EXPECT_EQ(p.courtMarkers.Olab[kHandler].Top != 4000, c.drives) << c.what;
    if (c.drives) {
      EXPECT_EQ(p.fullCourtAnimation.MoveTargetY, c.endY) << c.what;
    }
  }
}

// --- The shot's target, from the stage itself on a fixed step.

struct TargetStep {
  Program p;
  RecordingScreen screen;
  ZqVideo::half_court::Step st{p, screen};
  TargetStep() {
    SetUpCourt(p);
    st.S = 6;
    st.s = kHandler;
    st.w = 240;
    st.W = 8000;
    st.H = 6929;
    st.yB = 1030;
    st.x0 = 3880;
    st.y0 = 2930;
    p.session.game.PlayResult = PlayResult::Missed;
    p.session.game.OffenseCall = OffenseCall::OffensiveRebound;  // a call the spread does not scale
  }
  void Shooter(int made, int attempted) {
    StatLine line = p.teamSlots.Player(Side::Visitor, 3).Stats[kRealSet];
    line.FieldGoalsMade = static_cast<std::int16_t>(made);
    line.FieldGoalsAttempted = static_cast<std::int16_t>(attempted);
    p.teamSlots.Player(Side::Visitor, 3).Stats[kRealSet] = line;
  }
};

TEST(HalfCourtTargetTest, AShooterWithoutAttemptsMissesByTheWidestSpreadAndNeverOnTheRimLine) {
  TargetStep t;
  t.Shooter(0, 0);
  t.p.rng.script({Roll(40, 300), Roll(250, 300), Roll(70, 250), Fraction(0.0f), Roll(1, 2)});
  ZqVideo::half_court::ShotTarget(t.st);
  EXPECT_EQ(t.st.xT, 3880 - 40 + 250);
  EXPECT_EQ(t.st.yT, 1030 - 70);
}

TEST(HalfCourtTargetTest, AGoodShootersMissMayStayOnTheRimLine) {
  TargetStep t;
  t.Shooter(99, 99);  // 99 / 100: spread 101
  t.p.rng.script(
      {Roll(1, 201), Roll(2, 201), Roll(30, 151), Fraction(0.5f), Roll(1, 2), Roll(25, 30), Roll(5, 30)});
  ZqVideo::half_court::ShotTarget(t.st);
  EXPECT_EQ(t.st.xT, 4000 + 25 - 5 - 120 - 50);
  EXPECT_EQ(t.st.yT, 1030 - 30);
}

TEST(HalfCourtTargetTest, TheCallScalesTheSpreadUnlessDisplayLocationsAreLocked) {
  struct Case {
    OffenseCall call;
    int locked;
    float r;
    int bound;  // spread + 100 of a shooter without attempts (spread 200 unscaled)
  };
  const Case cases[] = {
      {OffenseCall::Three, 0, 0.0f, 160},    // 0.3 x 200
      {OffenseCall::Three, 0, 0.5f, 250},    // 0.75 x 200
      {OffenseCall::Outside, 0, 0.5f, 250},  // 0.75 x 200
      {OffenseCall::Drive, 0, 0.5f, 230},    // 0.65 x 200
      {OffenseCall::Inside, 0, 0.0f, 160},  {OffenseCall::Fastbreak, 0, 0.0f, 160},
      {OffenseCall::Three, 1, -1.0f, 300},  // locked: no fraction drawn
  };
  for (const Case& c : cases) {
    TargetStep t;
    t.Shooter(0, 0);
    t.p.session.game.OffenseCall = c.call;
    t.p.settings.QXsetup.LockPlayerDisplayLocations = static_cast<std::uint8_t>(c.locked);
    if (c.r >= 0) t.p.rng.script({Fraction(c.r)});
    t.p.rng.script({Roll(1, c.bound), Roll(1, c.bound), Roll(1, c.bound - 50), Fraction(0.0f), Roll(2, 2)});
    ZqVideo::half_court::ShotTarget(t.st);
    EXPECT_EQ(t.p.rng.scriptedLeft(), 0u) << c.bound;
    EXPECT_EQ(t.st.xT, 3880);
  }
}

TEST(HalfCourtTargetTest, AnAirBallFliesWildAndOutOverTheTopWhenItsReboundGoesOutOfBounds) {
  struct Case {
    int kind, outOfBounds;
    double xT, yT;
  };
  // Before the air ball the target is (3880 - 1 + 1, 1030 - 1) = (3880, 1029).
  const Case cases[] = {
      {1, 0, 3880 + 240 + 10, 1029 + 20},
      {2, 0, 3880 - 240 + 10, 1029 - 20},
      {3, 0, 3880 + 10 - 20 + 50 - 60, 1029 + 240 + 10},
      {1, 1, 3880 + 240 + 10, -240},
  };
  for (const Case& c : cases) {
    TargetStep t;
    t.Shooter(0, 0);
    t.p.session.narration.AirBall = 1;
    t.p.session.coach.TeamRebound = c.outOfBounds;
    t.p.rng.script({Roll(1, 300), Roll(1, 300), Roll(1, 250), Fraction(0.0f), Roll(2, 2), Roll(c.kind, 3)});
    if (c.kind == 3)
      t.p.rng.script({Roll(10, 290), Roll(10, 100), Roll(20, 100), Roll(1, 3), Roll(50, 200), Roll(60, 200)});
    else
      t.p.rng.script({Roll(10, 290), Roll(20, 290)});
    ZqVideo::half_court::ShotTarget(t.st);
    EXPECT_EQ(t.st.xT, c.xT) << c.kind;
    EXPECT_EQ(t.st.yT, c.yT) << c.kind;
    EXPECT_EQ(t.p.rng.scriptedLeft(), 0u) << c.kind;
  }
}

TEST(HalfCourtTargetTest, BlocksLooseBallsAndMakesDrawNothing) {
  struct Case {
    PlayResult result;
    bool blocked;
    double xT, yT;
  };
  const Case cases[] = {
      {PlayResult::Missed3, true, 3880, 0.7 * 2930 + 0.3 * 1030},
      {PlayResult::LooseOffense, false, 3880, 1030},
      {PlayResult::Made3Fouled, false, 3880, 1030},
  };
  for (const Case& c : cases) {
    TargetStep t;
    t.p.session.game.PlayResult = c.result;
    t.p.session.possession.ShotBlocked = c.blocked;
    ZqVideo::half_court::ShotTarget(t.st);
    EXPECT_NEAR(t.st.xT, c.xT, 1e-9);
    EXPECT_NEAR(t.st.yT, c.yT, 1e-9);
    EXPECT_EQ(t.p.rng.draws(), 0u);
  }
}

TEST(HalfCourtFlightTest, StepCountsFollowTheDiagonal) {
  struct Case {
    std::int32_t length, diagonal;
    bool blocked;
    double steps;
  };
  for (const Case c : {Case{0, 10000, false, 5}, Case{5000, 10000, true, 15}, Case{10000, 10000, false, 100},
                       Case{20000, 10000, false, 100}, Case{1000, 10000, false, 10}})
    EXPECT_EQ(ZqVideo::FlightStepCount(c.length, c.diagonal, c.blocked), c.steps) << c.length;
}

// --- After the flight: the bounce of a miss.

TEST(HalfCourtBounceTest, AMissRollsFiftyStepsDownThePictureAndALayupOrDunkHalfAsFar) {
  struct Case {
    const char* what;
    int layup;
    bool dunk;
    double bx, by;
  };
  // bx = 20 - 1, by = 15 + 15 - 1.
  for (const Case c : {Case{"jump shot", 0, false, 19, 29}, Case{"layup", 1, false, 9.5, 14.5},
                       Case{"dunk", 0, true, 9.5, 14.5}}) {
    Program p;
    SetUpCourt(p);
    p.session.game.PlayResult = PlayResult::DefensiveRebound;
    p.session.narration.PlainShotLine = c.layup;
    p.session.booking.DunkShot = c.dunk;
    p.fullCourtAnimation.NextBallSlot = 6;
    RecordingScreen screen;
    ZqVideo::half_court::Step st{p, screen};
    st.S = 6;
    st.s = kHandler;
    st.w = 240;
    p.rng.script({Roll(20, 20), Roll(1, 20), Roll(15, 15), Roll(1, 5)});
    ZqVideo::half_court::AfterFlight(st);
    EXPECT_NEAR(p.courtMarkers.ZqBall.Left, 1000 + 50 * c.bx, 1e-9) << c.what;
    EXPECT_NEAR(p.courtMarkers.ZqBall.Top, 3000 + 50 * c.by, 1e-9) << c.what;
    EXPECT_EQ(screen.Sleeps(), Repeat({10, 10}, 12, 50, {1500, 50})) << c.what;
  }
}

TEST(HalfCourtBounceTest, AMissedJumperFliesNearTheRimSoundsTheRimAndRollsAway) {
  Program p;
  SetUpCourt(p);
  p.session.game.PlayResult = PlayResult::Missed;
  PlaceHandler(p, 3700, 3050);  // the ball starts at (3880, 2930)
  ShowLine(p, 6);
  // A shooter without attempts on an outside call: spread 200 x 0.75; the miss lands at
  // (3880 - 1 + 1, 1030 - 1), 1901 twips away; then the bounce (19, 29).
  p.rng.script({Roll(10, 20), Fraction(0.5f), Roll(1, 250), Roll(1, 250), Roll(1, 200), Fraction(0.0f),
                Roll(2, 2), Roll(20, 20), Roll(1, 20), Roll(15, 15), Roll(1, 5)});
  RecordingScreen screen;
  ZqVideo::AnimateHalfCourtStep(p, screen);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(screen.Sleeps(), Repeat(Repeat({1000}, 95, 10, {10, 10}), 12, 50, {1500, 50}));
  ASSERT_EQ(screen.Of("sound").size(), 1u);
  EXPECT_EQ(screen.Of("sound")[0].value, 7);
  EXPECT_NEAR(p.courtMarkers.ZqBall.Left, 3880 + 50 * 19, 1e-6);
  EXPECT_NEAR(p.courtMarkers.ZqBall.Top, 2930 - 20 * 1901 / 19.01 + 50 * 29, 1e-6);
  EXPECT_EQ(p.courtMarkers.ZqBall.BackColor, kBrown);
}

TEST(HalfCourtBounceTest, APassLineOfAMissedPlayDrawsTheBounceButTheBallStaysAndAnAirBallDrawsNone) {
  for (const int airBall : {0, 1}) {
    Program p;
    SetUpCourt(p);
    p.session.game.PlayResult = PlayResult::Missed;
    p.session.narration.AirBall = airBall;
    PlaceHandler(p, 3096, 3096);
    ShowLine(p, kHandler);
    RecordingScreen screen;
    ZqVideo::AnimateHalfCourtStep(p, screen);
    EXPECT_NEAR(p.courtMarkers.ZqBall.Left, 3000, 1e-9);
    EXPECT_NEAR(p.courtMarkers.ZqBall.Top, 3000, 1e-9);
    EXPECT_EQ(p.rng.draws(), airBall == 1 ? 1u : 5u);
    EXPECT_EQ(screen.Sleeps(), Repeat({1000}, 95, 10, {10, 10, 50}));
  }
}

// --- Colours and failures.

TEST(HalfCourtColourTest, ARedWhiteAndBlueTeamsBallFlickersInFlightAndEndsRed) {
  Program p;
  SetUpCourt(p);
  p.league.Teams[7].TeamType.set("A");
  PlaceHandler(p, 3096, 3096);
  ShowLine(p, kHandler);
  p.rng.script({Roll(10, 20)});
  for (const int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) p.rng.script({Roll(k, 10)});
  RecordingScreen screen;
  ZqVideo::AnimateHalfCourtStep(p, screen);
  std::vector<std::int32_t> colours;
  for (const Call& c : screen.From(95))
    if (c.kind == "repaint" && colours.size() < 4) colours.push_back(c.ballColor);
  EXPECT_EQ(colours, (std::vector<std::int32_t>{16777215, 16711680, 255, 255}));
  EXPECT_EQ(p.courtMarkers.ZqBall.BackColor, 255);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(HalfCourtColourTest, AFailureEndsTheStepWithTheBallsColourReset) {
  struct Case {
    const char* what;
    int handlerSlot, ballHandler;
    PlayResult result;
  };
  const Case cases[] = {
      {"no ball handler's slot", 0, 3, PlayResult::Made},
      {"a ball handler outside the roster", kHandler, 40, PlayResult::Missed},
  };
  for (const Case& c : cases) {
    Program p;
    SetUpCourt(p);
    p.session.booking.PlayBallHandlerSlot = static_cast<std::int16_t>(c.handlerSlot);
    p.session.game.BallHandler = c.ballHandler;
    p.session.game.PlayResult = c.result;
    p.courtMarkers.ZqBall.BackColor = 65280;
    ShowLine(p, 6);
    RecordingScreen screen;
    ZqVideo::AnimateHalfCourtStep(p, screen);
    EXPECT_EQ(p.courtMarkers.ZqBall.BackColor, kBrown) << c.what;
    EXPECT_TRUE(screen.Of("sound").empty()) << c.what;
    EXPECT_EQ(p.fullCourtAnimation.NextBallSlot, 6) << c.what;
  }
}

}  // namespace
