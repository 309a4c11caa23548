// The game screen presenting plays: the box and the play list the presentation writes, the film of a
// watched game replayed, pauses and glides that run the event loop with play input refused meanwhile,
// and the statistics panels' arrows, ticker scroll bar and clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/twips.h"
#include "engine/flow/game_loop.h"
#include "engine/possession/run_play.h"
#include "gamescreen/films/film_viewer.h"
#include "gamescreen/ui/court_scene.h"
#include "gamescreen/ui/game_screen_fixture.h"
#include "gamescreen/ui/game_screen_pbp.h"
#include "gamescreen/ui/game_screen_window.h"
#include "gamescreen/ui/game_stat_panels.h"
#include "gamescreen/ui/zqdefense.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "storage/builtin_phrases.h"

namespace {

using base::Ix;
using game_screen_test::GameScreenWindowTest;

// A computer game watched on the screen from its Start button, with periods of `minutes`.
void WatchComputerGame(Program& p, int minutes) {
  p.settings.QXsetup.WatchComputerGames = 1;
  p.league.LeagueRules.MinutesPerPeriod = static_cast<std::int16_t>(minutes);
  p.session.game.Controllers = {Controller::Computer, Controller::Computer};
  ZQGAMETOOLS::SetupGame(p);
}

void Press(QWidget* target, const QPoint& at) {
  QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// The lines of each film record a play list holds: its plays end at a row of 100 "-", each line as the
// film keeps it (trimmed, 60 characters), 30 lines a record.
std::vector<std::vector<std::string>> FilmRecordsOf(const std::vector<std::string>& list) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> play;
  for (const std::string& caption : list) {
    if (caption != std::string(100, '-')) {
      play.push_back(numtext::Trim(numtext::Left(numtext::Trim(caption), 60)));
      continue;
    }
    for (std::size_t first = 0; first < play.size(); first += 30)
      records.emplace_back(play.begin() + static_cast<std::ptrdiff_t>(first),
                           play.begin() + static_cast<std::ptrdiff_t>(std::min(first + 30, play.size())));
    play.clear();
  }
  return records;
}

TEST_F(GameScreenWindowTest, AWatchedGameShowsThePresentedLinesAndItsSavedFilmReplaysThem) {
  ZQLOAD::FillMonthNames(p.phrases);
  p.session.flags.GameType = GameType::League;
  p.league.LeagueRules.FilmsComputerGames = 1;
  g.CurrentMonthOrder = 5;
  g.CurrentDay = 7;
  WatchComputerGame(p, 2);
  ui::ZQGAMESCREEN w(p);
  w.SetPacingScale(0);
  w.ShowGameDone = [](Program&, QWidget*) {};
  int plays = 0, boxChecks = 0;
  std::string wrong;
  // Before each play the box shows what the presentation left in the play-by-play state.
  p.session.flow.RunPlayStep = [&](Program& q) {
    for (int k = 0; k <= PbpState::kBoxLabels; ++k) {
      const PbpBoxLabel& b = q.pbp.Box[static_cast<std::size_t>(k)];
      const QLabel* line = w.PBPlabel[static_cast<std::size_t>(k)];
      if (line->isVisibleTo(&w) != b.Visible || (b.Visible && line->text().toStdString() != b.Caption)) {
        if (wrong.size() < 300)
          wrong += "play " + std::to_string(plays) + " label " + std::to_string(k) + "\n";
      }
      boxChecks += b.Visible ? 1 : 0;
    }
    ++plays;
    ZQPLAYBYPLAY::RunPlay(q);
  };
  QTimer::singleShot(0, &w, [&] { w.PauseCommand->click(); });
  w.ShowModal();
  ASSERT_TRUE(g.GameOver);
  ASSERT_TRUE(g.PostGameDone);
  EXPECT_TRUE(wrong.empty()) << wrong;
  EXPECT_GT(plays, 20);
  EXPECT_GT(boxChecks, plays);
  EXPECT_EQ(w.PBPlabel[0]->textFormat(), Qt::PlainText);

  // The list shows every line the presentation wrote, a row of dashes after each play.
  const std::vector<std::string>& list = p.pbp.ReplayList;
  ASSERT_GT(list.size(), 100u);
  ASSERT_EQ(w.ReplayList->count(), static_cast<int>(list.size()));
  for (int i = 0; i < w.ReplayList->count(); ++i)
    ASSERT_EQ(w.ReplayList->item(i)->text().toStdString(), list[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(w.PlayByPlayLines(), list);
  EXPECT_EQ(list.back(), std::string(100, '-'));

  // The booking saved the film; read back from its file the viewer replays the shown lines play by play.
  const std::string film = p.session.postgame.FilmFileName;
  ASSERT_TRUE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, film))) << film;
  const std::vector<std::vector<std::string>> records = FilmRecordsOf(list);
  p.session.postgame.FilmPlays.clear();
  ASSERT_TRUE(ZQGameFilmsList::File1_DblClick(p, film));
  ASSERT_EQ(p.session.postgame.FilmPlayCount, static_cast<int>(records.size()));
  ZQFILM::FilmViewer v;
  ZQFILM::Form_Activate(p, v);
  for (std::size_t play = 0; play < records.size(); ++play) {
    ZQFILM::HScroll_Change(p, v, static_cast<int>(play) + 1);
    std::vector<std::string> shown;
    for (std::size_t i = 4; i + 1 < v.View.Lines.size(); ++i) shown.push_back(numtext::Trim(v.View.Lines[i]));
    ASSERT_EQ(shown, records[play]) << "film record " << play + 1;
  }
}

