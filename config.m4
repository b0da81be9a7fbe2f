PHP_ARG_ENABLE([sondrix],
  [whether to enable Sondrix, the OpenAL binding],
  [AS_HELP_STRING([--enable-sondrix], [Enable Sondrix (OpenAL 1.1 for PHP)])],
  [yes])

if test "$PHP_SONDRIX" != "no"; then
  PKG_CHECK_MODULES([OPENAL], [openal])
  PHP_EVAL_INCLINE([$OPENAL_CFLAGS])
  PHP_EVAL_LIBLINE([$OPENAL_LIBS], [SONDRIX_SHARED_LIBADD])
  dnl Sound files in and out: libsndfile 1.1 and later reads and writes MP3 and Opus.
  PKG_CHECK_MODULES([SNDFILE], [sndfile >= 1.1])
  PHP_EVAL_INCLINE([$SNDFILE_CFLAGS])
  PHP_EVAL_LIBLINE([$SNDFILE_LIBS], [SONDRIX_SHARED_LIBADD])
  PHP_SUBST([SONDRIX_SHARED_LIBADD])

  PHP_REQUIRE_CXX()
  PHP_CXX_COMPILE_STDCXX([17], [mandatory], [SONDRIX_STDCXX])

  PHP_NEW_EXTENSION([sondrix],
    [src/module/module.cpp \
     src/core/owners.cpp src/core/holds.cpp src/core/convert.cpp src/core/properties.cpp src/core/extensions.cpp \
     src/core/request_end.cpp \
     src/device/device.cpp src/device/context.cpp src/device/attributes.cpp src/device/loopback.cpp \
     src/device/query.cpp src/device/hrtf.cpp src/device/reopen.cpp src/device/names.cpp src/device/world.cpp \
     src/buffer/buffer.cpp src/buffer/load.cpp \
     src/source/source.cpp src/source/properties.cpp src/source/sends.cpp src/source/queue.cpp \
     src/listener/listener.cpp src/capture/capture.cpp src/event/events.cpp src/core/message_queue.cpp \
     src/effect/efx.cpp src/effect/typed.cpp src/effect/effect.cpp src/effect/filter.cpp src/effect/slot.cpp \
     src/file/stream.cpp src/file/file_error.cpp src/file/pcm.cpp src/file/decoder.cpp src/file/encoder.cpp],
    [$ext_shared], [],
    [$SONDRIX_STDCXX -Wall -Wextra -fvisibility=hidden -fno-exceptions -fno-rtti -DZEND_ENABLE_STATIC_TSRMLS_CACHE=1 -I@ext_srcdir@],
    [cxx])
  PHP_ADD_MAKEFILE_FRAGMENT
fi
