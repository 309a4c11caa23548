// The fictional name lists (cities, colleges, last and first names) that name fictional players and
// teams.
#pragma once

struct Program;

namespace ZqFictionTools {

// Reads "VLT-Fiction-City.txt", "VLT-Fiction-College.txt", "VLT-Fiction-Last.txt" and
// "VLT-Fiction-First.txt" from the program folder into p.fiction, unless they are already loaded (more
// than 100 cities), so that the frequent settings loads read them once per run. A missing list is
// created empty and its list stays empty; a list that cannot be read (a folder in its place) stays
// empty and the user is told which file. Cities, colleges and first names are read as comma-separated
// fields (a field in double quotes may hold commas); last names one a line, trimmed, with a leading
// "Mcc" written "McC". Lists keep at most 1000 cities, 10000 colleges, 30000 last and 20000 first
// names; past 20000 first names, further names replace entries at random places. Files are read as
// Windows-1252 text.
void LoadFictionNameLists(Program& p);

}  // namespace ZqFictionTools