// On the full court the user's Pass changes the offense's set-up: the markers glide to their new spots
// before the Pass returns, the screen taking its events in the pauses between the steps while play input
// waits. The play that call starts is booked and presented without a glide of its own: its placements
// jump.
TEST_F(GameScreenWindowTest, TheGlideAPassAsksEndsBeforeThePassReturnsAndTheNextPlayPlacesAtOnce) {
  p.settings.QXsetup.CourtSize = 1;
  p.settings.QXsetup.ChalkboardMorphSpeed = 1;
  awaitVisitorsCall(Controller::Computer, 100, 1, 6000, 240);
  ui::ZQGAMESCREEN w(p);
  w.SetPacingScale(0);
  const CourtMarkersState& s = p.courtMarkers;
  EXPECT_TRUE(atVisitorsCall(w, [&] {
    ASSERT_FALSE(s.MarkersGliding);
    ASSERT_TRUE(w.PASSCommand->isEnabled());
    // Events the screen takes while the markers glide: a Shot clicked then is not taken.
    bool tookEventsWhileGliding = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      if (!s.MarkersGliding || tookEventsWhileGliding) return;
      tookEventsWhileGliding = true;
      w.ShootCommand->click();
    });
    watcher.start(0);
    w.PASSCommand->click();
    watcher.stop();
    EXPECT_TRUE(tookEventsWhileGliding);
    EXPECT_FALSE(s.MarkersGliding);
    EXPECT_GT(s.GlideSteps, 0);
    EXPECT_EQ(s.GlideStep, s.GlideSteps);
    EXPECT_EQ(p.session.playCall.MorphMarkers, 1);  // no play ran
    for (int j = 1; j <= 5; ++j) {
      EXPECT_EQ(s.Olab[j].Left, s.OffenseTargetX[j]) << j;
      EXPECT_EQ(s.Dlab[j].Top, s.DefenseTargetY[j]) << j;
    }
    // The shot called next is a play; once it is booked and presented, the screen's placements jump.
    ASSERT_EQ(g.Situation, Situation::Offense);
    ASSERT_TRUE(w.ShootCommand->isEnabled());
    w.ShootCommand->click();
    EXPECT_EQ(p.session.playCall.MorphMarkers, 0);
    EXPECT_FALSE(s.MarkersGliding);
  }));
}

