// The desktop's mail composer: xdg-email opens the user's mail program with the message filled in;
// the user sends it from there. The program is started with its arguments as a list, never through a
// shell.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "base/mail_composer.h"

namespace platform {

// Starts `program` with `arguments` without waiting for it; false when it could not be started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

bool StartDetached(const QString& program, const QStringList& arguments);

// The arguments of xdg-email for `message`: --utf8, the subject, the body, each attachment, then the
// recipients.
QStringList XdgEmailArguments(const base::MailMessage& message);

// Opens the composer through xdg-email; a message without recipients, or with one that is empty or
// begins with "-" (which xdg-email would read as an option), is refused and nothing is started.
class Mail final : public base::MailComposer {
 public:
  explicit Mail(ProgramStarter start = StartDetached) : start_(std::move(start)) {}
  bool Compose(const base::MailMessage& message) override;

 private:
  ProgramStarter start_;
};

}  // namespace platform
