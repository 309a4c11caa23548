#include "postgame/game_film.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/paths.h"
#include "postgame_game.h"
#include "storage/film_file.h"
#include "support/record_bytes.h"

namespace {

using GameFilmTest = postgame_test::FinishedGameTest;
using namespace ZQGAMEDONEMODULE;

TEST(FilmFileName, CleanedTeamNamesKeepInnerBlanks) {
  EXPECT_EQ(CleanFilmTeamName("  A-Town #1        "), "ATown 1");
  EXPECT_EQ(CleanFilmTeamName("a/b\\c*d-e@f#g!h&i%j$k"), "abcdefghijk");
  EXPECT_EQ(CleanFilmTeamName("North Bay"), "North Bay");
}

TEST_F(GameFilmTest, TheNameHoldsTheDateTheClubsAndTheScore) {
  teamOf(Side::Visitor).City = "North Bay";
  teamOf(Side::Home).City = "South Port";
  Scores(102, 99);
  EXPECT_EQ(BuildFilmFileName(p), "0507 Jan 7 North Bay 102 South Port 99.flm");
}

TEST_F(GameFilmTest, TheRulesDecideByTheControllers) {
  p.league.LeagueRules.FilmsComputerGames = 0;
  p.league.LeagueRules.FilmsHumanGames = 1;
  EXPECT_FALSE(FilmToBeSaved(p));
  p.league.LeagueRules.FilmsComputerGames = 1;
  EXPECT_TRUE(FilmToBeSaved(p));
  p.session.game.Controllers = {Controller::Human, Controller::Computer};
  p.league.LeagueRules.FilmsHumanGames = 0;
  EXPECT_FALSE(FilmToBeSaved(p));
}

TEST_F(GameFilmTest, TheFilmIsWrittenWithVersion2017InEveryRecord) {
  p.league.LeagueRules.FilmsComputerGames = 1;
  Scores(88, 80);
  auto capture = [&](int plays) {
    p.session.postgame.FilmPlayCount = plays;
    p.session.postgame.FilmPlays.resize(static_cast<std::size_t>(plays) + 1);
    for (int i = 1; i <= plays; ++i) {
      FilmPlayRecord& play = p.session.postgame.FilmPlays[i];
      play = FilmPlayRecord{};
      play.TeamNames[1] = "North Bay";
      play.PlayPeriod = 2;
      play.PlayClock = static_cast<std::int16_t>(100 * i);
      play.LineCount = 1;
      play.Lines[1] = "line of play " + std::to_string(i);
      play.Marker = kFilmMarker;
      play.LineCodes[1] = 2;
    }
  };
  capture(3);
  SaveGameFilm(p);
  const std::string path = base::JoinPath(p.folders.LeagueFolder, p.session.postgame.FilmFileName);
  auto bytes = record_bytes::ReadFileBytes(path);
  ASSERT_EQ(bytes.size(), 2 * kFilmRecordLength + sizeof(FilmPlayRecord));  // the last to its packed length
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t at = i * kFilmRecordLength;
    EXPECT_EQ(bytes[at + 1867] | (bytes[at + 1868] << 8), 2017);
    EXPECT_EQ(bytes[at + 1836], 99);
    EXPECT_EQ(bytes[at + 1837], 2);
    EXPECT_EQ(bytes[at + 30], 2);
    EXPECT_EQ(bytes[at + 31] | (bytes[at + 32] << 8), static_cast<int>(100 * (i + 1)));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[at]), 9), "North Bay");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[at + 36]), 14),
              "line of play " + std::to_string(i + 1));
  }
  // A shorter film over the longer one overwrites its first record and leaves the old plays behind it.
  capture(1);
  p.session.postgame.FilmPlays[1].PlayClock = 7;
  SaveGameFilm(p);
  bytes = record_bytes::ReadFileBytes(path);
  ASSERT_EQ(bytes.size(), 2 * kFilmRecordLength + sizeof(FilmPlayRecord));
  EXPECT_EQ(bytes[31] | (bytes[32] << 8), 7);
  EXPECT_EQ(bytes[kFilmRecordLength + 31] | (bytes[kFilmRecordLength + 32] << 8), 200);
  EXPECT_EQ(bytes[2 * kFilmRecordLength + 31] | (bytes[2 * kFilmRecordLength + 32] << 8), 300);
}

// A club name with a colon keeps it in the film's name: the film is written under that name and read
// back from it.
TEST_F(GameFilmTest, AColonInAClubNameIsKeptInTheFilmsName) {
  p.league.LeagueRules.FilmsComputerGames = 1;
  teamOf(Side::Visitor).City = "Mary's: Gold";
  Scores(88, 80);
  p.session.postgame.FilmPlayCount = 2;
  p.session.postgame.FilmPlays.assign(3, FilmPlayRecord{});
  p.session.postgame.FilmPlays[2].PlayClock = 42;
  ASSERT_NO_THROW(SaveGameFilm(p));
  const std::string name = p.session.postgame.FilmFileName;
  EXPECT_NE(name.find("Mary's: Gold 88"), std::string::npos) << name;
  EXPECT_TRUE(std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, name)));
  p.session.postgame.FilmPlays.assign(3, FilmPlayRecord{});
  ASSERT_TRUE(ZQshowPBP::LoadFilm(p));
  EXPECT_EQ(p.session.postgame.FilmPlayCount, 2);
  const int clock = p.session.postgame.FilmPlays[2].PlayClock;
  EXPECT_EQ(clock, 42);
}

TEST_F(GameFilmTest, NoFileWhenTheFilmIsNotSavedAndAnEmptyOneWhenItHoldsNoPlay) {
  Scores(88, 80);
  p.session.postgame.FilmPlayCount = 2;
  p.league.LeagueRules.FilmsComputerGames = 0;
  SaveGameFilm(p);
  EXPECT_EQ(p.session.postgame.FilmFileName, BuildFilmFileName(p)) << "the name is set, saved or not";
  EXPECT_FALSE(
      std::filesystem::exists(base::JoinPath(p.folders.LeagueFolder, p.session.postgame.FilmFileName)));
  p.league.LeagueRules.FilmsComputerGames = 1;
  p.session.postgame.FilmPlayCount = 0;
  SaveGameFilm(p);
  const std::string path = base::JoinPath(p.folders.LeagueFolder, p.session.postgame.FilmFileName);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
  // A count beyond the plays captured counts only those: none here.
  std::filesystem::remove(path);
  p.session.postgame.FilmPlayCount = 2;
  SaveGameFilm(p);
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

}  // namespace
