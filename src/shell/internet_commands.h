// The Internet menu's own commands: the head-to-head connection's end, the port the program plays
// on, and the web pages it points to.
#pragma once

#include <string>

struct Program;

namespace ZQMAINMENU {

// The TCP port of head-to-head games.
inline constexpr int kHeadToHeadPort = 1452;

// A web page the program opens, and the message (text and title) shown when the request cannot be made
// ("" when the command shows none).
struct WebPage {
  std::string address;
  std::string failMessage;
};

WebPage IpLookupPage();        // shows the machine's public address
WebPage PortForwardingPage();  // explains how to forward a port in a router
WebPage ServicePage();         // the maker's service page
WebPage SeasonShopPage();      // the maker's shop for season packages
WebPage MakerHomePage();       // the maker's home page

// The error number of a firewall object that cannot be created, which is what adding the port meets on
// this system.
inline constexpr int kNoFirewallObjectsError = 429;

// Adds the program's rule for the head-to-head port to the firewall; on failure tells the user the
// error's number and returns false. There are no firewall objects here: it always fails.
bool InternetOpenPort(Program& p);

// The message of the firewall command once the port was added (text and title).
inline constexpr const char* kPortOpenedMessage = "Port 1452 Has Been Opened!";

// Ends this side of a head-to-head connection: its socket is closed and nothing is sent over it
// afterwards; a client opens its own league again.
void CloseHeadToHeadConnection(Program& p);

// True when `address` is an http or https address with a host: the only web addresses the program
// hands to the desktop.
bool IsWebAddress(const std::string& address);

}  // namespace ZQMAINMENU
