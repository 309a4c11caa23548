// The markers' texts, the glide and the placement's guards and layouts.
#include <gtest/gtest.h>

#include "engine/booking/play_phases.h"
#include "gamescreen/court/captions.h"
#include "gamescreen/court/defenders_ball.h"
#include "gamescreen/court/glide.h"
#include "gamescreen/court/marker_style.h"
#include "gamescreen/court/placement.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace {

using ZqGameDisplayCourtPlayers::BuildMarkerStatText;

class CourtMarkersTest : public ::testing::Test {
 protected:
  CourtMarkersTest() {
    g.Controllers[Side::Visitor] = Controller::Human;
    for (Side side : kSides) {
      for (int j = 1; j <= 5; ++j) {
        g.OnCourt[side][j] = j;
        p.session.coach.ActiveMatchups[side][j] = j;
      }
    }
    CourtMarkersState& s = p.courtMarkers;
    s.CourtPicture.Width = s.CourtImage.Width = 9066;
    s.CourtPicture.Height = s.CourtImage.Height = 4790;
    s.ZqBall.Width = s.ZqBall.Height = 240;
    p.gameDisplay.GameFontSize = 10;
    p.settings.QXsetup.PlayerFontSize[0] = p.settings.QXsetup.PlayerFontSize[1] = 2;
  }
  Program p;
  GameState& g = p.session.game;
  PlayerRecord& player(Side side, int place) { return p.teamSlots.Player(side, place); }
};

TEST_F(CourtMarkersTest, OffenseRatingsAreTenthsRoundedToEvenAndCapped) {
  for (auto [stored, text] : {std::pair{85, "8"}, {95, "10"}, {105, "10"}, {106, "10+"}, {72, "7"}}) {
    EXPECT_EQ(ZqGameDisplayCourtPlayers::OffenseRatingText(stored), text) << stored;
  }
}

TEST_F(CourtMarkersTest, StatisticTextsBySituationAndKind) {
  PlayerRecord& r = player(Side::Visitor, 3);
  r.OffenseRating = 72;
  r.InsideRating = 8;
  r.OutsideRating = 6;
  g.ShotOption[Side::Visitor][3] = 1;
  g.Situation = Situation::Offense;
  EXPECT_EQ(BuildMarkerStatText(p, RosterPlace{3}, 3), "Off 7   In 8");
  r.InsideRating = 11;
  EXPECT_EQ(BuildMarkerStatText(p, RosterPlace{3}, 3), "Off 7   In 10+");
  g.Situation = Situation::OffensiveRebound;
  p.session.possession.ReboundState = 2;
  p.session.possession.BallHandlerSlot = 3;
  EXPECT_EQ(BuildMarkerStatText(p, RosterPlace{3}, 3), "Outside-6");
  EXPECT_EQ(BuildMarkerStatText(p, RosterPlace{3}, 2), "Off-7");
  g.Situation = Situation::JumpBall1;
  EXPECT_EQ(BuildMarkerStatText(p, RosterPlace{3}, 3), "");
  // This game's totals: the assists join while the text is short enough for the font size step.
  g.Situation = Situation::Offense;
  p.settings.QXsetup.CourtPlayerData = 3;
  p.settings.QXsetup.PlayerFontSize[0] = 0;
  StatLine& game = r.Stats[3];
  game.FieldGoalsMade = 6;
  game.Rebounds = 5;
  game.Assists = 2;
  game.PersonalFouls = 3;
  EXPECT_EQ(BuildMarkerStatText(p, RosterPlace{3}, 3), "Pts 12 Reb 5 Ast 2");
  p.settings.QXsetup.PlayerFontSize[0] = 2;
  EXPECT_EQ(BuildMarkerStatText(p, RosterPlace{3}, 3), "Pts 12 Reb 5");
  p.settings.QXsetup.CourtPlayerData = 1;
  EXPECT_EQ(BuildMarkerStatText(p, RosterPlace{3}, 3), "Avg 0.0  R 0.0 A 0.0");
  p.league.LeagueRules.HideRealStats = 1;
  EXPECT_EQ(BuildMarkerStatText(p, RosterPlace{3}, 3), "");
}

