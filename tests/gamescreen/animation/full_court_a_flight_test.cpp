// The ball's flight of a pass or a shot, with the labels sliding, the block's banner, the end-of-shot
// sound, the bank shot to the rim and the made shot's green ball.
#include <gtest/gtest.h>

#include "gamescreen/animation/full_court_a_support.h"
#include "gamescreen/animation/full_court_animation.h"
#include "narration/pbp_lines.h"
#include "narration/shot_narrators.h"
#include "support/draws.h"

namespace {

using full_court_a::Event;
using full_court_a::RecordingScreen;
using testing_draws::Fraction;

constexpr std::int32_t kBrown = 128 + 256 * 64;
constexpr std::int32_t kGreen = 65280;

// Line 4 hands the ball to `next` (6: the shot is in the air); the ball starts at (3000, 1300).
void SetUpStep(Program& p, int next, int targetX, int targetY) {
  full_court_a::SetUpCourt(p);
  p.pbp.PbpLineIndex = 4;
  p.session.narration.PlayStep = 4;
  pbp::SetBallSlot(p, 4, next);
  p.session.booking.PlaySituation = Situation::Offense;
  p.session.game.PlayResult = next == 6 ? PlayResult::Made : PlayResult::None;
  FullCourtAnimationState& a = p.fullCourtAnimation;
  a.NextBallSlot = next;
  a.BallTargetX = targetX;
  a.BallTargetY = targetY;
  a.BallColour = kBrown;
  ZqVideoFullCourt::SaveMarkerPlaces(p);
}

std::vector<double> BallLefts(const RecordingScreen& s) {
  std::vector<double> out;
  for (const Event& e : s.events)
    if (e.kind == Event::Repaint) out.push_back(e.ballLeft);
  return out;
}

TEST(FullCourtBallFlight, APassLeadsTheMarkersEarlyAndEndsOnTarget) {
  Program p;
  SetUpStep(p, 3, 4000, 1300);
  p.fullCourtAnimation.OffenseEndX[3] = 4200 + 1000;
  RecordingScreen screen;
  ZqVideoFullCourt::AnimateBallFlight(p, screen);
  // 1000 twips: 10 steps; 0.06 ahead below 30 % of the steps, 0.03 below 60 %.
  EXPECT_EQ(BallLefts(screen),
            (std::vector<double>{3160, 3260, 3330, 3430, 3530, 3600, 3700, 3800, 3900, 4000}));
  EXPECT_EQ(screen.Sleeps(), std::vector<int>(10, 2));
  EXPECT_TRUE(screen.Sounds().empty());
  const CourtMarkersState& c = p.courtMarkers;
  EXPECT_EQ(c.Olab[3].Left, 5200);
  EXPECT_EQ(c.OlabShape[3].Left, 5200 + 150 - 200);
  EXPECT_EQ(c.ZqBall.BorderColor, 0);
  EXPECT_EQ(c.ZqBall.BackColor, kBrown);
  EXPECT_EQ(c.ZqBall.Z, c.ZCounter);
}

TEST(FullCourtBallFlight, StepCountsAndTheLongPassWithoutPauses) {
  struct Case {
    int next, targetX;
    bool blocked;
    int steps, sleeps;
  };
  for (const Case& k :
       {Case{3, 3000, false, 5, 5}, Case{6, 3000, true, 5, 5}, Case{2, 3449, false, 5, 5},
        Case{2, 3650, false, 7, 7}, Case{2, 8000, false, 50, 0}, Case{6, 8000, false, 50, 50}}) {
    Program p;
    SetUpStep(p, k.next, k.targetX, 1300);
    p.session.possession.ShotBlocked = k.blocked;
    p.settings.QXsetup.SoundEffects = 0;
    p.session.game.PlayResult = PlayResult::Missed;
    p.session.narration.AirBall = 1;  // no rebound flight after the miss
    RecordingScreen screen;
    ZqVideoFullCourt::AnimateBallFlight(p, screen);
    int flightSleeps = 0;
    for (int ms : screen.Sleeps()) flightSleeps += ms == 2 ? 1 : 0;
    EXPECT_EQ(BallLefts(screen).size() - (k.blocked ? 11 : 0), static_cast<std::size_t>(k.steps))
        << k.targetX;
    EXPECT_EQ(flightSleeps, k.sleeps) << k.targetX;
    EXPECT_EQ(p.courtMarkers.ZqBall.Left, k.targetX);
  }
}

TEST(FullCourtBallFlight, StepsThatShowNoFlight) {
  // A target of 0: only the border colour changes.
  Program zero;
  SetUpStep(zero, 6, 0, 1300);
  RecordingScreen s1;
  ZqVideoFullCourt::AnimateBallFlight(zero, s1);
  EXPECT_TRUE(s1.events.empty());
  EXPECT_EQ(zero.courtMarkers.ZqBall.BorderColor, 16777215);
  EXPECT_EQ(zero.courtMarkers.ZqBall.Left, 3000);
  // After an offensive rebound a pass to anyone but the ball handler does nothing.
  Program offreb;
  SetUpStep(offreb, 3, 4000, 1300);
  offreb.session.booking.PlaySituation = Situation::OffensiveRebound;
  offreb.session.possession.BallHandlerSlot = 2;
  offreb.courtMarkers.ZqBall.BorderColor = 77;
  offreb.courtMarkers.OStatLabel[1].Visible = true;
  RecordingScreen s2;
  ZqVideoFullCourt::AnimateBallFlight(offreb, s2);
  EXPECT_TRUE(s2.events.empty());
  EXPECT_EQ(offreb.courtMarkers.ZqBall.BorderColor, 77);
  EXPECT_FALSE(offreb.courtMarkers.OStatLabel[1].Visible);
  // On a fast break a pass to a player who does not run it takes the start but does not fly.
  Program fast;
  SetUpStep(fast, 3, 4000, 1300);
  fast.session.booking.PlaySituation = Situation::Fastbreak;
  fast.session.game.OnCourt[Side::Visitor][3] = 9;
  RecordingScreen s3;
  ZqVideoFullCourt::AnimateBallFlight(fast, s3);
  EXPECT_TRUE(s3.events.empty());
  EXPECT_EQ(fast.fullCourtAnimation.BallStartX, 3000);
  fast.session.coach.FastbreakOffense[Side::Visitor][9] = 1;
  ZqVideoFullCourt::AnimateBallFlight(fast, s3);
  EXPECT_EQ(fast.courtMarkers.ZqBall.Left, 4000);
  // Out of bounds, violations and steals are not flights.
  Program lost;
  SetUpStep(lost, 3, 4000, 1300);
  lost.session.narration.PbpLineAnimCue[4] = 91;
  RecordingScreen s4;
  ZqVideoFullCourt::AnimateBallFlight(lost, s4);
  EXPECT_EQ(lost.courtMarkers.ZqBall.Left, 3000);
}

TEST(FullCourtBallFlight, TheEndOfShotSoundByHowTheShotWasTold) {
  struct Case {
    PlayResult result;
    int swish, dunk, glass, air;
    std::vector<int> sounds;
  };
  const Case cases[] = {
      {PlayResult::Made, 0, 0, 0, 0, {43}},          {PlayResult::FreeThrowMade, 1, 0, 0, 0, {9}},
      {PlayResult::Missed, 0, 0, 0, 0, {7}},         {PlayResult::Missed, 0, 1, 0, 0, {8}},  // a missed dunk
      {PlayResult::Made3, 1, 0, 1, 0, {41, 9}},  // the board, then the bank shot's swish
      {PlayResult::Missed, 0, 1, 0, 1, {}},      // an air ball plays nothing, dunk or not
      {PlayResult::Missed, 0, 0, 1, 1, {7}},     // nor off the glass: only the bank shot's rim
      {PlayResult::FreeThrowMissed, 0, 0, 0, 1, {}},
  };
  for (const Case& k : cases) {
    Program p;
    SetUpStep(p, 6, 1005, 2680);
    p.session.game.PlayResult = k.result;
    p.session.narration.SwishShot = k.swish;
    p.session.booking.DunkShot = k.dunk == 1;
    p.session.narration.BankShotUsed = k.glass;
    p.session.narration.AirBall = k.air;
    p.session.narration.PlayStepEvent[4] = 55;
    RecordingScreen screen;
    ZqVideoFullCourt::AnimateBallFlight(p, screen);
    EXPECT_EQ(screen.Sounds(), k.sounds) << PlayResultCode(k.result) << k.air;
    EXPECT_EQ(p.session.narration.ShotSoundPlayed, 1);
    EXPECT_EQ(p.session.narration.PlayStep, 4);
    if (k.sounds.empty()) {
      EXPECT_EQ(p.session.narration.PlayStepEvent[4], 0);
    }
  }
  // Once per play: a second shot of the same play plays no end-of-shot sound.
  Program p;
  SetUpStep(p, 6, 1005, 2680);
  p.session.narration.ShotSoundPlayed = 1;
  RecordingScreen screen;
  ZqVideoFullCourt::AnimateBallFlight(p, screen);
  EXPECT_TRUE(screen.Sounds().empty());
}

TEST(FullCourtBallFlight, AMadeShotTurnsTheBallGreenAndHolds) {
  struct Case {
    PlayResult result;
    int greenSetting, buzzer;
    std::int32_t colour;
    int holds;
  };
  // A missed shot at the horn goes in when its narration tells it going in (before it is waved off):
  // the horn narration's shot draws 1 of 10, then the second of two endings.
  for (const Case& k :
       {Case{PlayResult::Made, 1, 0, kGreen, 6}, Case{PlayResult::Made, 0, 0, kBrown, 6},
        Case{PlayResult::Missed, 1, 1, kGreen, 6}, Case{PlayResult::Missed, 1, 0, kBrown, 0}}) {
    Program p;
    p.league.LeagueRules.PeriodsPerGame = 4;
    p.session.game.Period = 1;
    p.session.game.PlayResult = k.result;
    testing_draws::Script(p, {{5, 10}, {k.buzzer == 1 ? 1 : 5, 10}, {5, 10}});
    if (k.buzzer == 1) testing_draws::Script(p, {{3, 10}, {2, 2}});
    ZQDESCRIPTIONS::NarrateNoShotAtHorn(p);
    ASSERT_EQ(p.rng.scriptedLeft(), 0u);
    SetUpStep(p, 6, 1005, 2680);
    p.session.game.PlayResult = k.result;
    p.settings.QXsetup.FullCourtGreenBall = static_cast<std::uint8_t>(k.greenSetting);
    p.settings.QXsetup.ChalkboardPauseAfterPlay = 2;
    p.courtMarkers.ZqBall.BackColor = kBrown;
    p.session.narration.AirBall = 1;  // a miss rests where the shot left it
    RecordingScreen screen;
    ZqVideoFullCourt::AnimateBallFlight(p, screen);
    EXPECT_EQ(p.courtMarkers.ZqBall.BackColor, k.colour);
    int holds = 0;
    for (int ms : screen.Sleeps()) holds += ms == 300 ? 1 : 0;
    EXPECT_EQ(holds, k.holds);
  }
}

TEST(FullCourtBallFlight, ABlockedShotShowsTheBlockerOnTopABannerAndAFlashingBall) {
  for (int sound : {1, 0}) {
    Program p;
    SetUpStep(p, 6, 3000, 1300);
    p.session.game.PlayResult = PlayResult::Missed;
    p.session.possession.ShotBlocked = true;
    p.session.coach.ShotBlockerSlot = 2;
    p.session.game.ShotBlocker = 7;
    p.session.booking.PlayDefenseSide = static_cast<Side>(0);
    p.teamSlots.Player(Side::Home, 7).LastName.set("  smith");
    p.settings.QXsetup.SoundEffects = static_cast<std::uint8_t>(sound);
    p.settings.QXsetup.ChalkboardSpeed = 1;
    p.session.narration.AirBall = sound;  // without sound, the rebound flies to defender 2 afterwards
    p.session.game.ReboundSide = Side::Home;
    p.session.coach.RebounderSlot = 2;
    p.courtMarkers.ZqBall.BackColor = kBrown;
    RecordingScreen screen;
    ZqVideoFullCourt::AnimateBallFlight(p, screen);
    EXPECT_EQ(p.pbp.BannerCaption, " BLOCKED - SMITH ");
    EXPECT_EQ(p.pbp.BannerBackColor, 102);
    EXPECT_EQ(p.pbp.BannerForeColor, 202);
    EXPECT_EQ(p.session.booking.PlayDefenseSide, Side::Home);
    EXPECT_EQ(screen.Sounds(), sound == 1 ? std::vector<int>{31} : std::vector<int>{});
    EXPECT_EQ(p.session.narration.ShotSoundPlayed, sound);
    // Five steps of 4 ms, ten flashes of 60 ms, twenty holds of 10 ms.
    std::vector<int> sleeps(5, 4);
    sleeps.insert(sleeps.end(), 10, 60);
    sleeps.insert(sleeps.end(), 20, 10);
    std::vector<int> taken = screen.Sleeps();
    if (sound == 0) {
      EXPECT_EQ(std::vector<int>(taken.begin() + 35, taken.begin() + 45), std::vector<int>(10, 3));
      taken.resize(35);
      EXPECT_EQ(p.courtMarkers.ZqBall.Left, 3450);
      EXPECT_EQ(p.courtMarkers.ZqBall.Top, 1980);
    }
    EXPECT_EQ(taken, sleeps);
    std::vector<std::int32_t> flashes;
    for (const Event& e : screen.events)
      if (e.kind == Event::Repaint) flashes.push_back(e.ballColour);
    flashes.erase(flashes.begin(), flashes.begin() + 5);
    flashes.resize(11);
    EXPECT_EQ(flashes, (std::vector<std::int32_t>{255, kBrown, 255, kBrown, 255, kBrown, 255, kBrown, 255,
                                                  kBrown, kBrown}));
    const CourtMarkersState& c = p.courtMarkers;
    EXPECT_EQ(c.ZqBall.BackColor, kBrown);
    EXPECT_EQ(c.ZqBall.BorderColor, 0);
    EXPECT_GT(c.Dlab[2].Z, c.DlabShape[2].Z);
    EXPECT_GT(c.ZqBall.Z, c.Dlab[2].Z);
    for (int j = 1; j <= 5; ++j) {
      if (j != 2) {
        EXPECT_GT(c.DlabShape[2].Z, c.OlabShape[j].Z);
      }
    }
    // The banner is shown where its label stands, then hidden.
    std::vector<int> banners;
    for (const Event& e : screen.events)
      if (e.kind == Event::Banner) banners.push_back(e.code);
    EXPECT_EQ(banners, (std::vector<int>{2, 0}));
  }
}

TEST(FullCourtBankShot, OffTheBoardIntoTheRimWithTheSwishOrRimSound) {
  // Made: from the board (885, 2680) to the centre (1005, 2680) in one step, no pause in it.
  Program made;
  full_court_a::SetUpCourt(made);
  made.pbp.PbpLineIndex = 4;
  made.session.game.PlayResult = PlayResult::Made;
  made.session.narration.ShotSoundPlayed = 1;  // played even so
  made.session.narration.PlayStepEvent[1] = 5;
  made.courtMarkers.ZqBall.Left = 885;
  made.courtMarkers.ZqBall.Top = 2680;
  RecordingScreen s1;
  ZqVideoFullCourt::AnimateBankShotToRim(made, s1);
  EXPECT_EQ(made.courtMarkers.ZqBall.Left, 1005);
  EXPECT_EQ(made.courtMarkers.ZqBall.Top, 2680);
  EXPECT_EQ(s1.Sleeps(), (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(s1.Sounds(), std::vector<int>{9});
  EXPECT_EQ(made.session.narration.PlayStepEvent[1], 0);
  EXPECT_EQ(made.session.narration.PlayStep, 4);
  // Missed, side 2: scattered by up to half a ball; 181 twips in 2 steps.
  Program missed;
  full_court_a::SetUpCourt(missed);
  missed.pbp.PbpLineIndex = 4;
  missed.session.booking.PlayOffenseSide = Side::Home;
  missed.session.game.PlayResult = PlayResult::Missed;
  missed.courtMarkers.ZqBall.Left = 9600;
  missed.courtMarkers.ZqBall.Top = 2440;
  missed.rng.script({Fraction(0.9f), Fraction(0.1f), Fraction(0), Fraction(0.5f)});
  RecordingScreen s2;
  ZqVideoFullCourt::AnimateBankShotToRim(missed, s2);
  EXPECT_EQ(missed.courtMarkers.ZqBall.Left, 9480 + 96);
  EXPECT_EQ(missed.courtMarkers.ZqBall.Top, 2680 - 60);
  EXPECT_EQ(s2.Sleeps(), (std::vector<int>{2, 2, 2, 2}));
  EXPECT_EQ(s2.Sounds(), std::vector<int>{7});
  // Without sound effects no sound value is touched.
  Program quiet;
  full_court_a::SetUpCourt(quiet);
  quiet.settings.QXsetup.SoundEffects = 0;
  quiet.session.game.PlayResult = PlayResult::Made;
  quiet.session.narration.PlayStep = 3;
  quiet.session.narration.PlayStepEvent[1] = 5;
  quiet.courtMarkers.ZqBall.Left = 990;
  quiet.courtMarkers.ZqBall.Top = 2680;
  RecordingScreen s3;
  ZqVideoFullCourt::AnimateBankShotToRim(quiet, s3);
  EXPECT_TRUE(s3.Sounds().empty());
  EXPECT_EQ(quiet.session.narration.PlayStep, 3);
  EXPECT_EQ(quiet.session.narration.PlayStepEvent[1], 5);
  EXPECT_EQ(quiet.session.narration.ShotSoundPlayed, 0);
  EXPECT_EQ(quiet.courtMarkers.ZqBall.Left, 1005);  // 15 twips: still one step
}

TEST(FullCourtBallFlight, InThePhotoStyleThePhotosRideOnTheLabels) {
  Program p;
  SetUpStep(p, 2, 4000, 1300);
  p.session.offenseSet.CourtIconStyle = 4;
  FullCourtAnimationState& a = p.fullCourtAnimation;
  a.OffenseEndX[2] = 3800 + 500;
  a.DefenseEndY[2] = 2000 + 500;
  RecordingScreen screen;
  ZqVideoFullCourt::AnimateBallFlight(p, screen);
  const CourtMarkersState& c = p.courtMarkers;
  for (int j = 1; j <= 5; ++j) {
    EXPECT_FALSE(c.Olab[j].Visible);
    EXPECT_FALSE(c.Dlab[j].Visible);
    EXPECT_TRUE(c.PlayerImage[j].Visible);
    EXPECT_TRUE(c.PlayerImage[j + 5].Visible);
    EXPECT_EQ(c.PlayerImage[j].Left, c.Olab[j].Left);
    EXPECT_EQ(c.PlayerImage[j + 5].Top, c.Dlab[j].Top);
    // Each marker's shape lies over its photo, the offense's over the defender's.
    EXPECT_GT(c.OlabShape[j].Z, c.PlayerImage[j].Z);
    EXPECT_GT(c.PlayerImage[j].Z, c.DlabShape[j].Z);
    EXPECT_GT(c.DlabShape[j].Z, c.PlayerImage[j + 5].Z);
  }
  EXPECT_EQ(c.PlayerImage[2].Left, 4300);
  EXPECT_EQ(c.PlayerImage[7].Top, 2500);
  EXPECT_EQ(c.ZqBall.Z, c.ZCounter);
}

}  // namespace
