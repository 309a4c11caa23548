#include "postgame/highlights.h"

#include "base/numtext.h"
#include "program/program.h"

namespace ZQGAMEDONEMODULE {

namespace {

// Made over attempted, with the hundredth that keeps a player without attempts from dividing by zero.
double Ratio(int made, int attempted) { return made / (attempted + 0.01); }

std::string ShootingFact(int made, int attempted, const char* kind) {
  return numtext::Str(made) + "/" + numtext::CStr(attempted) + kind;
}

}  // namespace

std::string StatLineFact(const StatLine& game) {
  const int points = game.Points();
  if (points < 30 && game.Rebounds < 15 && game.Assists < 10 && game.BlockedShots < 5 && game.Steals < 5)
    return "";
  std::string text;
  if (points >= 10) text += numtext::Str(points) + " Pts,";
  if (game.Rebounds >= 5 && text.size() < 30) text += numtext::Str(game.Rebounds) + " Reb,";
  if (game.Assists >= 5 && text.size() < 30) text += numtext::Str(game.Assists) + " Ast,";
  if (game.BlockedShots >= 5 && text.size() < 15) text += numtext::Str(game.BlockedShots) + " Bk,";
  if (game.Steals >= 5 && text.size() < 15) text += numtext::Str(game.Steals) + " St,";
  text = numtext::Trim(text);
  if (!text.empty() && text.back() == ',') text.pop_back();
  if (!text.empty() && text.front() == ',') text.erase(0, 1);
  return " " + text;
}

std::vector<std::string> PlayerFacts(const StatLine& game, bool injured, bool ejected) {
  std::vector<std::string> facts;
  if (injured) facts.push_back(" Injured");
  if (ejected) facts.push_back(" Ejected");
  if (std::string line = StatLineFact(game); !line.empty()) facts.push_back(line);
  if (game.Turnovers >= 10) facts.push_back(numtext::Str(game.Turnovers) + " Turnovers");
  const int fgm = game.FieldGoalsMade, fga = game.FieldGoalsAttempted;
  if (Ratio(fgm, fga) >= 0.9 && fgm >= 10) facts.push_back(ShootingFact(fgm, fga, " FG"));
  const int tpm = game.ThreesMade, tpa = game.ThreesAttempted;
  if ((Ratio(tpm, tpa) > 0.6 || tpm >= 8) && tpm >= 5) facts.push_back(ShootingFact(tpm, tpa, " 3pt"));
  const int ftm = game.FreeThrowsMade, fta = game.FreeThrowsAttempted;
  if (Ratio(ftm, fta) >= 0.95 && ftm >= 10) facts.push_back(ShootingFact(ftm, fta, " FT"));
  return facts;
}

std::vector<HighlightLine> RunHighlightPass(Program& p) {
  std::vector<HighlightLine> lines;
  if (p.session.flags.GameType == GameType::Exhibition) return lines;
  PostgameState& pg = p.session.postgame;
  const int month = p.session.game.CurrentMonthOrder;
  const std::string monthName = month >= 1 && month <= 12 ? p.phrases.MonthNames[month] : "";
  pg.HighlightDate =
      numtext::Left(monthName, 3) + numtext::Right("   " + numtext::Str(p.session.game.CurrentDay), 3) + " ";
  for (Side side : kSides) {
    const int team = p.teamSlots.SlotTeam[side];
    const std::string abbrev = numtext::Right("   " + p.league.Teams.at(team).Abbreviation.trimmed(), 3);
    for (int place = 1; place <= 30; ++place) {
      PlayerRecord& player = p.teamSlots.Player(side, place);
      if (player.SuspensionGames >= 1) --player.SuspensionGames;
      if (player.TeamNumber != team || p.session.game.PlayingTime[side][place] <= 0) continue;
      const StatLine game = player.Stats[kGameSet];
      const auto facts =
          PlayerFacts(game, player.InjuryReturnDay != 0, p.session.possession.EjectedInGame[side][place] > 0);
      if (facts.empty()) continue;
      pg.HighlightSubject = abbrev + " " + player.LastName.trimmed();
      for (const std::string& fact : facts) lines.push_back({pg.HighlightSubject, fact});
    }
  }
  return lines;
}

}  // namespace ZQGAMEDONEMODULE
