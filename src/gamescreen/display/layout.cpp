#include "gamescreen/display/layout.h"

#include "base/index.h"
#include "base/numtext.h"
#include "program/program.h"

namespace ZQGAMESCREEN {

namespace {

using base::Ix;

// A size that comes out negative leaves the control's size as it was.
void SetSize(Rect& r, double width, double height) {
  if (width >= 0) r.Width = width;
  if (height >= 0) r.Height = height;
}

}  // namespace

std::array<Rect, kPlayButtons> PlayButtons(double width, double height) {
  const double b = numtext::Int(width * 1160 / 8900);
  const double d = numtext::Int(height * 450 / 3927);
  const double c = width / 2;
  const double r2 = height - d - 60;
  const double r1 = r2 - d - 40;
  const double s = b + 40;
  const std::array<double, 6> lefts = {c - 3 * s, c - 2 * s, c - s, c + 20, c + 40 + s, c + 40 + 2 * s};
  std::array<Rect, kPlayButtons> buttons{};
  for (int i = 0; i < 6; ++i) {
    buttons[Ix(i)] = {lefts[Ix(i)], r1, b, d};
    buttons[Ix(i + 6)] = {lefts[Ix(i)], r2, b, d};
  }
  return buttons;
}

Rect PlaceBenchScreen(const Rect& court, const Rect& bench, int courtSize) {
  Rect r = bench;
  r.Left = court.Left + court.Width / 2 - bench.Width / 2;
  if (courtSize == 0) r.Top = court.Top + 20;
  if (courtSize == 1) r.Top = court.Top + (court.Height - bench.Height) / 2;
  return r;
}

LayoutResult CourtLayout(Program& p, const LayoutInput& in) {
  LayoutResult out;
  GameDisplayState& d = p.gameDisplay;
  const SetupRecord& setup = p.settings.QXsetup;
  const int mode = setup.CourtSize;
  const int courtSide = setup.CourtDisplay;       // CourtDisplaySide
  const int playSide = setup.PlayCallListChoice;  // PlayBoxSide
  const double w = in.Width, h = in.Height;

  // Scoreboard and fonts.
  d.GameFontSize = ZqGameDisplay::BaseFontSize(w);
  if (mode == 0) d.ScoreboardWidth = numtext::CLng(w * 0.498);
  if (mode == 1) d.ScoreboardHeight = numtext::CLng(h * 0.1);
  Rect& board = out.ScoreBoardPicture;
  board = {in.ScoreBoard.Left, in.ScoreBoard.Top, static_cast<double>(d.ScoreboardWidth),
           static_cast<double>(d.ScoreboardHeight)};
  if ((mode == 0 && (courtSide == 0 || courtSide == 1)) || mode == 1) board.Top = 10;
  if (mode == 0 && courtSide == 0) board.Left = w - board.Width;
  if (mode == 0 && courtSide == 1) board.Left = 10;
  if (mode == 1) board.Left = w / 2 - board.Width / 2;
  const double labelWidth = board.Width * (mode == 0 ? 0.35 : 0.2);
  const int font = d.GameFontSize;
  out.ScoreFontSize = font;
  const double labelHeight = (mode == 0 ? 100 : 0) + font * 370.0 / 12 + 20;
  for (Side s : kSides) {
    out.ScoreLabel[Ix(SideNumber(s))] = {in.ScoreLabelLeft[Ix(SideNumber(s))],
                                         in.ScoreLabelTop[Ix(SideNumber(s))], labelWidth, labelHeight};
    out.PointsLabel[Ix(SideNumber(s))] = {0, 0, font / 12.0 * 690, labelHeight};
    out.ThirdColorShape[Ix(SideNumber(s))] = out.ScoreLabel[Ix(SideNumber(s))];
  }
  out.ShotclockFontSize = font - 2;
  out.ShotclockLabelHeight = static_cast<double>(font - 2) / font * labelHeight;

  // First placements of the court and the bottom row.
  out.CourtVisible = in.WindowVisible;
  out.PlayPicture = in.PlayPicture;
  const double playWidth = in.PlayPicture.Width, playHeight = in.PlayPicture.Height;
  out.PlayPicture.Top = h - playHeight - 20;
  out.PbpPicture = {in.PbpLeft, out.PlayPicture.Top, in.PbpWidth, playHeight};
  out.GamescreenTab = {in.TabLeft, out.PlayPicture.Top, in.TabWidth, playHeight};
  out.OvgImage = in.Ovg;
  out.OvgImage.Width = in.Ovg.Height * 3.11;
  out.OvgImage.Left = playWidth / 2 - out.OvgImage.Width / 2;
  out.DeadballLabel = in.DeadballLabel;
  out.DeadballLabel.Left = playWidth / 2 - in.DeadballLabel.Width / 2;
  const Rect& ovg = out.OvgImage;
  out.PauseCommand = {ovg.Left + ovg.Width / 2 - in.PauseWidth / 2, ovg.Top + ovg.Height + 200, in.PauseWidth,
                      in.BenchCommandHeight};

  // Court size.
  Rect& court = out.CourtPicture;
  court = in.Court;
  if (mode == 0) {
    d.ScoreboardHeight = numtext::CLng(h * 0.12);
    SetSize(court, w * 0.498, h - playHeight - 80);
    court.Left = courtSide == 0 ? 10 : courtSide == 1 ? w - court.Width - 10 : court.Left;
    court.Top = courtSide == 0 || courtSide == 1 ? 10 : court.Top;
    d.ScoreboardWidth = numtext::CLng(w * 0.498);
  } else if (mode == 1) {
    d.ScoreboardHeight = numtext::CLng(h * 0.1);
    const double courtHeight = h - playHeight - d.ScoreboardHeight - 140 - 40;
    if (courtHeight >= 0) {
      SetSize(court, courtHeight * 106 / 56, courtHeight);
      court.Left = w / 2 - court.Width / 2;
      court.Top = d.ScoreboardHeight + 60 + 40;
      d.ScoreboardWidth = numtext::CLng(court.Width);
    }
  }
  out.CourtImage = {0, 0, court.Width, court.Height};
  // The scoreboard refresh that follows applies these to the scoreboard (half court: as they are).
  board.Width = d.ScoreboardWidth;
  board.Height = d.ScoreboardHeight;

  // Bottom row and game grids.
  out.GameGrid = in.GameGrid;
  if (mode == 0) {
    out.PlayPicture.Left = playSide == courtSide ? court.Left : board.Left;
    Rect& pbp = out.PbpPicture;
    Rect& tab = out.GamescreenTab;
    const int key = courtSide * 10 + playSide;
    if (key == 0 || key == 10) {
      pbp.Left = key == 0 ? board.Left : court.Left;
      tab.Left = w - tab.Width - 10;
      tab.Top = pbp.Top;
    } else if (key == 11 || key == 1) {
      pbp.Left = (key == 11 ? board.Left : court.Left) + board.Width - pbp.Width;
      tab.Left = 10;
      tab.Top = out.PlayPicture.Top;
    }
    for (Side s : kSides)
      SetSize(out.GameGrid[Ix(SideNumber(s))], w * 0.25 - 40, court.Height - board.Height - 40);
    out.GameGrid[1].Left = board.Left;
    out.GameGrid[1].Top = board.Top + board.Height + 40;
    out.GameGrid[2].Left = board.Left + board.Width - out.GameGrid[2].Width - 10;
    out.GameGrid[2].Top = out.GameGrid[1].Top;
  } else if (mode == 1) {
    if (playSide == 0) {
      out.PlayPicture.Left = 0;
      out.PbpPicture.Left = w - playWidth;
      out.GamescreenTab.Left = w - in.TabWidth;
    } else if (playSide == 1) {
      out.PlayPicture.Left = w / 2 + 40;
      out.GamescreenTab.Left = 0;
      out.PbpPicture.Left = w * 0.5 - in.PbpWidth - 30;
    }
    for (Side s : kSides)
      SetSize(out.GameGrid[Ix(SideNumber(s))], (w - court.Width) / 2 - 80, court.Top + court.Height);
    out.GameGrid[1].Left = 0;
    out.GameGrid[1].Top = 0;
    out.GameGrid[2].Left = w - out.GameGrid[2].Width;
    out.GameGrid[2].Top = 0;
  }

  // Inside the play box.
  out.OffenseFrame = {60, 40, playWidth - 120, in.OffenseFrameHeight};
  out.DefenseFrame = out.OffenseFrame;
  out.CustomPlayerPicture = {in.PlayerLabelLeft + in.PlayerLabelWidth / 2 - in.CustomPlayerPictureWidth / 2,
                             in.TimeLabel2Top + in.TimeLabel2Height + 10, in.CustomPlayerPictureWidth, 0};
  out.ShotClockLabel2 = {playWidth - in.ShotClockLabel2Width, 0, in.ShotClockLabel2Width, 0};
  out.PlayerLabel = {0, 0, playWidth, 0};
  out.DefCallLabel = out.PlayerLabel;
  out.PlayLabel = out.PlayerLabel;
  out.BenchCommand = {playWidth / 2 - ovg.Width / 2, ovg.Top + ovg.Height + in.BenchCommandHeight / 2,
                      ovg.Width, in.BenchCommandHeight};

  // Court overlays.
  out.ZoomLabel = {out.CourtImage.Width / 2 - in.ZoomWidth / 2, out.CourtImage.Height - in.ZoomHeight * 1.25,
                   in.ZoomWidth, in.ZoomHeight};
  const double ball = mode == 0 ? court.Width * 243 / 8468 : court.Height * 0.025;
  out.Ball = {0, 0, ball, ball};
  // The court's ball takes that size for the markers' next placement.
  p.courtMarkers.ZqBall.Width = p.courtMarkers.ZqBall.Height = ball;

  out.Buttons = PlayButtons(playWidth, playHeight);
  out.DeadBallBenchPicture = PlaceBenchScreen(court, in.Bench, mode);
  return out;
}

}  // namespace ZQGAMESCREEN
