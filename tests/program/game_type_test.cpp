#include "program/game_type.h"

#include <gtest/gtest.h>

namespace {

TEST(GameTypeCodes, EachTypeIsStoredAsItsLetterAndReadBack) {
  const struct {
    GameType type;
    char code;
  } cases[] = {{GameType::None, ' '}, {GameType::League, 'L'}, {GameType::Exhibition, 'E'}};
  for (const auto& c : cases) {
    EXPECT_EQ(GameTypeCode(c.type), c.code);
    EXPECT_EQ(GameTypeFromCode(c.code), c.type) << c.code;
  }
}

TEST(GameTypeCodes, AnyOtherLetterNamesNoType) {
  for (char code : {'\0', 'l', 'e', 'X', 'C', '?'})
    EXPECT_EQ(GameTypeFromCode(code), GameType::None) << +code;
}

}  // namespace
