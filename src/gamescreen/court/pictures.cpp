#include "gamescreen/court/pictures.h"

#include "base/index.h"
#include "gamescreen/court/court_common.h"
#include "gamescreen/display/display_files.h"
#include "program/presentation.h"
#include "program/program.h"

namespace ZqGameDisplayPlayerPix {

namespace {

// Where picture P goes beside control X.
void LeftOf(CourtControl& P, const CourtControl& X) { P.Left = X.Left - P.Width - 10; }
void RightOf(CourtControl& P, const CourtControl& X) { P.Left = X.Left + X.Width + 10; }

void HalfCourtPlace(CourtMarkersState& s, CourtControl& P, int n, int k) {
  const CourtControl& o = s.Olab[k];
  bool right = false;
  if (n >= 2 && n <= 5) {
    if (o.Left > s.CourtPicture.Width / 2) {
      right = !(o.Left + o.Width + P.Width > s.CourtPicture.Width);
    } else {
      right = o.Left < P.Width;
    }
  }
  if (n >= 6) right = true;
  if (right)
    RightOf(P, o);
  else
    LeftOf(P, o);
  P.Top = o.Top;
}

void FullCourtPlace(Program& p, CourtControl& P, int n, int k, Side side, RosterPlace place) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const PossessionState& ps = p.session.possession;
  const Situation sit = g.Situation;
  const double W = P.Width, H = P.Height;
  if (court::IconStyle(p) == 4) {
    const CourtControl& at = side == g.OffenseSide ? s.Olab[k] : s.Dlab[k];
    if (side == g.OffenseSide || side == g.DefenseSide) court::Move(P, at.Left, at.Top);
    return;
  }
  if (court::JumpFamily(sit)) {
    if (side == Side::Visitor) {
      P.Left = s.Dlab[k].Left + s.Dlab[k].Width / 2 - W / 2;
      P.Top = k == 3 ? s.DlabShape[3].Top + s.DlabShape[1].Height : s.DlabShape[k].Top - H;
    } else if (side == Side::Home && n >= 6) {
      P.Left = s.Olab[k].Left + s.Olab[k].Width / 2 - W / 2;
      P.Top = k == 3 ? s.OlabShape[3].Top + s.OlabShape[1].Height : s.OlabShape[k].Top - H;
    }
    return;
  }
  if (court::DeadBallFamily(sit)) {
    if (side == Side::Visitor)
      RightOf(P, s.OlabShape[k]);
    else
      LeftOf(P, s.OlabShape[k]);
    P.Top = s.OlabShape[k].Top;
    return;
  }
  const CourtControl& o = s.Olab[k];
  if (n >= 6) {
    P.Top = o.Top;
    if (side == Side::Visitor)
      LeftOf(P, o);
    else
      RightOf(P, o);
    return;
  }
  double top = o.Top + s.NameLabelHeight * 0.5 - H * 0.5;
  if (sit == Situation::Fastbreak || court::FreeThrowFamily(sit)) {
    const bool inbound =
        0.85 * s.CourtImage.Height < o.Top && g.OffenseSide == Side::Home && ps.InboundSpot >= 3;
    if (!inbound) top = o.Top + o.Height / 2 - H / 2;
  }
  enum { L, R, Top } place_side = side == Side::Visitor ? R : L;
  auto swap = [&] { place_side = place_side == L ? R : L; };
  if (sit != Situation::Fastbreak && (n == 4 || n == 5)) swap();
  if (court::FreeThrowFamily(sit)) place_side = side == Side::Visitor ? R : L;
  if (ps.InboundSpot == 6 && n == ps.InbounderSlot) place_side = g.OffenseSide == Side::Visitor ? L : R;
  if (sit == Situation::Offense) {
    place_side = side == Side::Visitor ? R : L;
    const int c = court::At(g.CourtSpot, g.OffenseSide, place.Number());
    if (c == 101 || c == 104 || c == 201 || c == 208 || c == 301 || c == 309) swap();
    const int own = court::At(g.CourtSpot, side, place.Number());
    if ((own == 204 || own == 205) && p.session.offenseSet.CourtSpotTaken[305] == 1) place_side = Top;
  }
  if (place_side == Top) {
    court::Move(P, o.Left + o.Width / 2 - W / 2, s.OlabShape[k].Top - H);
    return;
  }
  if (place_side == L)
    LeftOf(P, o);
  else
    RightOf(P, o);
  P.Top = top;
}

// Whether a photo (table "photo") or the uniform and generic pictures (otherwise) are shown.
bool Shown(Program& p, int n, Side side, RosterPlace place, bool photo) {
  const GameState& g = p.session.game;
  const SetupRecord& q = p.settings.QXsetup;
  const Situation sit = g.Situation;
  const bool low = n <= 5;
  if (court::FreeThrowFamily(sit))
    return low ? n == p.session.possession.BallHandlerSlot : photo && side != g.DefenseSide;
  if (sit == Situation::Fastbreak) {
    if (!low) return photo && side != g.DefenseSide;
    return court::At(p.session.coach.FastbreakOffense, g.OffenseSide, place.Number()) == 1 ||
           court::FullCourt(p);
  }
  // The jump-ball rule holds for the calls before the tip; the tip itself follows the last row.
  if (court::JumpPhase(sit)) return q.DefensePhotosJumpBall == 1;
  if (court::DeadBallFamily(sit)) {
    if (photo || low) return (photo && q.DefensePhotosDeadBalls == 1) || side == g.OffenseSide;
    return side == g.OffenseSide || (side == g.DefenseSide && q.DefensePhotosDeadBalls == 1);
  }
  if (low) return side == g.OffenseSide;
  return photo && side != g.DefenseSide;
}

// The rules after a uniform or a generic picture, for all ten pictures.
void FinalRules(Program& p, CourtControl& P, int n, RosterPlace place) {
  const GameState& g = p.session.game;
  const Situation sit = g.Situation;
  if (court::FreeThrowFamily(sit) && n != p.session.possession.BallHandlerSlot) P.Visible = false;
  if (sit == Situation::Fastbreak &&
      court::At(p.session.coach.FastbreakOffense, g.OffenseSide, place.Number()) == 0 && court::HalfCourt(p))
    P.Visible = false;
  if (court::JumpPhase(sit)) P.Visible = p.settings.QXsetup.DefensePhotosJumpBall == 1;
}

void DeadBallExtras(Program& p, Side side) {
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  if (p.settings.QXsetup.DefensePhotosDeadBalls == 1) {
    court::Move(s.PlayerImage[10], s.Olab[5].Left - s.PlayerImage[1].Width - 10, s.Olab[5].Top);
    s.PlayerImage[10].Visible = true;
    if (court::HalfCourt(p)) {
      court::Move(s.PlayerImage[7], s.Olab[2].Left - s.PlayerImage[1].Width - 10, s.Olab[2].Top);
      s.PlayerImage[7].Visible = true;
    }
  } else {
    s.PlayerImage[7].Visible = false;
    s.PlayerImage[10].Visible = false;
  }
  if (p.settings.QXsetup.DefensePhotosDeadBalls == 1 || side == g.OffenseSide) {
    for (int k = 6; k <= 10; ++k) s.PlayerImage[k].Visible = true;
  }
}

}  // namespace

