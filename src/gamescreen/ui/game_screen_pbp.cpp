#include "gamescreen/ui/game_screen_pbp.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "base/index.h"
#include "base/twips.h"
#include "exchange/internet/head_to_head.h"
#include "gamescreen/animation/full_court_dispatch.h"
#include "gamescreen/animation/half_court_animation.h"
#include "gamescreen/court/captions.h"
#include "gamescreen/court/full_court_layouts.h"
#include "gamescreen/screen/screen_commands.h"
#include "gamescreen/ui/court_scene.h"
#include "gamescreen/ui/game_screen_window.h"
#include "platform/form_kit.h"
#include "platform/game_sound.h"
#include "platform/qt_conversions.h"
#include "program/program.h"

namespace ui {

namespace {

constexpr std::int32_t kWhite = 16777215;
constexpr std::int32_t kLightGrey = 12632256;

using base::Ix;

double Twips(int pixels) { return base::PixelsToTwips(pixels); }

void PlaceTwips(QWidget* w, double left, double top, double width, double height) {
  const base::PixelRect px = base::TwipsRectToPixels(left, top, width, height);
  w->setGeometry(px.left, px.top, std::max(px.width, 1), std::max(px.height, 1));
}

void SetStyle(QWidget* w, const QString& style) {
  if (w->styleSheet() != style) w->setStyleSheet(style);
}

// A tool tip shown as the plain text it holds, blanks kept.
QString PlainToolTip(const std::string& text) {
  if (text.empty()) return {};
  return "<p style='white-space:pre'>" + QString::fromStdString(text).toHtmlEscaped() + "</p>";
}

// The main window's label of the active league, whose background three result icons and the banner
// borrow; the screen's own background when there is none.
std::int32_t MainCurrentLabelBack(const QWidget& fallback) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() != "ZQMAINMENU") continue;
    if (const auto* label = top->findChild<QLabel*>("CurrentLabel"))
      return platform::StoredValue(label->palette().color(label->backgroundRole()));
  }
  return platform::StoredValue(fallback.palette().color(QPalette::Window));
}

}  // namespace

// --- time ----------------------------------------------------------------------------------------

void GameScreenPbp::RunLoop(int ms) {
  // One pause at a time: a pause asked for while another's loop runs (from an event it delivers) is
  // covered by the one running.
  if (sleeping_) return;
  sleeping_ = true;
  QEventLoop loop;
  QTimer::singleShot(std::max(ms, 0), &loop, &QEventLoop::quit);
  loop.exec();
  sleeping_ = false;
}

void GameScreenPbp::Sleep(Program&, int ms) {
  RunLoop(ms > 0 ? static_cast<int>(std::lround(ms * scale_)) : 0);
}

void GameScreenPbp::Yield(Program&) {
  // A yield inside a running pause still delivers what arrived (a peer's answer).
  if (sleeping_) {
    QCoreApplication::processEvents();
    return;
  }
  RunLoop(0);
}

