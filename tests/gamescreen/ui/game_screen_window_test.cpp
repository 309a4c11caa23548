#include "gamescreen/ui/game_screen_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/index.h"
#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "base/twips.h"
#include "engine/control/setup_calls.h"
#include "engine/flow/game_loop.h"
#include "engine/possession/run_play.h"
#include "exchange/internet/client_prompt.h"
#include "gamescreen/bench/bench_game.h"
#include "gamescreen/court/glide.h"
#include "gamescreen/play/pause_chat_replay.h"
#include "gamescreen/setup/resume.h"
#include "gamescreen/ui/court_scene.h"
#include "gamescreen/ui/game_screen_fixture.h"
#include "gamescreen/ui/game_screen_pbp.h"
#include "gamescreen/ui/game_stat_panels.h"
#include "gamescreen/ui/star_player_window.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "program/game_screen_model.h"
#include "program/pbp_state.h"

namespace {

using game_screen_test::GameScreenWindowTest;

// The number of colours in the part of `image` that `w` covers.
std::size_t ColoursIn(const QImage& image, const QWidget* w, const QWidget* window) {
  const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
  std::set<QRgb> colours;
  for (int y = r.top(); y <= r.bottom() && colours.size() < 3; y += 2) {
    for (int x = r.left(); x <= r.right(); x += 2) colours.insert(image.pixel(x, y));
  }
  return colours.size();
}

TEST_F(GameScreenWindowTest, TheScreenShowsTheGameOnItsScoreboardAndLaysThePlayBoxOut) {
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  // At its design size the play box is 8828 by 3690 twips: buttons 1150 by 422 at 2746 and 3208.
  EXPECT_EQ(w.Form->width(), base::TwipsToPixels(17760));
  const base::PixelRect shoot = base::TwipsRectToPixels(844, 2746, 1150, 422);
  EXPECT_EQ(w.ShootCommand->geometry(), QRect(shoot.left, shoot.top, shoot.width, shoot.height));
  const base::PixelRect fastbreak = base::TwipsRectToPixels(844, 3208, 1150, 422);
  EXPECT_EQ(w.FastbreakCommand->geometry(),
            QRect(fastbreak.left, fastbreak.top, fastbreak.width, fastbreak.height));
  EXPECT_EQ(w.findChild<QPushButton*>("PbpCommand")->y(), fastbreak.top);
  // The prompt line spans the play box from its left edge; the custom play's player choice is centred
  // under the offense panel's clock, 7035 twips wide; the shot clock is as high as the score label by
  // the share of its smaller font.
  w.CourtLayout();  // a layout after the first centres the choice on the prompt line as that one left it
  EXPECT_EQ(w.PlayerLabel->x(), 0);
  EXPECT_NEAR(w.PlayerLabel->width(), w.PlayPicture->width(), 1);
  EXPECT_EQ(w.PlayLabel->pos(), QPoint(0, 0));
  EXPECT_NEAR(w.CustomPlayerPicture->width(), 7035 / 15.0, 1);
  EXPECT_NEAR(w.CustomPlayerPicture->geometry().center().x(),
              w.OffenseFrame->x() + w.PlayPicture->width() / 2.0, 1);
  EXPECT_NEAR(w.CustomPlayerPicture->y(), w.OffenseFrame->y() + (330 + 10) / 15.0, 1);
  const double font = p.gameDisplay.GameFontSize;
  EXPECT_NEAR(w.ShotclockLabel->height(), (font - 2) / font * w.ScoreLabel[Side::Visitor]->height(), 1);

  // The scoreboard: both nicknames, the score, the clock and the period.
  EXPECT_EQ(w.ScoreLabel[Side::Visitor]->text().toStdString(), teamOf(Side::Visitor).Nickname.trimmed());
  EXPECT_EQ(w.ScoreLabel[Side::Home]->text().toStdString(), teamOf(Side::Home).Nickname.trimmed());
  EXPECT_EQ(w.ScoreLabel[Side::Visitor]->textFormat(), Qt::PlainText);
  EXPECT_EQ(w.POINTSLabel[Side::Visitor]->text(), QString::number(g.Score[Side::Visitor]));
  EXPECT_EQ(w.QUARTERLabel->text(), "1");
  EXPECT_FALSE(w.TIMELabel->text().isEmpty());
  // The play box offers the visitors' call.
  EXPECT_TRUE(w.PlayPicture->isVisible());
  EXPECT_EQ(w.PASSCommand->isEnabled(), p.session.screen.PASSCommand.Enabled);

  // A window 15360 twips wide gets the font size 9.
  w.resize(base::TwipsToPixels(15360), w.height());
  QApplication::processEvents();
  EXPECT_EQ(p.gameDisplay.GameFontSize, 9);
}

TEST_F(GameScreenWindowTest, AGrabAtADeadBallShowsTheScoreboardAndThePlayBox) {
  deadBall(Side::Visitor);
  ui::ZQGAMESCREEN w(p);
  w.show();
  w.RefreshGameScreen();
  QApplication::processEvents();
  const QImage image = w.grab().toImage();
  ASSERT_FALSE(image.isNull());
  image.save("game_screen_dead_ball.png");
  EXPECT_GE(ColoursIn(image, w.ScoreBoardPicture, &w), 2u);
  EXPECT_GE(ColoursIn(image, w.PlayPicture, &w), 2u);
  EXPECT_TRUE(w.DeadballLabel->isVisible());
  EXPECT_FALSE(w.DeadballLabel->text().trimmed().isEmpty());
}

// The play buttons' tool tips, each whole.
TEST_F(GameScreenWindowTest, ThePlayButtonsCarryTheirToolTips) {
  ui::ZQGAMESCREEN w(p);
  const std::pair<const char*, const char*> tips[] = {
      {"BurnCommand", " Burn Time Off The Clock. "},
      {"Command4", "Attempt the play selected"},
      {"BenchCommand", " Click To Access Bench. "},
  };
  for (const auto& [name, tip] : tips) {
    auto* button = w.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->toolTip().toStdString(), tip) << name;
  }
}

// Late in the game the user's shot lets his defence answer first: the defence panel says who has the
// ball and what his ratings are; the offence panels before and after it carry no such line.
// A full chat keeps its number of lines as each new one pushes the oldest out: the list shows each.
// The menu bar's menus and their items in order; the court switch shows the caption the refresh gave it.
TEST_F(GameScreenWindowTest, TheMenusHoldTheirItemsInOrder) {
  ui::ZQGAMESCREEN w(p);
  const QString court = w.FullHalfCourtMenu->text();
  const std::vector<std::pair<QString, QStringList>> menus = {
      {"Options",
       {"Bench", court, "Full Court Icons", "Video Chalkboard", "Video Chalkboard Icons", "Icon Size",
        "Sound Effects", "Narrator", "Zoom", "Box", "Setup"}},
      {"Reports", {"Box", "Play-By-Play", "Scoring Plays", "Shot Chart", "Scoring By Quarter"}},
      {"Tools", {"Analysis", "Edit Narrator Translations", "Chat"}},
      {"Help", {"Ruduvadodu Manual", "Ruduvadodu Strategy Guide"}},
  };
  const QList<QAction*> bar = w.MenuBar->actions();
  ASSERT_EQ(bar.size(), static_cast<qsizetype>(menus.size()));
  for (std::size_t i = 0; i < menus.size(); ++i) {
    EXPECT_EQ(bar[static_cast<qsizetype>(i)]->text(), menus[i].first);
    QStringList items;
    for (const QAction* a : bar[static_cast<qsizetype>(i)]->menu()->actions()) items << a->text();
    EXPECT_EQ(items.join(" | ").toStdString(), menus[i].second.join(" | ").toStdString());
  }
}

TEST_F(GameScreenWindowTest, AFullChatListShowsEachNewLine) {
  ui::ZQGAMESCREEN w(p);
  for (std::size_t i = 1; i <= GameScreenModel::kChatLines; ++i)
    ZQGAMESCREEN::AddChatLine(p, "BOS>line " + std::to_string(i));
  w.RefreshGameScreen();
  const auto* list = w.findChild<QListWidget*>("ChatList");
  ASSERT_EQ(list->count(), static_cast<int>(GameScreenModel::kChatLines));
  EXPECT_EQ(list->item(list->count() - 1)->text(), "BOS>line 500");
  ZQGAMESCREEN::AddChatLine(p, "BOS>newest");
  w.RefreshGameScreen();
  ASSERT_EQ(list->count(), static_cast<int>(GameScreenModel::kChatLines));
  EXPECT_EQ(list->item(0)->text(), "BOS>line 2");
  EXPECT_EQ(list->item(list->count() - 1)->text(), "BOS>newest");
}