void ShowPlayerPictures(Program& p, int n, Side side, RosterPlace place) {
  if (n < 1 || n > 10) return;
  CourtMarkersState& s = court::State(p);
  const SetupRecord& q = p.settings.QXsetup;
  s.PictureSide = side;
  court::TakeIconStyle(p);
  if (court::HalfCourt(p)) ZQGAMECALLS::SetCourtIconStyle(p, 0);
  const int style = court::IconStyle(p);
  CourtControl& P = s.PlayerImage[n];
  const int k = n <= 5 ? n : n - 5;
  const int size = court::PhotoStep(p);
  double H = 0;
  if (court::HalfCourt(p)) {
    static constexpr double kFactor[] = {0, 1.2, 1.55, 1.8, 2};
    if (size < 1 || size > 4) {
      P.Visible = false;
      return;
    }
    H = s.Olab[1].Height * kFactor[size] * (q.LockPlayerDisplayLocations == 1 ? 1.4 : 1);
  } else if (court::FullCourt(p)) {
    if (style == 4) {
      H = s.Olab[1].Height;
    } else {
      if (size < 1 || size > 4) {
        P.Visible = false;
        return;
      }
      H = s.OlabShape[1].Height * ((size - 2) * 0.25 + 1);
    }
  } else {
    return;
  }
  P.Height = H;
  P.Width = H * 0.666;
  if (court::HalfCourt(p))
    HalfCourtPlace(s, P, n, k);
  else
    FullCourtPlace(p, P, n, k, side, place);
  if (P.Top + P.Height > s.CourtPicture.Height) P.Top = s.CourtPicture.Height - P.Height;
  const PlayerRecord& r = court::Player(p, side, place.Number());
  P.ToolTip =
      " " + court::PlainText(r.FirstName.trimmed()) + " " + court::PlainText(r.LastName.trimmed()) + " ";
  P.Visible = false;
  const Situation sit = p.session.game.Situation;
  if (q.UniformInsteadOfPhoto != 1) {
    const std::string photo = ZqGameDisplay::PhotoFile(p.folders.PhotoFolder, r.PhotoFile.trimmed(), 1);
    // A photo file that does not read as a picture gives the generic picture.
    if (!photo.empty() && p.presentation->PictureLoads(p, photo)) {
      P.File = photo;
      P.Generic = -1;
      P.Visible = style == 4 || Shown(p, n, side, place, true);
      if (style != 4 && n >= 6 && court::DeadBallFamily(sit)) DeadBallExtras(p, side);
      return;
    }
  } else {
    ZqGameDisplay::ShowUniformPicture(p, n);
    if (P.Visible) {
      FinalRules(p, P, n, place);
      return;
    }
  }
  // The built-in picture of his primary position; a position code above 5 has the generic one of 0.
  const int position = r.PrimaryPosition <= 5 ? r.PrimaryPosition : 0;
  P.File.clear();
  P.Generic = position;
  if (style == 4) {
    P.Visible = true;
    return;
  }
  P.Visible = Shown(p, n, side, place, false);
  FinalRules(p, P, n, place);
}

}  // namespace ZqGameDisplayPlayerPix

