#include "league/autoplay/ui/zqautoplay.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QEventLoop>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "base/paths.h"
#include "engine/setup/game_kind.h"
#include "gamescreen/display/game_reports.h"
#include "gamescreen/ui/game_screen_window.h"
#include "league/autoplay/autoplay_activation.h"
#include "league/autoplay/autoplay_options.h"
#include "league/autoplay/autoplay_panels.h"
#include "league/autoplay/autoplay_run.h"
#include "league/autoplay/autoplay_selection.h"
#include "league/autoplay/day_games.h"
#include "league/autoplay/hover_box.h"
#include "league/autoplay/now_playing.h"
#include "league/autoplay/schedule_grid.h"
#include "league/autoplay/standings.h"
#include "league/schedule/played_game_box.h"
#include "league/tools/league_reset.h"
#include "league/ui/zqroster.h"
#include "platform/fixed_font.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/generic_player_picture.h"
#include "platform/qt_conversions.h"
#include "program/presentation.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

using platform::Q;

// Twips to pixels (15 twips a pixel).
int Px(double twips) { return static_cast<int>(twips / 15.0 + (twips >= 0 ? 0.5 : -0.5)); }

// A colour stored as red + 256 x green + 65536 x blue.
QColor Rgb(int c) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

void Colour(QWidget* w, int back, int fore) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, Rgb(back));
  pal.setColor(QPalette::WindowText, Rgb(fore));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// The panel template's geometry, in twips, inside its frame.
constexpr double kFrameLeft = 45, kFrameTop = 45, kFrameWidth = 3930, kFrameHeight = 1455;
constexpr double kOuterWidth = 12705, kOuterHeight = 7710, kScrollWidth = 240;
// The game panels made when the window loads: the template and 200 copies, so that showing a day
// never creates a control.
constexpr int kPanelPool = 201;
// The leader grids in the leaders page, in twips: 1 to 4 down the left column, 5 to 8 down the right,
// each as high as the scoring grid.
constexpr double kLeaderLefts[] = {180, 2700}, kLeaderTops[] = {45, 1575, 3105, 4635};
constexpr double kLeaderWidth = 2310, kLeaderHeight = 1545;
// The leader photos in one row under the grids, in twips.
constexpr double kPhotoLeft = 180, kPhotoPitch = 960, kPhotoTop = 6300, kPhotoWidth = 825,
                 kPhotoHeight = 1140;
// The left column of date, range buttons, lists and calendar, in pixels.
constexpr int kLeftColumnWidth = 220;
// The day grid's heading cells: orange.
const QColor kDayGridHeading(255, 128, 0);
// The panel of the game being played: light yellow.
const QColor kNowPlayingFill(255, 255, 192);

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect px) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  l->setGeometry(px);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, QRect px) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setGeometry(px);
  return b;
}

void ShowPicture(QLabel* image, const std::string& path) {
  QPixmap pixmap;
  if (!path.empty() && pixmap.load(Q(path))) {
    image->setPixmap(pixmap.scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    image->show();
  } else {
    image->clear();
    image->hide();
  }
}

}  // namespace

// --- one game panel --------------------------------------------------------------------------------

AutoPlayGamePanel::AutoPlayGamePanel(int index, QWidget* parent) : QWidget(parent), Index(index) {
  const QString k = "_" + QString::number(index);
  setObjectName("GameShape" + k);
  resize(Px(kFrameWidth), Px(kFrameHeight));
  const double coachLeft = 135, visitorTop = 90, homeTop = 630, coachSize = 285;
  const double boxLeft = coachLeft + 1.15 * coachSize, boxWidth = 2085, boxHeight = 465;
  VisitorLabel = MakeLabel(this, "VisitorLabel" + k, "", QRect(Px(960), Px(90), Px(1140), Px(240)));
  HomeLabel = MakeLabel(this, "HomeLabel" + k, "", QRect(Px(945), Px(630), Px(1110), Px(240)));
  VisitorRecordLabel =
      MakeLabel(this, "VisitorRecordLabel" + k, "", QRect(Px(945), Px(315), Px(1185), Px(195)));
  HomeRecordLabel = MakeLabel(this, "HomeRecordLabel" + k, "", QRect(Px(945), Px(855), Px(1185), Px(195)));
  for (QLabel* l : {VisitorLabel, HomeLabel}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // A caption longer than the label breaks between words, and what does not fit is cut at the
    // label's foot, as the platform's labels do.
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  GamePlayCommand =
      MakeButton(this, "GamePlayCommand" + k, "Play", QRect(Px(3240), Px(180), Px(600), Px(375)));
  GamePlayCommand->setToolTip(" Play This Game Manually. ");
  GameAutoCommand =
      MakeButton(this, "GameAutoCommand" + k, "Auto", QRect(Px(3240), Px(630), Px(600), Px(375)));
  GameAutoCommand->setToolTip(" Quick-Play This Game. ");
  GameBoxCommand = MakeButton(this, "GameBoxCommand" + k, "Box",
                              QRect(Px(3240), Px(index == 0 ? 405 : 495), Px(600), Px(375)));
  VisitorGameCoachCommand = MakeButton(this, "VisitorGameCoachCommand" + k, "C",
                                       QRect(Px(coachLeft), Px(visitorTop), Px(coachSize), Px(coachSize)));
  HomeGameCoachCommand = MakeButton(this, "HomeGameCoachCommand" + k, "H",
                                    QRect(Px(coachLeft), Px(homeTop), Px(coachSize), Px(coachSize)));
  for (QPushButton* b : {VisitorGameCoachCommand, HomeGameCoachCommand})
    b->setToolTip(" Computer\\Human Coach ");
  const double statusWidth = 3750;
  GameLabel = MakeLabel(
      this, "GameLabel" + k, "",
      QRect(Px(kFrameWidth / 2 - statusWidth / 2), Px(homeTop + 1.05 * boxHeight), Px(statusWidth), Px(240)));
  GameLabel->setAlignment(Qt::AlignCenter);
  summaryPlace_ = GameLabel->geometry();
  summaryFont_ = GameLabel->font();
  summaryPalette_ = GameLabel->palette();
  GameShapeVisitorImage =
      MakeLabel(this, "GameShapeVisitorImage" + k, "",
                QRect(Px(boxLeft + boxWidth + 10), Px(visitorTop), Px(boxHeight), Px(boxHeight)));
  GameShapeHomeImage =
      MakeLabel(this, "GameShapeHomeImage" + k, "",
                QRect(Px(boxLeft + boxWidth + 10), Px(homeTop), Px(boxHeight), Px(boxHeight)));
  GameShapeVisitorImage->hide();
  GameShapeHomeImage->hide();
  hide();
}

void AutoPlayGamePanel::Show(const ::ZQAUTOPLAY::GamePanelView& v) {
  fill_ = v.ShapeFillColor;
  border_ = v.ShapeBorderColor;
  borderWidth_ = v.ShapeBorderWidth;
  visitorFill_ = v.Visitor.ShapeFillColor;
  visitorBorder_ = v.Visitor.ShapeBorderColor;
  homeFill_ = v.Home.ShapeFillColor;
  homeBorder_ = v.Home.ShapeBorderColor;
  const auto side = [](const ::ZQAUTOPLAY::PanelSide& s, QLabel* name, QLabel* record, QPushButton* coach,
                       QLabel* logo) {
    name->setText(Q(s.NameText));
    name->setToolTip(Q(s.ToolTip));
    record->setText(Q(s.RecordText));
    for (QLabel* l : {name, record}) {
      QPalette pal = l->palette();
      pal.setColor(QPalette::WindowText, Rgb(s.LabelForeColor));
      l->setPalette(pal);
    }
    coach->setText(Q(s.CoachFlag));
    QFont f = coach->font();
    f.setBold(s.CoachBold);
    coach->setFont(f);
    QPalette pal = coach->palette();
    pal.setColor(QPalette::Button, Rgb(s.CoachBackColor));
    coach->setPalette(pal);
    coach->setEnabled(true);
    ShowPicture(logo, s.LogoPath);
  };
  side(v.Visitor, VisitorLabel, VisitorRecordLabel, VisitorGameCoachCommand, GameShapeVisitorImage);
  side(v.Home, HomeLabel, HomeRecordLabel, HomeGameCoachCommand, GameShapeHomeImage);
  VisitorGameCoachCommand->setEnabled(!v.Played);
  HomeGameCoachCommand->setEnabled(!v.Played);
  GamePlayCommand->setVisible(!v.Played);
  GameAutoCommand->setVisible(!v.Played);
  GameBoxCommand->setVisible(v.Played);
  GamePlayCommand->setEnabled(true);
  GameAutoCommand->setEnabled(true);
  GameBoxCommand->setEnabled(true);
  GameLabel->setGeometry(summaryPlace_);
  GameLabel->setFont(summaryFont_);
  GameLabel->setAutoFillBackground(false);
  GameLabel->setPalette(summaryPalette_);
  GameLabel->setText(Q(v.Summary));
  GameLabel->setVisible(v.SummaryShown);
  NowPlaying = false;
  show();
  update();
}

void AutoPlayGamePanel::ShowNowPlaying() {
  NowPlaying = true;
  QFont f = GameLabel->font();
  f.setBold(true);
  GameLabel->setFont(f);
  QPalette pal = GameLabel->palette();
  pal.setColor(QPalette::Window, kNowPlayingFill);
  pal.setColor(QPalette::WindowText, Qt::black);
  GameLabel->setPalette(pal);
  GameLabel->setAutoFillBackground(true);
  GameLabel->setText("***** Now Playing *****");
  // Centred on the panel, its bottom edge 30 twips above the panel's.
  GameLabel->move(width() / 2 - GameLabel->width() / 2, height() - GameLabel->height() - Px(30));
  GameLabel->show();
  GameLabel->raise();
  GamePlayCommand->hide();
  GameAutoCommand->hide();
  GameBoxCommand->setEnabled(false);
  GameBoxCommand->show();
  update();
}

void AutoPlayGamePanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect frame = rect().adjusted(1, 1, -1, -1);
  painter.setPen(QPen(NowPlaying ? QColor(Qt::black) : Rgb(border_), NowPlaying ? 1 : borderWidth_));
  painter.setBrush(NowPlaying ? kNowPlayingFill : Rgb(fill_));
  painter.drawRect(frame);
  const auto box = [&painter](int top, int fill, int border) {
    painter.setPen(QPen(Rgb(border), 1));
    painter.setBrush(Rgb(fill));
    painter.drawRect(QRect(Px(135 + 1.15 * 285), Px(top), Px(2085), Px(465)));
  };
  box(90, visitorFill_, visitorBorder_);
  box(630, homeFill_, homeBorder_);
}

