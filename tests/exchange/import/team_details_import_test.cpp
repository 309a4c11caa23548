#include "exchange/import/team_details_import.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/import/player_bio_import.h"
#include "support/league_file_fixture.h"
#include "support/record_bytes.h"

namespace {

class TeamDetailsImportTest : public fixture_league::LeagueFileTest {
 protected:
  TeamDetailsImportTest() {
    p.folders.SeasonsFolder = root.path();
    other = base::JoinPath(root.path(), "Other League");
    std::filesystem::create_directories(other);
    fixture_league::WriteLeague(other);
  }
  void EditOther(int team, const std::function<void(TeamRecord&)>& edit) {
    base::RecordFile f(base::JoinPath(other, kTeamFileName), kTeamRecordLength);
    TeamRecord r{};
    f.readRecord(team, r);
    edit(r);
    f.writeRecord(team, r);
  }
  std::string other;
};

TEST_F(TeamDetailsImportTest, TeamsOfTheSameNameTakeNicknameAbbreviationColoursAndLogo) {
  EditOther(1, [](TeamRecord& r) { r.City.set("ATLANTA"); });
  EditOther(2, [](TeamRecord& r) {
    r.Nickname.set("Garden");
    r.Abbreviation.set("BGN");
    r.HomeForeColor = 11;
    r.HomeBackColor = 12;
    r.RoadForeColor = 13;
    r.RoadBackColor = 14;
    r.ThirdColor = 15;
    r.LogoFile.set("bos.jpg");
  });
  EditOther(3, [](TeamRecord& r) {
    r.Nickname.set("Windy");
    r.LogoFile.set("../elsewhere.jpg");
  });
  const TeamRecord atlanta = TeamInFile(1);
  const auto otherTeams = record_bytes::ReadFileBytes(base::JoinPath(other, kTeamFileName));

  EXPECT_EQ(ZqImportTeamColorsNicknamesLogos::ImportTeamDetails(p, other), 3);

  const TeamRecord boston = TeamInFile(2);
  EXPECT_EQ(boston.Nickname.trimmed(), "Garden");
  EXPECT_EQ(boston.Abbreviation.trimmed(), "BGN");
  EXPECT_EQ(+boston.HomeForeColor, 11);
  EXPECT_EQ(+boston.HomeBackColor, 12);
  EXPECT_EQ(+boston.RoadForeColor, 13);
  EXPECT_EQ(+boston.RoadBackColor, 14);
  EXPECT_EQ(+boston.ThirdColor, 15);
  EXPECT_EQ(boston.LogoFile.trimmed(), "bos.jpg");
  EXPECT_EQ(TeamInFile(3).Nickname.trimmed(), "Windy");
  // The logo name is copied as it is (the team loader puts a name with a folder aside when it loads it).
  EXPECT_EQ(TeamInFile(3).LogoFile.trimmed(), "../elsewhere.jpg");
  EXPECT_EQ(TeamInFile(1).Nickname.trimmed(), atlanta.Nickname.trimmed());
  EXPECT_EQ(record_bytes::ReadFileBytes(base::JoinPath(other, kTeamFileName)), otherTeams);
}

// Any folder is taken: one outside the seasons folder like the others, and one without a team file
// matches no team, the named teams loaded and saved again.
TEST_F(TeamDetailsImportTest, AnyFolderIsTakenAndOneWithoutATeamFileMatchesNothing) {
  p.folders.SeasonsFolder = base::JoinPath(root.path(), "Seasons");
  std::filesystem::create_directories(p.folders.SeasonsFolder);
  EditOther(2, [](TeamRecord& r) { r.Nickname.set("Garden"); });
  EXPECT_EQ(ZqImportTeamColorsNicknamesLogos::ImportTeamDetails(p, other), fixture_league::kTeams);
  EXPECT_EQ(TeamInFile(2).Nickname.trimmed(), "Garden");
  EXPECT_EQ(ZqImportTeamColorsNicknamesLogos::ImportTeamDetails(p, p.folders.SeasonsFolder), 0);
  EXPECT_EQ(TeamInFile(2).Nickname.trimmed(), "Garden");
}

class PlayerBioImportTest : public fixture_league::LeagueFileTest {
 protected:
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(file(name), std::ios::binary) << text;
  }
  // Player `id` of the file, given a first name no other player has.
  PlayerRecord Renamed(int id, const std::string& first) {
    PlayerRecord r = PlayerInFile(id);
    r.FirstName.set(first);
    PutPlayer(id, r);
    return r;
  }
  static std::string NameOf(const PlayerRecord& r) {
    return r.FirstName.trimmed() + " " + r.LastName.trimmed();
  }
};

