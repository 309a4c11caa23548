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

}  // namespace
