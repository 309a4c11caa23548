// A row of a league's results file (SCORES) as a booking writes it, for tests that build a league.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "storage/records/schedule_record.h"

namespace testsupport {

// The 200-byte slot of one result: team `visitor` at team `home` on the day `month`/`day`.
inline std::string ResultRow(int visitor, int home, int month, int day) {
  ScheduleGameRecord row{};
  row.Teams[1] = static_cast<std::int16_t>(visitor);
  row.Teams[2] = static_cast<std::int16_t>(home);
  row.Month = static_cast<std::uint8_t>(month);
  row.Day = static_cast<std::uint8_t>(day);
  std::string bytes(kScheduleRecordLength, '\0');
  std::memcpy(bytes.data(), &row, sizeof row);
  return bytes;
}

}  // namespace testsupport
