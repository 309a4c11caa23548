#include "platform/mail.h"

#include <QProcess>

namespace platform {

bool StartDetached(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

QStringList XdgEmailArguments(const base::MailMessage& message) {
  QStringList args{"--utf8", "--subject", QString::fromStdString(message.subject), "--body",
                   QString::fromStdString(message.body)};
  for (const std::string& path : message.attachments) args << "--attach" << QString::fromStdString(path);
  for (const std::string& to : message.recipients) args << QString::fromStdString(to);
  return args;
}

bool Mail::Compose(const base::MailMessage& message) {
  // An address is never read as one of xdg-email's options.
  if (message.recipients.empty()) return false;
  for (const std::string& to : message.recipients) {
    if (to.empty() || to[0] == '-') return false;
  }
  return start_("xdg-email", XdgEmailArguments(message));
}

}  // namespace platform