TEST_F(CourtMarkersTest, HalfCourtCaptionsNameTheDefenderAndTagTheDoubleTeam) {
  p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
  player(Side::Visitor, 1).ShortName = "Abcd";
  player(Side::Visitor, 1).UniformNumber = "23";
  player(Side::Home, 1).ShortName = "Guard";
  player(Side::Home, 1).UniformNumber = "00";
  player(Side::Home, 1).ManDefense = 12;
  player(Side::Home, 1).InsideDefense = 4;
  p.session.coach.ActiveMatchups[Side::Home][1] = 0;  // repaired to the slot's own number
  g.Situation = Situation::Offense;
  g.BallHandler = 1;
  g.ShotOption[Side::Visitor][1] = 2;
  p.session.possession.CoverageOutside[Side::Visitor][1] = 3;
  p.session.possession.DoubleTeamOutside[Side::Visitor][1] = 1;
  p.session.possession.CoverageOutside[Side::Visitor][2] = 4;
  g.ShotOption[Side::Visitor][2] = 2;
  p.settings.QXsetup.DefensivePositioning = 1;
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
  const CourtMarkersState& s = p.courtMarkers;
  EXPECT_EQ(s.Olab[1].Caption, "PG-Abcd-23\rOff 0   Out 0");
  EXPECT_EQ(s.Dlab[1].Caption, "00-Guard  10/4");
  EXPECT_EQ(p.session.coach.ActiveMatchups[Side::Home][1], 1);
  EXPECT_EQ(s.DefendedTag[1].Caption, " DOUBLED! ");
  EXPECT_TRUE(s.DefendedTag[1].Visible);
  EXPECT_EQ(s.DefendedTag[2].Caption, " Tight ");
  EXPECT_FALSE(s.DefendedTag[3].Visible);
  // The tag stands on its defender's label.
  EXPECT_LT(s.DefendedTag[1].Top, s.Dlab[1].Top);
}

// Names are measured and cut by their letters: an accented letter counts once, as the first letter of
// an initial and as one of the eleven letters a defender's name keeps.
TEST_F(CourtMarkersTest, NameTextsCountLettersNotBytes) {
  p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
  p.league.LeagueRules.HideRealStats = 1;
  g.Situation = Situation::Offense;
  const CourtMarkersState& s = p.courtMarkers;
  // Half court, font size step 2, no photos: a name text of up to 14 letters.
  const std::pair<const char*, const char*> offense[] = {
      {"J\u00f3zef B\u00e1rta", "PG-J\u00f3zef B\u00e1rta-23\r"},  // 11 letters: position and number
      {"J\u00f3zef B\u00e1rtov\u00e1", "PG-J\u00f3zef B\u00e1rtov\u00e1\r"}};  // 13 letters: position only
  for (const auto& [name, caption] : offense) {
    player(Side::Visitor, 1).ShortName = name;
    player(Side::Visitor, 1).UniformNumber = "23";
    player(Side::Home, 1).ShortName = "\u00c1g\u00fast \u00d3lafsson";
    player(Side::Home, 1).UniformNumber = "7";
    ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
    EXPECT_EQ(s.Olab[1].Caption, caption) << name;
    EXPECT_EQ(s.Dlab[1].Caption, "7-\u00c1g\u00fast \u00d3lafs  ");
  }
  // Full court: the initials, and the label fonts by the length of the last name and of the caption.
  p.settings.QXsetup.CourtSize = 1;
  p.settings.QXsetup.FullCourtIcon[0] = 1;
  player(Side::Visitor, 1).FirstName = "\u00d3mar";
  player(Side::Visitor, 1).LastName = "\u00c1g\u00fastsson";
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
  EXPECT_EQ(s.Olab[1].Caption, "\u00d3\u00c1");
  p.settings.QXsetup.FullCourtIcon[0] = 3;
  const std::pair<const char*, const char*> fonts[] = {{"G\u00edslasonar", "Arial"},
                                                       {"G\u00edslasonarx", "Arial Narrow"}};
  for (const auto& [last, font] : fonts) {
    player(Side::Visitor, 1).LastName = last;
    player(Side::Home, 1).ShortName = "\u00de\u00f3r\u00f0arson";  // a caption of 10 letters
    ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
    EXPECT_EQ(s.Olab[1].FontName, font) << last;
    EXPECT_EQ(s.Dlab[1].Caption, "\u00de\u00f3r\u00f0arson ");
    EXPECT_EQ(s.Dlab[1].FontName, "Arial");
  }
}

