#include "cards/photos/player_photos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "program/program.h"
#include "support/temp_folder.h"

namespace {

class PlayerPhotosTest : public ::testing::Test {
 protected:
  PlayerPhotosTest() {
    std::filesystem::create_directories(folder.file("photos"));
    p.folders.PhotoFolder = folder.file("photos") + "/";
    Player(RosterPlace{3}, "John", "Smith", 1995);
  }
  PlayerRecord& Player(RosterPlace place, const char* first, const char* last, int year) {
    PlayerRecord& r = p.teamSlots.Player(Side::Visitor, place);
    r.FirstName.set(first);
    r.LastName.set(last);
    r.BaseYear = static_cast<std::int16_t>(year);
    r.TeamNumber = 4;
    return r;
  }
  void Photo(const std::string& name, std::size_t bytes) {
    std::ofstream(folder.file("photos/" + name)) << std::string(bytes, 'x');
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }

  testsupport::TempFolder folder;
  Program p;
};

TEST_F(PlayerPhotosTest, FilesHoldingBothNamesComeFirstThenThoseWithTheLastName) {
  const PlayerRecord& r = p.teamSlots.Player(Side::Visitor, 3);
  for (const auto& [file, level] : {std::pair{"Smith_John.jpg", 1},
                                    {"john smith 1990.jpg", 1},
                                    {"JOHNSMITH.BMP", 1},
                                    {"Smith.jpg", 2},
                                    {"Blacksmith.jpg", 2},
                                    {"John.jpg", 0}})
    EXPECT_EQ(ZQPHOTOS::MatchLevel(file, r), level) << file;
  const std::vector<std::string> files = {"Smith.jpg", "John.jpg", "Smith_John.jpg"};
  EXPECT_EQ(ZQPHOTOS::SuggestedPhotos(files, r), (std::vector<std::string>{"Smith_John.jpg", "Smith.jpg"}));
}

TEST_F(PlayerPhotosTest, ThePhotoListsTakeAThirdEach) {
  EXPECT_EQ(ZQPHOTOS::PhotoListOf(1, 4), 1);
  EXPECT_EQ(ZQPHOTOS::PhotoListOf(2, 4), 2);
  EXPECT_EQ(ZQPHOTOS::PhotoListOf(3, 4), 3);
  EXPECT_EQ(ZQPHOTOS::PhotoListOf(4, 4), 3);
}

TEST_F(PlayerPhotosTest, PlayersAreListedByLastNameCapitalsFirst) {
  Player(RosterPlace{5}, "Al", "smith", 2000);
  Player(RosterPlace{7}, "Bo", "Adams", 2000);
  p.teamSlots.Player(Side::Visitor, 9).TeamNumber = 8;  // another team's
  EXPECT_EQ(ZQPHOTOS::PlayerRows(p, Side::Visitor, 4), (std::vector<int>{7, 3, 5}));
  EXPECT_EQ(ZQPHOTOS::PlayerListEntry(p.teamSlots.Player(Side::Visitor, 7)), "Adams,Bo");
}

TEST_F(PlayerPhotosTest, NicknamesAreQuotedAndUniformsStoredInTheirShortestForm) {
  EXPECT_EQ(ZQPHOTOS::NicknameToStore(""), "''");
  EXPECT_EQ(ZQPHOTOS::NicknameToStore(" 'Magic "), "'Magic'");
  EXPECT_EQ(ZQPHOTOS::NicknameToStore("Magic'"), "'Magic'");
  EXPECT_EQ(ZQPHOTOS::NicknameToStore("'Magic'"), "'Magic'");
  ZQPHOTOS::SetNickname(p, Side::Visitor, 3, "Doc");
  EXPECT_EQ(p.teamSlots.PlayerNicknames[Side::Visitor][3], "'Doc'");
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).Nickname.trimmed(), "'Doc'");
  for (const auto& [typed, stored] : {std::pair{"07", "7 "}, {"00", "0 "}, {"x", "0 "}, {"", "  "}}) {
    ZQPHOTOS::SetUniform(p, Side::Visitor, 3, typed);
    EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).UniformNumber.str(), stored) << typed;
  }
}

TEST_F(PlayerPhotosTest, PhotoCommandsOfTheWholeTeamAskFirst) {
  EXPECT_FALSE(ZQPHOTOS::UsePhoto(p, Side::Visitor, 3, ""));
  EXPECT_EQ(prompts().Messages().back(), "No Photo Selected!");
  prompts().yesNo = {false, true};
  EXPECT_FALSE(ZQPHOTOS::DeleteAllPhotos(p, Side::Visitor));
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).PhotoFile.trimmed(), "");
  EXPECT_TRUE(ZQPHOTOS::DeleteAllPhotos(p, Side::Visitor));
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 30).PhotoFile.trimmed(), "Blank.jpg");
  ZQPHOTOS::DeletePhoto(p, Side::Visitor, 3);
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).PhotoFile.trimmed(), "");
}

