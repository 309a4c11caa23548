// A UserPrompts that records every message and answers from queues; for tests and headless runs.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/user_prompts.h"

namespace base {

class ScriptedPrompts : public UserPrompts {
 public:
  struct Shown {
    std::string kind;  // "message", "messagestop", "messagestopokcancel", "yesno", "yesnostop",
                       // "yesnowarning", "yesnocancel", "input", "file", "textfile" (text: the path)
    std::string text;
    std::string title;
  };

  void Message(const std::string& text, const std::string& title = "") override {
    shown.push_back({"message", text, title});
  }
  void MessageStop(const std::string& text, const std::string& title = "") override {
    shown.push_back({"messagestop", text, title});
  }
  void MessageStopOkCancel(const std::string& text, const std::string& title = "") override {
    shown.push_back({"messagestopokcancel", text, title});
  }
  void ShowTextFile(const std::string& path, const std::string& title) override {
    shown.push_back({"textfile", path, title});
  }
  bool AskYesNo(const std::string& text, const std::string& title = "") override {
    shown.push_back({"yesno", text, title});
    return Pop(yesNo, defaultYes);
  }
  bool AskYesNoStop(const std::string& text, const std::string& title = "") override {
    shown.push_back({"yesnostop", text, title});
    return Pop(yesNo, defaultYes);
  }
  bool AskYesNoWarning(const std::string& text, const std::string& title = "") override {
    shown.push_back({"yesnowarning", text, title});
    return Pop(yesNo, defaultYes);
  }
  Answer AskYesNoCancel(const std::string& text, const std::string& title = "") override {
    shown.push_back({"yesnocancel", text, title});
    if (answers.empty()) return defaultYes ? Answer::Yes : Answer::No;
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<std::string> InputText(const std::string& prompt, const std::string& title,
                                       const std::string& initial) override {
    shown.push_back({"input", prompt, title});
    if (inputs.empty()) return initial;
    auto v = inputs.front();
    inputs.pop_front();
    return v;
  }
  std::optional<std::string> ChooseFile(const std::string& title, const std::string&, const std::string&,
                                        bool) override {
    shown.push_back({"file", title, title});
    if (files.empty()) return std::nullopt;
    auto v = files.front();
    files.pop_front();
    return v;
  }
  void Beep() override { ++beeps; }
  void Yield() override {
    ++yields;
    if (onYield) onYield();
  }
  void SleepMs(int ms) override { sleptMs += ms; }
  int ScreenWidth() const override { return screenWidth; }

  // The texts of the messages shown, in order (with or without the critical-error icon).
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& s : shown)
      if (s.kind == "message" || s.kind == "messagestop" || s.kind == "messagestopokcancel")
        out.push_back(s.text);
    return out;
  }

  std::vector<Shown> shown;
  std::deque<bool> yesNo;
  std::deque<Answer> answers;
  std::deque<std::optional<std::string>> inputs;
  std::deque<std::optional<std::string>> files;
  bool defaultYes = false;
  int yields = 0;
  // The user's act while the logic lets the windows live (a click during a pause), when set.
  std::function<void()> onYield;
  int beeps = 0;
  long long sleptMs = 0;
  int screenWidth = 1920;

 private:
  static bool Pop(std::deque<bool>& q, bool dflt) {
    if (q.empty()) return dflt;
    bool v = q.front();
    q.pop_front();
    return v;
  }
};

}  // namespace base
