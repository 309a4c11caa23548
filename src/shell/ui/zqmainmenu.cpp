#include "shell/ui/zqmainmenu.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplashScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "cards/ui/zqplayercard.h"
#include "dashboard/clicked_box.h"
#include "dashboard/game_lists.h"
#include "dashboard/images.h"
#include "dashboard/news_frame.h"
#include "dashboard/ui/news_view.h"
#include "dashboard/views/view_cells.h"
#include "exchange/folders/folder_maintenance.h"
#include "folders/active_season.h"
#include "gamescreen/sound/narrator_voice.h"
#include "gamescreen/ui/game_screen_window.h"
#include "gamescreen/ui/play_menu_commands.h"
#include "gamescreen/ui/zqgamesetup.h"
#include "league/ui/zqroster.h"
#include "platform/flex_grid.h"
#include "platform/game_sound.h"
#include "platform/generic_player_picture.h"
#include "program/dashboard_requests.h"
#include "program/program.h"
#include "reports/ui/viewer_report_windows.h"
#include "shell/main_commands.h"
#include "shell/main_window_layout.h"
#include "shell/menu_commands.h"
#include "shell/shut_down.h"
#include "shell/ui/main_menu_bar.h"
#include "storage/team_file.h"
#include "teams/team_left.h"

namespace ui {

namespace {

using ::ZQMAINMENU::MainCommandAction;

// The team the last window left current (the roster, a dashboard label, a report): the main menu shows
// its logo.
int TeamLeftCurrent(const Program& p) { return ZQLOADTEAM::CurrentTeamLeft(p).Team; }

// Closing the main window leaves no team current while the program ends.
void LeaveNoTeamAtClose(Program& p) { ZQLOADTEAM::LeaveCurrentTeam(p, 0); }

// The window's design, in pixels: the client area, the dashboard and leaders panels, the command row's
// height and the product logo.
constexpr int kDesignWidth = 1280;
constexpr int kDesignHeight = 760;
// The two panels are equal, 8880 x 8745 twips, side by side.
constexpr QRect kNewsPicture{10, 46, 592, 583};
constexpr QRect kLeaderPicture{604, 46, 592, 583};
constexpr int kMainCommandHeight = 33;
constexpr QSize kLogoSize{240, 59};
constexpr int kLabelHeight = 15;
// The game lists' rows: 240 twips, as the news labels.
constexpr int kGameListRowHeight = 16;
// The splash stays up this long after the first complete paint, so that the dashboard draws under it.
constexpr int kSplashCloseMs = 200;
// Controls put off screen lie at -9999 twips.
constexpr double kOffScreen = -9999;

// The main command row's design colour, orange (red 255, green 128, blue 0).
constexpr std::int32_t kMainCommandOrange = 255 + 256 * 128;

QColor ColorOf(std::int32_t vbColor) {
  return QColor(vbColor & 0xFF, (vbColor >> 8) & 0xFF, (vbColor >> 16) & 0xFF);
}

void SetGeometry(QWidget* w, const ::ZQMAINMENU::Box& box) {
  const ::ZQMAINMENU::PixelBox px = ::ZQMAINMENU::ToPixels(box);
  w->setGeometry(px.left, px.top, px.width, px.height);
}

::ZQMAINMENU::Box TwipsOf(const QRect& r) {
  return {::ZQMAINMENU::PixelsToTwips(r.x()), ::ZQMAINMENU::PixelsToTwips(r.y()),
          ::ZQMAINMENU::PixelsToTwips(r.width()), ::ZQMAINMENU::PixelsToTwips(r.height())};
}

// The dark green of the dashboard's panels, for the panel itself only: the lists, scroll bars and
// buttons on it keep their own look.
QString PanelStyle(const QWidget* panel) {
  return QString("#%1 { background-color: rgb(0, 40, 24); }").arg(panel->objectName());
}

void PutOffScreen(QWidget* w) {
  const int px = ::ZQMAINMENU::TwipsToPixels(kOffScreen);
  w->move(px, px);
}

// A button of the window that runs a command, with its name and caption (shell/menu_commands.h).
QPushButton* NewCommandButton(QWidget* parent, ::ZQMAINMENU::CommandName name) {
  const ::ZQMAINMENU::MenuEntry* e = ::ZQMAINMENU::FindMenuEntry(name.value);
  auto* b = new QPushButton(QString::fromStdString(e->caption), parent);
  b->setObjectName(EntryObjectName(name));
  return b;
}

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// The product logo: the maker's name on the panel colours (no picture of it ships).
void PaintProductLogo(QLabel* image) {
  image->setText("Veltro! Ruduvadodu");
  image->setAlignment(Qt::AlignCenter);
  image->setStyleSheet("background-color: rgb(0, 24, 64); color: rgb(255, 128, 0);");
  QFont f("Arial");
  f.setBold(true);
  f.setPixelSize(qMax(8, qMin(image->height() / 2, image->width() / 12)));
  image->setFont(f);
}

}  // namespace

ZQMAINMENU::ZQMAINMENU(Program& p, QWidget* parent) : QMainWindow(parent), p_(p) {
  Form_Initialize(nullptr);
  Form_Load(nullptr);
}

ZQMAINMENU::ZQMAINMENU(Program& p, const ::ZQMAINMENU::StartupOptions& startup, QWidget* parent)
    : QMainWindow(parent), p_(p) {
  Form_Initialize(&startup);
  Form_Load(&startup);
}

ZQMAINMENU::~ZQMAINMENU() {
  dashboard::SetPainter(p_, nullptr);
  dashboard::SetSeasonModeNoticePainter(p_, nullptr);
  p_.dashboard.ShowBusyPointer = nullptr;
  p_.reportWindows.reset();
  p_.gameStart.ShowGamePreferences = nullptr;
  p_.gameStart.ShowGameScreen = nullptr;
}

void ZQMAINMENU::Form_Initialize(const ::ZQMAINMENU::StartupOptions* startup) {
  // First: it may end the start-up before the window is built.
  if (startup) ::ZQMAINMENU::InitializeProgram(p_, *startup);
  setObjectName("ZQMAINMENU");
  dashboard::SetPainter(p_, [this] { PaintNews(); });
  p_.dashboard.ShowBusyPointer = [this](bool busy) {
    if (busy)
      setCursor(Qt::WaitCursor);
    else
      unsetCursor();
  };
  dashboard::SetSeasonModeNoticePainter(p_, [this](const std::string& caption) {
    if (SeasonModeLabel == nullptr) return;
    const QString red = ColorOf(::ZQMAINMENU::kPlayoffModeColor).name();
    SeasonModeLabel->setText(QString::fromStdString(caption));
    SeasonModeLabel->setStyleSheet(QString("color: black; background-color: %1;").arg(red));
    SeasonModeLabelShape->setStyleSheet(QString("background-color: %1;").arg(red));
    SeasonModeLabel->repaint();
  });
  // Every report reaches the user through the report viewer over this window.
  InstallReportWindows(p_, this);
  // A game being set up asks its preferences in the one preferences window over this window.
  p_.gameStart.ShowGamePreferences = [this](Program& p) { ZQGAMEsetup::ShowForGame(p, this); };
  // ... and the game is played on the game screen over it.
  p_.gameStart.ShowGameScreen = [this](Program& p) { ZQGAMESCREEN::ShowFor(p, this); };
  // A team label of the dashboard opens the team's roster over this window.
  DashboardWindows.ShowRoster = [this](Program& p) { ZQROSTER::ShowFor(p, this); };
  // Between games nothing is presented; a resumed game's play-by-play waits there for the screen.
  if (p_.presentation != nullptr && typeid(*p_.presentation) == typeid(NullPresentation))
    p_.presentation = std::make_unique<IdlePresentation>();
  setWindowTitle("Ruduvadodu");
  endProgram_ = [] { QCoreApplication::exit(0); };
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &ZQMAINMENU::FocusWindowChanged);
  BuildControls();
  // Hidden until the dashboard shows them.
  for (QLabel* image :
       {ScoringLeaderImage, ReboundingLeaderImage, AssistsLeaderImage, StealsLeaderImage, BlocksLeaderImage})
    image->hide();
  PutOffScreen(MakersToolsCommand);
}

