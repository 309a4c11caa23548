// The small and large player cards as draw steps on letter paper, measured by a printer whose every
// character is 90 twips wide and whose lines are 20 twips a point high.
#include "cards/print/card_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "cards/print/card_values.h"
#include "program/program.h"
#include "support/temp_folder.h"

namespace {

using ZQPrintPlayerCards::CardFont;
using ZQPrintPlayerCards::CardMetrics;
using ZQPrintPlayerCards::DrawStep;
using ZQPrintPlayerCards::PageOrientation;
using ZQPrintPlayerCards::PaperSize;
using Kind = ZQPrintPlayerCards::DrawStep::Kind;

class LetterPrinter : public CardMetrics {
 public:
  PaperSize Paper(PageOrientation o) const override {
    return o == PageOrientation::Landscape ? PaperSize{15840, 12240} : PaperSize{12240, 15840};
  }
  double TextWidth(const CardFont&, const std::string& text) const override { return 90.0 * text.size(); }
  double LineHeight(const CardFont& font) const override { return 20 * font.size; }
};

class CardLayoutsTest : public ::testing::Test {
 protected:
  CardLayoutsTest() {
    p.teamSlots.SlotIndex = Side::Home;
    p.teamSlots.CurrentTeam = 7;
    TeamRecord& team = p.league.Teams[7];
    team.City.set(" Springfield ");
    team.SeasonYear = 2020;
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    std::filesystem::create_directories(folder.file("photos"));
    p.folders.PhotoFolder = folder.file("photos") + "/";
  }
  // `count` roster rows, row r showing place r + 1, all selected.
  std::vector<bool> Roster(int count) {
    p.roster.RosterRowCount = static_cast<std::int16_t>(count);
    for (int r = 1; r <= count; ++r) {
      p.roster.RosterOrder[static_cast<std::size_t>(r)] = static_cast<std::int16_t>(r);
      PlayerRecord& player = p.teamSlots.Player(Side::Home, r);
      player.FirstName.set("First" + std::to_string(r));
      player.LastName.set("Last" + std::to_string(r));
    }
    return std::vector<bool>(static_cast<std::size_t>(count), true);
  }
  static std::vector<const DrawStep*> Texts(const std::vector<DrawStep>& steps, const std::string& text) {
    std::vector<const DrawStep*> found;
    for (const DrawStep& s : steps)
      if (s.kind == Kind::Text && s.text == text) found.push_back(&s);
    return found;
  }
  static const DrawStep& Only(const std::vector<DrawStep>& steps, const std::string& text) {
    static const DrawStep kNone{};
    const auto found = Texts(steps, text);
    EXPECT_EQ(found.size(), 1u) << text;
    return found.empty() ? kNone : *found[0];
  }
  // Where each job ends: the number of the cards (by their name steps) drawn before each end.
  static std::vector<int> CardsPerJob(const std::vector<DrawStep>& steps) {
    std::vector<int> jobs;
    int cards = 0;
    for (const DrawStep& s : steps) {
      if (s.kind == Kind::Text && s.text.rfind("First", 0) == 0) ++cards;
      if (s.kind == Kind::EndDocument) jobs.push_back(cards);
    }
    return jobs;
  }
  // The label and value texts of a card's table rows in Courier New, in order: "Age 31".
  static std::vector<std::string> Rows(const std::vector<DrawStep>& steps) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
      if (steps[i].kind == Kind::Text && steps[i].font.name == "COURIER NEW" && steps[i].font.bold)
        rows.push_back(steps[i].text + "|" + steps[i + 1].text);
    return rows;
  }

  testsupport::TempFolder folder;
  Program p;
  LetterPrinter letter;
};

