/*
 * Opens cards and file dialogs and hands their answers back through callbacks, without blocking
 * the caller. The card helpers each build a DialogCard and pass it to present(), which picks a
 * host and splits the answer in two: a reader that runs while the card exists, and the action it
 * returns, which runs after the card is gone. The file helpers fill a request and go through
 * chooseFiles(), which tries the hook, then the platform provider, then Qt's dialog. Both paths
 * drop a callback whose context object has died. The hook, provider, window controller and theme
 * source are shared process-wide.
 */
#include "ui/dialogs/dialogs.h"

#include "ui/dialogs/dialogsheet.h"
#include "ui/dialogs/filedialogtheme.h"
#include "ui/dialogs/floatingdialog.h"
#include "ui/kit/themepalette.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace dravik::ui::dialogs {

namespace {

// The two pointers are borrowed: nothing here deletes them, so they must outlive their use or be
// replaced through setServices(). The counter covers Qt's own dialogs only, as the provider keeps
// its own count.
struct Services {
  platform::IWindowController* windowController = nullptr;
  platform::IFileDialogProvider* provider = nullptr;
  FileDialogHook hook;
  std::function<Theme()> fileDialogTheme;
  int openQtFileDialogs = 0;
};

Services& services()
{
  static Services s;
  return s;
}

// Gives the free functions below the translation context their texts are filed under.
struct DialogText {
  Q_DECLARE_TR_FUNCTIONS(Dialogs)
};

// A callback that is dropped once its context object (when one was given) has gone.
template <typename Fn>
struct Guarded {
  Fn fn;
  bool hadContext = false;
  QPointer<QObject> context;

  // hadContext is kept apart because a null QPointer is ambiguous: it can mean that no context was
  // given, and the callback should run, or that the context has died, and it must not.
  Guarded(Fn f, QObject* ctx) : fn(std::move(f)), hadContext(ctx != nullptr), context(ctx) {}
  bool live() const { return fn && (!hadContext || context); }
};

// Centres a parentless dialog on the screen that holds the anchor's centre.
void placeOnAnchorScreen(QWidget* dialog, const QRect& anchor)
{
  QScreen* screen = QGuiApplication::screenAt(anchor.center());
  // An anchor centre that lies on no screen leaves the dialog's placement to Qt.
  if (!screen) return;
  dialog->setScreen(screen);
  const QRect area = screen->availableGeometry();
  // The size is capped last, so even a dialog with a large minimum is asked to fit the screen's
  // usable area.
  const QSize size = dialog->sizeHint().expandedTo(dialog->minimumSize()).boundedTo(area.size());
  dialog->resize(size);
  // For a usable area of 1920 by 1080 at the origin, the centre is (959, 539), so an 800 by 600
  // dialog moves to (559, 239).
  dialog->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

}  // namespace

void setServices(platform::IWindowController* windowController,
                 platform::IFileDialogProvider* fileDialogProvider)
{
  services().windowController = windowController;
  services().provider = fileDialogProvider;
}

// The answer runs on a later turn of the event loop, after the card has been deleted: the
// caller may close the card's window, open another card or start long work, none of which may
// happen inside the card's own finish (a button's click, a dialog's `done()`, a destructor).
DialogCard* present(QWidget* parent, DialogCard* card, QObject* context, Reader read)
{
  if (!card) return nullptr;
  // A card becomes a sheet on its parent when it has one and the sheet host accepts it; otherwise
  // it floats in a window of its own.
  if (!parent || !DialogSheet::open(parent, card))
    FloatingDialog::open(card, services().windowController);
  // Shared because the callback has to outlive this call, the signal handler and the card itself.
  auto guarded = std::make_shared<Guarded<Reader>>(std::move(read), context);
  QObject::connect(card, &DialogCard::finished, card, [guarded, card](int result) {
    if (!guarded->live()) return;
    // A card that dies with its window answers as cancelled, but not to a context that is
    // that very window (or another ancestor) in the middle of its own destruction.
    if (card->isDying() && guarded->hadContext) {
      // The walk goes through all the card's ancestors, since the context may be the window or any
      // widget between it and the card. The QPointer alone would not help: it can still be set
      // while that object is being destroyed.
      for (QObject* o = card->parent(); o; o = o->parent())
        if (o == guarded->context) return;
    }
    // The reader runs now because the card's inputs still exist. What it needs from them must be
    // copied into the returned action, which runs after they are gone.
    Answer answer = guarded->fn(result);
    if (!answer) return;
    // Every host deletes its card once it has finished (or the card is being deleted now).
    QObject::connect(card, &QObject::destroyed, QCoreApplication::instance(), [guarded, answer] {
      // Queued even though the card is already going, because its deletion may be part of a larger
      // teardown that has to finish first.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [guarded, answer] {
            // Checked a second time, as the context can die between the card's end and this turn
            // of the event loop.
            if (guarded->live()) answer();
          },
          Qt::QueuedConnection);
    });
  });
  return card;
}

