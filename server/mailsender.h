#pragma once

#include <QString>

namespace dravik::server {

// Sends the service's mails (sign-in codes). The code never appears in the service's log.
class MailSender {
 public:
  virtual ~MailSender() = default;
  virtual bool send(const QString& to, const QString& subject, const QString& text) = 0;
};

// Appends each mail to a file: a line "to=<address>", then the text, then a blank line. For
// tests and local runs.
class MailboxSender : public MailSender {
 public:
  explicit MailboxSender(const QString& path);
  bool send(const QString& to, const QString& subject, const QString& text) override;

 private:
  QString m_path;
};

// SMTP through libcurl; TLS is required for every server that is not on loopback.
class SmtpSender : public MailSender {
 public:
  SmtpSender(const QString& url, const QString& from, const QString& user,
             const QString& password);
  bool send(const QString& to, const QString& subject, const QString& text) override;

 private:
  QString m_url;
  QString m_from;
  QString m_user;
  QString m_password;
};

}  // namespace dravik::server
