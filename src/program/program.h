// Program: all program-wide data of one running program (or of one test), in plain parts by concern.
// Procedures take Program& (or the one part they need). There are no mutable globals.
#pragma once

#include <memory>

#include "base/rng.h"
#include "base/scripted_prompts.h"
#include "base/user_prompts.h"
#include "program/folders.h"
#include "program/league_state.h"
#include "program/phrase_state.h"
#include "program/settings_state.h"
#include "program/side_files_state.h"

struct Program {
  Folders folders;
  SettingsState settings;
  LeagueState league;
  PhraseState phrases;
  SideFilesState sideFiles;
  base::Rng rng;
  // The user and the desktop. A new Program answers silently (ScriptedPrompts); the program installs
  // the Qt implementation at start-up.
  std::unique_ptr<base::UserPrompts> prompts = std::make_unique<base::ScriptedPrompts>();
};
