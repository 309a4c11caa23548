#include "storage/ui/zqeraform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <memory>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "program/program.h"
#include "storage/era_file.h"
#include "storage/records/era_record.h"
#include "support/temp_folder.h"

namespace {

class ZqEraFormTest : public ::testing::Test {
 protected:
  ZqEraFormTest() {
    p->folders.ProgramFolder = dir.path();
    auto prompts = std::make_unique<base::ScriptedPrompts>();
    scripted = prompts.get();
    p->prompts = std::move(prompts);
    // The file holds pro 2019 and college 1946; the tables are loaded from it.
    EraYearRecord pro{};
    pro.AveragesMarker = 99;
    pro.GamesPerTeam = 82;
    pro.FGA = 88.8f, pro.FGM = 40.9f, pro.ThreePA = 34.1f, pro.ThreePM = 12.2f, pro.FTA = 23.1f;
    pro.FTM = 17.9f, pro.Reb = 44.8f, pro.OffReb = 10.1f, pro.Ast = 24.4f, pro.Stl = 7.6f, pro.Blk = 4.9f;
    pro.TO = 14.5f, pro.PF = 20.8f;
    EraYearRecord college{};
    college.GamesPerTeam = 22;
    college.FGA = 66, college.FGM = 21, college.FTA = 20, college.FTM = 12.5f, college.Reb = 50;
    college.OffReb = 16.5f, college.Ast = 10, college.Stl = 8.5f, college.Blk = 2, college.TO = 22;
    college.PF = 19.5f;
    {
      base::RecordFile file(dir.file(kEraFileName), kEraRecordLength);
      file.writeRecord(ZQLOAD::EraProSlot(2019), pro);
      file.writeRecord(ZQLOAD::EraCollegeSlot(1946), college);
    }
    ZQLOAD::LoadEraTable(*p);
    form = std::make_unique<ui::ZQERAFORM>(*p);
    form->show();
  }

