// The game screen draws what its refresh, its scoreboard and its pointer handlers work out: the menus,
// the play area (play list, its heading, the logo banner or the arena picture), the labels and the title,
// the jumpers' photos at a jump ball, the "Icon Size" menu's setting, and the box score under the
// pointer on the clock.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/twips.h"
#include "gamescreen/display/refresh.h"
#include "gamescreen/ui/game_screen_fixture.h"
#include "gamescreen/ui/game_screen_window.h"
#include "platform/flex_grid.h"
#include "platform/form_kit.h"
#include "program/game_screen_model.h"
#include "support/record_bytes.h"

namespace {

using game_screen_test::GameScreenWindowTest;

double Twips(int pixels) { return base::PixelsToTwips(pixels); }
int Px(double twips) { return base::TwipsToPixels(twips); }

// A picture file of `width` by `height` pixels in one colour.
void WritePicture(const std::string& path, int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
}

class GameScreenRefreshTest : public GameScreenWindowTest {
 protected:
  GameScreenRefreshTest() {
    p.folders.PhotoFolder = base::JoinPath(root.path(), "Photos");
    p.folders.ArenasFolder = base::JoinPath(root.path(), "Arenas");
    std::filesystem::create_directories(p.folders.PhotoFolder);
    std::filesystem::create_directories(p.folders.ArenasFolder);
  }
  SetupRecord& s = p.settings.QXsetup;
};

TEST_F(GameScreenRefreshTest, TheRefreshShowsItsMenusPlayAreaLabelsAndTitle) {
  p.league.LeagueRules.PeriodsPerGame = 2;
  s.NarratorOn = 1;
  s.SoundEffects = 0;
  s.BallMovement = 1;
  s.FullCourtIcon[0] = 3;
  s.FullCourtIcon[1] = 2;
  s.PlayerFontSize[0] = 1;
  s.PhotoSize[0] = 4;
  s.PlayCallHelp = 1;
  s.ArenaIcon = 0;
  deadBall(Side::Visitor);
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  w.resize(w.width() * 13 / 10, w.height() * 13 / 10);  // larger than designed: a larger play list
  QApplication::processEvents();
  w.RefreshGameScreen();

  // Menus: a league of halves disables the later periods' zoom items.
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(w.ZoomMenu[i]->isEnabled(), i < 2 || (i >= 4 && i <= 9)) << i;
    EXPECT_TRUE(w.ZoomMenu[i]->isVisible()) << i;
  }
  EXPECT_EQ(w.FullHalfCourtMenu->text(), "Switch To Full Court");
  EXPECT_TRUE(w.QuickNarratorMenu->isChecked());
  EXPECT_FALSE(w.QuickSoundEffectsMenu->isChecked());
  EXPECT_EQ(w.ShotVideoMenu->text(), "Ball Movement");
  EXPECT_TRUE(w.ShotVideoMenu->isChecked());
  // The half court has no icons to choose: both icon menus are greyed, their entries as they were.
  EXPECT_FALSE(w.FullCourtIconsMenu->menuAction()->isEnabled());
  EXPECT_FALSE(w.VideoChalkBoardIconsMAINMENU->menuAction()->isEnabled());
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(w.FullCourtIconSubMenu[i]->isEnabled()) << i;
    EXPECT_TRUE(w.VideoChalkboardIconMenu[i]->isEnabled()) << i;
    EXPECT_EQ(w.FullCourtIconSubMenu[i]->isChecked(), i == 3) << i;
    EXPECT_EQ(w.VideoChalkboardIconMenu[i]->isChecked(), i == 2) << i;
    EXPECT_EQ(w.IconSizeSubMenu[i]->isChecked(), i == 1) << i;  // the label size, not the photo size
  }
  EXPECT_FALSE(w.ChatMenu->isEnabled());
  // On the full court both are offered.
  s.CourtSize = 1;
  w.RefreshGameScreen();
  EXPECT_TRUE(w.FullCourtIconsMenu->menuAction()->isEnabled());
  EXPECT_TRUE(w.VideoChalkBoardIconsMAINMENU->menuAction()->isEnabled());
  s.CourtSize = 0;
  w.RefreshGameScreen();

  // The play area: the play list's font and height from the offense box's height, its heading above it.
  const int font =
      std::max(4, static_cast<int>(numtext::Int(Twips(w.OffenseFrame->height()) / 3330 * 9.5)) + 1);
  EXPECT_EQ(w.PlayerChoiceList->font().pointSize(), font);
  EXPECT_EQ(w.PlayerChoiceList->height(), Px(font * 160 + 40));
  EXPECT_EQ(w.PlayCallHelpLabel->text().toStdString(), std::string(21, ' ') + "Location   Rate  Defense");
  EXPECT_EQ(w.PlayCallHelpLabel->font().pointSize(), font);
  EXPECT_EQ(w.PlayCallHelpLabel->textFormat(), Qt::PlainText);
  EXPECT_NEAR(w.PlayCallHelpLabel->height(), Px(font * 25), 1);
  EXPECT_NEAR(w.PlayCallHelpLabel->x(), w.PlayerChoiceList->x() + Px(20), 1);
  EXPECT_NEAR(w.PlayCallHelpLabel->geometry().bottom() + 1, w.PlayerChoiceList->y(), 1);
  EXPECT_TRUE(QFontInfo(w.PlayCallHelpLabel->font()).fixedPitch());
  // No arena picture: the logo banner, 3.11 times as wide as high, centred in the play box.
  EXPECT_FALSE(w.ArenaImage->isVisible());
  ASSERT_TRUE(w.OvgImage->isVisible());
  EXPECT_FALSE(w.OvgImage->pixmap().isNull());
  EXPECT_NEAR(w.OvgImage->width(), w.OvgImage->height() * 3.11, 2);
  EXPECT_NEAR(w.OvgImage->x() + w.OvgImage->width() / 2.0, w.PlayPicture->width() / 2.0, 2);

  // Labels and title.
  EXPECT_EQ(w.DeadballLabel->text().toStdString(), ZqGameDisplay::DeadballText(p));
  EXPECT_TRUE(w.DeadballLabel->isVisible());
  EXPECT_TRUE(w.ShotclockLabel->isVisible());
  EXPECT_EQ(w.ShotClockLabel2->isVisibleTo(w.OffenseFrame), true);
  EXPECT_EQ(w.windowTitle().toStdString(), ZqGameDisplay::WindowTitle(p));
  EXPECT_EQ(w.DefenseLabel->text().toStdString(), " " + ZqGameDisplay::DefenseText(p) + " ");
  EXPECT_TRUE(w.DefenseLabel->isVisible());
  EXPECT_DOUBLE_EQ(w.DefenseLabel->font().pointSizeF(), p.gameDisplay.GameFontSize * 0.75);

  // The dead-ball label sizes itself to its caption from where the layout put its left.
  const int left = w.DeadballLabel->x();
  EXPECT_EQ(w.DeadballLabel->size(), w.DeadballLabel->sizeHint());
  p.session.possession.InboundSpot = 3;
  w.RefreshGameScreen();
  EXPECT_EQ(w.DeadballLabel->text().toStdString(),
            "  " + p.session.narration.SideName[g.OffenseSide] + " Inbounding: Backcourt  ");
  EXPECT_EQ(w.DeadballLabel->size(), w.DeadballLabel->sizeHint());
  EXPECT_EQ(w.DeadballLabel->x(), left);
}

