/*
 * Builds the controls for a picture's background and writes their choices into the settings
 * reached through the hooks. rebuild() makes either the full or the simple layout, and both share
 * the helpers for colours, generator, sliders, position and ratio. Setting edits go through
 * applyChange(), which announces the edit, performs it and emits changed(). Handlers whose choice
 * alters what is shown then rebuild the whole panel from the settings, and a few members remember
 * the tab being browsed. Photo and blur pictures lie outside the settings and are stored through
 * their hooks before applyChange(), so listeners find them in place.
 */
#include "editor/backgroundpanel.h"

#include "imaging/colorbackground.h"
#include "imaging/colorbgcatalog.h"
#include "imaging/colorpalette.h"
#include "platform/screenutils.h"
#include "ui/dialogs/dialogs.h"
#include "ui/kit/actionbutton.h"
#include "ui/kit/chip.h"
#include "ui/kit/flowlayout.h"
#include "ui/kit/groupcard.h"
#include "ui/kit/icons.h"
#include "ui/kit/positionpicker.h"
#include "ui/kit/segmentedcontrol.h"
#include "ui/kit/sidepanel.h"
#include "ui/kit/tilegridlayout.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {
using edit::BackgroundSettings;
using edit::BackgroundType;

const QStringList& fullSwatches()
{
  static const QStringList list{"#FFFFFF", "#F1F3F5", "#333333", "#000000", "#F44336",
                                "#FF9800", "#FFEB3B", "#4CAF50", "#007DFF", "#8A51FF"};
  return list;
}

const QStringList& simpleSwatches()
{
  static const QStringList list{"#FFFFFF", "#F1F3F5", "#2B2D33", "#000000", "#007DFF", "#8A51FF"};
  return list;
}

const QStringList& ratioList()
{
  static const QStringList list{"auto", "1:1", "4:3", "3:2", "16:9", "9:16", "3:4", "2:3"};
  return list;
}

const QStringList& harmonySchemes()
{
  static const QStringList list{"analogous", "complementary", "triadic", "mono"};
  return list;
}

int typeOf(const BackgroundSettings& s) { return int(s.type); }

// Scales until the image covers the whole size, without cropping, so one side may come out longer
// than asked: 400x300 for a 160x90 target becomes 160x120.
QImage coverScaled(const QImage& image, QSize size)
{
  return image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

Chip* pictureChip(const QString& text, int height, const Theme& theme, QWidget* parent)
{
  auto* chip = new Chip(text, parent);
  chip->setFixedHeight(height);
  chip->setTheme(theme);
  return chip;
}

// The wallpaper thumbnails of every panel, by screen name, for the life of the process.
QHash<QString, QImage>& wallpaperCache()
{
  static QHash<QString, QImage> cache;
  return cache;
}

// The count belongs to the key because the same image gives a different palette for each number of
// colours asked for.
struct PaletteKey {
  qint64 key;
  int count;
  bool operator==(const PaletteKey& o) const { return key == o.key && count == o.count; }
};
// QHash finds this overload through the key's type, so it must stay in the same namespace as
// PaletteKey.
size_t qHash(const PaletteKey& k, size_t seed = 0) { return qHashMulti(seed, k.key, k.count); }

QHash<PaletteKey, QStringList>& paletteCache()
{
  static QHash<PaletteKey, QStringList> cache;
  return cache;
}

// Extracted colours repeated in order until there are count of them.
QStringList extractColors(const QImage& rgba, int count)
{
  std::vector<std::string> found;
  // Only width and height describe the pixels, so the rows must lie directly behind one another.
  // Four-byte RGBA8888 rows have no padding, which is why callers convert to that format first. A
  // failure or an empty palette gives an empty list.
  if (colorbg::extractPalette(rgba.constBits(), rgba.width(), rgba.height(), count, 0, &found) !=
          0 ||
      found.empty())
    return {};
  QStringList out;
  for (const std::string& c : found) out << QString::fromStdString(c).toUpper();
  // The length is taken before the list grows, so the repeat cycles through the found colours
  // only: A, B, C with count 5 becomes A, B, C, A, B.
  const int n = int(out.size());
  while (out.size() < count) out << out[out.size() % n];
  return out;
}
}  // namespace

// The label itself is the source text, looked up in the "BackgroundGenerator" context. Without a
// translation it comes back unchanged.
QString translateGeneratorText(const QString& label)
{
  return QCoreApplication::translate("BackgroundGenerator", label.toUtf8().constData());
}

QImage makeGradientSwatch(const QStringList& colors, QSize size)
{
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QLinearGradient g(0, 0, size.width(), 0);
  const int n = int(colors.size());
  // Stops are spread evenly over the width: three colours sit at 0, 0.5 and 1. A single colour
  // goes to 0, which also avoids dividing by zero.
  for (int i = 0; i < n; ++i) g.setColorAt(n < 2 ? 0.0 : double(i) / (n - 1), QColor(colors[i]));
  QPainter p(&image);
  p.fillRect(image.rect(), g);
  return image;
}

