#include "league/ui/zqavail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <string>
#include <vector>

#include "league/transactions/availability.h"
#include "platform/choice_controls.h"
#include "platform/form_kit.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

using AvailEdit = ::ZQAVAIL::Edit;

void Show(QComboBox* list, int position) {
  const QSignalBlocker block(list);
  list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

void Show(QCheckBox* box, bool ticked) {
  const QSignalBlocker block(box);
  box->setChecked(ticked);
}

std::string Name(const char* base, int k) { return std::string(base) + "_" + std::to_string(k); }

}  // namespace

ZQAVAIL::ZQAVAIL(Program& p, TeamSlot slot, int team, QWidget* parent)
    : QDialog(parent), p_(p), slot_(slot), team_(team) {
  using platform::CheckBox;
  using platform::DropDown;
  setObjectName("ZQAVAIL");
  setWindowTitle("Player Usage and Availability");
  SetWindowTexture(*this, p);
  TakeOwnerIcon(*this);
  setModal(true);
  resize(800, 470);

  PLAYERList = new QListWidget(this);
  PLAYERList->setObjectName("PLAYERList");
  PLAYERList->setGeometry(5, 5, 150, 455);
  connect(PLAYERList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { PLAYERList_Click(PLAYERList->row(item)); });

  // The availability panel.
  const std::vector<std::string> months = ::ZQAVAIL::MonthEntries(p, false);
  const std::vector<std::string> days = ::ZQAVAIL::DayEntries(false);
  Frame2 = platform::Frame(this, "Frame2", "Roster Availability", 160, 5, 320, 100);
  ActiveCheck = CheckBox(Frame2, "ActiveCheck", "Active", 10, 20, 100);
  platform::Label(Frame2, "Start", 10, 46, 40)->setObjectName("Label7");
  StartMonthList = DropDown(Frame2, "StartMonthList", months, 55, 45, 130);
  StartDayList = DropDown(Frame2, "StartDayList", days, 190, 45, 60);
  platform::Label(Frame2, "End", 10, 72, 40)->setObjectName("Label8");
  EndMonthList = DropDown(Frame2, "EndMonthList", months, 55, 71, 130);
  EndDayList = DropDown(Frame2, "EndDayList", days, 190, 71, 60);
  connect(ActiveCheck, &QCheckBox::clicked, this, [this](bool on) { Forward(AvailEdit::Active, on); });
  const struct {
    QComboBox* list;
    AvailEdit edit;
  } window[] = {{StartMonthList, AvailEdit::StartMonth},
                {StartDayList, AvailEdit::StartDay},
                {EndMonthList, AvailEdit::EndMonth},
                {EndDayList, AvailEdit::EndDay}};
  for (const auto& w : window)
    connect(w.list, &QComboBox::activated, this, [this, e = w.edit](int i) { Forward(e, i); });

  const std::vector<std::string> periodMonths = ::ZQAVAIL::MonthEntries(p, true);
  const std::vector<std::string> periodDays = ::ZQAVAIL::DayEntries(true);
  Frame5 = platform::Frame(this, "Frame5", "Additional Inactive Periods", 160, 110, 320, 200);
  InactiveStartMonth.assign(6, nullptr);
  InactiveStartDay.assign(6, nullptr);
  InactiveStopMonth.assign(6, nullptr);
  InactiveStopDay.assign(6, nullptr);
  const char* toLabels[6] = {"", "Label12", "Label6", "Label9", "Label10", "Label11"};
  for (int k = 1; k <= 5; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const int y = 20 + (k - 1) * 28;
    // Day lists wide enough for "None".
    InactiveStartMonth[i] = DropDown(Frame5, Name("InactiveStartMonth", k).c_str(), periodMonths, 5, y, 88);
    InactiveStartDay[i] = DropDown(Frame5, Name("InactiveStartDay", k).c_str(), periodDays, 95, y, 55);
    platform::Label(Frame5, "to", 152, y, 14)->setObjectName(toLabels[k]);
    InactiveStopMonth[i] = DropDown(Frame5, Name("InactiveStopMonth", k).c_str(), periodMonths, 167, y, 88);
    InactiveStopDay[i] = DropDown(Frame5, Name("InactiveStopDay", k).c_str(), periodDays, 257, y, 55);
    const struct {
      QComboBox* list;
      AvailEdit edit;
    } row[] = {{InactiveStartMonth[i], AvailEdit::InactiveStartMonth},
               {InactiveStartDay[i], AvailEdit::InactiveStartDay},
               {InactiveStopMonth[i], AvailEdit::InactiveStopMonth},
               {InactiveStopDay[i], AvailEdit::InactiveStopDay}};
    for (const auto& r : row)
      connect(r.list, &QComboBox::activated, this, [this, e = r.edit, k](int v) { Forward(e, v, k); });
  }
  Command2 = platform::Button(Frame5, "Command2", "Clear Inactive Dates", 5, 165, 310);
  connect(Command2, &QPushButton::clicked, this, [this] {
    ::ZQAVAIL::ClearInactiveDates(p_, slot_, p_.roster.SelectedPlayer);
    DisplayPlayer();
  });

  // The usage panel.
  Frame3 = platform::Frame(this, "Frame3", "Usage Preferences", 485, 5, 310, 145);
  DontPlayCrunchTimeCheck =
      CheckBox(Frame3, "DontPlayCrunchTimeCheck", "Don't Play At Crunch Time", 10, 20, 290);
  PlayAtCrunchTimeCheck = CheckBox(Frame3, "PlayAtCrunchTimeCheck", "Play At Crunch Time", 10, 44, 290);
  DontPlayWhenTiredCheck = CheckBox(Frame3, "DontPlayWhenTiredCheck", "Don't Play When Tired", 10, 68, 290);
  DontPlayWhenTiredCheck->setToolTip(" Always pull the player when tired. ");
  OnlyPlayInBlowoutsCheck = CheckBox(Frame3, "OnlyPlayInBlowoutsCheck", "Only Play In Blowouts", 10, 92, 290);
  NeverPlayInBlowoutsCheck =
      CheckBox(Frame3, "NeverPlayInBlowoutsCheck", "Don't Play In Blowouts", 10, 116, 290);
  const struct {
    QCheckBox* box;
    AvailEdit edit;
  } usage[] = {{DontPlayCrunchTimeCheck, AvailEdit::DontPlayCrunchTime},
               {PlayAtCrunchTimeCheck, AvailEdit::PlayAtCrunchTime},
               {DontPlayWhenTiredCheck, AvailEdit::DontPlayWhenTired},
               {OnlyPlayInBlowoutsCheck, AvailEdit::OnlyPlayInBlowouts},
               {NeverPlayInBlowoutsCheck, AvailEdit::NeverPlayInBlowouts}};
  for (const auto& u : usage)
    connect(u.box, &QCheckBox::clicked, this, [this, e = u.edit](bool on) { Forward(e, on, 0, true); });

  platform::Label(this, "Playing Time Preferences", 485, 155, 200)->setObjectName("Label15");
  platform::Label(this, "Preferred Minutes\\Game", 485, 180, 150)->setObjectName("Label14");
  MinutesText = new QLineEdit("48", this);
  MinutesText->setObjectName("MinutesText");
  MinutesText->setGeometry(640, 179, 50, 22);
  connect(MinutesText, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (::ZQAVAIL::SetMinutesText(p_, slot_, p_.roster.SelectedPlayer, text.toStdString())) DisplayPlayer();
  });
  platform::Label(this, "Preferred Positions", 485, 205, 150)->setObjectName("Label13");
  const char* positions[6] = {"",      "Point Guard", "Shooting Guard", "Small Forward", "Power Forward",
                              "Center"};
  PositionCheck.assign(6, nullptr);
  for (int k = 1; k <= 5; ++k) {
    PositionCheck[static_cast<std::size_t>(k)] =
        CheckBox(this, Name("PositionCheck", k).c_str(), positions[k], 495, 205 + k * 22, 150);
    connect(PositionCheck[static_cast<std::size_t>(k)], &QCheckBox::clicked, this,
            [this, k](bool on) { Forward(AvailEdit::Position, on, k); });
  }
  RealLifeUsageCommand =
      platform::Button(this, "RealLifeUsageCommand", "Set All Players To Real Life Usage", 485, 345, 310);
  connect(RealLifeUsageCommand, &QPushButton::clicked, this, [this] {
    const int shown = p_.roster.SelectedPlayer;
    if (::ZQAVAIL::RealLifeUsageCommand(p_, slot_, team_)) {
      p_.roster.SelectedPlayer = static_cast<std::int16_t>(shown);
      DisplayPlayer();
    }
  });

  Frame1 = platform::Frame(this, "Frame1", "Offensive Shot Selection", 160, 315, 320, 150);
  const char* kinds[6][2] = {{"", ""},
                             {"Label1", "Inside"},
                             {"Label2", "Outside"},
                             {"Label4", "Three"},
                             {"Label3", "Drive"},
                             {"Label5", "Fastbreak"}};
  OffenseList.assign(6, nullptr);
  for (int k = 1; k <= 5; ++k) {
    const int y = 20 + (k - 1) * 25;
    platform::Label(Frame1, kinds[k][1], 10, y, 80)->setObjectName(kinds[k][0]);
    OffenseList[static_cast<std::size_t>(k)] =
        DropDown(Frame1, Name("OffenseList", k).c_str(), {}, 95, y, 215);
    connect(OffenseList[static_cast<std::size_t>(k)], &QComboBox::activated, this,
            [this, k](int i) { Forward(AvailEdit::ShotSelection, i, k); });
  }
  Command1 = platform::Button(this, "Command1", "&Ok", 485, 430, 310);
  connect(Command1, &QPushButton::clicked, this, [this] {
    ::ZQAVAIL::Ok(p_, slot_);
    accept();
  });
}

