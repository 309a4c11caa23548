// What the logic asks of the user and of the running desktop: messages, questions, text input, file
// choices, yielding to the event loop, short sleeps and the screen width. Logic never opens a window;
// the Qt layer implements this interface, and tests use ScriptedPrompts.
#pragma once

#include <optional>
#include <string>

namespace base {

enum class Answer { Yes, No, Cancel };

class UserPrompts {
 public:
  virtual ~UserPrompts() = default;
  // A message box with an OK button.
  virtual void Message(const std::string& text, const std::string& title = "") = 0;
  // A message box with an OK button and the critical-error icon, for a refusal.
  virtual void MessageStop(const std::string& text, const std::string& title = "") { Message(text, title); }
  // A message box with OK and Cancel buttons and the critical-error icon, for a refusal whichever
  // button ends it.
  virtual void MessageStopOkCancel(const std::string& text, const std::string& title = "") {
    MessageStop(text, title);
  }
  // A Yes/No question.
  virtual bool AskYesNo(const std::string& text, const std::string& title = "") = 0;
  // A Yes/No question with the stop (critical) icon, for an act that cannot be undone.
  virtual bool AskYesNoStop(const std::string& text, const std::string& title = "") {
    return AskYesNo(text, title);
  }
  // A Yes/No question with the warning icon.
  virtual bool AskYesNoWarning(const std::string& text, const std::string& title = "") {
    return AskYesNo(text, title);
  }
  // A Yes/No/Cancel question.
  virtual Answer AskYesNoCancel(const std::string& text, const std::string& title = "") = 0;
  // Text input; nullopt when cancelled.
  virtual std::optional<std::string> InputText(const std::string& prompt, const std::string& title,
                                               const std::string& initial) = 0;
  // A file choice in `folder` with a filter such as "Text (*.txt)"; nullopt when cancelled.
  virtual std::optional<std::string> ChooseFile(const std::string& title, const std::string& folder,
                                                const std::string& filter, bool forSaving) = 0;
  // Shows a text file (Windows-1252, as reports are written) read-only, until the user closes it.
  virtual void ShowTextFile(const std::string& path, const std::string& title) = 0;
  // The system beep, for a click that is not allowed at that moment.
  virtual void Beep() {}
  // Lets the windows stay alive during a long operation.
  virtual void Yield() = 0;
  virtual void SleepMs(int ms) = 0;
  // Width of the primary screen in pixels.
  virtual int ScreenWidth() const = 0;
};

}  // namespace base
