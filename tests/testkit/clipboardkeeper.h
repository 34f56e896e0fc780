#pragma once

// Another program that takes the clipboard back whenever this one writes to it, as a clipboard
// manager holding its own entry does: every write of the program fails while it lives.

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>

namespace dravik::testkit {

class ClipboardKeeper {
 public:
  ClipboardKeeper()
  {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("kept"));
    m_connection = QObject::connect(clipboard, &QClipboard::dataChanged, [clipboard] {
      if (clipboard->text() != QLatin1String("kept")) clipboard->setText(QStringLiteral("kept"));
    });
  }
  ~ClipboardKeeper() { QObject::disconnect(m_connection); }
  ClipboardKeeper(const ClipboardKeeper&) = delete;
  ClipboardKeeper& operator=(const ClipboardKeeper&) = delete;

 private:
  QMetaObject::Connection m_connection;
};

}  // namespace dravik::testkit
