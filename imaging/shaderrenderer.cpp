/*
 * Builds the shader programs, meshes and framebuffers for one render, draws, reads the pixels back
 * and tears those objects down, while a single context is kept between renders. renderShader goes
 * through onGuiThread, which runs the work directly when already on the GUI thread and otherwise
 * queues a Job that runJob takes up there. The helpers from compileShader down to applyUniforms
 * call OpenGL through the shared `gl` pointer, so they need a successful makeCurrent first.
 * Dispatch lists the jobs whose workers may still be waiting, so that onAboutToQuit can release
 * them before it drops the context.
 */
#include "imaging/shaderrenderer.h"

#include "imaging/imaginglog.h"
#include "imaging/shaderpresets.h"
#include "imaging/shaderprograms.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRegularExpression>
#include <QSurfaceFormat>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace dravik::colorbg {
namespace {
using erase::lcImaging;

// How long a worker waits for the GUI thread to take up its render. A render itself takes
// milliseconds; a GUI thread that has not started it by then is busy or is waiting on the
// worker, and the worker draws on the CPU instead of waiting on it.
constexpr auto kHandOverWait = std::chrono::milliseconds(1500);

// `tried` records that creation was attempted and `ok` how it ended, so a failure is remembered
// and not repeated for each render. The three objects are used on the GUI thread only.
struct GlContextState {
  bool tried = false;
  bool ok = false;
  std::unique_ptr<QOpenGLContext> context;
  std::unique_ptr<QOffscreenSurface> surface;
  std::unique_ptr<QOpenGLFunctions> functions;
};

// Never destroyed: an application that ends without aboutToQuit (a test, a tool) has torn
// down its platform before static destructors run, and deleting a context then crashes.
GlContextState& glState()
{
  static GlContextState* state = new GlContextState;
  return *state;
}

// The function table of the context made current last; every OpenGL call goes through it.
QOpenGLFunctions* gl = nullptr;

// Written and read on the GUI thread only.
RenderTimings timings;

// Runs at quit. It leaves `tried` set and `ok` false even when no context was ever made, so a
// later ensureContext returns false instead of creating a new context during shutdown.
void releaseContext(GlContextState& state)
{
  // The context is released from the thread while its surface still exists; the function table and
  // the surface then go before the context itself.
  if (state.context) state.context->doneCurrent();
  state.functions.reset();
  state.surface.reset();
  state.context.reset();
  gl = nullptr;
  state.ok = false;
  state.tried = true;
}

// Creates the context on the first call and answers from `ok` afterwards. On success nothing is
// left current, so a caller that wants to draw still has to go through makeCurrent.
bool ensureContext(GlContextState& state)
{
  if (state.tried) return state.ok;
  state.tried = true;
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(2, 1);
  format.setProfile(QSurfaceFormat::NoProfile);
  format.setDepthBufferSize(16);
  state.context = std::make_unique<QOpenGLContext>();
  state.context->setFormat(format);
  if (!state.context->create()) {
    qCWarning(lcImaging) << "colorbg: 无法创建 OpenGL 上下文，生成背景回退 CPU 近似";
    state.context.reset();
    return false;
  }
  // The surface takes the format the context really got, which may differ from the one requested,
  // because the two must be compatible for makeCurrent to succeed.
  state.surface = std::make_unique<QOffscreenSurface>();
  state.surface->setFormat(state.context->format());
  state.surface->create();
  if (!state.surface->isValid() || !state.context->makeCurrent(state.surface.get())) {
    qCWarning(lcImaging) << "colorbg: 无法使 OpenGL 上下文生效，生成背景回退 CPU 近似";
    state.context.reset();
    state.surface.reset();
    return false;
  }
  // The function table can only be resolved while a context is current, hence its place between
  // makeCurrent and doneCurrent.
  state.functions = std::make_unique<QOpenGLFunctions>();
  state.functions->initializeOpenGLFunctions();
  state.context->doneCurrent();
  state.ok = true;
  return true;
}

// Sets `gl` only once the context is current. On false, `gl` must not be used and there is nothing
// to undo.
bool makeCurrent(GlContextState& state)
{
  if (!ensureContext(state)) return false;
  if (!state.context->makeCurrent(state.surface.get())) return false;
  gl = state.functions.get();
  return true;
}

void doneCurrent(GlContextState& state)
{
  if (state.context) state.context->doneCurrent();
}

// ---- hand-over to the GUI thread ----

enum class JobState { Queued, Running, Done, Abandoned };

// One request on its way to the GUI thread. `mutex` guards `state` and `result`; the state goes
// from Queued to Running to Done, or from Queued to Abandoned, and never back. An abandoned job
// keeps the initial kGpuUnavailable.
struct Job {
  std::mutex mutex;
  std::condition_variable changed;
  JobState state = JobState::Queued;
  int result = kGpuUnavailable;
  std::function<int()> work;
};

// `mutex` guards the other three members. It is never held together with a job's mutex, so the two
// cannot deadlock; keep it that way when adding code here.
struct Dispatch {
  std::mutex mutex;
  bool quitting = false;
  bool hooked = false;
  std::vector<std::shared_ptr<Job>> pending;
};

Dispatch& dispatch()
{
  static Dispatch d;
  return d;
}

// Removing a job that is no longer listed does nothing, which matters because runJob and the
// waiting worker both call this for the same job, and quitting may have emptied the list already.
void forget(const std::shared_ptr<Job>& job)
{
  Dispatch& d = dispatch();
  const std::lock_guard<std::mutex> lock(d.mutex);
  d.pending.erase(std::remove(d.pending.begin(), d.pending.end(), job), d.pending.end());
}

// From aboutToQuit on, no request is served: waiting workers are released at once and the
// context goes, so nothing keeps the application from ending.
void onAboutToQuit()
{
  std::vector<std::shared_ptr<Job>> jobs;
  {
    Dispatch& d = dispatch();
    const std::lock_guard<std::mutex> lock(d.mutex);
    d.quitting = true;
    jobs.swap(d.pending);
  }
  // The list was swapped out under the dispatch lock, so the jobs can be locked here without
  // holding it. Only Queued jobs are abandoned; a worker waiting on one wakes and returns
  // kGpuUnavailable.
  for (const std::shared_ptr<Job>& job : jobs) {
    const std::lock_guard<std::mutex> lock(job->mutex);
    if (job->state == JobState::Queued) job->state = JobState::Abandoned;
    job->changed.notify_all();
  }
  releaseContext(glState());
}

// GUI-thread side of the hand-over. A job that its worker has given up on is dropped here without
// calling `work`, whose references into the caller's frame may be dead by then.
void runJob(const std::shared_ptr<Job>& job)
{
  {
    const std::lock_guard<std::mutex> lock(job->mutex);
    if (job->state != JobState::Queued) return;
    job->state = JobState::Running;
  }
  // Runs without the job's lock, so the worker's timed wait can end and re-check the state while
  // the render is still going on.
  const int result = job->work();
  {
    const std::lock_guard<std::mutex> lock(job->mutex);
    job->result = result;
    job->state = JobState::Done;
  }
  job->changed.notify_all();
  forget(job);
}

// Runs `work` on the GUI thread and returns its result, or kGpuUnavailable when it could not
// be served; kBadRequest without an application object.
int onGuiThread(std::function<int()> work)
{
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return kBadRequest;
  Dispatch& d = dispatch();
  {
    const std::lock_guard<std::mutex> lock(d.mutex);
    if (d.quitting) return kGpuUnavailable;
    if (!d.hooked) {
      // Connected once, by the first request from whichever thread. The direct connection makes
      // the handler run inside the aboutToQuit emission, not in an event that might never be
      // delivered.
      d.hooked = true;
      QObject::connect(app, &QCoreApplication::aboutToQuit, app, &onAboutToQuit,
                       Qt::DirectConnection);
    }
  }
  // Queuing from the GUI thread itself would block the very thread that has to serve the job.
  if (QThread::currentThread() == app->thread()) return work();

  auto job = std::make_shared<Job>();
  job->work = std::move(work);
  {
    const std::lock_guard<std::mutex> lock(d.mutex);
    // Checked again because quitting may have begun since the first check. A job added after
    // onAboutToQuit emptied the list would not be released by it.
    if (d.quitting) return kGpuUnavailable;
    d.pending.push_back(job);
  }
  // The lambda holds its own reference to the job, so the job outlives a worker that stops waiting
  // before the event is delivered.
  QMetaObject::invokeMethod(app, [job] { runJob(job); }, Qt::QueuedConnection);
  int result = kGpuUnavailable;
  {
    std::unique_lock<std::mutex> lock(job->mutex);
    job->changed.wait_for(lock, kHandOverWait, [&job] {
      return job->state == JobState::Done || job->state == JobState::Abandoned;
    });
    // This change and the one in runJob happen under the same mutex, so exactly one side wins:
    // either the job is abandoned before it starts, or it is Running and the worker stays.
    if (job->state == JobState::Queued) job->state = JobState::Abandoned;
    // A render the GUI thread has begun reads the caller's request and writes its buffer:
    // it is waited for to the end.
    job->changed.wait(lock, [&job] {
      return job->state == JobState::Done || job->state == JobState::Abandoned;
    });
    if (job->state == JobState::Done) result = job->result;
  }
  forget(job);
  return result;
}

// ---- programs, targets, meshes ----

struct RenderTarget {
  GLuint framebuffer = 0;
  GLuint colorTexture = 0;
  GLuint depthRenderbuffer = 0;
};

// Vertices are five floats each, x, y, z, u, v, and indices are 16-bit; bindMesh and drawMesh rely
// on that layout.
struct MeshBuffers {
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  int indexCount = 6;
};

// Returns 0 on failure after logging the driver's message, leaving no shader object behind. `text`
// has to live until glShaderSource has copied it.
GLuint compileShader(GLenum type, const char* source)
{
  const std::string text = rewriteShaderSource(source);
  const GLuint shader = gl->glCreateShader(type);
  if (!shader) return 0;
  const char* data = text.c_str();
  gl->glShaderSource(shader, 1, &data, nullptr);
  gl->glCompileShader(shader);
  GLint ok = 0;
  gl->glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    gl->glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    qCWarning(lcImaging).noquote() << QStringLiteral("colorbg 着色器编译失败 type=%1:%2")
                                          .arg(type)
                                          .arg(QString::fromUtf8(log));
    gl->glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Links the shared vertex shader with the given fragment shader. On failure `*program` is 0 and
// all that was created has been deleted, so deleteProgram can be called on it either way.
bool buildProgram(GLuint* program, const char* fragmentSource)
{
  *program = gl->glCreateProgram();
  if (!*program) return false;
  const GLuint vertex = compileShader(GL_VERTEX_SHADER, programs::kVertex);
  if (!vertex) {
    gl->glDeleteProgram(*program);
    *program = 0;
    return false;
  }
  const GLuint fragment = compileShader(GL_FRAGMENT_SHADER, fragmentSource);
  if (!fragment) {
    gl->glDeleteShader(vertex);
    gl->glDeleteProgram(*program);
    *program = 0;
    return false;
  }
  gl->glAttachShader(*program, vertex);
  gl->glAttachShader(*program, fragment);
  // Attribute locations take effect at link time, so they are bound before glLinkProgram. Slots 0
  // and 1 are the ones bindMesh fills.
  gl->glBindAttribLocation(*program, 0, "position");
  gl->glBindAttribLocation(*program, 1, "uv");
  gl->glLinkProgram(*program);
  // A shader attached to a program is only marked for deletion and goes when the program does, so
  // from here on the program is the single handle to clean up.
  gl->glDeleteShader(vertex);
  gl->glDeleteShader(fragment);
  GLint ok = 0;
  gl->glGetProgramiv(*program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    gl->glGetProgramInfoLog(*program, sizeof log, nullptr, log);
    qCWarning(lcImaging).noquote() << QStringLiteral("colorbg 着色器链接失败:%1")
                                          .arg(QString::fromUtf8(log));
    gl->glDeleteProgram(*program);
    *program = 0;
    return false;
  }
  return true;
}

void deleteProgram(GLuint* program)
{
  if (*program) gl->glDeleteProgram(*program);
  *program = 0;
}

// Zero handles are skipped and the struct is reset, so this also serves targets that were never
// created or have been destroyed already.
void destroyTarget(RenderTarget& t)
{
  if (t.depthRenderbuffer) gl->glDeleteRenderbuffers(1, &t.depthRenderbuffer);
  if (t.colorTexture) gl->glDeleteTextures(1, &t.colorTexture);
  if (t.framebuffer) gl->glDeleteFramebuffers(1, &t.framebuffer);
  t = RenderTarget();
}

// Makes a framebuffer with an RGBA colour texture and a depth buffer of the same size. On failure
// the target is destroyed and its handles are zero again.
bool createTarget(RenderTarget& t, int width, int height)
{
  gl->glGenFramebuffers(1, &t.framebuffer);
  gl->glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  gl->glGenTextures(1, &t.colorTexture);
  gl->glBindTexture(GL_TEXTURE_2D, t.colorTexture);
  gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   nullptr);
  // Only level 0 exists, and OpenGL's default minifying filter expects mipmaps; without this line
  // the texture would be incomplete and could not be sampled.
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colorTexture,
                             0);
  gl->glGenRenderbuffers(1, &t.depthRenderbuffer);
  gl->glBindRenderbuffer(GL_RENDERBUFFER, t.depthRenderbuffer);
  gl->glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
  gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                t.depthRenderbuffer);
  // The status concerns the bound framebuffer, so it is read before unbinding.
  const GLenum status = gl->glCheckFramebufferStatus(GL_FRAMEBUFFER);
  gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    qCWarning(lcImaging).noquote()
        << QStringLiteral("colorbg FBO 创建失败 %1 %2 %3").arg(width).arg(height).arg(status);
    destroyTarget(t);
    return false;
  }
  return true;
}

