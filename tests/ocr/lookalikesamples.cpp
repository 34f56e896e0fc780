/*
 * Holds fixed lines of code and shell prompts full of easily confused characters, and expands them
 * into samples that name a font, a size and colours. Code lines go through samplesOfLines() and
 * prompts through samplesOfPrompts(); both use a running counter to vary the settings evenly
 * instead of drawing at random, so the same arguments give the same samples in the same order. The
 * public sample functions only choose which list is expanded. renderPrompt() paints a prompt
 * sample in coloured runs, and these must spell exactly what PromptSample::text() returns, since
 * that text also sets the image's width.
 */
#include "lookalikesamples.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace dravik::ocrtest {

const QStringList& lookAlikeLines()
{
  // The position of a line decides the sizes and themes it gets in samplesOfLines(). A line added
  // at the end leaves the earlier samples as they were, while one inserted in the middle can shift
  // all that follow.
  static const QStringList lines{
      QStringLiteral("let orders = loadOrders(page, 10);"),
      QStringLiteral("if (isOpen && !isLocked) return null;"),
      QStringLiteral("const ID = item.id ?? 0;"),
      QStringLiteral("for (let i = 1; i <= 10; i++) log(i);"),
      QStringLiteral("Object.keys(list).forEach(logItem);"),
      QStringLiteral("int last = line.length() - 1;"),
      QStringLiteral("bool isValid = IsOK(result);"),
      QStringLiteral("self.loadOrders(limit=100)"),
      QStringLiteral("fetch(`/api/orders?page=${page}`)"),
      QStringLiteral("Logger.info(\"Loaded\", count);"),
      QStringLiteral("double ratio = width / height;"),
      QStringLiteral("while (level > 0) level--;"),
      QStringLiteral("String label = \"OK\" + id1;"),
      QStringLiteral("useOrderList(lookupId, 1);"),
  };
  return lines;
}

const QStringList& lookAlikeHeldOutLines()
{
  // None of these lines occurs in the other three lists. Keep it so when adding to any of them, or
  // a result on this set would no longer speak for unseen lines.
  static const QStringList lines{
      QStringLiteral("const isLoaded = Boolean(lastOrder);"),
      QStringLiteral("if (pageIndex == 0) loadNextPage();"),
      QStringLiteral("let oldLabel = label1.trim();"),
      QStringLiteral("return lastId + 1;"),
      QStringLiteral("void onLoad(int level) {"),
      QStringLiteral("Optional<Order> first = orders.head();"),
      QStringLiteral("bool hasIO = ioLimit > 0;"),
      QStringLiteral("L10n.load(locale, true);"),
      QStringLiteral("long total = sumOf(lines, 0L);"),
      QStringLiteral("isIdle = IDLE == state.id;"),
  };
  return lines;
}

// Lines of the same kind as lookAlikeLines, written later to widen what is tuned on; the
// held-out lines stay apart from both.
const QStringList& lookAlikeWiderLines()
{
  // A separate list, so that widening it leaves the samples of lookAlikeLines() untouched.
  static const QStringList lines{
      QStringLiteral("const isLoaded = cache.has(key1);"),
      QStringLiteral("if (lineNo > 0) lines.pop();"),
      QStringLiteral("IList<Order> open = repo.Open();"),
      QStringLiteral("let total1 = 0, total0 = 1;"),
      QStringLiteral("oldLevel = level; level = 10;"),
      QStringLiteral("return lblTitle.Text ?? \"\";"),
      QStringLiteral("for (int col1 = 0; col1 < cols; col1++)"),
      QStringLiteral("onLoad(() => setLoading(false));"),
      QStringLiteral("val isIdle = pool.idleCount > 0"),
      QStringLiteral("url = baseUrl + \"/v1/login\";"),
      QStringLiteral("throw new IllegalStateException(\"closed\");"),
      QStringLiteral("if (!isOnline) retryIn(100);"),
      QStringLiteral("logLevel = LogLevel.Info;"),
      QStringLiteral("boolean isNull = obj == null;"),
      QStringLiteral("int row0 = rows[0], row1 = rows[1];"),
      QStringLiteral("Optional<Item> item = find(id0);"),
      QStringLiteral("const html = render(layout, model);"),
      QStringLiteral("ioLoop.run_until_complete(main())"),
      QStringLiteral("fileOpen = os.open(path, os.O_RDONLY)"),
      QStringLiteral("while (!isIdle()) poll(10);"),
      QStringLiteral("labelOk.setVisible(isOk);"),
      QStringLiteral("double level1 = levels[1] * 0.5;"),
      QStringLiteral("Object obj = list.get(lo);"),
      QStringLiteral("var allIds = items.Select(i => i.Id);"),
      QStringLiteral("if (l1 == l0) return IO_ERROR;"),
      QStringLiteral("uint32_t lo = val & 0xFFFF, hi = val >> 16;"),
      QStringLiteral("ImageIO.write(img, \"png\", out);"),
      QStringLiteral("onlineUsers.add(userId);"),
      QStringLiteral("let isLast = i === list.length - 1;"),
      QStringLiteral("intervalId = setInterval(poll, 1000);"),
      QStringLiteral("OrderLine line = lines.get(0);"),
      QStringLiteral("if (isOpen1 || isOpen0) close();"),
      QStringLiteral("local ok = pcall(load, file)"),
      QStringLiteral("olderThan(days=30, limit=1000)"),
      QStringLiteral("colLabel = \"Col \" + (col + 1);"),
      QStringLiteral("IOrderLoader loader = new OrderLoader();"),
      QStringLiteral("int at = name.lastIndexOf('l') + 1;"),
      QStringLiteral("ok, err := io.ReadAll(r.Body)"),
  };
  return lines;
}

