#include "gamescreen/ui/game_screen_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "base/index.h"
#include "base/paths.h"
#include "base/twips.h"
#include "cards/ui/zqplayercard.h"
#include "engine/flow/game_tools.h"
#include "exchange/internet/head_to_head.h"
#include "gamescreen/aids/bench_grid.h"
#include "gamescreen/aids/court_clicks.h"
#include "gamescreen/aids/quick_lineup.h"
#include "gamescreen/aids/strategy_options.h"
#include "gamescreen/court/defenders_ball.h"
#include "gamescreen/court/glide.h"
#include "gamescreen/court/placement.h"
#include "gamescreen/display/court_picture.h"
#include "gamescreen/display/display_files.h"
#include "gamescreen/display/game_reports.h"
#include "gamescreen/display/key_pictures.h"
#include "gamescreen/display/player_card.h"
#include "gamescreen/display/refresh.h"
#include "gamescreen/display/scoreboard.h"
#include "gamescreen/display/star_player.h"
#include "gamescreen/panels/box_grid.h"
#include "gamescreen/play/custom_play_box.h"
#include "gamescreen/play/matchups_panel.h"
#include "gamescreen/play/pause_chat_replay.h"
#include "gamescreen/play/play_buttons.h"
#include "gamescreen/play/play_grid.h"
#include "gamescreen/play/play_keys.h"
#include "gamescreen/playbyplay/pbp_box.h"
#include "gamescreen/playbyplay/show_pbp.h"
#include "gamescreen/screen/screen_commands.h"
#include "gamescreen/ui/bench_screen.h"
#include "gamescreen/ui/court_scene.h"
#include "gamescreen/ui/game_screen_pbp.h"
#include "gamescreen/ui/game_stat_panels.h"
#include "gamescreen/ui/star_player_window.h"
#include "gamescreen/ui/zqdefense.h"
#include "gamescreen/ui/zqdefense_picture.h"
#include "gamescreen/ui/zqgameratings.h"
#include "gamescreen/ui/zqgamesetup.h"
#include "gamescreen/ui/zqtranslationeditor.h"
#include "league/ui/zqroster.h"
#include "platform/fixed_font.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/game_sound.h"
#include "platform/generic_player_picture.h"
#include "postgame/ui/zqgamedone.h"
#include "program/program.h"
#include "program/situation.h"
#include "shell/ui/main_menu_bar.h"
#include "shell/ui/window_texture.h"
#include "storage/report_output/report_kind.h"
#include "teams/team_left.h"

namespace ui {

namespace {

namespace gs = ::ZQGAMESCREEN;
using ZqGameDisplay::Rect;

using base::Ix;

double Twips(int pixels) { return base::PixelsToTwips(pixels); }

Rect TwipsOf(const QWidget* w) {
  return {Twips(w->x()), Twips(w->y()), Twips(w->width()), Twips(w->height())};
}

// Places a control by a rectangle in twips; a width or height of 0 keeps the control's own.
void Place(QWidget* w, const Rect& r) {
  const base::PixelRect px = base::TwipsRectToPixels(r.Left, r.Top, r.Width > 0 ? r.Width : Twips(w->width()),
                                                     r.Height > 0 ? r.Height : Twips(w->height()));
  w->setGeometry(px.left, px.top, std::max(px.width, 1), std::max(px.height, 1));
}

QLabel* NewLabel(QWidget* parent, const QString& name, const QRect& place = {}) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  if (!place.isNull()) label->setGeometry(place);
  return label;
}

QFrame* NewFrame(QWidget* parent, const QString& name) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::Box);
  frame->setAutoFillBackground(true);
  return frame;
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QString Colors(std::int32_t fore, std::int32_t back) {
  return QString("color: %1; background-color: %2;").arg(platform::CssColor(fore), platform::CssColor(back));
}

void SetPointSize(QWidget* w, double points) {
  if (points < 1) return;
  QFont f = w->font();
  f.setPointSizeF(points);
  w->setFont(f);
}

// The width a line of `list` shows in: its inside, less the scroll bar that its lines' height calls for,
// less the margin the list keeps each side of a text.
int LineRoom(const QListWidget* list) {
  const QRect inside = list->contentsRect();
  int height = 0;
  for (int r = 0; r < list->count(); ++r) height += list->sizeHintForRow(r);
  const int bar =
      height > inside.height() ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) : 0;
  return inside.width() - bar -
         2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
}

// Shows `list` in `font`, a half point smaller at a time (down to 7 points) while a line does not fit.
void FitListFont(QListWidget* list, QFont font) {
  for (;;) {
    if (list->font() != font) list->setFont(font);
    const QFontMetrics metrics(font, list);
    int widest = 0;
    for (int r = 0; r < list->count(); ++r)
      widest = std::max(widest, metrics.horizontalAdvance(list->item(r)->text()));
    if (widest <= LineRoom(list) || font.pointSizeF() <= 7) return;
    // (e) In the lists' 8.25 points a long name would be cut off at the list's edge.
    font.setPointSizeF(std::max(7.0, font.pointSizeF() - 0.5));
  }
}

void ApplyButton(QPushButton* b, const ScreenButton& m) {
  if (!m.Caption.empty()) b->setText(QString::fromStdString(m.Caption));
  b->setEnabled(m.Enabled);
  b->setVisible(m.Visible);
  b->setStyleSheet(m.BackColor != 0 ? QString("background-color: %1;").arg(platform::CssColor(m.BackColor))
                                    : QString());
}

void ApplyLabel(QLabel* l, const ScreenLabel& m) {
  l->setText(QString::fromStdString(m.Caption));
  l->setVisible(m.Visible && !m.Caption.empty());
  // A label given its side's colours shows them; one with none keeps the frame's.
  l->setStyleSheet(m.ForeColor != 0 || m.BackColor != 0 ? Colors(m.ForeColor, m.BackColor) : QString());
  if (l->font().bold() != m.Bold) {
    QFont font = l->font();
    font.setBold(m.Bold);
    l->setFont(font);
  }
}

// A court drawn in place of a missing court picture: floor, lines, the baskets' keys, and on the "3"
// courts the three-point line.
QPixmap PaintedCourt(ZqGameDisplay::BuiltinCourt kind, QSize size) {
  QPixmap court(std::max(size.width(), 16), std::max(size.height(), 16));
  court.fill(QColor(205, 160, 95));
  QPainter painter(&court);
  painter.setPen(QPen(Qt::white, 2));
  const QRect r = court.rect().adjusted(4, 4, -5, -5);
  painter.drawRect(r);
  const bool full = kind == ZqGameDisplay::BuiltinCourt::FullCourtImage2 ||
                    kind == ZqGameDisplay::BuiltinCourt::FullCourtImage3;
  // The "3" courts carry the three-point line.
  const bool three = kind == ZqGameDisplay::BuiltinCourt::HalfCourtImage3 ||
                     kind == ZqGameDisplay::BuiltinCourt::FullCourtImage3;
  const int keyW = r.width() / (full ? 6 : 3), keyH = r.height() / 3;
  if (full) {
    painter.drawLine(r.center().x(), r.top(), r.center().x(), r.bottom());
    painter.drawEllipse(r.center(), keyH / 2, keyH / 2);
    painter.drawRect(r.left(), r.center().y() - keyH / 2, keyW, keyH);
    painter.drawRect(r.right() - keyW, r.center().y() - keyH / 2, keyW, keyH);
    if (three) {
      const int radius = r.height() * 2 / 5;
      painter.drawArc(r.left() - radius, r.center().y() - radius, 2 * radius, 2 * radius, -90 * 16, 180 * 16);
      painter.drawArc(r.right() - radius, r.center().y() - radius, 2 * radius, 2 * radius, 90 * 16, 180 * 16);
    }
  } else {
    painter.drawRect(r.center().x() - keyW / 2, r.bottom() - keyH * 3 / 2, keyW, keyH * 3 / 2);
    if (three)
      painter.drawArc(r.center().x() - r.width() * 2 / 5, r.bottom() - r.height() * 4 / 5, r.width() * 4 / 5,
                      r.height() * 8 / 5, 0, 180 * 16);
  }
  return court;
}

// The play box's logo banner: the program's name on a band of the court's wood.
QPixmap PaintedBanner() {
  QPixmap banner(311, 100);
  QLinearGradient wood(0, 0, 0, banner.height());
  wood.setColorAt(0, QColor(222, 178, 110));
  wood.setColorAt(1, QColor(176, 124, 62));
  banner.fill(Qt::transparent);
  QPainter painter(&banner);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(wood);
  painter.setPen(QPen(QColor(90, 50, 20), 3));
  painter.drawRoundedRect(QRectF(banner.rect()).adjusted(2, 2, -2, -2), 14, 14);
  QFont font("Arial");
  font.setBold(true);
  font.setPixelSize(40);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(banner.rect(), Qt::AlignCenter, "Ruduvadodu");
  return banner;
}

// The game's presentation while the screen is shown.
class ScreenPresentation final : public ZQINTERNET::SendsToPeer<GamePresentation> {
 public:
  explicit ScreenPresentation(ZQGAMESCREEN& w) : w_(w) {}
  void RefreshGameScreen(Program&) override { w_.RefreshGameScreen(); }
  void ShowPlayByPlay(Program&) override { w_.ShowPlayByPlay(); }
  void PlaceCourtMarkers(Program&) override { w_.PlaceCourtMarkers(); }
  void LoadCourtImage(Program&) override { w_.LoadCourtImage(); }
  bool PictureLoads(const Program&, const std::string& file) const override {
    return QImageReader(QString::fromStdString(file)).canRead();
  }
  void ShowOffensePlayGrid(Program& p) override { ZqSetOffensePlayGrid::ShowOffensePlayGrid(p); }
  void PlayCrowdSound(Program& p, int code) override { w_.Sound().PlayCrowdSound(p, code); }
  void SpeakText(Program& p, std::string_view text) override { w_.Sound().SpeakText(p, std::string(text)); }
  void PlayEffectSound(Program& p, int event) override { w_.Sound().PlayEffectSound(p, event); }
  void StopMediaPlayers(Program& p) override { w_.Sound().StopMediaPlayers(p); }
  std::string ComposeLineupIntro(Program& p) override { return w_.Sound().ComposeLineupIntro(p); }
  void EnableGameScreen(Program&) override { w_.SetPlayInputEnabled(true); }
  void ShowBenchScreen(Program&) override { w_.DeadBallBenchPicture->ShowBenchScreen(); }
  // Each displayed play hides a replay left open.
  void HideReplayFrame(Program& p) override {
    gs::HideReplayCommand_Click(p);
    w_.ReplayFrame->hide();
  }
  std::vector<std::string> PlayByPlayListLines(const Program&) const override { return w_.PlayByPlayLines(); }
  void SetPlayByPlayListLines(Program&, const std::vector<std::string>& lines) override {
    w_.SetPlayByPlayLines(lines);
  }
  void ClearPlayByPlay(Program&) override { w_.ClearPlayByPlay(); }
  void ShowGameDoneWindow(Program& p) override {
    if (w_.ShowGameDone) w_.ShowGameDone(p, &w_);
  }
  void HideGameScreen(Program&) override { w_.HideGameScreen(); }
  bool GameScreenVisible(const Program&) const override { return w_.isVisible(); }
  void UpdateScoreboard(Program&) override { w_.UpdateScoreboard(); }
  void FillGameGrid(Program&) override { w_.FillGameGrid(); }
  void RepaintPlayButtons(Program&) override { w_.RepaintPlayButtons(); }
  void RedrawOffenseMarkers(Program&) override { w_.PlaceCourtMarkers(); }
  void PlaceBallMarker(Program&) override { w_.PlaceBallMarker(); }
  void FocusPlayList(Program&) override { w_.FocusPlayList(); }

 private:
  ZQGAMESCREEN& w_;
};

// The window's design client area in pixels.
constexpr int kDesignWidthPx = 1184, kDesignHeightPx = 741;

}  // namespace

ZQGAMESCREEN::ZQGAMESCREEN(Program& p, QWidget* parent)
    : QDialog(parent), p_(p), pbpScreen_(std::make_unique<GameScreenPbp>(*this)) {
  setObjectName("ZQGAMESCREEN");
  setWindowTitle("PLAYING");
  sound_ = new platform::GameSound(this);
  setFont(QFont("Arial", 8));
  ShowGameDone = [](Program& q, QWidget* owner) { ZQGAMEDONE::ShowFor(q, owner); };
  ShowPlayerCard = [](Program& q, QWidget* owner) { ui::ShowPlayerCard(q, owner); };
  ShowRosterScreen = [](Program& q, QWidget* owner) { ZQROSTER::ShowFor(q, owner); };
  MenuBar = new QMenuBar(this);
  MenuBar->setObjectName("MenuBar");
  Form = new QWidget(this);
  Form->setObjectName("GameScreenForm");
  SetWindowTexture(*this, p_);

  ScoreBoardPicture = NewFrame(Form, "ScoreBoardPicture");
  ScoreBoardPicture->setStyleSheet("#ScoreBoardPicture { background-color: black; }");
  CourtPicture = NewFrame(Form, "CourtPicture");
  PlayPicture = NewFrame(Form, "PlayPicture");
  PBPPicture = NewFrame(Form, "PBPPicture");
  GamescreenTab = new QTabWidget(Form);
  GamescreenTab->setObjectName("GamescreenTab");
  for (const char* caption : {"Teams", "Players", "Stats", "Match", "Ticker"})
    GamescreenTab->addTab(new QWidget(GamescreenTab), caption);
  platform::CompactTabs(*GamescreenTab->tabBar());
  for (Side s : kSides) {
    GameGrid[s] = new platform::FlexGrid(Form);
    GameGrid[s]->setObjectName(QString("GameGrid_%1").arg(SideNumber(s)));
    GameGrid[s]->hide();
  }
  StatPanels = std::make_unique<GameStatPanels>(Form, GamescreenTab);
  StatPanels->StatLabelClicked = [this](Side side, int label) { StatLabelClicked(side, label); };
  StatPanels->TickerScrolled = [this] { DrawStatPanels(); };
  for (Side s : kSides) {
    connect(GameGrid[s], &platform::FlexGrid::CellPressed, this, [this, s](int row, int) {
      if (!ScreenDisabled()) OpenCard(gs::GameGrid_Click(p_, s, row));
    });
    connect(StatPanels->LineupGrid[s], &platform::FlexGrid::CellPressed, this, [this, s](int row, int) {
      if (!ScreenDisabled()) OpenCard(gs::TabLineupGrid_Click(p_, s, row));
    });
  }
  BuildScoreboard();
  BuildCourt();
  BuildPlayBox();
  BuildPbpBox();
  BuildMenus();
  BuildTestFrame();
  BuildOffensePanel();
  BuildDefenseBox();
  BuildReplayAndChat();
  BuildMatchupPanel();
  ConnectPlayButtons();
  DeadBallBenchPicture = new DeadBallBenchPanel(p_, Form);
  DeadBallBenchPicture->setObjectName("DeadBallBenchPicture");
  // The panel fills and closes itself through the bench handlers; a close reports the lineup to send.
  connect(DeadBallBenchPicture, &DeadBallBenchPanel::BenchClosed, this, [this](gs::LineupSend send) {
    if (send == gs::LineupSend::ClientLineup) p_.presentation->SendClientLineup(p_);
    if (send == gs::LineupSend::HostLineup) p_.presentation->SendLineup(p_);
  });
  connect(DeadBallBenchPicture, &DeadBallBenchPanel::BoxPanelHidden, MouseOverBoxPicture, &QWidget::hide);
  BuildModelTable();

  // The load: the defence call lists, the keyboard list off screen, the tab last shown.
  for (const char* e : gs::kDefenseListEntries) DefenseList->addItem(e);
  for (const char* e : gs::kDefenseHelpListEntries) DefenseHelpList->addItem(e);
  for (const char* e : gs::kMasterPlayCallEntries) MasterPlayCallList->addItem(e);
  MasterPlayCallList->move(base::TwipsToPixels(-9999), base::TwipsToPixels(-9999));
  GamescreenTab->setCurrentIndex(gs::LoadGameScreenTab(p_));
  // The matchup panel's team labels hold no name until the panels are drawn.
  MatchOffenseTeamLabel->clear();
  MatchDefenseTeamLabel->clear();
  connect(GamescreenTab, &QTabWidget::tabBarClicked, this,
          [this](int index) { gs::GamescreenTab_Click(p_, index); });
  p_.session.screen.PlayButtonBackColor = GameScreenModel::kLightGrey;
  // A screen made anew offers its bench button enabled, whatever the guest of an earlier internet game
  // left.
  p_.session.screen.BenchCommand.Enabled = true;
  // A new screen shows no line in its play-by-play box until its game presents one: the box holds
  // nothing of the game shown last.
  ZQshowPBP::ClearBox(p_);
  // The pointer moved over the regions hides the mouse-over panels.
  for (QWidget* region : MouseOverRegions()) {
    region->setMouseTracking(true);
    region->installEventFilter(this);
  }

  resize(kDesignWidthPx, kDesignHeightPx + MenuBar->sizeHint().height());
}

