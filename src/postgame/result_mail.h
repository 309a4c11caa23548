// Mailing a finished league game from the game finished window: its box score to the league members
// who asked for game reports, and its box record, as a one-game exchange file in a zip, to the league
// statistician. Each mail opens the user's mail composer filled in; the user sends it.
#pragma once

#include <string>

#include "base/mail_composer.h"
#include "storage/records/address_book_record.h"

struct Program;

namespace ZQGAMEDONE {

// "Boston 98 New York 95": each side's team name without trailing blanks followed by its score in
// its Str form, the two joined by a blank.
std::string GameTitle(const Program& p);
// The game title as the name of the game's files in the league folder: a character that would make
// it more than one file name (a separator, a drive colon, a control character) becomes "_".
std::string GameFileBaseName(const Program& p);

// Whether address book member `m` (1..50) receives the box mail, or is a statistician: in use, the
// flag ticked, a trimmed address of more than 6 characters and a trimmed name of more than 2.
bool ReceivesBoxMail(const AddressBookRecord& book, int m);
bool IsStatistician(const AddressBookRecord& book, int m);

enum class MailResult {
  NoRecipients,  // nobody to mail: nothing was sent, the button stays offered until the window's next
                 // activation
  Opened,        // the composer was opened
  Failed,        // told to the user ("Unable to send boxscore!")
};

// "Send Box To League Members": one message to every member who receives the box mail, subject the game
// title, body the game's box text (each line after CR LF) and 12 blanks. Sets BoxScoreMailed first, so
// that the action is offered once per game whatever its outcome.
MailResult SendBoxScore(Program& p, base::MailComposer& mail);

// "Send Game Data To Statistician": the box record of the box file BoxFileName is written as the new
// exchange file "<game>.zqx" (one 20000-byte record), packed into "<game>.zip", and the zip is attached
// to a message to every statistician. No statistician is told to the user. Sets GameDataMailed first, as
// the box mail sets its flag. Files written stay when a later step fails.
MailResult SendGameData(Program& p, base::MailComposer& mail);

}  // namespace ZQGAMEDONE
