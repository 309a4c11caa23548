// AddressBookRecord: the address book of a league played by mail, the league's name and member slots
// 0 to 50 (the windows use 1 to 50). The file ZQADDRESSBOOK holds an array of two records, elements 0
// and 1, as its record 1; only element 1 is the book, element 0 is carried along unchanged.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/field_array.h"
#include "base/fixed_text.h"

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr const char* kAddressBookFileName = "ZQADDRESSBOOK";
constexpr std::size_t kAddressBookRecordLength = 30000;

#pragma pack(push, 1)

// The member arrays are indexed by slot 0 to 50.
struct AddressBookRecord {
  FieldArray<std::uint8_t, 0, 50> MemberInUse;  // 1 = slot in use
  FieldArray<FixedText<70>, 0, 50> MemberName;
  FieldArray<FixedText<70>, 0, 50> MemberEmail;
  FieldArray<std::uint8_t, 0, 50> AutoReport;          // 1 = receives automatic game reports
  FieldArray<std::uint8_t, 0, 50> LeagueStatistician;  // 1 = the league statistician
  std::uint8_t Reserved;                               // kept as read
  FixedText<40> LeagueName;
};

#pragma pack(pop)

// The whole book as record 1 of the file holds it: element 0 at bytes 0 to 7333, element 1 at 7334 to
// 14667, with nothing in front. The rest of the slot is never written.
using AddressBookArray = std::array<AddressBookRecord, 2>;
constexpr std::size_t kAddressBookBytes = 14668;

static_assert(sizeof(AddressBookRecord) == 7334);
static_assert(std::is_trivially_copyable_v<AddressBookRecord> &&
              std::is_standard_layout_v<AddressBookRecord>);
static_assert(offsetof(AddressBookRecord, MemberInUse) == 0);
static_assert(offsetof(AddressBookRecord, MemberName) == 51);
static_assert(offsetof(AddressBookRecord, MemberEmail) == 3621);
static_assert(offsetof(AddressBookRecord, AutoReport) == 7191);
static_assert(offsetof(AddressBookRecord, LeagueStatistician) == 7242);
static_assert(offsetof(AddressBookRecord, Reserved) == 7293);
static_assert(offsetof(AddressBookRecord, LeagueName) == 7294);
static_assert(sizeof(AddressBookArray) == kAddressBookBytes);
static_assert(std::is_trivially_copyable_v<AddressBookArray>);