void uploadMesh(MeshBuffers& mesh, const std::vector<float>& vertices,
                const std::vector<GLushort>& indices)
{
  gl->glGenBuffers(1, &mesh.vertexBuffer);
  gl->glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(),
                   GL_STATIC_DRAW);
  gl->glGenBuffers(1, &mesh.indexBuffer);
  gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
  gl->glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)),
                   indices.data(), GL_STATIC_DRAW);
  gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
  gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  mesh.indexCount = int(indices.size());
}

// A flat rectangle centred on the origin, with v = 1 along the top edge. Both triangles run
// counter-clockwise (top left, bottom left, top right), which keeps them from being culled as back
// faces.
MeshBuffers makePlaneMesh(float width, float height)
{
  const float w = width / 2, h = height / 2;
  const std::vector<float> vertices = {-w, h, 0, 0, 1, w, h, 0, 1, 1,
                                       -w, -h, 0, 0, 0, w, -h, 0, 1, 0};
  MeshBuffers mesh;
  uploadMesh(mesh, vertices, {0, 2, 1, 2, 3, 1});
  return mesh;
}

// Vertices per side of the folded grid. 100 x 100 gives a highest index of 9999; the indices are
// GLushort, so a side above 256 would overflow them.
constexpr int kGrid = 100;

