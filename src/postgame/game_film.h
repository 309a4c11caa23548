// The game film after a league game: its file name, built from the date, the clubs and the score, and,
// when the league's rules ask for it, the film written to that file in the league folder.
#pragma once

#include <string>

struct Program;

namespace ZQGAMEDONEMODULE {

// A team name as it goes into a film file name: trimmed, without the characters / \ * - @ # ! & % $.
std::string CleanFilmTeamName(const std::string& name);
// "0507 Jan 7 North Bay 102 South Port 99.flm": month order and day as two digits, a blank, the month's
// first three letters, the day, a blank, side 1's cleaned name and score, a blank, side 2's cleaned name
// and score.
std::string BuildFilmFileName(const Program& p);
// The same name for a game of month order `monthOrder` and day `day` between the named clubs.
std::string FilmFileName(const Program& p, int monthOrder, int day, const std::string& visitor,
                         int visitorScore, const std::string& home, int homeScore);
// Both sides computer-coached: the rules' "Save Game Films From Computer Games"; otherwise "Save Game
// Films From Human Games".
bool FilmToBeSaved(const Program& p);

// Sets p.session.postgame.FilmFileName and, when the film is to be saved and holds a play, rewrites the film
// file whole with plays 1..FilmPlayCount (version 2017 in each), under the league journal when one is
// open. A film without plays writes no file.
void SaveGameFilm(Program& p);

}  // namespace ZQGAMEDONEMODULE
