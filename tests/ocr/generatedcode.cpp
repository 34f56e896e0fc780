/*
 * Makes one-line samples of the text found on a programmer's screen, from statements and shell
 * prompts to build logs, URLs and settings, each from a seed. Small functions draw words, names
 * and numbers out of fixed lists, and larger ones set these into the patterns of one kind of line.
 * generatedCode() draws the kind, has drawRuns() make the styled runs, and repeats until fits()
 * accepts their joined text. The one shared state is the Draw passed by reference through these
 * calls, so the order of draws is part of the result. Adding, dropping or moving a draw changes
 * what existing seeds produce.
 */
#include "generatedsamples.h"

#include "generateddraw.h"

#include <initializer_list>

namespace dravik::ocrtest {

namespace {

using Draw = GeneratedDraw;

// Words whose letters are the look-alikes or stand beside them: "l" next to "i", "o", "1"
// and "0" in names, hosts and paths.
const QStringList& lookWords()
{
  // Built on the first call and kept until the program ends, so the reference returned below stays
  // valid between calls. The other word lists here work the same way.
  static const QStringList words{
      "log",     "logs",    "line",    "lines",   "list",    "level",   "label",   "load",
      "loader",  "local",   "lock",    "link",    "lint",    "lib",     "old",     "oil",
      "fill",    "bill",    "null",    "all",     "poll",    "pool",    "loop",    "tool",
      "col",     "cell",    "file",    "files",   "idle",    "id",      "io",      "info",
      "init",    "limit",   "slot",    "blob",    "bool",    "total",   "util",    "till",
      "toll",    "roll",    "scroll",  "follow",  "hello",   "yellow",  "billing", "filter",
      "online",  "offline", "illegal", "million", "igloo",   "lily",    "lilo",    "lull",
      "iota",    "ion",     "olio",    "solo",    "polo",    "violin",  "pixel",   "model",
      "channel", "panel",   "mobile",  "global",  "volume",  "value",   "valid",   "field",
      "child",   "build",   "layout",  "flow",    "slow",    "fold",    "hold",    "inline",
      "outline", "lo",      "ok",      "lookup",  "oblique", "holiday", "lol",     "silo",
      "oolong",  "ilk",     "fillet",  "pillow",  "ideal",   "liminal", "lolly",   "toil",
  };
  return words;
}

// word() turns to this list less often than to lookWords(), so that ordinary names stand between
// the hard ones.
const QStringList& plainWords()
{
  static const QStringList words{
      "user",   "order",  "item",   "count", "name",   "data",   "path",    "size",
      "page",   "result", "index",  "cache", "client", "server", "request", "config",
      "token",  "buffer", "queue",  "event", "state",  "error",  "time",    "key",
      "map",    "next",   "start",  "end",   "parse",  "read",   "write",   "send",
      "get",    "set",    "update", "check", "sum",    "max",    "min",     "width",
      "height", "text",   "type",   "node",  "tree",   "row",    "range",   "step",
      "task",   "job",    "run",    "port",  "mode",   "flag",   "hash",    "seed",
      "frame",  "image",  "color",  "price", "amount", "stream", "retry",   "batch",
  };
  return words;
}

// The first word of a camelCase name.
const QStringList& prefixes()
{
  // Lower case, since a prefix opens the name. camel() puts at least one more part after it, so
  // "is" or "to" does not stand there alone.
  static const QStringList words{"is",    "has",  "get",  "set",   "on",  "load", "fill",   "to",
                                 "old",   "new",  "last", "first", "all", "can",  "should", "do",
                                 "parse", "init", "use",  "with",  "lo",  "io"};
  return words;
}

// camel() appends these as they stand, without capital(), which keeps runs of capitals and the
// mixed case of "L10n": "get" and "URL" give "getURL".
const QStringList& acronyms()
{
  static const QStringList words{"IO", "ID",  "OK",  "UI", "URL",  "HTTP",
                                 "OS", "XML", "API", "IP", "L10n", "I18n"};
  return words;
}

// The parts of constant(), joined there by underscores. The single letters "O" and "I" may be in
// this list because constant() lengthens a result of one character.
const QStringList& upperWords()
{
  static const QStringList words{"IO",   "OLD",   "LIMIT", "LOG",  "LEVEL",   "MAX",     "MIN",
                                 "IDLE", "POOL",  "FILL",  "NULL", "ALL",     "LOCAL",   "COL",
                                 "ROW",  "BLOCK", "FLAG",  "BUF",  "SIZE",    "TIMEOUT", "RETRY",
                                 "OK",   "ID",    "COUNT", "LINE", "FILE",    "O",       "I",
                                 "ON",   "OFF",   "LOW",   "HIGH", "DEFAULT", "MODE",    "LOOP"};
  return words;
}

// Many of these set a capital "I" beside an "l", an "L" or an "O", as in "Illegal", "IList" and
// "IOrder", where its shape is easily taken for another letter.
const QStringList& typeNames()
{
  static const QStringList words{
      "List",     "Long",   "Integer", "Optional", "IList",    "ILogger", "OrderLine",
      "LogLevel", "Object", "IOError", "Illegal",  "FileInfo", "Color",   "Point",
      "Item",     "Ok",     "Label",   "Idle",     "Pool",     "Vec",     "HashMap",
      "Option",   "Result", "IOrder",  "ILoader",  "Line",     "Cell",    "Io"};
  return words;
}

const QStringList& users()
{
  static const QStringList words{"lola", "olli",  "lili",   "ilya", "leo",    "ole",  "lisa",
                                 "io",   "lin",   "root",   "dev",  "oliver", "isla", "bill",
                                 "milo", "lena",  "deploy", "ci",   "admin",  "liam", "ola",
                                 "nils", "lilly", "igor",   "ollie"};
  return words;
}

// host() puts a number straight after the base, so the entry "l" becomes a name such as "l1" or
// "l01".
const QStringList& hostBases()
{
  static const QStringList words{"db",  "web",  "app",   "lb",   "node",  "mail",  "log",
                                 "io",  "cell", "lil",   "ola",  "pool",  "build", "ci",
                                 "dev", "prod", "cache", "vol",  "oslo",  "lille", "lon",
                                 "nl",  "il",   "edge",  "blob", "relay", "solo",  "l"};
  return words;
}

// Bare names without a slash, because the callers put the separators in. Some differ in case
// alone, such as "old" and "Old" or "io" and "IO", so a reading that loses the case gives another
// valid name.
const QStringList& dirs()
{
  static const QStringList words{
      "lib",    "log",   "logs", "local", "opt",     "var",     "etc",       "usr",  "src",
      "tools",  "build", "old",  "io",    "include", "bin",     "tmp",       "home", "cells",
      "deploy", "l10n",  "i18n", "pool",  "blob",    "Library", "Documents", "Old",  "IO",
      "Logs",   "lib64", "v1",   "util",  "models",  "public",  "static",    "dist", "app01"};
  return words;
}

// Each entry brings its own leading dot, so callers append it directly to a base name or to the
// "*" of a find pattern. An entry without the dot would run into the name.
const QStringList& extensions()
{
  static const QStringList words{".log",  ".c",    ".cpp",  ".h",   ".py",   ".js",  ".ts",
                                 ".json", ".yml",  ".so.1", ".txt", ".o",    ".1",   ".log.1",
                                 ".ini",  ".toml", ".lock", ".xml", ".html", ".sql", ".rs",
                                 ".go",   ".java", ".md",   ".cfg", ".pl",   ".lua", ".gz"};
  return words;
}

// The parts in order: a braced list is evaluated left to right, where the operands of "+" are
// not, so that each draw takes its turn in the stream on every compiler.
QString cat(std::initializer_list<QString> parts)
{
  // The draws are already done when this body runs, as the list was filled by the caller. An empty
  // part adds nothing, which lets callers pass "" for a piece they leave out.
  QString s;
  for (const QString& part : parts) s += part;
  return s;
}

// Formats a value the caller already has and draws nothing. The overload that takes a Draw makes
// up a number instead, so number(7) is "7" while number(d) moves the stream on.
QString number(int n)
{
  return QString::number(n);
}

// Pads with a zero to a width of two: 7 gives "07" and 14 gives "14". A longer number is not cut,
// so callers keep their values below 100.
QString twoDigits(int n)
{
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Raises the first letter and leaves the rest alone, so "io" becomes "Io", not "IO". For a phrase
// from words() this makes a sentence start.
QString capital(const QString& w)
{
  return w.isEmpty() ? w : w.left(1).toUpper() + w.mid(1);
}

// The source of most lower-case text here. Two draws are used for a word: the choice of list, then
// the entry.
QString word(Draw& d)
{
  return d.chance(60) ? d.pick(lookWords()) : d.pick(plainWords());
}

// Joins with one space and leaves none at the ends. That matters because fits() turns away a line
// with two spaces in a row or a space at either end.
QString words(Draw& d, int lo, int hi)
{
  QStringList out;
  for (int k = d.between(lo, hi); k > 0; --k) out << word(d);
  return out.join(QLatin1Char(' '));
}

// Strings rather than integers, so that leading zeros survive: "01" and "001" stay distinct from
// "1".
QString digits(Draw& d)
{
  return d.pick({"1", "0", "01", "10", "11", "2", "00", "100", "3", "101", "12", "001"});
}

// Puts together a camelCase name from a first part and up to two more, sometimes ending in digits.
// The prefix "is", the word "log" and the acronym "IO" give "isLogIO".
QString camel(Draw& d)
{
  const bool prefixed = d.chance(35);
  QString s = prefixed ? d.pick(prefixes()) : word(d);
  // After a prefix the count starts at 1, since "is" or "get" needs something to follow. A plain
  // word may stand alone, so there it starts at 0.
  for (int k = d.between(prefixed ? 1 : 0, 2); k > 0; --k)
    s += d.chance(12) ? d.pick(acronyms()) : capital(word(d));
  if (d.chance(20)) s += digits(d);
  return s;
}

// With one part there is no underscore to see, and the ending may follow directly: "log" and "1"
// give "log1", where the digit stands right after the letters.
QString snake(Draw& d)
{
  QStringList parts;
  for (int k = d.between(1, 3); k > 0; --k) parts << word(d);
  QString s = parts.join(QLatin1Char('_'));
  if (d.chance(15)) s += d.pick({"_1", "1", "01", "_0", "0", "_10"});
  return s;
}

QString constant(Draw& d)
{
  QStringList parts;
  for (int k = d.between(1, 3); k > 0; --k) parts << d.pick(upperWords());
  QString s = parts.join(QLatin1Char('_'));
  // A constant of one letter, "O" or "I", is given an ending whatever the odds, so "O" may become
  // "O0" or "O_1". The test of the length comes first, so in that case no chance is drawn.
  if (s.size() < 2 || d.chance(10)) s += d.pick({"_1", "1", "_0", "0", "_10", "01"});
  return s;
}

QString typeName(Draw& d)
{
  // The two capitalised words go through cat() because each is a draw. With "+" between them,
  // compilers could draw them in different orders and the same seed would give different names.
  return d.chance(60) ? d.pick(typeNames()) : cat({capital(word(d)), capital(word(d))});
}

// A variable as code names it: mostly camelCase or snake_case, sometimes a short one.
QString name(Draw& d)
{
  // One draw is split by rising bounds: below 55 is camelCase, 55 to 81 snake_case, and the
  // remaining 18 values take a short name from the list, where "l", "I", "l1" and "O" have little
  // around them to tell them apart.
  const int r = d.below(100);
  if (r < 55) return camel(d);
  if (r < 82) return snake(d);
  return d.pick({"n",  "i", "j",  "k",  "lo", "hi", "id", "io", "ok", "l1", "o1", "x0",
                 "v1", "l", "il", "li", "ol", "lp", "I",  "O",  "n1", "n0", "it", "idx"});
}

// Draws a number as text: either a fixed literal, among them hex, octal, binary, units and
// separators, or a run of digits rich in 0 and 1. The result may hold letters or a sign, so it
// cannot be relied on to parse as an integer.
QString number(Draw& d)
{
  if (d.chance(55))
    return d.pick({"0",     "1",     "10",  "100",  "1000", "11",    "101",  "110",   "01",
                   "001",   "1024",  "2",   "3",    "5",    "7",     "8",    "42",    "12",
                   "20",    "50",    "255", "404",  "500",  "8080",  "0x10", "0x1F",  "0xFF",
                   "0o10",  "0b101", "1.0", "0.1",  "0.5",  "1e-10", "10L",  "100ms", "1s",
                   "1_000", "0.01",  "-1",  "1.10", "10.0", "0x0",   "1001", "10000", "111"});
  // The first digit is never 0, and is 1 about half the time. Leading zeros come from the fixed
  // list above instead.
  QString s = number(d.chance(50) ? 1 : d.between(2, 9));
  for (int k = d.between(0, 3); k > 0; --k) {
    const int r = d.below(100);
    // Of 100 values, 45 add a "0", 30 add a "1" and 25 add any digit. A first digit 1 followed by
    // draws of 10 and 60 gives "101".
    s += r < 45 ? QStringLiteral("0") : r < 75 ? QStringLiteral("1") : number(d.below(10));
  }
  return s;
}

QString versionPart(Draw& d)
{
  // "0" and "1" are entered three times each, so together they fill 6 of the 19 places and come up
  // more often than the other parts.
  return d.pick({"0", "1", "10", "11", "2", "3", "4", "5", "12", "20", "101", "0", "1", "1", "0",
                 "7", "9", "14", "31"});
}

QString version(Draw& d)
{
  QString s = cat({versionPart(d), ".", versionPart(d)});
  // The third and fourth parts are decided separately, so a version has two to four parts: "1" and
  // "10" make "1.10", and one more part "0" makes "1.10.0". There is a single draw in each "+"
  // here, so its order cannot vary.
  if (d.chance(80)) s += QLatin1Char('.') + versionPart(d);
  if (d.chance(8)) s += QLatin1Char('.') + versionPart(d);
  return s;
}

// Without a domain the result is a bare name such as "db-lil01", for callers that add their own
// ending, like url(), or that show a short name, like the prompt. With one, a suffix such as
// ".lan" follows.
QString host(Draw& d, bool domain)
{
  QString s = d.pick(hostBases());
  if (d.chance(20)) s += QLatin1Char('-') + d.pick(hostBases());
  s += d.pick({"01", "1", "10", "11", "001", "02", "0", "101", "21", "100", "12", "2", "07"});
  if (domain)
    s += d.pick({".internal", ".local", ".example.org", ".lan", ".io", ".corp.example.com",
                 ".lo.example.net", ".oslo.example.io", ".il", ".ly"});
  return s;
}

// Stays within the private ranges 10.x, 192.168.x and 172.16 to 172.31, plus the loopback address.
// The last number is drawn between 1 and 254, which keeps off the network and broadcast addresses
// of a /24.
QString ip(Draw& d)
{
  switch (d.below(4)) {
    case 0:
      return cat({"10.", d.pick({"0", "1", "10", "100", "11"}), ".",
                  d.pick({"0", "1", "10", "101", "11", "2"}), ".", number(d.between(1, 254))});
    case 1:
      return cat({"192.168.", d.pick({"0", "1", "10", "100"}), ".", number(d.between(1, 254))});
    case 2:
      return cat({"172.", number(d.between(16, 31)), ".", number(d.below(256)), ".",
                  number(d.between(1, 254))});
    default:
      return QStringLiteral("127.0.0.1");
  }
}

// Picked from a list, not drawn from a range, so a port is a familiar one such as 5432 or a run of
// like digits such as 11211.
QString port(Draw& d)
{
  return d.pick({"22", "80", "443", "8080", "8000", "3000", "5000", "5432", "6379", "1080", "2201",
                 "10001", "9100", "11211", "27017", "8001", "5001", "1010", "110"});
}

QString user(Draw& d)
{
  return d.pick(users());
}

// Spelled out here instead of asked from the locale, so the same seed gives the same text on a
// machine set to another language.
QString month(Draw& d)
{
  return d.pick(
      {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
}

QString status(Draw& d)
{
  return d.pick({"200", "201", "204", "301", "400", "401", "404", "410", "500", "101"});
}

QString dir(Draw& d)
{
  // The second chance is drawn just when the first fails, so it splits what is left: a listed
  // directory in most cases, otherwise a word or a snake_case name in about equal parts.
  return d.chance(65) ? d.pick(dirs()) : d.chance(50) ? word(d) : snake(d);
}

QString file(Draw& d)
{
  // The base is a statement of its own so that its draws come before the one for the extension.
  // Written into the "+" below, the two could be drawn in either order.
  const QString base = d.chance(50) ? snake(d) : d.chance(50) ? word(d) : camel(d);
  return base + d.pick(extensions());
}

QString dirPath(Draw& d)
{
  QStringList parts;
  // Drawn before the form is chosen, even for the form that returns a fixed path and uses none of
  // them. Moving this into the cases would shift the later draws of the stream. At least one part
  // is needed for parts.first() below.
  for (int k = d.between(1, 3); k > 0; --k) parts << dir(d);
  switch (d.below(4)) {
    case 0:
      return QStringLiteral("~/") + parts.join(QLatin1Char('/'));
    case 1:
      return QStringLiteral("/") + parts.join(QLatin1Char('/'));
    case 2:
      return d.pick({"~", "/", "/var/log", "/etc", "/opt/local", "~/lib"});
    default:
      return QStringLiteral("~/") + parts.first();
  }
}

// Draws a path that ends in a file, in one of six forms: under a drawn directory, a system
// library, a log, a relative path, one under home, or one from the root. For a path that ends in a
// directory, callers use dirPath().
QString path(Draw& d)
{
  switch (d.below(6)) {
    case 0:
      return cat({dirPath(d), "/", file(d)});
    case 1:
      return cat({"/usr/lib/x86_64-linux-gnu/lib", word(d), ".so.", versionPart(d)});
    case 2:
      // Here the ending ".1" marks a rotated log, which puts a digit after the final "g":
      // "/var/log/pool/lill" would become "/var/log/pool/log.log.1" once the word drawn is "log".
      return cat({"/var/log/", word(d), "/", word(d), ".log", d.chance(40) ? ".1" : ""});
    case 3:
      return cat({d.pick({"./", "../", "", "../../"}), dir(d), "/", file(d)});
    case 4:
      return cat({"~/", dir(d), "/", file(d)});
    default:
      return cat({"/", dir(d), "/", dir(d), "/", file(d)});
  }
}

QString urlSegment(Draw& d)
{
  switch (d.below(5)) {
    case 0:
      return d.pick({"v1", "v10", "api", "items", "lists", "logs", "01", "users", "v2", "i18n",
                     "l10n", "oauth2", "files", "blob", "lookup"});
    case 1:
      return number(d);
    case 2:
      return word(d);
    case 3:
      return camel(d);
    default:
      // Placeholders as route and template code writes them. The "${id}" form also suits the
      // statement that sets a URL between backticks.
      return d.pick({"${id}", "${itemId}", "{id}", ":id"});
  }
}

QString gitUrl(Draw& d)
{
  return cat({"git@", host(d, true), ":", user(d), "/", word(d), ".git"});
}

// Builds scheme, host, one to three path segments and at times a query. A second parameter is
// tried just when there is a first, so "&" cannot appear without "?".
QString url(Draw& d)
{
  QString s = d.pick({"https://", "http://", "https://", "http://localhost:", "https://www."});
  if (s.endsWith(QLatin1Char(':')))
    s += port(d);
  else
    s += cat({host(d, false), d.pick({".example.org", ".io", ".com", ".net", ".co.uk", ".dev"}),
              d.chance(15) ? QLatin1Char(':') + port(d) : QString()});
  for (int k = d.between(1, 3); k > 0; --k) s += QLatin1Char('/') + urlSegment(d);
  if (d.chance(40)) {
    s += cat({"?", d.pick({"limit", "page", "offset", "id", "lang", "q", "all", "log"}), "=",
              number(d)});
    if (d.chance(40)) s += cat({"&", snake(d), "=", number(d)});
  }
  return s;
}

// Adds double quotes, single quotes or backticks, falling in that order of frequency. Nothing is
// escaped: the strings passed in are built from the lists here, which hold no quote marks. A
// caller with other text would have to see to that.
QString quoted(Draw& d, const QString& s)
{
  const int r = d.below(100);
  if (r < 55) return QLatin1Char('"') + s + QLatin1Char('"');
  if (r < 88) return QLatin1Char('\'') + s + QLatin1Char('\'');
  return QLatin1Char('`') + s + QLatin1Char('`');
}

QString literal(Draw& d)
{
  switch (d.below(4)) {
    case 0:
      return quoted(d, word(d));
    case 1:
      return quoted(d, capital(words(d, 1, 3)));
    case 2:
      return quoted(d, constant(d));
    default:
      return quoted(d, path(d));
  }
}

// Gives a name, a number or a literal, but no call. This is what keeps call() from coming back to
// itself, so calls do not nest and their length stays bounded.
QString argument(Draw& d)
{
  const int r = d.below(100);
  return r < 50 ? name(d) : r < 80 ? number(d) : literal(d);
}

QString call(Draw& d)
{
  // Finished before the arguments are drawn, so the callee comes first in the stream. The "+"
  // chain at the end joins ready strings and draws nothing.
  const QString callee = d.chance(50) ? cat({name(d), ".", camel(d)}) : camel(d);
  QStringList args;
  for (int k = d.between(0, 2); k > 0; --k) args << argument(d);
  return callee + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Draws a test for an "if", a "while" or a ternary. It may use call() but not expression(), while
// expression() may use both, so the three cannot form an endless loop.
QString condition(Draw& d)
{
  switch (d.below(10)) {
    case 0:
      return cat({name(d), " > ", number(d)});
    case 1:
      return cat({name(d), " == ", number(d)});
    case 2:
      return cat({"!", name(d)});
    case 3:
      return cat({name(d), " && !", name(d)});
    case 4:
      return cat({name(d), " || ", name(d)});
    case 5:
      return cat({name(d), " != null"});
    case 6:
      return cat({name(d), " <= ", name(d), " - 1"});
    case 7:
      return cat({"(", name(d), " & ", constant(d), ") != 0"});
    case 8:
      return cat({name(d), " === ", quoted(d, word(d))});
    default:
      return cat({"!", name(d), " || ", call(d)});
  }
}

QString expression(Draw& d)
{
  switch (d.below(12)) {
    case 0:
      return cat({name(d), " - 1"});
    case 1:
      return cat({name(d), " + 1"});
    case 2:
      return QStringLiteral("n - 1");
    case 3:
      return number(d);
    case 4:
      return cat({name(d), ".length - 1"});
    case 5:
      return cat({name(d), " * ", number(d)});
    case 6:
      return cat({name(d), "[", number(d), "]"});
    case 7:
      return call(d);
    case 8:
      return literal(d);
    case 9:
      return cat({name(d), " ?? ", number(d)});
    case 10:
      return cat({condition(d), " ? ", number(d), " : ", number(d)});
    default:
      return cat({name(d), " | ", constant(d)});
  }
}

// Draws one line of source in the style of one of several languages, C++, Python, Rust, Go and
// Java among them. The names are not declared anywhere; the line has to look like code, not
// compile.
QString statement(Draw& d)
{
  // The bound must match the cases: 0 to 24 are numbered and "default" takes 25. A new case needs
  // a higher bound too, or it takes over the value that now goes to "default". The other switches
  // on d.below() follow the same rule.
  switch (d.below(26)) {
    case 0:
      return cat({d.pick({"const", "let", "var", "int", "auto", "long", "bool", "final int", "val",
                          "size_t", "uint32_t", "double", "static int", "char*"}),
                  " ", name(d), " = ", expression(d), ";"});
    case 1:
      return cat({"if (", condition(d), ") return ", expression(d), ";"});
    case 2:
      return cat({"if (", condition(d), ") {"});
    case 3:
      return cat({"} else if (", condition(d), ") {"});
    case 4:
      return cat({"for (int i = 0; i < ", name(d), " - 1; ++i) ", call(d), ";"});
    case 5:
      return cat({"while (", condition(d), ") ", call(d), ";"});
    case 6:
      return cat({"def ", snake(d), "(", snake(d), ", ", snake(d), "=", number(d), "):"});
    case 7:
      return call(d) + QLatin1Char(';');
    case 8:
      return cat({"#define ", constant(d), " ", number(d)});
    case 9:
      return cat({"return ", name(d), "[", number(d), "] + ", name(d), " - ", number(d), ";"});
    case 10:
      return cat({d.pick({"log.info", "logger.warn", "console.log", "Log.d", "self.log.debug",
                          "System.out.println"}),
                  "(", quoted(d, capital(words(d, 1, 3))), ", ", name(d), ");"});
    case 11:
      return cat({"assert ", snake(d), " == ", number(d), ", ", quoted(d, snake(d))});
    case 12:
      return cat({typeName(d), "<", typeName(d), "> ", name(d), " = new ", typeName(d), "<>();"});
    case 13:
      return cat({name(d), " |= ", constant(d), " | ", constant(d), ";"});
    case 14:
      return cat({"const ", name(d), " = ", condition(d), " || ", name(d), ";"});
    case 15:
      return cat({snake(d), " = ", snake(d), ".get(", quoted(d, snake(d)), ", ", number(d), ")"});
    case 16:
      return cat({"import { ", camel(d), " } from '", d.pick({"./", "../", "@/"}), dir(d), "/",
                  word(d), "';"});
    case 17:
      return d.chance(50) ? cat({"#include \"", word(d), ".h\""})
                          : cat({"#include <", dir(d), "/", snake(d), ".h>"});
    case 18:
      return cat({"case ", constant(d), ": return ", number(d), ";"});
    case 19:
      return cat({"let url = `", url(d), "`;"});
    case 20:
      return cat({"// TODO(", user(d), "): ", words(d, 2, 6)});
    case 21:
      return QStringLiteral("# ") + capital(words(d, 2, 7));
    case 22:
      return cat({"fn ", snake(d), "(", snake(d), ": ",
                  d.pick({"u32", "i64", "&str", "usize", "bool", "u8", "f64"}), ") -> ",
                  d.pick({"Option<u32>", "Result<()>", "bool", "i32", "io::Result<()>"}), " {"});
    case 23:
      return cat({"func (", d.pick({"l", "o", "s", "lb", "io"}), " *", typeName(d), ") ",
                  capital(camel(d)), "(n int) error {"});
    case 24:
      return cat({"public ", typeName(d), " ", camel(d), "(int ", name(d), ") { return ",
                  expression(d), "; }"});
    default:
      return cat({name(d), " = [", number(d), ", ", number(d), ", ", number(d), "]"});
  }
}

// Either a listed package name or one made up from one or two words, with digits at times: "log",
// "pool" and "1" give "log-pool1".
QString package(Draw& d)
{
  if (d.chance(40))
    return d.pick({"log4j", "lodash", "pillow", "libl10n", "oslo.log", "lxml", "ollama-io",
                   "pool2", "libio1", "idna", "iso8601", "lz4", "zlib1g", "libglib2.0-0",
                   "python3-lib2to3", "l10n-utils"});
  QString s = word(d);
  if (d.chance(35)) s += QLatin1Char('-') + word(d);
  if (d.chance(15)) s += digits(d);
  return s;
}

// Draws a command complete in itself, some with a pipe or a "||" of their own. command() looks for
// that "|" before it adds anything.
QString commandAlone(Draw& d)
{
  switch (d.below(26)) {
    case 0:
      return cat({"grep -l ", quoted(d, constant(d)), " ", path(d), " | wc -l"});
    case 1:
      return cat({"grep -rn ", quoted(d, name(d)), " ", dir(d), "/"});
    case 2:
      return cat({"tail -n ", number(d), " ", path(d)});
    case 3:
      // The chance that picks a short or a full host name is drawn before host() starts its own
      // draws, since an argument is evaluated before the call.
      return cat({"ssh ", user(d), "@", host(d, d.chance(50)), " -p ", port(d)});
    case 4:
      return QStringLiteral("ping -c 1 ") + host(d, d.chance(50));
    case 5:
      return cat({"curl -s ", url(d), " | jq .", camel(d)});
    case 6:
      return cat({"pip install ", package(d), "==", version(d)});
    case 7:
      return cat({"cd ", dirPath(d), " && make -j", digits(d)});
    case 8:
      return QStringLiteral("ls -l ") + dirPath(d);
    case 9:
      return QStringLiteral("git log --oneline -n ") + number(d);
    case 10:
      return cat({"kubectl logs pod/", host(d, false), " --tail=", number(d)});
    case 11:
      return cat(
          {"chmod ", d.pick({"0644", "0755", "0600", "0711", "1777", "0400"}), " ", path(d)});
    case 12:
      return cat({"docker run -p ", port(d), ":", port(d), " ", package(d), ":", version(d)});
    case 13:
      return cat({"cat ", path(d), " | sort | uniq -c"});
    case 14:
      return cat({"export ", constant(d), "=", number(d)});
    case 15:
      return cat({"echo \"$", constant(d), "\""});
    case 16:
      return cat({"find ", dir(d), " -name '*", d.pick(extensions()), "' | xargs rm"});
    case 17:
      return cat({"tar -xzf ", package(d), "-", version(d), ".tar.gz"});
    case 18:
      return QStringLiteral("git checkout -b ") + snake(d);
    case 19:
      return cat({"[ -f ", path(d), " ] || exit 1"});
    case 20:
      return cat({"make ", word(d), " || true"});
    case 21:
      return cat({"sudo systemctl restart ", word(d), digits(d)});
    case 22:
      return cat({"scp ", file(d), " ", user(d), "@", host(d, false), ":", dirPath(d)});
    case 23:
      return cat({"npm install ", package(d), "@", version(d)});
    case 24:
      return cat({"python3 -m ", snake(d), " --limit ", number(d)});
    default:
      return cat({word(d), ".sh 2>&1 | tee ", path(d)});
  }
}

// A command, its output often piped on or its failure handled.
QString command(Draw& d)
{
  const QString alone = commandAlone(d);
  // A command that already holds "|", which also covers "||", is left as it is, so lines do not
  // gather a second tail. No chance is drawn for it, because the test of the text comes first.
  if (alone.contains(QLatin1Char('|')) || !d.chance(25)) return alone;
  switch (d.below(7)) {
    case 0:
      return cat({alone, " | grep -v ", quoted(d, word(d))});
    case 1:
      return cat({alone, " | head -n ", number(d)});
    case 2:
      return alone + QStringLiteral(" | tail -1");
    case 3:
      return alone + QStringLiteral(" | less");
    case 4:
      return alone + QStringLiteral(" | wc -l");
    case 5:
      return alone + QStringLiteral(" || exit 1");
    default:
      return alone + QStringLiteral(" | sort -n");
  }
}

// The day stops at 28, so the date exists in any month and no table of month lengths is needed.
QString date(Draw& d)
{
  return cat({number(d.between(2019, 2026)), "-", twoDigits(d.between(1, 12)), "-",
              twoDigits(d.between(1, 28))});
}

QString clock(Draw& d)
{
  QString s =
      cat({twoDigits(d.below(24)), ":", twoDigits(d.below(60)), ":", twoDigits(d.below(60))});
  // Milliseconds are padded to three places, so 7 gives ".007" and not ".7", which would be
  // another time.
  if (d.chance(40)) s += QStringLiteral(".%1").arg(d.below(1000), 3, 10, QLatin1Char('0'));
  return s;
}

QString buildLog(Draw& d)
{
  switch (d.below(20)) {
    case 0:
      // The percentage is padded to width 3 with spaces, so 42 gives "[ 42%]". Starting at 10
      // keeps that to one space: 5 would give "[  5%]", and fits() refuses two spaces in a row.
      return cat({QStringLiteral("[%1%] Building CXX object ").arg(d.between(10, 100), 3), dir(d),
                  "/CMakeFiles/", snake(d), ".dir/", snake(d), ".cpp.o"});
    case 1: {
      // The total is drawn first and kept, because it bounds the step and is shown after it: with
      // 120 the line may begin "[57/120]", but not with a step above 120.
      const int n = d.between(2, 300);
      return cat({"[", number(d.between(1, n)), "/", number(n), "] Linking CXX shared library lib",
                  word(d), ".so"});
    }
    case 2:
      return cat({date(d), " ", clock(d), " ",
                  d.pick({"INFO", "WARN", "ERROR", "DEBUG", "TRACE", "FATAL"}), " [",
                  d.pick({"main", "pool-1-thread-10", "io-01", "worker-11", "http-nio-8080-exec-1",
                          "Timer-0", "lo-1"}),
                  "] ", words(d, 2, 5)});
    case 3:
      return cat({file(d), ":", number(d.between(1, 999)), ":", number(d.between(1, 80)),
                  ": error: '", name(d), "' undeclared"});
    case 4:
      return cat({snake(d), ".cpp:", number(d.between(1, 1200)), ":", number(d.between(1, 40)),
                  ": warning: unused variable '", name(d), "' [-Wunused-variable]"});
    case 5:
      return cat({"FAILED: ", dir(d), "/CMakeFiles/", word(d), ".dir/", snake(d), ".cpp.o"});
    case 6:
      return cat({d.pick({"ok ", "not ok "}), number(d.between(1, 120)), " - ", words(d, 2, 5)});
    case 7:
      // The ranges do not overlap, so the step is below the total without having to keep either
      // one.
      return cat({"Step ", number(d.between(1, 9)), "/", number(d.between(10, 19)), " : RUN ",
                  command(d)});
    case 8:
      return cat({"PASS ", dir(d), "/", camel(d), ".test.js (", number(d), " ms)"});
    case 9:
      return cat({"Collecting ", package(d), "==", version(d)});
    case 10:
      return cat({d.pick({"GET", "POST", "PUT", "DELETE"}), " /", urlSegment(d), "/",
                  urlSegment(d), " ", status(d), " ", number(d), "ms"});
    case 11:
      // The century is fixed text and the rest drawn, so "/20" and 24 read as the year 2024.
      return cat({ip(d), " - - [", twoDigits(d.between(1, 28)), "/", month(d), "/20",
                  twoDigits(d.between(19, 26)), ":", twoDigits(d.below(24)), ":",
                  twoDigits(d.below(60)), " +0000] \"GET /", urlSegment(d), " HTTP/1.1\" ",
                  status(d)});
    case 12:
      return cat({"Exception in thread \"main\" java.lang.",
                  d.pick({"IllegalStateException", "IllegalArgumentException",
                          "NullPointerException", "IndexOutOfBoundsException"}),
                  ": ", words(d, 1, 3)});
    case 13: {
      // Kept because a stack frame names the class twice, before the method and as the file. Two
      // draws would seldom agree.
      const QString type = typeName(d);
      return cat(
          {"at io.", word(d), ".", type, ".", camel(d), "(", type, ".java:", number(d), ")"});
    }
    case 14:
      return cat(
          {"File \"", dirPath(d), "/", snake(d), ".py\", line ", number(d), ", in ", snake(d)});
    case 15:
      return cat({d.pick({"ValueError", "KeyError", "OSError", "IOError", "FileNotFoundError"}),
                  ": ", quoted(d, snake(d))});
    case 16:
      return cat({"make[", number(d.between(1, 3)), "]: *** [", snake(d), ".o] Error 1"});
    case 17:
      return cat(
          {"-- Found ", capital(word(d)), ": ", path(d), " (found version \"", version(d), "\")"});
    case 18:
      return cat({"error[E0", number(d.between(100, 799)), "]: cannot find value `", snake(d),
                  "` in this scope"});
    default:
      return cat({date(d), "T", clock(d), "Z level=", d.pick({"info", "warn", "error", "debug"}),
                  " ", snake(d), "=", number(d), " ", word(d), "=", quoted(d, word(d))});
  }
}

QString pathLine(Draw& d)
{
  switch (d.below(6)) {
    case 0:
      return path(d);
    case 1:
      // A line as "ls -l" lists it. The day is not padded, since a space in front of a one-digit
      // day would make two in a row and fits() would refuse the line.
      return cat({d.pick({"-rw-r--r--", "drwxr-xr-x", "-rwxr-xr-x", "lrwxrwxrwx", "-rw-------"}),
                  " 1 ", user(d), " ", user(d), " ", number(d), " ", month(d), " ",
                  number(d.between(1, 31)), " ", twoDigits(d.below(24)), ":",
                  twoDigits(d.below(60)), " ", file(d)});
    case 2:
      return QStringLiteral("cd ") + dirPath(d);
    case 3:
      return cat(
          {d.pick({"Saved to ", "Opening ", "No such file or directory: ", "Reading ", "Wrote "}),
           path(d)});
    case 4:
      return cat({path(d), ":", number(d.between(1, 2000)), ":", number(d.between(1, 80))});
    default:
      return cat({"cp ", path(d), " ", dirPath(d), "/"});
  }
}

QString urlLine(Draw& d)
{
  switch (d.below(6)) {
    case 0:
      return url(d);
    case 1:
      return cat({"GET ", url(d), " -> ", status(d)});
    case 2:
      return QStringLiteral("curl -sL ") + url(d);
    case 3:
      return QStringLiteral("Location: ") + url(d);
    case 4:
      return cat({"fetch(\"", url(d), "\")"});
    default:
      return QStringLiteral("git clone ") + (d.chance(50) ? gitUrl(d) : url(d));
  }
}

QString versionLine(Draw& d)
{
  switch (d.below(10)) {
    case 0:
      return cat({"version = \"", version(d), "\""});
    case 1:
      return cat({"\"", package(d), "\": \"", d.pick({"^", "~", ""}), version(d), "\","});
    case 2:
      return cat({package(d), " ", version(d)});
    case 3:
      // The separator is part of each entry because the tools differ: "go" runs straight into the
      // number, "node v" ends in a letter and "Python " in a space.
      return cat({d.pick({"Python ", "node v", "go", "rustc ", "cmake version ", "Qt ", "OpenSSL ",
                          "libc6 "}),
                  version(d)});
    case 4:
      return cat({package(d), "==", version(d)});
    case 5:
      return cat({"Version: ", version(d), "-", digits(d)});
    case 6:
      return cat({"Successfully installed ", package(d), "-", version(d), " ", package(d), "-",
                  version(d)});
    case 7:
      return cat({d.pick({"release/v", "tag: v", "v", "refs/tags/"}), version(d)});
    case 8:
      return cat({"lib", word(d), ".so.", version(d)});
    default:
      return cat({"Upgrading ", package(d), " (", version(d), " -> ", version(d), ")"});
  }
}

QString networkLine(Draw& d)
{
  switch (d.below(9)) {
    case 0:
      return cat({"ssh ", user(d), "@", host(d, true), " -p ", port(d)});
    case 1:
      return cat({"PING ", host(d, true), " (", ip(d), ") 56(84) bytes of data."});
    case 2:
      return cat({"64 bytes from ", ip(d), ": icmp_seq=", number(d.between(1, 11)),
                  " ttl=64 time=0.", number(d.between(10, 999)), " ms"});
    case 3:
      return cat({host(d, true), " has address ", ip(d)});
    case 4:
      return cat({"Connecting to ", host(d, true), ":", port(d), "..."});
    case 5:
      return cat({"inet ", ip(d), "/24 brd ", ip(d), " scope global eth0"});
    case 6: {
      // Drawn once and used twice, so that the full name and the alias of a hosts entry belong
      // together, as in "db01.local db01".
      const QString h = host(d, false);
      return cat({ip(d), " ", h, ".local ", h});
    }
    case 7:
      // The drawn digit completes the fixed "0.00", so 7 reads as "0.007s".
      return cat({"Host ", host(d, true), " is up (0.00", number(d.between(1, 9)), "s latency)."});
    default:
      return cat({d.pick({"nslookup ", "dig +short ", "host ", "traceroute "}), host(d, true)});
  }
}

QString configLine(Draw& d)
{
  switch (d.below(10)) {
    case 0:
      return cat({snake(d), " = ", d.chance(50) ? number(d) : literal(d)});
    case 1:
      return cat({constant(d), "=", d.chance(60) ? number(d) : word(d)});
    case 2:
      return cat({"\"", camel(d), "\": ", number(d), ","});
    case 3:
      // The second chance divides what the first leaves: about half numbers, then hosts and
      // versions in about equal parts.
      return cat({camel(d), ": ",
                  d.chance(50)   ? number(d)
                  : d.chance(50) ? host(d, true)
                                 : version(d)});
    case 4:
      return cat({"[", snake(d), "]"});
    case 5:
      return cat({"- ", host(d, true), ":", port(d)});
    case 6:
      return cat({"<", word(d), " id=\"", name(d), "\" level=\"", number(d), "\"/>"});
    case 7:
      return cat({"export ", constant(d), "=", quoted(d, path(d))});
    case 8:
      return cat({"set(", constant(d), " ", number(d), ")"});
    default:
      return cat({snake(d), ": ", d.pick({"true", "false", "null", "~", "off", "on"})});
  }
}

// The kinds in the shares screens show them: code most, then build output and prompts.
GeneratedKind drawKind(Draw& d)
{
  // The bounds are running totals, so a kind's share is the gap to the bound before it: build logs
  // have 66 - 52 = 14 in 100, and settings take the last 7. Changing one bound changes two shares.
  const int r = d.below(100);
  if (r < 30) return GeneratedKind::Statement;
  if (r < 40) return GeneratedKind::Shell;
  if (r < 52) return GeneratedKind::Prompt;
  if (r < 66) return GeneratedKind::BuildLog;
  if (r < 73) return GeneratedKind::Path;
  if (r < 80) return GeneratedKind::Url;
  if (r < 87) return GeneratedKind::Version;
  if (r < 93) return GeneratedKind::Network;
  return GeneratedKind::Config;
}

// Turns a kind into the runs of one line, in reading order. A prompt has four runs in three
// styles; the other kinds are a single plain run.
QList<SweepRun> drawRuns(Draw& d, GeneratedKind kind)
{
  switch (kind) {
    case GeneratedKind::Statement:
      return {{statement(d), SweepRun::Plain}};
    case GeneratedKind::Shell:
      return {{command(d), SweepRun::Plain}};
    case GeneratedKind::Prompt: {
      // When this is set, the name is "root" and the sign before the command is "#" instead of
      // "$", and no user is drawn.
      const bool root = d.chance(10);
      // Each piece is its own statement, so the draws run in reading order. The runs are joined
      // without separators, so spaces belong inside them: "lola@db01", ":", "~/lib" and "$ ls -l
      // /etc" make the whole prompt.
      const QString who = cat({root ? QStringLiteral("root") : user(d), "@", host(d, false)});
      const QString where = dirPath(d);
      const QString what = cat({root ? "# " : "$ ", command(d)});
      return {{who, SweepRun::User},
              {QStringLiteral(":"), SweepRun::Plain},
              {where, SweepRun::Path},
              {what, SweepRun::Plain}};
    }
    case GeneratedKind::BuildLog:
      return {{buildLog(d), SweepRun::Plain}};
    case GeneratedKind::Path:
      return {{pathLine(d), SweepRun::Plain}};
    case GeneratedKind::Url:
      return {{urlLine(d), SweepRun::Plain}};
    case GeneratedKind::Version:
      return {{versionLine(d), SweepRun::Plain}};
    case GeneratedKind::Network:
      return {{networkLine(d), SweepRun::Plain}};
    case GeneratedKind::Config:
      return {{configLine(d), SweepRun::Plain}};
  }
  // Reached by no kind listed above. A kind added to drawKind() needs a case here as well: no runs
  // means empty text, which fits() refuses, and generatedCode() would then go on drawing without
  // end.
  return {};
}

// A line a terminal or an editor pane shows whole, without a run of spaces.
bool fits(const QString& text)
{
  // Takes 6 to 72 characters, so "cd ~" with its 4 is refused, as is a long command with several
  // paths. The comparison with the trimmed text finds white space at either end.
  return text.size() >= 6 && text.size() <= 72 && !text.contains(QStringLiteral("  ")) &&
         text == text.trimmed();
}

}  // namespace

// Gives the label people read for a kind. A value outside the cases gets an empty string.
QString kindName(GeneratedKind kind)
{
  switch (kind) {
    case GeneratedKind::Statement:
      return QStringLiteral("code");
    case GeneratedKind::Shell:
      return QStringLiteral("shell command");
    case GeneratedKind::Prompt:
      return QStringLiteral("coloured prompt");
    case GeneratedKind::BuildLog:
      return QStringLiteral("build and log");
    case GeneratedKind::Path:
      return QStringLiteral("path");
    case GeneratedKind::Url:
      return QStringLiteral("URL");
    case GeneratedKind::Version:
      return QStringLiteral("version");
    case GeneratedKind::Network:
      return QStringLiteral("host and address");
    case GeneratedKind::Config:
      return QStringLiteral("settings");
  }
  return {};
}

// The nine kinds that drawKind() can return, for callers that go through them one by one. Nothing
// ties this list to the enum, so a new kind has to be added here by hand.
const QList<GeneratedKind>& generatedKinds()
{
  static const QList<GeneratedKind> kinds{
      GeneratedKind::Statement, GeneratedKind::Shell,   GeneratedKind::Prompt,
      GeneratedKind::BuildLog,  GeneratedKind::Path,    GeneratedKind::Url,
      GeneratedKind::Version,   GeneratedKind::Network, GeneratedKind::Config};
  return kinds;
}

// Joins the runs with nothing between them, so the result is the line as shown and its length is
// the one fits() measures.
QString GeneratedCode::text() const
{
  QString s;
  for (const SweepRun& run : runs) s += run.text;
  return s;
}

// Gives the line that belongs to a seed, with its kind. The number of tries is not limited; the
// loop ends because the kinds drawn can all produce lines of a fitting length.
GeneratedCode generatedCode(qint64 seed)
{
  Draw d(seed, 0xC0DEC0DE);
  // Drawn once, outside the loop, so a refused line is replaced by another of the same kind.
  // Drawing it again each time would favour kinds whose lines fit more often and upset the shares
  // set in drawKind().
  const GeneratedKind kind = drawKind(d);
  // Draws go on in the same stream until a line fits, so a seed still names one line.
  for (;;) {
    GeneratedCode line{drawRuns(d, kind), kind};
    if (fits(line.text())) return line;
  }
}

// Sets the runs of generatedCode() in a given font, size and theme. The text depends on the seed
// alone, so the same line can be compared across looks. The kind is not passed on; a caller that
// needs it calls generatedCode() with the same seed.
SweepLine generatedCodeLine(qint64 seed, const QString& family, int pixelSize, bool dark)
{
  return {generatedCode(seed).runs, family, pixelSize, dark, false};
}

}  // namespace dravik::ocrtest
