// The game screen draws every field of its model: each field set to a value of its own shows on the
// control it belongs to, alone and with every other field set at once.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/paths.h"
#include "gamescreen/ui/bench_screen.h"
#include "gamescreen/ui/court_scene.h"
#include "gamescreen/ui/game_screen_fixture.h"
#include "gamescreen/ui/game_screen_window.h"
#include "platform/form_kit.h"
#include "program/game_screen_model.h"
#include "support/build_folders.h"
#include "support/state_structs.h"

namespace game_screen_model_test {
namespace {

using game_screen_test::GameScreenWindowTest;
using M = GameScreenModel;
using W = ui::ZQGAMESCREEN;

// The fields of the model as its header declares them; a field of a button, label or picture struct is
// named with its member ("PASSCommand.Caption").
std::set<std::string> DeclaredFields() {
  using namespace statestructs;
  const std::vector<Header> headers =
      ReadHeaders(std::filesystem::path(testsupport::SourceDir()) / "src" / "program");
  const auto members = [&](const std::string& type) {
    const std::optional<DefinedStruct> s = FindStruct(headers, type);
    return s ? MemberNames(s->body.text) : std::vector<std::string>{};
  };
  std::set<std::string> fields;
  const std::optional<DefinedStruct> model = FindStruct(headers, "GameScreenModel");
  if (!model) return fields;
  for (const std::string& statement : Statements(model->body.text)) {
    std::size_t start = statement.find_first_not_of(" \t\r\n");
    const std::string type =
        start == std::string::npos
            ? ""
            : statement.substr(start, statement.find_first_of(" \t\r\n<", start) - start);
    for (const std::string& name : DeclaredNames(statement)) {
      if (type == "ScreenButton" || type == "ScreenLabel" || type == "ScreenPicture") {
        for (const std::string& member : members(type)) fields.insert(name + "." + member);
      } else {
        fields.insert(name);
      }
    }
  }
  return fields;
}

// Fields the window does not draw, each with why.
const std::set<std::string> kNotDrawn = {
    // The normal colour the play buttons take; it reaches them through their own back colours.
    "PlayButtonBackColor",
    // The result pop-up takes the colours of its side's score label (a fast break's) or its own, and its
    // design's font.
    "PopupPlayResultLabel.ForeColor", "PopupPlayResultLabel.BackColor", "PopupPlayResultLabel.Bold",
    // The game loop's own values of the dead-ball bench.
    "DeadballBenchPrompt", "BenchScreenOpened",
    // The zoom label keeps its own look: only its caption and visibility change.
    "ZOOMLabel.ForeColor", "ZOOMLabel.BackColor", "ZOOMLabel.Bold",
    // The pictures' visibility is drawn with their files (the case of CoachImage and ArenaImage).
};

// One case: the fields it covers, how it sets them (`n` makes each value its own) and how it reads
// them back from the window.
struct Case {
  std::vector<std::string> fields;
  std::function<void(M&, int n)> set;
  std::function<void(W&, const M&)> check;
};

std::string Text(int n) { return "value " + std::to_string(n); }
std::int32_t Colour(int n) { return 0x102030 + 0x010305 * (n % 200); }
// Whether a control is enabled of itself, whatever its frame.
bool OwnEnabled(const QWidget* w) { return w->isEnabledTo(w->parentWidget()); }
bool OwnEnabled(const QAction* a) { return a->isEnabled(); }
bool HasColour(const QWidget* w, std::int32_t colour) {
  return w->styleSheet().contains(platform::CssColor(colour));
}
QStringList Lines(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) out << QString::fromStdString(line);
  return out;
}
QStringList Lines(const QComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}
QStringList Lines(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

Case Button(const std::string& name, ScreenButton M::*field, QPushButton* W::*control) {
  return {{name + ".Caption", name + ".Enabled", name + ".Visible", name + ".BackColor"},
          [field](M& m, int n) {
            ScreenButton& b = m.*field;
            b.Caption = Text(n);
            b.Enabled = !b.Enabled;
            b.Visible = !b.Visible;
            b.BackColor = Colour(n);
          },
          [field, control, name](W& w, const M& m) {
            const ScreenButton& b = m.*field;
            const QPushButton* c = w.*control;
            EXPECT_EQ(c->text().toStdString(), b.Caption) << name;
            EXPECT_EQ(OwnEnabled(c), b.Enabled) << name;
            EXPECT_EQ(!c->isHidden(), b.Visible) << name;
            EXPECT_TRUE(HasColour(c, b.BackColor)) << name;
          }};
}

Case Label(const std::string& name, ScreenLabel M::*field, QLabel* W::*control) {
  return {{name + ".Caption", name + ".Visible", name + ".ForeColor", name + ".BackColor", name + ".Bold"},
          [field](M& m, int n) {
            ScreenLabel& l = m.*field;
            l.Caption = Text(n);
            l.Visible = true;
            l.ForeColor = Colour(n);
            l.BackColor = Colour(n + 7);
            l.Bold = !l.Bold;
          },
          [field, control, name](W& w, const M& m) {
            const ScreenLabel& l = m.*field;
            const QLabel* c = w.*control;
            EXPECT_EQ(c->text().toStdString(), l.Caption) << name;
            EXPECT_FALSE(c->isHidden()) << name;
            EXPECT_TRUE(HasColour(c, l.ForeColor)) << name;
            EXPECT_TRUE(HasColour(c, l.BackColor)) << name;
            EXPECT_EQ(c->font().bold(), l.Bold) << name;
          }};
}

template <class Control>
Case Shown(const std::string& name, bool M::*field, Control* W::*control) {
  return {
      {name},
      [field](M& m, int) { m.*field = !(m.*field); },
      [field, control, name](W& w, const M& m) { EXPECT_EQ(!(w.*control)->isHidden(), m.*field) << name; }};
}

template <class Control>
Case Enabled(const std::string& name, bool M::*field, Control* W::*control) {
  return {{name},
          [field](M& m, int) { m.*field = !(m.*field); },
          [field, control, name](W& w, const M& m) { EXPECT_EQ(OwnEnabled(w.*control), m.*field) << name; }};
}

Case Ticked(const std::string& name, bool M::*field, QCheckBox* W::*control) {
  return {
      {name},
      [field](M& m, int) { m.*field = !(m.*field); },
      [field, control, name](W& w, const M& m) { EXPECT_EQ((w.*control)->isChecked(), m.*field) << name; }};
}

Case Items(const std::string& name, const std::string& index, std::vector<std::string> M::*items,
           int M::*selected, QComboBox* W::*control) {
  return {{name, index},
          [items, selected](M& m, int n) {
            m.*items = {Text(n), Text(n + 1), Text(n + 2)};
            m.*selected = 2;
          },
          [items, selected, control, name](W& w, const M& m) {
            EXPECT_EQ(Lines(w.*control), Lines(m.*items)) << name;
            EXPECT_EQ((w.*control)->currentIndex(), m.*selected) << name;
          }};
}

Case Selected(const std::string& name, int M::*selected, QComboBox* W::*control, int value) {
  return {{name},
          [selected, value](M& m, int) { m.*selected = value; },
          [selected, control, name](W& w, const M& m) {
            EXPECT_EQ((w.*control)->currentIndex(), m.*selected) << name;
          }};
}

class GameScreenModelTableTest : public GameScreenWindowTest {
 protected:
  // A picture file of its own for the arena and the coach.
  std::string Picture(const std::string& name, Qt::GlobalColor colour) {
    const std::string file = base::JoinPath(root.path(), name + ".png");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    image.save(QString::fromStdString(file));
    return file;
  }

  std::vector<Case> Cases() {
    std::vector<Case> cases = {
        Button("PASSCommand", &M::PASSCommand, &W::PASSCommand),
        Button("ShootCommand", &M::ShootCommand, &W::ShootCommand),
        Button("FastbreakCommand", &M::FastbreakCommand, &W::FastbreakCommand),
        Button("DriveCommand", &M::DriveCommand, &W::DriveCommand),
        Button("ComputerCommand", &M::ComputerCommand, &W::ComputerCommand),
        Button("ContinueCommand", &M::ContinueCommand, &W::ContinueCommand),
        Button("FreeThrowCommand", &M::FreeThrowCommand, &W::FreeThrowCommand),
        Button("DefenseCommand", &M::DefenseCommand, &W::DefenseCommand),
        Button("TimeoutCommand", &M::TimeoutCommand, &W::TimeoutCommand),
        Button("BurnCommand", &M::BurnCommand, &W::BurnCommand),
        Button("BenchCommand", &M::BenchCommand, &W::BenchCommand),
        Button("HoldBallCommand", &M::HoldBallCommand, &W::HoldBallCommand),
        Button("Force3Command", &M::Force3Command, &W::Force3Command),
        Button("Command4", &M::Command4, &W::Command4),
        Button("CustomThreeCommand", &M::CustomThreeCommand, &W::CustomThreeCommand),
        Button("PauseCommand", &M::PauseCommand, &W::PauseCommand),
        {{"DefenseShapeBackColor"},
         [](M& m, int n) { m.DefenseShapeBackColor = Colour(n); },
         [](W& w, const M& m) { EXPECT_TRUE(HasColour(w.DefenseShape, m.DefenseShapeBackColor)); }},
        {{"PlayerChoiceListEnabled"},
         [](M& m, int) { m.PlayerChoiceListEnabled = true; },
         [](W& w, const M& m) {
           EXPECT_EQ(OwnEnabled(w.PlayerChoiceList), m.PlayerChoiceListEnabled || !m.PlayGridRows.empty());
         }},
        Label("PlayLabel", &M::PlayLabel, &W::PlayLabel),
        Label("PlayerLabel", &M::PlayerLabel, &W::PlayerLabel),
        Label("DefCallLabel", &M::DefCallLabel, &W::DefCallLabel),
        Label("ShooterLabel", &M::ShooterLabel, &W::ShooterLabel),
        Label("RatingLabel", &M::RatingLabel, &W::RatingLabel),
        Shown("OffenseFrameVisible", &M::OffenseFrameVisible, &W::OffenseFrame),
        Shown("DefenseFrameVisible", &M::DefenseFrameVisible, &W::DefenseFrame),
        {{"PlayGridRows"},
         [](M& m, int n) {
           m.PlayGridRows = {Text(n), Text(n + 1), Text(n + 2), Text(n + 3)};
         },
         [](W& w, const M& m) { EXPECT_EQ(Lines(w.PlayerChoiceList), Lines(m.PlayGridRows)); }},
        // The ball beside the third line: a circle of the list's font size x 28 twips, its middle on the
        // list's left edge, two line steps of 1.08 x its size below the list's top.
        {{"BoxBallSlot"},
         [](M& m, int) { m.BoxBallSlot = 3; },
         [](W& w, const M& m) {
           EXPECT_EQ(w.BoxBall->isVisibleTo(w.OffenseFrame), m.BoxBallSlot >= 1 && m.BoxBallSlot <= 5);
           const double size = w.PlayerChoiceList->font().pointSizeF() * 28 / 15;
           EXPECT_NEAR(w.BoxBall->width(), size, 1);
           EXPECT_NEAR(w.BoxBall->height(), size, 1);
           EXPECT_NEAR(w.BoxBall->x(), w.PlayerChoiceList->x() - size / 2, 1);
           EXPECT_NEAR(w.BoxBall->y(), w.PlayerChoiceList->y() + 2 * size * 1.08, 1);
         }},
        // The custom play box centred across the offense panel, 10 twips under the offense options.
        {{"CustomPlayFrameCentred"},
         [](M& m, int) { m.CustomPlayFrameCentred = true; },
         [](W& w, const M&) {
           EXPECT_NEAR(w.CustomPlayFrame->x(), (w.OffenseFrame->width() - w.CustomPlayFrame->width()) / 2.0,
                       1);
           EXPECT_NEAR(w.CustomPlayFrame->y(), w.OffenseOptionsFrame->geometry().bottom() + 1 + 10 / 15.0, 1);
         }},
        Shown("TimeoutOffenseCheckVisible", &M::TimeoutOffenseCheckVisible, &W::TimeoutOffenseCheck),
        Ticked("TimeoutOffenseCheck", &M::TimeoutOffenseCheck, &W::TimeoutOffenseCheck),
        Ticked("LastShotCheck", &M::LastShotCheck, &W::LastShotCheck),
        Enabled("LastShotCheckEnabled", &M::LastShotCheckEnabled, &W::LastShotCheck),
        Ticked("QuickShotCheck", &M::QuickShotCheck, &W::QuickShotCheck),
        Items("ChoosePlayList", "ChoosePlayListIndex", &M::ChoosePlayList, &M::ChoosePlayListIndex,
              &W::ChoosePlayList),
        Items("ChoosePlayerList", "ChoosePlayerListIndex", &M::ChoosePlayerList, &M::ChoosePlayerListIndex,
              &W::ChoosePlayerList),
        Items("PaceList", "PaceListIndex", &M::PaceList, &M::PaceListIndex, &W::PaceList),
        Items("QuickFoulList", "QuickFoulIndex", &M::QuickFoulList, &M::QuickFoulIndex, &W::QuickFoulList),
        Shown("CustomPlayerPictureVisible", &M::CustomPlayerPictureVisible, &W::CustomPlayerPicture),
        {{"CustomTeamLabel"},
         [](M& m, int n) { m.CustomTeamLabel = Text(n); },
         [](W& w, const M& m) { EXPECT_EQ(w.CustomTeamLabel->text().toStdString(), m.CustomTeamLabel); }},
        {{"CustomPlayerCommand"},
         [](M& m, int n) {
           for (int i = 1; i <= 6; ++i) m.CustomPlayerCommand[base::Ix(i)] = Text(n + i);
         },
         [](W& w, const M& m) {
           for (int i = 1; i <= 6; ++i)
             EXPECT_EQ(w.CustomPlayerCommand[base::Ix(i)]->text().toStdString(),
                       m.CustomPlayerCommand[base::Ix(i)])
                 << i;
         }},
        Shown("TestFrameVisible", &M::TestFrameVisible, &W::TestFrame),
        {{"FakeResultsText"},
         [](M& m, int n) { m.FakeResultsText = Text(n); },
         [](W& w, const M& m) { EXPECT_EQ(w.FakeResultsText->text().toStdString(), m.FakeResultsText); }},
        Ticked("FakeDriveNowCheck", &M::FakeDriveNowCheck, &W::FakeDriveNowCheck),
        Shown("ChatFrameVisible", &M::ChatFrameVisible, &W::ChatFrame),
        {{"ChatList"},
         [](M& m, int n) {
           m.ChatList = {Text(n), Text(n + 1)};
         },
         [](W& w, const M& m) { EXPECT_EQ(Lines(w.ChatList), Lines(m.ChatList)); }},
        Shown("ReplayFrameVisible", &M::ReplayFrameVisible, &W::ReplayFrame),
        Ticked("StealFoulCheck", &M::StealFoulCheck, &W::StealFoulCheck),
        Ticked("TimeoutDefenseCheck", &M::TimeoutDefenseCheck, &W::TimeoutDefenseCheck),
        Ticked("NoFoulCheck", &M::NoFoulCheck, &W::NoFoulCheck),
        Selected("DefenseListIndex", &M::DefenseListIndex, &W::DefenseList, 4),
        Selected("DefenseHelpListIndex", &M::DefenseHelpListIndex, &W::DefenseHelpList, 1),
        Shown("TimeoutDefenseCheckVisible", &M::TimeoutDefenseCheckVisible, &W::TimeoutDefenseCheck),
        Shown("QuickFoulListVisible", &M::QuickFoulListVisible, &W::QuickFoulList),
        Shown("QuickFoulLabelVisible", &M::QuickFoulLabelVisible, &W::QuickFoulLabel),
        Shown("StealFoulCheckVisible", &M::StealFoulCheckVisible, &W::StealFoulCheck),
        {{"CoachImage.File", "CoachImage.Visible"},
         [this](M& m, int) {
           m.CoachImage.File = coach_;
           m.CoachImage.Visible = true;
         },
         [](W& w, const M&) {
           EXPECT_FALSE(w.CoachImage->isHidden());
           EXPECT_EQ(w.CoachImage->pixmap().toImage().pixelColor(1, 1), QColor(Qt::blue));
         }},
        {{"ArenaImage.File", "ArenaImage.Visible"},
         [this](M& m, int) {
           m.ArenaImage.File = arena_;
           m.ArenaImage.Visible = true;
         },
         [](W& w, const M&) {
           EXPECT_FALSE(w.ArenaImage->isHidden());
           EXPECT_EQ(w.ArenaImage->pixmap().toImage().pixelColor(1, 1), QColor(Qt::green));
         }},
        // The coach stands 200 twips to the right of the arena picture that showed when he was loaded.
        {{"CoachBesideArena"},
         [this](M& m, int) {
           m.CoachBesideArena = true;
           m.ArenaImage = {arena_, true};
           m.CoachImage = {coach_, true};
         },
         [](W& w, const M&) {
           EXPECT_NEAR(w.CoachImage->x(), w.ArenaImage->x() + w.ArenaImage->width() + 13, 1);
           EXPECT_EQ(w.CoachImage->y(), w.ArenaImage->y());
         }},
        // The deciding side's logo as its scoreboard picture shows it.
        {{"DeadballTeamImageSide"},
         [](M& m, int) { m.DeadballTeamImageSide = Side::Home; },
         [](W& w, const M&) {
           EXPECT_FALSE(w.DeadballTeamImage->isHidden());
           EXPECT_EQ(w.DeadballTeamImage->pixmap().toImage().pixelColor(1, 1), QColor(Qt::red));
         }},
        // The bench panel shown by the bench screen goes when the model has it hidden.
        {{"DeadBallBenchPictureVisible"},
         [](M& m, int) { m.DeadBallBenchPictureVisible = false; },
         [](W& w, const M&) { EXPECT_TRUE(w.DeadBallBenchPicture->isHidden()); }},
        Enabled("BenchMenuEnabled", &M::BenchMenuEnabled, &W::BenchMenu),
        Shown("IntentionalMissFtCheckVisible", &M::IntentionalMissFtCheckVisible, &W::IntentionalMissFtCheck),
        Enabled("PlayPictureEnabled", &M::PlayPictureEnabled, &W::PlayPicture),
        {{"PlayPictureBackColor"},
         [](M& m, int n) { m.PlayPictureBackColor = Colour(n); },
         [](W& w, const M& m) { EXPECT_TRUE(HasColour(w.PlayPicture, m.PlayPictureBackColor)); }},
        // The play box's hiding of the court's ball, over the ball the placement showed.
        {{"BallVisible"},
         [](M& m, int) { m.BallVisible = false; },
         [](W& w, const M&) { EXPECT_FALSE(w.Court->Ball().isVisible()); }},
        // The fast break's pop-up on its shape, in the home side's score label colours, by the right
        // baseline.
        {{"PopupPlayResultLabel.Caption", "PopupPlayResultLabel.Visible", "PopupPlayResultLabelShapeVisible",
          "PopupPlayResultSide"},
         [](M& m, int n) {
           m.PopupPlayResultLabel.Caption = Text(n);
           m.PopupPlayResultLabel.Visible = true;
           m.PopupPlayResultLabelShapeVisible = true;
           m.PopupPlayResultSide = Side::Home;
         },
         [](W& w, const M& m) {
           EXPECT_EQ(w.PopupPlayResultLabel->text().toStdString(), m.PopupPlayResultLabel.Caption);
           EXPECT_FALSE(w.PopupPlayResultLabel->isHidden());
           EXPECT_TRUE(HasColour(w.PopupPlayResultLabel, w.ScoreLabelColor(Side::Home, false)));
           EXPECT_FALSE(w.PopupPlayResultLabelShape->isHidden());
           EXPECT_TRUE(HasColour(w.PopupPlayResultLabelShape, w.ScoreLabelColor(Side::Home, true)));
           EXPECT_EQ(w.PopupPlayResultLabelShape->geometry(), w.PopupPlayResultLabel->geometry());
         }},
        {{"ZOOMLabel.Caption", "ZOOMLabel.Visible"},
         [](M& m, int n) {
           m.ZOOMLabel.Caption = Text(n);
           m.ZOOMLabel.Visible = !m.ZOOMLabel.Visible;
         },
         [](W& w, const M& m) {
           EXPECT_EQ(w.ZOOMLabel->text().toStdString(), m.ZOOMLabel.Caption);
           EXPECT_EQ(!w.ZOOMLabel->isHidden(), m.ZOOMLabel.Visible);
         }},
        {{"BusyPointer"},
         [](M& m, int) { m.BusyPointer = true; },
         [](W& w, const M&) { EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor); }},
    };
    return cases;
  }

  // Draws the model `m` on `w` as the presentation does before a play, with the bench panel and the
  // home side's logo up as the bench screen and the scoreboard leave them.
  void Draw(W& w, const M& m) {
    w.DeadBallBenchPicture->show();
    p.courtMarkers.ZqBall.Visible = true;
    w.Court->Draw(p.courtMarkers);
    QPixmap logo(20, 20);
    logo.fill(Qt::red);
    w.TeamImage[Side::Home]->setPixmap(logo);
    w.TeamImage[Side::Home]->show();
    p.session.screen = m;
    w.RepaintPlayButtons();
  }

  std::string arena_ = Picture("arena", Qt::green);
  std::string coach_ = Picture("coach", Qt::blue);
};

TEST_F(GameScreenModelTableTest, EveryFieldOfTheModelShowsOnItsControl) {
  const std::set<std::string> declared = DeclaredFields();
  ASSERT_GT(declared.size(), 100u);
  const std::vector<Case> cases = Cases();
  std::set<std::string> covered = kNotDrawn;
  for (const Case& c : cases) covered.insert(c.fields.begin(), c.fields.end());
  EXPECT_EQ(covered, declared);

  W w(p);
  // Each field alone, the others as a new model holds them.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.front());
    M m;
    c.set(m, n += 10);
    Draw(w, m);
    c.check(w, p.session.screen);
  }
  // Every field at once.
  M all;
  for (const Case& c : cases) c.set(all, n += 10);
  Draw(w, all);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.front() + " with every field set");
    c.check(w, p.session.screen);
  }
}

}  // namespace
}  // namespace game_screen_model_test
