// The viewer's list of a record's cloud links: state, meta line, copy, rename and the entry
// menu. The window never talks to the cloud; the shell answers the signals.

#include "history/window/historywidgets.h"
#include "history/window/historywindow.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/clipboard.h"
#include "ui/kit/icons.h"
#include "ui/kit/menupanel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace dravik::ui {

namespace {

// The numeric order matters: refreshUploads uses the value as an index into statusTexts and
// statusColors, so a new or moved entry needs the same change in both tables.
enum class LinkState { Banned, Review, Deleted, Revoked, Expired, Valid };

// The checks run from strongest to weakest, and the first match wins. The block is looked at
// before the state, so an upload with block "removed" and state "deleted" comes out as Banned.
// Expiry is judged only when both fields are empty.
LinkState linkState(const HistoryUpload& u, qint64 now)
{
  if (u.block == QLatin1String("removed")) return LinkState::Banned;
  if (u.block == QLatin1String("review")) return LinkState::Review;
  if (u.state == QLatin1String("deleted")) return LinkState::Deleted;
  if (u.state == QLatin1String("revoked")) return LinkState::Revoked;
  if (u.state.isEmpty() && u.block.isEmpty() && u.isExpired(now)) return LinkState::Expired;
  return LinkState::Valid;
}

QString shortLink(const QString& url)
{
  static const QRegularExpression scheme(QStringLiteral("^https?://"));
  return QString(url).remove(scheme);
}

QToolButton* smallButton(QWidget* parent, const QString& tip, const QString& style)
{
  auto* b = new QToolButton(parent);
  // Clicking one of these buttons leaves the keyboard focus where it was.
  b->setFocusPolicy(Qt::NoFocus);
  b->setCursor(Qt::PointingHandCursor);
  b->setFixedSize(26, 26);
  b->setToolTip(tip);
  b->setStyleSheet(style);
  return b;
}

}  // namespace

