#include "gamescreen/ui/zqtranslationeditor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include "base/record_file.h"
#include "gamescreen/sound/pronunciation.h"
#include "gamescreen/sound/sound_fakes.h"
#include "program/program.h"
#include "support/temp_folder.h"

namespace {

// Types the text as a user would, one key at a time.
void Type(QLineEdit* box, const QString& text) {
  box->setFocus();
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
}

class TranslationEditorWindowTest : public ::testing::Test {
 protected:
  TranslationEditorWindowTest() {
    p.folders.SoundsFolder = folder.path() + "/";
    p.sound.Translations = {{"Quarle", "kwarl"}};
  }
  testsupport::TempFolder folder;
  Program p;
  testsupport::RecordingVoice voice;
};

TEST_F(TranslationEditorWindowTest, TheWindowIsDrawnWithItsCaptions) {
  ui::ZqTranslationEditor w(p, voice);
  w.show();
  EXPECT_EQ(w.windowTitle(), "Narrator Translation Editor");
  EXPECT_EQ(w.Label1->text(), "Player, Team or Word to Translate");
  EXPECT_EQ(w.Label2->text(), "Translation");
  EXPECT_EQ(w.Label3->text(), "Note: Text is not case sensitive.");
  EXPECT_EQ(w.NameSpeechCommand->text(), "Test Current Pronunciation");
  EXPECT_EQ(w.TestTranslationCommand->text(), "Test Translation");
  EXPECT_EQ(w.SaveTranslationCommand->text(), "Save");
  EXPECT_EQ(w.ExitCommand->text(), "Exit");
  EXPECT_FALSE(w.NameSpeechCommand->isEnabled() || w.TestTranslationCommand->isEnabled() ||
               w.SaveTranslationCommand->isEnabled());
  const QImage image = w.grab().toImage();
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  EXPECT_GT(colours.size(), 3);
}

TEST_F(TranslationEditorWindowTest, AWordIsLookedUpTestedAndSaved) {
  ui::ZqTranslationEditor w(p, voice);
  w.show();
  Type(w.NameText, "QUARLE");
  EXPECT_EQ(w.TranslationText->text(), "kwarl");
  ASSERT_TRUE(w.NameSpeechCommand->isEnabled());
  w.NameSpeechCommand->click();
  ASSERT_EQ(voice.spoken.size(), 1u);
  EXPECT_EQ(voice.spoken[0].text, " kwarl");
  Type(w.TranslationText, "e");
  EXPECT_EQ(w.TranslationText->text(), "kwarle");
  w.TestTranslationCommand->click();
  EXPECT_EQ(voice.spoken.back().text, " kwarle");
  w.SaveTranslationCommand->click();
  EXPECT_EQ(w.TranslationSaveLabel->text(), "'QUARLE' - 'kwarle' Saved!");
  EXPECT_EQ(w.NameText->text(), "");
  EXPECT_EQ(w.TranslationText->text(), "");
  EXPECT_FALSE(w.SaveTranslationCommand->isEnabled());
  EXPECT_EQ(base::ReadWholeFile(ZqSoundSpeech::TranslationFilePath(p)), "Quarle,kwarle\r\n");
  w.ExitCommand->click();
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
