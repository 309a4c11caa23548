#include "league/ui/zqratings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "base/scripted_prompts.h"
#include "program/team_slot.h"
#include "shell/ui/main_menu_bar.h"
#include "support/fixture_league.h"

namespace {

using zqratings::GenerateMode;

class ZqRatingsTest : public fixture_league::FixtureLeagueTest {
 protected:
  ZqRatingsTest() {
    // The roster screen's team: team 1 in slot 1.
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.CurrentTeam = 1;
    form = std::make_unique<ui::zqratings>(p);
    form->SetMode(GenerateMode::One);
    form->show();
  }

  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  QCheckBox* Box(const char* name) const { return form->findChild<QCheckBox*>(name); }

  std::unique_ptr<ui::zqratings> form;
};

// Twips of the form, 15 to a pixel.
QRect Twips(int left, int top, int width, int height) {
  return {left / 15, top / 15, width / 15, height / 15};
}

TEST_F(ZqRatingsTest, ShowsItsBoxesInThreeFramesAllClear) {
  EXPECT_EQ(form->windowTitle(), "Generate Default Player Data");
  struct Frame {
    const char* name;
    const char* caption;
    int top;
  };
  for (const Frame f : {Frame{"Frame1", "Ratings", 135}, Frame{"Frame2", "Statistics", 2610},
                        Frame{"Frame3", "Availabilty", 4275}}) {
    auto* frame = form->findChild<QGroupBox*>(f.name);
    ASSERT_NE(frame, nullptr) << f.name;
    EXPECT_EQ(frame->title(), f.caption);
    EXPECT_EQ(frame->geometry().topLeft(), Twips(270, f.top, 0, 0).topLeft()) << f.name;
    EXPECT_EQ(frame->width(), 4200 / 15);
    EXPECT_TRUE(frame->font().bold());
  }
  struct Check {
    const char* name;
    const char* caption;
    const char* frame;
    int left, top;
  };
  for (const Check c :
       {Check{"ScoringCheck", "Offense", "Frame1", 315, 315},
        Check{"ShootingCheck", "Shooting", "Frame1", 315, 630},
        Check{"PassingCheck", "Passing", "Frame1", 315, 945},
        Check{"RealInsidePctCheck", "Real Play Inside %", "Frame1", 315, 1260},
        Check{"SalaryCheck", "Salary", "Frame1", 315, 1575},
        Check{"ReboundingCheck", "Rebounding", "Frame1", 315, 1890},
        Check{"DefenseCheck", "Defense", "Frame1", 2340, 315},
        Check{"DurabilityCheck", "Durability", "Frame1", 2340, 630},
        Check{"SportsmanshipCheck", "Sportsmanship", "Frame1", 2340, 945},
        Check{"ClutchCheck", "Clutch", "Frame1", 2340, 1260},
        Check{"DunkCheck", "Dunk", "Frame1", 2340, 1575},
        Check{"TurnoversCheck", "Turnovers", "Frame2", 360, 270},
        Check{"StealsCheck", "Steals", "Frame2", 360, 630},
        Check{"BlockedShotsCheck", "Blocked Shots", "Frame2", 360, 945},
        Check{"AllSeasonCheck", "Available Entire Season (Sept 1 - Aug 31)", "Frame3", 135, 270},
        Check{"MissingDataCheck", "Create Missing Data Only!", "zqratings", 990, 5175}}) {
    QCheckBox* box = Box(c.name);
    ASSERT_NE(box, nullptr) << c.name;
    EXPECT_EQ(box->text(), c.caption);
    EXPECT_EQ(box->parentWidget()->objectName(), c.frame) << c.name;
    EXPECT_EQ(box->geometry().topLeft(), Twips(c.left, c.top, 0, 0).topLeft()) << c.name;
    EXPECT_FALSE(box->isChecked()) << c.name;
    EXPECT_EQ(box->font().family(), "Arial");
    EXPECT_EQ(box->font().bold(), std::strcmp(c.name, "MissingDataCheck") == 0) << c.name;
  }
  auto* label = form->findChild<QLabel*>("Label1");
  EXPECT_EQ(label->text(), "Estimate statistics for seasons prior to the recording of this data.");
  EXPECT_EQ(label->parentWidget()->objectName(), "Frame2");
  EXPECT_TRUE(label->font().bold());
  EXPECT_EQ(form->Command2->text(), "&Generate Data");
  EXPECT_EQ(form->Command1->text(), "&Cancel");
  EXPECT_DOUBLE_EQ(form->Command1->font().pointSizeF(), 9.75);
  EXPECT_EQ(form->Command2->geometry().topLeft(), Twips(450, 5760, 0, 0).topLeft());
  EXPECT_EQ(form->Command1->geometry().topLeft(), Twips(2700, 5760, 0, 0).topLeft());

  // Drawn: not one colour.
  const QImage image = form->grab().toImage();
  ASSERT_FALSE(image.isNull());
  bool varied = false;
  for (int y = 0; y < image.height() && !varied; y += 4) {
    for (int x = 0; x < image.width() && !varied; x += 4) varied = image.pixel(x, y) != image.pixel(0, 0);
  }
  EXPECT_TRUE(varied);
}

TEST_F(ZqRatingsTest, ANoToEitherQuestionChangesNothingAndLeavesTheWindowOpen) {
  Box("ScoringCheck")->setChecked(true);
  const int offense = player(Side::Visitor, 1).OffenseRating;
  for (const auto& answers : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
    prompts().shown.clear();
    prompts().yesNo = answers;
    form->Command2->click();
    EXPECT_EQ(prompts().shown.size(), answers.size());
    EXPECT_EQ(prompts().shown.back().kind, "yesnostop");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(player(Side::Visitor, 1).OffenseRating, offense);
  }
}

TEST_F(ZqRatingsTest, YesTwiceRatesTheRosterTeamAndHidesTheWindowKeepingItsBoxes) {
  // Offense is recomputed; with "Create Missing Data Only!" a passing rating already there stays.
  Box("ScoringCheck")->setChecked(true);
  Box("PassingCheck")->setChecked(true);
  Box("MissingDataCheck")->setChecked(true);
  EXPECT_TRUE(p.ratings.MissingDataCheck);
  const int offense = player(Side::Visitor, 1).OffenseRating,
            passing = player(Side::Visitor, 1).PassingRating;
  ASSERT_NE(passing, 0);
  prompts().yesNo = {true, true};
  form->Command2->click();
  ASSERT_EQ(prompts().shown.size(), 2u);
  EXPECT_EQ(prompts().shown[1].text, "Please Confirm..Generate Default Ratings?");
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(form->Discarded());
  EXPECT_NE(player(Side::Visitor, 1).OffenseRating, offense);
  EXPECT_EQ(player(Side::Visitor, 1).PassingRating, passing);
  EXPECT_TRUE(Box("ScoringCheck")->isChecked());
}

TEST_F(ZqRatingsTest, CancelAndEscapeHideTheWindowWhileTheCloseBoxDiscardsIt) {
  Box("DunkCheck")->setChecked(true);
  form->Command1->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(form->Discarded());
  EXPECT_TRUE(Box("DunkCheck")->isChecked());  // found as it was left when shown again
  form->show();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &escape);
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(form->Discarded());
  EXPECT_TRUE(prompts().shown.empty());
  form->show();
  form->close();
  EXPECT_TRUE(form->Discarded());
}