// The prompt labels show the colours and weight their model gives them; one without colours keeps the
// frame's.
TEST_F(GameScreenRefreshTest, ThePromptLabelsShowTheirSidesColoursAndBoldness) {
  deadBall(Side::Visitor);
  ui::ZQGAMESCREEN w(p);
  w.show();
  ScreenLabel& call = p.session.screen.DefCallLabel;
  call.Caption = "Team2 select defense and click Ok";
  call.Visible = true;
  call.ForeColor = 0xFFFFFF;
  call.BackColor = 0x0000C0;
  call.Bold = true;
  p.session.screen.ShooterLabel.ForeColor = 0;
  p.session.screen.ShooterLabel.BackColor = 0;
  w.RefreshGameScreen();
  EXPECT_EQ(w.DefCallLabel->text().toStdString(), call.Caption);
  EXPECT_TRUE(w.DefCallLabel->font().bold());
  EXPECT_TRUE(w.DefCallLabel->styleSheet().contains(platform::CssColor(0x0000C0)));
  EXPECT_TRUE(w.DefCallLabel->styleSheet().contains(platform::CssColor(0xFFFFFF)));
  EXPECT_TRUE(w.ShooterLabel->styleSheet().isEmpty());
  call.Bold = false;
  w.RefreshGameScreen();
  EXPECT_FALSE(w.DefCallLabel->font().bold());
}

