/*
 * Drives RecordPanel with synthetic mouse events and checks tile rectangles, emitted signals,
 * stored preferences, tooltips and rendered pixels. The click helper asks the panel where a tile
 * is, so a click test depends on the layout as well as on input handling. Each test builds its own
 * panel, which keeps preferences and hover state from leaking into the next one. Data slots feed
 * rows to the test of the same name, and spies are created after the setup calls so that they
 * count only what the tested action causes. Pixels are read from grabbed images, which needs no
 * shown window; only the repaint test shows the panel.
 */
#include "record/recordpanel.h"
#include "testkit/eachlanguage.h"
#include "ui/kit/theme.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

// Test table columns only; the signals carry the enums without this.
Q_DECLARE_METATYPE(dravik::record::RecordKind)
Q_DECLARE_METATYPE(dravik::record::RecordMode)

using dravik::record::RecordKind;
using dravik::record::RecordMode;
using dravik::record::RecordPrefs;
using dravik::ui::RecordPanel;

namespace {

// Builds one mouse event and delivers it synchronously, so the panel's state and signals can be
// checked as soon as this returns. The position is in widget coordinates; the global one is
// derived from it.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos,
               Qt::MouseButton button = Qt::LeftButton)
{
  // Qt reports a move with no changed button, whatever the caller passed; press and release name
  // the button that changed.
  const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
  // The held set describes the state after the event: a press includes its own button, while a
  // release no longer does. Moves therefore count as plain hovering, not as drags.
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
  QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), changed, held,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// Presses and releases at the centre of a tile. The tile must be laid out at that moment, so the
// camera tile needs setCameraAvailable(true) first.
void click(RecordPanel& panel, int id, Qt::MouseButton button = Qt::LeftButton)
{
  const QRect rect = panel.buttonRect(id);
  // A failed check in a helper returns only from the helper: the test is marked as failed, but the
  // caller carries on with its next line.
  QVERIFY2(!rect.isNull(), "the tile is not laid out");
  sendMouse(&panel, QEvent::MouseButtonPress, rect.center(), button);
  sendMouse(&panel, QEvent::MouseButtonRelease, rect.center(), button);
}

void hover(RecordPanel& panel, const QPoint& pos)
{
  sendMouse(&panel, QEvent::MouseMove, pos, Qt::NoButton);
}

// Compares field by field for the preference checks. A field added to RecordPrefs has to be added
// here too, or a difference in it would pass unnoticed.
bool samePrefs(const RecordPrefs& a, const RecordPrefs& b)
{
  return a.microphone == b.microphone && a.systemAudio == b.systemAudio && a.camera == b.camera &&
         a.clickEffect == b.clickEffect && a.keyEffect == b.keyEffect;
}

// Paints the panel into an image with a fixed format, so pixel values and whole images can be
// compared between calls. Tests use widget coordinates directly as image coordinates, which holds
// at a device pixel ratio of 1.
QImage render(RecordPanel& panel)
{
  return panel.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() == QEvent::Paint) ++count;
    // Returning false lets the paint event go on to the widget; the filter only watches.
    return false;
  }
};

// Stands in for a translation whose labels are far wider than the Chinese ones.
class LongLabels : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override
  {
    // A null string tells Qt that this translator has no entry, so texts of other contexts keep
    // their usual wording.
    if (qstrcmp(context, "dravik::ui::RecordPanel") != 0) return QString();
    Q_UNUSED(source);
    return QStringLiteral("Extraordinarily long label");
  }
  // The base class calls itself empty while no translation file is loaded, as is the case here,
  // and Qt does not treat installing an empty translator as a success.
  bool isEmpty() const override { return false; }
};

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the table for its
// namesake and is not a test itself. The type given to addColumn must match the one in QFETCH,
// which is why tile ids are cast to int.
class TestRecordPanel : public QObject {
  Q_OBJECT