void message(QWidget* parent, const Theme& theme, Icon icon, const QString& title,
             const QString& text, std::function<void()> onClose, QObject* context)
{
  auto* card = new DialogCard(theme);
  card->setIcon(icon);
  card->setTitle(title);
  card->setText(text);
  card->setButtons({{DialogText::tr("好"), 1, DialogCard::Accept, true}});
  // The result is ignored, so onClose runs both for the button and for a card that goes away
  // unanswered. An empty onClose is an empty Answer, and present() then stops.
  present(parent, card, context, [onClose = std::move(onClose)](int) { return onClose; });
}

void confirm(QWidget* parent, const Theme& theme, Icon icon, const QString& title,
             const QString& text, const ConfirmOptions& options,
             std::function<void(bool)> onAnswer, QObject* context)
{
  auto* card = new DialogCard(theme);
  card->setIcon(icon);
  card->setTitle(title);
  card->setText(text);
  const QString cancelText =
      options.cancelText.isEmpty() ? DialogText::tr("取消") : options.cancelText;
  const QString confirmText =
      options.confirmText.isEmpty() ? DialogText::tr("确定") : options.confirmText;
  // Exactly one of the two buttons is the default, so Return has an effect either way: it cancels
  // unless options.confirmIsDefault is set. Escape picks the cancel button by its role.
  card->setButtons({
      {cancelText, 2, DialogCard::Cancel, !options.confirmIsDefault},
      {confirmText, 1, options.destructive ? DialogCard::Destructive : DialogCard::Accept,
       options.confirmIsDefault},
  });
  present(parent, card, context, [onAnswer = std::move(onAnswer)](int result) -> Answer {
    if (!onAnswer) return {};
    // Only result 1 counts as yes. The cancel button, Escape and a card that vanishes all report 2
    // and arrive as false.
    return [onAnswer, yes = result == 1] { onAnswer(yes); };
  });
}

// The callback gets no value when the question was cancelled and a string, possibly empty, when it
// was confirmed, so callers can tell an empty entry from a refusal.
void askText(QWidget* parent, const Theme& theme, const QString& title, const QString& label,
             const QString& initialText,
             std::function<void(const std::optional<QString>&)> onAnswer, QObject* context)
{
  auto* card = new DialogCard(theme);
  card->setTitle(title);
  auto* body = new QWidget;
  body->setObjectName(QStringLiteral("dlgBody"));
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  if (!label.isEmpty()) {
    auto* text = new QLabel(label, body);
    text->setObjectName(QStringLiteral("dlgText"));
    text->setWordWrap(true);
    layout->addWidget(text);
  }
  auto* input = new QLineEdit(initialText, body);
  input->setObjectName(QStringLiteral("dlgInput"));
  layout->addWidget(input);
  // The card takes over the body and, through it, the label and the input, so none of them needs
  // deleting here.
  card->setContent(body);
  card->setButtons({{DialogText::tr("取消"), 2, DialogCard::Cancel, false},
                    {DialogText::tr("确定"), 1, DialogCard::Accept, true}});
  QPointer<QLineEdit> guardedInput(input);
  present(parent, card, context,
          [guardedInput, onAnswer = std::move(onAnswer)](int result) -> Answer {
            if (!onAnswer) return {};
            std::optional<QString> text;
            // The text is copied out now, since the line edit no longer exists when the returned
            // action runs.
            if (result == 1 && guardedInput) text = guardedInput->text();
            return [onAnswer, text] { onAnswer(text); };
          });
  input->selectAll();
  // The focus is set one turn later, once the host has finished opening the card, so that focus
  // changes made during opening do not take it away from the input.
  QTimer::singleShot(0, input, [guardedInput] {
    if (guardedInput) guardedInput->setFocus(Qt::OtherFocusReason);
  });
}

