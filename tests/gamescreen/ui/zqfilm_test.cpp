#include "gamescreen/ui/zqfilm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <filesystem>
#include <string>

#include "base/record_file.h"
#include "gamescreen/films/film_capture.h"
#include "gamescreen/ui/zqgamefilmslist.h"
#include "postgame/game_finished.h"
#include "program/program.h"
#include "storage/film_file.h"
#include "support/temp_folder.h"
#include "support/window_checks.h"

namespace {

using window_checks::ColoursDrawn;
using window_checks::Find;

void Click(QWidget& window, const char* name) { Find<QPushButton>(window, name)->click(); }

// A league folder holding a film of three plays, written by the film writer from captured plays: play
// n has n lines "play n line i", the score n to 2n and the clock 3074 - n tenths.
class FilmWindowsTest : public ::testing::Test {
 protected:
  FilmWindowsTest() {
    p.folders.LeagueFolder = folder.path();
    p.teamSlots.SlotTeam[Side::Visitor] = 1;
    p.teamSlots.SlotTeam[Side::Home] = 2;
    p.league.Teams[1].City.set("Visitors");
    p.league.Teams[2].City.set("Hosts");
    for (int play = 1; play <= 3; ++play) {
      auto& n = p.session.narration;
      for (int line = 1; line <= play; ++line)
        n.PbpLines[static_cast<std::size_t>(line)] =
            "play " + std::to_string(play) + " line " + std::to_string(line);
      n.PbpLineCount = static_cast<std::int16_t>(play);
      p.session.game.Score[Side::Visitor] = static_cast<std::int16_t>(play);
      p.session.game.Score[Side::Home] = static_cast<std::int16_t>(2 * play);
      p.session.game.Period = 2;
      p.session.game.GameClock = 3074 - play;
      ZQshowPBP::CaptureFilmPlay(p);
    }
    ZQshowPBP::WriteFilm(p, "Game.flm");
    ZQshowPBP::WriteFilm(p, "Other.flm");
    p.session.postgame.FilmPlayCount = 0;
    ZQshowPBP::WriteFilm(p, "Empty.flm");
    p.session.postgame.FilmPlays.assign(p.session.postgame.FilmPlays.size(), FilmPlayRecord{});
  }

  // Opens `name` from the list by a double-click; `work` works the viewer while it is shown.
  void OpenFromList(const QString& name, const std::function<void(ui::ZQFILM&)>& work) {
    bool viewed = false;
    list.setModalRunner([&](QDialog& window, const std::function<void()>&) {
      auto& film = static_cast<ui::ZQFILM&>(window);
      film.show();
      work(film);
      film.hide();
      viewed = true;
    });
    list.show();
    auto* files = Find<QListWidget>(list, "File1");
    const auto found = files->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    emit files->itemDoubleClicked(found.front());
    EXPECT_TRUE(viewed);
  }

