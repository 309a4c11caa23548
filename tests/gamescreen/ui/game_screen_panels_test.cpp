// The game screen's statistics panels as drawn: the box lines beside the court and the tabs' contents,
// each text, font and place as the window shows them after a refresh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "base/twips.h"
#include "gamescreen/ui/game_screen_fixture.h"
#include "gamescreen/ui/game_stat_panels.h"
#include "platform/fixed_font.h"
#include "platform/flex_grid.h"
#include "program/program.h"

namespace {

using base::Ix;

class GameScreenPanelsTest : public game_screen_test::GameScreenWindowTest {
 protected:
  GameScreenPanelsTest() {
    deadBall(Side::Visitor);
    p.settings.QXsetup.AdditionalStats = 0;
    StatLine& line = player(Side::Visitor, 1).Stats[kGameSet];
    line.FieldGoalsMade = 3;
    line.FieldGoalsAttempted = 4;
    line.FreeThrowsMade = 1;
    line.FreeThrowsAttempted = 2;
    team(Side::Visitor).Wins = 12;
    team(Side::Visitor).Losses = 5;
    team(Side::Home).Wins = 0;
    team(Side::Home).Losses = 0;
  }
  TeamRecord& team(Side side) { return p.league.Teams[Ix(p.teamSlots.SlotTeam[side])]; }
};

// Each side's column: the heading, the five on court, the divider, the totals, the shooting summary
// and the name with the record, every line whole in the fixed-pitch font at the box grid's size.
TEST_F(GameScreenPanelsTest, TheBoxLinesStandInAFixedPitchFontAtTheGridsSize) {
  ui::ZQGAMESCREEN w(p);
  w.show();
  w.RefreshGameScreen();
  QApplication::processEvents();
  const QString fixed = platform::FixedColumnFont().family();
  const int size = p.statPanels.GameGrid[Side::Visitor].FontSize;
  ASSERT_GT(size, 0);
  const BySide<std::string> summary{"FG .750     FT .500", ""};
  const BySide<std::string> record{"   12-5", ""};
  for (Side side : kSides) {
    const BoxGridLines& grid = p.statPanels.GameGrid[side];
    const std::vector<QLabel*> labels = w.StatPanels->SideLabels(side);
    const int totals = p.statPanels.GridTotalsRow[side];
    ASSERT_EQ(labels.size(), 9u) << SideNumber(side);
    ASSERT_GT(grid.Rows.size(), static_cast<std::size_t>(totals));
    std::vector<std::string> texts{" " + grid.Rows[0]};
    for (int r = 1; r <= 5; ++r) texts.push_back(" " + grid.Rows[Ix(r)]);
    texts.insert(texts.end(), {"", " " + grid.Rows[Ix(totals)], summary[side]});
    const std::vector<bool> bold{true, false, false, false, false, false, true, true, true};
    for (std::size_t i = 0; i < labels.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "side " << SideNumber(side) << " label " << i);
      EXPECT_EQ(labels[i]->text().toStdString(), texts[i]);
      EXPECT_TRUE(labels[i]->isVisible());
      EXPECT_EQ(labels[i]->font().family().toStdString(), fixed.toStdString());
      EXPECT_TRUE(QFontInfo(labels[i]->font()).fixedPitch());
      EXPECT_EQ(labels[i]->font().pointSize(), size);
      EXPECT_EQ(labels[i]->font().bold(), bold[i]);
    }
    const auto* name = w.findChild<QLabel*>(QString("StatRecordLabel_%1").arg(SideNumber(side)));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().toStdString(), w.ScoreLabel[side]->text().toStdString() + record[side]);
    EXPECT_EQ(name->font().family().toStdString(), fixed.toStdString());
    EXPECT_TRUE(name->font().bold());
    EXPECT_EQ(name->font().pointSize(), size);
  }
}