ZQGAMESCREEN::~ZQGAMESCREEN() = default;

void ZQGAMESCREEN::ShowFor(Program& p, QWidget* parent) {
  ZQGAMESCREEN window(p, parent);
  window.ShowModal();
}

void ZQGAMESCREEN::ShowModal() {
  if (p_.gameStart.GameScreenToWholeScreen) {
    p_.gameStart.GameScreenToWholeScreen = false;
    // The window's outer size, its frame and title bar included, is the screen's: the frame is known
    // once the window exists.
    if (!isMaximized() && screen() != nullptr) {
      winId();
      resize(screen()->geometry().size() - (frameGeometry().size() - size()));
    }
  }
  std::unique_ptr<GamePresentation> previous = std::move(p_.presentation);
  SetPlayByPlayLines(previous->PlayByPlayListLines(p_));
  p_.presentation = std::make_unique<ScreenPresentation>(*this);
  exec();
  previous->ClearPlayByPlay(p_);
  p_.presentation = std::move(previous);
}

// --- building ------------------------------------------------------------------------------------

void ZQGAMESCREEN::BuildScoreboard() {
  // The design's faces and texts, which hold until the first draw; the faces and weights stay.
  const QFont heavy("Arial Black", 12, QFont::Black), bold("Arial", 8, QFont::Bold);
  const QString whiteOnBlack = "color: white; background-color: black;";
  for (Side s : kSides) {
    ThirdColorShape[s] = NewLabel(ScoreBoardPicture, QString("ThirdColorShape_%1").arg(SideNumber(s)));
    ScoreLabel[s] = NewLabel(ScoreBoardPicture, QString("ScoreLabel_%1").arg(SideNumber(s)),
                             QRect(s == Side::Visitor ? 69 : 282, 0, 200, 30));
    ScoreLabel[s]->setAlignment(Qt::AlignCenter);
    ScoreLabel[s]->setFont(heavy);
    ScoreLabel[s]->setText(s == Side::Visitor ? "Visitor" : "Home");
    ScoreLabel[s]->installEventFilter(this);
    POINTSLabel[s] =
        NewLabel(ScoreBoardPicture, QString("POINTSLabel_%1").arg(SideNumber(s)), QRect(0, 40, 60, 36));
    POINTSLabel[s]->setAlignment(Qt::AlignCenter);
    POINTSLabel[s]->setFont(heavy);
    POINTSLabel[s]->setStyleSheet(whiteOnBlack);
    POINTSLabel[s]->setText("999");
    PfToLabel[s] =
        NewLabel(ScoreBoardPicture, QString("PfToLabel_%1").arg(SideNumber(s)), QRect(0, 0, 130, 18));
    PfToLabel[s]->setFont(bold);
    PfToLabel[s]->setStyleSheet(whiteOnBlack);
    BonusLabel[s] =
        NewLabel(ScoreBoardPicture, QString("BonusLabel_%1").arg(SideNumber(s)), QRect(0, 0, 60, 14));
    BonusLabel[s]->setFont(bold);
    BonusLabel[s]->setStyleSheet("color: palette(button-text); background-color: palette(button);");
    BonusLabel[s]->setText(" Bonus ");
    BonusLabel[s]->hide();
    TeamImage[s] =
        NewLabel(ScoreBoardPicture, QString("TeamImage_%1").arg(SideNumber(s)), QRect(0, 0, 50, 50));
    TeamImage[s]->setScaledContents(true);
    TeamImage[s]->hide();
  }
  TIMELabel = NewLabel(ScoreBoardPicture, "TIMELabel", QRect(0, 0, 120, 30));
  TIMELabel->setAlignment(Qt::AlignCenter);
  TIMELabel->setFont(heavy);
  TIMELabel->setStyleSheet(whiteOnBlack);
  TIMELabel->setText("12:00");
  QUARTERLabel = NewLabel(ScoreBoardPicture, "QUARTERLabel", QRect(0, 0, 40, 20));
  QUARTERLabel->setAlignment(Qt::AlignCenter);
  QUARTERLabel->setFont(heavy);
  QUARTERLabel->setStyleSheet(whiteOnBlack);
  QUARTERLabel->setText("1");
  ShotclockLabel = NewLabel(ScoreBoardPicture, "ShotclockLabel", QRect(0, 0, 50, 20));
  ShotclockLabel->setAlignment(Qt::AlignCenter);
  ShotclockLabel->setFont(bold);
  ShotclockLabel->setStyleSheet(whiteOnBlack);
  ShotclockLabel->setText("24");
  BasketballShape = NewLabel(ScoreBoardPicture, "BasketballShape", QRect(0, 0, 12, 12));
  BasketballShape->hide();
  for (Side s : kSides) {
    QLabel* arrow = NewLabel(ScoreBoardPicture, QString("PossesionArrowLabel_%1").arg(SideNumber(s)));
    arrow->setText(s == Side::Visitor ? "<" : ">");
    arrow->setAlignment(Qt::AlignCenter);
    QFont arrowFont("Arial");
    arrowFont.setPointSizeF(14.25);
    arrowFont.setBold(true);
    arrow->setFont(arrowFont);
    arrow->setStyleSheet(Colors(255, 0));
    Place(arrow, {0, 0, 165, 330});
    arrow->hide();
    PossesionArrowLabel[s] = arrow;
  }
  TIMELabel->setMouseTracking(true);
  TIMELabel->installEventFilter(this);
  MouseOverBoxPicture = NewLabel(Form, "MouseOverBoxPicture");
  MouseOverBoxPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  MouseOverBoxPicture->setStyleSheet("background-color: white; color: black; border: 1px solid black;");
  MouseOverBoxPicture->hide();
  // The panel goes when the pointer leaves it or clicks it.
  MouseOverBoxPicture->installEventFilter(this);
  Form->setMouseTracking(true);
  Form->installEventFilter(this);
}

void ZQGAMESCREEN::BuildCourt() {
  CourtImage = NewLabel(CourtPicture, "CourtImage");
  CourtImage->setScaledContents(true);
  CourtImage->installEventFilter(this);
  Court = new CourtScene(CourtPicture);
  Court->viewport()->installEventFilter(this);
  Court->viewport()->setMouseTracking(true);
  MouseOverPicture = NewLabel(CourtPicture, "MouseOverPicture");
  MouseOverPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The card's grid: its header row and its three statistic rows, under the name and rating lines,
  // over the grid's own background.
  MouseOverGridBack = NewLabel(MouseOverPicture, "MouseOverGridBack");
  MouseOverGridHeader = NewLabel(MouseOverPicture, "MouseOverGridHeader");
  MouseOverGrid = NewLabel(MouseOverPicture, "MouseOverGrid");
  for (QLabel* row : {MouseOverGridHeader, MouseOverGrid}) row->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  MouseOverPicture->hide();
  ZOOMLabel = NewLabel(CourtPicture, "ZOOMLabel");
  ZOOMLabel->setText("Zooming, please wait..");
  ZOOMLabel->setStyleSheet("color: yellow; background-color: black;");
  ZOOMLabel->hide();
  DefenseLabel = NewLabel(CourtPicture, "DefenseLabel", QRect(0, 0, 200, 20));
  DefenseLabel->setStyleSheet("color: white; background-color: black;");
  DefenseLabel->installEventFilter(this);
  DefenseLabel->hide();
  // The full-court result banner: a caption over a shape in the side's colours.
  PopupPlayResultLabelShape = NewLabel(CourtPicture, "PopupPlayResultLabelShape");
  PopupPlayResultLabelShape->hide();
  PopupPlayResultLabel = NewLabel(CourtPicture, "PopupPlayResultLabel");
  PopupPlayResultLabel->setFont(QFont("Arial", 14, QFont::Bold));
  PopupPlayResultLabel->hide();
}

void ZQGAMESCREEN::BuildPlayBox() {
  static constexpr std::array<std::pair<const char*, const char*>, gs::kPlayButtons> kButtons{{
      {"ShootCommand", "Shoot"},
      {"DriveCommand", "Drive"},
      {"PASSCommand", "Pass"},
      {"ContinueCommand", "Continue"},
      {"DefenseCommand", "Strategy"},
      {"BoxCommand", "Box"},
      {"FastbreakCommand", "Fastbreak"},
      {"FreeThrowCommand", "Free Throw"},
      {"ComputerCommand", "CPU"},
      {"ReplayCommand", "Replay"},
      {"TimeoutCommand", "Timeout"},
      {"PbpCommand", "PBP"},
  }};
  for (std::size_t i = 0; i < kButtons.size(); ++i)
    Buttons[i] = NewButton(PlayPicture, kButtons[i].first, kButtons[i].second);
  ShootCommand = Buttons[gs::kShoot];
  DriveCommand = Buttons[gs::kDrive];
  PASSCommand = Buttons[gs::kPass];
  ContinueCommand = Buttons[gs::kContinue];
  DefenseCommand = Buttons[gs::kDefense];
  BoxCommand = Buttons[gs::kBox];
  FastbreakCommand = Buttons[gs::kFastbreak];
  FreeThrowCommand = Buttons[gs::kFreeThrow];
  ComputerCommand = Buttons[gs::kComputer];
  ReplayCommand = Buttons[gs::kReplay];
  TimeoutCommand = Buttons[gs::kTimeout];
  PbpCommand = Buttons[gs::kPbp];
  BurnCommand = NewButton(PlayPicture, "BurnCommand", "Burn");
  BurnCommand->setGeometry(4, 4, 60, 22);
  BurnCommand->setToolTip(" Burn Time Off The Clock. ");
  PauseCommand = NewButton(PlayPicture, "PauseCommand", "Pause");
  PauseCommand->hide();
  BenchCommand = NewButton(PlayPicture, "BenchCommand", "Team Bench");
  BenchCommand->setToolTip(" Click To Access Bench. ");
  OvgImage = NewLabel(PlayPicture, "OvgImage");
  OvgImage->setScaledContents(true);
  OvgImage->setPixmap(PaintedBanner());
  // Made before the offense and defence boxes, which cover it while they show.
  ArenaImage = NewLabel(PlayPicture, "ArenaImage");
  ArenaImage->setScaledContents(true);
  ArenaImage->hide();
  CoachImage = NewLabel(PlayPicture, "CoachImage");
  CoachImage->setScaledContents(true);
  CoachImage->hide();
  DeadballTeamImage = NewLabel(PlayPicture, "DeadballTeamImage");
  DeadballTeamImage->setScaledContents(true);
  DeadballTeamImage->hide();
  DeadballLabel = NewLabel(PlayPicture, "DeadballLabel", QRect(0, 4, 265, 18));
  DeadballLabel->setAlignment(Qt::AlignCenter);
  DeadballLabel->setStyleSheet("color: white; background-color: rgb(128, 0, 0);");
  DeadballLabel->hide();
  PlayLabel = NewLabel(PlayPicture, "PlayLabel", QRect(0, 28, 588, 18));
  PlayLabel->setAlignment(Qt::AlignCenter);
  KeyPlayerImage = NewLabel(PlayPicture, "KeyPlayerImage");
  KeyPlayerImage->setScaledContents(true);
  KeyPlayerImage->hide();
  ExtraKeyPlayerImage = NewLabel(PlayPicture, "ExtraKeyPlayerImage");
  ExtraKeyPlayerImage->setScaledContents(true);
  ExtraKeyPlayerImage->hide();

  OffenseFrame = NewFrame(PlayPicture, "OffenseFrame");
  OffenseFrame->hide();
  PlayerLabel = NewLabel(OffenseFrame, "PlayerLabel", QRect(54, 0, 494, 20));
  PlayerLabel->setAlignment(Qt::AlignCenter);  // the layout spreads it across the panel, under the clocks
  TimeLabel2 = NewLabel(OffenseFrame, "TimeLabel2", QRect(4, 0, 50, 22));
  TimeLabel2->setText("12:00");
  TimeLabel2->setToolTip(" Game Clock");
  ShotClockLabel2 = NewLabel(OffenseFrame, "ShotClockLabel2", QRect(0, 0, 35, 22));
  ShotClockLabel2->setText("24");
  ShotClockLabel2->setToolTip(" Shot Clock");
  // In the play box, not in the offense panel, which is hidden at free throws; placed with the layout.
  IntentionalMissFtCheck = new QCheckBox("Intentionally Miss FT", PlayPicture);
  IntentionalMissFtCheck->setObjectName("IntentionalMissFtCheck");
  IntentionalMissFtCheck->setGeometry(380, 0, 160, 20);
  IntentionalMissFtCheck->hide();

  DefenseFrame = NewFrame(PlayPicture, "DefenseFrame");
  DefenseFrame->hide();
  DefCallLabel = NewLabel(DefenseFrame, "DefCallLabel", QRect(0, 0, 494, 20));
  // Who has the ball and his ratings, under the defence's choices.
  ShooterLabel = NewLabel(DefenseFrame, "ShooterLabel", QRect(8, 108, 240, 16));
  RatingLabel = NewLabel(DefenseFrame, "RatingLabel", QRect(252, 108, 240, 16));
  MasterPlayCallList = new QListWidget(PlayPicture);
  MasterPlayCallList->setObjectName("MasterPlayCallList");
  MasterPlayCallList->resize(40, 60);
  MasterPlayCallList->installEventFilter(this);

  connect(BoxCommand, &QPushButton::clicked, this,
          [this] { Gated(int(gs::BoxGate(p_)), [this] { BoxScoreView(); }); });
  connect(PbpCommand, &QPushButton::clicked, this, [this] {
    Act([this] {
      if (gs::PlayByPlayMenu_Click(p_, ReportKind::Pbp) == gs::CommandGate::Beep) QApplication::beep();
    });
  });
  connect(BenchCommand, &QPushButton::clicked, this, [this] {
    if (!gs::LocalSideDecides(p_)) {
      QApplication::beep();
      return;
    }
    DeadBallBenchPicture->ShowBenchScreen();
  });
}

