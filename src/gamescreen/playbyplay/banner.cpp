#include "gamescreen/playbyplay/banner.h"

#include <cstddef>
#include <optional>
#include <string>

#include "base/numtext.h"
#include "gamescreen/playbyplay/pbp_screen.h"
#include "program/program.h"

namespace ZQshowPBP {

namespace {

bool IsSide(Side side) { return side == Side::Visitor || side == Side::Home; }
bool IsPlayer(int player) { return player >= 1 && player <= 30; }

std::string TeamWord(const Program& p, Side side) {
  const int team = p.teamSlots.SlotTeam[side];
  if (team < 1 || static_cast<std::size_t>(team) >= p.league.Teams.size()) return "";
  return numtext::UCase(p.league.Teams[static_cast<std::size_t>(team)].City.trimmed());
}

std::string NameWord(const Program& p, Side side, int player) {
  return numtext::UCase(p.teamSlots.Player(side, player).LastName.trimmed());
}

bool ChargedFoul(PlayResult r) {
  switch (r) {
    case PlayResult::MissedFouled:
    case PlayResult::MadeFouled:
    case PlayResult::Missed3Fouled:
    case PlayResult::Made3Fouled:
    case PlayResult::Foul0:
    case PlayResult::Foul1:
    case PlayResult::Foul2:
    case PlayResult::Foul1And1:
    case PlayResult::Foul3For2:
      return true;
    default:
      return false;
  }
}

}  // namespace

void BuildResultBanner(Program& p, const PbpScreen& screen) {
  PbpState& pbp = p.pbp;
  const GameState& g = p.session.game;
  const PossessionState& s = p.session.possession;
  const NarrationState& n = p.session.narration;
  pbp.BannerCaption.clear();
  pbp.BannerBackColor = screen.CurrentLabelBackColor(p);
  pbp.BannerForeColor = 0;
  auto sideColours = [&](Side side) {
    pbp.BannerBackColor = screen.ScoreLabelBackColor(p, side);
    pbp.BannerForeColor = screen.ScoreLabelForeColor(p, side);
  };
  const PlayResult r = g.PlayResult;
  if (r == PlayResult::JumpBall && IsSide(g.OffenseSide)) {
    pbp.BannerCaption = " JUMP " + TeamWord(p, g.OffenseSide) + " ";
    pbp.BannerBackColor = 0;
    pbp.BannerForeColor = 16777215;
  }
  const std::optional<Side> timeoutSide = p.session.flow.TimeoutSide;
  if ((r == PlayResult::Timeout || r == PlayResult::ForcedTimeout || PlayResultText(g) == "TIME") &&
      timeoutSide) {
    pbp.BannerCaption = " TIMEOUT - " + TeamWord(p, *timeoutSide) + " ";
    sideColours(*timeoutSide);
  }
  if (r == PlayResult::IllegalDefense && IsSide(g.DefenseSide)) {
    pbp.BannerCaption = " ILLEGAL DEFENSE - " + TeamWord(p, g.DefenseSide) + " ";
    sideColours(g.DefenseSide);
  }
  if (ChargedFoul(r) && g.FoulerSide && IsPlayer(g.Fouler)) {
    const Side fouler = *g.FoulerSide;
    const int fouls = s.PersonalFouls[fouler][g.Fouler];
    pbp.BannerCaption = " FOUL - " + NameWord(p, fouler, g.Fouler) + "(" + numtext::CStr(fouls) + ") ";
    sideColours(fouler);
  }
  if ((s.InjuryOnPlay || r == PlayResult::ShakenUp) && s.InjurySide && IsPlayer(s.InjuredPlayer)) {
    pbp.BannerCaption = " INJURY - " + NameWord(p, *s.InjurySide, s.InjuredPlayer) + " ";
    sideColours(*s.InjurySide);
  }
  if (g.TechnicalFreeThrow == 1 && n.TechnicalSide && IsPlayer(n.TechnicalPlayer)) {
    pbp.BannerCaption = " TECHNICAL - " + NameWord(p, *n.TechnicalSide, n.TechnicalPlayer) + " ";
    sideColours(*n.TechnicalSide);
  }
  if (s.FightOnPlay && s.EjectedSide && IsPlayer(s.EjectedPlayer)) {
    pbp.BannerCaption = " EJECTED - " + NameWord(p, *s.EjectedSide, s.EjectedPlayer) + " ";
    sideColours(*s.EjectedSide);
  }
  if (s.PlayEventTitle == "Lineup Changes" || n.PbpLines[1] == "Lineup Changes..") pbp.BannerCaption.clear();
}

void ShowResultBanner(Program& p, PbpScreen& screen) {
  BuildResultBanner(p, screen);
  if (p.pbp.BannerCaption.empty()) return;
  screen.ShowBanner(p, true);
  for (int i = 0; i < 20; ++i) {
    screen.Sleep(p, p.settings.QXsetup.ChalkboardSpeed * 10);
    screen.Yield(p);
  }
  screen.ShowBanner(p, false);
}

}  // namespace ZQshowPBP