TEST_F(GameScreenWindowTest, PlayInputAndMenusAreRefusedWhileAPauseRunsOrThePresentationHoldsTheScreen) {
  deadBall(Side::Visitor);
  ui::ZQGAMESCREEN w(p);
  w.show();
  w.RefreshGameScreen();
  QApplication::processEvents();
  ASSERT_TRUE(w.ContinueCommand->isEnabled());
  const auto waiting = std::pair(g.Situation, g.GameClock);  // a play moves either on
  ui::GameScreenPbp& screen = w.PbpScreen();

  // A click delivered by a pause's event loop is refused; so is a pause asked for inside it, which
  // returns at once instead of nesting another loop.
  bool clicked = false, innerReturned = false;
  QTimer::singleShot(0, &w, [&] {
    EXPECT_TRUE(screen.Sleeping());
    w.ContinueCommand->click();
    clicked = true;
    screen.Sleep(p, 600000);
    innerReturned = true;
  });
  screen.Sleep(p, 0);
  EXPECT_TRUE(clicked);
  EXPECT_TRUE(innerReturned);
  EXPECT_FALSE(screen.Sleeping());
  EXPECT_EQ(std::pair(g.Situation, g.GameClock), waiting);

  // At a scale of 0 a long pause still returns through the event loop.
  w.SetPacingScale(0);
  bool delivered = false;
  QTimer::singleShot(0, &w, [&] { delivered = true; });
  screen.Sleep(p, 600000);
  EXPECT_TRUE(delivered);

  screen.SetEnabled(p, false);
  EXPECT_FALSE(w.MenuBar->isEnabled());
  w.ContinueCommand->click();
  EXPECT_EQ(std::pair(g.Situation, g.GameClock), waiting);
  screen.SetEnabled(p, true);
  EXPECT_TRUE(w.MenuBar->isEnabled());
  w.ContinueCommand->click();
  EXPECT_NE(std::pair(g.Situation, g.GameClock), waiting);
}

TEST_F(GameScreenWindowTest, TheArrowsAndTheTickerScrollBarAreShownAsThePanelsSay) {
  deadBall(Side::Visitor);
  p.session.flags.GameType = GameType::League;
  p.league.LeagueRules.ScoreTicker = 1;
  p.settings.QXsetup.GameScreenTab = 4;
  p.league.LeagueRules.JumpBallRule = 1;
  g.NextPeriodDefenseSide = Side::Home;
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  w.RefreshGameScreen();
  QApplication::processEvents();
  // The arrow of the side that starts the next period on defence, 20 twips right of the shot clock.
  EXPECT_FALSE(w.PossesionArrowLabel[Side::Visitor]->isVisible());
  ASSERT_TRUE(w.PossesionArrowLabel[Side::Home]->isVisible());
  EXPECT_EQ(w.PossesionArrowLabel[Side::Home]->text(), ">");
  const QLabel* clock = w.ShotclockLabel;
  const double right = base::PixelsToTwips(clock->x()) + base::PixelsToTwips(clock->width()) + 20;
  EXPECT_EQ(w.PossesionArrowLabel[Side::Home]->x(), base::TwipsRectToPixels(right, 0, 165, 330).left);
  EXPECT_EQ(w.PossesionArrowLabel[Side::Home]->y(), clock->y());

  // The ticker on its tab: the scroll bar stands at the picture's right edge and moving it redraws.
  ASSERT_EQ(w.GamescreenTab->currentIndex(), 4);
  QScrollBar* scroll = w.StatPanels->TickerScroll;
  ASSERT_TRUE(scroll->isVisible());
  const QWidget* picture = w.StatPanels->TickerPicture;
  EXPECT_NEAR(scroll->x() + scroll->width(), picture->width() - base::TwipsToPixels(30), 2);
  EXPECT_EQ(scroll->y(), base::TwipsToPixels(45));
  EXPECT_EQ(scroll->maximum(), 100);
  // The note lines' back colour is the picture's; "Not Available" lies under the picture.
  ZqGameDisplay::StatPanelMeasures measures;
  w.StatPanels->FillMeasures(measures);
  EXPECT_EQ(platform::StoredColor(measures.Ticker.PictureBackColor),
            picture->palette().color(QPalette::Window));
  const QLabel* unavailable = w.StatPanels->TickerNotAvailableLabel;
  EXPECT_EQ(unavailable->text(), "Not Available");
  EXPECT_EQ(unavailable->parentWidget(), picture->parentWidget());
  const QObjectList& order = picture->parentWidget()->children();
  EXPECT_LT(order.indexOf(const_cast<QLabel*>(unavailable)), order.indexOf(const_cast<QWidget*>(picture)));

  // Under the jump-ball rule no arrow shows.
  p.league.LeagueRules.JumpBallRule = 0;
  w.RefreshGameScreen();
  EXPECT_FALSE(w.PossesionArrowLabel[Side::Visitor]->isVisible());
  EXPECT_FALSE(w.PossesionArrowLabel[Side::Home]->isVisible());
}

