// The player photos window, the photo assignment and the first-team editor, driven as a user would.
#include "cards/ui/zqphotos.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "cards/ui/zqchangeoriginalteamform.h"
#include "cards/ui/zqplayerphotoassignment.h"
#include "program/program.h"
#include "support/drawn_image.h"
#include "support/temp_folder.h"

namespace {

class PhotoWindowsTest : public ::testing::Test {
 protected:
  PhotoWindowsTest() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    prompts = scripted.get();
    p.prompts = std::move(scripted);
    std::filesystem::create_directories(folder.file("photos"));
    p.folders.PhotoFolder = folder.file("photos") + "/";
    p.teamSlots.SlotIndex = Side::Visitor;
    p.teamSlots.CurrentTeam = 4;
    p.league.Teams[4].City.set("Springfield");
    Player(3, "John", "Smith").UniformNumber.set("00");
    Player(5, "Al", "Adams");
    p.teamSlots.PlayerNicknames[Side::Visitor][3] = "'Doc'";
  }
  PlayerRecord& Player(int place, const char* first, const char* last) {
    PlayerRecord& r = p.teamSlots.Player(Side::Visitor, place);
    r.FirstName.set(first);
    r.LastName.set(last);
    r.TeamNumber = 4;
    r.BaseYear = 1995;
    return r;
  }
  // A real picture file of the photo folder.
  void Picture(const std::string& name) {
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(QString::fromStdString(folder.file("photos/" + name)), "JPG"));
  }

  testsupport::TempFolder folder;
  Program p;
  base::ScriptedPrompts* prompts = nullptr;
};

TEST_F(PhotoWindowsTest, ThePhotosWindowListsTheTeamAndStoresWhatItsBoxesShow) {
  Picture("Smith_John.jpg");
  Picture("Other.jpg");
  p.teamSlots.Player(Side::Visitor, 3).PhotoFile.set("smith_john.JPG");
  ui::ZQPHOTOS window(p, Side::Visitor, 4);
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(testsupport::Drawn(window.grab().toImage()));
  EXPECT_EQ(window.windowTitle(), "Player Photos");
  EXPECT_EQ(window.TEAMLABEL->text(), "Springfield");
  ASSERT_EQ(window.PLAYERlist->count(), 2);
  EXPECT_EQ(window.PLAYERlist->item(0)->text(), "Adams,Al");
  EXPECT_EQ(window.PhotoList[1]->count() + window.PhotoList[2]->count() + window.PhotoList[3]->count(), 2);
  EXPECT_TRUE(window.USECommand->isHidden());
  EXPECT_FALSE(window.AssignAllCommand->isEnabled());

  // Choosing John Smith puts his values into the boxes, which store them back: his "00" becomes 0.
  emit window.PLAYERlist->itemClicked(window.PLAYERlist->item(1));
  EXPECT_EQ(window.PLAYERlabel->text(), "John Smith");
  EXPECT_EQ(window.UniformText->text(), "00");
  EXPECT_EQ(window.NicknameText->text(), "'Doc'");
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).UniformNumber.str(), "0 ");
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).Nickname.trimmed(), "'Doc'");
  EXPECT_FALSE(window.LOGOImage->isHidden());
  EXPECT_TRUE(window.AssignAllCommand->isEnabled());  // his photo found in another case counts as chosen
  ASSERT_EQ(window.SuggestedList->count(), 1);
  EXPECT_EQ(window.SuggestedList->item(0)->text(), "Smith_John.jpg");

  window.UniformText->setFocus();
  window.UniformText->selectAll();
  window.UniformText->insert("07");
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).UniformNumber.str(), "7 ");
  window.NicknameText->selectAll();
  window.NicknameText->insert("Magic");
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).Nickname.trimmed(), "'Magic'");

  window.LastFirstCheck->setChecked(true);
  window.PlayerYearPrefixCheck->setChecked(true);
  prompts->yesNo = {true};
  window.DefaultPhotoCommand->click();
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).PhotoFile.trimmed(), "1995-Smith_John.jpg");
  EXPECT_EQ(prompts->Messages().back(), "Player Photos Have Been Reset!");
}

