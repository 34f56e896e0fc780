#pragma once

#include "core/stepdoc.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace dravik::steps {

// A guide on disk is one folder: "doc.json" and the step images "step-001.png", … beside it.
// These functions are the only code that names those files. They keep no state, may run on
// any thread, and write through save files, so a reader never sees half a document or image.
// Errors go to `error` when it is not null.

// AppDataLocation + "/steps"; not created here.
QString rootDir();
// Creates root/yyyyMMdd-HHmmss (then "-2", "-3", … when taken); empty when it cannot be made.
QString newSessionDir(const QString& root, const QDateTime& time);
bool saveGuide(const StepDoc& doc, const QString& dir, QString* error = nullptr);
bool loadGuide(const QString& dir, StepDoc* doc, QString* error = nullptr);

// A stored image name may hold anything; only a bare file name that stays inside the guide
// folder is accepted. Empty, ".", "..", and names holding "/" or "\" are refused, and so are
// names that were stored with a leading path: such a name never reaches the file system.
bool isSafeImageName(const QString& name);
// dir + "/" + name, or an empty path for a refused name.
QString imagePath(const QString& dir, const QString& name);
bool writeImage(const QString& dir, const QString& name, const QImage& image,
                QString* error = nullptr);
// Null for a refused name or an unreadable file.
QImage loadImage(const QString& dir, const QString& name);
// The first free "step-%03d.png" (up to 99999), else "step-overflow.png".
QString stepImageName(const QString& dir);

// Copies of the chosen steps (all of them for an empty list) with fresh ids, their images copied
// into the target folder under fresh names; steps sharing an image keep sharing one copy. The
// target's doc.json is not touched.
QList<StepItem> importSteps(const QString& sourceDir, const QStringList& ids,
                            const QString& targetDir, QString* error = nullptr);

// Guide folders (holding doc.json) under root, newest first, at most maxCount.
QStringList listSessions(const QString& root, int maxCount);
bool removeSession(const QString& dir);

}  // namespace dravik::steps
