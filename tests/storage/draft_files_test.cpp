#include "storage/draft_files.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/paths.h"
#include "base/record_file.h"
#include "storage/records/draft_records.h"
#include "storage/side_file_fixture.h"

namespace {

using namespace side_files_test;
using record_bytes::I16;
using record_bytes::Untouched;
using DraftFilesTest = SideFileTest;

void FillTables(Program& p) {
  DraftSettingsRecord& settings = p.sideFiles.DraftSettings.at(1);
  settings.DraftMode = 2;
  settings.Rounds = 3;
  settings.DraftStyle = 1;
  settings.PauseMode = 2;
  settings.ListChoice = 4;
  settings.DisplayChoice = 1;
  for (int s = 0; s <= 4; ++s) {
    settings.GeneralManagers(1, s) = static_cast<std::uint8_t>(10 + s);
    settings.GeneralManagers(720, s) = static_cast<std::uint8_t>(20 + s);
  }
  DraftLogRecord& log = p.sideFiles.DraftPicksLog.at(1);
  log.Teams[1] = 5;
  log.Players[1] = 1234;
  log.Teams[8000] = 720;
  log.Players[8000] = -2;
  p.sideFiles.DraftRegister.at(1).PickTeams[1] = 17;
  p.sideFiles.DraftRegister.at(15).PickTeams[720] = 719;
  p.sideFiles.DraftRegister.at(15).PickPlayers[720] = 30000;
}

// Both files keep the bytes of each slot behind its record; the settings of teams 1 and 720 and the
// last pick of round 15 land at their offsets.
TEST_F(DraftFilesTest, SaveWritesRecordsInPlaceAndLoadReadsThemBack) {
  prefill(kDraftLogFileName, 2 * kDraftLogRecordLength + 100);
  prefill(kDraftRegisterFileName, 16 * kDraftRegisterRecordLength);
  FillTables(p);
  ZQLOAD::SaveDraftFiles(p);

  const Bytes log = bytes(kDraftLogFileName);
  ASSERT_EQ(log.size(), 2 * kDraftLogRecordLength + 100);
  EXPECT_EQ(log[5], 2);
  const std::size_t team1[] = {11, 731, 1451, 2171, 2891};
  const std::size_t team720[] = {730, 1450, 2170, 2890, 3610};
  for (int s = 0; s <= 4; ++s) {
    EXPECT_EQ(log[team1[s]], 10 + s);
    EXPECT_EQ(log[team720[s]], 20 + s);
  }
  EXPECT_TRUE(Untouched(log, 3611, kDraftLogRecordLength));
  EXPECT_EQ(I16(log, 32000), 5);
  EXPECT_EQ(I16(log, 32000 + 16000), 1234);
  EXPECT_EQ(I16(log, 32000 + 15998), 720);
  EXPECT_EQ(I16(log, 32000 + 31998), -2);
  EXPECT_TRUE(Untouched(log, 64000, 64100));

  const Bytes reg = bytes(kDraftRegisterFileName);
  ASSERT_EQ(reg.size(), 16 * kDraftRegisterRecordLength);
  EXPECT_EQ(I16(reg, 0), 17);
  EXPECT_EQ(I16(reg, 14 * 4000 + 1438), 719);
  EXPECT_EQ(I16(reg, 14 * 4000 + 2878), 30000);
  for (int round = 1; round <= 15; ++round) {
    const std::size_t start = static_cast<std::size_t>(round - 1) * 4000;
    EXPECT_TRUE(Untouched(reg, start + 2880, start + 4000)) << round;
  }
  EXPECT_TRUE(Untouched(reg, 15 * 4000, 16 * 4000));  // record 16 is not the register's

  Program again;
  again.folders.LeagueFolder = league.path();
  ZQLOAD::LoadDraftFiles(again);
  EXPECT_EQ(std::memcmp(&again.sideFiles.DraftSettings.at(1), &p.sideFiles.DraftSettings.at(1),
                        sizeof(DraftSettingsRecord)),
            0);
  EXPECT_EQ(std::memcmp(&again.sideFiles.DraftPicksLog.at(1), &p.sideFiles.DraftPicksLog.at(1),
                        sizeof(DraftLogRecord)),
            0);
  for (int round = 1; round <= 15; ++round) {
    EXPECT_EQ(std::memcmp(&again.sideFiles.DraftRegister.at(round), &p.sideFiles.DraftRegister.at(round),
                          sizeof(DraftRegisterRow)),
              0)
        << round;
  }
}

// Missing files are created empty by the load and read as zeros, no team and no player.
TEST_F(DraftFilesTest, MissingFilesAreCreatedEmptyAndLoadAsZeros) {
  FillTables(p);
  ZQLOAD::LoadDraftFiles(p);
  for (const char* name : {kDraftLogFileName, kDraftRegisterFileName}) {
    EXPECT_TRUE(base::PathExists(league.file(name))) << name;
    EXPECT_EQ(base::FileLength(league.file(name)), 0u) << name;
  }
  EXPECT_EQ(p.sideFiles.DraftSettings.at(1).DraftMode, 0);
  EXPECT_EQ(p.sideFiles.DraftSettings.at(1).GeneralManagers(720, 4), 0);
  EXPECT_EQ(p.sideFiles.DraftPicksLog.at(1).Teams[8000], 0);
  EXPECT_EQ(p.sideFiles.DraftRegister.at(15).PickPlayers[720], 0);
}

// A settings record cut short reads its first bytes and zeros after them.
TEST_F(DraftFilesTest, ShortLogFileReadsZerosPastItsEnd) {
  prefill(kDraftLogFileName, 12);
  ZQLOAD::LoadDraftFiles(p);
  EXPECT_EQ(p.sideFiles.DraftSettings.at(1).DraftMode, kFill);
  EXPECT_EQ(p.sideFiles.DraftSettings.at(1).GeneralManagers(1, 0), kFill);
  EXPECT_EQ(p.sideFiles.DraftSettings.at(1).GeneralManagers(2, 0), 0);
  EXPECT_EQ(p.sideFiles.DraftPicksLog.at(1).Teams[1], 0);
}

TEST_F(DraftFilesTest, MissingLeagueFolderRaisesError) {
  p.folders.LeagueFolder = league.file("gone");
  EXPECT_THROW(ZQLOAD::LoadDraftFiles(p), base::FileError);
  EXPECT_THROW(ZQLOAD::SaveDraftFiles(p), base::FileError);
}

}  // namespace
