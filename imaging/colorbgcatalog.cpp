/*
 * Holds the style, scheme, swatch and slider tables and hands them out as Qt values. Rows are tied
 * to a style by its id string, so an id must be spelled alike in the style list, the scheme rows
 * and the slider rows; a mismatch gives an empty list rather than an error. Styles and swatches
 * are built once and returned by reference, while schemes and sliders are filtered from the raw
 * rows into a new list for each call. Nothing changes the tables after they are built.
 */
#include "imaging/colorbgcatalog.h"

#include <QObject>

namespace dravik::colorbg {
namespace {
// Expects exactly one space between colours: a doubled or trailing space would produce an empty
// entry, which is not a valid colour.
QStringList split(const char* colors)
{
  return QString::fromLatin1(colors).split(QLatin1Char(' '));
}

// Plain pointers to literals, converted only on request. The label is UTF-8 and the other texts
// are Latin-1, so they need different conversions in schemePresets.
struct SchemeRow {
  const char* style;
  const char* id;
  const char* label;
  const char* colors;
};

// A row must list as many colours as its style's colorCount, four or six; effectiveColors would
// cut or complete any other number. Labels may repeat between styles, as the aurora one does, but
// ids are unique across the table. Row order is the order in which schemePresets returns them.
const SchemeRow kSchemes[] = {
    {"blur-dot", "bd-macaron", QT_TRANSLATE_NOOP("BackgroundGenerator", "马卡龙"),
     "#FFD3E0 #FAD0C4 #FFE5B4 #C7E9C0"},
    {"blur-dot", "bd-starry", QT_TRANSLATE_NOOP("BackgroundGenerator", "星空紫"),
     "#DCD3FF #A6C1FF #C3BEF7 #F6C6EA"},
    {"blur-dot", "bd-peach", QT_TRANSLATE_NOOP("BackgroundGenerator", "蜜桃"),
     "#FFDEE9 #FFC9DE #FFE6C7 #B5FFFC"},
    {"blur-dot", "bd-sea", QT_TRANSLATE_NOOP("BackgroundGenerator", "海盐"),
     "#BDE0FE #A2D2FF #CDB4DB #FFC8DD"},
    {"blur-dot", "bd-morandi", QT_TRANSLATE_NOOP("BackgroundGenerator", "莫兰迪"),
     "#D5CFE1 #C8D8D4 #E8DCCB #B8B8D1"},
    {"blur-dot", "bd-sunset", QT_TRANSLATE_NOOP("BackgroundGenerator", "落日"),
     "#FFC3A0 #FFAFCC #FFD6A5 #CDB4DB"},
    {"blur-gradient", "bg-sunset", QT_TRANSLATE_NOOP("BackgroundGenerator", "晚霞"),
     "#FF9A9E #FAD0C4 #A18CD1 #FBC2EB"},
    {"blur-gradient", "bg-mint", QT_TRANSLATE_NOOP("BackgroundGenerator", "薄荷"),
     "#43E97B #38F9D7 #4FACFE #00F2FE"},
    {"blur-gradient", "bg-lavender", QT_TRANSLATE_NOOP("BackgroundGenerator", "薰衣草"),
     "#E0C3FC #8EC5FC #FBC2EB #A1C4FD"},
    {"blur-gradient", "bg-aurora", QT_TRANSLATE_NOOP("BackgroundGenerator", "极光"),
     "#00C9FF #92FE9D #F6D242 #FF6B95"},
    {"blur-gradient", "bg-coral", QT_TRANSLATE_NOOP("BackgroundGenerator", "珊瑚"),
     "#FF9966 #FF5E62 #FBD786 #C6FFDD"},
    {"blur-gradient", "bg-purple", QT_TRANSLATE_NOOP("BackgroundGenerator", "紫夜"),
     "#667EEA #764BA2 #F093FB #F5576C"},
    {"aesthetic-fluid", "af-aurora", QT_TRANSLATE_NOOP("BackgroundGenerator", "极光"),
     "#D1ADFF #98D69B #FAE390 #FFACD8 #7DD5FF #D1ADFF"},
    {"aesthetic-fluid", "af-peach", QT_TRANSLATE_NOOP("BackgroundGenerator", "蜜桃"),
     "#FFB3BA #FFDFBA #FFFFBA #BAFFC9 #BAE1FF #FFB3BA"},
    {"aesthetic-fluid", "af-ocean", QT_TRANSLATE_NOOP("BackgroundGenerator", "海洋"),
     "#A1C4FD #C2E9FB #89F7FE #66A6FF #4FACFE #A1C4FD"},
    {"aesthetic-fluid", "af-sunset", QT_TRANSLATE_NOOP("BackgroundGenerator", "日落"),
     "#FF9966 #FF5E62 #FFD93D #FF9A9E #FECFEF #FF9966"},
    {"aesthetic-fluid", "af-forest", QT_TRANSLATE_NOOP("BackgroundGenerator", "森林"),
     "#A8E6CF #DCEDC1 #FFD3B6 #96E6A1 #D4FC79 #A8E6CF"},
    {"aesthetic-fluid", "af-cyber", QT_TRANSLATE_NOOP("BackgroundGenerator", "赛博"),
     "#F953C6 #B91D73 #FC00FF #00DBDE #9B59B6 #F953C6"},
    {"grid-array", "ga-night", QT_TRANSLATE_NOOP("BackgroundGenerator", "夜幕"),
     "#0F2027 #FDCB6E #E17055 #6C5CE7 #00B894 #74B9FF"},
    {"grid-array", "ga-mist", QT_TRANSLATE_NOOP("BackgroundGenerator", "晨雾"),
     "#F0F2F5 #74B9FF #A29BFE #FD79A8 #55EFC4 #FAB1A0"},
    {"grid-array", "ga-retro", QT_TRANSLATE_NOOP("BackgroundGenerator", "复古"),
     "#2C3E50 #E67E22 #F1C40F #1ABC9C #E74C3C #8E44AD"},
    {"grid-array", "ga-forest", QT_TRANSLATE_NOOP("BackgroundGenerator", "森林"),
     "#134E5E #71B280 #36D1DC #5B86E5 #B4EC51 #134E5E"},
    {"grid-array", "ga-candy", QT_TRANSLATE_NOOP("BackgroundGenerator", "糖果"),
     "#FFE3EC #FF6B9D #C44569 #F8A5C2 #FFD93D #6BCB77"},
    {"grid-array", "ga-ocean", QT_TRANSLATE_NOOP("BackgroundGenerator", "海洋"),
     "#DFF6FF #4FACFE #00F2FE #2E3192 #1BFFFF #4D96FF"},
};

// A key is unique only together with its style: noise appears under two styles with different
// defaults.
struct ParamRow {
  const char* style;
  const char* key;
  // Marked for translation in the QObject context, which has to match the QObject::tr call in
  // styleParams or the lookup finds nothing.
  const char* label;
  double min, max, step, defaultValue;
};

// Defaults equal the shader uniforms' own values, so a slider at its default renders the same
// picture as no entry at all.
const ParamRow kParams[] = {
    {"blur-gradient", "noise", QT_TRANSLATE_NOOP("QObject", "噪点"), 0, 0.5, 0.01, 0.1},
    {"grid-array", "scale", QT_TRANSLATE_NOOP("QObject", "缩放"), 20, 200, 5, 100},
    {"grid-array", "cellW", QT_TRANSLATE_NOOP("QObject", "格宽"), 0.2, 1.0, 0.05, 0.8},
    {"grid-array", "cellH", QT_TRANSLATE_NOOP("QObject", "格高"), 0.2, 1.0, 0.05, 0.8},
    {"grid-array", "amplitude", QT_TRANSLATE_NOOP("QObject", "振幅"), 0, 1.0, 0.05, 0.5},
    {"grid-array", "radius", QT_TRANSLATE_NOOP("QObject", "圆角"), 0, 0.5, 0.02, 0.1},
    {"grid-array", "borderwidth", QT_TRANSLATE_NOOP("QObject", "描边"), 0, 0.1, 0.005, 0.01},
    {"grid-array", "rotateCanvas", QT_TRANSLATE_NOOP("QObject", "画布旋转"), 0, 180, 5, 0},
    {"grid-array", "rotateUnit", QT_TRANSLATE_NOOP("QObject", "单元旋转"), 0, 90, 5, 0},
    {"grid-array", "noise", QT_TRANSLATE_NOOP("QObject", "噪点"), 0, 0.5, 0.01, 0},
    {"aesthetic-fluid", "wave", QT_TRANSLATE_NOOP("QObject", "波动"), 0, 0.5, 0.01, 0.15},
};
}  // namespace

// Built on first use, which C++ makes safe for concurrent callers. The list is never modified, so
// references to it and pointers to its elements stay valid until the program exits. The first
// entry matters: effectiveColors falls back to it for an unknown style. Each default list must be
// non-empty, because its size is used there as a divisor, and here its length equals the colour
// count before it.
const QList<ColorBgPreset>& styles()
{
  static const QList<ColorBgPreset> list = {
      {QStringLiteral("blur-dot"),
       QString::fromUtf8(QT_TRANSLATE_NOOP("BackgroundGenerator", "柔光点")), 4,
       split("#F00911 #F3AA00 #F6EE0B #39E90D")},
      {QStringLiteral("blur-gradient"),
       QString::fromUtf8(QT_TRANSLATE_NOOP("BackgroundGenerator", "流光渐变")), 4,
       split("#667eea #764ba2 #f093fb #f5576c")},
      {QStringLiteral("aesthetic-fluid"),
       QString::fromUtf8(QT_TRANSLATE_NOOP("BackgroundGenerator", "美学流体")), 6,
       split("#D1ADFF #98D69B #FAE390 #FFACD8 #7DD5FF #D1ADFF")},
      {QStringLiteral("grid-array"),
       QString::fromUtf8(QT_TRANSLATE_NOOP("BackgroundGenerator", "网格阵列")), 6,
       split("#F00911 #F3AA00 #F6EE0B #39E90D #195ED2 #F00911")},
  };
  return list;
}

// The comparison is exact, including case. The pointer refers into the shared list and must not be
// deleted; an unknown id gives null, which callers have to handle.
const ColorBgPreset* findStyle(const QString& id)
{
  for (const ColorBgPreset& style : styles())
    if (style.id == id) return &style;
  return nullptr;
}

// The label is converted as it stands, without a translation lookup, unlike the slider labels in
// styleParams.
QList<ColorScheme> schemePresets(const QString& styleId)
{
  QList<ColorScheme> out;
  for (const SchemeRow& row : kSchemes)
    if (styleId == QLatin1String(row.style))
      out.append({QString::fromLatin1(row.id), QString::fromUtf8(row.label), split(row.colors)});
  return out;
}

const QStringList& swatchColors()
{
  // The two literals are joined by the compiler, so the space at the end of the first is needed:
  // without it the tenth and eleventh colours would fuse into one invalid entry.
  static const QStringList list = split(
      "#FF6B6B #FF9F43 #FFD93D #6BCB77 #4D96FF #6C5CE7 #A29BFE #FD79A8 #00CEC9 #E17055 "
      "#636E72 #2D3436");
  return list;
}

// Labels are translated on each call, so a list fetched after a language change carries the new
// texts, while one fetched earlier keeps the old. A style without rows, such as blur-dot, gives an
// empty list.
QList<StyleParam> styleParams(const QString& styleId)
{
  QList<StyleParam> out;
  for (const ParamRow& row : kParams)
    if (styleId == QLatin1String(row.style))
      out.append({QString::fromLatin1(row.key), QObject::tr(row.label), row.min, row.max, row.step,
                  row.defaultValue});
  return out;
}

}  // namespace dravik::colorbg