namespace ZqGameDisplay {

void ShowUniformPicture(Program& p, int n) {
  if (n < 1 || n > 10) return;
  CourtMarkersState& s = court::State(p);
  CourtControl& P = s.PlayerImage[n];
  if (!s.PictureSide || !court::ValidSide(*s.PictureSide)) {
    P.Visible = false;
    return;
  }
  const Side side = *s.PictureSide;
  const int team = p.teamSlots.SlotTeam[side];
  if (team < 0 || team >= static_cast<int>(p.teamSlots.GamePlans.size())) {
    P.Visible = false;
    return;
  }
  const std::string file = PictureFile(
      p.folders.UniformsFolder, p.teamSlots.GamePlans[team].UniformPictures[SideNumber(side)].trimmed(), 1);
  if (file.empty() || !p.presentation->PictureLoads(p, file)) {
    P.Visible = false;
    return;
  }
  P.File = file;
  P.Generic = -1;
  P.Visible = true;
  p.gameDisplay.KeyPictureKind = KeyPictureKind::Uniform;
}

}  // namespace ZqGameDisplay

namespace ZqGameDisplayCourtPlayers {

void HidePlayerImages(Program& p) {
  if (court::IconStyle(p) == 4) return;
  for (auto& picture : court::State(p).PlayerImage) picture.Visible = false;
}

}  // namespace ZqGameDisplayCourtPlayers