struct Vec3 {
  float x, y, z;
};

// Pulls the grid's inner vertices near `centre` towards `target`, the strongest in the middle
// of the fold, fading towards the top and bottom rows.
void foldGrid(std::vector<Vec3>& positions, Vec3 centre, float radius, Vec3 target)
{
  // All weights are computed before any vertex moves, so each distance is measured on the unfolded
  // input of this call. The outermost rows and columns keep weight 0 and stay put.
  std::vector<float> weight(positions.size(), 0.0f);
  for (int row = 1; row < kGrid - 1; ++row) {
    for (int col = 1; col < kGrid - 1; ++col) {
      const Vec3& p = positions[row * kGrid + col];
      const float d = std::sqrt((p.x - centre.x) * (p.x - centre.x) +
                                (p.y - centre.y) * (p.y - centre.y) +
                                (p.z - centre.z) * (p.z - centre.z));
      if (d >= radius) continue;
      const auto distance = [&p](const Vec3& q) {
        return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) +
                         (p.z - q.z) * (p.z - q.z));
      };
      const float m = std::min(distance(positions[col]),
                               distance(positions[(kGrid - 1) * kGrid + col]));
      const float q = d / radius;
      // A bell curve minus an edge penalty. At the centre the first term is about 1.0, at half the
      // radius exp(-2) brings it to about 0.135. The second takes off 0.01 at 500 units from the
      // nearer edge row but 0.25 at 20 units, so the result can be negative; the loop below skips
      // such vertices.
      weight[row * kGrid + col] =
          (1.0f / (std::sqrt(6.28f) * 0.25f)) * std::exp(-(q * q) / 0.125f) / 1.6f - 5.0f / m;
    }
  }
  for (std::size_t k = 0; k < positions.size(); ++k) {
    if (weight[k] <= 0.001f) continue;
    positions[k].x += (target.x - centre.x) * weight[k];
    positions[k].y += (target.y - centre.y) * weight[k];
    positions[k].z += (target.z - centre.z) * weight[k];
  }
}