// Rebuilds the whole list from the record each time instead of patching rows. The click handlers
// keep their own copies of the record and the upload, so they stay usable after the caller's
// record is gone, but they also show the data as it was at this refresh.
void HistoryWindow::refreshUploads(const HistoryRecord& record)
{
  clearLayoutItems(uploadsLayout);
  // The expanded state belongs to one record: refreshing the same record keeps it, while moving to
  // another one starts collapsed again.
  if (uploadsRecordId != record.id) {
    uploadsRecordId = record.id;
    uploadsExpanded = false;
  }
  const int n = int(record.uploads.size());
  // The old rows are already cleared at this point, so an empty record leaves a hidden, empty box
  // and its stale title is out of sight.
  uploadsBox->setVisible(n > 0);
  if (n == 0) return;
  uploadsTitle->setText(tr("分享记录 · %1").arg(n));
  // Collapsed, at most three links show. With n = 5 that is 3 rows, and the toggle at the bottom
  // offers the other 2.
  const int shown = uploadsExpanded ? n : std::min(3, n);
  const QString separatorStyle =
      QStringLiteral("QFrame { background: %1; border: none; margin-left: 10px; "
                     "margin-right: 10px; }")
          .arg(rgbaCss(withAlpha(theme.studioText, 0.08)));
  const auto separator = [&] {
    auto* line = new QFrame(uploadsBox);
    line->setFixedHeight(1);
    line->setStyleSheet(separatorStyle);
    uploadsLayout->addWidget(line);
  };
  // One time stamp serves the whole pass, so all rows are judged against the same instant.
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  const QString hover = rgbaCss(withAlpha(theme.studioText, 0.1));
  const QString buttonStyle =
      QStringLiteral("QToolButton { background: transparent; border: none; border-radius: 7px; "
                     "padding: 0; }QToolButton:hover { background: %1; }")
          .arg(hover);
  for (int i = 0; i < shown; ++i) {
    // Walks the list from its end: with n = 5, row 0 takes index 4 and row 2 takes index 2. The
    // collapsed view therefore keeps the last entries of the list and hides the first ones.
    const HistoryUpload u = record.uploads.at(n - 1 - i);
    if (i > 0) separator();
    const LinkState state = linkState(u, now);
    // Two groups steer the rest of the row. A link under removal or review is banned; bad also
    // covers deleted and revoked ones. An expired link is in neither group, so it can still be
    // copied, given new settings or revoked.
    const bool banned = state == LinkState::Banned || state == LinkState::Review;
    const bool bad = banned || state == LinkState::Deleted || state == LinkState::Revoked;
    // QT_TR_NOOP only marks the texts for translation; tr() is applied where the status label is
    // built. The order must match LinkState.
    static const char* const statusTexts[] = {QT_TR_NOOP("已封禁"),       QT_TR_NOOP("复核中"),
                                              QT_TR_NOOP("已从云端删除"), QT_TR_NOOP("已作废"),
                                              QT_TR_NOOP("已过期"),       QT_TR_NOOP("有效")};
    // Not static like the texts, because two of the colours come from the theme, which may differ
    // at the next refresh.
    const QColor statusColors[] = {QColor(255, 69, 58),  QColor(255, 159, 10),
                                   theme.studioTextSecondary, theme.studioTextSecondary,
                                   QColor(255, 159, 10), QColor(48, 209, 88)};
    const QColor statusColor = statusColors[int(state)];

    auto* entry = new QWidget(uploadsBox);
    entry->setObjectName(QStringLiteral("historyUploadItem"));
    entry->setProperty("objectId", u.objectId);
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(10, 8, 4, 8);
    row->setSpacing(9);
    auto* dot = new QLabel(entry);
    dot->setObjectName(QStringLiteral("historyUploadDot"));
    dot->setFixedSize(8, 8);
    dot->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 4px; }")
                           .arg(rgbaCss(statusColor)));
    row->addWidget(dot, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    if (!u.name.isEmpty()) {
      auto* name = new ElidedLabel(entry);
      name->setObjectName(QStringLiteral("historyUploadName"));
      name->setText(u.name);
      name->setToolTip(u.name);
      name->setElideMode(Qt::ElideMiddle);
      name->setColor(bad ? theme.studioTextSecondary : theme.studioText);
      column->addWidget(name);
    }
    auto* link = new ElidedLabel(entry);
    link->setObjectName(QStringLiteral("historyUploadLink"));
    link->setText(shortLink(u.shareUrl));
    // Keeps the complete address on the widget, since the visible text lacks the scheme and is
    // replaced for a moment after copying.
    link->setProperty("fullUrl", u.shareUrl);
    link->setElideMode(Qt::ElideMiddle);
    const QColor linkColor = bad ? theme.studioTextSecondary : theme.accent;
    link->setColor(linkColor);
    const bool copyable = !bad && !u.shareUrl.isEmpty();
    // A refresh can delete this label while a copy handler or its timer still refers to it; the
    // guard then turns null.
    QPointer<ElidedLabel> guard(link);
    const QString url = u.shareUrl;
    // Shared by the label and the copy button, so the confirmation appears on the label whichever
    // was clicked. If the clipboard refuses the text, the label stays as it is and no success is
    // shown.
    const auto copyLink = [guard, url, linkColor] {
      if (!copyTextToClipboard(url) || !guard) return;
      guard->setText(tr("已复制 ✓"));
      guard->setColor(QColor(48, 209, 88));
      // The label is the timer's context object, so the callback is dropped when the label dies;
      // that is why the guard is not tested again inside. A second click within the 1300 ms starts
      // its own timer, and the first one still restores the text on schedule.
      QTimer::singleShot(1300, guard, [guard, url, linkColor] {
        guard->setText(shortLink(url));
        guard->setColor(linkColor);
      });
    };
    if (copyable) {
      link->setClickable(true);
      link->setToolTip(tr("点击复制链接"));
      link->onClick = copyLink;
    }
    column->addWidget(link);
    auto* meta = new QHBoxLayout;
    meta->setContentsMargins(0, 0, 0, 0);
    meta->setSpacing(6);
    auto* status = new QLabel(tr(statusTexts[int(state)]), entry);
    status->setObjectName(QStringLiteral("historyUploadStatus"));
    status->setStyleSheet(
        QStringLiteral("QLabel { color: %1; font-size: 11px; font-weight: 600; background: "
                       "transparent; }")
            .arg(rgbaCss(statusColor)));
    meta->addWidget(status);
    // A creation time below 1 counts as unknown, and the current time stands in for it.
    QStringList parts{QDateTime::fromMSecsSinceEpoch(u.createdAt < 1 ? now : u.createdAt)
                          .toString(QStringLiteral("MM-dd HH:mm"))};
    if (u.size > 0)
      parts << QLocale().formattedDataSize(u.size, 1, QLocale::DataSizeTraditionalFormat);
    // Lifetime and password are told just for links that are not bad. An expiry below 1 means no
    // end date; otherwise the date is shown with a wording for past or coming, as isExpired
    // decides.
    if (!bad) {
      if (u.shareExpiresAt < 1) {
        parts << tr("永久");
      } else {
        const QString date =
            QDateTime::fromMSecsSinceEpoch(u.shareExpiresAt).toString(QStringLiteral("MM-dd"));
        parts << (u.isExpired(now) ? tr("%1 过期") : tr("%1 到期")).arg(date);
      }
      if (u.hasPassword) parts << tr("有密码");
    }
    if (banned)
      parts << (u.blockReasons.isEmpty() ? tr("被举报") : u.blockReasons.join(QStringLiteral("、")));
    auto* metaLabel = new ElidedLabel(entry);
    metaLabel->setObjectName(QStringLiteral("historyUploadMeta"));
    metaLabel->setText(parts.join(QStringLiteral(" · ")));
    metaLabel->setToolTip(metaLabel->text());
    // A link under review gets the red meta line as well, although its dot and status text are
    // orange.
    metaLabel->setColor(banned ? QColor(255, 69, 58) : theme.studioTextSecondary);
    meta->addWidget(metaLabel, 1);
    column->addLayout(meta);
    row->addLayout(column, 1);

    // Tests the raw state rather than the LinkState, because a blocked upload that was also
    // deleted reports as Banned. Revoked and blocked files can still be renamed as long as they
    // have an id.
    const bool manageable = u.state != QLatin1String("deleted") && !u.objectId.isEmpty();
    if (manageable) {
      auto* rename = smallButton(entry, tr("重命名云端文件…"), buttonStyle);
      rename->setObjectName(QStringLiteral("uploadRename"));
      rename->setIcon(cachedIcon(IconRef("ed_edit"), theme.studioTextSecondary, 15));
      rename->setIconSize(QSize(15, 15));
      connect(rename, &QToolButton::clicked, this, [this, record, u] {
        dialogs::askText(
            this, theme, tr("重命名云端文件"), tr("文件名称"), u.name,
            [this, record, u](const std::optional<QString>& text) {
              // No value means the dialog gave no name. The rest is trimmed first, so blank input
              // or the old name with extra spaces sends no signal.
              if (!text) return;
              const QString name = text->trimmed();
              if (!name.isEmpty() && name != u.name)
                emit uploadRenameRequested(record, u.objectId, name);
            },
            this);
      });
      row->addWidget(rename, 0, Qt::AlignVCenter);
    }
    if (copyable) {
      auto* copy = smallButton(entry, tr("复制链接"), buttonStyle);
      copy->setObjectName(QStringLiteral("uploadCopy"));
      copy->setIcon(cachedIcon(IconRef("ed_copy"), theme.studioTextSecondary, 15));
      copy->setIconSize(QSize(15, 15));
      connect(copy, &QToolButton::clicked, this, copyLink);
      row->addWidget(copy, 0, Qt::AlignVCenter);
    }
    auto* more = smallButton(
        entry, tr("更多"),
        QStringLiteral("QToolButton { color: %1; font-size: 16px; font-weight: 700; background: "
                       "transparent; border: none; border-radius: 7px; padding: 0; }"
                       "QToolButton:hover { background: %2; }")
            .arg(rgbaCss(theme.studioTextSecondary), hover));
    more->setObjectName(QStringLiteral("uploadMore"));
    more->setText(QStringLiteral("⋯"));
    // The menu is put together at click time, but from the flags worked out at the last refresh.
    // The raw button pointer is fine to use here because the click comes from that very button.
    connect(more, &QToolButton::clicked, this, [this, record, u, bad, banned, more] {
      QWidget* top = window();
      // One panel is shared by the rows and made on first use. It is a child of the top-level
      // widget, so it has to be made anew when this window has come to sit under a different one.
      if (!uploadMenu || uploadMenu->parentWidget() != top) uploadMenu = new MenuPanel(theme, top);
      uploadMenu->setTheme(theme);
      QList<MenuPanel::Item> items;
      // Runs the action only after a yes. The menu actions capture this helper by value, since
      // they are called after the click handler has returned and its locals are gone.
      const auto confirmThen = [this](const QString& title, const QString& text,
                                      const QString& button, std::function<void()> action) {
        dialogs::ConfirmOptions options;
        options.confirmText = button;
        options.destructive = true;
        options.confirmIsDefault = false;
        dialogs::confirm(
            this, theme, dialogs::Icon::Warning, title, text, options,
            [action](bool yes) {
              if (yes) action();
            },
            this);
      };
      const QString id = u.objectId;
      // The entries follow from the two flags. Valid and expired links get settings, revoke and
      // delete; deleted and revoked ones get delete and forget; banned ones and those under review
      // get forget alone.
      if (!bad) {
        MenuPanel::Item settings;
        settings.icon = IconRef("ed_link");
        settings.text = tr("链接设置…");
        settings.id = QStringLiteral("uploadSettings");
        settings.action = [this, record, id] { emit uploadSettingsRequested(record, id); };
        MenuPanel::Item revoke;
        revoke.icon = IconRef("ed_close");
        revoke.text = tr("作废链接…");
        revoke.id = QStringLiteral("uploadRevoke");
        revoke.action = [this, record, id, confirmThen] {
          confirmThen(tr("作废链接"), tr("作废这条链接？访客将无法再打开，云端文件仍保留。"),
                      tr("作废"), [this, record, id] { emit uploadRevokeRequested(record, id); });
        };
        items << settings << revoke;
      }
      if (!banned) {
        MenuPanel::Item remove;
        remove.icon = IconRef("ed_trash");
        remove.text = tr("从云端删除…");
        remove.id = QStringLiteral("uploadDelete");
        // A separator is wanted only when settings and revoke stand above this entry.
        remove.separatorBefore = !bad;
        remove.danger = true;
        remove.action = [this, record, id, confirmThen] {
          confirmThen(tr("从云端删除"),
                      tr("从云端删除这个文件？链接会立即失效，本机历史记录仍保留。"), tr("删除"),
                      [this, record, id] { emit uploadDeleteRequested(record, id); });
        };
        items << remove;
      }
      if (bad) {
        MenuPanel::Item forget;
        forget.icon = IconRef("ed_minus");
        forget.text = tr("移除记录");
        forget.id = QStringLiteral("uploadForget");
        // For a deleted or revoked link the delete entry comes first and a separator follows; for
        // a banned one this is the sole entry and needs none.
        forget.separatorBefore = !items.isEmpty();
        forget.action = [this, record, id] { emit uploadForgetRequested(record, id); };
        items << forget;
      }
      uploadMenu->setItems(items);
      uploadMenu->toggle(more);
    });
    row->addWidget(more, 0, Qt::AlignVCenter);
    uploadsLayout->addWidget(entry);
    // Shown at once, because a layout skips hidden widgets and the activate() at the end should
    // already count this row.
    entry->show();
  }
  // Present in both states, as the way to expand the list and to collapse it again.
  if (n > 3) {
    separator();
    auto* toggle = new QToolButton(uploadsBox);
    toggle->setObjectName(QStringLiteral("uploadsToggle"));
    toggle->setFocusPolicy(Qt::NoFocus);
    toggle->setCursor(Qt::PointingHandCursor);
    toggle->setText(uploadsExpanded ? tr("收起更早的记录")
                                    : tr("显示更早的 %n 条", nullptr, int(n - 3)));
    toggle->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; background: transparent; border: none; "
                       "border-radius: 8px; padding: 7px 10px; font-size: 11px; }"
                       "QToolButton:hover { background: %2; }")
            .arg(rgbaCss(theme.accent), rgbaCss(withAlpha(theme.accent, 0.12))));
    // Flips the flag and rebuilds from the record copied when the toggle was made. The id is
    // unchanged, so the reset at the top of refreshUploads does not undo the flip.
    connect(toggle, &QToolButton::clicked, this, [this, record] {
      uploadsExpanded = !uploadsExpanded;
      refreshUploads(record);
    });
    uploadsLayout->addWidget(toggle);
  }
  uploadsLayout->activate();
}

}  // namespace dravik::ui
