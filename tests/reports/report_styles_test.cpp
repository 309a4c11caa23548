#include "reports/report_styles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using reports::LineStyle;

// The viewer's lines carry 160 trailing blanks.
std::string Loaded(const std::string& line) { return line + std::string(160, ' '); }

TEST(ViewerLineStyle, HeadingsByReportKey) {
  const struct {
    const char* key;
    int i;
    const char* line;
    bool heading;
  } cases[] = {
      {"STANDINGS", 1, "", true},  // line 1 of any report
      {"DATABASE", 2, "Name  Avg", false},
      {"PLAYERREPORT", 5, "Season        Avg", true},
      {"PLAYERREPORT", 5, "Avg 12.5", false},
      {"PLAYERREPORT", 5, "   PER", true},
      {"SCORINGBYQUARTER", 4, "   Total  25  30  22  19", true},
      {"SCORINGBYQUARTER", 4, "Team    1   2   Tot", true},
      {"TEAMREPORT", 3, "Kick Return", true},
      {"TEAMREPORT", 3, "Sport", true},
      {"TEAMREPORT", 3, "Points Ave", false},
      {"TEAMREPORT", 3, "Points  Ave", true},
      {"TEAMREPORT-ALL", 3, "  Totals 10", true},
      {"BOX", 6, "  TOTALS        240", true},
      {"BOX", 6, " TOTALS        240", false},
      {"BOX", 6, " Shooting  .456", true},
      {"BOX", 6, "Shooting  .456", false},
      {"BOXSCORE", 6, "Player   +/-", true},
      {"BOXSCORE", 6, "   Bench Scoring   ", true},
      {"STANDINGS", 3, "Atlantic  W  L  Pct", true},
      {"STANDINGS", 3, "W  L", true},
      {"STANDINGS", 3, "Atlantic  W  X  Pct", false},
      {"STANDINGS", 3, "Boston     Neutral", true},
      {"QUICKLEAGUEREPORT", 3, "Central   W  L  Pct", true},
      {"QUICKLEAGUEREPORT", 3, "League Leaders", true},
      {"RECORDS", 3, "Most points (season)", true},
      {"RECORDS", 3, "Most steals in a quarter  ", true},
      {"RECORDS", 3, "Most steals", false},
      {"FINEPRINT", 3, "----- notes", true},
      {"FINEPRINT", 3, "  ----- notes", false},
      {"SCOUT", 3, "Offense: motion", true},
      {"SCOUT", 3, " Offense: motion", false},
      {"GAMEPLAN", 3, "  Rotation", true},
      {"REALVSREPLAY", 3, "  Replay Avg  ", true},
      {"SHOTCHART", 3, "Half court Fastbreak", true},
      {"POWER", 3, "Rank  Team  Diff", false},
      {".BOXSCORE", 3, "  TOTALS", false},
      {"BOXSCORE--xxx", 3, "  TOTALS", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(reports::ViewerLineStyle(c.key, c.i, Loaded(c.line)).emphasised, c.heading)
        << c.key << " line " << c.i << " \"" << c.line << "\"";
}

TEST(ViewerLineStyle, EveryFifthLineOfListReportsIsUnderlinedWhenItBeginsWithAName) {
  const struct {
    const char* key;
    int i;
    const char* line;
    bool underlined;
  } cases[] = {
      {"POWER", 10, "Boston     12", true},
      {"POWER", 10, "  12  Boston", false},
      {"POWER", 10, "", false},
      {"POWER", 12, "Boston", false},
      {"LEADERS", 5, "Smith  30.1", true},
      {"DATABASE", 15, "-Jones", true},
      {"DATABASE", 15, "0 Jones", true},  // a number of 0 reads as no number
      {"STANDINGS", 10, "Boston", false},
  };
  for (const auto& c : cases) {
    const LineStyle style = reports::ViewerLineStyle(c.key, c.i, Loaded(c.line));
    EXPECT_EQ(style.underlined, c.underlined) << c.key << " line " << c.i << " \"" << c.line << "\"";
    if (c.i > 1) {
      EXPECT_FALSE(style.emphasised) << c.key << " line " << c.i;
    }
  }
}

TEST(PrintLineStyle, BoldAndUnderlineByReportKey) {
  const LineStyle plain{false, false}, bold{true, false}, both{true, true};
  const struct {
    const char* key;
    int i;
    const char* line;
    LineStyle style;
  } cases[] = {
      {"STANDINGS", 3, "Atlantic   Neutral", both},
      {"STANDINGS", 1, "Standings 2025", plain},
      {"STANDINGS", 3, "Atlantic  W  L  Pct", plain},
      {"RECORDS", 1, "Record Book", bold},
      {"RECORDS", 4, "Most points (Season)", bold},
      {"LEADERS", 1, "Leaders", bold},
      {"DATABASE", 1, "Players", both},
      {"DATABASE", 2, "Players", plain},
      {"BOX", 5, "Player   Pts", both},
      {"BOX", 5, "  TOTALS  100", bold},
      {"BOX", 5, " Shooting .450", bold},
      {"SHOTCHART", 5, "Fastbreak", bold},
      {"TEAMREPORT", 5, "   Totals  50", both},
      {"PLAYERREPORT", 5, "Advanced PER", plain},
      {"QUICKLEAGUEREPORT", 5, "Central   W  L  Pct", both},
      {"POWER", 1, "Power", plain},
  };
  for (const auto& c : cases)
    EXPECT_EQ(reports::PrintLineStyle(c.key, c.i, Loaded(c.line)), c.style)
        << c.key << " \"" << c.line << "\"";
}

TEST(PrintFontSize, SeventyCharactersPrintAtNineAndSeventyOneAtEight) {
  EXPECT_EQ(reports::PrintFontSize({"short", std::string(70, 'x') + "     "}), 9);
  EXPECT_EQ(reports::PrintFontSize({"short", std::string(71, 'x')}), 8);
  EXPECT_EQ(reports::PrintFontSize({std::string(35, 'x') + std::string(35, ' ') + "\xc3\xa9"}), 8);
  EXPECT_EQ(reports::PrintFontSize({std::string(69, 'x') + "\xc3\xa9"}), 9);  // one character, two bytes
}

}  // namespace
