// The play-by-play lines of the step as one text, a line per row, for comparing with expected wording.
#pragma once

#include <algorithm>
#include <string>

#include "program/program.h"

namespace testsupport {

inline std::string PbpText(const Program& p) {
  std::string out;
  for (int i = 1; i <= std::min<int>(p.session.narration.PbpLineCount, 50); ++i) {
    out += p.session.narration.PbpLines[static_cast<std::size_t>(i)] + "\n";
  }
  return out;
}

}  // namespace testsupport
