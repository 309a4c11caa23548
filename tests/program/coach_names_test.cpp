#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "program/coach_draws.h"

namespace {

// The finders' name: a single-name player's first name, else the trimmed surname completed from the
// cut-surname table. Fields are filled byte by byte, with zero bytes, inner blanks and non-ASCII text.
TEST(CorrectedNameTest, TrimmedSurnameCompletedOrTheSingleName) {
  Program p;
  p.session.coach.SingleNames = {"Nene", "Zé"};
  p.session.coach.CutSurnames = {{"Abdul-Jabba", "Abdul-Jabbar"}, {"Ó Néill", "Ó Néilliú"}};
  auto fill = [](FixedText<15>& field, const char* bytes, std::size_t n) {
    std::memset(field.bytes, ' ', 15);
    std::memcpy(field.bytes, bytes, n);
  };
  struct Case {
    const char* first;
    std::size_t firstLen;
    const char* last;
    std::size_t lastLen;
    const char* expected;
  };
  const Case cases[] = {
      {"Bill", 4, "Russell", 7, "Russell"},
      {"  Bill", 6, "  Russell  ", 11, "Russell"},
      {"Kareem", 6, "Abdul-Jabba", 11, "Abdul-Jabbar"},
      {"Nene", 4, "Hilario", 7, "Nene"},
      {"Nene ", 5, "", 0, "Nene"},
      {"Ne\0ne", 5, "Van\0Horn", 8, "Van Horn"},  // a zero byte reads as a blank
      {"\0\0Bob", 5, "\0\0Lee\0", 6, "Lee"},
      {"Z\xE9", 2, "Silva", 5, "Zé"},  // Windows-1252 bytes convert
      {"Sean", 4, "\xD3 N\xE9ill", 8, "Ó Néilliú"},
      {"Luc", 3, "Mbah a Moute", 12, "Mbah a Moute"},
      {"", 0, "", 0, ""},
  };
  for (const Case& c : cases) {
    PlayerRecord r{};
    fill(r.FirstName, c.first, c.firstLen);
    fill(r.LastName, c.last, c.lastLen);
    EXPECT_EQ(coach::CorrectedName(p, r), c.expected) << c.last;
    // The same as the surname's completion of the trimmed field, unless the first name is a single name.
    std::string expected = coach::CompletedSurname(p, r.LastName.trimmed());
    for (const std::string& single : p.session.coach.SingleNames) {
      if (r.FirstName.trimmed() == single) expected = single;
    }
    EXPECT_EQ(coach::CorrectedName(p, r), expected) << c.last;
  }
}

}  // namespace