 private slots:
  void startsWithDefaults()
  {
    RecordPanel panel;
    QCOMPARE(panel.size(), QSize(288, 281));
    QVERIFY(panel.hasMouseTracking());
    QVERIFY(samePrefs(panel.prefs(), RecordPrefs{false, true, false, true, true}));
    // The tiles keep a 14 pixel margin: the fullscreen tile ends at 236 + 38 = 274 = 288 - 14, and
    // the lowest tile at 219 + 48 = 267 = 281 - 14. The two quick tiles are 8 pixels apart, 14 +
    // 126 + 8 = 148.
    QCOMPARE(panel.buttonRect(RecordPanel::CloseTile), QRect(14, 14, 38, 38));
    QCOMPARE(panel.buttonRect(RecordPanel::FullscreenTile), QRect(236, 14, 38, 38));
    QCOMPARE(panel.buttonRect(RecordPanel::QuickTile), QRect(14, 153, 126, 58));
    QCOMPARE(panel.buttonRect(RecordPanel::GifTile), QRect(148, 153, 126, 58));
    QCOMPARE(panel.buttonRect(RecordPanel::RecordAndEditTile), QRect(14, 219, 260, 48));
    // An id that belongs to no tile gives a null rectangle, the same answer as for a tile that is
    // currently hidden.
    QVERIFY(panel.buttonRect(42).isNull());
  }

  void switchRowFollowsCamera_data()
  {
    QTest::addColumn<bool>("camera");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("lefts");
    // Switches stand 2 pixels apart in both layouts and fill the same 258 pixels: 4 * 63 + 3 * 2
    // without the camera, 5 * 50 + 4 * 2 with it. The second left edge is thus 14 + 63 + 2 = 79 or
    // 14 + 50 + 2 = 66.
    QTest::newRow("no camera: four wide switches")
        << false << QList<int>{3, 4, 5, 6} << 63 << QList<int>{14, 79, 144, 209};
    QTest::newRow("camera present: five switches, camera first")
        << true << QList<int>{2, 3, 4, 5, 6} << 50 << QList<int>{14, 66, 118, 170, 222};
  }

  void switchRowFollowsCamera()
  {
    QFETCH(bool, camera);
    QFETCH(QList<int>, ids);
    QFETCH(int, width);
    QFETCH(QList<int>, lefts);
    RecordPanel panel;
    // Setting the opposite value first makes the second call a real change, so each row tests a
    // new layout and not just the state the panel was constructed with.
    panel.setCameraAvailable(!camera);
    panel.setCameraAvailable(camera);
    QCOMPARE(panel.buttonRect(RecordPanel::CameraTile).isNull(), !camera);
    for (int i = 0; i < ids.size(); ++i)
      QCOMPARE(panel.buttonRect(ids[i]), QRect(lefts[i], 69, width, 54));
  }

  void startTilesRequestKindAndMode_data()
  {
    QTest::addColumn<int>("tile");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<RecordMode>("mode");
    QTest::newRow("quick video") << int(RecordPanel::QuickTile) << Qt::LeftButton
                                 << RecordKind::Video << RecordMode::Quick;
    QTest::newRow("quick gif") << int(RecordPanel::GifTile) << Qt::LeftButton << RecordKind::Gif
                               << RecordMode::Quick;
    QTest::newRow("record and edit") << int(RecordPanel::RecordAndEditTile) << Qt::LeftButton
                                     << RecordKind::Video << RecordMode::RecordAndEdit;
    QTest::newRow("right button starts too")
        << int(RecordPanel::GifTile) << Qt::RightButton << RecordKind::Gif << RecordMode::Quick;
  }

  void startTilesRequestKindAndMode()
  {
    QFETCH(int, tile);
    QFETCH(Qt::MouseButton, button);
    QFETCH(RecordKind, kind);
    QFETCH(RecordMode, mode);
    RecordPanel panel;
    QSignalSpy start(&panel, &RecordPanel::startRequested);
    QSignalSpy prefs(&panel, &RecordPanel::prefsChanged);
    click(panel, tile, button);
    QCOMPARE(start.count(), 1);
    QCOMPARE(start.at(0).at(0).value<RecordKind>(), kind);
    QCOMPARE(start.at(0).at(1).value<RecordMode>(), mode);
    // Starting a recording must leave the preferences alone.
    QCOMPARE(prefs.count(), 0);
  }

  void headerButtonsEmit()
  {
    RecordPanel panel;
    QSignalSpy close(&panel, &RecordPanel::closeRequested);
    QSignalSpy fullscreen(&panel, &RecordPanel::fullscreenToggled);
    click(panel, RecordPanel::CloseTile);
    QCOMPARE(close.count(), 1);
    QCOMPARE(fullscreen.count(), 0);
    click(panel, RecordPanel::FullscreenTile);
    // The second click has to emit again: the panel reports each click on this tile, even though
    // nobody called setFullscreen in between.
    click(panel, RecordPanel::FullscreenTile);
    QCOMPARE(fullscreen.count(), 2);
    QCOMPARE(close.count(), 1);
  }

