#include "platform/qt_prompts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

namespace {

// What the box on screen showed, read while it is shown; then the button is clicked.
struct SeenBox {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  QString text;
  int width = 0;
  int titleWidth = 0;  // the title's text in a bold face
};

class QtPromptsTest : public ::testing::Test {
 protected:
  // Reads the message box that `ask` shows and answers it with `answer`.
  SeenBox Seen(QMessageBox::StandardButton answer, const std::function<void()>& ask) {
    SeenBox seen;
    QTimer::singleShot(0, [&seen, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      seen.icon = box->icon();
      seen.title = box->windowTitle();
      seen.text = box->text();
      seen.width = box->width();
      QFont bold = box->font();
      bold.setBold(true);
      seen.titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
      if (QAbstractButton* button = box->button(answer)) button->click();
    });
    ask();
    return seen;
  }

  QWidget owner;
  platform::QtPrompts prompts{&owner};
};

// Each kind of prompt shows its own icon: a message informs, a refusal is critical, a question asks, a
// question before an act that cannot be undone is critical, a warning question warns.
TEST_F(QtPromptsTest, EachKindOfPromptShowsItsIcon) {
  EXPECT_EQ(
      Seen(QMessageBox::Ok, [this] { prompts.Message("Reinstall Complete!", "Reinstall Complete!"); }).icon,
      QMessageBox::Information);
  EXPECT_EQ(Seen(QMessageBox::Ok,
                 [this] { prompts.MessageStop("Game Already Completed:  ", "Game Already Completed!"); })
                .icon,
            QMessageBox::Critical);

  bool yes = false;
  EXPECT_EQ(
      Seen(QMessageBox::Yes, [&] { yes = prompts.AskYesNo("Call Time?", "Confirm Timeout Selection!"); })
          .icon,
      QMessageBox::Question);
  EXPECT_TRUE(yes);

  bool deleted = true;
  EXPECT_EQ(Seen(QMessageBox::No,
                 [&] {
                   deleted = prompts.AskYesNoStop("Delete All Games From The Schedule?",
                                                  "Delete All Games From The Schedule?");
                 })
                .icon,
            QMessageBox::Critical);
  EXPECT_FALSE(deleted);

  bool ended = true;
  EXPECT_EQ(Seen(QMessageBox::No,
                 [&] { ended = prompts.AskYesNoWarning("Are you sure?", "End The Game In Progress?"); })
                .icon,
            QMessageBox::Warning);
  EXPECT_FALSE(ended);

  base::Answer answer = base::Answer::Yes;
  EXPECT_EQ(
      Seen(QMessageBox::Cancel, [&] { answer = prompts.AskYesNoCancel("Save Changes?", "Save?"); }).icon,
      QMessageBox::Question);
  EXPECT_EQ(answer, base::Answer::Cancel);
}

// A short message under a long title: the box is wide enough for the whole title and the title bar's
// icon and buttons beside it.
TEST_F(QtPromptsTest, TheBoxIsWideEnoughForItsWholeTitle) {
  for (const char* title : {"Season Installed!", "Unable To Find The Schedule File Of This League!"}) {
    const SeenBox seen = Seen(QMessageBox::Ok, [&] { prompts.Message("Done.", title); });
    EXPECT_EQ(seen.title, QString(title));
    EXPECT_GE(seen.width, seen.titleWidth + 90) << title;
  }
  // Without a title the program's name is the title.
  EXPECT_EQ(Seen(QMessageBox::Ok, [this] { prompts.Message("Done."); }).title, QString("Ruduvadodu"));
}

// A title that only repeats the message, or one that no title bar could show whole, gives way to the
// program's name; the message stays in the box.
TEST_F(QtPromptsTest, ATitleThatRepeatsTheMessageOrCannotBeShownWholeIsTheProgramsName) {
  const std::string folder = "The folder /home/user/Seasons/DraftTest doesn't contain any .coa files!";
  const auto message = [&](const std::string& body, const std::string& title) {
    return Seen(QMessageBox::Ok, [&] { prompts.Message(body, title); });
  };
  const SeenBox repeated = message(folder, folder);
  EXPECT_EQ(repeated.title, QString("Ruduvadodu"));
  EXPECT_EQ(repeated.text.toStdString(), folder);
  EXPECT_EQ(message("0 gameplans is updated.", "0 gameplans is updated.").title, QString("Ruduvadodu"));
  EXPECT_EQ(message("Done.", std::string(40, 'W') + " " + folder + " " + folder).title,
            QString("Ruduvadodu"));
  bool yes = false;
  EXPECT_EQ(Seen(QMessageBox::Yes,
                 [&] {
                   yes = prompts.AskYesNo("Delete All Games From The Schedule?",
                                          "Delete All Games From The Schedule?");
                 })
                .title,
            QString("Ruduvadodu"));
  EXPECT_TRUE(yes);
  // A short title of its own stays.
  EXPECT_EQ(message("0 gameplans is updated.", "Import Coaching").title, QString("Import Coaching"));
}

}  // namespace