const QStringList& lookAlikeEverydayLines()
{
  // Idioms of several languages and of the shell, including literals that mix digits with letters,
  // such as "0LL", "0b1010_0001" and "1_000_000i64". Backslashes before quotes belong to the C++
  // literal and are not part of the text, whereas the two spaces before "# float" are.
  static const QStringList lines{
      QStringLiteral("List<Long> ids = new ArrayList<>();"),
      QStringLiteral("Map<String, Integer> counts = new HashMap<>();"),
      QStringLiteral("long timeoutMs = 1000L;"),
      QStringLiteral("float scale = 0.5f;"),
      QStringLiteral("int mask = 0x0F & flags;"),
      QStringLiteral("if (userId == null) throw new IllegalArgumentException(\"id\");"),
      QStringLiteral("HttpURLConnection conn = (HttpURLConnection) url.openConnection();"),
      QStringLiteral("private static final int MAX_POOL = 10;"),
      QStringLiteral("log.info(\"OK {}\", orderId);"),
      QStringLiteral("Iterable<Long> all = repo.findAll();"),
      QStringLiteral("public IList<Item> Items { get; set; }"),
      QStringLiteral("var ok = int.TryParse(input, out var id);"),
      QStringLiteral("using var io = File.OpenRead(path);"),
      QStringLiteral("decimal total = 10.0m;"),
      QStringLiteral("Console.WriteLine($\"ID: {id}\");"),
      QStringLiteral("if (!IsOpen) return;"),
      QStringLiteral("const url = new URL(path, baseUrl);"),
      QStringLiteral("export interface IOrder { id: number; }"),
      QStringLiteral("const res = await fetch(apiUrl, { method: \"POST\" });"),
      QStringLiteral("type Id = string | null;"),
      QStringLiteral("if (res.status !== 200) throw new Error(\"HTTP \" + res.status);"),
      QStringLiteral("setLoading(false); // done"),
      QStringLiteral("const items: Array<Item> = [];"),
      QStringLiteral("const ui = useUI();"),
      QStringLiteral("std::vector<uint8_t> buf(1024);"),
      QStringLiteral("constexpr uint32_t kMask = 0xFF00FF00u;"),
      QStringLiteral("auto ok = io.flush();"),
      QStringLiteral("std::unique_ptr<Logger> log;"),
      QStringLiteral("for (size_t i = 0; i < len; ++i) {"),
      QStringLiteral("double eps = 1.0e-10;"),
      QStringLiteral("if (fd < 0) return -1;"),
      QStringLiteral("#include <QtCore/QIODevice>"),
      QStringLiteral("QList<QUrl> urls = mime->urls();"),
      QStringLiteral("int64_t total = 0LL;"),
      QStringLiteral("let mut buf = Vec::<u8>::with_capacity(64);"),
      QStringLiteral("let id: u64 = 0b1010_0001;"),
      QStringLiteral("fn load(path: &Path) -> io::Result<String> {"),
      QStringLiteral("Ok(Some(value)) => value,"),
      QStringLiteral("let n = 1_000_000i64;"),
      QStringLiteral("impl Iterator for IdList {"),
      QStringLiteral("let f = 1.5f32;"),
      QStringLiteral("let idx = items.iter().position(|o| o.id == id);"),
      QStringLiteral("if err != nil { return nil, err }"),
      QStringLiteral("userID := r.URL.Query().Get(\"id\")"),
      QStringLiteral("const maxIdle = 10"),
      QStringLiteral("var ErrNotFound = errors.New(\"not found\")"),
      QStringLiteral("func (s *Server) ServeHTTP(w http.ResponseWriter, r *http.Request) {"),
      QStringLiteral("def load_all(self, limit=10):"),
      QStringLiteral("if not items: return None"),
      QStringLiteral("ids = [int(x) for x in line.split()]"),
      QStringLiteral("total = 0.0  # float"),
      QStringLiteral("OK_CODES = {200, 201, 204}"),
      QStringLiteral("print(f\"loaded {len(rows)} rows\")"),
      QStringLiteral("mode = 0o755"),
      QStringLiteral("ls -l /var/log | grep -i error"),
      QStringLiteral("export PATH=$HOME/bin:$PATH"),
      QStringLiteral("for f in *.log; do wc -l \"$f\"; done"),
      QStringLiteral("chmod 0644 /etc/hosts"),
      QStringLiteral("tail -n 100 app.log"),
      QStringLiteral("if [ -z \"$ID\" ]; then exit 1; fi"),
      QStringLiteral("const sha1 = hash(data, \"SHA1\");"),
      QStringLiteral("let v0 = vec3(0, 1, 0);"),
      QStringLiteral("parseInt(col1, 10);"),
      QStringLiteral("title = i18n.t(\"title\");"),
      QStringLiteral("OAuth2Client client = null;"),
      QStringLiteral("Option<Vec<u32>> opt = None;"),
      QStringLiteral("label.setVisible(false);"),
      QStringLiteral("pool.submit(task);"),
      QStringLiteral("char c = '0';"),
      QStringLiteral("if (ch == 'l' || ch == 'I') {"),
      QStringLiteral("// TODO: check IO errors"),
      QStringLiteral("# 10 retries, 1 s apart"),
      QStringLiteral("/* 0 = off, 1 = on */"),
      QStringLiteral("bool isIPv4 = addr.is_v4();"),
      QStringLiteral("UIElement root = Window.Content;"),
      QStringLiteral("let base64 = btoa(raw);"),
      QStringLiteral("md5sum build/app.o"),
      QStringLiteral("x11 = os.getenv(\"DISPLAY\")"),
      QStringLiteral("int col0 = row1 + 1;"),
      QStringLiteral("assert len(all_ids) == 0"),
  };
  return lines;
}

