// The commands of the main window's menu bar, buttons and command row, each registered by the area that
// owns the window it opens: a declared command name (shell/command_names.h), a handler and, where the
// command may not always run, a rule that says when it can. A command that no area registers is shown
// disabled. Each area has one registration function in its own ui folder; RegisterAllCommands
// (shell/ui/all_commands.h) calls them all.
#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/shell_open.h"
#include "shell/command_names.h"

class QDialog;
class QWidget;
struct Program;
namespace platform {
class EspeakVoice;
}

namespace ui {

// Shows a window modally: `showModal` runs the window's own modal showing. The main window's runner
// just calls it; a test puts a runner that works the window and returns without blocking.
using ModalRunner = std::function<void(QDialog& window, const std::function<void()>& showModal)>;

// What a command's handler reaches of the main window.
class CommandHost {
 public:
  virtual Program& program() = 0;
  // The main window: the owner of the windows the commands open, and its pointer shape.
  virtual QWidget* owner() = 0;
  // The main window's modal runner; runModal shows `window` through it.
  virtual const ModalRunner& modalRunner() const = 0;
  void runModal(QDialog& window, const std::function<void()>& showModal) { modalRunner()(window, showModal); }
  // Opens web pages and documents (the desktop's own unless a test puts another).
  virtual const platform::UrlOpener& urlOpener() const = 0;
  // The hourglass pointer on the main window while on; the default pointer after.
  virtual void setHourglass(bool on) = 0;
  // The narrator's voice outside a game, made when it first speaks.
  virtual platform::EspeakVoice& narratorVoice() = 0;
  // Another command, run as a click on its entry or button runs it; false when it cannot run now.
  virtual bool runCommand(::ZQMAINMENU::CommandName name) = 0;
  virtual bool commandAvailable(::ZQMAINMENU::CommandName name) const = 0;
  // Enables or disables an entry or a menu; an entry whose command cannot run stays disabled.
  virtual void setEntryEnabled(::ZQMAINMENU::CommandName name, bool enabled) = 0;

  // The main window's notifications: repaint the dashboard; recompute it (SetNews) without a repaint;
  // recompute and repaint it; end the program; the head-to-head connection was closed.
  virtual void paintNews() = 0;
  virtual void setNews() = 0;
  virtual void refreshNews() = 0;
  // The dashboard as the main window shows it when a window returns to it: recomputed first only when
  // a command asked for it (NewsRefresh), then painted.
  void paintAsOnReturn();
  virtual void exitProgram() = 0;
  virtual void connectionEnded() = 0;

 protected:
  ~CommandHost() = default;
};

class CommandRegistry {
 public:
  using Handler = std::function<void(CommandHost& host)>;
  using EnabledRule = std::function<bool(const Program& p)>;

  // Registers the command `name` (a command of shell/command_names.h, not a menu). An unknown name or
  // a name registered twice is a programming fault: std::logic_error.
  void Register(::ZQMAINMENU::CommandName name, Handler handler, EnabledRule enabled = {});

  bool Registered(::ZQMAINMENU::CommandName name) const;
  // Registered and its rule, if it has one, holds.
  bool Available(const Program& p, ::ZQMAINMENU::CommandName name) const;
  // Runs the command's handler when it is available; false otherwise.
  bool Run(::ZQMAINMENU::CommandName name, CommandHost& host) const;

 private:
  struct Command {
    Handler handler;
    EnabledRule enabled;
  };
  std::map<std::string, Command, std::less<>> commands_;
};

// A window that a command makes once, as a child of the main window, and shows again each time. The
// copies of one KeptWindow (the captures of a handler) share the window; each registry makes its own,
// so that two main windows keep two windows.
template <class W>
class KeptWindow {
 public:
  // The kept window, made when there is none (yet, or any more) as W(program, args..., owner).
  template <class... Args>
  W& Get(CommandHost& host, const Args&... args) const {
    if (*window_ == nullptr) *window_ = new W(host.program(), args..., host.owner());
    return **window_;
  }
  // The kept window; nullptr when there is none.
  W* Find() const { return *window_; }
  // Destroys the kept window: the next use makes it anew.
  void Discard() const { delete window_->data(); }

 private:
  std::shared_ptr<QPointer<W>> window_ = std::make_shared<QPointer<W>>();
};

// The rule of the maker's commands: they run only where the maker folder exists.
bool MakerFolderRule(const Program& p);

}  // namespace ui
