// The playoff window on the shipped sample league after its season: a sixteen-team tournament created
// from the window, its one-game rounds auto-played to a champion, and the bracket reported.
#include "league/ui/zqplayoffs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "gamescreen/setup/play_menu.h"
#include "league/playoffs/playoff_dates.h"
#include "program/league_limits.h"
#include "program/presentation.h"
#include "program/program.h"
#include "shell/startup.h"
#include "storage/playoff_file.h"
#include "storage/records/playoff_record.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"
#include "support/build_folders.h"
#include "support/recording_report_windows.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"

namespace {

// Scripted prompts that also run a check at each message, while it is shown.
class CheckingPrompts : public base::ScriptedPrompts {
 public:
  void Message(const std::string& text, const std::string& title = "") override {
    if (onMessage) onMessage();
    ScriptedPrompts::Message(text, title);
  }
  std::function<void()> onMessage;
};

// Scripted prompts that note the pointer of a window at each message and question.
class PlayoffPointerPrompts : public base::ScriptedPrompts {
 public:
  void Message(const std::string& text, const std::string& title = "") override {
    if (widget != nullptr) pointers.push_back(widget->cursor().shape());
    ScriptedPrompts::Message(text, title);
  }
  bool AskYesNo(const std::string& text, const std::string& title = "") override {
    if (widget != nullptr) pointers.push_back(widget->cursor().shape());
    return ScriptedPrompts::AskYesNo(text, title);
  }
  QWidget* widget = nullptr;
  std::vector<Qt::CursorShape> pointers;
};

// A presentation that runs a check at each play it is asked to show.
class CheckingPresentation : public NullPresentation {
 public:
  void ShowPlayByPlay(Program&) override {
    if (onPlay) onPlay();
  }
  std::function<void()> onPlay;
};

TEST(ZqPlayoffsTest, ATournamentOfTheSampleLeagueIsSeededPlayedToAChampionAndReported) {
  testsupport::TempFolder home;
  Program p;
  auto scripted = std::make_unique<CheckingPrompts>();
  CheckingPrompts& prompts = *scripted;
  p.prompts = std::move(scripted);
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  testsupport::RecordingReportWindows& reports = testsupport::RecordReports(p);
  prompts.defaultYes = true;
  p.settings.QXsetup.WatchComputerGames = 0;
  ZQLOAD::SaveSetup(p);

  // The season as the playoff league keeps it: the regular-season records stored in the teams (team t
  // won 60 - t games). The playoff dates come after the schedule's last game.
  ZQLOAD::LoadSchedule(p);
  ASSERT_GT(p.league.ScheduleCount, 0);
  ZQLOAD::LoadAllTeams(p);
  for (int t = 1; t <= kLeagueTeams; ++t) {
    TeamRecord& team = p.league.Teams[static_cast<std::size_t>(t)];
    if (team.InUse != 1) continue;
    team.SavedWins = static_cast<std::uint8_t>(60 - t);
    team.SavedLosses = static_cast<std::uint8_t>(22 + t);
    team.SavedPowerValue = 100.0 - t;
  }
  ZQLOAD::SaveAllTeams(p);
  const std::string teamFile = p.folders.LeagueFolder + "/ZQTEAMS";
  const auto storedWins = [&teamFile](int team) {  // TeamRecord.Wins at +368 of the team's 1500 bytes
    std::ifstream file(teamFile, std::ios::binary);
    file.seekg(static_cast<std::streamoff>((team - 1) * 1500 + 368));
    std::int16_t wins = -1;
    file.read(reinterpret_cast<char*>(&wins), sizeof wins);
    return wins;
  };
  const std::int16_t ownWins = storedWins(1);
  ASSERT_NE(ownWins, 59);

  // The window's background is the program folder's picture named by TextureFile.
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::darkRed);
  ASSERT_TRUE(picture.save(
      QString::fromStdString(base::JoinPath(p.folders.ProgramFolder, p.shell.TextureFile)), "PNG"));
  ZQMAINMENU::BeginPlayoffBracket(p);
  auto window = std::make_unique<ui::ZqPlayoffs2011>(p);
  window->show();
  QApplication::processEvents();
  EXPECT_EQ(window->windowTitle(), "Veltro! Ruduvadodu Tournament");
  EXPECT_FALSE(window->palette().window().texture().isNull());
  EXPECT_FALSE(window->grab().toImage().isNull());

