#include "storage/draft_files.h"

#include <cstdint>
#include <string>

#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/records/draft_records.h"

namespace ZQLOAD {
namespace {

// Opening a draft file for its records creates it empty when it is missing (and no open journal holds
// writes that make it).
void CreateWhenMissing(const std::string& path) {
  std::uint64_t held = 0;
  if (base::RollbackJournal::PendingLength(path, held)) return;
  base::CreateIfMissing(path);
}

}  // namespace

void SaveDraftFiles(Program& p) {
  const SideFilesState& side = p.sideFiles;
  // The two files are one save: the league journal keeps both old files until both are written.
  storage::LeagueJournalScope scope(p);
  base::RewriteRecordFile(
      LeagueFilePath(p.folders.LeagueFolder, kDraftLogFileName), kDraftLogRecordLength,
      /*keepOldBytes=*/true,
      [&side](base::RecordFile& file) {
        file.writeRecord(kDraftSettingsRecordNumber, side.DraftSettings.at(1));
        file.writeRecord(kDraftPicksLogRecordNumber, side.DraftPicksLog.at(1));
      },
      &scope.journal());
  base::RewriteRecordFile(
      LeagueFilePath(p.folders.LeagueFolder, kDraftRegisterFileName), kDraftRegisterRecordLength,
      /*keepOldBytes=*/true,
      [&side](base::RecordFile& file) {
        for (int round = 1; round <= kDraftRegisterRounds; ++round) {
          file.writeRecord(round, side.DraftRegister.at(round));
        }
      },
      &scope.journal());
  scope.Commit();
}

void LoadDraftFiles(Program& p) {
  SideFilesState& side = p.sideFiles;
  const std::string logPath = LeagueFilePath(p.folders.LeagueFolder, kDraftLogFileName);
  const std::string registerPath = LeagueFilePath(p.folders.LeagueFolder, kDraftRegisterFileName);
  {
    CreateWhenMissing(logPath);
    base::RecordFile file(logPath, kDraftLogRecordLength);
    file.readRecord(kDraftSettingsRecordNumber, side.DraftSettings.at(1));
    file.readRecord(kDraftPicksLogRecordNumber, side.DraftPicksLog.at(1));
  }
  CreateWhenMissing(registerPath);
  base::RecordFile file(registerPath, kDraftRegisterRecordLength);
  for (int round = 1; round <= kDraftRegisterRounds; ++round)
    file.readRecord(round, side.DraftRegister.at(round));
}

}  // namespace ZQLOAD