// The replay hides the play-by-play icons of lines 1 to 50, and they stay hidden when it is hidden
// again, until the lines are drawn with icons anew.
TEST_F(GameScreenWindowTest, TheReplayHidesThePlayByPlayIconsAndHidingItLeavesThemHidden) {
  ui::ZQGAMESCREEN w(p);
  for (int k = 0; k <= 2; ++k) {
    PbpBoxLabel& line = p.pbp.Box[static_cast<std::size_t>(k)];
    line.Visible = line.IconVisible = true;
    line.Caption = "line " + std::to_string(k);
    line.IconCaption = "3";
    line.Top = 80 + 200 * k;
    line.Height = 200;
  }
  w.PbpScreen().DrawBox(p);
  ASSERT_FALSE(w.PbpIconLabel[1]->isHidden());
  w.ReplayCommand->click();
  EXPECT_FALSE(w.ReplayFrame->isHidden());
  const auto* frame = w.findChild<QGroupBox*>("ReplayFrame");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->title(), "Replay");
  EXPECT_FALSE(w.PbpIconLabel[0]->isHidden());
  EXPECT_TRUE(w.PbpIconLabel[1]->isHidden());
  EXPECT_TRUE(w.PbpIconLabel[2]->isHidden());
  w.HideReplayCommand->click();
  EXPECT_TRUE(w.ReplayFrame->isHidden());
  EXPECT_TRUE(w.PbpIconLabel[1]->isHidden());
  EXPECT_FALSE(w.PBPlabel[1]->isHidden());
}

// A "Select A Play." prompt hides the court's ball, over the markers' placement and its glide, until a
// play answers it.
TEST_F(GameScreenWindowTest, TheSelectAPlayPromptHidesTheCourtsBall) {
  p.league.LeagueRules.ShotClockSeconds = 24;
  awaitVisitorsCall(Controller::Human, 10, 4, 1500, 240);  // a full shot clock: no shot yet
  ui::ZQGAMESCREEN w(p);
  w.SetPacingScale(0);
  EXPECT_TRUE(atVisitorsCall(w, [&] {
    ASSERT_TRUE(p.session.screen.PlayLabel.Caption.ends_with("Select A Play."))
        << p.session.screen.PlayLabel.Caption;
    w.RefreshGameScreen();
    for (int i = 0; i < 1000 && p.courtMarkers.MarkersGliding; ++i) QApplication::processEvents();
    ASSERT_FALSE(p.courtMarkers.MarkersGliding);
    EXPECT_FALSE(w.Court->Ball().isVisible());
    EXPECT_FALSE(p.courtMarkers.ZqBall.Visible);
  }));
}

// In the last minute of the last period a user's free-throw shooter is offered the intentional miss,
// at the right edge of the offense panel's place and level with the bench button.
TEST_F(GameScreenWindowTest, AUsersLateFreeThrowShowsTheMissBoxLevelWithTheBenchButton) {
  awaitVisitorsCall(Controller::Computer, 10, 4, 500, 240);
  g.Situation = Situation::FreeThrowShoot;
  g.OffenseCall = OffenseCall::Shoot2;
  g.BallHandler = g.OnCourt[Side::Visitor][1];
  p.session.possession.BallHandlerSlot = 1;
  ui::ZQGAMESCREEN w(p);
  w.SetPacingScale(0);
  EXPECT_TRUE(atVisitorsCall(w, [&] {
    ASSERT_EQ(g.Situation, Situation::FreeThrowShoot);
    ASSERT_TRUE(w.FreeThrowCommand->isEnabled());
    EXPECT_TRUE(w.IntentionalMissFtCheck->isVisible());
    const QRect box = w.IntentionalMissFtCheck->geometry();
    EXPECT_EQ(box.right(), w.OffenseFrame->geometry().right());
    EXPECT_NEAR(box.center().y(), w.BenchCommand->geometry().center().y(), 1);
  }));
}

// The fast break's pop-up stands by the visitor's baseline until a play button clears it; a banner the
// presentation put up stays when the screen is repainted.
TEST_F(GameScreenWindowTest, TheFastBreaksPopupStandsByItsBaselineUntilItIsCleared) {
  ui::ZQGAMESCREEN w(p);
  p.courtMarkers.LeftBaselineX = 600;
  GameScreenModel& m = p.session.screen;
  m.PopupPlayResultLabel.Caption = "  FASTBREAK  ";
  m.PopupPlayResultLabel.Visible = m.PopupPlayResultLabelShapeVisible = true;
  m.PopupPlayResultSide = Side::Visitor;
  w.RepaintPlayButtons();
  EXPECT_FALSE(w.PopupPlayResultLabel->isHidden());
  EXPECT_EQ(w.PopupPlayResultLabel->text(), "  FASTBREAK  ");
  EXPECT_EQ(w.PopupPlayResultLabel->x(), base::TwipsToPixels(620));
  EXPECT_FALSE(w.PopupPlayResultLabelShape->isHidden());
  m.PopupPlayResultLabel = ScreenLabel{"", false};
  m.PopupPlayResultLabelShapeVisible = false;
  m.PopupPlayResultSide.reset();
  w.RepaintPlayButtons();
  EXPECT_TRUE(w.PopupPlayResultLabel->isHidden());
  EXPECT_TRUE(w.PopupPlayResultLabelShape->isHidden());
  p.pbp.BannerCaption = " OUT OF BOUNDS ";
  w.PbpScreen().ShowBanner(p, true);
  w.RepaintPlayButtons();
  EXPECT_FALSE(w.PopupPlayResultLabel->isHidden());
}

// The result banner: a steal's or an out-of-bounds banner is centred three label heights above the
// court's bottom edge; the blocked-shot banner stays where its label stands. The shape behind takes the
// label's place and size, in the banner's colours, under the label.
TEST_F(GameScreenWindowTest, TheBlockedShotBannerKeepsItsLabelsPlace) {
  ui::ZQGAMESCREEN w(p);
  QLabel* label = w.PopupPlayResultLabel;
  QLabel* shape = w.PopupPlayResultLabelShape;
  const QWidget* court = w.CourtImage;
  struct Case {
    std::string caption;
    bool inPlace;
  };
  for (const Case& k : {Case{" STEAL - JONES ", false}, Case{" BLOCKED - SMITH ", true}}) {
    SCOPED_TRACE(k.caption);
    label->move(37, 41);
    p.pbp.BannerCaption = k.caption;
    p.pbp.BannerBackColor = 255;
    p.pbp.BannerForeColor = 16777215;
    if (k.inPlace)
      w.PbpScreen().ShowBannerInPlace(p);
    else
      w.PbpScreen().ShowBanner(p, true);
    EXPECT_EQ(label->text(), QString::fromStdString(k.caption));
    const QPoint centred(court->width() / 2 - label->width() / 2, court->height() - 3 * label->height());
    EXPECT_EQ(label->pos(), k.inPlace ? QPoint(37, 41) : centred);
    EXPECT_EQ(shape->geometry(), label->geometry());
    EXPECT_FALSE(label->isHidden());
    EXPECT_FALSE(shape->isHidden());
    EXPECT_NE(label->styleSheet().indexOf("color: " + platform::CssColor(16777215)), -1);
    EXPECT_NE(shape->styleSheet().indexOf("background-color: " + platform::CssColor(255)), -1);
    const QObjectList& order = label->parentWidget()->children();
    EXPECT_GT(order.indexOf(label), order.indexOf(shape));
    w.PbpScreen().ShowBanner(p, false);
    EXPECT_TRUE(label->isHidden());
    EXPECT_TRUE(shape->isHidden());
  }
}

// A replay left open is hidden by the next play shown.
TEST_F(GameScreenWindowTest, TheNextPlayHidesAReplayLeftOpen) {
  awaitVisitorsCall(Controller::Human, 10, 4, 1500, 200);
  ui::ZQGAMESCREEN w(p);
  EXPECT_TRUE(atVisitorsCall(w, [&] {
    w.ReplayCommand->click();
    QApplication::processEvents();
    ASSERT_TRUE(w.ReplayFrame->isVisible());
    ASSERT_TRUE(w.ShootCommand->isEnabled());
    w.ShootCommand->click();
    QApplication::processEvents();
    // The home side's defence answers the call; then the play runs and is shown.
    ASSERT_EQ(g.Situation, Situation::DefenseCall);
    ASSERT_TRUE(w.DefenseShape->isVisible());
    w.DefenseShape->click();
    QApplication::processEvents();
    EXPECT_FALSE(w.ReplayFrame->isVisible());
    EXPECT_FALSE(p.session.screen.ReplayFrameVisible);
  }));
}

