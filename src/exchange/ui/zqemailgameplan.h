// "Email Gameplan": the roster's team's game plan mailed to members of the league address book. The
// members it can be sent to are listed with a tick each (all ticked at first); Send writes the coaching
// file and opens the mail program with it attached; Cancel closes.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "base/mail_composer.h"
#include "program/team_slot.h"

class QLabel;
class QListWidget;
class QPushButton;
struct Program;

namespace ui {

class ZQEMAILGAMEPLAN : public QDialog {
  Q_OBJECT
 public:
  // The window for the game plan of team `team`, loaded in slot `slot`.
  ZQEMAILGAMEPLAN(Program& p, TeamSlot slot, int team, std::unique_ptr<base::MailComposer> mail,
                  QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QListWidget* MemberList = nullptr;  // each item holds its member number under Qt::UserRole
  QPushButton* Command1 = nullptr;    // "&Send"
  QPushButton* Command2 = nullptr;    // "&Cancel"

 private:
  void Send();

  Program& p_;
  TeamSlot slot_;
  int team_;
  std::unique_ptr<base::MailComposer> mail_;
};

// Opens the window modally for the team the roster window left current, after its address-book check
// has passed.
void ShowEmailGamePlan(Program& p, QWidget* owner);

}  // namespace ui