void ZQMAINMENU::SpeechTestCommand_Click() {
  std::string text = numtext::Trim(SpeechText->text().toStdString());
  ZqSoundSpeech::SpeakText(p_, Menu->narratorVoice(), text);
}

void ZQMAINMENU::Form_Load(const ::ZQMAINMENU::StartupOptions* startup) {
  PutOffScreen(Command1);
  // The leaders panel takes the dashboard's background.
  LeaderPicture->setStyleSheet(PanelStyle(LeaderPicture));
  if (startup) ::ZQMAINMENU::LoadSettings(p_, startup->seed);
  PutOffScreen(ImportPlayerBioCommand);
  PutOffScreen(SpeechFrame);
  // The speech voices are listed into the game preferences window when speech is built.

  // The report-kind menu entries belong to the menu bar, which builds them with the menu tree.
  Menu = new MainMenuBar(p_, this);
  setMenuBar(Menu);
  connect(Menu, &MainMenuBar::exitRequested, this, &ZQMAINMENU::ExitRoutine);
  connect(Menu, &MainMenuBar::paintNewsRequested, this, &ZQMAINMENU::PaintNews);
  connect(Menu, &MainMenuBar::setNewsRequested, this, [this] { SetNews(); });
  connect(Menu, &MainMenuBar::newsRefreshRequested, this, [this] {
    dashboard::RequestRefresh(p_);
    SetNews();
    PaintNews();
  });
  connect(Menu, &MainMenuBar::connectionClosed, this, &ZQMAINMENU::ShowInternetLabel);
  ConnectButtonCommands();
  SetUpFirstRunServices();
  resize(kDesignWidth, kDesignHeight + Menu->sizeHint().height());

  SplashPlayerImage[0]->hide();
  PlayerPhotoShape[0]->hide();
  PutOffScreen(EndCommand);
  CurrentLabel->hide();
  BuildMainCommandRow();
  WinsockLabel->clear();

  // Standings labels: element 1 cleared and as wide as the dashboard less 75; the others stacked below
  // it, each overlapping the one above by 5.
  StandingsLabel[1]->clear();
  const ::ZQMAINMENU::Box first = TwipsOf(StandingsLabel[1]->geometry());
  const double width = ::ZQMAINMENU::PixelsToTwips(NewsPicture->width()) - 75;
  const std::vector<double> tops = ::ZQMAINMENU::StandingsLabelTops(first.top, first.height, 100);
  for (int k = 1; k <= 100; ++k) SetGeometry(StandingsLabel[k], {first.left, tops[k], width, first.height});

  LeadersLabel[1]->clear();
  const ::ZQMAINMENU::Box leaders = TwipsOf(LeadersLabel[1]->geometry());
  const double leadersWidth = 0.49 * ::ZQMAINMENU::PixelsToTwips(LeaderPicture->width());
  for (int k = 1; k <= 100; ++k) {
    SetGeometry(LeadersLabel[k], {leaders.left, leaders.top, leadersWidth, leaders.height});
    LeadersLabel[k]->show();
  }

  if (startup) ::ZQMAINMENU::LoadLeague(p_);
  LoadSplashScreen();
}