TEST_F(GameScreenWindowTest, TheDefencePanelSaysWhoHasTheBallAndHisRatings) {
  awaitVisitorsCall(Controller::Human, 10, 4, 1500, 200);
  ui::ZQGAMESCREEN w(p);
  EXPECT_TRUE(atVisitorsCall(w, [&] {
    ASSERT_TRUE(w.OffenseFrame->isVisible());
    EXPECT_FALSE(w.ShooterLabel->isVisible());
    EXPECT_FALSE(w.RatingLabel->isVisible());
    // The ball handler the offence box names shoots from outside.
    PlayerRecord& handler = player(Side::Visitor, g.BallHandler);
    handler.OutsideRating = 8;
    handler.DriveRating = 6;
    handler.PassingRating = 4;
    g.ShotOption[Side::Visitor][static_cast<std::size_t>(g.BallHandler)] = 2;
    ASSERT_TRUE(w.ShootCommand->isEnabled());
    w.ShootCommand->click();
    QApplication::processEvents();
    ASSERT_EQ(g.Situation, Situation::DefenseCall);
    ASSERT_TRUE(w.DefenseFrame->isVisible());
    EXPECT_FALSE(w.OffenseFrame->isVisible());
    EXPECT_TRUE(w.ShooterLabel->isVisible());
    EXPECT_EQ(w.ShooterLabel->text().toStdString(),
              " " + handler.ShortName.trimmed() + " has the ball outside. ");
    EXPECT_TRUE(w.RatingLabel->isVisible());
    EXPECT_EQ(w.RatingLabel->text().toStdString(), "Outside-8 Drive-6 Pass-4");
    // The local box offers the quick foul, the steal gamble and the timeout after the possession.
    for (QWidget* option : std::initializer_list<QWidget*>{w.QuickFoulLabel, w.QuickFoulList,
                                                           w.StealFoulCheck, w.TimeoutDefenseCheck})
      EXPECT_TRUE(option->isVisible()) << option->objectName().toStdString();
    // The next offence box shows nothing of the line.
    g.Situation = Situation::Offense;
    g.OffenseCall = OffenseCall::None;
    g.DecidingSide = Side::Visitor;
    ZQSETPLAYBOX::RunGameLoop(p);
    ASSERT_TRUE(w.OffenseFrame->isVisible());
    EXPECT_FALSE(w.ShooterLabel->isVisible());
    EXPECT_FALSE(w.RatingLabel->isVisible());
  }));
}

TEST_F(GameScreenWindowTest, TheStarPopupWithThePauseThreeClosesOnTheThirdTimerTick) {
  p.settings.QXsetup.NotablesPause = 3;
  p.session.booking.MilestonePlayer = 2;
  p.session.booking.MilestoneSide = Side::Visitor;
  p.session.booking.MilestoneLine = "20 Pts";
  ui::ZqStarPlayer pop(p);
  for (int round = 0; round < 2; ++round) {  // and so again on the next milestone
    pop.Open();
    EXPECT_TRUE(pop.Timer1->isActive());
    EXPECT_EQ(pop.Timer1->interval(), 1000);
    for (int tick = 1; tick <= 2; ++tick) {
      QMetaObject::invokeMethod(pop.Timer1, "timeout");
      EXPECT_TRUE(pop.isVisible()) << tick;
    }
    QMetaObject::invokeMethod(pop.Timer1, "timeout");
    EXPECT_FALSE(pop.isVisible());
    EXPECT_FALSE(pop.Timer1->isActive());
  }
  EXPECT_EQ(pop.NameLabel->textFormat(), Qt::PlainText);
}

// The pop-up closes by Ok, its timer or its close box; Esc does not close it, in any game.
TEST_F(GameScreenWindowTest, EscapeLeavesTheStarPopupOpen) {
  p.session.booking.MilestonePlayer = 2;
  p.session.booking.MilestoneSide = Side::Visitor;
  for (const bool internet : {false, true}) {
    p.exchange.NetHostSide = internet;
    ui::ZqStarPlayer pop(p);
    pop.Open();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&pop, &escape);
    EXPECT_TRUE(pop.isVisible()) << internet;
    pop.ClickOkButton();
    EXPECT_FALSE(pop.isVisible()) << internet;
  }
  p.exchange.NetHostSide = false;
}

// A star without a photo, or with a photo file that does not load, shows his position's generic picture.
TEST_F(GameScreenWindowTest, TheStarPopupShowsThePositionsPictureWithoutAPhoto) {
  p.session.booking.MilestonePlayer = 2;
  p.session.booking.MilestoneSide = Side::Visitor;
  p.folders.PhotoFolder = root.path() + "/";
  std::ofstream(root.path() + "/broken.jpg") << std::string(100, 'x');
  PlayerRecord& star = p.teamSlots.Player(Side::Visitor, 2);
  star.PrimaryPosition = 3;
  for (const char* photo : {"", "broken.jpg"}) {
    star.PhotoFile.set(photo);
    ui::ZqStarPlayer pop(p);
    pop.Open();
    EXPECT_TRUE(pop.StarPlayerImage->isVisible()) << photo;
    EXPECT_FALSE(pop.StarPlayerImage->pixmap().isNull()) << photo;
    pop.ClickOkButton();
  }
}

}  // namespace