// --- the driver's calls ---------------------------------------------------------------------------

namespace {

// The leaders page places its grids and photos itself (ZQAUTOPLAY::LayoutLeaders); it asks the side
// tabs for room for its eight grids at the size they prefer, two columns of four, by which the
// window's layout shares out its height.
class LeadersPage : public QWidget {
 public:
  QSize sizeHint() const override {
    const auto* grid = findChild<const platform::FlexGrid*>();
    const QSize g = grid != nullptr ? grid->sizeHint() : QSize();
    return {2 * g.width() + 12, 4 * g.height() + 20};
  }
};

class WindowLink : public AutoPlayWindow {
 public:
  explicit WindowLink(ZQAUTOPLAY& w) : w_(w) {}
  void DisplaySked(Program&) override { w_.DisplaySked(); }
  void DisplayStandings(Program&) override { w_.DisplayStandings(); }
  void ShowGameNowPlaying(Program&, int panel) override { w_.ShowGameNowPlaying(panel); }
  void ShowDate(Program&) override { w_.ShowDate(); }
  void EnablePanelButtons(Program&) override { w_.EnablePanelButtons(); }
  void ShowNowPlayingFrame(Program&, bool visible) override { w_.ShowNowPlayingFrame(visible); }
  bool ShownOnPlayTab(const Program&) const override {
    return w_.isVisible() && w_.SSTab2->currentIndex() == 1;
  }
  void AddPlayLine(Program&, const std::string& line) override {
    w_.PbpList->addItem(QString::fromStdString(line));
  }
  void SelectLastPlayLine(Program&) override { w_.SelectLastPlayLine(); }
  void CheckKeyPlayPause(Program&) override { w_.CheckKeyPlay(); }
  void HideWindow(Program&) override { w_.HideWindow(); }
  void AddHighlight(Program&, const std::string& text) override { w_.AddHighlight(text); }
  void ClearHighlights(Program&) override { w_.ClearHighlights(); }
  bool ShowGameScreen(Program& p) override {
    if (p.autoplay.GameJoined) {
      w_.ShowJoinedGameScreen();
    } else {
      ZQGAMESCREEN::ShowFor(p, &w_);
    }
    return true;
  }
  void ShowBoxScore(Program& p) override { ::ZQGAMESCREEN::BoxScoreView(p); }
  void Activated(Program&) override { w_.Activate(); }
  void ShowBusyPointer(Program&, bool busy) override {
    if (busy) {
      w_.setCursor(Qt::WaitCursor);
    } else {
      w_.unsetCursor();
    }
  }

 private:
  ZQAUTOPLAY& w_;
};

// The presentation of a game played during a driver call: every request goes to the presentation in
// place; in a game without the game screen (fast mode) each play then also goes to the now-playing frame.
class NowPlayingPresentation final : public GamePresentation {
 public:
  NowPlayingPresentation(ZQAUTOPLAY& w, std::unique_ptr<GamePresentation> inner)
      : w_(w), inner_(std::move(inner)) {}
  std::unique_ptr<GamePresentation> Release() { return std::move(inner_); }

  void RefreshGameScreen(Program& p) override { inner_->RefreshGameScreen(p); }
  void ShowPlayByPlay(Program& p) override { inner_->ShowPlayByPlay(p); }
  void PlaceCourtMarkers(Program& p) override { inner_->PlaceCourtMarkers(p); }
  void ShowOffensePlayGrid(Program& p) override { inner_->ShowOffensePlayGrid(p); }
  void PlayCrowdSound(Program& p, int code) override { inner_->PlayCrowdSound(p, code); }
  void SpeakText(Program& p, std::string_view text) override { inner_->SpeakText(p, text); }
  void SendUpdate(Program& p) override { inner_->SendUpdate(p); }
  void HideReplayFrame(Program& p) override { inner_->HideReplayFrame(p); }
  std::vector<std::string> PlayByPlayListLines(const Program& p) const override {
    return inner_->PlayByPlayListLines(p);
  }
  void SetPlayByPlayListLines(Program& p, const std::vector<std::string>& lines) override {
    inner_->SetPlayByPlayListLines(p, lines);
  }
  void ClearPlayByPlay(Program& p) override { inner_->ClearPlayByPlay(p); }
  void RedrawOffenseMarkers(Program& p) override { inner_->RedrawOffenseMarkers(p); }
  void PlaceBallMarker(Program& p) override { inner_->PlaceBallMarker(p); }
  void SendPlayBox(Program& p) override { inner_->SendPlayBox(p); }
  void FocusPlayList(Program& p) override { inner_->FocusPlayList(p); }
  void SendGameDone(Program& p) override { inner_->SendGameDone(p); }
  void UpdateScoreboard(Program& p) override { inner_->UpdateScoreboard(p); }
  void FillGameGrid(Program& p) override { inner_->FillGameGrid(p); }
  void ShowGameDoneWindow(Program& p) override { inner_->ShowGameDoneWindow(p); }
  void LoadCourtImage(Program& p) override { inner_->LoadCourtImage(p); }
  void HideGameScreen(Program& p) override { inner_->HideGameScreen(p); }
  bool GameScreenVisible(const Program& p) const override { return inner_->GameScreenVisible(p); }
  bool PictureLoads(const Program& p, const std::string& file) const override {
    return inner_->PictureLoads(p, file);
  }
  void RepaintPlayButtons(Program& p) override { inner_->RepaintPlayButtons(p); }
  // What a head-to-head game sends goes to the peer: the game start's lineups among it, chosen before
  // the game screen takes over.
  void SendPlayCall(Program& p) override { inner_->SendPlayCall(p); }
  void SendStrategy(Program& p) override { inner_->SendStrategy(p); }
  void SendLineup(Program& p) override { inner_->SendLineup(p); }
  void SendClientLineup(Program& p) override { inner_->SendClientLineup(p); }
  void SendChat(Program& p, const std::string& message) override { inner_->SendChat(p, message); }
  void EnableGameScreen(Program& p) override { inner_->EnableGameScreen(p); }
  void ShowBenchScreen(Program& p) override { inner_->ShowBenchScreen(p); }
  void PlayEffectSound(Program& p, int event) override { inner_->PlayEffectSound(p, event); }
  void StopMediaPlayers(Program& p) override { inner_->StopMediaPlayers(p); }
  std::string ComposeLineupIntro(Program& p) override { return inner_->ComposeLineupIntro(p); }

 private:
  ZQAUTOPLAY& w_;
  std::unique_ptr<GamePresentation> inner_;
};

}  // namespace

// A driver call from the window (a step, with the game it plays): the now-playing presentation is in
// place for its length, and the depth tells the handlers that a step is on the stack.
class ZQAUTOPLAY::DriverCall {
 public:
  explicit DriverCall(ZQAUTOPLAY& w) : w_(w) {
    if (w_.driverDepth_++ > 0) return;
    auto wrapper = std::make_unique<NowPlayingPresentation>(w_, std::move(w_.p_.presentation));
    w_.p_.presentation = std::move(wrapper);
  }
  ~DriverCall() {
    if (--w_.driverDepth_ > 0) return;
    auto* wrapper = dynamic_cast<NowPlayingPresentation*>(w_.p_.presentation.get());
    if (wrapper != nullptr) w_.p_.presentation = wrapper->Release();
  }
  DriverCall(const DriverCall&) = delete;
  DriverCall& operator=(const DriverCall&) = delete;

 private:
  ZQAUTOPLAY& w_;
};

// --- the window ------------------------------------------------------------------------------------

ZQAUTOPLAY::ZQAUTOPLAY(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZQAUTOPLAY");
  setWindowTitle("Veltro! Ruduvadodu Scheduled Games");
  setFont(QFont("Arial", 8));
  resize(Px(21840), Px(11385) + 22);
  SetWindowTexture(*this, p_);
  BuildControls();
  TakeOwnerIcon(*this);
  TakeLeaderPicture();
  setMouseTracking(true);
  previousWindow_ = std::move(p_.autoplay.Window);
  p_.autoplay.Window = std::make_unique<WindowLink>(*this);
  // The speed of computer games as the settings hold it; the choice is stored back as the option's click.
  (p_.settings.QXsetup.WatchComputerGames == 0 ? InstantOption : RegularOption)->click();
  // The range lists until the first date change, and the calendar on 1 April of team 1's season year.
  for (const char* item : {"Play Entire Day", "Play Entire Month", "Play Entire Season"})
    SelectList->addItem(item);
  for (const char* item : {"Deselect Entire Day", "Deselect Entire Month", "Deselect Entire Season"})
    UnselectList->addItem(item);
  const QDate april(p_.league.Teams.size() > 1 ? p_.league.Teams[1].SeasonYear : 0, 4, 1);
  // Kept (a): a season year the calendar cannot show (0, before its first year) would stop the window
  // from opening; the calendar then stays where it is.
  if (april.isValid() && april >= MonthView->minimumDate() && april <= MonthView->maximumDate())
    MonthView->setSelectedDate(april);
}

