#include "exchange/mail/exchange_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/index.h"
#include "base/numtext.h"
#include "base/package_zip.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "postgame/result_mail.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/address_book_file.h"
#include "storage/records/address_book_record.h"
#include "storage/records/box_record.h"

namespace ZQEXPORTGAMES {

namespace {

using base::Ix;

// The first name field of team `team`, trailing blanks removed; "" for a number outside the table.
std::string ExportTeamName(const Program& p, int team) {
  if (team < 0 || team >= static_cast<int>(p.league.Teams.size())) return {};
  return p.league.Teams[Ix(team)].City.rtrimmed();
}

bool EndsInExtension(const std::string& name) {
  return name.size() >= 4 && numtext::UCase(name.substr(name.size() - 4)) == kExchangeExtension;
}

}  // namespace

int ExchangeRecordCount(std::uint64_t length) {
  // length / 20000 + 0.75, in whole numbers: (4 * length + 60000) / 80000.
  return static_cast<int>((4 * length + 3 * kExchangeSlotLength) / (4 * kExchangeSlotLength));
}

std::string DefaultExportName(const std::string& userName, const std::string& leagueName,
                              const std::string& dateText) {
  const std::string joined = numtext::UCase(numtext::Trim(userName)) + "-" + numtext::Trim(leagueName);
  std::string cleaned;
  for (char c : joined) {
    if (c != ' ' && c != ':' && c != '?' && c != '/' && c != '\\' && c != '@') cleaned += c;
  }
  return "Export-ZQ-" + cleaned + "    " + dateText;
}

std::string SetExportName(const Program& p, const std::string& userName) {
  return DefaultExportName(userName, p.league.LeagueRules.LeagueName.str(), postgame::ComputerDateText());
}

std::string ExchangeFileName(const std::string& typed) {
  std::string name = numtext::RTrim(typed);
  if (name.empty()) return {};
  if (!EndsInExtension(name)) name += kExchangeExtension;
  // Kept (d): a typed path ("../games") would write the file outside the export folder.
  if (!base::IsBareFileName(name)) return {};
  return name;
}

GameRow ListedGame(const Program& p, int i) {
  const ScheduleGameRecord& r = p.league.Results.at(Ix(i));
  GameRow row;
  row.ResultsRow = i;
  row.Score = ExportTeamName(p, r.Teams[1]) + numtext::Str(static_cast<int>(r.Scores[1])) + "  " +
              ExportTeamName(p, r.Teams[2]) + numtext::Str(static_cast<int>(r.Scores[2])) + " ";
  row.Date = std::to_string(r.Month) + "/" + std::to_string(r.Day);
  row.Played = r.PlayedOn.rtrimmed();
  return row;
}

std::vector<GameRow> ListGames(const Program& p) {
  std::vector<GameRow> rows;
  const int count = std::min(p.league.ResultCount, static_cast<int>(p.league.Results.size()) - 1);
  for (int i = count; i >= 1; --i) {
    const int visitor = p.league.Results[Ix(i)].Teams[1];
    if (visitor < 1 || visitor > kLeagueTeams) continue;
    rows.push_back(ListedGame(p, i));
  }
  return rows;
}

ExportResult WriteExchangeFile(const Program& p, std::vector<int> resultsRows, const std::string& path) {
  std::sort(resultsRows.begin(), resultsRows.end());
  resultsRows.erase(std::unique(resultsRows.begin(), resultsRows.end()), resultsRows.end());
  ExportResult result;
  std::string image;
  for (int row : resultsRows) {
    if (row < 1 || row > p.league.ResultCount || row >= static_cast<int>(p.league.Results.size())) continue;
    const std::string boxName = p.league.Results[Ix(row)].BoxFile.trimmed();
    if (numtext::UCase(numtext::Left(boxName, 3)) != "BOX") continue;
    BoxScoreRecord box;
    if (!ZQBOXTOOLS::ReadBoxRecord(p, boxName, box)) {
      result.MissingBoxes.push_back(boxName);
      continue;
    }
    // The record as its box file holds it, in a slot of its own.
    std::string record = base::ReadWholeFile(postgame::LeagueFile(p, boxName));
    record.resize(kExchangeSlotLength, '\0');
    image += record;
    ++result.ExportedCount;
  }
  std::error_code ignored;
  if (result.ExportedCount == 0) {
    std::filesystem::remove(base::ExistingPath(path), ignored);
    return result;
  }
  base::RewriteWholeFile(path, std::move(image));
  return result;
}

std::vector<std::string> StatisticianAddresses(const AddressBookRecord& book) {
  std::vector<std::string> out;
  for (int m = 1; m <= 50; ++m) {
    if (ZQGAMEDONE::IsStatistician(book, m)) out.push_back(book.MemberEmail[m].rtrimmed());
  }
  return out;
}

// The archive is named after the last game held in team slots 1 and 2, as that game's files are: a
// team name's separator becomes "_", so that the archive stays in the league folder.
std::string ArchivePath(const Program& p) {
  return base::JoinPath(p.folders.LeagueFolder, ZQGAMEDONE::GameFileBaseName(p) + ".zip");
}

MailOutcome MailExchangeFile(const Program& p, base::MailComposer& mail, const std::string& exchangePath,
                             const std::vector<std::string>& recipients) {
  const std::string archive = ArchivePath(p);
  if (!package_zip::WritePackage(archive, {exchangePath}).empty()) return MailOutcome::ZipFailed;
  base::MailMessage message;
  message.recipients = recipients;
  message.subject = "Exported game(s).";
  message.body = "Attached please find .zqx files in zipped format. ";
  message.attachments = {archive};
  return mail.Compose(message) ? MailOutcome::Opened : MailOutcome::MailFailed;
}

bool BeginExport(Program& p, base::MailComposer& mail, const std::string& typed, const std::string& folder,
                 const std::vector<int>& resultsRows, const std::function<void(bool)>& busy) {
  const auto pointer = [&](bool hourglass) {
    if (busy) busy(hourglass);
  };
  const std::string name = ExchangeFileName(typed);
  if (name.empty()) {
    p.prompts->Beep();
    const std::string text = "You must specify an export file!";
    p.prompts->Message(text, text);
    return false;
  }
  const std::string path = base::JoinPath(folder, name);
  ExportResult result;
  pointer(true);
  try {
    result = WriteExchangeFile(p, resultsRows, path);
  } catch (const base::FileError& e) {
    pointer(false);
    p.prompts->Message("The games could not be exported: " + std::string(e.what()), "Export Games");
    return false;
  }
  pointer(false);
  if (!result.MissingBoxes.empty()) {
    std::string names;
    for (const std::string& box : result.MissingBoxes) names += (names.empty() ? "" : ", ") + box;
    p.prompts->Message("These box files are missing or damaged, and their games were not exported: " + names,
                       "Export Games");
  }
  if (result.ExportedCount == 0) {
    const std::string text = "No Games Selected For Export!";
    p.prompts->Message(text, text);
    return false;
  }
  p.prompts->Message("Games Exported To:" + path, "Export Games Complete!");
  try {
    ZQLOAD::LoadAddressBook(p);
  } catch (const base::FileError&) {
    return true;
  }
  const std::vector<std::string> recipients = StatisticianAddresses(p.sideFiles.AddressBook[1]);
  if (recipients.empty()) return true;
  const std::string question = "Would you like to send the boxes to the league statistician?";
  if (!p.prompts->AskYesNo(question, question)) return true;
  pointer(true);
  const MailOutcome outcome = MailExchangeFile(p, mail, path, recipients);
  pointer(false);
  switch (outcome) {
    case MailOutcome::ZipFailed:
      p.prompts->Message("The exchange file could not be zipped; nothing was mailed.", "Export Games");
      break;
    case MailOutcome::MailFailed:
      p.prompts->Message("Unable to send the exported games!", "Export Games");
      break;
    case MailOutcome::Opened:
      break;
  }
  return true;
}

}  // namespace ZQEXPORTGAMES
