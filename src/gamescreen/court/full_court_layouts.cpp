#include "gamescreen/court/full_court_layouts.h"

#include <optional>

#include "engine/control/display_calls.h"
#include "engine/control/play_calls.h"
#include "gamescreen/court/captions.h"
#include "gamescreen/court/court_common.h"
#include "gamescreen/court/full_court_spots.h"
#include "storage/defense_value.h"
#include "storage/random_number.h"

namespace ZqGameDisplayFullCourt {

using court::Nearest;

void PlaceFullCourtInbound(Program& p) {
  if (court::HalfCourt(p)) return;
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const PossessionState& ps = p.session.possession;
  const int spot = ps.InboundSpot;
  const Side off = g.OffenseSide;
  int inbounder = ps.InbounderSlot, receiver = ps.InboundReceiverSlot;
  if (!p.exchange.NetClientSide) {
    if (spot == 1 || spot == 2) {
      inbounder = 3;
      const int r3 = court::Player(p, off, court::OnCourt(p, off, 3)).OffenseRating;
      const int r4 = court::Player(p, off, court::OnCourt(p, off, 4)).OffenseRating;
      if (r3 > r4) inbounder = 4;
      receiver = 1;
    } else if (spot == 3 || spot == 4) {
      inbounder = 2;
      receiver = 1;
    }
  }
  // Slots received from a host, or never set, are checked before they pick a label.
  if (!court::ValidSlot(receiver)) receiver = 5;
  if (!court::ValidSlot(inbounder)) inbounder = 4;
  ZQGAMECALLS::SetInboundSlots(p, inbounder, receiver);
  ComputeCourtSpots(p);
  static constexpr int kFormation[] = {0, 305, 206, 203, 201, 208};
  for (int j = 1; j <= 5; ++j)
    court::Move(s.Olab[j], s.FullCourtSpotX[kFormation[j]], s.FullCourtSpotY[kFormation[j]]);
  CourtControl& in = s.Olab[ps.InbounderSlot];
  CourtControl& rec = s.Olab[ps.InboundReceiverSlot];
  const double W = s.NameLabelWidth, H = s.NameLabelHeight, CW = s.CourtWidth, CH = s.CourtHeight;
  const double BW = s.ZqBall.Width, BH = s.ZqBall.Height;
  const bool known = court::ValidSide(off) && spot >= 1 && spot <= 4;
  if (known) {
    double x = 0, y = 0;
    if (off == Side::Visitor) {
      switch (spot) {
        case 1:
          court::Move(in, 40, Nearest(s.LaneBottomY + 2.75 * H));
          break;
        case 2:
          x = Nearest(0.25 * CW - 0.5 * W), y = Nearest(0.6 * BH);
          court::Move(in, x, y);
          court::Move(rec, x + 2.5 * W, y + 2.75 * H);
          break;
        case 3:
          x = Nearest(0.75 * CW - 0.5 * W), y = Nearest(0.6 * BH);
          court::Move(in, x, y);
          court::Move(rec, x, y + 3 * H);
          break;
        default:
          court::Move(in, CW - W - 20, s.LaneTopY - 1.5 * H);
          court::Move(rec, s.RightFoulLineX - W, in.Top);
          break;
      }
    } else {
      switch (spot) {
        case 1:
          court::Move(in, CW - W - 40, s.LaneTopY - 4 * H);
          break;
        case 2:
          x = Nearest(0.75 * CW - W), y = Nearest(CH - 1.5 * H - 0.3 * BH);
          court::Move(in, x, y);
          court::Move(rec, x - 2 * W, y - 3 * H);
          break;
        case 3:
          x = Nearest(0.25 * CW - 0.5 * W), y = Nearest(CH - 1.5 * H - 0.3 * BH);
          court::Move(in, x, y);
          court::Move(rec, x, y - 4 * H);
          break;
        default:
          court::Move(in, 20, s.LaneBottomY + 0.5 * H);
          court::Move(rec, s.LeftFoulLineX, in.Top);
          break;
      }
    }
  }
  const double L = in.Left, T = in.Top, Wd = in.Width, Ht = in.Height, DH = s.Dlab[1].Height;
  if (spot == 1 && off == Side::Visitor)
    court::Move(s.ZqBall, L, T - BH);
  else if (spot == 1 && off == Side::Home)
    court::Move(s.ZqBall, L + Wd - BW, T - BH);
  else if ((spot == 2 || spot == 3) && off == Side::Visitor)
    court::Move(s.ZqBall, L + Wd / 2 - BW / 2, T + Ht + DH + BH);
  else if ((spot == 2 || spot == 3) && off == Side::Home)
    court::Move(s.ZqBall, L + Wd / 2 - BW / 2, T - BH);
  else
    court::Move(s.ZqBall, L + Wd / 2 - BW, T - BH);
  s.ZqBall.Visible = false;
  court::Move(s.BallImage, s.ZqBall.Left, s.ZqBall.Top);
  s.BallImage.Visible = false;
  const double MW = s.MarkerWidth;
  auto dh = [&] { return s.Dlab[1].Height; };
  if (off == Side::Visitor) {
    court::Move(s.Dlab[1], s.LeftPerimeterX - 1.5 * MW, s.MidCourtY - 0.5 * dh());
    court::Move(s.Dlab[2], s.LeftFoulLineX - 0.5 * MW, s.LaneTopY - 0.5 * dh());
    court::Move(s.Dlab[3], s.Dlab[2].Left, s.LaneBottomY - 0.5 * dh());
    court::Move(s.Dlab[4], s.LeftBasketX, s.MidCourtY - 3 * dh());
    court::Move(s.Dlab[5], s.Dlab[4].Left, s.MidCourtY + 1.5 * dh());
  } else if (off == Side::Home) {
    court::Move(s.Dlab[1], s.RightPerimeterX + 0.8 * MW, s.MidCourtY - 0.5 * dh());
    court::Move(s.Dlab[2], s.RightFoulLineX - 0.2 * MW, s.LaneBottomY - 0.5 * dh());
    court::Move(s.Dlab[3], s.Dlab[2].Left, s.LaneTopY - 0.5 * dh());
    court::Move(s.Dlab[4], s.RightBasketX - 0.9 * MW, s.MidCourtY + 1.5 * dh());
    court::Move(s.Dlab[5], s.Dlab[4].Left, s.MidCourtY - 3 * dh());
  }
  ArrangeMarkerZOrder(p);
}

void PlaceFullCourtFreeThrow(Program& p) {
  if (court::HalfCourt(p)) return;
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const PossessionState& ps = p.session.possession;
  s.MarkerWidth = Nearest(s.OlabShape[1].Width);
  s.MarkerHeight = Nearest(s.OlabShape[1].Height);
  s.BallHalfWidth = Nearest(s.ZqBall.Width / 2);
  s.BallSizeWhole = false;
  if (!court::ValidSlot(ps.BallHandlerSlot)) ZQGAMECALLS::SetBallHandlerSlot(p, 1);
  const int shooter = ps.BallHandlerSlot;
  const Side off = g.OffenseSide;
  const double MW = s.MarkerWidth, MH = s.MarkerHeight, BS = s.BallHalfWidth, CW = s.CourtWidth;
  const double mid = s.MidCourtY;
  const int style = court::IconSetting(p);
  const bool large = style == 3;
  if (court::ValidSide(off)) {
    const double G = large ? 10 : 0.3 * MW;
    const double G2 = large ? (off == Side::Visitor ? 0 : 10) : style == 4 ? 0 : 0.3 * MW + 0.5 * MH;
    const bool left = off == Side::Visitor;
    const double upper = s.LaneTopY - MH - G, lower = s.LaneBottomY + G2;
    court::Move(s.Dlab[1], left ? s.LeftPerimeterX + MW : s.RightPerimeterX - 1.5 * MW - BS,
                mid - 0.5 * MH + BS);
    double x2 = 0, x4 = 0;
    if (large) {
      x2 = left ? s.LeftBasketX - BS + 0.9 * MW : s.RightBasketX - BS - 1.7 * MW;
      x4 = left ? s.LeftBasketX - BS - 0.2 * MW : s.RightBasketX - 0.6 * MW;
    } else {
      x2 = left ? s.LeftBasketX - BS + 2.1 * MW : s.RightBasketX - 2.6 * MW;
      x4 = left ? s.LeftBasketX - BS : s.RightBasketX - 0.5 * MW;
    }
    court::Move(s.Dlab[2], x2, upper);
    court::Move(s.Dlab[3], s.Dlab[2].Left, lower);
    court::Move(s.Dlab[4], x4, lower);
    court::Move(s.Dlab[5], s.Dlab[4].Left, upper);
    court::Move(s.Olab[shooter], left ? s.LeftFoulLineX : s.RightFoulLineX - MW, mid - 0.5 * MH + BS);
    int n = 0;
    for (int j = 5; j >= 1; --j) {
      if (j == shooter) continue;
      ++n;
      const double dx = large ? (left ? 0.3 * MW : -0.4 * MW) : (left ? 1.05 * MW : -1.05 * MW);
      const double up = large ? (left ? -1.15 * MH : -1.1 * MH) : 0;
      switch (n) {
        case 1:
          court::Move(s.Olab[j], s.Dlab[5].Left + dx, s.Dlab[5].Top + up);
          break;
        case 2:
          court::Move(s.Olab[j], s.Dlab[4].Left + dx, s.Dlab[4].Top - up);
          break;
        case 3:
          court::Move(s.Olab[j], s.Dlab[3].Left + dx, s.Dlab[5].Top + up);
          break;
        default:
          court::Move(s.Olab[j], left ? s.LeftPerimeterX + 1.5 * MW : s.RightPerimeterX - 2.5 * MW,
                      mid + 1.5 * MH);
          break;
      }
    }
    if (g.TechnicalFreeThrow == 1) {
      for (int j = 1; j <= 5; ++j)
        court::Move(s.Dlab[j], left ? 0.54 * CW : 0.46 * CW - MW,
                    mid - 2 * s.MarkerHeight * (j - 3) - 0.5 * MH + BS);
      int k = 0;
      for (int j = 1; j <= 5; ++j) {
        if (j == shooter) continue;
        ++k;
        court::Move(s.Olab[j], left ? 0.54 * CW + 1.5 * MW : 0.46 * CW - 2.5 * MW,
                    mid - 2 * s.MarkerHeight * (k - 2) + 0.5 * MH + BS);
      }
    }
  }
  s.MarkerHeight = Nearest(s.OlabShape[1].Height);
  for (int j = 1; j <= 5; ++j) {
    CentreShapes(s, j);
    if (court::IconStyle(p) == 4) {
      court::Move(s.PlayerImage[j], s.Olab[j].Left, s.Olab[j].Top);
      court::Move(s.PlayerImage[j + 5], s.Dlab[j].Left, s.Dlab[j].Top);
    }
  }
  ArrangeMarkerZOrder(p);
}

void PlaceFullCourtFastbreak(Program& p) {
  if (court::HalfCourt(p)) return;
  CourtMarkersState& s = court::State(p);
  const GameState& g = p.session.game;
  const double PW = s.CourtPicture.Width, PH = s.CourtPicture.Height, H = s.CourtHeight,
               LH = s.Olab[1].Height;
  const Side off = g.OffenseSide;
  s.ZqBall.Visible = false;
  auto mirror = [&](double& x, double& y) {
    if (off == Side::Home) {
      x = PW - x - s.MarkerWidth;
      y = PH - y - LH;
    }
  };
  int trailers = 0;
  for (int j = 1; j <= 5; ++j) {
    const int player = court::OnCourt(p, off, j);
    double x = 0, y = 0;
    if (court::At(p.session.coach.FastbreakOffense, off, player) == 1) {
      x = 0.43 * PW;
      const int lane = p.session.flow.FastbreakLane[j] * (off == Side::Home ? -1 : 1);
      switch (lane) {
        case -2:
          y = 0.89 * H - LH / 2;
          x -= 0.06 * PW;
          break;
        case -1:
          y = 0.3 * H - LH / 2 - 0.03 * H;
          x -= 0.03 * PW;
          break;
        case 1:
          y = 0.7 * H - LH / 2 + 0.03 * H;
          x -= 0.03 * PW;
          break;
        case 2:
          y = 0.11 * H - LH / 2;
          x -= 0.06 * PW;
          break;
        default:
          y = 0.5 * H - LH / 2;
          break;
      }
    } else {
      static constexpr double kTrail[] = {0, 0.5, 0.33, 0.67, 0.82, 0.18};
      static constexpr double kShift[] = {0, 0, -0.04, 0.04, 0, 0};
      ++trailers;
      y = kTrail[trailers] * H - LH / 2 + kShift[trailers] * H;
      x = 0.76 * PW;
    }
    mirror(x, y);
    court::Move(s.Olab[j], x, y);
  }
  int back = 0, rest = 0;
  for (int j = 1; j <= 5; ++j) {
    const int player = court::OnCourt(p, g.DefenseSide, j);
    double x = 0, y = 0;
    if (court::At(p.session.coach.FastbreakDefense, g.DefenseSide, player) == 1) {
      static constexpr double kBack[] = {0, 0.5, 0.33, 0.67, 0.82, 0.18};
      x = 0.28 * PW;
      y = kBack[++back] * H - LH / 2;
    } else {
      static constexpr double kRest[] = {0, 0.5, 0.3, 0.7, 0.82, 0.18};
      x = 0.65 * PW;
      y = kRest[++rest] * H - LH / 2;
    }
    mirror(x, y);
    court::Move(s.Dlab[j], x, y);
  }
  if (ZQLOAD::RandomWhole(p, 2) == 1) {
    const int a = ZQLOAD::RandomWhole(p, 4) + 1;
    const int b = ZQLOAD::RandomWhole(p, 4) + 1;
    const Side side = p.session.booking.PlayOffenseSide;
    const auto& runs = p.session.coach.FastbreakOffense;
    if (court::At(runs, side, court::OnCourt(p, side, a)) == 1 &&
        court::At(runs, side, court::OnCourt(p, side, b)) == 1) {
      std::swap(s.Olab[a].Left, s.Olab[b].Left);
      std::swap(s.Olab[a].Top, s.Olab[b].Top);
    }
  }
  s.ZqBall.Visible = false;
  s.MarkerHeight = Nearest(s.OlabShape[1].Height);
  for (int j = 1; j <= 5; ++j) {
    CentreShapes(s, j);
    if (court::IconStyle(p) == 4) {
      court::Move(s.PlayerImage[j], s.Olab[j].Left, s.Olab[j].Top);
      court::Move(s.PlayerImage[j + 5], s.Dlab[j].Left, s.Dlab[j].Top);
    }
    s.Olab[j].Visible = true;
    s.Dlab[j].Visible = true;
  }
  ArrangeMarkerZOrder(p);
}

void SetJumpBallCaptions(Program& p, Side side, int slot) {
  CourtMarkersState& s = court::State(p);
  const int player = court::OnCourt(p, side, slot);
  const PlayerRecord& r = court::Player(p, side, player);
  CourtControl& label = side == Side::Home ? s.Olab[slot] : s.Dlab[slot];
  CourtControl& stat = side == Side::Home ? s.OStatLabel[slot] : s.DStatLabel[slot];
  std::string c = court::PlainText(r.ShortName.trimmed());
  const int room = 16 - (court::FullCourt(p) ? 2 : 0) - court::FontStep(p) - court::PhotoStep(p);
  if (static_cast<int>(c.size()) <= room) c = p.settings.PositionAbbrev[slot] + "-" + c;
  const std::string u = ZqGameDisplayCourtPlayers::UsableNumber(r);
  if (static_cast<int>(c.size()) <= room && !u.empty()) c += "-" + u;
  std::string line = "Off " + ZqGameDisplayCourtPlayers::OffenseRatingText(r.OffenseRating);
  if (!p.exchange.NetClientSide) {
    ZQLOAD::SetOverallDefenseSource(p, ZQLOAD::kDefenseSourcePlayer);
    const double d = ZQLOAD::CalculateOverallDefense(p, slot, player, side);
    line += "    Def " + numtext::Format(d, "#0.0");
  }
  if (p.league.LeagueRules.HideRealStats == 1) line.clear();
  s.MarkerStatText = line;
  court::TakeIconStyle(p);
  const int style = court::IconStyle(p);
  std::string k = c;
  if (style == 0) k = p.settings.PositionAbbrev[slot];
  if (style == 1) k = ZqGameDisplayCourtPlayers::Initials(r);
  if (style == 2) {
    k = ZqGameDisplayCourtPlayers::IconNumber(r);
    if (k.empty()) {
      const int backup = court::IconBackup(p);
      if (backup == 0)
        k = p.settings.PositionAbbrev[slot];
      else if (backup == 1)
        k = ZqGameDisplayCourtPlayers::Initials(r);
      else
        k = court::PlainText(r.UniformNumber.trimmed());
    }
  }
  if (style == 3) k = court::PlainText(r.LastName.trimmed());
  label.Caption = k;
  const bool jumper = player != 0 && player == p.session.flow.JumpBallPlayer[side];
  const std::string height = std::to_string(r.HeightFeet) + "-" + std::to_string(r.HeightInches);
  if (style == 3) {
    if (jumper) s.MarkerStatText = height;
    label.Caption = k + "\r" + s.MarkerStatText;
  } else {
    stat.Caption = jumper ? height : court::PlainText(r.ShortName.trimmed());
    stat.FontSize = s.Olab[1].FontSize * 0.8;
    stat.Width = court::TextWidth(stat.Caption, stat.FontSize);
    stat.Height = court::TextHeight(stat.FontSize);
    stat.Visible = true;
  }
}

void PlaceFullCourtJumpBall(Program& p) {
  if (court::HalfCourt(p)) return;
  CourtMarkersState& s = court::State(p);
  const FlowState& f = p.session.flow;
  for (Side side : kSides) {
    if (f.JumpBallPlayer[side] == 0) ZQGAMECALLS::SetJumpBallPlayer(p, side, court::OnCourt(p, side, 5));
    s.JumpBallSlot[side] = 5;
    for (int j = 1; j <= 5; ++j) {
      if (court::OnCourt(p, side, j) == f.JumpBallPlayer[side]) s.JumpBallSlot[side] = j;
    }
  }
  s.BallHalfWidth = Nearest(s.ZqBall.Width / 2);
  s.BallSizeWhole = false;
  s.MarkerHeight = Nearest(s.OlabShape[1].Height);
  s.NameLabelWidth = Nearest(s.Olab[1].Width);
  s.NameLabelHeight = Nearest(s.Olab[1].Height);
  // The jump is held at the free-throw circle of the side whose attack the held ball stopped (side 1's
  // on the left), at the centre circle after a period's end; any other circle leaves the spot as it was.
  const int circle = p.session.narration.JumpBallCircle;
  if (circle == 0) {
    s.JumpBallX = s.MidCourtX;
  } else if (circle == 1) {
    s.JumpBallX = s.LeftFoulLineX - s.BallHalfWidth;
  } else if (circle == 2) {
    s.JumpBallX = s.RightFoulLineX + s.BallHalfWidth;
  }
  const double H = s.NameLabelHeight;
  for (int j = 1; j <= 5; ++j) {
    s.Olab[j].Height = H;
    SetJumpBallCaptions(p, Side::Home, j);
    s.Dlab[j].Height = H;
    SetJumpBallCaptions(p, Side::Visitor, j);
  }
  court::TakeIconStyle(p);
  const int style = court::IconStyle(p);
  const double W = s.NameLabelWidth, S = s.OlabShape[1].Height, B = s.ZqBall.Width, X = s.JumpBallX;
  const double Y = s.MidCourtY, A = court::FullCourt(p) ? 2 : 0;
  auto& O = s.Olab;
  auto& D = s.Dlab;
  if (style == 3) {
    court::Move(O[5], X - 1.09 * W - B, Y - H / 2);
    court::Move(D[5], X + B + 0.1 * W, O[5].Top);
    court::Move(O[2], O[5].Left + 0.14 * W, O[5].Top - 2.7 * H);
    court::Move(D[2], X + 0.1 * W, O[2].Top);
    court::Move(O[3], O[2].Left, O[5].Top + 2.7 * H);
    court::Move(D[3], D[2].Left, O[3].Top);
    court::Move(D[4], O[5].Left - 1.2 * W, O[5].Top);
    court::Move(O[4], D[5].Left + 1.2 * W, O[5].Top);
    court::Move(O[1], O[5].Left - 2.5 * W, O[5].Top);
    court::Move(D[1], D[5].Left + 2.5 * W, O[1].Top);
  } else if (style >= 0 && style <= 4) {
    court::Move(O[5], X - 1.3 * W - B, Y - H / 2);
    court::Move(D[5], X + B + 0.3 * W, O[5].Top);
    court::Move(O[2], X - 1.5 * W, O[5].Top - 2.8 * S);
    court::Move(D[2], X + 0.5 * W, O[2].Top);
    court::Move(O[1], X - 2.9 * A * W - B, Y - H / 2);
    court::Move(D[1], X + B + 2.3 * A * W, O[1].Top);
    court::Move(O[3], O[2].Left, O[5].Top + 2.8 * S);
    court::Move(D[3], D[2].Left, O[3].Top);
    court::Move(D[4], O[5].Left - 1.5 * W, O[5].Top);
    court::Move(O[4], D[5].Left + 1.5 * W, O[5].Top);
  }
  // Each side's jumper takes the centre place of its slot 5.
  for (Side side : kSides) {
    const int J = s.JumpBallSlot[side];
    if (J == 5) continue;
    auto& labels = side == Side::Home ? O : D;
    const double left = labels[J].Left, top = labels[J].Top;
    court::Move(labels[J], labels[5].Left, labels[5].Top);
    court::Move(labels[5], left, top);
  }
  for (int j = 1; j <= 5; ++j) {
    if (style != 4) {
      O[j].Visible = true;
      D[j].Visible = true;
    }
    s.MarkerHeight = Nearest(s.OlabShape[1].Height);
    s.MarkerWidth = Nearest(s.OlabShape[1].Width);
    court::Move(s.OlabShape[j], O[j].Left + O[j].Width / 2 - s.MarkerWidth * 0.5,
                O[j].Top + O[j].Height / 2 - s.MarkerHeight * 0.5);
    court::Move(s.DlabShape[j], D[j].Left + D[j].Width / 2 - s.MarkerWidth * 0.5,
                D[j].Top + D[j].Height / 2 - s.MarkerHeight * 0.5);
    if (style == 4) {
      court::Move(s.PlayerImage[j], O[j].Left, O[j].Top);
      court::Move(s.PlayerImage[j + 5], D[j].Left, D[j].Top);
    }
  }
  for (int j = 1; j <= 5; ++j) {
    const CourtControl& sh = s.OlabShape[j];
    CourtControl& n = s.OStatLabel[j];
    court::Move(n, sh.Left - n.Width, sh.Top + sh.Height / 2 - n.Height / 2);
    if (j == 4) court::Move(n, sh.Left + sh.Width / 2 - n.Width / 2, sh.Top + sh.Height);
    if (j == s.JumpBallSlot[Side::Home])
      court::Move(n, sh.Left + s.OlabShape[1].Width / 2 - n.Width / 2, sh.Top - n.Height);
  }
  for (int j = 1; j <= 5; ++j) {
    const CourtControl& sh = s.DlabShape[j];
    CourtControl& n = s.DStatLabel[j];
    court::Move(n, sh.Left + sh.Width, sh.Top + sh.Height / 2 - n.Height / 2);
    if (j == s.JumpBallSlot[Side::Visitor])
      court::Move(n, sh.Left + s.DlabShape[1].Width / 2 - n.Width / 2, sh.Top - n.Height);
    if (j == 4) court::Move(n, sh.Left + sh.Width / 2 - n.Width / 2, sh.Top + sh.Height);
  }
  for (int j = 1; j <= 5; ++j) {
    s.OStatLabel[j].Visible = style != 3;
    s.DStatLabel[j].Visible = style != 3;
    if (style != 3) {
      court::BringToFront(s, s.OStatLabel[j]);
      court::BringToFront(s, s.DStatLabel[j]);
    }
  }
  ArrangeMarkerZOrder(p);
}

}  // namespace ZqGameDisplayFullCourt
