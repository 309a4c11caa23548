#include "storage/records/setup_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "support/record_bytes.h"

namespace {

using namespace record_bytes;
using SetupRecordFileTest = RecordFileTest;

void WriteRecord(const std::string& file, const SetupRecord& r) {
  base::RecordFile(file, kSetupRecordLength).writeRecord(1, r);
}

TEST_F(SetupRecordFileTest, FieldsAndArrayElementsLandAtTheirFileOffsets) {
  SetupRecord r{};
  r.Reserved0.set("kept");
  r.RosterDisplayMarker = 99;
  r.PlayByPlaySpeed = 0x1234;
  r.PlayerViewLayout = 7;
  r.PlayerViewTeam = -2;
  r.PlayerViewLayoutNames[0].set("Expanded");
  r.PlayerViewLayoutNames[100].set("Last");
  r.PlayerViewLayoutColumns(0, 1) = 0x0101;
  r.PlayerViewLayoutColumns(2, 3) = 0x0203;
  r.PlayerViewLayoutColumns(3, 2) = 0x0302;
  r.PlayerViewLayoutColumns(100, 25) = 0x6419;
  r.LeaderLayoutColumns(0, 0) = 0x0A00;
  r.LeaderLayoutColumns(1, 1) = 0x0B01;
  r.LeaderLayoutColumns(2, 0) = 0x0C02;
  r.LeaderLayoutColumns(50, 45) = 0x0D2D;
  r.LeaderLayoutNames[50].set("Leaders");
  r.PlayCallPercent(1, 1) = 11;
  r.PlayCallPercent(5, 1) = 51;
  r.PlayCallPercent(4, 2) = 42;
  r.PlayCallPercent(1, 3) = 13;
  r.PlayCallPercent(5, 3) = 53;
  r.PauseBetweenPlays = 3;
  r.LeadersHighlight.set("PTS");
  r.PhraseFileName.set("phrases.txt");
  r.EncName[1].set("First");
  r.EncName[10].set("Tenth");
  r.NarratorSpeed = 10;
  r.LastLeagueFolder.set("/home/u/leagues/1986");
  r.PlayerViewSortOrder[100] = 2;
  r.NarratorVoice = 0x0102;
  r.RosterGridFontSize[1] = 3;
  r.FavoriteTeam = 720;
  r.StarPopupLeft = -1500;
  r.StarPopupTop = 0x01020304;
  r.IconColor = 0xEE;

  const std::vector<Placed> expected = {
      {0, TextBytes("kept", 68)},
      {68, {99}},
      {71, {0x34, 0x12}},  // little-endian
      {103, {7}},
      {104, {0xFE, 0xFF}},
      {106, TextBytes("Expanded", 20)},
      {106 + 20 * 100, TextBytes("Last", 20)},
      // element (layout s, column c) at 2126 + 2 * (101 * (c - 1) + s)
      {2126, {0x01, 0x01}},
      {2534, {0x03, 0x02}},
      {2126 + 2 * (101 * 1 + 3), {0x02, 0x03}},
      {2126 + 2 * (101 * 24 + 100), {0x19, 0x64}},
      // element (layout s, column c) at 7176 + 2 * (51 * c + s)
      {7176, {0x00, 0x0A}},
      {7280, {0x01, 0x0B}},
      {7176 + 2 * 2, {0x02, 0x0C}},
      {7176 + 2 * (51 * 45 + 50), {0x2D, 0x0D}},
      {11868 + 20 * 50, TextBytes("Leaders", 20)},
      // element (period p, band t) at 12993 + 5 * (t - 1) + (p - 1)
      {12993, {11}},
      {12997, {51}},
      {13001, {42}},
      {13003, {13}},
      {13007, {53}},
      {13014, {3, 0}},
      {13102, TextBytes("PTS", 3)},
      {13163, TextBytes("phrases.txt", 50)},
      {13303, TextBytes("First", 20)},
      {13303 + 20 * 9, TextBytes("Tenth", 20)},
      {13518, {10}},
      {13520, TextBytes("/home/u/leagues/1986", 200)},
      {13826 + 100, {2}},
      {13931, {0x02, 0x01}},
      {13945, {3, 0}},
      {14008, {0xD0, 0x02}},
      {14016, {0x24, 0xFA, 0xFF, 0xFF}},
      {14020, {0x04, 0x03, 0x02, 0x01}},
      {14052, {0xEE}},
  };

  WriteRecord(path(kSetupFileName), r);
  // Every field not set stays zero.
  ExpectOnlyPlaced(bytes(kSetupFileName), sizeof(SetupRecord), expected);

  // Reading the slot back gives the same record, element for element.
  SetupRecord back{};
  base::RecordFile(path(kSetupFileName), kSetupRecordLength).readRecord(1, back);
  EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
  const SetupRecord& cback = back;
  EXPECT_EQ(cback.PlayerViewLayoutColumns(2, 3), 0x0203);
  EXPECT_EQ(cback.LeaderLayoutColumns(1, 1), 0x0B01);
  EXPECT_EQ(cback.PlayCallPercent(4, 2), 42);
  EXPECT_EQ(cback.EncName[10].rtrimmed(), "Tenth");
  EXPECT_EQ(cback.LastLeagueFolder.rtrimmed(), "/home/u/leagues/1986");
}

TEST_F(SetupRecordFileTest, WriteKeepsTheRestOfTheSlot) {
  // A freshly created settings file: 30000 blanks, then a carriage return and a line feed.
  Bytes fresh(kSetupRecordLength, ' ');
  fresh.push_back('\r');
  fresh.push_back('\n');
  put(kSetupFileName, fresh);

  SetupRecord r{};
  r.RosterDisplayMarker = 99;
  r.IconColor = 1;
  WriteRecord(path(kSetupFileName), r);

  const Bytes file = bytes(kSetupFileName);
  ASSERT_EQ(file.size(), kSetupRecordLength + 2);
  EXPECT_EQ(file[68], 99);
  EXPECT_EQ(file[14052], 1);
  EXPECT_EQ(Bytes(file.begin() + sizeof(SetupRecord), file.end()),
            Bytes(fresh.begin() + sizeof(SetupRecord), fresh.end()));
}

}  // namespace
