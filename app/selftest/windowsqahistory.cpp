// The window QA's history sections: the application's own history window on the real history,
// and random operations on a history window of its own over a throw-away history.
#include "app/appcontroller.h"
#include "app/selftest/windowsqa.h"
#include "history/capturehistory.h"
#include "history/historymutex.h"
#include "history/historyrecord.h"
#include "history/window/historywindow.h"
#include "pin/pinmanager.h"
#include "ui/dialogs/dialogcard.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/theme.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace dravik::selftest {

namespace {

// The event goes straight to the target through sendEvent, so it does not depend on which window
// holds the focus, and the handlers have run before this returns. Only a press is sent, with empty
// text, so the receiver has to react to the key code and modifiers.
void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
  QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), false, 1);
  QCoreApplication::sendEvent(target, &event);
}

// 45 captures and three media records whose files do not exist, from a fixed seed.
void fillHistory(const QString& folder)
{
  CaptureHistory history(folder);
  // The fixed seed makes sizes, colours, apps and tags the same in every run, as long as the draws
  // keep their order. Only the creation times move, since they count back from now.
  std::mt19937 g(5);
  static const char* const kApps[] = {"Firefox", "Chrome", "Builder", "微信"};
  static const char* const kTags[] = {"工作", "bug", "设计", "hello"};
  const QDateTime now = QDateTime::currentDateTime();
  for (int i = 0; i < 45; ++i) {
    // Heights run from 500 to 1099 and widths from 800 to 1699: a draw of 250 here gives 750
    // pixels.
    const int height = int(g() % 600 + 500);
    const int width = int(g() % 900 + 800);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromHsv(int(g() % 360), 120, 230, 255));
    {
      // The inner block ends the painter before the image is handed to the history; an image
      // should not be copied while a painter is still active on it.
      QPainter painter(&image);
      QFont font = painter.font();
      font.setPixelSize(60);
      painter.setFont(font);
      painter.setPen(Qt::black);
      painter.drawText(QPointF(40, 100), QStringLiteral("record %1").arg(i));
    }
    HistoryRecord record;
    record.rect = QRectF(0, 0, width, height);
    record.action = QStringLiteral("copy");
    record.sourceApp = QString::fromUtf8(kApps[g() % 4]);
    record.sourceTitle = QStringLiteral("窗口 %1").arg(i);
    // 3456000 seconds are 40 days, so the records spread over that span. The cast comes before the
    // minus because the generator returns an unsigned number, which would wrap instead of turning
    // negative.
    record.createdAt = now.addSecs(-qint64(g() % 3456000));
    // The second draw happens only when the first one hits, so about a third of the records carry
    // one tag and the others none.
    if (g() % 3 == 0) record.tags << QString::fromUtf8(kTags[g() % 4]);
    record.favorite = g() % 7 == 0;
    record.outSize = image.size();
    history.addCapture(record, image, image);
  }
  // One record of each media kind brings the total to 45 + 3 = 48, the number randomHistory checks
  // after loading.
  for (const QString& kind : {QStringLiteral("video"), QStringLiteral("gif"), QStringLiteral("steps")}) {
    HistoryRecord record;
    record.kind = kind;
    record.mediaPath = QDir(folder).filePath(QStringLiteral("nonexistent-%1").arg(kind));
    record.durationMs = 5000;
    record.stepCount = 4;
    QImage thumbnail(320, 200, QImage::Format_ARGB32);
    thumbnail.fill(QColor(80, 80, 120, 255));
    history.addMedia(record, thumbnail);
  }
}

}  // namespace

