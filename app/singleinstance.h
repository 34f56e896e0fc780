#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace dravik {

// What a second start asks the running instance to do.
struct HandOverRequest {
  bool capture = false;
  bool history = false;
  bool settings = false;
  QStringList files;  // positional arguments as given

  // One line of compact JSON, keys in sorted order, ending in a line feed.
  QByteArray toLine() const;
  // Reads a request line; anything that is not a JSON object gives an empty request.
  static HandOverRequest fromLine(const QByteArray& line);
};

// One instance per user session. The first start takes a lock and later listens on a local
// socket; a second start that asks only for what the running instance can do (settings,
// history, capture, a language for itself) hands its request over and exits.
//
// The lock and the socket live in the user's runtime folder, or else in a folder of the user's
// own (mode 0700, checked) in the temporary folder; the socket is reachable only by this user,
// each connection's peer is checked to be this user before a byte is read, and a second start
// checks the same of the server before it sends one. With no such folder there is no single
// instance (the paths are empty).
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  enum class Outcome { HandedOver, HoldsLock, NoLock };

  explicit SingleInstance(QObject* parent = nullptr);
  ~SingleInstance() override;

  // Whether a start with these options (as QCommandLineParser::optionNames lists them) may be
  // handed over. DRAVIK_ALLOW_MULTI, set to anything, forbids it.
  static bool handOverAllowed(const QStringList& optionNames);

  static QString serverName();
  static QString lockFilePath();

  // The sending side; blocks for at most a few seconds before any event loop exists.
  Outcome start(bool allowed, const HandOverRequest& request);

  // The sending side before any application object exists, for a start whose arguments are
  // only --capture, --history, --settings, --lang and files: when a running instance holds the
  // lock and answers at once, the request goes to it without this process connecting to the
  // display. False in every other case, which then takes the ordinary way through start().
  static bool handOverEarly(int argc, char* argv[]);

  // The receiving side, once the program is ready to act on requests. Returns false (and logs)
  // when the server cannot listen.
  bool listen();
  bool isListening() const;

  // Longest request line accepted; longer input is dropped.
  static constexpr qint64 kMaxRequestBytes = 64 * 1024;

 Q_SIGNALS:
  // A request from another start of this user: every path it names, made absolute, in the
  // order given; whether each can be opened is for the opening to find out and say.
  void requestReceived(const QStringList& files, bool history, bool capture);

 private:
  void onNewConnection();
  void readRequest(QLocalSocket* socket);

  std::unique_ptr<QLockFile> m_lock;
  QLocalServer* m_server = nullptr;
};

}  // namespace dravik