void ZQMAINMENU::BuildControls() {
  resize(kDesignWidth, kDesignHeight);
  form_ = new QWidget(this);
  form_->setObjectName("MainArea");
  form_->setAutoFillBackground(true);
  form_->setStyleSheet("#MainArea { background-color: rgb(24, 24, 24); }");
  form_->setMouseTracking(true);
  form_->installEventFilter(this);
  setCentralWidget(form_);
  form_->resize(kDesignWidth, kDesignHeight);

  NewsPicture = new QFrame(form_);
  NewsPicture->setObjectName("NewsPicture");
  NewsPicture->setGeometry(kNewsPicture);
  NewsPicture->setStyleSheet(PanelStyle(NewsPicture));
  LeaderPicture = new QFrame(form_);
  LeaderPicture->setObjectName("LeaderPicture");
  LeaderPicture->setGeometry(kLeaderPicture);

  QFont labelFont("Arial");
  labelFont.setPointSizeF(8);
  auto labelArray = [&](std::vector<QLabel*>& array, const char* name, QWidget* parent, int last) {
    array.assign(static_cast<std::size_t>(last) + 1, nullptr);
    for (int k = 1; k <= last; ++k) {
      QLabel* label = NewLabel(parent, QString("%1_%2").arg(name).arg(k));
      label->setFont(labelFont);
      label->setStyleSheet("color: white; background: transparent;");
      label->setGeometry(10, 10, 200, kLabelHeight);
      label->hide();
      array[static_cast<std::size_t>(k)] = label;
    }
  };
  labelArray(StandingsLabel, "StandingsLabel", NewsPicture, 100);
  StandingsLabel[1]->show();
  for (int k = 1; k <= 100; ++k) {
    StandingsLabel[static_cast<std::size_t>(k)]->setMouseTracking(true);
    StandingsLabel[static_cast<std::size_t>(k)]->installEventFilter(this);
  }
  labelArray(LeadersLabel, "LeadersLabel", LeaderPicture, 100);
  for (int k = 1; k <= 100; ++k) LeadersLabel[k]->move(5, 30);

  int imageTop = 10;
  for (QLabel** image : {&ScoringLeaderImage, &ReboundingLeaderImage, &AssistsLeaderImage, &StealsLeaderImage,
                         &BlocksLeaderImage}) {
    *image = new QLabel(LeaderPicture);
    (*image)->setScaledContents(true);
    (*image)->setGeometry(kLeaderPicture.width() - 70, imageTop, 60, 75);
    imageTop += 85;
  }
  ScoringLeaderImage->setObjectName("ScoringLeaderImage");
  ReboundingLeaderImage->setObjectName("ReboundingLeaderImage");
  AssistsLeaderImage->setObjectName("AssistsLeaderImage");
  StealsLeaderImage->setObjectName("StealsLeaderImage");
  BlocksLeaderImage->setObjectName("BlocksLeaderImage");

  BuildDashboard();

  LoadingLeagueLabel = NewLabel(NewsPicture, "LoadingLeagueLabel", " Loading League..");
  LoadingLeagueLabel->setStyleSheet("color: white; background: transparent;");
  LoadingLeagueLabel->setGeometry(kNewsPicture.width() / 2 - 80, kNewsPicture.height() / 2 - 10, 160, 20);

  CurrentLabel = NewLabel(form_, "CurrentLabel");
  CurrentLabel->setToolTip(" Folder Location Of The Active Season ");
  CurrentLabel->setStyleSheet("color: rgb(255, 128, 0);");
  CurrentLabel->setGeometry(10, 730, 600, 20);
  QFont currentFont("Arial");
  currentFont.setPointSizeF(12);
  CurrentLabel->setFont(currentFont);
  WinsockLabel = NewLabel(form_, "WinsockLabel");
  WinsockLabel->setStyleSheet("color: rgb(255, 255, 0);");
  // Above the season chooser, which the paint places level with the league label.
  WinsockLabel->setGeometry(920, 704, 350, 20);
  BuildSeasonChooser();

  VeltroImageShape = new QFrame(form_);
  VeltroImageShape->setObjectName("VeltroImageShape");
  VeltroImageShape->setStyleSheet("border: 1px solid rgb(255, 128, 0);");
  VeltroImage = NewLabel(form_, "VeltroImage");
  VeltroImage->resize(kLogoSize);
  PaintProductLogo(VeltroImage);
  LayOutLogo();

  // Off-screen buttons, with their captions as designed; their keys still reach them.
  MakersToolsCommand = NewCommandButton(form_, ::ZQMAINMENU::command::MakersToolsCommand);
  Command1 = NewCommandButton(form_, ::ZQMAINMENU::command::Command1);
  // The maker's buttons are no tab stops; the tools button is green.
  for (QPushButton* maker : {MakersToolsCommand, Command1}) maker->setFocusPolicy(Qt::ClickFocus);
  QPalette makersColours = MakersToolsCommand->palette();
  makersColours.setColor(QPalette::Button, QColor(0, 255, 0));
  MakersToolsCommand->setPalette(makersColours);
  ImportPlayerBioCommand = NewCommandButton(form_, ::ZQMAINMENU::command::ImportPlayerBioCommand);
  EndCommand = new QPushButton("End", form_);
  EndCommand->setObjectName("EndCommand");
  SpeechFrame = new QGroupBox("Speech Test Frame", form_);
  SpeechFrame->setObjectName("SpeechFrame");
  SpeechText = new QLineEdit(SpeechFrame);
  SpeechText->setObjectName("SpeechText");
  SpeechTestCommand = new QPushButton("Test", SpeechFrame);
  SpeechTestCommand->setObjectName("SpeechTestCommand");
  auto* speechRow = new QHBoxLayout(SpeechFrame);
  speechRow->addWidget(SpeechText);
  speechRow->addWidget(SpeechTestCommand);
  connect(SpeechTestCommand, &QPushButton::clicked, this, &ZQMAINMENU::SpeechTestCommand_Click);
  auto* makersKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_D), this);
  connect(makersKey, &QShortcut::activated, MakersToolsCommand, &QPushButton::click);
  // The End button is the window's cancel button.
  auto* cancelKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(cancelKey, &QShortcut::activated, EndCommand, &QPushButton::click);
  connect(EndCommand, &QPushButton::clicked, this, &ZQMAINMENU::ExitRoutine);

  // The splash panel, hidden until the loading ends.
  SplashPicture = new QSplashScreen();
  SplashPicture->setParent(this, SplashPicture->windowFlags());
  SplashPicture->setObjectName("SplashPicture");
  SplashPicture->installEventFilter(this);
  SplashPicture->hide();
  SplashVLTImage = NewLabel(SplashPicture, "SplashVLTImage");
  MainMenuShape.push_back(new QFrame(SplashPicture));
  MainMenuShape[0]->setObjectName("MainMenuShape_0");
  MainMenuShape[0]->setStyleSheet("border: 1px solid rgb(255, 128, 0);");
  SplashLoadingLabel = NewLabel(SplashPicture, "SplashLoadingLabel", "  Loading Veltro! Ruduvadodu..");
  SplashLoadingLabel->setStyleSheet("color: white;");
  SplashLoadingLabel->adjustSize();
  for (int j = 0; j <= 15; ++j) {
    QLabel* slot = NewLabel(SplashPicture, QString("SplashPlayerImage_%1").arg(j));
    slot->setScaledContents(true);
    SplashPlayerImage.push_back(slot);
    auto* shape = new QFrame(SplashPicture);
    shape->setObjectName(QString("PlayerPhotoShape_%1").arg(j));
    PlayerPhotoShape.push_back(shape);
  }
}

void ZQMAINMENU::BuildSeasonChooser() {
  OpeningPicture = new QFrame(form_);
  OpeningPicture->setObjectName("OpeningPicture");
  OpeningPicture->resize(262, 24);
  OpeningPicture->hide();  // until the dashboard's paint places it
  Label1 = NewLabel(OpeningPicture, "Label1", "Seasons");
  Label1->setStyleSheet("color: rgb(255, 128, 0);");
  Label1->setGeometry(0, 2, 58, 20);
  Label1->installEventFilter(this);
  OpeningSeasonList = new QComboBox(OpeningPicture);
  OpeningSeasonList->setObjectName("OpeningSeasonList");
  // Its text can be typed into; typing adds no entry.
  OpeningSeasonList->setEditable(true);
  OpeningSeasonList->setInsertPolicy(QComboBox::NoInsert);
  OpeningSeasonList->setGeometry(62, 0, 200, 24);
  connect(OpeningSeasonList, &QComboBox::activated, this, &ZQMAINMENU::OpeningSeasonList_Click);

  CurrentLabel->installEventFilter(this);
  YearLabel = NewLabel(form_, "YearLabel", "2020 Edition");
  YearLabel->setStyleSheet("color: rgb(255, 128, 0);");
  YearLabel->setAlignment(Qt::AlignCenter);
  YearLabel->setGeometry(kDesignWidth / 2 - 80, 706, 160, 16);
  YearLabel->installEventFilter(this);
}

void ZQMAINMENU::SetOpeningSeasonList() {
  const QSignalBlocker blocker(OpeningSeasonList);
  OpeningSeasonList->clear();
  const ::ZQMAINMENU::SeasonFolderList list = ::ZQMAINMENU::RebuildSeasonFolderList(p_);
  for (const std::string& name : list.names) OpeningSeasonList->addItem(QString::fromStdString(name));
  // No entry is chosen: the text names the open league's folder, which is no pick.
  OpeningSeasonList->setCurrentIndex(-1);
  OpeningSeasonList->setEditText(QString::fromStdString(list.text));
}

void ZQMAINMENU::OpeningSeasonList_Click(int index) {
  if (index < 0) return;
  const std::string name = OpeningSeasonList->itemText(index).toStdString();
  // No second switch can start before this one ends.
  OpeningSeasonList->setEnabled(false);
  setCursor(Qt::WaitCursor);
  ::ZQMAINMENU::SwitchToSeason(p_, name);  // a league that cannot be opened is told, the open one stays
  dashboard::RequestRefresh(p_);
  SetNews();
  PaintNews();
  CurrentLabel->setText(QString::fromStdString(::ZQMAINMENU::LeagueLabelText(p_)));
  unsetCursor();
  OpeningSeasonList->setEnabled(true);
}