void ZQAVAIL::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void ZQAVAIL::Activate() {
  for (int k = 1; k <= 5; ++k) {
    QComboBox* list = OffenseList[static_cast<std::size_t>(k)];
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& level : ::ZQAVAIL::OffenseLevels()) list->addItem(QString::fromStdString(level));
  }
  DisplayRoster();
  DisplayPlayer();
}

void ZQAVAIL::DisplayRoster() {
  rows_ = ::ZQAVAIL::RosterPlaces(p_, slot_);
  PLAYERList->clear();
  for (const std::string& name : ::ZQAVAIL::DisplayRoster(p_, slot_))
    PLAYERList->addItem(QString::fromStdString(name));
}

void ZQAVAIL::DisplayPlayer() {
  const ::ZQAVAIL::PlayerView v = ::ZQAVAIL::DisplayPlayer(p_, slot_, p_.roster.SelectedPlayer);
  if (!v.Shown) return;
  Show(DontPlayCrunchTimeCheck, v.DontPlayCrunchTime);
  Show(PlayAtCrunchTimeCheck, v.PlayAtCrunchTime);
  Show(DontPlayWhenTiredCheck, v.DontPlayWhenTired);
  Show(OnlyPlayInBlowoutsCheck, v.OnlyPlayInBlowouts);
  Show(NeverPlayInBlowoutsCheck, v.NeverPlayInBlowouts);
  if (MinutesText->text().toStdString() != v.MinutesText)
    MinutesText->setText(QString::fromStdString(v.MinutesText));
  MinutesText->setStyleSheet(v.MinutesRed ? "color: #ff0000;" : "color: #000000;");
  MinutesText->setToolTip(QString::fromStdString(v.MinutesToolTip));
  for (int k = 1; k <= 5; ++k) {
    const auto i = static_cast<std::size_t>(k);
    Show(PositionCheck[i], v.Position[i]);
    PositionCheck[i]->setStyleSheet(v.PositionRed[i] ? "color: #ff0000;" : "color: #000000;");
    Show(OffenseList[i], v.Offense[i]);
    Show(InactiveStartMonth[i], v.InactiveStartMonth[i]);
    Show(InactiveStartDay[i], v.InactiveStartDay[i]);
    Show(InactiveStopMonth[i], v.InactiveStopMonth[i]);
    Show(InactiveStopDay[i], v.InactiveStopDay[i]);
  }
  Show(StartMonthList, v.StartMonth);
  Show(EndMonthList, v.EndMonth);
  Show(StartDayList, v.StartDay);
  Show(EndDayList, v.EndDay);
  Show(ActiveCheck, v.Active);
}

void ZQAVAIL::PLAYERList_Click(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  p_.roster.SelectedPlayer = static_cast<std::int16_t>(rows_[static_cast<std::size_t>(row)]);
  DisplayPlayer();
}

void ZQAVAIL::Forward(::ZQAVAIL::Edit edit, int value, int index, bool redisplay) {
  ::ZQAVAIL::ApplyEdit(p_, slot_, RosterPlace{p_.roster.SelectedPlayer}, edit, value, index);
  if (redisplay) DisplayPlayer();
}

void ZQAVAIL::SetTeam(TeamSlot slot, int team) {
  slot_ = slot;
  team_ = team;
}

void ShowPlayerUsage(Program& p, TeamSlot slot, int team, QWidget* owner) {
  if (owner == nullptr) {
    ZQAVAIL window(p, slot, team);
    window.exec();
    return;
  }
  auto* window = owner->findChild<ZQAVAIL*>(QString(), Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new ZQAVAIL(p, slot, team, owner);
  window->SetTeam(slot, team);
  window->exec();
}

}  // namespace ui
