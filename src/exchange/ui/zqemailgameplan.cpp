#include "exchange/ui/zqemailgameplan.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <string>

#include "base/numtext.h"
#include "exchange/mail/gameplan_mail.h"
#include "platform/mail.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "storage/address_book_file.h"
#include "teams/team_left.h"

namespace ui {

using platform::Q;

ZQEMAILGAMEPLAN::ZQEMAILGAMEPLAN(Program& p, TeamSlot slot, int team,
                                 std::unique_ptr<base::MailComposer> mail, QWidget* parent)
    : QDialog(parent), p_(p), slot_(slot), team_(team), mail_(std::move(mail)) {
  setObjectName("ZQEMAILGAMEPLAN");
  setWindowTitle("Email Gameplan");
  setFixedSize(440, 330);
  const std::string city = numtext::RTrim(p_.league.Teams.at(static_cast<std::size_t>(team_)).City.str());
  Label1 = new QLabel(Q("Send the game plan of " + city + " to:"), this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(10, 10, 420, 22);
  MemberList = new QListWidget(this);
  MemberList->setObjectName("MemberList");
  MemberList->setGeometry(10, 36, 420, 236);
  const AddressBookRecord& book = p_.sideFiles.AddressBook[1];
  for (int m : ZQLOAD::MailableMembers(book)) {
    auto* item = new QListWidgetItem(Q(::ZQEMAILGAMEPLAN::MemberCaption(book, m)), MemberList);
    item->setData(Qt::UserRole, m);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  Command1 = new QPushButton("&Send", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(10, 284, 120, 32);
  Command1->setDefault(true);
  Command2 = new QPushButton("&Cancel", this);
  Command2->setObjectName("Command2");
  Command2->setGeometry(140, 284, 120, 32);
  connect(Command1, &QPushButton::clicked, this, [this] { Send(); });
  connect(Command2, &QPushButton::clicked, this, [this] { reject(); });
  TakeOwnerIcon(*this);
}

void ZQEMAILGAMEPLAN::Send() {
  std::vector<int> members;
  for (int r = 0; r < MemberList->count(); ++r) {
    const QListWidgetItem* item = MemberList->item(r);
    if (item->checkState() == Qt::Checked) members.push_back(item->data(Qt::UserRole).toInt());
  }
  if (::ZQEMAILGAMEPLAN::MailGamePlan(p_, *mail_, members, slot_, team_) ==
      ::ZQEMAILGAMEPLAN::MailResult::Opened)
    accept();
}

void ShowEmailGamePlan(Program& p, QWidget* owner) {
  const ZQLOADTEAM::TeamLeft left = ZQLOADTEAM::CurrentTeamLeft(p);
  ZQEMAILGAMEPLAN window(p, left.Slot, left.Team, std::make_unique<platform::Mail>(), owner);
  window.exec();
}

}  // namespace ui
