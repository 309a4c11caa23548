// The game preferences window's part in a head-to-head game on the host: the choice of the side the
// internet opponent coaches and the sending of the game start.
#pragma once

#include "gamescreen/setup/preferences.h"

class QWidget;

namespace ui {

// Shows "Choose Team For Internet Opponent" modally over `owner`, and sends the four start messages
// under the hourglass.
::ZQGAMEsetup::HostSend InternetHostSend(QWidget* owner);

}  // namespace ui