TEST_F(CardLayoutsTest, SmallCardsStandTenToALandscapeLetterSheetEachSheetAJob) {
  const std::vector<bool> all = Roster(11);
  const std::vector<DrawStep> steps =
      ZQPrintPlayerCards::PrintCardsBusinessCards(p, Side::Home, 7, all, 0, letter);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front().kind, Kind::Orientation);
  EXPECT_EQ(steps.front().orientation, PageOrientation::Landscape);
  const double xs[] = {721, 3601, 6481, 9361, 12241};
  for (int k = 1; k <= 11; ++k) {
    const DrawStep& name = Only(steps, "First" + std::to_string(k) + " Last" + std::to_string(k));
    EXPECT_DOUBLE_EQ(name.x, xs[(k - 1) % 5]) << k;
    EXPECT_DOUBLE_EQ(name.y, k >= 6 && k <= 10 ? 6071 : 1031) << k;
    EXPECT_EQ(name.font, (CardFont{"Arial", 12, true, true, false}));
  }
  EXPECT_EQ(CardsPerJob(steps), (std::vector<int>{10, 11}));
  // A card is 2880 wide: a rule of 2880 / 90 - 3 characters; and 5040 high: the positions 800 above
  // its foot.
  const auto rules = Texts(steps, std::string(29, '_'));
  ASSERT_EQ(rules.size(), 22u);
  EXPECT_DOUBLE_EQ(rules[0]->y, 1031 + 85);
  EXPECT_DOUBLE_EQ(rules[1]->y, 1031 + 5040 - 650);
  EXPECT_DOUBLE_EQ(Texts(steps, "2020-21 Springfield")[0]->y, 1031 + 5040 - 475);
}

TEST_F(CardLayoutsTest, ASmallCardPrintsItsRatingsStatisticsPositionsAndSeason) {
  Roster(1);
  PlayerRecord& r = p.teamSlots.Player(Side::Home, 1);
  r.Age = 0;
  r.OffenseRating = 105;
  r.PassingRating = 11;
  r.ManDefense = 12;
  r.ForceTurnoverRating = 4;
  r.DefReboundRating = 10;
  r.OffReboundRating = 110;
  r.PrimaryPosition = 1;
  r.SecondaryPosition = 0;
  r.SpotPosition = 3;
  StatLine replay = r.Stats[2];
  replay.Games = 0;
  replay.Minutes = 12345;
  replay.FieldGoalsAttempted = 0;
  replay.FieldGoalsMade = 7;
  replay.ThreesAttempted = 8;
  replay.ThreesMade = 2;
  replay.FreeThrowsAttempted = 4;
  replay.FreeThrowsMade = 3;
  replay.Rebounds = 82;
  r.Stats[2] = replay;
  p.league.Teams[7].SeasonYear = 1999;

  const std::vector<DrawStep> steps =
      ZQPrintPlayerCards::PrintCardsBusinessCards(p, Side::Home, 7, {true}, 1, letter);
  EXPECT_EQ(Rows(steps),
            (std::vector<std::string>{
                "Off: |10",  "Pass: |10+", "Def-Man: |12", "Def-To: |4", "Reb-Def: |10", "Reb-Off: |10+",
                "  G |   0", "Min |2345",  " FG |   7",    "FG% |.000",  " F3 |   2",    "F3% |.250",
                " FT |   3", "FT% |.750",  "Reb |  82",    "Ast |   0",  " St |   0",    " Bk |   0",
                " To |   0", " Pf |   0",  "Pts |  19",    "Ave | 0.0"}));
  // Without an age the first rating takes its line, one Courier line below the card's top and 75 more;
  // the ratings stand 0.47 of the card's width right of its edge, the statistics at 0.48 of its height.
  EXPECT_DOUBLE_EQ(Only(steps, "Off: ").y, 1031 + 200 + 75);
  EXPECT_DOUBLE_EQ(Only(steps, "Off: ").x, 721 + 0.47 * 2880);
  EXPECT_DOUBLE_EQ(Only(steps, "  G ").y, 1031 + 0.48 * 5040);
  EXPECT_DOUBLE_EQ(Only(steps, "Reb ").y, 1031 + 0.48 * 5040);
  // Foot lines centred on a point 130 twips left of the card's middle.
  const DrawStep& positions = Only(steps, "PG SF");
  EXPECT_DOUBLE_EQ(positions.x, 721 - 130 + 1440 - 90 * 5 / 2.0);
  EXPECT_DOUBLE_EQ(positions.y, 1031 + 5040 - 800);
  Only(steps, "1999-00 Springfield");
}

