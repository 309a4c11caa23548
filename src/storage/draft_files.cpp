#include "storage/draft_files.h"

#include "base/record_file.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/league_journal.h"
#include "storage/records/draft_records.h"

namespace ZQLOAD {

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
  {
    base::RecordFile file(LeagueFilePath(p.folders.LeagueFolder, kDraftLogFileName), kDraftLogRecordLength);
    file.readRecord(kDraftSettingsRecordNumber, side.DraftSettings.at(1));
    file.readRecord(kDraftPicksLogRecordNumber, side.DraftPicksLog.at(1));
  }
  base::RecordFile file(LeagueFilePath(p.folders.LeagueFolder, kDraftRegisterFileName),
                        kDraftRegisterRecordLength);
  for (int round = 1; round <= kDraftRegisterRounds; ++round)
    file.readRecord(round, side.DraftRegister.at(round));
}

}  // namespace ZQLOAD
