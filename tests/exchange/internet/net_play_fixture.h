// Two copies of the program for head-to-head message tests: a host coaching the visitor and a client
// coaching the home side, each on its own copy of the fixture league, and the bytes of a payload read
// at an offset.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/paths.h"
#include "engine/flow/game_tools.h"
#include "exchange/internet/message_framing.h"
#include "exchange/internet/net_messages.h"
#include "program/program.h"
#include "support/build_folders.h"
#include "support/fixture_league_files.h"
#include "support/recording_presentation.h"
#include "support/temp_folder.h"

namespace net_play {

class NetPlayFixture : public ::testing::Test {
 protected:
  NetPlayFixture() {
    Open(host, "Host League");
    Open(client, "Client League");
    host.exchange.NetHostSide = true;
    client.exchange.NetClientSide = true;
    for (Program* q : {&host, &client}) q->session.flow.NetOpponentSide = Side::Home;
    host.session.flow.NetHostTeam = Side::Visitor;
    client.session.flow.NetHostTeam = Side::Home;
  }

  void Open(Program& q, const char* name) {
    const std::string league = base::JoinPath(root.path(), name);
    std::filesystem::create_directories(league);
    fixture_league::OpenFixtureLeague(q, testsupport::DataDir(), league);
    // What the side's connection writes in its program folder stays with the test.
    q.folders.ProgramFolder = base::JoinPath(root.path(), std::string(name) + " Program");
    std::filesystem::create_directories(q.folders.ProgramFolder);
    q.session.flags.GameType = GameType::Exhibition;
    q.session.game.FastMode = 1;
    ZQGAMETOOLS::SetupGame(q);
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) q.session.game.OnCourt[side][slot] = slot;
    }
  }

  // Hands a message to `to` as its session does.
  static bool Deliver(Program& to, ZQINTERNET::Role role, std::string_view code, const std::string& payload) {
    ZQINTERNET::Message m{ZQINTERNET::FindMessage(code), payload};
    return ZQINTERNET::HandleMessage(to, role, m);
  }

  static int ByteAt(const std::string& s, std::size_t at) { return static_cast<std::uint8_t>(s.at(at)); }
  static int Int16At(const std::string& s, std::size_t at) {
    std::int16_t v;
    std::memcpy(&v, s.data() + at, 2);
    return v;
  }
  static std::int32_t Int32At(const std::string& s, std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, s.data() + at, 4);
    return v;
  }
  static std::string TextAt(const std::string& s, std::size_t at, std::size_t n) { return s.substr(at, n); }
  static bool ZerosAt(const std::string& s, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i <= to; ++i) {
      if (s.at(i) != '\0') return false;
    }
    return true;
  }

  testsupport::TempFolder root;
  Program host, client;
};

}  // namespace net_play
