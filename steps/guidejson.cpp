/*
 * Converts a guide and its steps to JSON and back. The guide functions handle the document and
 * hand each step to the step functions, while enum values travel as words through pairs of name
 * functions that have to know the same words. Reading is lenient: a missing key or a value of the
 * wrong type gives an empty, zero or default value instead of an error. Writing relies on this and
 * leaves out some keys when they are unset.
 */
#include "steps/guidejson.h"

#include <QJsonArray>
#include <QUuid>

#include <cmath>

namespace dravik::steps {

namespace {

// A step's time in milliseconds since the recording began. A guide file is outside input: a time
// that is no number of milliseconds a recording can reach (negative, 1e300, NaN) reads as 0.
qint64 stepTime(const QJsonValue& value)
{
  constexpr double kMaxMs = 1.0e15;  // some 31,000 years
  const double ms = std::trunc(value.toDouble());
  // The range check has to come before the cast, as converting a double that qint64 can't hold is
  // undefined. NaN fails the comparisons. 1234.9 gives 1234, and -0.5 truncates to zero, which
  // passes.
  return ms >= 0.0 && ms <= kMaxMs ? static_cast<qint64>(ms) : 0;
}

}  // namespace

QString newId()
{
  return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// These words are part of the file format: renaming one makes steps in existing files read back as
// clicks.
QString stepKindName(int kind)
{
  switch (kind) {
    case StepDoubleClick:
      return QStringLiteral("double");
    case StepRightClick:
      return QStringLiteral("right");
    case StepKeyPress:
      return QStringLiteral("key");
    default:
      return QStringLiteral("click");
  }
}

// The comparison is exact, including case. An unknown word, or the empty string of a missing key,
// means a plain click.
int stepKindFromName(const QString& name)
{
  if (name == QLatin1String("double")) return StepDoubleClick;
  if (name == QLatin1String("right")) return StepRightClick;
  if (name == QLatin1String("key")) return StepKeyPress;
  return StepClick;
}

// Gives an empty string both for CalloutNone and for a kind without a word; stepToJson tells them
// apart by testing for CalloutNone first.
QString calloutName(int kind)
{
  switch (kind) {
    case CalloutTip:
      return QStringLiteral("tip");
    case CalloutWarning:
      return QStringLiteral("warning");
    case CalloutNote:
      return QStringLiteral("note");
    default:
      return {};
  }
}

// An unknown word gives CalloutNone, so the entry loads as an ordinary step.
int calloutFromName(const QString& name)
{
  if (name == QLatin1String("tip")) return CalloutTip;
  if (name == QLatin1String("warning")) return CalloutWarning;
  if (name == QLatin1String("note")) return CalloutNote;
  return CalloutNone;
}

namespace {

// A scope without a case is stored as screen, the same fallback that scopeFromName uses.
QString scopeName(int scope)
{
  switch (scope) {
    case ScopeApp:
      return QStringLiteral("app");
    case ScopeRegion:
      return QStringLiteral("region");
    default:
      return QStringLiteral("screen");
  }
}

int scopeFromName(const QString& name)
{
  if (name == QLatin1String("app")) return ScopeApp;
  if (name == QLatin1String("region")) return ScopeRegion;
  return ScopeScreen;
}

QJsonObject coverToJson(const GuideCover& cover)
{
  QJsonObject o;
  o.insert(QStringLiteral("enabled"), cover.enabled);
  o.insert(QStringLiteral("subtitle"), cover.subtitle);
  o.insert(QStringLiteral("author"), cover.author);
  o.insert(QStringLiteral("accent"), cover.accent);
  o.insert(QStringLiteral("logo"), cover.logo);
  // A missing dateText reads back as an empty string, so leaving it out loses nothing.
  if (!cover.dateText.isEmpty()) o.insert(QStringLiteral("dateText"), cover.dateText);
  return o;
}

// When the file has no cover, guideFromJson passes an empty object, which gives a disabled cover
// with empty texts.
GuideCover coverFromJson(const QJsonObject& o)
{
  GuideCover cover;
  cover.enabled = o.value(QStringLiteral("enabled")).toBool();
  cover.subtitle = o.value(QStringLiteral("subtitle")).toString();
  cover.author = o.value(QStringLiteral("author")).toString();
  cover.accent = o.value(QStringLiteral("accent")).toString();
  cover.logo = o.value(QStringLiteral("logo")).toString();
  cover.dateText = o.value(QStringLiteral("dateText")).toString();
  return cover;
}

}  // namespace

QJsonObject stepToJson(const StepItem& step)
{
  QJsonObject o;
  o.insert(QStringLiteral("id"), step.id);
  o.insert(QStringLiteral("image"), step.image);
  o.insert(QStringLiteral("cx"), step.click.x());
  o.insert(QStringLiteral("cy"), step.click.y());
  o.insert(QStringLiteral("kind"), stepKindName(step.kind));
  if (!step.keyText.isEmpty()) o.insert(QStringLiteral("keyText"), step.keyText);
  o.insert(QStringLiteral("title"), step.title);
  o.insert(QStringLiteral("desc"), step.desc);
  if (!step.descRich.isEmpty()) o.insert(QStringLiteral("descRich"), step.descRich);
  if (step.sub) o.insert(QStringLiteral("sub"), true);
  o.insert(QStringLiteral("hidden"), step.hidden);
  if (step.callout != CalloutNone) {
    // A kind outside the list still has to come back as a callout: store it as a note.
    const QString word = calloutName(step.callout);
    // Without the fallback, the empty word would read back as CalloutNone and the callout would
    // turn into a step.
    o.insert(QStringLiteral("callout"), word.isEmpty() ? QStringLiteral("note") : word);
  }
  o.insert(QStringLiteral("app"), step.app);
  o.insert(QStringLiteral("window"), step.window);
  o.insert(QStringLiteral("role"), step.role);
  o.insert(QStringLiteral("element"), step.element);
  // JSON numbers are handled as doubles. Whole milliseconds up to the 1.0e15 accepted by stepTime
  // lie below 2^53, so they come back exactly.
  o.insert(QStringLiteral("t"), double(step.t));
  o.insert(QStringLiteral("ann"), step.ann);
  o.insert(QStringLiteral("seq"), step.seq);
  o.insert(QStringLiteral("annIndex"), step.annIndex);
  o.insert(QStringLiteral("annHistory"), QJsonArray::fromStringList(step.annHistory));
  return o;
}

StepItem stepFromJson(const QJsonObject& o)
{
  StepItem step;
  step.id = o.value(QStringLiteral("id")).toString();
  // A step stored without an id gets a random one, so loading the same file twice gives it two
  // different ids.
  if (step.id.isEmpty()) step.id = newId();
  step.image = o.value(QStringLiteral("image")).toString();
  step.click =
      QPointF(o.value(QStringLiteral("cx")).toDouble(), o.value(QStringLiteral("cy")).toDouble());
  step.kind = stepKindFromName(o.value(QStringLiteral("kind")).toString());
  step.keyText = o.value(QStringLiteral("keyText")).toString();
  step.title = o.value(QStringLiteral("title")).toString();
  step.desc = o.value(QStringLiteral("desc")).toString();
  step.descRich = o.value(QStringLiteral("descRich")).toString();
  step.sub = o.value(QStringLiteral("sub")).toBool();
  step.hidden = o.value(QStringLiteral("hidden")).toBool();
  step.callout = calloutFromName(o.value(QStringLiteral("callout")).toString());
  step.app = o.value(QStringLiteral("app")).toString();
  step.window = o.value(QStringLiteral("window")).toString();
  step.role = o.value(QStringLiteral("role")).toString();
  step.element = o.value(QStringLiteral("element")).toString();
  step.t = stepTime(o.value(QStringLiteral("t")));
  step.ann = o.value(QStringLiteral("ann")).toString();
  step.seq = o.value(QStringLiteral("seq")).toString();
  step.annIndex = o.value(QStringLiteral("annIndex")).toInt();
  const QJsonArray history = o.value(QStringLiteral("annHistory")).toArray();
  // An entry that is not a string is kept as an empty string, so the entries after it keep their
  // positions.
  for (const QJsonValue& v : history) step.annHistory.append(v.toString());
  return step;
}

QJsonObject guideToJson(const StepDoc& doc)
{
  QJsonObject o;
  o.insert(QStringLiteral("version"), 1);
  o.insert(QStringLiteral("title"), doc.title);
  // An invalid date is stored as an empty string, which guideFromJson skips, leaving createdAt at
  // its default. Qt::ISODate stops at whole seconds, so milliseconds are dropped.
  o.insert(QStringLiteral("createdAt"),
           doc.createdAt.isValid() ? doc.createdAt.toString(Qt::ISODate) : QString());
  o.insert(QStringLiteral("scope"), scopeName(doc.scope));
  o.insert(QStringLiteral("appName"), doc.appName);
  if (!doc.cover.isEmpty()) o.insert(QStringLiteral("cover"), coverToJson(doc.cover));
  QJsonArray steps;
  for (const StepItem& step : doc.steps) steps.append(stepToJson(step));
  o.insert(QStringLiteral("steps"), steps);
  return o;
}

StepDoc guideFromJson(const QJsonObject& o)
{
  StepDoc doc;
  doc.title = o.value(QStringLiteral("title")).toString();
  const QString created = o.value(QStringLiteral("createdAt")).toString();
  if (!created.isEmpty()) doc.createdAt = QDateTime::fromString(created, Qt::ISODate);
  doc.scope = scopeFromName(o.value(QStringLiteral("scope")).toString());
  doc.appName = o.value(QStringLiteral("appName")).toString();
  doc.cover = coverFromJson(o.value(QStringLiteral("cover")).toObject());
  const QJsonArray steps = o.value(QStringLiteral("steps")).toArray();
  // An entry that is not an object is read as an empty one and becomes a click step with a new id
  // and empty texts, so the number of steps still matches the file.
  for (const QJsonValue& v : steps) doc.steps.append(stepFromJson(v.toObject()));
  return doc;
}

// Hidden steps and callouts are left out: five entries, one of them hidden and another a note,
// give 3.
int visibleStepCount(const StepDoc& doc)
{
  int n = 0;
  for (const StepItem& step : doc.steps) {
    if (!step.hidden && !step.isCallout()) ++n;
  }
  return n;
}

}  // namespace dravik::steps
