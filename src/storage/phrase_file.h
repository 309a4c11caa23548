// The narration phrase tables and the phrase file.
//
// A phrase file is a plain sequence of 40-byte PhraseRecords with no header: record
// (slot - 1) * 20 + variant holds that variant of the slot, 6,000 records for slots 1..300.
// Phrase files live in the program folder.
#pragma once

struct Program;

namespace ZQLOAD {

// Fills the built-in word tables and phrases, rewrites the reference file "TRNQpbp" when it is shorter
// than 150,000 bytes, makes QXsetup.PhraseFileName valid (in memory only: a bare name ending in "ZQP",
// otherwise "ZQpbp.ZQp"), loads PhraseTable from that file, which it creates empty when it is missing
// (blank entries take the slot's built-in phrase, variant 1 always does), repairs wordings of older
// phrase files and fills MonthNames.
// File errors (base::FileError) go to the caller, leaving the tables as far as the load had got.
void LoadPhraseTables(Program& p);

// Writes slots 1..300, variants 1..20 of PhraseTable to the file named in QXsetup.PhraseFileName
// (blanks around it ignored), replacing the file whole; records beyond 6,000 are kept. A name that is
// not a bare file name, and any file error, ends the save with base::FileError.
void SavePhraseFile(Program& p);

}  // namespace ZQLOAD