// Builds a square grid of side `size`, folds it and then interleaves the vertices. Texture
// coordinates come from row and column, not from the moved positions, so the image bends with the
// surface.
MeshBuffers makeFoldedGridMesh(float size)
{
  const float segment = size / (kGrid - 1);
  std::vector<Vec3> positions(kGrid * kGrid);
  for (int row = 0; row < kGrid; ++row)
    for (int col = 0; col < kGrid; ++col)
      positions[row * kGrid + col] = {col * segment - size / 2, size / 2 - row * segment, 0};
  std::vector<GLushort> indices;
  indices.reserve((kGrid - 1) * (kGrid - 1) * 6);
  for (int row = 0; row < kGrid - 1; ++row) {
    for (int col = 0; col < kGrid - 1; ++col) {
      const GLushort a = GLushort(row * kGrid + col);
      indices.insert(indices.end(), {a, GLushort(a + kGrid), GLushort(a + 1), GLushort(a + kGrid),
                                     GLushort(a + kGrid + 1), GLushort(a + 1)});
    }
  }
  // The folds mirror each other: the first pulls by (20, 360, 400), the second by (-20, -360,
  // 400). The second works on vertices the first has already moved, so their order affects the
  // shape.
  foldGrid(positions, {240, -200, 0}, 900, {260, 160, 400});
  foldGrid(positions, {-240, 200, 0}, 900, {-260, -160, 400});
  std::vector<float> vertices;
  vertices.reserve(positions.size() * 5);
  for (int row = 0; row < kGrid; ++row) {
    for (int col = 0; col < kGrid; ++col) {
      const Vec3& p = positions[row * kGrid + col];
      vertices.insert(vertices.end(), {p.x, p.y, p.z, col / float(kGrid - 1),
                                       1.0f - row / float(kGrid - 1)});
    }
  }
  MeshBuffers mesh;
  uploadMesh(mesh, vertices, indices);
  return mesh;
}

