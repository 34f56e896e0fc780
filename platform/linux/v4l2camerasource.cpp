/*
 * Reads pictures from the first Video4Linux camera through FFmpeg and hands them out as BGRA
 * frames. The device library is loaded on first use and shared by later calls. open() sets up the
 * input, the decoder and the buffers; read() then takes one packet at a time through decoder and
 * converter. close() releases it all and serves as the clean-up for each failed step of open().
 */
#include "platform/linux/v4l2camerasource.h"

#include "platform/linux/ffmpegsupport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

#include <mutex>

namespace dravik::platform {

namespace {

// libavdevice serves only the camera, yet brings libavfilter, SDL, JACK, OpenAL and speech
// voices with it (about 15 MB resident): it is loaded the first time a camera is looked for
// instead of with the media code. It stays until that code is unloaded, since libavformat's
// list of input formats points into it once registered.
struct DeviceLibrary {
  void* handle = nullptr;
  decltype(&avdevice_list_input_sources) listSources = nullptr;
  decltype(&avdevice_free_list_devices) freeList = nullptr;

  DeviceLibrary()
  {
    // The major version comes from the headers this was built with, so the loaded library matches
    // the declared types.
    handle =
        dlopen("libavdevice.so." AV_STRINGIFY(LIBAVDEVICE_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return;
    auto registerAll =
        reinterpret_cast<decltype(&avdevice_register_all)>(dlsym(handle, "avdevice_register_all"));
    listSources =
        reinterpret_cast<decltype(listSources)>(dlsym(handle, "avdevice_list_input_sources"));
    freeList = reinterpret_cast<decltype(freeList)>(dlsym(handle, "avdevice_free_list_devices"));
    if (!registerAll || !listSources || !freeList) {
      // A null listSources is the one sign that the library cannot be used, so it is cleared when
      // any of the three functions is missing.
      listSources = nullptr;
      return;
    }
    ensureFfmpeg();
    registerAll();
  }
  ~DeviceLibrary()
  {
    if (handle) dlclose(handle);
  }
  DeviceLibrary(const DeviceLibrary&) = delete;
  DeviceLibrary& operator=(const DeviceLibrary&) = delete;
};

const DeviceLibrary& deviceLibrary()
{
  // Built once, on the first call; a failed load is not tried again.
  static const DeviceLibrary library;
  return library;
}

const AVInputFormat* v4l2Format()
{
  // Asking for the library first also registers its formats, without which the search by name
  // would not find the camera input.
  if (!deviceLibrary().listSources) return nullptr;
  return av_find_input_format("video4linux2");
}

}  // namespace

V4l2CameraSource::~V4l2CameraSource()
{
  close();
}

QStringList V4l2CameraSource::devices()
{
  QStringList list;
  const AVInputFormat* format = v4l2Format();
  AVDeviceInfoList* infos = nullptr;
  if (!format) return list;
  const DeviceLibrary& library = deviceLibrary();
  if (library.listSources(format, nullptr, nullptr, &infos) >= 0 && infos) {
    for (int i = 0; i < infos->nb_devices; ++i)
      list.append(QString::fromUtf8(infos->devices[i]->device_name));
  }
  library.freeList(&infos);
  return list;
}

bool V4l2CameraSource::deviceExists()
{
  return !devices().isEmpty();
}

// Can be called again on an open source, since it closes first. size is written only on success.
bool V4l2CameraSource::open(QSize* size)
{
  close();
  const QStringList list = devices();
  const AVInputFormat* format = v4l2Format();
  if (list.isEmpty() || !format) return false;
  if (avformat_open_input(&m_format, list.first().toUtf8().constData(), format, nullptr) < 0 ||
      avformat_find_stream_info(m_format, nullptr) < 0) {
    close();
    return false;
  }
  m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (m_stream < 0) {
    close();
    return false;
  }
  const AVCodecParameters* par = m_format->streams[m_stream]->codecpar;
  const AVCodec* decoder = avcodec_find_decoder(par->codec_id);
  if (!decoder) {
    close();
    return false;
  }
  m_codec = avcodec_alloc_context3(decoder);
  if (avcodec_parameters_to_context(m_codec, par) < 0 ||
      avcodec_open2(m_codec, decoder, nullptr) < 0 || par->width < 1 || par->height < 1) {
    close();
    return false;
  }
  m_packet = av_packet_alloc();
  m_frame = av_frame_alloc();
  *size = QSize(par->width, par->height);
  return true;
}

// Lost means the source is not open or the device gave no more data. NoFrame means this packet
// yielded no picture, because it was of another stream or the decoder had none ready, and the
// caller can read again.
CameraFrameSource::ReadResult V4l2CameraSource::read(Frame* frame)
{
  if (!m_format) return Lost;
  if (av_read_frame(m_format, m_packet) < 0) return Lost;
  const bool ours = m_packet->stream_index == m_stream;
  if (ours) avcodec_send_packet(m_codec, m_packet);
  // Saved now because unreferencing the packet resets its fields.
  const int64_t pts = m_packet->pts;
  av_packet_unref(m_packet);
  if (!ours || avcodec_receive_frame(m_codec, m_frame) < 0) return NoFrame;
  const int w = m_frame->width;
  const int h = m_frame->height;
  // The converter is reused until the picture's size or pixel format changes.
  m_sws = sws_getCachedContext(m_sws, w, h, AVPixelFormat(m_frame->format), w, h, AV_PIX_FMT_BGRA,
                               SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!m_sws) {
    av_frame_unref(m_frame);
    return NoFrame;
  }
  // The converter's vector code writes past the end of a row, the last one too: rows get
  // FFmpeg's alignment and the buffer its padding after the last row.
  frame->stride = ffmpegStride(w);
  frame->bytes.resize(qsizetype(frame->stride) * h);
  uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(frame->bytes.data())};
  const int strides[1] = {frame->stride};
  sws_scale(m_sws, m_frame->data, m_frame->linesize, 0, h, planes, strides);
  // Ticks times the stream's time base: 90000 ticks of 1/1000000 s are 0.09 s. A packet without a
  // time gives 0.
  frame->sampleSeconds =
      pts == AV_NOPTS_VALUE ? 0.0 : double(pts) * av_q2d(m_format->streams[m_stream]->time_base);
  av_frame_unref(m_frame);
  return GotFrame;
}

// Can be called repeatedly or on a half-opened source: the FFmpeg calls that take an address also
// null the pointer. sws_freeContext() takes the pointer itself, so m_sws is nulled by hand.
void V4l2CameraSource::close()
{
  sws_freeContext(m_sws);
  m_sws = nullptr;
  av_frame_free(&m_frame);
  av_packet_free(&m_packet);
  avcodec_free_context(&m_codec);
  avformat_close_input(&m_format);
  m_stream = -1;
}

}  // namespace dravik::platform