void ZQMAINMENU::Label1_Click() {
  ::ZQMAINMENU::CloseConnectionBeforeExit(p_);
  ExitRoutine();
}

void ZQMAINMENU::CurrentLabel_Click() { Menu->runCommand(::ZQMAINMENU::command::SETUP); }

void ZQMAINMENU::YearLabel_Click() { Menu->runCommand(::ZQMAINMENU::command::AboutMenu); }

void ZQMAINMENU::BuildMainCommandRow() {
  p_.shell.MainCommandColor = kMainCommandOrange;
  QFont font("Arial");
  font.setPointSizeF(9.75);
  font.setBold(true);
  const auto& captions = ::ZQMAINMENU::MainCommandCaptions();
  for (int i = 0; i < ::ZQMAINMENU::kMainCommandCount; ++i) {
    auto* b =
        new QPushButton(QString::fromUtf8(captions[i].data(), static_cast<int>(captions[i].size())), form_);
    b->setObjectName(QString("MainCommand_%1").arg(i));
    b->setFont(font);
    b->setFocusPolicy(Qt::NoFocus);  // a label used as a button
    b->setMouseTracking(true);
    b->setAttribute(Qt::WA_NoMousePropagation);
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, [this, i] { MainCommand_Click(i); });
    MainCommand.push_back(b);
    inverted_.push_back(true);  // so that the first colouring applies
    SetMainCommandColors(i, false);
    b->setEnabled(::ZQMAINMENU::MainCommandAvailable(
        ::ZQMAINMENU::MainCommandActionOf(captions[i]),
        [this](::ZQMAINMENU::CommandName name) { return Menu->commandAvailable(name); }));
    b->show();
  }
  LayOutMainCommandRow();
}

void ZQMAINMENU::LayOutMainCommandRow() {
  const double width = ::ZQMAINMENU::PixelsToTwips(form_->width());
  const auto row = ::ZQMAINMENU::MainCommandRow(width, ::ZQMAINMENU::PixelsToTwips(NewsPicture->y()),
                                                ::ZQMAINMENU::PixelsToTwips(kMainCommandHeight));
  for (int i = 0; i < ::ZQMAINMENU::kMainCommandCount; ++i) SetGeometry(MainCommand[i], row[i]);
}

void ZQMAINMENU::LayOutLogo() {
  const auto l = ::ZQMAINMENU::LayOutLogo(
      ::ZQMAINMENU::PixelsToTwips(form_->width()), TwipsOf(NewsPicture->geometry()),
      ::ZQMAINMENU::PixelsToTwips(VeltroImage->width()), ::ZQMAINMENU::PixelsToTwips(VeltroImage->height()));
  VeltroImage->move(::ZQMAINMENU::ToPixels(l.image).left, ::ZQMAINMENU::ToPixels(l.image).top);
  SetGeometry(VeltroImageShape, l.frame);
}

void ZQMAINMENU::SetMainCommandColors(int index, bool inverted) {
  if (inverted_[index] == inverted) return;
  inverted_[index] = inverted;
  const QColor normal = ColorOf(p_.shell.MainCommandColor);
  const QColor back = inverted ? QColor(Qt::black) : normal;
  const QColor text = inverted ? normal : QColor(Qt::black);
  MainCommand[index]->setStyleSheet(QString("QPushButton { background-color: %1; color: %2; border: none; } "
                                            "QPushButton:disabled { color: rgb(110, 110, 110); }")
                                        .arg(back.name(), text.name()));
}

void ZQMAINMENU::MainCommand_Click(int index) {
  SetMainCommandColors(index, false);
  // The caption decides: Exit ends the program at once; every other button runs its command, which
  // the area of its window registers (a menu entry's, or the row's own).
  const MainCommandAction action =
      ::ZQMAINMENU::MainCommandActionOf(MainCommand[index]->text().toStdString());
  if (action == MainCommandAction::Exit) {
    ExitRoutine();
    return;
  }
  const ::ZQMAINMENU::CommandName command = ::ZQMAINMENU::MainCommandName(action);
  if (!command.empty()) Menu->runCommand(command);
}

void ZQMAINMENU::ConnectButtonCommands() {
  // The playoff brackets and the maker's buttons run their commands; the maker's work only where the
  // maker folder exists, and once their windows are built.
  namespace command = ::ZQMAINMENU::command;
  const std::pair<QPushButton*, ::ZQMAINMENU::CommandName> buttons[] = {
      {PlayoffBracketsCommand, command::PlayoffBracketsCommand},
      {MakersToolsCommand, command::MakersToolsCommand},
      {Command1, command::Command1},
      {ImportPlayerBioCommand, command::ImportPlayerBioCommand}};
  for (const auto& [button, name] : buttons) {
    button->setEnabled(Menu->commandAvailable(name));
    connect(button, &QPushButton::clicked, this, [this, name] { Menu->runCommand(name); });
  }
}

void ZQMAINMENU::MainCommand_MouseMove(int index) {
  unsetCursor();
  for (int j = 0; j < ::ZQMAINMENU::kMainCommandCount; ++j) SetMainCommandColors(j, j == index);
}

void ZQMAINMENU::Form_MouseMove() {
  // "Play" keeps the colours it has.
  for (int j = 1; j < ::ZQMAINMENU::kMainCommandCount; ++j) SetMainCommandColors(j, false);
}

void ZQMAINMENU::Form_Activate() {
  if (activating_) return;  // the dashboard paint and the first-run questions yield to the event loop
  activating_ = true;
  activated_ = true;
  ::ZQMAINMENU::BeginActivation(p_);

  ShowInternetLabel();

  CurrentLabel->setText(QString::fromStdString(::ZQMAINMENU::LeagueLabelText(p_)));
  QFont font = CurrentLabel->font();
  font.setPointSizeF(::ZQMAINMENU::LeagueLabelPointSize(font.pointSizeF()));
  CurrentLabel->setFont(font);
  CurrentLabel->show();

  LayOutLogo();
  if (dashboard::RefreshRequested(p_)) SetNews();
  PaintNews();
  ::ZQMAINMENU::RunFirstRunSteps(p_, FirstRunServices);
  activating_ = false;
}

void ZQMAINMENU::SetUpFirstRunServices() {
  FirstRunServices.ShowInstallForm = [this] { ShowFirstInstallation(); };
  // A package that is not in the program folder unpacks nothing, without a word.
  auto unpack = [this](const char* package, std::string (*unzip)(const Program&)) {
    return [this, package, unzip] {
      if (!base::PathExists(base::ResolveCase(base::JoinPath(p_.folders.ProgramFolder, package)))) return;
      // Kept (c): a package that cannot be unpacked is told, or "Installation complete!" would report
      // the failure as success.
      if (const std::string problem = unzip(p_); !problem.empty()) p_.prompts->Message(problem, problem);
    };
  };
  FirstRunServices.UnzipLogos = unpack(::ZQMAINMENU::kLogoPackage, &::ZQMAINMENU::UnzipLogos);
  FirstRunServices.UnzipStadiums = unpack(::ZQMAINMENU::kCourtPackage, &::ZQMAINMENU::UnzipStadiums);
  FirstRunServices.UnzipSounds = unpack(::ZQMAINMENU::kSoundPackage, &::ZQMAINMENU::UnzipSounds);
}

