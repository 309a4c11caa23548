#include "engine/setup/post_game.h"

#include <cstddef>
#include <cstdint>

#include "base/index.h"
#include "program/program.h"

namespace setup {

using base::Ix;

void TurnPointSpread(Program& p) { p.session.flow.PointSpread = -p.session.flow.PointSpread; }

void SetTechnicalNotes(Program& p, const std::string& notes) { p.session.possession.TechnicalNotes = notes; }

void ClearSideTurnovers(Program& p) { p.session.booking.SideTurnovers.fill(0); }

void SetWinnerAndLoser(Program& p, Side winSide) {
  GameState& g = p.session.game;
  g.WinSide = winSide;
  g.LoseSide = Opposite(g.WinSide);
}

void SetSideRecordText(Program& p, Side side, const std::string& record) {
  p.session.game.SideRecordText[side] = record;
}

void TakeRotationsAtStart(Program& p) {
  for (Side side : kSides) {
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& player = p.teamSlots.Player(side, place);
      auto& rotation = p.session.game.RotationAtStart[side][Ix(place)];
      for (int period = 1; period <= 5; ++period) {
        for (int slot = 1; slot <= 20; ++slot) rotation[Ix(period)][Ix(slot)] = player.Rotation(period, slot);
      }
    }
  }
  p.session.game.RotationAtStartTaken = true;
}

void ForgetRotationsAtStart(Program& p) { p.session.game.RotationAtStartTaken = false; }

void CapCourtSlotTimes(Program& p, std::int32_t most) {
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) {
      for (int pos = 1; pos <= 5; ++pos) {
        std::int32_t& time = p.session.flow.PeriodPlayingTime[Ix(pos)][side][Ix(player)];
        if (time > most) time = most;
      }
    }
  }
}

void PutBackBookedGame(Program& p, const GameState& game, const BySide<std::int16_t>& sideTurnovers,
                       double pointSpread, const std::string& boxFileName,
                       const std::string& technicalNotes) {
  GameSession& s = p.session;
  s.game = game;
  s.booking.SideTurnovers = sideTurnovers;
  s.flow.PointSpread = pointSpread;
  s.possession.BoxFileName = boxFileName;
  s.possession.TechnicalNotes = technicalNotes;
}

}  // namespace setup