TEST_F(PhotoWindowsTest, ChoosingAPlayerPreviewsHisOwnPhotoOrNone) {
  Picture("Smith_John.jpg");
  p.teamSlots.Player(Side::Visitor, 3).PhotoFile.set("Smith_John.jpg");
  ui::ZQPHOTOS window(p, Side::Visitor, 4);
  window.show();
  QApplication::processEvents();
  emit window.PLAYERlist->itemClicked(window.PLAYERlist->item(1));  // John Smith, with his photo
  EXPECT_FALSE(window.AVAILImage->pixmap().isNull());
  emit window.PLAYERlist->itemClicked(window.PLAYERlist->item(0));  // Al Adams, without one
  EXPECT_TRUE(window.LOGOImage->isHidden());
  EXPECT_TRUE(window.LOGOImage->pixmap().isNull());
  EXPECT_TRUE(window.AVAILImage->pixmap().isNull()) << "not the photo of the player chosen before";
}

// The window lasts for the run: the photo chosen in one showing is still chosen in the next.
TEST_F(PhotoWindowsTest, ThePhotoChosenInOneShowingIsUsedInTheNext) {
  Picture("Smith_John.jpg");
  p.teamSlots.Player(Side::Visitor, 3).PhotoFile.set("Smith_John.jpg");
  QWidget main;
  QWidget* roster = new QWidget(&main);
  std::vector<ui::ZQPHOTOS*> shown;
  const auto showing = [&](int player, bool use) {
    QTimer::singleShot(0, [&, player, use] {
      auto* window = main.findChild<ui::ZQPHOTOS*>("ZQPHOTOS");
      shown.push_back(window);
      if (window == nullptr) return;
      emit window->PLAYERlist->itemClicked(window->PLAYERlist->item(player));
      if (use) window->USECommand->click();
      window->Command1->click();
    });
    ui::ShowPhotos(p, Side::Visitor, 4, roster);
  };
  showing(1, false);  // John Smith, whose photo becomes the chosen one
  showing(0, true);   // Al Adams is given it
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], shown[1]);
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 5).PhotoFile.trimmed(), "Smith_John.jpg");
  EXPECT_TRUE(prompts->Messages().empty());
}

// The stored name is cut to 25 characters; one that then names no picture keeps the one shown.
TEST_F(PhotoWindowsTest, UsingAPhotoWhoseStoredNameDoesNotLoadKeepsTheShownPicture) {
  Picture("Smith_John.jpg");
  Picture("Smith_John_in_the_old_days.jpg");
  p.teamSlots.Player(Side::Visitor, 3).PhotoFile.set("Smith_John.jpg");
  ui::ZQPHOTOS window(p, Side::Visitor, 4);
  window.show();
  QApplication::processEvents();
  emit window.PLAYERlist->itemClicked(window.PLAYERlist->item(1));  // John Smith, with his photo
  ASSERT_FALSE(window.LOGOImage->isHidden());
  QListWidgetItem* longName = nullptr;
  for (int i = 1; i <= 3; ++i)
    for (QListWidgetItem* item : window.PhotoList[static_cast<std::size_t>(i)]->findItems(
             "Smith_John_in_the_old_days.jpg", Qt::MatchExactly))
      longName = item;
  ASSERT_NE(longName, nullptr);
  emit longName->listWidget()->itemClicked(longName);
  window.USECommand->click();
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).PhotoFile.str(), "Smith_John_in_the_old_day");
  EXPECT_FALSE(window.LOGOImage->isHidden());
  EXPECT_FALSE(window.LOGOImage->pixmap().isNull());
  EXPECT_TRUE(window.Label1->isHidden());
}