void ZQMAINMENU::ShowFirstInstallation() {
  Menu->runCommand(::ZQMAINMENU::command::INSTALLSEASONFORM);
  CurrentLabel->setText(QString::fromStdString(::ZQMAINMENU::LeagueLabelText(p_)));
  dashboard::RequestRefresh(p_);
  SetNews();
  PaintNews();
}

void ZQMAINMENU::FirstActivation() {
  if (activated_) return;
  firstActivationStands_ = true;
  Form_Activate();
}

void ZQMAINMENU::FocusWindowChanged(QWindow* focus) {
  if (focus && focus != windowHandle()) firstActivationStands_ = false;
}

void ZQMAINMENU::ShowInternetLabel() {
  const std::string internet = ::ZQMAINMENU::InternetLabelText(p_.exchange);
  WinsockLabel->setText(QString::fromStdString(internet));
  WinsockLabel->setVisible(internet.size() > 3);
}

void ZQMAINMENU::SetNews() {
  // A recompute (no game in progress and fresh news asked for) starts with the season chooser.
  if (!p_.session.flags.GameInProgress && dashboard::RefreshRequested(p_)) SetOpeningSeasonList();
  try {
    ::ZQMAINMENU::SetNews(p_);
  } catch (const base::FileError& e) {
    p_.prompts->Message(e.what(), "Ruduvadodu");
  }
}

void ZQMAINMENU::PaintNews() {
  const ::ZQMAINMENU::Box panel = TwipsOf(SplashPicture->geometry());
  const ::ZQMAINMENU::Box placed =
      ::ZQMAINMENU::PlaceSplashPanel(::ZQMAINMENU::PixelsToTwips(form_->width()),
                                     ::ZQMAINMENU::PixelsToTwips(form_->height()), panel.width, panel.height);
  SplashPicture->move(
      form_->mapToGlobal(QPoint(::ZQMAINMENU::ToPixels(placed).left, ::ZQMAINMENU::ToPixels(placed).top)));
  LoadingLeagueLabel->hide();
  unsetCursor();
  if (::ZQMAINMENU::NewsPaintBlocked(p_)) return;
  setCursor(Qt::WaitCursor);
  try {
    // The league label just right of its mark.
    CurrentLabel->move(
        ActionImageShape->x() + static_cast<int>(std::lround(1.01 * ActionImageShape->width())),
        ActionImageShape->y());
    // The season chooser right-aligned with the view area, level with the league label.
    OpeningPicture->move(LeaderPicture->x() + LeaderPicture->width() - OpeningPicture->width(),
                         CurrentLabel->y());
    OpeningPicture->show();
    const ::ZQMAINMENU::NewsFrame frame = ::ZQMAINMENU::PrepareNews(p_);
    DisplayLeagueLogo();
    ShowNewsFrame(frame);
    ::ZQMAINMENU::NewsArea area;
    area.Width = ::ZQMAINMENU::PixelsToTwips(NewsPicture->width());
    area.Height = ::ZQMAINMENU::PixelsToTwips(NewsPicture->height());
    if (const auto bar = ::ZQMAINMENU::RunNewsPanel(p_, frame, area)) {
      if (bar->Max > 0) StandingsScroll->setMaximum(bar->Max);
      StandingsScroll->move(::ZQMAINMENU::TwipsToPixels(bar->Left), ::ZQMAINMENU::TwipsToPixels(bar->Top));
      StandingsScroll->setVisible(bar->Visible);
      if (bar->HideGameLists) {
        RecentGamesGrid->hide();
        UpcomingGamesGrid->hide();
      }
    }

    const ::ZQMAINMENU::Box scroll = TwipsOf(StandingsScroll->geometry());
    ::ZQMAINMENU::NewsMeasures m;
    m.NewsWidth = ::ZQMAINMENU::PixelsToTwips(NewsPicture->width());
    m.NewsHeight = ::ZQMAINMENU::PixelsToTwips(NewsPicture->height());
    m.ScrollTop = scroll.top;
    m.ScrollHeight = scroll.height;
    m.ScrollVisible = !StandingsScroll->isHidden();
    const ::ZQMAINMENU::GameListPlacement lists = ::ZQMAINMENU::PlaceGameLists(p_, m);
    const double width = lists.UpcomingLeft - lists.RecentLeft;
    SetGeometry(RecentGamesGrid, {static_cast<double>(lists.RecentLeft), static_cast<double>(lists.Top),
                                  width, static_cast<double>(lists.Height)});
    SetGeometry(UpcomingGamesGrid,
                {static_cast<double>(lists.UpcomingLeft), static_cast<double>(lists.Top),
                 m.NewsWidth - lists.UpcomingLeft - lists.RecentLeft, static_cast<double>(lists.Height)});
    UpcomingGamesGrid->hide();
    ShowGameLists();
    if (lists.Show) {
      RecentGamesGrid->show();
      UpcomingGamesGrid->show();
    }
    for (QLabel* picture : {ScoringLeaderImage, ReboundingLeaderImage, AssistsLeaderImage, StealsLeaderImage,
                            BlocksLeaderImage, TeamImage})
      picture->hide();
    ::ZQMAINMENU::ViewArea viewArea;
    viewArea.NewsWidth = ::ZQMAINMENU::PixelsToTwips(NewsPicture->width());
    viewArea.PictureWidth = ::ZQMAINMENU::PixelsToTwips(LeaderPicture->width());
    viewArea.PictureHeight = ::ZQMAINMENU::PixelsToTwips(LeaderPicture->height());
    const ::ZQMAINMENU::DashboardView shownView =
        ::ZQMAINMENU::RunNewsView(p_, LeaderPictureList->currentText().toStdString(), viewArea);
    ShowLeaderImages();
    ShowTeamPageLabels();
    if (shownView == ::ZQMAINMENU::DashboardView::FavoriteTeam && p_.dashboard.News.TeamLabel.Visible) {
      DisplayLogo();
      TeamImage->raise();
    }
  } catch (const base::FileError& e) {
    // A league file that cannot be read ends the paint where it stands, the hourglass still showing.
    NewsLabelsView->Refresh();
    ViewLabelsView->Refresh();
    p_.prompts->Message(e.what(), "Ruduvadodu");
    return;
  }
  // Both label layers are drawn afresh: the view area shows the view just built, not the last one.
  NewsLabelsView->Refresh();
  ViewLabelsView->Refresh();
  unsetCursor();
  // The splash closes once the dashboard has had its moment to draw.
  if (!SplashPicture->isHidden()) QTimer::singleShot(kSplashCloseMs, SplashPicture, &QWidget::hide);
}

