#include "gamescreen/display/key_pictures.h"

#include "base/index.h"
#include "base/numtext.h"
#include "gamescreen/display/display_files.h"
#include "program/program.h"

namespace ZqGameDisplay {

namespace {

using base::Ix;

bool JumpBall(const Program& p) { return SituationCode(p.session.game.Situation).substr(0, 4) == "JUMP"; }

double PictureHeight(const KeyPictureMeasures& m) { return m.PassCommandHeight * 2 + 50; }

void PhotoSize(KeyPicture& k, const KeyPictureMeasures& m) {
  k.Place.Height = PictureHeight(m);
  k.Place.Width = k.Place.Height * 0.666;
}

void LogoSize(KeyPicture& k, const KeyPictureMeasures& m) {
  k.Place.Height = k.Place.Width = PictureHeight(m);
}

void PlaceKey(KeyPicture& k, const KeyPictureMeasures& m) {
  k.Place.Left = m.PlayPictureWidth - k.Place.Width - m.OffenseFrameLeft;
  k.Place.Top = m.BoxCommandTop;
}

void PlaceSecond(KeyPicture& k, const KeyPictureMeasures& m) {
  k.Place.Left = m.OffenseFrameLeft;
  k.Place.Top = m.BoxCommandTop;
}

}  // namespace

bool AcceptedPhotoName(const std::string& name) {
  const std::string upper = numtext::UCase(numtext::Trim(name));
  if (upper.size() < 6) return false;
  const std::string four = numtext::Right(upper, 4);
  if (four != ".JPG" && four != ".JPE" && four != ".GIF" && four != ".BMP" && four != ".WMF" &&
      numtext::Right(upper, 5) != ".JPEG")
    return false;
  const char first = upper[0];
  return (first >= 'A' && first <= 'Z') || (first >= '1' && first <= '9');
}

KeyPicture ShowKeyPlayerImage(Program& p, const KeyPictureMeasures& m) {
  KeyPicture k;
  if (JumpBall(p)) {
    k.Changed = false;
    return k;
  }
  const GameState& g = p.session.game;
  KeyPictureKind kind = KeyPictureKind::Team;
  Side side = g.DefenseSide;
  switch (g.Situation) {
    case Situation::OffensiveRebound:
    case Situation::FreeThrowWait:
    case Situation::FreeThrowShoot:
      kind = KeyPictureKind::Shooter;
      break;
    case Situation::Offense: {
      const int full = p.league.LeagueRules.ShotClockSeconds * 10;
      kind = full != 0 && g.ShotClock < full ? KeyPictureKind::Shooter : KeyPictureKind::PointGuard;
      break;
    }
    case Situation::Fastbreak:
    case Situation::DeadBallOffense:
    case Situation::TimeoutOffense:
    case Situation::QuarterOffense:
      side = g.OffenseSide;
      break;
    default:
      break;
  }
  p.gameDisplay.KeyPictureKind = kind;
  if (kind == KeyPictureKind::Team) {
    if (SideNumber(side) == 0) side = Side::Visitor;
    LogoSize(k, m);
    if ((side == Side::Visitor || side == Side::Home) && !m.Logo[Ix(SideNumber(side))].empty()) {
      k.File = m.Logo[Ix(SideNumber(side))];
      k.Visible = true;
    }
  } else {
    const Side off = g.OffenseSide;
    const int player = kind == KeyPictureKind::Shooter ? g.BallHandler : g.OnCourt[off][1];
    const PlayerRecord& r = p.teamSlots.Player(off, player);
    k.ToolTip = " " + r.FirstName.trimmed() + " " + r.LastName.trimmed() + " ";
    PhotoSize(k, m);
    const std::string photo = r.PhotoFile.trimmed();
    if (AcceptedPhotoName(photo)) k.File = PhotoFile(p.folders.PhotoFolder, photo, 20);
    k.Visible = !k.File.empty();
  }
  PlaceKey(k, m);
  return k;
}

KeyPicture LoadPanelPlayerPicture(const Program& p, const KeyPictureMeasures& m) {
  KeyPicture k;
  if (JumpBall(p)) {
    k.Changed = false;
    return k;
  }
  const GameState& g = p.session.game;
  const Side off = g.OffenseSide;
  if (p.gameDisplay.KeyPictureKind != KeyPictureKind::Uniform) {
    PhotoSize(k, m);
    if (off == Side::Visitor || off == Side::Home) {
      const GamePlanRecord& plan = p.teamSlots.GamePlans.at(Ix(p.teamSlots.SlotTeam[off]));
      k.File = PictureFile(p.folders.UniformsFolder, plan.UniformPictures[SideNumber(off)].trimmed(), 50);
    }
    k.Visible = !k.File.empty();
    const bool logo = SideNumber(off) > 0 && !m.Logo[Ix(SideNumber(off))].empty();
    if (!k.Visible && logo) {
      LogoSize(k, m);
      k.File = m.Logo[Ix(SideNumber(off))];
      k.Visible = true;
    } else if (logo) {
      // A uniform that does not load gives way to the logo as well.
      KeyPicture fallback;
      LogoSize(fallback, m);
      PlaceSecond(fallback, m);
      k.FallbackFile = m.Logo[Ix(SideNumber(off))];
      k.FallbackPlace = fallback.Place;
    }
  } else {
    PhotoSize(k, m);
    k.Generic = 1;
    if (off == Side::Visitor || off == Side::Home) {
      const PlayerRecord& r = p.teamSlots.Player(off, g.OnCourt[off][1]);
      k.File = PhotoFile(p.folders.PhotoFolder, r.PhotoFile.trimmed(), 50);
    }
    k.Visible = !k.File.empty();
  }
  PlaceSecond(k, m);
  return k;
}

KeyPicture ShowJumpBallPicture(const Program& p, Side side, const KeyPictureMeasures& m) {
  KeyPicture k;
  k.Changed = false;
  if (side != Side::Visitor && side != Side::Home) return k;
  const PlayerRecord& r = p.teamSlots.Player(side, p.session.flow.JumpBallPlayer[side]);
  PhotoSize(k, m);
  if (side == Side::Visitor) PlaceKey(k, m);
  if (side == Side::Home) PlaceSecond(k, m);
  const std::string photo = r.PhotoFile.trimmed();
  if (!AcceptedPhotoName(photo)) return k;
  k.Changed = true;
  k.Visible = true;
  k.ToolTip = r.FirstName.trimmed() + " " + r.LastName.trimmed();
  k.Generic = 5;
  k.File = PhotoFile(p.folders.PhotoFolder, photo, 0);
  k.ShownWhenLoadFails = true;
  return k;
}

}  // namespace ZqGameDisplay
