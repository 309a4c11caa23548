#include "exchange/ui/zqcopydatabase.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/folders/folders_fixture.h"

namespace {

namespace fs = std::filesystem;

class CopyDatabaseWindowTest : public folders_test::FoldersTest {
 protected:
  CopyDatabaseWindowTest() {
    p.folders.LeagueFolder = season("Mine");
    fs::create_directories(p.folders.LeagueFolder);
    WriteFile(p.folders.LeagueFolder + "/ZQTEAMS", "teams");
  }
  ui::ZQCOPYDATABASE window{p};
};

// Once the target passes the existence check, "Copy To:" takes it with its trailing separator; the
// window stays open on it when the overwrite question is answered No.
TEST_F(CopyDatabaseWindowTest, TheTargetTakesItsTrailingSeparatorInCopyTo) {
  fs::create_directories(season("Mineb"));
  WriteFile(season("Mineb") + "/Notes", "mine");
  window.show();
  EXPECT_EQ(window.Text1->text().toStdString(), season("Mineb"));
  prompts->yesNo = {false};
  window.Command2->click();
  ASSERT_EQ(prompts->shown.size(), 1u);
  EXPECT_EQ(prompts->shown[0].text, "Directory already exists, overwrite?");
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.Text1->text().toStdString(), season("Mineb") + "/");

  // A target refused as existing keeps its text as typed.
  prompts->shown.clear();
  window.Text1->setText("Mineb/");
  window.Command2->click();
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"Mineb/ already exists!"});
  EXPECT_EQ(window.Text1->text().toStdString(), "Mineb/");
}

}  // namespace
