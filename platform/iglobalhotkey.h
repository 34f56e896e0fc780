#pragma once

#include "core/keycombo.h"

#include <QObject>
#include <QString>

namespace dravik::platform {

// The configurable global key combinations: a registered combination fires `activated` with
// its action id (a positive number) while any program has the focus, and the key press does not
// reach that program. A combination another program holds cannot be registered while it does;
// where the platform can tell when it becomes free, the registration stays pending and is taken
// then, and `registrationChanged` says so. Combinations name keys as platform/virtualkeys.h
// numbers them: Qt::Key_Return and Qt::Key_Enter are one key, and a combination on it is held on
// the main Return and on the keypad's Enter alike.
class IGlobalHotkey : public QObject {
  Q_OBJECT
 public:
  explicit IGlobalHotkey(QObject* parent = nullptr) : QObject(parent) {}
  ~IGlobalHotkey() override = default;

  virtual bool registerHotkey(int id, const KeyCombo& combo, QString* error = nullptr) = 0;
  virtual void unregisterHotkey(int id) = 0;
  virtual void unregisterAll() = 0;

 signals:
  void activated(int id);
  // A registration changed state after registerHotkey returned: `error` is empty when the
  // combination works now, else why it stopped working.
  void registrationChanged(int id, const QString& error);
};

}  // namespace dravik::platform