namespace {

// The clicks of a user who coaches the visitors: the first offered of these, else the defence box's Ok.
constexpr const char* kClickOrder[] = {"ContinueCommand", "FreeThrowCommand", "ShootCommand",
                                       "DriveCommand",    "PASSCommand",      "ComputerCommand"};

TEST_F(GameScreenWindowTest, AUserCoachesAWholeGameThroughThePlayButtons) {
  prompts->defaultYes = true;
  // The user calls all his side's plays (with the settings' shares at 0 the computer would call them).
  for (int period = 1; period <= 5; ++period) {
    for (int band = 1; band <= 3; ++band) p.settings.QXsetup.PlayCallPercent(period, band) = 10;
  }
  // Periods of three minutes keep the game short; it waits at the opening tip.
  p.league.LeagueRules.MinutesPerPeriod = 3;
  g.GameClock = 3 * 600;
  // The lines a resumed game put into the presentation in place start the screen's list.
  auto kept = std::make_unique<ui::IdlePresentation>();
  ui::IdlePresentation& before = *kept;
  p.presentation = std::move(kept);
  before.SetPlayByPlayListLines(p, {"An earlier line"});
  ui::ZQGAMESCREEN w(p);
  int gameDoneShown = 0;
  w.ShowGameDone = [&](Program&, QWidget*) { ++gameDoneShown; };
  std::map<std::string, int> clicks;
  int idle = 0;
  std::function<void()> step = [&] {
    if (!w.isVisible() || g.GameOver) return;
    QPushButton* next = nullptr;
    for (const char* name : kClickOrder) {
      auto* b = w.findChild<QPushButton*>(name);
      if (b->isVisibleTo(&w) && b->isEnabled()) {
        next = b;
        break;
      }
    }
    if (next == nullptr && w.DefenseFrame->isVisibleTo(&w)) next = w.DefenseShape;
    if (next != nullptr) {
      ++clicks[next->objectName().toStdString()];
      idle = 0;
      next->click();
    } else if (++idle > 20) {
      ADD_FAILURE() << "no play offered at " << SituationCode(g.Situation);
      w.HideGameScreen();
      return;
    }
    QTimer::singleShot(0, &w, step);
  };
  QTimer::singleShot(0, &w, step);
  w.ShowModal();

  EXPECT_TRUE(g.GameOver);
  // The final buzzer shows on the scoreboard and the play box clock.
  EXPECT_EQ(g.GameClock, 0);
  EXPECT_EQ(w.TIMELabel->text().toStdString(), ":00");
  EXPECT_EQ(w.findChild<QLabel*>("TimeLabel2")->text().toStdString(), ":00");
  EXPECT_EQ(gameDoneShown, 1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_GT(clicks["ShootCommand"] + clicks["PASSCommand"], 10);
  EXPECT_GT(clicks["DefenseShape"] + clicks["ContinueCommand"], 0);
  for (Side side : kSides) {
    int points = 0;
    for (int place = 1; place <= fixture_league::kPlayersPerTeam; ++place)
      points += player(side, place).Stats[kGameSet].Points();
    EXPECT_EQ(points, g.Score[side]) << SideNumber(side);
  }
  EXPECT_NE(g.Score[Side::Visitor], g.Score[Side::Home]);
  EXPECT_EQ(w.POINTSLabel[Side::Visitor]->text(), QString::number(g.Score[Side::Visitor]));
  ASSERT_GT(w.PlayByPlayLines().size(), 1u);
  EXPECT_EQ(w.PlayByPlayLines().front(), "An earlier line");
  EXPECT_EQ(p.presentation.get(), &before);
  EXPECT_TRUE(before.PlayByPlayListLines(p).empty());
}

}  // namespace

namespace {

TEST_F(GameScreenWindowTest, ClosingAskedMidGameKeepsTheScreenOnNoAndEndsTheGameOnYes) {
  p.session.flags.GameInProgress = true;
  ui::ZQGAMESCREEN w(p);
  w.show();
  prompts->yesNo = {false};
  w.close();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(p.session.flags.GameInProgress);
  prompts->yesNo = {true};
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(p.session.flags.GameInProgress);
}

// The user closes the screen while his play is presented and confirms: that play is booked but not
// finished, so nothing is saved over the save made before it, and the game is resumed at the call before
// that play, its clock, score and controllers as they were; the rest of the play, run on unseen, saves
// nothing either.
TEST_F(GameScreenWindowTest, AGameClosedWhileAPlayIsPresentedIsResumedAtTheCallBeforeThatPlay) {
  awaitVisitorsCall(Controller::Computer, 100, 1, 6000, 240);
  ui::ZQGAMESCREEN w(p);
  w.SetPacingScale(0);
  const Situation atCall = g.Situation;
  bool closed = false;
  EXPECT_TRUE(atVisitorsCall(w, [&] {
    QPushButton* call = w.ShootCommand->isEnabled() ? w.ShootCommand : w.ComputerCommand;
    ASSERT_TRUE(call->isEnabled());
    QTimer::singleShot(0, &w, [&] {
      ASSERT_EQ(p.gameDisplay.PbpPresenting, 1);
      closed = true;
      w.close();
    });
    call->click();
  }));
  ASSERT_TRUE(closed);
  EXPECT_FALSE(p.session.flags.GameInProgress);
  std::vector<std::string> saves;
  for (const auto& e : std::filesystem::directory_iterator(p.folders.LeagueFolder)) {
    const std::string name = e.path().filename().string();
    if (name.ends_with(".ZAZ")) saves.push_back(name);
  }
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_TRUE(saves[0].ends_with(" at Bos Previous Play.ZAZ")) << saves[0];

  GameState atScreen;
  p.gameStart.ShowGameScreen = [&](Program& q) { atScreen = q.session.game; };
  ZQGAMECALLS::SetBoxFileName(p, saves[0]);
  ZQMAINMENU::ResumeChosenGame(p);
  EXPECT_EQ(atScreen.GameClock, 6000);
  EXPECT_EQ(atScreen.Score[Side::Visitor] + atScreen.Score[Side::Home], 0);
  EXPECT_EQ(atScreen.Situation, atCall);
  EXPECT_EQ(atScreen.DecidingSide, Side::Visitor);
  EXPECT_EQ(atScreen.Controllers[Side::Home], Controller::Computer);
}

// A resumed game's screen takes the whole screen as it is shown, its frame and title bar within it,
// unless it is maximized; other games' screens keep their size.
TEST_F(GameScreenWindowTest, AResumedGamesScreenTakesTheWholeScreen) {
  ZQGAMETOOLS::SetupGame(p);
  for (bool resumed : {false, true}) {
    ui::ZQGAMESCREEN w(p);
    const QSize designed = w.size();
    p.gameStart.GameScreenToWholeScreen = resumed;
    QSize shownSize;
    QTimer::singleShot(0, &w, [&] {
      shownSize = resumed ? w.frameGeometry().size() : w.size();
      w.HideGameScreen();
    });
    w.ShowModal();
    ASSERT_NE(w.screen(), nullptr);
    EXPECT_EQ(shownSize, resumed ? w.screen()->geometry().size() : designed) << resumed;
    EXPECT_FALSE(p.gameStart.GameScreenToWholeScreen);
  }
}

TEST_F(GameScreenWindowTest, AWatchedComputerGameStartsOnTheScreenAndRunsFromItsStartButton) {
  p.settings.QXsetup.WatchComputerGames = 1;
  p.league.LeagueRules.MinutesPerPeriod = 2;
  g.Controllers = {Controller::Computer, Controller::Computer};
  ZQGAMETOOLS::SetupGame(p);
  ui::ZQGAMESCREEN w(p);
  w.ShowGameDone = [](Program&, QWidget*) {};
  QString caption;
  QTimer::singleShot(0, &w, [&] {
    caption = w.PauseCommand->text();
    w.PauseCommand->click();
  });
  w.ShowModal();
  EXPECT_EQ(caption, "Start");
  EXPECT_TRUE(g.GameOver);
  EXPECT_NE(g.Score[Side::Visitor], g.Score[Side::Home]);
}

}  // namespace

namespace {

// The markers of the scene lying outside the court picture, the ball not overlapping it (beside a
// marker on the edge it stands partly past it), or drawn nowhere.
std::string OffCourt(const ui::CourtScene& court, int& visible) {
  const QRectF inside = court.sceneRect().adjusted(-1, -1, 1, 1);
  std::string off;
  auto check = [&](const ui::CourtControlItem& item, const std::string& name, bool overlapping) {
    if (!item.isVisible()) return;
    ++visible;
    const QRectF at = item.sceneBoundingRect();
    if (overlapping ? !inside.intersects(at) : !inside.contains(at)) off += name + " ";
  };
  for (int j = 1; j <= 5; ++j) {
    check(court.OffenseMarker(j), "O" + std::to_string(j), false);
    check(court.DefenseMarker(j), "D" + std::to_string(j), false);
  }
  check(court.Ball(), "ball", true);
  return off;
}

TEST_F(GameScreenWindowTest, EveryMarkerStaysOnTheCourtAndTheBallOverlapsItThroughAWatchedGame) {
  p.settings.QXsetup.WatchComputerGames = 1;
  p.league.LeagueRules.MinutesPerPeriod = 2;
  g.Controllers = {Controller::Computer, Controller::Computer};
  ZQGAMETOOLS::SetupGame(p);
  ui::ZQGAMESCREEN w(p);
  w.ShowGameDone = [](Program&, QWidget*) {};
  int plays = 0, drawn = 0;
  std::string failures;
  p.session.flow.RunPlayStep = [&](Program& q) {
    int visible = 0;
    const std::string off = OffCourt(*w.Court, visible);
    if (!off.empty() && failures.size() < 400)
      failures += std::string(SituationCode(g.Situation)) + ": " + off + "\n";
    if (visible == 11) ++drawn;
    ++plays;
    ZQPLAYBYPLAY::RunPlay(q);
  };
  QTimer::singleShot(0, &w, [&] { w.PauseCommand->click(); });
  w.ShowModal();
  EXPECT_TRUE(g.GameOver);
  EXPECT_TRUE(failures.empty()) << failures;
  EXPECT_GT(plays, 20);
  EXPECT_GT(drawn, plays / 2);
}

}  // namespace

namespace {

TEST_F(GameScreenWindowTest, TheStatisticsPanelsShowTheBoxGridsAndTheComparison) {
  deadBall(Side::Visitor);
  player(Side::Visitor, 1).Stats[kGameSet].FieldGoalsMade = 3;
  player(Side::Visitor, 1).Stats[kGameSet].FieldGoalsAttempted = 4;
  ui::ZQGAMESCREEN w(p);
  w.show();
  w.RefreshGameScreen();
  QApplication::processEvents();
  for (Side side : kSides) {
    const auto labels = w.StatPanels->SideLabels(side);
    const BoxGridLines& grid = p.statPanels.GameGrid[side];
    ASSERT_GT(labels.size(), 7u) << SideNumber(side);
    ASSERT_FALSE(grid.Rows.empty());
    EXPECT_EQ(labels[0]->text().toStdString(), " " + grid.Rows[0]);
    EXPECT_EQ(labels[1]->text().toStdString(), " " + grid.Rows[1]);
    EXPECT_TRUE(labels[1]->isVisible());
    EXPECT_EQ(labels[0]->textFormat(), Qt::PlainText);
  }
  EXPECT_EQ(w.StatPanels->Glab[22]->text(), "Field Goals");
  EXPECT_EQ(w.StatPanels->Glab[2]->text(), "3-4");
  EXPECT_FALSE(w.StatPanels->LineupGrid[Side::Visitor]->TextMatrix(1, 0).empty());
  EXPECT_FALSE(w.StatPanels->AnalysisGrid[Side::Home]->TextMatrix(0, 0).empty());
  EXPECT_EQ(w.OffenseMatchupList->count(), 5);
  EXPECT_EQ(w.DefenseMatchupList->count(), 5);
  // The matchup panel: the offense's column at the left under the opposing side's name, the defense's
  // under the panel side's, each in its side's scoreboard colours; "Not Available" lies under the frame.
  const BySide<std::string>& names = p.session.narration.SideName;
  ASSERT_NE(names[Side::Visitor], names[Side::Home]);
  std::set<std::string> shown;
  for (QLabel* label : {w.MatchOffenseTeamLabel, w.MatchDefenseTeamLabel}) {
    const std::string name = label->text().toStdString();
    shown.insert(name);
    const Side side = name == names[Side::Home] ? Side::Home : Side::Visitor;
    const QImage image = label->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(1, 1)), platform::StoredColor(w.ScoreLabelColor(side, true))) << name;
  }
  EXPECT_EQ(shown, (std::set<std::string>{names[Side::Visitor], names[Side::Home]}));
  EXPECT_LT(w.OffenseMatchupList->x(), w.DefenseMatchupList->x());
  EXPECT_LT(w.OffenseMatchupList->width(), w.DefenseMatchupList->width());
  EXPECT_EQ(w.Label5->text(), "Not Available");
  EXPECT_EQ(w.Label5->geometry(), w.MatchUpFrame->geometry());
}

