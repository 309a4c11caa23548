#include "storage/records/team_record.h"

#include <gtest/gtest.h>

#include "base/record_file.h"
#include "support/record_bytes.h"

namespace {

using namespace record_bytes;
using TeamRecordTest = RecordFileTest;

// A team record with a distinct value in every field that the checks below read.
TeamRecord SampleTeam() {
  TeamRecord t{};
  t.InUse = 1;
  t.City.set("Zürich");
  t.Nickname.set("Wolves");
  t.Coach.set("Red Holzman");
  t.Abbreviation.set("ZUR");
  t.HomeForeColor = 16777215;
  t.HomeBackColor = 0x123456;
  t.SeasonYear = 1971;
  t.TeamType.set("P");
  t.RealTotals[1].FieldGoalsAttempted = 7001;
  t.RealTotals[2].Turnovers = 1234;
  t.RealTotals[2].PersonalFouls = 13;
  t.Roster[1] = 101;
  t.Roster[30] = 130;
  t.SeasonTotals[1].Minutes = 19680;
  t.SeasonTotals[1].Technicals = 240;
  t.SeasonTotals[2].FieldGoalsMade = 3210;
  t.Wins = 50;
  t.Losses = 32;
  t.Streak = -4;
  t.HomeWins = 30;
  t.HomeLosses = 11;
  t.DivisionWins = 12;
  t.DivisionLosses = 6;
  t.ArenaNameOld.set("Madison Square Garden");
  t.ScheduleStrength = 7;
  t.HomeTotals[1].Assists = 900;
  t.HomeTotals[2].Disqualifications = 3;
  t.LogoFile.set("logo.gif");
  t.RoadForeColor = 255;
  t.RoadBackColor = 65280;
  t.NeutralWins = 2;
  t.NeutralLosses = 1;
  t.OffensePlayCounts[0] = 500;
  t.OffensePlayCounts[10] = 510;
  t.DefenseHelpCounts[4] = 604;
  t.DefensePressureCounts[0] = 700;
  t.DefenseTypeCounts[4] = 804;
  for (int g = 1; g <= 3; ++g)
    for (int r = 0; r <= 10; ++r)
      for (int c = 1; c <= 6; ++c)
        t.CoverageCounts(g, r, c) = static_cast<std::int16_t>(g * 1000 + r * 10 + c);
  t.HalfCourtPicture.set("half.jpg");
  t.HalfCourtMarker = 11;
  for (int p = 1; p <= 10; ++p)
    for (int s = 1; s <= 2; ++s) t.PeriodPoints(p, s) = static_cast<std::int16_t>(s * 100 + p);
  t.GamePlanMarker = 9;
  t.ThirdColor = 0x00ABCDEF;
  t.AbbreviationMarker = 37;
  t.DepthChartMarker = 2;
  t.SpecialLineupsMarker = 99;
  t.PowerValue = 12.375;
  t.Possessions[2] = 8100;
  t.Possessions[3] = 98;
  t.OpponentPossessions[2] = 8050;
  t.OpponentPossessions[3] = 97;
  t.PossessionCountsMarker = 99;
  t.HighsLowsMarker = 33;
  t.Highs[1] = {140, 131};
  t.Highs[14] = {35, 36};
  t.Lows[1] = {82, 79};
  t.Lows[11] = {5, 6};
  t.TeamRebounds[2] = 321;
  t.LastTen[1].set("W");
  t.LastTen[10].set("L");
  t.LastTenMarker = 99;
  t.SavedWins = 48;
  t.SavedLosses = 34;
  t.SavedPowerValue = -3.5;
  t.SavedDivisionLosses = 5;
  t.ConferenceMarker = 99;
  t.ConferenceWins = 20;
  t.ConferenceLosses = 10;
  t.ShotTypeMarker = 99;
  t.ShotAttempts[1] = 2001;
  t.ShotAttempts[9] = 2009;
  t.ShotsMade[1] = 1001;
  t.ShotsMade[9] = 1009;
  t.CourtPictureMarker = 99;
  t.ArenaMarker = 123;
  t.ArenaName.set("The Forum");
  t.TimeZoneMarker = 99;
  t.TimeZone = 3;
  t.SplitRecordsMarker = 99;
  t.SplitRecords[1] = {4, 2};
  t.SplitRecords[9] = {17, 18};
  t.FullCourtMarker = 111;
  t.FullCourtPicture.set("full.jpg");
  t.ArenaPicture.set("Arena.jpg");
  t.ArenaPictureMarker = 99;
  t.RealRecordMarker = 99;
  t.RealWins = 120;
  t.RealLosses = 0;
  t.LogoMarker = 99;
  t.TeamCountsMarker = 99;
  t.TeamTurnovers[1] = 44;
  t.TeamTurnovers[2] = 55;
  t.OpponentTeamRebounds = 66;
  t.AnthemMarker = 199;
  t.Anthem = 4;
  t.DraftFlag.set("D");
  t.Sex.set("W");
  return t;
}

TEST(TeamRecordLayout, ValueInitialisedRecordIsAllZero) {
  EXPECT_TRUE(ValueInitialisedIsZero<TeamRecord>());
  EXPECT_TRUE(ValueInitialisedIsZero<TeamStatLine>());
  EXPECT_TRUE(ValueInitialisedIsZero<RealTeamLine>());
}

// Points: twice the field goals (three-pointers among them) plus the three-pointers and free throws.
TEST(TeamRecordLayout, StatLinePoints) {
  TeamStatLine line{};
  line.FieldGoalsMade = 40;
  line.ThreesMade = 10;
  line.FreeThrowsMade = 20;
  EXPECT_EQ(line.Points(), 110);
}

// Record 2 of a three-slot file: every field lands at its offset, the record fills its slot, and the
// slots before and after keep their bytes.
TEST_F(TeamRecordTest, FieldsLandAtTheirFileOffsets) {
  prefill(kTeamFileName, 3 * kTeamRecordLength);
  const TeamRecord written = SampleTeam();
  {
    base::RecordFile file(path(kTeamFileName), kTeamRecordLength);
    file.writeRecord(2, written);
  }
  const Bytes all = bytes(kTeamFileName);
  ASSERT_EQ(all.size(), 3 * kTeamRecordLength);
  EXPECT_TRUE(Untouched(all, 0, 1500));
  EXPECT_TRUE(Untouched(all, 3000, 4500));
  const Bytes b(all.begin() + 1500, all.begin() + 3000);

  EXPECT_EQ(I16(b, 0), 1);
  EXPECT_EQ(Text(b, 2, 20), "Z\xFCrich              ");
  EXPECT_EQ(Text(b, 22, 20), "Wolves              ");
  EXPECT_EQ(Text(b, 42, 20), "Red Holzman         ");
  EXPECT_EQ(Text(b, 62, 3), "ZUR");
  EXPECT_EQ(I32(b, 65), 16777215);
  EXPECT_EQ(I32(b, 69), 0x123456);
  EXPECT_EQ(I16(b, 73), 1971);
  EXPECT_EQ(Text(b, 75, 1), "P");
  // RealTotals: element e, number k at 76 + 52(e - 1) + 2k.
  EXPECT_EQ(I16(b, 76 + 2 * 1), 7001);
  EXPECT_EQ(I16(b, 76 + 52 + 2 * 12), 1234);
  EXPECT_EQ(I16(b, 76 + 52 + 2 * 13), 13);
  EXPECT_EQ(I16(b, 180), 101);
  EXPECT_EQ(I16(b, 238), 130);
  // SeasonTotals: element e, number k at 240 + 64(e - 1) + 2k; technical fouls at line offset 34.
  EXPECT_EQ(I16(b, 240 + 4), 19680);
  EXPECT_EQ(b[240 + 34], 240);
  EXPECT_EQ(I16(b, 240 + 64 + 8), 3210);
  EXPECT_EQ(I16(b, 368), 50);
  EXPECT_EQ(I16(b, 370), 32);
  EXPECT_EQ(I16(b, 372), -4);
  EXPECT_EQ(b[374], 30);
  EXPECT_EQ(b[375], 11);
  EXPECT_EQ(b[376], 12);
  EXPECT_EQ(b[377], 6);
  EXPECT_EQ(Text(b, 444, 21), "Madison Square Garden");
  EXPECT_EQ(b[474], 7);
  EXPECT_EQ(I16(b, 475 + 22), 900);
  EXPECT_EQ(I16(b, 475 + 64 + 32), 3);
  EXPECT_EQ(Text(b, 603, 8), "logo.gif");
  EXPECT_EQ(I32(b, 644), 255);
  EXPECT_EQ(I32(b, 648), 65280);
  EXPECT_EQ(b[652], 2);
  EXPECT_EQ(b[653], 1);
  EXPECT_EQ(I16(b, 654), 500);
  EXPECT_EQ(I16(b, 674), 510);
  EXPECT_EQ(I16(b, 684), 604);
  EXPECT_EQ(I16(b, 686), 700);
  EXPECT_EQ(I16(b, 704), 804);
  for (int g = 1; g <= 3; ++g)
    for (int r = 0; r <= 10; ++r)
      for (int c = 1; c <= 6; ++c)
        ASSERT_EQ(I16(b, 706 + 2 * ((c - 1) * 33 + r * 3 + (g - 1))), g * 1000 + r * 10 + c)
            << "g=" << g << " r=" << r << " c=" << c;
  EXPECT_EQ(Text(b, 1102, 8), "half.jpg");
  EXPECT_EQ(b[1142], 11);
  for (int p = 1; p <= 10; ++p)
    for (int s = 1; s <= 2; ++s)
      ASSERT_EQ(I16(b, 1143 + 2 * ((s - 1) * 10 + (p - 1))), s * 100 + p) << "p=" << p << " s=" << s;
  EXPECT_EQ(b[1183], 9);
  EXPECT_EQ(I32(b, 1184), 0x00ABCDEF);
  EXPECT_EQ(b[1188], 37);
  EXPECT_EQ(b[1189], 2);
  EXPECT_EQ(b[1190], 99);
  EXPECT_EQ(F64(b, 1191), 12.375);
  EXPECT_EQ(I16(b, 1200), 8100);
  EXPECT_EQ(I16(b, 1202), 98);
  EXPECT_EQ(I16(b, 1204), 8050);
  EXPECT_EQ(I16(b, 1206), 97);
  EXPECT_EQ(b[1208], 99);
  EXPECT_EQ(b[1209], 33);
  // Highs and lows: pair i at 1210 + 2(i - 1) and 1238 + 2(i - 1), own value first.
  EXPECT_EQ(b[1210], 140);
  EXPECT_EQ(b[1211], 131);
  EXPECT_EQ(b[1236], 35);
  EXPECT_EQ(b[1237], 36);
  EXPECT_EQ(b[1238], 82);
  EXPECT_EQ(b[1239], 79);
  EXPECT_EQ(b[1258], 5);
  EXPECT_EQ(b[1259], 6);
  EXPECT_EQ(I16(b, 1268), 321);
  EXPECT_EQ(Text(b, 1272, 1), "W");
  EXPECT_EQ(Text(b, 1281, 1), "L");
  EXPECT_EQ(b[1282], 99);
  EXPECT_EQ(b[1283], 48);
  EXPECT_EQ(b[1284], 34);
  EXPECT_EQ(F64(b, 1285), -3.5);
  EXPECT_EQ(b[1293], 5);
  EXPECT_EQ(b[1295], 99);
  EXPECT_EQ(b[1296], 20);
  EXPECT_EQ(b[1297], 10);
  EXPECT_EQ(b[1298], 99);
  EXPECT_EQ(I16(b, 1299), 2001);
  EXPECT_EQ(I16(b, 1315), 2009);
  EXPECT_EQ(I16(b, 1317), 1001);
  EXPECT_EQ(I16(b, 1333), 1009);
  EXPECT_EQ(b[1335], 99);
  EXPECT_EQ(b[1336], 123);
  EXPECT_EQ(Text(b, 1337, 9), "The Forum");
  EXPECT_EQ(b[1377], 99);
  EXPECT_EQ(b[1378], 3);
  EXPECT_EQ(b[1379], 99);
  // Split records: pair i (wins, losses) at 1380 + 2(i - 1).
  EXPECT_EQ(b[1380], 4);
  EXPECT_EQ(b[1381], 2);
  EXPECT_EQ(b[1396], 17);
  EXPECT_EQ(b[1397], 18);
  EXPECT_EQ(b[1398], 111);
  EXPECT_EQ(Text(b, 1399, 8), "full.jpg");
  EXPECT_EQ(Text(b, 1439, 9), "Arena.jpg");
  EXPECT_EQ(b[1479], 99);
  EXPECT_EQ(b[1480], 99);
  EXPECT_EQ(b[1481], 120);
  EXPECT_EQ(b[1482], 0);
  EXPECT_EQ(b[1483], 99);
  EXPECT_EQ(b[1484], 99);
  EXPECT_EQ(I16(b, 1485), 44);
  EXPECT_EQ(I16(b, 1487), 55);
  EXPECT_EQ(I16(b, 1489), 66);
  EXPECT_EQ(b[1491], 199);
  EXPECT_EQ(b[1492], 4);
  EXPECT_EQ(Text(b, 1493, 1), "D");
  EXPECT_EQ(Text(b, 1494, 1), "W");
  EXPECT_EQ(Text(b, 1495, 5), std::string(5, '\0'));

  // Read back whole, the record is what was written.
  TeamRecord read{};
  base::RecordFile file(path(kTeamFileName), kTeamRecordLength);
  file.readRecord(2, read);
  EXPECT_EQ(std::memcmp(&read, &written, sizeof(TeamRecord)), 0);
}

}  // namespace