void GameScreenPbp::AwaitEvents(Program&) {
  // Blocks until something arrives, then delivers it; nothing spins meanwhile.
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void GameScreenPbp::SendPlayByPlay(Program& p) { ZQINTERNET::SendPlayMessage(p, "PLAYBYPLAY"); }
void GameScreenPbp::SendViewed(Program& p) { ZQINTERNET::SendCode(p, "CLIENT-VIEWED-PBP"); }

// --- drawing ---------------------------------------------------------------------------------------

void GameScreenPbp::RefreshGameScreen(Program& p) {
  w_.RefreshGameScreen();
  w_.Court->Draw(p.courtMarkers);
}

void GameScreenPbp::Repaint(Program& p) {
  w_.Court->Draw(p.courtMarkers);
  DrawPopup(p);
  // The court alone: an animation's step moves nothing else, and the rest of the screen is drawn as the
  // event loop next runs.
  w_.CourtPicture->repaint();
}

void GameScreenPbp::RepaintScreen(Program& p) {
  w_.Court->Draw(p.courtMarkers);
  DrawPopup(p);
  w_.repaint();
}

void GameScreenPbp::DrawPopup(const Program& p) {
  const ScreenLabel& popup = p.session.screen.PopupPlayResultLabel;
  QLabel* label = w_.PopupPlayResultLabel;
  if (!popup.Visible || popup.Caption.empty()) {
    if (label->isVisible() && label->text() == QString::fromStdString(popup.Caption)) label->hide();
    return;
  }
  const HalfCourtAnimationState& a = p.halfCourtAnimation;
  label->setText(QString::fromStdString(popup.Caption));
  QFont f = label->font();
  f.setBold(true);
  f.setPointSizeF(std::max(a.PopupFontSize, 1.0));
  if (f != label->font()) label->setFont(f);
  SetStyle(label, "color: white; background-color: black;");
  PlaceTwips(label, a.PopupLeft, a.PopupTop, a.PopupWidth, a.PopupHeight);
  label->raise();
  label->show();
}

void GameScreenPbp::SetEnabled(Program&, bool enabled) { w_.SetPlayInputEnabled(enabled); }

void GameScreenPbp::SetBusyPointer(Program&, bool busy) {
  busy_ = busy;
  if (busy)
    w_.setCursor(Qt::WaitCursor);
  else if (!w_.BusyFromModel())
    w_.unsetCursor();
}

void GameScreenPbp::ShowScoreboard(Program&, bool shown) { w_.ScoreBoardPicture->setVisible(shown); }

void GameScreenPbp::ShowCourt(Program&, bool shown) { w_.CourtPicture->setVisible(shown); }

void GameScreenPbp::SetPlayPictureGrey(Program&) {
  SetStyle(w_.PlayPicture,
           QString("#PlayPicture { background-color: %1; }").arg(platform::CssColor(kLightGrey)));
}

void GameScreenPbp::ShowBoxBackground(Program&) {
  QFrame* shape = w_.ThirdColorPbpShape;
  shape->setGeometry(0, 0, w_.PBPPicture->width(), w_.PBPPicture->height());
  shape->show();
  shape->lower();
}

void GameScreenPbp::ShowPlayPicture(Program&) { w_.PlayPicture->show(); }

void GameScreenPbp::ClearIntentionalMissCheck(Program&) { w_.IntentionalMissFtCheck->setChecked(false); }

int GameScreenPbp::BoxHeight(const Program&) const {
  return static_cast<int>(Twips(w_.PBPPicture->height()));
}

int GameScreenPbp::BoxBackColor(const Program&) const {
  // The box shows a texture; its labels lie on white where it has no plain colour.
  const QBrush brush = w_.PBPPicture->palette().brush(QPalette::Window);
  return brush.style() == Qt::SolidPattern ? platform::StoredValue(brush.color()) : kWhite;
}

int GameScreenPbp::CurrentLabelBackColor(const Program&) const { return MainCurrentLabelBack(w_); }

int GameScreenPbp::ScoreLabelBackColor(const Program&, Side side) const {
  return w_.ScoreLabelColor(side, true);
}

int GameScreenPbp::ScoreLabelForeColor(const Program&, Side side) const {
  return w_.ScoreLabelColor(side, false);
}

void GameScreenPbp::DrawBox(Program& p) {
  // The lines span the box as its stack of lines does; their tops and heights are the box state's.
  const auto stack = ::ZQGAMESCREEN::PbpLineStack(Twips(w_.PBPPicture->width()), 0);
  const double left = stack[0].Left, width = stack[0].Width;
  constexpr double kIconWidth = 420;
  const auto& box = p.pbp.Box;
  for (int k = 0; k <= PbpState::kBoxLabels; ++k) {
    const PbpBoxLabel& b = box[Ix(k)];
    QLabel* line = w_.PBPlabel[Ix(k)];
    QLabel* icon = w_.PbpIconLabel[Ix(k)];
    if (!b.Visible) {
      line->hide();
      icon->hide();
      continue;
    }
    line->setText(QString::fromStdString(b.Caption));
    line->setToolTip(PlainToolTip(b.ToolTip));
    QFont f = line->font();
    f.setBold(b.Bold);
    f.setPointSize(std::max(b.FontSize, 1));
    if (f != line->font()) line->setFont(f);
    SetStyle(line, QString("color: %1; background-color: %2;")
                       .arg(platform::CssColor(b.ForeColor), platform::CssColor(b.BackColor)));
    PlaceTwips(line, left, b.Top, width, b.Height);
    line->show();
    if (!b.IconVisible) {
      icon->hide();
      continue;
    }
    icon->setText(QString::fromStdString(b.IconCaption));
    QFont iconFont = f;
    iconFont.setPointSize(std::max(b.FontSize - 1, 1));
    if (iconFont != icon->font()) icon->setFont(iconFont);
    SetStyle(icon, QString("color: %1; background-color: %2;")
                       .arg(platform::CssColor(b.IconForeColor), platform::CssColor(b.IconBackColor)));
    PlaceTwips(icon, left + width - kIconWidth - 35, b.IconTop, kIconWidth, std::max(b.IconHeight, 15));
    icon->show();
    icon->raise();
  }
  w_.SyncReplayList();
}

void GameScreenPbp::ShowBanner(Program& p, bool shown) {
  QLabel* label = w_.PopupPlayResultLabel;
  QLabel* shape = w_.PopupPlayResultLabelShape;
  if (!shown) {
    label->clear();
    label->hide();
    shape->hide();
    return;
  }
  FillBanner(p, true);
}

void GameScreenPbp::ShowBannerInPlace(Program& p) { FillBanner(p, false); }

void GameScreenPbp::FillBanner(Program& p, bool centred) {
  QLabel* label = w_.PopupPlayResultLabel;
  QLabel* shape = w_.PopupPlayResultLabelShape;
  const PbpState& pbp = p.pbp;
  label->setText(QString::fromStdString(pbp.BannerCaption));
  SetStyle(label,
           QString("color: %1; background: transparent;").arg(platform::CssColor(pbp.BannerForeColor)));
  label->adjustSize();
  const QWidget* court = w_.CourtImage;
  // Centred across the court, three label heights above its bottom edge.
  if (centred) label->move(court->width() / 2 - label->width() / 2, court->height() - 3 * label->height());
  SetStyle(shape, QString("background-color: %1; border: 2px solid %2;")
                      .arg(platform::CssColor(pbp.BannerBackColor), platform::CssColor(pbp.BannerForeColor)));
  shape->setGeometry(label->geometry());
  shape->raise();
  label->raise();
  shape->show();
  label->show();
}

// --- the full court -----------------------------------------------------------------------------------

void GameScreenPbp::HideCourtExtras(Program& p) {
  GameScreenModel& m = p.session.screen;
  m.CoachImage.Visible = false;
  m.DeadballTeamImageSide.reset();
  CourtMarkersState& s = p.courtMarkers;
  const bool photos = p.settings.QXsetup.FullCourtIcon[1] == 4;
  for (int n = 1; n <= 5; ++n) {
    s.DefendedTag[n].Visible = false;
    if (!photos) s.PlayerImage[n].Visible = false;
  }
  ZqGameDisplayCourtPlayers::HideStatLabels(p);
  w_.Court->Draw(s);
}

void GameScreenPbp::PlaceFullCourtJumpBall(Program& p) {
  ZqGameDisplayFullCourt::PlaceFullCourtJumpBall(p);
  w_.Court->Draw(p.courtMarkers);
}

void GameScreenPbp::PlaceFullCourtFastbreak(Program& p) {
  ZqGameDisplayFullCourt::PlaceFullCourtFastbreak(p);
  w_.Court->Draw(p.courtMarkers);
}

void GameScreenPbp::PlaceFullCourtFreeThrow(Program& p) {
  ZqGameDisplayFullCourt::PlaceFullCourtFreeThrow(p);
  w_.Court->Draw(p.courtMarkers);
}

bool GameScreenPbp::GameScreenVisible(const Program&) const { return w_.isVisible(); }

// --- the animation ------------------------------------------------------------------------------------

void GameScreenPbp::AnimateHalfCourtStep(Program& p) { ZqVideo::AnimateHalfCourtStep(p, *this); }
void GameScreenPbp::AnimateFullCourtStep(Program& p) { ZqVideoFullCourt::AnimateFullCourtStep(p, *this); }
void GameScreenPbp::AnimateFastbreakAdvance(Program& p) {
  ZqVideoFullCourt::AnimateFastbreakAdvance(p, *this);
}
void GameScreenPbp::AnimateDefenderToBall(Program& p) { ZqVideoFullCourt::AnimateDefenderToBall(p, *this); }
void GameScreenPbp::MorphMarkersToSpots(Program& p) { ZqVideoFullCourt::AnimateTipOff(p, *this); }

// --- sound and speech -----------------------------------------------------------------------------------

bool GameScreenPbp::MediaPlaying(const Program& p, int player) const {
  return w_.Sound().MediaPlaying(p, player);
}
int GameScreenPbp::MediaVolume(const Program& p, int player) const {
  return w_.Sound().MediaVolume(p, player);
}
void GameScreenPbp::SetMediaVolume(Program& p, int player, int volume) {
  w_.Sound().SetMediaVolume(p, player, volume);
}
void GameScreenPbp::StopMedia(Program& p, int player) { w_.Sound().StopMedia(p, player); }
std::string GameScreenPbp::LastSoundFileName(const Program& p) const {
  return w_.Sound().LastSoundFileName(p);
}
void GameScreenPbp::PlayEffectSound(Program& p) { w_.Sound().PlayEffectSound(p); }
void GameScreenPbp::PlayCrowdSound(Program& p) { w_.Sound().PlayCrowdSound(p); }
void GameScreenPbp::SpeakText(Program& p, const std::string& text) { w_.Sound().SpeakText(p, text); }
std::string GameScreenPbp::ComposeLineupIntro(Program& p) { return w_.Sound().ComposeLineupIntro(p); }

}  // namespace ui
