/*
 * Covers the toolbar layout as data: the default list of tools, its JSON form and the repair of
 * JSON that is damaged or incomplete. parseItems yields a full list of fifteen tools for each
 * input here, either the defaults or the usable entries followed by the tools they left out.
 * itemsToJson is its inverse for a complete list, and isDefault compares order as well as
 * visibility.
 */
#include "toolbars/toolbaritem.h"

#include <QTest>

using namespace dravik;
using namespace dravik::ui;

// Test data columns travel as QVariant, which has to know the enum as a metatype. The macro
// belongs at global scope, outside the namespace of the type.
Q_DECLARE_METATYPE(dravik::ToolType)

class TestToolbarItem : public QObject {
  Q_OBJECT

 private slots:
  void defaultLayoutCollapsesFourTools()
  {
    const QList<ToolbarItem> items = toolbar::defaultItems();
    QCOMPARE(items.size(), 15);
    QList<ToolType> collapsed;
    for (const ToolbarItem& item : items) {
      if (!item.visible) collapsed.append(item.id);
    }
    // The comparison includes order, so this also fixes how the collapsed tools follow one another
    // in the list.
    QCOMPARE(collapsed,
             (QList<ToolType>{ToolSmartErase, ToolSpotlight, ToolMagnifier, ToolWatermark}));
    QCOMPARE(items.at(7).id, ToolMagnifier);
    QCOMPARE(items.at(8).id, ToolWatermark);
  }

  // Valid JSON of the wrong kind, such as an object or a number, is treated like broken text:
  // anything but an array yields the defaults, and so does an array with no entries.
  void unreadableTextGivesDefault_data()
  {
    QTest::addColumn<QString>("json");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks only") << QStringLiteral("   \n\t ");
    QTest::newRow("empty array") << QStringLiteral("[]");
    QTest::newRow("object") << QStringLiteral("{}");
    QTest::newRow("number") << QStringLiteral("42");
    QTest::newRow("json string") << QStringLiteral("\"pen\"");
    QTest::newRow("broken json") << QStringLiteral("[{\"id\":\"pen\",");
  }
  void unreadableTextGivesDefault()
  {
    QFETCH(QString, json);
    QCOMPARE(toolbar::parseItems(json), toolbar::defaultItems());
  }

  // Just a JSON false hides a tool. The text "false" and the number 0 leave it visible, even for
  // the spotlight, which is collapsed by default, so a listed entry without a proper flag does not
  // fall back to the tool's own default. Entries with an unusable id are passed over one by one
  // and the rest of the array still counts. Each row leaves exactly one usable tool, which must
  // come first.
  void parsesAndRepairs_data()
  {
    QTest::addColumn<QString>("json");
    QTest::addColumn<ToolType>("first");
    QTest::addColumn<bool>("firstVisible");

    QTest::newRow("single pen comes first")
        << QStringLiteral("[{\"id\":\"pen\"}]") << ToolPen << true;
    QTest::newRow("visible false collapses")
        << QStringLiteral("[{\"id\":\"text\",\"visible\":false}]") << ToolText << false;
    QTest::newRow("visible as string stays visible")
        << QStringLiteral("[{\"id\":\"spotlight\",\"visible\":\"false\"}]") << ToolSpotlight
        << true;
    QTest::newRow("visible as zero stays visible")
        << QStringLiteral("[{\"id\":\"spotlight\",\"visible\":0}]") << ToolSpotlight << true;
    QTest::newRow("first duplicate wins")
        << QStringLiteral("[{\"id\":\"ocr\",\"visible\":false},{\"id\":\"ocr\",\"visible\":true}]")
        << ToolOcr << false;
    QTest::newRow("grouped and action ids are skipped")
        << QStringLiteral(
               "[{\"id\":\"circle\"},{\"id\":\"line\"},{\"id\":\"mosaic_pen\"},"
               "{\"id\":\"undo\"},{\"id\":\"save\"},{\"id\":\"none\"},"
               "{\"id\":\"ai_vision\"},{\"id\":\"long_screenshot\"}]")
        << ToolLongScreenshot << true;
    QTest::newRow("unknown, wrong case, numeric and missing ids are skipped")
        << QStringLiteral(
               "[{\"id\":\"Rect\"},{\"id\":\"bogus\"},{\"id\":5},{},7,\"pen\","
               "{\"id\":\"watermark\",\"visible\":true}]")
        << ToolWatermark << true;
  }
  void parsesAndRepairs()
  {
    QFETCH(QString, json);
    QFETCH(ToolType, first);
    QFETCH(bool, firstVisible);
    const QList<ToolbarItem> items = toolbar::parseItems(json);
    QCOMPARE(items.size(), 15);
    QCOMPARE(items.first().id, first);
    QCOMPARE(items.first().visible, firstVisible);
    // Every configurable tool once; the rest in default order with default visibility.
    QList<ToolbarItem> rest;
    for (const ToolbarItem& item : toolbar::defaultItems()) {
      if (item.id != first) rest.append(item);
    }
    // The tools missing from the text are appended, so a stored layout that names one tool still
    // leads to a complete toolbar.
    QCOMPARE(items.mid(1), rest);
  }

  void writesCompactJsonAndReadsItBack()
  {
    const QString json = toolbar::itemsToJson(toolbar::defaultItems());
    QVERIFY(
        json.startsWith(QStringLiteral("[{\"id\":\"rect\",\"visible\":true},{\"id\":\"arrow\"")));
    QVERIFY(!json.contains(QLatin1Char(' ')));
    QVERIFY(json.contains(QStringLiteral("{\"id\":\"smart_erase\",\"visible\":false}")));
    QVERIFY(toolbar::isDefault(toolbar::parseItems(json)));

    QList<ToolbarItem> custom = toolbar::defaultItems();
    // Moves the first tool to the very end. As the written text lists all fifteen, parsing has
    // nothing to append and must return this exact order.
    custom.move(0, 14);
    custom[3].visible = false;
    QCOMPARE(toolbar::parseItems(toolbar::itemsToJson(custom)), custom);
  }

  void smallChangesAreNotDefault()
  {
    QList<ToolbarItem> swapped = toolbar::defaultItems();
    swapped.swapItemsAt(0, 1);
    QVERIFY(!toolbar::isDefault(swapped));
    QList<ToolbarItem> shown = toolbar::defaultItems();
    // This works as a change because the tool at index 5 is one of the collapsed four.
    shown[5].visible = true;
    QVERIFY(!toolbar::isDefault(shown));
  }
};

QTEST_GUILESS_MAIN(TestToolbarItem)
#include "tst_toolbaritem.moc"