// Each activation of the screen redraws its statistics panels, also once the game is under way.
TEST_F(GameScreenWindowTest, EveryActivationRedrawsTheStatisticsPanels) {
  deadBall(Side::Visitor);
  p.session.flow.GameUnderway = true;
  player(Side::Visitor, 1).Stats[kGameSet].FieldGoalsMade = 3;
  player(Side::Visitor, 1).Stats[kGameSet].FieldGoalsAttempted = 4;
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(w.StatPanels->Glab[2]->text(), "3-4");
  // A window opened over the screen and closed again: the screen becomes the active window once more.
  player(Side::Visitor, 1).Stats[kGameSet].FieldGoalsMade = 4;
  w.hide();
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.StatPanels->Glab[2]->text(), "4-4");
}

// A scoreboard update (as after a free throw) redraws the side panels only; the box grid and the
// statistics label panel keep the figures of the last refresh until the next one.
TEST_F(GameScreenWindowTest, TheBoxGridWaitsForTheRefreshAfterAScoreboardUpdate) {
  deadBall(Side::Visitor);
  p.settings.QXsetup.RosterGridPoints[0] = p.settings.QXsetup.RosterGridPoints[1] = 1;
  ui::ZQGAMESCREEN w(p);
  w.show();
  w.RefreshGameScreen();
  QApplication::processEvents();
  const BoxGridLines& grid = p.statPanels.GameGrid[Side::Visitor];
  const auto at = std::find(grid.LinePlayer.begin(), grid.LinePlayer.end(), 1);
  ASSERT_NE(at, grid.LinePlayer.end());
  const auto row = static_cast<std::size_t>(at - grid.LinePlayer.begin());
  const std::string before = grid.Rows[row];
  QLabel* line = w.StatPanels->SideLabels(Side::Visitor)[row];
  ASSERT_EQ(line->text().toStdString(), " " + before);
  const QString fieldGoals = w.StatPanels->Glab[2]->text();

  StatLine& s = player(Side::Visitor, 1).Stats[kGameSet];
  s.FieldGoalsMade += 2;
  s.FieldGoalsAttempted += 2;
  s.FreeThrowsMade += 1;
  s.FreeThrowsAttempted += 1;
  w.UpdateScoreboard();
  QApplication::processEvents();
  EXPECT_EQ(grid.Rows[row], before);
  EXPECT_EQ(line->text().toStdString(), " " + before);
  EXPECT_NE(w.StatPanels->Glab[2]->text(), fieldGoals);  // the side panels are redrawn

  w.RefreshGameScreen();
  QApplication::processEvents();
  EXPECT_NE(grid.Rows[row], before);
  EXPECT_EQ(line->text().toStdString(), " " + grid.Rows[row]);
}

}  // namespace

namespace {

// The share of the pixels in `item`'s place on the screen grab that differ from the bare court picture.
double MarkedShare(const ui::ZQGAMESCREEN& w, const QImage& screen, const QImage& court,
                   const ui::CourtControlItem& item) {
  const QRect r = w.Court->mapFromScene(item.sceneBoundingRect()).boundingRect();
  int differ = 0, all = 0;
  for (int y = r.top() + 1; y < r.bottom(); ++y) {
    for (int x = r.left() + 1; x < r.right(); ++x) {
      const QPoint onCourt = QPoint(x, y) - w.CourtImage->pos();
      if (!court.rect().contains(onCourt)) continue;
      ++all;
      differ += screen.pixel(w.Court->viewport()->mapTo(&w, QPoint(x, y))) != court.pixel(onCourt);
    }
  }
  return all > 0 ? static_cast<double>(differ) / all : 0;
}

// The home team's court picture is white and both teams' text white: the markers' captions are drawn
// in the teams' colours as stored, whatever the court behind them.
TEST_F(GameScreenWindowTest, OnAWhiteCourtCaptionsKeepTheTeamsColours) {
  p.folders.CourtsFolder = base::JoinPath(root.path(), "Courts");
  std::filesystem::create_directories(p.folders.CourtsFolder);
  QImage white(640, 340, QImage::Format_RGB32);
  white.fill(Qt::white);
  ASSERT_TRUE(
      white.save(QString::fromStdString(base::JoinPath(p.folders.CourtsFolder, "VLT-COURT-White.png"))));
  teamOf(Side::Home).HalfCourtPicture = "VLT-COURT-White.png";
  teamOf(Side::Home).HalfCourtMarker = 11;  // the name is kept
  for (Side side : kSides) {
    teamOf(side).RoadForeColor = teamOf(side).HomeForeColor = 0xFFFFFF;
    teamOf(side).RoadBackColor = teamOf(side).HomeBackColor = 0xFFFFFF;
  }
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  w.PlaceCourtMarkers();
  QApplication::processEvents();
  for (int j = 1; j <= 5; ++j) {
    const ui::CourtControlItem& offense = w.Court->OffenseMarker(j);
    ASSERT_TRUE(offense.isVisible()) << j;
    EXPECT_FALSE(offense.Control().Caption.empty()) << j;
    EXPECT_EQ(offense.Control().ForeColor, 0xFFFFFF) << j;
    EXPECT_EQ(w.Court->DefenseMarker(j).Control().ForeColor, 0xFFFFFF) << j;
  }
}

TEST_F(GameScreenWindowTest, GrabsShowTheMarkersWhereThePlacementPutsThem) {
  struct Case {
    const char* name;
    Situation situation;
    int courtSize;
  };
  for (const Case& c :
       {Case{"offense", Situation::Offense, 0}, Case{"free_throw", Situation::FreeThrowShoot, 0},
        Case{"fastbreak", Situation::Fastbreak, 1}, Case{"jump_ball", Situation::JumpBall1, 1}}) {
    SCOPED_TRACE(c.name);
    p.settings.QXsetup.CourtSize = static_cast<std::uint8_t>(c.courtSize);
    g.Situation = c.situation;
    g.BallHandler = 1;
    ui::ZQGAMESCREEN w(p);
    w.show();
    QApplication::processEvents();
    w.PlaceCourtMarkers();
    ZqGameDisplayCourtPlayers::FinishGlide(p);
    w.Court->Draw(p.courtMarkers);
    QApplication::processEvents();
    const QImage screen = w.grab().toImage();
    screen.save(QString("game_screen_%1.png").arg(c.name));
    const QImage court = w.CourtImage->grab().toImage();
    int marked = 0;
    for (int j = 1; j <= 5; ++j) {
      for (const ui::CourtControlItem* item : {&w.Court->OffenseMarker(j), &w.Court->DefenseMarker(j)}) {
        if (!item->isVisible()) continue;
        const CourtControl& m = item->Control();
        EXPECT_EQ(item->sceneBoundingRect(), QRectF(m.Left, m.Top, m.Width, m.Height));
        EXPECT_GT(MarkedShare(w, screen, court, *item), 0.05) << j;
        ++marked;
      }
    }
    EXPECT_EQ(marked, 10);
    if (w.Court->Ball().isVisible()) {
      EXPECT_GT(MarkedShare(w, screen, court, w.Court->Ball()), 0.3);
    }
  }
}

}  // namespace

