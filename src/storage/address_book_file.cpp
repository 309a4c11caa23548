#include "storage/address_book_file.h"

#include "base/record_file.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/address_book_record.h"

namespace ZQLOAD {

void LoadAddressBook(Program& p) {
  base::RecordFile file(LeagueFilePath(p.folders.LeagueFolder, kAddressBookFileName),
                        kAddressBookRecordLength);
  // The read clears the whole array first: what lies past the end of the file reads as zeros.
  file.readRecord(1, p.sideFiles.AddressBook);
}

void SaveAddressBook(Program& p) {
  const AddressBookArray& book = p.sideFiles.AddressBook;
  base::RewriteRecordFile(
      LeagueFilePath(p.folders.LeagueFolder, kAddressBookFileName), kAddressBookRecordLength,
      /*keepOldBytes=*/true, [&book](base::RecordFile& file) { file.writeRecord(1, book); });
}

}  // namespace ZQLOAD
