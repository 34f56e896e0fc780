#pragma once

#include "platform/iautostart.h"

namespace dravik::platform {

// Starts the program at sign-in through an XDG autostart entry, "dravik.desktop" in the user's
// autostart folder ($XDG_CONFIG_HOME/autostart).
class LinuxAutoStart : public IAutoStart {
 public:
  // `program` defaults to this program's file.
  explicit LinuxAutoStart(const QString& program = QString());

  bool isEnabled() override;
  bool setEnabled(bool on, QString* error = nullptr) override;

  static QString entryPath();
  // The Exec value for a program path: quoted and escaped as desktop entries require.
  static QString execValue(const QString& program);

 private:
  QString m_program;
};

}  // namespace dravik::platform
