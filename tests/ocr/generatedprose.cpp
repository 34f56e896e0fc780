/*
 * Turns a seed into one synthetic line of English interface text and repeats that line over a grid
 * of proportional fonts. A single Draw per seed is handed by reference through the helpers, so
 * every random choice advances the same state and the order of the draws is part of the result.
 * sentence() picks a template and fills it from the word lists, generatedProseText() repeats this
 * until a line fits, and generatedProseLines() sets the accepted text in each family and theme.
 * Because an index is a draw modulo a list's length, adding, removing or moving a word changes the
 * text that existing seeds give.
 */
#include "generatedsamples.h"

#include "generateddraw.h"

#include <initializer_list>

namespace dravik::ocrtest {

namespace {

using Draw = GeneratedDraw;

// See generatedcode.cpp: a braced list keeps the draws in order on every compiler.
QString cat(std::initializer_list<QString> parts)
{
  // Nothing is put between the parts, so each caller supplies its own spaces and punctuation.
  QString s;
  for (const QString& part : parts) s += part;
  return s;
}

// Raises the first character and leaves the rest alone: "billing address" becomes "Billing
// address", not "Billing Address". An empty word comes back as it is.
QString capital(const QString& w)
{
  return w.isEmpty() ? w : w.left(1).toUpper() + w.mid(1);
}

// Both forms are spelled out because plurals such as "libraries" and "billing addresses" do not
// come from adding an "s".
struct Noun {
  const char* one;
  const char* many;
};

// Things an application's window talks about; many with "l", "i" and "o" beside one another.
const QList<Noun>& nouns()
{
  // Built on the first call and kept until the program ends, which is what lets noun() return a
  // reference into it. "file" has two entries and so is drawn twice as often as a noun with one.
  static const QList<Noun> list{
      {"file", "files"},
      {"folder", "folders"},
      {"photo", "photos"},
      {"message", "messages"},
      {"item", "items"},
      {"setting", "settings"},
      {"account", "accounts"},
      {"password", "passwords"},
      {"update", "updates"},
      {"download", "downloads"},
      {"library", "libraries"},
      {"playlist", "playlists"},
      {"album", "albums"},
      {"event", "events"},
      {"invoice", "invoices"},
      {"list", "lists"},
      {"link", "links"},
      {"profile", "profiles"},
      {"label", "labels"},
      {"layer", "layers"},
      {"tool", "tools"},
      {"bill", "bills"},
      {"page", "pages"},
      {"note", "notes"},
      {"email", "emails"},
      {"contact", "contacts"},
      {"device", "devices"},
      {"channel", "channels"},
      {"video", "videos"},
      {"image", "images"},
      {"file", "files"},
      {"slide", "slides"},
      {"field", "fields"},
      {"billing address", "billing addresses"},
      {"collection", "collections"},
      {"illustration", "illustrations"},
      {"volume", "volumes"},
      {"holiday", "holidays"},
      {"login", "logins"},
      {"cell", "cells"},
      {"column", "columns"},
      {"table", "tables"},
      {"template", "templates"},
  };
  return list;
}

const QStringList& adjectives()
{
  // The length matters as much as the words: with these 40 entries a raw draw of 100 gives index
  // 20, "unlimited", while with 41 it would give index 18, "daily".
  static const QStringList list{
      "all",     "selected", "local",   "new",    "old",       "full",    "small",    "little",
      "final",   "invalid",  "valid",   "online", "offline",   "blocked", "hidden",   "public",
      "last",    "first",    "daily",   "weekly", "unlimited", "total",   "quick",    "simple",
      "default", "original", "unread",  "shared", "large",     "legal",   "official", "useful",
      "helpful", "idle",     "illegal", "locked", "pinned",    "recent",  "missing",  "billable"};
  return list;
}

// The three forms are stored whole, since doubled and dropped letters ("pinned", "saving") rule
// out a plain suffix.
struct Verb {
  const char* base;
  const char* past;
  const char* ing;
};

const QList<Verb>& verbs()
{
  // An entry may be more than one word ("roll back"), which counts towards the length limit in
  // generatedProseText().
  static const QList<Verb> list{
      {"save", "saved", "saving"},
      {"open", "opened", "opening"},
      {"delete", "deleted", "deleting"},
      {"allow", "allowed", "allowing"},
      {"install", "installed", "installing"},
      {"upload", "uploaded", "uploading"},
      {"download", "downloaded", "downloading"},
      {"select", "selected", "selecting"},
      {"fill", "filled", "filling"},
      {"enable", "enabled", "enabling"},
      {"follow", "followed", "following"},
      {"close", "closed", "closing"},
      {"apply", "applied", "applying"},
      {"print", "printed", "printing"},
      {"share", "shared", "sharing"},
      {"rename", "renamed", "renaming"},
      {"move", "moved", "moving"},
      {"copy", "copied", "copying"},
      {"restore", "restored", "restoring"},
      {"block", "blocked", "blocking"},
      {"pin", "pinned", "pinning"},
      {"load", "loaded", "loading"},
      {"sync", "synced", "syncing"},
      {"roll back", "rolled back", "rolling back"},
      {"label", "labelled", "labelling"},
      {"list", "listed", "listing"},
      {"lock", "locked", "locking"},
      {"unlock", "unlocked", "unlocking"},
      {"reload", "reloaded", "reloading"},
      {"publish", "published", "publishing"},
      {"fold", "folded", "folding"},
      {"cancel", "cancelled", "cancelling"},
  };
  return list;
}

const QStringList& firstNames()
{
  static const QStringList list{"Lily", "Liam", "Olivia", "Oliver", "Isla", "Ollie", "Lola",
                                "Noah", "Ella", "Bill",   "Jill",   "Leo",  "Milo",  "Ivy",
                                "Ian",  "Ilse", "Lea",    "Nils",   "Olga", "Willa", "Iris"};
  return list;
}

const QStringList& surnames()
{
  static const QStringList list{"Wilson",  "Lopez",    "Miller", "Hill",    "Ellis",
                                "Collins", "Oliveira", "Iles",   "Lowell",  "Kim",
                                "Moll",    "Sullivan", "Lind",   "Polloni", "Illing"};
  return list;
}

const QStringList& places()
{
  static const QStringList list{"Lisbon",  "Oslo",     "Illinois", "London", "Lille",
                                "Boston",  "Milan",    "Dublin",   "Lima",   "Seoul",
                                "Toronto", "Leeds",    "Ohio",     "Bilbao", "Lyon",
                                "Tallinn", "Helsinki", "Oakland",  "Iowa",   "Lagos"};
  return list;
}

const QStringList& buttons()
{
  static const QStringList list{"OK",     "Cancel",  "Install", "Allow",  "Close",    "Retry",
                                "Apply",  "Save",    "Open",    "Delete", "Continue", "Undo",
                                "Log in", "Sign in", "Upload",  "Reload"};
  return list;
}

QString month(Draw& d)
{
  return d.pick({"January", "February", "March", "April", "May", "June", "July", "August",
                 "September", "October", "November", "December"});
}

QString day(Draw& d)
{
  return d.pick({"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"});
}

// A count as windows show them: small ones most, with ones and zeros often.
int count(Draw& d)
{
  // Either way count() takes two draws, one for the chance and one for the number, so the branch
  // taken does not shift the draws that follow. The other branch starts at 2, so a count of 1
  // comes only from this list.
  if (d.chance(60)) {
    static const QList<int> counts{1, 2, 3, 4, 5, 7, 10, 11, 12, 15, 20, 24, 30, 100, 101, 110};
    return counts.at(d.below(int(counts.size())));
  }
  return d.between(2, 999);
}

// The noun arrives as an argument, so counted(d, noun(d)) draws the noun before the number
// although the number is printed first. Only a count of exactly 1 takes the singular.
QString counted(Draw& d, const Noun& noun)
{
  const int n = count(d);
  return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? noun.one : noun.many);
}

// The reference points into the static list and stays valid after the call, so callers may hold it
// across further draws.
const Noun& noun(Draw& d)
{
  return nouns().at(d.below(int(nouns().size())));
}

const Verb& verb(Draw& d)
{
  return verbs().at(d.below(int(verbs().size())));
}

// Each call draws afresh, so a template that calls this twice usually names two different things.
// A word needed again has to be kept in a variable.
QString one(Draw& d)
{
  return QString::fromUtf8(noun(d).one);
}

QString many(Draw& d)
{
  return QString::fromUtf8(noun(d).many);
}

QString base(Draw& d)
{
  return QString::fromUtf8(verb(d).base);
}

QString adjective(Draw& d)
{
  return d.pick(adjectives());
}

QString fullName(Draw& d)
{
  return cat({d.pick(firstNames()), " ", d.pick(surnames())});
}

// Folds a count into 1 to 60: 110 becomes 110 % 60 + 1 = 51, and 1 becomes 2. The singular
// therefore appears only for multiples of 60, as 120 % 60 + 1 = 1.
QString units(Draw& d)
{
  const int n = count(d) % 60 + 1;
  const QString unit = d.pick({"second", "minute", "hour", "day", "week"});
  return QString::number(n) + QLatin1Char(' ') + unit + (n == 1 ? "" : "s");
}

// Minutes are multiples of five from 0 to 55, padded to two digits: draws of 7 and 1 give "7:05",
// not "7:5".
QString clock(Draw& d)
{
  return cat({QString::number(d.between(1, 12)), ":",
              QStringLiteral("%1").arg(d.below(12) * 5, 2, 10, QLatin1Char('0')), " ",
              d.pick({"AM", "PM"})});
}

QString sentence(Draw& d)
{
  // The draw runs from 0 to 29; 0 to 28 have their own case and 29 falls to the default. A new
  // template needs a larger bound as well as a case, and the new bound reassigns the templates of
  // existing seeds.
  switch (d.below(30)) {
    case 0: {
      const Verb& v = verb(d);
      return cat({capital(QString::fromUtf8(v.base)), " ", counted(d, noun(d)), " from this ",
                  one(d), "?"});
    }
    case 1: {
      const Verb& v = verb(d);
      return cat({"Last ", QString::fromUtf8(v.past), " ", units(d), " ago by ", fullName(d)});
    }
    case 2: {
      // Noun and verb are drawn before the list is evaluated, so the verb precedes the choice of "
      // was " or " has been ". Moving verb(d) into the list would swap those two draws and alter
      // the seed's line.
      const Noun& n = noun(d);
      const Verb& v = verb(d);
      return cat({"Your ", QString::fromUtf8(n.one), d.pick({" was ", " has been "}),
                  QString::fromUtf8(v.past), " successfully."});
    }
    case 3:
      return cat({"Click ", d.pick(buttons()), " to ", base(d), ", or ", d.pick(buttons()), " to ",
                  base(d), "."});
    case 4:
      return cat(
          {capital(one(d)), " is ", adjective(d), ": ", base(d), " the ", one(d), " first"});
    case 5:
      return cat({"All ", counted(d, noun(d)), " are ", adjective(d)});
    case 6:
      return cat(
          {"Welcome back, ", d.pick(firstNames()), "! You have ", counted(d, noun(d)), "."});
    case 7:
      return cat({"The ", one(d), " will ", base(d), " in ", units(d), "."});
    case 8:
      return cat({"Meeting moved to ", day(d), " at ", clock(d)});
    case 9:
      return cat({"Your ", d.pick({"trial", "plan", "lease", "offer", "loan"}), " ends on ",
                  month(d), " ", QString::number(d.between(1, 31)), ", ",
                  QString::number(d.between(2019, 2031)), "."});
    case 10:
      return cat({"Battery at ", QString::number(d.between(1, 100)), "% - ", base(d), " your ",
                  one(d), " soon"});
    case 11: {
      const Verb& v = verb(d);
      // Drawn ahead because it is used twice, as the upper bound of the progress and as the
      // printed total: with 8, the line can reach "8 of 8" but not "9 of 8".
      const int total = d.between(2, 20);
      return cat({capital(QString::fromUtf8(v.ing)), " ", one(d), " ",
                  QString::number(d.between(1, total)), " of ", QString::number(total), " (",
                  QString::number(count(d)), " MB)"});
    }
    case 12:
      // The groups after the comma and the point are zero-padded to keep the shape of an amount:
      // draws of 7, 42 and 5 give "$7,042.05".
      return cat({"Your balance is $", QString::number(d.between(1, 99)), ",",
                  QStringLiteral("%1").arg(d.below(1000), 3, 10, QLatin1Char('0')), ".",
                  QStringLiteral("%1").arg(d.below(100), 2, 10, QLatin1Char('0')),
                  d.pick({" as of today", " this month", ""})});
    case 13:
      return cat({"Only ", adjective(d), " people can ", base(d), " this ", one(d)});
    case 14:
      return cat({d.pick(firstNames()), " shared ", counted(d, noun(d)), " with you"});
    case 15:
      return cat(
          {"Still ", QString::fromUtf8(verb(d).ing), "? Try a ", adjective(d), " ", one(d), "."});
    case 16:
      return cat({"Last login: ", day(d), " from ", d.pick(places())});
    case 17:
      return cat({"Toll-free: call 1-800-", QString::number(d.between(200, 999)), "-",
                  QStringLiteral("%1").arg(d.below(10000), 4, 10, QLatin1Char('0'))});
    case 18:
      return cat(
          {capital(base(d)), " the ", one(d), " before ", QString::fromUtf8(verb(d).ing), "?"});
    case 19:
      return cat({capital(QString::fromUtf8(verb(d).past)), " automatically from your ", one(d)});
    case 20:
      return cat({capital(adjective(d)), " ", many(d)});
    case 21:
      return cat({capital(base(d)), d.pick({" all ", " the "}), many(d), " in the ",
                  capital(one(d)), " folder"});
    case 22:
      return cat({counted(d, noun(d)), " ", QString::fromUtf8(verb(d).past), " to ",
                  d.pick(places()), " on ", month(d), " ", QString::number(d.between(1, 31))});
    case 23:
      return cat({"Please ", base(d), " a valid ", one(d), " and try again."});
    case 24:
      return cat({"Sign in to ", base(d), " your ", many(d), ", ", d.pick(firstNames()), "."});
    case 25:
      return cat({"Are you sure you want to ", base(d), " \"", d.pick(firstNames()), "'s ", one(d),
                  "\"?"});
    case 26:
      return cat({"Do not ", base(d), " the ", one(d), " while it is ",
                  QString::fromUtf8(verb(d).ing), "."});
    case 27: {
      // pick() returns text, hence toInt(). The used amount lies between half the total and the
      // total, so 16 gives 8 to 16.
      const int total = d.pick({"16", "32", "64", "100", "128", "256", "512"}).toInt();
      return cat({"Storage almost full (", QString::number(d.between(total / 2, total)), " GB of ",
                  QString::number(total), " GB used)"});
    }
    case 28:
      return cat({"Version ", QString::number(d.between(1, 12)), ".", QString::number(d.below(20)),
                  ".", QString::number(d.below(11)), " is available. ", capital(base(d)),
                  " now?"});
    default:
      return cat({capital(adjective(d)), " ", many(d), " in ", d.pick(places()), " and ",
                  d.pick(places()), d.pick({"", ".", "!"})});
  }
}

}  // namespace