// The "Stats" tab: every label of the three columns in bold 9-point Arial, the captions in the middle
// and each side's figures whole in its column.
TEST_F(GameScreenPanelsTest, TheComparisonShowsEveryFigureInBoldNinePointArial) {
  p.league.LeagueRules.ThreePointShot = 1;
  ui::ZQGAMESCREEN w(p);
  w.show();
  w.RefreshGameScreen();
  QApplication::processEvents();
  const std::vector<std::string> captions{
      "Game Statistics", "Field Goals",  "",        "Three Pointers", "",       "Free Throws", "",
      "Rebounds",        "Rebounds-Off", "Assists", "Turnovers",      "Steals", "Blocks",      "Fouls"};
  const BySide<std::vector<std::string>> figures{
      {{team(Side::Visitor).Abbreviation.trimmed(), "3-4", ".750", "0-0", ".000", "1-2", ".500", "0", "0",
        "0", "0", "0", "0", "0"},
       {team(Side::Home).Abbreviation.trimmed(), "0-0", ".000", "0-0", ".000", "0-0", ".000", "0", "0", "0",
        "0", "0", "0", "0"}}};
  const auto check = [&](int element, const std::string& text) {
    SCOPED_TRACE(testing::Message() << "Glab " << element);
    const QLabel* label = w.StatPanels->Glab[Ix(element)];
    EXPECT_EQ(label->text().toStdString(), text);
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->font().family().toStdString(), "Arial");
    EXPECT_EQ(label->font().pointSize(), 9);
    EXPECT_TRUE(label->font().bold());
  };
  for (int r = 1; r <= 14; ++r) {
    check(20 + r, captions[Ix(r - 1)]);
    for (Side side : kSides) check(40 * (SideNumber(side) - 1) + r, figures[side][Ix(r - 1)]);
  }
  for (int element : {15, 35, 55}) check(element, "");
}

// The "Stats" tab's rows stand 240 twips high, scaled with the tab from its design of 3195 by 3690 twips,
// where the page holds the rows that carry texts; where it does not, those rows fill the page and no more.
TEST_F(GameScreenPanelsTest, TheComparisonRowsStandAtTheirDesignHeightWhereThePageHoldsThem) {
  p.settings.QXsetup.GameScreenTab = 2;
  ui::ZQGAMESCREEN w(p);
  w.show();
  struct Case {
    QSize window;
    bool designed;
  };
  for (const Case& c : {Case{{2400, 1800}, true}, Case{{800, 600}, false}}) {
    SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
    w.resize(c.window);
    QApplication::processEvents();
    w.RefreshGameScreen();
    QApplication::processEvents();
    const QWidget* stats = w.GamescreenTab->widget(2);
    ASSERT_TRUE(stats->isVisible());
    const double designed = 240 * base::PixelsToTwips(w.GamescreenTab->height()) / 3690;
    // Rows 1 to 14 with a tenth of a row above rows 4, 6 and 8.
    ASSERT_EQ(14.3 * designed <= base::PixelsToTwips(stats->height()), c.designed);
    double top = 0;
    for (int r = 1; r <= 14; ++r) {
      if (r == 4 || r == 6 || r == 8) top += designed * 0.1;
      for (int element : {r, 20 + r, 40 + r}) {
        SCOPED_TRACE(testing::Message() << "Glab " << element);
        const QRect place = w.StatPanels->Glab[Ix(element)]->geometry();
        if (c.designed) {
          const base::PixelRect at = base::TwipsRectToPixels(0, top, 1005, designed);
          EXPECT_EQ(place.top(), at.top);
          EXPECT_EQ(place.height(), at.height);
        }
        EXPECT_TRUE(stats->rect().contains(place));
        if (!c.designed && r == 14) {
          EXPECT_EQ(place.bottom(), stats->rect().bottom());
        }
      }
      top += designed;
    }
  }
}

