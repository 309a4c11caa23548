// The player pictures beside the markers: which are shown in each situation.
#include <gtest/gtest.h>

#include "gamescreen/court/pictures.h"
#include "program/program.h"
#include "program/roster_place.h"

namespace {

class CourtPicturesTest : public ::testing::Test {
 protected:
  CourtPicturesTest() {
    for (Side side : kSides) {
      for (int j = 1; j <= 5; ++j) g.OnCourt[side][j] = j;
    }
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    CourtMarkersState& s = p.courtMarkers;
    s.CourtPicture.Width = s.CourtImage.Width = 9066;
    s.CourtPicture.Height = s.CourtImage.Height = 4790;
    for (int j = 1; j <= 5; ++j) {
      s.Olab[j].Width = s.Dlab[j].Width = 900;
      s.Olab[j].Height = s.Dlab[j].Height = 240;
      s.Olab[j].Left = s.Dlab[j].Left = 1000.0 * j;
      s.Olab[j].Top = 2000;
      s.Dlab[j].Top = 1500;
    }
    p.settings.QXsetup.PhotoSize[0] = 2;  // "Medium" on the half court; no photo files: generic pictures
  }
  // Whether picture n of the player in court slot n (or n - 5) of `side` is shown.
  bool Shown(int n, Side side) {
    ZqGameDisplayPlayerPix::ShowPlayerPictures(p, n, side, RosterPlace{n <= 5 ? n : n - 5});
    return p.courtMarkers.PlayerImage[n].Visible;
  }
  Program p;
  GameState& g = p.session.game;
};

// The jump-ball rules hold in the two calls before the tip; the tip itself ("JUMPBALL") follows the
// rules of any other situation: the offense's pictures shown, the defence's generic pictures never.
TEST_F(CourtPicturesTest, TheJumpBallRulesHoldBeforeTheTipOnly) {
  struct Case {
    Situation situation;
    int jumpBallPhotos;
    bool offense, defense;
  };
  for (const Case& c :
       {Case{Situation::JumpBall1, 0, false, false}, Case{Situation::JumpBall2, 0, false, false},
        Case{Situation::JumpBall1, 1, true, true}, Case{Situation::JumpBall, 0, true, false},
        Case{Situation::JumpBall, 1, true, false}}) {
    g.Situation = c.situation;
    p.settings.QXsetup.DefensePhotosJumpBall = c.jumpBallPhotos;
    EXPECT_EQ(Shown(1, Side::Visitor), c.offense) << SituationCode(c.situation) << c.jumpBallPhotos;
    EXPECT_EQ(Shown(6, Side::Home), c.defense) << SituationCode(c.situation) << c.jumpBallPhotos;
  }
}

// Sizes and places on the half court: a number outside 1..10 and "No Photos" leave the picture as it
// was (hidden by "No Photos"); "Extra Large" with locked spots is 2.8 label heights; a picture goes
// left of its label unless that would leave the court, 6 to 10 always right; the bottom edge holds it.
TEST_F(CourtPicturesTest, HalfCourtSizesAndSidesOfThePictures) {
  CourtMarkersState& s = p.courtMarkers;
  g.Situation = Situation::Offense;
  CourtControl& first = s.PlayerImage[1];
  first.Left = 77;
  first.ToolTip = "kept";
  first.Visible = true;
  for (int n : {0, 11}) ZqGameDisplayPlayerPix::ShowPlayerPictures(p, n, Side::Visitor, RosterPlace{1});
  EXPECT_TRUE(first.Visible);
  p.settings.QXsetup.PhotoSize[0] = 0;
  ZqGameDisplayPlayerPix::ShowPlayerPictures(p, 1, Side::Visitor, RosterPlace{1});
  EXPECT_FALSE(first.Visible);
  EXPECT_EQ(first.Left, 77);
  EXPECT_EQ(first.ToolTip, "kept");

  p.settings.QXsetup.PhotoSize[0] = 4;
  p.settings.QXsetup.LockPlayerDisplayLocations = 1;
  p.teamSlots.Player(Side::Visitor, 1).FirstName.set("Abe");
  p.teamSlots.Player(Side::Visitor, 1).LastName.set("Lane");
  EXPECT_TRUE(Shown(1, Side::Visitor));
  EXPECT_DOUBLE_EQ(first.Height, 240 * 2.8);
  EXPECT_DOUBLE_EQ(first.Width, 240 * 2.8 * 0.666);
  EXPECT_DOUBLE_EQ(first.Left, 1000 - first.Width - 10);
  EXPECT_EQ(first.ToolTip, " Abe Lane ");

  // Label 2 near the left edge, label 3 right of the middle with room, label 4 at the right edge.
  s.Olab[2].Left = 100;
  s.Olab[3].Left = 6000;
  s.Olab[4].Left = 8500;
  s.Olab[5].Top = 4700;  // a picture that would pass the bottom edge ends on it
  struct Case {
    int n;
    double left;
  };
  const double W = first.Width;
  for (const Case& c :
       {Case{2, 100 + 900 + 10}, Case{3, 6000 + 900 + 10}, Case{4, 8500 - W - 10}, Case{7, 100 + 900 + 10}}) {
    ZqGameDisplayPlayerPix::ShowPlayerPictures(p, c.n, c.n <= 5 ? Side::Visitor : Side::Home,
                                               RosterPlace{c.n <= 5 ? c.n : c.n - 5});
    EXPECT_DOUBLE_EQ(s.PlayerImage[c.n].Left, c.left) << c.n;
  }
  ZqGameDisplayPlayerPix::ShowPlayerPictures(p, 5, Side::Visitor, RosterPlace{5});
  EXPECT_DOUBLE_EQ(s.PlayerImage[5].Top, 4790 - first.Height);
}

}  // namespace