// The stride of 20 bytes is five floats, and the texture coordinates start at byte 12, after x, y
// and z. The attribute pointers refer to the array buffer bound at the time of the call.
void bindMesh(const MeshBuffers& mesh)
{
  gl->glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  gl->glEnableVertexAttribArray(0);
  gl->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 20, nullptr);
  gl->glEnableVertexAttribArray(1);
  gl->glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<const void*>(12));
  gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
}

void drawMesh(const MeshBuffers& mesh)
{
  bindMesh(mesh);
  gl->glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
  gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
  gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void destroyMesh(MeshBuffers& mesh)
{
  if (mesh.vertexBuffer) gl->glDeleteBuffers(1, &mesh.vertexBuffer);
  if (mesh.indexBuffer) gl->glDeleteBuffers(1, &mesh.indexBuffer);
  mesh.vertexBuffer = 0;
  mesh.indexBuffer = 0;
}

// Sets an orthographic camera `distance` in front of the z = 0 plane. glUniform calls act on the
// program in use, so `program` must have been made current with glUseProgram; the same holds for
// applyUniforms.
void setCamera(GLuint program, float distance, float left, float right, float bottom, float top,
               float nearPlane, float farPlane)
{
  // Column-major, as OpenGL reads them.
  const GLfloat modelView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -distance, 1};
  // For a width of 1920, left and right are -960 and 960, the x scale is 2 / 1920, and a vertex at
  // x = 960 lands on 1, the right edge.
  const GLfloat projection[16] = {2 / (right - left),
                                  0,
                                  0,
                                  0,
                                  0,
                                  2 / (top - bottom),
                                  0,
                                  0,
                                  0,
                                  0,
                                  -2 / (farPlane - nearPlane),
                                  0,
                                  -(right + left) / (right - left),
                                  -(top + bottom) / (top - bottom),
                                  -(farPlane + nearPlane) / (farPlane - nearPlane),
                                  1};
  const GLint mv = gl->glGetUniformLocation(program, "modelViewMatrix");
  if (mv >= 0) gl->glUniformMatrix4fv(mv, 1, GL_FALSE, modelView);
  const GLint pr = gl->glGetUniformLocation(program, "projectionMatrix");
  if (pr >= 0) gl->glUniformMatrix4fv(pr, 1, GL_FALSE, projection);
}