void ZQMAINMENU::BuildDashboard() {
  ::ZQMAINMENU::LoadNewsLabels(p_.dashboard.News);
  NewsLabelsView = new NewsView(p_.dashboard.News, NewsPicture, NewsView::Layer::News);
  NewsLabelsView->setGeometry(0, 0, kNewsPicture.width(), kNewsPicture.height());
  connect(NewsLabelsView, &NewsView::SlabClicked, this, &ZQMAINMENU::Slab_Click);
  ViewLabelsView = new NewsView(p_.dashboard.News, LeaderPicture, NewsView::Layer::View);
  ViewLabelsView->setGeometry(0, 0, kLeaderPicture.width(), kLeaderPicture.height());
  // Under every other control of the view area: the list, the season label and the pictures stay
  // clickable and in sight.
  ViewLabelsView->lower();
  connect(ViewLabelsView, &NewsView::LlabClicked, this, &ZQMAINMENU::Llab_Click);

  auto grid = [&](const char* name) {
    auto* g = new platform::FlexGrid(NewsPicture);
    g->setObjectName(name);
    QFont font("Arial");
    font.setPointSizeF(8.25);
    g->setFont(font);
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(kGameListRowHeight);
    g->setWordWrap(false);
    // The columns share the list's width: nothing lies to the side to scroll to.
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->hide();
    return g;
  };
  RecentGamesGrid = grid("RecentGamesGrid");
  connect(RecentGamesGrid, &platform::FlexGrid::CellPressed, this,
          [this](int row, int) { ::ZQMAINMENU::RecentGamesClick(p_, row); });
  DashboardWindows.ShowClickedBox = [](Program& p, const std::string& boxFile) {
    return ::ZQMAINMENU::GameLabelClick(p, boxFile);
  };
  DashboardWindows.ShowPlayerCard = [this](Program& p) { ui::ShowSinglePlayerCard(p, this); };
  UpcomingGamesGrid = grid("UpcomingGamesGrid");
  // An upcoming game opens its preview, from which it may be played; the dashboard is refreshed after.
  connect(UpcomingGamesGrid, &platform::FlexGrid::CellPressed, this, [this](int row, int) {
    ui::UpcomingGameClicked(p_, this, row);
    dashboard::RequestRefresh(p_);
    SetNews();
    PaintNews();
  });

  // The standings scroll bar as designed: 4515 x 240 twips, groups 1 to 36 a step at a time; shown by
  // the standings when there are more groups than fit.
  StandingsScroll = new QScrollBar(Qt::Horizontal, NewsPicture);
  StandingsScroll->setObjectName("StandingsScroll");
  SetGeometry(StandingsScroll, {0, 0, 4515, 240});
  StandingsScroll->setRange(1, 36);
  StandingsScroll->setValue(1);
  StandingsScroll->setSingleStep(1);
  StandingsScroll->setPageStep(1);
  StandingsScroll->hide();
  connect(StandingsScroll, &QScrollBar::valueChanged, this, &ZQMAINMENU::StandingsScroll_Change);

  LeaderPictureList = new QComboBox(LeaderPicture);
  LeaderPictureList->setObjectName("LeaderPictureList");
  QFont listFont("Arial");
  listFont.setPointSizeF(8.25);
  LeaderPictureList->setFont(listFont);
  connect(LeaderPictureList, &QComboBox::activated, this, &ZQMAINMENU::LeaderPictureList_Click);
  LeaderPicture->installEventFilter(this);

  // The season's label, its mark and the brackets button stand just below the view area, clear of the
  // view's page.
  const int modeLeft = kLeaderPicture.right() + 1 - 204;
  const int modeTop = kLeaderPicture.bottom() + 9;
  SeasonModeLabelShape = new QFrame(form_);
  SeasonModeLabelShape->setObjectName("SeasonModeLabelShape");
  SeasonModeLabelShape->setGeometry(modeLeft, modeTop, 204, 40);
  SeasonModeLabel = NewLabel(form_, "SeasonModeLabel");
  SeasonModeLabel->setToolTip(" Click to toggle between regular season and playoff module. ");
  SeasonModeLabel->setTextFormat(Qt::PlainText);
  SeasonModeLabel->setAlignment(Qt::AlignCenter);
  SeasonModeLabel->setGeometry(modeLeft + 2, modeTop + 2, 200, 36);
  SeasonModeLabel->installEventFilter(this);
  AlternateRealityModeLabel = NewLabel(form_, "AlternateRealityModeLabel", " Alternate Reality ");
  AlternateRealityModeLabel->setStyleSheet("color: rgb(255, 255, 0); background: transparent;");
  AlternateRealityModeLabel->setGeometry(modeLeft + 2, modeTop + 42, 200, 16);
  AlternateRealityModeLabel->hide();
  PlayoffBracketsCommand = NewCommandButton(form_, ::ZQMAINMENU::command::PlayoffBracketsCommand);
  PlayoffBracketsCommand->setGeometry(modeLeft - 128, modeTop + 2, 120, 24);
  PlayoffBracketsCommand->hide();

  ActionImageShape = new QFrame(form_);
  ActionImageShape->setObjectName("ActionImageShape");
  ActionImageShape->setStyleSheet("border: 1px solid rgb(255, 128, 0); border-radius: 4px;");
  ActionImageShape->setGeometry(44, 726, 26, 26);
  LeagueLogoImage = NewLabel(form_, "LeagueLogoImage");
  LeagueLogoImage->setScaledContents(true);
  LeagueLogoImage->hide();
  TeamImage = NewLabel(LeaderPicture, "TeamImage");
  TeamImage->setScaledContents(true);
  TeamImage->hide();
  for (QLabel** label : {&TeamLabel, &CoachLabel}) {
    *label = NewLabel(LeaderPicture, label == &TeamLabel ? "TeamLabel" : "CoachLabel");
    (*label)->setTextFormat(Qt::PlainText);
    QFont font("Arial");
    // The title bar's large type; the coach's name in the smaller bold type.
    font.setPointSizeF(label == &TeamLabel ? 14.25 : 9.75);
    font.setBold(true);
    (*label)->setFont(font);
    (*label)->hide();
  }
}

void ZQMAINMENU::DisplayCoachImage() {}

void ZQMAINMENU::DisplayUniformImage() {}

void ZQMAINMENU::DisplayLeagueLogo() {
  LeagueLogoImage->hide();
  const ::ZQMAINMENU::ImagePlace place = ::ZQMAINMENU::LeagueLogoPlace(
      {static_cast<std::int32_t>(::ZQMAINMENU::PixelsToTwips(ActionImageShape->x())),
       static_cast<std::int32_t>(::ZQMAINMENU::PixelsToTwips(ActionImageShape->y())),
       static_cast<std::int32_t>(::ZQMAINMENU::PixelsToTwips(ActionImageShape->width())),
       static_cast<std::int32_t>(::ZQMAINMENU::PixelsToTwips(ActionImageShape->height()))});
  SetGeometry(LeagueLogoImage, {static_cast<double>(place.Left), static_cast<double>(place.Top),
                                static_cast<double>(place.Width), static_cast<double>(place.Height)});
  const QPixmap logo = LoadLogoPicture(::ZQMAINMENU::LeagueLogoPath(p_));
  LeagueLogoImage->setPixmap(logo);
  LeagueLogoImage->setVisible(!logo.isNull());
}

