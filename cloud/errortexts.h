#pragma once

#include <QString>

namespace dravik::cloud {

// The sentence the user reads for an account error word; retryAfter seconds of 1 or more are
// named in the "rate_limited" sentence.
QString accountErrorText(const QString& error, qint32 retryAfter);

// The sentence for an upload or share error word; words it does not know are account errors.
QString shareErrorText(const QString& error, qint32 retryAfter);

// A short phrase without final full stop for lists of failed uploads.
QString shareErrorShortText(const QString& error);

// A storage size as "%1 MB" below 1 GiB, else "%1 GB" (one decimal below 10 GB).
QString formatStorageSize(qint64 bytes);

// The support address named when content is refused; empty unless the build sets one.
QString supportEmail();

}  // namespace dravik::cloud