// The panel area takes the picture the main window's leaders panel holds at this moment.
void ZQAUTOPLAY::TakeLeaderPicture() {
  const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  const QWidget* leader = owner != nullptr ? owner->findChild<QWidget*>("LeaderPicture") : nullptr;
  if (leader == nullptr) return;
  QString style = leader->styleSheet();
  if (!style.isEmpty()) {
    AutoplayInsidePicture->setAttribute(Qt::WA_StyledBackground);
    AutoplayInsidePicture->setStyleSheet(
        style.replace("#" + leader->objectName(), "#" + AutoplayInsidePicture->objectName()));
  } else if (leader->autoFillBackground()) {
    QPalette pal = AutoplayInsidePicture->palette();
    pal.setBrush(QPalette::Window, leader->palette().brush(QPalette::Window));
    AutoplayInsidePicture->setPalette(pal);
    AutoplayInsidePicture->setAutoFillBackground(true);
  }
}

ZQAUTOPLAY::~ZQAUTOPLAY() {
  Timer1->stop();
  NowPlayingTimer->stop();
  ::ZQAUTOPLAY::Form_Unload(p_);
  p_.autoplay.Window = previousWindow_ ? std::move(previousWindow_) : std::make_unique<AutoPlayWindow>();
}

void ZQAUTOPLAY::BuildControls() {
  MenuBar = new QMenuBar(this);
  MenuBar->setObjectName("MenuBar");
  QMenu* tools = MenuBar->addMenu("Tools");
  tools->setObjectName("ToolsMenu");
  SetAAllCoachesComputerMenu = tools->addAction("Set All Coaches To Computer");
  SetAAllCoachesComputerMenu->setObjectName("SetAAllCoachesComputerMenu");
  connect(SetAAllCoachesComputerMenu, &QAction::triggered, this,
          [this] { ::ZQAUTOPLAY::SetAllCoaches(p_, false); });
  SetAllCoachesHumanMenu = tools->addAction("Set All Coaches To Human");
  SetAllCoachesHumanMenu->setObjectName("SetAllCoachesHumanMenu");
  connect(SetAllCoachesHumanMenu, &QAction::triggered, this,
          [this] { ::ZQAUTOPLAY::SetAllCoaches(p_, true); });

  // The window's three columns: the date, range buttons, lists and calendar on the left at their
  // designed places; the panels above the schedule grid in the middle; the standings options and the
  // side tabs on the right. The middle and right columns grow with the window; the standings lie under
  // the columns.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->setMenuBar(MenuBar);
  QWidget* body = new QWidget(this);
  body->setObjectName("Body");
  outer->addWidget(body);
  auto* columns = new QHBoxLayout(body);
  columns->setContentsMargins(6, 2, 6, 6);
  columns->setSpacing(8);
  QWidget* left = new QWidget(body);
  left->setObjectName("LeftColumn");
  left->setFixedWidth(kLeftColumnWidth);
  left->setMinimumHeight(722);
  columns->addWidget(left, 0, Qt::AlignTop);
  auto* middle = new QVBoxLayout;
  middle->setSpacing(4);
  columns->addLayout(middle, 1);
  auto* right = new QVBoxLayout;
  right->setSpacing(2);
  columns->addLayout(right, 1);
  for (QWidget* background : {static_cast<QWidget*>(body), left}) {
    background->setMouseTracking(true);
    background->installEventFilter(this);
    backgrounds_.push_back(background);
  }

  // Left column: date, range buttons, lists, calendar, speed.
  LeagueNameLabel = MakeLabel(left, "LeagueNameLabel", "", QRect(0, 2, 220, 18));
  QFont bold = LeagueNameLabel->font();
  bold.setBold(true);
  LeagueNameLabel->setFont(bold);
  DatePicture = new QFrame(left);
  DatePicture->setObjectName("DatePicture");
  DatePicture->setGeometry(0, 20, 220, 20);
  DateLabel = MakeLabel(DatePicture, "DateLabel", "Today", QRect(0, 0, 220, 20));
  DateLabel->setFont(bold);
  SeasonCompleteLabel = MakeLabel(left, "SeasonCompleteLabel", "Season Complete", QRect(0, 40, 120, 18));
  Colour(SeasonCompleteLabel, 255, 0xFFFFFF);
  SeasonCompleteLabel->hide();
  NotAvailableLabel = MakeLabel(left, "NotAvailableLabel", "  No Games Selected  ", QRect(120, 40, 100, 18));
  NotAvailableLabel->hide();
  Frame1 = new QGroupBox(left);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(0, 58, 220, 128);
  Frame1->setMouseTracking(true);
  Frame1->installEventFilter(this);
  PlayDayCommand.assign(5, nullptr);
  const char* captions[] = {"", "Play Day", "Play Through", "Play Month", "Play All Games"};
  for (int i = 1; i <= 4; ++i) {
    PlayDayCommand[static_cast<std::size_t>(i)] = MakeButton(
        Frame1, "PlayDayCommand_" + QString::number(i), captions[i], QRect(6, 8 + (i - 1) * 29, 206, 26));
    connect(PlayDayCommand[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { PlayDayCommand_Click(i); });
  }
  PauseCommand = MakeButton(left, "PauseCommand", "Pause", QRect(0, 190, 106, 26));
  connect(PauseCommand, &QPushButton::clicked, this, &ZQAUTOPLAY::PauseCommand_Click);
  Command1 = MakeButton(left, "Command1", "Cancel", QRect(114, 190, 106, 26));
  connect(Command1, &QPushButton::clicked, this, &ZQAUTOPLAY::Command1_Click);
  ProgressLabel = MakeLabel(left, "ProgressLabel", "", QRect(0, 218, 220, 32));
  ProgressLabel->setWordWrap(true);
  MakeLabel(left, "Label2", "Select All Games For:", QRect(0, 252, 220, 16));
  SelectList = new QListWidget(left);
  SelectList->setObjectName("SelectList");
  SelectList->setGeometry(0, 268, 220, 62);
  connect(SelectList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ::ZQAUTOPLAY::SelectList_Click(p_, SelectList->row(item)); });
  MakeLabel(left, "Label3", "Deselect All Games For:", QRect(0, 332, 220, 16));
  UnselectList = new QListWidget(left);
  UnselectList->setObjectName("UnselectList");
  UnselectList->setGeometry(0, 348, 220, 50);
  connect(UnselectList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ::ZQAUTOPLAY::UnselectList_Click(p_, UnselectList->row(item)); });
  SelectTeamList = new QListWidget(left);
  SelectTeamList->setObjectName("SelectTeamList");
  SelectTeamList->setGeometry(0, 402, 108, 96);
  connect(SelectTeamList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    ::ZQAUTOPLAY::SelectTeamList_Click(p_, SelectTeamList->row(item));
  });
  UnselectTeamList = new QListWidget(left);
  UnselectTeamList->setObjectName("UnselectTeamList");
  UnselectTeamList->setGeometry(112, 402, 108, 96);
  connect(UnselectTeamList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    ::ZQAUTOPLAY::UnselectTeamList_Click(p_, UnselectTeamList->row(item));
  });
  MonthView = new QCalendarWidget(left);
  MonthView->setObjectName("MonthView");
  MonthView->setGeometry(0, 502, 220, 170);
  MonthView->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  connect(MonthView, &QCalendarWidget::clicked, this, &ZQAUTOPLAY::MonthView_DateClick);
  connect(MonthView, &QCalendarWidget::selectionChanged, this, &ZQAUTOPLAY::MonthView_SelChange);
  Frame4 = new QGroupBox("Comp vs Comp Speed", left);
  Frame4->setObjectName("Frame4");
  Frame4->setGeometry(0, 676, 220, 44);
  InstantOption = new QRadioButton("Instant", Frame4);
  InstantOption->setObjectName("InstantOption");
  InstantOption->setGeometry(8, 18, 90, 20);
  RegularOption = new QRadioButton("Regular", Frame4);
  RegularOption->setObjectName("RegularOption");
  RegularOption->setGeometry(110, 18, 90, 20);
  connect(InstantOption, &QRadioButton::clicked, this,
          [this] { ::ZQAUTOPLAY::SetComputerGameSpeed(p_, false); });
  connect(RegularOption, &QRadioButton::clicked, this,
          [this] { ::ZQAUTOPLAY::SetComputerGameSpeed(p_, true); });

  BuildBulkFrame(left);

  // The panel area: as wide as three panels in a row at least, taller as the window grows.
  AutoplayOutsidePicture = new QWidget(body);
  AutoplayOutsidePicture->setObjectName("AutoplayOutsidePicture");
  AutoplayOutsidePicture->setMinimumSize(Px(kOuterWidth), Px(kOuterHeight) / 2);
  AutoplayOutsidePicture->installEventFilter(this);
  AutoPlayScroll = new QScrollBar(Qt::Vertical, AutoplayOutsidePicture);
  AutoPlayScroll->setObjectName("AutoPlayScroll");
  AutoPlayScroll->setRange(0, 1);
  AutoPlayScroll->setPageStep(1);
  connect(AutoPlayScroll, &QScrollBar::valueChanged, this, &ZQAUTOPLAY::AutoPlayScroll_Change);
  AutoplayInsidePicture = new QWidget(AutoplayOutsidePicture);
  AutoplayInsidePicture->setObjectName("AutoplayInsidePicture");
  AutoplayInsidePicture->setMouseTracking(true);
  AutoplayInsidePicture->installEventFilter(this);
  AutoplayInsidePicture->setGeometry(0, 0, Px(kOuterWidth - kScrollWidth), Px(9999999));
  middle->addWidget(AutoplayOutsidePicture, static_cast<int>(kOuterHeight));
  EnsurePanels(kPanelPool);

  // The schedule grid under the panels.
  Grid = new platform::FlexGrid(body);
  Grid->setObjectName("Grid");
  Grid->setMinimumHeight(120);
  Grid->SetCols(::ZQAUTOPLAY::kDayGridColumns);
  Grid->SetRows(1);
  Grid->SetFixedRows(1);
  Grid->SetFixedColors(kDayGridHeading, Qt::black);
  connect(Grid, &platform::FlexGrid::CellPressed, this, &ZQAUTOPLAY::Grid_Click);
  Grid->installEventFilter(this);
  Grid->horizontalHeader()->setMinimumSectionSize(1);  // the narrow coach-flag columns keep their share
  middle->addWidget(Grid, static_cast<int>(11385 - 45 - kOuterHeight));

  // Right column: standings options, standings, side tabs.
  StandingsFrame = new QGroupBox("Record", body);
  StandingsFrame->setObjectName("StandingsFrame");
  StandingsOption = {new QRadioButton("Total Record", StandingsFrame),
                     new QRadioButton("Conference", StandingsFrame)};
  auto* record = new QHBoxLayout(StandingsFrame);
  for (int i = 0; i < 2; ++i) {
    QRadioButton* o = StandingsOption[static_cast<std::size_t>(i)];
    o->setObjectName("StandingsOption_" + QString::number(i));
    record->addWidget(o);
    connect(o, &QRadioButton::clicked, this, [this, i] { ::ZQAUTOPLAY::StandingsOption_Click(p_, i == 1); });
  }
  TickerCheck = new QCheckBox("Ticker (Hide Scores)", body);
  TickerCheck->setObjectName("TickerCheck");
  connect(TickerCheck, &QCheckBox::toggled, this,
          [this](bool on) { ::ZQAUTOPLAY::TickerCheck_Click(p_, on, false); });
  auto* options = new QHBoxLayout;
  options->addWidget(StandingsFrame);
  options->addWidget(TickerCheck);
  options->addStretch(1);
  right->addLayout(options);
  SSTab1 = new QTabBar(this);
  SSTab1->setObjectName("SSTab1");
  for (const char* t : {"Divisions 1-6", "Divisions 7-12", "Divisions 13-18", "Divisions 19-24",
                        "Divisions 25-30", "Divisions 31-36"})
    SSTab1->addTab(t);
  platform::CompactTabs(*SSTab1);
  SSTab1->setExpanding(false);
  SSTab1->setUsesScrollButtons(true);
  connect(SSTab1, &QTabBar::currentChanged, this, [this] { DisplayStandings(); });
  StandingsGrid = new platform::FlexGrid(this);
  StandingsGrid->setObjectName("StandingsGrid");
  StandingsGrid->setMinimumHeight(160);
  StandingsGrid->SetRows(::ZQAUTOPLAY::kStandingsRows);
  StandingsGrid->SetCols(::ZQAUTOPLAY::kStandingsColumns);
  StandingsGrid->SetFixedRows(1);
  int standingsTwips = 0;
  for (int c = 0; c < ::ZQAUTOPLAY::kStandingsColumns; ++c) {
    const int width = ::ZQAUTOPLAY::kStandingsGroupWidths[static_cast<std::size_t>(c % 4)];
    StandingsGrid->SetColWidthTwips(c, width);
    standingsTwips += width;
  }
  // The standings under the columns: the tabs over the grid, as wide as the grid's columns, centred in
  // the window.
  const int standingsWidth = Px(standingsTwips) + 2 * StandingsGrid->frameWidth() +
                             StandingsGrid->verticalScrollBar()->sizeHint().width();
  SSTab1->setFixedWidth(standingsWidth);
  StandingsGrid->setFixedWidth(standingsWidth);
  auto* standings = new QVBoxLayout;
  standings->setContentsMargins(0, 0, 0, 6);
  standings->setSpacing(0);
  standings->addWidget(SSTab1);
  standings->addWidget(StandingsGrid);
  auto* band = new QHBoxLayout;
  band->addStretch(1);
  band->addLayout(standings);
  band->addStretch(1);
  outer->addLayout(band);

  SSTab2 = new QTabWidget(body);
  SSTab2->setObjectName("SSTab2");
  right->addWidget(SSTab2, 390);
  auto* leaders = new LeadersPage;
  leaders->setObjectName("LeadersPage");
  leaders->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  LeaderGrid.assign(::ZQAUTOPLAY::kLeaderGrids + 1, nullptr);
  for (int k = 1; k <= ::ZQAUTOPLAY::kLeaderGrids; ++k) {
    auto* g = new platform::FlexGrid(leaders);
    g->setObjectName("LeaderGrid" + QString::number(k));
    g->SetRows(::ZQAUTOPLAY::kLeaderRows);
    g->SetCols(3);
    g->SetFixedRows(1);
    // Headings in the day grid's heading colour with black text, the other cells white.
    QPalette white = g->palette();
    white.setColor(QPalette::Base, Qt::white);
    g->setPalette(white);
    g->SetFixedColors(kDayGridHeading, Qt::black);
    // All in the typeface of grid 1, each at its designed size: 8.25 points for the scoring and
    // assists grids, 9.75 for the others.
    QFont font("Arial");
    font.setPointSizeF(k == 1 || k == 3 ? 8.25 : 9.75);
    g->setFont(font);
    // Its rows and columns follow its own size, which it takes from the window's (LayoutLeaders).
    g->verticalHeader()->setMinimumSectionSize(1);
    g->viewport()->installEventFilter(this);
    // Kept (e): the heading runs on over the heading row's two empty cells, where column 0 alone would
    // cut the widest ("Three Point%") by a pixel with this machine's face for Arial.
    g->setSpan(0, 0, 1, 3);
    LeaderGrid[static_cast<std::size_t>(k)] = g;
  }
  LeaderImage.assign(6, nullptr);
  const char* images[] = {"",
                          "ScoringLeaderImage",
                          "ReboundingLeaderImage",
                          "AssistsLeaderImage",
                          "StealsLeaderImage",
                          "BlocksLeaderImage"};
  for (int k = 1; k <= 5; ++k) {
    QLabel* image = MakeLabel(leaders, images[k], "", QRect(0, 0, Px(kPhotoWidth), Px(kPhotoHeight)));
    image->setFixedSize(Px(kPhotoWidth), Px(kPhotoHeight));
    image->hide();
    LeaderImage[static_cast<std::size_t>(k)] = image;
  }
  LayoutLeaders();
  SSTab2->addTab(leaders, "Leaders");
  auto* live = new QWidget;
  live->setObjectName("LivePage");
  BuildNowPlayingFrame(live);
  SSTab2->addTab(live, "Live");
  auto* highlights = new QWidget;
  highlights->setObjectName("HighlightsPage");
  auto* highlightLayout = new QVBoxLayout(highlights);
  highlightLayout->setContentsMargins(4, 4, 4, 4);
  HighlightGrid = new QListWidget(highlights);
  HighlightGrid->setObjectName("HighlightGrid");
  HighlightGrid->setUniformItemSizes(true);  // up to 10,000 one-line entries
  highlightLayout->addWidget(HighlightGrid);
  SSTab2->addTab(highlights, "Highlights");
  SSTab2->tabBar()->installEventFilter(this);
  connect(SSTab2->tabBar(), &QTabBar::tabBarClicked, this,
          [this](int tab) { ::ZQAUTOPLAY::RememberSideTab(p_, tab); });

  BuildHoverBox();

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(1);
  connect(Timer1, &QTimer::timeout, this, &ZQAUTOPLAY::Timer1_Timer);
  NowPlayingTimer = new QTimer(this);
  NowPlayingTimer->setObjectName("NowPlayingTimer");
  NowPlayingTimer->setInterval(1000);
  connect(NowPlayingTimer, &QTimer::timeout, this, &ZQAUTOPLAY::NowPlayingTimer_Timer);
}