TEST_F(GameScreenWindowTest, ClicksOnStatisticsLabelsAndLineupRowsOpenWhatTheLogicAsks) {
  deadBall(Side::Visitor);
  ui::ZQGAMESCREEN w(p);
  int cards = 0, rosters = 0;
  w.ShowPlayerCard = [&](Program&, QWidget*) { ++cards; };
  w.ShowRosterScreen = [&](Program&, QWidget*) { ++rosters; };
  w.show();
  QApplication::processEvents();
  w.RefreshGameScreen();
  QApplication::processEvents();

  // A player's line opens his card; the team heading opens the roster screen.
  const auto labels = w.StatPanels->SideLabels(Side::Home);
  ASSERT_GT(labels.size(), 2u);
  const int shownPlayer = p.statPanels.StatLabelPlayer[Side::Home][1];
  ASSERT_GT(shownPlayer, 0);
  Press(labels[1], QPoint(2, 2));
  EXPECT_EQ(cards, 1);
  EXPECT_EQ(p.roster.SelectedPlayer, shownPlayer);
  EXPECT_EQ(p.teamSlots.CurrentTeam, p.teamSlots.SlotTeam[Side::Home]);
  Press(labels[0], QPoint(2, 2));
  EXPECT_EQ(rosters, 1);
  EXPECT_EQ(cards, 1);

  // A lineup grid's row opens the card of the player on court in that slot; its heading does nothing.
  w.GamescreenTab->setCurrentIndex(1);
  QApplication::processEvents();
  platform::FlexGrid* grid = w.StatPanels->LineupGrid[Side::Visitor];
  ASSERT_TRUE(grid->isVisible());
  // Its heading row wears the side's scoreboard colours.
  const QColor fore = platform::StoredColor(w.ScoreLabelColor(Side::Visitor, false));
  const QColor back = platform::StoredColor(w.ScoreLabelColor(Side::Visitor, true));
  ASSERT_NE(fore, back);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(grid->item(0, c)->foreground().color(), fore) << c;
    EXPECT_EQ(grid->item(0, c)->background().color(), back) << c;
  }
  Press(grid->viewport(), grid->visualItemRect(grid->item(3, 0)).center());
  EXPECT_EQ(cards, 2);
  EXPECT_EQ(p.roster.SelectedPlayer, g.OnCourt[Side::Visitor][3]);
  Press(grid->viewport(), QPoint(2, 2));
  EXPECT_EQ(cards, 2);

  // While the presentation holds the screen the clicks are refused.
  w.PbpScreen().SetEnabled(p, false);
  Press(labels[1], QPoint(2, 2));
  EXPECT_EQ(cards, 2);
}