namespace {

// A full-court fastbreak shows its banner on the court, centred 40 twips from the top in the play
// prompt's colours; the next placement in another situation hides it.
TEST_F(GameScreenWindowTest, AFullCourtFastbreakShowsItsBannerCentredOverTheCourt) {
  p.settings.QXsetup.CourtSize = 1;
  deadBall(Side::Visitor);
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  g.Situation = Situation::Fastbreak;
  w.PlaceCourtMarkers();
  const ui::CourtControlItem& banner = w.Court->FastbreakBanner();
  const CourtMarkersState& s = p.courtMarkers;
  EXPECT_TRUE(banner.isVisible());
  EXPECT_NEAR(banner.x() + banner.boundingRect().width() / 2, s.CourtPicture.Width / 2, 1e-6);
  EXPECT_EQ(banner.y(), 40);
  EXPECT_EQ(s.FastbreakLabel.BackColor, p.session.screen.PlayLabel.BackColor);
  g.Situation = Situation::Offense;
  w.PlaceCourtMarkers();
  EXPECT_FALSE(banner.isVisible());
}

// The screen's first placement before it has been laid out lays it out, and the markers take the base
// font size of that layout.
TEST_F(GameScreenWindowTest, AScreenNotLaidOutYetIsLaidOutByItsFirstPlacement) {
  p.settings.QXsetup.CourtSize = 0;
  deadBall(Side::Visitor);
  ui::ZQGAMESCREEN w(p);
  ASSERT_EQ(p.gameDisplay.GameFontSize, 0);
  w.PlaceCourtMarkers();
  const double font = p.gameDisplay.GameFontSize;
  EXPECT_GT(font, 0);
  EXPECT_DOUBLE_EQ(p.courtMarkers.Olab[1].FontSize, font * 0.9 + (p.settings.QXsetup.PlayerFontSize[0] - 2));
}

// A glide runs to its end inside the placement that asks for it; a play button clicked in a pause
// between its steps waits.
TEST_F(GameScreenWindowTest, AGlideEndsInItsPlacementAndThePlayButtonsWaitMeanwhile) {
  p.settings.QXsetup.CourtSize = 1;
  p.settings.QXsetup.ChalkboardMorphSpeed = 0;
  deadBall(Side::Visitor);
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  CourtMarkersState& s = p.courtMarkers;
  // The markers stand at the other end; the placement then glides them back.
  std::swap(g.OffenseSide, g.DefenseSide);
  w.PlaceCourtMarkers();
  std::swap(g.OffenseSide, g.DefenseSide);
  const double start = w.Court->OffenseMarker(1).x();
  ASSERT_TRUE(w.ContinueCommand->isEnabled());
  const auto waiting = std::pair(g.Situation, g.GameClock);  // a play moves either on
  int pausesWhileGliding = 0;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (!s.MarkersGliding) return;
    if (++pausesWhileGliding == 1) w.ContinueCommand->click();
  });
  watcher.start(0);
  p.session.playCall.MorphMarkers = 1;
  w.PlaceCourtMarkers();
  watcher.stop();
  EXPECT_FALSE(s.MarkersGliding);
  EXPECT_GT(pausesWhileGliding, 1);
  EXPECT_EQ(std::pair(g.Situation, g.GameClock), waiting);
  EXPECT_NE(w.Court->OffenseMarker(1).x(), start);
  EXPECT_NEAR(w.Court->OffenseMarker(1).x(), s.Olab[1].Left, 1e-6);
  w.ContinueCommand->click();
  EXPECT_NE(std::pair(g.Situation, g.GameClock), waiting);
}

}  // namespace

namespace {

void SendMouse(QWidget* viewport, QEvent::Type type, const QPoint& at) {
  QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &event);
}

TEST_F(GameScreenWindowTest, AMarkerShowsItsPlayersCardUnderThePointerAndAsksForItOnAClick) {
  g.Situation = Situation::Offense;
  g.BallHandler = 1;
  ui::ZQGAMESCREEN w(p);
  int cards = 0;
  w.ShowPlayerCard = [&](Program&, QWidget*) { ++cards; };
  w.show();
  QApplication::processEvents();
  w.PlaceCourtMarkers();
  const auto centre = [&](const ui::CourtControlItem& item) {
    return w.Court->mapFromScene(item.sceneBoundingRect().center());
  };
  SendMouse(w.Court->viewport(), QEvent::MouseMove, centre(w.Court->OffenseMarker(2)));
  ASSERT_TRUE(w.MouseOverPicture->isVisible());
  EXPECT_EQ(p.playAids.MouseOverSide, g.OffenseSide);
  EXPECT_EQ(w.MouseOverPicture->textFormat(), Qt::PlainText);
  EXPECT_FALSE(w.MouseOverPicture->text().isEmpty());
  SendMouse(w.Court->viewport(), QEvent::MouseMove, QPoint(2, 2));
  EXPECT_FALSE(w.MouseOverPicture->isVisible());
  SendMouse(w.Court->viewport(), QEvent::MouseButtonPress, centre(w.Court->DefenseMarker(3)));
  EXPECT_EQ(cards, 1);
  EXPECT_EQ(p.teamSlots.SlotIndex.Number(), SideNumber(g.DefenseSide));
}

// The card's grid header takes the name's colours swapped: the name's text colour as its back, the
// name's back as its text. During a jump ball an offense marker gives no card and leaves one showing.
TEST_F(GameScreenWindowTest, TheCardsHeaderRowAndGridBackgroundTakeTheNamesColoursSwapped) {
  g.Situation = Situation::Offense;
  g.BallHandler = 1;
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  w.PlaceCourtMarkers();
  const auto centre = [&](const ui::CourtControlItem& item) {
    return w.Court->mapFromScene(item.sceneBoundingRect().center());
  };
  const QPoint defender = centre(w.Court->DefenseMarker(1));
  bool offense = true;
  ASSERT_EQ(w.Court->MarkerAt(defender, offense), 1);
  ASSERT_FALSE(offense);
  w.DefenseLabel->raise();  // as a refresh raises the defence's label over the court
  SendMouse(w.Court->viewport(), QEvent::MouseMove, defender);
  ASSERT_TRUE(w.MouseOverPicture->isVisible());
  // The card comes to the front as it is built.
  const QObjectList& onCourt = w.CourtPicture->children();
  EXPECT_GT(onCourt.indexOf(w.MouseOverPicture), onCourt.indexOf(w.DefenseLabel));
  const QColor fore = platform::StoredColor(p.courtMarkers.Dlab[1].ForeColor);
  const QColor back = platform::StoredColor(p.courtMarkers.DlabShape[1].BackColor);
  ASSERT_NE(fore, back);
  // The colours of a label as drawn, the most common (its back colour) first.
  const auto colours = [](QLabel* label) {
    const QImage image = label->grab().toImage();
    std::map<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) ++count[image.pixel(x, y) | 0xff000000u];
    std::vector<std::pair<int, QRgb>> byCount;
    for (const auto& [rgb, n] : count) byCount.emplace_back(n, rgb);
    std::sort(byCount.rbegin(), byCount.rend());
    return byCount;
  };
  EXPECT_EQ(w.MouseOverGridHeader->text().toStdString(), "           Min   FG%   F3%   FT%   Reb  Ast   Avg");
  const auto header = colours(w.MouseOverGridHeader);
  ASSERT_GE(header.size(), 2u);
  EXPECT_EQ(QColor(header[0].second), fore);
  // The header's text is drawn in the name's back colour (smoothed at its edges).
  const auto distance = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
  };
  EXPECT_TRUE(std::any_of(header.begin(), header.end(), [&](const auto& c) {
    return distance(QColor(c.second), back) < distance(QColor(c.second), fore);
  }));
  EXPECT_EQ(QColor(colours(w.MouseOverPicture)[0].second), back);
  EXPECT_EQ(w.MouseOverGrid->text().count('\n'), 2);  // the real, replay and today rows
  // Below its four rows the grid shows its own background, in the name's text colour.
  const QImage card = w.MouseOverPicture->grab().toImage();
  EXPECT_EQ(QColor(card.pixel(card.width() / 2, card.height() - 2)), fore);

  g.Situation = Situation::JumpBall1;
  const QPoint attacker = centre(w.Court->OffenseMarker(2));
  ASSERT_EQ(w.Court->MarkerAt(attacker, offense), 2);
  ASSERT_TRUE(offense);
  SendMouse(w.Court->viewport(), QEvent::MouseMove, attacker);
  EXPECT_TRUE(w.MouseOverPicture->isVisible());
  SendMouse(w.Court->viewport(), QEvent::MouseMove, QPoint(2, 2));
  EXPECT_FALSE(w.MouseOverPicture->isVisible());
}

}  // namespace