void ZQAUTOPLAY::BuildNowPlayingFrame(QWidget* page) {
  // The frame fills the Live tab: the small scoreboard on top, the play-by-play list taking the height
  // the tab gives, the six buttons in two rows under it, each row as wide as the tab.
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(4, 4, 4, 4);
  NowPlayingFrame = new QGroupBox("Now Playing", page);
  NowPlayingFrame->setObjectName("NowPlayingFrame");
  pageLayout->addWidget(NowPlayingFrame);
  auto* frameLayout = new QVBoxLayout(NowPlayingFrame);
  frameLayout->setContentsMargins(6, 6, 6, 6);
  frameLayout->setSpacing(4);
  auto* board = new QGridLayout;
  board->setHorizontalSpacing(4);
  TeamLabel.assign(3, nullptr);
  ScoreLabel.assign(3, nullptr);
  TeamImage.assign(3, nullptr);
  for (int s = 1; s <= 2; ++s) {
    const QString n = QString::number(s);
    QLabel* image = MakeLabel(NowPlayingFrame, "TeamImage" + n, "", QRect(0, 0, 26, 26));
    image->setFixedSize(26, 26);
    image->hide();
    // A hidden logo keeps its place.
    QSizePolicy keep = image->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    image->setSizePolicy(keep);
    QLabel* team = MakeLabel(NowPlayingFrame, "TeamLabel" + n, "", QRect(0, 0, 190, 26));
    team->setMinimumSize(60, 26);
    team->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QLabel* score = MakeLabel(NowPlayingFrame, "ScoreLabel" + n, "", QRect(0, 0, 50, 26));
    score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Three digits and the blank after them.
    score->setFixedSize(score->fontMetrics().horizontalAdvance("888 ") + 8, 26);
    board->addWidget(image, s - 1, 0);
    board->addItem(new QSpacerItem(16, 1, QSizePolicy::Fixed), s - 1, 1);  // the possession marker
    board->addWidget(team, s - 1, 2);
    board->addWidget(score, s - 1, 3);
    TeamImage[static_cast<std::size_t>(s)] = image;
    TeamLabel[static_cast<std::size_t>(s)] = team;
    ScoreLabel[static_cast<std::size_t>(s)] = score;
  }
  board->setColumnStretch(2, 1);
  QuarterLabel = MakeLabel(NowPlayingFrame, "QuarterLabel", "", QRect(0, 0, 40, 26));
  ClockLabel = MakeLabel(NowPlayingFrame, "ClockLabel", "", QRect(0, 0, 60, 26));
  ClockLabel->setMinimumWidth(ClockLabel->fontMetrics().horizontalAdvance("88:88.8") + 4);
  NowPlayingTimerLabel = MakeLabel(NowPlayingFrame, "NowPlayingTimerLabel", "0", QRect(0, 0, 40, 26));
  NowPlayingTimerLabel->setMinimumWidth(NowPlayingTimerLabel->fontMetrics().horizontalAdvance(":88") + 4);
  NowPlayingTimerLabel->hide();
  board->addWidget(QuarterLabel, 0, 4);
  board->addWidget(ClockLabel, 1, 4);
  board->addWidget(NowPlayingTimerLabel, 1, 5);
  frameLayout->addLayout(board);
  // The marker stands beside the team on offense, outside the layout (the frame refresh moves it).
  ScoreboardZQ = MakeLabel(NowPlayingFrame, "ScoreboardZQ", "\u25B6", QRect(44, 28, 14, 14));
  PbpList = new QListWidget(NowPlayingFrame);
  PbpList->setObjectName("PbpList");
  PbpList->setMinimumHeight(60);
  // Every line is one line of text: the list lays them out by one line's size instead of measuring each
  // line again at every play.
  PbpList->setUniformItemSizes(true);
  PbpList->setAutoScroll(false);  // the selected last row is scrolled to once per pass of the event loop
  frameLayout->addWidget(PbpList, 1);
  const std::pair<QPushButton**, const char*> buttons[] = {
      {&ExitCommand, "Exit"}, {&NextPlayCommand, "Next"}, {&FinishGameCommand, "Finish"},
      {&BoxCommand, "Box"},   {&JoinGameCommand, "Join"}, {&ContinueCommand, "Continue"}};
  auto* buttonRows = new QGridLayout;
  buttonRows->setSpacing(4);
  int place = 0;
  for (const auto& [button, caption] : buttons) {
    const QString name = QString(caption) == "Next"     ? "NextPlayCommand"
                         : QString(caption) == "Finish" ? "FinishGameCommand"
                         : QString(caption) == "Join"   ? "JoinGameCommand"
                                                        : QString(caption) + "Command";
    *button = MakeButton(NowPlayingFrame, name, caption, QRect(0, 0, 64, 26));
    (*button)->setMinimumHeight(26);
    (*button)->setEnabled(false);
    buttonRows->addWidget(*button, place / 3, place % 3);
    ++place;
  }
  frameLayout->addLayout(buttonRows);
  NextPlayCommand->setToolTip(" Move  Forward to next play. ");
  BoxCommand->setToolTip(" View Boxscore. ");
  connect(ContinueCommand, &QPushButton::clicked, this, [this] {
    ::ZQAUTOPLAY::ContinueCommand_Click(p_);
    ReleaseHold();
  });
  connect(NextPlayCommand, &QPushButton::clicked, this, [this] {
    ::ZQAUTOPLAY::NextPlayCommand_Click(p_);
    ReleaseHold();
  });
  connect(FinishGameCommand, &QPushButton::clicked, this, [this] {
    ::ZQAUTOPLAY::FinishGameCommand_Click(p_);
    ReleaseHold();
  });
  connect(BoxCommand, &QPushButton::clicked, this, [this] { ::ZQAUTOPLAY::BoxCommand_Click(p_); });
  connect(ExitCommand, &QPushButton::clicked, this, &ZQAUTOPLAY::ExitCommand_Click);
  // Join hands the game to the game screen once the hold is released; on a game already over it beeps.
  connect(JoinGameCommand, &QPushButton::clicked, this, [this] {
    if (::ZQAUTOPLAY::JoinGameCommand_Click(p_)) ReleaseHold();
  });
  NowPlayingFrame->hide();
}

