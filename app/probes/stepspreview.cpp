/*
 * Builds a demo guide in a temporary directory, opens it in the step editor and saves pictures of
 * the editor, its menus, the recording bar, the cover, the preview and the import dialog. The same
 * editor also exports the guide in four formats, one after another. One editor window serves
 * nearly the whole run, so each picture shows the state left by the calls before it and their
 * order matters. Pictures and exports stay in the output folder, while the guides vanish with the
 * temporary directory.
 */
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/probesupport.h"
#include "core/guidecover.h"
#include "core/settingsconfig.h"
#include "core/stepdoc.h"
#include "core/translationmanager.h"
#include "record/steprecordbar.h"
#include "steps/editor/stepeditorwindow.h"
#include "steps/editor/stepimportdialog.h"
#include "steps/editor/steppreviewwindow.h"
#include "steps/guidestore.h"
#include "steps/stepframes.h"
#include "ui/kit/theme.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>

namespace dravik::probes {

namespace {

QImage stepPicture(int i)
{
  QImage image(1200, 760, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(246, 247, 250));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(0, 0, 1200, 52), QColor(52, 56, 72));
  QFont font = p.font();
  font.setPixelSize(18);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(24, 0, 600, 52), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("设置"));
  p.fillRect(QRect(0, 52, 240, 708), QColor(232, 235, 243));
  for (int k = 0; k < 6; ++k)
    p.fillRect(QRect(24, 90 + 56 * k, 190, 34),
               k == i % 6 ? QColor(0, 125, 255, 60) : QColor(214, 218, 230));
  for (int k = 0; k < 5; ++k) {
    p.setBrush(Qt::white);
    p.setPen(QColor(220, 224, 236));
    p.drawRoundedRect(QRectF(280, 90 + 118 * k, 860, 92), 14, 14);
    p.setPen(QColor(50, 54, 70));
    p.drawText(QRect(310, 100 + 118 * k, 500, 70), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("设置项 %1").arg(k + 1));
  }
  return image;
}

// Writes the step pictures into dir as it goes, so the directory must exist already. The document
// itself is only returned; saving it is left to the caller.
steps::StepDoc demoGuide(const QString& dir, const QDateTime& created)
{
  steps::StepDoc doc;
  doc.title = QStringLiteral("如何开启开机自启");
  doc.createdAt = created;
  doc.scope = steps::ScopeApp;
  doc.appName = QStringLiteral("Dravik");
  doc.cover.enabled = true;
  doc.cover.subtitle = QStringLiteral("新员工入职操作手册");
  doc.cover.author = QStringLiteral("IT 部");
  doc.cover.accent = QStringLiteral("#8A51FF");
  doc.cover.dateText = QStringLiteral("2026 年 10 月");
  static const char* const kTitles[] = {"打开设置", "选择「通用」", "打开「开机自启」开关",
                                        "点击「保存」按钮", "检查结果"};
  for (int i = 0; i < 5; ++i) {
    steps::StepItem step;
    step.id = QStringLiteral("s%1").arg(i + 1);
    // Padded to three digits: i = 0 gives step-001.png.
    step.image = QStringLiteral("step-%1.png").arg(i + 1, 3, 10, QLatin1Char('0'));
    // The points run diagonally from 300,140 to 860,380, all inside the 1200×760 picture.
    step.click = QPointF(300 + 140 * i, 140 + 60 * i);
    step.app = QStringLiteral("Dravik");
    step.title = QString::fromUtf8(kTitles[i]);
    if (i == 2) step.desc = QStringLiteral("如果找不到这个开关，先把窗口拉宽。");
    // The second and third steps are sub-steps and the fifth is hidden, so that the editor has
    // each of these cases to show.
    step.sub = i == 1 || i == 2;
    step.hidden = i == 4;
    step.ann = steps::clickMarkerAnnotation(step.click, 26, &step.seq);
    steps::writeImage(dir, step.image, stepPicture(i));
    doc.steps.append(step);
  }
  // A step made of text alone: no picture, and -1,-1 for the missing click.
  steps::StepItem note;
  note.id = QStringLiteral("note");
  note.click = QPointF(-1, -1);
  note.title = QStringLiteral("完成后可以关闭设置窗口");
  note.desc = QStringLiteral("保存后可以直接关闭窗口。\n没保存的改动会在关闭时再问一次。");
  note.descRich = QStringLiteral(
      "<p>保存后可以直接关闭窗口。</p><ul><li><span style=\"color:#d93025;background-color:#fff3b0\">"
      "<b>没保存</b></span>的改动会在关闭时再问一次</li><li>想再确认就打开<a "
      "href=\"https://www.example.com/dravik\">官网</a>的说明</li></ul>");
  // Inserted before the warning, which then pushes it one place down. The final order is s1, s2,
  // s3, warn, s4, note, s5, so the warning sits at index 3 and the note at 5, the indexes selected
  // later for their pictures.
  doc.steps.insert(4, note);
  steps::StepItem warn;
  warn.id = QStringLiteral("warn");
  warn.click = QPointF(-1, -1);
  warn.callout = steps::CalloutWarning;
  warn.title = QStringLiteral("改动会立即生效");
  doc.steps.insert(3, warn);
  return doc;
}

}  // namespace