void ZQGAMESCREEN::BuildPbpBox() {
  const QPixmap texture =
      LoadStrategyPicture(ZqGameDisplay::PictureFile(p_.folders.ProgramFolder, "BasketballTexture.jpg", 1));
  if (!texture.isNull()) {
    QPalette palette = PBPPicture->palette();
    palette.setBrush(QPalette::Window, QBrush(texture));
    PBPPicture->setPalette(palette);
  }
  ThirdColorPbpShape = NewFrame(PBPPicture, "ThirdColorPbpShape");
  ThirdColorPbpShape->setAutoFillBackground(false);
  ThirdColorPbpShape->hide();
  for (int i = 0; i <= 50; ++i) {
    PBPlabel[Ix(i)] = NewLabel(PBPPicture, QString("PBPlabel_%1").arg(i));
    PBPlabel[Ix(i)]->hide();
    PbpIconLabel[Ix(i)] = NewLabel(PBPPicture, QString("PbpIconLabel_%1").arg(i));
    PbpIconLabel[Ix(i)]->setAlignment(Qt::AlignCenter);
    PbpIconLabel[Ix(i)]->hide();
  }
}

void ZQGAMESCREEN::BuildMenus() {
  auto item = [this](QMenu* menu, const char* name, const char* caption, std::function<void()> act) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [act = std::move(act)] { act(); });
    return a;
  };
  auto refreshAfter = [this](gs::MenuAct act) { ApplyMenuChoice(int(act)); };
  QMenu* options = MenuBar->addMenu("Options");
  options->setObjectName("OptionsMenu");
  BenchMenu = item(options, "BenchMenu", "Bench", [this] {
    if (gs::LocalSideDecides(p_)) DeadBallBenchPicture->ShowBenchScreen();
  });
  FullHalfCourtMenu = item(options, "FullHalfCourtMenu", "Switch To Full Court",
                           [this, refreshAfter] { refreshAfter(gs::FullHalfCourtMenu_Click(p_)); });
  auto itemArray = [&](QMenu* parent, const char* title, const char* name,
                       const std::array<const char*, 5>& captions, std::array<QAction*, 5>& out,
                       gs::MenuAct (*click)(Program&, int)) {
    QMenu* sub = parent->addMenu(title);
    for (int i = 0; i < 5; ++i) {
      out[Ix(i)] = item(sub, QString("%1_%2").arg(name).arg(i).toUtf8().constData(), captions[Ix(i)],
                        [this, click, i, refreshAfter] { refreshAfter(click(p_, i)); });
      out[Ix(i)]->setCheckable(true);
    }
    return sub;
  };
  FullCourtIconsMenu = itemArray(options, "Full Court Icons", "FullCourtIconSubMenu", gs::kIconItems,
                                 FullCourtIconSubMenu, gs::FullCourtIconSubMenu_Click);
  FullCourtIconsMenu->setObjectName("FullCourtIconsMenu");
  ShotVideoMenu = item(options, "ShotVideoMenu", "Video Chalkboard",
                       [this, refreshAfter] { refreshAfter(gs::ShotVideoMenu_Click(p_)); });
  ShotVideoMenu->setCheckable(true);
  VideoChalkBoardIconsMAINMENU =
      itemArray(options, "Video Chalkboard Icons", "VideoChalkboardIconMenu", gs::kIconItems,
                VideoChalkboardIconMenu, gs::VideoChalkboardIconMenu_Click);
  VideoChalkBoardIconsMAINMENU->setObjectName("VideoChalkBoardIconsMAINMENU");
  itemArray(options, "Icon Size", "IconSizeSubMenu", gs::kIconSizeItems, IconSizeSubMenu,
            gs::IconSizeSubMenu_Click);
  QuickSoundEffectsMenu = item(options, "QuickSoundEffectsMenu", "Sound Effects",
                               [this, refreshAfter] { refreshAfter(gs::QuickSoundEffectsMenu_Click(p_)); });
  QuickSoundEffectsMenu->setCheckable(true);
  QuickNarratorMenu = item(options, "QuickNarratorMenu", "Narrator",
                           [this, refreshAfter] { refreshAfter(gs::QuickNarratorMenu_Click(p_)); });
  QuickNarratorMenu->setCheckable(true);
  QMenu* zoom = options->addMenu("Zoom");
  for (int i = 0; i < gs::kZoomMenuItems; ++i) {
    const std::string caption(gs::ZoomMenuCaption(i));
    ZoomMenu[Ix(i)] = item(zoom, QString("ZoomMenu_%1").arg(i).toUtf8().constData(), caption.c_str(),
                           [this, i] { gs::ZoomMenu_Click(p_, i); });
  }
  QuickBoxMenu = item(options, "QuickBoxMenu", "Box",
                      [this] { Gated(int(gs::BoxGate(p_)), [this] { BoxScoreView(); }); });
  SetupMenu = item(options, "SetupMenu", "Setup", [this] {
    Gated(int(gs::SetupMenuGate(p_)), [this] {
      Modal([this] { ZQGAMEsetup::ShowForGame(p_, this); });
      LoadCourtImage();
      CourtLayout();
      RefreshGameScreen();
    });
  });

  QMenu* reports = MenuBar->addMenu("Reports");
  reports->setObjectName("ReportsMenu");
  BoxMenu =
      item(reports, "BoxMenu", "Box", [this] { Gated(int(gs::BoxGate(p_)), [this] { BoxScoreView(); }); });
  PlayByPlayMenu = item(reports, "PlayByPlayMenu", "Play-By-Play", [this] {
    Act([this] {
      if (gs::PlayByPlayMenu_Click(p_, ReportKind::PlayByPlay) == gs::CommandGate::Beep) QApplication::beep();
    });
  });
  ScoringPlaysMenu = item(reports, "ScoringPlaysMenu", "Scoring Plays",
                          [this] { Act([this] { gs::ScoringPlaysMenu_Click(p_); }); });
  ShotChartMenu = item(reports, "ShotChartMenu", "Shot Chart", [this] {
    Act([this] {
      if (gs::ShotChartMenu_Click(p_) == gs::CommandGate::Beep) QApplication::beep();
    });
  });
  ScoringByQuarterMenu = item(reports, "ScoringByQuarterMenu", "Scoring By Quarter",
                              [this] { Act([this] { gs::ScoringByQuarterMenu_Click(p_); }); });

  QMenu* tools = MenuBar->addMenu("Tools");
  tools->setObjectName("ToolsMenu");
  AnalysisMenu = item(tools, "AnalysisMenu", "Analysis", [this] {
    if (!gs::LocalSideDecides(p_)) return;
    Modal([this] { ZQGAMERATINGS::ShowForGame(p_, this); });
  });
  // Gated as the Setup menu: nothing while the other computer decides, a beep before the opening tip.
  EditNarratorTranslationsMenu =
      item(tools, "EditNarratorTranslationsMenu", "Edit Narrator Translations", [this] {
        const gs::CommandGate gate = gs::SetupMenuGate(p_);
        if (gate == gs::CommandGate::Beep) QApplication::beep();
        if (gate != gs::CommandGate::Run) return;
        Modal([this] { ShowTranslationEditor(p_, sound_->Voice(), this); });
      });
  ChatMenu = item(tools, "ChatMenu", "Chat", [this] {
    p_.session.screen.ChatFrameVisible = true;
    ApplyPlayBoxModel();
  });
  ChatMenu->setEnabled(false);

  QMenu* help = MenuBar->addMenu("Help");
  help->setObjectName("HelpMenu");
  GameManualMenu = item(help, "GameManualMenu", "Ruduvadodu Manual", [this] { OpenHelpDocument(p_, true); });
  StrategyGuideMenu =
      item(help, "StrategyGuideMenu", "Ruduvadodu Strategy Guide", [this] { OpenHelpDocument(p_, false); });
}

void ZQGAMESCREEN::BuildTestFrame() {
  // Reached only through its access key: the button lies outside the visible area.
  AltLCommand = NewButton(Form, "AltLCommand", "Alt&L");
  AltLCommand->setGeometry(base::TwipsToPixels(-999), base::TwipsToPixels(-999), base::TwipsToPixels(20),
                           base::TwipsToPixels(20));
  TestFrame = NewFrame(Form, "TestFrame");
  TestFrame->setGeometry(10, 10, 260, 130);
  NewLabel(TestFrame, "TestFrameLabel", QRect(4, 2, 200, 16))->setText("Test Frame AltL");
  Command1 = NewButton(TestFrame, "Command1", "X");
  Command1->setGeometry(234, 2, 22, 18);
  connect(Command1, &QPushButton::clicked, this, [this] { Act([this] { gs::Command1_Click(p_); }); });
  TestPlayboxText = new QLineEdit(TestFrame);
  TestPlayboxText->setObjectName("TestPlayboxText");
  TestPlayboxText->setGeometry(4, 20, 150, 22);
  auto run = [this](const char* name, const char* caption, int x, std::function<void()> act) {
    QPushButton* b = NewButton(TestFrame, name, caption);
    b->setGeometry(x, 48, 60, 24);
    connect(b, &QPushButton::clicked, this, [this, act = std::move(act)] { Act(act); });
  };
  run("SetPlayBoxCommand", "SetPlayBox", 4,
      [this] { gs::TestSetPlayBox(p_, TestPlayboxText->text().toStdString()); });
  run("Offense1Command", "O=1", 68, [this] { gs::TestForceOffense(p_, Side::Visitor); });
  run("Offense2Command", "O=2", 132, [this] { gs::TestForceOffense(p_, Side::Home); });
  run("MorphTestCommand", "Morph Test", 196,
      [this] { gs::TestMorphSetPlayBox(p_, TestPlayboxText->text().toStdString()); });
  // "VideoPass" does nothing.
  NewButton(TestFrame, "VideoPassCommand", "VideoPass")->setGeometry(4, 102, 60, 24);
  // The situations: a chosen one goes into the text box that "SetPlayBox" and "Morph Test" read.
  TestPlayBoxList = new QListWidget(TestFrame);
  TestPlayBoxList->setObjectName("TestPlayBoxList");
  TestPlayBoxList->setGeometry(160, 20, 96, 24);
  for (std::size_t s = 1; s < situation_detail::kCodes.size(); ++s)
    TestPlayBoxList->addItem(QString::fromUtf8(situation_detail::kCodes[s].data(),
                                               static_cast<int>(situation_detail::kCodes[s].size())));
  connect(TestPlayBoxList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { TestPlayboxText->setText(item->text()); });
  // The result the next plays take, and the switch that has the passer drive; the engine reads them
  // while the frame is shown. A screen made anew shows what is still set; the model's table then draws
  // them.
  FakeResultsText = new QLineEdit(QString::fromStdString(p_.session.screen.FakeResultsText), TestFrame);
  FakeResultsText->setObjectName("FakeResultsText");
  FakeResultsText->setGeometry(4, 76, 60, 22);
  connect(FakeResultsText, &QLineEdit::textChanged, this,
          [this](const QString& text) { p_.session.screen.FakeResultsText = text.toStdString(); });
  FakeDriveNowCheck = new QCheckBox("Drive Now", TestFrame);
  FakeDriveNowCheck->setObjectName("FakeDriveNowCheck");
  FakeDriveNowCheck->setGeometry(72, 76, 120, 22);
  FakeDriveNowCheck->setFocusPolicy(Qt::NoFocus);
  FakeDriveNowCheck->setChecked(p_.session.screen.FakeDriveNowCheck);
  connect(FakeDriveNowCheck, &QCheckBox::toggled, this,
          [this](bool ticked) { p_.session.screen.FakeDriveNowCheck = ticked; });
  TestFrame->hide();
  connect(AltLCommand, &QPushButton::clicked, this, [this] { Act([this] { gs::AltLCommand_Click(p_); }); });
}

// --- the offense panel, the defence box, the replay and the chat -----------------------------------------

namespace {

QComboBox* NewList(QWidget* parent, const char* name, const QRect& place) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setGeometry(place);
  list->setFocusPolicy(Qt::NoFocus);
  return list;
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const char* caption, const QRect& place) {
  auto* check = new QCheckBox(caption, parent);
  check->setObjectName(name);
  check->setGeometry(place);
  check->setFocusPolicy(Qt::NoFocus);
  return check;
}

void SetItems(QComboBox* list, const std::vector<std::string>& items, int index) {
  const QSignalBlocker block(list);
  list->clear();
  for (const std::string& item : items) list->addItem(QString::fromStdString(item));
  if (index >= 0 && index < list->count()) list->setCurrentIndex(index);
}

void SetChecked(QCheckBox* check, bool checked) {
  const QSignalBlocker block(check);
  check->setChecked(checked);
}

}  // namespace

