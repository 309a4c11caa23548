#include "league/ui/zqcreatefictionalplayer.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <memory>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "league/fiction/create_request.h"
#include "program/league_limits.h"
#include "storage/fiction_name_lists.h"
#include "support/fixture_league.h"

namespace {

using Opening = ZqCreateFictionalPlayer::Opening;

// Prompts that also note the window's pointer while a message is shown.
class PointerPrompts : public base::ScriptedPrompts {
 public:
  void Message(const std::string& text, const std::string& title) override {
    ScriptedPrompts::Message(text, title);
    if (window != nullptr) pointers.push_back(window->cursor().shape());
  }
  QWidget* window = nullptr;
  std::vector<Qt::CursorShape> pointers;
};

class ZqCreateFictionalPlayerTest : public fixture_league::FixtureLeagueTest {
 protected:
  ZqCreateFictionalPlayerTest() {
    auto prompts = std::make_unique<PointerPrompts>();
    scripted = prompts.get();
    p.prompts = std::move(prompts);
    ZqFictionTools::LoadFictionNameLists(p);
    form = std::make_unique<ui::ZqCreateFictionalPlayer>(p);
    scripted->window = form.get();
  }

  // Opens the window as the main window's command does.
  void OpenFromMainWindow() {
    ZqCreateFictionalPlayer::OpenFromMainWindow(p);
    form->SetOpening(Opening::MainWindow);
    form->show();
  }
  // Opens the window as the team window's command does for team 1, held in slot 1.
  void OpenFromTeamWindow() {
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.CurrentTeam = 1;
    ZqCreateFictionalPlayer::OpenFromTeamWindow(p, 1);
    form->SetOpening(Opening::TeamWindow, TeamSlot{1}, 1);
    form->show();
  }
  void Type(const QString& quantity) const { form->QuantityPlayerList->setEditText(quantity); }
  void Create() const { form->CreateCommand->click(); }
  int Created() const { return p.fiction.AssignedPlayerCount + p.fiction.FreeAgentCount; }
  PlayerRecord FiledPlayer(int id) const {
    PlayerRecord r{};
    base::RecordFile(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength)
        .readRecord(id, r);
    return r;
  }

  PointerPrompts* scripted = nullptr;
  std::unique_ptr<ui::ZqCreateFictionalPlayer> form;
  const int fixturePlayers = fixture_league::kTeams * fixture_league::kPlayersPerTeam;
};

QStringList Entries(const QComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}

TEST_F(ZqCreateFictionalPlayerTest, OpensWithItsControlsAndFirstChoices) {
  OpenFromMainWindow();
  EXPECT_EQ(form->windowTitle(), "Create Fictional Player");
  EXPECT_EQ(form->findChild<QGroupBox*>("Frame1")->title(), "Create Fictional Players");
  const std::vector<std::pair<const char*, const char*>> labels = {
      {"Label5", "Maximum Assigned Per Team (Others Will Be Free Agents)"},
      {"Label4", "Year"},
      {"Label3", "Position"},
      {"Label2", "Quality"},
      {"Label1", "Quantity"}};
  for (const auto& [name, caption] : labels) EXPECT_EQ(form->findChild<QLabel*>(name)->text(), caption);
  EXPECT_EQ(form->findChild<QPushButton*>("CancelCommand")->text(), "Cancel");

  const struct {
    const char* name;
    int count;
    const char* first;
    const char* selected;
  } lists[] = {
      {"MaxAssignList", 31, "None", "None"},
      {"TeamYearList", 131, "1920", "2019"},
      {"QualityPlayerList", 4, "Replacement Value", "Veteran/Rookie Mix"},
      {"PositionPlayerList", 6, "Mixed Positions", "Mixed Positions"},
      {"QuantityPlayerList", 149, "1", "1"},
  };
  for (const auto& l : lists) {
    const auto* list = form->findChild<QComboBox*>(l.name);
    ASSERT_NE(list, nullptr) << l.name;
    EXPECT_EQ(list->count(), l.count) << l.name;
    EXPECT_EQ(list->itemText(0), l.first) << l.name;
    EXPECT_EQ(list->currentText(), l.selected) << l.name;
    EXPECT_TRUE(list->isEnabled()) << l.name;
  }
  EXPECT_EQ(Entries(form->QuantityPlayerList).mid(98, 3), (QStringList{"99", "100", "200"}));
  EXPECT_EQ(form->CreateCommand->text(), "Create Player");
  EXPECT_EQ(p.fiction.FictionRosterLimit, 0);
  form->MaxAssignList->setCurrentIndex(12);
  EXPECT_EQ(p.fiction.FictionRosterLimit, 12);

  // Drawn: more than one colour.
  const QImage image = form->grab().toImage();
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 4)
    for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
  EXPECT_GT(colours.size(), 2);
}