int renderStepsPreview(const QStringList& args)
{
  QTextStream& out = probeOut();
  const QString folder = optionValue(args, QStringLiteral("--render-steps-preview"));
  if (folder.isEmpty())
    return printUsage(QStringLiteral("--render-steps-preview <out-dir> [dark] [--lang en]"));
  QDir().mkpath(folder);
  const QDir dir(folder);
  // Applied before the first window is created and kept until the function returns, so the
  // language holds for all of them.
  TranslationManager translations;
  const QString lang = optionValue(args, QStringLiteral("--lang"));
  if (!lang.isEmpty()) translations.apply(lang);
  QTemporaryDir temp;
  const QDateTime now = QDateTime::currentDateTime();
  const QString guideDir = steps::newSessionDir(temp.path(), now);
  const steps::StepDoc doc = demoGuide(guideDir, now);
  steps::saveGuide(doc, guideDir);

  SettingsConfig settings = SettingsConfig::defaults();
  if (args.contains(QStringLiteral("dark"))) settings.theme = QStringLiteral("dark");
  auto editor = std::make_unique<ui::StepEditorWindow>(settings);
  editor->resize(1320, 820);
  QString error;
  if (!editor->openDocument(guideDir, &error)) {
    out << "FAILED open: " << error << '\n';
    out.flush();
    return 1;
  }
  // Waits 150 ms first so that pending layout and repaint are done, then grabs the widget and
  // prints where the picture went.
  const auto shot = [&](QWidget* widget, const QString& name) {
    waitMs(150);
    const QString path = dir.filePath(name);
    printSaved(widget->grab().save(path), path);
  };
  editor->selectStep(1);
  editor->show();
  waitMs(500);
  shot(editor.get(), QStringLiteral("steps-1-editor.png"));
  editor->setTextPanelShown(false);
  shot(editor.get(), QStringLiteral("steps-1b-editor-collapsed.png"));
  // Shown again, because the following pictures need the text panel.
  editor->setTextPanelShown(true);
  editor->selectStep(5);
  shot(editor.get(), QStringLiteral("steps-2-note.png"));
  editor->selectStep(3);
  shot(editor.get(), QStringLiteral("steps-2b-callout.png"));
  editor->selectStep(5);
  // Each button is clicked once before its picture and once after, so that its menu is closed
  // before the next one. A button that is not found is passed over, but the picture is still
  // taken.
  for (const auto& [button, name] :
       {std::pair{"addStep", "steps-8-add-menu.png"}, std::pair{"exportSteps", "steps-9-export-menu.png"}}) {
    if (auto* b = editor->findChild<QToolButton*>(QLatin1String(button))) b->click();
    shot(editor.get(), QLatin1String(name));
    if (auto* b = editor->findChild<QToolButton*>(QLatin1String(button))) b->click();
  }
  if (auto* list = editor->findChild<QListWidget*>()) {
    if (list->count() > 1) {
      // visualItemRect gives viewport coordinates, which is why the event goes to the viewport and
      // not to the list itself. The second row is used, hence the check for more than one.
      const QPoint centre = list->visualItemRect(list->item(1)).center();
      QContextMenuEvent event(QContextMenuEvent::Mouse, centre, list->viewport()->mapToGlobal(centre));
      QApplication::sendEvent(list->viewport(), &event);
      shot(editor.get(), QStringLiteral("steps-12-step-menu.png"));
    }
  }
  const QString exportDir = dir.filePath(QStringLiteral("export"));
  QDir().mkpath(exportDir);
  // The exports are for the sheet's folder, not for the desktop's viewers.
  editor->setOpenAfterExport(false);
  // The number is what startExport takes as the format, so each must stay paired with its file
  // extension.
  for (const auto& [format, file] : {std::pair{0, "guide.html"}, std::pair{2, "guide.md"},
                                     std::pair{1, "guide.pdf"}, std::pair{3, "guide.docx"}}) {
    const QString path = QDir(exportDir).filePath(QLatin1String(file));
    QString why;
    bool ok = false;
    QEventLoop loop;
    // The loop is the connection's context object, so the connection ends with this round;
    // otherwise the next export would call a handler whose variables are gone.
    QObject::connect(editor.get(), &ui::StepEditorWindow::exportFinished, &loop,
                     [&](const QString&, bool done, const QString& error) {
                       ok = done;
                       why = error;
                       loop.quit();
                     });
    // Waits only if the export started, as nothing would end the loop otherwise. The finished
    // signal has to arrive after exec() begins, because an earlier quit() has no effect.
    if (editor->startExport(format, path, &why)) loop.exec();
    if (!ok) out << "export failed: " << path << ' ' << why << '\n';
  }
  out << "exported=" << exportDir << '\n';
  out.flush();
  {
    ui::StepRecordBar bar;
    bar.setScopeText(QStringLiteral("Dravik"));
    bar.setStepCount(7);
    bar.show();
    waitMs(300);
    shot(&bar, QStringLiteral("steps-3-bar.png"));
    bar.setPaused(true);
    shot(&bar, QStringLiteral("steps-4-bar-paused.png"));
    // Asked while the bar is still paused, so this picture shows the question on top of the paused
    // state.
    bar.askDiscard();
    shot(&bar, QStringLiteral("steps-5-bar-confirm.png"));
  }
  editor->showCover();
  shot(editor.get(), QStringLiteral("steps-6-cover.png"));
  // With no preview window there is no picture, and the run goes on.
  if (QWidget* preview = editor->openPreview()) {
    waitMs(600);
    shot(preview, QStringLiteral("steps-11-preview.png"));
    preview->close();
    waitMs(100);
  }
  // A second guide, an hour older, so that the import dialog has something to list.
  const QDateTime earlier = now.addSecs(-3600);
  steps::StepDoc copy = doc;
  copy.title = QStringLiteral("另一份指南");
  copy.createdAt = earlier;
  const QString copyDir = steps::newSessionDir(temp.path(), earlier);
  // The guide stores only file names, so the pictures must be copied under the same names. The
  // note and the warning have none and are skipped.
  for (const steps::StepItem& step : copy.steps)
    if (!step.image.isEmpty())
      QFile::copy(steps::imagePath(guideDir, step.image), steps::imagePath(copyDir, step.image));
  steps::saveGuide(copy, copyDir);
  {
    ui::StepImportDialog dialog(ui::themeFromSetting(settings.theme), temp.path(), guideDir);
    dialog.show();
    waitMs(300);
    shot(&dialog, QStringLiteral("steps-7-import-dialog.png"));
    dialog.close();
  }
  // The editor goes before the temporary directory that holds its open guide.
  editor.reset();
  out.flush();
  return 0;
}

}  // namespace dravik::probes