TEST_F(GameScreenWindowTest, AClickOnASidesScoreboardNameOpensItsRosterScreenAndTheScreenIsDrawnAgain) {
  deadBall(Side::Visitor);
  ui::ZQGAMESCREEN w(p);
  int rosters = 0;
  std::optional<Side> slotAtOpen;
  int teamAtOpen = -1;
  // The roster screen renames the team it shows: the scoreboard then carries the new name.
  w.ShowRosterScreen = [&](Program& q, QWidget*) {
    ++rosters;
    slotAtOpen = q.teamSlots.SlotIndex.GameSide();
    teamAtOpen = q.teamSlots.CurrentTeam;
    q.league.Teams[static_cast<std::size_t>(teamAtOpen)].Nickname.set("Renamed Five");
  };
  w.show();
  QApplication::processEvents();
  w.RefreshGameScreen();
  QApplication::processEvents();

  Press(w.ScoreLabel[Side::Home], QPoint(2, 2));
  EXPECT_EQ(rosters, 1);
  EXPECT_EQ(slotAtOpen, Side::Home);
  EXPECT_EQ(teamAtOpen, p.teamSlots.SlotTeam[Side::Home]);
  EXPECT_EQ(w.ScoreLabel[Side::Home]->text().toStdString(), "Renamed Five");
  EXPECT_EQ(prompts->beeps, 0);

  // Refused with a beep: while the defence answers a call, and in an internet game the other side's
  // name or any name while the other side decides.
  struct Case {
    Situation situation;
    std::optional<Side> netHost;
    Side deciding, clicked;
  };
  const Case refused[] = {
      {Situation::DefenseCall, std::nullopt, Side::Visitor, Side::Visitor},
      {Situation::DeadBallDefense, Side::Visitor, Side::Visitor, Side::Home},
      {Situation::DeadBallDefense, Side::Visitor, Side::Home, Side::Visitor},
  };
  int beeps = 0;
  for (const Case& c : refused) {
    g.Situation = c.situation;
    g.DecidingSide = c.deciding;
    p.session.flow.NetHostTeam = c.netHost;
    Press(w.ScoreLabel[c.clicked], QPoint(2, 2));
    EXPECT_EQ(prompts->beeps, ++beeps) << SideNumber(c.clicked);
    EXPECT_EQ(rosters, 1) << SideNumber(c.clicked);
  }
  // The side played here, deciding, opens its roster screen in an internet game.
  g.Situation = Situation::DeadBallDefense;
  g.DecidingSide = Side::Visitor;
  p.session.flow.NetHostTeam = Side::Visitor;
  Press(w.ScoreLabel[Side::Visitor], QPoint(2, 2));
  EXPECT_EQ(rosters, 2);
  EXPECT_EQ(teamAtOpen, p.teamSlots.SlotTeam[Side::Visitor]);
  p.session.flow.NetHostTeam.reset();
}

// A drag in the defensive matchup list: pressed on the first row, moved with the button held to the
// third and let go below the list. The list's row at the release is the third (its selection follows
// the mouse): the two defenders change men.
TEST_F(GameScreenWindowTest, ADefenderDraggedInTheMatchupListAndLetGoBelowItSwapsWithTheRowTheDragReached) {
  const Side d = g.DefenseSide;
  deadBall(d);
  ASSERT_EQ(g.Situation, Situation::DeadBallDefense);
  g.Controllers[d] = Controller::Human;  // the panel shows a side the user coaches
  g.DefenseType[d] = 0;
  for (int j = 1; j <= 5; ++j) g.DefenseMatchups[d][Ix(j)] = j;
  ui::ZQGAMESCREEN w(p);
  w.show();
  w.RefreshGameScreen();
  w.GamescreenTab->setCurrentIndex(3);
  QApplication::processEvents();
  QListWidget* list = w.DefenseMatchupList;
  ASSERT_TRUE(list->isVisible());
  ASSERT_TRUE(list->isEnabled());
  ASSERT_EQ(list->count(), 5);
  std::vector<std::string> before;
  for (int r = 0; r < 5; ++r) before.push_back(list->item(r)->text().toStdString());

  auto send = [&](QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(list->viewport()->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &event);
  };
  send(QEvent::MouseButtonPress, list->visualItemRect(list->item(0)).center(), Qt::LeftButton,
       Qt::LeftButton);
  send(QEvent::MouseMove, list->visualItemRect(list->item(1)).center(), Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseMove, list->visualItemRect(list->item(2)).center(), Qt::NoButton, Qt::LeftButton);
  const QPoint below(list->visualItemRect(list->item(2)).center().x(), list->viewport()->height() + 10);
  send(QEvent::MouseButtonRelease, below, Qt::LeftButton, Qt::NoButton);
  QApplication::processEvents();

  EXPECT_EQ(g.DefenseMatchups[d][1], 3);
  EXPECT_EQ(g.DefenseMatchups[d][3], 1);
  EXPECT_EQ(p.strategy.MatchupDragFrom, 0);
  // The two rows show each other's defender, marked as guarding another man; the rest are as before.
  const std::vector<std::string> after = {before[2] + "*", before[1], before[0] + "*", before[3], before[4]};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(list->item(r)->text().toStdString(), after[Ix(r)]) << r;
}