TEST_F(PlayerPhotosTest, DefaultPhotoNamesFollowTheChosenFormat) {
  ZQPHOTOS::DefaultNames d;
  EXPECT_FALSE(ZQPHOTOS::DefaultPhotoCommand(p, Side::Visitor, d));
  EXPECT_EQ(prompts().Messages().back(), "You must select a photo format!");
  d.FirstLast = d.LastFirst = true;
  EXPECT_FALSE(ZQPHOTOS::DefaultPhotoCommand(p, Side::Visitor, d));
  EXPECT_EQ(prompts().Messages().back(), "You may select only one photo format!");
  d.FirstLast = false;
  d.YearPrefix = true;
  prompts().yesNo = {true};
  EXPECT_TRUE(ZQPHOTOS::DefaultPhotoCommand(p, Side::Visitor, d));
  EXPECT_EQ(prompts().shown.at(2).text, "Assign photo names in the format: 1957-Smith_John.jpg?");
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).PhotoFile.trimmed(), "1995-Smith_John.jpg");
  EXPECT_EQ(prompts().Messages().back(), "Player Photos Have Been Reset!");

  ZQPHOTOS::DefaultNames both;
  both.ComaFirstLast = both.YearPrefix = both.YearSuffix = true;
  EXPECT_EQ(ZQPHOTOS::DefaultPhotoName(both, "John", "Smith", 1957), "1957-John,Smith-1957.jpg");
  both.CustomSuffix = "_x";
  EXPECT_EQ(ZQPHOTOS::DefaultPhotoName(both, "John", "Smith", 1957), "John,Smith_x.jpg");
  // The name part is cut to 25 characters before "." and the type: a long name loses its type, one of
  // 22 characters keeps "." and two letters of it.
  ZQPHOTOS::DefaultNames first;
  first.FirstLast = true;
  EXPECT_EQ(ZQPHOTOS::DefaultPhotoName(first, "Christopher", "Montgomery-Smith", 2000),
            "Christopher_Montgomery-Sm");
  EXPECT_EQ(ZQPHOTOS::DefaultPhotoName(first, "Abcdefghij", "Klmnopqrstu", 2000),
            "Abcdefghij_Klmnopqrstu.jp");
}

TEST_F(PlayerPhotosTest, AnAssignedPhotoIsAPictureOfMoreThanAHundredBytes) {
  Photo("a100.jpg", 100);
  Photo("a101.jpg", 101);
  Photo("b.jpeg", 300);
  Photo("c.png", 300);
  std::vector<std::string> listed = ZqPlayerPhotoAssignment::PhotoFiles(p.folders.PhotoFolder);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"a100.jpg", "a101.jpg", "b.jpeg"}));

  ZqPlayerPhotoAssignment::Window w;
  const auto captions = ZqPlayerPhotoAssignment::Activate(p, Side::Visitor, 3, w);
  EXPECT_EQ(captions.Caption, "Assign Photo For John Smith");
  EXPECT_EQ(captions.Internet, "Find John Smith Photos Online");
  EXPECT_FALSE(ZqPlayerPhotoAssignment::Assign(p, Side::Visitor, 3, w));
  EXPECT_EQ(prompts().Messages().back(), "Can't assign a blank image!");

  EXPECT_EQ(ZqPlayerPhotoAssignment::FileClick(p.folders.PhotoFolder, "a100.jpg", w), "");
  EXPECT_FALSE(ZqPlayerPhotoAssignment::Assign(p, Side::Visitor, 3, w));
  EXPECT_EQ(ZqPlayerPhotoAssignment::FileClick(p.folders.PhotoFolder, "../photos/a101.jpg", w), "");
  EXPECT_NE(ZqPlayerPhotoAssignment::FileClick(p.folders.PhotoFolder, "a101.jpg", w), "");
  EXPECT_TRUE(ZqPlayerPhotoAssignment::Assign(p, Side::Visitor, 3, w));
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).PhotoFile.trimmed(), "a101.jpg");
  ZqPlayerPhotoAssignment::Delete(p, Side::Visitor, 3);
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).PhotoFile.trimmed(), "Blank.jpg");
}

TEST_F(PlayerPhotosTest, ThePictureSearchIsAnEncodedHttpsAddress) {
  const std::string address = ZqPlayerPhotoAssignment::InternetAddress(p, Side::Visitor, 3);
  EXPECT_EQ(address.rfind("https://", 0), 0u);
  EXPECT_NE(address.find("?q=%20John%20Smith%20Ruduvadodu%20Images"), std::string::npos);
  EXPECT_NE(ZqPlayerPhotoAssignment::InternetAddress(p, Side::Visitor, 31)
                .find("?q=%20%20%20Ruduvadodu%20Images%20"),
            std::string::npos);
}

TEST_F(PlayerPhotosTest, TheOriginalTeamIsStoredAsTypedAndPadded) {
  EXPECT_EQ(ZqChangeOriginalTeamForm::Caption(p, Side::Visitor, 3), "Change Original Team For John Smith");
  ZqChangeOriginalTeamForm::Save(p, Side::Visitor, 3, " ab");
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).OriginalTeam.str(), "ab ");
  EXPECT_EQ(ZqChangeOriginalTeamForm::Text(p, Side::Visitor, 3), "ab");
  ZqChangeOriginalTeamForm::Save(p, Side::Visitor, 3, "");
  EXPECT_EQ(p.teamSlots.Player(Side::Visitor, 3).OriginalTeam.str(), "   ");
}

}  // namespace
