// Each part of Program (a state struct of program.h: teamSlots, league, settings, shell, ...) and of the
// game session (game_session.h) has one owning area, a folder of src/, that writes it; the other areas
// call the owner's procedures. The parts, their struct types and the fields of each are read from the
// headers of src/program/, and every source under src/ is scanned for writes to them: an assignment or
// compound assignment, ++ or --, a mutating member call (`.fill(`, `.clear(`, ...), a std::fill/copy/swap
// (or the like) into one, a non-const reference or pointer taken to a part or a field (a declaration, a
// parameter of a part's struct type, a unary `&`, a function returning one, a field passed to a non-const
// reference parameter of a function of the same file), and any of these made through such a reference or
// a member pointer. A part of Program is reached as a member of a name that the sources declare as a
// Program (`p.league`, `p_.teamSlots`, `host.program().shell`). (A reference parameter of a function in
// another file is not seen.)
//
// Outside the engine nothing writes engine state: the game's state structs of the session are changed
// only by src/engine/ (windows and other areas go through its named calls), with no file allowed. For
// the other parts, the files that still write one from outside its owner are on an allow-list of (file,
// part) that only shrinks as they are converted, with the reason why each area writes it; the writers
// found are printed by part, in the list's syntax, so that what is left shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/build_folders.h"

