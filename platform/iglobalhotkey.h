#pragma once

#include "core/keycombo.h"

#include <QObject>
#include <QString>

namespace dravik::platform {

// The configurable global key combinations: a registered combination fires `activated` with
// its action id (a positive number) while any program has the focus, and the key press does not
// reach that program.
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
};

}  // namespace dravik::platform