void ZQAUTOPLAY::BuildHoverBox() {
  MouseBox = new QFrame(this);
  MouseBox->setObjectName("MouseBox");
  MouseBox->setFrameShape(QFrame::Box);
  MouseBox->setGeometry(Px(3510) + 60, 60, Px(5145) + 16, 80 + 30 * 16);
  Colour(MouseBox, 0xFFFFFF, 0);
  MouseImage = {nullptr, MakeLabel(MouseBox, "MouseImage1", "", QRect(4, 4, 30, 30)),
                MakeLabel(MouseBox, "MouseImage2", "", QRect(4, 38, 30, 30))};
  MouseVisitorLabel = MakeLabel(MouseBox, "MouseVisitorLabel", "", QRect(38, 4, 200, 16));
  MouseVisitorRecord = MakeLabel(MouseBox, "MouseVisitorRecord", "", QRect(38, 20, 200, 14));
  MouseHomeLabel = MakeLabel(MouseBox, "MouseHomeLabel", "", QRect(38, 38, 200, 16));
  MouseHomeRecord = MakeLabel(MouseBox, "MouseHomeRecord", "", QRect(38, 54, 200, 14));
  MouseBoxX = MakeLabel(MouseBox, "MouseBoxX", " X", QRect(MouseBox->width() - 24, 2, 20, 16));
  MouseBoxX->installEventFilter(this);
  const QFont fixed = platform::FixedColumnFont(8);
  GameBoxStatLabel.assign(::ZQAUTOPLAY::kHoverBoxLines + 1, nullptr);
  for (int i = 1; i <= ::ZQAUTOPLAY::kHoverBoxLines; ++i) {
    QLabel* l = MakeLabel(MouseBox, "GameBoxStatLabel" + QString::number(i), "",
                          QRect(4, 72 + (i - 1) * 16, Px(5145), 16));
    l->setFont(fixed);
    GameBoxStatLabel[static_cast<std::size_t>(i)] = l;
  }
  MouseBox->hide();
}