// Names the program does not use have location -1 and are skipped, so a map may hold more than a
// shader needs. Float values with a component count other than 1 to 3 are sent as four components.
void applyUniforms(GLuint program, const UniformMap& map)
{
  for (const auto& [name, v] : map) {
    const GLint location = gl->glGetUniformLocation(program, name.c_str());
    if (location < 0) continue;
    if (v.isInt) {
      gl->glUniform1i(location, v.intValue);
      continue;
    }
    switch (v.componentCount) {
      case 1: gl->glUniform1f(location, v.x); break;
      case 2: gl->glUniform2f(location, v.x, v.y); break;
      case 3: gl->glUniform3f(location, v.x, v.y, v.z); break;
      default: gl->glUniform4f(location, v.x, v.y, v.z, v.w); break;
    }
  }
}

// OpenGL returns the bottom row first. With a height of 5, rows 0 and 4 and rows 1 and 3 are
// swapped and row 2 stays.
void flipRows(std::vector<std::uint8_t>& pixels, int width, int height)
{
  const std::size_t row = std::size_t(width) * 4;
  for (int i = 0; i < height / 2; ++i)
    std::swap_ranges(pixels.begin() + std::ptrdiff_t(i * row),
                     pixels.begin() + std::ptrdiff_t((i + 1) * row),
                     pixels.begin() + std::ptrdiff_t((height - 1 - i) * row));
}

// Does the whole render. The preset is looked up and set up before the context is touched, so
// those refusals need no OpenGL. After makeCurrent succeeds, every outcome passes through the
// cleanup at the end, and `pixels` is changed only once drawing has been reached.
int renderOnGuiThread(const ShaderRequest& request, std::vector<std::uint8_t>* pixels)
{
  const ShaderPreset* preset = findShaderPreset(request.style);
  if (!preset) return kNoPreset;
  int width = request.width;
  int height = request.height;
  clampRenderSize(&width, &height);

  const std::vector<std::string> palette = presetPalette(request.colors);
  SeededRandom random;
  random.seed(request.seed);
  UniformMap firstMap;
  UniformMap finalMap;
  int targetWidth = 0;
  int targetHeight = 0;
  if (!setupPreset(*preset, width, height, request.seed, palette, random, firstMap, finalMap,
                   &targetWidth, &targetHeight))
    return kSetupRefused;
  applyStyleParams(request.style, request.params, firstMap, finalMap);

  timings = RenderTimings();
  QElapsedTimer clock;
  clock.start();
  GlContextState& state = glState();
  if (!makeCurrent(state)) return kGpuUnavailable;
  timings.contextMs = clock.nsecsElapsed() / 1e6;

  const bool twoPass = preset->firstPassShader != nullptr;
  GLuint firstProgram = 0;
  GLuint finalProgram = 0;
  RenderTarget firstTarget;
  RenderTarget finalTarget;
  MeshBuffers finalMesh;
  MeshBuffers unitMesh;
  bool meshesBuilt = false;
  int result = kRenderDone;

  if ((twoPass && !buildProgram(&firstProgram, preset->firstPassShader)) ||
      !buildProgram(&finalProgram, preset->finalShader)) {
    result = kShaderFailed;
  } else {
    timings.compileMs = clock.nsecsElapsed() / 1e6 - timings.contextMs;
    float pw = float(width), ph = float(height);
    // A 1920 x 1080 request gets a 1920 x 1920 plane here. The camera still covers 1080 units of
    // height, so 420 units at the top and at the bottom fall outside the picture.
    if (preset->squarePlane) pw = ph = float(std::max(width, height));
    finalMesh = preset->foldedMesh ? makeFoldedGridMesh(pw) : makePlaneMesh(pw, ph);
    unitMesh = makePlaneMesh(1, 1);
    meshesBuilt = true;
    if ((twoPass && !createTarget(firstTarget, targetWidth, targetHeight)) ||
        !createTarget(finalTarget, width, height))
      result = kFramebufferFailed;
  }

  if (result == kRenderDone) {
    gl->glEnable(GL_CULL_FACE);
    gl->glCullFace(GL_BACK);
    gl->glFrontFace(GL_CCW);
    gl->glEnable(GL_DEPTH_TEST);
    gl->glDepthFunc(GL_LEQUAL);
    // glClear leaves the depth buffer alone while depth writes are off, so this must be on before
    // the clears below.
    gl->glDepthMask(GL_TRUE);
    gl->glDisable(GL_BLEND);
    gl->glClearColor(0, 0, 0, 1);
    if (twoPass) {
      gl->glBindFramebuffer(GL_FRAMEBUFFER, firstTarget.framebuffer);
      gl->glViewport(0, 0, targetWidth, targetHeight);
      gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      gl->glUseProgram(firstProgram);
      // The unit plane spans -0.5 to 0.5, exactly what this camera sees, so the first pass fills
      // its target whatever the target's size.
      setCamera(firstProgram, 1, -0.5f, 0.5f, -0.5f, 0.5f, 0.1f, 100);
      applyUniforms(firstProgram, firstMap);
      drawMesh(unitMesh);
    }
    gl->glBindFramebuffer(GL_FRAMEBUFFER, finalTarget.framebuffer);
    gl->glViewport(0, 0, width, height);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl->glUseProgram(finalProgram);
    // At distance 8000 the z = 0 plane lies between the near and far planes, and so do vertices
    // that the folds have pulled some hundreds of units closer.
    setCamera(finalProgram, 8000, -width / 2.0f, width / 2.0f, -height / 2.0f, height / 2.0f, 0.1f,
              10001);
    // Creating the final target left its own texture bound. Without this rebinding, a shader
    // sampling unit 0 would read the texture it is drawing into.
    if (twoPass) {
      gl->glActiveTexture(GL_TEXTURE0);
      gl->glBindTexture(GL_TEXTURE_2D, firstTarget.colorTexture);
    }
    applyUniforms(finalProgram, finalMap);
    drawMesh(finalMesh);
    gl->glUseProgram(0);
    pixels->assign(std::size_t(width) * height * 4, 0);
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels->data());
    flipRows(*pixels, width, height);
    // Counts everything after compiling: mesh upload, target creation, drawing, readback and row
    // flip.
    timings.drawMs = clock.nsecsElapsed() / 1e6 - timings.contextMs - timings.compileMs;
  }

  // Unbinds before deleting. Handles that were never created are 0 and are skipped, so partial
  // failures need no branches of their own.
  gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
  destroyTarget(finalTarget);
  destroyTarget(firstTarget);
  if (meshesBuilt) {
    destroyMesh(finalMesh);
    destroyMesh(unitMesh);
  }
  deleteProgram(&firstProgram);
  deleteProgram(&finalProgram);
  doneCurrent(state);
  return result;
}
}  // namespace