namespace owners {
namespace {

// The state structs of the game session that the engine writes. The game screen's own model and
// structs (GameScreenModel, PlayCallState, BenchState) are the game screen's; the box, narration,
// notes, log and post-game structs belong to the areas that build them.
const std::set<std::string, std::less<>>& EngineTypes() {
  static const std::set<std::string, std::less<>> types{"GameState",       "GameFlags",    "FlowState",
                                                        "PossessionState", "BookingState", "CoachState",
                                                        "OffenseSetState", "LineupState"};
  return types;
}

// Files outside src/engine/ that still write engine state, to be converted to engine calls (none now).
const std::set<std::string>& AllowedWriters() {
  static const std::set<std::string> files{};
  return files;
}

// The area (a folder of src/) that owns each part of Program and of the game session: the one that
// loads or computes it, whose procedures the other areas call to change it. A window's state belongs
// to the window's area.
const std::map<std::string, std::string>& Owners() {
  static const std::map<std::string, std::string> owners{
      {"autoplay", "league"},
      {"calibration", "engine"},
      {"card", "cards"},
      {"colleges", "storage"},
      {"courtMarkers", "gamescreen"},
      {"dashboard", "dashboard"},
      {"dayDisplay", "league"},
      {"defense", "storage"},
      {"draft", "league"},
      {"encyclopedia", "cards"},
      {"era", "storage"},
      {"exchange", "exchange"},
      {"exportFile", "storage"},
      {"fiction", "league"},
      {"folders", "folders"},
      {"fullCourtAnimation", "gamescreen"},
      {"gameDisplay", "gamescreen"},
      {"gameStart", "gamescreen"},
      {"halfCourtAnimation", "gamescreen"},
      {"journal", "storage"},
      {"leaderBoards", "reports"},
      {"league", "league"},
      {"pbp", "gamescreen"},
      {"phrases", "storage"},
      {"playAids", "gamescreen"},
      {"powerRankings", "teams"},
      {"ratings", "league"},
      {"reports", "reports"},
      {"roster", "league"},
      {"scheduleGenerator", "league"},
      {"session", "engine"},
      {"session.bench", "gamescreen"},
      {"session.booking", "engine"},
      {"session.box", "postgame"},
      {"session.coach", "engine"},
      {"session.flags", "engine"},
      {"session.flow", "engine"},
      {"session.game", "engine"},
      {"session.lineups", "engine"},
      {"session.log", "engine"},
      {"session.narration", "narration"},
      {"session.notes", "postgame"},
      {"session.offenseSet", "engine"},
      {"session.playCall", "gamescreen"},
      {"session.possession", "engine"},
      {"session.postgame", "postgame"},
      {"session.screen", "gamescreen"},
      {"settings", "storage"},
      {"shell", "shell"},
      {"sideFiles", "league"},
      {"sound", "gamescreen"},
      {"statPanels", "gamescreen"},
      {"strategy", "gamescreen"},
      {"teamReports", "reports"},
      {"teamSlots", "teams"},
  };
  return owners;
}

// The files that write a part from outside its owner today, to be converted to the owner's calls (the
// list only shrinks; the engine's structs have none).
struct AllowedWriter {
  const char* file;
  const char* part;
};
const std::vector<AllowedWriter>& AllowedPartWriters() {
  static const std::vector<AllowedWriter> writers{
      // autoplay, owned by league: the play's presentation hands its lines to the auto-play window
      {"src/gamescreen/playbyplay/show_pbp.cpp", "autoplay"},
      // dashboard, owned by dashboard
      {"src/exchange/folders/allstar_folder.cpp", "dashboard"},
      {"src/league/roster/roster_team_tab.cpp", "dashboard"},
      {"src/program/dashboard_requests.cpp", "dashboard"},
      {"src/shell/ui/zqmainmenu.cpp", "dashboard"},
      // era, owned by storage
      {"src/league/ratings/rating_basis.cpp", "era"},
      {"src/tools/college_era_import.cpp", "era"},
      // exportFile, owned by storage
      {"src/exchange/ui/file_choice_dialogs.cpp", "exportFile"},
      {"src/reports/ui/zqstatreport.cpp", "exportFile"},
      // fiction, owned by league
      {"src/exchange/folders/new_league.cpp", "fiction"},
      {"src/exchange/ui/exchange_commands.cpp", "fiction"},
      {"src/storage/fiction_name_lists.cpp", "fiction"},
      // folders, owned by folders
      {"src/cards/encyclopedia/encyclopedia_add.cpp", "folders"},
      {"src/cards/ui/zqphotos.cpp", "folders"},
      {"src/engine/flow/game_loop.cpp", "folders"},
      {"src/exchange/folders/model_league.cpp", "folders"},
      {"src/exchange/folders/new_league.cpp", "folders"},
      {"src/exchange/import/other_league.cpp", "folders"},
      {"src/gamescreen/setup/team_choice.cpp", "folders"},
      {"src/league/autoplay/autoplay_activation.cpp", "folders"},
      {"src/league/draft/new_draft_league.cpp", "folders"},
      {"src/league/organisation/team_editor.cpp", "folders"},
      {"src/league/transactions/transactions_window.cpp", "folders"},
      {"src/reports/graphicalbox/box_frame.cpp", "folders"},
      {"src/shell/startup.cpp", "folders"},
      {"src/storage/rules_file.cpp", "folders"},
      {"src/storage/setup_file.cpp", "folders"},
      {"src/storage/ui/zqrulesform.cpp", "folders"},
      // fullCourtAnimation, owned by gamescreen
      {"src/exchange/internet/pbp_message.cpp", "fullCourtAnimation"},
      // gameStart, owned by gamescreen
      {"src/engine/flow/end_of_game.cpp", "gameStart"},
      {"src/engine/flow/game_start.cpp", "gameStart"},
      {"src/engine/possession/run_play.cpp", "gameStart"},
      {"src/exchange/internet/head_to_head.cpp", "gameStart"},
      {"src/league/autoplay/autoplay_run.cpp", "gameStart"},
      {"src/league/autoplay/autoplay_step.cpp", "gameStart"},
      {"src/league/playoffs/playoff_game.cpp", "gameStart"},
      {"src/shell/startup.cpp", "gameStart"},
      {"src/shell/ui/zqmainmenu.cpp", "gameStart"},
      // league, owned by league
      {"src/cards/encyclopedia/encyclopedia_add.cpp", "league"},
      {"src/cards/encyclopedia/encyclopedia_files.cpp", "league"},
      {"src/cards/encyclopedia/player_search.cpp", "league"},
      {"src/cards/encyclopedia/team_search.cpp", "league"},
      {"src/dashboard/click_actions.cpp", "league"},
      {"src/dashboard/game_lists.cpp", "league"},
      {"src/dashboard/news_frame.cpp", "league"},
      {"src/dashboard/news_leaders.cpp", "league"},
      {"src/dashboard/news_standings.cpp", "league"},
      {"src/dashboard/season_aggregates.cpp", "league"},
      {"src/dashboard/views/leader_photo.cpp", "league"},
      {"src/dashboard/views/snapshot.cpp", "league"},
      {"src/dashboard/views/the_best.cpp", "league"},
      {"src/engine/booking/result_narration.cpp", "league"},
      {"src/engine/flow/game_start.cpp", "league"},
      {"src/engine/possession/competing_chances.cpp", "league"},
      {"src/exchange/folders/folder_maintenance.cpp", "league"},
      {"src/exchange/folders/model_league.cpp", "league"},
      {"src/exchange/folders/new_league.cpp", "league"},
      {"src/exchange/folders/playoff_folder.cpp", "league"},
      {"src/exchange/folders/season_install.cpp", "league"},
      {"src/exchange/import/statistics_import.cpp", "league"},
      {"src/exchange/import/team_details_import.cpp", "league"},
      {"src/exchange/import/team_player_import.cpp", "league"},
      {"src/exchange/internet/client_prompt.cpp", "league"},
      {"src/exchange/internet/game_start.cpp", "league"},
      {"src/exchange/internet/play_box_message.cpp", "league"},
      {"src/exchange/mail/import_games.cpp", "league"},
      {"src/exchange/mail/imported_game_booking.cpp", "league"},
      {"src/exchange/ui/zqexchangewindows.cpp", "league"},
      {"src/folders/active_season.cpp", "league"},
      {"src/gamescreen/analysis/play_analysis.cpp", "league"},
      {"src/gamescreen/display/scoreboard.cpp", "league"},
      {"src/gamescreen/setup/preferences.cpp", "league"},
      {"src/gamescreen/setup/restore.cpp", "league"},
      {"src/narration/made_shot_notes.cpp", "league"},
      {"src/narration/shooting_foul.cpp", "league"},
      {"src/postgame/box_load.cpp", "league"},
      {"src/postgame/box_totals.cpp", "league"},
      {"src/postgame/power_values.cpp", "league"},
      {"src/postgame/process_finished_game.cpp", "league"},
      {"src/postgame/recaps.cpp", "league"},
      {"src/postgame/results_update.cpp", "league"},
      {"src/postgame/season_statistics.cpp", "league"},
      {"src/postgame/side_totals.cpp", "league"},
      {"src/program/coach_draws.h", "league"},
      {"src/reports/database/database_view.cpp", "league"},
      {"src/reports/database/player_search.cpp", "league"},
      {"src/reports/gamelogs/box_searches.cpp", "league"},
      {"src/reports/gamelogs/team_vs_team.cpp", "league"},
      {"src/reports/graphicalbox/box_frame.cpp", "league"},
      {"src/reports/league/leader_boards_load.cpp", "league"},
      {"src/reports/league/standings.cpp", "league"},
      {"src/reports/league/totals_grid.cpp", "league"},
      {"src/reports/report_header.cpp", "league"},
      {"src/reports/team/team_reports_window.cpp", "league"},
      {"src/shell/database_corrections.cpp", "league"},
      {"src/shell/startup.cpp", "league"},
      {"src/storage/rules_file.cpp", "league"},
      {"src/storage/schedule_file.cpp", "league"},
      {"src/storage/team_file.cpp", "league"},
      {"src/storage/ticker_file.cpp", "league"},
      {"src/storage/ui/zqrulesform.cpp", "league"},
      {"src/teams/court_pictures.cpp", "league"},
      {"src/teams/depth_chart_refresh.cpp", "league"},
      {"src/teams/game_variation.cpp", "league"},
      {"src/teams/late_record_upkeep.cpp", "league"},
      {"src/teams/player_upkeep.cpp", "league"},
      {"src/teams/power_rankings.cpp", "league"},
      {"src/teams/team_city_tables.cpp", "league"},
      {"src/teams/team_load_fixups.cpp", "league"},
      {"src/teams/team_loader.cpp", "league"},
      {"src/teams/team_save.cpp", "league"},
      {"src/teams/time_zone.cpp", "league"},
      {"src/tools/numbers_import.cpp", "league"},
      {"src/tools/schedule_imports.cpp", "league"},
      {"src/tools/season_rescaling.cpp", "league"},
      // pbp, owned by gamescreen
      {"src/engine/flow/game_loop.cpp", "pbp"},
      {"src/engine/flow/game_start.cpp", "pbp"},
      {"src/engine/possession/opening.cpp", "pbp"},
      {"src/exchange/internet/head_to_head.cpp", "pbp"},
      {"src/exchange/internet/pbp_message.cpp", "pbp"},
      {"src/narration/narrator_calls.cpp", "pbp"},
      {"src/postgame/game_finished.cpp", "pbp"},
      {"src/storage/film_file.cpp", "pbp"},
      // phrases, owned by storage
      {"src/gamescreen/playbyplay/phrase_editor.cpp", "phrases"},
      // ratings, owned by league
      {"src/teams/default_salary.cpp", "ratings"},
      // reports, owned by reports
      {"src/cards/encyclopedia/encyclopedia_reports.cpp", "reports"},
      {"src/cards/export/web_standings.cpp", "reports"},
      {"src/cards/playercard/game_log.cpp", "reports"},
      {"src/cards/playercard/player_report.cpp", "reports"},
      {"src/dashboard/clicked_box.cpp", "reports"},
      {"src/engine/flow/end_of_game.cpp", "reports"},
      {"src/engine/lineups/roster_reports.cpp", "reports"},
      {"src/gamescreen/display/game_reports.cpp", "reports"},
      {"src/gamescreen/screen/screen_commands.cpp", "reports"},
      {"src/league/autoplay/autoplay_run.cpp", "reports"},
      {"src/league/draft/ui/zqdraftform.cpp", "reports"},
      {"src/league/playoffs/bracket_view.cpp", "reports"},
      {"src/league/roster/roster_report.cpp", "reports"},
      {"src/league/schedule/played_game_box.cpp", "reports"},
      {"src/postgame/box_text.cpp", "reports"},
      {"src/postgame/game_finished.cpp", "reports"},
      {"src/storage/report_output/report_file.cpp", "reports"},
      {"src/storage/report_output/report_router.cpp", "reports"},
      {"src/tools/calibration_report.cpp", "reports"},
      {"src/tools/data_check_lists.cpp", "reports"},
      {"src/tools/fiction_averages.cpp", "reports"},
      // roster, owned by league
      {"src/cards/ui/zqplayercard.cpp", "roster"},
      {"src/dashboard/click_actions.cpp", "roster"},
      {"src/engine/lineups/roster_grids.cpp", "roster"},
      {"src/engine/ui/roster_grids_panel.cpp", "roster"},
      {"src/gamescreen/aids/bench_grid.cpp", "roster"},
      {"src/gamescreen/aids/court_clicks.cpp", "roster"},
      {"src/gamescreen/bench/quick_one_player_sub.cpp", "roster"},
      {"src/gamescreen/play/play_buttons.cpp", "roster"},
      {"src/gamescreen/ui/zqplayanalysis.cpp", "roster"},
      {"src/reports/database/database_view.cpp", "roster"},
      {"src/reports/team/team_reports_window.cpp", "roster"},
      {"src/tools/fiction_opening.cpp", "roster"},
      // scheduleGenerator, owned by league
      {"src/exchange/folders/new_league.cpp", "scheduleGenerator"},
      // session.bench, owned by gamescreen
      {"src/exchange/internet/play_box_message.cpp", "session.bench"},
      {"src/exchange/internet/play_call_messages.cpp", "session.bench"},
      // session.box, owned by postgame
      {"src/dashboard/clicked_box.cpp", "session.box"},
      {"src/engine/flow/end_of_game.cpp", "session.box"},
      {"src/gamescreen/display/game_reports.cpp", "session.box"},
      {"src/gamescreen/panels/box_grid_extra.cpp", "session.box"},
      {"src/league/autoplay/autoplay_run.cpp", "session.box"},
      {"src/league/playoffs/bracket_view.cpp", "session.box"},
      {"src/reports/gamelogs/game_logs_common.cpp", "session.box"},
      {"src/reports/gamelogs/logged_box.cpp", "session.box"},
      {"src/reports/report_box.cpp", "session.box"},
      {"src/reports/team/team_box.cpp", "session.box"},
      // session.log, owned by engine
      {"src/dashboard/clicked_box.cpp", "session.log"},
      {"src/exchange/internet/pbp_message.cpp", "session.log"},
      {"src/exchange/internet/update_message.cpp", "session.log"},
      {"src/gamescreen/setup/resume.cpp", "session.log"},
      {"src/postgame/box_load.cpp", "session.log"},
      {"src/postgame/box_play_log.cpp", "session.log"},
      {"src/postgame/viewed_box_keeper.h", "session.log"},
      {"src/reports/gamelogs/game_logs_common.cpp", "session.log"},
      {"src/reports/gamelogs/logged_box.cpp", "session.log"},
      {"src/reports/team/team_box.cpp", "session.log"},
      // session.narration, owned by narration
      {"src/engine/booking/build_up.cpp", "session.narration"},
      {"src/engine/booking/dead_ball.cpp", "session.narration"},
      {"src/engine/booking/end_of_play.cpp", "session.narration"},
      {"src/engine/booking/game_statistics.cpp", "session.narration"},
      {"src/engine/booking/lead_in.cpp", "session.narration"},
      {"src/engine/booking/play_start.cpp", "session.narration"},
      {"src/engine/booking/result_booking.cpp", "session.narration"},
      {"src/engine/booking/result_narration.cpp", "session.narration"},
      {"src/engine/coach/find_credits.cpp", "session.narration"},
      {"src/engine/coach/find_fouler.cpp", "session.narration"},
      {"src/engine/flow/game_loop.cpp", "session.narration"},
      {"src/engine/flow/game_start.cpp", "session.narration"},
      {"src/engine/flow/play_box.cpp", "session.narration"},
      {"src/engine/lineups/narrate_lineup_changes.cpp", "session.narration"},
      {"src/engine/possession/hand_over.cpp", "session.narration"},
      {"src/engine/possession/incidents.cpp", "session.narration"},
      {"src/engine/possession/non_shot.cpp", "session.narration"},
      {"src/engine/possession/opening.cpp", "session.narration"},
      {"src/engine/possession/run_play.cpp", "session.narration"},
      {"src/exchange/internet/pbp_message.cpp", "session.narration"},
      {"src/exchange/internet/play_box_message.cpp", "session.narration"},
      {"src/gamescreen/animation/full_court_dispatch.cpp", "session.narration"},
      {"src/gamescreen/animation/full_court_flight.cpp", "session.narration"},
      {"src/gamescreen/animation/half_court_flight.cpp", "session.narration"},
      {"src/gamescreen/play/play_buttons.cpp", "session.narration"},
      {"src/gamescreen/play/play_grid.cpp", "session.narration"},
      {"src/gamescreen/playbyplay/line_effects.cpp", "session.narration"},
      {"src/gamescreen/playbyplay/pronouns.cpp", "session.narration"},
      {"src/gamescreen/playbyplay/show_pbp.cpp", "session.narration"},
      {"src/gamescreen/playbyplay/spoken_calls.cpp", "session.narration"},
      {"src/gamescreen/setup/game_start.cpp", "session.narration"},
      {"src/gamescreen/setup/resume.cpp", "session.narration"},
      {"src/gamescreen/sound/sound_effects.cpp", "session.narration"},
      {"src/platform/game_sound.cpp", "session.narration"},
      {"src/postgame/box_load.cpp", "session.narration"},
      {"src/postgame/box_text.cpp", "session.narration"},
      {"src/postgame/game_finished.cpp", "session.narration"},
      {"src/postgame/process_finished_game.cpp", "session.narration"},
      // session.notes, owned by postgame
      {"src/engine/flow/game_start.cpp", "session.notes"},
      {"src/engine/possession/incidents.cpp", "session.notes"},
      {"src/gamescreen/setup/game_start.cpp", "session.notes"},
      {"src/gamescreen/setup/resume.cpp", "session.notes"},
      {"src/teams/game_day_absences.cpp", "session.notes"},
      // session.playCall, owned by gamescreen
      {"src/engine/booking/play_start.cpp", "session.playCall"},
      {"src/engine/flow/game_loop.cpp", "session.playCall"},
      {"src/engine/flow/game_start.cpp", "session.playCall"},
      {"src/engine/possession/opening.cpp", "session.playCall"},
      {"src/engine/possession/run_play.cpp", "session.playCall"},
      {"src/exchange/internet/pbp_message.cpp", "session.playCall"},
      {"src/exchange/internet/play_box_message.cpp", "session.playCall"},
      {"src/exchange/internet/play_call_messages.cpp", "session.playCall"},
      {"src/exchange/internet/strategy_message.cpp", "session.playCall"},
      // session.postgame, owned by postgame
      {"src/engine/flow/game_start.cpp", "session.postgame"},
      {"src/exchange/internet/head_to_head.cpp", "session.postgame"},
      {"src/gamescreen/films/film_capture.cpp", "session.postgame"},
      {"src/gamescreen/films/film_viewer.cpp", "session.postgame"},
      {"src/gamescreen/panels/stat_panels.cpp", "session.postgame"},
      {"src/narration/buzzer_beater.cpp", "session.postgame"},
      {"src/reports/graphicalbox/game_film_tab.cpp", "session.postgame"},
      {"src/storage/film_file.cpp", "session.postgame"},
      // session.screen, owned by gamescreen
      {"src/engine/booking/end_of_period.cpp", "session.screen"},
      {"src/engine/flow/game_loop.cpp", "session.screen"},
      {"src/engine/flow/game_start.cpp", "session.screen"},
      {"src/engine/flow/play_box.cpp", "session.screen"},
      {"src/exchange/internet/client_prompt.cpp", "session.screen"},
      {"src/exchange/internet/head_to_head.cpp", "session.screen"},
      {"src/exchange/internet/play_box_message.cpp", "session.screen"},
      {"src/exchange/internet/update_message.cpp", "session.screen"},
      {"src/league/autoplay/autoplay_step.cpp", "session.screen"},
      // settings, owned by storage
      {"src/cards/encyclopedia/encyclopedia_files.cpp", "settings"},
      {"src/cards/print/print_cards_window.cpp", "settings"},
      {"src/cards/ui/zqencyclopedia.cpp", "settings"},
      {"src/cards/ui/zqplayercard.cpp", "settings"},
      {"src/dashboard/news_frame.cpp", "settings"},
      {"src/engine/flow/end_of_game.cpp", "settings"},
      {"src/engine/flow/game_loop.cpp", "settings"},
      {"src/folders/active_season.cpp", "settings"},
      {"src/gamescreen/display/game_reports.cpp", "settings"},
      {"src/gamescreen/display/star_player.cpp", "settings"},
      {"src/gamescreen/panels/stat_panels.cpp", "settings"},
      {"src/gamescreen/playbyplay/phrase_editor.cpp", "settings"},
      {"src/gamescreen/screen/screen_commands.cpp", "settings"},
      {"src/gamescreen/setup/preferences.cpp", "settings"},
      {"src/gamescreen/setup/resume.cpp", "settings"},
      {"src/league/autoplay/autoplay_options.cpp", "settings"},
      {"src/league/autoplay/autoplay_panels.cpp", "settings"},
      {"src/league/draft/ui/zqdraftform.cpp", "settings"},
      {"src/league/roster/roster_actions.cpp", "settings"},
      {"src/league/roster/roster_display.cpp", "settings"},
      {"src/league/roster/roster_grid.cpp", "settings"},
      {"src/league/roster/roster_sort.cpp", "settings"},
      {"src/league/roster/roster_window.cpp", "settings"},
      {"src/postgame/recaps.cpp", "settings"},
      {"src/reports/database/database_view.cpp", "settings"},
      {"src/reports/database/layout_editor.cpp", "settings"},
      {"src/reports/graphicalbox/box_frame.cpp", "settings"},
      {"src/reports/leaders/key_reports.cpp", "settings"},
      {"src/reports/leaders/league_leaders.cpp", "settings"},
      {"src/reports/report_viewer.cpp", "settings"},
      {"src/reports/team/team_reports_window.cpp", "settings"},
      {"src/reports/ui/database_windows.cpp", "settings"},
      {"src/reports/ui/reports_commands.cpp", "settings"},
      {"src/reports/ui/zqleaguereports.cpp", "settings"},
      {"src/shell/startup.cpp", "settings"},
      // sideFiles, owned by league
      {"src/engine/flow/game_start.cpp", "sideFiles"},
      {"src/exchange/mail/import_games.cpp", "sideFiles"},
      {"src/exchange/mail/imported_game_booking.cpp", "sideFiles"},
      {"src/folders/active_season.cpp", "sideFiles"},
      {"src/gamescreen/setup/restore.cpp", "sideFiles"},
      {"src/postgame/box_load.cpp", "sideFiles"},
      {"src/postgame/process_finished_game.cpp", "sideFiles"},
      {"src/postgame/record_books.cpp", "sideFiles"},
      {"src/postgame/results_update.cpp", "sideFiles"},
      {"src/reports/league/menu_reports.cpp", "sideFiles"},
      {"src/storage/draft_files.cpp", "sideFiles"},
      {"src/storage/playoff_file.cpp", "sideFiles"},
      {"src/storage/record_book_file.cpp", "sideFiles"},
      {"src/storage/ticker_file.cpp", "sideFiles"},
      // sound, owned by gamescreen
      {"src/exchange/internet/pbp_message.cpp", "sound"},
      {"src/narration/crowd_reactions.cpp", "sound"},
      {"src/narration/narrator_calls.cpp", "sound"},
      // strategy, owned by gamescreen
      {"src/engine/lineups/roster_reports.cpp", "strategy"},
      // teamSlots, owned by teams
      {"src/cards/photos/player_photos.cpp", "teamSlots"},
      {"src/cards/playercard/card_display.cpp", "teamSlots"},
      {"src/cards/playercard/card_grids.cpp", "teamSlots"},
      {"src/cards/playercard/card_header.cpp", "teamSlots"},
      {"src/dashboard/click_actions.cpp", "teamSlots"},
      {"src/dashboard/clicked_box.cpp", "teamSlots"},
      {"src/dashboard/game_lists.cpp", "teamSlots"},
      {"src/dashboard/views/favorite_team.cpp", "teamSlots"},
      {"src/engine/booking/build_up.cpp", "teamSlots"},
      {"src/engine/booking/dead_ball.cpp", "teamSlots"},
      {"src/engine/booking/end_of_play.cpp", "teamSlots"},
      {"src/engine/booking/game_statistics.cpp", "teamSlots"},
      {"src/engine/booking/milestones.cpp", "teamSlots"},
      {"src/engine/booking/play_start.cpp", "teamSlots"},
      {"src/engine/booking/result_booking.cpp", "teamSlots"},
      {"src/engine/booking/result_narration.cpp", "teamSlots"},
      {"src/engine/coach/general_manager.cpp", "teamSlots"},
      {"src/engine/coach/open_status.cpp", "teamSlots"},
      {"src/engine/computer_game_plan.cpp", "teamSlots"},
      {"src/engine/depth_chart.cpp", "teamSlots"},
      {"src/engine/flow/game_start.cpp", "teamSlots"},
      {"src/engine/lineups/coaching_export.cpp", "teamSlots"},
      {"src/engine/lineups/fill.cpp", "teamSlots"},
      {"src/engine/lineups/lineup_rules.h", "teamSlots"},
      {"src/engine/lineups/roster_grids.cpp", "teamSlots"},
      {"src/engine/possession/step_values.h", "teamSlots"},
      {"src/exchange/folders/folder_maintenance.cpp", "teamSlots"},
      {"src/exchange/folders/new_league.cpp", "teamSlots"},
      {"src/exchange/import/coaching_import.cpp", "teamSlots"},
      {"src/exchange/import/statistics_import.cpp", "teamSlots"},
      {"src/exchange/import/team_details_import.cpp", "teamSlots"},
      {"src/exchange/import/team_player_import.cpp", "teamSlots"},
      {"src/exchange/internet/game_start.cpp", "teamSlots"},
      {"src/exchange/internet/play_call_messages.cpp", "teamSlots"},
      {"src/exchange/internet/strategy_message.cpp", "teamSlots"},
      {"src/exchange/internet/update_message.cpp", "teamSlots"},
      {"src/exchange/mail/import_games.cpp", "teamSlots"},
      {"src/exchange/mail/imported_game_booking.cpp", "teamSlots"},
      {"src/exchange/ui/import_openers.cpp", "teamSlots"},
      {"src/gamescreen/analysis/analysis_internal.h", "teamSlots"},
      {"src/gamescreen/analysis/play_analysis.cpp", "teamSlots"},
      {"src/gamescreen/bench/bench_screen.cpp", "teamSlots"},
      {"src/gamescreen/bench/quick_sub.cpp", "teamSlots"},
      {"src/gamescreen/play/matchups_panel.cpp", "teamSlots"},
      {"src/gamescreen/setup/play_menu.cpp", "teamSlots"},
      {"src/gamescreen/setup/restore.cpp", "teamSlots"},
      {"src/gamescreen/setup/resume.cpp", "teamSlots"},
      {"src/gamescreen/setup/team_choice.cpp", "teamSlots"},
      {"src/gamescreen/setup/upcoming_start.cpp", "teamSlots"},
      {"src/gamescreen/strategy/computer_game_plan.cpp", "teamSlots"},
      {"src/gamescreen/strategy/coverage_grid.cpp", "teamSlots"},
      {"src/gamescreen/strategy/defense_settings.cpp", "teamSlots"},
      {"src/gamescreen/strategy/game_plan.cpp", "teamSlots"},
      {"src/gamescreen/strategy/offense_grids.cpp", "teamSlots"},
      {"src/gamescreen/strategy/opponent_choice.cpp", "teamSlots"},
      {"src/league/autoplay/autoplay_step.cpp", "teamSlots"},
      {"src/league/autoplay/now_playing.cpp", "teamSlots"},
      {"src/league/autoplay/schedule_grid.cpp", "teamSlots"},
      {"src/league/autoplay/standings_by_date.cpp", "teamSlots"},
      {"src/league/draft/computer_choice.cpp", "teamSlots"},
      {"src/league/draft/draft_reports.cpp", "teamSlots"},
      {"src/league/draft/player_tools.cpp", "teamSlots"},
      {"src/league/draft/ui/zqdraftform.cpp", "teamSlots"},
      {"src/league/fiction/create_players.cpp", "teamSlots"},
      {"src/league/fiction/fiction_ratings.cpp", "teamSlots"},
      {"src/league/fiction/fictional_player.cpp", "teamSlots"},
      {"src/league/organisation/move_team.cpp", "teamSlots"},
      {"src/league/organisation/team_editor.cpp", "teamSlots"},
      {"src/league/organisation/team_organisation.cpp", "teamSlots"},
      {"src/league/player_editing/grid_cells.cpp", "teamSlots"},
      {"src/league/player_editing/move_players.cpp", "teamSlots"},
      {"src/league/player_editing/player_editor.cpp", "teamSlots"},
      {"src/league/player_editing/roster_grids.cpp", "teamSlots"},
      {"src/league/playoffs/playoff_dates.cpp", "teamSlots"},
      {"src/league/playoffs/playoff_game.cpp", "teamSlots"},
      {"src/league/ratings/generate_default_data.cpp", "teamSlots"},
      {"src/league/roster/roster_actions.cpp", "teamSlots"},
      {"src/league/roster/roster_grid.cpp", "teamSlots"},
      {"src/league/roster/roster_report.cpp", "teamSlots"},
      {"src/league/roster/roster_team_tab.cpp", "teamSlots"},
      {"src/league/roster/roster_views.cpp", "teamSlots"},
      {"src/league/roster/roster_window.cpp", "teamSlots"},
      {"src/league/tools/league_reset.cpp", "teamSlots"},
      {"src/league/tools/statistics_zeroing.cpp", "teamSlots"},
      {"src/league/transactions/availability.cpp", "teamSlots"},
      {"src/league/transactions/daily_lineups.cpp", "teamSlots"},
      {"src/league/transactions/league_tools.cpp", "teamSlots"},
      {"src/league/transactions/player_records.cpp", "teamSlots"},
      {"src/league/transactions/trade.cpp", "teamSlots"},
      {"src/league/transactions/transactions_window.cpp", "teamSlots"},
      {"src/league/ui/zqteamorg.cpp", "teamSlots"},
      {"src/narration/inside_shot.cpp", "teamSlots"},
      {"src/narration/made_shot_notes.cpp", "teamSlots"},
      {"src/narration/narrator_tools.h", "teamSlots"},
      {"src/narration/outside_shot.cpp", "teamSlots"},
      {"src/narration/rebound.cpp", "teamSlots"},
      {"src/postgame/box_load.cpp", "teamSlots"},
      {"src/postgame/box_save.cpp", "teamSlots"},
      {"src/postgame/box_text.cpp", "teamSlots"},
      {"src/postgame/highlights.cpp", "teamSlots"},
      {"src/postgame/last_game_lines.cpp", "teamSlots"},
      {"src/postgame/power_values.cpp", "teamSlots"},
      {"src/postgame/process_finished_game.cpp", "teamSlots"},
      {"src/postgame/recaps.cpp", "teamSlots"},
      {"src/postgame/results_update.cpp", "teamSlots"},
      {"src/postgame/season_statistics.cpp", "teamSlots"},
      {"src/program/coach_draws.h", "teamSlots"},
      {"src/reports/database/database_view.cpp", "teamSlots"},
      {"src/reports/gamelogs/logged_box.cpp", "teamSlots"},
      {"src/reports/report_box.cpp", "teamSlots"},
      {"src/reports/report_header.cpp", "teamSlots"},
      {"src/reports/team/team_reports_window.cpp", "teamSlots"},
      {"src/reports/team/team_stat_grid.cpp", "teamSlots"},
      {"src/storage/college_list.cpp", "teamSlots"},
      {"src/storage/report_output/report_router.cpp", "teamSlots"},
      {"src/storage/schedule_file.cpp", "teamSlots"},
      {"src/storage/ticker_file.cpp", "teamSlots"},
      {"src/tools/fiction_opening.cpp", "teamSlots"},
  };
  return writers;
}

// Why the files of an area on the allow-list write the part, by (part, area).
const std::map<std::pair<std::string, std::string>, std::string>& WriterReasons() {
  static const std::map<std::pair<std::string, std::string>, std::string> reasons{
      {{"autoplay", "gamescreen"}, "the play's presentation hands its lines to the auto-play window"},
      {{"dashboard", "exchange"}, "the all-star folder fills the dashboard's team grid"},
      {{"dashboard", "league"}, "the roster's team tab fills the dashboard's team grid"},
      {{"dashboard", "program"}, "the dashboard's requests sit below every area that makes them"},
      {{"dashboard", "shell"}, "the main menu marks the view list's restore and takes the news labels"},
      {{"era", "league"}, "the rating basis hands out a season's era row by pointer"},
      {{"era", "tools"}, "the college era import puts its table in, and back on a failure"},
      {{"exportFile", "exchange"}, "the file-choice dialog keeps the folder chosen"},
      {{"exportFile", "reports"}, "the statistics report window sets the extension and the cancel"},
      {{"fiction", "exchange"}, "the new league and its command reset the fictional players' counts"},
      {{"fiction", "storage"}, "the name lists' load fills the fiction lists"},
      {{"folders", "cards"}, "the photos window sets the photo folder"},
      {{"folders", "engine"}, "the game loop ends the photo folder with its slash"},
      {{"folders", "exchange"}, "a new, model or other league sets the league folder it opens"},
      {{"folders", "gamescreen"}, "the team choice sets the league folder it opens"},
      {{"folders", "league"}, "league windows set the photo or league folder"},
      {{"folders", "reports"}, "a box score's leader photo ends the photo folder with its slash"},
      {{"folders", "shell"}, "closing a league puts the data root in the league folder's place"},
      {{"folders", "storage"}, "the rules and setup loads set the photo and league folders"},
      {{"fullCourtAnimation", "exchange"}, "a play-by-play message sets the defenders' approach sides"},
      {{"gameStart", "engine"}, "the game's start and end reset the shown screen and resumed game"},
      {{"gameStart", "exchange"}, "a head-to-head game sets the screen shown"},
      {{"gameStart", "league"}, "auto-play and playoff games set the game screen shown"},
      {{"gameStart", "shell"}, "the main menu installs the start hooks; start-up clears the resume"},
      {{"league", "cards"}, "the encyclopedia's searches leave the league's player count at the records they read"},
      {{"league", "dashboard"}, "the dashboard binds teams and division tables and fills the player table"},
      {{"league", "engine"}, "the game start and chances bind the sides' team records"},
      {{"league", "exchange"},
       "new, model and playoff folders, imports and peers set teams, rules and players"},
      {{"league", "folders"},
       "opening a season trims the league name; a failed opening puts the league back"},
      {{"league", "gamescreen"}, "the scoreboard, restore and analysis bind the sides' team records"},
      {{"league", "narration"}, "narrators bind a side's team record"},
      {{"league", "postgame"}, "the booking puts results, team totals and records into the league"},
      {{"league", "program"}, "the coach draws' helper hands out a side's team record"},
      {{"league", "reports"},
       "reports bind teams, results and divisions; the database corrects the player table and the leader "
       "boards load it"},
      {{"league", "shell"}, "start-up and the database corrections fill the league-wide player table"},
      {{"league", "storage"}, "the rules, schedule and team file loads fill the league"},
      {{"league", "teams"}, "the team load's fix-ups and upkeep write the team records"},
      {{"league", "tools"}, "the schedule imports and season rescaling write schedule and teams"},
      {{"pbp", "engine"}, "the game start and loop reset the play-by-play morphs and replay"},
      {{"pbp", "exchange"}, "the peer's play-by-play messages set the lines and spoken calls"},
      {{"pbp", "narration"}, "the narrator's calls set the spoken score, foul and period texts"},
      {{"pbp", "postgame"}, "the finished game sets the film version"},
      {{"pbp", "storage"}, "the film file's load sets the film version and old plays"},
      {{"phrases", "gamescreen"}, "the phrase editor puts an edited phrase into the table"},
      {{"ratings", "teams"}, "the default salary keeps the rating year of its valuation"},
      {{"reports", "cards"}, "the cards' reports set the report kind before routing it"},
      {{"reports", "dashboard"}, "a clicked box score loads its report lines"},
      {{"reports", "engine"}, "the game's reports set the report kind before routing it"},
      {{"reports", "gamescreen"}, "the game's reports load their report lines"},
      {{"reports", "league"}, "auto-play clears the report's scroll; league reports set the report kind"},
      {{"reports", "postgame"}, "the finished game loads the box score's report lines"},
      {{"reports", "storage"}, "the report file and router load the report and the viewer's flags"},
      {{"reports", "tools"}, "the tools' reports set the report kind before routing it"},
      {{"roster", "cards"}, "the player card sets the roster's picked player"},
      {{"roster", "dashboard"}, "a dashboard click sets the roster's picked player and row count"},
      {{"roster", "engine"}, "the roster grids fill the roster screen's grid texts and period"},
      {{"roster", "gamescreen"}, "game screen clicks set the roster's picked player"},
      {{"roster", "reports"}, "the team reports and database windows set the roster's rows, order and pick"},
      {{"roster", "tools"}, "the fiction opening sets the roster's picked player, and back"},
      {{"scheduleGenerator", "exchange"}, "the new league sets the generator's games per team"},
      {{"session.bench", "exchange"}, "the peer's messages set the bench flags of the client"},
      {{"session.box", "dashboard"}, "a clicked box score sets the box's stats-only mode"},
      {{"session.box", "engine"}, "the end of the game marks the box text saved"},
      {{"session.box", "gamescreen"}, "the game's reports and box grids load and total the box"},
      {{"session.box", "league"}, "auto-play, the bracket and played games load a box score"},
      {{"session.box", "reports"}, "the box reports and game logs load a box score"},
      {{"session.log", "dashboard"}, "a clicked box score loads its scoring plays"},
      {{"session.log", "exchange"}, "the peer's messages put the event log and scoring plays in"},
      {{"session.log", "gamescreen"}, "the resume and play analysis put the event log back"},
      {{"session.log", "postgame"}, "the box load and its play log fill the event log and scoring plays"},
      {{"session.log", "reports"}, "the game logs and team box load the scoring plays"},
      {{"session.narration", "engine"}, "the game's steps write the play-by-play lines and narration flags"},
      {{"session.narration", "exchange"}, "the peer's messages put the play-by-play lines in"},
      {{"session.narration", "gamescreen"}, "the animations and play-by-play box write the lines' effects"},
      {{"session.narration", "platform"}, "the game sound sets the step and its event"},
      {{"session.narration", "postgame"}, "the box load and text write the ejection and flagrant notes"},
      {{"session.notes", "engine"}, "the game start empties the injury notes and an injury adds to them"},
      {{"session.notes", "gamescreen"}, "the game start and resume clear or put back the injury notes"},
      {{"session.notes", "teams"}, "the game-day absences write the injury notes"},
      {{"session.playCall", "engine"}, "the game's steps reset the play call's markers and passes"},
      {{"session.playCall", "exchange"},
       "the peer's messages set the custom play, the call and the box line the play goes on from"},
      {{"session.postgame", "engine"}, "the game start resets the highlight text, the film count and the mail flags"},
      {{"session.postgame", "exchange"}, "a head-to-head game clears the game finished window's flag"},
      {{"session.postgame", "gamescreen"}, "the film capture and viewer and the stat panels write the film"},
      {{"session.postgame", "narration"}, "the buzzer-beater narration sets the highlight"},
      {{"session.postgame", "reports"}, "the game film tab sets the film file's name"},
      {{"session.postgame", "storage"}, "the film file's load fills the film plays"},
      {{"session.screen", "engine"}, "the game loop and start set the game screen's buttons and labels"},
      {{"session.screen", "exchange"}, "the peer's messages set the game screen's buttons and labels"},
      {{"session.screen", "league"}, "auto-play and playoff games set the pause button"},
      {{"settings", "cards"}, "card and encyclopedia windows keep their choices in the setup"},
      {{"settings", "dashboard"}, "the news frame keeps the favourite team in the setup"},
      {{"settings", "engine"}, "the game loop resets the coach-both-sides choices"},
      {{"settings", "folders"}, "a failed opening of a season puts the settings back"},
      {{"settings", "gamescreen"}, "game screen commands keep their choices in the setup"},
      {{"settings", "league"}, "roster, draft and auto-play windows keep their choices in the setup"},
      {{"settings", "postgame"}, "the recaps keep the recap file type in the setup"},
      {{"settings", "reports"}, "report windows keep their choices in the setup"},
      {{"settings", "shell"}, "opening a season puts its settings in; start-up marks the packages"},
      {{"sideFiles", "engine"}, "the game start sets the ticker counter"},
      {{"sideFiles", "exchange"}, "a mailed game sets the ticker, the playoff game and records folder"},
      {{"sideFiles", "folders"}, "a failed opening of a season puts the side files back"},
      {{"sideFiles", "gamescreen"}, "the restore sets the playoff game and its rounds"},
      {{"sideFiles", "postgame"}, "the booking writes the record books, playoffs and ticker"},
      {{"sideFiles", "reports"}, "the menu reports set the records folder"},
      {{"sideFiles", "storage"}, "the draft, playoff, record book and ticker file loads fill them"},
      {{"sound", "exchange"}, "the peer's play sets the crowd's share of each line"},
      {{"sound", "narration"}, "the narrator's calls set the name called and the crowd per line"},
      {{"strategy", "engine"}, "the roster reports reset the current game plan"},
      {{"teamSlots", "cards"}, "the player card edits a slot's player"},
      {{"teamSlots", "dashboard"}, "dashboard clicks set the slot's team and the current team"},
      {{"teamSlots", "engine"}, "the game books statistics into the sides' players and plans"},
      {{"teamSlots", "exchange"}, "imports and peers write players, plans and the slot hand-off"},
      {{"teamSlots", "gamescreen"}, "the game screen edits players and plans"},
      {{"teamSlots", "league"}, "transactions and league windows edit players; named calls leave the slot"},
      {{"teamSlots", "narration"}, "narrators bind a side's player"},
      {{"teamSlots", "postgame"}, "the booking puts season statistics and box values into players"},
      {{"teamSlots", "program"}, "the coach draws' helper hands out a side's player"},
      {{"teamSlots", "reports"}, "reports set the slot's teams and the current team to load them"},
      {{"teamSlots", "storage"}, "the schedule, ticker and report loads leave the slot or team set"},
      {{"teamSlots", "tools"}, "the tools bind the slots and hand the current team over"},
  };
  return reasons;
}

struct Token {
  std::string_view text;  // an identifier, a number, a punctuator, or "" for a literal (into the source)
  int line = 0;
  bool ident = false;
};

bool IdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IdentPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The tokens of a source, without comments and preprocessor lines; a string or character literal
// (raw strings too) is one empty token.
std::vector<Token> Tokenize(std::string_view text) {
  static constexpr std::string_view pairs[] = {"->", "::", "++", "--", "+=", "-=", "*=", "/=", "%=", "&=",
                                               "|=", "^=", "==", "!=", "<=", ">=", "&&", "||", "<<", ">>"};
  std::vector<Token> out;
  out.reserve(text.size() / 4);
  int line = 1;
  bool lineStart = true;
  std::size_t i = 0;
  auto count = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && k < text.size(); ++k) line += text[k] == '\n' ? 1 : 0;
  };
  while (i < text.size()) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == '\n') {
      ++line;
      lineStart = true;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '#' && lineStart) {  // a preprocessor line, with its continuations
      while (i < text.size() && !(text[i] == '\n' && text[i - 1] != '\\')) ++i;
      continue;
    }
    lineStart = false;
    if (c == '/' && next == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && next == '*') {
      const std::size_t end = text.find("*/", i + 2);
      const std::size_t stop = end == std::string_view::npos ? text.size() : end + 2;
      count(i, stop);
      i = stop;
      continue;
    }
    if (c == 'R' && next == '"') {  // a raw string
      const std::size_t open = text.find('(', i);
      const std::string close = ")" + std::string(text.substr(i + 2, open - i - 2)) + "\"";
      const std::size_t end = text.find(close, open);
      const std::size_t stop = end == std::string_view::npos ? text.size() : end + close.size();
      out.push_back({"", line, false});
      count(i, stop);
      i = stop;
      continue;
    }
    if (c == '"' || c == '\'') {
      out.push_back({"", line, false});
      for (++i; i < text.size() && text[i] != c; ++i) {
        if (text[i] == '\\') ++i;
      }
      ++i;
      continue;
    }
    if (IdentStart(c) || std::isdigit(static_cast<unsigned char>(c))) {
      std::size_t end = i;
      while (end < text.size() && (IdentPart(text[end]) || (std::isdigit(static_cast<unsigned char>(c)) &&
                                                            (text[end] == '.' || text[end] == '\'')))) {
        ++end;
      }
      out.push_back({text.substr(i, end - i), line, IdentStart(c)});
      i = end;
      continue;
    }
    std::size_t size = 1;
    for (const std::string_view p : pairs) {
      if (p[0] == c && p[1] == next) size = 2;
    }
    if ((c == '<' || c == '>') && next == c && i + 2 < text.size() && text[i + 2] == '=') size = 3;
    out.push_back({text.substr(i, size), line, false});
    i += size;
  }
  return out;
}