const QStringList& lookAlikeFamilies()
{
  // Works on a copy of the monospaced list, so the extra family is added for code lines only;
  // samplesOfPrompts() goes through monospacedFamilies() directly. The lambda runs once, on the
  // first call.
  static const QStringList families = [] {
    QStringList f = monospacedFamilies();
    f << QStringLiteral("Noto Sans Mono CJK SC");
    return f;
  }();
  return families;
}

namespace {

// Returns lines x families x sizesPerLine x themes samples, so a zero for either number gives an
// empty list. Four sizes per line cover all the sizes, and beyond four they repeat.
QList<TextSample> samplesOfLines(const QStringList& lines, int sizesPerLine, int themes)
{
  static const int sizes[] = {12, 13, 14, 15};
  QList<TextSample> samples;
  // Runs on across families and lines instead of starting again for each. With sizesPerLine at 1,
  // neighbouring families therefore still get different sizes.
  int turn = 0;
  for (const QString& line : lines) {
    for (const QString& family : lookAlikeFamilies()) {
      // The counter advances per size and not per theme, so the light and dark samples of a pair
      // share one size and differ only in theme.
      for (int s = 0; s < sizesPerLine; ++s, ++turn) {
        // A stride of 3 through four sizes visits all of them.
        const int px = sizes[(turn * 3) % 4];
        for (int t = 0; t < themes; ++t) {
          TextSample sample;
          sample.text = line;
          sample.family = family;
          sample.pixelSize = px;
          // With one theme, odd turns are dark and even ones light. Together with the stride this
          // ties size to theme: turns 0 to 3 give 12 light, 15 dark, 14 light and 13 dark. With
          // two themes, each size is drawn light first and then dark.
          sample.dark = themes == 1 ? (turn % 2 == 1) : t == 1;
          samples.append(sample);
        }
      }
    }
  }
  return samples;
}

// `user` holds the whole "user@host" part, as both are painted in one colour. The pointers refer
// to string literals, so a Prompt owns nothing.
struct Prompt {
  const char* user;
  const char* path;
  const char* command;
};

// Background, user and host, path, command.
struct Palette {
  // The QImage is filled with this before any text is drawn.
  QColor background;
  QColor user;
  QColor path;
  // Also colours the ":" and the "$", which have no colour of their own.
  QColor command;
};

const QList<Palette>& palettes()
{
  // All three pair a dark background with lighter text. The number of entries matters to
  // samplesOfPrompts(), which steps through them by two.
  static const QList<Palette> list{
      {QColor(0x12, 0x12, 0x12), QColor(0x5f, 0xd7, 0x5f), QColor(0x5f, 0x87, 0xff),
       QColor(0xe4, 0xe4, 0xe4)},
      {QColor(0x1e, 0x1e, 0x1e), QColor(0x8a, 0xe2, 0x34), QColor(0x72, 0x9f, 0xcf),
       QColor(0xd0, 0xd0, 0xd0)},
      {QColor(0x28, 0x2c, 0x34), QColor(0x98, 0xc3, 0x79), QColor(0x61, 0xaf, 0xef),
       QColor(0xab, 0xb2, 0xbf)},
  };
  return list;
}

// Gives one sample per prompt, family and palette step. paletteCount is capped at the number of
// palettes, and zero or less gives an empty list.
QList<PromptSample> samplesOfPrompts(const QList<Prompt>& prompts, int paletteCount)
{
  static const int sizes[] = {13, 14, 15};
  QList<PromptSample> samples;
  int turn = 0;
  for (const Prompt& prompt : prompts) {
    for (const QString& family : monospacedFamilies()) {
      for (int p = 0; p < std::min(paletteCount, int(palettes().size())); ++p, ++turn) {
        PromptSample s;
        s.user = QString::fromUtf8(prompt.user);
        s.path = QString::fromUtf8(prompt.path);
        s.command = QString::fromUtf8(prompt.command);
        s.family = family;
        // Size, palette and weight all follow from `turn`. For example, with paletteCount 3, turn
        // 4 has p = 1: size index 4 % 3 = 1 is 14 px, the palette is (1 + 4) % 3 = 2, and the even
        // turn makes it bold.
        s.pixelSize = sizes[turn % 3];
        // p and turn rise together, so the index moves by two each step. With three palettes this
        // reaches all of them (0, 2, 1 from turn 0); with an even number it would reach only half,
        // so a fourth palette needs a different step.
        s.palette = (p + turn) % int(palettes().size());
        // Alternates over the whole run, so user and path appear in both weights. renderPrompt()
        // leaves the rest of the line regular.
        s.bold = turn % 2 == 0;
        samples.append(s);
      }
    }
  }
  return samples;
}

}  // namespace