void ZQGAMESCREEN::BuildOffensePanel() {
  PlayerChoiceList = new QListWidget(OffenseFrame);
  PlayerChoiceList->setObjectName("PlayerChoiceList");
  PlayerChoiceList->setGeometry(18, 34, 380, 88);
  PlayerChoiceList->setFont(platform::FixedColumnFont(8));
  PlayerChoiceList->installEventFilter(this);
  PlayCallHelpLabel = NewLabel(OffenseFrame, "PlayCallHelpLabel", QRect(19, 21, 379, 13));
  PlayCallHelpLabel->setFont(platform::FixedColumnFont(8));
  BoxBall = NewLabel(OffenseFrame, "BoxBall", QRect(4, 24, 10, 10));
  BoxBall->setStyleSheet("background-color: rgb(128, 64, 0); border-radius: 5px;");
  BoxBall->hide();
  connect(PlayerChoiceList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = PlayerChoiceList->row(item);
    Act([this, row] { gs::PlayerChoiceList_Click(p_, row); });
  });

  // The custom play box: one row of buttons, which the grid centres under the offense options.
  CustomPlayFrame = NewFrame(OffenseFrame, "CustomPlayFrame");
  CustomPlayFrame->setGeometry(68, 123, 444, 26);
  NewLabel(CustomPlayFrame, "CustomPlayFrameLabel", QRect(4, 6, 44, 14))->setText("Custom");
  auto custom = [this](const char* name, const char* caption, int x, int y, void (*click)(Program&)) {
    QPushButton* b = NewButton(CustomPlayFrame, name, caption);
    b->setGeometry(x, y, 54, 22);
    connect(b, &QPushButton::clicked, this, [this, click] { Act([this, click] { click(p_); }); });
    return b;
  };
  CustomInsideCommand = custom("CustomInsideCommand", "Inside", 48, 2, gs::CustomInsideCommand_Click);
  CustomOutsideCommand = custom("CustomOutsideCommand", "Outside", 104, 2, gs::CustomOutsideCommand_Click);
  CustomThreeCommand = custom("CustomThreeCommand", "Three", 160, 2, gs::CustomThreeCommand_Click);
  CustomDriveCommand = custom("CustomDriveCommand", "Drive", 216, 2, gs::CustomDriveCommand_Click);
  CustomGoToCommand = custom("CustomGoToCommand", "Go To", 272, 2, gs::CustomGoToCommand_Click);
  Force3Command = custom("Force3Command", "Force 3", 328, 2, gs::Force3Command_Click);
  HoldBallCommand = custom("HoldBallCommand", "Hold Ball", 384, 2, gs::HoldBallCommand_Click);

  ChoosePlayList = NewList(OffenseFrame, "ChoosePlayList", QRect(18, 151, 110, 22));
  connect(ChoosePlayList, &QComboBox::activated, this,
          [this](int i) { gs::ChoosePlayList_Click(p_, ChoosePlayList->itemText(i).toStdString()); });
  ChoosePlayerList = NewList(OffenseFrame, "ChoosePlayerList", QRect(132, 151, 130, 22));
  connect(ChoosePlayerList, &QComboBox::activated, this,
          [this](int i) { gs::ChoosePlayerList_Click(p_, i); });
  Command4 = NewButton(OffenseFrame, "Command4", "Call Play!");
  Command4->setGeometry(266, 151, 80, 22);
  Command4->setToolTip("Attempt the play selected");
  connect(Command4, &QPushButton::clicked, this,
          [this] { Act([this] { gs::Command4_Click(p_, std::max(0, PlayerChoiceList->currentRow())); }); });

  OffenseOptionsFrame = NewFrame(OffenseFrame, "OffenseOptionsFrame");
  OffenseOptionsFrame->setGeometry(402, 22, 174, 100);
  NewLabel(OffenseOptionsFrame, "PaceLabel", QRect(2, 4, 30, 16))->setText("Pace");
  PaceList = NewList(OffenseOptionsFrame, "PaceList", QRect(32, 2, 90, 22));
  connect(PaceList, &QComboBox::activated, this, [this](int i) { gs::PaceList_Click(p_, i); });
  QuickShotCheck = NewCheck(OffenseOptionsFrame, "QuickShotCheck", "Quick Shot", QRect(2, 26, 120, 20));
  connect(QuickShotCheck, &QCheckBox::clicked, this, [this](bool on) { gs::QuickShotCheck_Click(p_, on); });
  LastShotCheck = NewCheck(OffenseOptionsFrame, "LastShotCheck", "Last Shot", QRect(2, 50, 120, 20));
  LastShotCheck->setToolTip(" Hold Ball For Last Shot. ");
  connect(LastShotCheck, &QCheckBox::clicked, this, [this](bool on) { gs::LastShotCheck_Click(p_, on); });
  TimeoutOffenseCheck =
      NewCheck(OffenseOptionsFrame, "TimeoutOffenseCheck", "TO After Score", QRect(2, 74, 128, 20));
  TimeoutOffenseCheck->setToolTip(" Call time following a score. ");
  connect(TimeoutOffenseCheck, &QCheckBox::clicked, this,
          [this](bool on) { gs::TimeoutOffenseCheck_Click(p_, on); });

  // The player choice of a custom button, over the offense panel.
  CustomPlayerPicture = NewFrame(PlayPicture, "CustomPlayerPicture");
  CustomPlayerPicture->setGeometry(60, 20, 469, 120);
  CustomPlayerPicture->hide();
  CustomTeamLabel = NewLabel(CustomPlayerPicture, "CustomTeamLabel", QRect(6, 4, 420, 18));
  CustomPlayerX = NewLabel(CustomPlayerPicture, "CustomPlayerX", QRect(450, 2, 14, 16));
  CustomPlayerX->setText("X");
  CustomPlayerX->installEventFilter(this);
  for (int i = 1; i <= 6; ++i) {
    QPushButton* b = NewButton(CustomPlayerPicture, "", "");
    b->setObjectName(QString("CustomPlayerCommand_%1").arg(i));
    // Two columns of three rows, wide enough for a position, a player's two names and a rating.
    b->setGeometry(6 + ((i - 1) % 2) * 230, 28 + ((i - 1) / 2) * 30, 226, 26);
    connect(b, &QPushButton::clicked, this,
            [this, i] { Act([this, i] { gs::CustomPlayerCommand_Click(p_, i); }); });
    CustomPlayerCommand[Ix(i)] = b;
  }
}

void ZQGAMESCREEN::BuildDefenseBox() {
  DefenseList = NewList(DefenseFrame, "DefenseList", QRect(8, 26, 140, 22));
  DefenseHelpList = NewList(DefenseFrame, "DefenseHelpList", QRect(156, 26, 140, 22));
  DefenseShape = NewButton(DefenseFrame, "DefenseShape", "Ok");
  DefenseShape->setGeometry(304, 26, 60, 22);
  connect(DefenseShape, &QPushButton::clicked, this, [this] {
    Act([this] { gs::DefenseShape_Click(p_, DefenseList->currentIndex(), DefenseHelpList->currentIndex()); });
  });
  QuickFoulLabel = NewLabel(DefenseFrame, "QuickFoulLabel", QRect(8, 56, 70, 18));
  QuickFoulLabel->setText("Quick Foul");
  QuickFoulList = NewList(DefenseFrame, "QuickFoulList", QRect(80, 54, 120, 22));
  connect(QuickFoulList, &QComboBox::activated, this, [this](int i) { gs::QuickFoulList_Click(p_, i); });
  StealFoulCheck = NewCheck(DefenseFrame, "StealFoulCheck", "Steal/Foul", QRect(8, 82, 100, 20));
  connect(StealFoulCheck, &QCheckBox::clicked, this, [this](bool on) { gs::StealFoulCheck_Click(p_, on); });
  TimeoutDefenseCheck = NewCheck(DefenseFrame, "TimeoutDefenseCheck", "Timeout", QRect(112, 82, 90, 20));
  connect(TimeoutDefenseCheck, &QCheckBox::clicked, this,
          [this](bool on) { gs::TimeoutDefenseCheck_Click(p_, on); });
  NoFoulCheck = NewCheck(DefenseFrame, "NoFoulCheck", "No Fouls", QRect(206, 82, 90, 20));
  connect(NoFoulCheck, &QCheckBox::clicked, this, [this](bool on) { gs::NoFoulCheck_Click(p_, on); });
}

void ZQGAMESCREEN::BuildReplayAndChat() {
  ReplayFrame = new QGroupBox("Replay", Form);
  ReplayFrame->setObjectName("ReplayFrame");
  ReplayFrame->setAutoFillBackground(true);
  ReplayFrame->hide();
  ReplayList = new QListWidget(ReplayFrame);
  ReplayList->setObjectName("ReplayList");
  HideReplayCommand = NewButton(ReplayFrame, "HideReplayCommand", "Hide");
  connect(HideReplayCommand, &QPushButton::clicked, this,
          [this] { Act([this] { gs::HideReplayCommand_Click(p_); }); });
  connect(ReplayCommand, &QPushButton::clicked, this, [this] { ShowReplay(); });

  ChatFrame = NewFrame(Form, "ChatFrame");
  ChatFrame->setGeometry(base::TwipsToPixels(10), base::TwipsToPixels(10), 300, 170);
  ChatFrame->hide();
  ChatList = new QListWidget(ChatFrame);
  ChatList->setObjectName("ChatList");
  ChatList->setGeometry(4, 4, 292, 104);
  ChatSendText = new QLineEdit(ChatFrame);
  ChatSendText->setObjectName("ChatSendText");
  ChatSendText->setGeometry(4, 112, 292, 22);
  SendCommand = NewButton(ChatFrame, "SendCommand", "Send");
  SendCommand->setGeometry(4, 140, 90, 24);
  ClearCommand = NewButton(ChatFrame, "ClearCommand", "Clear");
  ClearCommand->setGeometry(104, 140, 90, 24);
  HideCommand = NewButton(ChatFrame, "HideCommand", "Hide");
  HideCommand->setGeometry(204, 140, 90, 24);
  connect(SendCommand, &QPushButton::clicked, this, [this] {
    Act([this] {
      gs::SendCommand_Click(p_, ChatSendText->text().toStdString());
      ChatSendText->clear();
    });
  });
  connect(ClearCommand, &QPushButton::clicked, this, [this] { Act([this] { gs::ClearCommand_Click(p_); }); });
  connect(HideCommand, &QPushButton::clicked, this, [this] { Act([this] { gs::HideCommand_Click(p_); }); });
}

void ZQGAMESCREEN::BuildMatchupPanel() {
  QWidget* page = GamescreenTab->widget(3);
  // Under the frame: the tab reads "Not Available" while the frame is hidden.
  Label5 = NewLabel(page, "Label5");
  Label5->setText("Not Available");
  Label5->setAlignment(Qt::AlignCenter);
  MatchUpFrame = NewFrame(page, "MatchUpFrame");
  QFont small("Arial");
  small.setPointSizeF(8.25);
  QFont title = small;
  title.setBold(true);
  QLabel* caption = NewLabel(MatchUpFrame, "MatchUpFrameLabel");
  caption->setText("Defensive Matchups");
  caption->setFont(title);
  MatchOffenseTeamLabel = NewLabel(MatchUpFrame, "MatchOffenseTeamLabel");
  MatchOffenseTeamLabel->setText("Offense");
  MatchDefenseTeamLabel = NewLabel(MatchUpFrame, "MatchDefenseTeamLabel");
  MatchDefenseTeamLabel->setText("Defense");
  for (QLabel* label : {MatchOffenseTeamLabel, MatchDefenseTeamLabel}) {
    label->setFont(QFont("Arial", 9, QFont::Bold));
    label->setAutoFillBackground(true);
  }
  OffenseMatchupList = new QListWidget(MatchUpFrame);
  OffenseMatchupList->setObjectName("OffenseMatchupList");
  DefenseMatchupList = new QListWidget(MatchUpFrame);
  DefenseMatchupList->setObjectName("DefenseMatchupList");
  DefenseMatchupList->viewport()->installEventFilter(this);
  NewLabel(MatchUpFrame, "Label17")->setText("Drag to switch defenders.");
  MatchByPositionCommand = NewButton(MatchUpFrame, "MatchByPositionCommand", "Match By Position");
  connect(MatchByPositionCommand, &QPushButton::clicked, this,
          [this] { Act([this] { gs::MatchByPositionCommand_Click(p_); }); });
  ComputerSuggestMatchupsCommand =
      NewButton(MatchUpFrame, "ComputerSuggestMatchupsCommand", "Computer Suggest");
  connect(ComputerSuggestMatchupsCommand, &QPushButton::clicked, this,
          [this] { Act([this] { gs::ComputerSuggestMatchupsCommand_Click(p_); }); });
  ComputerMatchupCheck = NewCheck(MatchUpFrame, "ComputerMatchupCheck", "Computer Matchups", QRect());
  ComputerMatchupCheck->setToolTip(" Computer Set Man Defensive Matchups ");
  connect(ComputerMatchupCheck, &QCheckBox::clicked, this,
          [this](bool on) { gs::ComputerMatchupCheck_MouseUp(p_, on); });
  for (QWidget* w :
       std::initializer_list<QWidget*>{MatchUpFrame->findChild<QLabel*>("Label17"), MatchByPositionCommand,
                                       ComputerSuggestMatchupsCommand, ComputerMatchupCheck})
    w->setFont(small);
  for (QListWidget* list : {DefenseMatchupList, OffenseMatchupList}) list->setFont(small);
  PlaceMatchupPanel();
}

void ZQGAMESCREEN::PlaceMatchupPanel() {
  // The frame's design in twips, scaled as the tab control is from its design size (3195 by 3690).
  const double x = Twips(GamescreenTab->width()) / 3195, y = Twips(GamescreenTab->height()) / 3690;
  const auto place = [x, y](QWidget* w, double left, double top, double width, double height) {
    Place(w, {left * x, top * y, width * x, height * y});
  };
  place(MatchUpFrame, 30, 30, 2625, 3525);
  Label5->setGeometry(MatchUpFrame->geometry());
  place(MatchUpFrame->findChild<QLabel*>("MatchUpFrameLabel"), 90, 15, 2445, 240);
  place(MatchOffenseTeamLabel, 90, 270, 1005, 285);
  place(MatchDefenseTeamLabel, 1125, 270, 1410, 285);
  place(OffenseMatchupList, 90, 540, 1005, 1290);
  place(DefenseMatchupList, 1125, 540, 1410, 1290);
  place(MatchUpFrame->findChild<QLabel*>("Label17"), 180, 1890, 2220, 240);
  place(MatchByPositionCommand, 180, 2160, 2265, 465);
  place(ComputerSuggestMatchupsCommand, 180, 2655, 2265, 465);
  place(ComputerMatchupCheck, 225, 3195, 1995, 195);
}

void ZQGAMESCREEN::ConnectPlayButtons() {
  auto click = [this](QPushButton* b, void (*handler)(Program&)) {
    connect(b, &QPushButton::clicked, this, [this, handler] {
      if (!PlayInputWaits()) Act([this, handler] { handler(p_); });
    });
  };
  click(ShootCommand, gs::ShootCommand_Click);
  click(PASSCommand, gs::PASSCommand_Click);
  click(DriveCommand, gs::DriveCommand_Click);
  click(FastbreakCommand, gs::FastbreakCommand_Click);
  click(BurnCommand, gs::BurnCommand_Click);
  click(TimeoutCommand, gs::TimeoutCommand_Click);
  click(ContinueCommand, gs::ContinueCommand_Click);
  click(ComputerCommand, gs::ComputerCommand_Click);
  click(PauseCommand, gs::PauseCommand);
  connect(FreeThrowCommand, &QPushButton::clicked, this, [this] {
    if (PlayInputWaits()) return;
    Act([this] { gs::FreeThrowCommand_Click(p_, IntentionalMissFtCheck->isChecked()); });
  });
  connect(DefenseCommand, &QPushButton::clicked, this, [this] {
    if (PlayInputWaits()) return;
    Act([this] {
      const std::optional<Side> side = gs::DefenseCommand_Click(p_);
      if (!side) return;
      Modal([this, side] { ZQDEFENSE::ShowForGame(p_, *side, this); });
      gs::DefenseCommand_Closed(p_);
    });
  });
}