TEST_F(GameScreenRefreshTest, ALeagueWithoutAShotClockShowsNoShotClock) {
  p.league.LeagueRules.ShotClockSeconds = 0;
  g.ShotClock = 0;
  deadBall(Side::Visitor);
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  w.RefreshGameScreen();
  EXPECT_FALSE(w.ShotclockLabel->isVisible());
  EXPECT_FALSE(w.ShotClockLabel2->isVisibleTo(w.OffenseFrame));
  // With a shot clock of 24 it shows, until less game time is left than shot-clock time.
  p.league.LeagueRules.ShotClockSeconds = 24;
  g.ShotClock = 240;
  w.RefreshGameScreen();
  EXPECT_TRUE(w.ShotclockLabel->isVisible());
  EXPECT_EQ(w.ShotclockLabel->text(), ":24");
  g.GameClock = 110;
  w.RefreshGameScreen();
  EXPECT_FALSE(w.ShotclockLabel->isVisible());
}

TEST_F(GameScreenRefreshTest, TheArenaPictureTakesItsPlaceOverTheBannerAsTheSettingSays) {
  WritePicture(base::JoinPath(p.folders.ArenasFolder, "Garden.bmp"), 40, 20, Qt::red);
  teamOf(Side::Home).ArenaPicture.set("Garden.bmp");
  for (const int setting : {1, 2, 0}) {
    SCOPED_TRACE(setting);
    s.ArenaIcon = static_cast<std::uint8_t>(setting);
    // A dead ball before the period starts: the refresh loads the court and the arena picture.
    deadBall(Side::Visitor, p.league.LeagueRules.MinutesPerPeriod * 600);
    ui::ZQGAMESCREEN w(p);
    w.show();
    QApplication::processEvents();
    w.RefreshGameScreen();
    if (setting == 0) {
      EXPECT_FALSE(w.ArenaImage->isVisible());
      EXPECT_TRUE(w.OvgImage->isVisible());
      continue;
    }
    ASSERT_TRUE(w.ArenaImage->isVisible());
    EXPECT_FALSE(w.OvgImage->isVisible());
    EXPECT_EQ(w.ArenaImage->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    const double label = Twips(w.DeadballLabel->y()), labelHeight = Twips(w.DeadballLabel->height());
    const double shoot = Twips(w.ShootCommand->y()), bench = Twips(w.BenchCommand->height());
    const double top = setting == 1 ? label + labelHeight + 20 : label;
    const double height =
        setting == 1 ? shoot - label - 200 - labelHeight - 20 - bench * 1.3 : shoot - label - 200;
    EXPECT_NEAR(w.ArenaImage->y(), Px(top), 1);
    EXPECT_NEAR(w.ArenaImage->height(), Px(height), 1);
    EXPECT_NEAR(w.ArenaImage->width(), Px(height * 2), 1);
    EXPECT_NEAR(w.ArenaImage->x(), Px(Twips(w.PlayLabel->width()) / 2 - height), 1);
  }
}

// At a dead ball the main loop shows the deciding side's coach photo to the right of the arena picture
// and that side's logo to its left, both as tall as the banner; without an arena picture they stand
// beside the banner. The coach is placed before the arena picture is refreshed, so he stands by the
// arena as it showed before this dead ball (hidden before the game's first). The next play's
// presentation hides them.
TEST_F(GameScreenRefreshTest, AtADeadBallTheCoachAndTheDecidingTeamsLogoStandBesideTheArenaPicture) {
  p.folders.LogoFolder = base::JoinPath(root.path(), "Logos") + "/";
  std::filesystem::create_directories(p.folders.LogoFolder);
  WritePicture(p.folders.LogoFolder + "logo.bmp", 30, 30, Qt::green);
  teamOf(Side::Visitor).LogoFile.set("logo.bmp");
  WritePicture(base::JoinPath(p.folders.PhotoFolder, "coach.bmp"), 20, 30, Qt::blue);
  p.folders.PhotoFolder += "/";
  p.teamSlots.GamePlans.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[Side::Visitor]))
      .CoachPicture.set("coach.bmp");
  WritePicture(base::JoinPath(p.folders.ArenasFolder, "Garden.bmp"), 40, 20, Qt::red);
  teamOf(Side::Home).ArenaPicture.set("Garden.bmp");
  struct Case {
    int setting;
    bool coachBesideArena;
  };
  const Case cases[] = {{2, false}, {2, true}, {0, true}, {0, false}, {2, false}};
  for (const auto [setting, coachBesideArena] : cases) {
    SCOPED_TRACE(setting);
    s.ArenaIcon = static_cast<std::uint8_t>(setting);
    awaitVisitorsCall(Controller::Computer, 100, 1, 5000, 240);
    deadBall(Side::Visitor);
    ui::ZQGAMESCREEN w(p);
    w.SetPacingScale(0);
    EXPECT_TRUE(atVisitorsCall(w, [&] {
      ASSERT_EQ(g.Situation, Situation::DeadBallOffense);
      w.RefreshGameScreen();
      const QLabel* beside = setting == 0 ? w.OvgImage : w.ArenaImage;
      ASSERT_EQ(w.ArenaImage->isHidden(), setting == 0);
      const double left = Twips(beside->x()), height = Twips(w.OvgImage->height());
      const QLabel* coachBeside = coachBesideArena ? w.ArenaImage : w.OvgImage;
      const QLabel* coach = w.findChild<QLabel*>("CoachImage");
      const QLabel* logo = w.findChild<QLabel*>("DeadballTeamImage");
      ASSERT_NE(coach, nullptr);
      ASSERT_NE(logo, nullptr);
      ASSERT_TRUE(coach->isVisible());
      EXPECT_EQ(coach->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
      EXPECT_NEAR(coach->x(), Px(Twips(coachBeside->x()) + Twips(coachBeside->width()) + 200), 1);
      EXPECT_EQ(coach->y(), coachBeside->y());
      EXPECT_NEAR(coach->height(), Px(height), 1);
      EXPECT_NEAR(coach->width(), Px(height * 0.666), 1);
      ASSERT_TRUE(logo->isVisible());
      EXPECT_EQ(logo->pixmap().toImage().pixelColor(5, 5), QColor(Qt::green));
      EXPECT_NEAR(logo->x() + logo->width(), Px(left - 200), 1);
      EXPECT_EQ(logo->y(), beside->y());
      EXPECT_NEAR(logo->height(), Px(height), 1);
      EXPECT_EQ(logo->width(), logo->height());
      // The inbound play that the Continue starts is presented without them.
      ASSERT_TRUE(w.ContinueCommand->isEnabled());
      w.ContinueCommand->click();
      EXPECT_FALSE(coach->isVisible());
      EXPECT_FALSE(logo->isVisible());
    }));
  }
}

