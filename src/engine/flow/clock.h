// The game clock: energy and rest, the time a play step uses, the run-down of the clocks with the end
// of periods and of the game, and the clock texts.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "program/side.h"

struct Program;
template <std::size_t N>
struct FixedText;

namespace ZQclock {

// Recomputes the energy of one player from his stint counters.
void UpdatePlayerEnergy(Program& p, Side side, int player);
// The tenths of a second the current play step uses (PlayTimeUsed).
void CalculatePlayTime(Program& p);
// Runs PlayTimeUsed off the clocks, books the time on court and ends periods and the game.
void AdvanceClock(Program& p);
// The rest of the sides after an overtime has begun (OvertimeRestPending): the court stints erased, and
// every game player's energy 100 and stints 0.
void RestForOvertime(Program& p);

// After the final buzzer, once per game: the post-game hand-over and the show decision.
void EndOfGame(Program& p);
// The kind of a scoring play as the summary prints it ("Outside     ", "Fastbreak(3)", ...).
std::string ScoreKindText(char code);
// The scoring summary that follows the box score: a header and one line per scoring play.
std::vector<std::string> ScoringSummary(Program& p);

// A clock reading in tenths as the scoring summary prints it: "1:05.3" / "1:05", "00.4" / ":01".
std::string ClockText(int tenths, bool displayTenths);
// The same text written into `text`; returns its length (at most 15).
std::size_t WriteClockText(char (&text)[24], int tenths, bool displayTenths);
// The same text into a record's clock field, cut or padded with blanks (the text is plain ASCII, so
// its bytes are the field's).
template <std::size_t N>
void SetClockField(FixedText<N>& field, int tenths, bool displayTenths) {
  static_assert(N <= 24);
  char text[24];
  std::memset(text, ' ', sizeof text);
  WriteClockText(text, tenths, displayTenths);
  std::memcpy(field.bytes, text, N);
}
// The usual scores, 0 to 999 each, copied into a score text from a table: the visitor's right-aligned
// in three, "-", the home score left-aligned and blank-padded to three. False (the field untouched)
// for any other score.
bool CopyScoreDigits(FixedText<7>& field, int visitor, int home);
// The score of an event-log entry: the visitor's score right-aligned in three (its last three
// characters when longer), "-", the home score.
void SetScoreText(FixedText<7>& field, int visitor, int home);

}  // namespace ZQclock

namespace ZQGAMETOOLS {

// Rest of a timeout: 15 seconds off the court stint of every active player on court, 15 seconds of
// bench rest for the others, then their energy.
void ApplyTimeoutRest(Program& p);

}  // namespace ZQGAMETOOLS
