#pragma once

#include "net/ifeedbackservice.h"

#include <QDialog>
#include <QImage>
#include <QJsonObject>

#include <functional>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace dravik::ui {

// The "send feedback" window: category, message, reply address, up to three screenshots, the
// client information and on request the log tail. It checks the input, submits it and shows
// the outcome in its status line; after success the send button closes it.
class FeedbackDialog : public QDialog {
  Q_OBJECT

 public:
  using LogReader = std::function<QByteArray(qint64 maxBytes)>;

  static constexpr int kMaxImages = 3;
  static constexpr qint64 kMaxImageBytes = 3145728;
  static constexpr qint64 kMaxLogBytes = 512000;

  FeedbackDialog(feedback::IFeedbackService* service, const QJsonObject& clientInfo,
                 const QString& summary, LogReader logReader, const QString& email,
                 QWidget* parent = nullptr);

  // Adds a screenshot; false when it is empty, too large or three are held.
  bool addImage(const feedback::Attachment& attachment);
  int imageCount() const { return int(m_images.size()); }
  bool isDone() const { return m_done; }

  static feedback::Attachment attachmentFromFile(const QString& path);
  static feedback::Attachment attachmentFromImage(const QImage& image, const QString& name);
  static QByteArray encodeJpegUnder(const QImage& image, qint64 limit);
  static bool looksLikeImage(const QByteArray& bytes);
  static bool isValidEmail(const QString& email);

 private:
  void submit();
  void onResult(const feedback::Result& result);
  void setBusy(bool busy);
  void rebuildThumbs();
  void showStatus(const QString& text, const char* color);
  void addFiles();
  void pasteImage();

  feedback::IFeedbackService* m_service;
  QJsonObject m_clientInfo;
  LogReader m_logReader;
  QList<feedback::Attachment> m_images;
  bool m_done = false;
  QComboBox* m_categoryBox;
  QPlainTextEdit* m_messageEdit;
  QLineEdit* m_emailEdit;
  QWidget* m_thumbsRow;
  QHBoxLayout* m_thumbsLayout;
  QPushButton* m_addImageButton;
  QPushButton* m_pasteButton;
  QCheckBox* m_diagBox;
  QCheckBox* m_logBox;
  QLabel* m_statusLabel;
  QPushButton* m_sendButton;
  QPushButton* m_cancelButton;
};

}  // namespace dravik::ui
