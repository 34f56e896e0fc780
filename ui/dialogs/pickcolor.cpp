/*
 * Asks for a colour in a card and reports it as text once the user confirms. The content is either
 * the registered board or a plain text field with a swatch; both go through showCustom() with the
 * same buttons. In both cases the reader fetches the colour while the content still exists, and
 * the answer it returns carries only the finished text.
 */
#include "ui/dialogs/pickcolor.h"

#include "ui/dialogs/dialogs.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>

namespace dravik::ui::dialogs {

namespace {

struct BoardHooks {
  ColorBoardFactory create;
  ColorBoardReader read;
};

// One shared instance, created on first use, which setColorBoardFactory() replaces as a pair.
BoardHooks& boardHooks()
{
  static BoardHooks hooks;
  return hooks;
}

QList<ButtonSpec> pickButtons()
{
  // The second value is the result the readers see: they accept 1 and treat other results as no
  // choice.
  return {{QCoreApplication::translate("Dialogs", "取消"), 2, DialogCard::Cancel, false},
          {QCoreApplication::translate("Dialogs", "使用"), 1, DialogCard::Accept, true}};
}

// The registered colour board as the card's content.
void pickWithBoard(QWidget* parent, const Theme& theme, const QString& current,
                   std::function<void(const QString&)> onPicked, QObject* context)
{
  // A copy, so registering another board while this card is open does not pair the old board with
  // a new reader.
  const BoardHooks hooks = boardHooks();
  QWidget* board = hooks.create(theme, current);
  QPointer<QWidget> guarded(board);
  DialogCard* card = showCustom(
      parent, theme, QString(), board, pickButtons(),
      [guarded, read = hooks.read, onPicked = std::move(onPicked)](int result) -> Answer {
        if (result != 1 || !onPicked || !guarded || !read) return {};
        // read() runs here, as the capture is initialised, and not when the answer is called,
        // because the board is deleted in between.
        return [onPicked, picked = read(guarded)] { onPicked(picked); };
      },
      context, 312);
  // The board's own close gesture counts as cancel.
  if (board && board->metaObject()->indexOfSignal("closeRequested()") >= 0)
    QObject::connect(board, SIGNAL(closeRequested()), card, SLOT(cancel()));
}

}  // namespace

void setColorBoardFactory(ColorBoardFactory create, ColorBoardReader read)
{
  boardHooks() = {std::move(create), std::move(read)};
}

QString colorText(const QColor& color)
{
  // The threshold treats an 8-bit alpha of 254 (0.996) as opaque, giving "#RRGGBB", while 253
  // (0.992) keeps its alpha as "#AARRGGBB".
  if (color.alphaF() < 0.995) return color.name(QColor::HexArgb).toUpper();
  return color.name(QColor::HexRgb).toUpper();
}

// Without a registered colour board the card's content is a colour field with a live preview.
void pickColor(QWidget* parent, const Theme& theme, const QString& current,
               std::function<void(const QString&)> onPicked, QObject* context)
{
  if (boardHooks().create) {
    pickWithBoard(parent, theme, current, std::move(onPicked), context);
    return;
  }
  // Text that is no colour name, including empty text, starts the field at black.
  const QColor start = QColor::isValidColorName(current) ? QColor(current) : QColor(Qt::black);
  auto* body = new QWidget;
  body->setObjectName(QStringLiteral("dlgBody"));
  auto* row = new QHBoxLayout(body);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  auto* preview = new QFrame(body);
  preview->setFixedSize(34, 34);
  const QString swatchStyle =
      QStringLiteral("QFrame { background: %1; border: 1px solid %2; border-radius: 9px; }");
  const QString border = rgbaCss(theme.cardBorder);
  preview->setStyleSheet(swatchStyle.arg(rgbaCss(start), border));
  auto* field = new QLineEdit(colorText(start), body);
  field->setObjectName(QStringLiteral("dlgInput"));
  row->addWidget(preview);
  row->addWidget(field, 1);
  // Half-typed text leaves the last valid colour in the swatch. The style and border are captured
  // by value because the handler outlives this call and the theme reference.
  QObject::connect(field, &QLineEdit::textChanged, preview,
                   [preview, swatchStyle, border](const QString& text) {
                     const QString name = text.trimmed();
                     if (QColor::isValidColorName(name))
                       preview->setStyleSheet(swatchStyle.arg(rgbaCss(QColor(name)), border));
                   });
  QPointer<QLineEdit> guarded(field);
  const QList<ButtonSpec> buttons = pickButtons();
  showCustom(
      parent, theme, QString(), body, buttons,
      [guarded, start, onPicked = std::move(onPicked)](int result) -> Answer {
        if (result != 1 || !onPicked || !guarded) return {};
        const QString typed = guarded->text().trimmed();
        // Invalid text on confirming yields the starting colour; "red" becomes "#FF0000".
        const QString picked = colorText(QColor::isValidColorName(typed) ? QColor(typed) : start);
        return [onPicked, picked] { onPicked(picked); };
      },
      context, 312);
}

}  // namespace dravik::ui::dialogs
