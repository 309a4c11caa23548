#include "gamescreen/ui/zqgamesetup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstddef>
#include <memory>
#include <string>

#include "base/index.h"
#include "exchange/ui/internet_host_send.h"
#include "gamescreen/ui/zqdefense_picture.h"
#include "platform/game_sound.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

namespace prefs = ::ZQGAMEsetup;
using base::Ix;
using prefs::PrefCheck;
using prefs::PrefList;
using prefs::PrefScroll;

using platform::Q;

std::string ElementName(const std::string& name, int element) {
  return element < 0 ? name : name + "_" + std::to_string(element);
}

QGroupBox* Group(QWidget* parent, const char* name, const char* title) {
  auto* g = new QGroupBox(QString::fromUtf8(title), parent);
  g->setObjectName(name);
  return g;
}

QLabel* Label(QWidget* parent, const char* name, const char* text = "") {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  if (name[0] != '\0') l->setObjectName(name);
  return l;
}

QPushButton* Command(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

QRadioButton* Option(QWidget* parent, const std::string& name, const char* caption, QButtonGroup* group,
                     int id) {
  auto* b = new QRadioButton(QString::fromUtf8(caption), parent);
  b->setObjectName(Q(name));
  group->addButton(b, id);
  return b;
}

// Shows the button of an exclusive group with that id, or none.
void SelectOption(QButtonGroup* group, int id) {
  if (QAbstractButton* b = group->button(id)) {
    b->setChecked(true);
    return;
  }
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

// Colours are stored as red + 256 x green + 65536 x blue.
using platform::StoredColor;

void SetEntries(QListWidget* list, const std::vector<std::string>& entries) {
  bool same = list->count() == static_cast<int>(entries.size());
  for (int i = 0; same && i < list->count(); ++i)
    same = list->item(i)->text() == Q(entries[static_cast<std::size_t>(i)]);
  if (same) return;
  list->clear();
  for (const std::string& e : entries) list->addItem(Q(e));
}

void SetEntries(QComboBox* list, const std::vector<std::string>& entries) {
  bool same = list->count() == static_cast<int>(entries.size());
  for (int i = 0; same && i < list->count(); ++i)
    same = list->itemText(i) == Q(entries[static_cast<std::size_t>(i)]);
  if (same) return;
  list->clear();
  for (const std::string& e : entries) list->addItem(Q(e));
}

void SetIndex(QWidget* w, int index) {
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    combo->setCurrentIndex(index);
  } else if (auto* list = qobject_cast<QListWidget*>(w)) {
    list->setCurrentRow(index);
  }
}

// A picture for a label, fitted into the label's box; a file too large to decode safely shows nothing.
bool LoadPicture(QLabel* label, const std::string& file) {
  const QPixmap picture = LoadStrategyPicture(file);
  if (picture.isNull()) return false;
  label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  return true;
}

}  // namespace

ZQGAMEsetup::ZQGAMEsetup(Program& p, QWidget* parent) : QDialog(parent), p_(p), view_(prefs::Create()) {
  setObjectName("ZQGAMEsetup");
  setWindowTitle(prefs::kCaption);
  setModal(true);
  resize(980, 700);
  hostSend_ = InternetHostSend(this);  // used only while this computer hosts a head-to-head game
  SetWindowTexture(*this, p_);         // a missing or unreadable picture leaves no background

  auto* layout = new QVBoxLayout(this);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  layout->addWidget(SSTab1, 1);
  const char* captions[] = {"Game Setup", "Game Screen", "Graphics and Sound", "Misc"};
  std::vector<QWidget*> pages;
  for (const char* caption : captions) {
    auto* page = new QWidget;
    SSTab1->addTab(page, QString::fromUtf8(caption));
    pages.push_back(page);
  }
  drawing_ = true;
  buildGameSetupTab(pages[0]);
  buildGameScreenTab(pages[1]);
  buildGraphicsTab(pages[2]);
  buildMiscTab(pages[3]);
  auto* bottom = new QHBoxLayout;
  Command1 = Command(this, "Command1", "&Ok");
  GameFolderLabel = Label(this, "GameFolderLabel");
  GameFolderLabel->setTextFormat(Qt::PlainText);
  bottom->addWidget(Command1);
  bottom->addWidget(GameFolderLabel, 1);
  layout->addLayout(bottom);
  drawing_ = false;
  connect(Command1, &QPushButton::clicked, this, [this] { Ok(); });
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
    if (!drawing_) view_.tab = static_cast<prefs::Tab>(index);
  });
  Draw();
}

