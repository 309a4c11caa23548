#include "exchange/mail/exchange_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/package_zip.h"
#include "base/paths.h"
#include "program/program.h"
#include "storage/records/address_book_record.h"
#include "storage/records/box_record.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"

namespace {

using namespace ZQEXPORTGAMES;
using record_bytes::Bytes;
using record_bytes::I16;

TEST(ExchangeFileNames, TheDefaultNameJoinsTheCleanedUserAndLeagueNamesAndTheDate) {
  EXPECT_EQ(DefaultExportName(" Member One ", "Lake Shore: 2019", "12-15-2026"),
            "Export-ZQ-MEMBERONE-LakeShore2019    12-15-2026");
  EXPECT_EQ(DefaultExportName("a@b/c", " Big?East\\ ", "01-02-2027"), "Export-ZQ-ABC-BigEast    01-02-2027");
}

TEST(ExchangeFileNames, ATypedNameEndsInTheExchangeExtension) {
  const std::pair<const char*, const char*> cases[] = {{"games", "games.ZQX"},
                                                       {"games.zqx", "games.zqx"},
                                                       {"games.zq", "games.zq.ZQX"},
                                                       {"games.ZQX   ", "games.ZQX"},
                                                       {"   ", ""},
                                                       {"../games", ""},
                                                       {"a/b.ZQX", ""}};
  for (const auto& [typed, name] : cases) EXPECT_EQ(ExchangeFileName(typed), name) << typed;
}

TEST(ExchangeFileNames, AReaderCountsTheSlotsAPartialLastSlotCountedFromAQuarter) {
  const std::pair<std::uint64_t, int> cases[] = {
      {0, 0}, {4999, 0}, {5000, 1}, {20000, 1}, {40000 + 15000, 3}, {60000, 3}, {64999, 3}, {65000, 4}};
  for (const auto& [length, count] : cases) EXPECT_EQ(ExchangeRecordCount(length), count) << length;
}

class ExportGamesTest : public fixture_league::FixtureLeagueTest {
 protected:
  ExportGamesTest() {
    p.league.ResultCount = 12;
    for (int row = 1; row <= 12; ++row) {
      ScheduleGameRecord& r = p.league.Results[static_cast<std::size_t>(row)];
      r.Teams[1] = 1;
      r.Teams[2] = 2;
      r.Scores[1] = static_cast<std::int16_t>(90 + row);
      r.Scores[2] = 99;
      r.Month = 3;
      r.Day = static_cast<std::uint8_t>(row);
      r.PlayedOn = "01-15-2026";
      r.BoxFile = "BOX" + std::to_string(row) + ".BOX";
    }
    for (int row : {5, 9, 12}) WriteBox(row, "BOX" + std::to_string(row) + ".BOX");
  }
  // A box record of the fixture's teams 1 at 2 whose schedule game is `row`.
  void WriteBox(int row, const std::string& name) {
    BoxScoreRecord box{};
    box.GameType = "L";
    box.GameNumber = static_cast<std::int16_t>(row);
    box.TeamNumbers[1] = 1;
    box.TeamNumbers[2] = 2;
    record_bytes::WriteFileBytes(league(name), EncodeBoxRecord(box));
  }
  std::string league(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }
  std::string out = base::JoinPath(root.path(), "games.ZQX");
};

TEST_F(ExportGamesTest, MarkedGamesAreWrittenInResultsOrderOneSlotEachAndAMissingBoxIsNamed) {
  const ExportResult result = WriteExchangeFile(p, {12, 5, 7, 9, 5}, out);
  EXPECT_EQ(result.ExportedCount, 3);
  EXPECT_EQ(result.MissingBoxes, std::vector<std::string>{"BOX7.BOX"});
  EXPECT_FALSE(std::filesystem::exists(league("BOX7.BOX")));  // looking for it made no file
  const Bytes b = record_bytes::ReadFileBytes(out);
  ASSERT_EQ(b.size(), 3 * kExchangeSlotLength);
  EXPECT_EQ(ExchangeRecordCount(b.size()), 3);
  EXPECT_EQ(I16(b, 52), 5);  // GameNumber of each slot
  EXPECT_EQ(I16(b, 20000 + 52), 9);
  EXPECT_EQ(I16(b, 40000 + 52), 12);
  EXPECT_EQ(b[40000 + 51], 'L');
}

TEST_F(ExportGamesTest, ASecondExportReplacesTheFirstAndAnExportOfNothingLeavesNoFile) {
  WriteExchangeFile(p, {5, 9, 12}, out);
  EXPECT_EQ(WriteExchangeFile(p, {9}, out).ExportedCount, 1);
  const Bytes b = record_bytes::ReadFileBytes(out);
  ASSERT_EQ(b.size(), kExchangeSlotLength);
  EXPECT_EQ(I16(b, 52), 9);
  p.league.Results[3].BoxFile = "";  // no box file named: passed over without a word
  const ExportResult none = WriteExchangeFile(p, {3, 0, 13}, out);
  EXPECT_EQ(none.ExportedCount, 0);
  EXPECT_TRUE(none.MissingBoxes.empty());
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(ExportGamesTest, TheListShowsTheNewestGameFirstAndLeavesOutRowsWithoutAVisitor) {
  p.league.ResultCount = 4;
  p.league.Results[3].Teams[1] = 0;
  const std::vector<GameRow> rows = ListGames(p);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].ResultsRow, 4);
  EXPECT_EQ(rows[1].ResultsRow, 2);
  EXPECT_EQ(rows[2].ResultsRow, 1);
  const std::string visitor = p.league.Teams[1].City.rtrimmed();
  const std::string home = p.league.Teams[2].City.rtrimmed();
  EXPECT_EQ(rows[0].Score, visitor + " 94  " + home + " 99 ");
  EXPECT_EQ(rows[0].Date, "3/4");
  EXPECT_EQ(rows[0].Played, "01-15-2026");
}

