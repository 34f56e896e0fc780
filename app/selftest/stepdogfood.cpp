// Records a real step guide of the program's own image editor with real clicks: a demo report
// from the clipboard, four annotation tools, a 16:9 crop, a background style and a copy; then
// finishes from the recording bar, lists the steps, applies texts from a JSON file and exports
// the guide as HTML and PDF. Every click first makes sure its target is the top window under the
// point, so that nothing lands in another program.
#include "app/appcontroller.h"
#include "app/selftest/flowlist.h"
#include "app/selftest/harness.h"
#include "editor/editcanvas.h"
#include "editor/editwindow.h"
#include "platform/testinput.h"
#include "record/steprecordbar.h"
#include "settings/settingswindow.h"
#include "steps/editor/stepeditorwindow.h"
#include "steps/guidestore.h"
#include "steps/steprecordcontroller.h"
#include "ui/kit/chip.h"
#include "ui/kit/clipboard.h"
#include "ui/kit/sidebarbutton.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolButton>

namespace dravik::selftest {
namespace {

// A weekly sales report with made-up figures and contact data.
QImage demoReport()
{
  // The strokes and clicks in runStepDogfood are given in this image's pixels: whoever moves a
  // card or a text line here has to move them as well.
  QImage image(1100, 680, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(247, 248, 252));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(0, 0, 1100, 56), QColor(41, 47, 66));
  QFont font;
  font.setPixelSize(20);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(24, 0, 600, 56), Qt::AlignVCenter | Qt::AlignLeft,
             QStringLiteral("销售周报 · 第 41 周"));
  const QStringList labels{QStringLiteral("本周销售额"), QStringLiteral("新增客户"),
                           QStringLiteral("转化率")};
  const QStringList values{QStringLiteral("¥ 128,400"), QStringLiteral("312"),
                           QStringLiteral("8.6%")};
  for (int i = 0; i < 3; ++i) {
    // The cards start at x 32, 382 and 732, and the last one ends at 1052, inside the image's
    // 1100.
    const QRect card(32 + 350 * i, 90, 320, 130);
    p.setPen(QColor(222, 226, 238));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 16, 16);
    QFont small;
    small.setPixelSize(15);
    p.setFont(small);
    p.setPen(QColor(110, 116, 140));
    p.drawText(card.adjusted(24, 18, 0, 0), Qt::AlignTop | Qt::AlignLeft, labels[i]);
    QFont big;
    big.setPixelSize(38);
    big.setBold(true);
    p.setFont(big);
    p.setPen(QColor(30, 36, 56));
    p.drawText(card.adjusted(24, 50, 0, 0), Qt::AlignTop | Qt::AlignLeft, values[i]);
  }
  const int heights[7] = {120, 180, 150, 230, 200, 270, 240};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 7; ++i) {
    p.setBrush(i == 5 ? QColor(0, 125, 255) : QColor(190, 205, 235));
    // Bars stand on the line y = 560 and grow upwards: the highlighted one, i = 5, is 270 high and
    // so spans y 290 to 560 from x 370.
    p.drawRoundedRect(QRect(60 + 62 * i, 560 - heights[i], 40, heights[i]), 6, 6);
  }
  QFont text;
  text.setPixelSize(15);
  p.setFont(text);
  p.setPen(QColor(60, 66, 90));
  p.drawText(QRect(560, 270, 500, 30), Qt::AlignLeft, QStringLiteral("负责人：示例人员"));
  p.drawText(QRect(560, 310, 500, 30), Qt::AlignLeft, QStringLiteral("联系电话：100 0000 0000"));
  p.drawText(QRect(560, 350, 500, 30), Qt::AlignLeft,
             QStringLiteral("备注：周六销量创新高，需要补货。"));
  return image;
}

// Mouse actions and log of one run. aborted is never reset: once a target is missing or covered,
// click and drag post nothing more, while the run still walks through its steps and ends as
// aborted. It keeps a reference to the stream, which has to outlive it.
struct Dogfood {
  QTextStream& out;
  bool aborted = false;

  void log(const QString& text)
  {
    out << text << '\n';
    // Flushed line by line, so the log is complete up to the last step even if the process dies.
    out.flush();
  }