  // Sound and effect switches flip their preference at once. Microphone and camera are asymmetric:
  // switching off is immediate, but switching on only emits a request and leaves the preference
  // false until someone sets it.
  void switchClicks_data()
  {
    QTest::addColumn<int>("tile");
    QTest::addColumn<bool>("micAvailable");
    QTest::addColumn<RecordPrefs>("before");
    QTest::addColumn<RecordPrefs>("after");
    QTest::addColumn<int>("prefsSignals");
    QTest::addColumn<int>("micRequests");
    QTest::addColumn<int>("cameraRequests");
    // The rows rely on the default values: microphone and camera off, the other three on. Each
    // variant differs from them in one field, so a click that touched a second field would fail
    // the comparison.
    const RecordPrefs defaults;
    RecordPrefs noSound = defaults;
    noSound.systemAudio = false;
    RecordPrefs noClicks = defaults;
    noClicks.clickEffect = false;
    RecordPrefs noKeys = defaults;
    noKeys.keyEffect = false;
    RecordPrefs micOn = defaults;
    micOn.microphone = true;
    RecordPrefs cameraOn = defaults;
    cameraOn.camera = true;

    QTest::newRow("system sound flips off") << 4 << true << defaults << noSound << 1 << 0 << 0;
    QTest::newRow("system sound flips on") << 4 << true << noSound << defaults << 1 << 0 << 0;
    QTest::newRow("click effects flip") << 5 << true << defaults << noClicks << 1 << 0 << 0;
    QTest::newRow("key effects flip") << 6 << true << noKeys << defaults << 1 << 0 << 0;
    QTest::newRow("microphone off only asks") << 3 << true << defaults << defaults << 0 << 1 << 0;
    QTest::newRow("microphone on switches off") << 3 << true << micOn << defaults << 1 << 0 << 0;
    QTest::newRow("camera off only asks") << 2 << true << defaults << defaults << 0 << 0 << 1;
    QTest::newRow("camera on switches off") << 2 << true << cameraOn << defaults << 1 << 0 << 0;
    QTest::newRow("unavailable microphone ignores clicks")
        << 3 << false << defaults << defaults << 0 << 0 << 0;
    // Losing the device does not clear the wish to use it: the preference stays true and a click
    // cannot change it.
    QTest::newRow("unavailable microphone stays on")
        << 3 << false << micOn << micOn << 0 << 0 << 0;
  }

  void switchClicks()
  {
    QFETCH(int, tile);
    QFETCH(bool, micAvailable);
    QFETCH(RecordPrefs, before);
    QFETCH(RecordPrefs, after);
    QFETCH(int, prefsSignals);
    QFETCH(int, micRequests);
    QFETCH(int, cameraRequests);
    RecordPanel panel;
    // Without a camera, tile 2 has no rectangle and its rows could not be clicked.
    panel.setCameraAvailable(true);
    panel.setMicAvailable(micAvailable);
    panel.setPrefs(before);
    // The spies come after setPrefs, so a signal from the setup could not be mistaken for one from
    // the click.
    QSignalSpy prefs(&panel, &RecordPanel::prefsChanged);
    QSignalSpy mic(&panel, &RecordPanel::micToggleRequested);
    QSignalSpy camera(&panel, &RecordPanel::cameraToggleRequested);
    QSignalSpy start(&panel, &RecordPanel::startRequested);
    click(panel, tile);
    QVERIFY(samePrefs(panel.prefs(), after));
    QCOMPARE(prefs.count(), prefsSignals);
    QCOMPARE(mic.count(), micRequests);
    QCOMPARE(camera.count(), cameraRequests);
    QCOMPARE(start.count(), 0);
  }

  void clickNeedsPressAndReleaseOnOneTile_data()
  {
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    // The quick tile covers x 14 to 139 and the GIF tile x 148 to 273, both from y 153 to 210. So
    // 77 and 211 fall inside them, 144 lies in the gap, and (2, 140) is in the left margin above
    // that row.
    const QPoint quick(77, 182), gif(211, 182), gap(144, 182), outside(2, 140);
    QTest::newRow("press on one tile, release on another") << quick << gif;
    QTest::newRow("press on a tile, release off it") << quick << gap;
    QTest::newRow("press off the tiles, release on one") << outside << gif;
  }