  // "Create Tournament": sixteen teams, one game a round, with the pairings.
  QTimer::singleShot(0, [&] {
    auto* create = qobject_cast<ui::ZqCreateTournament*>(QApplication::activeModalWidget());
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->TeamList->count(), p.league.ActiveTeamCount);
    EXPECT_TRUE(create->AutomaticBerthLabel->text().startsWith("Automatic Berths("));
    // The sizes the thirty teams cannot fill, the first shown of them, are refused and change nothing.
    EXPECT_EQ(create->SizeList->currentItem()->text(), "64 Teams");
    const PlayoffRecord before = p.sideFiles.Playoffs.at(1);
    for (int size : {64, 32}) {
      create->SizeList->setCurrentRow(size == 64 ? 2 : 1);
      create->CreateTournamentCommand->click();
      EXPECT_EQ(prompts.Messages().back(),
                "You need " + std::to_string(size) + " teams for this tournament!");
      EXPECT_TRUE(create->isVisible());
    }
    EXPECT_EQ(std::memcmp(&before, &p.sideFiles.Playoffs.at(1), sizeof before), 0);
    create->SizeList->setCurrentRow(0);
    create->SeriesCtList->setCurrentRow(0);
    create->SetPairingsCheck->setChecked(true);
    create->CreateTournamentCommand->click();
  });
  window->CreateTournamentCommand->click();
  EXPECT_EQ(prompts.Messages().back(), "Tournament Creation Is Complete!");
  EXPECT_EQ(storedWins(1), ownWins);  // the team file keeps the team's own record, not the regular season's
  const PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
  for (int s = 1; s <= 8; ++s) {
    EXPECT_GT(r.HomeTeams(1, s), 0) << s;
    EXPECT_GT(r.AwayTeams(1, s), 0) << s;
  }

  // The rounds in order: one "Auto" a series; the later round waits for the earlier one. After each
  // game played the main window is maximised; the hourglass shows on the playoff window during the
  // game, not while a check refuses it.
  QWidget mainWindow;
  mainWindow.setObjectName("ZQMAINMENU");
  mainWindow.show();
  std::vector<Qt::CursorShape> pointers;
  auto presentation = std::make_unique<CheckingPresentation>();
  CheckingPresentation& plays = *presentation;
  p.presentation = std::move(presentation);
  bool hourglassDuringPlay = false;
  plays.onPlay = [&] {
    hourglassDuringPlay = hourglassDuringPlay || window->cursor().shape() == Qt::WaitCursor;
  };
  prompts.onMessage = [&] { pointers.push_back(window->cursor().shape()); };
  EXPECT_FALSE(window->AutoPlayCommand[9]->isEnabled());
  for (int s = 1; s <= 15; ++s) {
    ASSERT_TRUE(window->AutoPlayCommand[static_cast<std::size_t>(s)]->isEnabled()) << s;
    window->AutoPlayCommand[static_cast<std::size_t>(s)]->click();
    EXPECT_EQ(r.HomeWins(1, s) + r.AwayWins(1, s), 1) << s;
    EXPECT_FALSE(window->AutoPlayCommand[static_cast<std::size_t>(s)]->isEnabled()) << s;
    EXPECT_TRUE(mainWindow.isMaximized()) << s;
    if (s == 1) {
      EXPECT_TRUE(hourglassDuringPlay);
      mainWindow.showNormal();
      pointers.clear();
      ASSERT_TRUE(window->AutoPlayCommand[9]->isEnabled());  // its first team is known
      window->AutoPlayCommand[9]->click();
      EXPECT_EQ(prompts.Messages().back(), "The Previous Round Has Not Finished!");
      EXPECT_EQ(pointers, std::vector<Qt::CursorShape>{Qt::ArrowCursor});
      EXPECT_FALSE(mainWindow.isMaximized());
    }
  }
  EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
  plays.onPlay = nullptr;
  prompts.onMessage = nullptr;
  const int champion = r.HomeTeams(1, 0);
  ASSERT_GT(champion, 0);
  EXPECT_TRUE(champion == r.HomeTeams(1, 15) || champion == r.AwayTeams(1, 15));
  const ScheduleGameRecord& last = p.league.Schedule[static_cast<std::size_t>(p.league.ScheduleCount)];
  EXPECT_GT(r.GameMonths(1, 1, 1) * 100 + r.GameDays(1, 1, 1),
            ZqPlayoffs2011::SeasonMonthOrder(last.Month) * 100 + last.Day);  // dated after the season
  EXPECT_FALSE(window->PairingsCommand->isEnabled());  // the seeding is locked

  // Every game booked a playoff result; the report shows the bracket.
  ZQLOAD::LoadScores(p);
  ASSERT_EQ(p.league.ResultCount, 15);
  for (int n = 1; n <= 15; ++n) EXPECT_EQ(p.league.Results[static_cast<std::size_t>(n)].Playoff.str(), "Y");
  window->ViewBracketsCommand->click();
  EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "");
  ASSERT_FALSE(reports.calls.empty());
  EXPECT_TRUE(std::filesystem::exists(reports::ReportFilePath(p)));

  window->Command1->click();
  ZQMAINMENU::EndPlayoffBracket(p);
  ZQLOAD::LoadPlayoffs(p);
  EXPECT_EQ(p.sideFiles.Playoffs.at(1).HomeTeams(1, 0), champion);
}