// --- the model's table -------------------------------------------------------------------------------

namespace {

template <class T>
using ModelField = T GameScreenModel::*;

GameScreenModelRow ButtonRow(QPushButton* b, ModelField<ScreenButton> f, bool playBox = false) {
  return {b, "caption, enabled, visible, back colour",
          [b, f](const GameScreenModel& m) { ApplyButton(b, m.*f); }, playBox};
}

GameScreenModelRow LabelRow(QLabel* l, ModelField<ScreenLabel> f) {
  return {l, "caption, visible, colours, bold", [l, f](const GameScreenModel& m) { ApplyLabel(l, m.*f); }};
}

GameScreenModelRow ShownRow(QWidget* w, ModelField<bool> f, bool playBox = false) {
  return {w, "visible", [w, f](const GameScreenModel& m) { w->setVisible(m.*f); }, playBox};
}

template <class Control>
GameScreenModelRow EnabledRow(Control* c, ModelField<bool> f, bool playBox = false) {
  return {c, "enabled", [c, f](const GameScreenModel& m) { c->setEnabled(m.*f); }, playBox};
}

GameScreenModelRow CheckedRow(QCheckBox* c, ModelField<bool> f) {
  return {c, "ticked", [c, f](const GameScreenModel& m) { SetChecked(c, m.*f); }, true};
}

// A list's items with its selected index.
GameScreenModelRow ItemsRow(QComboBox* c, ModelField<std::vector<std::string>> items, ModelField<int> index) {
  return {c, "items, selected index",
          [c, items, index](const GameScreenModel& m) { SetItems(c, m.*items, m.*index); }, true};
}

// A fixed list's selected index, when it names an item.
GameScreenModelRow SelectedRow(QComboBox* c, ModelField<int> f) {
  return {c, "selected index", [c, f](const GameScreenModel& m) {
            if (m.*f >= 0 && m.*f < c->count()) c->setCurrentIndex(m.*f);
          }};
}

}  // namespace

void ZQGAMESCREEN::BuildModelTable() {
  using M = GameScreenModel;
  constexpr bool kPlayBox = true;
  modelTable_ = {
      ButtonRow(PASSCommand, &M::PASSCommand),
      ButtonRow(ShootCommand, &M::ShootCommand),
      ButtonRow(FastbreakCommand, &M::FastbreakCommand),
      ButtonRow(DriveCommand, &M::DriveCommand),
      ButtonRow(ComputerCommand, &M::ComputerCommand),
      ButtonRow(ContinueCommand, &M::ContinueCommand),
      ButtonRow(FreeThrowCommand, &M::FreeThrowCommand),
      ButtonRow(DefenseCommand, &M::DefenseCommand),
      ButtonRow(TimeoutCommand, &M::TimeoutCommand),
      ButtonRow(BurnCommand, &M::BurnCommand),
      ButtonRow(PauseCommand, &M::PauseCommand),
      ButtonRow(BenchCommand, &M::BenchCommand),
      LabelRow(PlayLabel, &M::PlayLabel),
      LabelRow(PlayerLabel, &M::PlayerLabel),
      LabelRow(DefCallLabel, &M::DefCallLabel),
      LabelRow(ShooterLabel, &M::ShooterLabel),
      LabelRow(RatingLabel, &M::RatingLabel),
      ShownRow(OffenseFrame, &M::OffenseFrameVisible),
      ShownRow(DefenseFrame, &M::DefenseFrameVisible),
      SelectedRow(DefenseList, &M::DefenseListIndex),
      SelectedRow(DefenseHelpList, &M::DefenseHelpListIndex),
      // The defensive call's Ok: green while the call is this screen's user's, red while it is the host's.
      {DefenseShape, "back colour",
       [this](const M& m) {
         DefenseShape->setStyleSheet(
             m.DefenseShapeBackColor != 0
                 ? QString("background-color: %1;").arg(platform::CssColor(m.DefenseShapeBackColor))
                 : QString());
       }},
      EnabledRow(BenchMenu, &M::BenchMenuEnabled),
      ShownRow(IntentionalMissFtCheck, &M::IntentionalMissFtCheckVisible),
      EnabledRow(PlayPicture, &M::PlayPictureEnabled),
      {PlayPicture, "back colour, once the play box has set one",
       [this](const M& m) {
         if (m.PlayPictureBackColor == 0) return;
         const QString style = QString("#PlayPicture { background-color: %1; }")
                                   .arg(platform::CssColor(m.PlayPictureBackColor));
         if (PlayPicture->styleSheet() != style) PlayPicture->setStyleSheet(style);
       }},
      // The play box's hiding of the court's ball at a "Select A Play." prompt, over the placement.
      {Court, "ball hidden", [this](const M&) { HidePlayBoxBall(); }},
      // The play box's fast-break pop-up, until a play button clears it.
      {PopupPlayResultLabel, "caption, visible, place and colours of a fast break's pop-up, with its shape",
       [this](const M& m) {
         const ScreenLabel& l = m.PopupPlayResultLabel;
         if (m.PopupPlayResultSide && l.Visible && !l.Caption.empty()) {
           ShowFastbreakPopup(*m.PopupPlayResultSide, l.Caption, m.PopupPlayResultLabelShapeVisible);
           fastbreakPopupDrawn_ = true;
         } else if (fastbreakPopupDrawn_ && !l.Visible) {
           fastbreakPopupDrawn_ = false;
           PopupPlayResultLabel->clear();
           PopupPlayResultLabel->hide();
           PopupPlayResultLabelShape->hide();
         }
       }},
      {ZOOMLabel, "caption, visible",
       [this](const M& m) {
         ZOOMLabel->setText(QString::fromStdString(m.ZOOMLabel.Caption));
         ZOOMLabel->setVisible(m.ZOOMLabel.Visible);
       }},
      {DeadBallBenchPicture, "hidden",
       [this](const M& m) {
         if (!m.DeadBallBenchPictureVisible) DeadBallBenchPicture->hide();
       }},
      // The home arena's picture, read again only when its file changes; one that is no picture stays
      // hidden.
      {ArenaImage, "picture, visible",
       [this](const M& m) {
         if (m.ArenaImage.File != arenaFile_) {
           arenaFile_ = m.ArenaImage.File;
           ArenaImage->setPixmap(LoadStrategyPicture(base::ResolveCase(arenaFile_)));
         }
         ArenaImage->setVisible(m.ArenaImage.Visible && !ArenaImage->pixmap().isNull());
       }},
      // The coach's picture and the deciding team's logo, placed beside the arena picture (the coach as
      // it showed when his photo was loaded, the logo as it now shows).
      {CoachImage, "picture, visible (with DeadballTeamImage)",
       [this](const M&) { PlaceDeadBallPictures(); }},
      // The play box: the custom play box, the offense panel, the defence box's late-game options, the
      // chat, the replay frame and the test frame.
      ButtonRow(HoldBallCommand, &M::HoldBallCommand, kPlayBox),
      ButtonRow(Force3Command, &M::Force3Command, kPlayBox),
      ButtonRow(Command4, &M::Command4, kPlayBox),
      ButtonRow(CustomThreeCommand, &M::CustomThreeCommand, kPlayBox),
      {PlayerChoiceList, "lines, enabled",
       [this](const M& m) {
         {
           const QSignalBlocker block(PlayerChoiceList);
           const int row = PlayerChoiceList->currentRow();
           PlayerChoiceList->clear();
           for (const std::string& line : m.PlayGridRows)
             PlayerChoiceList->addItem(QString::fromStdString(line));
           if (row >= 0 && row < PlayerChoiceList->count()) PlayerChoiceList->setCurrentRow(row);
         }
         PlayerChoiceList->setEnabled(m.PlayerChoiceListEnabled || !m.PlayGridRows.empty());
       },
       kPlayBox},
      {BoxBall, "visible, beside the ball handler's line",
       [this](const M& m) {
         BoxBall->setVisible(m.BoxBallSlot >= 1 && m.BoxBallSlot <= 5);
         if (BoxBall->isVisibleTo(OffenseFrame)) {
           const ZqSetOffensePlayGrid::BallMarker ball =
               ZqSetOffensePlayGrid::BoxBallPlace(Twips(PlayerChoiceList->x()), Twips(PlayerChoiceList->y()),
                                                  PlayerChoiceList->font().pointSizeF(), m.BoxBallSlot);
           Place(BoxBall, {ball.Left, ball.Top, ball.Size, ball.Size});
           // A round marker at its size.
           QString style = BoxBall->styleSheet();
           style.replace(QRegularExpression("border-radius: \\d+px"),
                         QString("border-radius: %1px").arg(BoxBall->width() / 2));
           BoxBall->setStyleSheet(style);
           BoxBall->raise();
         }
       },
       kPlayBox},
      {CustomPlayFrame, "centred under the offense options once the grid is filled",
       [this](const M& m) {
         if (!m.CustomPlayFrameCentred) return;
         const ZqSetOffensePlayGrid::FramePlace place = ZqSetOffensePlayGrid::CustomPlayFramePlace(
             Twips(OffenseFrame->width()), Twips(CustomPlayFrame->width()), Twips(OffenseOptionsFrame->y()),
             Twips(OffenseOptionsFrame->height()));
         Place(CustomPlayFrame, {place.Left, place.Top, 0, 0});
       },
       kPlayBox},
      ItemsRow(ChoosePlayList, &M::ChoosePlayList, &M::ChoosePlayListIndex),
      ItemsRow(ChoosePlayerList, &M::ChoosePlayerList, &M::ChoosePlayerListIndex),
      ItemsRow(PaceList, &M::PaceList, &M::PaceListIndex),
      ItemsRow(QuickFoulList, &M::QuickFoulList, &M::QuickFoulIndex),
      CheckedRow(QuickShotCheck, &M::QuickShotCheck),
      CheckedRow(LastShotCheck, &M::LastShotCheck),
      EnabledRow(LastShotCheck, &M::LastShotCheckEnabled, kPlayBox),
      CheckedRow(TimeoutOffenseCheck, &M::TimeoutOffenseCheck),
      ShownRow(TimeoutOffenseCheck, &M::TimeoutOffenseCheckVisible, kPlayBox),
      CheckedRow(StealFoulCheck, &M::StealFoulCheck),
      CheckedRow(TimeoutDefenseCheck, &M::TimeoutDefenseCheck),
      CheckedRow(NoFoulCheck, &M::NoFoulCheck),
      // The defence box's late-game options: always in the local box, in the last minutes on the guest's.
      ShownRow(QuickFoulLabel, &M::QuickFoulLabelVisible, kPlayBox),
      ShownRow(QuickFoulList, &M::QuickFoulListVisible, kPlayBox),
      ShownRow(StealFoulCheck, &M::StealFoulCheckVisible, kPlayBox),
      ShownRow(TimeoutDefenseCheck, &M::TimeoutDefenseCheckVisible, kPlayBox),
      {CustomPlayerPicture, "visible, on top",
       [this](const M& m) {
         CustomPlayerPicture->setVisible(m.CustomPlayerPictureVisible);
         if (m.CustomPlayerPictureVisible) CustomPlayerPicture->raise();
       },
       kPlayBox},
      {CustomTeamLabel, "caption",
       [this](const M& m) { CustomTeamLabel->setText(QString::fromStdString(m.CustomTeamLabel)); }, kPlayBox},
      {CustomPlayerPicture, "captions of CustomPlayerCommand 1..6",
       [this](const M& m) {
         for (int i = 1; i <= 6; ++i)
           CustomPlayerCommand[Ix(i)]->setText(QString::fromStdString(m.CustomPlayerCommand[Ix(i)]));
       },
       kPlayBox},
      {ChatFrame, "visible, on top",
       [this](const M& m) {
         ChatFrame->setVisible(m.ChatFrameVisible);
         if (m.ChatFrameVisible) ChatFrame->raise();
       },
       kPlayBox},
      // The list is drawn again when its lines changed: a full chat keeps its count as new lines push the
      // oldest out.
      {ChatList, "lines",
       [this](const M& m) {
         bool changed = ChatList->count() != static_cast<int>(m.ChatList.size());
         for (int i = 0; !changed && i < ChatList->count(); ++i)
           changed = ChatList->item(i)->text() != QString::fromStdString(m.ChatList[Ix(i)]);
         if (!changed) return;
         ChatList->clear();
         for (const std::string& line : m.ChatList) ChatList->addItem(QString::fromStdString(line));
       },
       kPlayBox},
      ShownRow(ReplayFrame, &M::ReplayFrameVisible, kPlayBox),
      {TestFrame, "visible, on top",
       [this](const M& m) {
         if (TestFrame == nullptr) return;
         TestFrame->setVisible(m.TestFrameVisible);
         if (m.TestFrameVisible) TestFrame->raise();
       },
       kPlayBox},
      // The test frame's result box and drive switch, which the user's typing and ticking write back.
      {FakeResultsText, "text",
       [this](const M& m) {
         const QString text = QString::fromStdString(m.FakeResultsText);
         if (FakeResultsText->text() != text) FakeResultsText->setText(text);
       },
       kPlayBox},
      {FakeDriveNowCheck, "ticked",
       [this](const M& m) { FakeDriveNowCheck->setChecked(m.FakeDriveNowCheck); }, kPlayBox},
      // The hourglass while the computer plays ahead or a pause of the presentation runs.
      {this, "mouse pointer",
       [this](const M& m) {
         if (m.BusyPointer || pbpScreen_->Busy())
           setCursor(Qt::WaitCursor);
         else
           unsetCursor();
       }},
  };
}

// While the play box's "Select A Play." prompt stands, the court's ball stays hidden: the hiding is drawn
// over each placement of the markers, once they have stopped gliding.
void ZQGAMESCREEN::HidePlayBoxBall() {
  CourtMarkersState& c = p_.courtMarkers;
  if (p_.session.screen.BallVisible || c.MarkersGliding || !c.ZqBall.Visible) return;
  c.ZqBall.Visible = false;
  Court->Draw(c);
}

// The fast break's pop-up: in the side's score label colours, by its baseline at half the court's
// height, over its shape of the label's size.
void ZQGAMESCREEN::ShowFastbreakPopup(Side side, const std::string& caption, bool shape) {
  QLabel* label = PopupPlayResultLabel;
  label->setText(QString::fromStdString(caption));
  label->setStyleSheet(
      QString("color: %1; background: transparent;").arg(platform::CssColor(ScoreLabelColor(side, false))));
  label->adjustSize();
  const CourtMarkersState& c = p_.courtMarkers;
  const double width = Twips(label->width()), height = Twips(label->height());
  const double x = side == Side::Home ? c.RightBaselineX - width - 20 : c.LeftBaselineX + 20;
  Place(label, {x, Twips(CourtImage->height()) / 2 - height / 2, width, height});
  PopupPlayResultLabelShape->setStyleSheet(
      QString("background-color: %1;").arg(platform::CssColor(ScoreLabelColor(side, true))));
  PopupPlayResultLabelShape->setGeometry(label->geometry());
  PopupPlayResultLabelShape->setVisible(shape);
  PopupPlayResultLabelShape->raise();
  label->raise();
  label->show();
}

