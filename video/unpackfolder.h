#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;
class QTemporaryDir;

namespace dravik::ui {

// A private folder in the temporary folder that holds an unpacked recording while it is open,
// removed with this object. A lock inside it names the process using it: a start of the program
// removes the folders that a killed or ended-by-force process left behind, and leaves alone
// those that a running program still uses.
class UnpackFolder {
 public:
  UnpackFolder();
  ~UnpackFolder();
  UnpackFolder(const UnpackFolder&) = delete;
  UnpackFolder& operator=(const UnpackFolder&) = delete;

  bool isValid() const;
  QString path() const;
  // Why no folder could be made; empty when valid.
  QString errorString() const { return m_error; }

  // Removes this user's unpack folders in `tempPath` that no running program holds, and returns
  // their paths. Folders of other users, links and other names are never touched.
  static QStringList removeStale(const QString& tempPath);

 private:
  std::unique_ptr<QTemporaryDir> m_dir;
  std::unique_ptr<QLockFile> m_lock;
  QString m_error;
};

}  // namespace dravik::ui