  // The user leaves a box after typing into it.
  static void Type(QLineEdit* box, const QString& text) {
    box->setText(text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
  }
  template <class W>
  W* Find(const char* name) const {
    return form->findChild<W*>(name);
  }

  testsupport::TempFolder dir;
  std::unique_ptr<Program> p = std::make_unique<Program>();
  base::ScriptedPrompts* scripted = nullptr;
  std::unique_ptr<ui::ZQERAFORM> form;
};

TEST_F(ZqEraFormTest, OpensOn2019WithBothSides) {
  EXPECT_EQ(form->windowTitle(), "Yearly Per Game Averages");
  EXPECT_EQ(form->CurrentSeason(), 2019);
  auto* list = Find<QListWidget>("YearList");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 105);
  EXPECT_EQ(list->item(0)->text(), "1946   ");
  EXPECT_EQ(list->item(104)->text(), "2050   ");
  EXPECT_EQ(list->currentRow(), 2019 - 1946);
  EXPECT_EQ(Find<QLabel>("YearLabel")->text(), "2019-2020");
  EXPECT_EQ(Find<QLabel>("Label5")->text(), QString::fromStdString("ZQERA file location:" + dir.path()));
  EXPECT_EQ(Find<QGroupBox>("Frame1_0")->title(), "Pro: 2019-2020");
  EXPECT_EQ(Find<QGroupBox>("Frame1_1")->title(), "College: 2019-2020");
  EXPECT_EQ(Find<QLineEdit>("GText_0")->text(), "82");
  EXPECT_EQ(Find<QLineEdit>("GText_0")->toolTip(), "Games Per Team");
  EXPECT_EQ(Find<QLineEdit>("FGAText_0")->text(), "88.8");
  EXPECT_EQ(Find<QLineEdit>("PFText_0")->text(), "20.8");
  EXPECT_EQ(Find<QLabel>("Label6_0")->text(), ".461");  // 40.9 / 88.8
  EXPECT_EQ(Find<QLabel>("Label6_1")->text(), ".358");  // 12.2 / 34.1
  EXPECT_EQ(Find<QLabel>("Label6_2")->text(), ".775");  // 17.9 / 23.1
  // College 2019 is empty.
  EXPECT_EQ(Find<QLineEdit>("GText_1")->text(), "");
  EXPECT_EQ(Find<QLineEdit>("FGAText_1")->text(), "0.0");
  EXPECT_EQ(Find<QLabel>("Label6_3")->text(), ".000");
  EXPECT_EQ(Find<QPushButton>("OkCommand")->text(), "&Ok");
}

TEST_F(ZqEraFormTest, PickingASeasonShowsIt) {
  Find<QListWidget>("YearList")->setCurrentRow(0);
  EXPECT_EQ(form->CurrentSeason(), 1946);
  EXPECT_EQ(Find<QLabel>("YearLabel")->text(), "1946-1947");
  EXPECT_EQ(Find<QGroupBox>("Frame1_0")->title(), "Pro: 1946-1947");
  EXPECT_EQ(Find<QGroupBox>("Frame1_1")->title(), "College: 1946-1947");
  EXPECT_EQ(Find<QLineEdit>("GText_1")->text(), "22");
  EXPECT_EQ(Find<QLineEdit>("FGAText_1")->text(), "66.0");
  // The college percentages come from the college boxes.
  EXPECT_EQ(Find<QLabel>("Label6_3")->text(), ".318");  // 21 / 66
  EXPECT_EQ(Find<QLabel>("Label6_5")->text(), ".625");  // 12.5 / 20
}

TEST_F(ZqEraFormTest, LeavingABoxStoresItsValueInTheCurrentSeason) {
  Type(Find<QLineEdit>("TOText_0"), "12abc");
  EXPECT_EQ(+p->era.EraPro(2019).TO, 12.0f);
  Type(Find<QLineEdit>("TOText_1"), "-3");  // refused; the box keeps the text
  EXPECT_EQ(+p->era.EraCollege(2019).TO, 0);
  EXPECT_EQ(Find<QLineEdit>("TOText_1")->text(), "-3");
  Type(Find<QLineEdit>("GText_0"), "83.5");
  EXPECT_EQ(+p->era.EraPro(2019).GamesPerTeam, 84);
  EXPECT_EQ(Find<QLineEdit>("GText_0")->text(), "83.5");  // only the rebounds box redisplays

  // Rebounds set the offensive rebounds and show the season again, both sides.
  Find<QLineEdit>("TOText_1")->setText("junk");
  Type(Find<QLineEdit>("RebText_0"), "45.5");
  EXPECT_EQ(+p->era.EraPro(2019).Reb, 45.5f);
  EXPECT_EQ(+p->era.EraPro(2019).OffReb, 15.0f);
  EXPECT_EQ(Find<QLineEdit>("REBOText_0")->text(), "15.0");
  EXPECT_EQ(Find<QLineEdit>("GText_0")->text(), "84");
  EXPECT_EQ(Find<QLineEdit>("TOText_1")->text(), "0.0");

  // A college box of another season goes to that season's college record.
  Find<QListWidget>("YearList")->setCurrentRow(0);
  Type(Find<QLineEdit>("BlkText_1"), "2.5");
  EXPECT_EQ(+p->era.EraCollege(1946).Blk, 2.5f);
  EXPECT_EQ(+p->era.EraPro(1946).Blk, 0);
}

TEST_F(ZqEraFormTest, OkWithYesSavesAndReloads) {
  scripted->yesNo.push_back(true);
  Type(Find<QLineEdit>("FGAText_0"), "90.5");
  Find<QPushButton>("OkCommand")->click();

  ASSERT_EQ(scripted->shown.size(), 1u);
  EXPECT_EQ(scripted->shown[0].kind, "yesnostop");
  EXPECT_EQ(scripted->shown[0].text, "Save Era Changes?");
  EXPECT_EQ(scripted->shown[0].title, "Save Era Changes?");
  EXPECT_TRUE(form->isHidden());
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(+p->era.EraPro(2019).FGA, 90.5f);

  // The file holds the edit.
  auto other = std::make_unique<Program>();
  other->folders.ProgramFolder = dir.path();
  ZQLOAD::LoadEraTable(*other);
  EXPECT_EQ(+other->era.EraPro(2019).FGA, 90.5f);
}

TEST_F(ZqEraFormTest, OkWithNoReloadsTheFile) {
  scripted->yesNo.push_back(false);
  Type(Find<QLineEdit>("FGAText_0"), "90.5");
  Find<QListWidget>("YearList")->setCurrentRow(0);
  Type(Find<QLineEdit>("PFText_1"), "30");
  EXPECT_EQ(+p->era.EraCollege(1946).PF, 30.0f);
  Find<QPushButton>("OkCommand")->click();

  EXPECT_TRUE(form->isHidden());
  EXPECT_EQ(+p->era.EraPro(2019).FGA, 88.8f);
  EXPECT_EQ(+p->era.EraCollege(1946).PF, 19.5f);
  // The hidden window keeps what it showed until a season is chosen.
  EXPECT_EQ(Find<QLineEdit>("PFText_1")->text(), "30");
  EXPECT_EQ(form->CurrentSeason(), 1946);
}

// An era file that cannot be written would end the program; its error is shown and OK hides the window,
// the tables keeping the edits that were not saved.
TEST_F(ZqEraFormTest, OkWithAnEraFileThatCannotBeWrittenShowsTheError) {
  std::filesystem::remove(dir.file(kEraFileName));
  std::filesystem::create_directory(dir.file(kEraFileName));
  scripted->yesNo.push_back(true);
  Type(Find<QLineEdit>("FGAText_0"), "90.5");
  Find<QPushButton>("OkCommand")->click();

  ASSERT_EQ(scripted->shown.size(), 2u);
  EXPECT_EQ(scripted->shown[1].kind, "message");
  EXPECT_EQ(scripted->shown[1].title, "Yearly Per Game Averages");
  EXPECT_TRUE(form->isHidden());
  EXPECT_EQ(+p->era.EraPro(2019).FGA, 90.5f);
}

}  // namespace
