/*
 * Puts text, images and URLs on the clipboard and confirms each copy by reading it back. Each copy
 * function hands writeClipboardVerified one lambda that writes and one that compares, and returns
 * its verdict. The lambdas capture by reference, which holds because the loop runs them before it
 * returns. The sleep between attempts blocks the calling thread.
 */
#include "ui/kit/clipboard.h"

#include "ui/kit/heldclipboardimage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QThread>

namespace dravik::ui {

bool writeClipboardVerified(const std::function<void()>& write, const std::function<bool()>& check)
{
  for (int attempt = 0; attempt < 20; ++attempt) {
    write();
    if (check()) return true;
    // Taking the selection and reading it back are round trips of their own on X11; a clipboard
    // manager that grabs it meanwhile only needs a moment before the next try.
    QThread::msleep(25);
  }
  return false;
}

bool copyTextToClipboard(const QString& text)
{
  QClipboard* clipboard = QGuiApplication::clipboard();
  return writeClipboardVerified([&] { clipboard->setText(text, QClipboard::Clipboard); },
                                [&] { return clipboard->text(QClipboard::Clipboard) == text; });
}

bool copyImageToClipboard(const QImage& image)
{
  QClipboard* clipboard = QGuiApplication::clipboard();
  // setMimeData takes ownership of the object, so each attempt has to create a new one.
  return writeClipboardVerified(
      [&] { clipboard->setMimeData(new HeldClipboardImage(image), QClipboard::Clipboard); },
      [&] {
        const QImage back = clipboard->image(QClipboard::Clipboard);
        // Only the size is compared, not the pixels; a null image fails each attempt and ends in
        // false.
        return !back.isNull() && back.size() == image.size();
      });
}

bool copyImageAndUrlsToClipboard(const QList<QUrl>& urls, const QImage& image)
{
  QClipboard* clipboard = QGuiApplication::clipboard();
  return writeClipboardVerified(
      [&] {
        auto* data = new HeldClipboardImage(image);
        data->setUrls(urls);
        clipboard->setMimeData(data, QClipboard::Clipboard);
      },
      [&] {
        const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
        if (!data || data->urls() != urls) return false;
        // With a null image, matching URLs are enough.
        return image.isNull() || data->hasImage();
      });
}

}  // namespace dravik::ui
