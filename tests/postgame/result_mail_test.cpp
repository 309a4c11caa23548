#include "postgame/result_mail.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/package_zip.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "storage/address_book_file.h"
#include "support/fixture_league.h"
#include "support/recording_mail.h"

namespace {

using fixture_league::FixtureLeagueTest;
using ZQGAMEDONE::MailResult;

using testsupport::RecordingMail;

class ResultMailTest : public FixtureLeagueTest {
 protected:
  ResultMailTest() {
    teamOf(Side::Visitor).City = "Boston";
    teamOf(Side::Home).City = "New York";
    p.session.game.Score[Side::Visitor] = 98;
    p.session.game.Score[Side::Home] = 95;
  }
  std::string File(const std::string& name) const { return base::JoinPath(p.folders.LeagueFolder, name); }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }

  // Member m of the address book, saved to the league's file.
  void Member(int m, const std::string& name, const std::string& mail, bool reports, bool statistician,
              bool inUse = true) {
    AddressBookRecord& book = p.sideFiles.AddressBook[1];
    book.MemberInUse[m] = inUse ? 1 : 0;
    book.MemberName[m] = name;
    book.MemberEmail[m] = mail;
    book.AutoReport[m] = reports ? 1 : 0;
    book.LeagueStatistician[m] = statistician ? 1 : 0;
    ZQLOAD::SaveAddressBook(p);
  }

  RecordingMail mail;
};

TEST_F(ResultMailTest, TheGameTitleNamesBothSidesWithTheirScores) {
  EXPECT_EQ(ZQGAMEDONE::GameTitle(p), "Boston 98 New York 95");
  // Only what would make the name a path changes; other characters a file name may hold stay.
  teamOf(Side::Visitor).City = "A/B\\C:D\tE";
  EXPECT_EQ(ZQGAMEDONE::GameFileBaseName(p), "A_B_C_D\tE 98 New York 95");
}

TEST_F(ResultMailTest, TheBoxGoesToEveryMemberWhoAskedForReportsInOneMessage) {
  Member(1, "Ann", "ann@x.org", true, false);
  Member(2, "Bo", "bo@x.org", true, false);           // a name of two characters
  Member(3, "Cid", "c@x.eu", true, false);            // an address of six characters
  Member(4, "Dee", "dee@x.org", false, true);         // not asked for reports
  Member(5, "Eve", "eve@x.org", true, false, false);  // not in use
  Member(7, "Gus", "gus@x.org  ", true, false);
  Member(9, "Hal", "hal@x.org", true, false);
  // The report file as the window last wrote it, whatever the box record holds.
  std::ofstream(File("VLT.txt"), std::ios::binary) << "Scoring summary\r\n  98  95\r\n";
  p.session.box.BoxScores.TextLineCount = 1;
  p.session.box.BoxScores.TextLines[1] = "Boston at New York";

  EXPECT_EQ(ZQGAMEDONE::SendBoxScore(p, mail), MailResult::Opened);
  ASSERT_EQ(mail.messages.size(), 1u);
  const base::MailMessage& m = mail.messages[0];
  EXPECT_EQ(m.recipients, (std::vector<std::string>{"ann@x.org", "gus@x.org", "hal@x.org"}));
  EXPECT_EQ(m.subject, "Boston 98 New York 95");
  EXPECT_EQ(m.body, "\r\nScoring summary\r\n  98  95" + std::string(12, ' '));
  EXPECT_TRUE(m.attachments.empty());
  EXPECT_TRUE(p.session.postgame.BoxScoreMailed);
}

TEST_F(ResultMailTest, WithNobodyToMailTheBoxSaysNothingAndTheDataAsksForAStatistician) {
  Member(1, "Ann", "ann@x.org", true, false);
  EXPECT_EQ(ZQGAMEDONE::SendGameData(p, mail), MailResult::NoRecipients);
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].text, "You must specify a statistician in your league address book!");
  Member(1, "Ann", "ann@x.org", false, true);
  std::ofstream(File("VLT.txt"), std::ios::binary) << "box\r\n";
  prompts().shown.clear();
  EXPECT_EQ(ZQGAMEDONE::SendBoxScore(p, mail), MailResult::NoRecipients);
  EXPECT_TRUE(prompts().shown.empty());
  EXPECT_TRUE(mail.messages.empty());
  // Each action is offered once per game, whatever came of it.
  EXPECT_TRUE(p.session.postgame.BoxScoreMailed);
  EXPECT_TRUE(p.session.postgame.GameDataMailed);
}

