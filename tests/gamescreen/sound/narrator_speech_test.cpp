#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "gamescreen/sound/narrator_voice.h"
#include "gamescreen/sound/pronunciation.h"
#include "gamescreen/sound/sound_fakes.h"
#include "program/program.h"
#include "support/temp_folder.h"

namespace {

using testsupport::RecordingVoice;

class SpeechTest : public ::testing::Test {
 protected:
  SpeechTest() {
    p.folders.SoundsFolder = folder.path() + "/";
    p.league.LeagueRules.MinutesPerPeriod = 12;
    p.session.game.Period = 2;
  }
  void Table(std::vector<TranslationEntry> entries) { p.sound.Translations = std::move(entries); }
  std::string Say(const std::string& text) { return ZqSoundSpeech::PronounceText(p, text); }
  void WriteTable(const std::string& bytes) {
    std::ofstream(folder.file(ZqSoundSpeech::kTranslationFileName), std::ios::binary) << bytes;
  }
  std::string TableFile() { return base::ReadWholeFile(folder.file(ZqSoundSpeech::kTranslationFileName)); }
  testsupport::TempFolder folder;
  Program p;
};

TEST_F(SpeechTest, TheTextIsSaidWordByWordAfterTheRules) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Alder  Birch", " Alder  Birch"},                         // two blanks give an empty word
      {"  Cedar Smith Jr. scores  ", " Cedar Smith  scores"},    // the suffix is not said
      {"his 3rd foul, the 10th", " his third foul, the tenth"},  // "foul," is no rule's word
      {"9 of the 9th", " nine of the ninth"},
      {"II III SR sr. jr", "     "},
      {"the 11th and 8th", " the 11th and eighth"},
      {"54 - 50", " 54 - 50"},  // a dash between scores stays a dash
  };
  for (const Case& c : cases) EXPECT_EQ(Say(c.in), c.out) << c.in;
  // In the game's first second the dash joins the two teams.
  p.session.game.Period = 1;
  p.session.game.GameClock = 12 * 600 - 10;
  EXPECT_EQ(Say("Rivertown - Lakeside"), " Rivertown and Lakeside");
}

TEST_F(SpeechTest, TheTableTranslatesInItsOrderWithoutRegardToCase) {
  Table({{"A", "B"}, {"b", "C"}, {"Quarle", "kwarl"}, {"QUARLE", "kwarle"}, {"JR", "junior"}, {"X", "3rd"}});
  EXPECT_EQ(Say("A b quarle"), " C C kwarle");  // a later entry translates again, and wins
  EXPECT_EQ(Say("jr x"), " junior third");      // the table first, then the rules
}

TEST_F(SpeechTest, AVeryLongTextIsSpokenAsItCame) {
  std::string text = "  word";
  for (int i = 1; i < ZqSoundSpeech::kMostSpeechWords; ++i) text += " 3rd";
  EXPECT_EQ(Say(text).substr(0, 12), " word third ");
  text += " 3rd ";
  EXPECT_EQ(Say(text), text.substr(2, text.size() - 3));
}

TEST_F(SpeechTest, TheTableFileIsReadInPairsOfFields) {
  WriteTable("Quarle,kwarl\r\nJr.,junior\r\n  \"Smith, J\" , smith jay\r\nlast\r\n");
  ZqSoundSpeech::LoadTranslations(p);
  const std::vector<TranslationEntry>& t = p.sound.Translations;
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].Word, "Quarle");
  EXPECT_EQ(t[0].Replacement, "kwarl");
  EXPECT_EQ(t[2].Word, "Smith, J");
  EXPECT_EQ(t[2].Replacement, "smith jay");
  EXPECT_EQ(t[3].Word, "last");  // an odd field count leaves the last word without a replacement
  EXPECT_EQ(t[3].Replacement, "");
}

TEST_F(SpeechTest, AShortOrMissingTableFileHoldsNothing) {
  ZqSoundSpeech::LoadTranslations(p);
  EXPECT_TRUE(std::filesystem::exists(folder.file(ZqSoundSpeech::kTranslationFileName)));  // made empty
  WriteTable("Abc,defgh");                                                                 // 9 bytes
  ZqSoundSpeech::LoadTranslations(p);
  EXPECT_TRUE(p.sound.Translations.empty());
  WriteTable("Abc,defghi");
  ZqSoundSpeech::LoadTranslations(p);
  EXPECT_EQ(p.sound.Translations.size(), 1u);
}

TEST_F(SpeechTest, TheTableHoldsAtMostItsLimit) {
  std::string bytes;
  for (int i = 0; i <= SoundState::kMaxTranslations; ++i) bytes += "w" + std::to_string(i) + ",r\r\n";
  WriteTable(bytes);
  ZqSoundSpeech::LoadTranslations(p);
  ASSERT_EQ(p.sound.Translations.size(), static_cast<std::size_t>(SoundState::kMaxTranslations));
  EXPECT_EQ(p.sound.Translations.back().Word, "w99999");
}