// An arena picture that is usable but does not load still stands where the arena picture stands: at the
// next dead ball the coach photo is placed beside it, not beside the banner.
TEST_F(GameScreenRefreshTest, TheCoachStandsBesideAnArenaPictureThatDoesNotLoad) {
  WritePicture(base::JoinPath(p.folders.PhotoFolder, "coach.bmp"), 20, 30, Qt::blue);
  p.folders.PhotoFolder += "/";
  p.teamSlots.GamePlans.at(static_cast<std::size_t>(p.teamSlots.SlotTeam[Side::Visitor]))
      .CoachPicture.set("coach.bmp");
  std::ofstream(base::JoinPath(p.folders.ArenasFolder, "Garden.bmp")) << std::string(100, 'x');
  teamOf(Side::Home).ArenaPicture.set("Garden.bmp");
  s.ArenaIcon = 2;
  for (const bool second : {false, true}) {
    awaitVisitorsCall(Controller::Computer, 100, 1, 5000, 240);
    deadBall(Side::Visitor);
    ui::ZQGAMESCREEN w(p);
    w.SetPacingScale(0);
    EXPECT_TRUE(atVisitorsCall(w, [&] {
      w.RefreshGameScreen();
      if (!second) return;
      const QLabel* coach = w.findChild<QLabel*>("CoachImage");
      ASSERT_TRUE(coach->isVisible());
      EXPECT_NEAR(coach->x(), Px(Twips(w.ArenaImage->x()) + Twips(w.ArenaImage->width()) + 200), 1);
    }));
  }
}

TEST_F(GameScreenRefreshTest, IconSizeSetsTheMarkersLabelSizeOfTheCourtShownInTheSettingsFile) {
  s.PhotoSize[0] = s.PhotoSize[1] = 1;
  s.PlayerFontSize[0] = s.PlayerFontSize[1] = 2;
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  w.findChild<QAction*>("IconSizeSubMenu_3")->trigger();
  const record_bytes::Bytes file = record_bytes::ReadFileBytes(
      base::ResolveCase(base::JoinPath(p.folders.ProgramFolder, "ZqSetup2020.dat")));
  ASSERT_GT(file.size(), 13232u);
  EXPECT_EQ(file[13231], 3);  // the half court's label size
  EXPECT_EQ(file[13232], 2);
  EXPECT_EQ(file[13228], 1);  // the photo sizes stay
  EXPECT_EQ(file[13229], 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.IconSizeSubMenu[i]->isChecked(), i == 3) << i;
}