namespace {

// The bench button offered at a dead ball carries the deciding side's name; on the guest of an internet
// game it follows the host's play box: shown and enabled with the bench, hidden and disabled without.
TEST_F(GameScreenWindowTest, TheBenchButtonShowsTheTeamsNameAndOnTheGuestTheHostsOffer) {
  struct Case {
    bool guest, benchShown;
  } cases[] = {{false, true}, {true, true}, {true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.guest) + " " + std::to_string(c.benchShown));
    deadBall(Side::Visitor);
    ui::ZQGAMESCREEN w(p);
    std::string name;
    if (c.guest) {
      p.exchange.NetClientSide = true;
      p.session.flow.NetHostTeam = p.session.flow.NetOpponentSide = Side::Visitor;
      ZQINTERNET::NetPlayBoxRecord r{};
      r.BenchShown = c.benchShown ? ZQINTERNET::kYes : 0;
      ZQINTGETDATA::ShowPlayBoxPrompt(p, r);
      w.RefreshGameScreen();
      name = p.league.Teams[base::Ix(p.teamSlots.SlotTeam[Side::Visitor])].City.trimmed();
    } else {
      QTimer::singleShot(0, &w, [&] {
        ZQSETPLAYBOX::RunGameLoop(p);
        QApplication::processEvents();
        w.HideGameScreen();
      });
      w.ShowModal();
      name = p.session.narration.SideName[Side::Visitor];
    }
    EXPECT_EQ(w.BenchCommand->text().toStdString(), name + " Bench");
    EXPECT_EQ(w.BenchCommand->isVisibleTo(w.PlayPicture), c.benchShown);
    EXPECT_EQ(w.BenchCommand->isEnabledTo(w.PlayPicture), c.benchShown);
    if (c.guest) {
      EXPECT_NE(w.BenchCommand->styleSheet().indexOf(platform::CssColor(GameScreenModel::kLightGrey)), -1);
    }
  }
}

}  // namespace

namespace {

// The pointer resting on a player's picture on the court names him.
// A photo file that does not read as a picture gives the player his position's generic picture; one
// that does is his photo.
TEST_F(GameScreenWindowTest, APhotoThatDoesNotLoadGivesThePositionsPicture) {
  g.Situation = Situation::Offense;
  g.BallHandler = 1;
  p.settings.QXsetup.PhotoSize[0] = p.settings.QXsetup.PhotoSize[1] = 2;
  p.folders.PhotoFolder = root.path() + "/";
  std::ofstream(root.path() + "/broken.jpg") << std::string(100, 'x');
  QImage photo(20, 30, QImage::Format_RGB32);
  photo.fill(Qt::blue);
  ASSERT_TRUE(photo.save(QString::fromStdString(root.path() + "/good.jpg")));
  PlayerRecord& first = player(g.OffenseSide, g.OnCourt[g.OffenseSide][base::Ix(1)]);
  PlayerRecord& second = player(g.OffenseSide, g.OnCourt[g.OffenseSide][base::Ix(2)]);
  PlayerRecord& third = player(g.OffenseSide, g.OnCourt[g.OffenseSide][base::Ix(3)]);
  first.PhotoFile.set("broken.jpg");
  first.PrimaryPosition = 3;
  second.PhotoFile.set("good.jpg");
  // A "\" in the name names a subfolder of the photo folder.
  std::filesystem::create_directories(root.path() + "/Pro");
  ASSERT_TRUE(photo.save(QString::fromStdString(root.path() + "/Pro/good.jpg")));
  third.PhotoFile.set("Pro\\good.jpg");
  ui::ZQGAMESCREEN w(p);
  // The screen reads the files while it is shown.
  QTimer::singleShot(0, &w, [&] {
    w.PlaceCourtMarkers();
    w.done(QDialog::Rejected);
  });
  w.ShowModal();
  const CourtControl& broken = p.courtMarkers.PlayerImage[1];
  EXPECT_TRUE(broken.File.empty());
  EXPECT_EQ(broken.Generic, 3);
  EXPECT_NE(p.courtMarkers.PlayerImage[2].File.find("good.jpg"), std::string::npos);
  EXPECT_EQ(p.courtMarkers.PlayerImage[3].File, root.path() + "/Pro/good.jpg");
}

TEST_F(GameScreenWindowTest, APlayersPictureOnTheCourtShowsHisNameUnderThePointer) {
  g.Situation = Situation::Offense;
  g.BallHandler = 1;
  p.settings.QXsetup.PhotoSize[0] = p.settings.QXsetup.PhotoSize[1] = 2;
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  w.PlaceCourtMarkers();
  int shown = 0;
  for (int n = 1; n <= 5; ++n) {
    const ui::CourtControlItem& picture = w.Court->Picture(n);
    if (!picture.isVisible()) continue;
    ++shown;
    const PlayerRecord& r = player(g.OffenseSide, g.OnCourt[g.OffenseSide][base::Ix(n)]);
    const QString name =
        QString::fromStdString(" " + r.FirstName.trimmed() + " " + r.LastName.trimmed() + " ");
    QToolTip::hideText();
    const QPoint at = w.Court->mapFromScene(picture.sceneBoundingRect().center());
    QHelpEvent help(QEvent::ToolTip, at, w.Court->viewport()->mapToGlobal(at));
    QApplication::sendEvent(w.Court->viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible()) << n;
    EXPECT_TRUE(QToolTip::text().contains(name.toHtmlEscaped()))
        << n << " " << QToolTip::text().toStdString();
  }
  EXPECT_EQ(shown, 5);
  QToolTip::hideText();
}

}  // namespace

namespace {

// Types `text` into `box` key by key, as the user does.
void TypeInto(QWidget* box, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
}

// The maker's test frame, shown by Alt+L where the maker's folder exists: the result typed in its box
// is the result of every play, and its drive switch has the passer drive, while the frame is shown.
// Its "X" hides it, and then neither counts.
TEST_F(GameScreenWindowTest, TheMakersTestFrameForcesTheTypedResultAndTheDriveWhileItIsShown) {
  p.rng.seed(3);  // one seeded game
  awaitVisitorsCall(Controller::Computer, 100, 1, 6000, 240);
  ui::ZQGAMESCREEN w(p);
  struct Step {
    PlayResult result;
    bool drive;
  };
  std::vector<Step> steps;
  p.session.flow.RunPlayStep = [&](Program& q) {
    ZQPLAYBYPLAY::RunPlay(q);
    const auto& drives = q.session.narration.PbpLineDrive;
    steps.push_back({q.session.game.PlayResult, std::count(drives.begin(), drives.end(), 1) > 0});
  };
  // The user shoots six times, going on through the plays between; the steps played meanwhile.
  auto shootSixTimes = [&] {
    steps.clear();
    int shots = 0;
    for (int i = 0; i < 400 && shots < 6; ++i) {
      QPushButton* next = nullptr;
      for (const char* name : kClickOrder) {
        auto* b = w.findChild<QPushButton*>(name);
        if (b->isVisibleTo(&w) && b->isEnabled()) {
          next = b;
          break;
        }
      }
      if (next == nullptr && w.DefenseFrame->isVisibleTo(&w)) next = w.DefenseShape;
      if (next == nullptr) break;
      if (next == w.ShootCommand) ++shots;
      next->click();
      QApplication::processEvents();
    }
    EXPECT_EQ(shots, 6);
    return steps;
  };
  auto drives = [](const std::vector<Step>& played) {
    return std::count_if(played.begin(), played.end(), [](const Step& s) { return s.drive; });
  };
  auto resultsOtherThan = [](const std::vector<Step>& played, PlayResult result) {
    return std::count_if(played.begin(), played.end(),
                         [&](const Step& s) { return s.result != result && s.result != PlayResult::None; });
  };

  EXPECT_TRUE(atVisitorsCall(w, [&] {
    ASSERT_NE(w.TestFrame, nullptr);
    w.AltLCommand->click();  // no maker folder here
    EXPECT_FALSE(w.TestFrame->isVisible());
    const auto plain = shootSixTimes();

    p.folders.MakerFolder = root.path();
    w.AltLCommand->click();
    ASSERT_TRUE(w.TestFrame->isVisible());
    EXPECT_TRUE(p.session.screen.TestFrameVisible);
    // The list offers the situations, a chosen one going into the text box; "VideoPass" does nothing.
    ASSERT_NE(w.TestPlayBoxList, nullptr);
    ASSERT_EQ(w.TestPlayBoxList->count(), 16);
    QListWidgetItem* fastbreak = w.TestPlayBoxList->findItems("FASTBREAK", Qt::MatchExactly).value(0);
    ASSERT_NE(fastbreak, nullptr);
    emit w.TestPlayBoxList->itemClicked(fastbreak);
    EXPECT_EQ(w.TestPlayboxText->text(), "FASTBREAK");
    w.TestPlayboxText->clear();
    const Situation before = g.Situation;
    w.findChild<QPushButton*>("VideoPassCommand")->click();
    EXPECT_EQ(g.Situation, before);
    w.FakeDriveNowCheck->click();
    const auto driving = shootSixTimes();
    EXPECT_GE(drives(driving), 3);
    EXPECT_GT(drives(driving), drives(plain));

    TypeInto(w.FakeResultsText, "g3");
    const int visitors = g.Score[Side::Visitor];
    const auto threes = shootSixTimes();
    // Every play that comes to its result is a made three; a trip to the line already awarded, or an
    // incident that ends a possession before its shot, is not a play's result.
    const auto shot = [](PlayResult r) {
      return r == PlayResult::Made || r == PlayResult::MadeFouled || r == PlayResult::Made3Fouled ||
             r == PlayResult::Missed || r == PlayResult::MissedFouled || r == PlayResult::Missed3 ||
             r == PlayResult::Missed3Fouled;
    };
    EXPECT_EQ(std::count_if(threes.begin(), threes.end(), [&](const Step& s) { return shot(s.result); }), 0);
    EXPECT_GE(std::count_if(threes.begin(), threes.end(),
                            [](const Step& s) { return s.result == PlayResult::Made3; }),
              9);
    EXPECT_GE(g.Score[Side::Visitor], visitors + 18);

    w.Command1->click();
    EXPECT_FALSE(w.TestFrame->isVisible());
    EXPECT_FALSE(p.session.screen.TestFrameVisible);
    const auto hidden = shootSixTimes();
    EXPECT_GT(resultsOtherThan(hidden, PlayResult::Made3), 0);
    EXPECT_LT(drives(hidden), drives(driving));
  }));

  // A screen made anew shows what is still set.
  ui::ZQGAMESCREEN again(p);
  EXPECT_EQ(again.FakeResultsText->text(), "g3");
  EXPECT_TRUE(again.FakeDriveNowCheck->isChecked());
}

}  // namespace

