// "Resume Saved Game": a game saved while it was played, taken up again from its three files in the
// league folder (the box record ".ZAZ", the play log ".Ha2" and the time and points by court position
// ".Ha3"), then carried on as a newly started game is: the preferences window, the main loop and the
// game screen.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZQMAINMENU {

// Before the choice of saved game: no team loaded and no game chosen (BoxFileName empty).
void BeginResume(Program& p);
// After the choice window closed, with the chosen file's name in BoxFileName (empty: none chosen).
void ResumeChosenGame(Program& p);

// The message that refuses a game the schedule shows as played, from the saved box record.
std::string CompletedGameMessage(const Program& p);
// The name of a saved game's companion file: the chosen name without its last four characters, and
// `extension` (".Ha2", ".Ha3").
std::string CompanionFile(const std::string& chosen, const std::string& extension);
// Reads a play log: the event log entries, and the play-by-play list lines that follow them.
void ReadPlayLog(Program& p, const std::string& path, std::vector<std::string>& listLines);
// Reads the time and points of each player by court position, from a file of 500 bytes or more.
void ReadPositionTable(Program& p, const std::string& path);

}  // namespace ZQMAINMENU
