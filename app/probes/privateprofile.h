#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

namespace dravik::probes {

// Points the XDG config, data, cache and state folders into a new temporary folder for as long
// as it lives, so that a probe's settings, autostart entry, history and layout never reach the
// user's own. Must be made before the first settings access of the process (Qt keeps the
// settings folder it saw first). Puts the earlier values back and removes the folder when
// destroyed.
class PrivateProfile {
 public:
  PrivateProfile();
  ~PrivateProfile();
  PrivateProfile(const PrivateProfile&) = delete;
  PrivateProfile& operator=(const PrivateProfile&) = delete;

  bool isValid() const { return m_dir.isValid(); }
  QString path() const { return m_dir.path(); }
  // The user's own data folder of the program as it was before the switch, for read-only
  // lookups (installed recognition models); empty while no profile lives.
  static QString userDataLocation();

 private:
  QTemporaryDir m_dir;
  // Variable name, earlier value, whether it was set.
  struct Saved {
    QByteArray name;
    QByteArray value;
    bool wasSet = false;
  };
  QList<Saved> m_saved;
};

}  // namespace dravik::probes