QWidget* ZQGAMEsetup::makeList(QWidget* parent, PrefList list) {
  const std::string name = ElementName(prefs::ListName(list), prefs::ListElement(list));
  QWidget* w = nullptr;
  if (list == PrefList::ReportStyleList || list == PrefList::BoxReportStyleList) {
    auto* box = new QListWidget(parent);
    SetEntries(box, prefs::ListEntries(list));
    box->setMaximumHeight(64);
    connect(box, &QListWidget::currentRowChanged, this,
            [this, list](int index) { Act([&] { prefs::ListClick(p_, view_, list, index); }); });
    w = box;
  } else {
    auto* box = new QComboBox(parent);
    SetEntries(box, prefs::ListEntries(list));
    box->setMaxVisibleItems(21);
    connect(box, &QComboBox::currentIndexChanged, this,
            [this, list](int index) { Act([&] { prefs::ListClick(p_, view_, list, index); }); });
    w = box;
  }
  w->setObjectName(Q(name));
  lists_[static_cast<std::size_t>(list)] = w;
  return w;
}

QCheckBox* ZQGAMEsetup::makeCheck(QWidget* parent, PrefCheck check) {
  auto* box = new QCheckBox(Q(prefs::CheckCaption(check)), parent);
  box->setObjectName(Q(ElementName(prefs::CheckName(check), prefs::CheckElement(check))));
  checks_[static_cast<std::size_t>(check)] = box;
  connect(box, &QCheckBox::toggled, this,
          [this, check](bool on) { Act([&] { prefs::CheckClick(view_, check, on); }); });
  return box;
}

QScrollBar* ZQGAMEsetup::makeScroll(QWidget* parent, PrefScroll scroll) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(Q(prefs::ScrollName(scroll)));
  bar->setRange(0, prefs::ScrollMaximum(scroll));
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->setMinimumWidth(140);
  scrolls_[static_cast<std::size_t>(scroll)] = bar;
  connect(bar, &QScrollBar::valueChanged, this,
          [this, scroll](int value) { Act([&] { prefs::ScrollChange(p_, view_, scroll, value); }); });
  return bar;
}