  testsupport::TempFolder folder;
  Program p;
  ui::ZQGameFilmsList list{p};
};

TEST_F(FilmWindowsTest, TheListNamesTheLeaguesFilmsAndIsDrawn) {
  list.show();
  EXPECT_EQ(list.windowTitle(), "Game Films");
  auto* files = Find<QListWidget>(list, "File1");
  ASSERT_EQ(files->count(), 3);
  EXPECT_EQ(files->item(0)->text(), "Empty.flm");
  EXPECT_EQ(Find<QLabel>(list, "Label2")->text().toStdString(), "Games in " + folder.path());
  EXPECT_EQ(Find<QLabel>(list, "Label1")->text(), "Double-click to view game.");
  EXPECT_EQ(Find<QPushButton>(list, "Command1")->text(), "Ok");
  EXPECT_GT(ColoursDrawn(list), 2);
  Click(list, "Command1");
  EXPECT_FALSE(list.isVisible());
}

TEST_F(FilmWindowsTest, AFilmOpenedFromTheListIsSteppedPlayByPlay) {
  OpenFromList("Game.flm", [&](ui::ZQFILM& film) {
    EXPECT_EQ(film.windowTitle(), "Game Film");
    EXPECT_GT(ColoursDrawn(film), 2);
    auto* text = Find<QLabel>(film, "FilmText");
    auto* scroll = Find<QScrollBar>(film, "HScroll");
    auto* playLabel = Find<QLabel>(film, "PlayLabel");
    // The lines shown for play n, after the four blank header lines.
    auto shows = [&](int play) {
      QStringList want{" ", " ", " ", " "};
      for (int line = 1; line <= play; ++line)
        want << QString("  play %1 line %2").arg(play).arg(line).leftJustified(62, ' ');
      want << "";
      EXPECT_EQ(text->text(), want.join('\n')) << "play " << play;
      EXPECT_EQ(playLabel->text(), QString(" %1 of  3").arg(play));
      EXPECT_EQ(Find<QLabel>(film, "TeamScore_2")->text(), QString::number(2 * play));
    };
    // The first showing rests below play 1 (the scroll bar had no plays before), showing play 1.
    EXPECT_EQ(scroll->maximum(), 3);
    EXPECT_EQ(scroll->value(), 0);
    shows(1);
    EXPECT_EQ(Find<QLabel>(film, "TeamLabel_1")->text(), "Visitors       ");
    EXPECT_EQ(Find<QLabel>(film, "QuarterLabel")->text(), "2");
    EXPECT_EQ(Find<QLabel>(film, "ClockLabel")->text(), " 5:07");
    Click(film, "NextPlayCommand");
    EXPECT_EQ(scroll->value(), 1);
    shows(1);
    Click(film, "NextPlayCommand");
    shows(2);
    Click(film, "LastPlayCommand");
    shows(3);
    EXPECT_EQ(scroll->value(), 3);
    Click(film, "NextPlayCommand");  // at the last play: nothing
    shows(3);
    Click(film, "PreviousPlayCommand");
    shows(2);
    Click(film, "FirstPlayCommand");
    shows(1);
    Click(film, "PreviousPlayCommand");  // to the resting place 0, which shows play 1
    EXPECT_EQ(scroll->value(), 0);
    shows(1);
    scroll->setValue(3);  // the user moves the scroll bar
    shows(3);
  });
  // Shown again, the viewer starts at play 1, now at position 1.
  OpenFromList("Other.flm", [&](ui::ZQFILM& film) {
    EXPECT_EQ(Find<QLabel>(film, "PlayLabel")->text(), " 1 of  3");
    EXPECT_EQ(Find<QScrollBar>(film, "HScroll")->value(), 1);
    Click(film, "Command1");
    EXPECT_FALSE(film.isVisible());
  });
}

// Back in front after the viewer, the list reads the league folder again, with no row chosen.
TEST_F(FilmWindowsTest, TheListIsReadAgainWhenItComesBackFromTheViewer) {
  auto* files = Find<QListWidget>(list, "File1");
  list.show();
  files->setCurrentRow(1);
  OpenFromList("Game.flm", [&](ui::ZQFILM&) {
    base::RecordFile(folder.file("New.flm"), kFilmRecordLength)
        .write(1, &p.session.postgame.FilmPlays[1], sizeof(FilmPlayRecord));
  });
  ASSERT_EQ(files->count(), 4);
  EXPECT_EQ(files->item(2)->text(), "New.flm");
  EXPECT_EQ(files->currentRow(), -1);
}

TEST_F(FilmWindowsTest, AFilmWithoutPlaysShowsNothingAndOffersNoButton) {
  OpenFromList("Empty.flm", [&](ui::ZQFILM& film) {
    EXPECT_EQ(p.session.postgame.FilmPlayCount, 0);
    EXPECT_EQ(Find<QLabel>(film, "FilmText")->text(), "");
    EXPECT_EQ(Find<QLabel>(film, "PlayLabel")->text(), "");
    for (const char* name : {"FirstPlayCommand", "PreviousPlayCommand", "NextPlayCommand", "LastPlayCommand"})
      EXPECT_FALSE(Find<QPushButton>(film, name)->isEnabled()) << name;
    EXPECT_FALSE(Find<QScrollBar>(film, "HScroll")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(film, "Command1")->isEnabled());
  });
}

// The game finished window reads its game's film itself; the viewer then shows that film, even after an
// older film was viewed from the list.
TEST_F(FilmWindowsTest, TheFinishedGamesFilmIsShownFromTheGameFilmTable) {
  {
    base::RecordFile old(folder.file("Old.flm"), kOldFilmRecordLength);
    FilmPlayRecordOld r{};
    r.LineCount = 1;
    r.Lines[1].set("an older film");
    old.write(1, &r, sizeof r);
  }
  ASSERT_TRUE(ZQGameFilmsList::File1_DblClick(p, "Old.flm"));
  ASSERT_NE(p.pbp.FilmVersion, kFilmVersion);
  p.session.postgame.FilmFileName = "Game.flm";
  ASSERT_TRUE(ZQGAMEDONE::LoadGameFilm(p));
  ui::ZQFILM film(p);
  film.show();
  EXPECT_EQ(Find<QLabel>(film, "PlayLabel")->text(), " 1 of  3");
  EXPECT_TRUE(Find<QLabel>(film, "FilmText")->text().contains("play 1 line 1"));
}

}  // namespace
