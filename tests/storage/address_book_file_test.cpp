#include "storage/address_book_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/paths.h"
#include "base/record_file.h"
#include "storage/records/address_book_record.h"
#include "storage/side_file_fixture.h"

namespace {

using namespace side_files_test;
using record_bytes::Text;
using record_bytes::Untouched;
using AddressBookFileTest = SideFileTest;

void FillBook(AddressBookArray& book) {
  book[0].MemberInUse[0] = 7;  // element 0 and slot 0 are carried along
  book[0].MemberName[3].set("Left Over");
  book[0].Reserved = 0xAB;
  book[1].MemberInUse[0] = 1;
  book[1].MemberInUse[1] = 1;
  book[1].MemberName[1].set("Ana Müller");
  book[1].MemberEmail[1].set("ana@example.org");
  book[1].AutoReport[1] = 1;
  book[1].LeagueStatistician[50] = 1;
  book[1].MemberName[50].set("Statistician");
  book[1].Reserved = 0x5A;
  book[1].LeagueName.set("Lakeside Basketball League");
}

TEST_F(AddressBookFileTest, SaveAndLoadGiveBackBothElementsByteForByte) {
  FillBook(p.sideFiles.AddressBook);
  ZQLOAD::SaveAddressBook(p);

  const Bytes file = bytes(kAddressBookFileName);
  ASSERT_EQ(file.size(), 14668u);
  EXPECT_EQ(Text(file, 14628, 26), "Lakeside Basketball League");
  EXPECT_EQ(file[7334 + 51 + 70], 'A');
  EXPECT_EQ(file[7293], 0xAB);

  Program again;
  again.folders.LeagueFolder = league.path();
  again.sideFiles.AddressBook[1].MemberInUse[2] = 1;  // cleared by the load
  ZQLOAD::LoadAddressBook(again);
  EXPECT_EQ(std::memcmp(&again.sideFiles.AddressBook, &p.sideFiles.AddressBook, sizeof(AddressBookArray)), 0);
  EXPECT_EQ(again.sideFiles.AddressBook[1].MemberName[1].rtrimmed(), "Ana Müller");
}

// A missing file is created empty by the load and reads as a cleared book, whatever the table held.
TEST_F(AddressBookFileTest, MissingFileIsCreatedEmptyAndLoadsAClearedBook) {
  FillBook(p.sideFiles.AddressBook);
  ZQLOAD::LoadAddressBook(p);
  ASSERT_TRUE(base::PathExists(league.file(kAddressBookFileName)));
  EXPECT_TRUE(bytes(kAddressBookFileName).empty());
  const AddressBookArray cleared{};
  EXPECT_EQ(std::memcmp(&p.sideFiles.AddressBook, &cleared, sizeof(AddressBookArray)), 0);
}

// Bytes of the slot behind the book keep what they held.
TEST_F(AddressBookFileTest, SaveKeepsTheRestOfTheSlot) {
  prefill(kAddressBookFileName, 30000);
  FillBook(p.sideFiles.AddressBook);
  ZQLOAD::SaveAddressBook(p);
  const Bytes file = bytes(kAddressBookFileName);
  ASSERT_EQ(file.size(), 30000u);
  EXPECT_TRUE(Untouched(file, 14668, 30000));
  EXPECT_EQ(file[0], 7);
}

TEST_F(AddressBookFileTest, MissingLeagueFolderRaisesError) {
  p.folders.LeagueFolder = league.file("gone");
  EXPECT_THROW(ZQLOAD::LoadAddressBook(p), base::FileError);
  EXPECT_THROW(ZQLOAD::SaveAddressBook(p), base::FileError);
}

}  // namespace