// The computer's call for the user's offense places the markers and then the ball once more: on the
// court as its play starts, each offense marker lies over its shape and over the player pictures, and the
// ball, shown with the ball handler's label, lies over them all.
TEST_F(GameScreenWindowTest, TheComputersCallForTheUserPlacesTheBallOverTheOffenseMarkers) {
  awaitVisitorsCall(Controller::Computer, 100, 1, 6000, 240);
  ui::ZQGAMESCREEN w(p);
  w.SetPacingScale(0);
  struct Seen {
    CourtControl ball, handlerLabel;
    std::array<int, 6> label{}, shape{}, picture{};
    int handler = 0;
    double ballHalf = 0;
  };
  std::optional<Seen> seen;
  p.session.flow.RunPlayStep = [&](Program& q) {
    if (!seen) {
      const CourtMarkersState& s = q.courtMarkers;
      Seen now;
      now.ball = w.Court->Ball().Control();
      now.handler = q.session.possession.BallHandlerSlot;
      now.handlerLabel = w.Court->OffenseMarker(now.handler).Control();
      now.ballHalf = s.BallHalfWidth;
      for (int j = 1; j <= 5; ++j) {
        now.label[Ix(j)] = w.Court->OffenseMarker(j).Control().Z;
        now.shape[Ix(j)] = s.OlabShape[j].Z;
        now.picture[Ix(j)] = w.Court->Picture(j).Control().Z;
      }
      seen = now;
    }
    ZQPLAYBYPLAY::RunPlay(q);
  };
  EXPECT_TRUE(atVisitorsCall(w, [&] {
    ASSERT_EQ(g.Situation, Situation::Offense);
    ASSERT_TRUE(w.ComputerCommand->isEnabled());
    w.ComputerCommand->click();
  }));
  ASSERT_TRUE(seen);
  ASSERT_GE(seen->handler, 1);
  ASSERT_LE(seen->handler, 5);
  EXPECT_TRUE(seen->ball.Visible);
  EXPECT_DOUBLE_EQ(seen->ball.Top, seen->handlerLabel.Top - 0.4 * seen->ballHalf);
  for (int j = 1; j <= 5; ++j) {
    SCOPED_TRACE(j);
    EXPECT_GT(seen->label[Ix(j)], seen->shape[Ix(j)]);
    EXPECT_GT(seen->label[Ix(j)], seen->picture[Ix(j)]);
    if (j > 1) {
      EXPECT_GT(seen->shape[Ix(j)], seen->label[Ix(j - 1)]);
    }
    EXPECT_GT(seen->ball.Z, seen->label[Ix(j)]);
  }
}

TEST_F(GameScreenWindowTest, TheCourtBallKeepsTheZoomColoursWhileTheComputerPlaysAhead) {
  g.Situation = Situation::Offense;
  g.BallHandler = 1;
  g.ComputerPlaysUntil = StopPoint::EndPeriod1;
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  w.PlaceCourtMarkers();
  // A team that is not of the ABA: a brown ball with a white border.
  const CourtControl& ball = w.Court->Ball().Control();
  EXPECT_EQ(ball.BorderColor, 16777215);
  EXPECT_NE(ball.BackColor, BallControl().BackColor);
  EXPECT_EQ(ball.BackColor, p.courtMarkers.ZqBall.BackColor);
}

}  // namespace

namespace {

TEST_F(GameScreenWindowTest, AUsersOffensiveCallReachedWithoutTheScreenHasItsPlayGridWorkedOut) {
  p.presentation = std::make_unique<ui::IdlePresentation>();
  p.session.flags.GameType = GameType::Exhibition;
  g.Controllers = {Controller::Human, Controller::Computer};
  g.FastMode = 0;
  ZQGAMETOOLS::SetupGame(p);
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) g.OnCourt[side][static_cast<std::size_t>(slot)] = slot;
  }
  g.GameClock = 7200;  // the first call of a period is the user's
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.BallHandler = 1;
  g.Situation = Situation::Offense;
  p.session.flow.RunPlayStep = [](Program& q) { q.session.game.GameOver = true; };
  ZQSETPLAYBOX::RunGameLoop(p);
  ASSERT_EQ(g.DecidingSide, Side::Visitor);
  // The screen that shows the game later finds the offense's five in the grid, and the custom play box
  // under the offense options.
  EXPECT_EQ(p.session.screen.PlayGridRows.size(), 5u);
  EXPECT_TRUE(p.session.screen.CustomPlayFrameCentred);
}