void ZQGAMESCREEN::ApplyModel() {
  for (const GameScreenModelRow& row : modelTable_) row.Apply(p_.session.screen);
}

void ZQGAMESCREEN::ApplyPlayBoxModel() {
  for (const GameScreenModelRow& row : modelTable_) {
    if (row.PlayBox) row.Apply(p_.session.screen);
  }
}

void ZQGAMESCREEN::ShowReplay() {
  const gs::ReplayLayout r = gs::ReplayCommand_Click(
      p_, static_cast<int>(Twips(PBPPicture->width())), static_cast<int>(Twips(PBPPicture->height())),
      static_cast<int>(Twips(HideReplayCommand->width())),
      static_cast<int>(Twips(HideReplayCommand->height())), ReplayList->count());
  Place(ReplayFrame, {Twips(PBPPicture->x()) + r.FrameLeft, Twips(PBPPicture->y()) + r.FrameTop,
                      double(r.FrameWidth), double(r.FrameHeight)});
  Place(ReplayList, {double(r.ListLeft), double(r.ListTop), double(r.ListWidth), double(r.ListHeight)});
  Place(HideReplayCommand, {double(r.HideLeft), double(r.HideTop), 0, 0});
  if (r.SelectedEntry >= 0 && r.SelectedEntry < ReplayList->count())
    ReplayList->setCurrentRow(r.SelectedEntry);
  ApplyPlayBoxModel();
  pbpScreen_->DrawBox(p_);  // without the icons the replay hides
  ReplayFrame->show();
  ReplayFrame->raise();
}

void ZQGAMESCREEN::KeyPressed(int keyAscii, bool playGrid) {
  if (PlayInputWaits()) return;
  gs::KeyAction action = gs::KeyAction::None;
  Act([&] {
    const bool miss = IntentionalMissFtCheck->isChecked();
    action = playGrid ? gs::PlayerChoiceList_KeyPress(p_, keyAscii, miss)
                      : gs::MasterPlayCallList_KeyPress(p_, keyAscii, miss);
  });
  if (action == gs::KeyAction::BoxScore) Gated(int(gs::BoxGate(p_)), [this] { BoxScoreView(); });
  if (action == gs::KeyAction::Replay) ShowReplay();
}

void ZQGAMESCREEN::RepaintPlayButtons() {
  ApplyModel();
  PlayPicture->repaint();
}

void ZQGAMESCREEN::FocusPlayList() {
  if (OffenseFrame->isVisible() && PlayerChoiceList->count() > 0) {
    PlayerChoiceList->setFocus();
  } else if (MasterPlayCallList->count() > 0) {
    MasterPlayCallList->setFocus();
  }
}

// --- activation, layout and the redraws -------------------------------------------------------------

double ZQGAMESCREEN::WidthTwips() const { return Twips(Form->width()); }
double ZQGAMESCREEN::HeightTwips() const { return Twips(Form->height()); }

void ZQGAMESCREEN::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  // Its first display sizes the window, which lays it out before the activation does: the size arrives
  // while the window is not yet visible, when the resize handler leaves it alone.
  if (!displayed_) {
    displayed_ = true;
    Form_Resize();
  }
  Form_Activate();
}

void ZQGAMESCREEN::Form_Activate() {
  const gs::ActivateView v = gs::Form_Activate(p_, WidthTwips());
  const auto ballStyle = [](const gs::BallColors& c) {
    return QString("background-color: %1; border: 1px solid %2; border-radius: 5px;")
        .arg(platform::CssColor(c.Back), platform::CssColor(c.Border));
  };
  BasketballShape->setStyleSheet(ballStyle(v.Ball));
  DrawStatPanels();
  if (v.ZoomColors) BasketballShape->setStyleSheet(ballStyle(v.ZoomBall));
  BoxBall->setStyleSheet(ballStyle(v.Ball));
  // The court's ball takes the same colours; the placement keeps them.
  const gs::BallColors& court = v.ZoomColors ? v.ZoomBall : v.Ball;
  p_.courtMarkers.ZqBall.BackColor = court.Back;
  p_.courtMarkers.ZqBall.BorderColor = court.Border;
  Court->Draw(p_.courtMarkers);
  CourtLayout();
  if (v.Stop) return;
  if (v.Refresh) {
    LoadCourtImage();
    RefreshGameScreen();
    OffenseFrame->hide();
  } else if (v.Redraw) {
    LoadCourtImage();
    RefreshGameScreen();
  }
  // A watched computer game is started once; it then waits for the Start button.
  if (v.StartGame && !started_) {
    started_ = true;
    repaint();
    Act([this] { ZQGAMETOOLS::StartGame(p_); });
  }
}

void ZQGAMESCREEN::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int bar = MenuBar->sizeHint().height();
  MenuBar->setGeometry(0, 0, width(), bar);
  Form->setGeometry(0, bar, width(), std::max(1, height() - bar));
  if (isVisible()) Form_Resize();
}

void ZQGAMESCREEN::Form_Resize() {
  CourtLayout();
  RefreshGameScreen();
}

void ZQGAMESCREEN::CourtLayout() {
  gs::LayoutInput in = gs::ScaledLayoutInput(WidthTwips(), HeightTwips());
  in.WindowVisible = isVisible();
  in.Court = TwipsOf(CourtPicture);
  in.ScoreBoard = TwipsOf(ScoreBoardPicture);
  in.PbpLeft = Twips(PBPPicture->x());
  in.TabLeft = Twips(GamescreenTab->x());
  for (Side s : kSides) in.GameGrid[Ix(SideNumber(s))] = TwipsOf(GameGrid[s]);
  in.PlayerLabelLeft = Twips(PlayerLabel->x());
  in.PlayerLabelWidth = Twips(PlayerLabel->width());
  layout_ = gs::CourtLayout(p_, in);
  const gs::LayoutResult& r = layout_;
  Place(ScoreBoardPicture, r.ScoreBoardPicture);
  for (Side s : kSides) {
    Place(ScoreLabel[s], r.ScoreLabel[Ix(SideNumber(s))]);
    Place(POINTSLabel[s], r.PointsLabel[Ix(SideNumber(s))]);
    Place(ThirdColorShape[s], r.ThirdColorShape[Ix(SideNumber(s))]);
    SetPointSize(ScoreLabel[s], r.ScoreFontSize);
    Place(GameGrid[s], r.GameGrid[Ix(SideNumber(s))]);
  }
  SetPointSize(ShotclockLabel, r.ShotclockFontSize);
  Place(ShotclockLabel, {Twips(ShotclockLabel->x()), Twips(ShotclockLabel->y()), 0, r.ShotclockLabelHeight});
  Place(CourtPicture, r.CourtPicture);
  Place(CourtImage, r.CourtImage);
  CourtPicture->setVisible(r.CourtVisible);
  Place(PlayPicture, r.PlayPicture);
  Place(PBPPicture, r.PbpPicture);
  Place(GamescreenTab, r.GamescreenTab);
  Place(OvgImage, r.OvgImage);
  Place(DeadballLabel, r.DeadballLabel);
  Place(PauseCommand, r.PauseCommand);
  Place(OffenseFrame, r.OffenseFrame);
  Place(DefenseFrame, r.DefenseFrame);
  Place(ShotClockLabel2, r.ShotClockLabel2);
  Place(BenchCommand, r.BenchCommand);
  // The intentional-miss box at the right edge of the offense panel's place, level with the bench button.
  IntentionalMissFtCheck->move(
      OffenseFrame->x() + OffenseFrame->width() - IntentionalMissFtCheck->width(),
      BenchCommand->y() + (BenchCommand->height() - IntentionalMissFtCheck->height()) / 2);
  IntentionalMissFtCheck->raise();
  // The custom play's player choice sits over the offense panel, placed in its frame's units.
  Place(CustomPlayerPicture,
        {r.OffenseFrame.Left + r.CustomPlayerPicture.Left, r.OffenseFrame.Top + r.CustomPlayerPicture.Top,
         r.CustomPlayerPicture.Width, 0});
  Place(PlayerLabel, r.PlayerLabel);
  Place(DefCallLabel, r.DefCallLabel);
  Place(PlayLabel, r.PlayLabel);
  Place(ZOOMLabel, r.ZoomLabel);
  Court->setGeometry(CourtPicture->rect());
  Court->raise();
  ZOOMLabel->raise();
  DefenseLabel->raise();
  MouseOverPicture->raise();
  for (int i = 0; i < gs::kPlayButtons; ++i) Place(Buttons[Ix(i)], r.Buttons[Ix(i)]);
  pbpScreen_->DrawBox(p_);  // the box's lines across its new width
  for (QLabel* label : {TIMELabel, QUARTERLabel}) SetPointSize(label, p_.gameDisplay.GameFontSize);
  // The scoreboard with the court and board in place, then a pending bench screen in the new layout.
  // (e) drawn whatever the board's own checks say (fast mode, a play on show, the computer playing ahead):
  // the layout has just put both points at the board's corner, and a skipped draw would leave them there.
  DrawScoreboard(true);
  const Rect& court = r.CourtPicture;
  DeadBallBenchPicture->SetCourt({static_cast<int>(court.Left), static_cast<int>(court.Top),
                                  static_cast<int>(court.Width), static_cast<int>(court.Height)});
  if (DeadBallBenchPicture->isVisible()) DeadBallBenchPicture->ShowBenchScreen();
}

void ZQGAMESCREEN::RefreshGameScreen() {
  ZqGameDisplay::RefreshMeasures m;
  m.WindowWidth = WidthTwips();
  m.OffenseFrameHeight = Twips(OffenseFrame->height());
  m.OvgImageTop = Twips(OvgImage->y());
  m.OvgImageHeight = Twips(OvgImage->height());
  m.PlayPictureWidth = Twips(PlayPicture->width());
  m.DeadballLabelTop = Twips(DeadballLabel->y());
  m.DeadballLabelHeight = Twips(DeadballLabel->height());
  m.ShootCommandTop = Twips(ShootCommand->y());
  m.BenchCommandHeight = Twips(BenchCommand->height());
  m.PlayLabelWidth = Twips(PlayLabel->width());
  m.PlayerChoiceListLeft = Twips(PlayerChoiceList->x());
  m.PlayerChoiceListTop = Twips(PlayerChoiceList->y());
  m.PlayerChoiceListWidth = Twips(PlayerChoiceList->width());
  m.CourtPictureWidth = Twips(CourtPicture->width());
  m.CourtPictureHeight = Twips(CourtPicture->height());
  m.DefenseLabelWidth = Twips(DefenseLabel->width());
  m.DefenseLabelHeight = Twips(DefenseLabel->height());
  // The court markers first, for the game as it stands: a new game's screen shows its own players, not
  // the last game's. Nothing is placed while the sides are not set or the computer plays ahead; the team
  // that the markers' captions look up is no result of the refresh.
  const GameState& g = p_.session.game;
  const auto playing = [](Side side) { return side == Side::Visitor || side == Side::Home; };
  if (playing(g.OffenseSide) && playing(g.DefenseSide) && g.ComputerPlaysUntil == StopPoint::None) {
    const int team = ZQLOADTEAM::CurrentTeamLeft(p_).Team;
    PlaceCourtMarkers();
    ZQLOADTEAM::LeaveCurrentTeam(p_, team);
  }
  const ZqGameDisplay::RefreshView v = ZqGameDisplay::RefreshGameScreen(p_, m);
  ApplyModel();
  if (!v.Drawn) return;
  for (int i = 0; i < gs::kZoomMenuItems; ++i) ZoomMenu[Ix(i)]->setEnabled(v.ZoomItemEnabled[Ix(i)]);
  if (!v.FullHalfCourtCaption.empty())
    FullHalfCourtMenu->setText(QString::fromStdString(v.FullHalfCourtCaption));
  QuickNarratorMenu->setChecked(v.QuickNarratorChecked);
  QuickSoundEffectsMenu->setChecked(v.QuickSoundEffectsChecked);
  ShotVideoMenu->setChecked(v.ShotVideoChecked);
  if (!v.ShotVideoCaption.empty()) ShotVideoMenu->setText(QString::fromStdString(v.ShotVideoCaption));
  FullCourtIconsMenu->menuAction()->setEnabled(v.FullCourtIconsEnabled);
  VideoChalkBoardIconsMAINMENU->menuAction()->setEnabled(v.VideoChalkBoardIconsEnabled);
  for (int i = 0; i < 5; ++i) {
    if (v.FullCourtIconChecked >= 0) FullCourtIconSubMenu[Ix(i)]->setChecked(i == v.FullCourtIconChecked);
    if (v.VideoChalkboardIconChecked >= 0)
      VideoChalkboardIconMenu[Ix(i)]->setChecked(i == v.VideoChalkboardIconChecked);
    if (v.IconSizeChecked >= 0) IconSizeSubMenu[Ix(i)]->setChecked(i == v.IconSizeChecked);
  }
  // The play area: the play list's font and height with its heading above it; the arena picture in its
  // place, else the logo banner.
  SetPointSize(PlayerChoiceList, v.PlayListFontSize);
  PlayerChoiceList->resize(PlayerChoiceList->width(), base::TwipsToPixels(v.PlayerChoiceListHeight));
  PlayCallHelpLabel->setText(QString::fromStdString(v.PlayCallHelpCaption));
  SetPointSize(PlayCallHelpLabel, v.PlayCallHelpFontSize);
  Place(PlayCallHelpLabel, v.PlayCallHelpLabel);
  Place(OvgImage, v.OvgImage);
  if (v.ArenaPlaced) Place(ArenaImage, v.ArenaImage);
  OvgImage->setVisible(v.OvgVisible || ArenaImage->isHidden());
  PlaceDeadBallPictures();
  if (v.LoadCourtImage) LoadCourtImage();
  if (!v.LabelsDrawn) return;
  ZOOMLabel->setVisible(v.ZoomLabelShown);
  if (v.ZoomLabelShown) return;
  DeadballLabel->setText(QString::fromStdString(v.DeadballCaption));
  DeadballLabel->adjustSize();  // it sizes itself to its caption, from its left and top
  DeadballLabel->setVisible(v.DeadballVisible);
  if (v.ShotClockLabelsChanged) {
    ShotclockLabel->setVisible(v.ShotClockLabelsVisible);
    ShotClockLabel2->setVisible(v.ShotClockLabelsVisible);
  }
  ChatMenu->setEnabled(v.ChatEnabled);
  if (v.Panels) {
    DrawScoreboard();
    DrawKeyPictures();
    FillGameGrid();
    FillStatLabelPanel();
    DrawStatPanels();
  }
  if (!v.Title.empty()) setWindowTitle(QString::fromStdString(v.Title));
  // Its corner from the panels on, also where an internet free-throw call holds its caption back.
  if (v.Panels) Place(DefenseLabel, v.DefenseLabel);
  if (v.DefenseLabelDrawn) {
    DefenseLabel->setText(QString::fromStdString(v.DefenseCaption));
    SetPointSize(DefenseLabel, v.DefenseFontSize);
    DefenseLabel->adjustSize();
    Place(DefenseLabel, v.DefenseLabel);
    DefenseLabel->show();
    DefenseLabel->raise();
  }
}

