#pragma once

#include "net/ifeedbackservice.h"

namespace dravik::net {

class ApiClient;

// Sends feedback to the service: the text first, then each attachment in turn with the upload
// token the service handed out. Signed in or not; the token provider decides.
class FeedbackClient : public feedback::IFeedbackService {
 public:
  using TokenProvider = std::function<void(std::function<void(const QByteArray&)>)>;

  FeedbackClient(ApiClient* api, TokenProvider tokenProvider);
  void submit(const feedback::Draft& draft, Callback done) override;

  static QString mimeForAttachment(const feedback::Attachment& attachment);

 private:
  void send(const feedback::Draft& draft, const QByteArray& token, Callback done);
  void uploadNext(const QString& id, const QString& uploadToken,
                  const QList<feedback::Attachment>& attachments, int index,
                  feedback::Result result, Callback done);

  ApiClient* m_api;
  TokenProvider m_tokenProvider;
};

}  // namespace dravik::net