// For scale: these 14 lines at two sizes and two themes make 56 samples for each family.
QList<TextSample> lookAlikeSamples(int sizesPerLine, int themes)
{
  return samplesOfLines(lookAlikeLines(), sizesPerLine, themes);
}

QList<TextSample> lookAlikeWiderSamples(int sizesPerLine, int themes)
{
  return samplesOfLines(lookAlikeWiderLines(), sizesPerLine, themes);
}

// The longest of the four lists of lines, so it grows fastest when either argument is raised.
QList<TextSample> lookAlikeEverydaySamples(int sizesPerLine, int themes)
{
  return samplesOfLines(lookAlikeEverydayLines(), sizesPerLine, themes);
}

// Expanded by the same rules as the tuned lists, so a difference in results comes from the lines
// and not from how sizes and themes are dealt out.
QList<TextSample> lookAlikeHeldOutSamples(int sizesPerLine, int themes)
{
  return samplesOfLines(lookAlikeHeldOutLines(), sizesPerLine, themes);
}

QString PromptSample::text() const
{
  // Gives for example "user@host:~/lib$ ls -la". The three values are replaced in one pass, so a
  // "%1" inside a path or command would stay as it is. Any change to the separators here has to be
  // made in the runs of renderPrompt() too.
  return QStringLiteral("%1:%2$ %3").arg(user, path, command);
}

QString PromptSample::describe() const
{
  // The text goes in with the last arg() call, so a percent sign in a command is not taken for a
  // placeholder. A sample that is not bold puts an empty string at %4, giving "palette 0: " with
  // no stray space.
  return QStringLiteral("%1 %2px palette %3%4: %5")
      .arg(family)
      .arg(pixelSize)
      .arg(palette)
      .arg(bold ? QStringLiteral(" bold") : QString(), text());
}

