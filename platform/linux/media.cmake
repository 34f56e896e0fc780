# Media services: FFmpeg's libraries for reading, writing and decoding video and sound, and
# PulseAudio for sound capture and playback.
pkg_check_modules(DRAVIK_FFMPEG REQUIRED IMPORTED_TARGET
  libavformat libavcodec libavutil libswscale libswresample libavdevice)
pkg_check_modules(DRAVIK_PULSE REQUIRED IMPORTED_TARGET libpulse libpulse-simple)
target_link_libraries(dravik_platform PUBLIC PkgConfig::DRAVIK_FFMPEG PkgConfig::DRAVIK_PULSE)