// The tokens between the braces of `struct name { ... }`, if the struct is defined in `tokens`.
std::optional<std::vector<Token>> StructBodyOf(const std::vector<Token>& tokens, const std::string& name) {
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (tokens[i].text != "struct" || tokens[i + 1].text != name) continue;
    std::size_t open = i + 2;
    if (tokens[open].text == "final") ++open;
    if (open >= tokens.size() || tokens[open].text != "{") continue;
    int depth = 0;
    for (std::size_t k = open; k < tokens.size(); ++k) {
      if (tokens[k].text == "{") ++depth;
      if (tokens[k].text == "}" && --depth == 0) {
        return std::vector<Token>(tokens.begin() + static_cast<std::ptrdiff_t>(open) + 1,
                                  tokens.begin() + static_cast<std::ptrdiff_t>(k));
      }
    }
  }
  return std::nullopt;
}

// The data members a struct body declares at its own level, with their declared type's first word.
std::map<std::string, std::string> DataMembers(const std::vector<Token>& tokens) {
  std::map<std::string, std::string> out;
  std::vector<Token> statement;
  int depth = 0;
  auto finish = [&] {
    std::vector<Token> s = statement;
    statement.clear();
    while (!s.empty() && (s[0].text == "public" || s[0].text == "private" || s[0].text == "protected") &&
           s.size() > 1 && s[1].text == ":") {
      s.erase(s.begin(), s.begin() + 2);
    }
    static const std::set<std::string_view> skipped{"using",         "typedef", "template", "static",
                                                    "static_assert", "friend",  "struct",   "class",
                                                    "enum",          "union",   "constexpr"};
    if (s.empty() || skipped.count(s[0].text) != 0) return;
    // An operator's declaration (`Program& operator=(Program&&)`) is no field.
    if (std::any_of(s.begin(), s.end(), [](const Token& t) { return t.text == "operator"; })) return;
    // Declarators at the outer level; the name is the last identifier before the initializer, the
    // bounds or a bit width; a parenthesis there makes it a function.
    std::string_view name;
    int d = 0;
    bool afterInit = false;
    for (const Token& t : s) {
      if (d == 0 && t.text == ",") {
        if (!name.empty()) out[std::string(name)] = s[0].text;
        name = {};
        afterInit = false;
        continue;
      }
      if (t.text == "(" && d == 0 && !afterInit) return;
      if (d == 0 && (t.text == "=" || t.text == "{" || t.text == "[" || t.text == ":")) afterInit = true;
      if (t.text == "(" || t.text == "{" || t.text == "[" || t.text == "<") ++d;
      if (t.text == ")" || t.text == "}" || t.text == "]" || t.text == ">") --d;
      if (t.text == ">>") d -= 2;
      if (d == 0 && !afterInit && t.ident && t.text != "const" && t.text != "mutable") name = t.text;
    }
    if (!name.empty()) out[std::string(name)] = s[0].text;
  };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    std::size_t back = statement.size();
    while (back > 0 && (statement[back - 1].text == "const" || statement[back - 1].text == "noexcept" ||
                        statement[back - 1].text == "override" || statement[back - 1].text == "final")) {
      --back;
    }
    if (t.text == "{" && depth == 0 && back > 0 && statement[back - 1].text == ")") {
      // A function body: skip it; the declaration is no field.
      int inner = 0;
      for (; i < tokens.size(); ++i) {
        if (tokens[i].text == "{") ++inner;
        if (tokens[i].text == "}" && --inner == 0) break;
      }
      statement.clear();
      continue;
    }
    if (t.text == "{") ++depth;
    if (t.text == "}") --depth;
    if (t.text == ";" && depth == 0) {
      finish();
    } else {
      statement.push_back(t);
    }
  }
  return out;
}

