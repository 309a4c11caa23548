#include "gamescreen/ui/star_player_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "base/twips.h"
#include "gamescreen/ui/zqdefense_picture.h"
#include "platform/form_kit.h"
#include "platform/generic_player_picture.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

namespace {

QColor Rgb(std::int32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

QString Colors(std::int32_t fore, std::int32_t back) {
  return QString("color: %1; background-color: %2;").arg(platform::CssColor(fore), platform::CssColor(back));
}

}  // namespace

ZqStarPlayer::ZqStarPlayer(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqStarPlayer");
  setFixedSize(330, 260);
  NameLabel = new QLabel(this);
  NameLabel->setObjectName("NameLabel");
  NameLabel->setTextFormat(Qt::PlainText);
  NameLabel->setAlignment(Qt::AlignCenter);
  NameLabel->setFont(QFont("Arial", 12, QFont::Bold));
  NameLabel->setGeometry(10, 10, 310, 28);
  StarPlayerImage = new QLabel(this);
  StarPlayerImage->setObjectName("StarPlayerImage");
  StarPlayerImage->setScaledContents(true);
  StarPlayerImage->setGeometry(125, 44, 80, 120);
  TextLabel = new QLabel(this);
  TextLabel->setObjectName("TextLabel");
  TextLabel->setTextFormat(Qt::PlainText);
  TextLabel->setAlignment(Qt::AlignCenter);
  TextLabel->setWordWrap(true);
  TextLabel->setFont(QFont("Arial", 10));
  TextLabel->setGeometry(10, 168, 310, 48);
  OkCommand = platform::Button(this, "OkCommand", "Ok", 125, 224, 80);
  PleaseWaitLabel = platform::Label(this, "Please wait, opponent viewing play..", 10, 224, 310);
  PleaseWaitLabel->setObjectName("PleaseWaitLabel");
  PleaseWaitLabel->setStyleSheet("color: red;");
  PleaseWaitLabel->hide();
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &ZqStarPlayer::Timer1_Timer);
  connect(OkCommand, &QPushButton::clicked, this, &ZqStarPlayer::ClickOkButton);
}

void ZqStarPlayer::Open() {
  TakeOwnerIcon(*this);
  const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect();
  view_ = ::ZqStarPlayer::Activate(p_, base::PixelsToTwips(width()), base::PixelsToTwips(height()),
                                   base::PixelsToTwips(screen.width()), base::PixelsToTwips(screen.height()));
  ticks_.Start();
  setWindowTitle(QString::fromStdString(view_.Caption));
  NameLabel->setText(QString::fromStdString(view_.Caption));
  NameLabel->setStyleSheet(Colors(view_.NameForeColor, view_.NameBackColor));
  TextLabel->setText(QString::fromStdString(view_.Text).replace('\r', '\n'));
  TextLabel->setStyleSheet(Colors(view_.TextForeColor, view_.TextBackColor));
  QPixmap photo = LoadStrategyPicture(view_.Photo);
  if (photo.isNull() && view_.GenericPosition >= 1 && view_.GenericPosition <= 5)
    photo = platform::GenericPlayerPicture(view_.GenericPosition);
  StarPlayerImage->setPixmap(photo);
  StarPlayerImage->setVisible(!photo.isNull());
  OkCommand->setEnabled(view_.OkEnabled);
  PleaseWaitLabel->setVisible(view_.PleaseWaitVisible);
  move(base::TwipsToPixels(view_.Left), base::TwipsToPixels(view_.Top));
  show();
  Timer1->start();
}

void ZqStarPlayer::ShowModal() {
  setModal(true);
  Open();
  exec();
}

void ZqStarPlayer::Timer1_Timer() {
  if (!isVisible()) return;
  if (ticks_.Tick(p_.settings.QXsetup.NotablesPause)) ClickOkButton();
}

void ZqStarPlayer::ClickOkButton() {
  ::ZqStarPlayer::ClickOkButton(p_, base::PixelsToTwips(x()), base::PixelsToTwips(y()));
  Timer1->stop();
  done(QDialog::Accepted);
  hide();
}

void ZqStarPlayer::closeEvent(QCloseEvent* event) {
  if (!::ZqStarPlayer::MayCloseByCloseBox(p_)) {
    QApplication::beep();
    event->ignore();
    return;
  }
  Timer1->stop();
  QDialog::closeEvent(event);
}

void ZqStarPlayer::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ZqStarPlayer::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QPen(Rgb(view_.ShapeBorderColor), 3));
  painter.setBrush(Rgb(view_.ShapeFillColor));
  painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

}  // namespace ui
