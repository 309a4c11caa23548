#include "postgame/game_film.h"

#include <string>
#include <string_view>

#include "base/numtext.h"
#include "program/program.h"
#include "storage/film_file.h"

namespace ZQGAMEDONEMODULE {

namespace {

std::string TwoDigits(int n) { return numtext::Format(n, "00"); }

}  // namespace

std::string CleanFilmTeamName(const std::string& name) {
  static constexpr std::string_view kDropped = "/\\*-@#!&%$";
  std::string out;
  for (char c : numtext::Trim(name)) {
    if (kDropped.find(c) == std::string_view::npos) out.push_back(c);
  }
  return out;
}

std::string FilmFileName(const Program& p, int monthOrder, int day, const std::string& visitor,
                         int visitorScore, const std::string& home, int homeScore) {
  const std::string monthName = monthOrder >= 1 && monthOrder <= 12 ? p.phrases.MonthNames[monthOrder] : "";
  return TwoDigits(monthOrder) + TwoDigits(day) + " " + numtext::Left(monthName, 3) + numtext::Str(day) +
         " " + CleanFilmTeamName(visitor) + numtext::Str(visitorScore) + " " + CleanFilmTeamName(home) +
         numtext::Str(homeScore) + ".flm";
}

std::string BuildFilmFileName(const Program& p) {
  auto name = [&](Side side) { return p.league.Teams.at(p.teamSlots.SlotTeam[side]).City.str(); };
  return FilmFileName(p, p.session.game.CurrentMonthOrder, p.session.game.CurrentDay, name(Side::Visitor),
                      p.session.game.Score[Side::Visitor], name(Side::Home),
                      p.session.game.Score[Side::Home]);
}

bool FilmToBeSaved(const Program& p) {
  const RulesRecord& rules = p.league.LeagueRules;
  if (p.session.game.Controllers[Side::Visitor] == Controller::Computer &&
      p.session.game.Controllers[Side::Home] == Controller::Computer)
    return rules.FilmsComputerGames == 1;
  return rules.FilmsHumanGames == 1;
}

void SaveGameFilm(Program& p) {
  PostgameState& pg = p.session.postgame;
  pg.FilmFileName = BuildFilmFileName(p);
  if (!FilmToBeSaved(p)) return;
  // The name is built from the clubs' names: WriteFilm keeps it one file of the league folder. A game
  // without a captured play leaves an empty film.
  ZQshowPBP::WriteFilm(p, pg.FilmFileName);
}

}  // namespace ZQGAMEDONEMODULE