void WindowsQa::historyWalkthrough()
{
  m_log.section(QStringLiteral("C. 历史页：三种排法 / 搜索 / 放大 / 翻页 / 收藏"));
  m_app->showHistory();
  waitMs(1200);
  // The window belongs to the application and may be destroyed while a wait runs; the QPointer
  // then turns null, which is why later steps test it again.
  QPointer<ui::HistoryWindow> window = m_app->historyWindow();
  check(QStringLiteral("历史页已打开"), window && window->isVisible());
  if (!window) return;
  // Taken before any search is set, this is the count that the cleared search must return to.
  const int total = window->recordCount();
  m_log.note(QStringLiteral("历史共 %1 条").arg(total));
  scanCheck(QStringLiteral("历史页没有被裁的文字"), window);
  // Mode 0 comes twice so that the change back to it is tested too, and the search and viewer
  // steps below run in that layout.
  for (const int mode : {0, 1, 2, 0}) {
    window->setLayoutMode(mode);
    waitMs(500);
    check(QStringLiteral("排法切换 %1").arg(mode), window->layoutModeValue() == mode && window->isVisible());
  }
  window->setSearchText(QStringLiteral("is:image"));
  waitMs(400);
  // The real history may hold any number of images, so this count is only logged; the checks use a
  // search that must find nothing and an empty one that must find everything.
  const int imageHits = window->visibleCount();
  window->setSearchText(QStringLiteral("zzzz-no-such-thing"));
  waitMs(400);
  check(QStringLiteral("搜不到时 0 条"), window->visibleCount() == 0, QString::number(window->visibleCount()));
  window->setSearchText(QString());
  waitMs(400);
  check(QStringLiteral("清空搜索回到全部"), window->visibleCount() == total,
        QStringLiteral("%1 vs %2").arg(window->visibleCount()).arg(total));
  m_log.note(QStringLiteral("is:image 命中 %1").arg(imageHits));

  // Zero stands for no record found, in which case the viewer steps are skipped with a note rather
  // than failed.
  qint64 id = 0;
  for (const HistoryRecord& record : CaptureHistory(m_app->historyDir()).records())
    if (record.isImage() && !record.imageFile.isEmpty()) {
      id = record.id;
      break;
    }
  if (id != 0) {
    window->openViewer(id);
    waitMs(900);
    check(QStringLiteral("放大查看"), window->viewerRecordId() == id);
    scanCheck(QStringLiteral("放大页没有被裁的文字"), window);
    grabWindow(window, QStringLiteral("history-viewer.png"));
    // Three presses may run past the last record of a short history; the check after them asks
    // only that some record is still open, not which one.
    for (int i = 0; i < 3; ++i) {
      sendKey(window, Qt::Key_Right);
      waitMs(300);
    }
    check(QStringLiteral("→ 翻页后仍在放大页"), window && window->viewerRecordId() != 0);
    if (window) sendKey(window, Qt::Key_Escape);
    waitMs(400);
    check(QStringLiteral("Esc 回到网格"), window && window->viewerRecordId() == 0);
  } else {
    m_log.note(QStringLiteral("历史里没有图片记录，跳过放大 / 翻页"));
  }
  if (window) window->close();
  waitMs(300);
}

void WindowsQa::randomHistory()
{
  m_log.section(QStringLiteral("G. 历史页：随机 搜索 / 排法 / 勾选 / 放大 / 翻页 / 缩放窗口 / 键盘"));
  // Declared before the window, the folder is destroyed after it, so the files outlive the window
  // that shows them.
  QTemporaryDir folder;
  fillHistory(folder.path());
  auto window = std::make_unique<ui::HistoryWindow>(folder.path(), ui::themeFromSetting(QStringLiteral("dark")));
  window->resize(1200, 800);
  window->show();
  window->reload();
  waitMs(900);
  const auto total = [&window] { return window->recordCount(); };
  const auto shown = [&window] { return window->visibleCount(); };
  check(QStringLiteral("临时历史载入 48 条"), total() == 48, QString::number(total()));

  // The list has twelve entries and is indexed with rint(12) below, so a change in its length must
  // be made there too. The empty entry clears the filter in the middle of the run.
  static const char* const kQueries[] = {"",     "#工作",     "is:fav",      "is:video",      "is:gif",        "is:steps",
                                         "app:Firefox", "record 1", "zzz", "is:image #bug", "is:uploaded", "is:local"};
  const QList<HistoryRecord> records = CaptureHistory(folder.path()).records();
  const int n = int(records.size());
  // With a fixed seed the operations repeat from run to run, so a failing step number can be
  // reached again. The 40 quick steps are the first 40 of the full 150.
  std::mt19937 engine(77);
  const auto rint = [&engine](int k) { return randomInt(engine, k); };
  const int steps = m_quick ? 40 : 150;
  if (m_quick) m_log.note(QStringLiteral("快速模式：%1 步（完整：150）").arg(steps));
  bool alive = true;
  QString message;
  for (int step = 0; step < steps && alive; ++step) {
    // Searching and opening the viewer own two of the twelve values each, so they come up twice as
    // often as any other operation.
    const int op = rint(12);
    switch (op) {
      case 0:
      case 1: window->setSearchText(QString::fromUtf8(kQueries[rint(12)])); break;
      case 2: window->setLayoutMode(rint(3)); break;
      case 3:
      case 4: {
        const int pick = rint(n);
        if (n > 0) window->openViewer(records.at(pick).id);
        break;
      }
      case 5: window->closeViewer(); break;
      case 6: {
        QList<qint64> ids;
        while (n > 0 && ids.size() < rint(6) + 1) ids << records.at(rint(n)).id;
        window->selectIds(ids);
        break;
      }
      case 7: sendKey(window.get(), rint(2) != 0 ? Qt::Key_Left : Qt::Key_Right); break;
      case 8: sendKey(window.get(), Qt::Key_Escape); break;
      case 9: sendKey(window.get(), Qt::Key_A, Qt::ControlModifier); break;
      case 10: sendKey(window.get(), Qt::Key_Space); break;
      case 11: {
        // Heights run from 520 to 1019 and widths from 700 to 1599, so the layouts are tried both
        // narrower and wider than the starting 1200 by 800.
        const int h = rint(500) + 520;
        const int w = rint(900) + 700;
        window->resize(w, h);
        break;
      }
    }
    waitMs(70);
    // Escape with nothing selected closes the window, as it should: open it again.
    if (!window->isVisible() && op == 8) {
      window->show();
      waitMs(200);
    }
    if (window->isVisible()) {
      // A search can only narrow the list, so more visible records than loaded ones means a broken
      // state; the loop then stops at the first such step.
      if (shown() > total()) {
        alive = false;
        message = QStringLiteral("第 %1 步 visibleCount %2 > total %3").arg(step).arg(shown()).arg(total());
      }
    } else {
      // Only the Escape operation may hide the window, and it has been shown again by now. Hidden
      // after any other operation counts as a failure, and the message names the step and the
      // operation.
      alive = false;
      message = QStringLiteral("第 %1 步（op=%2）后窗口消失").arg(step).arg(op);
    }
  }
  check(QStringLiteral("历史页随机乱操作 %1 步没崩 / 状态合法").arg(steps), alive, message);
  window->setSearchText(QString());
  // The run may end with a search set and the viewer open, so both are reset before the counts are
  // compared and the layouts scanned.
  window->closeViewer();
  waitMs(500);
  check(QStringLiteral("乱操作后清空搜索回到全部"), shown() == total(), QStringLiteral("%1/%2").arg(shown()).arg(total()));
  for (int mode = 0; mode < 3; ++mode) {
    window->setLayoutMode(mode);
    waitMs(400);
    scanCheck(QStringLiteral("历史页排法 %1 无被裁文字").arg(mode), window.get());
  }
  grabWindow(window.get(), QStringLiteral("history-random-list.png"));
  window->close();
  waitMs(300);
}