TEST_F(GameScreenRefreshTest, AtAJumpBallTheKeyPicturesShowTheJumpersPhotosOrTheGenericDrawing) {
  g.Situation = Situation::JumpBall1;
  PlayerRecord& visitor = player(Side::Visitor, p.session.flow.JumpBallPlayer[Side::Visitor]);
  PlayerRecord& home = player(Side::Home, p.session.flow.JumpBallPlayer[Side::Home]);
  visitor.PhotoFile.set("Visitor.bmp");
  WritePicture(base::JoinPath(p.folders.PhotoFolder, "Visitor.bmp"), 30, 45, Qt::blue);
  home.PhotoFile.set("Missing.jpg");  // an accepted name without a file: the generic drawing
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  w.RefreshGameScreen();
  ASSERT_TRUE(w.KeyPlayerImage->isVisible());
  EXPECT_EQ(w.KeyPlayerImage->pixmap().toImage().pixelColor(3, 3), QColor(Qt::blue));
  EXPECT_EQ(w.KeyPlayerImage->toolTip().toStdString(),
            visitor.FirstName.trimmed() + " " + visitor.LastName.trimmed());
  ASSERT_TRUE(w.ExtraKeyPlayerImage->isVisible());
  EXPECT_FALSE(w.ExtraKeyPlayerImage->pixmap().isNull());
  EXPECT_EQ(w.ExtraKeyPlayerImage->toolTip().toStdString(),
            home.FirstName.trimmed() + " " + home.LastName.trimmed());
  // Both at the photo size beside the play buttons: twice the Pass button's height + 50, two thirds as wide.
  const double height = Twips(w.PASSCommand->height()) * 2 + 50;
  for (const QLabel* image : {w.KeyPlayerImage, w.ExtraKeyPlayerImage}) {
    EXPECT_NEAR(image->height(), Px(height), 1);
    EXPECT_NEAR(image->width(), Px(height * 0.666), 1);
    EXPECT_EQ(image->y(), w.BoxCommand->y());
  }
  EXPECT_EQ(w.ExtraKeyPlayerImage->x(), w.OffenseFrame->x());
}

