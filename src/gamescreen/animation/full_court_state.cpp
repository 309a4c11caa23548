#include "gamescreen/animation/full_court_animation.h"
#include "gamescreen/animation/full_court_common.h"

namespace ZqVideoFullCourt {

using namespace detail;

int StepPauseMs(const Program& p, int k) { return (p.settings.QXsetup.ChalkboardSpeed + 1) * k; }

void SaveMarkerPlaces(Program& p) {
  FullCourtAnimationState& a = Anim(p);
  for (int slot = 1; slot <= 5; ++slot) {
    const CourtControl& o = Olab(p, slot);
    a.OffenseStartX[slot] = Nearest(o.Left);
    a.OffenseStartY[slot] = Nearest(o.Top);
    a.OffenseEndX[slot] = Nearest(o.Left);
    a.OffenseEndY[slot] = Nearest(o.Top);
    const CourtControl& d = Dlab(p, slot);
    a.DefenseStartX[slot] = Nearest(d.Left);
    a.DefenseStartY[slot] = Nearest(d.Top);
    a.DefenseEndX[slot] = Nearest(d.Left);
    a.DefenseEndY[slot] = Nearest(d.Top);
  }
}

void FlashBallColour(Program& p) {
  const int r = ZQLOAD::RandomWhole(p, 10);
  if (r == 1) Ball(p).BackColor = kWhite;
  if (r == 2) Ball(p).BackColor = kBlue;
  if (r == 3) Ball(p).BackColor = kRed;
}

void SlideMarkers(Program& p, int j, double t) {
  if (!ValidSlot(j)) return;
  FullCourtAnimationState& a = Anim(p);
  CourtMarkersState& c = Court(p);
  CourtControl& o = Olab(p, j);
  CourtControl& d = Dlab(p, j);
  Move(o, Nearest((1 - t) * a.OffenseStartX[j] + t * a.OffenseEndX[j]),
       Nearest((1 - t) * a.OffenseStartY[j] + t * a.OffenseEndY[j]));
  Move(d, Nearest((1 - t) * a.DefenseStartX[j] + t * a.DefenseEndX[j]),
       Nearest((1 - t) * a.DefenseStartY[j] + t * a.DefenseEndY[j]));
  if (PhotoStyle(p)) {
    CourtControl& offensePhoto = c.PlayerImage[j];
    CourtControl& defensePhoto = c.PlayerImage[j + 5];
    Move(offensePhoto, o.Left, o.Top);
    Move(defensePhoto, d.Left, d.Top);
    defensePhoto.Visible = true;
    BringToFront(p, defensePhoto);
    BringToFront(p, DlabShape(p, j));
    offensePhoto.Visible = true;
    BringToFront(p, offensePhoto);
    BringToFront(p, OlabShape(p, j));
  }
  Move(OlabShape(p, j), o.Left + o.Width / 2 - c.MarkerWidth / 2.0,
       o.Top + o.Height / 2 - c.MarkerHeight / 2.0);
  CourtControl& ds = DlabShape(p, j);
  Move(ds, d.Left + d.Width / 2 - c.MarkerWidth / 2.0, d.Top + d.Height / 2 - ds.Height / 2);
}

}  // namespace ZqVideoFullCourt
