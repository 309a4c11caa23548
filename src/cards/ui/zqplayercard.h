// The player card window: one player of a loaded team slot in full, with his statistics, usage, game
// log and career; the photo assignment and original-team windows open from it.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "cards/playercard/career_history.h"
#include "cards/playercard/player_card.h"
#include "platform/shell_open.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
struct Program;

namespace platform {
class FlexGrid;
}

namespace ui {

class ZQPLAYERCARD : public QDialog {
  Q_OBJECT
 public:
  explicit ZQPLAYERCARD(Program& p, QWidget* parent = nullptr);

  // Form_Activate: the season mode, the player list and the display; run by each showing and after
  // each window the card opens.
  void Activate();
  // The slot and the team the card shows, kept for its displays until the next showing sets them.
  void SetSlot(TeamSlot slot, int team) {
    slot_ = slot;
    team_ = team;
  }
  // The public methods: the display of the player SelectedPlayer of the card's slot and its tabs.
  void DisplayPlayer();
  void DisplayLogGrid();
  void DisplayHistory();

  ::ZQPLAYERCARD::Card& card() { return card_; }
  Program& program() { return p_; }
  void setUrlOpener(platform::UrlOpener open) { openUrl_ = std::move(open); }

  QLabel *PLAYERLabel = nullptr, *CITYLabel = nullptr, *OriginalTeamLabel = nullptr, *PositionLabel = nullptr,
         *NicknameLabel = nullptr;
  QLabel *YearLabel = nullptr, *AgeLabel = nullptr, *HeightWeightLabel = nullptr, *CollegeLabel = nullptr,
         *CareerYearLabel = nullptr, *PlayerTypeLabel = nullptr, *MiscInfoLabel = nullptr,
         *MiscInfoLabel2 = nullptr, *SalaryLabel = nullptr, *InjuryLabel = nullptr,
         *SeasonModeLabel = nullptr, *UsageWarningLabel = nullptr;
  QLabel *PlayerImage = nullptr, *LogoImage = nullptr;
  QFrame *ThirdColorLine = nullptr, *ThirdColorLine2 = nullptr;
  QTabWidget* SSTab1 = nullptr;
  QListWidget* PlayerList = nullptr;
  QPushButton *Command1 = nullptr, *InternetCommand = nullptr, *ViewPrintPlayerReportCommand = nullptr;
  platform::FlexGrid *Grid = nullptr, *RatingsGrid = nullptr, *GameGrid = nullptr, *HomeRoadGrid = nullptr,
                     *HiGrid = nullptr, *ShotGrid = nullptr, *QuarterPointsGrid = nullptr,
                     *PositionGrid = nullptr, *TripleDoubleGrid = nullptr, *SpecialGrid = nullptr,
                     *PlayoffSeriesGrid = nullptr;
  // Usage.
  QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame5 = nullptr;
  QLabel* UsageLabel = nullptr;
  std::array<QComboBox*, 6> OffenseList{};  // 1..5
  QCheckBox* ActiveCheck = nullptr;
  QComboBox *StartMonthList = nullptr, *StartDayList = nullptr, *EndMonthList = nullptr,
            *EndDayList = nullptr;
  std::array<QComboBox*, 6> InactiveStartMonth{}, InactiveStartDay{}, InactiveStopMonth{}, InactiveStopDay{};
  QPushButton* Command2 = nullptr;
  std::array<QCheckBox*, 6> PositionCheck{};
  QCheckBox *NeverPlayInBlowoutsCheck = nullptr, *OnlyPlayInBlowoutsCheck = nullptr,
            *DontPlayWhenTiredCheck = nullptr, *PlayAtCrunchTimeCheck = nullptr,
            *DontPlayCrunchTimeCheck = nullptr;
  QLineEdit* MinutesText = nullptr;
  // Game Logs.
  platform::FlexGrid *HeaderGrid = nullptr, *LogGrid = nullptr;
  QCheckBox *GameLogsRegularSeasonCheck = nullptr, *PlayoffGameLogsCheck = nullptr;
  QPushButton* Command3 = nullptr;
  // History.
  platform::FlexGrid* HistoryGrid = nullptr;
  QLabel *HistoryLabel = nullptr, *EncyclopediaNameLabel = nullptr;
  QComboBox *HistorySeasons = nullptr, *EncyclopediaZlist = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildHeader();
  void BuildStatisticsTab(QWidget* tab);
  void BuildUsageTab(QWidget* tab);
  void BuildLogTab(QWidget* tab);
  void BuildHistoryTab(QWidget* tab);
  void Draw(const ::ZQPLAYERCARD::CardView& v);
  void DrawUsage(const ::ZQPLAYERCARD::UsageView& u);
  void Edit(::ZQAVAIL::Edit edit, int value, int index = 0);
  void InternetCommand_Click();
  void InjuryLabel_Click();
  void OriginalTeamLabel_Click();
  void PlayerImage_Click();
  void HeaderGrid_MouseDown(int column);
  void LogGrid_DblClick(int row);
  void HistoryChoice_Click(bool kind);
  void DrawLog();
  bool DraftRoomVisible() const;
  bool RosterVisible() const;

  Program& p_;
  ::ZQPLAYERCARD::Card card_;
  TeamSlot slot_;  // the slot shown and the team whose colours it takes
  int team_ = 0;
  std::optional<::ZQPLAYERCARD::CardView> view_;
  ::ZQPLAYERCARD::GridView log_;
  platform::UrlOpener openUrl_ = platform::DesktopOpenUrl;
  bool filling_ = false;  // the display fills the usage controls: their changes store nothing
};

// The card of the player SelectedPlayer of slot `slot` in the colours of team `team`, shown modally over
// `owner` (the owner's card of an earlier showing again, with its tab and choices); the card keeps the
// slot and the team while it shows.
void ShowPlayerCard(Program& p, TeamSlot slot, int team, QWidget* owner);
// The same for the slot and the team that the opener has left current as the card opens.
void ShowPlayerCard(Program& p, QWidget* owner);

// The card of the one player that a main-window opener fetched (slot 1, place 1): his usage settings
// are not offered while it shows.
void ShowSinglePlayerCard(Program& p, QWidget* owner);

}  // namespace ui
