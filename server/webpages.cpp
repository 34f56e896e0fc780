// The service's HTML pages: device sign-in, share pages and the account page. Every page is
// escaped, framed by a strict content policy, and every form carries a CSRF token that must
// match the HttpOnly cookie of the same browser.
#include "server/crypto.h"
#include "server/service.h"

#include <QDateTime>
#include <QUrl>

#include <httplib.h>

namespace dravik::server {

namespace {

// Seven days, 7 * 86400 = 604800 seconds. startSession() uses it for the stored session and for
// the cookie's Max-Age, so that both end together.
constexpr int kSessionLifetime = 7 * 86400;
// Password tries for one share from one client address within the 900 second window used by the
// password handler.
constexpr int kSharePasswordTries = 5;
// One day in seconds. It sets both the expiry inside the share pass and the Max-Age of the cookie
// that carries it.
constexpr int kSharePassLifetime = 86400;
// Used for the route and for the link in every page, so the two cannot drift apart. It has to stay
// on the same origin, because the page policy takes styles from 'self' only.
constexpr char kStyleSheetPath[] = "/static/site.css";

// Pictures and videos shrink to the card so that a phone-wide window shows them whole. Long file
// names may break anywhere rather than push the card wider than the screen; sizes and states
// in the uploads table never break.
constexpr char kStyleSheet[] =
    "body{font-family:sans-serif;background:#f3f4f7;color:#1b1d22;margin:0;padding:40px 16px}"
    "main{max-width:720px;margin:auto;background:#fff;border-radius:12px;padding:28px;"
    "box-shadow:0 2px 12px rgba(0,0,0,.06);overflow-wrap:break-word}"
    "h1{font-size:20px;margin-top:0;overflow-wrap:anywhere}h2{font-size:16px}"
    ".code{font-size:28px;letter-spacing:4px;font-weight:600}"
    "input{font-size:15px;padding:8px;border:1px solid #ccc;border-radius:8px;max-width:100%;"
    "box-sizing:border-box}"
    "button{font-size:15px;padding:8px 16px;border:0;border-radius:8px;background:#007dff;"
    "color:#fff;cursor:pointer}button.deny{background:#eee;color:#333}"
    "label{display:block;margin-bottom:6px}"
    ".hint{color:#6b7280;font-size:13px}.error{color:#c00}"
    "img,video{display:block;max-width:100%;height:auto}"
    ".avatar{border-radius:50%}"
    "table{border-collapse:collapse;width:100%}th,td{padding:6px;text-align:left;"
    "border-bottom:1px solid #eee;font-size:14px}th{color:#6b7280;font-weight:600}"
    "td:first-child{overflow-wrap:anywhere}th+th,td+td{white-space:nowrap}\n";

// toHtmlEscaped() covers <, >, & and the double quote but not the apostrophe, which is added here.
// The order matters: replacing the apostrophe first would have the & of &#39; escaped again. For
// example a'b<c becomes a&#39;b&lt;c. Text must pass through once only, or the reader sees the
// entities.
QString esc(const QString& text)
{
  return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

// Splits the Cookie header at semicolons and compares each item with the name and its equals sign,
// so that "sid" does not match "sid2=x". With "csrf=abc; sid=xyz" and the name "sid", the second
// item is trimmed and mid(4) gives "xyz". The first match wins, and a missing cookie looks the
// same as an empty one.
QString cookie(const httplib::Request& req, const QString& name)
{
  const QString header = QString::fromStdString(req.get_header_value("Cookie"));
  for (const QString& part : header.split(QLatin1Char(';'))) {
    const QString item = part.trimmed();
    if (item.startsWith(name + QLatin1Char('='))) return item.mid(name.size() + 1);
  }
  return QString();
}

// The proof that this browser gave a share's password: its expiry and a keyed hash over the
// share, its password hash and that expiry. It stops working at the expiry whatever the
// browser keeps, and as soon as the owner changes the password.
QString sharePass(const QByteArray& key, const Share& share, qint64 expiresAt)
{
  // The expiry stands in plain text before the dot so that sharePassValid() can read it back and
  // compute the same hash again. Changing what goes into the hash makes the passes that browsers
  // already hold invalid.
  return QStringLiteral("%1.%2").arg(expiresAt).arg(
      keyedHash(key, (share.id + share.passwordHash + QString::number(expiresAt)).toUtf8()));
}

bool sharePassValid(const QByteArray& key, const Share& share, const QString& pass)
{
  // Text before the first dot is the claimed expiry. An empty or malformed cookie gives 0 here and
  // is refused as expired on the next line. A later expiry written in by hand gets past that test
  // but fails the comparison, since the keyed hash is computed over the claimed value.
  const qint64 expiresAt = pass.section(QLatin1Char('.'), 0, 0).toLongLong();
  if (expiresAt <= Service::now()) return false;
  return sameBytes(pass.toLatin1(), sharePass(key, share, expiresAt).toLatin1());
}

// A missing field comes back as an empty string, so callers need no separate test for it. Fields
// of a multipart form do not arrive as parameters and cannot be read this way.
QString form(const httplib::Request& req, const char* name)
{
  return QString::fromStdString(req.get_param_value(name));
}

// Builds the HTML and cookies for the handlers below. It keeps no data of a single request, only
// the reference to the service, so one object can serve all handlers even when httplib runs them
// on several threads. The service has to outlive it.
class Pages {
 public:
  explicit Pages(Service& service) : m_service(service) {}

  // httplib adds a Set-Cookie header instead of replacing an earlier one, so one response can set
  // several cookies. Name, value and path go in unescaped, so callers must pass text without
  // semicolons or line breaks; random ids and share passes meet that. A maxAge of 0 makes the
  // browser drop the cookie.
  void setCookie(httplib::Response& res, const QString& name, const QString& value,
                 const QString& path, int maxAge) const
  {
    QString text = QStringLiteral("%1=%2; Path=%3; Max-Age=%4; HttpOnly; SameSite=Strict")
                       .arg(name, value, path)
                       .arg(maxAge);
    // Browsers do not send Secure cookies over plain HTTP, so the setting has to match how the
    // service is reached. Otherwise neither sessions nor form tokens come back.
    if (m_service.config().secureCookies) text += QStringLiteral("; Secure");
    res.set_header("Set-Cookie", text.toStdString());
  }

  // The CSRF token of this browser, made and set when it has none.
  QString csrf(const httplib::Request& req, httplib::Response& res) const
  {
    // A token the browser already has is kept, so forms open in other tabs stay valid. The minimum
    // of 16 is the one csrfOk() demands; a shorter token would be refused on every post. For a
    // browser without a token each call makes a new one, so a handler should call this once per
    // response and pass the result on.
    QString token = cookie(req, QStringLiteral("csrf"));
    if (token.size() < 16) {
      token = randomId(18);
      setCookie(res, QStringLiteral("csrf"), token, QStringLiteral("/"), 86400);
    }
    return token;
  }

  // Compares the cookie with the hidden form field. Another site can make the browser post a form
  // but cannot read the cookie to fill in the field. The length test is needed because a missing
  // cookie and a missing field are both empty and would otherwise be equal.
  bool csrfOk(const httplib::Request& req) const
  {
    const QByteArray a = cookie(req, QStringLiteral("csrf")).toLatin1();
    const QByteArray b = form(req, "csrf").toLatin1();
    return a.size() >= 16 && sameBytes(a, b);
  }

  // Returns the signed-in user's id, or an empty string. The store knows sessions by the hash of
  // the cookie value, so the value is hashed the same way as in startSession(); changing one
  // without the other would sign everybody out.
  QString sessionUser(const httplib::Request& req) const
  {
    const QString sid = cookie(req, QStringLiteral("sid"));
    if (sid.isEmpty()) return QString();
    return m_service.store()->webSessionUser(tokenHash(sid.toLatin1()), Service::now());
  }

  // Each sign-in gets a new random id. The browser receives the id itself while the store receives
  // only its hash, so the stored records do not contain a usable cookie. Call it only after the
  // e-mail code has been accepted.
  void startSession(httplib::Response& res, const QString& userId) const
  {
    const QString sid = randomId(32);
    m_service.store()->putWebSession(tokenHash(sid.toLatin1()), userId,
                                     Service::now() + kSessionLifetime);
    setCookie(res, QStringLiteral("sid"), sid, QStringLiteral("/"), kSessionLifetime);
  }

  // Sends a whole page. The title is escaped here, but the body goes in as it is, so callers must
  // escape every outside value they put into it. The template is filled by one arg() call with
  // several strings, which replaces all places in one pass; a "%1" inside a body or file name
  // therefore stays as text.
  void page(httplib::Response& res, int status, const QString& title, const QString& body) const
  {
    res.status = status;
    // Styles come from the served sheet only, so no inline style can be injected into a page.
    res.set_header("Content-Security-Policy",
                   "default-src 'none'; style-src 'self'; img-src 'self' data:; "
                   "media-src 'self'; frame-src 'self'; form-action 'self'; "
                   "frame-ancestors 'none'; base-uri 'none'");
    res.set_header("X-Content-Type-Options", "nosniff");
    // Share links and device codes stand in the page's address, which the browser would otherwise
    // pass on to a site the user goes to next.
    res.set_header("Referrer-Policy", "no-referrer");
    // Pages hold form tokens and account data, so neither the browser nor a proxy may keep a copy.
    res.set_header("Cache-Control", "no-store");
    const QString html = QStringLiteral(
                             "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
                             "<meta name=\"viewport\" content=\"width=device-width, "
                             "initial-scale=1\"><title>%1</title>"
                             "<link rel=\"stylesheet\" href=\"%2\"></head>"
                             "<body><main><h1>%1</h1>%3</main></body></html>")
                             .arg(esc(title), QLatin1String(kStyleSheetPath), body);
    res.set_content(html.toStdString(), "text/html; charset=utf-8");
  }

  // Only the value is escaped. The name goes in as it stands and must be a plain literal from the
  // code.
  QString hidden(const char* name, const QString& value) const
  {
    return QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">")
        .arg(QLatin1String(name), esc(value));
  }

  // Sign-in by e-mail code inside a page: the address form, then the code form.
  QString emailForm(const QString& action, const QString& csrf, const QString& extra) const
  {
    // The extra argument is finished HTML and is not escaped here. The device flow uses it for its
    // hidden user_code field, and the account page passes an empty string.
    return QStringLiteral(
               "<form method=\"post\" action=\"%1\">%2%3<p><label for=\"email\">E-mail "
               "address</label>"
               "<input id=\"email\" name=\"email\" type=\"email\" autocomplete=\"email\" "
               "placeholder=\"you@example.com\" required> <button>Send code</button></p></form>")
        .arg(esc(action), hidden("csrf", csrf), extra);
  }

  // `restart` leads back to the address form, for a mistyped address or a code that never came.
  QString codeForm(const QString& action, const QString& csrf, const QString& email,
                   const QString& extra, const QString& restart, const QString& notice) const
  {
    // The address travels on in a hidden field, because the next post has to name the address the
    // code is checked against. The places are not numbered in reading order: %6 is the notice
    // above the form and %7 the restart link below it. Extra and notice are finished HTML; the
    // other arguments are escaped or built by hidden().
    return QStringLiteral(
               "<p>We sent a six-digit code to <b>%1</b>.</p>%6<form method=\"post\" "
               "action=\"%2\">%3%4%5<p><label for=\"code\">Code from the e-mail</label>"
               "<input id=\"code\" name=\"code\" inputmode=\"numeric\" "
               "autocomplete=\"one-time-code\" maxlength=\"6\" required autofocus> "
               "<button>Sign in</button></p></form>"
               "<p class=\"hint\"><a href=\"%7\">Use another address or ask for a new "
               "code</a></p>")
        .arg(esc(email), esc(action), hidden("csrf", csrf), hidden("email", email), extra, notice,
             esc(restart));
  }

  // Turns an error word from the service into a line for the reader. A word missing from the table
  // gives the general sentence, so a new error still shows something but needs an entry here to be
  // clear. The table is static and built once, at the first call.
  QString errorLine(const QString& word, int retryAfter) const
  {
    static const QHash<QString, QString> texts = {
        {QStringLiteral("invalid_email"), QStringLiteral("That e-mail address is not valid.")},
        {QStringLiteral("invalid_code"), QStringLiteral("The code is wrong or has expired.")},
        {QStringLiteral("too_many_attempts"),
         QStringLiteral("Too many wrong codes. Ask for a new one.")},
        {QStringLiteral("mail_failed"), QStringLiteral("The mail could not be sent.")},
        {QStringLiteral("rate_limited"), QStringLiteral("Too many requests. Try again later.")}};
    QString text = texts.value(word, QStringLiteral("Something went wrong."));
    // The wait is named only when it is known: 42 gives "Try again in 42 seconds.", while 0 leaves
    // the general sentence from the table.
    if (word == QLatin1String("rate_limited") && retryAfter > 0)
      text = QStringLiteral("Too many requests. Try again in %1 seconds.").arg(retryAfter);
    return QStringLiteral("<p class=\"error\">%1</p>").arg(esc(text));
  }

  Service& m_service;
};

// Percent-encoding keeps characters such as & from ending the parameter: "AB&C" becomes "AB%26C".
// The result is plain ASCII and fits both a Location header and a link.
QString deviceUrl(const QString& userCode)
{
  return QStringLiteral("/device?user_code=") +
         QString::fromLatin1(QUrl::toPercentEncoding(userCode));
}

// Below 1048576 bytes the size is rounded up to whole KB, so a file of 1500 bytes shows (1500 +
// 1023) / 1024 = 2 KB and a single byte shows 1 KB, not 0. From there on it is MB with one
// decimal, so 1572864 bytes show as 1.5 MB.
QString fileSize(qint64 bytes)
{
  if (bytes < (1 << 20)) return QStringLiteral("%1 KB").arg((bytes + 1023) / 1024);
  return QStringLiteral("%1 MB").arg(double(bytes) / 1048576.0, 0, 'f', 1);
}

// The bytes [first, last] a single "Range: bytes=" item asks of a body of `size` bytes
// (-1 for a side left open; an open start asks for the last `last` bytes); nothing when the
// range cannot be satisfied.
std::optional<std::pair<qint64, qint64>> byteSpan(qint64 first, qint64 last, qint64 size)
{
  // For a body of 2000 bytes, (-1, 500) asks for the last 500 bytes and gives 1500 to 1999. If
  // more is asked than there is, max() starts at 0 and the whole body is sent. An empty body has
  // no last byte to name, so it gives nothing.
  if (first < 0) {
    if (last <= 0 || size == 0) return std::nullopt;
    return std::make_pair(std::max<qint64>(0, size - last), size - 1);
  }
  // With a size of 2000, (0, -1) gives 0 to 1999 and (1500, 5000) is cut to 1500 to 1999. A start
  // of 2000 already lies behind the last byte and gives nothing, as does an end before the start.
  if (first >= size || (last >= 0 && last < first)) return std::nullopt;
  return std::make_pair(first, last < 0 ? size - 1 : std::min(last, size - 1));
}

// Decides both whether a file may open in the browser and whether its stored type is sent at all.
// A type not covered here, text/html for example, goes out as a plain download.
bool inlineType(const QString& type)
{
  return type.startsWith(QLatin1String("image/")) || type == QLatin1String("video/mp4") ||
         type == QLatin1String("application/pdf");
}

}  // namespace

// Registers the handlers on the server. They run long after this function has returned and hold
// the service by reference and the store as a bare pointer, so both must outlive the server. The
// handlers share the Pages object through a shared_ptr, which keeps it alive as long as one of
// them exists.
void installWebPages(Service& service, httplib::Server& server)
{
  auto pages = std::make_shared<Pages>(service);
  MetadataStore* store = service.store();

  server.Get(kStyleSheetPath, [](const httplib::Request&, httplib::Response& res) {
    res.set_header("X-Content-Type-Options", "nosniff");
    // Browsers may keep the sheet for 3600 seconds, so a changed style can take an hour to reach a
    // returning visitor.
    res.set_header("Cache-Control", "public, max-age=3600");
    res.set_content(kStyleSheet, "text/css; charset=utf-8");
  });

  // Device sign-in.
  auto devicePage = [pages, store](const httplib::Request& req, httplib::Response& res,
                                   const QString& userCode, const QString& notice) {
    const std::optional<DeviceLogin> login = store->deviceByUserCode(userCode);
    // Unknown, expired and already decided requests get the same answer, so the page does not tell
    // which of these a guessed code was. A request counts as expired from the very second in
    // expiresAt.
    if (!login || login->expiresAt <= Service::now() || login->status != QLatin1String("pending"))
      return pages->page(res, 404, QStringLiteral("Sign in a device"),
                         QStringLiteral("<p>This sign-in request is unknown, finished or has "
                                        "expired. Start again in Dravik.</p>"));
    const QString csrf = pages->csrf(req, res);
    // The program may leave out its device name or platform; no empty bold or brackets then.
    QString who = QStringLiteral("Dravik");
    if (!login->deviceName.trimmed().isEmpty())
      who += QStringLiteral(" on <b>%1</b>").arg(esc(login->deviceName.trimmed()));
    if (!login->platform.trimmed().isEmpty())
      who += QStringLiteral(" (%1)").arg(esc(login->platform.trimmed()));
    const QString intro = QStringLiteral(
                              "<p>%1 asks to sign in. Check that it shows this code:</p>"
                              "<p class=\"code\">%2</p>%3")
                              .arg(who, esc(login->userCode), notice);
    // The session chooses the step. Without one the address form is shown, which leads through
    // /device/email and /device/code and back here by redirect. With one the Allow and Deny
    // buttons are shown. The hidden user_code field carries the request through each of these
    // posts.
    const QString userId = pages->sessionUser(req);
    const QString codeField = pages->hidden("user_code", userCode);
    if (userId.isEmpty())
      return pages->page(res, 200, QStringLiteral("Sign in a device"),
                         intro + QStringLiteral("<p>First confirm your e-mail address.</p>") +
                             pages->emailForm(QStringLiteral("/device/email"), csrf, codeField));
    // The session may name a user who no longer has a record, so the address falls back to an
    // empty string.
    const std::optional<User> user = store->user(userId);
    pages->page(res, 200, QStringLiteral("Sign in a device"),
                intro + QStringLiteral(
                            "<p>Signed in as <b>%1</b>.</p><form method=\"post\" "
                            "action=\"/device/decide\">%2%3<button name=\"decision\" "
                            "value=\"approve\">Allow</button> <button class=\"deny\" "
                            "name=\"decision\" value=\"deny\">Deny</button></form>")
                            .arg(esc(user ? user->email : QString()), pages->hidden("csrf", csrf),
                                 codeField));
  };

  server.Get("/device", [devicePage](const httplib::Request& req, httplib::Response& res) {
    devicePage(req, res, QString::fromStdString(req.get_param_value("user_code")), QString());
  });

  server.Post("/device/email", [pages, &service, devicePage](const httplib::Request& req,
                                                             httplib::Response& res) {
    const QString userCode = form(req, "user_code");
    // A token that does not match redraws the page with a current one and sends no mail, so the
    // user can simply submit again.
    if (!pages->csrfOk(req)) return devicePage(req, res, userCode, QString());
    const QString email = Service::normalizeEmail(form(req, "email"));
    int retryAfter = 0;
    // The address is checked first, so that no mail is tried for a malformed one. An empty word
    // means success here and in checkCode(). retryAfter keeps its 0 unless sendCode() sets it.
    const QString error = Service::isValidEmail(email)
                              ? service.sendCode(email, service.clientAddress(req), &retryAfter)
                              : QStringLiteral("invalid_email");
    if (!error.isEmpty()) return devicePage(req, res, userCode, pages->errorLine(error, retryAfter));
    pages->page(
        res, 200, QStringLiteral("Sign in a device"),
        pages->codeForm(QStringLiteral("/device/code"), pages->csrf(req, res), email,
                        pages->hidden("user_code", userCode), deviceUrl(userCode), QString()));
  });

  server.Post("/device/code", [pages, &service, devicePage](const httplib::Request& req,
                                                            httplib::Response& res) {
    const QString userCode = form(req, "user_code");
    if (!pages->csrfOk(req)) return devicePage(req, res, userCode, QString());
    const QString email = Service::normalizeEmail(form(req, "email"));
    // The code is trimmed because pasted text often brings spaces along.
    const QString error =
        service.checkCode(email, form(req, "code").trimmed(), service.clientAddress(req));
    // A mistyped code is typed again; asking for a new one would wait out the resend limit.
    if (error == QLatin1String("invalid_code"))
      return pages->page(res, 400, QStringLiteral("Sign in a device"),
                         pages->codeForm(QStringLiteral("/device/code"), pages->csrf(req, res),
                                         email, pages->hidden("user_code", userCode),
                                         deviceUrl(userCode), pages->errorLine(error, 0)));
    // Other errors, such as too many attempts, cannot be mended by typing again, so the user goes
    // back to the address form to ask for a new code.
    if (!error.isEmpty()) return devicePage(req, res, userCode, pages->errorLine(error, 0));
    pages->startSession(res, service.userFor(email).id);
    // Status 303 makes the browser fetch the device page with GET, so a reload does not post the
    // used code again. The new session cookie comes with that request, and the page then shows the
    // Allow and Deny buttons.
    res.status = 303;
    res.set_header("Location", deviceUrl(userCode).toStdString());
  });

  server.Post("/device/decide", [pages, store, devicePage](const httplib::Request& req,
                                                           httplib::Response& res) {
    const QString userCode = form(req, "user_code");
    const QString userId = pages->sessionUser(req);
    // Both the form token and a session are needed, since the decision ties the device to the
    // signed-in user. If either is missing, the device page is drawn again and shows the step that
    // fits.
    if (!pages->csrfOk(req) || userId.isEmpty()) return devicePage(req, res, userCode, QString());
    const std::optional<DeviceLogin> login = store->deviceByUserCode(userCode);
    // A request that was already decided is not changed by a second post from an old tab; the
    // device page then answers that it is finished.
    if (!login || login->status != QLatin1String("pending"))
      return devicePage(req, res, userCode, QString());
    // Only the exact word "approve" allows the device. A missing or unknown decision counts as a
    // denial, and a denial is stored with an empty user id.
    const bool approve = form(req, "decision") == QLatin1String("approve");
    store->setDeviceStatus(userCode, approve ? QStringLiteral("approved") : QStringLiteral("denied"),
                           approve ? userId : QString());
    pages->page(res, 200, QStringLiteral("Sign in a device"),
                approve ? QStringLiteral("<p>Done. You can go back to Dravik.</p>")
                        : QStringLiteral("<p>The sign-in was denied.</p>"));
  });

  // Share pages: the last path segment is the share id.
  auto shareGate = [pages, &service, store](const httplib::Request& req, const QString& id,
                                            Share* share, StoredObject* object) {
    // Answers with the HTTP status the caller should act on: 404 for no live share, 401 when the
    // password is still to be given, 200 for access. The share page and the raw file both go
    // through it, so they follow the same rules. The share is copied out before the password test,
    // so it is filled for 401 as well as 200.
    const std::optional<Share> s = store->share(id);
    if (!s || !service.shareIsLive(*s, object)) return 404;
    *share = *s;
    if (s->passwordHash.isEmpty()) return 200;
    // The cookie's name contains the share id, so passes for several shares can stand side by side
    // in one browser.
    return sharePassValid(service.config().codeKey, *s, cookie(req, QStringLiteral("sp_") + id))
               ? 200
               : 401;
  };

  auto sharePage = [pages, &service, store, shareGate](const httplib::Request& req,
                                                       httplib::Response& res, const QString& id,
                                                       const QString& notice) {
    Share share;
    StoredObject object;
    const int gate = shareGate(req, id, &share, &object);
    if (gate == 404) {
      // The gate gives one 404 for every reason, so the records are read again to tell content
      // that was blocked from a link that ended. Blocked content answers 451, the status for
      // content unavailable for legal reasons, and the rest 404.
      const std::optional<Share> s = store->share(id);
      const std::optional<StoredObject> o = s ? store->object(s->objectId) : std::nullopt;
      const bool removed = o && !o->blockState.isEmpty();
      return pages->page(res, removed ? 451 : 404, QStringLiteral("Link not available"),
                         removed ? QStringLiteral("<p>This content was removed.</p>")
                                 : QStringLiteral("<p>This link has expired or was revoked.</p>"));
    }
    const QString csrf = pages->csrf(req, res);
    if (gate == 401)
      return pages->page(
          res, 401, QStringLiteral("Password required"),
          QStringLiteral("<p>The owner of this link protected it with a password.</p>") + notice +
              QStringLiteral("<form method=\"post\" action=\"/s/%1\">%2<p><label "
                             "for=\"password\">Password</label><input id=\"password\" "
                             "name=\"password\" type=\"password\" autocomplete=\"off\" "
                             "required autofocus> <button>Open</button></p></form>")
                  .arg(esc(id), pages->hidden("csrf", csrf)));
    // Counted only once the gate is open, so the password form does not count as a view. The raw
    // handler does not count, or the picture inside the page would add a second view.
    service.countView(id);
    const QString raw = QStringLiteral("/s/%1/raw").arg(esc(id));
    // Only images and MP4 videos get a preview. For other types, PDFs included, this stays empty
    // and the page offers just the download link.
    QString media;
    if (object.contentType.startsWith(QLatin1String("image/")))
      media = QStringLiteral("<p><img src=\"%1\" alt=\"\"></p>").arg(raw);
    else if (object.contentType == QLatin1String("video/mp4"))
      media = QStringLiteral("<p><video src=\"%1\" controls preload=\"metadata\"></video></p>")
                  .arg(raw);
    // An expiresAt of 0 stands for a share without an end. Other values are seconds since 1970
    // shown in UTC, so 86400 would read "1970-01-02 00:00".
    const QString expiry =
        share.expiresAt > 0
            ? QStringLiteral("Available until %1 UTC.")
                  .arg(QDateTime::fromSecsSinceEpoch(share.expiresAt, Qt::UTC)
                           .toString(QStringLiteral("yyyy-MM-dd HH:mm")))
            : QStringLiteral("This link does not expire.");
    pages->page(res, 200, object.name,
                media + QStringLiteral("<p><a href=\"%1?download=1\">Download</a> (%2)</p>"
                                       "<p class=\"hint\">%3 Views: %4</p>")
                            .arg(raw, esc(fileSize(object.size)), esc(expiry))
                            .arg(service.views(share)));
  };

  // The pattern must match the whole path, so /s/abc/raw does not land here but at its own handler
  // below. The narrow set of characters also lets the id go into cookie names, cookie paths and
  // Location headers without encoding.
  server.Get(R"(/s/([A-Za-z0-9_-]+))", [sharePage](const httplib::Request& req,
                                                   httplib::Response& res) {
    sharePage(req, res, QString::fromStdString(req.matches[1].str()), QString());
  });

  server.Post(R"(/s/([A-Za-z0-9_-]+))", [pages, &service, store, sharePage](
                                            const httplib::Request& req, httplib::Response& res) {
    const QString id = QString::fromStdString(req.matches[1].str());
    const std::optional<Share> s = store->share(id);
    // With an unknown share, one without a password or a token that does not match there is no
    // password to check. The share page then decides what to show, and no try is counted.
    if (!s || s->passwordHash.isEmpty() || !pages->csrfOk(req))
      return sharePage(req, res, id, QString());
    // The key names the share by a keyed hash: the limits' records hold no link.
    const QString key = QStringLiteral("sharepw:%1:%2")
                            .arg(keyedHash(service.config().codeKey, id.toUtf8()).left(32),
                                 service.clientAddress(req));
    // A try is counted before the slow check, so that tries side by side cannot pass the limit;
    // a right password takes its count back.
    if (!service.takeEvent(key, 900, kSharePasswordTries)) {
      res.set_header("Retry-After", "900");
      return pages->page(res, 429, QStringLiteral("Password required"),
                         QStringLiteral("<p>Too many wrong passwords. Try again in 15 "
                                        "minutes.</p>"));
    }
    bool matches = false;
    {
      // The slot lives only in this block, so it is held during the slow password check and not
      // while the answer is built. When none is free the password was not looked at, so the try
      // counted above is taken back before the 503.
      const PasswordSlot slot;
      if (!slot) {
        store->removeEvent(key);
        res.set_header("Retry-After", "5");
        return pages->page(res, 503, QStringLiteral("Password required"),
                           QStringLiteral("<p>The service is busy. Try again in a few "
                                          "seconds.</p>"));
      }
      matches = passwordMatches(s->passwordHash, form(req, "password"));
    }
    if (!matches)
      return sharePage(req, res, id, QStringLiteral("<p class=\"error\">Wrong password.</p>"));
    store->removeEvent(key);
    // The cookie's path is the share's own address, so the browser sends it to /s/<id> and
    // /s/<id>/raw but not to other shares. A pass given at second T is valid until T + 86400, both
    // in the browser and in the signed value.
    pages->setCookie(res, QStringLiteral("sp_") + id,
                     sharePass(service.config().codeKey, *s, Service::now() + kSharePassLifetime),
                     QStringLiteral("/s/") + id, kSharePassLifetime);
    // The redirect turns the post into a GET, so a reload neither sends the password again nor
    // counts another try.
    res.status = 303;
    res.set_header("Location", ("/s/" + id).toStdString());
  });

  // Goes through the gate on each request of its own. A copied raw address therefore still needs
  // the share's pass, and a revoked share stops serving its file at the next request.
  server.Get(R"(/s/([A-Za-z0-9_-]+)/raw)", [&service, shareGate](const httplib::Request& req,
                                                                 httplib::Response& res) {
    Share share;
    StoredObject object;
    // The server library cuts plain bodies to a requested range itself, so refusals carry no
    // body when a range was asked for.
    const bool ranged = req.has_header("Range");
    auto refuse = [&res, ranged](int status) {
      res.status = status;
      if (!ranged) res.set_content("Not available", "text/plain; charset=utf-8");
    };
    const int gate = shareGate(req, QString::fromStdString(req.matches[1].str()), &share, &object);
    if (gate != 200) return refuse(gate);
    const QString key = QStringLiteral("objects/%1").arg(object.id);
    // The record can exist while the store has no bytes for it; a negative size says so and is
    // answered like a missing share.
    const qint64 size = service.objects()->size(key);
    if (size < 0) return refuse(404);
    // Only pictures, videos and PDFs show in the browser; anything else is a download, and
    // nothing is sniffed into HTML.
    const bool shown = inlineType(object.contentType) && !req.has_param("download");
    // The name comes from the uploader and goes into a header. Percent-encoding leaves only ASCII
    // without quotes or line breaks, so "a b.png" is sent as "a%20b.png" and browsers decode it
    // again through the filename*=UTF-8'' form.
    const QByteArray encodedName = QUrl::toPercentEncoding(object.name);
    res.set_header("Content-Disposition",
                   (QByteArray(shown ? "inline" : "attachment") +
                    "; filename*=UTF-8''" + encodedName)
                       .toStdString());
    res.set_header("X-Content-Type-Options", "nosniff");
    // An SVG also counts as an image and can hold scripts. Opened directly it is a document of its
    // own, and this policy keeps its scripts from running on the site's origin.
    res.set_header("Content-Security-Policy", "default-src 'none'; sandbox");
    const std::string type =
        inlineType(object.contentType) ? object.contentType.toStdString() : "application/octet-stream";
    res.set_header("Accept-Ranges", "bytes");
    ObjectStore* objects = service.objects();
    // One range lets a player start a large video before the whole file is down. Several
    // ranges get the whole body, which a client must accept.
    if (req.ranges.size() == 1) {
      const std::optional<std::pair<qint64, qint64>> span =
          byteSpan(req.ranges.front().first, req.ranges.front().second, size);
      if (!span) {
        res.status = 416;
        res.set_header("Content-Range", "bytes */" + std::to_string(size));
        return;
      }
      const auto [from, to] = *span;
      res.status = 206;
      // Both ends are inclusive: bytes 1500 to 1999 of 2000 are sent as "bytes 1500-1999/2000" and
      // make 500 bytes.
      res.set_header("Content-Range", "bytes " + std::to_string(from) + "-" + std::to_string(to) +
                                          "/" + std::to_string(size));
      // Streamed in chunks so that the library does not apply the range a second time.
      res.set_chunked_content_provider(
          type, [objects, key, from, to](size_t offset, httplib::DataSink& sink) {
            // The offset counts the bytes already sent, starting from 0, so the range's start is
            // added to get the place in the file. Each call sends at most 1 MiB, and to - at + 1
            // keeps the last one from running past the range. Once at has passed the end, done()
            // closes the chunked body; without it the client would wait for more.
            const qint64 at = from + qint64(offset);
            if (at > to) {
              sink.done();
              return true;
            }
            // A false from the read or from the sink, for example after the client has gone, makes
            // httplib stop the transfer.
            return objects->read(key, at, std::min<qint64>(to - at + 1, 1 << 20),
                                 [&](const char* d, size_t l) { return sink.write(d, l); });
          });
      return;
    }
    // The size is known here, so the answer carries a Content-Length. httplib calls the provider
    // again with a new offset until all bytes are out, and the cap of 1 MiB keeps one read small:
    // a file of 2.5 MiB takes at least three calls.
    res.set_content_provider(
        size_t(size), type,
        [objects, key](size_t offset, size_t length, httplib::DataSink& sink) {
          return objects->read(key, qint64(offset), qint64(std::min<size_t>(length, 1 << 20)),
                               [&](const char* d, size_t l) { return sink.write(d, l); });
        });
  });

  // The account page.
  server.Get("/account/", [pages, store](const httplib::Request& req, httplib::Response& res) {
    const QString csrf = pages->csrf(req, res);
    const QString userId = pages->sessionUser(req);
    // A visitor without a session and a session whose user has been deleted both end up without a
    // user and see the sign-in form.
    const std::optional<User> user = userId.isEmpty() ? std::nullopt : store->user(userId);
    if (!user)
      return pages->page(res, 200, QStringLiteral("Your Dravik account"),
                         QStringLiteral("<p>Sign in with your e-mail address.</p>") +
                             pages->emailForm(QStringLiteral("/account/email"), csrf, QString()));
    QString rows;
    // At most 200 uploads are listed, which bounds the size of the page for an account with many
    // files.
    const QList<StoredObject> uploads = store->objects(user->id, 200);
    for (const StoredObject& o : uploads)
      rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                  .arg(esc(o.name), esc(fileSize(o.size)),
                       esc(o.blockState.isEmpty() ? QString() : QStringLiteral("removed")));
    // The picture is placed in the page as a data: address, which is why the page policy allows
    // data: for images. No separate avatar route with its own session check is needed.
    const QString avatar = user->avatar.isEmpty()
                               ? QString()
                               : QStringLiteral(
                                     "<img src=\"data:%1;base64,%2\" width=\"64\" height=\"64\" "
                                     "class=\"avatar\" alt=\"\">")
                                     .arg(QLatin1String(Service::avatarType(user->avatar)),
                                          QString::fromLatin1(user->avatar.toBase64()));
    // %2 stands in all three forms, since each post needs the token. The forms are filled by one
    // arg() call with several strings, so a percent sign with a digit in a user's name or in a
    // file name is not taken for a place to fill.
    pages->page(
        res, 200, QStringLiteral("Your Dravik account"),
        avatar +
            QStringLiteral(
                "<p>%1</p><form method=\"post\" action=\"/account/name\">%2<p><label "
                "for=\"name\">Name</label><input id=\"name\" name=\"name\" value=\"%3\" "
                "maxlength=\"60\"> <button>Save</button></p></form>"
                "<form method=\"post\" action=\"/account/avatar\" enctype=\"multipart/form-data\">"
                "%2<p><label for=\"avatar\">Avatar (PNG or JPEG, up to 2 MB)</label><input "
                "id=\"avatar\" type=\"file\" name=\"avatar\" accept=\"image/png,image/jpeg\"> "
                "<button>Upload</button></p></form>"
                "<h2>Uploads</h2>%4"
                "<form method=\"post\" action=\"/account/signout\">%2<p><button "
                "class=\"deny\">Sign out</button></p></form>")
                .arg(esc(user->email), pages->hidden("csrf", csrf), esc(user->name),
                     uploads.isEmpty()
                         ? QStringLiteral("<p class=\"hint\">No uploads yet.</p>")
                         : QStringLiteral("<table><tr><th>Name</th><th>Size</th><th></th></tr>"
                                          "%1</table>")
                               .arg(rows)));
  });

  server.Post("/account/email", [pages, &service](const httplib::Request& req,
                                                  httplib::Response& res) {
    if (!pages->csrfOk(req)) return pages->page(res, 403, QStringLiteral("Expired form"),
                                                QStringLiteral("<p><a href=\"/account/\">Start again</a></p>"));
    const QString email = Service::normalizeEmail(form(req, "email"));
    int retryAfter = 0;
    const QString error = Service::isValidEmail(email)
                              ? service.sendCode(email, service.clientAddress(req), &retryAfter)
                              : QStringLiteral("invalid_email");
    // The token check above has passed, so this returns the token the browser already has and both
    // forms below carry the same one.
    const QString csrf = pages->csrf(req, res);
    if (!error.isEmpty())
      return pages->page(res, 400, QStringLiteral("Your Dravik account"),
                         pages->errorLine(error, retryAfter) +
                             pages->emailForm(QStringLiteral("/account/email"), csrf, QString()));
    pages->page(res, 200, QStringLiteral("Your Dravik account"),
                pages->codeForm(QStringLiteral("/account/code"), csrf, email, QString(),
                                QStringLiteral("/account/"), QString()));
  });

  server.Post("/account/code", [pages, &service](const httplib::Request& req,
                                                 httplib::Response& res) {
    const QString email = Service::normalizeEmail(form(req, "email"));
    // A post whose token does not match never reaches checkCode(), so it cannot use up tries for
    // somebody's address. It is reported as a wrong code.
    const QString error =
        pages->csrfOk(req)
            ? service.checkCode(email, form(req, "code").trimmed(), service.clientAddress(req))
            : QStringLiteral("invalid_code");
    // The second token check separates the two cases that share this word. A code that was really
    // wrong may be typed again, while a token that did not match leads to the address form below,
    // which carries a current token.
    if (error == QLatin1String("invalid_code") && pages->csrfOk(req))
      return pages->page(
          res, 400, QStringLiteral("Your Dravik account"),
          pages->codeForm(QStringLiteral("/account/code"), pages->csrf(req, res), email, QString(),
                          QStringLiteral("/account/"), pages->errorLine(error, 0)));
    if (!error.isEmpty())
      return pages->page(res, 400, QStringLiteral("Your Dravik account"),
                         pages->errorLine(error, 0) +
                             pages->emailForm(QStringLiteral("/account/email"),
                                              pages->csrf(req, res), QString()));
    // Reached only when checkCode() gave no error, so the address is proven to belong to this
    // browser's user before a session is made.
    pages->startSession(res, service.userFor(email).id);
    res.status = 303;
    res.set_header("Location", "/account/");
  });

  server.Post("/account/name", [pages, store](const httplib::Request& req, httplib::Response& res) {
    const QString userId = pages->sessionUser(req);
    // The form's maxlength binds only the browser, so the limit of 60 is applied again here.
    // Longer names are cut, not refused.
    const QString name = form(req, "name").trimmed().left(60);
    // A post without a valid token, a session or a name that is more than spaces changes nothing,
    // and the redirect shows the account as it was.
    if (pages->csrfOk(req) && !userId.isEmpty() && !name.isEmpty()) store->setUserName(userId, name);
    res.status = 303;
    res.set_header("Location", "/account/");
  });

  // The form is multipart because it carries a file. httplib hands over all parts of such a form
  // as files, the text fields too, so they are read with get_file_value() and not with form().
  server.Post("/account/avatar", [pages, store](const httplib::Request& req,
                                                httplib::Response& res) {
    const QString userId = pages->sessionUser(req);
    const bool csrf = req.has_file("csrf") &&
                      sameBytes(cookie(req, QStringLiteral("csrf")).toLatin1(),
                                QByteArray::fromStdString(req.get_file_value("csrf").content));
    if (csrf && !userId.isEmpty() && req.has_file("avatar")) {
      const QByteArray bytes = QByteArray::fromStdString(req.get_file_value("avatar").content);
      // The type is judged by the first bytes, not by the file name or the type the browser
      // claims: 89 50 4E 47 for PNG and FF D8 FF for JPEG. Only the start is looked at, so a
      // damaged picture can still pass.
      const bool image = bytes.startsWith("\x89PNG") || bytes.startsWith("\xFF\xD8\xFF");
      // 2 << 20 is 2097152 bytes, the 2 MB named in the form, and exactly that size is still
      // accepted. A file that is too large or of another type is dropped without a message and the
      // old avatar stays.
      if (image && bytes.size() <= (2 << 20)) store->setUserAvatar(userId, bytes);
    }
    res.status = 303;
    res.set_header("Location", "/account/");
  });

  server.Post(
      "/account/signout", [pages, store](const httplib::Request& req, httplib::Response& res) {
        // Without the form's token nothing changes: clearing only the cookie would leave the
        // session alive while the page said it had ended.
        if (!pages->csrfOk(req))
          return pages->page(res, 403, QStringLiteral("Expired form"),
                             QStringLiteral("<p>You are still signed in. <a href=\"/account/\">Go "
                                            "back to your account</a> and sign out again.</p>"));
        // The stored session is removed first, so a copy of the cookie kept elsewhere stops
        // working too. The hash has to be made as in startSession(), or no record would match.
        store->deleteWebSession(tokenHash(cookie(req, QStringLiteral("sid")).toLatin1()));
        // The empty value with a Max-Age of 0 removes the cookie. The path must be the one it was
        // set with, because the browser would otherwise take it for a different cookie and keep
        // the old one.
        pages->setCookie(res, QStringLiteral("sid"), QString(), QStringLiteral("/"), 0);
        res.status = 303;
        res.set_header("Location", "/account/");
      });
}

}  // namespace dravik::server