  void clickNeedsPressAndReleaseOnOneTile()
  {
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    RecordPanel panel;
    QSignalSpy start(&panel, &RecordPanel::startRequested);
    sendMouse(&panel, QEvent::MouseButtonPress, pressAt);
    sendMouse(&panel, QEvent::MouseButtonRelease, releaseAt);
    QCOMPARE(start.count(), 0);
    // A stale press must not turn the next release into a click either.
    sendMouse(&panel, QEvent::MouseButtonRelease, releaseAt);
    QCOMPARE(start.count(), 0);
  }

  // Setting the text that is already shown must not cause a repaint, while a different one must.
  // Paint events arrive through the event loop, hence the waits between the steps.
  void repaintsOnlyForNewSizeText()
  {
    RecordPanel panel;
    PaintCounter counter;
    // The filter is in place before the window is shown, so the first paint is counted as well.
    panel.installEventFilter(&counter);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTRY_VERIFY(counter.count > 0);
    panel.setSizeText(QStringLiteral("640 × 480"));
    QTRY_VERIFY(counter.count > 1);
    // Lets paints that are still pending arrive before the count is taken; a late one would
    // otherwise look like a repaint caused by the unchanged text.
    QTest::qWait(50);
    const int painted = counter.count;
    panel.setSizeText(QStringLiteral("640 × 480"));
    QTest::qWait(50);
    QCOMPARE(counter.count, painted);
    panel.setSizeText(QStringLiteral("641 × 480"));
    QTRY_VERIFY(counter.count > painted);
  }

  void hoverHighlightsEnabledTiles_data()
  {
    QTest::addColumn<int>("tile");
    QTest::addColumn<bool>("micAvailable");
    QTest::addColumn<bool>("highlighted");
    QTest::newRow("start tile") << int(RecordPanel::QuickTile) << true << true;
    QTest::newRow("close button") << int(RecordPanel::CloseTile) << true << true;
    QTest::newRow("switch") << int(RecordPanel::KeyEffectTile) << true << true;
    QTest::newRow("microphone") << int(RecordPanel::MicTile) << true << true;
    QTest::newRow("unavailable microphone") << int(RecordPanel::MicTile) << false << false;
  }

  void hoverHighlightsEnabledTiles()
  {
    QFETCH(int, tile);
    QFETCH(bool, micAvailable);
    QFETCH(bool, highlighted);
    RecordPanel panel;
    panel.setMicAvailable(micAvailable);
    const QRect rect = panel.buttonRect(tile);
    // A corner of the tile clear of its icon and label.
    const QPoint probe = rect.topLeft() + QPoint(4, rect.height() / 2);
    // The idle colour is taken before any hover and serves as the reference for the later
    // comparisons.
    const QRgb idle = render(panel).pixel(probe);
    QCOMPARE(panel.cursor().shape(), Qt::ArrowCursor);

    hover(panel, rect.center());
    QCOMPARE(panel.cursor().shape(), highlighted ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The probe must change exactly when the row expects a highlight, so an unavailable microphone
    // that lights up fails as surely as a start tile that does not.
    QCOMPARE(render(panel).pixel(probe) != idle, highlighted);

    // (1, 1) is in the margin, still inside the panel but off the tiles, so the highlight has to
    // go by a move alone, without a Leave event.
    hover(panel, QPoint(1, 1));
    QCOMPARE(panel.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(render(panel).pixel(probe), idle);

    // The tile is hovered again so that the Leave event has a highlight to remove.
    hover(panel, rect.center());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&panel, &leave);
    QCOMPARE(render(panel).pixel(probe), idle);
  }

  void unavailableMicrophoneIsGreyedWithoutCheck()
  {
    RecordPanel panel;
    RecordPrefs prefs;
    prefs.microphone = true;
    panel.setPrefs(prefs);
    const QRect mic = panel.buttonRect(RecordPanel::MicTile);
    // The check mark's corner: with the microphone tile at (14, 69) and 63 wide, right() is 76, so
    // the area covers x 62 to 72 and y 72 to 82.
    const QRect checkArea(mic.right() - 14, mic.top() + 3, 11, 11);
    // One clearly green pixel is enough. The thresholds leave room for antialiased edges and are
    // not tied to an exact theme colour.
    auto greenIn = [](const QImage& image, const QRect& area) {
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
          const QColor c = image.pixelColor(x, y);
          if (c.green() > 120 && c.red() < 80 && c.blue() < 140) return true;
        }
      return false;
    };
    // Finding the check here first proves that the area is the right one; otherwise its absence
    // below would mean nothing.
    QVERIFY(greenIn(render(panel), checkArea));
    panel.setMicAvailable(false);
    QVERIFY(!greenIn(render(panel), checkArea));
  }

