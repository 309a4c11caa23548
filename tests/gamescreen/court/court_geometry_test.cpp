// The court geometry and the spot tables, with the worked numbers.
#include "gamescreen/court/court_geometry.h"

#include <gtest/gtest.h>

#include "gamescreen/court/full_court_spots.h"
#include "program/program.h"

namespace {

void Picture(Program& p, double w, double h) {
  p.courtMarkers.CourtPicture.Width = p.courtMarkers.CourtImage.Width = w;
  p.courtMarkers.CourtPicture.Height = p.courtMarkers.CourtImage.Height = h;
}

TEST(CourtGeometry, ReferencePointsOfTheCourtPicture) {
  Program p;
  Picture(p, 10600, 5600);
  ZqGameDisplayCourtPlayers::MeasureCourt(p);
  const CourtMarkersState& s = p.courtMarkers;
  EXPECT_EQ(s.LeftBasketX, 1000);
  EXPECT_EQ(s.RightBasketX, 9600);
  EXPECT_EQ(s.LeftFoulLineX, 2500);
  EXPECT_EQ(s.MidCourtY, 2800);
  EXPECT_EQ(s.LaneTopY, 2200);
  EXPECT_EQ(s.LaneBottomY, 3400);
  EXPECT_EQ(s.TopCornerY, 450);
  EXPECT_EQ(s.BottomCornerY, 5150);
  // Halves go to the even neighbour.
  for (auto [width, mid] : {std::pair{11.0, 6}, {13.0, 6}, {9.0, 4}}) {
    Picture(p, width, 100);
    ZqGameDisplayCourtPlayers::MeasureCourt(p);
    EXPECT_EQ(s.MidCourtX, mid) << width;
  }
}

TEST(CourtGeometry, HalfCourtSpotsRoundHalvesToEvenAndFollowTheThreePointRule) {
  Program p;
  Picture(p, 600, 6000);
  CourtMarkersState& s = p.courtMarkers;
  p.league.LeagueRules.ThreePointShot = 1;
  for (auto [width, x] : {std::pair{101.0, 250}, {103.0, 248}}) {
    s.Olab[1].Width = width;
    s.Olab[1].Height = 400;
    ZqGameDisplayCourtPlayers::MeasureCourt(p);
    ZqGameDisplayCourtPlayers::FillHalfCourtSpots(p);
    EXPECT_EQ(s.HalfCourtSpotX[1][3], x) << width;
  }
  EXPECT_NE(s.HalfCourtSpotY[1][2], s.HalfCourtSpotY[1][3]);
  p.league.LeagueRules.ThreePointShot = 0;
  ZqGameDisplayCourtPlayers::FillHalfCourtSpots(p);
  EXPECT_EQ(s.HalfCourtSpotY[1][2], s.HalfCourtSpotY[1][3]);
  EXPECT_NE(s.HalfCourtSpotY[2][2], s.HalfCourtSpotY[2][3]);
  // The full court keeps the half-court table empty.
  p.settings.QXsetup.CourtSize = 1;
  ZqGameDisplayCourtPlayers::FillHalfCourtSpots(p);
  EXPECT_EQ(s.HalfCourtSpotX[1][3], 0);
}

TEST(FullCourtSpots, WorkedCourtForBothSides) {
  Program p;
  p.settings.QXsetup.CourtSize = 1;
  Picture(p, 9066, 4790);
  CourtMarkersState& s = p.courtMarkers;
  s.Olab[1].Height = 240;
  ZqGameDisplayCourtPlayers::MeasureCourt(p);
  ZqGameDisplayFullCourt::ComputeCourtSpots(p);
  const int expected[][3] = {{101, 878, 2994},  {102, 1625, 2874}, {103, 1625, 1676}, {104, 878, 1556},
                             {201, 810, 3880},  {202, 1625, 3712}, {203, 2217, 3233}, {204, 2206, 2275},
                             {205, 2523, 2275}, {206, 2217, 1317}, {207, 1625, 838},  {208, 810, 670},
                             {301, 810, 4405},  {302, 1753, 4405}, {303, 2626, 3725}, {304, 2916, 3145},
                             {305, 3124, 2275}, {306, 2916, 1405}, {307, 2626, 825},  {308, 1753, 145},
                             {309, 810, 145}};
  for (const auto& e : expected) {
    EXPECT_EQ(s.FullCourtSpotX[e[0]], e[1]) << e[0];
    EXPECT_EQ(s.FullCourtSpotY[e[0]], e[2]) << e[0];
  }
  p.session.game.OffenseSide = Side::Home;
  s.Olab[1].Width = 600;
  ZqGameDisplayFullCourt::ComputeCourtSpots(p);
  EXPECT_EQ(s.FullCourtSpotX[305], 5312);
  EXPECT_EQ(s.FullCourtSpotY[305], 2275);
  EXPECT_EQ(s.FullCourtSpotX[301], 7626);
  EXPECT_EQ(s.FullCourtSpotY[301], 145);
  EXPECT_EQ(s.NameLabelWidth, 630);
}

TEST(FullCourtSpots, TheHalfCourtLeavesTheTablesAndTheStyle) {
  Program p;
  Picture(p, 9066, 4790);
  p.settings.QXsetup.FullCourtIcon[0] = 3;
  ZqGameDisplayFullCourt::ComputeCourtSpots(p);
  EXPECT_EQ(p.courtMarkers.FullCourtSpotX[305], 0);
  EXPECT_EQ(p.session.offenseSet.CourtIconStyle, 0);
}

TEST(FullCourtSpots, TheDefenderOfTheTopOfTheKeyStandsTowardTheBasket) {
  Program p;
  p.settings.QXsetup.CourtSize = 1;
  CourtMarkersState& s = p.courtMarkers;
  s.OlabShape[1].Width = 400;
  GameState& g = p.session.game;
  for (Side side : kSides) {
    g.OffenseSide = side;
    g.OnCourt[side][1] = 7;
    g.CourtSpot[side][7] = 305;
    s.OffenseTargetX[1] = 3000;
    s.OffenseTargetY[1] = 2000;
    ZqGameDisplayFullCourt::ComputeDefenderSpots(p);
    EXPECT_EQ(s.DefenseTargetX[1], side == Side::Visitor ? 2520 : 3480);
    EXPECT_EQ(s.DefenseTargetY[1], 2000);
  }
  // A code outside the table puts the defender on his man.
  g.CourtSpot[Side::Home][7] = 0;
  ZqGameDisplayFullCourt::ComputeDefenderSpots(p);
  EXPECT_EQ(s.DefenseTargetX[1], 3000);
}

}  // namespace
