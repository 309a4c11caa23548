#include "exchange/ui/zqresumechoices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>
#include <filesystem>
#include <string>

#include "exchange/folders/folders_fixture.h"

namespace {

namespace fs = std::filesystem;

class ResumeChoicesTest : public folders_test::FoldersTest {
 protected:
  ResumeChoicesTest() {
    p.folders.LeagueFolder = season("League");
    fs::create_directories(p.folders.LeagueFolder);
    for (const char* name : {"A.ZAZ", "A.Ha2", "A.Ha3", "B.ZAZ", "B.Ha2"})
      WriteFile(base::JoinPath(p.folders.LeagueFolder, name), "x");
    window.show();
  }
  QStringList listed() const {
    QStringList out;
    for (int i = 0; i < window.File1->count(); ++i) out << window.File1->item(i)->text();
    return out;
  }
  void press(Qt::MouseButton button) {
    QWidget* viewport = window.File1->viewport();
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(300, 250), viewport->mapToGlobal(QPointF(300, 250)),
                      button, button, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }
  ui::ZQRESUMECHOICES window{p};
};

TEST_F(ResumeChoicesTest, RightButtonDeletesTheHighlightedGamesFile) {
  EXPECT_EQ(window.windowTitle(), "Resume Game");
  EXPECT_EQ(listed(), (QStringList{"A.ZAZ", "B.ZAZ"}));
  press(Qt::RightButton);  // nothing highlighted: nothing asked
  EXPECT_TRUE(prompts->shown.empty());

  window.File1->setCurrentRow(0);
  prompts->yesNo = {true};
  press(Qt::RightButton);
  ASSERT_EQ(prompts->shown.size(), 1u);
  EXPECT_EQ(prompts->shown[0].text, "Delete A.ZAZ");
  EXPECT_EQ(prompts->shown[0].title, "Delete A.ZAZ");
  EXPECT_EQ(prompts->shown[0].kind, "yesnostop");
  EXPECT_EQ(listed(), QStringList{"B.ZAZ"});
  EXPECT_FALSE(fs::exists(p.folders.LeagueFolder + "/A.ZAZ"));
  EXPECT_TRUE(fs::exists(p.folders.LeagueFolder + "/A.Ha3"));  // only the listed file goes
  EXPECT_TRUE(window.isVisible());
}

TEST_F(ResumeChoicesTest, DoubleClickHandsTheGameToTheResumeCommand) {
  emit window.File1->itemDoubleClicked(window.File1->item(1));
  EXPECT_EQ(p.session.possession.BoxFileName, "B.ZAZ");
  EXPECT_FALSE(window.isVisible());
}

TEST_F(ResumeChoicesTest, ClearingDeletesEveryGameAndCloses) {
  prompts->yesNo = {true};
  window.ClearCommand->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(listed().isEmpty());
  EXPECT_TRUE(p.session.possession.BoxFileName.empty());
  EXPECT_FALSE(fs::exists(p.folders.LeagueFolder + "/B.ZAZ"));
  EXPECT_TRUE(fs::exists(p.folders.LeagueFolder + "/B.Ha2"));
}

// The window's background is the program folder's "BasketballTexture.jpg", whatever TextureFile names.
TEST_F(ResumeChoicesTest, TheBackgroundIsTheBasketballTexture) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::darkRed);
  ASSERT_TRUE(
      picture.save(QString::fromStdString(p.folders.ProgramFolder + "/BasketballTexture.jpg"), "PNG"));
  p.shell.TextureFile = "Other.jpg";
  ui::ZQRESUMECHOICES other{p};
  EXPECT_FALSE(other.palette().window().texture().isNull());
}

}  // namespace