// The markers take their teams' colours as stored, with no check: a caption as light as the fill behind
// it keeps its colour, as does one as dark as its fill.
TEST_F(CourtMarkersTest, CaptionsKeepTheTeamsColoursAsStored) {
  constexpr std::int32_t kWhite = 0xFFFFFF, kNavy = 128 * 65536;
  p.teamSlots.SlotTeam[Side::Visitor] = 1;
  p.teamSlots.SlotTeam[Side::Home] = 2;
  TeamRecord& visitor = p.league.Teams.at(1);
  visitor.RoadForeColor = visitor.RoadBackColor = kWhite;
  TeamRecord& home = p.league.Teams.at(2);
  home.HomeForeColor = home.HomeBackColor = kNavy;
  g.Situation = Situation::Offense;
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  for (int court : {0, 1}) {
    SCOPED_TRACE(court);
    p.settings.QXsetup.CourtSize = court;
    ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
    for (int j = 1; j <= 5; ++j) {
      EXPECT_EQ(p.courtMarkers.Olab[j].ForeColor, kWhite) << j;
      EXPECT_EQ(p.courtMarkers.OlabShape[j].BackColor, kWhite) << j;
      EXPECT_EQ(p.courtMarkers.Dlab[j].ForeColor, kNavy) << j;
      EXPECT_EQ(p.courtMarkers.DlabShape[j].BackColor, kNavy) << j;
    }
  }
}

// A screen not laid out yet lays itself out once the court has been measured: the court's reference
// points keep the picture's size from before the layout, the markers take the new font and width.
TEST_F(CourtMarkersTest, AScreenNotLaidOutYetLaysItselfOutAfterTheCourtIsMeasured) {
  g.Situation = Situation::Offense;
  CourtMarkersState& s = p.courtMarkers;
  p.gameDisplay.GameFontSize = 0;
  s.CourtPicture.Width = 6000;
  int layouts = 0;
  const auto layout = [&] {
    ++layouts;
    p.gameDisplay.GameFontSize = 10;
    s.CourtPicture.Width = 10000;
  };
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p, layout);
  EXPECT_EQ(layouts, 1);
  EXPECT_EQ(s.CourtWidth, 6000);
  EXPECT_DOUBLE_EQ(s.Olab[1].FontSize, 9);
  EXPECT_DOUBLE_EQ(s.Olab[1].Height, 505);
  EXPECT_DOUBLE_EQ(s.Olab[2].Width, 1995);  // Int(10,000 x 0.21) x 0.95
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p, layout);
  EXPECT_EQ(layouts, 1);
  // Nothing is laid out while the placement draws nothing.
  p.gameDisplay.GameFontSize = 0;
  g.ComputerPlaysUntil = StopPoint::EndPeriod1;
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p, layout);
  EXPECT_EQ(layouts, 1);
}

// A court display that is neither the half nor the full court leaves the coverage tags' look as it was.
TEST_F(CourtMarkersTest, ACourtDisplayOtherThanHalfOrFullLeavesTheTagsLook) {
  p.settings.QXsetup.CourtSize = 2;
  g.Situation = Situation::Offense;
  CourtControl& tag = p.courtMarkers.DefendedTag[1];
  tag.Width = 123;
  tag.FontSize = 7;
  tag.FontName = "Courier New";
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
  EXPECT_EQ(tag.Width, 123);
  EXPECT_EQ(tag.FontSize, 7);
  EXPECT_EQ(tag.FontName, "Courier New");
}

TEST_F(CourtMarkersTest, GuardsDrawNothing) {
  g.Situation = Situation::FreeThrowWait;
  g.ComputerPlaysUntil = StopPoint::EndPeriod1;
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
  EXPECT_EQ(p.session.screen.FreeThrowCommand.Caption, "Free Throw");
  EXPECT_EQ(p.courtMarkers.Olab[1].Caption, "");
  g.ComputerPlaysUntil = StopPoint::None;
  g.Controllers[Side::Visitor] = Controller::Computer;
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
  EXPECT_EQ(p.courtMarkers.Olab[1].Caption, "");
  p.settings.QXsetup.WatchComputerGames = 1;
  g.BallHandler = 4;
  player(Side::Visitor, 4).Stats[1].FreeThrowsAttempted = 9;
  player(Side::Visitor, 4).Stats[1].FreeThrowsMade = 7;
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
  EXPECT_EQ(p.session.screen.FreeThrowCommand.Caption, "FT%   .778");
  EXPECT_EQ(p.session.possession.BallHandlerSlot, 4);
}