TEST_F(ZqCreateFictionalPlayerTest, PositionSetsTheCreateCaption) {
  OpenFromMainWindow();
  form->PositionPlayerList->setCurrentText("SF");
  EXPECT_EQ(form->CreateCommand->text(), "Create SF");
  form->PositionPlayerList->setCurrentText("C");
  EXPECT_EQ(form->CreateCommand->text(), "Create C");
  form->PositionPlayerList->setCurrentText("Mixed Positions");
  EXPECT_EQ(form->CreateCommand->text(), "Create Player");
  // The quantity alone leaves the caption.
  form->QuantityPlayerList->setCurrentText("5");
  EXPECT_EQ(form->CreateCommand->text(), "Create Player");
  form->PositionPlayerList->setCurrentText("PG");
  form->PositionPlayerList->setCurrentText("Mixed Positions");
  EXPECT_EQ(form->CreateCommand->text(), "Create Players");
}

// From the main window: the typed quantity's leading number, halves to even; refusals keep the window
// open and create nothing.
TEST_F(ZqCreateFictionalPlayerTest, TypedQuantities) {
  const struct {
    const char* typed;
    int created;
    const char* refusal;
  } cases[] = {
      {"2.5", 2, nullptr},
      {"12abc", 12, nullptr},
      {"abc", 0, "Select A Quantity Of Players To Create!"},
      {"5001", 0, "The Maximum Quantity Of Players To Create Is 5000!"},
      {"99999", 0, "The Maximum Quantity Of Players To Create Is 5000!"},
  };
  for (const auto& c : cases) {
    scripted->shown.clear();
    OpenFromMainWindow();
    Type(c.typed);
    Create();
    ASSERT_EQ(scripted->shown.size(), 1u) << c.typed;
    if (c.refusal != nullptr) {
      EXPECT_EQ(scripted->shown[0].text, c.refusal);
      EXPECT_EQ(scripted->shown[0].title, "Invalid Choice!");
      EXPECT_TRUE(form->isVisible()) << c.typed;
      EXPECT_EQ(form->QuantityPlayerList->currentText(), c.typed);
      form->hide();
    } else {
      // The limit "None": all of them free agents.
      const std::string n = std::to_string(c.created);
      EXPECT_EQ(scripted->shown[0].text, n + " Players Created:\r\rAssigned To Teams: 0\rFree Agents: " + n);
      EXPECT_EQ(scripted->shown[0].title, n + " Players Created!");
      EXPECT_TRUE(form->isHidden()) << c.typed;
    }
    EXPECT_EQ(Created(), c.created) << c.typed;
  }
}

TEST_F(ZqCreateFictionalPlayerTest, NegativeQuantityEmptiesTheBoxAtOnce) {
  OpenFromMainWindow();
  QLineEdit* box = form->QuantityPlayerList->lineEdit();
  box->clear();
  box->insert("-");
  EXPECT_EQ(form->QuantityPlayerList->currentText(), "-");
  box->insert("3");
  EXPECT_EQ(form->QuantityPlayerList->currentText(), "");
}