  // What each sound switch can do and says, by what the machine has: a switch that cannot
  // record is greyed, ignores clicks and tells why in its tooltip; the others have none.
  void soundSwitchesFollowTheSoundServer_data()
  {
    QTest::addColumn<bool>("server");
    QTest::addColumn<bool>("systemSound");
    QTest::addColumn<bool>("micAvailable");
    QTest::addColumn<QString>("micHint");
    QTest::addColumn<QString>("systemHint");
    const QString noServer =
        "声音服务（PulseAudio）没有运行，录不到声音。启动它后重新打开录屏面板。";
    const QString noMic = "没有找到麦克风：请接入麦克风，并在声音设置里把它选为输入设备。";
    const QString noOutput =
        "没有可用的播放设备，录不到系统声音：请在声音设置里选择一个输出设备。";
    QTest::newRow("everything") << true << true << true << QString() << QString();
    // A missing server outranks the other reasons: both switches give the server text, not the
    // ones about a microphone or playback device.
    QTest::newRow("no sound server") << false << false << false << noServer << noServer;
    // A microphone reported before the server went away cannot record either.
    QTest::newRow("no sound server, stale microphone")
        << false << false << true << noServer << noServer;
    QTest::newRow("no microphone") << true << true << false << noMic << QString();
    QTest::newRow("no playback device") << true << false << true << QString() << noOutput;
  }

  void soundSwitchesFollowTheSoundServer()
  {
    QFETCH(bool, server);
    QFETCH(bool, systemSound);
    QFETCH(bool, micAvailable);
    QFETCH(QString, micHint);
    QFETCH(QString, systemHint);
    RecordPanel panel;
    panel.setMicAvailable(micAvailable);
    panel.setSoundAvailability(server, systemSound);
    QCOMPARE(panel.tileHint(RecordPanel::MicTile), micHint);
    QCOMPARE(panel.tileHint(RecordPanel::SystemAudioTile), systemHint);
    // Key effects do not depend on sound, so their tile has no hint in any of the rows.
    QCOMPARE(panel.tileHint(RecordPanel::KeyEffectTile), QString());
    QSignalSpy changed(&panel, &RecordPanel::prefsChanged);
    const bool before = panel.prefs().systemAudio;
    click(panel, RecordPanel::SystemAudioTile);
    // The expected result follows from the hint: with no hint the switch works and the preference
    // flips with one signal; with a hint nothing changes and nothing is emitted.
    QCOMPARE(panel.prefs().systemAudio, systemHint.isEmpty() ? !before : before);
    QCOMPARE(changed.size(), systemHint.isEmpty() ? 1 : 0);

    // The server comes back: the switches work again and say nothing.
    panel.setMicAvailable(true);
    panel.setSoundAvailability(true, true);
    QCOMPARE(panel.tileHint(RecordPanel::MicTile), QString());
    QCOMPARE(panel.tileHint(RecordPanel::SystemAudioTile), QString());
  }

  void fullscreenButtonShowsRestore()
  {
    RecordPanel panel;
    const QRect tile = panel.buttonRect(RecordPanel::FullscreenTile);
    const QImage normal = render(panel).copy(tile);
    panel.setFullscreen(true);
    QVERIFY(render(panel).copy(tile) != normal);
    panel.setFullscreen(false);
    // Going back must give the same pixels as before, so the icon depends on the current state
    // alone.
    QCOMPARE(render(panel).copy(tile), normal);
  }

