// The rules window: views and edits the rules of the open league (p.league.LeagueRules). Created once
// and reused: every showing re-reads the rules from the league's rules file; Save writes them, Cancel
// (or closing the window) re-reads them and so drops the changes not yet written.
#pragma once

#include <QDialog>
#include <map>
#include <utility>
#include <vector>

#include "storage/editors/rules_editor.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
struct Program;

namespace platform {
class ScaleWithWindow;
}

namespace ui {

class ZQRULESFORM : public QDialog {
  Q_OBJECT
 public:
  explicit ZQRULESFORM(Program& p, QWidget* parent = nullptr);

  // Shows the window modally (the main window's Rules command); returns when Save or Cancel hides it.
  int ShowModal();

  // Shows the league logo named in the rules in Image1; a blank name or a missing or unreadable
  // picture leaves it empty.
  void DisplayLeagueLogo();

  // Closing the window (Escape, the title bar) cancels.
  void reject() override;

  // The teams of TeamList and PauseTeamList as the last activation listed them.
  const ::ZQRULESFORM::ListedTeamOrder& ListedTeams() const { return listed_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  using Check = ::ZQRULESFORM::RulesCheck;
  using List = ::ZQRULESFORM::RulesList;

  void buildLeagueStructureTab(QWidget* page);
  void buildFoulsTab(QWidget* page);
  void buildUsageTab(QWidget* page);
  void buildDisplayTab(QWidget* page);
  void buildQuickPlayTab(QWidget* page);

  QComboBox* makeList(QWidget* parent, List list, int row, int x, int y, int width);
  QComboBox* makeLabeledList(QWidget* parent, List list, int row, const char* label, int x, int y,
                             int labelWidth, int listWidth);
  QCheckBox* makeCheck(QWidget* parent, Check check, const char* caption, int x, int y, int width,
                       const char* tip = nullptr);
  QComboBox* list(List list, int row = 0) const { return lists_.at({list, row}); }
  QCheckBox* check(Check check) const { return checks_.at(check); }

  // Activation: refills the logo list, re-reads the rules and shows every field.
  void Activate();
  void FillList(List list, int row);
  void ShowFields();
  void ShowTeamLists();
  void ShowEraWarning();
  void FillTeamList(QListWidget* teamList, bool pauseTeams, bool trimBothSides);

  // Control events.
  void ListChanged(List list, int row, int index);
  void CheckClicked(Check check);
  void OffensiveFoulClicked();
  void TeamListChanged(QListWidget* teamList, bool pauseTeams);
  void SetAllTeams(bool pauseTeams, bool selected);
  void PreviewLogo(int row);
  void AssignLogo();
  void DeleteLogo();
  void Save();
  void Cancel();

  // Runs a file operation. Kept (a): a rules file that cannot be read or written would end the program;
  // its error is shown instead.
  template <class F>
  bool RunFileWork(F&& work);

  Program& p_;
  bool showing_ = false;  // set while activation fills the controls: their events change nothing
  ::ZQRULESFORM::ListedTeamOrder listed_;  // the teams of the team lists, in their rows' order
  std::map<std::pair<List, int>, QComboBox*> lists_;
  std::map<Check, QCheckBox*> checks_;
  std::map<Check, bool> keepStored_;  // boxes showing a value they cannot hold, left alone so far
  platform::ScaleWithWindow* scale_ = nullptr;

  QTabWidget* Tabs = nullptr;
  QComboBox* PeriodList = nullptr;
  QComboBox* GameEraList = nullptr;
  std::vector<QComboBox*> FoulLimit;               // rows 1..3 at [0..2]
  std::vector<QComboBox*> Penalty;                 // rows 1..3 at [0..2]
  std::vector<QComboBox*> SeasonUsageGamesList;    // rows 1..3 at [0..2]
  std::vector<QComboBox*> SeasonUsageMinutesList;  // rows 1..3 at [0..2]
  std::vector<QComboBox*> PlayerReachesList;       // rows 0..5
  std::vector<QRadioButton*> InjuryOption;         // 0 none, 1 in game, 2 pregame
  std::vector<QRadioButton*> StandingsOption;      // 0 total record, 1 division\conference
  QButtonGroup* InjuryGroup = nullptr;
  QButtonGroup* StandingsGroup = nullptr;
  QCheckBox* AlternateRealityCheck = nullptr;
  QCheckBox* OffensiveFoulTeamFoulCheck = nullptr;
  QCheckBox* OneShotOnOffensiveFoulBeforePenalty = nullptr;
  QCheckBox* OnePlusOneAfterPenaltyONOffensiveFouls = nullptr;
  QListWidget* TeamList = nullptr;
  QListWidget* PauseTeamList = nullptr;
  QPushButton* ClearFavoriteTeamSelectionCommand = nullptr;
  QPushButton* SelectAllTeamsFavoriteCommand = nullptr;
  QPushButton* SelectAllPauseTeamsCommand = nullptr;
  QPushButton* ClearAllPauseTeamsCommand = nullptr;
  QListWidget* File1 = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* USELOGOCommand = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* SAVE = nullptr;
  QPushButton* CANCEL = nullptr;
  QLabel* CurrentLabel = nullptr;
  QLabel* AlternateRealityModeLabel = nullptr;
  QLabel* HistoricalEraLabel = nullptr;
};

}  // namespace ui