  // Matches part of the class name, because Qt's className carries the namespace as well. The
  // first visible match wins, so the text has to be distinctive: "EditWindow" does not match
  // "EditHomeWindow".
  static QWidget* findTopWindow(const char* className)
  {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() &&
          QString::fromLatin1(w->metaObject()->className()).contains(QLatin1String(className)))
        return w;
    return nullptr;
  }

  // Finds the first visible button with exactly this text. toolOnly also asks for the dravikTool
  // property, which tells a drawing tool from another button with the same label. A null root or
  // no match gives null, which clickWidget turns into an abort.
  static QToolButton* findButton(QWidget* root, const QString& text, bool toolOnly)
  {
    if (!root) return nullptr;
    for (QToolButton* b : root->findChildren<QToolButton*>())
      if (b->isVisible() && b->text() == text &&
          (!toolOnly || b->property("dravikTool").isValid()))
        return b;
    return nullptr;
  }

  // Compares the number of the window on top at the point with that of the target's top-level
  // window. Zero never counts as a match: two unknown windows would otherwise look equal. A
  // mismatch stops all further mouse input of the run, not just this click.
  bool pointIsOnTarget(QPointF global, QWidget* target)
  {
    const quint32 wanted = target ? testinput::windowNumber(target->window()->winId()) : 0;
    const quint32 found = testinput::windowNumberAt(global);
    if (wanted != 0 && wanted == found) return true;
    log(QStringLiteral(
            "ABORT：点 (%1,%2) 处最上层窗口 %3 不是目标窗口 %4，为避免点到别的应用而中止")
            .arg(num(global.x()), num(global.y()))
            .arg(found)
            .arg(wanted));
    aborted = true;
    return false;
  }

  // True means that the events were posted, not that the program reacted; callers judge that by
  // what appears afterwards. The pointer is placed and given time before the press.
  bool click(QPointF global, QWidget* window, int waitAfterMs)
  {
    if (aborted || !pointIsOnTarget(global, window)) return false;
    testinput::setCursorPos(global);
    waitMs(90);
    testinput::postMouseButton(global, true);
    waitMs(70);
    testinput::postMouseButton(global, false);
    waitMs(waitAfterMs);
    return true;
  }

  bool clickWidget(QWidget* widget, const QString& label)
  {
    // A missing control ends the run's input, since later steps build on the effect of this one.
    if (!widget) {
      log(QStringLiteral("找不到控件：") + label);
      aborted = true;
      return false;
    }
    const QPointF centre = QPointF(widget->mapToGlobal(widget->rect().center()));
    const bool ok = click(centre, widget->window(), 800);
    log(QStringLiteral("click %1 %2")
            .arg(label, ok ? QStringLiteral("ok") : QStringLiteral("FAILED")));
    return ok;
  }

  // Checks the window under the start point before the button goes down, then moves in steps, so
  // that the canvas sees a path and not a jump.
  bool drag(QPointF from, QPointF to, QWidget* window)
  {
    if (aborted || !pointIsOnTarget(from, window)) return false;
    testinput::setCursorPos(from);
    waitMs(90);
    testinput::postMouseButton(from, true);
    waitMs(60);
    for (int i = 1; i <= 8; ++i) {
      // Eighths of the way: from (0,0) to (80,40) the first move is to (10,5) and the eighth is
      // exactly the end point, where the button is released.
      testinput::postMouseMove(from + (to - from) * (i / 8.0));
      waitMs(25);
    }
    testinput::postMouseButton(to, false);
    waitMs(700);
    return true;
  }
};

// Goes through the canvas's view at the time of the call, so a result holds only until the view or
// the window moves; work it out right before the click.
QPointF canvasToGlobal(ui::EditCanvas* canvas, QPointF imagePoint)
{
  const QPointF widgetPoint = canvas->view().toWidget(imagePoint);
  return QPointF(canvas->mapToGlobal(widgetPoint.toPoint()));
}

// Unlike findButton it keeps the last match and lets the caller narrow the choice, for labels that
// one window may carry on several buttons. The root is used unchecked and must not be null.
QToolButton* lastButton(QWidget* root, const QString& text,
                        const std::function<bool(QToolButton*)>& accept)
{
  QToolButton* found = nullptr;
  for (QToolButton* b : root->findChildren<QToolButton*>())
    if (b->isVisible() && b->text() == text && accept(b)) found = b;
  return found;
}

// Kinds other than double and right click are all printed as "click".
QString kindName(int kind)
{
  if (kind == steps::StepDoubleClick) return QStringLiteral("double");
  if (kind == steps::StepRightClick) return QStringLiteral("right");
  return QStringLiteral("click");
}