// What a scan knows of the program's state: the parts it looks at (members of Program that are state
// structs, members of the game session), the struct type of each, and the fields of each struct.
struct PartsModel {
  std::map<std::string, std::string, std::less<>> programMembers;    // a part of Program -> its struct type
  std::map<std::string, std::string, std::less<>> sessionMembers;    // a part of the session -> its type
  std::map<std::string, std::set<std::string, std::less<>>> fields;  // struct type -> its fields
  // Struct type -> its part as the owners' table names it ("league", "session.game"; "session" for the
  // whole session).
  std::map<std::string, std::string, std::less<>> partOfType{{"GameSession", "session"}};
  // The names that the sources declare as a Program (`Program& p`, `Program* program_`,
  // `std::unique_ptr<Program> scratch`, `Program& program()`): a part is reached as a member of one.
  std::set<std::string, std::less<>> programNames;
};

// The names that the tokens declare as a Program, a reference or pointer to one, or a function
// returning one.
void AddProgramNames(const std::vector<Token>& tokens, std::set<std::string, std::less<>>& names) {
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].text != "Program" || (i > 0 && tokens[i - 1].text == "::")) continue;
    std::size_t k = i + 1;
    while (k < tokens.size() && (tokens[k].text == "&" || tokens[k].text == "*" || tokens[k].text == "&&" ||
                                 tokens[k].text == ">" || tokens[k].text == "const")) {
      ++k;
    }
    if (k < tokens.size() && tokens[k].ident && tokens[k].text != "Program") {
      names.insert(std::string(tokens[k].text));
    }
  }
}