void ZQGAMEsetup::buildGameSetupTab(QWidget* page) {
  auto* grid = new QGridLayout(page);

  TodaysGameFrame = Group(page, "TodaysGameFrame", "Today's Game");
  auto* today = new QVBoxLayout(TodaysGameFrame);
  PointSpreadLabel = Label(TodaysGameFrame, "PointSpreadLabel");
  ArenaLabel = Label(TodaysGameFrame, "ArenaLabel");
  ArenaImage = Label(TodaysGameFrame, "ArenaImage");
  ArenaImage->setFixedSize(240, 150);
  NeutralCheck = new QCheckBox("Play This Game On A Neutral Court", TodaysGameFrame);
  NeutralCheck->setObjectName("NeutralCheck");
  // Team and arena names come from the league's files: shown as plain text.
  PointSpreadLabel->setTextFormat(Qt::PlainText);
  ArenaLabel->setTextFormat(Qt::PlainText);
  for (QWidget* w : {static_cast<QWidget*>(PointSpreadLabel), static_cast<QWidget*>(ArenaLabel),
                     static_cast<QWidget*>(ArenaImage), static_cast<QWidget*>(NeutralCheck)}) {
    today->addWidget(w);
  }
  connect(NeutralCheck, &QCheckBox::toggled, this,
          [this](bool on) { Act([&] { prefs::NeutralCheckClick(p_, view_, on); }); });
  grid->addWidget(TodaysGameFrame, 0, 0, 2, 1);

  for (Side side : kSides) {
    const int n = SideNumber(side);
    const std::size_t i = Ix(n);
    CoachFrame[side] = Group(page, "", "");  // the team label names the side's team
    CoachFrame[side]->setObjectName(Q(ElementName("CoachFrame", n)));
    auto* coach = new QVBoxLayout(CoachFrame[side]);
    TeamLabel[side] = Label(CoachFrame[side], "");
    TeamLabel[side]->setObjectName(Q(ElementName("TeamLabel", n)));
    TeamLabel[side]->setAutoFillBackground(true);
    TeamLabel[side]->setTextFormat(Qt::PlainText);
    auto* group = new QButtonGroup(this);
    HumanOption[side] = Option(CoachFrame[side], ElementName("HumanOption", n), "Human", group, 0);
    ComputerOption[side] = Option(CoachFrame[side], ElementName("ComputerOption", n), "Computer", group, 1);
    coach->addWidget(TeamLabel[side]);
    coach->addWidget(HumanOption[side]);
    coach->addWidget(ComputerOption[side]);
    connect(ComputerOption[side], &QRadioButton::toggled, this,
            [this, i](bool on) { Act([&] { view_.computerOption[i] = on; }); });
    TeamImage[side] = Label(page, "");
    TeamImage[side]->setObjectName(Q(ElementName("TeamImage", n)));
    TeamImage[side]->setFixedSize(80, 80);
    grid->addWidget(CoachFrame[side], n - 1, 1);
    // The logo stands on the middle of its coach frame, 30 twips (2 pixels) lower.
    auto* logoColumn = new QWidget(page);
    auto* logoLayout = new QVBoxLayout(logoColumn);
    logoLayout->setContentsMargins(0, 4, 0, 0);
    logoLayout->setSpacing(0);
    logoLayout->addStretch(1);
    logoLayout->addWidget(TeamImage[side], 0, Qt::AlignHCenter);
    logoLayout->addStretch(1);
    grid->addWidget(logoColumn, n - 1, 2);
  }

  Frame1 = Group(page, "Frame1", "Play Calling");
  auto* calling = new QGridLayout(Frame1);
  PeriodList = new QListWidget(Frame1);
  PeriodList->setObjectName("PeriodList");
  TimeList = new QListWidget(Frame1);
  TimeList->setObjectName("TimeList");
  auto* playCallScroll = makeScroll(Frame1, PrefScroll::PlayCallScroll);
  PlayCallLabel = Label(Frame1, "PlayCallLabel");
  CallNoPlaysCommand = Command(Frame1, "CallNoPlaysCommand", "Call &No Plays");
  Command2 = Command(Frame1, "Command2", "Use &Default");
  Command3 = Command(Frame1, "Command3", "Call &All Plays");
  calling->addWidget(PeriodList, 0, 0, 3, 1);
  calling->addWidget(TimeList, 0, 1, 3, 1);
  calling->addWidget(playCallScroll, 3, 0);
  calling->addWidget(PlayCallLabel, 3, 1);
  calling->addWidget(CallNoPlaysCommand, 0, 2);
  calling->addWidget(Command2, 1, 2);
  calling->addWidget(Command3, 2, 2);
  connect(PeriodList, &QListWidget::currentRowChanged, this,
          [this](int row) { Act([&] { prefs::PeriodListClick(p_, view_, row); }); });
  connect(TimeList, &QListWidget::currentRowChanged, this,
          [this](int row) { Act([&] { prefs::TimeListClick(p_, view_, row); }); });
  connect(CallNoPlaysCommand, &QPushButton::clicked, this,
          [this] { Act([&] { prefs::CallNoPlaysCommandClick(p_, view_); }); });
  connect(Command2, &QPushButton::clicked, this,
          [this] { Act([&] { prefs::UseDefaultCommandClick(p_, view_); }); });
  connect(Command3, &QPushButton::clicked, this,
          [this] { Act([&] { prefs::CallAllPlaysCommandClick(p_, view_); }); });
  grid->addWidget(Frame1, 2, 0, 1, 2);

  auto* frame3 = Group(page, "Frame3", "Play Calling Help");
  auto* help = new QVBoxLayout(frame3);
  auto* helpGroup = new QButtonGroup(this);
  HelpOption[1] = Option(frame3, "HelpOption_1", "Coverage", helpGroup, 1);
  HelpOption[1]->setToolTip(" Display Defensive Coverage. ");
  HelpOption[2] = Option(frame3, "HelpOption_2", "Percentages", helpGroup, 2);
  HelpOption[2]->setToolTip(" Display Estimated Play Results. ");
  help->addWidget(HelpOption[1]);
  help->addWidget(HelpOption[2]);
  connect(helpGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) Act([&] { prefs::HelpOptionClick(p_, view_, id); });
  });
  grid->addWidget(frame3, 3, 0);

  Frame4 = Group(page, "Frame4", "Zoom");
  auto* zoom = new QVBoxLayout(Frame4);
  auto* zoomGroup = new QButtonGroup(this);
  ZoomOption[1] = Option(Frame4, "ZoomOption_1", "No", zoomGroup, 1);
  ZoomOption[2] = Option(Frame4, "ZoomOption_2", "Yes", zoomGroup, 2);
  ZoomList = new QComboBox(Frame4);
  ZoomList->setObjectName("ZoomList");
  ZoomList->setMaxVisibleItems(17);
  zoom->addWidget(ZoomOption[1]);
  zoom->addWidget(ZoomOption[2]);
  zoom->addWidget(ZoomList);
  connect(zoomGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) Act([&] { prefs::ZoomOptionClick(p_, view_, id); });
  });
  connect(ZoomList, &QComboBox::currentIndexChanged, this,
          [this](int index) { Act([&] { prefs::ZoomListClick(p_, view_, index); }); });
  grid->addWidget(Frame4, 3, 1);

  auto* frame7 = Group(page, "Frame7", "Computer Coach");
  auto* computer = new QVBoxLayout(frame7);
  for (PrefCheck c : {PrefCheck::BothOffensesCheck, PrefCheck::BothDefensesCheck}) {
    QCheckBox* box = makeCheck(frame7, c);
    computer->addWidget(box);
    // Only the mouse button's release over one box clears the other.
    box->installEventFilter(this);
    connect(box, &QCheckBox::clicked, this, [this, c] {
      if (!mouseReleased_) return;
      mouseReleased_ = false;
      Act([&] {
        if (c == PrefCheck::BothOffensesCheck) {
          prefs::BothOffensesCheckMouseUp(view_);
        } else {
          prefs::BothDefensesCheckMouseUp(view_);
        }
      });
    });
  }
  grid->addWidget(frame7, 4, 0);

  DefaultSubFrame = Group(page, "DefaultSubFrame", "Human Auto-Sub Preferences");
  auto* subs = new QVBoxLayout(DefaultSubFrame);
  for (PrefCheck c : {PrefCheck::SubWhenTiredCheck, PrefCheck::SubWhenInFoulTroubleCheck,
                      PrefCheck::UseRotationGridCheck}) {
    subs->addWidget(makeCheck(DefaultSubFrame, c));
  }
  grid->addWidget(DefaultSubFrame, 4, 1);
}