TEST_F(ZqRatingsTest, TheMainMenuCommandRatesEveryTeamAndSavesIt) {
  QWidget mainWindow;
  ui::MainMenuBar bar(p, &mainWindow);
  int shown = 0;
  bar.setModalRunner([&](QDialog& window, const std::function<void()>&) {
    auto* generator = qobject_cast<ui::zqratings*>(&window);
    ASSERT_NE(generator, nullptr);
    ++shown;
    generator->show();
    generator->findChild<QCheckBox*>("ScoringCheck")->setChecked(true);
    prompts().yesNo = {true, true};
    generator->Command2->click();
  });
  // Team 4's place 1 as the file holds him, before and after.
  fixture_league::LoadIntoSlot(p, 4, TeamSlot{3});
  const int before = p.teamSlots.Player(TeamSlot{3}, 1).OffenseRating;
  ASSERT_TRUE(bar.runCommand("GENERATEDEFAULT"));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(prompts().shown.front().text, "Generate Default Ratings For All Players?");
  EXPECT_EQ(p.teamSlots.CurrentTeam, 721);
  fixture_league::LoadIntoSlot(p, 4, TeamSlot{3});
  EXPECT_NE(p.teamSlots.Player(TeamSlot{3}, 1).OffenseRating, before);
}

}  // namespace
