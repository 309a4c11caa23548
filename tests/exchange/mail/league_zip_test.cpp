#include "exchange/mail/league_zip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/package_zip.h"
#include "base/paths.h"
#include "exchange/mail/address_book.h"
#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "storage/records/address_book_record.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"

namespace {

using namespace ZQZIPLEAGUEFILES;

TEST(LeagueZipNames, TheDefaultNameAndTheTypedName) {
  EXPECT_EQ(DefaultZipName(" Metro League ", "01-15-2026"), "ZQMetro League-LeagueFile-01-15-2026.zip");
  const std::pair<const char*, const char*> cases[] = {{"Season", "Season.zip"},
                                                       {"Season.ZIP", "Season.ZIP"},
                                                       {" Season.Zip ", "Season.Zip"},
                                                       {"Season.zipx", "Season.zipx.zip"},
                                                       {"  ", ""},
                                                       {"../x.zip", ""}};
  for (const auto& [typed, name] : cases) EXPECT_EQ(ZipFileNameOf(typed), name) << typed;
  EXPECT_EQ(RecentGameChoices(60), (std::vector<std::string>{std::string(99, '-'), "25 Games", "50 Games"}));
  EXPECT_EQ(RecentGameChoices(0).size(), 1u);
  EXPECT_EQ(RecentGameCount("50 Games"), 50);
  EXPECT_EQ(RecentGameCount(std::string(99, '-')), 0);
}

class LeagueZipTest : public fixture_league::FixtureLeagueTest {
 protected:
  LeagueZipTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    p.league.Teams[1].City = "Capital";
    p.league.Teams[2].City = "St. Harbor-Bay";
    p.league.ResultCount = 1;
    ScheduleGameRecord& r = p.league.Results[1];
    r.Teams[1] = 1;
    r.Teams[2] = 2;
    r.Scores[1] = 102;
    r.Scores[2] = 99;
    r.Month = 1;
    r.Day = 15;
    r.BoxFile = "BOX1.BOX";
  }
  std::string league(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }
};

TEST_F(LeagueZipTest, AGamesFilmIsNamedAsItsBookingNamesIt) {
  EXPECT_EQ(ResultFilmFileName(p, 1), "0515 Jan 15 Capital 102 St. HarborBay 99.flm");
}

TEST_F(LeagueZipTest, TheArchiveHoldsTheTickedGroupsAndTheMarkedGamesThatAreThere) {
  record_bytes::WriteFileBytes(league("BOX1.BOX"), record_bytes::Bytes(10, 1));
  record_bytes::WriteFileBytes(league("0515 Jan 15 Capital 102 St. HarborBay 99.flm"),
                               record_bytes::Bytes(3, 2));
  ZipChoices none;
  none.PlayerCheck = none.ScheduleCheck = none.RulesCheck = none.RecordsCheck = none.BoxScoreCheck = false;
  none.MarkedRows = {1};
  EXPECT_EQ(ZipMembers(p, none), std::vector<std::string>{"ZQGameplan"});

  ZipChoices boxes = none;
  boxes.BoxScoreCheck = true;
  p.league.Teams[1].LogoFile = "../outside.jpg";  // a name from a record never leaves the folder
  boxes.TeamLogosCheck = true;
  const std::vector<std::string> members = ZipMembers(p, boxes);
  EXPECT_EQ(std::count(members.begin(), members.end(), "../outside.jpg"), 0);
  EXPECT_EQ(members.at(1), "BOX1.BOX");
  ASSERT_EQ(WriteLeagueZip(p, "Season.zip", boxes), "");
  std::vector<std::string> names = package_zip::ListPackage(league("Season.zip")).names;
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"0515 Jan 15 Capital 102 St. HarborBay 99.flm", "BOX1.BOX",
                                             "ZQgameplan"}));
}

TEST(AddressBookEditing, AddTakesTheLowestFreeSlotAndTheListKeepsSlotOrder) {
  AddressBookRecord book{};
  for (int slot : {1, 2, 4}) {
    book.MemberInUse[slot] = 1;
    book.MemberName[slot] = "Member " + std::to_string(slot);
  }
  ZQADDRESSBOOK::AddressBookEditor editor(book);
  EXPECT_EQ(editor.AddMember(), "");
  EXPECT_EQ(editor.CurrentMember, 3);
  EXPECT_EQ(editor.ListNames, (std::vector<std::string>{"Member 1", "Member 2", "Noname", "Member 4"}));
  EXPECT_EQ(editor.DisplayMember().Name, "Noname");
  editor.SetName("  Third Member  ");
  EXPECT_EQ(book.MemberName[3].rtrimmed(), "Third Member");
  editor.Choose(4);
  EXPECT_EQ(editor.CurrentMember, 4);
  EXPECT_EQ(editor.DeleteMember(), "");
  EXPECT_EQ(editor.ListNames.size(), 3u);
  editor.CurrentMember = 0;
  EXPECT_EQ(editor.DeleteMember(), "You must highlight a member to delete!");
  for (int slot = 1; slot <= 50; ++slot) book.MemberInUse[slot] = 1;
  EXPECT_EQ(editor.AddMember(), "The league address book is full!");
  book.LeagueStatistician[2] = 2;
  editor.Choose(2);
  EXPECT_FALSE(editor.DisplayMember().Statistician);
  EXPECT_EQ(book.LeagueStatistician[2], 0);
}

}  // namespace