TEST_F(GameScreenWindowTest, AComputerGamePlayedWithoutTheScreenKeepsItsFilm) {
  ZQLOAD::FillMonthNames(p.phrases);
  p.session.flags.GameType = GameType::League;
  p.league.LeagueRules.FilmsComputerGames = 1;
  g.CurrentMonthOrder = 5;
  g.CurrentDay = 7;
  p.presentation = std::make_unique<ui::IdlePresentation>();
  p.presentation->SetPlayByPlayListLines(p, {"A resumed line"});
  g.Controllers = {Controller::Computer, Controller::Computer};
  g.FastMode = 1;
  ZQGAMETOOLS::SetupGame(p);
  ZQGAMETOOLS::StartGame(p);
  ASSERT_TRUE(g.PostGameDone);
  const int plays = p.session.postgame.FilmPlayCount;
  EXPECT_GT(plays, 100);
  EXPECT_EQ(p.session.postgame.FilmPlays[1].Marker, 99);
  // The booking wrote the film; its file reads back with every record.
  const std::string film = p.session.postgame.FilmFileName;
  ASSERT_TRUE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, film))) << film;
  p.session.postgame.FilmPlays.clear();
  ASSERT_TRUE(ZQGameFilmsList::File1_DblClick(p, film));
  EXPECT_EQ(p.session.postgame.FilmPlayCount, plays);
  // Nothing was drawn, and the list a resumed game put in waits for the screen.
  EXPECT_EQ(p.presentation->PlayByPlayListLines(p), std::vector<std::string>{"A resumed line"});
  // The next game films its own plays from its tip, not behind the last game's.
  g.PostGameDone = false;
  ZQGAMETOOLS::SetupGame(p);
  EXPECT_EQ(p.session.postgame.FilmPlayCount, 0);
  EXPECT_EQ(p.pbp.ReplayPlayCount, 0);
  ZQGAMETOOLS::StartGame(p);
  ASSERT_TRUE(g.PostGameDone);
  EXPECT_GT(p.session.postgame.FilmPlayCount, 100);
  EXPECT_LT(p.session.postgame.FilmPlayCount, plays + 100);
}

}  // namespace

namespace {

TEST_F(GameScreenWindowTest, APlayTheComputerCallsForTheUserIsFilmedUnshownAndLeavesTheScreenEnabled) {
  deadBall(Side::Visitor);
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  NarrationState& n = p.session.narration;
  n.PbpLineCount = 1;
  n.PbpLines[1] = "Smith hits the jumper";
  g.ComputerPlaysUntil = StopPoint::EndPeriod1;
  const int filmed = p.session.postgame.FilmPlayCount;
  w.ShowPlayByPlay();
  EXPECT_EQ(p.session.postgame.FilmPlayCount, filmed + 1);
  EXPECT_FALSE(w.PBPlabel[0]->isVisible());
  EXPECT_TRUE(p.pbp.ReplayList.empty());
  // The presentation disabled the screen and had nothing to enable it again: the screen does.
  EXPECT_TRUE(w.MenuBar->isEnabled());
  g.ComputerPlaysUntil = StopPoint::None;
  const auto waiting = std::pair(g.Situation, g.GameClock);  // a play moves either on
  w.RefreshGameScreen();
  ASSERT_TRUE(w.ContinueCommand->isEnabled());
  w.ContinueCommand->click();
  EXPECT_NE(std::pair(g.Situation, g.GameClock), waiting);
}

}  // namespace