void ZQGAMESCREEN::PlaceDeadBallPictures() {
  const GameScreenModel& m = p_.session.screen;
  // Both stand level with the arena picture where it shows, else with the logo banner, as tall as the
  // banner.
  const QLabel* beside = ArenaImage->isHidden() ? OvgImage : ArenaImage;
  const double left = Twips(beside->x()), top = Twips(beside->y()), height = Twips(OvgImage->height());
  if (m.CoachImage.File != coachFile_) {
    coachFile_ = m.CoachImage.File;
    CoachImage->setPixmap(coachFile_.empty() ? QPixmap()
                                             : LoadStrategyPicture(base::ResolveCase(coachFile_)));
  }
  // The coach, two thirds as wide as tall, 200 twips to the right of the picture that showed when his
  // photo was loaded.
  const QLabel* coachBeside = m.CoachBesideArena ? ArenaImage : OvgImage;
  Place(CoachImage, {Twips(coachBeside->x()) + Twips(coachBeside->width()) + 200, Twips(coachBeside->y()),
                     height * 0.666, height});
  CoachImage->setVisible(m.CoachImage.Visible && !CoachImage->pixmap().isNull());
  // The deciding team's logo as its scoreboard picture shows it, square, its right edge 200 twips to
  // the left.
  const QLabel* logo = m.DeadballTeamImageSide ? TeamImage[*m.DeadballTeamImageSide] : nullptr;
  if (logo != nullptr) DeadballTeamImage->setPixmap(logo->pixmap());
  Place(DeadballTeamImage, {left - 200 - height, top, height, height});
  DeadballTeamImage->setVisible(logo != nullptr && !logo->isHidden() && !logo->pixmap().isNull());
}

void ZQGAMESCREEN::DrawScoreboard(bool always) {
  ZqGameDisplay::ScoreboardMeasures m;
  m.WindowWidth = WidthTwips();
  m.WindowHeight = HeightTwips();
  m.PictureWidth = Twips(ScoreBoardPicture->width());
  m.PictureHeight = Twips(ScoreBoardPicture->height());
  for (Side s : kSides) {
    m.ScoreLabelWidth[Ix(SideNumber(s))] = Twips(ScoreLabel[s]->width());
    m.PointsLabelWidth[Ix(SideNumber(s))] = Twips(POINTSLabel[s]->width());
    m.PfToLabelWidth[Ix(SideNumber(s))] = Twips(PfToLabel[s]->width());
    m.PreviousTeamImage[Ix(SideNumber(s))] = TwipsOf(TeamImage[s]);
  }
  m.PfToLabelHeight = Twips(PfToLabel[Side::Visitor]->height());
  m.QuarterLabelWidth = Twips(QUARTERLabel->width());
  m.TimeLabelWidth = Twips(TIMELabel->width());
  m.ShotclockLabelWidth = Twips(ShotclockLabel->width());
  ZqGameDisplay::ScoreboardView v = ZqGameDisplay::UpdateScoreboard(p_, m);
  if (v.ZoomLabelShown) ZOOMLabel->show();
  if (!v.Drawn && always) v = ZqGameDisplay::ScoreboardFor(p_, m);
  if (!v.Drawn) return;
  // The scoreboard takes the view's size; its place stays the layout's, except that the full court
  // centres it.
  Rect board = v.Picture;
  board.Top = Twips(ScoreBoardPicture->y());
  if (p_.settings.QXsetup.CourtSize != 1) board.Left = Twips(ScoreBoardPicture->x());
  Place(ScoreBoardPicture, board);
  for (Side s : kSides) {
    const ZqGameDisplay::ScoreboardSide& side = v.Side[Ix(SideNumber(s))];
    QLabel* name = ScoreLabel[s];
    name->setText(QString::fromStdString(side.Name));
    name->setStyleSheet(Colors(side.ForeColor, side.BackColor));
    scoreFore_[s] = side.ForeColor;
    scoreBack_[s] = side.BackColor;
    SetPointSize(name, v.ScoreFontSize);
    Place(name, side.ScoreLabel);
    QLabel* shape = ThirdColorShape[s];
    const Rect& sr = side.ScoreLabel;
    Place(shape, {sr.Left - 30, sr.Top - 30, sr.Width + 60, sr.Height + 60});
    shape->setStyleSheet(QString("border: 2px solid %1;").arg(platform::CssColor(side.ThirdColor)));
    shape->lower();
    POINTSLabel[s]->setText(QString::fromStdString(side.Points));
    POINTSLabel[s]->setStyleSheet(Colors(side.ForeColor, side.BackColor));
    SetPointSize(POINTSLabel[s], v.PointsFontSize);
    Place(POINTSLabel[s], side.PointsLabel);
    logos_[s] = side.LogoFile;
    const QPixmap logo = LoadStrategyPicture(side.LogoFile);
    TeamImage[s]->setPixmap(logo);
    Place(TeamImage[s], side.TeamImage);
    TeamImage[s]->setVisible(!logo.isNull());
    PfToLabel[s]->setText(QString::fromStdString(side.PfTo));
    Place(PfToLabel[s], side.PfToLabel);
    BonusLabel[s]->setText(QString::fromStdString(side.Bonus));
    SetPointSize(BonusLabel[s], v.BonusFontSize);
    Place(BonusLabel[s], side.BonusLabel);
    // The bonus takes the width of the points above it, about its centre; (e) at least its own text's, as
    // a points label narrower than the word would cut it.
    if (const int need = BonusLabel[s]->sizeHint().width(); BonusLabel[s]->width() < need) {
      const QRect r = BonusLabel[s]->geometry();
      BonusLabel[s]->setGeometry(r.center().x() - need / 2, r.top(), need, r.height());
    }
    BonusLabel[s]->setVisible(!side.Bonus.empty());
  }
  // During a jump ball the jumpers' photos take the key pictures (the statistics panels leave them
  // alone then).
  if (v.JumpBallPictures) DrawJumpBallPictures();
  TIMELabel->setText(QString::fromStdString(v.Clock));
  TIMELabel->setStyleSheet(QString("color: %1;").arg(platform::CssColor(v.ClockColor)));
  SetPointSize(TIMELabel, v.PointsFontSize);
  Place(TIMELabel, v.TimeLabel);
  TimeLabel2->setText(TIMELabel->text());
  TimeLabel2->setStyleSheet(TIMELabel->styleSheet());
  QUARTERLabel->setText(QString::fromStdString(v.Quarter));
  Place(QUARTERLabel, v.QuarterLabel);
  ShotclockLabel->setText(QString::fromStdString(v.ShotClock));
  Place(ShotclockLabel, v.ShotclockLabel);
  ShotClockLabel2->setText(QString::fromStdString(v.ShotClock2));
  BasketballShape->setVisible(v.BallVisible);
  if (v.BallVisible) Place(BasketballShape, v.Ball);
}

void ZQGAMESCREEN::UpdateScoreboard() {
  DrawScoreboard();
  DrawStatPanels();
}

ZqGameDisplay::KeyPictureMeasures ZQGAMESCREEN::KeyMeasures() const {
  ZqGameDisplay::KeyPictureMeasures m;
  m.PassCommandHeight = Twips(PASSCommand->height());
  m.PlayPictureWidth = Twips(PlayPicture->width());
  m.OffenseFrameLeft = Twips(OffenseFrame->x());
  m.BoxCommandTop = Twips(BoxCommand->y());
  for (Side side : kSides) m.Logo[Ix(SideNumber(side))] = logos_[side];
  return m;
}

void ZQGAMESCREEN::FillGameGrid() {
  ZqGameDisplay::BoxGridMeasures box;
  for (Side s : kSides) {
    box.Width[s] = Twips(GameGrid[s]->width());
    box.Height[s] = Twips(GameGrid[s]->height());
  }
  box.FirstRowHeight =
      GameGrid[Side::Visitor]->rowCount() > 0 ? Twips(GameGrid[Side::Visitor]->rowHeight(0)) : 240;
  ZqGameDisplay::FillGameGrid(p_, box);
}

void ZQGAMESCREEN::FillStatLabelPanel() {
  ZqGameDisplay::StatLabelMeasures labels;
  for (Side s : kSides) {
    labels.Grid[s] = TwipsOf(GameGrid[s]);
    labels.ScoreLabelCaption[s] = ScoreLabel[s]->text().toStdString();
  }
  StatPanels->ApplyLabelPanel(ZqGameDisplay::FillStatLabelPanel(p_, labels));
}

void ZQGAMESCREEN::DrawStatPanels() {
  ZqGameDisplay::StatPanelMeasures panels;
  for (Side s : kSides) {
    panels.ScoreLabel[s].Caption = ScoreLabel[s]->text().toStdString();
    panels.ScoreLabel[s].ForeColor = ScoreLabelColor(s, false);
    panels.ScoreLabel[s].BackColor = ScoreLabelColor(s, true);
  }
  panels.Key = KeyMeasures();
  for (Side s : kSides) panels.ArrowWidth[Ix(SideNumber(s))] = Twips(PossesionArrowLabel[s]->width());
  panels.ShotclockLabel = TwipsOf(ShotclockLabel);
  StatPanels->FillMeasures(panels);
  const ZqGameDisplay::StatPanelsView v = ZqGameDisplay::UpdateStatPanels(p_, panels);
  StatPanels->ApplyPanels(v);
  if (v.Drawn) {
    for (Side s : kSides) {
      QLabel* arrow = PossesionArrowLabel[s];
      const std::size_t i = Ix(SideNumber(s));
      Place(arrow, {v.Arrow[i].Left, v.Arrow[i].Top, 0, 0});
      arrow->setVisible(v.ArrowVisible[i]);
      arrow->raise();
    }
  }
  if (v.Drawn) DrawMatchups(v.Match);
  if (v.Drawn && v.Tab >= 0 && v.Tab < GamescreenTab->count()) {
    const QSignalBlocker block(GamescreenTab);
    GamescreenTab->setCurrentIndex(v.Tab);
  }
}

void ZQGAMESCREEN::DrawMatchups(const ZqGameDisplay::MatchupView& m) {
  const auto fill = [](QListWidget* list, const std::vector<std::string>& lines) {
    const QSignalBlocker block(list);
    const int row = list->currentRow();
    list->clear();
    for (const std::string& line : lines) list->addItem(QString::fromStdString(line));
    if (row >= 0 && row < list->count()) list->setCurrentRow(row);
  };
  PlaceMatchupPanel();
  MatchUpFrame->setVisible(m.FrameVisible);
  const auto team = [](QLabel* label, const ZqGameDisplay::ScoreLabelLook& look) {
    label->setText(QString::fromStdString(look.Caption));
    label->setStyleSheet(Colors(look.ForeColor, look.BackColor));
  };
  team(MatchOffenseTeamLabel, m.OffenseTeamLabel);
  team(MatchDefenseTeamLabel, m.DefenseTeamLabel);
  fill(OffenseMatchupList, m.OffenseLines);
  fill(DefenseMatchupList, m.DefenseLines);
  QFont lists("Arial");
  lists.setPointSizeF(8.25);
  for (QListWidget* list : {OffenseMatchupList, DefenseMatchupList}) FitListFont(list, lists);
  DefenseMatchupList->setEnabled(m.DefenseListEnabled);
  MatchByPositionCommand->setEnabled(m.MatchByPositionEnabled);
  ComputerSuggestMatchupsCommand->setEnabled(m.ComputerSuggestEnabled);
  ComputerMatchupCheck->setVisible(m.ComputerMatchupShown);
  const QSignalBlocker block(ComputerMatchupCheck);
  ComputerMatchupCheck->setChecked(m.ComputerMatchupChecked);
}

namespace {

// A key picture as the display logic chose it: its file, else (a photo missing or unreadable) its
// generic player drawing.
void ShowKeyPicture(QLabel* image, const ZqGameDisplay::KeyPicture& k) {
  if (!k.Changed) return;
  Place(image, k.Place);
  QPixmap picture = LoadStrategyPicture(k.File);
  bool visible = k.Visible;
  if (!k.File.empty() && picture.isNull()) {
    if (!k.FallbackFile.empty()) {
      picture = LoadStrategyPicture(k.FallbackFile);
      Place(image, k.FallbackPlace);
    } else if (!k.ShownWhenLoadFails) {
      visible = false;
    }
  }
  if (picture.isNull() && k.Generic >= 0) picture = platform::GenericPlayerPicture(k.Generic, image->size());
  image->setPixmap(picture);
  image->setToolTip(QString::fromStdString(k.ToolTip));
  image->setVisible(visible && !picture.isNull());
}

}  // namespace

void ZQGAMESCREEN::DrawKeyPictures() {
  const ZqGameDisplay::KeyPictureMeasures m = KeyMeasures();
  ShowKeyPicture(KeyPlayerImage, ZqGameDisplay::ShowKeyPlayerImage(p_, m));
  ShowKeyPicture(ExtraKeyPlayerImage, ZqGameDisplay::LoadPanelPlayerPicture(p_, m));
}

void ZQGAMESCREEN::DrawJumpBallPictures() {
  const ZqGameDisplay::KeyPictureMeasures m = KeyMeasures();
  ShowKeyPicture(KeyPlayerImage, ZqGameDisplay::ShowJumpBallPicture(p_, Side::Visitor, m));
  ShowKeyPicture(ExtraKeyPlayerImage, ZqGameDisplay::ShowJumpBallPicture(p_, Side::Home, m));
}

void ZQGAMESCREEN::LoadCourtImage() {
  const ZqGameDisplay::CourtPictureView v = ZqGameDisplay::LoadCourtImage(p_);
  if (!v.Changed) return;
  QPixmap court = LoadStrategyPicture(v.File);
  if (court.isNull()) {
    if (v.Builtin == ZqGameDisplay::BuiltinCourt::None) return;  // no built-in court: the picture stays
    court = PaintedCourt(v.Builtin, CourtImage->size());
  }
  CourtImage->setPixmap(court);
}