// A stored series length above 4 wins leaves its round's list without a selection, and closing the
// window with "E&xit" stores the length as it was.
TEST(ZqPlayoffsTest, ARoundOfAStoredLengthAboveFourWinsShowsNoLengthAndKeepsIt) {
  testsupport::TempFolder home;
  Program p;
  p.prompts = std::make_unique<base::ScriptedPrompts>();
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  ZQLOAD::LoadPlayoffs(p);
  p.sideFiles.Playoffs.at(1).SeriesLength[1] = 3;
  p.sideFiles.Playoffs.at(1).SeriesLength[2] = 5;
  ZQLOAD::SavePlayoffs(p);

  ZQMAINMENU::BeginPlayoffBracket(p);
  auto window = std::make_unique<ui::ZqPlayoffs2011>(p);
  window->show();
  QApplication::processEvents();
  EXPECT_EQ(window->RoundList[1]->currentText(), "Best Of 5");
  EXPECT_EQ(window->RoundList[2]->currentIndex(), -1);
  window->Command1->click();
  ZQMAINMENU::EndPlayoffBracket(p);
  ZQLOAD::LoadPlayoffs(p);
  EXPECT_EQ(p.sideFiles.Playoffs.at(1).SeriesLength[2], 5);
}

// The series schedule's game rows stand 1.4 label heights apart, and the window scales its controls with
// its size: twice the size, twice the Exit button's place and size.
TEST(ZqPlayoffsTest, TheScheduleRowsStandOneAndAHalfLabelsApartAndTheWindowScalesItsControls) {
  testsupport::TempFolder home;
  Program p;
  p.prompts = std::make_unique<base::ScriptedPrompts>();
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  ZQMAINMENU::BeginPlayoffBracket(p);
  auto window = std::make_unique<ui::ZqPlayoffs2011>(p);
  window->show();
  QApplication::processEvents();
  for (int n = 2; n <= 7; ++n) {
    const QLabel* above = window->GameNumberLabel[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(window->GameNumberLabel[static_cast<std::size_t>(n)]->y() - above->y(),
              qRound(1.4 * above->height()))
        << n;
  }
  const QRect exit = window->Command1->geometry();
  window->resize(2 * window->width(), 2 * window->height());
  QApplication::processEvents();
  EXPECT_EQ(window->Command1->geometry(),
            QRect(2 * exit.x(), 2 * exit.y(), 2 * exit.width(), 2 * exit.height()));
  window->Command1->click();
  ZQMAINMENU::EndPlayoffBracket(p);
}

// A seed chosen before the slot above it is refused: its list is left without a selection, the slot keeps
// the team it held.
TEST(ZqPlayoffsTest, ASeedChosenBeforeTheSlotAboveIsRefusedWithItsListCleared) {
  testsupport::TempFolder home;
  Program p;
  auto scripted = std::make_unique<base::ScriptedPrompts>();
  base::ScriptedPrompts& prompts = *scripted;
  p.prompts = std::move(scripted);
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  ZQMAINMENU::BeginPlayoffBracket(p);
  p.sideFiles.Playoffs.at(1).Seeds(1, 2) = 3;  // slot 1 empty
  ZQLOAD::SavePlayoffs(p);
  auto window = std::make_unique<ui::ZqPlayoffs2011>(p);
  window->show();
  QApplication::processEvents();
  QComboBox* list = window->TeamList[2];
  ASSERT_EQ(list->currentText().toStdString(), p.league.Teams[3].City.trimmed());
  const int other = list->findText(QString::fromStdString(p.league.Teams[5].City.trimmed()));
  ASSERT_GT(other, 0);
  list->setCurrentIndex(other);
  emit list->activated(other);
  EXPECT_EQ(prompts.Messages().back(), "The higher seed must be selected first!");
  EXPECT_EQ(list->currentText(), "");
  EXPECT_EQ(p.sideFiles.Playoffs.at(1).Seeds(1, 2), 3);
  window->Command1->click();
  ZQMAINMENU::EndPlayoffBracket(p);
}

// "Set Pairings" draws the series it built before the record is saved and loaded again: a half of five
// seeds shows its seed 1 on the home line of series 9, where the reload then moves it to the road.
TEST(ZqPlayoffsTest, SetPairingsDrawsTheSeriesBeforeTheReload) {
  testsupport::TempFolder home;
  Program p;
  p.prompts = std::make_unique<base::ScriptedPrompts>();
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  ZQMAINMENU::BeginPlayoffBracket(p);
  std::vector<int> teams;  // the first ten teams in use
  for (int t = 1; t <= kLeagueTeams && teams.size() < 10; ++t)
    if (p.league.Teams[static_cast<std::size_t>(t)].InUse == 1) teams.push_back(t);
  ASSERT_EQ(teams.size(), 10u);
  for (int k = 1; k <= 5; ++k) {
    p.sideFiles.Playoffs.at(1).Seeds(1, k) =
        static_cast<std::int16_t>(teams[static_cast<std::size_t>(k - 1)]);
    p.sideFiles.Playoffs.at(1).Seeds(1, k + 8) =
        static_cast<std::int16_t>(teams[static_cast<std::size_t>(k + 4)]);
  }
  ZQLOAD::SavePlayoffs(p);
  auto window = std::make_unique<ui::ZqPlayoffs2011>(p);
  window->show();
  QApplication::processEvents();
  window->PairingsCommand->click();
  EXPECT_EQ(window->HomeLabel[9]->text().toStdString(),
            p.league.Teams[static_cast<std::size_t>(teams[0])].City.trimmed());
  EXPECT_EQ(window->VisitorLabel[9]->text(), "");
  EXPECT_EQ(p.sideFiles.Playoffs.at(1).AwayTeams(1, 9), teams[0]);
  EXPECT_EQ(p.sideFiles.Playoffs.at(1).HomeTeams(1, 9), 0);
  window->Command1->click();
  ZQMAINMENU::EndPlayoffBracket(p);
}

// Tournament creation scales its controls with its size: twice the size, twice the Cancel button's place
// and size.
TEST(ZqPlayoffsTest, TournamentCreationScalesItsControlsWithItsSize) {
  testsupport::TempFolder home;
  Program p;
  p.prompts = std::make_unique<base::ScriptedPrompts>();
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  ui::ZqCreateTournament window(p);
  window.show();
  QApplication::processEvents();
  const QRect cancel = window.CancelCommand->geometry();
  window.resize(2 * window.width(), 2 * window.height());
  QApplication::processEvents();
  EXPECT_EQ(window.CancelCommand->geometry(),
            QRect(2 * cancel.x(), 2 * cancel.y(), 2 * cancel.width(), 2 * cancel.height()));
  window.CancelCommand->click();
}

// A mouse button released over tournament creation's team list, whatever the button, toggles the berth of
// the list's current row; a second release gives it back, and a left click toggles it once.
TEST(ZqPlayoffsTest, TournamentCreationTogglesTheCurrentRowsBerthAtAnyButtonsRelease) {
  testsupport::TempFolder home;
  Program p;
  p.prompts = std::make_unique<base::ScriptedPrompts>();
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  ui::ZqCreateTournament window(p);
  window.show();
  QApplication::processEvents();
  ASSERT_GT(window.TeamList->count(), 1);
  const QString before = window.AutomaticBerthLabel->text();
  const bool selected = window.TeamList->item(1)->isSelected();
  const auto release = [&](Qt::MouseButton button, QPoint at) {
    const QPoint global = window.TeamList->viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(window.TeamList->viewport(), &press);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.TeamList->viewport(), &up);
  };
  release(Qt::RightButton, window.TeamList->visualItemRect(window.TeamList->item(1)).center());
  EXPECT_EQ(window.TeamList->currentRow(), 1);
  EXPECT_NE(window.TeamList->item(1)->isSelected(), selected);
  EXPECT_NE(window.AutomaticBerthLabel->text(), before);
  // A second release gives the berth back.
  release(Qt::RightButton, window.TeamList->visualItemRect(window.TeamList->item(1)).center());
  EXPECT_EQ(window.TeamList->item(1)->isSelected(), selected);
  EXPECT_EQ(window.AutomaticBerthLabel->text(), before);
  release(Qt::LeftButton, window.TeamList->visualItemRect(window.TeamList->item(1)).center());
  EXPECT_NE(window.TeamList->item(1)->isSelected(), selected);
  EXPECT_NE(window.AutomaticBerthLabel->text(), before);
  window.CancelCommand->click();
}

