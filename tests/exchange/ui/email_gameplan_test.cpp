// "Email Gameplan" on the fixture league: the roster's entry checks the address book first; the window
// lists the members mail can go to and hands the team's coaching file to the mail program.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "exchange/ui/zqemailgameplan.h"
#include "league/ui/zqroster.h"
#include "program/program.h"
#include "storage/address_book_file.h"
#include "storage/records/address_book_record.h"
#include "support/fixture_league.h"
#include "support/recording_mail.h"
#include "support/window_checks.h"

namespace {

class EmailGamePlanTest : public fixture_league::FixtureLeagueTest {
 protected:
  EmailGamePlanTest() {
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.CurrentTeam = p.teamSlots.SlotTeam[Side::Visitor];
    team = numtext::RTrim(teamOf(Side::Visitor).City.str());
  }
  // Member 1 can be mailed; member 2's address has only 6 characters; member 3 is not in use.
  void FillBook() {
    AddressBookRecord& book = p.sideFiles.AddressBook[1];
    book.MemberInUse[1] = 1;
    book.MemberName[1] = " Member One ";
    book.MemberEmail[1] = "one@league.example";
    book.MemberInUse[2] = 1;
    book.MemberName[2] = "Member Two";
    book.MemberEmail[2] = "a@b.cd";
    book.MemberName[3] = "Member Three";
    book.MemberEmail[3] = "three@league.example";
    ZQLOAD::SaveAddressBook(p);
  }
  std::string lastMessage() const {
    const auto shown = static_cast<const base::ScriptedPrompts&>(*p.prompts).Messages();
    return shown.empty() ? "" : shown.back();
  }

  std::string team;
};

TEST_F(EmailGamePlanTest, SendMailsTheTeamsCoachingFileToTheTickedMembers) {
  FillBook();
  auto owned = std::make_unique<testsupport::RecordingMail>();
  testsupport::RecordingMail& mail = *owned;
  ui::ZQEMAILGAMEPLAN window(p, p.teamSlots.SlotIndex, p.teamSlots.CurrentTeam, std::move(owned));
  window.show();
  EXPECT_GT(window_checks::ColoursDrawn(window), 3);
  EXPECT_EQ(window.windowTitle(), "Email Gameplan");
  ASSERT_EQ(window.MemberList->count(), 1);
  EXPECT_EQ(window.MemberList->item(0)->text(), "Member One <one@league.example>");
  EXPECT_EQ(window.MemberList->item(0)->checkState(), Qt::Checked);

  window.Command1->click();
  ASSERT_EQ(mail.messages.size(), 1u);
  const base::MailMessage& m = mail.messages[0];
  EXPECT_EQ(m.recipients, std::vector<std::string>{"one@league.example"});
  EXPECT_EQ(m.subject, team + " game plan");
  const std::string file = base::JoinPath(p.folders.LeagueFolder, team + ".coa");
  ASSERT_EQ(m.attachments, std::vector<std::string>{file});
  GamePlanRecord written{};
  base::RecordFile(file, kGamePlanRecordLength).readRecord(1, written);
  const GamePlanRecord& plan = p.teamSlots.GamePlans.at(static_cast<std::size_t>(p.teamSlots.CurrentTeam));
  EXPECT_EQ(std::memcmp(&written, &plan, sizeof plan), 0);
  EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(EmailGamePlanTest, NoTickedMemberOrNoMailProgramIsToldAndTheWindowStays) {
  FillBook();
  auto owned = std::make_unique<testsupport::RecordingMail>();
  testsupport::RecordingMail& mail = *owned;
  ui::ZQEMAILGAMEPLAN window(p, p.teamSlots.SlotIndex, p.teamSlots.CurrentTeam, std::move(owned));
  window.show();
  window.MemberList->item(0)->setCheckState(Qt::Unchecked);
  window.Command1->click();
  EXPECT_TRUE(mail.messages.empty());
  EXPECT_EQ(lastMessage(), "Choose the members to send the game plan to.");
  EXPECT_TRUE(window.isVisible());

  window.MemberList->item(0)->setCheckState(Qt::Checked);
  mail.opens = false;
  window.Command1->click();
  EXPECT_EQ(lastMessage(), "Unable to send the game plan!");
  EXPECT_TRUE(window.isVisible());
}

TEST_F(EmailGamePlanTest, TheRostersEntryOpensTheWindowOnlyWithAMemberToMail) {
  int opened = 0;
  ui::RosterChildWindows children;
  children.EmailGameplan = [&](Program&, QWidget*) { ++opened; };
  ui::ZQROSTER roster(p, nullptr, children);
  QAction* entry = roster.findChild<QAction*>("EMAILGAMEPLAN");
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(lastMessage(), "Your address book is empty!");
  FillBook();
  entry->trigger();
  EXPECT_EQ(opened, 1);
}

}  // namespace
