// The names and types of extensions newer than the oldest library the module builds
// against (OpenAL Soft 1.19.1's headers lack them), as the library defines them. Their
// entry points are looked up at run time.
#ifndef SONDRIX_NEWER_ALEXT_H
#define SONDRIX_NEWER_ALEXT_H

#include "src/core/common.h"
#include <AL/alext.h>

#ifndef AL_SOFT_events
#define AL_SOFT_events 1
#define AL_EVENT_TYPE_BUFFER_COMPLETED_SOFT 0x19A4
#define AL_EVENT_TYPE_SOURCE_STATE_CHANGED_SOFT 0x19A5
#define AL_EVENT_TYPE_DISCONNECTED_SOFT 0x19A6
typedef void(AL_APIENTRY *ALEVENTPROCSOFT)(ALenum eventType, ALuint object, ALuint param, ALsizei length,
                                           const ALchar *message, void *userParam);
typedef void(AL_APIENTRY *LPALEVENTCONTROLSOFT)(ALsizei count, const ALenum *types, ALboolean enable);
typedef void(AL_APIENTRY *LPALEVENTCALLBACKSOFT)(ALEVENTPROCSOFT callback, void *userParam);
#endif

#ifndef ALC_SOFT_system_events
#define ALC_SOFT_system_events 1
#define ALC_PLAYBACK_DEVICE_SOFT 0x19D4
#define ALC_CAPTURE_DEVICE_SOFT 0x19D5
#define ALC_EVENT_TYPE_DEFAULT_DEVICE_CHANGED_SOFT 0x19D6
#define ALC_EVENT_TYPE_DEVICE_ADDED_SOFT 0x19D7
#define ALC_EVENT_TYPE_DEVICE_REMOVED_SOFT 0x19D8
typedef void(ALC_APIENTRY *ALCEVENTPROCTYPESOFT)(ALCenum eventType, ALCenum deviceType, ALCdevice *device,
                                                 ALCsizei length, const ALCchar *message, void *userParam);
typedef ALCboolean(ALC_APIENTRY *LPALCEVENTCONTROLSOFT)(ALCsizei count, const ALCenum *events, ALCboolean enable);
typedef void(ALC_APIENTRY *LPALCEVENTCALLBACKSOFT)(ALCEVENTPROCTYPESOFT callback, void *userParam);
#endif

#endif