// The Escape key does not close the playoff window: it is left with "E&xit" or its close box, which also
// ends the game in progress.
TEST(ZqPlayoffsTest, TheEscapeKeyLeavesThePlayoffWindowOpen) {
  testsupport::TempFolder home;
  Program p;
  p.prompts = std::make_unique<base::ScriptedPrompts>();
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  ZQMAINMENU::BeginPlayoffBracket(p);
  auto window = std::make_unique<ui::ZqPlayoffs2011>(p);
  window->show();
  QApplication::processEvents();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &escape);
  QApplication::processEvents();
  EXPECT_TRUE(window->isVisible());
  window->Command1->click();
  EXPECT_FALSE(window->isVisible());
  ZQMAINMENU::EndPlayoffBracket(p);
}

// "Create Tournament" shows the hourglass only between the Yes to its question and the end of its work:
// its refusals, its question and its closing message are shown under the normal pointer.
TEST(ZqPlayoffsTest, TournamentCreationShowsTheHourglassOnlyAfterItsQuestion) {
  testsupport::TempFolder home;
  Program p;
  auto scripted = std::make_unique<PlayoffPointerPrompts>();
  PlayoffPointerPrompts& prompts = *scripted;
  p.prompts = std::move(scripted);
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  ZQMAINMENU::BeginPlayoffBracket(p);
  ui::ZqCreateTournament window(p);
  window.show();
  QApplication::processEvents();
  prompts.widget = &window;
  prompts.shown.clear();
  window.SizeList->setCurrentRow(2);  // 64 teams: too few
  window.CreateTournamentCommand->click();
  prompts.defaultYes = false;
  window.SizeList->setCurrentRow(0);
  window.CreateTournamentCommand->click();  // the question answered No
  prompts.defaultYes = true;
  window.CreateTournamentCommand->click();  // created
  ASSERT_EQ(prompts.shown.size(), 4u);
  EXPECT_EQ(prompts.shown[1].text, "Are you sure? Previous tournament settings will be overwritten.");
  EXPECT_EQ(prompts.shown[3].text, "Tournament Creation Is Complete!");
  EXPECT_EQ(prompts.pointers, std::vector<Qt::CursorShape>(4, Qt::ArrowCursor));
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
  EXPECT_FALSE(window.isVisible());
  ZQMAINMENU::EndPlayoffBracket(p);
}

}  // namespace