// The "Players" tab: each side's five on court in bold 8.25-point fixed-pitch type, the ratings of the
// side's role standing under their headings.
TEST_F(GameScreenPanelsTest, TheLineupGridsStandInBoldFixedPitchType) {
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  PlayerRecord& shooter = player(Side::Visitor, court(Side::Visitor, 1));
  shooter.OutsideRating = 7;
  shooter.InsideRating = 10;
  shooter.DriveRating = 4;
  shooter.ThreeRating = 12;
  PlayerRecord& guard = player(Side::Home, court(Side::Home, 1));
  guard.ManDefense = 6;
  guard.InsideDefense = 9;
  guard.ForceTurnoverRating = 3;
  ui::ZQGAMESCREEN w(p);
  w.show();
  w.RefreshGameScreen();
  QApplication::processEvents();
  const QString fixed = platform::FixedColumnFont().family();
  const BySide<std::string> header{" Out  In  Dr  3", " Out  In  To"};
  const BySide<std::string> first{"   7  10   4 10", "   6   9   3"};
  for (Side side : kSides) {
    SCOPED_TRACE(SideNumber(side));
    const platform::FlexGrid* grid = w.StatPanels->LineupGrid[side];
    EXPECT_EQ(grid->font().family().toStdString(), fixed.toStdString());
    EXPECT_TRUE(QFontInfo(grid->font()).fixedPitch());
    EXPECT_DOUBLE_EQ(grid->font().pointSizeF(), 8.25);
    EXPECT_TRUE(grid->font().bold());
    EXPECT_EQ(grid->TextMatrix(0, 1), w.ScoreLabel[side]->text().toStdString());
    EXPECT_EQ(grid->TextMatrix(0, 2), header[side]);
    for (int j = 1; j <= 5; ++j) {
      EXPECT_EQ(grid->TextMatrix(j, 0), p.settings.PositionAbbrev[Ix(j)]);
      EXPECT_EQ(grid->TextMatrix(j, 1), player(side, court(side, j)).ShortName.trimmed());
      EXPECT_EQ(grid->TextMatrix(j, 2).size(), header[side].size());
    }
    EXPECT_EQ(grid->TextMatrix(1, 2), first[side]);
  }
}

// The "Teams" tab: bold 8.25-point Arial, the season figures whole, and thirteen rows that share the
// grid's height with a small margin.
TEST_F(GameScreenPanelsTest, TheAnalysisGridsShareTheirHeightAmongThirteenRows) {
  TeamStatLine& own = team(Side::Visitor).SeasonTotals[1];
  own.FieldGoalsMade = 700;
  own.ThreesMade = 0;
  own.FreeThrowsMade = 300;
  TeamStatLine& opponents = team(Side::Visitor).SeasonTotals[2];
  opponents.FieldGoalsMade = 650;
  opponents.ThreesMade = 0;
  opponents.FreeThrowsMade = 300;
  ui::ZQGAMESCREEN w(p);
  w.show();
  w.RefreshGameScreen();
  QApplication::processEvents();
  const BySide<std::vector<std::string>> season{
      {{"100.0 ", "94.1 ", "12 ", "5 "}, {"0.0 ", "0.0 ", "0 ", "0 "}}};
  const std::vector<std::string> captions{"Offense", "Off-In", "Off-Out", "Off-Fast", "Passing",
                                          "Def-FG%", "Def-To", "Reb-Off", "Reb-Def",  "Avg",
                                          "Opp",     "Wins",   "Losses"};
  for (Side side : kSides) {
    SCOPED_TRACE(SideNumber(side));
    const platform::FlexGrid* grid = w.StatPanels->AnalysisGrid[side];
    EXPECT_EQ(grid->font().family().toStdString(), "Arial");
    EXPECT_DOUBLE_EQ(grid->font().pointSizeF(), 8.25);
    EXPECT_TRUE(grid->font().bold());
    ASSERT_EQ(grid->rowCount(), 13);
    const int height = base::TwipsToPixels(numtext::CInt(base::PixelsToTwips(grid->height()) / 13.1));
    for (int r = 0; r < 13; ++r) {
      EXPECT_EQ(grid->TextMatrix(r, 0), captions[Ix(r)]) << r;
      EXPECT_EQ(grid->rowHeight(r), height) << r;
    }
    for (int r = 9; r < 13; ++r) EXPECT_EQ(grid->TextMatrix(r, 1), season[side][Ix(r - 9)]) << r;
  }
}

