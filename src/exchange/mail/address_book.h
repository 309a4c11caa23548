// The league address book window's logic: the member list, the member shown and its edits, adding and
// deleting members, over the book held in p.sideFiles.AddressBook[1].
#pragma once

#include <string>
#include <vector>

struct AddressBookRecord;

namespace ZQADDRESSBOOK {

struct MemberView {
  std::string Name;
  std::string Email;
  bool Statistician = false;
  bool AutoReport = false;
};

class AddressBookEditor {
 public:
  explicit AddressBookEditor(AddressBookRecord& book) : book_(book) { BuildMemberList(); }

  // Refills the list (the names of the slots in use, in slot order), MemberIndex and the league name.
  void BuildMemberList();
  // The member shown: CurrentMember's name and address trimmed and its flags (a statistician flag
  // above 1 becomes 0); with no member the texts are empty and `keptFlags` keeps the boxes as shown.
  MemberView DisplayMember(const MemberView& keptFlags = {});

  // Choosing list position `position` (from 1; 0 = none).
  void Choose(int position);
  // The edits, as each field loses the focus.
  void SetName(const std::string& text);
  void SetEmail(const std::string& text);
  void SetAutoReport(int value);
  void SetStatistician(int value);
  // "" or the message to show.
  std::string AddMember();
  std::string DeleteMember();
  void SetLeagueName(const std::string& text);

  int CurrentMember = 0;
  std::vector<int> MemberIndex;  // slot of list position p at p - 1
  std::vector<std::string> ListNames;
  std::string LeagueNameText;

 private:
  AddressBookRecord& book_;
};

}  // namespace ZQADDRESSBOOK
