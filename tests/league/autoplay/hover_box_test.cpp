#include "league/autoplay/hover_box.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "base/numtext.h"
#include "base/record_file.h"
#include "league/autoplay/day_display_league.h"
#include "storage/records/box_record.h"

namespace {

using ZQAUTOPLAY::HoverBoxView;

// A text box score line of 85 characters with pieces put at 1-based columns.
struct BoxLine {
  std::string text = std::string(85, ' ');
  BoxLine& put(const std::string& s, int column) {
    text.replace(static_cast<std::size_t>(column - 1), s.size(), s);
    return *this;
  }
};

BoxLine HeaderLine() { return BoxLine{}.put("Min     FG", 17).put("Reb", 40).put("Ast", 46).put("Pts", 50); }
BoxLine PlayerLine(const std::string& name, const std::string& rebounds, int minutes = 30, int assists = 4,
                   int points = 12) {
  return BoxLine{}
      .put(name, 1)
      .put(numtext::RightField(std::to_string(minutes), 5), 16)
      .put(numtext::RightField(rebounds, 5), 39)
      .put(numtext::RightField(std::to_string(assists), 3), 46)
      .put(numtext::RightField(std::to_string(points), 3), 50);
}

class HoverBoxTest : public day_display_league::DayDisplayLeagueTest {
 protected:
  HoverBoxTest() {
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    addTeam(1, "Rivertown", "RIV").HomeForeColor = 111;
    team(1).HomeBackColor = 222;
    addTeam(2, "Hillside", "HIL");
    g = addGame(11, 3, 1, 2);
    play(g, 102, 99, " 13-5  ", "  3-10 ");
    game(g).BoxFile = "BOX1.BOX";
  }
  // Writes the box record with `lines` as its text lines 1.. and gives the hover box.
  HoverBoxView hover(const std::vector<BoxLine>& lines) {
    auto box = std::make_unique<BoxScoreFront>();
    for (int l = 1; l <= 65; ++l) box->TextLines[l] = "";
    for (std::size_t i = 0; i < lines.size(); ++i) box->TextLines[static_cast<int>(i + 1)] = lines[i].text;
    base::RecordFile(root.file("BOX1.BOX"), kBoxRecordLength).writeRecord(1, *box);
    return ZQAUTOPLAY::MouseBoxDisplay(p, g);
  }
  // A box with the visitor's header on line 1 and `visitors` players, TOTAL, and the home header on line 12.
  std::vector<BoxLine> twoSections(int visitors, int homes) {
    std::vector<BoxLine> lines{HeaderLine()};
    for (int i = 1; i <= visitors; ++i) lines.push_back(PlayerLine("Visitor " + std::to_string(i), "5"));
    lines.push_back(BoxLine{}.put("TOTALS", 1));
    while (lines.size() < 11) lines.push_back(BoxLine{});
    lines.push_back(HeaderLine());
    for (int i = 1; i <= homes; ++i) lines.push_back(PlayerLine("Home " + std::to_string(i), "3"));
    lines.push_back(BoxLine{}.put("TOTALS", 1));
    return lines;
  }
  int g = 0;
};

TEST_F(HoverBoxTest, TheBoxShowsBothTeamsAndTheirPlayersFromTheTextBoxScore) {
  const HoverBoxView v = hover(twoSections(8, 6));
  EXPECT_TRUE(v.Shown);
  EXPECT_EQ(v.Visitor.NameText, "Rivertown  102");
  EXPECT_EQ(v.Visitor.RecordText, "13-5");
  EXPECT_EQ(v.Visitor.BackColor, 111);
  EXPECT_EQ(v.Visitor.ForeColor, 222);
  EXPECT_EQ(v.Home.NameText, "Hillside  99");
  ASSERT_EQ(v.Lines.size(), 1u + 8 + 1 + 6);
  EXPECT_TRUE(v.Lines[0].Header);
  EXPECT_EQ(v.Lines[0].Text, "   Rivertown        Min  Reb Ast Pts");
  EXPECT_EQ(v.Lines[0].BackColor, 111);
  EXPECT_EQ(v.Lines[1].Text, "PGVisitor 1          30    5   4  12");
  EXPECT_EQ(v.Lines[5].Text, " CVisitor 5          30    5   4  12");
  EXPECT_EQ(v.Lines[6].Text, " Visitor 6           30    5   4  12");
  for (const auto& line : v.Lines) EXPECT_EQ(line.Text.size(), 36u) << line.Text;
  EXPECT_EQ(v.Lines[9].Text, "   Hillside         Min  Reb Ast Pts");
  EXPECT_EQ(v.Lines[10].Text, "PGHome 1             30    3   4  12");
  EXPECT_EQ(p.dayDisplay.HoverGame, g);
}

TEST_F(HoverBoxTest, ASectionShowsTwelvePlayersAtMost) {
  std::vector<BoxLine> lines{HeaderLine()};
  for (int i = 1; i <= 14; ++i) lines.push_back(PlayerLine("P" + std::to_string(i), "1"));
  const HoverBoxView v = hover(lines);
  EXPECT_EQ(v.Lines.size(), 13u);  // the header and 12 players; no home header follows
}

TEST_F(HoverBoxTest, TheReboundFigureIsTheLastTwoCharactersWithoutTheirSign) {
  struct Case {
    const char* field;
    const char* shown;
  };
  for (const Case& c : {Case{"2-7", "  7"}, Case{"11", " 11"}, Case{"9", "  9"}}) {
    const HoverBoxView v = hover({HeaderLine(), PlayerLine("P", c.field)});
    ASSERT_EQ(v.Lines.size(), 2u);
    EXPECT_EQ(v.Lines[1].Text.substr(25, 3), c.shown) << c.field;
  }
}

TEST_F(HoverBoxTest, WithoutAVisitorHeaderTheBoxIsNotShown) {
  const HoverBoxView v = hover({PlayerLine("P", "1")});
  EXPECT_FALSE(v.Shown);
  EXPECT_TRUE(v.Lines.empty());
  EXPECT_EQ(v.Visitor.NameText, "Rivertown  102");
  // A header line without one of its captions is no header.
  EXPECT_FALSE(
      hover({BoxLine{}.put("Min     FG", 17).put("Reb", 40).put("Ast", 46), PlayerLine("P", "1")}).Shown);
  // A missing box file, or a box name that is not one file of the league folder, shows no box.
  game(g).BoxFile = "NOBOX.BOX";
  EXPECT_FALSE(ZQAUTOPLAY::MouseBoxDisplay(p, g).Shown);
  game(g).BoxFile = "../BOX1.BOX";
  EXPECT_FALSE(ZQAUTOPLAY::MouseBoxDisplay(p, g).Shown);
}

TEST_F(HoverBoxTest, AVisitorSectionWithoutPlayersIsNotShownAgainAsTheHomeSide) {
  const HoverBoxView v = hover({HeaderLine(), BoxLine{}.put("TOTALS", 1)});
  EXPECT_EQ(v.Lines.size(), 1u);
}

TEST_F(HoverBoxTest, HiddenScoresHideTheBox) {
  p.league.LeagueRules.ScoreTicker = 1;
  const HoverBoxView v = hover(twoSections(5, 5));
  EXPECT_TRUE(v.Hidden);
  EXPECT_FALSE(v.Shown);
}

TEST_F(HoverBoxTest, ALogoShowsFromAPictureOfFiftyBytesWithANameOfSevenCharacters) {
  auto write = [this](const std::string& name, std::size_t bytes) {
    std::ofstream(root.file(name), std::ios::binary) << std::string(bytes, 'x');
  };
  write("ab.jpg", 100);
  write("abc.jpg", 100);
  write("abcd.jpg", 49);
  write("logo.wmf", 50);
  write("logoxjpeg", 100);
  struct Case {
    const char* name;
    bool shown;
  };
  for (const Case& c : {Case{"ab.jpg", false}, Case{"abc.jpg", true}, Case{"abcd.jpg", false},
                        Case{"logo.wmf", true}, Case{"logoxjpeg", false}}) {
    team(1).LogoFile = c.name;
    EXPECT_EQ(!ZQAUTOPLAY::HoverLogo(p, 1).empty(), c.shown) << c.name;
  }
}

}  // namespace