struct Write {
  int line = 0;
  std::string field;  // "Type::Field", or "Type" for a whole struct
  std::string part;   // the part written, as PartsModel::partOfType names it
  bool operator<(const Write& o) const { return line != o.line ? line < o.line : field < o.field; }
};

// A name that refers to engine state inside [from, to) tokens: a reference or pointer to a whole
// struct (field empty), to one field, or to the whole session.
struct Alias {
  std::string name, type, field;
  std::size_t from = 0, to = 0;
};

class Scanner {
 public:
  Scanner(const PartsModel& model, std::vector<Token> tokens)
      : model_(model), t_(std::move(tokens)), programNames_(model.programNames) {
    AddProgramNames(t_, programNames_);
  }

  std::set<Write> Run() {
    FindAliases();
    FindReferenceParameters();
    for (std::size_t i = 0; i < t_.size(); ++i) {
      const std::string_view s = t_[i].text;
      if (IsAssignment(s)) {
        Report(i, ResolveChain(ChainBefore(i), i));
      } else if (s == "++" || s == "--") {
        // Postfix on the operand before it, else prefix on the one after.
        const auto postfix = i > 0 && OperandEnd(i - 1) ? ResolveChain(ChainBefore(i), i) : std::nullopt;
        Report(i, postfix ? postfix : ResolveChain(ChainAfter(i + 1), i));
      } else if ((s == "." || s == "->") && i + 2 < t_.size() && t_[i + 2].text == "(" &&
                 MutatingMethod(t_[i + 1].text)) {
        Report(i, ResolveChain(ChainBefore(i), i));
      } else if (t_[i].ident && i + 1 < t_.size() && t_[i + 1].text == "(" &&
                 (i == 0 || (t_[i - 1].text != "." && t_[i - 1].text != "->"))) {
        AlgorithmDestinations(i);
        ReferenceArguments(i);
      } else if (s == "return") {
        // The part's value itself returned by a non-const reference or pointer.
        const auto chain = ChainAfter(i + 1);
        if (chain.second < t_.size() && t_[chain.second].text == ";") {
          const auto target = ResolveChain(chain, i);
          if (target && ReturnsReference(i)) Report(i, target);
        }
      } else if (s == "&" && (i == 0 || !OperandEnd(i - 1)) &&
                 !ConstContext(t_[i - 1].text == "=" ? i - 1 : i)) {
        Report(i, ResolveChain(ChainAfter(i + 1), i));
      }
    }
    return writes_;
  }

 private:
  struct Target {
    std::string type, field;
  };

  static bool IsAssignment(std::string_view s) {
    return !s.empty() && s.back() == '=' && s != "==" && s != "!=" && s != "<=" && s != ">=";
  }
  static bool MutatingMethod(std::string_view s) {
    static const std::set<std::string_view> names{"fill",     "swap",         "assign",  "clear", "push_back",
                                                  "pop_back", "emplace_back", "insert",  "erase", "resize",
                                                  "append",   "reset",        "emplace", "set",   "replace"};
    return names.count(s) != 0;
  }
  bool OperandEnd(std::size_t i) const {
    const Token& t = t_[i];
    static const std::set<std::string_view> keywords{"return", "case", "else", "do", "throw"};
    return (t.ident && keywords.count(t.text) == 0) || t.text == "]" || t.text == ")" || t.text.empty() ||
           std::isdigit(static_cast<unsigned char>(t.text[0]));
  }
  // The index of the bracket matching the closing one at i (searching back), or npos.
  std::size_t OpenOf(std::size_t i) const {
    const std::string_view close = t_[i].text;
    const std::string_view open = close == "]" ? "[" : close == ")" ? "(" : "{";
    int depth = 0;
    for (std::size_t k = i + 1; k-- > 0;) {
      if (t_[k].text == close) ++depth;
      if (t_[k].text == open && --depth == 0) return k;
    }
    return std::string::npos;
  }
  std::size_t CloseOf(std::size_t i) const {
    const std::string_view open = t_[i].text;
    const std::string_view close = open == "[" ? "]" : open == "(" ? ")" : "}";
    int depth = 0;
    for (std::size_t k = i; k < t_.size(); ++k) {
      if (t_[k].text == open) ++depth;
      if (t_[k].text == close && --depth == 0) return k;
    }
    return t_.size();
  }

  // The postfix expression (names, member accesses, subscripts, calls) that ends just before `end`.
  std::pair<std::size_t, std::size_t> ChainBefore(std::size_t end) const {
    std::size_t k = end;
    while (k > 0) {
      const std::size_t last = k - 1;
      const std::string_view s = t_[last].text;
      if (s == "]" || s == ")") {
        const std::size_t open = OpenOf(last);
        if (open == std::string::npos) break;
        k = open;
        // A parenthesized start, `(a.*member)[i]`, ends the chain.
        if (s == ")" && !(open > 0 && (t_[open - 1].ident || t_[open - 1].text == ">"))) break;
        continue;
      }
      if (!t_[last].ident) break;
      k = last;
      if (k > 0 && (t_[k - 1].text == "." || t_[k - 1].text == "->" || t_[k - 1].text == "::")) {
        --k;
        continue;
      }
      break;
    }
    return {k, end};
  }
  // The postfix expression that starts at `begin` (after a prefix ++, --, & or an argument's start).
  std::pair<std::size_t, std::size_t> ChainAfter(std::size_t begin) const {
    std::size_t k = begin;
    while (k < t_.size() && (t_[k].text == "*" || t_[k].text == "(")) ++k;  // (p.session.game).X
    if (k >= t_.size() || !t_[k].ident) return {begin, begin};
    ++k;
    while (k < t_.size()) {
      const std::string_view s = t_[k].text;
      if ((s == "." || s == "->" || s == "::") && k + 1 < t_.size() && t_[k + 1].ident) {
        k += 2;
      } else if (s == "[" || s == "(") {
        k = CloseOf(k) + 1;
      } else {
        break;
      }
    }
    return {begin, k};
  }