DialogCard* showCustom(QWidget* parent, const Theme& theme, const QString& title, QWidget* content,
                       const QList<ButtonSpec>& buttons, Reader read, QObject* context, int width)
{
  auto* card = new DialogCard(theme);
  card->setTitle(title);
  // A width of zero or less keeps the card's default of 400 pixels.
  if (width > 0) card->setCardWidth(width);
  card->setContent(content);
  card->setButtons(buttons);
  return present(parent, card, context, std::move(read));
}

DialogCard* presentDialog(QWidget* parent, const Theme& theme, QDialog* dialog, Reader read,
                          QObject* context, int width)
{
  auto* card = new DialogCard(theme);
  if (dialog) {
    // Turns the dialog from a window of its own into a plain child widget, so it can sit in the
    // card's layout. Modality is dropped with it, as the card's host now stands in for the window.
    dialog->setWindowFlags(Qt::Widget);
    dialog->setModal(false);
    card->setTitle(dialog->windowTitle());
    // The 44 pixels are the card's left and right margins of 22 each. A dialog that wants 500 gets
    // a card of 544; one that wants 300 would need 344 and gets the minimum of 400.
    const int w = width >= 1 ? width : std::max(dialog->sizeHint().width() + 44, 400);
    card->setCardWidth(w);
    card->setContent(dialog);
    // The dialog's own buttons end it through done(), and its result code becomes the card's
    // result. The reader therefore sees 1 for accepted and 0 for rejected, but 2 when the card is
    // destroyed unanswered.
    QObject::connect(dialog, &QDialog::finished, card,
                     [card](int result) { card->finish(result); });
  } else if (width >= 1) {
    card->setCardWidth(width);
  }
  // The card adds no buttons of its own, since the embedded dialog brings them.
  card->setButtons({});
  return present(parent, card, context, std::move(read));
}

namespace {
// Returns a path the dialog can open at. For a save path /home/user/gone/a.png whose folder is
// missing, the search climbs to /home/user and returns /home/user/a.png. With isFile false the
// result is a folder, unless the asked path exists, in which case it is returned as it is.
QString startingPlace(const QString& asked, bool isFile)
{
  const QString home = QDir::homePath();
  // Without a place, or with one the system no longer has (a "Documents" that was never made,
  // a folder on a drive since removed), Qt's dialog opens in the process's working folder:
  // Documents or the home folder instead, or the nearest folder above within the home folder.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString fallback = QFileInfo(documents).isDir() ? documents : home;
  if (asked.isEmpty()) return fallback;
  const QString absolute = QDir::isRelativePath(asked) ? QDir(fallback).filePath(asked) : asked;
  if (QFileInfo::exists(absolute)) return absolute;
  const QFileInfo info(absolute);
  QString folder = isFile ? info.absolutePath() : info.absoluteFilePath();
  // The added slash matters: without it /home/user2 would count as being inside /home/user.
  const auto insideHome = [&home](const QString& path) {
    return path == home || path.startsWith(home + QLatin1Char('/'));
  };
  while (!QFileInfo(folder).isDir()) {
    const QString above = QFileInfo(folder).absolutePath();
    // Climbing ends at the root, where a path is its own parent, or as soon as it would leave the
    // home folder. A missing folder on another drive thus leads to the fallback, not to that
    // drive's mount point.
    if (above == folder || !insideHome(above)) {
      folder = fallback;
      break;
    }
    folder = above;
  }
  return isFile ? QDir(folder).filePath(info.fileName()) : folder;
}

// Qt's own file dialog gives its detail columns a fixed width that cuts sizes ("110…KiB") and
// dates in many languages: they get the width of the longest text they can show, the name the
// rest.
void fitDetailColumns(QFileDialog* dialog)
{
  auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
  // Columns 1 and 3 are resized below, so a dialog without this view or with fewer than four
  // columns is left alone.
  if (!tree || !tree->header() || tree->header()->count() < 4) return;
  QHeaderView* header = tree->header();
  const QFontMetrics fm(tree->font());
  const QLocale locale;
  // Room for the item's margins and the header's sort arrow.
  const int pad = 3 * fm.averageCharWidth() + 16;
  // A value just below the next unit has the most digits before the decimal point, which makes it
  // a good sample for the widest size.
  const int size = fm.horizontalAdvance(locale.formattedDataSize(qint64(1023.99 * 1024 * 1024)));
  // Day, month, hour and minute all have two digits here, so the sample is not shortened by
  // single-digit parts.
  const QDateTime late(QDate(2026, 12, 28), QTime(23, 58));
  const int date = fm.horizontalAdvance(locale.toString(late, QLocale::ShortFormat));
  // Qt would otherwise stretch the last column as well, and the name column would have to share
  // the spare width with it.
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  // Taking the larger value means a column is only ever widened, never cut below what Qt chose.
  header->resizeSection(1, std::max(header->sectionSize(1), size + pad));
  header->resizeSection(3, std::max(header->sectionSize(3), date + pad));
  dialog->resize(std::max(dialog->width(), 760), std::max(dialog->height(), 480));
}

}  // namespace