AutoPlayGamePanel* ZQAUTOPLAY::Panel(int index) const {
  return index >= 0 && index < static_cast<int>(panels_.size()) ? panels_[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

// The pool grows to the day's games and never shrinks; a panel's place follows the rows of three.
void ZQAUTOPLAY::EnsurePanels(int count) {
  if (count <= static_cast<int>(panels_.size())) return;
  const auto places = ::ZQAUTOPLAY::PanelPlaces(kOuterWidth, kScrollWidth, kFrameLeft, kFrameTop, kFrameWidth,
                                                kFrameHeight, count);
  for (int k = static_cast<int>(panels_.size()); k < count; ++k) {
    auto* panel = new AutoPlayGamePanel(k, AutoplayInsidePicture);
    const auto& place = places[static_cast<std::size_t>(k)];
    panel->move(Px(place.left), Px(place.top));
    connect(panel->GameAutoCommand, &QPushButton::clicked, this,
            [this, k] { GameAutoCommand_Click(k, false); });
    connect(panel->GamePlayCommand, &QPushButton::clicked, this,
            [this, k] { GameAutoCommand_Click(k, true); });
    connect(panel->VisitorGameCoachCommand, &QPushButton::clicked, this,
            [this, k] { GameCoachCommand_Click(k, Side::Visitor); });
    connect(panel->HomeGameCoachCommand, &QPushButton::clicked, this,
            [this, k] { GameCoachCommand_Click(k, Side::Home); });
    connect(panel->GameBoxCommand, &QPushButton::clicked, this, [this, k] { GameBoxCommand_Click(k); });
    panel->GameBoxCommand->installEventFilter(this);
    panel->GameBoxCommand->setMouseTracking(true);
    panel->setMouseTracking(true);
    panels_.push_back(panel);
  }
}

// --- the bulk replay test ------------------------------------------------------------------------------

void ZQAUTOPLAY::BuildBulkFrame(QWidget* column) {
  AltLCommand = MakeButton(column, "AltLCommand", "Alt&L", QRect(Px(-99999), Px(-99999), 60, 24));
  connect(AltLCommand, &QPushButton::clicked, this, &ZQAUTOPLAY::AltLCommand_Click);
  BulkFrame = new QGroupBox("Bulk Testing", column);
  BulkFrame->setObjectName("BulkFrame");
  BulkFrame->setGeometry(0, 560, 220, 110);
  BulkFrame->hide();
  BulkList = new QComboBox(BulkFrame);
  BulkList->setObjectName("BulkList");
  BulkList->setGeometry(8, 20, 110, 24);
  for (int n = 1; n <= 99; ++n) BulkList->addItem(QString::number(n) + " Seasons");
  BulkList->setCurrentIndex(0);
  BulkRunCommand = MakeButton(BulkFrame, "BulkRunCommand", "Bulk Run!", QRect(124, 20, 88, 24));
  connect(BulkRunCommand, &QPushButton::clicked, this, &ZQAUTOPLAY::BulkRunCommand_Click);
  BulkCompletedLabel = MakeLabel(BulkFrame, "BulkCompletedLabel", "Bulk Completed: ", QRect(8, 48, 180, 18));
  MakeLabel(BulkFrame, "Label1",
            Q(base::JoinPath(p_.folders.LeagueFolder, ::ZQAUTOPLAY::kBulkReplayFileName)),
            QRect(8, 68, 204, 36))
      ->setWordWrap(true);
  BulkXLabel = MakeButton(BulkFrame, "BulkXLabel", "X", QRect(194, 2, 20, 18));
  BulkXLabel->setFlat(true);
  connect(BulkXLabel, &QPushButton::clicked, BulkFrame, &QWidget::hide);
}

// Alt+L opens the frame, in a build that carries the tool; with the frame open it only beeps.
void ZQAUTOPLAY::AltLCommand_Click() {
  if (BulkFrame->isVisible()) {
    QApplication::beep();
    return;
  }
  if (!::ZQAUTOPLAY::BulkTestAvailable()) return;
  BulkFrame->show();
  BulkFrame->raise();
  BulkRunCommand->setEnabled(true);
  BulkList->setEnabled(true);
}

// A bulk run: each replay starts from the league reset to a fresh season (statistics zeroed, injuries
// healed, players' original active status, nothing added to the encyclopedia).
void ZQAUTOPLAY::BulkRunCommand_Click() {
  const int replays = BulkList->currentIndex() + 1;
  const std::string question = ::ZQAUTOPLAY::BulkRunQuestion(replays);
  if (!p_.prompts->AskYesNo(question, question)) return;
  BulkRunCommand->setEnabled(false);
  BulkList->setEnabled(false);
  BulkCompletedLabel->setText(Q(::ZQAUTOPLAY::BulkCompletedText(0)));
  ::ZQLEAGUETOOLS::ResetChoices choices;
  choices.ZeroStatistics = true;
  choices.ResetInjuries = true;
  choices.RestoreActiveStatus = true;
  ::ZQAUTOPLAY::BulkRun(
      p_, replays, bulkTotals_,
      [&choices](Program& p) { ::ZQLEAGUETOOLS::ResetCommandChosen(p, choices, false, {}); },
      [this](int completed) {
        const QString text = Q(::ZQAUTOPLAY::BulkCompletedText(completed));
        BulkCompletedLabel->setText(text);
        setWindowTitle(text);
      });
}

int ZQAUTOPLAY::ShowModal() {
  Activate();
  Timer1->start();
  const int result = exec();
  Timer1->stop();
  return result;
}

void ZQAUTOPLAY::Activate() {
  const ::ZQAUTOPLAY::ActivationView v = ::ZQAUTOPLAY::Form_Activate(p_);
  if (!v.Proceeded) return;
  HighlightGrid->setMinimumWidth(0);
  {
    // The window sets its own boxes: the ticker's value is stored, nothing is redrawn.
    const QSignalBlocker block(TickerCheck);
    TickerCheck->setChecked(v.Ticker);
    ::ZQAUTOPLAY::TickerCheck_Click(p_, v.Ticker, true);
    StandingsOption[static_cast<std::size_t>(v.StandingsOption)]->setChecked(true);
  }
  SSTab2->setCurrentIndex(v.SideTab);
  for (std::size_t k = 1; k < LeaderImage.size(); ++k) LeaderImage[k]->hide();
  setWindowTitle("Veltro! Ruduvadodu Scheduled Games");
  LeagueNameLabel->setText(Q(v.LeagueName));
  SeasonCompleteLabel->hide();
  StandingsFrame->setEnabled(v.StandingsEnabled);
  if (!v.Reloaded) return;
  SelectTeamList->clear();
  UnselectTeamList->clear();
  for (const std::string& name : v.TeamNames) {
    SelectTeamList->addItem(Q(name));
    UnselectTeamList->addItem(Q(name));
  }
  SeasonCompleteLabel->setVisible(v.SeasonComplete);
  ShowDate(true);
  UpdateAutoplayCalendarDates();
  DisplaySked();
  DisplayStandings();
  // Last, the calendar takes the year of the season that the activation found.
  if (v.CalendarYear != 0) {
    const QDate shown = MonthView->selectedDate();
    const int year = v.CalendarYear, month = shown.isValid() ? shown.month() : v.Month;
    const QSignalBlocker block(MonthView);
    MonthView->setSelectedDate(
        QDate(year, month, std::clamp(shown.day(), 1, QDate(year, month, 1).daysInMonth())));
  }
}

// --- drawing ---------------------------------------------------------------------------------------

void ZQAUTOPLAY::DisplaySked() {
  ::ZQAUTOPLAY::DayView day;
  if (!::ZQAUTOPLAY::DisplaySked(p_, BulkFrame->isVisible(), HighlightGrid->count(), day)) {
    ShowProgress();
    return;
  }
  if (day.CalendarDay) {
    const QDate shown = MonthView->selectedDate();
    const QSignalBlocker block(MonthView);
    MonthView->setSelectedDate(QDate(shown.year(), shown.month(), *day.CalendarDay));
  }
  LayoutDayGrid();
  Grid->SetRows(static_cast<int>(day.Rows.size()));
  for (int r = 0; r < static_cast<int>(day.Rows.size()); ++r)
    for (int c = 0; c < ::ZQAUTOPLAY::kDayGridColumns; ++c)
      Grid->SetTextMatrix(r, c, day.Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  // The score and the two team columns at the top left of their cells; the heading row keeps its own.
  for (int r = 1; r < static_cast<int>(day.Rows.size()); ++r)
    for (int c : {0, 1, 3}) Grid->item(r, c)->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int count = static_cast<int>(day.Panels.size());
  EnsurePanels(count);
  for (int k = 0; k < static_cast<int>(panels_.size()); ++k) {
    if (k < count) {
      panels_[static_cast<std::size_t>(k)]->Show(day.Panels[static_cast<std::size_t>(k)]);
    } else {
      panels_[static_cast<std::size_t>(k)]->hide();
    }
  }
  panelsShown_ = count;
  AutoPlayScroll->setMaximum(day.ScrollMax);
  for (int k = 1; k <= ::ZQAUTOPLAY::kLeaderGrids; ++k) {
    const auto& cells = day.Leaders.Grids[static_cast<std::size_t>(k)].Cells;
    for (int r = 0; r < ::ZQAUTOPLAY::kLeaderRows; ++r)
      for (int c = 0; c < 3; ++c)
        LeaderGrid[static_cast<std::size_t>(k)]->SetTextMatrix(
            r, c, cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  }
  // The points leader's photo is 0.66 of its height wide; the rebounds and assists leaders' take its
  // size; the steals and blocks leaders' keep theirs.
  QLabel* scoring = LeaderImage[1];
  scoring->setFixedSize(Px(scoring->height() * 15 * 0.66), scoring->height());
  for (int k : {2, 3}) LeaderImage[static_cast<std::size_t>(k)]->setFixedSize(scoring->size());
  for (int k = 1; k <= 5; ++k) {
    const ::ZQAUTOPLAY::LeaderPhotoView& photo = day.Photos[static_cast<std::size_t>(k)];
    QLabel* image = LeaderImage[static_cast<std::size_t>(k)];
    if (photo.ToolTip) image->setToolTip(Q(*photo.ToolTip));
    if (!photo.Shown) {
      image->hide();
      continue;
    }
    // The photo, or where it cannot be read the generic picture of the leader's position, stretched to
    // the panel.
    QPixmap pixmap;
    if (!photo.PhotoPath.empty()) pixmap.load(Q(photo.PhotoPath));
    if (pixmap.isNull() && photo.GenericPosition > 0)
      pixmap = platform::GenericPlayerPicture(photo.GenericPosition, image->size());
    if (pixmap.isNull()) {
      image->hide();
      continue;
    }
    image->setPixmap(pixmap.scaled(image->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    image->show();
  }
  if (day.Highlights) {
    HighlightGrid->clear();
    for (const std::string& line : *day.Highlights) HighlightGrid->addItem(Q(line));
  }
  ShowProgress();
}

void ZQAUTOPLAY::DisplayStandings() {
  ::ZQAUTOPLAY::StandingsView view;
  const int tab = std::max(0, SSTab1->currentIndex());
  if (!::ZQAUTOPLAY::DisplayStandings(p_, BulkFrame->isVisible(), tab, view)) return;
  // Behind the cells the grid shows the colour of its heading cells.
  QPalette behind = StandingsGrid->viewport()->palette();
  behind.setColor(QPalette::Base, StandingsGrid->item(0, 0)->background().color());
  StandingsGrid->viewport()->setPalette(behind);
  for (int r = 0; r < ::ZQAUTOPLAY::kStandingsRows; ++r)
    for (int c = 0; c < ::ZQAUTOPLAY::kStandingsColumns; ++c)
      StandingsGrid->SetTextMatrix(r, c,
                                   view.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

void ZQAUTOPLAY::ShowProgress() {
  const AutoPlayState& a = p_.autoplay;
  // Exit stays at hand while a run goes on; in a hold the hold decides.
  if (holdLoop_ == nullptr) ExitCommand->setEnabled(a.AutoPlayRunning);
  if (a.RunGamesMarked <= 0) {
    ProgressLabel->clear();
    return;
  }
  ProgressLabel->setText(QString("Played %1 of %2 games").arg(a.RunGamesPlayed).arg(a.RunGamesMarked) + "\n" +
                         Q(::ZQAUTOPLAY::DateLabelText(p_)));
}

void ZQAUTOPLAY::ShowGameNowPlaying(int panel) {
  for (AutoPlayGamePanel* each : panels_) {
    if (each->NowPlaying) {
      each->NowPlaying = false;
      each->update();
    }
  }
  AutoPlayGamePanel* shown = Panel(panel);
  if (shown == nullptr || panel >= panelsShown_) return;
  AutoPlayScroll->setValue(
      ::ZQAUTOPLAY::PanelScrollValue(panel, AutoPlayScroll->value(), AutoPlayScroll->maximum()));
  Panel(::ZQAUTOPLAY::NowPlayingPanel(panel))->ShowNowPlaying();
}

// The calendar, the date label, the range captions and the two range lists follow the shown day.
void ZQAUTOPLAY::ShowDate(bool keepYear) {
  const AutoPlayState& a = p_.autoplay;
  if (a.ShownMonth >= 1 && a.ShownMonth <= 12) {
    const int seasonYear = p_.league.Teams.size() > 1 ? p_.league.Teams[1].SeasonYear : 0;
    int year =
        MonthView->selectedDate().isValid() ? MonthView->selectedDate().year() : QDate::currentDate().year();
    if (!keepYear && seasonYear > 1900) year = a.ShownMonth >= 7 ? seasonYear : seasonYear + 1;
    const QDate date(year, a.ShownMonth,
                     std::clamp(a.ShownDay, 1, QDate(year, a.ShownMonth, 1).daysInMonth()));
    const QSignalBlocker block(MonthView);
    MonthView->setSelectedDate(date);
  }
  RefreshDateTexts();
}

void ZQAUTOPLAY::RefreshDateTexts() {
  DateLabel->setText(Q(::ZQAUTOPLAY::DateLabelText(p_)));
  const auto captions = ::ZQAUTOPLAY::RangeButtonCaptions(p_);
  for (int i = 1; i <= 3; ++i)
    PlayDayCommand[static_cast<std::size_t>(i)]->setText(Q(captions[static_cast<std::size_t>(i - 1)]));
  PlayDayCommand[4]->setText("Play All Games");
  SelectList->clear();
  for (const std::string& item : ::ZQAUTOPLAY::SelectListItems(p_)) SelectList->addItem(Q(item));
  UnselectList->clear();
  for (const std::string& item : ::ZQAUTOPLAY::UnselectListItems(p_)) UnselectList->addItem(Q(item));
}

void ZQAUTOPLAY::EnablePanelButtons() {
  for (AutoPlayGamePanel* panel : panels_) {
    for (QPushButton* b : {panel->VisitorGameCoachCommand, panel->HomeGameCoachCommand,
                           panel->GamePlayCommand, panel->GameAutoCommand, panel->GameBoxCommand})
      b->setEnabled(true);
  }
}

// Shown for marked games: a frame not shown yet starts with its two team pictures hidden.
void ZQAUTOPLAY::ShowNowPlayingFrame(bool visible) {
  if (!visible) {
    NowPlayingFrame->hide();
    return;
  }
  if (!NowPlayingFrame->isHidden()) return;
  TeamImage[1]->hide();
  TeamImage[2]->hide();
  NowPlayingFrame->show();
}

void ZQAUTOPLAY::AddHighlight(const std::string& text) {
  if (!isVisible()) return;
  // The newest on top; an empty top row is taken rather than a row added.
  if (HighlightGrid->count() > 0 && HighlightGrid->item(0)->text().isEmpty()) {
    HighlightGrid->item(0)->setText(Q(text));
  } else {
    HighlightGrid->insertItem(0, Q(text));
  }
}

void ZQAUTOPLAY::ClearHighlights() {
  HighlightGrid->clear();
  HighlightGrid->addItem(QString());
}

void ZQAUTOPLAY::HideWindow() {
  MouseBox->hide();
  hide();
}

// The window is hidden through QWidget's own setVisible: QDialog's would end the window's modal run.
void ZQAUTOPLAY::ShowJoinedGameScreen() {
  const bool shown = isVisible();
  if (shown) QWidget::setVisible(false);
  ZQGAMESCREEN::ShowFor(p_, this);
  if (shown) show();
}

void ZQAUTOPLAY::PaintFrame(const ZqNowPlayingFrame::NowPlayingView& v) {
  if (v.FirstRefresh) {
    PbpList->clear();
    for (int s = 1; s <= 2; ++s) {
      const auto i = static_cast<std::size_t>(s);
      Colour(TeamLabel[i], v.TeamBackColor[i], v.TeamForeColor[i]);
      Colour(ScoreLabel[i], v.TeamBackColor[i], v.TeamForeColor[i]);
      TeamLabel[i]->show();
      ScoreLabel[i]->show();
      if (v.Logo[i]) ShowPicture(TeamImage[i], *v.Logo[i]);
    }
    NowPlayingFrame->show();
    SSTab2->setCurrentIndex(1);
    ContinueCommand->setEnabled(false);
    JoinGameCommand->setEnabled(false);
    ExitCommand->setEnabled(false);
  }
  for (int s = 1; s <= 2; ++s) {
    const auto i = static_cast<std::size_t>(s);
    if (v.TeamText[i]) TeamLabel[i]->setText(Q(*v.TeamText[i]));
    ScoreLabel[i]->setText(Q(v.ScoreText[i]));
  }
  QuarterLabel->setText(Q(v.QuarterText));
  ClockLabel->setText(Q(v.ClockText));
  const QLabel* team = TeamLabel[static_cast<std::size_t>(SideNumber(v.MarkerSide))];
  ScoreboardZQ->move(team->x() - static_cast<int>(0.99 * ScoreboardZQ->width()),
                     team->y() + team->height() / 2 - ScoreboardZQ->height() / 2);
}

void ZQAUTOPLAY::SelectLastPlayLine() {
  NowPlayingFrame->show();
  // Selecting a row and scrolling each lay the whole list out again; the plays a game runs between two
  // passes of the event loop (hundreds, between holds) have their last row selected and scrolled to
  // once, before the list is next painted.
  if (!pbpScrollPending_) {
    pbpScrollPending_ = true;
    QTimer::singleShot(0, PbpList, [this] {
      pbpScrollPending_ = false;
      PbpList->setCurrentRow(PbpList->count() - 1);
      PbpList->scrollToBottom();
    });
  }
}

// --- the hold --------------------------------------------------------------------------------------

void ZQAUTOPLAY::SetHoldButtons(bool enabled, bool gameEnded, bool exitClosed) {
  for (QPushButton* b :
       {ContinueCommand, JoinGameCommand, NextPlayCommand, ExitCommand, BoxCommand, FinishGameCommand})
    b->setEnabled(enabled);
  if (enabled && gameEnded) {
    JoinGameCommand->setEnabled(false);
    NextPlayCommand->setEnabled(false);
  }
  if (enabled && (gameEnded || exitClosed)) ExitCommand->setEnabled(false);
  Frame1->setEnabled(!enabled);
  Grid->setEnabled(!enabled);
}

void ZQAUTOPLAY::CheckKeyPlay() {
  const ZqNowPlayingFrame::KeyPlayCheck check = ZqNowPlayingFrame::CheckKeyPlayPause(p_, false);
  if (check.Frame) PaintFrame(*check.Frame);
  ShowProgress();
  // One hold at a time: a play reached inside a hold (never by this window's own buttons) is not held.
  if (!check.Hold || holdLoop_ != nullptr) {
    if (holdLoop_ != nullptr) p_.autoplay.NowPlayingWait = 0;
    return;
  }
  SetHoldButtons(true, check.GameEnded, check.ExitClosed);
  unsetCursor();
  if (!check.CountdownText.empty()) {
    NowPlayingTimerLabel->setText(Q(check.CountdownText));
    NowPlayingTimerLabel->show();
    NowPlayingTimer->start();
  }
  if (p_.autoplay.NowPlayingWait == 1) {
    QEventLoop loop;
    holdLoop_ = &loop;
    loop.exec();
    holdLoop_ = nullptr;
  }
  NowPlayingTimer->stop();
  NowPlayingTimerLabel->hide();
  SetHoldButtons(false, false, false);
  if (!p_.session.game.GameOver) setCursor(Qt::WaitCursor);
}

void ZQAUTOPLAY::ReleaseHold() {
  if (holdLoop_ != nullptr && p_.autoplay.NowPlayingWait == 0) holdLoop_->quit();
}

void ZQAUTOPLAY::NowPlayingTimer_Timer() {
  const ::ZQAUTOPLAY::CountdownTick tick =
      ::ZQAUTOPLAY::NowPlayingTimer_Timer(p_, NowPlayingTimerLabel->text().toStdString());
  NowPlayingTimerLabel->setText(Q(tick.caption));
  if (tick.hideLabel) NowPlayingTimerLabel->hide();
  if (tick.stopTimer) {
    NowPlayingTimer->stop();
    unsetCursor();
    ReleaseHold();
  }
}

// --- acts ------------------------------------------------------------------------------------------

void ZQAUTOPLAY::Timer1_Timer() {
  if (driverDepth_ > 0 || holdLoop_ != nullptr) return;
  DriverCall call(*this);
  ::ZQAUTOPLAY::Timer1_Timer(p_);
}

void ZQAUTOPLAY::PlayDayCommand_Click(int index) {
  if (driverDepth_ > 0) return;
  MouseBox->hide();
  DriverCall call(*this);
  ::ZQAUTOPLAY::PlayDayCommand_Click(p_, index);
  // The day's panels scroll back to the top once the range's first step is done.
  AutoPlayScroll->setValue(0);
  ShowProgress();
}

void ZQAUTOPLAY::GameAutoCommand_Click(int panel, bool play) {
  if (driverDepth_ > 0 || panel >= panelsShown_) return;
  MouseBox->hide();
  DriverCall call(*this);
  if (play) {
    ::ZQAUTOPLAY::GamePlayCommand_Click(p_, panel);
  } else {
    ::ZQAUTOPLAY::GameAutoCommand_Click(p_, panel);
  }
}

void ZQAUTOPLAY::GameCoachCommand_Click(int panel, Side side) {
  AutoPlayGamePanel* shown = Panel(panel);
  if (shown == nullptr || panel >= panelsShown_) return;
  const ::ZQAUTOPLAY::CoachButton look = ::ZQAUTOPLAY::GameCoachCommand_Click(p_, panel, side);
  QPushButton* b = side == Side::Visitor ? shown->VisitorGameCoachCommand : shown->HomeGameCoachCommand;
  b->setText(QString(QChar(look.caption)));
  QFont f = b->font();
  f.setBold(look.bold);
  b->setFont(f);
  QPalette pal = b->palette();
  pal.setColor(QPalette::Button, Rgb(look.backColor));
  b->setPalette(pal);
}

void ZQAUTOPLAY::GameBoxCommand_Click(int panel) {
  // Kept (b): a box read while a game plays or is held puts another game's teams and score in its place.
  if (driverDepth_ > 0 || panel >= panelsShown_) return;
  const std::vector<int>& games = p_.dayDisplay.GameOfPanel;
  if (panel < 0 || panel >= static_cast<int>(games.size())) return;
  AutoPlayState& a = p_.autoplay;
  a.KeepDisplayOnActivate = true;
  a.AutoPlayStopped = true;
  a.AutoPlayRunning = false;
  a.ContinuingRun = false;
  setup::ClearGameInProgress(p_);
  MouseBox->hide();
  ::ZQSCHEDULE::ShowPlayedGameBox(p_, games[static_cast<std::size_t>(panel)],
                                  ::ZQSCHEDULE::BoxClock::AutoPlay, true);
  Activate();
}

void ZQAUTOPLAY::Grid_Click(int row, int column) {
  if (driverDepth_ > 0) return;
  const ::ZQAUTOPLAY::GridClick click = ::ZQAUTOPLAY::Grid_Click(p_, row, column);
  if (click.setCellText) Grid->SetTextMatrix(row, column, click.cellText);
  if (click.openRoster) {
    ZQROSTER::ShowFor(p_, this);
    Activate();
  }
}

namespace {

bool WindowShown(const char* name) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(),
                     [name](const QWidget* w) { return w->isVisible() && w->objectName() == name; });
}

}  // namespace

::ZQAUTOPLAY::ShownWindows ZQAUTOPLAY::Shown() const {
  ::ZQAUTOPLAY::ShownWindows s;
  s.AutoPlay = isVisible();
  s.GameScreen = WindowShown("ZQGAMESCREEN");
  s.Roster = WindowShown("ZQROSTER");
  s.PlayerCard = WindowShown("ZQPLAYERCARD");
  s.StatReport = WindowShown("ZQSTATREPORT");
  s.GameDone = WindowShown("ZQGAMEDONE");
  return s;
}

void ZQAUTOPLAY::UpdateAutoplayCalendarDates() {
  const QDate d = MonthView->selectedDate();
  if (!::ZQAUTOPLAY::UpdateAutoplayCalendarDates(p_, Shown(), d.month(), d.day())) return;
  RefreshDateTexts();
  CalendarFocusPending = 1;
  DateLabel->setGeometry(0, 0, DatePicture->width(), DateLabel->height());
}

void ZQAUTOPLAY::AutoPlayScroll_Change(int value) {
  const double frameWidth = panels_.empty() ? kFrameWidth : panels_[0]->width() * 15.0;
  const double frameHeight = panels_.empty() ? kFrameHeight : panels_[0]->height() * 15.0;
  AutoplayInsidePicture->move(
      0, Px(::ZQAUTOPLAY::PanelAreaTop(AutoplayOutsidePicture->width() * 15.0, AutoPlayScroll->width() * 15.0,
                                       frameWidth, frameHeight, value)));
}

void ZQAUTOPLAY::MonthView_DateClick() {
  if (::ZQAUTOPLAY::DateClickTakesDate(Shown())) UpdateAutoplayCalendarDates();
}

void ZQAUTOPLAY::MonthView_SelChange() {
  const QDate d = MonthView->selectedDate();
  const ::ZQAUTOPLAY::SelectionChange change =
      ::ZQAUTOPLAY::MonthView_SelChange(p_, Shown(), d.month(), d.day());
  if (change.LabelChanged) DateLabel->setText(Q(change.Label));
  if (change.TakeDate) UpdateAutoplayCalendarDates();
}

void ZQAUTOPLAY::PauseCommand_Click() {
  ::ZQAUTOPLAY::PauseCommand_Click(p_);
  ShowProgress();
}

void ZQAUTOPLAY::Command1_Click() {
  ::ZQAUTOPLAY::Command1_Click(p_);
  ReleaseHold();
}

void ZQAUTOPLAY::ExitCommand_Click() {
  ::ZQAUTOPLAY::ExitCommand_Click(p_);
  ReleaseHold();
}

void ZQAUTOPLAY::closeEvent(QCloseEvent* event) {
  // Closing the window during a hold leaves the game as Exit does.
  if (holdLoop_ != nullptr || driverDepth_ > 0) {
    ExitCommand_Click();
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// --- the hover box ---------------------------------------------------------------------------------

void ZQAUTOPLAY::MouseBoxDisplay(int panel) {
  const std::vector<int>& rows = p_.dayDisplay.RowGame;
  if (panel + 1 >= static_cast<int>(rows.size())) return;
  const int game = rows[static_cast<std::size_t>(panel + 1)];
  p_.dayDisplay.HoverGame = game;
  const ::ZQAUTOPLAY::HoverBoxView v = ::ZQAUTOPLAY::MouseBoxDisplay(p_, game);
  if (v.Hidden) {
    MouseBox->hide();
    return;
  }
  const auto team = [](const ::ZQAUTOPLAY::HoverTeamLine& t, QLabel* name, QLabel* record, QLabel* logo) {
    name->setText(Q(t.NameText));
    record->setText(Q(t.RecordText));
    Colour(name, t.BackColor, t.ForeColor);
    ShowPicture(logo, t.LogoPath);
  };
  team(v.Visitor, MouseVisitorLabel, MouseVisitorRecord, MouseImage[1]);
  team(v.Home, MouseHomeLabel, MouseHomeRecord, MouseImage[2]);
  for (int i = 1; i <= ::ZQAUTOPLAY::kHoverBoxLines; ++i) {
    QLabel* l = GameBoxStatLabel[static_cast<std::size_t>(i)];
    if (i <= static_cast<int>(v.Lines.size())) {
      const ::ZQAUTOPLAY::HoverBoxLine& line = v.Lines[static_cast<std::size_t>(i - 1)];
      l->setText(Q(line.Text));
      if (line.Header) {
        Colour(l, line.BackColor, line.ForeColor);
      } else {
        l->setAutoFillBackground(false);
        l->setPalette(MouseBox->palette());
      }
    } else {
      l->clear();
      l->setAutoFillBackground(false);
    }
  }
  // The box lies over the side tabs at their size, its " X" in the bottom-right corner, 40 twips in.
  MouseBox->setGeometry(QRect(SSTab2->mapTo(this, QPoint(0, 0)), SSTab2->size()));
  MouseBoxX->move(MouseBox->width() - MouseBoxX->width() - Px(40),
                  MouseBox->height() - MouseBoxX->height() - Px(40));
  if (v.Shown) {
    MouseBox->show();
    MouseBox->raise();
  }
}

bool ZQAUTOPLAY::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == Grid) {
    LayoutDayGrid();
  } else if (event->type() == QEvent::Resize && watched == AutoplayOutsidePicture) {
    // The scroll bar runs down the outer area's right edge; the panel area fills the width beside it.
    const QSize outer = AutoplayOutsidePicture->size();
    const int scroll = Px(kScrollWidth);
    AutoPlayScroll->setGeometry(outer.width() - scroll, 0, scroll, outer.height());
    AutoplayInsidePicture->resize(outer.width() - scroll, AutoplayInsidePicture->height());
    AutoPlayScroll_Change(AutoPlayScroll->value());
  } else if (event->type() == QEvent::Resize &&
             std::any_of(LeaderGrid.begin(), LeaderGrid.end(), [watched](const platform::FlexGrid* g) {
               return g != nullptr && g->viewport() == watched;
             })) {
    LayoutLeaderCells();
  } else if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) &&
             std::any_of(panels_.begin(), panels_.end(), [watched](const AutoPlayGamePanel* panel) {
               return watched == panel->GameBoxCommand;
             })) {
    // Every move over a played game's Box button (the pointer coming onto it among them) shows its box.
    for (AutoPlayGamePanel* panel : panels_) {
      if (watched == panel->GameBoxCommand && !panel->GameAutoCommand->isVisible() &&
          panel->Index < panelsShown_) {
        MouseBoxDisplay(panel->Index);
        break;
      }
    }
  } else if (event->type() == QEvent::MouseMove && watched == Frame1) {
    if (CalendarFocusPending == 1) {
      CalendarFocusPending = 0;
      StandingsGrid->setFocus();
    }
  } else if (event->type() == QEvent::MouseButtonPress && watched == MouseBoxX) {
    MouseBox->hide();
    return true;
  } else if (event->type() == QEvent::MouseMove &&
             std::find(backgrounds_.begin(), backgrounds_.end(), watched) != backgrounds_.end()) {
    if (MouseBox->isVisible()) MouseBox->hide();
  }
  return QDialog::eventFilter(watched, event);
}

void ZQAUTOPLAY::mouseMoveEvent(QMouseEvent* event) {
  if (MouseBox->isVisible()) MouseBox->hide();
  QDialog::mouseMoveEvent(event);
}

void ZQAUTOPLAY::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayoutLeaders();
}

// The day grid's columns share out the grid's width as it stands; the window's scaling keeps them so as
// the grid grows with the window.
void ZQAUTOPLAY::LayoutDayGrid() {
  const auto widths = ::ZQAUTOPLAY::DayGridColumnWidths(Grid->WidthTwips());
  for (int c = 0; c < ::ZQAUTOPLAY::kDayGridColumns; ++c)
    Grid->SetColWidthTwips(c, widths[static_cast<std::size_t>(c)]);
}

void ZQAUTOPLAY::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (openingSize_.isEmpty()) openingSize_ = size();
}

// The leader grids and photos stand at their places in the leaders page, scaled as the window is to
// the size it first opened at; the photos keep their sizes.
void ZQAUTOPLAY::LayoutLeaders() {
  if (LeaderImage.empty()) return;  // not built yet
  const double sx = openingSize_.isEmpty() ? 1 : width() / static_cast<double>(openingSize_.width());
  const double sy = openingSize_.isEmpty() ? 1 : height() / static_cast<double>(openingSize_.height());
  for (int k = 1; k <= ::ZQAUTOPLAY::kLeaderGrids; ++k) {
    const double left = kLeaderLefts[(k - 1) / 4], top = kLeaderTops[(k - 1) % 4];
    LeaderGrid[static_cast<std::size_t>(k)]->setGeometry(Px(left * sx), Px(top * sy), Px(kLeaderWidth * sx),
                                                         Px(kLeaderHeight * sy));
  }
  for (int k = 1; k <= 5; ++k)
    LeaderImage[static_cast<std::size_t>(k)]->move(Px((kPhotoLeft + (k - 1) * kPhotoPitch) * sx),
                                                   Px(kPhotoTop * sy));
  LayoutLeaderCells();
}

// Each leader grid shares its own width out over its columns and its height over its six rows, a row
// never lower than its type.
void ZQAUTOPLAY::LayoutLeaderCells() {
  for (std::size_t k = 1; k < LeaderGrid.size(); ++k) {
    platform::FlexGrid* g = LeaderGrid[k];
    const auto w = ::ZQAUTOPLAY::LeaderColumnWidths(g->width() * 15.0);
    for (int c = 0; c < 3; ++c) g->SetColWidthTwips(c, w[static_cast<std::size_t>(c)]);
    const int row = std::max(g->fontMetrics().height(), g->viewport()->height() / ::ZQAUTOPLAY::kLeaderRows);
    for (int r = 0; r < ::ZQAUTOPLAY::kLeaderRows; ++r) g->setRowHeight(r, row);
  }
}

}  // namespace ui
