#include "postgame/ui/zqgamedone.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

#include "gamescreen/ui/zqfilm.h"
#include "platform/generic_player_picture.h"
#include "platform/mail.h"
#include "platform/wait_cursor.h"
#include "postgame/game_finished.h"
#include "postgame/result_mail.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

// A stored colour: red + 256 green + 65536 blue.
QString CssColor(std::int32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff).name(); }

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x, int y, int w) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(x, y, w, 30);
  return b;
}

}  // namespace

ZQGAMEDONE::ZQGAMEDONE(Program& p, QWidget* parent)
    : QDialog(parent), p_(p), mail_(std::make_unique<platform::Mail>()) {
  setObjectName("ZQGAMEDONE");
  setWindowTitle("Game Finished");
  setFixedSize(460, 400);

  QFont big = font();
  big.setPointSize(14);
  big.setBold(true);
  for (Side side : kSides) {
    const int y = 15 + (SideNumber(side) - 1) * 45;
    TeamLabel[side] = new QLabel(this);
    TeamLabel[side]->setObjectName(QString("TeamLabel_%1").arg(SideNumber(side)));
    TeamLabel[side]->setGeometry(15, y, 240, 38);
    TeamLabel[side]->setTextFormat(Qt::PlainText);
    TeamLabel[side]->setFont(big);
    PointsLabel[side] = new QLabel(this);
    PointsLabel[side]->setObjectName(QString("PointsLabel_%1").arg(SideNumber(side)));
    PointsLabel[side]->setGeometry(255, y, 70, 38);
    PointsLabel[side]->setTextFormat(Qt::PlainText);
    PointsLabel[side]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PointsLabel[side]->setFont(big);
  }
  MVPLabel = new QLabel("Game MVP:", this);
  MVPLabel->setObjectName("MVPLabel");
  MVPLabel->setTextFormat(Qt::PlainText);
  MVPLabel->setGeometry(15, 115, 200, 80);
  MVPLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  MvpImage = new QLabel(this);
  MvpImage->setObjectName("MvpImage");
  MvpImage->setGeometry(225, 110, 100, 120);
  MvpImage->setScaledContents(true);

  Command2 = Button(this, "Command2", "View Box", 345, 15, 100);
  ScoringCommand = Button(this, "ScoringCommand", "Scoring", 345, 55, 100);
  Command3 = Button(this, "Command3", "PBP", 345, 95, 100);
  GameFilmCommand = Button(this, "GameFilmCommand", "Film", 345, 135, 100);
  Command1 = Button(this, "Command1", "Exit", 345, 355, 100);

  EmailFrame = new QGroupBox("Email Options", this);
  EmailFrame->setObjectName("EmailFrame");
  EmailFrame->setGeometry(15, 245, 310, 110);
  SendBoxScoreCommand = Button(EmailFrame, "SendBoxScoreCommand", "Send Box To League Members", 15, 25, 280);
  StatisticianCommand =
      Button(EmailFrame, "StatisticianCommand", "Send Game Data To Statistician", 15, 65, 280);

  connect(Command2, &QPushButton::clicked, this, [this] { Act([this] { ::ZQGAMEDONE::ViewBox(p_); }); });
  connect(ScoringCommand, &QPushButton::clicked, this,
          [this] { Act([this] { ::ZQGAMEDONE::Scoring(p_); }); });
  connect(Command3, &QPushButton::clicked, this, [this] { Act([this] { ::ZQGAMEDONE::PlayByPlay(p_); }); });
  connect(GameFilmCommand, &QPushButton::clicked, this, [this] {
    Act([this] {
      if (!::ZQGAMEDONE::LoadGameFilm(p_)) {
        p_.prompts->Message("The game film could not be read.", "Game Finished");
      } else if (filmWindow_) {
        filmWindow_(p_);
      }
    });
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    ::ZQGAMEDONE::Exit(p_);
    accept();
  });
  // A mail button stays offered only when nobody was there to mail.
  connect(SendBoxScoreCommand, &QPushButton::clicked, this, [this] {
    ::ZQGAMEDONE::MailResult result;
    {
      const platform::WaitCursor wait;
      result = ::ZQGAMEDONE::SendBoxScore(p_, *mail_);
    }
    if (result != ::ZQGAMEDONE::MailResult::NoRecipients) SendBoxScoreCommand->setEnabled(false);
  });
  connect(StatisticianCommand, &QPushButton::clicked, this, [this] {
    ::ZQGAMEDONE::MailResult result;
    {
      const platform::WaitCursor wait;
      result = ::ZQGAMEDONE::SendGameData(p_, *mail_);
    }
    if (result != ::ZQGAMEDONE::MailResult::NoRecipients) StatisticianCommand->setEnabled(false);
  });
  SetWindowTexture(*this, p_);
}

void ZQGAMEDONE::ShowFor(Program& p, QWidget* parent) {
  ZQGAMEDONE window(p, parent);
  window.setFilmWindow([parent](Program& q) { ZQFILM::ShowFor(q, parent); });
  window.exec();
  p.session.postgame.GameDoneShown = false;
}

void ZQGAMEDONE::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  Refresh();
}

void ZQGAMEDONE::Act(const std::function<void()>& act) {
  act();
  if (isVisible()) Refresh();
}

void ZQGAMEDONE::Refresh() {
  const ::ZQGAMEDONE::GameDoneView v = ::ZQGAMEDONE::Activate(p_);
  EmailFrame->setEnabled(v.emailEnabled);
  SendBoxScoreCommand->setEnabled(v.sendBoxEnabled);
  StatisticianCommand->setEnabled(v.statisticianEnabled);
  GameFilmCommand->setEnabled(v.filmEnabled);
  MVPLabel->setText(QString::fromStdString(v.mvpText));
  QPixmap photo;
  if (!v.mvpPhotoPath.empty()) photo.load(QString::fromStdString(v.mvpPhotoPath));
  // Without a photo to show, the generic picture of the player's position stands in for it.
  if (photo.isNull() && v.mvpPosition >= 1)
    photo = platform::GenericPlayerPicture(v.mvpPosition, MvpImage->size());
  MvpImage->setPixmap(photo);
  MvpImage->setVisible(!photo.isNull());
  for (Side side : kSides) {
    const QString style = QString("color: %1; background-color: %2;")
                              .arg(CssColor(v.foreColor[side]), CssColor(v.backColor[side]));
    TeamLabel[side]->setText(QString::fromStdString(v.teamText[side]));
    PointsLabel[side]->setText(QString::fromStdString(v.pointsText[side]));
    TeamLabel[side]->setStyleSheet(style);
    PointsLabel[side]->setStyleSheet(style);
  }
}

}  // namespace ui