TEST_F(CourtMarkersTest, GlideStepsByTheLongestMove) {
  using ZqGameDisplayCourtPlayers::GlideStepCount;
  EXPECT_EQ(GlideStepCount(299), 3);
  EXPECT_EQ(GlideStepCount(399.9), 4);
  EXPECT_EQ(GlideStepCount(349.5), 3);
  EXPECT_EQ(GlideStepCount(1050), 10);
}

TEST_F(CourtMarkersTest, AFullCourtGlideRunsByStepsAndEndsOnTheTargets) {
  p.settings.QXsetup.CourtSize = 1;
  p.settings.QXsetup.ChalkboardMorphSpeed = 2;
  g.Situation = Situation::Defense;
  CourtMarkersState& s = p.courtMarkers;
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);  // the markers jump to the set spots
  ASSERT_FALSE(s.MarkersGliding);
  const double x1 = s.Olab[1].Left;
  EXPECT_EQ(x1, s.OffenseTargetX[1]);
  // The offense changes sides: the next placement with a glide asked for moves in steps.
  g.OffenseSide = Side::Home;
  g.DefenseSide = Side::Visitor;
  p.session.playCall.MorphMarkers = 1;
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
  ASSERT_TRUE(s.MarkersGliding);
  EXPECT_FALSE(s.ZqBall.Visible);
  const int n = s.GlideSteps;
  EXPECT_GT(n, 3);
  EXPECT_EQ(ZqGameDisplayCourtPlayers::AdvanceGlide(p), 50);
  EXPECT_NEAR(s.Olab[1].Left, x1 + (s.OffenseTargetX[1] - x1) / n, 1e-6);
  int steps = 1;
  while (s.MarkersGliding) {
    const int pause = ZqGameDisplayCourtPlayers::AdvanceGlide(p);
    ++steps;
    if (s.MarkersGliding) {
      EXPECT_EQ(pause, 50);
    }
  }
  EXPECT_EQ(steps, n);
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(s.Olab[j].Left, s.OffenseTargetX[j]);
    EXPECT_EQ(s.Dlab[j].Top, s.DefenseTargetY[j]);
  }
  EXPECT_TRUE(s.ZqBall.Visible);
}

// The spot table takes the size the first name label had when the placement began: a size the styling
// of this placement gives it counts from the next placement on.
TEST_F(CourtMarkersTest, ANewLabelSizeReachesTheSpotTableOnePlacementLater) {
  g.Situation = Situation::Offense;
  CourtMarkersState& s = p.courtMarkers;
  s.Olab[1].Width = 300;
  s.Olab[1].Height = 100;
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
  EXPECT_EQ(s.NameLabelWidth, 300);
  EXPECT_EQ(s.NameLabelHeight, 100);
  const double width = s.Olab[1].Width, height = s.Olab[1].Height;
  ASSERT_NE(width, 300);
  const std::int32_t spotX = s.HalfCourtSpotX[5][3];
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
  EXPECT_NEAR(s.NameLabelWidth, width, 0.5);
  EXPECT_NEAR(s.NameLabelHeight, height, 0.5);
  EXPECT_NE(s.HalfCourtSpotX[5][3], spotX);
  EXPECT_EQ(s.Olab[5].Left, s.HalfCourtSpotX[5][3]);
}