TEST_F(CardLayoutsTest, LargeCardsFillFourQuartersOfAPortraitSheetEachSheetAJob) {
  const std::vector<bool> all = Roster(5);
  const std::vector<DrawStep> steps =
      ZQPrintPlayerCards::PrintCardsPostcard(p, Side::Home, 7, all, 0, letter);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front().orientation, PageOrientation::Portrait);
  const std::pair<double, double> corners[] = {{1, 1}, {6121, 1}, {1, 7921}, {6121, 7921}, {1, 1}};
  for (int k = 1; k <= 5; ++k) {
    const DrawStep& name = Only(steps, "First" + std::to_string(k) + " Last" + std::to_string(k));
    EXPECT_DOUBLE_EQ(name.x, corners[k - 1].first) << k;
    EXPECT_DOUBLE_EQ(name.y, corners[k - 1].second) << k;
  }
  EXPECT_EQ(CardsPerJob(steps), (std::vector<int>{4, 5}));
  // Each card: three rules of 6120 / 90 - 3 = 65 characters, under the name and around the caption.
  const auto rules = Texts(steps, std::string(65, '_'));
  ASSERT_EQ(rules.size(), 15u);
  EXPECT_DOUBLE_EQ(rules[0]->y, 1 + 290);
  EXPECT_DOUBLE_EQ(rules[1]->y, 1 + 5920);
  EXPECT_DOUBLE_EQ(rules[2]->y, 1 + 6520);
}

TEST_F(CardLayoutsTest, ALargeCardsBodyStandsWhereTheCardsGeometryPutsIt) {
  Roster(2);
  PlayerRecord& r = p.teamSlots.Player(Side::Home, 2);
  r.Age = 27;
  r.OffenseRating = 109;
  r.PassingRating = 10;
  r.DefReboundRating = 11;
  r.OffReboundRating = 10;
  r.DurabilityRating = 14;
  r.PrimaryPosition = 5;
  StatLine real = r.Stats[1];
  real.Games = 82;
  real.FieldGoalsMade = 300;
  real.FieldGoalsAttempted = 300;
  real.ThreesMade = 100;
  real.FreeThrowsMade = 150;
  r.Stats[1] = real;

  const std::vector<DrawStep> steps =
      ZQPrintPlayerCards::PrintCardsPostcard(p, Side::Home, 7, {false, true}, 0, letter);
  EXPECT_EQ(CardsPerJob(steps), (std::vector<int>{1}));
  const std::vector<std::string> rows = Rows(steps);
  ASSERT_EQ(rows.size(), 34u);
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 7),
            (std::vector<std::string>{"Age |27", "Offense: |10", "Off-Inside: |0", "Off-Outside: |0",
                                      "Off-Drive: |0", "Fastbreak: |0", "Passing: |10"}));
  EXPECT_EQ(rows[9], "Reb-Defense: |10+");
  EXPECT_EQ(rows[10], "Reb-Offense: |10");
  EXPECT_EQ(rows[11], "Durability: |14");
  EXPECT_EQ(rows[13], "  G |  82");
  EXPECT_EQ(rows[17], "FG% |1.000");
  EXPECT_EQ(rows[32], "Pts | 850");
  EXPECT_EQ(rows[33], "Ave |10.4");
  // The age 4420 and the ratings 2120 right of the card's edge, both 542 below its top; the statistics
  // 3485 below it at 612 and 2876 across; the caption 6195 below, centred on the card.
  EXPECT_DOUBLE_EQ(Only(steps, "Age ").x, 1 + 4420);
  EXPECT_DOUBLE_EQ(Only(steps, "Age ").y, 1 + 542);
  EXPECT_DOUBLE_EQ(Only(steps, "Offense: ").x, 1 + 2120);
  EXPECT_DOUBLE_EQ(Only(steps, "Offense: ").y, 1 + 542);
  EXPECT_DOUBLE_EQ(Only(steps, "  G ").y, 1 + 0.44 * 7920);
  EXPECT_DOUBLE_EQ(Only(steps, "  G ").x, 1 + 612);
  EXPECT_DOUBLE_EQ(Only(steps, "Reb ").x, 1 + 0.47 * 6120);
  const DrawStep& caption = Only(steps, "2020 Springfield");
  EXPECT_DOUBLE_EQ(caption.x, 1 + 3060 - 90 * 16 / 2.0);
  EXPECT_DOUBLE_EQ(caption.y, 1 + 6195);
  EXPECT_EQ(caption.font, (CardFont{"ARIAL", 18, true, true, false}));
  // The position ends 400 twips before the card's right edge.
  EXPECT_DOUBLE_EQ(Only(steps, "C").x, 1 + 6120 - 90 - 400);
}