TEST_F(PlayerBioImportTest, ProLinesGiveMatchedPlayersTheirData) {
  const PlayerRecord a = Renamed(1, "Ann"), b = Renamed(2, "Bea");
  Write("bio.txt", "No.,Player,Pos,Ht,Wt,Birth Date,,Exp,College\n12," + NameOf(a) +
                       ",SF,6-7,215.4,\"Jan 1, 1990\",,3,Lakeside University of the North\n5," + NameOf(b) +
                       ",XX,7-0,250,x,,R,State\n");
  p.league.AllPlayers.assign(3, PlayerRecord{});
  p.league.AllPlayersCount = 2;

  EXPECT_EQ(ZqImportPlayerBioData::ImportBio(p, ZqImportPlayerBioData::kProLayout, "bio.txt"), 2);

  EXPECT_EQ(prompts().shown.back().text, "Done 2 Matches!");
  const PlayerRecord ra = PlayerInFile(1), rb = PlayerInFile(2);
  EXPECT_EQ(ra.UniformNumber.str(), "12");
  EXPECT_EQ(+ra.PrimaryPosition, 3);
  EXPECT_EQ(+ra.HeightFeet, 6);
  EXPECT_EQ(+ra.HeightInches, 7);
  EXPECT_EQ(+ra.Weight, 215);
  EXPECT_EQ(+ra.DebutYear, a.BaseYear - 3);
  EXPECT_EQ(ra.College.str(), "Lakeside University of th");
  EXPECT_EQ(+ra.VersionMarker17, 155);
  EXPECT_EQ(rb.UniformNumber.str(), "5 ");
  EXPECT_EQ(+rb.PrimaryPosition, +b.PrimaryPosition);
  EXPECT_EQ(+rb.HeightFeet, 7);
  EXPECT_EQ(+rb.HeightInches, 0);
  EXPECT_EQ(+rb.DebutYear, +b.BaseYear);
  // The league-wide player table holds every record of the player file.
  const int records = fixture_league::kTeams * fixture_league::kPlayersPerTeam;
  EXPECT_EQ(p.league.AllPlayersCount, records);
  ASSERT_EQ(p.league.AllPlayers.size(), static_cast<std::size_t>(records) + 1);
  EXPECT_EQ(p.league.AllPlayers[1].UniformNumber.str(), "12");
  EXPECT_EQ(p.league.AllPlayers[records].LastName.str(), PlayerInFile(records).LastName.str());
}

TEST_F(PlayerBioImportTest, CollegeLinesAreCountedAndNothingIsWritten) {
  const PlayerRecord a = Renamed(1, "Cid");
  Write("college.txt", "Player,#,Class,Pos,Height,Weight,Hometown,High School,RSCI Top 100,Summary\n" +
                           NameOf(a) + ",3,Sr,G,6-1,180,Town,School,,Good\n");
  const auto before = record_bytes::ReadFileBytes(file(kPlayerFileName));
  EXPECT_EQ(ZqImportPlayerBioData::ImportBio(p, ZqImportPlayerBioData::kCollegeLayout, "college.txt"), 1);
  EXPECT_EQ(prompts().shown.back().text, "Done 1 Matches!");
  EXPECT_EQ(record_bytes::ReadFileBytes(file(kPlayerFileName)), before);
}

}  // namespace