TEST_F(CourtMarkersTest, AfterAStealTheHalfCourtOffenseStandsInItsSetSpots) {
  // Every player shoots threes, so that his own spot is the deepest one; the set spots stand at the
  // ranges 3, 2, 2, 1, 1 of slots 1 to 5.
  g.Situation = Situation::Offense;
  for (int j = 1; j <= 5; ++j) g.ShotOption[Side::Visitor][j] = 3;
  const CourtMarkersState& s = p.courtMarkers;
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
  EXPECT_EQ(s.UseSetSpots, 0);
  EXPECT_EQ(s.Olab[5].Left, s.HalfCourtSpotX[5][3]);

  // The booking of a steal marks the change on a live ball.
  g.PlayResult = PlayResult::Steal;
  booking::DeadBallFollowUps(p);
  ASSERT_EQ(p.session.flow.BackcourtPhase, 0);  // not brought up: the live ball alone decides
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
  EXPECT_EQ(s.UseSetSpots, 1);
  const int ranges[] = {0, 3, 2, 2, 1, 1};
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(s.Olab[j].Left, s.HalfCourtSpotX[j][ranges[j]]) << j;
    EXPECT_EQ(s.Olab[j].Top, s.HalfCourtSpotY[j][ranges[j]]) << j;
  }
  // The rule is the half court's: the full court draws the players at their own spots.
  p.settings.QXsetup.CourtSize = 1;
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
  EXPECT_EQ(s.UseSetSpots, 0);
}

// A ball brought up shifts the point and the wing of the offense a third of the court width toward the
// side's own end, the home side's to the left, the visitor's to the right, whatever the court's edge:
// the visitor's wing then stands past the right edge.
TEST_F(CourtMarkersTest, ABallBroughtUpShiftsThePointAndTheWingAThirdOfTheCourt) {
  g.Situation = Situation::Offense;
  p.session.flow.BackcourtPhase = 1;
  CourtMarkersState& s = p.courtMarkers;
  for (Side side : kSides) {
    g.OffenseSide = side;
    g.DefenseSide = Opposite(side);
    for (int placement = 1; placement <= 2; ++placement) ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
    ASSERT_EQ(s.UseSetSpots, 1);
    const double shift = (side == Side::Visitor ? 0.33 : -0.33) * s.CourtWidth;
    EXPECT_DOUBLE_EQ(s.Olab[1].Left, s.HalfCourtSpotX[1][3] + shift);
    EXPECT_DOUBLE_EQ(s.Olab[2].Left, s.HalfCourtSpotX[2][2] + shift);
    if (side == Side::Visitor) {
      EXPECT_GT(s.Olab[2].Left + s.Olab[2].Width, s.CourtWidth);
    }
    EXPECT_EQ(s.Olab[3].Left, s.HalfCourtSpotX[3][2]);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(s.Dlab[j].Left, s.Olab[j].Left) << j;
  }
}

TEST_F(CourtMarkersTest, TheUniformNumberIconShowsEveryNumberButZeroAndElseTheBackup) {
  p.settings.QXsetup.CourtSize = 1;
  p.settings.QXsetup.FullCourtIcon[0] = 2;        // Uniform #
  p.settings.QXsetup.FullCourtIconBackup[0] = 1;  // the initials
  const CourtMarkersState& s = p.courtMarkers;
  const std::pair<const char*, const char*> cases[] = {{"23", "23"}, {"0", "0"},   {"00", "00"}, {"-5", "-5"},
                                                       {"5A", "5A"}, {"0A", "AB"}, {"A", "AB"},  {"", "AB"}};
  for (const auto& [number, icon] : cases) {
    for (Side side : kSides) {
      player(side, 1).FirstName = "Al";
      player(side, 1).LastName = "Birch";
      player(side, 1).UniformNumber = number;
    }
    // The offense player of slot 1 and his defender; at a jump ball the home and the visiting player.
    for (Situation situation : {Situation::Offense, Situation::JumpBall1}) {
      g.Situation = situation;
      ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
      EXPECT_EQ(s.Olab[1].Caption, icon) << number << " " << SituationCode(situation);
      EXPECT_EQ(s.Dlab[1].Caption, icon) << number << " " << SituationCode(situation);
    }
  }
}