TEST_F(CardLayoutsTest, OnlyAnExistingPhotoOfMoreThanFiftyBytesInThePhotoFolderIsDrawn) {
  const auto write = [&](const std::string& name, std::size_t bytes) {
    std::ofstream(folder.file(name), std::ios::binary) << std::string(bytes, 'x');
  };
  write("photos/Big.jpg", 51);
  write("photos/small.jpg", 50);
  write("outside.jpg", 500);
  const auto before = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.file("photos")))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> listed = before();
  const struct {
    const char* stored;
    bool drawn;
  } cases[] = {{"big.JPG", true}, {"small.jpg", false},      {"missing.jpg", false},
               {"", false},       {"../outside.jpg", false}, {"photos", false}};
  for (const auto& c : cases) {
    Roster(1);
    p.teamSlots.Player(Side::Home, 1).PhotoFile.set(c.stored);
    for (const auto& layout :
         {ZQPrintPlayerCards::PrintCardsBusinessCards, ZQPrintPlayerCards::PrintCardsPostcard}) {
      int emblems = 0, photos = 0;
      std::string path;
      for (const DrawStep& s : layout(p, Side::Home, 7, {true}, 0, letter)) {
        if (s.kind != Kind::Picture) continue;
        (s.picture == ZQPrintPlayerCards::CardPicture::Emblem ? emblems : photos)++;
        if (s.picture == ZQPrintPlayerCards::CardPicture::Photo) path = s.path;
      }
      EXPECT_EQ(emblems, 1) << c.stored;
      EXPECT_EQ(photos, c.drawn ? 1 : 0) << c.stored;
      if (c.drawn) {
        EXPECT_EQ(path, folder.file("photos/Big.jpg"));
      }
    }
  }
  EXPECT_EQ(before(), listed);
}

TEST_F(CardLayoutsTest, NothingSelectedDrawsNothing) {
  const std::vector<bool> none(3, false);
  Roster(3);
  EXPECT_TRUE(ZQPrintPlayerCards::PrintCardsBusinessCards(p, Side::Home, 7, none, 0, letter).empty());
  EXPECT_TRUE(ZQPrintPlayerCards::PrintCardsPostcard(p, Side::Home, 7, none, 0, letter).empty());
}

TEST(CardValuesTest, ValuesPrintRightAlignedRatiosWithoutALeadingZeroAndCappedRatings) {
  using namespace ZQPrintPlayerCards;
  const std::pair<std::string, std::string> cases[] = {
      {CountText(7), "   7"},       {CountText(82), "  82"},       {CountText(12345), "2345"},
      {CountText(-3), "  -3"},      {RatioText(0, 0), ".000"},     {RatioText(4561, 10000), ".456"},
      {RatioText(5, 5), "1.000"},   {AverageText(85, 10), " 8.5"}, {AverageText(213, 10), "21.3"},
      {AverageText(10, 0), " 0.0"}, {RatingText(10, true), "10"},  {RatingText(11, true), "10+"},
      {RatingText(12, false), "12"}};
  for (const auto& [printed, expected] : cases) EXPECT_EQ(printed, expected);
}

}  // namespace