namespace {

// The clipboard as another program reads it. Our own process owns the selection and must answer
// while xclip waits, so the event loop keeps running meanwhile.
QImage clipboardImageFromOutside()
{
  QProcess xclip;
  xclip.start(QStringLiteral("xclip"),
              {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
               QStringLiteral("image/png"), QStringLiteral("-o")});
  if (!xclip.waitForStarted(2000)) return QImage();
  // A blocking waitForFinished would stop this process from serving the clipboard, and both sides
  // would wait for each other until the timeout.
  if (!waitUntil([&xclip] { return xclip.state() == QProcess::NotRunning; }, 5000)) {
    xclip.kill();
    xclip.waitForFinished(1000);
    return QImage();
  }
  // Output that is not a PNG gives a null image, as do the failures above, so the caller's size
  // comparison fails without a separate error path.
  return QImage::fromData(xclip.readAllStandardOutput(), "PNG");
}

}  // namespace

void WindowsQa::historyRecordActions()
{
  m_log.section(QStringLiteral("I. 历史页放大页：复制 / 贴图 / 另存 / 确认后删除"));
  // This colour marks the test picture: the clipboard copy and the saved file are recognised by
  // it.
  const QColor fill(12, 200, 90);
  HistoryRecord added;
  QString imagePath;
  {
    QImage image(640, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    HistoryRecord record;
    record.rect = QRectF(0, 0, 640, 400);
    record.action = QStringLiteral("copy");
    record.sourceApp = QStringLiteral("Firefox");
    record.sourceTitle = QStringLiteral("QA 历史操作");
    record.outSize = image.size();
    // The lock covers opening the history, adding the record and reading its path, and is released
    // at the end of the block, before the window is asked to show anything.
    QMutexLocker lock(&historyMutex());
    CaptureHistory history(m_app->historyDir());
    added = history.addCapture(record, image, image);
    imagePath = history.imagePath(added);
  }
  if (!check(QStringLiteral("加入一条图片记录"), added.id != 0)) return;
  m_app->showHistory();
  waitMs(1200);
  QPointer<ui::HistoryWindow> window = m_app->historyWindow();
  if (!check(QStringLiteral("历史页已打开"), window && window->isVisible())) return;
  // The window may have been created by an earlier section, so it is told to read the history
  // again before the new id is opened.
  window->reload();
  waitMs(400);
  window->openViewer(added.id);
  waitMs(900);
  if (!check(QStringLiteral("放大查看新记录"), window && window->viewerRecordId() == added.id)) return;
  // Buttons are looked up by object name at each use, and a window that has gone gives null
  // instead of a stale pointer.
  auto button = [&window](const char* name) {
    return window ? window->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
  };
  auto samePicture = [&fill](const QImage& image) {
    // The size is tested first, so a null or smaller image never reaches the pixel lookup. The
    // point 320, 200 is the centre of the 640 by 400 picture, and PNG is lossless, so the colour
    // must match exactly.
    return image.size() == QSize(640, 400) && image.pixelColor(320, 200) == fill;
  };

  if (QAbstractButton* copy = button("historyCopy")) {
    clickCentre(copy);
    waitMs(400);
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) {
      m_log.note(QStringLiteral("没有 xclip，跳过剪贴板读回"));
    } else {
      const QImage pasted = clipboardImageFromOutside();
      check(QStringLiteral("复制图片：别的程序从剪贴板读到同一张图"), samePicture(pasted),
            QStringLiteral("%1x%2").arg(pasted.width()).arg(pasted.height()));
    }
  } else {
    check(QStringLiteral("找到复制按钮"), false);
  }

  if (QAbstractButton* pin = button("historyPin")) {
    // Pins may already be open, so the check is for one more than before, not for exactly one.
    const int before = m_app->pins()->count();
    clickCentre(pin);
    waitMs(600);
    check(QStringLiteral("贴图：多了一个贴图"), m_app->pins()->count() == before + 1,
          QString::number(m_app->pins()->count()));
    m_app->pins()->closeAll();
    waitMs(200);
  } else {
    check(QStringLiteral("找到贴图按钮"), false);
  }

  const QString target = QDir(m_dir).filePath(QStringLiteral("history-saved-as.png"));
  // A file left by an earlier run would satisfy the wait and the comparison below without anything
  // having been saved.
  QFile::remove(target);
  int asked = 0;
  // The hook answers in place of the file dialog and counts the questions. It holds references to
  // local variables, so it has to be cleared before this method returns.
  ui::dialogs::setFileDialogHook([&](const platform::FileDialogRequest&) {
    ++asked;
    return std::optional<QList<QString>>(QList<QString>{target});
  });
  if (QAbstractButton* save = button("historySave")) {
    clickCentre(save);
    waitUntil([&target] { return QFileInfo::exists(target); }, 4000);
    QImageReader reader(target);
    const QImage saved = reader.read();
    check(QStringLiteral("另存为：问了一次路径，写出同一张图"), asked == 1 && samePicture(saved),
          QStringLiteral("asked=%1 %2").arg(asked).arg(reader.errorString()));
  } else {
    check(QStringLiteral("找到另存按钮"), false);
  }
  ui::dialogs::setFileDialogHook({});

  if (QAbstractButton* remove = button("historyDelete")) {
    clickCentre(remove);
    waitMs(500);
    ui::dialogs::DialogCard* card = window ? ui::dialogs::activeCard(window) : nullptr;
    // The section runs in whatever language the sections before left.
    const QString deleteText = QCoreApplication::translate("dravik::ui::HistoryWindow", "删除");
    QAbstractButton* confirm = nullptr;
    QStringList texts;
    if (card)
      for (QAbstractButton* b : card->findChildren<QAbstractButton*>()) {
        // The texts of all buttons are collected for the failure message, which shows whether the
        // card was missing or only its label differed.
        texts << b->text();
        if (b->isVisible() && b->text() == deleteText) confirm = b;
      }
    // Before the confirmation, the image file must still exist and the viewer must still show the
    // record; a delete that ran ahead of the question would fail here.
    const bool stillThere = QFileInfo::exists(imagePath) && window && window->viewerRecordId() == added.id;
    check(QStringLiteral("删除先问，问时记录还在"), confirm && stillThere,
          QStringLiteral("card=%1 buttons=%2 file=%3 viewer=%4")
              .arg(card ? 1 : 0)
              .arg(texts.join(QLatin1Char('|')))
              .arg(QFileInfo::exists(imagePath) ? 1 : 0)
              .arg(window ? window->viewerRecordId() : -1));
    if (confirm) {
      // The picture is taken before the click, while the card is still there to be drawn.
      grabWindow(card, QStringLiteral("history-delete-confirm.png"));
      clickCentre(confirm);
      waitMs(800);
      bool gone = true;
      // The history is opened afresh from its folder, so the answer does not come from the
      // window's own list.
      for (const HistoryRecord& r : CaptureHistory(m_app->historyDir()).records())
        if (r.id == added.id) gone = false;
      check(QStringLiteral("确认后记录和原图都删了"), gone && !QFileInfo::exists(imagePath),
            imagePath);
    }
  } else {
    check(QStringLiteral("找到删除按钮"), false);
  }
  if (window) window->close();
  waitMs(300);
}

}  // namespace dravik::selftest