// Under the alternating-possession rule the arrow of the side to take the next period's ball shows beside
// the shot clock, in bold 14.25-point Arial, red on black, 165 by 330 twips.
TEST_F(GameScreenPanelsTest, ThePossessionArrowStandsBesideTheShotClock) {
  p.league.LeagueRules.JumpBallRule = 1;
  g.NextPeriodDefenseSide = Side::Home;
  ui::ZQGAMESCREEN w(p);
  w.show();
  w.RefreshGameScreen();
  QApplication::processEvents();
  const QLabel* clock = w.ShotclockLabel;
  const BySide<int> left{base::TwipsToPixels(base::PixelsToTwips(clock->x()) - 165),
                         base::TwipsToPixels(base::PixelsToTwips(clock->x() + clock->width()) + 20)};
  const BySide<std::string> text{"<", ">"};
  for (Side side : kSides) {
    SCOPED_TRACE(SideNumber(side));
    const QLabel* arrow = w.PossesionArrowLabel[side];
    EXPECT_EQ(arrow->text().toStdString(), text[side]);
    EXPECT_EQ(arrow->isVisible(), side == Side::Home);
    EXPECT_EQ(arrow->font().family().toStdString(), "Arial");
    EXPECT_DOUBLE_EQ(arrow->font().pointSizeF(), 14.25);
    EXPECT_TRUE(arrow->font().bold());
    EXPECT_EQ(arrow->geometry(),
              QRect(left[side], clock->y(), base::TwipsToPixels(165), base::TwipsToPixels(330)));
  }
}

// A screen just made shows no team names and no lines in its matchup panel until the panels are drawn.
TEST_F(GameScreenPanelsTest, TheMatchupPanelStartsEmpty) {
  ui::ZQGAMESCREEN w(p);
  EXPECT_EQ(w.MatchOffenseTeamLabel->text().toStdString(), "");
  EXPECT_EQ(w.MatchDefenseTeamLabel->text().toStdString(), "");
  EXPECT_EQ(w.OffenseMatchupList->count(), 0);
  EXPECT_EQ(w.DefenseMatchupList->count(), 0);
}

// The "Ticker" tab in a league game: the picture at its place on the tab (scaled with the tab from its
// design of 3195 by 3690 twips), and the three other games of the date as "Later" groups of 9-point Arial
// labels, one empty row between groups.
TEST_F(GameScreenPanelsTest, TheTickerListsTheDaysOtherGamesInItsPicture) {
  p.session.flags.GameType = GameType::League;
  p.league.LeagueRules.ScoreTicker = 1;
  p.settings.QXsetup.GameScreenTab = 4;
  g.CurrentMonthOrder = 3;  // November
  g.CurrentDay = 10;
  std::vector<int> teams;
  for (int t = 1; teams.size() < 6; ++t) {
    if (t == p.teamSlots.SlotTeam[Side::Visitor] || t == p.teamSlots.SlotTeam[Side::Home]) continue;
    p.league.Teams[Ix(t)].City = "Town " + std::to_string(t);
    teams.push_back(t);
  }
  for (int n = 1; n <= 3; ++n) {
    ScheduleGameRecord& e = p.league.Schedule.at(Ix(n));
    e.Month = 11;
    e.Day = 10;
    e.Teams[1] = static_cast<std::int16_t>(teams[Ix(2 * n - 2)]);
    e.Teams[2] = static_cast<std::int16_t>(teams[Ix(2 * n - 1)]);
  }
  p.league.ScheduleCount = 3;
  ui::ZQGAMESCREEN w(p);
  w.show();
  QApplication::processEvents();
  w.RefreshGameScreen();
  QApplication::processEvents();
  ASSERT_EQ(w.GamescreenTab->currentIndex(), 4);
  const double x = base::PixelsToTwips(w.GamescreenTab->width()) / 3195;
  const double y = base::PixelsToTwips(w.GamescreenTab->height()) / 3690;
  const QWidget* picture = w.StatPanels->TickerPicture;
  const base::PixelRect place = base::TwipsRectToPixels(405 * x, 90 * y, 2490 * x, 3480 * y);
  EXPECT_EQ(picture->geometry(), QRect(place.left, place.top, place.width, place.height));
  EXPECT_TRUE(picture->isVisible());
  const std::vector<QLabel*>& labels = w.StatPanels->TickerLabel;
  ASSERT_GE(labels.size(), 9u);
  const double h = 240 * y;
  // Each header 2 rows below the line before it (rounded to a whole twip), each line a row below.
  std::vector<double> tops;
  for (int k = 0; k < 9; ++k)
    tops.push_back(k == 0 ? 90 : k % 3 == 0 ? numtext::CInt(tops.back() + 2 * h) : tops.back() + h);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE(i);
    const QLabel* label = labels[i];
    if (i >= 9) {
      EXPECT_FALSE(label->isVisible());
      continue;
    }
    const std::size_t game = i / 3;
    const std::vector<std::string> texts{"Later", "    Town " + std::to_string(teams[2 * game]),
                                         " @Town " + std::to_string(teams[2 * game + 1])};
    EXPECT_EQ(label->text().toStdString(), texts[i % 3]);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->font().family().toStdString(), "Arial");
    EXPECT_EQ(label->font().pointSize(), 9);
    EXPECT_EQ(label->font().bold(), i % 3 == 0);
    EXPECT_EQ(label->x(), base::TwipsToPixels(90 * x));
    EXPECT_EQ(label->y(), base::TwipsToPixels(tops[i]));
  }
}

