// Shared steps of the head-to-head payloads: a record into its slot and back, the narrowing of values
// into the record's fields, and the range checks of a receiver.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/index.h"
#include "base/numtext.h"

namespace ZQINTERNET {

// The record's bytes followed by zeros up to the slot's length.
template <class Record>
std::string NetSlotPayload(const Record& r, std::size_t slot) {
  static_assert(sizeof(Record) <= 7000);
  std::string out(slot, '\0');
  std::memcpy(out.data(), &r, sizeof(Record));
  return out;
}

// The record at the start of a payload of the slot's length; false for a payload of another length.
template <class Record>
bool NetReadRecord(std::string_view payload, std::size_t slot, Record& r) {
  if (payload.size() != slot || slot < sizeof(Record)) return false;
  std::memcpy(&r, payload.data(), sizeof(Record));
  return true;
}

// A value narrowed into a byte or a 16-bit field, saturating at the field's bounds.
inline std::uint8_t NetWireByte(double v) { return numtext::ToByte(v); }
inline std::int16_t NetWireInteger(double v) { return numtext::ToInt16(v); }
// A yes/no byte.
inline std::uint8_t NetWireYes(bool v) { return v ? 255 : 0; }

inline bool NetWithin(int v, int lo, int hi) { return v >= lo && v <= hi; }
inline bool NetIsGameSide(int v) { return v == 1 || v == 2; }
// The roster place of a side's player: 0 (nobody) .. 30.
inline bool NetIsPlace(int v) { return NetWithin(v, 0, 30); }
// A court slot 1..5, or 0 for none.
inline bool NetIsCourtSlot(int v) { return NetWithin(v, 0, 5); }
// A court slot 1..5 where one must be named: the defender's slot of a matchup, which the play reads.
inline bool NetIsNamedCourtSlot(int v) { return NetWithin(v, 1, 5); }

}  // namespace ZQINTERNET
