// The game exchange file and its export: box records of played games, one to a 20000-byte slot with no
// header, written from the results of one league copy and read into another.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/mail_composer.h"

struct Program;
struct AddressBookRecord;

namespace ZQEXPORTGAMES {

inline constexpr std::size_t kExchangeSlotLength = 20000;
inline constexpr const char* kExchangeExtension = ".ZQX";

// The records a reader takes from a file of `length` bytes: the whole part of length / 20000 + 0.75.
int ExchangeRecordCount(std::uint64_t length);

// The default file name: "Export-ZQ-", the user's name trimmed and upper-cased, "-" and the league's name
// trimmed, with every blank, ":", "?", "/", "\" and "@" taken out, four blanks and the date text
// ("mm-dd-yyyy").
std::string DefaultExportName(const std::string& userName, const std::string& leagueName,
                              const std::string& dateText);
// SetExportName's text for the open league on the computer's date.
std::string SetExportName(const Program& p, const std::string& userName);

// The name typed, its trailing blanks removed, with ".ZQX" appended unless it already ends in it in any
// case; "" when nothing is left. A name that is not one bare file name gives "" too: it could leave
// the export folder.
std::string ExchangeFileName(const std::string& typed);

// One listed game: the results row and the texts of the grid's columns 2 to 4.
struct GameRow {
  int ResultsRow = 0;
  std::string Score;
  std::string Date;
  std::string Played;
};
// The listed game of results row `row`.
GameRow ListedGame(const Program& p, int row);
// The results rows of the league, newest first, whose visitor is a team 1 to 720.
std::vector<GameRow> ListGames(const Program& p);

struct ExportResult {
  int ExportedCount = 0;
  std::vector<std::string> MissingBoxes;  // box files named by marked rows that are missing or damaged
};
// Writes the box records of the marked results rows (in ascending order, each once) into the exchange
// file at `path`: the file is built beside it and put in its place, so that a failure leaves the old
// file as it was. A row whose box file name does not begin with "BOX" is passed over; a row whose box
// file is missing or fails the box checks is passed over and named. With no record written no file
// remains at `path`. File errors reach the caller.
ExportResult WriteExchangeFile(const Program& p, std::vector<int> resultsRows, const std::string& path);

// The mail addresses of the book's statisticians, in slot order.
std::vector<std::string> StatisticianAddresses(const AddressBookRecord& book);

// The archive of an exchange file, in the league folder: "Boston 102 Chicago 99.zip", the name of the
// last game held in team slots 1 and 2 (visitor, score, home, score).
std::string ArchivePath(const Program& p);

enum class MailOutcome { Opened, ZipFailed, MailFailed };
// Zips the exchange file into its archive and hands the archive to the mail composer for the
// statisticians of `book`; nothing is mailed when the archive could not be written.
MailOutcome MailExchangeFile(const Program& p, base::MailComposer& mail, const std::string& exchangePath,
                             const std::vector<std::string>& recipients);

// Begin Export: the exchange file `typed` (named as ExchangeFileName makes it) in `folder` from the
// marked results rows, the messages of each outcome, and on the user's yes the zip mailed to the
// statisticians. `busy` is told to show the hourglass (true) while the file is written and while the
// zip is made and mailed, and the normal pointer (false) after each. True when the window is done (it
// hides), false when it stays open.
bool BeginExport(Program& p, base::MailComposer& mail, const std::string& typed, const std::string& folder,
                 const std::vector<int>& resultsRows, const std::function<void(bool)>& busy = {});

}  // namespace ZQEXPORTGAMES