// The "Match" tab of a human side: each control at its design place in the frame (scaled with the tab
// from its design of 3195 by 3690 twips), in its design font, every caption and line whole.
TEST_F(GameScreenPanelsTest, TheMatchupPanelLaysItsControlsOutAsDesigned) {
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.Situation = Situation::DeadBallOffense;
  g.DefenseType[Side::Visitor] = 0;
  for (int j = 1; j <= 5; ++j) g.DefenseMatchups[Side::Visitor][Ix(j)] = j;
  p.league.LeagueRules.HideRealStats = 0;
  p.league.LeagueRules.ComputerMatchups = 1;
  ui::ZQGAMESCREEN w(p);
  w.show();
  w.RefreshGameScreen();
  QApplication::processEvents();
  ASSERT_FALSE(w.MatchUpFrame->isHidden());
  const double x = base::PixelsToTwips(w.GamescreenTab->width()) / 3195;
  const double y = base::PixelsToTwips(w.GamescreenTab->height()) / 3690;
  const auto at = [x, y](double left, double top, double width, double height) {
    const base::PixelRect r = base::TwipsRectToPixels(left * x, top * y, width * x, height * y);
    return QRect(r.left, r.top, r.width, r.height);
  };
  EXPECT_EQ(w.MatchUpFrame->size(), at(0, 0, 2625, 3525).size());
  EXPECT_EQ(w.Label5->geometry(), w.MatchUpFrame->geometry());
  QLabel* title = w.MatchUpFrame->findChild<QLabel*>("MatchUpFrameLabel");
  QLabel* hint = w.MatchUpFrame->findChild<QLabel*>("Label17");
  ASSERT_NE(title, nullptr);
  ASSERT_NE(hint, nullptr);
  struct Control {
    QWidget* widget;
    QRect place;
    double points;
    bool bold;
  };
  const std::vector<Control> controls{
      {w.MatchOffenseTeamLabel, at(90, 270, 1005, 285), 9, true},
      {w.MatchDefenseTeamLabel, at(1125, 270, 1410, 285), 9, true},
      {w.OffenseMatchupList, at(90, 540, 1005, 1290), 8.25, false},
      {w.DefenseMatchupList, at(1125, 540, 1410, 1290), 8.25, false},
      {hint, at(180, 1890, 2220, 240), 8.25, false},
      {w.MatchByPositionCommand, at(180, 2160, 2265, 465), 8.25, false},
      {w.ComputerSuggestMatchupsCommand, at(180, 2655, 2265, 465), 8.25, false},
      {w.ComputerMatchupCheck, at(225, 3195, 1995, 195), 8.25, false},
  };
  for (const Control& c : controls) {
    SCOPED_TRACE(c.widget->objectName().toStdString());
    EXPECT_EQ(c.widget->geometry(), c.place);
    EXPECT_EQ(c.widget->font().family().toStdString(), "Arial");
    EXPECT_DOUBLE_EQ(c.widget->font().pointSizeF(), c.points);
    EXPECT_EQ(c.widget->font().bold(), c.bold);
  }
  EXPECT_EQ(title->text().toStdString(), "Defensive Matchups");
  EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 8.25);
  EXPECT_TRUE(title->font().bold());
  EXPECT_EQ(hint->text().toStdString(), "Drag to switch defenders.");
  EXPECT_EQ(w.MatchByPositionCommand->text().toStdString(), "Match By Position");
  EXPECT_EQ(w.ComputerSuggestMatchupsCommand->text().toStdString(), "Computer Suggest");
  EXPECT_EQ(w.ComputerMatchupCheck->text().toStdString(), "Computer Matchups");
  const BySide<std::string>& names = p.session.narration.SideName;
  EXPECT_EQ(w.MatchOffenseTeamLabel->text().toStdString(), names[Side::Home]);
  EXPECT_EQ(w.MatchDefenseTeamLabel->text().toStdString(), names[Side::Visitor]);
  ASSERT_EQ(w.OffenseMatchupList->count(), 5);
  ASSERT_EQ(w.DefenseMatchupList->count(), 5);
  for (int j = 1; j <= 5; ++j) {
    const std::string& position = p.settings.PositionAbbrev[Ix(j)];
    const PlayerRecord& shooter = player(Side::Home, court(Side::Home, j));
    const PlayerRecord& guard = player(Side::Visitor, court(Side::Visitor, j));
    EXPECT_EQ(w.OffenseMatchupList->item(j - 1)->text().toStdString(),
              position + " " + shooter.ShortName.trimmed());
    EXPECT_EQ(w.DefenseMatchupList->item(j - 1)->text().toStdString(),
              std::string(position.size() < 2 ? " " : "") + position + " " + guard.ShortName.trimmed() + " " +
                  std::to_string(guard.ManDefense) + "/" + std::to_string(guard.InsideDefense));
  }
}

