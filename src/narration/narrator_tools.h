// Small helpers the narrators share: draws, the shooter's record and the shot-in-the-air mark.
#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/fixed_text.h"
#include "base/numtext.h"
#include "narration/pbp_lines.h"
#include "program/program.h"
#include "storage/random_number.h"

namespace narrate {

using draws::Roll;

inline PlayerRecord& Shooter(Program& p) {
  return p.teamSlots.Player(p.session.game.OffenseSide, p.session.game.BallHandler);
}

// The shooter's points in the current game before this play.
inline int GamePoints(const PlayerRecord& player) { return player.Stats[kGameSet].Points(); }

// The first time in the step, the line after the current one shows the ball in the air.
inline void MarkShotInAir(Program& p) {
  if (p.session.narration.ShotFlightMarked != 1) {
    p.session.narration.ShotFlightMarked = 1;
    pbp::SetBallSlot(p, p.session.narration.PbpLineCount + 1, 6);
  }
}

// Whether the UTF-8 text has more than n characters, as numtext::CharCount counts them (every byte
// that does not continue a character), counted only as far as needed: a text of at most n bytes has
// no more than n characters.
inline bool MoreCharsThan(std::string_view utf8, std::size_t n) {
  if (utf8.size() <= n) return false;
  std::size_t chars = 0;
  for (char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++chars > n) return true;
  }
  return false;
}

// The first n characters of the UTF-8 text, as numtext::Left gives them, as a view into it.
inline std::string_view LeftView(std::string_view utf8, std::size_t n) {
  if (utf8.size() <= n) return utf8;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && chars++ == n) return utf8.substr(0, i);
  }
  return utf8;
}

inline bool StartsWith(std::string_view text, std::string_view head) {
  return text.substr(0, head.size()) == head;
}
inline bool EndsWith(std::string_view text, std::string_view tail) { return text.ends_with(tail); }

// Whether two text fields read the same without their trailing blanks, as their rtrimmed() texts
// compare, decided on the stored bytes: the conversion gives each byte its own characters, and a zero
// byte reads as a blank. Fields of up to 32 bytes are compared 16 bytes at a time, each padded with
// blanks and its zero bytes read as blanks: the padded fields are equal exactly when their texts are.
template <std::size_t N, std::size_t M>
bool SameRtrimmed(const FixedText<N>& a, const FixedText<M>& b) {
#if defined(__SSE2__)
  if constexpr (N <= 32 && M <= 32) {
    alignas(16) char x[32], y[32];
    std::memset(x, ' ', sizeof x);
    std::memset(y, ' ', sizeof y);
    std::memcpy(x, a.bytes, N);
    std::memcpy(y, b.bytes, M);
    const __m128i blank = _mm_set1_epi8(' '), zero = _mm_setzero_si128();
    auto read = [&](const char* at) {
      const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(at));
      const __m128i isZero = _mm_cmpeq_epi8(v, zero);
      return _mm_or_si128(_mm_andnot_si128(isZero, v), _mm_and_si128(isZero, blank));
    };
    int same = 0xffff;
    for (std::size_t at = 0; at < 32; at += 16)
      same &= _mm_movemask_epi8(_mm_cmpeq_epi8(read(x + at), read(y + at)));
    return same == 0xffff;
  }
#endif
  auto at = [](const char* bytes, std::size_t i) { return bytes[i] == '\0' ? ' ' : bytes[i]; };
  std::size_t na = N, nb = M;
  while (na > 0 && at(a.bytes, na - 1) == ' ') --na;
  while (nb > 0 && at(b.bytes, nb - 1) == ' ') --nb;
  if (na != nb) return false;
  for (std::size_t i = 0; i < na; ++i) {
    if (at(a.bytes, i) != at(b.bytes, i)) return false;
  }
  return true;
}

// Adds the texts to the spoken possession call, which the presentation reads and clears. In fast mode
// nothing speaks it, and it is left as it is.
inline void AddPossessionCall(Program& p, std::initializer_list<std::string_view> texts) {
  if (p.session.game.FastMode == 1) return;
  for (std::string_view text : texts) p.session.narration.PossessionCallText.append(text);
}

// The phrase with trailing blanks removed, as a view into the phrase table.
inline std::string_view PhraseR(Program& p, int slot) { return numtext::RTrimView(pbp::Phrase(p, slot)); }

}  // namespace narrate
