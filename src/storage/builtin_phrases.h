// The built-in narration phrases and word tables, compiled into the program.
#pragma once

struct PhraseState;

namespace ZQLOAD {

// OrdinalWords 1..99: "1st", "2nd", "3rd", "4th" ... "11th", "12th", "13th" ... "21st" ... "99th".
void FillOrdinalWords(PhraseState& phrases);
// PassPhrases 1..20 ("passes to" stands at 1, 15 and 18).
void FillPassPhrases(PhraseState& phrases);
// MissPhrases 1..20: six lines, then "no good" for 7..20.
void FillMissPhrases(PhraseState& phrases);
// DefaultPhrases: all 301 places cleared, then slots 1..253 filled.
void FillDefaultPhrases(PhraseState& phrases);
// MonthNames 1..12, September to August.
void FillMonthNames(PhraseState& phrases);

}  // namespace ZQLOAD
