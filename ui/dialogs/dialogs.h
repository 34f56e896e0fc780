#pragma once

// Messages, confirmations, text questions, custom dialog content and file choices. None of
// them blocks: the answer arrives through the callback on a later turn of the event loop, once
// the card or dialog has gone, and is dropped when the given context object has been destroyed
// meanwhile.

#include "ui/dialogs/dialogcard.h"
#include "ui/dialogs/ifiledialogprovider.h"
#include "ui/kit/theme.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QObject;
class QWidget;

namespace dravik::platform {
class IWindowController;
}

namespace dravik::ui::dialogs {

struct ConfirmOptions {
  QString confirmText;  // empty: "确定"
  QString cancelText;   // empty: "取消"
  bool destructive = false;
  bool confirmIsDefault = true;
};

using FileDialogHook =
    std::function<std::optional<QList<QString>>(const platform::FileDialogRequest&)>;

void setServices(platform::IWindowController* windowController,
                 platform::IFileDialogProvider* fileDialogProvider);

// What a caller does with a card's answer.
using Answer = std::function<void()>;
// Runs as the card finishes with its result and may only read what the card shows (its
// content is deleted before the answer runs); returns the answer, or nothing.
using Reader = std::function<Answer(int result)>;

DialogCard* present(QWidget* parent, DialogCard* card, QObject* context, Reader read);

void message(QWidget* parent, const Theme& theme, Icon icon, const QString& title,
             const QString& text, std::function<void()> onClose = {}, QObject* context = nullptr);

void confirm(QWidget* parent, const Theme& theme, Icon icon, const QString& title,
             const QString& text, const ConfirmOptions& options,
             std::function<void(bool)> onAnswer, QObject* context = nullptr);

void askText(QWidget* parent, const Theme& theme, const QString& title, const QString& label,
             const QString& initialText,
             std::function<void(const std::optional<QString>&)> onAnswer,
             QObject* context = nullptr);

DialogCard* showCustom(QWidget* parent, const Theme& theme, const QString& title, QWidget* content,
                       const QList<ButtonSpec>& buttons, Reader read, QObject* context = nullptr,
                       int width = 0);

DialogCard* presentDialog(QWidget* parent, const Theme& theme, QDialog* dialog, Reader read,
                          QObject* context = nullptr, int width = 0);

void chooseFiles(QWidget* parent, const platform::FileDialogRequest& request,
                 std::function<void(const QList<QString>&)> onChosen, QObject* context = nullptr);
void openFile(QWidget* parent, const QString& title, const QString& directory,
              const QString& filter, std::function<void(const QString&)> onChosen,
              QObject* context = nullptr);
void openFiles(QWidget* parent, const QString& title, const QString& directory,
               const QString& filter, std::function<void(const QList<QString>&)> onChosen,
               QObject* context = nullptr);
void pickDirectory(QWidget* parent, const QString& title, const QString& directory,
                   std::function<void(const QString&)> onChosen, QObject* context = nullptr);
void saveFile(QWidget* parent, const QString& title, const QString& suggestedPath,
              const QString& filter, std::function<void(const QString&)> onChosen,
              QObject* context = nullptr);

void setFileDialogHook(FileDialogHook hook);
int openFileDialogCount();
int openCardCount();
void closeFloating();
DialogCard* activeCard(QWidget* widget = nullptr);

}  // namespace dravik::ui::dialogs