void ZQGAMESCREEN::PlaceCourtMarkers() {
  CourtMarkersState& s = p_.courtMarkers;
  const auto measure = [this, &s] {
    s.CourtPicture.Width = Twips(CourtPicture->width());
    s.CourtPicture.Height = Twips(CourtPicture->height());
    s.CourtImage.Left = Twips(CourtImage->x());
    s.CourtImage.Top = Twips(CourtImage->y());
    s.CourtImage.Width = Twips(CourtImage->width());
    s.CourtImage.Height = Twips(CourtImage->height());
  };
  measure();
  // A screen not laid out yet lays itself out during the placement; the markers then take the new sizes.
  ZqGameDisplayCourtPlayers::PlaceCourtMarkers(p_, [this, &measure] {
    CourtLayout();
    measure();
  });
  Court->Draw(s);
  // A glide runs to its end before the placement returns: every step is drawn, and a step that asks for
  // a pause is followed by the pause, the screen taking its pending events meanwhile. A placement asked
  // for during a pause ends this glide and runs its own.
  if (!s.MarkersGliding) return;
  while (s.MarkersGliding) {
    const int pause = ZqGameDisplayCourtPlayers::AdvanceGlide(p_);
    Court->Draw(s);
    if (s.MarkersGliding && pause >= 0) pbpScreen_->Sleep(p_, pause);
  }
  HidePlayBoxBall();
}

void ZQGAMESCREEN::PlaceBallMarker() {
  ZqGameDisplay::PlaceBallMarker(p_);
  Court->Draw(p_.courtMarkers);
}

void ZQGAMESCREEN::CourtMouseMove(const QPoint& at) {
  MouseOverBoxPicture->hide();
  bool offense = false;
  const int slot = Court->MarkerAt(at, offense);
  const bool bench = DeadBallBenchPicture->isVisible();
  if (slot == 0) {
    MouseOverPicture->hide();
    return;
  }
  // A marker that gives no card (an offense marker during a jump ball) leaves a card showing.
  if (!(offense ? gs::Olab_MouseMove(p_, slot, bench) : gs::Dlab_MouseMove(p_, slot))) return;
  if (MouseOverPicture->isVisible()) return;  // a card showing is not rebuilt
  MouseOverPicture->raise();
  const CourtMarkersState& s = p_.courtMarkers;
  gs::MouseOverInput in;
  in.Side = p_.playAids.MouseOverSide.value_or(Side::Visitor);  // set by the move just made
  in.Slot = p_.playAids.MouseOverSlot;
  // A defender's card goes by the label of the slot the matchups gave, not the hovered one.
  const CourtControl& m = offense ? s.Olab[slot] : s.Dlab[in.Slot];
  in.Marker = {m.Left, m.Top, m.Width, m.Height};
  in.OffenseForeColor = s.Olab[1].ForeColor;
  in.OffenseBackColor = s.OlabShape[1].BackColor;
  in.DefenseForeColor = s.Dlab[1].ForeColor;
  in.DefenseBackColor = s.DlabShape[1].BackColor;
  in.CardWidth = in.GridWidth = 4200;
  in.CardHeight = 1500;
  in.GridHeight = 1000;
  in.CourtWidth = Twips(CourtPicture->width());
  in.CourtHeight = Twips(CourtPicture->height());
  in.Left = Twips(MouseOverPicture->x());
  in.Top = Twips(MouseOverPicture->y());
  const gs::MouseOverCard card = gs::DisplayMouseOverPicture(p_, in);
  const QFont font = platform::FixedColumnFont(std::max(card.GridFontSize, 6.0));
  MouseOverPicture->setText(QString::fromStdString(card.Name) + '\n' + QString::fromStdString(card.Rating));
  MouseOverPicture->setFont(font);
  MouseOverPicture->setStyleSheet(Colors(card.ForeColor, card.BackColor));
  Place(MouseOverPicture, {card.Left, card.Top, in.CardWidth, in.CardHeight});
  // The header row takes the name's colours swapped, and so does the grid beyond its cells; the grid
  // lies at the card's foot.
  const double gridTop = in.CardHeight - in.GridHeight;
  MouseOverGridBack->setStyleSheet(Colors(card.BackColor, card.ForeColor));
  Place(MouseOverGridBack, {0, gridTop, in.GridWidth, in.GridHeight});
  QStringList rows;
  for (std::size_t r = 1; r < card.Rows.size(); ++r) rows << QString::fromStdString(card.Rows[r]);
  MouseOverGridHeader->setText(QString::fromStdString(card.Rows[0]));
  MouseOverGridHeader->setStyleSheet(Colors(card.BackColor, card.ForeColor));
  MouseOverGrid->setText(rows.join('\n'));
  MouseOverGrid->setStyleSheet(Colors(card.ForeColor, card.BackColor));
  for (QLabel* row : {MouseOverGridHeader, MouseOverGrid}) row->setFont(font);
  Place(MouseOverGridHeader, {0, gridTop, in.GridWidth, card.GridRowHeight});
  Place(MouseOverGrid, {0, gridTop + card.GridRowHeight, in.GridWidth, 3 * card.GridRowHeight});
  MouseOverPicture->show();
}

void ZQGAMESCREEN::CourtMousePress(const QMouseEvent& mouse) {
  bool offense = false;
  const QPoint at = Court->viewport()->mapFromGlobal(mouse.globalPosition().toPoint());
  const int slot = mouse.button() == Qt::LeftButton ? Court->MarkerAt(at, offense) : 0;
  if (slot == 0) {
    if (gs::CourtImage_MouseDown(mouse.button() == Qt::RightButton))
      MenuBar->actions().front()->menu()->popup(mouse.globalPosition().toPoint());
    return;
  }
  const gs::CardRequest card =
      offense ? gs::Olab_Click(p_, slot, DeadBallBenchPicture->isVisible()) : gs::Dlab_Click(p_, slot);
  OpenCard(card);
}

void ZQGAMESCREEN::OpenCard(const gs::CardRequest& card) {
  if (card.Beep) QApplication::beep();
  if (card.Open && ShowPlayerCard) Modal([this] { ShowPlayerCard(p_, this); });
}

void ZQGAMESCREEN::StatLabelClicked(Side side, int label) {
  if (ScreenDisabled()) return;
  const gs::StatLabelRequest r = gs::StatLabel_Click(p_, side, label);
  if (r.OpenRoster && ShowRosterScreen) Modal([this] { ShowRosterScreen(p_, this); });
  if (r.OpenPlayerCard && ShowPlayerCard) Modal([this] { ShowPlayerCard(p_, this); });
}

void ZQGAMESCREEN::ScoreLabelClicked(Side side) {
  if (ScreenDisabled()) return;
  if (!gs::ScoreLabel_Click(p_, side)) return;
  if (ShowRosterScreen) Modal([this] { ShowRosterScreen(p_, this); });
  // Lineups and rotations may have changed on the roster screen: the whole screen is drawn again.
  if (!closing_) RefreshGameScreen();
}

bool ZQGAMESCREEN::ScreenDisabled() const { return !inputEnabled_ || pbpScreen_->Sleeping(); }

bool ZQGAMESCREEN::PlayInputWaits() const { return p_.courtMarkers.MarkersGliding || ScreenDisabled(); }

// --- the play-by-play -------------------------------------------------------------------------------

void ZQGAMESCREEN::ShowPlayByPlay() {
  ZQshowPBP::ShowPlayByPlay(p_, *pbpScreen_);
  SyncReplayList();  // the row that ends the play
  // A play the computer called for the user shows nothing, and nothing would enable the screen
  // again: only the internet client waits disabled for its host's next play.
  if (!ZQshowPBP::Watched(p_) && !p_.exchange.NetClientSide) SetPlayInputEnabled(true);
  if (::ZqStarPlayer::ShouldOpen(p_)) StarPlayer().ShowModal();
}

std::vector<std::string> ZQGAMESCREEN::PlayByPlayLines() const { return p_.pbp.ReplayList; }

void ZQGAMESCREEN::SetPlayByPlayLines(const std::vector<std::string>& lines) {
  p_.pbp.ReplayList = lines;
  SyncReplayList();
}

void ZQGAMESCREEN::ClearPlayByPlay() {
  p_.pbp.ReplayList.clear();
  ZQshowPBP::ClearBox(p_);
  pbpScreen_->DrawBox(p_);
}

void ZQGAMESCREEN::SyncReplayList() {
  const std::vector<std::string>& lines = p_.pbp.ReplayList;
  const auto shown = static_cast<std::size_t>(ReplayList->count());
  // The list only grows during a game: its new lines are added; any other change rebuilds it.
  bool same = shown <= lines.size();
  if (same && shown > 0)
    same = ReplayList->item(ReplayList->count() - 1)->text().toStdString() == lines[shown - 1];
  if (!same) ReplayList->clear();
  for (std::size_t i = same ? shown : 0; i < lines.size(); ++i)
    ReplayList->addItem(QString::fromStdString(lines[i]));
}

void ZQGAMESCREEN::SetPacingScale(double scale) { pbpScreen_->SetPacingScale(scale); }

void ZQGAMESCREEN::SetPlayInputEnabled(bool enabled) {
  inputEnabled_ = enabled;
  MenuBar->setEnabled(enabled);
}

std::int32_t ZQGAMESCREEN::ScoreLabelColor(Side side, bool back) const {
  const Side s = side == Side::Home ? Side::Home : Side::Visitor;
  return back ? scoreBack_[s] : scoreFore_[s];
}

bool ZQGAMESCREEN::BusyFromModel() const { return p_.session.screen.BusyPointer; }

ZqStarPlayer& ZQGAMESCREEN::StarPlayer() {
  if (starPlayer_ == nullptr) starPlayer_ = new ZqStarPlayer(p_, this);
  return *starPlayer_;
}

// --- commands ---------------------------------------------------------------------------------------

void ZQGAMESCREEN::Act(const std::function<void()>& act) {
  if (ScreenDisabled()) return;
  act();
  if (!closing_) RefreshGameScreen();
}

void ZQGAMESCREEN::Modal(const std::function<void()>& show) {
  show();
  // Back from a modal window the screen is activated again.
  if (!closing_ && isVisible()) Form_Activate();
}

void ZQGAMESCREEN::Gated(int gate, const std::function<void()>& run) {
  switch (static_cast<gs::CommandGate>(gate)) {
    case gs::CommandGate::Beep:
      QApplication::beep();
      return;
    case gs::CommandGate::Nothing:
      return;
    case gs::CommandGate::Run:
      Act(run);
      return;
  }
}

void ZQGAMESCREEN::BoxScoreView() { gs::BoxScoreView(p_); }

void ZQGAMESCREEN::ApplyMenuChoice(int act) {
  const auto a = static_cast<gs::MenuAct>(act);
  if (a == gs::MenuAct::None) return;
  if (a == gs::MenuAct::CourtAndLayout) {
    LoadCourtImage();
    CourtLayout();
  }
  RefreshGameScreen();
}

void ZQGAMESCREEN::HideGameScreen() {
  closing_ = true;
  done(QDialog::Accepted);
  hide();
}

void ZQGAMESCREEN::reject() {
  if (closing_ || gs::Form_QueryUnload(p_)) {
    closing_ = true;
    QDialog::reject();
  }
}

void ZQGAMESCREEN::closeEvent(QCloseEvent* event) {
  if (closing_ || gs::Form_QueryUnload(p_)) {
    closing_ = true;
    QDialog::closeEvent(event);
    return;
  }
  event->ignore();
}

std::vector<QWidget*> ZQGAMESCREEN::MouseOverRegions() const {
  std::vector<QWidget*> regions{ScoreBoardPicture, PlayPicture, PBPPicture, DefenseFrame, CourtImage};
  for (Side s : kSides) regions.push_back(GameGrid[s]->viewport());
  regions.insert(regions.end(), PBPlabel.begin(), PBPlabel.end());
  return regions;
}

bool ZQGAMESCREEN::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MouseOverBoxPicture) {
    if (event->type() != QEvent::MouseButtonPress) return false;
    MouseOverBoxPicture->hide();
    MouseOverPicture->hide();
    return true;
  }
  if (event->type() == QEvent::MouseMove) {
    // The background, the court, the scoreboard, the play box, the play-by-play lines and the box grids
    // hide both panels; the play-by-play box around its lines and the defence box the box score's.
    const bool boxOnly = watched == PBPPicture || watched == DefenseFrame;
    bool region = watched == Form || boxOnly;
    for (QWidget* w : MouseOverRegions()) region = region || watched == w;
    if (region) {
      MouseOverBoxPicture->hide();
      if (!boxOnly) MouseOverPicture->hide();
      return boxOnly;  // not passed on to the play box or the background, which hide both
    }
  }
  if (watched == TIMELabel && event->type() == QEvent::MouseMove) {
    gs::BoxScorePanelView view;
    if (gs::TIMELabel_MouseMove(p_, static_cast<int>(WidthTwips()), static_cast<int>(HeightTwips()),
                                MouseOverBoxPicture->isVisible(), view)) {
      QStringList lines;
      for (const std::string& line : view.Lines) lines << QString::fromStdString(line);
      MouseOverBoxPicture->setText(lines.join('\n'));
      MouseOverBoxPicture->setFont(platform::FixedColumnFont(view.FontSize));
      Place(MouseOverBoxPicture,
            {double(view.Left), double(view.Top), double(view.Width), double(view.Height)});
      MouseOverBoxPicture->show();
      MouseOverBoxPicture->raise();
    }
    return true;  // the scoreboard under the clock would hide the panel again
  }
  if ((watched == PlayerChoiceList || watched == MasterPlayCallList) && event->type() == QEvent::KeyPress) {
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (text.size() != 1 || text.at(0).unicode() > 127) return false;
    KeyPressed(text.at(0).unicode(), watched == PlayerChoiceList);
    return true;
  }
  if (DefenseMatchupList != nullptr && watched == DefenseMatchupList->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (event->type() == QEvent::MouseButtonPress) {
      // The pressed row becomes the list's index; a press beside the rows leaves the index as it was.
      const int row = DefenseMatchupList->row(DefenseMatchupList->itemAt(at));
      gs::DefenseMatchupList_MouseDown(p_, row >= 0 ? row : DefenseMatchupList->currentRow());
    } else {
      // The list's index at the release: its selection followed the drag, wherever the button is let go.
      const int row = DefenseMatchupList->currentRow();
      Act([this, row] { gs::DefenseMatchupList_MouseUp(p_, row); });
    }
    return false;
  }
  for (Side s : kSides) {
    if (watched == ScoreLabel[s] && event->type() == QEvent::MouseButtonPress) {
      ScoreLabelClicked(s);
      return true;
    }
  }
  if (watched == CustomPlayerX && event->type() == QEvent::MouseButtonPress) {
    Act([this] { gs::CustomPlayerX_Click(p_); });
    return true;
  }
  if (watched == DefenseLabel && event->type() == QEvent::MouseButtonPress) {
    if (const std::optional<Side> side = gs::DefenseLabel_Click(p_)) {
      Act([this, side] {
        Modal([this, side] { ZQDEFENSE::ShowForGame(p_, *side, this); });
        if (gs::DefenseWindowClosed(p_)) p_.presentation->SendStrategy(p_);
      });
    }
    return true;
  }
  if (watched == Court->viewport() && event->type() == QEvent::MouseMove) {
    CourtMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    return false;
  }
  if ((watched == CourtImage || watched == Court->viewport()) && event->type() == QEvent::MouseButtonPress) {
    if (!ScreenDisabled()) CourtMousePress(*static_cast<QMouseEvent*>(event));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ui