namespace {

// A frame's rows: a label and a control, or a control across both columns.
class Rows {
 public:
  explicit Rows(QGroupBox* frame) : frame_(frame), grid_(new QGridLayout(frame)) {}
  void add(const char* label, QWidget* w) {
    grid_->addWidget(new QLabel(QString::fromUtf8(label), frame_), row_, 0);
    grid_->addWidget(w, row_++, 1);
  }
  void add(QWidget* w) { grid_->addWidget(w, row_++, 0, 1, 2); }
  QGroupBox* frame() const { return frame_; }

 private:
  QGroupBox* frame_;
  QGridLayout* grid_;
  int row_ = 0;
};

}  // namespace

void ZQGAMEsetup::buildGameScreenTab(QWidget* page) {
  auto* grid = new QGridLayout(page);

  // "Player Displays": the marker sizes under " Half Court" and " Full Court" in the row "Size", and the
  // full-court icons with their "Uniform N/A:" fallback in the rows "Play Calling" and "Chalkboard".
  auto* displays = Group(page, "Frame13", "Player Displays");
  auto* displayGrid = new QGridLayout(displays);
  auto text = [&](const char* caption, int row, int column) {
    displayGrid->addWidget(new QLabel(QString::fromUtf8(caption), displays), row, column);
  };
  text(" Half Court", 0, 1);
  text(" Full Court", 0, 2);
  text("Size", 1, 0);
  displayGrid->addWidget(makeList(displays, PrefList::PlayerFontSizeList0), 1, 1);
  displayGrid->addWidget(makeList(displays, PrefList::PlayerFontSizeList1), 1, 2);
  auto* frame24 = Group(displays, "Frame24", "Player Display Data");
  auto* statLayout = new QHBoxLayout(frame24);
  auto* statGroup = new QButtonGroup(this);
  const char* statCaptions[] = {"Ratings", "Real", "Replay", "Game"};
  for (int i = 0; i < 4; ++i) {
    CourtStatOption[static_cast<std::size_t>(i)] =
        Option(frame24, ElementName("CourtStatOption", i), statCaptions[i], statGroup, i);
    statLayout->addWidget(CourtStatOption[static_cast<std::size_t>(i)]);
  }
  connect(statGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) Act([&] { prefs::CourtStatOptionClick(p_, view_, id); });
  });
  displayGrid->addWidget(frame24, 2, 0, 1, 3);
  text("Icon Colors", 3, 0);
  displayGrid->addWidget(makeList(displays, PrefList::IconColorList), 3, 1, 1, 2);
  text("Full Court Icons", 4, 1);
  text("Uniform N/A:", 4, 2);
  text("Play Calling", 5, 0);
  displayGrid->addWidget(makeList(displays, PrefList::FullCourtIconList0), 5, 1);
  displayGrid->addWidget(makeList(displays, PrefList::FullCourtIconBackupList0), 5, 2);
  text("Chalkboard", 6, 0);
  displayGrid->addWidget(makeList(displays, PrefList::FullCourtIconList1), 6, 1);
  displayGrid->addWidget(makeList(displays, PrefList::FullCourtIconBackupList1), 6, 2);
  grid->addWidget(displays, 0, 0, 2, 1);

  Rows misc(Group(page, "Frame23", "Misc"));
  misc.add(makeCheck(misc.frame(), PrefCheck::FixedPlayerDisplayLocationsCheck));
  misc.add(makeCheck(misc.frame(), PrefCheck::DefensivePositioningCheck));
  misc.add("Play Box Arena Icon", makeList(misc.frame(), PrefList::ArenaIconList));
  misc.add("Notables Pop-up Pause", makeList(misc.frame(), PrefList::NotablesPopupList));
  grid->addWidget(misc.frame(), 2, 0);

  Rows bench(Group(page, "Frame19", "Display Deadball Bench Screen"));
  for (PrefCheck c : {PrefCheck::DeadballAlwaysCheck, PrefCheck::DeadballWithTiredPlayersCheck,
                      PrefCheck::DeadBallStartOfPeriod, PrefCheck::DeadballLastPeriodCheck,
                      PrefCheck::DeadBallLastPeriodUnderTwoMinutesCheck}) {
    bench.add(makeCheck(bench.frame(), c));
  }
  grid->addWidget(bench.frame(), 0, 1);

  Rows backcourt(Group(page, "Frame18", "Display Backcourt Situations"));
  backcourt.add("Early Periods", makeList(backcourt.frame(), PrefList::MoveUpList0));
  backcourt.add("Last Period", makeList(backcourt.frame(), PrefList::MoveUpList1));
  grid->addWidget(backcourt.frame(), 1, 1);

  Rows pbp(Group(page, "Frame2", "Play-By-Play"));
  PlaySpeedLabel = Label(pbp.frame(), "PlaySpeedLabel");
  PausePlaySpeedLabel = Label(pbp.frame(), "PausePlaySpeedLabel");
  pbp.add("Fast        <PBP Speed>        Slow", makeScroll(pbp.frame(), PrefScroll::PBPscroll));
  pbp.add(PlaySpeedLabel);
  pbp.add("Pause Between Plays", makeScroll(pbp.frame(), PrefScroll::PBPdelayscroll));
  pbp.add(PausePlaySpeedLabel);
  pbp.add(makeCheck(pbp.frame(), PrefCheck::ComputerCheck));
  pbp.add("Starting Lineups", makeList(pbp.frame(), PrefList::PbpStartingLineupsList));
  auto* frame5 = Group(pbp.frame(), "Frame5", "Play-By-Play Style");
  auto* styleLayout = new QHBoxLayout(frame5);
  auto* styleGroup = new QButtonGroup(this);
  PBPOption[0] = Option(frame5, "PBPOption_0", "Long", styleGroup, 0);
  PBPOption[1] = Option(frame5, "PBPOption_1", "Short ", styleGroup, 1);
  styleLayout->addWidget(PBPOption[0]);
  styleLayout->addWidget(PBPOption[1]);
  connect(styleGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) Act([&] { prefs::PBPOptionClick(p_, view_, id); });
  });
  pbp.add(frame5);
  pbp.add(makeCheck(pbp.frame(), PrefCheck::TeamColorCheck));
  auto* frame6 = Group(pbp.frame(), "Frame6", "Play-By-Play Font");
  (new QVBoxLayout(frame6))->addWidget(makeList(frame6, PrefList::PbpFontSize));
  pbp.add(frame6);
  for (PrefCheck c :
       {PrefCheck::DisplayStatsInPbpCheck, PrefCheck::DisplayTeamRatingsCheck, PrefCheck::PbpIconsCheck}) {
    pbp.add(makeCheck(pbp.frame(), c));
  }
  grid->addWidget(pbp.frame(), 0, 2, 3, 1);

  Rows roster(Group(page, "Frame8", "Game Screen Roster Statistics"));
  const std::vector<std::string> lengths = prefs::NameLengthEntries();
  for (int court = 0; court <= 1; ++court) {
    auto* box = new QComboBox(roster.frame());
    box->setObjectName(Q(ElementName("NameLengthList", court)));
    box->setEditable(true);
    SetEntries(box, lengths);
    NameLengthList[static_cast<std::size_t>(court)] = box;
    connect(box, &QComboBox::editTextChanged, this, [this, court](const QString& text) {
      Act([&] { view_.nameLengthText[static_cast<std::size_t>(court)] = text.toStdString(); });
    });
    roster.add(court == 0 ? "Name Length Half" : "Full", box);
  }
  roster.add("Additional Stats", makeList(roster.frame(), PrefList::AdditionalStatsList));
  roster.add("Display Colors", makeList(roster.frame(), PrefList::RosterDisplayColorsList));
  roster.add("Font Size - Half", makeList(roster.frame(), PrefList::GameGridFontList0));
  roster.add("Font Size - Full", makeList(roster.frame(), PrefList::GameGridFontList1));
  // The roster-column boxes: the half-court column under "Half Court", the full-court column level with
  // it under "Full Court", each box directly below the one before.
  auto* columns = new QWidget(roster.frame());
  auto* columnGrid = new QGridLayout(columns);
  columnGrid->setVerticalSpacing(1);
  columnGrid->addWidget(new QLabel("Half Court", columns), 0, 0);
  FullCourtLabel = Label(columns, "FullCourtLabel", "Full Court");
  columnGrid->addWidget(FullCourtLabel, 0, 1);
  for (int box = 1; box <= prefs::kRosterChecks; ++box) {
    auto* check = new QCheckBox(Q(prefs::RosterCheckCaption(box)), columns);
    check->setObjectName(Q(ElementName("GameGridStatCheck", box)));
    GameGridStatCheck[static_cast<std::size_t>(box)] = check;
    columnGrid->addWidget(check, box > 13 ? box - 13 : box, box > 13 ? 1 : 0);
    connect(check, &QCheckBox::toggled, this,
            [this, box](bool on) { Act([&] { view_.rosterChecks[static_cast<std::size_t>(box)] = on; }); });
  }
  roster.add(columns);
  grid->addWidget(roster.frame(), 0, 3, 3, 1);

  Rows orientation(Group(page, "Frame12", "Game Screen Orientation"));
  orientation.add("Court Size", makeList(orientation.frame(), PrefList::CourtSizeList));
  orientation.add("Court Display", makeList(orientation.frame(), PrefList::CourtDisplayList));
  orientation.add("Plays", makeList(orientation.frame(), PrefList::PlayCallList));
  grid->addWidget(orientation.frame(), 2, 1);
}