TEST_F(CourtMarkersTest, HalfCourtFreeThrowLayoutAndTheFullCourtFastbreakBanner) {
  g.Situation = Situation::FreeThrowShoot;
  g.BallHandler = 3;
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
  const CourtMarkersState& s = p.courtMarkers;
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(p.session.coach.ActiveMatchups[Side::Home][k], k);
  // Slot 1 is the safety at the bottom; slots 5, 4 and 2 take the lane.
  EXPECT_GT(s.Olab[1].Top, s.Olab[3].Top);
  EXPECT_EQ(s.Olab[5].Top, s.Olab[4].Top);
  EXPECT_GT(s.Olab[5].Left, s.Olab[4].Left);
  EXPECT_TRUE(s.ZqBall.Visible);
  g.TechnicalFreeThrow = 1;
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
  EXPECT_TRUE(s.Olab[3].Visible);
  EXPECT_FALSE(s.Olab[1].Visible);
  EXPECT_FALSE(s.Dlab[1].Visible);

  p.settings.QXsetup.CourtSize = 1;
  p.session.narration.SideName[Side::Visitor] = "Ruduvadodu";
  g.Situation = Situation::Fastbreak;
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
  EXPECT_TRUE(s.FastbreakLabel.Visible);
  EXPECT_EQ(s.FastbreakLabel.Caption, " Ruduvadodu Fastbreak! ");
  EXPECT_EQ(s.FastbreakLabel.Top, 40);
  EXPECT_FALSE(s.ZqBall.Visible);
  g.Situation = Situation::Offense;
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p);
  EXPECT_FALSE(s.FastbreakLabel.Visible);
}

}  // namespace

namespace {

// The ball goes where its spot puts it, also at a marker on the picture's edge: on the half court to
// the label's left end less 0.4 of the ball's half width, on the full court to the marker's ball spot,
// partly past the picture's edge either way.
TEST_F(CourtMarkersTest, TheBallBesideAMarkerOnThePicturesEdgeTakesItsSpot) {
  CourtMarkersState& s = p.courtMarkers;
  g.Situation = Situation::Offense;
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  p.session.possession.BallHandlerSlot = 1;
  s.BallHalfWidth = 120;
  s.MarkerHeight = 300;
  s.LeftBasketX = 600;
  s.RightBasketX = 8466;
  s.MidCourtY = 2395;
  for (int j = 1; j <= 5; ++j) {
    for (CourtControl* c : {&s.Olab[j], &s.OlabShape[j]}) {
      c->Width = 900;
      c->Height = 300;
      c->Left = j == 1 ? 0 : 1000.0 * j;
      c->Top = 2245;  // the marker's centre on the long axis
    }
  }

  p.settings.QXsetup.CourtSize = 0;
  ZqGameDisplay::PlaceBallMarker(p);
  EXPECT_DOUBLE_EQ(s.ZqBall.Left, -48);
  EXPECT_DOUBLE_EQ(s.ZqBall.Top, 2197);

  p.settings.QXsetup.CourtSize = 1;
  ZqGameDisplay::PlaceBallMarker(p);
  ASSERT_LT(s.BallSpotX[1], 0);
  EXPECT_DOUBLE_EQ(s.ZqBall.Left, s.BallSpotX[1]);
  EXPECT_DOUBLE_EQ(s.ZqBall.Top, s.BallSpotY[1]);
}

}  // namespace

namespace {

// A matchup entry of 0 is repaired to its own slot as the defence labels are placed; on the full
// court in a set offense the defender step ends with slot 1, whose target pass ends its loop, so the
// later entries keep their 0. At free throws and fastbreaks that pass is never made.
TEST_F(CourtMarkersTest, TheDefenderStepRepairsTheMatchupsItReaches) {
  struct Case {
    int court;
    Situation situation;
    int slot1, slot3;
  };
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  auto& matchups = p.session.coach.ActiveMatchups[Side::Home];
  for (const Case& c : {Case{0, Situation::Offense, 1, 3}, Case{1, Situation::Offense, 1, 0},
                        Case{1, Situation::Fastbreak, 1, 3}, Case{1, Situation::DeadBallOffense, 1, 0}}) {
    p.settings.QXsetup.CourtSize = c.court;
    g.Situation = c.situation;
    matchups[1] = 0;
    matchups[3] = 0;
    ZqGameDisplayCourtPlayers::PlaceDefenders(p);
    EXPECT_EQ(matchups[1], c.slot1) << c.court << SituationCode(c.situation);
    EXPECT_EQ(matchups[3], c.slot3) << c.court << SituationCode(c.situation);
  }
}

}  // namespace
