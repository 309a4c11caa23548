#include "shell/internet_commands.h"

#include <cctype>
#include <string>
#include <string_view>

#include "base/user_prompts.h"
#include "exchange/internet/head_to_head.h"
#include "folders/help_documents.h"
#include "program/program.h"
#include "shell/menu_commands.h"

namespace ZQMAINMENU {
namespace {

// The maker's pages lie under its home page.
std::string MakerPage(std::string_view page) {
  return "https://" + std::string(kMakerWebAddress) + "/" + std::string(page);
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

WebPage IpLookupPage() { return {"https://api.ipify.org/", ""}; }
WebPage PortForwardingPage() { return {"https://portforward.com/", ""}; }
WebPage ServicePage() { return {MakerPage("updates"), "Unable To Find Find Page!"}; }
WebPage SeasonShopPage() { return {MakerPage("seasons"), "Unable To Connect To Page!"}; }
WebPage MakerHomePage() { return {MakerPage(""), "Unable To Find Find Page!"}; }

bool InternetOpenPort(Program& p) {
  // The firewall objects cannot be created on this system, so adding the rule always fails.
  p.prompts->Message("Adding the port failed. Error Number: " + std::to_string(kNoFirewallObjectsError));
  return false;
}

void CloseHeadToHeadConnection(Program& p) {
  const bool client = p.exchange.NetClientSide;
  if (p.headToHead != nullptr) p.headToHead->Disconnect();
  p.exchange.ClearNetSides();
  // Kept (b): the host's game had replaced the client's league in memory, which a later save would write
  // into the client's league files.
  if (client) ZQINTERNET::ReloadOwnLeague(p);
}

bool IsWebAddress(const std::string& address) {
  std::string_view rest;
  if (StartsWithNoCase(address, "https://")) {
    rest = std::string_view(address).substr(8);
  } else if (StartsWithNoCase(address, "http://")) {
    rest = std::string_view(address).substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;
  for (char c : address) {
    if (static_cast<unsigned char>(c) <= ' ') return false;
  }
  return true;
}

}  // namespace ZQMAINMENU
