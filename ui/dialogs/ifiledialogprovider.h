#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QWindow;

namespace dravik::platform {

// One file or folder choice. mode: 0 open one existing file, 1 open several, 2 choose a
// folder, 3 save a file.
struct FileDialogRequest {
  int mode = 0;
  QString title;
  // The starting folder, or for saving the suggested file path.
  QString directory;
  // For saving: a file name to preselect when not empty.
  QString selectedFile;
  // Name filter in Qt's syntax, e.g. "图片 (*.png *.jpg)".
  QString filter;
  // For a dialog without a parent window: a rectangle in global coordinates whose screen the
  // dialog opens on, centred (otherwise it follows the pointer, which may be on another display).
  QRect anchor;
};

// An optional native file-dialog provider; when none is installed the dialog functions use
// Qt's own file dialogs.
class IFileDialogProvider {
 public:
  virtual ~IFileDialogProvider() = default;
  // Shows a dialog and calls done with the chosen paths, or an empty list when cancelled.
  virtual void open(QWindow* parentWindow, const FileDialogRequest& request,
                    std::function<void(const QList<QString>&)> done) = 0;
  virtual int openCount() const = 0;
};

// The shell's name for the same provider.
using INativeFileDialogs = IFileDialogProvider;

}  // namespace dravik::platform