  void longLabelsStayInsideTheirSwitches()
  {
    LongLabels translator;
    // Installed before the panel exists and removed only after rendering, so the long text is in
    // force both when the panel is built and when it paints.
    QCoreApplication::installTranslator(&translator);
    RecordPanel panel;
    panel.setCameraAvailable(true);
    const QImage image = render(panel);
    QCoreApplication::removeTranslator(&translator);
    // The reference colour comes from the card beside the switches: x 8 is left of the first tile
    // at 14, and y 100 is within the switch row.
    const QColor card = image.pixelColor(8, 100);
    // Text clipped at the tile edges would leave ink in the outermost columns of the label line;
    // a label that was shrunk and elided keeps clear of them.
    for (int id = RecordPanel::CameraTile; id <= RecordPanel::KeyEffectTile; ++id) {
      const QRect tile = panel.buttonRect(id);
      // With the switches at y 69 this scans rows 101 to 116, in the leftmost and rightmost column
      // of each tile.
      for (int y = tile.top() + 32; y < tile.top() + 48; ++y)
        for (int x : {tile.left(), tile.right()})
          QVERIFY2(image.pixelColor(x, y) == card,
                   qPrintable(QStringLiteral("label ink at %1,%2").arg(x).arg(y)));
    }
    if (!qEnvironmentVariableIsEmpty("DRAVIK_RECORDPANEL_SHOTS"))
      image.save(QDir(qEnvironmentVariable("DRAVIK_RECORDPANEL_SHOTS")).filePath("long.png"));
  }

  // With the camera there are five switches, the narrowest they get.
  void switchLabelsFitInEveryLanguage_data() { dravik::testkit::addLanguageRows(); }
  void switchLabelsFitInEveryLanguage()
  {
    QFETCH(QString, language);
    dravik::TranslationManager translation;
    // The language is applied before the panel is created, so its labels are measured in that
    // language from the start.
    translation.apply(language);
    RecordPanel panel;
    panel.setCameraAvailable(true);
    for (const int id :
         {RecordPanel::CameraTile, RecordPanel::MicTile, RecordPanel::SystemAudioTile,
          RecordPanel::ClickEffectTile, RecordPanel::KeyEffectTile})
      QVERIFY2(panel.labelFits(id), qPrintable(QString::number(id)));
  }

  void rendersInBothThemes_data()
  {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }

  void rendersInBothThemes()
  {
    QFETCH(bool, dark);
    const dravik::ui::Theme theme = dark ? dravik::ui::darkTheme() : dravik::ui::lightTheme();
    RecordPanel panel;
    panel.setTheme(theme);
    panel.setCameraAvailable(true);
    RecordPrefs prefs;
    prefs.microphone = true;
    panel.setPrefs(prefs);
    panel.setSizeText(QStringLiteral("1280 × 720"));
    // Hovering a tile puts the highlight into the rendered image too, along with a switched-on
    // microphone and a size text.
    hover(panel, panel.buttonRect(RecordPanel::GifTile).center());
    const QImage image = render(panel);
    // The cards carry the theme's panel fill; the gap between them shows none of it.
    QCOMPARE(image.pixelColor(8, 100).rgb(), theme.toolPanel.rgb());
    QCOMPARE(image.pixelColor(8, 210).rgb(), theme.toolPanel.rgb());
    // The switch tiles end at y 122 and the start tiles begin at 153, so y 138 lies between the
    // two cards. This comparison includes alpha, so a transparent gap counts as different, while
    // the rgb() checks above ignore it.
    QVERIFY(image.pixelColor(144, 138) != image.pixelColor(8, 100));

    // Screenshots are written only when the variable names a folder; the checks above run either
    // way.
    const QString folder = qEnvironmentVariable("DRAVIK_RECORDPANEL_SHOTS");
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      QVERIFY(image.save(
          QDir(folder).filePath(dark ? "recordpanel-dark.png" : "recordpanel-light.png")));
      const qreal ratio = 2.0;
      // A ratio of 2 gives 576 x 562 real pixels for the same 288 x 281 layout, so the panel is
      // drawn sharper, not larger. The fill is needed because a new pixmap has undefined content.
      QPixmap big(panel.size() * ratio);
      big.setDevicePixelRatio(ratio);
      big.fill(Qt::transparent);
      panel.render(&big);
      QVERIFY(big.save(
          QDir(folder).filePath(dark ? "recordpanel-dark@2x.png" : "recordpanel-light@2x.png")));
    }
  }
};

QTEST_MAIN(TestRecordPanel)
#include "tst_recordpanel.moc"
