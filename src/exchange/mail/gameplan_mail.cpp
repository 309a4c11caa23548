#include "exchange/mail/gameplan_mail.h"

#include <algorithm>

#include "base/numtext.h"
#include "base/record_file.h"
#include "engine/lineups/coaching_export.h"
#include "program/program.h"
#include "storage/address_book_file.h"
#include "storage/records/address_book_record.h"

namespace ZQEMAILGAMEPLAN {

std::string MemberCaption(const AddressBookRecord& book, int member) {
  return numtext::Trim(book.MemberName[member].str()) + " <" + numtext::Trim(book.MemberEmail[member].str()) +
         ">";
}

MailResult MailGamePlan(Program& p, base::MailComposer& mail, const std::vector<int>& members, TeamSlot slot,
                        int team) {
  const AddressBookRecord& book = p.sideFiles.AddressBook[1];
  const std::vector<int> usable = ZQLOAD::MailableMembers(book);
  base::MailMessage message;
  for (int m : members) {
    if (std::find(usable.begin(), usable.end(), m) != usable.end())
      message.recipients.push_back(numtext::Trim(book.MemberEmail[m].str()));
  }
  if (message.recipients.empty()) {
    p.prompts->Message("Choose the members to send the game plan to.", "Email Gameplan");
    return MailResult::NoMember;
  }
  const std::string city = numtext::RTrim(p.league.Teams.at(static_cast<std::size_t>(team)).City.str());
  try {
    message.attachments.push_back(ZQROSTER::WriteGamePlanFile(p, slot, team));
  } catch (const base::FileError& e) {
    p.prompts->Message("The game plan could not be written: " + std::string(e.what()), "Email Gameplan");
    return MailResult::FileFailed;
  }
  message.subject = city + " game plan";
  message.body =
      "Attached please find the game plan of " + city + ". Read it into your league with Import Coaches.";
  if (!mail.Compose(message)) {
    p.prompts->Message("Unable to send the game plan!", "Email Gameplan");
    return MailResult::MailFailed;
  }
  return MailResult::Opened;
}

}  // namespace ZQEMAILGAMEPLAN
