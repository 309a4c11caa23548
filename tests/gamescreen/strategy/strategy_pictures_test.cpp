#include "folders/strategy_pictures.h"

#include <gtest/gtest.h>

#include <fstream>

#include "gamescreen/strategy/defense_settings.h"
#include "program/program.h"
#include "support/temp_folder.h"

namespace {

void Touch(const std::string& path) { std::ofstream(path) << "picture"; }

}  // namespace

TEST(StrategyPictures, AcceptsExistingPicturesByNameAndExtension) {
  testsupport::TempFolder folder;
  for (const char* name : {"a.gif", "coach.JPG", "smith.Jpeg", "notes.txt"}) Touch(folder.file(name));
  const std::string dir = folder.path() + "/";
  EXPECT_EQ(ZQDEFENSE::PictureFile(dir, "a.gif"), "");  // five characters
  EXPECT_EQ(ZQDEFENSE::PictureFile(dir, "coach.jpg "), folder.file("coach.JPG"));
  EXPECT_EQ(ZQDEFENSE::PictureFile(dir, "smith.Jpeg"), folder.file("smith.Jpeg"));
  EXPECT_EQ(ZQDEFENSE::PictureFile(dir, "notes.txt"), "");
  EXPECT_EQ(ZQDEFENSE::PictureFile(dir, "missing.gif"), "");
  EXPECT_EQ(ZQDEFENSE::PictureFile(dir, "../coach.JPG"), "");  // never outside its folder

  Program p;
  p.folders.PhotoFolder = dir;
  p.folders.LogoFolder = dir;
  p.teamSlots.GamePlans[7].CoachPicture.set("smith.jpeg");
  p.league.Teams[7].LogoFile.set("coach.jpg");
  EXPECT_EQ(ZQDEFENSE::CoachPictureFile(p, 7), folder.file("smith.Jpeg"));
  EXPECT_EQ(ZQDEFENSE::LogoFile(p, 7), folder.file("coach.JPG"));
  EXPECT_EQ(ZQDEFENSE::LogoFile(p, 0), "");
}

TEST(StrategyPictures, DefenseCaptionNamesTheEditedSidesTeam) {
  Program p;
  p.teamSlots.SlotTeam[Side::Home] = 7;
  p.league.Teams[7].City.set("Utah");
  EXPECT_EQ(ZQDEFENSE::Caption(p, Side::Home), "Utah Strategy");
}
