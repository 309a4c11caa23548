// The last and first names of the game sides' players as the narration prints them, trimmed as
// FixedText::trimmed() and rtrimmed() give them. Each text is kept beside the stored bytes it was made
// from and made again only when the field's bytes differ, so a name read line after line is worked out
// once while a changed record is read afresh.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "program/program.h"

namespace narrate {

// Fills `texts` from `field` (made for the player and team name fields, 15 and 20 bytes).
template <std::size_t N>
void RenewNameTexts(NarrationState::FieldTexts<N>& texts, const FixedText<N>& field);

// The texts of the field, renewed when its bytes changed since they were made.
template <std::size_t N>
inline const NarrationState::FieldTexts<N>& NameTextsOf(NarrationState::FieldTexts<N>& texts,
                                                        const FixedText<N>& field) {
  if (!texts.known || std::memcmp(texts.source.bytes, field.bytes, sizeof field.bytes) != 0) [[unlikely]]
    RenewNameTexts(texts, field);
  return texts;
}

// The kept texts of a player of side 1..2 at place 0..31; any other player's are made in one spare entry.
inline NarrationState::NameTexts& NameTextsEntry(BySidePlace<NarrationState::NameTexts>& table,
                                                 NarrationState& n, Side side, int place) {
  if (static_cast<unsigned>(SideNumber(side) - 1) < 2u && static_cast<unsigned>(place) < 32u) [[likely]]
    return table[side][place];
  n.OtherNameTexts.known = false;
  return n.OtherNameTexts;
}

inline const NarrationState::NameTexts& LastNameTexts(Program& p, Side side, int place) {
  NarrationState& n = p.session.narration;
  return NameTextsOf(NameTextsEntry(n.LastNameTexts, n, side, place),
                     p.teamSlots.Player(side, place).LastName);
}
inline const NarrationState::NameTexts& FirstNameTexts(Program& p, Side side, int place) {
  NarrationState& n = p.session.narration;
  return NameTextsOf(NameTextsEntry(n.FirstNameTexts, n, side, place),
                     p.teamSlots.Player(side, place).FirstName);
}

// The player's last name trimmed (LastName) or without trailing blanks only (LastNameR, the plain
// narration name), and his first name trimmed.
inline const std::string& LastName(Program& p, Side side, int place) {
  return LastNameTexts(p, side, place).trimmed;
}
inline const std::string& LastNameR(Program& p, Side side, int place) {
  return LastNameTexts(p, side, place).rtrimmed;
}
inline const std::string& FirstName(Program& p, Side side, int place) {
  return FirstNameTexts(p, side, place).trimmed;
}

// The name completed from the cut-surname table, as coach::CompletedSurname gives it: the table's full
// surname for a cut one, else the name itself. `entries` limits the completion to the table's first
// entries.
inline const std::string& CompletedSurname(const Program& p, const std::string& name,
                                           std::size_t entries = SIZE_MAX) {
  const auto& table = p.session.coach.CutSurnames;
  for (std::size_t k = 0; k < table.size() && k < entries; ++k) {
    if (name == table[k].first) return table[k].second;
  }
  return name;
}

// The name the assist and rebound finders give the narration: a single-name player's first name, else
// the last name without its trailing blanks, completed from the cut-surname table; read from the kept
// texts. `lastEntry` false leaves the table's last entry out, for the rebound finder, which completes
// that one name at its very end.
inline const std::string& CorrectedName(Program& p, Side side, int place, bool lastEntry = true) {
  const CoachState& c = p.session.coach;
  if (!c.SingleNames.empty()) {
    const std::string& first = FirstName(p, side, place);
    for (const std::string& single : c.SingleNames) {
      if (first == single) return single;
    }
  }
  const std::size_t entries = lastEntry || c.CutSurnames.empty() ? SIZE_MAX : c.CutSurnames.size() - 1;
  return CompletedSurname(p, LastNameR(p, side, place), entries);
}

}  // namespace narrate
