// A presentation that shows nothing, as in fast mode, and keeps a signature of the lines of every play
// it is given (FNV-1a over their texts), so that a change of any narration line shows.
#pragma once

#include <cstdint>
#include <memory>

#include "narration/pbp_lines.h"
#include "program/presentation.h"
#include "program/program.h"

namespace bench {

class SigningPresentation : public NullPresentation {
 public:
  std::uint64_t signature = 1469598103934665603ull;

  void ShowPlayByPlay(Program& p) override {
    const int lines = pbp::ShownLineCount(p);
    for (int line = 1; line <= lines; ++line) {
      for (unsigned char c : pbp::Line(p, line)) add(c);
      add('\n');
    }
  }

 private:
  void add(unsigned char c) {
    signature ^= c;
    signature *= 1099511628211ull;
  }
};

// Installs a signing presentation on `p` and returns it.
inline SigningPresentation& SignNarration(Program& p) {
  auto presentation = std::make_unique<SigningPresentation>();
  SigningPresentation& signing = *presentation;
  p.presentation = std::move(presentation);
  return signing;
}

}  // namespace bench
