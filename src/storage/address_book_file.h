// The league's address book ZQADDRESSBOOK, held in p.sideFiles.AddressBook (element 1 is the book;
// element 0 is read and written with it, used by nothing).
#pragma once

#include <vector>

struct AddressBookRecord;
struct Program;

namespace ZQLOAD {

// Reads record 1 of the league folder's ZQADDRESSBOOK into both elements of AddressBook. A missing
// file is created empty and the book reads as cleared: no member in use, texts of zero characters.
// No field is checked or changed. Errors raise base::FileError.
void LoadAddressBook(Program& p);

// Writes both elements of AddressBook as record 1 (bytes 0 to 14667; the rest of the slot keeps what
// it held). Errors raise base::FileError.
void SaveAddressBook(Program& p);

// The members mail can be sent to, in book order: in use, an address of more than 6 characters and a
// name of more than 2 (blanks at both ends not counted).
std::vector<int> MailableMembers(const AddressBookRecord& book);

}  // namespace ZQLOAD