// Extracts the palette from a copy of at most 256 pixels a side and remembers it by the image's
// cacheKey(). Qt gives an image a new key when its pixels are modified, so an edited picture is
// sampled afresh, while repeated rebuilds with the same one cost only a lookup.
QStringList dominantColors(const QImage& image, int count)
{
  if (image.isNull() || count <= 0) return {};
  const PaletteKey key{image.cacheKey(), count};
  auto& cache = paletteCache();
  if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
  QImage copy = image;
  if (std::max(copy.width(), copy.height()) > 256)
    copy = copy.scaled(256, 256, Qt::KeepAspectRatio, Qt::FastTransformation);
  const QStringList result = extractColors(copy.convertToFormat(QImage::Format_RGBA8888), count);
  // The cache is emptied as a whole once it holds more than 32 palettes, so it never grows beyond
  // 33 entries.
  if (cache.size() > 32) cache.clear();
  cache.insert(key, result);
  return result;
}

// Only the outer layout is made here; the panel stays empty until rebuild() is called. That layout
// is kept for the panel's whole life, and startBuild() swaps its contents.
BackgroundPanel::BackgroundPanel(Hooks hooks, const Theme& theme, QWidget* parent)
    : QWidget(parent), m_hooks(std::move(hooks)), m_theme(theme)
{
  setObjectName(QStringLiteral("bgPanel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

BackgroundPanel::~BackgroundPanel() = default;

// aboutToChange() comes before the edit, so a listener can still read the old settings. The key
// names the control for sliders and the position picker, which can send many edits in a row;
// single choices pass an empty key. The edit works on the live settings behind the hook, not on
// the copy a layout was built from.
void BackgroundPanel::applyChange(const QString& key, const Edit& edit, bool refit)
{
  emit aboutToChange(key);
  edit(m_hooks.settings());
  emit changed(refit);
}

QVBoxLayout* BackgroundPanel::startBuild()
{
  // Old controls go later: a rebuild may run inside one of their own handlers.
  while (QLayoutItem* item = layout()->takeAt(0)) {
    // deleteLater() takes effect only back in the event loop, so the old widget is hidden at once
    // to keep it from showing beside the new content. The layout item is no QObject and belongs to
    // the caller after takeAt(), so it is deleted directly.
    if (QWidget* w = item->widget()) {
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
  auto* content = new QWidget(this);
  layout()->addWidget(content);
  return makeSidePanel(content, m_caption.isEmpty() ? tr("背景") : m_caption, m_theme);
}

QImage BackgroundPanel::imageForColors() const
{
  // A null image means no colours from the picture, either because the option is off or because
  // there is no hook. dominantColors() then returns an empty list and the generator keeps each
  // style's default colours.
  return m_useImageColors && m_hooks.sourceImage ? m_hooks.sourceImage() : QImage();
}

// ---- full layout ----

void BackgroundPanel::rebuild()
{
  if (m_simple) {
    rebuildSimple();
    return;
  }
  QVBoxLayout* l = startBuild();
  QWidget* parent = l->parentWidget();
  // A copy, so the whole layout is built from one state. Handlers must not write to it; they
  // change the live settings through applyChange().
  const BackgroundSettings s = m_hooks.settings();
  // Translates the type's number into the position of its tab, since the two orders differ: type
  // 2, the photo, is tab 3, and type 4, the generated background, is tab 2. typeOfTab below is the
  // reverse and must be changed together with it.
  static const int tabOfType[] = {0, 1, 3, 4, 2};
  const int type = typeOf(s);
  int tab = m_fullTab >= 0 ? m_fullTab : (type >= 0 && type <= 4 ? tabOfType[type] : 0);
  // The override has served its purpose once the settings hold a photo background. From then on
  // the tab follows the type again.
  if (m_fullTab == 3 && type == 2) m_fullTab = -1;

  auto* selector = new SegmentedControl(m_theme, parent);
  selector->setOptions({{tr("无"), {}, tr("不使用背景")},
                        {tr("纯色"), {}, {}},
                        {tr("渐变"), {}, tr("生成的渐变背景")},
                        {tr("图片"), {}, tr("使用照片作背景")},
                        {tr("模糊"), {}, tr("模糊当前图片作背景")}},
                       tab);
  selector->onChanged = [this](int i) {
    static const BackgroundType typeOfTab[] = {BackgroundType::Transparent, BackgroundType::Color,
                                               BackgroundType::Generated, BackgroundType::Image,
                                               BackgroundType::Blurred};
    // Without a photo the type cannot become Image yet, so only the tab is shown and the settings
    // stay as they are. choosePhoto() sets the type once a picture has been loaded.
    if (i == 3 && m_hooks.backgroundPhoto().isNull()) {
      m_fullTab = 3;
    } else {
      m_fullTab = -1;
      const BackgroundType t = typeOfTab[std::clamp(i, 0, 4)];
      applyChange({}, [t](BackgroundSettings& b) { b.type = t; }, true);
    }
    rebuild();
  };
  l->addWidget(selector);

  switch (tab) {
    case 0:
      l->addWidget(makeHintLabel(tr("未使用背景。下方的内边距 / 圆角 / 阴影仍可调整。"), m_theme,
                                 parent));
      break;
    case 1:
      l->addWidget(makeSectionLabel(tr("颜色"), m_theme, parent));
      l->addWidget(makeColorPicker(fullSwatches(), s, parent));
      break;
    case 2: addGeneratorSection(l, parent, false); break;
    case 3: {
      l->addWidget(makeSectionLabel(tr("照片"), m_theme, parent));
      const QImage& photo = m_hooks.backgroundPhoto();
      const bool hasPhoto = !photo.isNull();
      auto* chip = pictureChip(hasPhoto ? tr("已选择照片 · 点击更换") : tr("上传照片"),
                               hasPhoto ? 128 : 84, m_theme, parent);
      if (hasPhoto) chip->setImage(coverScaled(photo, QSize(480, 220)));
      connect(chip, &QAbstractButton::clicked, this, [this] { choosePhoto(-1); });
      l->addWidget(chip);
      break;
    }
    default: {
      l->addWidget(makeSectionLabel(tr("模糊程度"), m_theme, parent));
      // The level is derived, not stored: a separate blur picture means custom, otherwise an
      // intensity of 30 or more is deep and anything below is light. The presets write 10 and 30,
      // so each is shown as itself after the rebuild.
      const int level = type == 3 && !m_hooks.blurSource().isNull() ? 2
                        : s.blurIntensity >= 30.0                  ? 1
                                                                   : 0;
      auto* blur = new SegmentedControl(m_theme, parent);
      blur->setOptions({{tr("轻度"), {}, {}}, {tr("深度"), {}, {}}, {tr("自定义"), {}, {}}}, level);
      blur->onChanged = [this](int i) {
        if (i < 2) {
          // Dropping the separate picture returns the blur to the current image. If it stayed, the
          // rebuild would show the custom level again.
          m_hooks.blurSource() = QImage();
          const double intensity = i == 0 ? 10.0 : 30.0;
          applyChange({}, [intensity](BackgroundSettings& b) {
            b.type = BackgroundType::Blurred;
            b.blurIntensity = intensity;
          }, true);
          rebuild();
          return;
        }
        dialogs::openFile(
            this, tr("选择模糊背景图片"), QString(), tr("图片 (*.png *.jpg *.jpeg *.bmp *.webp)"),
            [this](const QString& path) {
              // The selector has already moved to the custom entry, so a cancelled dialog needs a
              // rebuild to show the actual level.
              if (path.isEmpty()) {
                rebuild();
                return;
              }
              const QImage image(path);
              // An unreadable file changes nothing; the selector shows the level the settings
              // describe again rather than a custom picture that was never taken.
              if (!image.isNull()) {
                m_hooks.blurSource() = image;
                applyChange({}, [](BackgroundSettings& b) { b.type = BackgroundType::Blurred; },
                            true);
              }
              rebuild();
            },
            this);
      };
      l->addWidget(blur);
      break;
    }
  }

  l->addWidget(makeSectionLabel(tr("外观"), m_theme, parent));
  auto* card = new GroupCard(m_theme, parent);
  addAppearanceRows(card, false, s);
  l->addWidget(card);
  l->addWidget(makeSectionLabel(tr("位置"), m_theme, parent));
  l->addWidget(makePositionPicker(parent, s));
  l->addWidget(makeSectionLabel(tr("比例"), m_theme, parent));
  addRatioChips(l, parent, s, false);
  l->addWidget(makeResetButton(parent, false));
  l->addStretch(1);
}

// Fills the card with one slider per numeric setting. Each row carries a pointer to the member it
// edits, so a single handler serves them all. The caller must pass a GroupCard, because the cast
// is unchecked. The handlers do not rebuild the panel, which would replace the slider while it is
// being dragged.
void BackgroundPanel::addAppearanceRows(QWidget* cardWidget, bool simple,
                                        const BackgroundSettings& s)
{
  auto* card = static_cast<GroupCard*>(cardWidget);
  struct Row {
    QString label;
    int max;
    double value;
    QString key;
    double BackgroundSettings::*field;
  };
  QList<Row> rows;
  const int type = typeOf(s);
  if (simple) {
    // The blur row appears only for photo, blurred and generated backgrounds; there is nothing to
    // soften in a transparent or plain one.
    if (type == 2 || type == 3 || type == 4)
      rows << Row{tr("模糊"), 50, s.bgBlur, "bg-blur", &BackgroundSettings::bgBlur};
    rows << Row{tr("边距"), 100, s.padding, "bg-padding", &BackgroundSettings::padding}
         << Row{tr("圆角"), 100, s.cornerRadius, "bg-corner", &BackgroundSettings::cornerRadius}
         << Row{tr("阴影"), 100, s.shadowSize, "bg-shadow", &BackgroundSettings::shadowSize};
  } else {
    rows << Row{tr("内边距"), 100, s.padding, "bg-padding", &BackgroundSettings::padding}
         << Row{tr("阴影"), 100, s.shadowSize, "bg-shadow", &BackgroundSettings::shadowSize}
         << Row{tr("圆角"), 100, s.cornerRadius, "bg-corner", &BackgroundSettings::cornerRadius};
  }
  for (const Row& row : rows) {
    // Copied out because the handler outlives both the row and the list. The key also becomes the
    // slider's object name.
    const QString key = row.key;
    const auto field = row.field;
    QWidget* slider =
        makeSliderRow(row.label, 0, row.max, int(std::lround(row.value)), QString(), m_theme, card,
                      [this, key, field](int v, bool) {
                        applyChange(
                            key, [field, v](BackgroundSettings& b) { b.*field = v; }, true);
                      });
    if (auto* control = slider->findChild<QSlider*>()) control->setObjectName(key);
    card->addRow(slider, false);
  }
}

QWidget* BackgroundPanel::makePositionPicker(QWidget* parent, const BackgroundSettings& s)
{
  auto* picker = new PositionPicker(m_theme, parent);
  picker->setAnchor(int(s.position), s.customFX, s.customFY);
  picker->onChanged = [this](edit::BackgroundPosition p, double fx, double fy, bool) {
    // The fractions are stored only for a custom position, so choosing a preset keeps the last
    // custom point. This is the one edit that passes false for refit.
    applyChange(QStringLiteral("bg-position"), [p, fx, fy](BackgroundSettings& b) {
      b.position = p;
      if (p == edit::BackgroundPosition::Custom) {
        b.customFX = fx;
        b.customFY = fy;
      }
    }, false);
  };
  return picker;
}

// Adds one exclusive chip per preset. A ratio that is not in ratioList() leaves them all
// unchecked. The simple layout asks for a rebuild after a choice, because its custom ratio fields
// must be emptied when a preset takes over.
void BackgroundPanel::addRatioChips(QVBoxLayout* l, QWidget* parent, const BackgroundSettings& s,
                                    bool rebuildAfter)
{
  auto* box = new QWidget(parent);
  auto* flow = new FlowLayout(box, 6, 6);
  auto* group = new QButtonGroup(box);
  group->setExclusive(true);
  for (const QString& ratio : ratioList()) {
    auto* chip = new Chip(ratio == QLatin1String("auto") ? tr("自动") : ratio, box);
    chip->setObjectName(QStringLiteral("bgRatio_") + ratio);
    // The numbers fit the usual width; a translated "auto" may need more.
    chip->setFixedSize(std::max(61, chip->captionWidth()), 34);
    chip->setTheme(m_theme);
    chip->setCheckable(true);
    chip->setChecked(s.aspectRatio == ratio);
    group->addButton(chip);
    flow->addWidget(chip);
    connect(chip, &QAbstractButton::clicked, this, [this, ratio, rebuildAfter] {
      applyChange({}, [ratio](BackgroundSettings& b) { b.aspectRatio = ratio; }, true);
      if (rebuildAfter) rebuild();
    });
  }
  l->addWidget(box);
}

void BackgroundPanel::addCustomRatioRow(QVBoxLayout* l, QWidget* parent,
                                        const BackgroundSettings& s)
{
  auto* row = new QWidget(parent);
  row->setObjectName(QStringLiteral("customRatioRow"));
  auto* h = new QHBoxLayout(row);
  h->setContentsMargins(0, 2, 0, 0);
  h->setSpacing(4);
  QString w, hh;
  // The fields show numbers only for a ratio that is no preset: "5:4" fills in 5 and 4, while
  // "auto" and "16:9" leave both blank.
  if (!ratioList().contains(s.aspectRatio) && s.aspectRatioValue() > 0) {
    const QStringList parts = s.aspectRatio.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    w = parts.value(0);
    hh = parts.value(1);
  }
  auto makeField = [&](const QString& text, const char* name, const QString& placeholder) {
    auto* field = new QLineEdit(text, row);
    field->setObjectName(QString::fromLatin1(name));
    field->setPlaceholderText(placeholder);
    field->setFixedSize(56, 32);
    field->setAlignment(Qt::AlignCenter);
    field->setValidator(new QDoubleValidator(0.1, 100.0, 2, field));
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid "
                                        "%3; border-radius: 8px; }")
                             .arg(rgbaCss(m_theme.settingsInput), rgbaCss(m_theme.settingsText),
                                  rgbaCss(m_theme.settingsInputBorder)));
    return field;
  };
  auto* label = new QLabel(tr("自定义"), row);
  label->setProperty("role", "body");
  auto* wField = makeField(w, "customRatioW", tr("宽"));
  auto* colon = new QLabel(QStringLiteral(":"), row);
  colon->setProperty("role", "body");
  auto* hField = makeField(hh, "customRatioH", tr("高"));
  // The label takes the spare room itself (no stretch and its spacing beside it): a long
  // translation of it still leaves the row within the narrowest panel.
  h->addWidget(label, 1);
  h->addWidget(wField);
  h->addWidget(colon);
  h->addWidget(hField);
  auto commit = [this, wField, hField] {
    auto read = [](const QLineEdit* f, bool* ok) {
      // A decimal comma is accepted as well, so "2,5" is read as 2.5 whatever the system's locale.
      return QLocale::c().toDouble(f->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')),
                                   ok);
    };
    bool okW = false, okH = false;
    const double a = read(wField, &okW), b = read(hField, &okH);
    // Either field can finish while the other is still empty or half typed. Nothing is applied
    // until both hold a number from 0.1 to 100.
    if (!okW || !okH || a < 0.1 || a > 100.0 || b < 0.1 || b > 100.0) return;
    const QString text =
        QStringLiteral("%1:%2").arg(QString::number(a, 'g', 6), QString::number(b, 'g', 6));
    // Leaving a field can finish editing without any new value. Stopping here avoids an empty
    // change and a needless rebuild. The comparison works on text, and the 'g' format drops
    // trailing zeros, so 2.50 and 2.5 give the same ratio.
    if (text == m_hooks.settings().aspectRatio) return;
    applyChange({}, [text](BackgroundSettings& s) { s.aspectRatio = text; }, true);
    rebuild();
  };
  connect(wField, &QLineEdit::editingFinished, this, commit);
  connect(hField, &QLineEdit::editingFinished, this, commit);
  l->addWidget(row);
}

QWidget* BackgroundPanel::makeColorPicker(const QStringList& colors, const BackgroundSettings& s,
                                          QWidget* parent)
{
  return makeColorSwatches(
      colors, s.type == BackgroundType::Color ? s.color : QString(), m_theme, parent,
      [this](const QString& c) {
        // Releases the browsed tab, so that the simple layout follows the type again, which the
        // edit below sets to a plain colour.
        m_simpleTab = -1;
        applyChange({}, [c](BackgroundSettings& b) {
          b.type = BackgroundType::Color;
          b.color = c;
        }, true);
        rebuild();
      },
      false);
}

QWidget* BackgroundPanel::makeRandomColorsButton(QWidget* parent)
{
  auto* b = new ActionButton(tr("随机配色"), IconRef("ed_reset"), 1, m_theme, parent);
  b->setMinimumHeight(36);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(b, &QAbstractButton::clicked, this, [this] {
    // Picks a base colour and a harmony scheme independently and derives as many colours as the
    // current style uses, or 4 when the style is unknown. Only the colours change; style, seed and
    // parameters stay.
    applyChange({}, [](BackgroundSettings& s) {
      const QStringList& swatches = colorbg::swatchColors();
      const QString base = swatches.at(int(QRandomGenerator::global()->bounded(swatches.size())));
      const QString scheme = harmonySchemes().at(
          int(QRandomGenerator::global()->bounded(harmonySchemes().size())));
      const colorbg::ColorBgPreset* style = colorbg::findStyle(s.genStyle);
      s.genColors = colorbg::harmonyColors(base, scheme, style ? style->colorCount : 4);
    }, true);
    rebuild();
  });
  return b;
}

QWidget* BackgroundPanel::makeResetButton(QWidget* parent, bool simple)
{
  auto* b = new ActionButton(tr("重置全部"), IconRef("ed_reset"), 0, m_theme, parent);
  b->setMinimumHeight(36);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(b, &QAbstractButton::clicked, this, [this, simple] {
    // The tab overrides go before the settings are replaced. Otherwise the rebuilt panel could
    // stay on a browsed tab instead of the one that matches the default type.
    m_fullTab = -1;
    if (simple) {
      m_simpleTab = -1;
      m_imageSource = -1;
    }
    applyChange({}, [](BackgroundSettings& s) { s = BackgroundSettings(); }, true);
    rebuild();
  });
  return b;
}

// Loads a photo and makes it the background. The simple layout passes its source number, which is
// remembered; the full layout passes -1 and leaves the simple layout's state alone. A cancelled
// dialog or an unreadable file returns before anything is changed.
void BackgroundPanel::choosePhoto(int source)
{
  dialogs::openFile(
      this, tr("选择背景照片"), QString(), tr("图片 (*.png *.jpg *.jpeg *.bmp *.webp)"),
      [this, source](const QString& path) {
        if (path.isEmpty()) return;
        const QImage image(path);
        if (image.isNull()) return;
        if (source >= 0) {
          m_imageSource = source;
          m_simpleTab = -1;
        }
        m_hooks.backgroundPhoto() = image;
        m_fullTab = -1;
        applyChange({}, [](BackgroundSettings& s) { s.type = BackgroundType::Image; }, true);
        rebuild();
      },
      this);
}

// ---- generator controls ----

void BackgroundPanel::addGeneratorSection(QVBoxLayout* l, QWidget* parent, bool simple)
{
  const BackgroundSettings s = m_hooks.settings();
  const bool generated = s.type == BackgroundType::Generated;
  auto* styles = new QWidget(parent);
  auto* grid = new TileGridLayout(styles, 2, 8);
  const QImage source = imageForColors();
  for (const colorbg::ColorBgPreset& style : colorbg::styles()) {
    QStringList colors = style.defaultColors;
    if (generated && s.genStyle == style.id && !s.genColors.isEmpty()) {
      // The chosen style shows, and keeps when chosen again, the colours the picture has now,
      // wherever they came from: a scheme, an earlier sample, the saved defaults.
      colors = s.genColors;
    } else if (simple) {
      // The simple layout previews each style in the picture's own colours, and falls back to the
      // style's defaults when the picture yields none.
      const QStringList own = dominantColors(source, style.colorCount);
      if (!own.isEmpty()) colors = own;
    }
    // The thumbnail takes the current settings but a fixed seed and no parameters, so a tile does
    // not change when the user draws a new seed or moves a parameter slider.
    BackgroundSettings thumb = s;
    thumb.genStyle = style.id;
    thumb.genColors = colors;
    thumb.genSeed = 1000;
    thumb.genParams.clear();
    auto* chip = pictureChip(translateGeneratorText(style.label), 76, m_theme, styles);
    chip->setObjectName(QStringLiteral("bgStyle_") + style.id);
    chip->setImage(colorbg::generateBackground(thumb, 96, 54, 96));
    chip->setCheckable(true);
    chip->setChecked(generated && s.genStyle == style.id);
    const QString id = style.id;
    // The colours are captured with the style, so a click applies exactly what the thumbnail
    // shows. Parameters are cleared because their keys belong to the style that defined them.
    connect(chip, &QAbstractButton::clicked, this, [this, id, colors, simple] {
      if (simple) m_simpleTab = -1;
      applyChange({}, [id, colors](BackgroundSettings& b) {
        b.type = BackgroundType::Generated;
        b.genStyle = id;
        b.genColors = colors;
        b.genParams.clear();
      }, true);
      rebuild();
    });
    grid->addWidget(chip);
  }
  l->addWidget(styles);
  // Everything below edits a generated background, so it is left out until a style has been
  // chosen.
  if (!generated) return;

  QList<colorbg::ColorScheme> presets = colorbg::schemePresets(s.genStyle);
  const colorbg::ColorBgPreset* style = colorbg::findStyle(s.genStyle);
  QStringList own;
  // The simple layout offers the picture's colours only when m_useImageColors is set. The full
  // layout offers them whenever the source hook delivers an image.
  if (simple) {
    if (style && m_useImageColors) own = dominantColors(source, style->colorCount);
  } else if (m_hooks.sourceImage) {
    const QImage image = m_hooks.sourceImage();
    if (!image.isNull())
      own = extractColors(image.convertToFormat(QImage::Format_RGBA8888),
                          style ? style->colorCount : 4);
  }
  if (!own.isEmpty()) presets.prepend({QStringLiteral("theme"), tr("图片主色"), own});
  l->addWidget(makeSectionLabel(tr("配色"), m_theme, parent));
  auto* schemes = new QWidget(parent);
  auto* sg = new TileGridLayout(schemes, 3, 6);
  for (int k = 0; k < presets.size(); ++k) {
    const colorbg::ColorScheme& preset = presets[k];
    auto* chip = pictureChip(translateGeneratorText(preset.label), 54, m_theme, schemes);
    chip->setObjectName(QStringLiteral("bgScheme_") + preset.id);
    chip->setImage(makeGradientSwatch(preset.colors, QSize(96, 28)));
    chip->setCheckable(true);
    // A scheme counts as chosen when its colours equal the current ones in the same order; no
    // scheme name is stored. Random colours therefore normally leave every chip unchecked.
    chip->setChecked(s.genColors == preset.colors);
    const QStringList colors = preset.colors;
    connect(chip, &QAbstractButton::clicked, this, [this, colors] {
      applyChange({}, [colors](BackgroundSettings& b) { b.genColors = colors; }, true);
      rebuild();
    });
    sg->addWidget(chip);
  }
  l->addWidget(schemes);
  if (simple) return;

  l->addWidget(makeRandomColorsButton(parent));
  const QList<colorbg::StyleParam> params = colorbg::styleParams(s.genStyle);
  if (!params.isEmpty()) {
    l->addWidget(makeSectionLabel(tr("参数"), m_theme, parent));
    auto* card = new GroupCard(m_theme, parent);
    for (const colorbg::StyleParam& p : params) {
      // genParams holds only the parameters the user has moved; the others show the style's
      // default.
      const double value = s.genParams.contains(p.key) ? s.genParams.value(p.key) : p.defaultValue;
      // The slider works in whole steps from the minimum. With a range of 0.5 to 2 and a step of
      // 0.25 it has 6 steps, the value 1.25 sits at position 3, and the handler turns position 3
      // back into 0.5 + 3 * 0.25. At least one step is kept so that the slider has a range.
      const int steps = std::max(1, int(std::lround((p.max - p.min) / p.step)));
      const QString key = p.key;
      const double min = p.min, step = p.step;
      card->addRow(makeSliderRow(translateGeneratorText(p.label), 0, steps,
                                 int(std::lround((value - min) / step)), QString(), m_theme, card,
                                 [this, key, min, step](int v, bool) {
                                   applyChange(QStringLiteral("gen-") + key,
                                               [key, min, step, v](BackgroundSettings& b) {
                                                 b.genParams[key] = min + v * step;
                                               },
                                               true);
                                 }),
                   false);
    }
    l->addWidget(card);
  }
  auto* seedRow = new QWidget(parent);
  auto* h = new QHBoxLayout(seedRow);
  h->setContentsMargins(2, 0, 0, 0);
  auto* seed = new QLabel(tr("种子  %1").arg(s.genSeed), seedRow);
  seed->setProperty("role", "hint");
  auto* random = new ActionButton(tr("随机"), IconRef(), 1, m_theme, seedRow);
  random->setMinimumHeight(28);
  connect(random, &QAbstractButton::clicked, this, [this] {
    // The upper bound is exclusive, so seeds run from 1 to 999998. The rebuild updates the number
    // shown beside the button.
    const int value = int(QRandomGenerator::global()->bounded(1, 999999));
    applyChange({}, [value](BackgroundSettings& b) { b.genSeed = value; }, true);
    rebuild();
  });
  h->addWidget(seed);
  h->addStretch(1);
  h->addWidget(random);
  l->addWidget(seedRow);
}

// ---- simple layout ----

void BackgroundPanel::rebuildSimple()
{
  QVBoxLayout* l = startBuild();
  QWidget* parent = l->parentWidget();
  const BackgroundSettings s = m_hooks.settings();
  const int type = typeOf(s);

  auto* none = pictureChip(tr("无背景"), 40, m_theme, parent);
  none->setObjectName(QStringLiteral("bgNone"));
  none->setCheckable(true);
  none->setChecked(type == 0);
  connect(none, &QAbstractButton::clicked, this, [this] {
    applyChange({}, [](BackgroundSettings& b) { b.type = BackgroundType::Transparent; }, true);
    rebuild();
  });
  l->addWidget(none);
  l->addSpacing(4);

  // A tab the user is browsing wins over the one that matches the settings. Otherwise a plain
  // colour opens tab 1, a photo or blurred background tab 2, and both no background and a
  // generated one tab 0.
  const int tab = m_simpleTab >= 0 ? m_simpleTab : type == 1 ? 1 : (type == 2 || type == 3) ? 2 : 0;
  auto* tabs = new SegmentedControl(m_theme, parent);
  tabs->setObjectName(QStringLiteral("bgTabs"));
  tabs->setOptions({{tr("渐变"), {}, {}}, {tr("纯色"), {}, {}}, {tr("图片"), {}, {}}}, tab);
  tabs->onChanged = [this](int i) {
    // Switching tabs only browses and leaves the settings alone. The override lasts until a choice
    // inside a tab, or a reset, puts it back to -1.
    m_simpleTab = i;
    rebuild();
  };
  l->addWidget(tabs);

  auto* body = new QWidget(parent);
  auto* bl = new QVBoxLayout(body);
  bl->setContentsMargins(0, 0, 0, 0);
  bl->setSpacing(8);
  l->addWidget(body);
  if (tab == 0) {
    addGeneratorSection(bl, body, true);
  } else if (tab == 1) {
    bl->addWidget(makeColorPicker(simpleSwatches(), s, body));
  } else {
    auto* pictures = new QWidget(body);
    auto* grid = new TileGridLayout(pictures, 3, 8);
    auto* self = pictureChip(tr("自己"), 76, m_theme, pictures);
    self->setObjectName(QStringLiteral("bgSelf"));
    self->setToolTip(tr("用这张图自己（模糊后）当背景"));
    if (m_hooks.sourceImage) {
      const QImage img = m_hooks.sourceImage();
      // Shrinking to about 14x8 and enlarging again gives a cheap imitation of the blurred
      // background for the thumbnail.
      if (!img.isNull())
        self->setImage(coverScaled(coverScaled(img, QSize(14, 8)), QSize(160, 90)));
    }
    self->setCheckable(true);
    self->setChecked(type == 3);
    connect(self, &QAbstractButton::clicked, this, [this] {
      m_imageSource = 0;
      m_simpleTab = -1;
      // A separate blur picture would take the place of the current image, so it is dropped before
      // the type is set.
      m_hooks.blurSource() = QImage();
      applyChange({}, [](BackgroundSettings& b) { b.type = BackgroundType::Blurred; }, true);
      rebuild();
    });
    grid->addWidget(self);

    const QString screenName = screen() ? screen()->name() : QString();
    QImage thumb = wallpaperCache().value(screenName);
    // A missing wallpaper is not cached, so the next rebuild asks again; until one is found the
    // tile is left out.
    if (thumb.isNull()) {
      const QImage wall = platform::wallpaperImage(screenName, 480);
      if (!wall.isNull()) {
        const QImage scaled = coverScaled(wall, QSize(160, 90));
        // Cuts the centre out of the covering image: a 160x100 result loses 5 rows at the top and
        // 5 at the bottom. The intersection keeps the cut inside the image should rounding leave
        // it a pixel short.
        thumb = scaled.copy(QRect((scaled.width() - 160) / 2, (scaled.height() - 90) / 2, 160, 90)
                                .intersected(scaled.rect()));
        wallpaperCache().insert(screenName, thumb);
      }
    }
    if (!thumb.isNull()) {
      auto* wall = pictureChip(tr("系统壁纸"), 76, m_theme, pictures);
      wall->setObjectName(QStringLiteral("bgWallpaper"));
      wall->setImage(thumb);
      wall->setToolTip(tr("把当前桌面壁纸作为背景"));
      wall->setCheckable(true);
      wall->setChecked(type == 2 && m_imageSource == 1);
      connect(wall, &QAbstractButton::clicked, this, [this, screenName] {
        // The large version is fetched only on a click, and this can fail even though a cached
        // thumbnail is on show. The click has already toggled the chip, so the rebuild restores
        // the state the settings describe.
        const QImage full = platform::wallpaperImage(screenName, 3840);
        if (full.isNull()) {
          rebuild();
          return;
        }
        m_imageSource = 1;
        m_simpleTab = -1;
        m_hooks.backgroundPhoto() = full;
        m_fullTab = -1;
        applyChange({}, [](BackgroundSettings& b) { b.type = BackgroundType::Image; }, true);
        rebuild();
      });
      grid->addWidget(wall);
    }

    // Wallpaper and uploaded photo share the same type and the same picture hook; only
    // m_imageSource tells them apart. Any value other than 1, including the unset -1, counts as
    // the user's own photo.
    const bool ownPhoto = type == 2 && m_imageSource != 1 && !m_hooks.backgroundPhoto().isNull();
    auto* photo =
        pictureChip(ownPhoto ? tr("我的照片") : tr("上传照片"), 76, m_theme, pictures);
    photo->setObjectName(QStringLiteral("bgPhoto"));
    photo->setToolTip(ownPhoto ? tr("点击更换照片") : tr("选择一张自己的照片作为背景"));
    if (ownPhoto) {
      photo->setImage(coverScaled(m_hooks.backgroundPhoto(), QSize(160, 90)));
    } else {
      QImage placeholder(160, 90, QImage::Format_ARGB32_Premultiplied);
      placeholder.fill(m_theme.dark ? QColor(255, 255, 255, 18) : QColor(0, 0, 0, 14));
      const QColor grey = m_theme.dark ? QColor(154, 160, 171) : QColor(107, 114, 128);
      QPainter p(&placeholder);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      // The 54-pixel icon is centred in the 160x90 tile, (160 - 54) / 2 = 53 and (90 - 54) / 2 =
      // 18, and drawn from a pixmap requested at twice that size to stay sharp.
      p.drawPixmap(QRect(53, 18, 54, 54),
                   cachedIcon(IconRef("ed_addImage"), grey, 108).pixmap(108, 108));
      p.end();
      photo->setImage(placeholder);
    }
    photo->setCheckable(true);
    photo->setChecked(ownPhoto);
    connect(photo, &QAbstractButton::clicked, this, [this] { choosePhoto(2); });
    grid->addWidget(photo);
    bl->addWidget(pictures);
  }

  l->addSpacing(4);
  l->addWidget(makeSectionLabel(tr("画面"), m_theme, parent));
  auto* card = new GroupCard(m_theme, parent);
  addAppearanceRows(card, true, s);
  l->addWidget(card);

  // Each rebuild creates this section anew, so whether it is open is kept in a member.
  CollapsibleSection more = makeCollapsibleSection(
      tr("更多设置"), m_moreSettingsExpanded, m_theme, parent,
      [this](bool open) { m_moreSettingsExpanded = open; });
  more.body->addWidget(makeSectionLabel(tr("位置"), m_theme, more.widget));
  more.body->addWidget(makePositionPicker(more.widget, s));
  // Random colours affect only generated backgrounds, so the button is offered for that type
  // alone.
  if (type == 4) more.body->addWidget(makeRandomColorsButton(more.widget));
  more.body->addWidget(makeResetButton(more.widget, true));
  l->addWidget(more.widget);

  if (m_showRatio) {
    l->addSpacing(4);
    l->addWidget(makeSectionLabel(tr("比例"), m_theme, parent));
    // Chips and custom fields describe the same setting, so a choice in either rebuilds the panel
    // and keeps the two in agreement.
    addRatioChips(l, parent, s, true);
    addCustomRatioRow(l, parent, s);
  }
  l->addStretch(1);
}

}  // namespace dravik::ui
