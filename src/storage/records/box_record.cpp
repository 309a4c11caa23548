#include "storage/records/box_record.h"

#include <algorithm>
#include <cstring>

namespace {

// Bytes [at, at + size) of `bytes` into dest; what lies past the end of `bytes` reads as zeros.
void CopyOut(const std::vector<std::uint8_t>& bytes, std::size_t at, void* dest, std::size_t size) {
  std::memset(dest, 0, size);
  if (at >= bytes.size()) return;
  std::memcpy(dest, bytes.data() + at, std::min(size, bytes.size() - at));
}

int ReadCount(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::int16_t n = 0;
  CopyOut(bytes, at, &n, sizeof n);
  return n;
}

}  // namespace

namespace {

// The stored bytes of a record, in a container of bytes `Bytes`.
template <class Bytes>
Bytes Encode(const BoxScoreRecord& box) {
  using Byte = typename Bytes::value_type;
  // Room for the whole record at once, so that its parts are copied in once each.
  Bytes out;
  out.reserve(sizeof(BoxScoreFront) + 4 + kBoxControllerChars + sizeof(BoxScoreBack));
  const auto* front = reinterpret_cast<const Byte*>(static_cast<const BoxScoreFront*>(&box));
  out.assign(front, front + sizeof(BoxScoreFront));
  std::size_t budget = kBoxControllerChars;
  for (int side = 1; side <= 2; ++side) {
    std::string code = box.ControllerCodes[static_cast<std::size_t>(side)];
    if (code.size() > budget) code.resize(budget);
    budget -= code.size();
    const auto n = static_cast<std::int16_t>(code.size());
    out.push_back(static_cast<Byte>(n & 0xFF));
    out.push_back(static_cast<Byte>((n >> 8) & 0xFF));
    out.insert(out.end(), code.begin(), code.end());
  }
  const auto* back = reinterpret_cast<const Byte*>(static_cast<const BoxScoreBack*>(&box));
  out.insert(out.end(), back, back + sizeof(BoxScoreBack));
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeBoxRecord(const BoxScoreRecord& box) {
  return Encode<std::vector<std::uint8_t>>(box);
}

std::string EncodeBoxRecordBytes(const BoxScoreRecord& box) { return Encode<std::string>(box); }

BoxScoreRecord DecodeBoxRecord(const std::vector<std::uint8_t>& bytes) {
  BoxScoreRecord box{};
  CopyOut(bytes, 0, static_cast<BoxScoreFront*>(&box), sizeof(BoxScoreFront));
  // The two counts come from the file: they are taken only when both codes fit the slot.
  std::size_t at = sizeof(BoxScoreFront);
  const int first = ReadCount(bytes, at);
  const int second = first >= 0 && first <= kBoxControllerChars ? ReadCount(bytes, at + 2 + first) : -1;
  if (second < 0 || first + second > kBoxControllerChars) return box;
  for (int side = 1; side <= 2; ++side) {
    const int n = side == 1 ? first : second;
    std::string code(static_cast<std::size_t>(n), '\0');
    CopyOut(bytes, at + 2, code.data(), code.size());
    box.ControllerCodes[static_cast<std::size_t>(side)] = code;
    at += 2 + static_cast<std::size_t>(n);
  }
  CopyOut(bytes, at, static_cast<BoxScoreBack*>(&box), sizeof(BoxScoreBack));
  return box;
}
