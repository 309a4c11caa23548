#include "storage/address_book_file.h"

#include <string>

#include "base/numtext.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/address_book_record.h"

namespace ZQLOAD {

void LoadAddressBook(Program& p) {
  const std::string path = LeagueFilePath(p.folders.LeagueFolder, kAddressBookFileName);
  base::CreateIfMissing(path);
  base::RecordFile file(path, kAddressBookRecordLength);
  // The read clears the whole array first: what lies past the end of the file reads as zeros.
  file.readRecord(1, p.sideFiles.AddressBook);
}

void SaveAddressBook(Program& p) {
  const AddressBookArray& book = p.sideFiles.AddressBook;
  base::RewriteRecordFile(
      LeagueFilePath(p.folders.LeagueFolder, kAddressBookFileName), kAddressBookRecordLength,
      /*keepOldBytes=*/true, [&book](base::RecordFile& file) { file.writeRecord(1, book); });
}

std::vector<int> MailableMembers(const AddressBookRecord& book) {
  std::vector<int> out;
  for (int m = 1; m <= 50; ++m) {
    if (book.MemberInUse[m] == 1 && numtext::CharCount(numtext::Trim(book.MemberEmail[m].str())) > 6 &&
        numtext::CharCount(numtext::Trim(book.MemberName[m].str())) > 2)
      out.push_back(m);
  }
  return out;
}

}  // namespace ZQLOAD
