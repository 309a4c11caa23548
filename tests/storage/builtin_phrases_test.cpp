#include "storage/builtin_phrases.h"

#include <gtest/gtest.h>

#include <string>

#include "program/phrase_state.h"

namespace {

PhraseState Filled() {
  PhraseState ph;
  ZQLOAD::FillOrdinalWords(ph);
  ZQLOAD::FillPassPhrases(ph);
  ZQLOAD::FillMissPhrases(ph);
  ZQLOAD::FillDefaultPhrases(ph);
  ZQLOAD::FillMonthNames(ph);
  return ph;
}

}  // namespace

TEST(BuiltinPhrases, OrdinalWords) {
  PhraseState ph = Filled();
  const std::pair<int, const char*> cases[] = {
      {0, ""},      {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {10, "10th"}, {11, "11th"},
      {12, "12th"}, {13, "13th"}, {14, "14th"}, {20, "20th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"},
      {24, "24th"}, {31, "31st"}, {91, "91st"}, {92, "92nd"}, {93, "93rd"}, {99, "99th"}};
  for (const auto& [n, word] : cases) EXPECT_EQ(ph.OrdinalWords[n], word) << n;
}

TEST(BuiltinPhrases, WordTables) {
  PhraseState ph = Filled();
  EXPECT_EQ(ph.MissPhrases[0], "");
  EXPECT_EQ(ph.MissPhrases[1], "he missed it");
  EXPECT_EQ(ph.MissPhrases[4], "can't get it to fall");
  EXPECT_EQ(ph.MissPhrases[6], "missed it");
  EXPECT_EQ(ph.MissPhrases[7], "no good");
  EXPECT_EQ(ph.MissPhrases[20], "no good");

  EXPECT_EQ(ph.PassPhrases[0], "");
  for (int i : {1, 15, 18}) EXPECT_EQ(ph.PassPhrases[i], "passes to") << i;
  EXPECT_EQ(ph.PassPhrases[6], "quickly gets it over to");
  EXPECT_EQ(ph.PassPhrases[19], "lobs a soft pass to");
  EXPECT_EQ(ph.PassPhrases[20], "zips it to");

  EXPECT_EQ(ph.MonthNames[0], "");
  EXPECT_EQ(ph.MonthNames[1], "September");
  EXPECT_EQ(ph.MonthNames[4], "December");
  EXPECT_EQ(ph.MonthNames[5], "January");
  EXPECT_EQ(ph.MonthNames[12], "August");
}

TEST(BuiltinPhrases, DefaultPhrasesBySlot) {
  PhraseState ph;
  ph.DefaultPhrases[270] = "left over";
  ZQLOAD::FillDefaultPhrases(ph);
  EXPECT_EQ(ph.DefaultPhrases[0], "");
  for (int s = 254; s <= 300; ++s) EXPECT_EQ(ph.DefaultPhrases[s], "") << s;
  for (int s = 1; s <= 253; ++s) {
    EXPECT_FALSE(ph.DefaultPhrases[s].empty()) << s;
    EXPECT_LE(ph.DefaultPhrases[s].size(), 39u) << s;
  }
  const std::pair<int, const char*> cases[] = {{1, "passes to"},
                                               {20, "in the paint"},
                                               {35, "drives to the basket"},
                                               {40, "drives to the basket"},
                                               {98, "Game Over"},
                                               {101, "that was a ticky-tack foul"},
                                               {130, "they're looking pretty sloppy out there"},
                                               {147, "didn't like that call"},
                                               {190, "pulls up for three"},
                                               {208, "rebound right to"},
                                               {221, "chance for a four point play!"},
                                               {253, "for the win"}};
  for (const auto& [s, phrase] : cases) EXPECT_EQ(ph.DefaultPhrases[s], phrase) << s;
}