TEST_F(PhotoWindowsTest, DoublingThePhotosWindowScalesItsControls) {
  ui::ZQPHOTOS window(p, Side::Visitor, 4);
  window.show();
  QApplication::processEvents();
  const QRect before = window.Command1->geometry();
  window.resize(2 * window.width(), 2 * window.height());
  QApplication::processEvents();
  EXPECT_EQ(window.Command1->geometry(),
            QRect(2 * before.x(), 2 * before.y(), 2 * before.width(), 2 * before.height()));
}

// Choosing a player shows the wait cursor while his values and photos are put up, and takes it away.
TEST_F(PhotoWindowsTest, ChoosingAPlayerShowsTheWaitCursorWhileItWorks) {
  ui::ZQPHOTOS window(p, Side::Visitor, 4);
  window.show();
  QApplication::processEvents();
  std::vector<bool> waiting;
  QObject::connect(window.NicknameText, &QLineEdit::textChanged,
                   [&] { waiting.push_back(QApplication::overrideCursor() != nullptr); });
  emit window.PLAYERlist->itemClicked(window.PLAYERlist->item(1));  // John Smith, nicknamed 'Doc'
  EXPECT_EQ(waiting, std::vector<bool>{true});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PhotoWindowsTest, TheAssignmentTakesAPictureOfMoreThanAHundredBytes) {
  Picture("smith.jpg");
  std::ofstream(folder.file("photos/tiny.jpg")) << std::string(100, 'x');
  ui::ZqPlayerPhotoAssignment window(p, Side::Visitor, 3);
  QUrl opened;
  bool opens = true;
  window.setUrlOpener([&](const QUrl& url) {
    opened = url;
    return opens;
  });
  window.Activate(QPixmap());
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(testsupport::Drawn(window.grab().toImage()));
  EXPECT_EQ(window.windowTitle(), "Assign Photo For John Smith");
  EXPECT_EQ(window.File1->count(), 2);
  window.AssignCommand->click();
  EXPECT_EQ(prompts->Messages().back(), "Can't assign a blank image!");
  for (int row = 0; row < window.File1->count(); ++row) {
    if (window.File1->item(row)->text() == "tiny.jpg")
      emit window.File1->itemClicked(window.File1->item(row));
  }
  window.AssignCommand->click();
  EXPECT_EQ(prompts->Messages().size(), 2u);
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).PhotoFile.trimmed(), "");
  for (int row = 0; row < window.File1->count(); ++row) {
    if (window.File1->item(row)->text() == "smith.jpg")
      emit window.File1->itemClicked(window.File1->item(row));
  }
  window.AssignCommand->click();
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).PhotoFile.trimmed(), "smith.jpg");
  opens = false;  // a desktop that cannot open the page: the window does not say so
  const std::size_t told = prompts->Messages().size();
  window.InternetCommand->click();
  EXPECT_EQ(opened.scheme(), "https");
  EXPECT_NE(opened.toString(QUrl::FullyEncoded).indexOf("q=%20John%20Smith%20Ruduvadodu%20Images"), -1);
  EXPECT_EQ(prompts->Messages().size(), told);
}

TEST_F(PhotoWindowsTest, TheOriginalTeamEditorSavesOrCancels) {
  p.teamSlots.Player(Side::Visitor, 3).OriginalTeam.set("BOS");
  ui::ZqChangeOriginalTeamForm window(p, Side::Visitor, 3);
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(testsupport::Drawn(window.grab().toImage()));
  EXPECT_EQ(window.windowTitle(), "Change Original Team For John Smith");
  EXPECT_EQ(window.Text1->text(), "BOS");
  window.Text1->setText("xy");
  window.CancelCommand->click();
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).OriginalTeam.str(), "BOS");
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.Text1->text(), "BOS");
  window.Text1->setText(" ny");
  window.SaveCommand->click();
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).OriginalTeam.str(), "ny ");
}

}  // namespace