void ZQMAINMENU::DisplayLogo() {
  TeamImage->hide();
  const QPixmap logo = LoadLogoPicture(::ZQMAINMENU::TeamLogoPath(p_, TeamLeftCurrent(p_)));
  TeamImage->setPixmap(logo);
  TeamImage->setVisible(!logo.isNull());
  // Sized and placed whether shown or not: near the view area's right edge, above the view list.
  const ::ZQMAINMENU::ImagePlace place =
      ::ZQMAINMENU::TeamLogoPlace(::ZQMAINMENU::PixelsToTwips(LeaderPicture->width()),
                                  ::ZQMAINMENU::PixelsToTwips(LeaderPictureList->y()));
  SetGeometry(TeamImage, {static_cast<double>(place.Left), static_cast<double>(place.Top),
                          static_cast<double>(place.Width), static_cast<double>(place.Height)});
}

void ZQMAINMENU::ShowNewsFrame(const ::ZQMAINMENU::NewsFrame& frame) {
  PlayoffBracketsCommand->setVisible(frame.PlayoffBracketsVisible);

  // The view list holds the views and the teams the last refresh listed; the saved choice is selected
  // again without counting as the user's.
  const auto& entries = p_.dashboard.LeaderPictureList;
  QStringList items;
  for (const std::string& e : entries) items << QString::fromStdString(e);
  p_.dashboard.ViewListRestoring = 1;
  QStringList shown;
  for (int i = 0; i < LeaderPictureList->count(); ++i) shown << LeaderPictureList->itemText(i);
  if (shown != items) {
    LeaderPictureList->clear();
    LeaderPictureList->addItems(items);
    // The list is narrow; its open list shows the whole names.
    LeaderPictureList->view()->setMinimumWidth(LeaderPictureList->view()->sizeHintForColumn(0) + 24);
  }
  LeaderPictureList->setCurrentIndex(frame.ViewIndex < LeaderPictureList->count() ? frame.ViewIndex : -1);
  p_.dashboard.ViewListRestoring = 0;
  // The bottom right corner of the view area.
  const ::ZQMAINMENU::Box area = TwipsOf(LeaderPicture->geometry());
  const double listWidth = 0.23 * area.width;
  const double listHeight = ::ZQMAINMENU::PixelsToTwips(LeaderPictureList->sizeHint().height());
  SetGeometry(LeaderPictureList, {area.width - listWidth - 45, area.height - listHeight - 0.005 * area.width,
                                  listWidth, listHeight});

  AlternateRealityModeLabel->setVisible(frame.AlternateRealityVisible);
  // The label's caption puts the mode on a second line.
  QString caption = QString::fromStdString(frame.SeasonModeCaption);
  caption.replace('\r', '\n');
  SeasonModeLabel->setText(caption);
  const QColor mode = ColorOf(frame.SeasonModeColor);
  SeasonModeLabel->setStyleSheet(QString("color: black; background-color: %1;").arg(mode.name()));
  SeasonModeLabelShape->setStyleSheet(QString("background-color: %1;").arg(mode.name()));

  if (QAction* item = Menu->entry(EntryObjectName(::ZQMAINMENU::command::SwtchToPlayoffsMenu)))
    item->setText(QString::fromStdString(frame.SwitchModeCaption));
  namespace command = ::ZQMAINMENU::command;
  const std::pair<::ZQMAINMENU::CommandName, const std::optional<bool>*> menus[] = {
      {command::ScheduledPlayoffGamesMenu, &frame.ScheduledPlayoffGames},
      {command::UnscheduledPlayoffGamesMenu, &frame.UnscheduledPlayoffGames},
      {command::TOURNAMENTGAMEMENU, &frame.TournamentGame},
      {command::LEAGUEGAME, &frame.LeagueGame},
      {command::SCHEDULEDGAME, &frame.ScheduledGame},
      {command::CreatePlayoffFolderMenu, &frame.CreatePlayoffFolder}};
  for (const auto& [name, enabled] : menus) {
    if (enabled->has_value()) Menu->setEntryEnabled(name, **enabled);
  }
}

void ZQMAINMENU::ShowGameLists() {
  // Column widths as shares of each list's width; a share of 0 keeps a column out of sight.
  // The columns named in `topLeft` lay their lines out left and top; the others keep the grid's own
  // alignment.
  auto fill = [](platform::FlexGrid* grid, const DashboardTable& table, std::initializer_list<double> shares,
                 std::initializer_list<int> topLeft) {
    grid->ClearTexts();
    grid->SetCols(static_cast<int>(shares.size()));
    grid->SetRows(std::max(table.Rows(), 1));
    grid->SetFixedRows(1);
    grid->SetTexts(table.Cells);
    const double width = ::ZQMAINMENU::PixelsToTwips(grid->width());
    int col = 0;
    for (double share : shares) grid->SetColWidthTwips(col++, static_cast<int>(std::lround(width * share)));
    for (int c : topLeft) {
      for (int r = 1; r < grid->Rows(); ++r) {
        if (QTableWidgetItem* cell = grid->item(r, c)) cell->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
      }
    }
    // The heading row: white on black.
    for (int c = 0; c < grid->Cols(); ++c) {
      if (QTableWidgetItem* cell = grid->item(0, c)) {
        cell->setBackground(Qt::black);
        cell->setForeground(Qt::white);
      }
    }
  };
  fill(RecentGamesGrid, p_.dashboard.RecentGamesGrid, {0, 0.13, 0.87}, {2});
  fill(UpcomingGamesGrid, p_.dashboard.UpcomingGamesGrid, {0.13, 0.61, 0.26, 0, 0}, {1, 2});
}

void ZQMAINMENU::ShowLeaderImages() {
  QLabel* const images[] = {nullptr,           ScoringLeaderImage, ReboundingLeaderImage, AssistsLeaderImage,
                            StealsLeaderImage, BlocksLeaderImage};
  for (int c = 1; c <= 5; ++c) {
    const NewsImage& image = p_.dashboard.News.LeaderImage[static_cast<std::size_t>(c)];
    QLabel* label = images[c];
    label->setVisible(false);
    if (!image.Visible) continue;
    SetGeometry(label, {static_cast<double>(image.Left), static_cast<double>(image.Top),
                        static_cast<double>(image.Width), static_cast<double>(image.Height)});
    // The photo, or the position's picture where it is missing or cannot be decoded.
    QPixmap picture = LoadDashboardPicture(image.File);
    if (picture.isNull() && image.GenericPosition >= 1)
      picture = platform::GenericPlayerPicture(image.GenericPosition, label->size().expandedTo(QSize(8, 8)));
    if (picture.isNull()) continue;
    label->setPixmap(picture);
    // The player's name from league data: shown as plain text.
    label->setToolTip("<p style='white-space:pre'>" + QString::fromStdString(image.ToolTip).toHtmlEscaped() +
                      "</p>");
    label->raise();
    label->show();
  }
}