namespace {

TEST_F(GameScreenWindowTest, TheBoxShowsCutLinesWithTheirIconsAndAFoulFlashesItsBannerInTheFoulersColours) {
  SetupRecord& setup = p.settings.QXsetup;
  setup.CourtSize = 1;
  setup.VideoChalkboard = 1;
  setup.PbpResultIcons = 1;
  setup.ChalkboardSpeed = 0;
  deadBall(Side::Visitor);
  ui::ZQGAMESCREEN w(p);
  w.SetPacingScale(0);
  w.show();
  QApplication::processEvents();
  w.RefreshGameScreen();
  // Player 3 of side 2, Smith, commits his third foul of the game.
  g.PlayResult = PlayResult::Foul2;
  g.FoulerSide = Side::Home;
  g.Fouler = 3;
  player(Side::Home, 3).LastName.set("Smith");
  p.session.possession.PersonalFouls[Side::Home][3] = 3;
  NarrationState& n = p.session.narration;
  const std::string longLine =
      "Smith reaches in " + std::string(80, 'x') + " and the whistle blows on the play";
  n.PbpLineCount = 2;
  n.PbpLines[1] = longLine;
  n.PbpLineEvent[1] = 11;
  n.PbpLines[2] = "Short";
  n.PbpLineEvent[2] = 22;  // a block code without a blocked shot
  p.session.possession.ShotBlocked = false;
  p.session.playCall.PbpLinesShown = 0;

  // The banner is up while its pauses run.
  QString caption, shapeStyle, labelStyle;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, &w, [&] {
    if (w.PopupPlayResultLabel->isVisible() && caption.isEmpty()) {
      caption = w.PopupPlayResultLabel->text();
      shapeStyle = w.PopupPlayResultLabelShape->styleSheet();
      labelStyle = w.PopupPlayResultLabel->styleSheet();
    }
  });
  watch.start();
  w.ShowPlayByPlay();
  watch.stop();
  EXPECT_EQ(caption, " FOUL - SMITH(3) ");
  ASSERT_NE(w.ScoreLabelColor(Side::Home, true), w.ScoreLabelColor(Side::Home, false));
  EXPECT_TRUE(shapeStyle.contains(platform::CssColor(w.ScoreLabelColor(Side::Home, true))))
      << shapeStyle.toStdString();
  EXPECT_TRUE(labelStyle.contains(platform::CssColor(w.ScoreLabelColor(Side::Home, false))))
      << labelStyle.toStdString();
  EXPECT_FALSE(w.PopupPlayResultLabel->isVisible());
  EXPECT_FALSE(w.PopupPlayResultLabelShape->isVisible());

  // A line of more than 90 characters is cut to 90 in the box; its tool tip keeps the whole line.
  EXPECT_EQ(w.PBPlabel[0]->text().toStdString(), " " + longLine.substr(0, 90));
  EXPECT_TRUE(w.PBPlabel[0]->toolTip().contains(QString::fromStdString(longLine)));
  EXPECT_EQ(w.PBPlabel[1]->text(), " Short");
  EXPECT_TRUE(w.PbpIconLabel[0]->isVisible());
  EXPECT_EQ(w.PbpIconLabel[0]->text(), "F");
  EXPECT_TRUE(w.PbpIconLabel[0]->styleSheet().contains(platform::CssColor(255)));
  EXPECT_FALSE(w.PbpIconLabel[1]->isVisible());
  EXPECT_EQ(p.session.playCall.PbpLinesShown, 2);
}

// The strategy button and the defence label open the defence window for the deciding side, as the
// window's title names it.
TEST_F(GameScreenWindowTest, TheStrategyButtonAndTheDefenseLabelOpenTheDefenseWindowOfTheDecidingSide) {
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  for (const bool label : {false, true}) {
    for (const Side side : kSides) {
      deadBall(side);
      w.RefreshGameScreen();
      QString title;
      QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
          auto* window = qobject_cast<ui::ZQDEFENSE*>(top);
          if (window == nullptr || !window->isVisible()) continue;
          title = window->windowTitle();
          window->findChild<QPushButton*>("Command1")->click();
        }
      });
      if (label) {
        Press(w.DefenseLabel, QPoint(2, 2));
      } else {
        w.DefenseCommand->click();
      }
      const TeamRecord& team = p.league.Teams[static_cast<std::size_t>(p.teamSlots.SlotTeam[side])];
      EXPECT_EQ(title.toStdString(), team.City.rtrimmed() + " Strategy") << label << SideNumber(side);
    }
  }
}

}  // namespace
