// The players' name texts the narration keeps read as the record's fields read, and follow a changed
// record.
#include "narration/player_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "program/coach_draws.h"
#include "program/team_slot.h"

namespace {

FixedText<15> NameField(std::string_view bytes) {
  FixedText<15> f;
  std::memset(f.bytes, ' ', sizeof f.bytes);
  std::memcpy(f.bytes, bytes.data(), bytes.size());
  return f;
}

// Each name is read twice from one place, the second time from the kept texts, and then replaced by
// the next name of the table: every read gives the field's own trimmed() and rtrimmed() texts.
TEST(PlayerNames, ReadAsTheFieldsOwnTextsAndFollowTheRecord) {
  using namespace std::string_literals;
  const std::string cases[] = {"Smith"s,
                               "  Lee"s,
                               "O\0Neal"s,
                               "M\xfcller"s,
                               "Abdul-Jabbar"s,
                               "Wojciechowskiii"s,
                               std::string(15, '\0'),
                               ""s,
                               "Smith"s,
                               "Smitt"s};
  Program p;
  for (Side side : kSides) {
    for (const std::string& bytes : cases) {
      PlayerRecord& player = p.teamSlots.Player(side, 7);
      player.LastName = NameField(bytes);
      player.FirstName = NameField(" " + bytes.substr(0, 6));
      for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(narrate::LastName(p, side, 7), player.LastName.trimmed());
        EXPECT_EQ(narrate::LastNameR(p, side, 7), player.LastName.rtrimmed());
        EXPECT_EQ(narrate::FirstName(p, side, 7), player.FirstName.trimmed());
      }
    }
  }
  // The other places and side kept their own texts.
  p.teamSlots.Player(Side::Visitor, 8).LastName = NameField("Parish");
  EXPECT_EQ(narrate::LastName(p, Side::Visitor, 8), "Parish");
  EXPECT_EQ(narrate::LastName(p, Side::Home, 7), "Smitt");
  EXPECT_EQ(narrate::LastNameR(p, Side::Visitor, 7), "Smitt");
}

// The finders' name read from the kept texts is the record's for every record, with the tables of single
// names and cut surnames (a single name, else the surname without its trailing blanks completed), and
// follows the record when its names change.
TEST(PlayerNames, CorrectedNameFromTheKeptTextsIsTheRecordsOwn) {
  using namespace std::string_literals;
  struct Case {
    std::string first, last;
  };
  const Case cases[] = {
      {"Bill"s, "Russell"s},
      {"  Bill"s, "  Russell  "s},
      {"Kareem"s, "Abdul-Jabba"s},
      {"Nene"s, "Hilario"s},
      {"Nene "s, ""s},
      {"Ne\0ne"s, "Van\0Horn"s},
      {"Z\xE9"s, "Silva"s},
      {"Sean"s, "\xD3 N\xE9ill"s},
      {"Kareem"s, "Abdul-Jabbar"s},
      {""s, ""s},
  };
  for (bool singles : {true, false}) {
    Program p;
    if (singles) p.session.coach.SingleNames = {"Nene", "Zé"};
    p.session.coach.CutSurnames = {{"Abdul-Jabba", "Abdul-Jabbar"}, {"Ó Néill", "Ó Néilliú"}};
    for (Side side : kSides) {
      for (const Case& c : cases) {
        PlayerRecord& player = p.teamSlots.Player(side, 9);
        player.FirstName = NameField(c.first);
        player.LastName = NameField(c.last);
        std::string expected = coach::CompletedSurname(p, player.LastName.rtrimmed());
        for (const std::string& single : p.session.coach.SingleNames) {
          if (player.FirstName.trimmed() == single) expected = single;
        }
        for (int read = 0; read < 2; ++read)
          EXPECT_EQ(narrate::CorrectedName(p, side, 9), expected) << c.last;
      }
    }
  }
}

// A player outside the game sides' places (a team slot's other players) is read from his record too.
TEST(PlayerNames, OtherPlayersReadFromTheirRecords) {
  Program p;
  const auto kThirdSlot = static_cast<Side>(3);  // the team slot past the two sides
  p.teamSlots.Player(TeamSlot{3}, 4).LastName = NameField(" Bird ");
  p.teamSlots.Player(Side::Visitor, 4).LastName = NameField("McHale");
  EXPECT_EQ(narrate::LastName(p, kThirdSlot, 4), "Bird");
  EXPECT_EQ(narrate::LastNameR(p, kThirdSlot, 4), " Bird");
  EXPECT_EQ(narrate::LastName(p, Side::Visitor, 4), "McHale");
}

}  // namespace