void Move(QWidget* over, const QPoint& at = QPoint(3, 3)) {
  QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(over->mapToGlobal(at)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(over, &event);
}

TEST_F(GameScreenRefreshTest, TheBoxScoreUnderThePointerGoesWithAMoveOverTheScreenOrAClickOnIt) {
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  QLabel* panel = w.MouseOverBoxPicture;
  Move(w.TIMELabel);
  ASSERT_TRUE(panel->isVisible());
  // The game's box score, each line after a blank, at 12 points, 0.65 by 0.95 of the screen, centred.
  const std::vector<std::string>& lines = p.reports.ReportLines;
  ASSERT_GT(p.reports.ReportLineCount, 5);
  const QStringList shown = panel->text().split('\n');
  ASSERT_EQ(shown.size(), p.reports.ReportLineCount);
  for (int n = 1; n <= p.reports.ReportLineCount; ++n)
    EXPECT_EQ(shown[n - 1].toStdString(), " " + lines[n]) << n;
  EXPECT_EQ(panel->font().pointSize(), 12);
  EXPECT_TRUE(QFontInfo(panel->font()).fixedPitch());
  EXPECT_EQ(panel->textFormat(), Qt::PlainText);
  EXPECT_NEAR(panel->width(), w.Form->width() * 0.65, 2);
  EXPECT_NEAR(panel->height(), w.Form->height() * 0.95, 2);
  EXPECT_NEAR(panel->x() + panel->width() / 2.0, w.Form->width() / 2.0, 2);
  EXPECT_NEAR(panel->y() + panel->height() / 2.0, w.Form->height() / 2.0, 2);

  // The pointer leaving the panel leaves it up; a move over a region below hides it.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(panel, &leave);
  EXPECT_TRUE(panel->isVisible());
  Move(w.Form);
  EXPECT_FALSE(panel->isVisible());
  // Over the scoreboard beside the clock, the play box or the play-by-play box it goes too.
  for (QWidget* region : std::initializer_list<QWidget*>{w.ScoreBoardPicture, w.PlayPicture, w.PBPPicture,
                                                         w.GameGrid[Side::Visitor]->viewport()}) {
    Move(w.TIMELabel);
    ASSERT_TRUE(panel->isVisible());
    Move(region);
    EXPECT_FALSE(panel->isVisible()) << region->objectName().toStdString();
  }
  // A line of the play-by-play box hides the player card too; the box around the lines only the box
  // score.
  w.PBPlabel[1]->show();
  for (const auto& [region, cardHidden] :
       std::initializer_list<std::pair<QWidget*, bool>>{{w.PBPlabel[1], true}, {w.PBPPicture, false}}) {
    Move(w.TIMELabel);
    w.MouseOverPicture->show();
    Move(region);
    EXPECT_FALSE(panel->isVisible()) << region->objectName().toStdString();
    EXPECT_EQ(w.MouseOverPicture->isHidden(), cardHidden) << region->objectName().toStdString();
  }
  w.MouseOverPicture->hide();
  // A click on it hides it.
  Move(w.TIMELabel);
  ASSERT_TRUE(panel->isVisible());
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(panel->mapToGlobal(QPoint(10, 10))),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(panel, &press);
  EXPECT_FALSE(panel->isVisible());
}

// A uniform picture that is found and long enough but does not load gives way to the attacking team's
// logo, square, as a missing one does.
TEST_F(GameScreenRefreshTest, AUniformThatDoesNotLoadGivesTheSecondKeyPictureTheAttackingTeamsLogo) {
  deadBall(g.OffenseSide);
  p.folders.UniformsFolder = base::JoinPath(root.path(), "Uniforms");
  p.folders.LogoFolder = base::JoinPath(root.path(), "Logos");
  std::filesystem::create_directories(p.folders.UniformsFolder);
  std::filesystem::create_directories(p.folders.LogoFolder);
  const Side offense = g.OffenseSide;
  const int team = p.teamSlots.SlotTeam[offense];
  p.teamSlots.GamePlans.at(static_cast<std::size_t>(team))
      .UniformPictures[SideNumber(offense)]
      .set("Uniform.gif");
  std::ofstream(base::JoinPath(p.folders.UniformsFolder, "Uniform.gif")) << std::string(60, 'x');
  p.league.Teams.at(static_cast<std::size_t>(team)).LogoFile.set("Logo.bmp");
  WritePicture(base::JoinPath(p.folders.LogoFolder, "Logo.bmp"), 40, 40, Qt::green);
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  w.RefreshGameScreen();
  QApplication::processEvents();
  ASSERT_TRUE(w.TeamImage[offense]->isVisible());
  ASSERT_TRUE(w.ExtraKeyPlayerImage->isVisible());
  EXPECT_EQ(w.ExtraKeyPlayerImage->pixmap().toImage().pixelColor(3, 3), QColor(Qt::green));
  EXPECT_EQ(w.ExtraKeyPlayerImage->width(), w.ExtraKeyPlayerImage->height());
  EXPECT_EQ(w.ExtraKeyPlayerImage->height(), Px(Twips(w.PASSCommand->height()) * 2 + 50));
  EXPECT_EQ(w.ExtraKeyPlayerImage->x(), w.OffenseFrame->x());
}

// The defense label moves to its corner on every refresh that reaches the panels, also while an internet
// game's free-throw call holds its caption back: bottom right on the full court while the visitors defend.
TEST_F(GameScreenRefreshTest, TheDefenseLabelTakesItsCornerAlsoWhileAFreeThrowCallHoldsItsCaption) {
  deadBall(Side::Visitor);
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  w.RefreshGameScreen();
  g.OffenseSide = Side::Home;
  g.DefenseSide = Side::Visitor;
  w.RefreshGameScreen();
  EXPECT_EQ(w.DefenseLabel->x(), Px(40));  // the half court: bottom left
  const QString caption = w.DefenseLabel->text();
  s.CourtSize = 1;
  p.session.playCall.NetPlayCode = "FREETHROW";
  w.RefreshGameScreen();
  EXPECT_NEAR(w.DefenseLabel->x(), Px(Twips(w.CourtPicture->width()) - Twips(w.DefenseLabel->width()) - 60),
              1);
  EXPECT_NEAR(w.DefenseLabel->y(), Px(Twips(w.CourtPicture->height()) - Twips(w.DefenseLabel->height()) - 60),
              1);
  EXPECT_EQ(w.DefenseLabel->text(), caption);
}

}  // namespace
