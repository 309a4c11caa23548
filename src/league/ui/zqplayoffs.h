// The playoff window "Veltro! Ruduvadodu Tournament": the seed lists of the current bracket, its
// fifteen series with Play, Auto and Detail, the series lengths, the tools, the series panel with its
// game lines and date lists, and the tournament creation window it opens.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "league/playoffs/bracket.h"
#include "league/playoffs/tournament.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
struct Program;

namespace ui {

class ZqPlayoffs2011 : public QDialog {
  Q_OBJECT
 public:
  explicit ZqPlayoffs2011(Program& p, QWidget* parent = nullptr);

  // The window's activation: the record loaded again, the team and series-length lists filled and the
  // bracket drawn. Showing the window activates it; so does the return from a game or a window it opened.
  void Activate();
  // Redraws the seed lists and the grid of the current bracket from the record.
  void DisplayGames();
  // Shows the panel of series PlayoffSeries beside it.
  void ShowPlayoffDetail();

  // Controls by the index ranges of the window (element 0 unused).
  std::vector<QComboBox*> TeamList;       // 1..16
  std::vector<QComboBox*> RoundList;      // 1..4
  std::vector<QLabel*> VisitorLabel;      // 1..15
  std::vector<QLabel*> HomeLabel;         // 1..15
  std::vector<QPushButton*> GameCommand;  // 1..15 "Play"
  std::vector<QPushButton*> AutoPlayCommand;
  std::vector<QPushButton*> BoxCommand;  // "Detail"
  QPushButton* SwapHomeIceAdvantageCommand = nullptr;
  QComboBox* BracketList = nullptr;
  QPushButton* CreateTournamentCommand = nullptr;
  QPushButton* ClearSeedingCommand = nullptr;
  QPushButton* PairingsCommand = nullptr;
  QPushButton* Command2 = nullptr;  // "Clear Playoffs"
  QCheckBox* ReSeedCheck = nullptr;
  QPushButton* ViewBracketsCommand = nullptr;
  QGroupBox* PlayoffFrame = nullptr;
  QListWidget* PlayoffBoxList = nullptr;
  QGroupBox* Frame4 = nullptr;
  std::vector<QLabel*> GameNumberLabel;  // 1..7
  std::vector<QComboBox*> MonthList;     // 1..7
  std::vector<QComboBox*> DayList;       // 1..7
  QPushButton* XplayoffLabel = nullptr;  // "X"
  QPushButton* Command1 = nullptr;       // "E&xit"

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void TeamList_Click(int slot);
  void RoundList_Click(int round);
  void PlayCommand(int series, bool autoPlay);
  void BoxCommand_Click(int series);
  void CreateTournamentCommand_Click();
  void Command1_Click();

  Program& p_;
  ::ZqPlayoffs2011::SortedTeamList teams_;
  std::vector<int> seedListTeams_;  // the team of each seed-list entry after the blank one
  bool activating_ = false;         // ActivatingWindow
  bool fillingSeedLists_ = false;   // FillingSeedLists
};

// The window "Ruduvadodu Tournament Creation".
class ZqCreateTournament : public QDialog {
  Q_OBJECT
 public:
  explicit ZqCreateTournament(Program& p, QWidget* parent = nullptr);
  // The team list and the automatic berths prepared again (each time the window is shown).
  void Activate();

  QListWidget* TeamList = nullptr;
  QCheckBox* SetPairingsCheck = nullptr;
  QListWidget* SeriesCtList = nullptr;
  QListWidget* SizeList = nullptr;
  QLabel* AutomaticBerthLabel = nullptr;
  QPushButton* ClearAutomaticBerthsCommand = nullptr;
  QPushButton* CreateTournamentCommand = nullptr;
  QPushButton* CancelCommand = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowBerths();
  Program& p_;
  ::ZqCreateTournament::TournamentList list_;
};

// "Playoff Brackets" and "Playoff Bracket" of the main window: the record read, the window shown
// modally, the record written after it closed. `run` shows the window (empty: it is run as it is; the
// main window passes its modal runner, which a test replaces).
void ShowPlayoffBracket(
    Program& p, QWidget* owner,
    const std::function<void(QDialog& window, const std::function<void()>& showModal)>& run = {});

}  // namespace ui
