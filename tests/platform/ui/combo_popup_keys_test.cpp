#include "platform/combo_popup_keys.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QWindow>

#include "support/desktop_keys.h"

namespace {

class ComboPopupEnterTest : public ::testing::Test {
 protected:
  ComboPopupEnterTest() {
    combo = new QComboBox(&dialog);
    combo->addItems({"Standard", "Draft", "Expansion"});
    combo->setGeometry(10, 10, 120, 22);
    auto* create = new QPushButton("Create", &dialog);
    create->setGeometry(10, 50, 80, 26);
    create->setDefault(true);
    QObject::connect(create, &QPushButton::clicked, [this] { ++created; });
    dialog.show();
    dialog.activateWindow();
    QApplication::processEvents();
    combo->setFocus();
  }

  QDialog dialog;
  QComboBox* combo = nullptr;
  int created = 0;
};

// Enter on the open list chooses the item and closes the list; the window's default button is not
// pressed. With the list closed, Enter presses it as before. The rule is the application's from its
// start; installing it again changes nothing.
TEST_F(ComboPopupEnterTest, EnterOnAnOpenListOnlyChoosesTheItem) {
  platform::InstallComboPopupEnter();
  for (bool editable : {false, true})
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
      SCOPED_TRACE(editable ? "editable" : "a list only");
      combo->setEditable(editable);
      combo->setFocus();
      combo->setCurrentIndex(0);
      combo->showPopup();
      QApplication::processEvents();
      ASSERT_TRUE(combo->view()->isVisible());
      testsupport::PressKeyOn(dialog, Qt::Key_Down);
      EXPECT_TRUE(combo->view()->isVisible());
      testsupport::PressKeyOn(dialog, key);
      EXPECT_FALSE(combo->view()->isVisible());
      EXPECT_EQ(combo->currentIndex(), 1);
      EXPECT_EQ(created, 0);
      EXPECT_TRUE(dialog.isVisible());
    }
  testsupport::PressKeyOn(dialog, Qt::Key_Return);
  EXPECT_EQ(created, 1);
}

}  // namespace