void ZQGAMEsetup::buildGraphicsTab(QWidget* page) {
  auto* grid = new QGridLayout(page);

  Rows narrator(Group(page, "Frame17", "Microsoft Narrator"));
  narrator.add(makeCheck(narrator.frame(), PrefCheck::MasterNarratorCheck));
  narrator.add("Volume", makeScroll(narrator.frame(), PrefScroll::NarratorVolumeScroll));
  // The speed scroll bar under "Speed", between "Slow " and "Fast".
  auto* speed = new QWidget(narrator.frame());
  auto* speedRow = new QHBoxLayout(speed);
  speedRow->setContentsMargins(0, 0, 0, 0);
  speedRow->addWidget(new QLabel("Slow ", speed));
  speedRow->addWidget(makeScroll(speed, PrefScroll::NarratorScroll), 1);
  speedRow->addWidget(new QLabel("Fast", speed));
  narrator.add("Speed", speed);
  narrator.add("Voice", makeList(narrator.frame(), PrefList::VoiceList));
  narrator.add("Starting Lineups", makeList(narrator.frame(), PrefList::NarratorStartingLineupsList));
  for (PrefCheck c : {PrefCheck::NarratorLineupsCheck, PrefCheck::NarratorScoringCheck,
                      PrefCheck::NarratorFoulsCheck, PrefCheck::NarratorQuarterScoresCheck,
                      PrefCheck::NarratorMiscCheck, PrefCheck::NarratorFullPBPCheck}) {
    narrator.add(makeCheck(narrator.frame(), c));
  }
  checks_[static_cast<std::size_t>(PrefCheck::NarratorMiscCheck)]->setToolTip(
      " Timeouts, possessions, etc. ");
  grid->addWidget(narrator.frame(), 0, 0, 2, 1);

  Rows sound(Group(page, "Frame16", "Sound Effects"));
  sound.add(makeCheck(sound.frame(), PrefCheck::SoundCheck));
  sound.add(makeCheck(sound.frame(), PrefCheck::AnthemsCheck));
  sound.add("Game Action", makeScroll(sound.frame(), PrefScroll::SoundActionScroll));
  sound.add("Crowd", makeScroll(sound.frame(), PrefScroll::SoundCrowdScroll));
  sound.add("Referee Whistle", makeScroll(sound.frame(), PrefScroll::SoundWhistleScroll));
  sound.add("Horn", makeScroll(sound.frame(), PrefScroll::SoundHornScroll));
  grid->addWidget(sound.frame(), 0, 1);

  Rows ball(Group(page, "Frame20", "Half Court - Ball Movement"));
  ball.add(makeCheck(ball.frame(), PrefCheck::BallMovementCheck));
  ball.add("<Fast>                       <Slow>", makeScroll(ball.frame(), PrefScroll::BallspeedScroll));
  ball.add(makeCheck(ball.frame(), PrefCheck::GreenBallWithMadeShotCheck));
  grid->addWidget(ball.frame(), 1, 1);

  Rows chalk(Group(page, "Frame22", "Full Court - Video Chalkboard"));
  chalk.add(makeCheck(chalk.frame(), PrefCheck::VideoChalkboardCheck));
  chalk.add("<Fast>                       <Slow>",
            makeScroll(chalk.frame(), PrefScroll::ChalkboardSpeedScroll));
  chalk.add("Offensive Setup Change Speed", makeList(chalk.frame(), PrefList::ChalkboardMorphSpeedList));
  chalk.add("Pause After Chalkboard Play", makeList(chalk.frame(), PrefList::ChalboardPauseAfterPlayList));
  chalk.add(makeCheck(chalk.frame(), PrefCheck::FullCourtGreenBallCheck));
  grid->addWidget(chalk.frame(), 0, 2);

  Rows photos(Group(page, "Frame21", "Game Screen Player Photos"));
  photos.add("Half", makeList(photos.frame(), PrefList::PhotoSizeList0));
  photos.add("Full", makeList(photos.frame(), PrefList::PhotoSizeList1));
  for (PrefCheck c : {PrefCheck::UseGenericCheck, PrefCheck::DisplayUniformInsteadOfPhotoCheck,
                      PrefCheck::DefensePhotosJumpBallCheck, PrefCheck::DefensePhotosDeadBallsCheck}) {
    photos.add(makeCheck(photos.frame(), c));
  }
  checks_[static_cast<std::size_t>(PrefCheck::DefensePhotosJumpBallCheck)]->setToolTip(
      " Display Defensive Player Photos On Jump Balls. ");
  checks_[static_cast<std::size_t>(PrefCheck::DefensePhotosDeadBallsCheck)]->setToolTip(
      " Display Defensive Player Photos On Dead Balls. ");
  grid->addWidget(photos.frame(), 1, 2);
}