struct RecordingMail : base::MailComposer {
  bool Compose(const base::MailMessage& message) override {
    sent.push_back(message);
    return true;
  }
  std::vector<base::MailMessage> sent;
};

// The archive is named after the last game held in team slots 1 and 2, not after the exchange file; a
// separator in a team name cannot take it out of the league folder.
TEST_F(ExportGamesTest, TheArchiveIsNamedAfterTheLastGameInTheTeamSlots) {
  WriteExchangeFile(p, {5}, out);
  struct Case {
    const char *visitor, *home;
    int visitorScore, homeScore;
    const char* archive;
  };
  for (const Case& c : {Case{"Boston", "Chicago", 102, 99, "Boston 102 Chicago 99.zip"},
                        Case{"New/York", "..\\Chicago", 88, 101, "New_York 88 .._Chicago 101.zip"}}) {
    p.league.Teams[7].City = c.visitor;
    p.league.Teams[8].City = c.home;
    p.teamSlots.SlotTeam[Side::Visitor] = 7;
    p.teamSlots.SlotTeam[Side::Home] = 8;
    p.session.game.Score[Side::Visitor] = static_cast<std::int16_t>(c.visitorScore);
    p.session.game.Score[Side::Home] = static_cast<std::int16_t>(c.homeScore);
    RecordingMail mail;
    ASSERT_EQ(MailExchangeFile(p, mail, out, {"one@example.org"}), MailOutcome::Opened) << c.archive;
    ASSERT_EQ(mail.sent.size(), 1u);
    EXPECT_EQ(mail.sent[0].attachments, std::vector<std::string>{league(c.archive)});
    EXPECT_EQ(package_zip::ListPackage(league(c.archive)).names, std::vector<std::string>{"games.ZQX"});
  }
}

TEST_F(ExportGamesTest, TheArchiveIsMailedToEveryStatistician) {
  AddressBookRecord book{};
  const auto member = [&book](int m, const char* name, const char* mail) {
    book.MemberInUse[m] = 1;
    book.LeagueStatistician[m] = 1;
    book.MemberName[m] = name;
    book.MemberEmail[m] = mail;
  };
  member(2, "Stat One", "one@example.org");
  member(4, "Al", "al@example.org");  // a name of two characters does not count
  member(7, "Stat Two", "two@example.org  ");
  const std::vector<std::string> to = StatisticianAddresses(book);
  EXPECT_EQ(to, (std::vector<std::string>{"one@example.org", "two@example.org"}));

  WriteExchangeFile(p, {5}, out);
  RecordingMail mail;
  ASSERT_EQ(MailExchangeFile(p, mail, out, to), MailOutcome::Opened);
  ASSERT_EQ(mail.sent.size(), 1u);
  EXPECT_EQ(mail.sent[0].recipients, to);
  EXPECT_EQ(mail.sent[0].subject, "Exported game(s).");
  EXPECT_EQ(mail.sent[0].body, "Attached please find .zqx files in zipped format. ");
  EXPECT_EQ(package_zip::ListPackage(mail.sent[0].attachments.at(0)).names,
            std::vector<std::string>{"games.ZQX"});

  // Without the exchange file no archive is made, and nothing is mailed.
  std::filesystem::remove(out);
  EXPECT_EQ(MailExchangeFile(p, mail, out, to), MailOutcome::ZipFailed);
  EXPECT_EQ(mail.sent.size(), 1u);
}

}  // namespace
