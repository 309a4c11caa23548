// The game preferences window "Veltro! Ruduvadodu Preferences": four tabs of settings and, for a game
// being set up or played, its coaches, zoom and neutral court. Made once for its owner and only hidden by
// Ok (it has no cancel), so each showing starts from what the last one left; every showing fills the
// controls afresh (gamescreen/setup/preferences.h holds what they show and what Ok writes).
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "gamescreen/setup/preferences.h"
#include "program/game_tables.h"
#include "program/side.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QShowEvent;
class QTabWidget;
struct Program;

namespace ui {

class ZQGAMEsetup : public QDialog {
  Q_OBJECT
 public:
  explicit ZQGAMEsetup(Program& p, QWidget* parent = nullptr);

  // Shows the window modally; returns when Ok hides it.
  void ShowModal();

  // Shows the preferences modally for the game being set up or played (or outside a game): the window
  // of `owner` (made on first use and kept) or, without an owner, a window of this showing alone.
  static void ShowForGame(Program& p, QWidget* owner = nullptr);

  // The internet host's sending of the game on Ok (nothing is sent without it).
  void setHostSend(::ZQGAMEsetup::HostSend send);

  // The "Today's Game" displays, drawn from the game's teams and point spread.
  void DisplayPointSpreadLabel();
  void DisplayArenaImage();
  void DisplayTeamImage(Side side);

  QWidget* listControl(::ZQGAMEsetup::PrefList list) const { return lists_[static_cast<std::size_t>(list)]; }
  QCheckBox* checkControl(::ZQGAMEsetup::PrefCheck check) const {
    return checks_[static_cast<std::size_t>(check)];
  }
  QScrollBar* scrollControl(::ZQGAMEsetup::PrefScroll scroll) const {
    return scrolls_[static_cast<std::size_t>(scroll)];
  }
  const ::ZQGAMEsetup::PrefsView& view() const { return view_; }

  // Only Ok hides the window: Escape and the close box leave it open.
  void reject() override {}

  QTabWidget* SSTab1 = nullptr;
  QPushButton* Command1 = nullptr;  // "&Ok"
  QLabel* GameFolderLabel = nullptr;
  // Game Setup tab.
  QGroupBox* TodaysGameFrame = nullptr;
  QCheckBox* NeutralCheck = nullptr;
  QLabel* ArenaLabel = nullptr;
  QLabel* ArenaImage = nullptr;
  QLabel* PointSpreadLabel = nullptr;
  BySide<QGroupBox*> CoachFrame{};  // sides 1..2
  BySide<QLabel*> TeamLabel{};
  BySide<QRadioButton*> HumanOption{};
  BySide<QRadioButton*> ComputerOption{};
  BySide<QLabel*> TeamImage{};
  QGroupBox* Frame1 = nullptr;  // "Play Calling"
  QListWidget* PeriodList = nullptr;
  QListWidget* TimeList = nullptr;
  QLabel* PlayCallLabel = nullptr;
  QPushButton* CallNoPlaysCommand = nullptr;
  QPushButton* Command2 = nullptr;            // "Use &Default"
  QPushButton* Command3 = nullptr;            // "Call &All Plays"
  std::array<QRadioButton*, 3> HelpOption{};  // 1 "Coverage", 2 "Percentages"
  QGroupBox* Frame4 = nullptr;                // "Zoom"
  std::array<QRadioButton*, 3> ZoomOption{};  // 1 "No", 2 "Yes"
  QComboBox* ZoomList = nullptr;
  QGroupBox* DefaultSubFrame = nullptr;
  // Game Screen tab.
  std::array<QRadioButton*, 4> CourtStatOption{};
  std::array<QRadioButton*, 2> PBPOption{};
  std::array<QComboBox*, 2> NameLengthList{};
  std::array<QCheckBox*, ::ZQGAMEsetup::kRosterChecks + 1> GameGridStatCheck{};  // 1..26
  QLabel* FullCourtLabel = nullptr;
  QLabel* PlaySpeedLabel = nullptr;
  QLabel* PausePlaySpeedLabel = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildGameSetupTab(QWidget* page);
  void buildGameScreenTab(QWidget* page);
  void buildGraphicsTab(QWidget* page);
  void buildMiscTab(QWidget* page);
  QWidget* makeList(QWidget* parent, ::ZQGAMEsetup::PrefList list);
  QCheckBox* makeCheck(QWidget* parent, ::ZQGAMEsetup::PrefCheck check);
  QScrollBar* makeScroll(QWidget* parent, ::ZQGAMEsetup::PrefScroll scroll);

  // Each showing: the opening fills the view and the window draws it.
  void Activate();
  // Draws the whole view into the controls (their handlers do not run while it does).
  void Draw();
  void DrawPictures();
  // Runs one act of the user through the logic and draws the result.
  template <class F>
  void Act(F&& act);
  void Ok();

  Program& p_;
  ::ZQGAMEsetup::PrefsView view_;
  ::ZQGAMEsetup::HostSend hostSend_;
  std::array<QWidget*, ::ZQGAMEsetup::kListCount> lists_{};
  std::array<QCheckBox*, ::ZQGAMEsetup::kCheckCount> checks_{};
  std::array<QScrollBar*, ::ZQGAMEsetup::kScrollCount> scrolls_{};
  bool drawing_ = false;
  bool mouseReleased_ = false;  // the last release over a computer-coach box was the mouse's
};

}  // namespace ui
