#include "base/vb.h"
#include "engine/coach/coach_draws.h"

namespace coach {

std::string CompletedSurname(const Program& p, const std::string& name) {
  for (const auto& [cut, full] : p.coach.CutSurnames) {
    if (name == cut) return full;
  }
  return name;
}

std::string CorrectedName(const Program& p, const PlayerRecord& player) {
  std::string name = CompletedSurname(p, player.LastName.trimmed());
  const std::string first = player.FirstName.trimmed();
  for (const std::string& single : p.coach.SingleNames) {
    if (first == single) return single;
  }
  return name;
}

}  // namespace coach
