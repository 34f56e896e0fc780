#pragma once

#include <QByteArray>
#include <QString>

namespace dravik::platform {

// Small secret values that only the same user on the same machine can read back.
class ISecureStore {
 public:
  virtual ~ISecureStore() = default;

  virtual bool put(const QString& key, const QByteArray& value) = 0;
  // True when a stored value was found and could be read; `value` is left untouched otherwise.
  virtual bool get(const QString& key, QByteArray* value) = 0;
  virtual bool remove(const QString& key) = 0;
};

}  // namespace dravik::platform