// The words are written as typed, without quotes or blanks around the comma; only a field that would
// not read back as one (a comma, a line break, a leading quote) is quoted, so the pairs after it keep.
TEST_F(SpeechTest, TheSavedTableReadsBackPairForPair) {
  Table({{"Quarle", "kwarl"},
         {"Smith, J", " smith jay "},
         {"O\"Neil", "oh neel"},
         {" \"Bird\" Man", "bird\nman"},
         {"Dos Santos", "dose santos"}});
  ASSERT_TRUE(ZqSoundSpeech::SaveTranslations(p));
  EXPECT_EQ(TableFile(),
            "Quarle,kwarl\r\n\"Smith, J\", smith jay \r\nO\"Neil,oh neel\r\n\" 'Bird' Man\",\"bird man\"\r\n"
            "Dos Santos,dose santos\r\n");
  p.sound.Translations.clear();
  ZqSoundSpeech::LoadTranslations(p);
  ASSERT_EQ(p.sound.Translations.size(), 5u);
  EXPECT_EQ(p.sound.Translations[1].Word, "Smith, J");
  EXPECT_EQ(p.sound.Translations[1].Replacement, "smith jay");
  EXPECT_EQ(p.sound.Translations[2].Word, "O\"Neil");
  EXPECT_EQ(p.sound.Translations[3].Word, " 'Bird' Man");
  EXPECT_EQ(p.sound.Translations[3].Replacement, "bird man");
  EXPECT_EQ(p.sound.Translations[4].Replacement, "dose santos");
}

TEST_F(SpeechTest, ATableThatCannotBeWrittenIsReported) {
  p.folders.SoundsFolder = folder.file("missing/");
  Table({{"A", "B"}});
  EXPECT_FALSE(ZqSoundSpeech::SaveTranslations(p));
}

// --- the voice ----------------------------------------------------------------------------------------

TEST_F(SpeechTest, TheNarratorSpeedGivesTheRate) {
  struct Case {
    int speed, rate;
  } cases[] = {{0, 1}, {4, 1}, {5, 0}, {10, 0}, {15, 0}, {16, -1}, {20, -1}};
  RecordingVoice voice;
  for (const Case& c : cases) {
    EXPECT_EQ(ZqSoundSpeech::NarratorRate(c.speed), c.rate) << c.speed;
    p.settings.QXsetup.NarratorSpeed = static_cast<std::uint8_t>(c.speed);
    std::string text = "hello";
    ZqSoundSpeech::SpeakText(p, voice, text);
    EXPECT_EQ(voice.spoken.back().rate, c.rate) << c.speed;
  }
}

TEST_F(SpeechTest, TheVoiceSpeaksTheRewrittenTextWithTheChosenVoiceVolumeAndFlags) {
  RecordingVoice voice;
  p.settings.QXsetup.NarratorVoice = 1;
  p.settings.QXsetup.NarratorVolume = 70;
  p.pbp.SpeechFlags = 2;
  std::string text = "  Smith Jr. scores";
  ZqSoundSpeech::SpeakText(p, voice, text);
  EXPECT_EQ(text, " Smith  scores");
  ASSERT_EQ(voice.spoken.size(), 1u);
  EXPECT_EQ(voice.spoken[0].text, " Smith  scores");
  EXPECT_EQ(voice.spoken[0].flags, 2);
  EXPECT_EQ(voice.spoken[0].voice, 1);
  EXPECT_EQ(voice.spoken[0].volume, 70);
  // A voice that is no longer installed gives the first one.
  p.settings.QXsetup.NarratorVoice = 5;
  ZqSoundSpeech::SpeakText(p, voice, text);
  EXPECT_EQ(voice.spoken.back().voice, 0);
}

TEST_F(SpeechTest, TheNarratorIsSilentDuringAGameWhenItMayNotSpeak) {
  RecordingVoice voice;
  GameState& g = p.session.game;
  struct Case {
    bool inGame;
    int narratorOn;
    StopPoint computer;
    bool spoken;
  } cases[] = {
      {false, 0, StopPoint::None, true},
      {true, 1, StopPoint::None, true},
      {true, 0, StopPoint::None, false},
      {true, 1, StopPoint::EndPeriod4, false},
  };
  for (const Case& c : cases) {
    voice.spoken.clear();
    p.session.flags.GameInProgress = c.inGame;
    p.settings.QXsetup.NarratorOn = static_cast<std::uint8_t>(c.narratorOn);
    g.ComputerPlaysUntil = c.computer;
    std::string text = "the 3rd";
    ZqSoundSpeech::SpeakText(p, voice, text);
    EXPECT_EQ(voice.spoken.size(), c.spoken ? 1u : 0u);
    EXPECT_EQ(text, c.spoken ? " the third" : "the 3rd");
  }
  // An empty text does not touch the voice.
  p.session.flags.GameInProgress = false;
  voice.selected = -1;
  std::string empty;
  ZqSoundSpeech::SpeakText(p, voice, empty);
  EXPECT_EQ(voice.selected, -1);
  EXPECT_TRUE(voice.spoken.empty());
}

TEST_F(SpeechTest, WithoutASpeechEngineNothingIsSpoken) {
  RecordingVoice voice;
  voice.voices.clear();
  std::string text = "the 1st";
  ZqSoundSpeech::SpeakText(p, voice, text);
  EXPECT_TRUE(voice.spoken.empty());
  EXPECT_EQ(voice.selected, -1);
}

}  // namespace