namespace {

// The user waits at his call and asks Preferences for a zoom: the computer is to play ahead, so the
// scoreboard logic draws nothing more until it stops, and the screen's layout on the way back from
// the window keeps every scoreboard label where the board put it (names apart, the scores under them,
// the period between them).
TEST_F(GameScreenWindowTest, PreferencesWithAZoomKeepTheScoreboardDrawn) {
  awaitVisitorsCall(Controller::Computer, 10, 1, 6000, 240);
  ui::ZQGAMESCREEN w(p);
  const bool finished = atVisitorsCall(w, [&] {
    std::vector<QLabel*> labels{w.QUARTERLabel, w.TIMELabel};
    for (Side s : kSides) labels.insert(labels.end(), {w.ScoreLabel[s], w.POINTSLabel[s]});
    std::vector<QRect> drawn;
    for (QLabel* label : labels) drawn.push_back(label->geometry());
    ASSERT_NE(drawn[2].left(), drawn[4].left());
    QTimer::singleShot(0, &w, [&] {
      auto* setup = w.findChild<QDialog*>("ZQGAMEsetup");
      ASSERT_NE(setup, nullptr);
      setup->findChild<QRadioButton*>("ZoomOption_2")->click();
      setup->findChild<QComboBox*>("ZoomList")->setCurrentIndex(5);  // "1st Period - Two Minutes"
      setup->findChild<QPushButton*>("Command1")->click();
    });
    w.SetupMenu->trigger();
    ASSERT_NE(g.ComputerPlaysUntil, StopPoint::None);
    for (std::size_t i = 0; i < labels.size(); ++i)
      EXPECT_EQ(labels[i]->geometry(), drawn[i]) << labels[i]->objectName().toStdString();
    EXPECT_EQ(w.ScoreLabel[Side::Home]->text().toStdString(), teamOf(Side::Home).Nickname.trimmed());
  });
  EXPECT_TRUE(finished);
}

}  // namespace

namespace {

// The team names on the scoreboard are as wide as the layout makes them from the board's width (0.35 of
// it on the half court, a fifth on the full court) from the screen's first display on, and closing the
// preferences during the game lays them out again as wide as before.
TEST_F(GameScreenWindowTest, TheScoreboardNamesKeepTheirWidthWhenThePreferencesClose) {
  for (const auto& [court, share] : {std::pair{0, 0.35}, std::pair{1, 0.2}}) {
    SCOPED_TRACE("court size " + std::to_string(court));
    p.settings.QXsetup.CourtSize = static_cast<std::uint8_t>(court);
    awaitVisitorsCall(Controller::Computer, 10, 1, 6000, 240);
    ui::ZQGAMESCREEN w(p);
    const bool finished = atVisitorsCall(w, [&] {
      const int board = w.ScoreBoardPicture->width();
      for (Side s : kSides) EXPECT_NEAR(w.ScoreLabel[s]->width(), share * board, 1.0);
      const QRect names[] = {w.ScoreLabel[Side::Visitor]->geometry(), w.ScoreLabel[Side::Home]->geometry()};
      QTimer::singleShot(0, &w, [&] {
        auto* setup = w.findChild<QDialog*>("ZQGAMEsetup");
        ASSERT_NE(setup, nullptr);
        setup->findChild<QPushButton*>("Command1")->click();
      });
      w.SetupMenu->trigger();
      EXPECT_EQ(w.ScoreBoardPicture->width(), board);
      EXPECT_EQ(w.ScoreLabel[Side::Visitor]->geometry(), names[0]);
      EXPECT_EQ(w.ScoreLabel[Side::Home]->geometry(), names[1]);
    });
    EXPECT_TRUE(finished);
  }
}

}  // namespace

namespace {

// "Edit Narrator Translations" in an internet game: a beep before the opening tip; after it the editor
// opens on the computer whose side decides, and nothing happens on the other.
TEST_F(GameScreenWindowTest, TheTranslationEditorOpensInAnInternetGameAfterTheTipForTheDecidingSide) {
  struct Case {
    bool underway;
    Side deciding;
    bool opens;
  } cases[] = {{false, Side::Visitor, false}, {true, Side::Visitor, true}, {true, Side::Home, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.underway) + " " + std::to_string(SideNumber(c.deciding)));
    ui::ZQGAMESCREEN w(p);
    p.exchange.NetHostSide = true;
    p.session.flow.NetHostTeam = Side::Visitor;
    p.session.flow.GameUnderway = c.underway;
    g.DecidingSide = c.deciding;
    bool opened = false;
    QTimer::singleShot(0, &w, [&] {
      if (auto* editor = w.findChild<QDialog*>("ZqTranslationEditor")) {
        opened = true;
        editor->reject();
      }
    });
    w.EditNarratorTranslationsMenu->trigger();
    QApplication::processEvents();
    EXPECT_EQ(opened, c.opens);
    p.exchange.NetHostSide = false;
    p.session.flow.NetHostTeam = std::nullopt;
  }
}

}  // namespace

namespace {

// A defender's card is placed below the label of the court slot that the matchups give for the hovered
// label: with the guards of slots 3 and 4 switched, the third label's card stands under the fourth.
TEST_F(GameScreenWindowTest, ADefendersCardStandsUnderTheLabelOfTheSlotTheMatchupsGive) {
  g.Situation = Situation::Offense;
  g.BallHandler = 1;
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  w.PlaceCourtMarkers();
  auto& matchups = p.session.coach.ActiveMatchups[g.DefenseSide];
  matchups[3] = 4;
  matchups[4] = 3;
  const CourtControl& fourth = p.courtMarkers.Dlab[4];
  // Far enough from the court's right and bottom edges that the card is not pulled back.
  ASSERT_LT(fourth.Left + 4200 + 130, base::PixelsToTwips(w.CourtPicture->width()));
  ASSERT_LT(fourth.Top + fourth.Height + 1500 + 350, base::PixelsToTwips(w.CourtPicture->height()));
  const QPoint third = w.Court->mapFromScene(w.Court->DefenseMarker(3).sceneBoundingRect().center());
  SendMouse(w.Court->viewport(), QEvent::MouseMove, third);
  ASSERT_TRUE(w.MouseOverPicture->isVisible());
  EXPECT_EQ(p.playAids.MouseOverSlot, 4);
  const base::PixelRect at = base::TwipsRectToPixels(fourth.Left, fourth.Top + fourth.Height, 4200, 1500);
  EXPECT_EQ(w.MouseOverPicture->pos(), QPoint(at.left, at.top));
}

}  // namespace