  // The state struct and field that a chain's value belongs to, if any.
  std::optional<Target> ResolveChain(std::pair<std::size_t, std::size_t> range, std::size_t at) const {
    if (range.first < range.second && t_[range.first].text == "(") {
      // A parenthesized start: the value inside, or a field of the struct inside.
      const std::size_t close = CloseOf(range.first);
      std::optional<Target> inner = ResolveChain({range.first + 1, close}, at);
      if (inner && inner->field.empty() && close + 2 < range.second &&
          (t_[close + 1].text == "." || t_[close + 1].text == "->") &&
          model_.fields.at(inner->type).count(t_[close + 2].text) != 0) {
        inner->field = std::string(t_[close + 2].text);
      }
      return inner;
    }
    // The names of the chain at its own level, in order, and which of them follow a `.` or `->`.
    std::vector<std::string_view> names;
    std::vector<bool> members;
    for (std::size_t k = range.first; k < range.second; ++k) {
      if (t_[k].text == "[" || t_[k].text == "(") {
        k = CloseOf(k);
        continue;
      }
      if (t_[k].ident) {
        names.push_back(t_[k].text);
        members.push_back(k > range.first && (t_[k - 1].text == "." || t_[k - 1].text == "->"));
      }
    }
    if (names.empty()) return std::nullopt;
    auto fromType = [&](const std::string& type, std::size_t next) -> Target {
      if (next < names.size() && model_.fields.at(type).count(names[next]) != 0) {
        return {type, std::string(names[next])};
      }
      return {type, ""};
    };
    auto fromSession = [&](std::size_t next) -> std::optional<Target> {
      if (next >= names.size()) return Target{"GameSession", ""};
      const auto member = model_.sessionMembers.find(names[next]);
      if (member == model_.sessionMembers.end()) return std::nullopt;
      return fromType(member->second, next + 1);
    };
    for (const Alias& a : aliases_) {
      if (a.name != names[0] || at < a.from || at >= a.to) continue;
      if (a.type == "GameSession") return fromSession(1);
      if (!a.field.empty()) return Target{a.type, a.field};
      return fromType(a.type, 1);
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (names[k] == "session") return fromSession(k + 1);
      // A part of Program, reached as a member of a Program (`p.league`, `program()->teamSlots`).
      const auto part = model_.programMembers.find(names[k]);
      if (part != model_.programMembers.end() && k > 0 && members[k] &&
          programNames_.count(names[k - 1]) != 0) {
        return fromType(part->second, k + 1);
      }
    }
    return std::nullopt;
  }

  void Report(std::size_t at, const std::optional<Target>& target) {
    if (!target) return;
    writes_.insert({t_[at].line, target->field.empty() ? target->type : target->type + "::" + target->field,
                    model_.partOfType.at(target->type)});
  }

  // True when the function or lambda whose body holds token i returns a non-const reference or pointer.
  bool ReturnsReference(std::size_t i) const {
    int depth = 0;
    std::size_t open = std::string::npos;
    for (std::size_t k = i; k-- > 0;) {
      if (t_[k].text == "}") ++depth;
      if (t_[k].text == "{" && depth-- == 0) {
        open = k;
        break;
      }
    }
    if (open == std::string::npos) return false;
    // A trailing return type between the parameters and the body, or the type before the name.
    std::size_t k = open;
    bool trailingReference = false, trailingConst = false, trailing = false;
    while (k > 0 && t_[k - 1].text != ")") {
      --k;
      const std::string_view w = t_[k].text;
      if (w == "->") trailing = true;
      if (w == "&" || w == "*" || w == "&&") trailingReference = true;
      if (w == "const") trailingConst = true;
      if (w == ";" || w == "}" || w == "{" || w == "=") return false;
    }
    if (trailing) return trailingReference && !trailingConst;
    if (k == 0) return false;
    std::size_t params = k - 1;  // the `)`
    int paren = 0;
    for (std::size_t m = params + 1; m-- > 0;) {
      if (t_[m].text == ")") ++paren;
      if (t_[m].text == "(" && --paren == 0) {
        params = m;
        break;
      }
    }
    // Before the parameters: the name (perhaps qualified), then the return type back to the statement's
    // start.
    std::size_t m = params;
    while (m > 0 && (t_[m - 1].ident || t_[m - 1].text == "::")) --m;
    if (m == 0 || (t_[m - 1].text != "&" && t_[m - 1].text != "*")) return false;
    for (std::size_t n = m - 1; n-- > 0;) {
      const std::string_view w = t_[n].text;
      if (w == ";" || w == "}" || w == "{" || w == ")" || w == ":") break;
      if (w == "const") return false;
    }
    return true;
  }

  // True when the declaration or argument holding token i is of a const type.
  bool ConstContext(std::size_t i) const {
    for (std::size_t k = i; k-- > 0;) {
      const std::string_view s = t_[k].text;
      if (s == ">" || s == ">>") k = TemplateOpen(k);  // the type's arguments, `const std::array<T, 2>&`
      if (s == ";" || s == "{" || s == "}" || s == "(" || s == "," || s == "=" || s == ")" || s == "?" ||
          s == ":" || s == "return") {
        return false;
      }
      if (s == "const") return true;
    }
    return false;
  }

  // The `<` that opens the template argument list closed at k (a `>` or `>>`), or k when there is none
  // in the statement.
  std::size_t TemplateOpen(std::size_t k) const {
    int depth = 0;
    for (std::size_t m = k + 1; m-- > 0;) {
      const std::string_view s = t_[m].text;
      if (s == ">") ++depth;
      if (s == ">>") depth += 2;
      if (s == "<" && --depth == 0) return m;
      if (s == ";" || s == "{" || s == "}" || depth < 0) break;
    }
    return k;
  }

  // The destination arguments of a standard algorithm or memory call that writes through them.
  void AlgorithmDestinations(std::size_t i) {
    static const std::set<std::string_view> first{
        "fill",    "fill_n", "iota",   "generate", "generate_n", "reverse",  "sort",  "stable_sort",
        "shuffle", "memset", "memcpy", "memmove",  "replace",    "exchange", "rotate"};
    static const std::set<std::string_view> last{"copy", "copy_n", "copy_backward", "move", "transform"};
    const std::string_view name = t_[i].text;
    const bool both = name == "swap";
    if (first.count(name) == 0 && last.count(name) == 0 && !both) return;
    // The arguments, split at the call's own commas.
    std::vector<std::size_t> starts{i + 2};
    const std::size_t close = CloseOf(i + 1);
    for (std::size_t k = i + 2; k < close; ++k) {
      if (t_[k].text == "(" || t_[k].text == "[" || t_[k].text == "{") {
        k = CloseOf(k);
      } else if (t_[k].text == ",") {
        starts.push_back(k + 1);
      }
    }
    if (name == "move" && starts.size() < 3) return;  // the cast, not the algorithm
    std::vector<std::size_t> picked;
    if (both) {
      picked = starts;
    } else if (first.count(name) != 0) {
      picked = {starts.front()};
    } else {
      picked = {starts.back()};
    }
    for (std::size_t s : picked) {
      std::size_t end = close;
      for (std::size_t other : starts) {
        if (other > s) end = std::min(end, other - 1);
      }
      // The first chain of a part inside the argument (`&x[0]`, `std::begin(x)`, `x.begin() + 1`).
      for (std::size_t k = s; k < end; ++k) {
        if (!t_[k].ident) continue;
        std::pair<std::size_t, std::size_t> chain = ChainAfter(k);
        chain.second = std::min(chain.second, end);
        if (const auto target = ResolveChain(chain, i)) {
          Report(i, target);
          break;
        }
      }
    }
  }

  // The parameters list of the call or definition whose `(` is at `open`: each parameter's first and
  // last token (exclusive).
  std::vector<std::pair<std::size_t, std::size_t>> Arguments(std::size_t open) const {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    const std::size_t close = CloseOf(open);
    std::size_t start = open + 1;
    for (std::size_t k = open + 1; k < close; ++k) {
      if (t_[k].text == "(" || t_[k].text == "[" || t_[k].text == "{") {
        k = CloseOf(k);
      } else if (t_[k].text == "<") {
        // A template argument list in a parameter's type: skip to its end.
        int depth = 0;
        for (; k < close; ++k) {
          if (t_[k].text == "<") ++depth;
          if (t_[k].text == ">" && --depth == 0) break;
          if (t_[k].text == ">>" && (depth -= 2) <= 0) break;
        }
      } else if (t_[k].text == ",") {
        out.emplace_back(start, k);
        start = k + 1;
      }
    }
    if (start < close) out.emplace_back(start, close);
    return out;
  }

  // The functions the file defines, with which of their parameters are non-const references (an engine
  // field passed there is written through them).
  void FindReferenceParameters() {
    for (std::size_t i = 1; i + 1 < t_.size(); ++i) {
      if (!t_[i].ident || t_[i + 1].text != "(") continue;
      const std::string_view before = t_[i - 1].text;
      if (!(t_[i - 1].ident || before == "&" || before == "*" || before == ">" || before == "::")) continue;
      std::size_t k = CloseOf(i + 1) + 1;
      while (k < t_.size() && (t_[k].text == "const" || t_[k].text == "noexcept" || t_[k].text == "override"))
        ++k;
      if (k >= t_.size() || t_[k].text != "{") continue;
      std::vector<bool> flags;
      bool any = false;
      for (const auto& [from, to] : Arguments(i + 1)) {
        bool reference = false, constant = false;
        for (std::size_t m = from; m < to && t_[m].text != "="; ++m) {
          reference = reference || t_[m].text == "&";
          constant = constant || t_[m].text == "const";
        }
        flags.push_back(reference && !constant);
        any = any || flags.back();
      }
      if (!any) continue;
      std::vector<bool>& known = referenceParams_[std::string(t_[i].text)];
      known.resize(std::max(known.size(), flags.size()));
      for (std::size_t n = 0; n < flags.size(); ++n) known[n] = known[n] || flags[n];
      definitions_.insert(i);
    }
  }

  // A part's value passed whole to a non-const reference parameter of a function of the file.
  void ReferenceArguments(std::size_t i) {
    const auto found = referenceParams_.find(std::string(t_[i].text));
    if (found == referenceParams_.end() || definitions_.count(i) != 0) return;
    const auto args = Arguments(i + 1);
    for (std::size_t n = 0; n < args.size() && n < found->second.size(); ++n) {
      if (!found->second[n]) continue;
      const auto chain = ChainAfter(args[n].first);
      if (chain.second == args[n].second) Report(i, ResolveChain(chain, i));
    }
  }

