// Mailing a team's game plan to members of the league address book: the plan is written as the team's
// coaching file in the league folder and handed, attached, to the user's mail program, addressed to the
// members chosen. The receiver reads it in with Import Coaches.
#pragma once

#include <string>
#include <vector>

#include "base/mail_composer.h"
#include "program/team_slot.h"

struct AddressBookRecord;
struct Program;

namespace ZQEMAILGAMEPLAN {

// The member's name and address as the window lists them: "Name <address>".
std::string MemberCaption(const AddressBookRecord& book, int member);

enum class MailResult { Opened, NoMember, FileFailed, MailFailed };

// Writes the coaching file of team `team` (loaded in slot `slot`) and opens the mail composer with it
// attached, addressed to the `members` of the book that are usable (others are skipped). Tells the user
// what failed.
MailResult MailGamePlan(Program& p, base::MailComposer& mail, const std::vector<int>& members, TeamSlot slot,
                        int team);

}  // namespace ZQEMAILGAMEPLAN