TEST_F(ResultMailTest, AComposerThatDoesNotOpenIsToldAndTheActionIsNotOfferedAgain) {
  Member(1, "Ann", "ann@x.org", true, false);
  std::ofstream(File("VLT.txt"), std::ios::binary) << "";
  mail.opens = false;
  EXPECT_EQ(ZQGAMEDONE::SendBoxScore(p, mail), MailResult::Failed);
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].text, "Unable to send boxscore!");
  EXPECT_TRUE(p.session.postgame.BoxScoreMailed);
  // An empty report file gives a body of twelve blanks; a missing one cannot be read.
  mail.opens = true;
  EXPECT_EQ(ZQGAMEDONE::SendBoxScore(p, mail), MailResult::Opened);
  EXPECT_EQ(mail.messages.back().body, std::string(12, ' '));
  std::filesystem::remove(File("VLT.txt"));
  EXPECT_EQ(ZQGAMEDONE::SendBoxScore(p, mail), MailResult::Failed);
  EXPECT_EQ(prompts().shown.size(), 2u);
}

TEST_F(ResultMailTest, TheStatisticianGetsTheBoxRecordAsTheFirstRecordOfTheExchangeFileInAZip) {
  Member(2, "Stan", "stan@x.org", false, true);
  teamOf(Side::Visitor).City = "Bos/ton";
  // The box file, and an older exchange file of that name holding two records.
  std::string record(kBoxRecordLength, '\0');
  record[0] = 7;
  record[kBoxRecordLength - 1] = 9;
  std::ofstream(File("TempBox"), std::ios::binary) << record;
  std::ofstream(File("Bos_ton 98 New York 95.zqx"), std::ios::binary)
      << std::string(2 * kBoxRecordLength, 'x');
  p.session.possession.BoxFileName = "TempBox";

  EXPECT_EQ(ZQGAMEDONE::SendGameData(p, mail), MailResult::Opened);
  EXPECT_EQ(base::ReadWholeFile(File("Bos_ton 98 New York 95.zqx")),
            record + std::string(kBoxRecordLength, 'x'));
  const package_zip::Listing zip = package_zip::ListPackage(File("Bos_ton 98 New York 95.zip"));
  EXPECT_EQ(zip.problem, "");
  EXPECT_EQ(zip.names, std::vector<std::string>{"Bos_ton 98 New York 95.zqx"});
  ASSERT_EQ(mail.messages.size(), 1u);
  const base::MailMessage& m = mail.messages[0];
  EXPECT_EQ(m.recipients, std::vector<std::string>{"stan@x.org"});
  EXPECT_EQ(m.subject, "Bos/ton 98 New York 95 .zqx game file");
  EXPECT_EQ(m.body,
            "Attached please find the following .zqx file in zipped format:\r\nBos/ton 98 New York 95    ");
  EXPECT_EQ(m.attachments, std::vector<std::string>{File("Bos_ton 98 New York 95.zip")});
  EXPECT_TRUE(p.session.postgame.GameDataMailed);
}

TEST_F(ResultMailTest, AMissingBoxFileSendsNothing) {
  Member(2, "Stan", "stan@x.org", false, true);
  p.session.possession.BoxFileName = "TempBox";
  EXPECT_EQ(ZQGAMEDONE::SendGameData(p, mail), MailResult::Failed);
  EXPECT_TRUE(mail.messages.empty());
  EXPECT_FALSE(std::filesystem::exists(File("TempBox")));
  EXPECT_TRUE(p.session.postgame.GameDataMailed);
}

}  // namespace
