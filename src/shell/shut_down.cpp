#include "shell/shut_down.h"

#include "program/head_to_head_link.h"
#include "program/program.h"

namespace ZQMAINMENU {

void CloseConnectionBeforeExit(Program& p) {
  if ((p.exchange.NetHostSide || p.exchange.NetClientSide) && p.headToHead != nullptr) p.headToHead->Close();
}

}  // namespace ZQMAINMENU
