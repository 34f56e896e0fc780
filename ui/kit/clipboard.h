#pragma once

// Every copy for the user goes through these writers: write, read back, and write again until
// the clipboard holds what was written (at most 20 attempts, about half a second).

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

namespace dravik::ui {

bool copyTextToClipboard(const QString& text);
bool copyImageToClipboard(const QImage& image);
bool copyImageAndUrlsToClipboard(const QList<QUrl>& urls, const QImage& image);

// The loop behind the writers; returns true as soon as check() holds after a write.
bool writeClipboardVerified(const std::function<void()>& write,
                            const std::function<bool()>& check);

}  // namespace dravik::ui