// The team window's team: 4 empty roster places and season 1987.
TEST_F(ZqCreateFictionalPlayerTest, FromTheTeamWindowPlayersJoinItsTeam) {
  TeamRecord& team = p.league.Teams.at(1);
  for (int place = 14; place <= 26; ++place) team.Roster[place] = static_cast<std::int16_t>(place - 13);
  team.SeasonYear = 1987;
  const std::string name = team.City.trimmed();
  form->QuantityPlayerList->setCurrentText("7");
  OpenFromTeamWindow();
  EXPECT_EQ(form->TeamYearList->currentText(), "1987");
  EXPECT_FALSE(form->TeamYearList->isEnabled());
  EXPECT_FALSE(form->MaxAssignList->isEnabled());
  EXPECT_TRUE(form->QuantityPlayerList->isEnabled());
  EXPECT_EQ(form->QuantityPlayerList->currentText(), "1");

  Type("5");
  Create();
  ASSERT_EQ(scripted->shown.size(), 1u);
  EXPECT_EQ(scripted->shown[0].text, "A Maximum Of 4 Players May Be Created For " + name + "!");
  EXPECT_EQ(scripted->shown[0].title, "Invalid Choice!");
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->QuantityPlayerList->currentText(), "5");  // the refused choice stays as typed
  EXPECT_EQ(Created(), 0);

  Type("4");
  Create();
  ASSERT_EQ(scripted->shown.size(), 2u);
  EXPECT_EQ(scripted->shown[1].text,
            "4 Players Created:\r\rAssigned To Teams: 4 (" + name + ")\rFree Agents: 0");
  EXPECT_TRUE(form->isHidden());
  for (int place = 27; place <= 30; ++place) {
    const int id = fixturePlayers + place - 26;
    EXPECT_EQ(+team.Roster[place], id);
    EXPECT_EQ(+p.teamSlots.Player(TeamSlot{1}, place).PlayerId, id);
    EXPECT_EQ(+FiledPlayer(id).BaseYear, 1987);
  }
}

// A season past the list's last year is shown as an entry of its own while the list is fixed.
TEST_F(ZqCreateFictionalPlayerTest, SeasonYearPastTheListShowsAsItsOwnEntry) {
  p.league.Teams.at(1).SeasonYear = 2075;
  OpenFromTeamWindow();
  EXPECT_EQ(form->TeamYearList->currentText(), "2075");
  EXPECT_EQ(form->TeamYearList->count(), 132);
  EXPECT_EQ(p.fiction.FictionYear, 2075);
  form->hide();
  OpenFromMainWindow();
  EXPECT_EQ(form->TeamYearList->count(), 131);
  EXPECT_EQ(form->TeamYearList->currentText(), "2050");
  EXPECT_TRUE(form->TeamYearList->isEnabled());
  EXPECT_TRUE(form->MaxAssignList->isEnabled());
}

TEST_F(ZqCreateFictionalPlayerTest, ReplacementValueCreatesPlayersUnderTheHourglass) {
  OpenFromMainWindow();
  form->QualityPlayerList->setCurrentText("Replacement Value");
  form->PositionPlayerList->setCurrentText("PG");
  form->TeamYearList->setCurrentText("1995");
  Type("3");
  Create();
  EXPECT_EQ(Created(), 3);
  EXPECT_EQ(p.fiction.FictionQuality, 0);
  for (int id = fixturePlayers + 1; id <= fixturePlayers + 3; ++id) {
    const PlayerRecord r = FiledPlayer(id);
    EXPECT_EQ(r.PrimaryPosition, 1);
    EXPECT_EQ(+r.BaseYear, 1995);
    EXPECT_EQ(+r.TeamNumber, kFreeAgentTeam);
  }
  ASSERT_EQ(scripted->pointers.size(), 1u);
  EXPECT_EQ(scripted->pointers[0], Qt::WaitCursor);
  EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);

  // Hidden, not destroyed: the next showing finds the choices as they were left.
  OpenFromMainWindow();
  EXPECT_EQ(form->QualityPlayerList->currentText(), "Replacement Value");
  EXPECT_EQ(form->CreateCommand->text(), "Create PG");
  EXPECT_EQ(form->QuantityPlayerList->currentText(), "3");
}

TEST_F(ZqCreateFictionalPlayerTest, MakersToolsKeepTheWindowOpenAndCancelCreatesNothing) {
  ZqCreateFictionalPlayer::OpenFromMainWindow(p);
  form->SetOpening(Opening::MakersTools);
  form->show();
  Type("2");
  Create();
  EXPECT_EQ(Created(), 2);
  EXPECT_TRUE(form->isVisible());
  form->CancelCommand->click();
  EXPECT_TRUE(form->isHidden());
  EXPECT_EQ(Created(), 2);
}

}  // namespace