// Returns without waiting for the user. onChosen gets the chosen paths, or an empty list when the
// dialog is cancelled, and is skipped if its context has died by then.
void chooseFiles(QWidget* parent, const platform::FileDialogRequest& asked,
                 std::function<void(const QList<QString>&)> onChosen, QObject* context)
{
  platform::FileDialogRequest request = asked;
  // Only mode 3, saving, has a file name at the end of the path; the other modes pass a folder.
  request.directory = startingPlace(asked.directory, asked.mode == 3);
  auto deliver = std::make_shared<Guarded<std::function<void(const QList<QString>&)>>>(
      std::move(onChosen), context);
  auto send = [deliver](const QList<QString>& paths) {
    if (deliver->live()) deliver->fn(paths);
  };
  // A dialog's answer waits until the dialog has finished closing: the caller may start long
  // work or open another dialog, and must not do that inside the dialog's own `done()`.
  auto sendLater = [send](const QList<QString>& paths) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [send, paths] { send(paths); }, Qt::QueuedConnection);
  };
  Services& s = services();
  // The hook sees the request with its starting place already resolved. Its answer is delivered at
  // once, before this function returns, unlike the others; an empty optional means the normal
  // dialog should open.
  if (s.hook) {
    if (std::optional<QList<QString>> answer = s.hook(request)) {
      send(*answer);
      return;
    }
  }
  QWidget* window = parent ? parent->window() : nullptr;
  if (s.provider) {
    // The provider gets sendLater, so even one that answers from inside open() reaches the caller
    // on a later turn.
    s.provider->open(window ? window->windowHandle() : nullptr, request, sendLater);
    return;
  }
  auto* dialog = new QFileDialog(window, request.title, request.directory, request.filter);
  dialog->setObjectName(QStringLiteral("fileDialog"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The theme is asked for each time a dialog opens, so a theme change applies from the next one
  // on.
  const Theme theme = s.fileDialogTheme ? s.fileDialogTheme() : lightTheme();
  dialog->setPalette(themePalette(theme));
  dialog->setStyleSheet(fileDialogStyleSheet(theme));
  dialog->setWindowModality(window ? Qt::WindowModal : Qt::NonModal);
  // The numbers are those set by the helpers below: 0 one existing file, 1 several, 2 a folder, 3
  // a file to save. Any other value keeps Qt's defaults.
  switch (request.mode) {
    case 0:
      dialog->setFileMode(QFileDialog::ExistingFile);
      dialog->setAcceptMode(QFileDialog::AcceptOpen);
      break;
    case 1:
      dialog->setFileMode(QFileDialog::ExistingFiles);
      dialog->setAcceptMode(QFileDialog::AcceptOpen);
      break;
    case 2:
      dialog->setFileMode(QFileDialog::Directory);
      dialog->setOption(QFileDialog::ShowDirsOnly, true);
      break;
    case 3:
      dialog->setFileMode(QFileDialog::AnyFile);
      dialog->setAcceptMode(QFileDialog::AcceptSave);
      if (!request.selectedFile.isEmpty()) dialog->selectFile(request.selectedFile);
      break;
    default:
      break;
  }
  // A window-modal dialog dies with its window without ever finishing, so the count and the
  // answer cannot hang on `finished` alone: whichever of the two comes first settles both.
  struct Pending {
    bool counted = true;
    bool answered = false;
  };
  // Shared by both handlers below, because the one for destroyed runs when the dialog can no
  // longer hold any state.
  auto pending = std::make_shared<Pending>();
  auto release = [pending] {
    // Makes a second call harmless: a dialog that finishes is deleted afterwards and so passes
    // through both handlers, but may lower the count only once.
    if (!pending->counted) return;
    pending->counted = false;
    --services().openQtFileDialogs;
  };
  ++s.openQtFileDialogs;
  QObject::connect(
      dialog, &QFileDialog::finished, dialog, [dialog, sendLater, pending, release](int result) {
        // The count drops before the answer is queued, so the callback no longer finds this dialog
        // counted as open.
        release();
        if (pending->answered) return;
        pending->answered = true;
        // The selection is read here and not in the queued call, since WA_DeleteOnClose may have
        // deleted the dialog by then.
        sendLater(result == QDialog::Accepted ? dialog->selectedFiles() : QList<QString>());
      });
  QObject::connect(dialog, &QObject::destroyed,
                   [deliver, sendLater, pending, release](QObject* gone) {
                     // Only the pointer the signal passes is used here, and only as a QObject,
                     // because the QFileDialog part of the object has already been destroyed.
                     release();
                     if (pending->answered) return;
                     pending->answered = true;
                     if (!deliver->live()) return;
                     // Not to a context that is the dying window itself (or another ancestor): it
                     // is already half destroyed.
                     if (deliver->hadContext) {
                       for (QObject* o = gone->parent(); o; o = o->parent())
                         if (o == deliver->context) return;
                     }
                     // A dialog that died without finishing is reported like a cancelled one, so
                     // the caller still gets its answer.
                     sendLater({});
                   });
  fitDetailColumns(dialog);
  // The anchor only matters without a parent window; with one, Qt places the dialog relative to
  // that window.
  if (!window && request.anchor.isValid()) placeOnAnchorScreen(dialog, request.anchor);
  dialog->open();
}

namespace {
// Adapts a single-path callback to the list that chooseFiles() delivers. Cancelling gives an empty
// list, which becomes a null string, so callers test isEmpty() to detect it.
std::function<void(const QList<QString>&)> firstPath(std::function<void(const QString&)> fn)
{
  return [fn = std::move(fn)](const QList<QString>& paths) {
    if (fn) fn(paths.isEmpty() ? QString() : paths.first());
  };
}
}  // namespace

void openFile(QWidget* parent, const QString& title, const QString& directory,
              const QString& filter, std::function<void(const QString&)> onChosen,
              QObject* context)
{
  platform::FileDialogRequest request;
  request.mode = 0;
  request.title = title;
  request.directory = directory;
  request.filter = filter;
  chooseFiles(parent, request, firstPath(std::move(onChosen)), context);
}

void openFiles(QWidget* parent, const QString& title, const QString& directory,
               const QString& filter, std::function<void(const QList<QString>&)> onChosen,
               QObject* context)
{
  platform::FileDialogRequest request;
  request.mode = 1;
  request.title = title;
  request.directory = directory;
  request.filter = filter;
  // The callback takes the list as it is, so no adapter is needed and cancelling shows up as an
  // empty list.
  chooseFiles(parent, request, std::move(onChosen), context);
}

void pickDirectory(QWidget* parent, const QString& title, const QString& directory,
                   std::function<void(const QString&)> onChosen, QObject* context)
{
  platform::FileDialogRequest request;
  request.mode = 2;
  request.title = title;
  request.directory = directory;
  chooseFiles(parent, request, firstPath(std::move(onChosen)), context);
}

void saveFile(QWidget* parent, const QString& title, const QString& suggestedPath,
              const QString& filter, std::function<void(const QString&)> onChosen,
              QObject* context)
{
  platform::FileDialogRequest request;
  request.mode = 3;
  request.title = title;
  // The folder and the proposed file name travel together in this one path; startingPlace() keeps
  // the name even when it has to replace the folder.
  request.directory = suggestedPath;
  request.filter = filter;
  chooseFiles(parent, request, firstPath(std::move(onChosen)), context);
}

void setFileDialogHook(FileDialogHook hook)
{
  // Passing an empty hook removes the current one and brings the real dialogs back.
  services().hook = std::move(hook);
}

void setFileDialogTheme(std::function<Theme()> source)
{
  services().fileDialogTheme = std::move(source);
}

// The colours come from the same palette that chooseFiles() sets on the dialog, so parts drawn
// from the style sheet match those drawn from the palette.
QString fileDialogStyleSheet(const Theme& theme)
{
  const QPalette p = themePalette(theme);
  // Looks up the active colour unless another group is named; the disabled text colour is the one
  // case that needs it.
  const auto c = [&p](QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
    return p.color(group, role).name();
  };
  const QString border = theme.dark ? QStringLiteral("#4A4C55") : QStringLiteral("#C9CCD3");
  const QString hover = theme.dark ? QStringLiteral("#4A4C55") : QStringLiteral("#E1E3E8");
  return QStringLiteral(
             "QFileDialog { background: %1; color: %2; }"
             "QFileDialog QLabel { color: %2; background: transparent; }"
             "QFileDialog QPushButton { color: %2; background: %3; border: 1px solid %4; "
             "border-radius: 6px; padding: 4px 16px; min-height: 20px; }"
             "QFileDialog QPushButton:hover { background: %5; }"
             "QFileDialog QPushButton:default { color: #FFFFFF; background: %6; "
             "border-color: %6; }"
             "QFileDialog QPushButton:disabled { color: %7; background: %3; border-color: %4; }"
             "QFileDialog QLineEdit { color: %2; background: %8; border: 1px solid %4; "
             "border-radius: 5px; padding: 3px 6px; selection-background-color: %6; "
             "selection-color: #FFFFFF; }"
             "QFileDialog QListView, QFileDialog QTreeView { color: %2; background: %8; "
             "alternate-background-color: %9; border: 1px solid %4; "
             "selection-background-color: %6; selection-color: #FFFFFF; }"
             "QFileDialog QHeaderView { background: %1; border: none; }"
             "QFileDialog QHeaderView::section { color: %2; background: %1; border: none; "
             "border-right: 1px solid %4; border-bottom: 1px solid %4; padding: 3px 6px; }"
             "QFileDialog QToolButton { color: %2; background: transparent; border: 1px solid "
             "transparent; border-radius: 5px; padding: 2px; }"
             "QFileDialog QToolButton:hover { background: %5; }"
             "QFileDialog QToolButton:checked { background: %5; border-color: %4; }")
      .arg(c(QPalette::Window), c(QPalette::Text), c(QPalette::Button), border, hover,
           c(QPalette::Highlight), c(QPalette::Text, QPalette::Disabled), c(QPalette::Base),
           c(QPalette::AlternateBase));
}

int openFileDialogCount()
{
  const Services& s = services();
  // Adds the dialogs of both back ends, since some opened by Qt may still be up when a provider is
  // set later. Cards are not included; openCardCount() covers those.
  return (s.provider ? s.provider->openCount() : 0) + s.openQtFileDialogs;
}

int openCardCount()
{
  return DialogSheet::liveCount() + FloatingDialog::liveCount();
}

void closeFloating()
{
  FloatingDialog::closeAll();
}

DialogCard* activeCard(QWidget* widget)
{
  // With a widget only sheets are considered. Without one, the top floating card takes precedence
  // and a sheet is looked for only when nothing floats.
  if (widget) return DialogSheet::cardOnWindow(widget);
  if (FloatingDialog* top = FloatingDialog::top()) return top->card();
  return DialogSheet::cardOnWindow(nullptr);
}

}  // namespace dravik::ui::dialogs
