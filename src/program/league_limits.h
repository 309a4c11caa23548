// The league's limits and the names of the program's files that more than one place uses: every
// table, check and loop over team numbers, games or player records takes its bound from here.
#pragma once

// Team numbers 0..999: tables that any team number may index (the team table, schedule entries).
inline constexpr int kTeamNumbers = 1000;
// League teams are 1..720: the teams of the team file that a league can use.
inline constexpr int kLeagueTeams = 720;
// The team number of a player without a team (a free agent).
inline constexpr int kFreeAgentTeam = 999;
// Game plans by team number 0..721.
inline constexpr int kGamePlanTeams = 722;
// Divisions 1..36, each with up to 20 teams.
inline constexpr int kDivisions = 36;
// Games 1..20000 of the schedule and of the results.
inline constexpr int kMaxGames = 20000;
// The highest player-file record number that a roster entry or a player's own number may hold; a
// larger one is damaged.
inline constexpr int kMaxPlayerRecord = 32000;
// The players of the league-wide player table (ShellState::AllPlayers), from entry 1 on.
inline constexpr int kAllPlayersLimit = 50000;

// The default phrase file of the program folder.
inline constexpr const char* kDefaultPhraseFileName = "ZQpbp.ZQp";
// The reference phrase file of the program folder, kept complete with the built-in phrases.
inline constexpr const char* kReferencePhraseFileName = "TRNQpbp";
// The background picture of the program's windows, in the program folder.
inline constexpr const char* kDefaultTextureFile = "BasketballTexture.jpg";
// The player photo folder of the data root (a league may keep its photos in a sub-folder of it).
inline constexpr const char* kPlayerPhotosFolderName = "PlayerPhotos";
// The league logo a league's rules name until the user picks another.
inline constexpr const char* kDefaultLeagueLogo = "LeagueLogo.jpg";