// The "Match" tab's lists stand in the window's 8.25-point Arial where their lines fit; with long names of
// the program's list of last names every line shows whole in its list's width, in a smaller font (not under
// 7 points) where 8.25 points would cut it.
TEST_F(GameScreenPanelsTest, TheMatchupListsShowEveryLineWhole) {
  g.OffenseSide = Side::Visitor;
  g.DefenseSide = Side::Home;
  g.Situation = Situation::DeadBallOffense;
  g.DefenseType[Side::Visitor] = 0;
  // Slots 1 and 3 guard each other: their lines carry the cross matchup's mark.
  const std::vector<int> guards{3, 2, 1, 4, 5};
  for (int j = 1; j <= 5; ++j) g.DefenseMatchups[Side::Visitor][Ix(j)] = guards[Ix(j - 1)];
  p.league.LeagueRules.HideRealStats = 0;
  struct Case {
    std::vector<std::string> names;
    bool designed;
  };
  const std::vector<Case> cases{{{"Li", "Ng", "Yu", "Bo", "Ox"}, true},
                                {{"Williamson", "Richardson", "Alexander", "Henderson", "Patterson"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names[0]);
    for (Side side : kSides) {
      for (int j = 1; j <= 5; ++j) {
        PlayerRecord& on = player(side, court(side, j));
        on.ShortName = c.names[Ix(j - 1)];
        on.ManDefense = 7;
        on.InsideDefense = 4;
      }
    }
    ui::ZQGAMESCREEN w(p);
    w.show();
    w.RefreshGameScreen();
    QApplication::processEvents();
    w.GamescreenTab->setCurrentIndex(3);
    QApplication::processEvents();
    for (QListWidget* list : {w.OffenseMatchupList, w.DefenseMatchupList}) {
      SCOPED_TRACE(list->objectName().toStdString());
      ASSERT_EQ(list->count(), 5);
      EXPECT_EQ(list->font().family().toStdString(), "Arial");
      if (c.designed) {
        EXPECT_DOUBLE_EQ(list->font().pointSizeF(), 8.25);
      } else {
        EXPECT_GE(list->font().pointSizeF(), 7);
      }
      const QFontMetrics metrics(list->font(), list);
      const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
      for (int r = 0; r < list->count(); ++r) {
        const QString line = list->item(r)->text();
        EXPECT_LE(metrics.horizontalAdvance(line), list->viewport()->width() - 2 * margin)
            << line.toStdString();
      }
    }
  }
}

}  // namespace
