#include "exchange/mail/address_book.h"

#include "base/numtext.h"
#include "storage/records/address_book_record.h"

namespace ZQADDRESSBOOK {

void AddressBookEditor::BuildMemberList() {
  MemberIndex.clear();
  ListNames.clear();
  LeagueNameText = book_.LeagueName.rtrimmed();
  for (int slot = 1; slot <= 50; ++slot) {
    if (book_.MemberInUse[slot] != 1) continue;
    ListNames.push_back(book_.MemberName[slot].rtrimmed());
    MemberIndex.push_back(slot);
  }
}

MemberView AddressBookEditor::DisplayMember(const MemberView& keptFlags) {
  MemberView view;
  view.Statistician = keptFlags.Statistician;
  view.AutoReport = keptFlags.AutoReport;
  const int m = CurrentMember;
  if (m < 1 || m > 50) return view;
  view.Name = book_.MemberName[m].trimmed();
  view.Email = book_.MemberEmail[m].trimmed();
  if (book_.LeagueStatistician[m] > 1) book_.LeagueStatistician[m] = 0;
  view.Statistician = book_.LeagueStatistician[m] == 1;
  view.AutoReport = book_.AutoReport[m] == 1;
  return view;
}

void AddressBookEditor::Choose(int position) {
  CurrentMember = position >= 1 && position <= static_cast<int>(MemberIndex.size())
                      ? MemberIndex[static_cast<std::size_t>(position - 1)]
                      : 0;
}

void AddressBookEditor::SetName(const std::string& text) {
  if (CurrentMember >= 1 && CurrentMember <= 50) book_.MemberName[CurrentMember] = numtext::Trim(text);
  BuildMemberList();
}

void AddressBookEditor::SetEmail(const std::string& text) {
  if (CurrentMember >= 1 && CurrentMember <= 50) book_.MemberEmail[CurrentMember] = numtext::Trim(text);
  BuildMemberList();
}

void AddressBookEditor::SetAutoReport(int value) {
  if (CurrentMember >= 1 && CurrentMember <= 50 && (value == 0 || value == 1))
    book_.AutoReport[CurrentMember] = static_cast<std::uint8_t>(value);
}

void AddressBookEditor::SetStatistician(int value) {
  if (CurrentMember >= 1 && CurrentMember <= 50 && (value == 0 || value == 1))
    book_.LeagueStatistician[CurrentMember] = static_cast<std::uint8_t>(value);
}

std::string AddressBookEditor::AddMember() {
  int free = 0;
  for (int slot = 1; slot <= 50 && free == 0; ++slot) {
    if (book_.MemberInUse[slot] == 0) free = slot;
  }
  if (free == 0) return "The league address book is full!";
  CurrentMember = free;
  book_.MemberInUse[free] = 1;
  book_.MemberName[free] = "Noname";
  book_.MemberEmail[free] = "";
  book_.AutoReport[free] = 0;
  BuildMemberList();
  return "";
}

std::string AddressBookEditor::DeleteMember() {
  if (CurrentMember < 1 || CurrentMember > 50) return "You must highlight a member to delete!";
  const int m = CurrentMember;
  book_.MemberInUse[m] = 0;
  book_.MemberName[m] = "";
  book_.MemberEmail[m] = "";
  book_.AutoReport[m] = 0;
  book_.LeagueStatistician[m] = 0;
  BuildMemberList();
  return "";
}

void AddressBookEditor::SetLeagueName(const std::string& text) { book_.LeagueName = numtext::RTrim(text); }

}  // namespace ZQADDRESSBOOK