// Reads an object with an optional "title" and an array "steps" whose entries hold "title", "desc"
// and "hidden". Entries belong to steps by position alone. An unreadable file is logged and
// changes nothing; text that is no JSON object parses to an empty one and changes nothing either.
void applyTexts(Dogfood& run, ui::StepEditorWindow* editor, const QString& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    run.log(QStringLiteral("读不到 texts：") + path);
    return;
  }
  const QJsonObject texts = QJsonDocument::fromJson(file.readAll()).object();
  const QString title = texts.value(QStringLiteral("title")).toString();
  if (!title.isEmpty()) editor->setDocumentTitle(title);
  const QJsonArray entries = texts.value(QStringLiteral("steps")).toArray();
  // The shorter list sets the limit: three entries for five steps leave the last two as recorded.
  const int n = std::min(int(entries.size()), int(editor->document().steps.size()));
  for (int i = 0; i < n; ++i) {
    const QJsonObject entry = entries.at(i).toObject();
    // A hidden step keeps its recorded text, as the entry's own title and desc are skipped. Hiding
    // goes by the step's id, setting text by its index.
    if (entry.value(QStringLiteral("hidden")).toBool(false)) {
      editor->setStepHidden(editor->document().steps.at(i).id, true);
      continue;
    }
    editor->setStepText(i, entry.value(QStringLiteral("title")).toString(),
                        entry.value(QStringLiteral("desc")).toString());
  }
}

// Starts an export and waits for its end; the reason of a failure lands in `error`.
bool exportAndWait(ui::StepEditorWindow* guide, int format, const QString& path, QString* error)
{
  bool ok = false;
  bool ended = false;
  // Receiver of the connection. It dies with this call and takes the connection along, so a late
  // exportFinished cannot reach the lambda, which refers to locals of this function.
  QObject scope;
  // Connected before the start, so that an export which ends inside startExport is heard too.
  QObject::connect(guide, &ui::StepEditorWindow::exportFinished, &scope,
                   [&](const QString&, bool done, const QString& why) {
                     ok = done;
                     ended = true;
                     *error = why;
                   });
  if (!guide->startExport(format, path, error)) return false;
  // After two minutes without the signal the wait gives up; ok is still false then, and the export
  // counts as failed.
  waitUntil([&] { return ended; }, 120000);
  return ok;
}

}  // namespace

