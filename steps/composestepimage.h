#pragma once

#include "core/stepdoc.h"
#include "steps/exportitem.h"

#include <QImage>
#include <QList>
#include <QString>

namespace dravik::steps {

// The step picture with its annotation shapes painted over it, in premultiplied ARGB; the
// picture itself for an empty shapes text, null for a null picture.
QImage composeStepImage(const QImage& image, const QString& shapesJson,
                        const QString& countersJson);

// The export items of a guide: visible entries in order, numbered, titled and with their
// composed pictures read from the guide folder.
QList<ExportItem> exportItemsFor(const StepDoc& doc, const QString& dir);
// Cover and accent of a guide for its exports.
ExportOptions exportOptionsFor(const StepDoc& doc, const QString& dir);

}  // namespace dravik::steps