void ZQMAINMENU::ShowTeamPageLabels() {
  const std::pair<QLabel*, const NewsLabel*> labels[] = {{TeamLabel, &p_.dashboard.News.TeamLabel},
                                                         {CoachLabel, &p_.dashboard.News.CoachLabel}};
  for (const auto& [label, shown] : labels) {
    label->setVisible(shown->Visible);
    if (!shown->Visible) continue;
    label->setText(QString::fromStdString(shown->Caption));
    label->setStyleSheet(QString("color: %1; background-color: %2;")
                             .arg(ColorOf(shown->ForeColor).name(), ColorOf(shown->BackColor).name()));
    SetGeometry(label, {static_cast<double>(shown->Left), static_cast<double>(shown->Top),
                        static_cast<double>(shown->Width), static_cast<double>(shown->Height)});
    label->raise();
  }
}

void ZQMAINMENU::Llab_Click(int index) {
  if (::ZQMAINMENU::Llab_Click(p_, index, DashboardWindows)) unsetCursor();
}

void ZQMAINMENU::Slab_Click(int index) {
  if (::ZQMAINMENU::Slab_Click(p_, index, DashboardWindows)) unsetCursor();
}

void ZQMAINMENU::LeaderPicture_Click() { PaintNews(); }

void ZQMAINMENU::SeasonModeLabel_Click() {
  // Between the league and its playoff module, as the menu switches; then the dashboard anew.
  Menu->runCommand(::ZQMAINMENU::command::SwtchToPlayoffsMenu);
  dashboard::RequestRefresh(p_);
  SetNews();
  PaintNews();
}

void ZQMAINMENU::LeaderPictureList_Click(int index) {
  if (::ZQMAINMENU::LeaderPictureList_Click(p_, index)) PaintNews();
}

void ZQMAINMENU::StandingsScroll_Change(int value) {
  try {
    ::ZQMAINMENU::StandingsScroll_Change(p_, value);
  } catch (const base::FileError& e) {
    p_.prompts->Message(e.what(), "Ruduvadodu");
  }
  PaintNews();
}

void ZQMAINMENU::LoadSplashScreen() {
  SplashPicture->hide();
  const ::ZQMAINMENU::SplashLayout layout = ::ZQMAINMENU::LayOutSplash(
      ::ZQMAINMENU::PixelsToTwips(p_.prompts->ScreenWidth()), ::ZQMAINMENU::PixelsToTwips(form_->width()),
      ::ZQMAINMENU::PixelsToTwips(form_->height()), ::ZQMAINMENU::PixelsToTwips(SplashLoadingLabel->width()),
      ::ZQMAINMENU::PixelsToTwips(SplashLoadingLabel->height()));
  // The panel is black behind its photos, and lies over the window's client area.
  const ::ZQMAINMENU::PixelBox panel = ::ZQMAINMENU::ToPixels(layout.panel);
  QPixmap black(std::max(panel.width, 1), std::max(panel.height, 1));
  black.fill(Qt::black);
  SplashPicture->setPixmap(black);
  SplashPicture->move(form_->mapToGlobal(QPoint(panel.left, panel.top)));
  SetGeometry(SplashVLTImage, layout.logo);
  PaintProductLogo(SplashVLTImage);
  SetGeometry(MainMenuShape[0], layout.frame);
  SetGeometry(SplashLoadingLabel, layout.loadingLabel);

  SplashPhotoList = ::ZQMAINMENU::SplashPhotoFiles(::ZQMAINMENU::SplashPhotoFolder(p_.folders));
  for (int j = 0; j <= 15; ++j) {
    SplashPlayerImage[j]->setFrameShape(QFrame::NoFrame);
    SplashPlayerImage[j]->hide();
    PlayerPhotoShape[j]->hide();
  }
  const std::vector<int> drawn = ::ZQMAINMENU::DrawSplashPhotos(p_, static_cast<int>(SplashPhotoList.size()));
  for (std::size_t j = 0; j < drawn.size(); ++j) {
    SetGeometry(SplashPlayerImage[j], layout.photoSlots[j]);
    LoadOneSplashPicture(static_cast<int>(j), SplashPhotoList[static_cast<std::size_t>(drawn[j] - 1)]);
  }
  SplashPicture->raise();
  SplashPicture->show();
}

void ZQMAINMENU::LoadOneSplashPicture(int slot, const std::string& fileName) {
  const std::string path =
      base::ResolveCase(base::JoinPath(::ZQMAINMENU::SplashPhotoFolder(p_.folders), fileName));
  if (!base::PathExists(path)) return;  // gone since it was listed: the slot stays hidden
  QLabel* image = SplashPlayerImage[static_cast<std::size_t>(slot)];
  // A picture that cannot be decoded leaves the slot empty.
  if (base::FileLength(path) > 10) image->setPixmap(QPixmap(QString::fromStdString(path)));
  image->show();
}

void ZQMAINMENU::ExitRoutine() {
  // Nothing is written: the program just ends.
  if (endProgram_) endProgram_();
}

void ZQMAINMENU::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  if (std::exchange(firstActivationStands_, false)) return;  // the start-up ran it already
  Form_Activate();
}

void ZQMAINMENU::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  // After the window has come up: the activation's questions and windows then show over it.
  QTimer::singleShot(0, this, &ZQMAINMENU::FirstActivation);
}

void ZQMAINMENU::closeEvent(QCloseEvent* event) {
  // Closing never is refused; the program then ends.
  LeaveNoTeamAtClose(p_);
  event->accept();
  ExitRoutine();
}

int ZQMAINMENU::StandingsLabelIndex(const QObject* watched) const {
  for (std::size_t k = 1; k < StandingsLabel.size(); ++k)
    if (StandingsLabel[k] == watched) return static_cast<int>(k);
  return 0;
}

bool ZQMAINMENU::eventFilter(QObject* watched, QEvent* event) {
  if (watched == form_) {
    if (event->type() == QEvent::MouseMove) Form_MouseMove();
    // The row spans the window at every width.
    if (event->type() == QEvent::Resize && !MainCommand.empty()) LayOutMainCommandRow();
  } else if (watched == LeaderPicture && event->type() == QEvent::MouseButtonRelease) {
    LeaderPicture_Click();
  } else if (watched == SeasonModeLabel && event->type() == QEvent::MouseButtonRelease) {
    SeasonModeLabel_Click();
  } else if (watched == CurrentLabel && event->type() == QEvent::MouseButtonRelease) {
    CurrentLabel_Click();
  } else if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
    Label1_Click();
    return true;
  } else if (watched == YearLabel && event->type() == QEvent::MouseButtonRelease) {
    YearLabel_Click();
  } else if (watched == SplashPicture && event->type() == QEvent::MouseButtonPress) {
    SplashPicture->hide();
    return true;
  } else if (const int row = StandingsLabelIndex(watched); row > 0) {
    if (event->type() == QEvent::MouseButtonRelease) {
      ::ZQMAINMENU::StandingsLabel_Click(p_, row, DashboardWindows);
    } else if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
      const std::string tip = ::ZQMAINMENU::StandingsLabel_MouseMove(p_, row);
      if (!tip.empty())
        StandingsLabel[static_cast<std::size_t>(row)]->setToolTip(QString::fromStdString(tip));
    }
  } else if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
    for (int i = 0; i < static_cast<int>(MainCommand.size()); ++i) {
      if (watched == MainCommand[static_cast<std::size_t>(i)]) MainCommand_MouseMove(i);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace ui