void ZQGAMEsetup::buildMiscTab(QWidget* page) {
  auto* grid = new QGridLayout(page);

  Rows reports(Group(page, "Frame9", "Report Settings"));
  reports.add("Standings Team Name", makeList(reports.frame(), PrefList::StandingsTeamNameList));
  reports.add("Team Leaders", makeList(reports.frame(), PrefList::OpeningMenuTeamLeadersList));
  reports.add("Scoring Leaders", makeList(reports.frame(), PrefList::OpeningScoringLeadersList));
  reports.add("Secondary Leaders", makeList(reports.frame(), PrefList::OpeningSecondaryLeadersList));
  reports.add("Game Score And Log Display Order", makeList(reports.frame(), PrefList::GameLogSortOrder));
  reports.add("Font Size", makeList(reports.frame(), PrefList::OpeningFontList));
  grid->addWidget(reports.frame(), 0, 0);

  Rows style(Group(page, "Frame11", "Report Style"));
  style.add(makeList(style.frame(), PrefList::ReportStyleList));
  style.add("Box Score", makeList(style.frame(), PrefList::BoxReportStyleList));
  grid->addWidget(style.frame(), 1, 0);

  auto* standings = Group(page, "Frame14", "Standings");
  auto* standingsGrid = new QGridLayout(standings);
  standingsGrid->addWidget(new QLabel("Reports", standings), 0, 0);
  standingsGrid->addWidget(new QLabel("Opening Screen", standings), 0, 1);
  const std::pair<PrefCheck, PrefCheck> pairs[] = {{PrefCheck::DivisionCheck1, PrefCheck::DivisionCheck0},
                                                   {PrefCheck::ConferenceCheck1, PrefCheck::ConferenceCheck0},
                                                   {PrefCheck::HomeRoadCheck1, PrefCheck::HomeRoadCheck0},
                                                   {PrefCheck::RebAstGameCheck1, PrefCheck::RebAstGameCheck0},
                                                   {PrefCheck::StBkToGameCheck1, PrefCheck::StBkToGameCheck0},
                                                   {PrefCheck::PtsGameCheck1, PrefCheck::PtsGameCheck0},
                                                   {PrefCheck::Pts100Check1, PrefCheck::Pts100Check0}};
  int row = 1;
  for (const auto& [reportsBox, openingBox] : pairs) {
    standingsGrid->addWidget(makeCheck(standings, reportsBox), row, 0);
    standingsGrid->addWidget(makeCheck(standings, openingBox), row++, 1);
  }
  grid->addWidget(standings, 0, 1);

  Rows box(Group(page, "Frame15", "Box Score Options"));
  for (PrefCheck c : {PrefCheck::AutomaticallyDisplayBoxAfterGameDoneCheck, PrefCheck::ScoringPlaysCheck,
                      PrefCheck::GameScoreCheck, PrefCheck::PlusMinusCheck}) {
    box.add(makeCheck(box.frame(), c));
  }
  grid->addWidget(box.frame(), 1, 1);
}