  // References and pointers bound to a part: declarations whose initializer is a chain of a part and
  // parameters of a part's struct type. Each binding that is not const is itself a write.
  void FindAliases() {
    for (std::size_t i = 0; i + 2 < t_.size(); ++i) {
      const std::string_view s = t_[i].text;
      if (s != "&" && s != "*" && s != "&&") continue;
      if (!t_[i + 1].ident) continue;
      const std::string_view sep = t_[i + 2].text;
      // A parameter of a part's struct type.
      const bool partType = i > 0 && model_.partOfType.count(t_[i - 1].text) != 0;
      if (partType && (sep == "," || sep == ")" || sep == "=" || sep == ";" || sep == "{")) {
        if (ConstContext(i)) continue;
        std::size_t from = i + 2, to = i + 2;
        if (sep == "," || sep == ")") {
          // The function body that follows the parameter list.
          std::size_t k = i;
          int depth = 0;
          for (; k < t_.size(); ++k) {
            if (t_[k].text == "(") ++depth;
            if (t_[k].text == ")" && depth-- == 0) break;
          }
          for (; k < t_.size() && t_[k].text != "{" && t_[k].text != ";"; ++k) {
          }
          if (k < t_.size() && t_[k].text == "{") {
            from = k;
            to = CloseOf(k);
          }
        }
        if (sep == "=") {
          // A reference bound to a member of something else (`CalibrationState& c = tally.cal;`) is
          // none to the part; one bound to a call's result may be.
          const auto chain = ChainAfter(i + 3);
          bool call = false;
          for (std::size_t k = chain.first; k < chain.second; ++k) call = call || t_[k].text == "(";
          if (chain.first < chain.second && !call && !ResolveChain(chain, i)) continue;
        }
        aliases_.push_back({std::string(t_[i + 1].text), std::string(t_[i - 1].text), "", from, to});
        Report(i, Target{std::string(t_[i - 1].text), ""});
        if (sep != "=") continue;
      }
      if (sep != "=" && sep != ":") continue;
      if (ConstContext(i)) continue;
      // A declaration: a type before the `&` or `*`.
      if (i == 0 || !(t_[i - 1].ident || t_[i - 1].text == ">" || t_[i - 1].text == ">>")) continue;
      std::size_t init = i + 3;
      if (init < t_.size() && t_[init].text == "&") ++init;
      const auto chain = ChainAfter(init);
      const auto target = ResolveChain(chain, i);
      if (!target) continue;
      // A pointer initialized with a field's value (`Journal* j = p.journal.OpenJournal`) is a copy of it.
      if (s == "*" && init == i + 3 && !target->field.empty()) continue;
      // The scope: to the end of the enclosing block (a range-for's body for its loop variable).
      std::size_t to = t_.size();
      int depth = 0;
      for (std::size_t k = i; k < t_.size(); ++k) {
        if (t_[k].text == "{") ++depth;
        if (t_[k].text == "}" && depth-- == 0) {
          to = k;
          break;
        }
      }
      aliases_.push_back({std::string(t_[i + 1].text), target->type, target->field, chain.second, to});
      Report(i, target);
    }
  }

  const PartsModel& model_;
  std::vector<Token> t_;
  std::set<std::string, std::less<>> programNames_;  // the model's and the file's own
  std::vector<Alias> aliases_;
  std::map<std::string, std::vector<bool>> referenceParams_;  // function name -> non-const reference
  std::set<std::size_t> definitions_;                         // where those functions are defined
  std::set<Write> writes_;
};

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Which parts a model holds: the engine's structs of the session, or every part of Program and of the
// session.
enum class Parts { engine, all };

// The parts of a struct of the headers (Program, GameSession) whose types are structs of the headers,
// with the fields of each type, into `members`.
void AddParts(PartsModel& model, const std::vector<Token>& headers, const std::string& container,
              const std::string& prefix, Parts parts,
              std::map<std::string, std::string, std::less<>>& members) {
  const std::optional<std::vector<Token>> body = StructBodyOf(headers, container);
  if (!body) return;
  for (const auto& [name, type] : DataMembers(*body)) {
    if (type == "GameSession") continue;  // the session's parts are parts of their own
    if (parts == Parts::engine && EngineTypes().count(type) == 0) continue;
    const std::optional<std::vector<Token>> fields = StructBodyOf(headers, type);
    if (!fields) continue;  // a pointer, the generator, the prompts
    members[name] = type;
    model.partOfType[type] = prefix + name;
    for (const auto& field : DataMembers(*fields)) model.fields[type].insert(field.first);
  }
}

PartsModel ModelFromHeaders(const std::vector<Token>& headers, Parts parts) {
  PartsModel model;
  AddParts(model, headers, "GameSession", "session.", parts, model.sessionMembers);
  if (parts == Parts::all) AddParts(model, headers, "Program", "", parts, model.programMembers);
  return model;
}

std::set<Write> Writes(const PartsModel& model, std::string_view code) {
  return Scanner(model, Tokenize(code)).Run();
}

// The headers of src/program/ as one run of tokens (read once).
const std::vector<Token>& ProgramHeaders() {
  static std::list<std::string> texts;  // the headers' texts, which their tokens point into
  static const std::vector<Token> headers = [] {
    std::vector<Token> out;
    const std::filesystem::path folder = std::filesystem::path(testsupport::SourceDir()) / "src" / "program";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".h") continue;
      texts.push_back(ReadText(entry.path()));
      const std::vector<Token> tokens = Tokenize(texts.back());
      out.insert(out.end(), tokens.begin(), tokens.end());
    }
    return out;
  }();
  return headers;
}

struct Source {
  std::string file;  // from the root of the tree, "src/league/..."
  std::string area;  // the folder of src/ that holds it
  std::string text;
};

// Every source under src/, in the order of their paths (read once).
const std::vector<Source>& Sources() {
  static const std::vector<Source> sources = [] {
    const std::filesystem::path root = std::filesystem::path(testsupport::SourceDir());
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
      if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") {
        paths.push_back(std::filesystem::relative(entry.path(), root));
      }
    }
    std::sort(paths.begin(), paths.end());
    std::vector<Source> out;
    for (const std::filesystem::path& rel : paths) {
      out.push_back({rel.generic_string(), std::next(rel.begin())->generic_string(), ReadText(root / rel)});
    }
    return out;
  }();
  return sources;
}

// A small model of the session for the scanner's own test.
PartsModel SampleModel() {
  return ModelFromHeaders(Tokenize(R"(
    struct GameState { int Score[3]; std::array<int, 6> OnCourt{}; int Period = 0, Clock{}; };
    struct FlowState { int TimeoutTaken = 0; void f() const { int x = 0; } std::string Text; };
    struct GameScreenModel { int Score = 0; };
    struct LineupState { int SubRequested[3]; };
    struct GameSession { GameState game; FlowState flow; GameScreenModel screen; LineupState lineups; };
  )"),
                          Parts::engine);
}

TEST(EngineWriters, TheHeadersGiveEachEngineStructItsFields) {
  const PartsModel model = SampleModel();
  EXPECT_EQ(model.sessionMembers,
            (std::map<std::string, std::string, std::less<>>{
                {"flow", "FlowState"}, {"game", "GameState"}, {"lineups", "LineupState"}}));
  EXPECT_EQ(model.fields.at("GameState"),
            (std::set<std::string, std::less<>>{"Clock", "OnCourt", "Period", "Score"}));
  EXPECT_EQ(model.fields.at("FlowState"), (std::set<std::string, std::less<>>{"Text", "TimeoutTaken"}));
}

// Each form of write is found, with its field; reads, const bindings and the game screen's own model
// are not writes.
TEST(EngineWriters, EachFormOfWriteIsFoundAndReadsAreNot) {
  const PartsModel model = SampleModel();
  const struct {
    const char* code;
    std::vector<std::string> fields;  // the writes found, in order
  } cases[] = {
      {"p.session.game.Period = 2;", {"GameState::Period"}},
      {"p.session.game.Score[Ix(side)] += 2;", {"GameState::Score"}},
      {"++p.session.game.Period; p.session.flow.TimeoutTaken--;",
       {"FlowState::TimeoutTaken", "GameState::Period"}},
      {"prog()->session.game.OnCourt.at(i) = 0;", {"GameState::OnCourt"}},
      {"p.session.game.OnCourt.fill(0); p.session.flow.Text.clear();",
       {"FlowState::Text", "GameState::OnCourt"}},
      {"std::fill(p.session.game.OnCourt.begin(), p.session.game.OnCourt.end(), 0);", {"GameState::OnCourt"}},
      {"std::copy(a.begin(), a.end(), std::begin(p.session.game.Score));", {"GameState::Score"}},
      {"std::swap(p.session.game.Period, other);", {"GameState::Period"}},
      {"p.session.game = GameState{};", {"GameState"}},
      {"p.session = {};", {"GameSession"}},
      {"void F(Program& p) { GameState& g = p.session.game; g.Clock = 1; }",
       {"GameState", "GameState::Clock"}},
      {"void F(Program& p) { auto& f = p.session.flow; f.Text += \"x\"; }", {"FlowState", "FlowState::Text"}},
      {"void F(Program& p) { auto& c = p.session.game.OnCourt; c[1] = 4; }", {"GameState::OnCourt"}},
      {"void F(Program& p) { for (auto& s : p.session.game.Score) s = 0; }", {"GameState::Score"}},
      {"void F(GameState& g, int x) { g.Period = x; }\nvoid G(int g) { g = 1; }",
       {"GameState", "GameState::Period"}},
      {"if (x) ++p.session.game.Period; else --p.session.game.Clock;",
       {"GameState::Clock", "GameState::Period"}},
      {"FlowState* f = &p.session.flow;", {"FlowState"}},
      {"Fill(&p.session.game.Period);", {"GameState::Period"}},
      {"GameSession& s = p.session;\ns.game.Score[1] = 0;", {"GameSession", "GameState::Score"}},
      // Not writes.
      {"int x = p.session.game.Period; bool b = p.session.game.Period == 2 || x <= 1;", {}},
      {"const GameState& g = p.session.game; int s = g.Score[1];", {}},
      {"void F(const GameState& g) { int a = g.Period; }", {}},
      {"const auto* f = &p.session.flow; y[p.session.game.Period] = 1;", {}},
      {"p.session.screen.Score = 1; score.Period = 2; // p.session.game.Period = 3;", {}},
      {"const char* t = \"p.session.game.Period = 1\";", {}},
      {"void F(Program& p) { auto& g = p.session.game; }\nvoid G() { g.Period = 1; }", {"GameState"}},
      {"int& Slot(Program& p, int s) { return p.session.game.OnCourt[s]; }", {"GameState::OnCourt"}},
      {"void F(Program& p, BySide<int>& o, int s) { o[s] = 1; }\nvoid G(Program& p) { F(p, "
       "p.session.game.Score, 1); }",
       {"GameState::Score"}},
      {"void F(Program& p, const BySide<int>& o) { }\nvoid G(Program& p) { F(p, p.session.game.Score); }",
       {}},
      {"if (side) (p.session.lineups.*option)[side] = 1;", {"LineupState"}},
      {"(p.session.game).Period = 1;", {"GameState::Period"}},
      {"auto f = [&]() -> int& { return p.session.game.Period; };", {"GameState::Period"}},
      {"const int& F(const Program& p) { return p.session.game.Period; }", {}},
      {"int F(Program& p) { if (x) { return p.session.game.Period; } return 0; }", {}},
      {"auto f = [&]() -> const int& { return p.session.game.Period; };", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> found;
    for (const Write& w : Writes(model, c.code)) found.push_back(w.field);
    std::vector<std::string> expected = c.fields;
    // The writes are ordered by line, then field.
    EXPECT_EQ(std::multiset<std::string>(found.begin(), found.end()),
              std::multiset<std::string>(expected.begin(), expected.end()))
        << c.code;
  }
  // The line of each write is its own.
  const std::set<Write> lines = Writes(model, "int a = 0;\n\np.session.game.Period = 1;\n");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.begin()->line, 3);
}

