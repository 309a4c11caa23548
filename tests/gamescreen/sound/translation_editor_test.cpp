#include "gamescreen/sound/translation_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "gamescreen/sound/pronunciation.h"
#include "gamescreen/sound/sound_fakes.h"
#include "program/program.h"
#include "support/temp_folder.h"

namespace {

using ZqTranslationEditor::EditorView;

class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    p.folders.SoundsFolder = folder.path() + "/";
    p.sound.Translations = {{"Quarle", "kwarl"}, {"Jr.", "junior"}, {"QUARLE", "kwarle"}};
    ZqTranslationEditor::Form_Activate(v);
  }
  int beeps() { return static_cast<base::ScriptedPrompts&>(*p.prompts).beeps; }
  testsupport::TempFolder folder;
  Program p;
  EditorView v;
  testsupport::RecordingVoice voice;
};

TEST_F(EditorTest, TypingANameShowsItsTranslationWhileItMatches) {
  EXPECT_FALSE(v.NameSpeechEnabled || v.TestTranslationEnabled || v.SaveTranslationEnabled);
  ZqTranslationEditor::NameText_Change(p, v, "  quarle ");
  EXPECT_EQ(v.TranslationText, "kwarle");  // the last matching entry
  EXPECT_TRUE(v.NameSpeechEnabled && v.TestTranslationEnabled && v.SaveTranslationEnabled);
  ZqTranslationEditor::NameText_Change(p, v, "  quarles");
  EXPECT_EQ(v.TranslationText, "");
}

TEST_F(EditorTest, TestingSpeaksTheNameAsTheTableSaysItAndTheTranslationAsTyped) {
  ZqTranslationEditor::NameText_Change(p, v, "jr.");
  ZqTranslationEditor::NameSpeechCommand_Click(p, v, voice);
  ZqTranslationEditor::TranslationText_Change(v, "the 3rd");
  ZqTranslationEditor::TestTranslationCommand_Click(p, v, voice);
  ASSERT_EQ(voice.spoken.size(), 2u);
  EXPECT_EQ(voice.spoken[0].text, " junior");
  EXPECT_EQ(voice.spoken[1].text, " the third");
  EXPECT_EQ(beeps(), 0);
  ZqTranslationEditor::Form_Activate(v);
  ZqTranslationEditor::NameSpeechCommand_Click(p, v, voice);
  ZqTranslationEditor::TestTranslationCommand_Click(p, v, voice);
  EXPECT_EQ(beeps(), 2);
  EXPECT_EQ(voice.spoken.size(), 2u);
}

TEST_F(EditorTest, SavingChangesEveryMatchingEntryAndWritesTheTable) {
  ZqTranslationEditor::NameText_Change(p, v, "Quarle");
  ZqTranslationEditor::TranslationText_Change(v, "kwar lee ");
  ZqTranslationEditor::SaveTranslationCommand_Click(p, v);
  ASSERT_EQ(p.sound.Translations.size(), 3u);  // nothing added
  EXPECT_EQ(p.sound.Translations[0].Replacement, "kwar lee ");
  EXPECT_EQ(p.sound.Translations[2].Replacement, "kwar lee ");
  EXPECT_EQ(v.TranslationSaveLabel, "'Quarle' - 'kwar lee' Saved!");
  EXPECT_EQ(v.NameText, "");
  EXPECT_EQ(v.TranslationText, "");
  EXPECT_FALSE(v.NameSpeechEnabled || v.TestTranslationEnabled || v.SaveTranslationEnabled);
  EXPECT_EQ(base::ReadWholeFile(ZqSoundSpeech::TranslationFilePath(p)),
            "Quarle,kwar lee \r\nJr.,junior\r\nQUARLE,kwar lee \r\n");

  ZqTranslationEditor::NameText_Change(p, v, "  Dos Santos ");
  ZqTranslationEditor::TranslationText_Change(v, " dose santos");
  ZqTranslationEditor::SaveTranslationCommand_Click(p, v);
  ASSERT_EQ(p.sound.Translations.size(), 4u);
  EXPECT_EQ(p.sound.Translations[3].Word, "Dos Santos");
  EXPECT_EQ(p.sound.Translations[3].Replacement, "dose santos");
}

TEST_F(EditorTest, ClearingTheTranslationKeepsTheButtonsAndSaveBeeps) {
  ZqTranslationEditor::NameText_Change(p, v, "Birch");
  ZqTranslationEditor::TranslationText_Change(v, "burch");
  ZqTranslationEditor::TranslationText_Change(v, "  ");
  EXPECT_TRUE(v.TestTranslationEnabled && v.SaveTranslationEnabled);
  ZqTranslationEditor::SaveTranslationCommand_Click(p, v);
  EXPECT_EQ(beeps(), 1);
  EXPECT_EQ(p.sound.Translations.size(), 3u);
}

TEST_F(EditorTest, ATableThatCannotBeWrittenIsToldAndKeptInMemory) {
  p.folders.SoundsFolder = folder.file("missing/");
  ZqTranslationEditor::NameText_Change(p, v, "Birch");
  ZqTranslationEditor::TranslationText_Change(v, "burch");
  ZqTranslationEditor::SaveTranslationCommand_Click(p, v);
  EXPECT_EQ(p.sound.Translations.size(), 4u);
  EXPECT_EQ(static_cast<base::ScriptedPrompts&>(*p.prompts).Messages().size(), 1u);
}

}  // namespace