// Returns 0 only if no click was aborted, the expected titles and roles were recorded and both
// exports succeeded. The order of the clicks matters: the expected steps further down are found by
// their index, so a click added or removed here shifts them.
int runStepDogfood(const FlowContext& ctx)
{
  Dogfood run{*ctx.out};
  AppController* app = ctx.app;
  QDir().mkpath(ctx.dir);
  if (!testinput::accessibilityTrusted()) {
    run.log(QStringLiteral("需要「辅助功能」授权（用来注入真实鼠标点击）"));
    return 1;
  }
  // Filled before the recording starts, because the first recorded click opens the editor from the
  // clipboard.
  ui::copyImageToClipboard(demoReport());
  if (QWidget* welcome = Dogfood::findTopWindow("WelcomeWindow")) welcome->close();

  app->showEditHome();
  waitMs(900);
  QWidget* home = Dogfood::findTopWindow("EditHomeWindow");
  if (!home) {
    run.log(QStringLiteral("没有找到图片编辑入口页"));
    return 1;
  }
  const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
  home->move(avail.center() - QPoint(home->width() / 2, home->height() / 2 + 60));
  home->raise();
  waitMs(400);

  // Limits the recording to one application, this very process.
  StepRecordController::Options options;
  options.scope = steps::ScopeApp;
  options.processId = QCoreApplication::applicationPid();
  options.appName = QStringLiteral("Dravik");
  // Started only once the home window stands in its place, so the first click of the run is also
  // step 0 of the guide.
  app->startStepRecording(options);
  StepRecordController* recorder = app->stepRecordSession();
  if (!recorder || !recorder->isActive()) {
    run.log(QStringLiteral("录制指南没有启动（权限？）"));
    return 1;
  }
  waitMs(1500);

  run.clickWidget(Dogfood::findButton(home, QStringLiteral("从剪贴板打开"), false),
                  QStringLiteral("从剪贴板打开"));
  waitMs(700);
  QWidget* editor = Dogfood::findTopWindow("EditWindow");
  // The recording is already under way here, so it is discarded before giving up.
  if (!editor || run.aborted) {
    run.log(QStringLiteral("没有打开图片编辑窗口"));
    if (app->stepRecordSession()) app->stepRecordSession()->discard();
    return 1;
  }
  editor->move(avail.topLeft() + QPoint(40, 30));
  editor->raise();
  editor->activateWindow();
  waitMs(900);
  auto* canvas = editor->findChild<ui::EditCanvas*>();
  QWidget* canvasWindow = canvas ? canvas->window() : editor;
  // Converts at each call, so every stroke uses the canvas's position and view of that moment.
  const auto at = [canvas](double x, double y) {
    return canvas ? canvasToGlobal(canvas, QPointF(x, y)) : QPointF();
  };

  struct Stroke {
    QString tool;
    QPointF from, to;
  };
  // In pixels of the demo report. The first frames the first card, which spans x 32 to 352 and y
  // 90 to 220, with some margin; the third is drawn from lower right to upper left across the
  // phone number.
  const QList<Stroke> strokes{{QStringLiteral("形状"), {24, 82}, {358, 232}},
                              {QStringLiteral("线条"), {450, 300}, {640, 480}},
                              {QStringLiteral("马赛克"), {860, 336}, {640, 300}}};
  for (const Stroke& s : strokes) {
    run.clickWidget(Dogfood::findButton(editor, s.tool, true), s.tool);
    run.drag(at(s.from.x(), s.from.y()), at(s.to.x(), s.to.y()), canvasWindow);
  }
  run.clickWidget(Dogfood::findButton(editor, QStringLiteral("序号"), true),
                  QStringLiteral("序号"));
  // This tool sets its mark with a single click, so it is not among the strokes above.
  run.click(at(100, 300), canvasWindow, 800);
  run.log(QStringLiteral("click 画布放序号 ok"));

  // The label alone is not enough: the button wanted has a section property and no dravikTool
  // property, which rules out a drawing tool of the same name.
  run.clickWidget(lastButton(editor, QStringLiteral("裁剪"),
                             [](QToolButton* b) {
                               return !b->property("dravikTool").isValid() &&
                                      b->property("section").isValid();
                             }),
                  QStringLiteral("裁剪（竖栏）"));
  run.clickWidget(lastButton(editor, QStringLiteral("16:9"), [](QToolButton*) { return true; }),
                  QStringLiteral("16:9"));
  run.clickWidget(Dogfood::findButton(editor, QStringLiteral("确认"), false),
                  QStringLiteral("确认"));

  run.clickWidget(lastButton(editor, QStringLiteral("背景"),
                             [](QToolButton* b) { return b->property("section").isValid(); }),
                  QStringLiteral("背景（竖栏）"));
  if (auto* editWindow = qobject_cast<ui::EditWindow*>(editor)) {
    ui::Chip* style = nullptr;
    if (QWidget* panel = editWindow->sectionPanel(ui::EditWindow::Background))
      for (ui::Chip* chip : panel->findChildren<ui::Chip*>())
        if (chip->isVisible() && chip->height() >= 70) {
          style = chip;
          break;
        }
    if (style) run.clickWidget(style, QStringLiteral("背景风格"));
  }
  run.clickWidget(Dogfood::findButton(editor, QStringLiteral("复制"), false),
                  QStringLiteral("复制"));
  waitMs(600);

  // Another framed window of the program: the settings window's page button for capture (the
  // second of its sidebar).
  app->showSettings();
  waitMs(900);
  if (QWidget* settings = app->settingsWindow()) {
    settings->move(avail.topLeft() + QPoint(80, 60));
    settings->raise();
    settings->activateWindow();
    waitMs(700);
    const QList<ui::SidebarButton*> pages = settings->findChildren<ui::SidebarButton*>();
    // With fewer than two page buttons a null goes in, which clickWidget logs and turns into an
    // abort.
    run.clickWidget(pages.size() > 1 ? pages[1] : nullptr, QStringLiteral("设置窗口的截图页按钮"));
  }

  if (auto* bar = qobject_cast<ui::StepRecordBar*>(Dogfood::findTopWindow("StepRecordBar"))) {
    // The bar reports the button as a rectangle in its own coordinates, so the centre is mapped to
    // the screen and clicked as a point.
    const QRect finish = bar->buttonRect(ui::StepRecordBar::FinishButton);
    run.click(QPointF(bar->mapToGlobal(finish.center())), bar, 300);
  }

  // Looked up again on each poll, as the window appears only some time after the recording is
  // finished. When no finish click happened, the wait runs out after six seconds and the run ends
  // here.
  ui::StepEditorWindow* guide = nullptr;
  waitUntil(
      [&] {
        guide = qobject_cast<ui::StepEditorWindow*>(Dogfood::findTopWindow("StepEditorWindow"));
        return guide != nullptr;
      },
      6000);
  if (!guide) {
    run.log(QStringLiteral("没有打开操作指南编辑页"));
    return 1;
  }
  waitMs(800);
  const steps::StepDoc& doc = guide->document();
  run.log(QStringLiteral("document=%1 steps=%2").arg(guide->documentPath()).arg(doc.steps.size()));
  for (int i = 0; i < doc.steps.size(); ++i) {
    const steps::StepItem& step = doc.steps.at(i);
    const QImage image = steps::loadImage(guide->documentPath(), step.image);
    // Each step is printed in full before anything is compared, so a wrong title can be understood
    // from the log alone.
    run.log(
        QStringLiteral("  #%1 [%2] \"%3\"  app=%4 window=%5 role=%6 element=%7  img=%8x%9 "
                       "click=(%10,%11)")
            .arg(i + 1)
            .arg(kindName(step.kind), step.title, step.app, step.window, step.role, step.element)
            .arg(image.width())
            .arg(image.height())
            .arg(num(step.click.x()), num(step.click.y())));
  }
  // Clicks on named buttons of the program's own framed windows are titled after the button,
  // not after the window's border that covers them: the edit home's open button (whose click
  // closes the home at once), the editor's four tool buttons (clicks 2 to 5), the crop's confirm
  // button (which ends the crop) and the settings window's capture page (the last click).
  struct Expected {
    qsizetype index;
    QString title;
    QString role;
  };
  // Indexes count the clicks from 0: open, four tools at 1 to 4, the mark on the canvas at 5, crop
  // 6, ratio 7, confirm 8. The drags are expected to add no step. The last entry counts from the
  // end, because the style click before it may be left out.
  const QList<Expected> expected{
      {0, QStringLiteral("点击「从剪贴板打开」按钮"), QStringLiteral("Button")},
      {1, QStringLiteral("点击「形状」"), QStringLiteral("CheckBox")},
      {2, QStringLiteral("点击「线条」"), QStringLiteral("CheckBox")},
      {3, QStringLiteral("点击「马赛克」"), QStringLiteral("CheckBox")},
      {4, QStringLiteral("点击「序号」"), QStringLiteral("CheckBox")},
      {8, QStringLiteral("点击「确认」按钮"), QStringLiteral("Button")},
      {doc.steps.size() - 1, QStringLiteral("点击「截图」单选按钮"),
       QStringLiteral("RadioButton")}};
  bool titlesRight = true;
  for (const Expected& e : expected) {
    // The range is tested before the step is read: a guide with too few steps fails the entry, and
    // an empty one makes the last index -1.
    const bool right = e.index >= 0 && e.index < doc.steps.size() &&
                       doc.steps.at(e.index).title == e.title &&
                       doc.steps.at(e.index).role == e.role;
    // Gathers the result without leaving the loop, so that the log names every wrong title and not
    // just the first.
    titlesRight = titlesRight && right;
    // A blank step stands in for one that does not exist, so the line below can print empty texts.
    const steps::StepItem none;
    const steps::StepItem& step =
        e.index >= 0 && e.index < doc.steps.size() ? doc.steps.at(e.index) : none;
    run.log(QStringLiteral("%1 #%2 记录的标题 \"%3\"（role=%4），应为 \"%5\"（role=%6）")
                .arg(right ? QStringLiteral("OK  ") : QStringLiteral("FAIL"))
                .arg(e.index + 1)
                .arg(step.title, step.role, e.title, e.role));
  }
  // Only after the comparison, since the texts replace the recorded titles it looks at.
  if (!ctx.stepTexts.isEmpty()) applyTexts(run, guide, ctx.stepTexts);

  guide->setOpenAfterExport(false);
  guide->selectStep(0);
  waitMs(600);
  // Taken after the texts are applied, so the picture shows them.
  guide->grab().save(QDir(ctx.dir).filePath(QStringLiteral("editor.png")));
  QString error;
  const bool html =
      exportAndWait(guide, 0, QDir(ctx.dir).filePath(QStringLiteral("guide.html")), &error);
  run.log(QStringLiteral("export html: %1 %2")
              .arg(html ? QStringLiteral("ok") : QStringLiteral("FAILED"), error));
  // A PDF export that times out writes no reason, and the one from the HTML export would be
  // printed in its place.
  error.clear();
  const bool pdf =
      exportAndWait(guide, 1, QDir(ctx.dir).filePath(QStringLiteral("guide.pdf")), &error);
  run.log(QStringLiteral("export pdf: %1 %2")
              .arg(pdf ? QStringLiteral("ok") : QStringLiteral("FAILED"), error));
  guide->saveNow();

  // Asked last: an aborted run still lists its steps and exports what was recorded, but never
  // counts as passed.
  if (run.aborted) {
    run.log(QStringLiteral("RESULT: ABORTED"));
    return 1;
  }
  const bool ok = html && pdf && titlesRight;
  run.log(ok ? QStringLiteral("RESULT: OK") : QStringLiteral("RESULT: FAILED"));
  return ok ? 0 : 1;
}

}  // namespace dravik::selftest