void ZQGAMEsetup::ShowModal() { exec(); }

void ZQGAMEsetup::ShowForGame(Program& p, QWidget* owner) {
  ZQGAMEsetup* window =
      owner != nullptr ? owner->findChild<ZQGAMEsetup*>("ZQGAMEsetup", Qt::FindDirectChildrenOnly) : nullptr;
  std::unique_ptr<ZQGAMEsetup> own;
  if (window == nullptr) {
    window = new ZQGAMEsetup(p, owner);
    if (owner == nullptr) own.reset(window);
  }
  window->ShowModal();
}

void ZQGAMEsetup::setHostSend(::ZQGAMEsetup::HostSend send) { hostSend_ = std::move(send); }

void ZQGAMEsetup::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Activate();
}

bool ZQGAMEsetup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) mouseReleased_ = true;
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) mouseReleased_ = false;
  return QDialog::eventFilter(watched, event);
}

void ZQGAMEsetup::Activate() {
  prefs::Open(p_, view_, platform::InstalledVoiceNames());
  TakeOwnerIcon(*this);
  unsetCursor();
  Draw();
  DrawPictures();
}

template <class F>
void ZQGAMEsetup::Act(F&& act) {
  if (drawing_) return;
  act();
  Draw();
}

void ZQGAMEsetup::Draw() {
  drawing_ = true;
  const prefs::PrefsView& v = view_;
  SSTab1->setCurrentIndex(static_cast<int>(v.tab));
  for (int i = 0; i < prefs::kListCount; ++i) {
    const auto list = static_cast<PrefList>(i);
    QWidget* w = lists_[static_cast<std::size_t>(i)];
    if (list == PrefList::VoiceList) SetEntries(qobject_cast<QComboBox*>(w), v.voices);
    SetIndex(w, v.lists[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i < prefs::kCheckCount; ++i)
    checks_[static_cast<std::size_t>(i)]->setChecked(v.checks[static_cast<std::size_t>(i)]);
  for (int i = 0; i < prefs::kScrollCount; ++i)
    scrolls_[static_cast<std::size_t>(i)]->setValue(v.scrolls[static_cast<std::size_t>(i)]);
  for (int box = 1; box <= prefs::kRosterChecks; ++box) {
    GameGridStatCheck[static_cast<std::size_t>(box)]->setChecked(
        v.rosterChecks[static_cast<std::size_t>(box)]);
  }
  for (int court = 0; court <= 1; ++court) {
    QComboBox* box = NameLengthList[static_cast<std::size_t>(court)];
    const QString text = Q(v.nameLengthText[static_cast<std::size_t>(court)]);
    if (box->currentText() != text) box->setEditText(text);
  }
  SelectOption(CourtStatOption[0]->group(), v.courtStatOption);
  SelectOption(PBPOption[0]->group(), v.pbpOption);
  SelectOption(HelpOption[1]->group(), v.helpOption);
  SelectOption(ZoomOption[1]->group(), v.zoomOption);
  PlaySpeedLabel->setText(Q(v.playSpeedLabel));
  PausePlaySpeedLabel->setText(Q(v.pausePlaySpeedLabel));

  // Today's game and the coaches.
  TodaysGameFrame->setVisible(v.todaysGameVisible);
  PointSpreadLabel->setVisible(v.pointSpreadVisible);
  PointSpreadLabel->setText(Q(v.pointSpreadLabel));
  NeutralCheck->setVisible(v.neutralVisible);
  NeutralCheck->setChecked(v.neutralCheck);
  ArenaLabel->setText(Q(v.arenaLabel));
  for (Side side : kSides) {
    const std::size_t i = Ix(SideNumber(side));
    CoachFrame[side]->setVisible(v.coachFramesVisible);
    CoachFrame[side]->setEnabled(v.coachFramesEnabled);
    HumanOption[side]->setEnabled(v.coachOptionsEnabled);
    ComputerOption[side]->setEnabled(v.coachOptionsEnabled);
    SelectOption(HumanOption[side]->group(), v.computerOption[i] ? 1 : 0);
    TeamLabel[side]->setText(Q(v.teamLabel[i]));
    QPalette pal = TeamLabel[side]->palette();
    if (v.teamColorsSet[i]) {
      pal.setColor(QPalette::Window, StoredColor(v.teamBackColor[i]));
      pal.setColor(QPalette::WindowText, StoredColor(v.teamForeColor[i]));
    } else {
      pal = QPalette();
    }
    TeamLabel[side]->setPalette(pal);
  }
  Frame4->setEnabled(v.frame4Enabled);
  ZoomOption[1]->setEnabled(v.zoomOptionsEnabled);
  ZoomOption[2]->setEnabled(v.zoomOptionsEnabled);
  SetEntries(ZoomList, v.zoomEntries);
  ZoomList->setCurrentIndex(v.zoomSelection);
  ZoomList->setEnabled(v.zoomListEnabled);
  DefaultSubFrame->setEnabled(v.defaultSubFrameEnabled);

  // The play-calling editor.
  SetEntries(PeriodList, v.periodEntries);
  SetEntries(TimeList, v.timeEntries);
  PeriodList->setCurrentRow(v.periodSelection);
  TimeList->setCurrentRow(v.timeSelection);
  PlayCallLabel->setText(Q(v.playCallLabel));

  GameFolderLabel->setText(Q(v.gameFolderLabel));
  drawing_ = false;
}

void ZQGAMEsetup::DrawPictures() {
  // A picture that passes the arena rules but cannot be decoded leaves the picture the box held.
  if (view_.arenaImage.empty()) {
    ArenaImage->hide();
  } else {
    LoadPicture(ArenaImage, view_.arenaImage);
    ArenaImage->setVisible(view_.todaysGameVisible);
  }
  for (Side side : kSides) {
    QLabel* image = TeamImage[side];
    const std::string& file = view_.teamImage[Ix(SideNumber(side))];
    image->setVisible(!file.empty() && LoadPicture(image, file));
  }
}

void ZQGAMEsetup::DisplayPointSpreadLabel() {
  prefs::DisplayPointSpreadLabel(p_, view_);
  Draw();
}

void ZQGAMEsetup::DisplayArenaImage() {
  prefs::DisplayArenaImage(p_, view_);
  DrawPictures();
}

void ZQGAMEsetup::DisplayTeamImage(Side side) {
  prefs::DisplayTeamImage(p_, view_, side);
  DrawPictures();
}

void ZQGAMEsetup::Ok() {
  if (!prefs::Ok(p_, view_, hostSend_)) {
    // The host cancelled the choice of the opponent's side: the window stays.
    QApplication::beep();
    Draw();
    return;
  }
  Draw();
  accept();
}

}  // namespace ui