QString generatedProseText(qint64 seed)
{
  // The second argument sets this stream apart from others started with the same seed; changing it
  // redraws the line of every seed.
  Draw d(seed, 0x9405E);
  // A rejected sentence is followed by another from the same Draw, whose state has moved on.
  // Creating the Draw inside the loop would repeat the same rejected sentence forever.
  for (;;) {
    const QString text = sentence(d);
    // 60 characters still pass. The question in case 25 with "roll back", "billing address" and a
    // four-letter name is exactly 60 long and is kept; a six-letter name makes it 62 and another
    // sentence is drawn.
    if (text.size() <= 60 && !text.contains(QStringLiteral("  "))) return text;
  }
}

const QStringList& generatedProseFamilies()
{
  static const QStringList families{
      QStringLiteral("DejaVu Sans"),      QStringLiteral("Liberation Sans"),
      QStringLiteral("Liberation Serif"), QStringLiteral("Lato"),
      QStringLiteral("Nimbus Sans"),      QStringLiteral("DejaVu Serif"),
      QStringLiteral("Nimbus Roman"),     QStringLiteral("Noto Sans CJK SC")};
  return families;
}

const QList<int>& generatedProseSizes()
{
  // The number of sizes must share no factor with the step of 3 per family in
  // generatedProseLines(). With eight, the families land on offsets 0, 3, 6, 1, 4, 7, 2 and 5, so
  // one seed already shows each size once per theme.
  static const QList<int> sizes{11, 12, 13, 14, 15, 16, 17, 18};
  return sizes;
}

// Gives two lines per family, light before dark, all with the same text.
QList<SweepLine> generatedProseLines(qint64 seed)
{
  const QString text = generatedProseText(seed);
  const QStringList& families = generatedProseFamilies();
  const QList<int>& sizes = generatedProseSizes();
  QList<SweepLine> lines;
  for (qsizetype f = 0; f < families.size(); ++f) {
    for (const bool dark : {false, true}) {
      // Worked example: seed 5, third family (f = 2), dark gives 5 + 6 + 1 = 12, and 12 % 8 = 4
      // selects 15 px.
      const qint64 turn = seed + 3 * f + (dark ? 1 : 0);
      // The seed must not be negative, since the remainder would then be negative too and no valid
      // index.
      const int size = sizes.at(int(turn % sizes.size()));
      lines.append({{{text, SweepRun::Plain}}, families.at(f), size, dark, true});
    }
  }
  return lines;
}

}  // namespace dravik::ocrtest
