#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

namespace dravik::feedback {

// One file sent with feedback: a screenshot or the tail of the log.
struct Attachment {
  enum Kind : qint32 { Image = 0, Log = 1 };
  qint32 kind = Image;
  QString name;
  QByteArray data;
};

// What the user sends.
struct Draft {
  QString category = QStringLiteral("question");  // "bug", "idea" or "question"
  QString message;
  QString email;     // reply address; may be empty
  QJsonObject diag;  // client information; empty when not attached
  QList<Attachment> attachments;
};

// The outcome of one submission: ok once the text was accepted; attachments that failed are
// only counted.
struct Result {
  bool ok = false;
  QString error;
  qint32 status = 0;
  QString ref;
  qint32 failedUploads = 0;
};

class IFeedbackService {
 public:
  using Callback = std::function<void(const Result&)>;
  virtual ~IFeedbackService() = default;
  // Calls `done` exactly once, later, on the GUI thread.
  virtual void submit(const Draft& draft, Callback done) = 0;
};

}  // namespace dravik::feedback