QList<PromptSample> promptSamples(int paletteCount)
{
  // The counter starts from zero for each call, so editing these prompts does not affect the
  // samples of the other two prompt sets.
  return samplesOfPrompts({{"liam@host", "~/src/app", "git log"},
                           {"lena@dev", "~/lib", "ls -la"},
                           {"ola@box", "~/works", "make -j4"},
                           {"ivan@lab01", "/var/log", "tail -f syslog"},
                           {"lisa@web", "~/build/lib", "cmake .."},
                           {"carl@nl01", "~/Downloads", "ls"},
                           {"olof@srv10", "~/tools", "./install.sh"},
                           {"ian@io1", "/opt/lib", "ls -l"}},
                          paletteCount);
}

QList<PromptSample> promptWiderSamples(int paletteCount)
{
  // None of these prompts repeats one from promptSamples(), so the two sets can be joined without
  // duplicates.
  return samplesOfPrompts({{"ilse@box1", "~/src/lib", "git pull"},
                           {"olga@dev01", "~/notes", "ls -l"},
                           {"lior@lab", "/usr/lib", "ldd app"},
                           {"ines@io", "~/Logs", "tail -n 100 app.log"},
                           {"oleg@host0", "~/old", "rm -i log1"},
                           {"lola@cloud1", "~/infra", "terraform plan"},
                           {"ilya@lin01", "/var/lib", "du -sh ."},
                           {"otto@ol", "~/Library", "open ."}},
                          paletteCount);
}

QList<PromptSample> promptHeldOutSamples(int paletteCount)
{
  // Shares no prompt with the other two sets; a prompt copied from here into either of them would
  // stop being held out.
  return samplesOfPrompts({{"leo@node1", "~/code/lil", "npm run build"},
                           {"oli@pi0", "~/logs", "less out.log"},
                           {"lucy@hal9000", "~/Mail", "mutt"},
                           {"lukas@ol10", "~/local/lib", "ll"},
                           {"igor@vm01", "/etc/nginx", "sudo nginx -t"},
                           {"lily@lol", "~/ideas", "vim todo.md"}},
                          paletteCount);
}

// Needs a running QGuiApplication, as QFont and its metrics do. The family is a request: where it
// is not installed, Qt substitutes another font and the image shows that one.
QImage renderPrompt(const PromptSample& sample)
{
  // The remainder lets a palette number beyond the list wrap round; a negative one is not allowed.
  const Palette& colours = palettes().at(sample.palette % int(palettes().size()));
  QFont font(sample.family);
  font.setPixelSize(sample.pixelSize);
  // Measured with the regular face, before any run is made bold. Width, baseline and the advance
  // between runs all come from these metrics.
  const QFontMetricsF fm(font);
  const QString text = sample.text();
  // Grows with the text: 14 px leaves 28 px on every side. It also takes up the fraction that
  // int() cuts from the width and a bold glyph that reaches a little past its cell.
  const int margin = 2 * sample.pixelSize;
  QImage image(int(fm.horizontalAdvance(text)) + 2 * margin, int(fm.height()) + 2 * margin,
               QImage::Format_RGB32);
  // A new QImage has undefined pixels, so the fill must come before the painting.
  image.fill(colours.background);
  QPainter p(&image);
  struct Run {
    QString text;
    QColor colour;
    bool bold;
  };
  // Joined in order, these give sample.text() character for character. Leaving out the space after
  // "$" would make the picture differ from the text it is compared with.
  const QList<Run> runs{{sample.user, colours.user, sample.bold},
                        {QStringLiteral(":"), colours.command, false},
                        {sample.path, colours.path, sample.bold},
                        {QStringLiteral("$ ") + sample.command, colours.command, false}};
  // Kept as a double so that fractional advances add up without a rounding error at each run.
  double x = margin;
  for (const Run& run : runs) {
    // Starts from the regular font for each run, so bold does not carry over from the user to the
    // ":".
    QFont runFont = font;
    runFont.setBold(run.bold);
    p.setFont(runFont);
    p.setPen(run.colour);
    // drawText() takes a point on the baseline and not the top of the text, hence the ascent added
    // to the margin.
    p.drawText(QPointF(x, margin + fm.ascent()), run.text);
    // The terminal's cells: a bold run keeps the regular face's advance.
    x += fm.horizontalAdvance(run.text);
  }
  return image;
}

}  // namespace dravik::ocrtest