// Scales both sides by one factor, then raises small ones: 8192 x 4096 becomes 4096 x 2048, while
// 10000 x 10 first becomes 4096 x 4 and then 4096 x 8, giving up its proportions.
void clampRenderSize(int* width, int* height)
{
  const int larger = std::max(*width, *height);
  if (larger > kMaxRenderSide) {
    const double k = double(kMaxRenderSide) / larger;
    *width = int(*width * k);
    *height = int(*height * k);
  }
  *width = std::max(*width, 8);
  *height = std::max(*height, 8);
}

std::string rewriteShaderSource(const std::string& source)
{
  static const QRegularExpression statement(QStringLiteral("^\\s*precision\\s+\\w+\\s+\\w+\\s*;\\s*$"),
                                            QRegularExpression::MultilineOption);
  static const QRegularExpression qualifier(QStringLiteral("\\b(highp|mediump|lowp)\\b"));
  QString text = QString::fromStdString(source);
  // Whole statements go first. Removing the qualifiers first would turn "precision mediump float;"
  // into "precision  float;", which the statement pattern no longer matches.
  text.replace(statement, QString());
  text.replace(qualifier, QString());
  // The version directive has to come before any other code in the shader, so it is put in front
  // of the whole text.
  return "#version 120\n" + text.toStdString();
}

// Capturing by reference works because onGuiThread does not return while the job is running, and a
// job given up before it started never calls the lambda. Callers get the actual picture size by
// passing theirs through clampRenderSize.
int renderShader(const ShaderRequest& request, std::vector<std::uint8_t>* pixels)
{
  if (!pixels || request.width < 1 || request.height < 1) return kBadRequest;
  return onGuiThread([&request, pixels] { return renderOnGuiThread(request, pixels); });
}

RenderTimings lastRenderTimings() { return timings; }

// The first call may create the context and bear that cost. Only 1 counts as yes, so the negative
// codes for no application, quitting or a GUI thread that did not respond in time also give false.
bool gpuAvailable()
{
  return onGuiThread([] { return ensureContext(glState()) ? 1 : 0; }) == 1;
}

}  // namespace dravik::colorbg
