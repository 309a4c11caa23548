#include "storage/film_file.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/league_file_path.h"

namespace ZQshowPBP {

namespace {

using base::Ix;

template <class R>
void ReadPlays(base::RecordFile& file, int count, std::vector<R>& table) {
  if (table.size() < Ix(count + 1)) table.resize(Ix(count + 1));
  for (int i = 1; i <= count; ++i) {
    R record{};
    file.read(i, &record, sizeof record);
    table[Ix(i)] = record;
  }
}

// Kept (d): a film name with a separator, a zero byte, "." or ".." would name a file outside the league
// folder or another file; a ":" from a club's name is an ordinary character of a name here.
bool FilmNameInLeagueFolder(std::string name) {
  std::replace(name.begin(), name.end(), ':', '_');
  return base::IsBareFileName(name);
}

}  // namespace

int FilmPlayCountFor(std::uint64_t length, std::uint64_t slot) {
  const double count = numtext::Int(static_cast<double>(length) / static_cast<double>(slot) + 0.9);
  return static_cast<int>(std::clamp(count, 0.0, static_cast<double>(PostgameState::kFilmTable)));
}

bool LoadFilm(Program& p) {
  PostgameState& pg = p.session.postgame;
  PbpState& pbp = p.pbp;
  pbp.FilmVersion = 0;
  pg.FilmPlayCount = 0;
  if (!FilmNameInLeagueFolder(pg.FilmFileName)) return false;
  const std::string path = ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, pg.FilmFileName);
  try {
    if (!base::PathExists(path)) return false;
    std::int16_t version = 0;
    {
      base::RecordFile first(path, kFilmRecordLength);
      FilmPlayRecord scratch{};
      first.read(1, &scratch, sizeof scratch);
      version = scratch.Version;
    }
    pbp.FilmVersion = version;
    const bool current = version == kFilmVersion;
    base::RecordFile file(path, current ? kFilmRecordLength : kOldFilmRecordLength);
    pg.FilmPlayCount = FilmPlayCountFor(file.length(), file.recordLength());
    if (current) {
      ReadPlays(file, pg.FilmPlayCount, pg.FilmPlays);
    } else {
      ReadPlays(file, pg.FilmPlayCount, pbp.FilmPlaysOld);
    }
  } catch (const base::FileError&) {
    pg.FilmPlayCount = 0;
    return false;
  }
  return true;
}

void WriteFilm(Program& p, const std::string& name) {
  PostgameState& pg = p.session.postgame;
  if (!FilmNameInLeagueFolder(name)) throw base::FileError("bad film file name " + name);
  const int held = pg.FilmPlays.empty() ? 0 : static_cast<int>(pg.FilmPlays.size()) - 1;
  const int count = std::clamp(pg.FilmPlayCount, 0, std::min(held, PostgameState::kFilmTable));
  // An existing film of the name keeps the records behind the new plays.
  base::RewriteRecordFile(
      ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, name), kFilmRecordLength, /*keepOldBytes=*/true,
      [&](base::RecordFile& file) {
        for (int i = 1; i <= count; ++i) {
          FilmPlayRecord& play = pg.FilmPlays[Ix(i)];
          play.Version = kFilmVersion;
          file.write(i, &play, sizeof play);
        }
      },
      p.journal.OpenJournal);
}

}  // namespace ZQshowPBP