// The check itself: outside src/engine/, only the files of the allow-list write engine state, and
// each of them still does.
TEST(EngineWriters, NoSourceOutsideTheEngineWritesEngineState) {
  const PartsModel model = ModelFromHeaders(ProgramHeaders(), Parts::engine);
  ASSERT_EQ(model.sessionMembers.size(), EngineTypes().size()) << "engine structs of GameSession";
  ASSERT_EQ(model.fields.size(), EngineTypes().size());
  ASSERT_GT(Sources().size(), 100u);
  std::ostringstream listing, unexpected;
  std::set<std::string> writers;
  std::set<std::string> fields;
  int count = 0;
  for (const Source& source : Sources()) {
    if (source.area == "engine") continue;
    const std::string& text = source.text;
    // Only a file that names the session or an engine struct can reach engine state.
    bool named = text.find("session") != std::string::npos;
    for (const std::string& type : EngineTypes()) named = named || text.find(type) != std::string::npos;
    if (!named) continue;
    const std::set<Write> writes = Writes(model, text);
    if (writes.empty()) continue;
    const std::string& file = source.file;
    writers.insert(file);
    for (const Write& w : writes) {
      listing << "  " << file << ":" << w.line << " " << w.field << "\n";
      if (AllowedWriters().count(file) == 0) unexpected << "\n  " << file << ":" << w.line << " " << w.field;
      fields.insert(w.field);
      ++count;
    }
  }
  std::cout << "Engine state written outside src/engine/: " << count << " writes of " << fields.size()
            << " fields in " << writers.size() << " files\n"
            << listing.str();
  EXPECT_EQ(unexpected.str(), "") << "engine state written outside src/engine/ (call a named engine call):";
  std::string stale;
  for (const std::string& file : AllowedWriters()) {
    if (writers.count(file) == 0) stale += "\n  " + file;
  }
  EXPECT_EQ(stale, "") << "files on the allow-list that no longer write engine state (take them off):";
}

// A small model of Program for the scanner's test of parts.
PartsModel SampleProgram() {
  PartsModel model = ModelFromHeaders(Tokenize(R"(
    struct LeagueState { int Teams[3]; int Count = 0; };
    struct TeamSlots { int SlotTeam[3]; int CurrentTeam = 0; };
    struct JournalState { Journal* OpenJournal = nullptr; };
    struct GameState { int Period = 0; };
    struct GameScreenModel { int Score = 0; };
    struct GameSession { GameState game; GameScreenModel screen; };
    struct Program {
      Program();
      Program& operator=(Program&&) noexcept;
      LeagueState league;
      TeamSlots teamSlots;
      JournalState journal;
      GameSession session;
      base::Rng rng;
      std::unique_ptr<base::UserPrompts> prompts = std::make_unique<base::ScriptedPrompts>();
    };
  )"),
                                      Parts::all);
  model.programNames.insert("p_");  // a window's member, declared in its header
  return model;
}

TEST(Owners, TheHeadersGiveEachPartItsStructType) {
  const PartsModel model = SampleProgram();
  EXPECT_EQ(model.programMembers,
            (std::map<std::string, std::string, std::less<>>{
                {"journal", "JournalState"}, {"league", "LeagueState"}, {"teamSlots", "TeamSlots"}}));
  EXPECT_EQ(model.sessionMembers, (std::map<std::string, std::string, std::less<>>{
                                      {"game", "GameState"}, {"screen", "GameScreenModel"}}));
  EXPECT_EQ(model.partOfType,
            (std::map<std::string, std::string, std::less<>>{{"GameScreenModel", "session.screen"},
                                                             {"GameSession", "session"},
                                                             {"GameState", "session.game"},
                                                             {"JournalState", "journal"},
                                                             {"LeagueState", "league"},
                                                             {"TeamSlots", "teamSlots"}}));
  EXPECT_EQ(model.fields.at("TeamSlots"), (std::set<std::string, std::less<>>{"CurrentTeam", "SlotTeam"}));
}

// A part is written through a Program (a reference, a window's member, a function returning one), through
// a reference to the part, or as the whole session; a member of something else of a part's name, a
// copy of a pointer field and a reference to another struct of a part's type are not writes of it.
TEST(Owners, EachWriteOfAPartIsFoundWithItsPart) {
  const PartsModel model = SampleProgram();
  const struct {
    const char* code;
    std::set<std::string> parts;  // the parts written
  } cases[] = {
      {"void F(Program& p) { p.league.Count = 2; }", {"league"}},
      {"void F(Program& p) { p.teamSlots.SlotTeam[1] = 4; ++p.league.Count; }", {"league", "teamSlots"}},
      {"void W::F() { p_.league.Teams[0] = 1; }", {"league"}},
      {"Program& program();\nvoid F() { host.program().teamSlots.CurrentTeam = 1; }", {"teamSlots"}},
      {"void F(Program* q) { q->journal.OpenJournal = nullptr; }", {"journal"}},
      {"void F(LeagueState& league) { league.Count = 1; }", {"league"}},
      {"void F(Program& p) { auto& slots = p.teamSlots; slots.CurrentTeam = 2; }", {"teamSlots"}},
      {"void F(Program& p) { LeagueState& l = Open(p); }", {"league"}},
      {"void F(Program& p) { p.session.screen.Score = 1; p.session.game.Period = 2; }",
       {"session.game", "session.screen"}},
      {"void F(Program& p) { p.session = {}; }", {"session"}},
      // Not writes.
      {"void F(Row& u, Program& p) { u.league = 1; row.teamSlots.clear(); int league = 0; league = 2; }", {}},
      {"void F(Program& p) { Journal* j = p.journal.OpenJournal; j->Write(); }", {}},
      {"void F(Program& p) { p.rng.Next(); int c = p.league.Count + p.teamSlots.SlotTeam[1]; }", {}},
      {"void F(const Program& p) { const LeagueState& l = p.league; int c = l.Count; }", {}},
      {"void F(Tally& t) { LeagueState& l = t.copy; l.Count = 1; }", {}},
      {"void F(Program& p) { const std::array<int, 3>& teams = p.league.Teams; }", {}},
  };
  for (const auto& c : cases) {
    std::set<std::string> found;
    for (const Write& w : Writes(model, c.code)) found.insert(w.part);
    EXPECT_EQ(found, c.parts) << c.code;
  }
}

// The owners' check: each write of a part from a file outside its owning area is on the allow-list, and
// each entry of the list still writes its part; each area on the list has its reason. The writers are
// printed by part, in the syntax of the two lists, so that they can be pasted back as they shrink.
TEST(Owners, EachPartIsWrittenOnlyByItsOwnerAndTheAllowedWriters) {
  PartsModel model = ModelFromHeaders(ProgramHeaders(), Parts::all);
  for (const Source& source : Sources()) AddProgramNames(Tokenize(source.text), model.programNames);
  ASSERT_GT(model.programMembers.size(), 30u) << "parts of Program";
  ASSERT_GT(model.sessionMembers.size(), 10u) << "parts of GameSession";
  std::set<std::string> parts, owned;
  for (const auto& entry : model.partOfType) parts.insert(entry.second);
  for (const auto& entry : Owners()) owned.insert(entry.first);
  EXPECT_EQ(parts, owned) << "each part of Program and of GameSession, and nothing else, has its owner";
  std::set<std::string> engineParts;
  for (const auto& [member, type] : model.sessionMembers) {
    if (EngineTypes().count(type) != 0) engineParts.insert("session." + member);
  }
  for (const std::string& part : engineParts) {
    EXPECT_EQ(Owners().count(part) != 0 ? Owners().at(part) : "", "engine") << part;
  }
  auto areaOf = [](const std::string& file) {
    const std::size_t slash = file.find('/');
    return file.substr(slash + 1, file.find('/', slash + 1) - slash - 1);
  };
  std::set<std::pair<std::string, std::string>> allowed;   // (file, part)
  std::set<std::pair<std::string, std::string>> reasoned;  // (part, area) of the allowed writers
  for (const AllowedWriter& entry : AllowedPartWriters()) {
    EXPECT_TRUE(allowed.insert({entry.file, entry.part}).second)
        << "twice: " << entry.file << " " << entry.part;
    EXPECT_EQ(engineParts.count(entry.part), 0u)
        << "engine state is written only by the engine: " << entry.file << " " << entry.part;
    const auto owner = Owners().find(entry.part);
    EXPECT_TRUE(owner != Owners().end() && owner->second != areaOf(entry.file))
        << "not a part, or its owner's own file: " << entry.file << " " << entry.part;
    reasoned.insert({entry.part, areaOf(entry.file)});
    EXPECT_EQ(WriterReasons().count({entry.part, areaOf(entry.file)}), 1u)
        << "no reason why " << areaOf(entry.file) << " writes " << entry.part;
  }
  for (const auto& [key, reason] : WriterReasons()) {
    EXPECT_EQ(reasoned.count(key), 1u)
        << "a reason for no allowed writer (take it off): " << key.first << " " << key.second;
  }

  // part -> file -> the lines written from outside the owner; part -> area -> sites of every writer.
  std::map<std::string, std::map<std::string, std::set<int>>> outside;
  std::map<std::string, std::map<std::string, int>> areas;
  for (const Source& source : Sources()) {
    std::set<std::pair<std::string, int>> sites;
    for (const Write& w : Writes(model, source.text)) sites.insert({w.part, w.line});
    for (const auto& [part, line] : sites) {
      ++areas[part][source.area];
      const auto owner = Owners().find(part);
      if (owner == Owners().end() || source.area != owner->second) outside[part][source.file].insert(line);
    }
  }

  std::ostringstream summary, list, reasons, unexpected, stale;
  int writers = 0, sites = 0, shared = 0;
  std::map<std::string, std::string> owners;  // every part written or owned, with its owner or ""
  for (const auto& entry : areas) owners[entry.first] = "";
  for (const auto& entry : Owners()) owners[entry.first] = entry.second;
  for (const auto& [part, owner] : owners) {
    const auto& byArea = areas[part];
    if (byArea.empty()) continue;
    shared += byArea.size() > 1 ? 1 : 0;
    int partSites = 0, outsideSites = 0;
    std::set<std::string> outsideAreas;
    for (const auto& [file, lines] : outside[part]) {
      outsideSites += static_cast<int>(lines.size());
      outsideAreas.insert(areaOf(file));
    }
    summary << "  " << part << " (" << owner << "):";
    for (const auto& [area, count] : byArea) {
      summary << " " << area << " " << count;
      partSites += count;
    }
    summary << "; " << byArea.size() << " areas, " << partSites << " sites; from outside "
            << outside[part].size() << " files, " << outsideSites << " sites\n";
    if (outside[part].empty()) continue;
    list << "      // " << part << ", owned by " << owner << "\n";
    for (const auto& [file, lines] : outside[part]) {
      list << "      {\"" << file << "\", \"" << part << "\"},\n";
      if (allowed.count({file, part}) == 0) {
        unexpected << "\n  " << file << " writes " << part << " at lines";
        for (const int line : lines) unexpected << " " << line;
      }
      ++writers;
    }
    for (const std::string& area : outsideAreas) {
      const auto reason = WriterReasons().find({part, area});
      reasons << "      {{\"" << part << "\", \"" << area << "\"}, \""
              << (reason == WriterReasons().end() ? "?" : reason->second) << "\"},\n";
    }
    sites += outsideSites;
  }
  for (const auto& [file, part] : allowed) {
    if (outside[part].count(file) == 0) stale << "\n  " << file << " " << part;
  }
  std::cout << "Parts written, by area (sites): " << shared << " of " << areas.size()
            << " written parts are written by more than one area\n"
            << summary.str() << "Writers from outside the owner: " << writers << " (file, part) pairs, "
            << sites << " sites. The allow-list:\n"
            << list.str() << "The reasons:\n"
            << reasons.str();
  EXPECT_EQ(unexpected.str(), "") << "parts written from outside their owner (call the owner's procedures):";
  EXPECT_EQ(stale.str(), "") << "allow-list entries that no longer write their part (take them off):";
}
}  // namespace
}  // namespace owners
