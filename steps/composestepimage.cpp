/*
 * Turns a stored guide into export data: items with finished pictures, and options for cover and
 * accent. exportItemsFor walks the steps in order and has composeStepImage paint each picture's
 * saved shapes through a temporary editor. The guide itself is not changed.
 */
#include "steps/composestepimage.h"

#include "annotation/annotationeditor.h"
#include "imaging/compose/compositor.h"
#include "imaging/editdocument.h"
#include "steps/guidestore.h"
#include "steps/stepnumber.h"
#include "steps/steptitle.h"

namespace dravik::steps {

QImage composeStepImage(const QImage& image, const QString& shapesJson,
                        const QString& countersJson)
{
  if (image.isNull()) return {};
  edit::EditDocument document;
  document.image = image;
  AnnotationEditor editor;
  if (!shapesJson.isEmpty()) editor.restore(shapesJson, countersJson, {}, 0);
  const QImage result = edit::renderDocument(document, QImage(), &editor);
  return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QList<ExportItem> exportItemsFor(const StepDoc& doc, const QString& dir)
{
  // Numbered over the full list, hidden steps included, so that numbers and steps share the index
  // i.
  const QList<StepNumber> numbers = numberSteps(doc.steps);
  QList<ExportItem> items;
  for (qsizetype i = 0; i < doc.steps.size(); ++i) {
    const StepItem& step = doc.steps.at(i);
    if (step.hidden) continue;
    ExportItem item;
    item.callout = step.isCallout() ? step.callout : 0;
    item.number = numbers.at(i).number;
    item.sub = numbers.at(i).sub;
    item.title = step.title;
    // An untitled callout stays untitled; an ordinary step gets a generated title.
    if (item.title.isEmpty() && item.callout == 0) item.title = StepTitle::forStep(step);
    item.description = step.desc;
    item.descriptionHtml = step.descRich;
    if (!step.image.isEmpty())
      item.image = composeStepImage(loadImage(dir, step.image), step.ann, step.seq);
    items.append(item);
  }
  return items;
}

ExportOptions exportOptionsFor(const StepDoc& doc, const QString& dir)
{
  ExportOptions options;
  options.cover = doc.cover.enabled;
  options.subtitle = doc.cover.subtitle;
  options.author = doc.cover.author;
  options.date = doc.cover.dateText.trimmed();
  // A date text on the cover wins; the creation date fills in only for a blank one.
  if (options.date.isEmpty() && doc.createdAt.isValid())
    options.date = doc.createdAt.toString(QStringLiteral("yyyy-MM-dd"));
  const QColor accent(doc.cover.accent);
  // An empty or unreadable colour text gives an invalid QColor, and the default accent stays.
  if (accent.isValid()) options.accent = accent;
  if (doc.cover.enabled && !doc.cover.logo.isEmpty())
    options.logo = loadImage(dir, doc.cover.logo);
  return options;
}

}  // namespace dravik::steps
