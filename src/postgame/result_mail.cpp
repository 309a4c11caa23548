#include "postgame/result_mail.h"

#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/package_zip.h"
#include "base/record_file.h"
#include "postgame/box_files.h"
#include "program/program.h"
#include "storage/address_book_file.h"
#include "storage/report_output/report_file.h"

namespace ZQGAMEDONE {

namespace {

using postgame::Ix;

constexpr const char* kMailFailed = "Unable to send boxscore!";

std::string SideName(const Program& p, Side side) {
  const int team = p.teamSlots.SlotTeam[side];
  if (team < 0 || team >= static_cast<int>(p.league.Teams.size())) return {};
  return p.league.Teams[Ix(team)].City.rtrimmed();
}

bool Qualifies(const AddressBookRecord& book, int m, std::uint8_t flag) {
  return book.MemberInUse[m] == 1 && flag == 1 &&
         numtext::CharCount(numtext::Trim(book.MemberEmail[m].str())) > 6 &&
         numtext::CharCount(numtext::Trim(book.MemberName[m].str())) > 2;
}

template <class Rule>
std::vector<std::string> Recipients(const AddressBookRecord& book, Rule rule) {
  std::vector<std::string> out;
  for (int m = 1; m <= 50; ++m) {
    if (rule(book, m)) out.push_back(book.MemberEmail[m].rtrimmed());
  }
  return out;
}

MailResult Failed(Program& p) {
  p.prompts->Message(kMailFailed, kMailFailed);
  return MailResult::Failed;
}

}  // namespace

std::string GameTitle(const Program& p) {
  const auto& score = p.session.game.Score;
  return SideName(p, Side::Visitor) + numtext::Str(static_cast<int>(score[Side::Visitor])) + " " +
         SideName(p, Side::Home) + numtext::Str(static_cast<int>(score[Side::Home]));
}

std::string GameFileBaseName(const Program& p) {
  std::string name = GameTitle(p);
  for (char& c : name) {
    // Kept (d): a '/' or '\\' (or a drive's ':') in a team name would make the file name a path out of
    // the league folder, and the zip entry one that unpacks outside the receiver's folder.
    if (c == '/' || c == '\\' || c == ':') c = '_';
  }
  return name;
}

bool ReceivesBoxMail(const AddressBookRecord& book, int m) { return Qualifies(book, m, book.AutoReport[m]); }

bool IsStatistician(const AddressBookRecord& book, int m) {
  return Qualifies(book, m, book.LeagueStatistician[m]);
}

MailResult SendBoxScore(Program& p, base::MailComposer& mail) {
  p.session.postgame.BoxScoreMailed = true;
  base::MailMessage message;
  message.subject = GameTitle(p);
  // The body is the report file as the window last wrote it: normally the game's text box score.
  try {
    for (const std::string& line : postgame::TextLinesOf(base::ReadWholeFile(reports::ReportFilePath(p))))
      message.body += "\r\n" + line;
  } catch (const base::FileError&) {
    return Failed(p);
  }
  message.body += std::string(12, ' ');
  try {
    ZQLOAD::LoadAddressBook(p);
  } catch (const base::FileError&) {
    return Failed(p);
  }
  message.recipients = Recipients(p.sideFiles.AddressBook[1], ReceivesBoxMail);
  if (message.recipients.empty()) return MailResult::NoRecipients;
  if (!mail.Compose(message)) return Failed(p);
  return MailResult::Opened;
}

MailResult SendGameData(Program& p, base::MailComposer& mail) {
  p.session.postgame.GameDataMailed = true;
  try {
    ZQLOAD::LoadAddressBook(p);
  } catch (const base::FileError&) {
    return Failed(p);
  }
  const std::vector<std::string> recipients = Recipients(p.sideFiles.AddressBook[1], IsStatistician);
  if (recipients.empty()) {
    const std::string text = "You must specify a statistician in your league address book!";
    p.prompts->Message(text, text);
    return MailResult::NoRecipients;
  }
  const std::string title = GameTitle(p);
  const std::string base = GameFileBaseName(p);
  std::string zipPath;
  try {
    // The box file's first record becomes the exchange file's first record; any later records of an
    // existing exchange file of that name stay.
    // Kept (c): a missing box file is told as a failure, not mailed as an empty game.
    std::string record = base::ReadWholeFile(postgame::LeagueFile(p, p.session.possession.BoxFileName));
    record.resize(kBoxRecordLength, '\0');
    const std::string exchangePath = postgame::LeagueFile(p, base + ".zqx");
    base::RecordFile(exchangePath, kBoxRecordLength).write(1, record.data(), record.size());
    zipPath = postgame::LeagueFile(p, base + ".zip");
    if (!package_zip::WritePackage(zipPath, {exchangePath}).empty()) return Failed(p);
  } catch (const base::FileError&) {
    return Failed(p);
  }
  base::MailMessage message;
  message.recipients = recipients;
  message.subject = title + " .zqx game file";
  message.body = "Attached please find the following .zqx file in zipped format:\r\n" + title + "    ";
  message.attachments = {zipPath};
  if (!mail.Compose(message)) return Failed(p);
  return MailResult::Opened;
}

}  // namespace ZQGAMEDONE
