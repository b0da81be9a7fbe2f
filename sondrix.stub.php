<?php

/** @generate-class-entries */

/**
 * Context attribute.
 * @var int
 * @cvalue ALC_FREQUENCY
 */
const ALC_FREQUENCY = UNKNOWN;

/**
 * Context attribute.
 * @var int
 * @cvalue ALC_REFRESH
 */
const ALC_REFRESH = UNKNOWN;

/**
 * Context attribute.
 * @var int
 * @cvalue ALC_SYNC
 */
const ALC_SYNC = UNKNOWN;

/**
 * Buffer attribute: sample rate in Hz.
 * @var int
 * @cvalue AL_FREQUENCY
 */
const AL_FREQUENCY = UNKNOWN;

/**
 * Buffer attribute: bits per sample.
 * @var int
 * @cvalue AL_BITS
 */
const AL_BITS = UNKNOWN;

/**
 * Buffer attribute: number of channels.
 * @var int
 * @cvalue AL_CHANNELS
 */
const AL_CHANNELS = UNKNOWN;

/**
 * Buffer attribute: size of the data in bytes.
 * @var int
 * @cvalue AL_SIZE
 */
const AL_SIZE = UNKNOWN;

/**
 * Source property: the attached buffer (write only).
 * @var int
 * @cvalue AL_BUFFER
 */
const AL_BUFFER = UNKNOWN;

/**
 * Source property (AL_TRUE or AL_FALSE, default AL_FALSE): the position, velocity and
 * direction are relative to the listener.
 * @var int
 * @cvalue AL_SOURCE_RELATIVE
 */
const AL_SOURCE_RELATIVE = UNKNOWN;

/**
 * Source property: AL_INITIAL, AL_PLAYING, AL_PAUSED or AL_STOPPED.
 * @var int
 * @cvalue AL_SOURCE_STATE
 */
const AL_SOURCE_STATE = UNKNOWN;

/**
 * Source property (float): pitch and speed multiplier, above 0 (default 1.0; 2.0 plays an
 * octave up and twice as fast).
 * @var int
 * @cvalue AL_PITCH
 */
const AL_PITCH = UNKNOWN;

/**
 * Source and listener property (float): linear gain, 0 and up (default 1.0; 0.5 is about
 * -6 dB, 0 silence).
 * @var int
 * @cvalue AL_GAIN
 */
const AL_GAIN = UNKNOWN;

/**
 * Source property (float): the least gain after distance and cone attenuation, 0 to 1
 * (default 0.0).
 * @var int
 * @cvalue AL_MIN_GAIN
 */
const AL_MIN_GAIN = UNKNOWN;

/**
 * Source property (float): the most gain after distance and cone attenuation, 0 to 1
 * (default 1.0).
 * @var int
 * @cvalue AL_MAX_GAIN
 */
const AL_MAX_GAIN = UNKNOWN;

/**
 * Source property (float): distance in units (metres by convention) beyond which the
 * clamped distance models attenuate no further, 0 and up (default the largest float).
 * @var int
 * @cvalue AL_MAX_DISTANCE
 */
const AL_MAX_DISTANCE = UNKNOWN;

/**
 * Source property (float): how fast gain falls with distance, 0 and up (default 1.0; 0
 * turns distance attenuation off).
 * @var int
 * @cvalue AL_ROLLOFF_FACTOR
 */
const AL_ROLLOFF_FACTOR = UNKNOWN;

/**
 * Source property (float): gain outside the outer cone, 0 to 1 (default 0.0).
 * @var int
 * @cvalue AL_CONE_OUTER_GAIN
 */
const AL_CONE_OUTER_GAIN = UNKNOWN;

/**
 * Source property (float): the inner cone, full gain inside it, in degrees, 0 to 360
 * (default 360).
 * @var int
 * @cvalue AL_CONE_INNER_ANGLE
 */
const AL_CONE_INNER_ANGLE = UNKNOWN;

/**
 * Source property (float): the outer cone, AL_CONE_OUTER_GAIN beyond it, in degrees, 0 to
 * 360 (default 360).
 * @var int
 * @cvalue AL_CONE_OUTER_ANGLE
 */
const AL_CONE_OUTER_ANGLE = UNKNOWN;

/**
 * Source property (float): distance in units (metres by convention) at which the gain is
 * unattenuated, 0 and up (default 1.0).
 * @var int
 * @cvalue AL_REFERENCE_DISTANCE
 */
const AL_REFERENCE_DISTANCE = UNKNOWN;

/**
 * Source and listener property: array{float, float, float}, x to the right, y up, z toward
 * the listener's back when it faces -z, in units (metres by convention; default [0, 0,
 * 0]).
 * @var int
 * @cvalue AL_POSITION
 */
const AL_POSITION = UNKNOWN;

/**
 * Source and listener property: array{float, float, float} in units per second (default
 * [0, 0, 0]); only the Doppler shift uses it, nothing moves by it.
 * @var int
 * @cvalue AL_VELOCITY
 */
const AL_VELOCITY = UNKNOWN;

/**
 * Source property: array{float, float, float}, where the cone points; [0, 0, 0] (the
 * default) makes the source sound the same in every direction.
 * @var int
 * @cvalue AL_DIRECTION
 */
const AL_DIRECTION = UNKNOWN;

/**
 * Listener property: array of six floats, the "at" vector then the "up" vector (default
 * [0, 0, -1, 0, 1, 0]: facing -z, up +y).
 * @var int
 * @cvalue AL_ORIENTATION
 */
const AL_ORIENTATION = UNKNOWN;

/**
 * Sample format.
 * @var int
 * @cvalue AL_FORMAT_MONO8
 */
const AL_FORMAT_MONO8 = UNKNOWN;

/**
 * Sample format.
 * @var int
 * @cvalue AL_FORMAT_MONO16
 */
const AL_FORMAT_MONO16 = UNKNOWN;

/**
 * Sample format.
 * @var int
 * @cvalue AL_FORMAT_STEREO8
 */
const AL_FORMAT_STEREO8 = UNKNOWN;

/**
 * Sample format.
 * @var int
 * @cvalue AL_FORMAT_STEREO16
 */
const AL_FORMAT_STEREO16 = UNKNOWN;

/**
 * Source state.
 * @var int
 * @cvalue AL_INITIAL
 */
const AL_INITIAL = UNKNOWN;

/**
 * Source state.
 * @var int
 * @cvalue AL_PLAYING
 */
const AL_PLAYING = UNKNOWN;

/**
 * Source state.
 * @var int
 * @cvalue AL_PAUSED
 */
const AL_PAUSED = UNKNOWN;

/**
 * Source state.
 * @var int
 * @cvalue AL_STOPPED
 */
const AL_STOPPED = UNKNOWN;

/**
 * Boolean value.
 * @var int
 * @cvalue AL_TRUE
 */
const AL_TRUE = UNKNOWN;

/**
 * Boolean value.
 * @var int
 * @cvalue AL_FALSE
 */
const AL_FALSE = UNKNOWN;

/**
 * Source property: repeat the buffer (write only).
 * @var int
 * @cvalue AL_LOOPING
 */
const AL_LOOPING = UNKNOWN;

/**
 * Context attribute and device query: sources that can play mono buffers at once (raises the library's default of 255, never lowers it).
 * @var int
 * @cvalue ALC_MONO_SOURCES
 */
const ALC_MONO_SOURCES = UNKNOWN;

/**
 * Context attribute and device query: sources that can play stereo buffers at once.
 * @var int
 * @cvalue ALC_STEREO_SOURCES
 */
const ALC_STEREO_SOURCES = UNKNOWN;

/**
 * Device query: the library's ALC major version.
 * @var int
 * @cvalue ALC_MAJOR_VERSION
 */
const ALC_MAJOR_VERSION = UNKNOWN;

/**
 * Device query: the library's ALC minor version.
 * @var int
 * @cvalue ALC_MINOR_VERSION
 */
const ALC_MINOR_VERSION = UNKNOWN;

/**
 * Device query: 1 while the device is connected, 0 once it is lost.
 * @var int
 * @cvalue ALC_CONNECTED
 */
const ALC_CONNECTED = UNKNOWN;

/**
 * Event type (AL_SOFT_events): a queued buffer of a source finished; its value is how many.
 * @var int
 * @cvalue AL_EVENT_TYPE_BUFFER_COMPLETED_SOFT
 */
const AL_EVENT_TYPE_BUFFER_COMPLETED_SOFT = UNKNOWN;

/**
 * Event type (AL_SOFT_events): a source's state changed; its value is the new AL_PLAYING, AL_PAUSED, AL_STOPPED or AL_INITIAL.
 * @var int
 * @cvalue AL_EVENT_TYPE_SOURCE_STATE_CHANGED_SOFT
 */
const AL_EVENT_TYPE_SOURCE_STATE_CHANGED_SOFT = UNKNOWN;

/**
 * Event type (AL_SOFT_events): the context's device was lost.
 * @var int
 * @cvalue AL_EVENT_TYPE_DISCONNECTED_SOFT
 */
const AL_EVENT_TYPE_DISCONNECTED_SOFT = UNKNOWN;

/**
 * System event type (ALC_SOFT_system_events): the default output or input changed.
 * @var int
 * @cvalue ALC_EVENT_TYPE_DEFAULT_DEVICE_CHANGED_SOFT
 */
const ALC_EVENT_TYPE_DEFAULT_DEVICE_CHANGED_SOFT = UNKNOWN;

/**
 * System event type (ALC_SOFT_system_events): an output or input came.
 * @var int
 * @cvalue ALC_EVENT_TYPE_DEVICE_ADDED_SOFT
 */
const ALC_EVENT_TYPE_DEVICE_ADDED_SOFT = UNKNOWN;

/**
 * System event type (ALC_SOFT_system_events): an output or input went.
 * @var int
 * @cvalue ALC_EVENT_TYPE_DEVICE_REMOVED_SOFT
 */
const ALC_EVENT_TYPE_DEVICE_REMOVED_SOFT = UNKNOWN;

/**
 * What a system event is about: an output.
 * @var int
 * @cvalue ALC_PLAYBACK_DEVICE_SOFT
 */
const ALC_PLAYBACK_DEVICE_SOFT = UNKNOWN;

/**
 * What a system event is about: an input.
 * @var int
 * @cvalue ALC_CAPTURE_DEVICE_SOFT
 */
const ALC_CAPTURE_DEVICE_SOFT = UNKNOWN;

/**
 * Context attribute and device query: effect sends per source.
 * @var int
 * @cvalue ALC_MAX_AUXILIARY_SENDS
 */
const ALC_MAX_AUXILIARY_SENDS = UNKNOWN;

/**
 * Device query (the device's name) and device list (output devices).
 * @var int
 * @cvalue ALC_DEVICE_SPECIFIER
 */
const ALC_DEVICE_SPECIFIER = UNKNOWN;

/**
 * Device query (the device's full name) and device list (every output, the default for sondrix_device_list).
 * @var int
 * @cvalue ALC_ALL_DEVICES_SPECIFIER
 */
const ALC_ALL_DEVICES_SPECIFIER = UNKNOWN;

/**
 * Device list: the default output device, as a list of one.
 * @var int
 * @cvalue ALC_DEFAULT_DEVICE_SPECIFIER
 */
const ALC_DEFAULT_DEVICE_SPECIFIER = UNKNOWN;

/**
 * Device list: the default output, by its full name, as a list of one.
 * @var int
 * @cvalue ALC_DEFAULT_ALL_DEVICES_SPECIFIER
 */
const ALC_DEFAULT_ALL_DEVICES_SPECIFIER = UNKNOWN;

/**
 * Device list: input devices.
 * @var int
 * @cvalue ALC_CAPTURE_DEVICE_SPECIFIER
 */
const ALC_CAPTURE_DEVICE_SPECIFIER = UNKNOWN;

/**
 * Device list: the default input device, as a list of one.
 * @var int
 * @cvalue ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER
 */
const ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER = UNKNOWN;

/**
 * Device query: the device's ALC extensions, separated by spaces.
 * @var int
 * @cvalue ALC_EXTENSIONS
 */
const ALC_EXTENSIONS = UNKNOWN;

/**
 * Device query on a loopback device: its channel layout (ALC_MONO_SOFT ... ALC_7POINT1_SOFT).
 * @var int
 * @cvalue ALC_FORMAT_CHANNELS_SOFT
 */
const ALC_FORMAT_CHANNELS_SOFT = UNKNOWN;

/**
 * Device query on a loopback device: its sample type (ALC_BYTE_SOFT ... ALC_FLOAT_SOFT).
 * @var int
 * @cvalue ALC_FORMAT_TYPE_SOFT
 */
const ALC_FORMAT_TYPE_SOFT = UNKNOWN;

/**
 * Render sample type: signed 8-bit.
 * @var int
 * @cvalue ALC_BYTE_SOFT
 */
const ALC_BYTE_SOFT = UNKNOWN;

/**
 * Render sample type: unsigned 8-bit, silence 0x80.
 * @var int
 * @cvalue ALC_UNSIGNED_BYTE_SOFT
 */
const ALC_UNSIGNED_BYTE_SOFT = UNKNOWN;

/**
 * Render sample type: signed 16-bit little-endian (the default).
 * @var int
 * @cvalue ALC_SHORT_SOFT
 */
const ALC_SHORT_SOFT = UNKNOWN;

/**
 * Render sample type: unsigned 16-bit little-endian, silence 0x8000.
 * @var int
 * @cvalue ALC_UNSIGNED_SHORT_SOFT
 */
const ALC_UNSIGNED_SHORT_SOFT = UNKNOWN;

/**
 * Render sample type: signed 32-bit little-endian.
 * @var int
 * @cvalue ALC_INT_SOFT
 */
const ALC_INT_SOFT = UNKNOWN;

/**
 * Render sample type: unsigned 32-bit little-endian, silence 0x80000000.
 * @var int
 * @cvalue ALC_UNSIGNED_INT_SOFT
 */
const ALC_UNSIGNED_INT_SOFT = UNKNOWN;

/**
 * Render sample type: 32-bit float, -1.0 to 1.0.
 * @var int
 * @cvalue ALC_FLOAT_SOFT
 */
const ALC_FLOAT_SOFT = UNKNOWN;

/**
 * Render channel layout: 1 channel.
 * @var int
 * @cvalue ALC_MONO_SOFT
 */
const ALC_MONO_SOFT = UNKNOWN;

/**
 * Render channel layout: 2 channels, left then right (the default).
 * @var int
 * @cvalue ALC_STEREO_SOFT
 */
const ALC_STEREO_SOFT = UNKNOWN;

/**
 * Render channel layout: 4 channels.
 * @var int
 * @cvalue ALC_QUAD_SOFT
 */
const ALC_QUAD_SOFT = UNKNOWN;

/**
 * Render channel layout: 6 channels.
 * @var int
 * @cvalue ALC_5POINT1_SOFT
 */
const ALC_5POINT1_SOFT = UNKNOWN;

/**
 * Render channel layout: 7 channels.
 * @var int
 * @cvalue ALC_6POINT1_SOFT
 */
const ALC_6POINT1_SOFT = UNKNOWN;

/**
 * Render channel layout: 8 channels.
 * @var int
 * @cvalue ALC_7POINT1_SOFT
 */
const ALC_7POINT1_SOFT = UNKNOWN;

/**
 * Context attribute (true, false or ALC_DONT_CARE_SOFT) and device query: HRTF (binaural) mixing; 44100 and 48000 Hz only.
 * @var int
 * @cvalue ALC_HRTF_SOFT
 */
const ALC_HRTF_SOFT = UNKNOWN;

/**
 * Attribute value: leave the choice to the library.
 * @var int
 * @cvalue ALC_DONT_CARE_SOFT
 */
const ALC_DONT_CARE_SOFT = UNKNOWN;

/**
 * Device query: why HRTF is on or off, one of the ALC_HRTF_*_SOFT statuses.
 * @var int
 * @cvalue ALC_HRTF_STATUS_SOFT
 */
const ALC_HRTF_STATUS_SOFT = UNKNOWN;

/**
 * HRTF status: off.
 * @var int
 * @cvalue ALC_HRTF_DISABLED_SOFT
 */
const ALC_HRTF_DISABLED_SOFT = UNKNOWN;

/**
 * HRTF status: on.
 * @var int
 * @cvalue ALC_HRTF_ENABLED_SOFT
 */
const ALC_HRTF_ENABLED_SOFT = UNKNOWN;

/**
 * HRTF status: off, refused by the library's configuration.
 * @var int
 * @cvalue ALC_HRTF_DENIED_SOFT
 */
const ALC_HRTF_DENIED_SOFT = UNKNOWN;

/**
 * HRTF status: on, required by the library's configuration.
 * @var int
 * @cvalue ALC_HRTF_REQUIRED_SOFT
 */
const ALC_HRTF_REQUIRED_SOFT = UNKNOWN;

/**
 * HRTF status: on, because headphones were detected.
 * @var int
 * @cvalue ALC_HRTF_HEADPHONES_DETECTED_SOFT
 */
const ALC_HRTF_HEADPHONES_DETECTED_SOFT = UNKNOWN;

/**
 * HRTF status: off, the device's format does not allow it (a rate other than 44100 or 48000 Hz, or not stereo).
 * @var int
 * @cvalue ALC_HRTF_UNSUPPORTED_FORMAT_SOFT
 */
const ALC_HRTF_UNSUPPORTED_FORMAT_SOFT = UNKNOWN;

/**
 * Device query: how many HRTFs the device offers.
 * @var int
 * @cvalue ALC_NUM_HRTF_SPECIFIERS_SOFT
 */
const ALC_NUM_HRTF_SPECIFIERS_SOFT = UNKNOWN;

/**
 * Device query: the name of the HRTF in use.
 * @var int
 * @cvalue ALC_HRTF_SPECIFIER_SOFT
 */
const ALC_HRTF_SPECIFIER_SOFT = UNKNOWN;

/**
 * Context attribute: which HRTF to use, an index of sondrix_device_hrtfs().
 * @var int
 * @cvalue ALC_HRTF_ID_SOFT
 */
const ALC_HRTF_ID_SOFT = UNKNOWN;

/**
 * Context attribute and device query: the output limiter (on by default for integer output).
 * @var int
 * @cvalue ALC_OUTPUT_LIMITER_SOFT
 */
const ALC_OUTPUT_LIMITER_SOFT = UNKNOWN;

/**
 * Device error: none.
 * @var int
 * @cvalue ALC_NO_ERROR
 */
const ALC_NO_ERROR = UNKNOWN;

/**
 * Device error: not a valid device, or a query the device does not answer.
 * @var int
 * @cvalue ALC_INVALID_DEVICE
 */
const ALC_INVALID_DEVICE = UNKNOWN;

/**
 * Device error: not a valid context.
 * @var int
 * @cvalue ALC_INVALID_CONTEXT
 */
const ALC_INVALID_CONTEXT = UNKNOWN;

/**
 * Device error: an unknown code.
 * @var int
 * @cvalue ALC_INVALID_ENUM
 */
const ALC_INVALID_ENUM = UNKNOWN;

/**
 * Device error: a value out of range.
 * @var int
 * @cvalue ALC_INVALID_VALUE
 */
const ALC_INVALID_VALUE = UNKNOWN;

/**
 * Device error: the library ran out of memory.
 * @var int
 * @cvalue ALC_OUT_OF_MEMORY
 */
const ALC_OUT_OF_MEMORY = UNKNOWN;

/**
 * World property (and, with AL_SOURCE_DISTANCE_MODEL enabled, source property): how gain falls with distance, AL_NONE or one of the AL_*_DISTANCE* models.
 * @var int
 * @cvalue AL_DISTANCE_MODEL
 */
const AL_DISTANCE_MODEL = UNKNOWN;

/**
 * World property: scale of the Doppler shift, 0 turns it off (default 1.0).
 * @var int
 * @cvalue AL_DOPPLER_FACTOR
 */
const AL_DOPPLER_FACTOR = UNKNOWN;

/**
 * World property: speed of sound in units per second (default 343.3).
 * @var int
 * @cvalue AL_SPEED_OF_SOUND
 */
const AL_SPEED_OF_SOUND = UNKNOWN;

/**
 * World property (bool): whether each source chooses its own distance model.
 * @var int
 * @cvalue AL_SOURCE_DISTANCE_MODEL
 */
const AL_SOURCE_DISTANCE_MODEL = UNKNOWN;

/**
 * World property (read only): how many resamplers the library has.
 * @var int
 * @cvalue AL_NUM_RESAMPLERS_SOFT
 */
const AL_NUM_RESAMPLERS_SOFT = UNKNOWN;

/**
 * World property (read only): the index of the default resampler.
 * @var int
 * @cvalue AL_DEFAULT_RESAMPLER_SOFT
 */
const AL_DEFAULT_RESAMPLER_SOFT = UNKNOWN;

/**
 * World property (read only): the library's vendor string.
 * @var int
 * @cvalue AL_VENDOR
 */
const AL_VENDOR = UNKNOWN;

/**
 * World property (read only): the library's version string.
 * @var int
 * @cvalue AL_VERSION
 */
const AL_VERSION = UNKNOWN;

/**
 * World property (read only): the library's renderer string.
 * @var int
 * @cvalue AL_RENDERER
 */
const AL_RENDERER = UNKNOWN;

/**
 * World property (read only): the context's AL extensions, separated by spaces.
 * @var int
 * @cvalue AL_EXTENSIONS
 */
const AL_EXTENSIONS = UNKNOWN;

/**
 * Distance model: no attenuation.
 * @var int
 * @cvalue AL_NONE
 */
const AL_NONE = UNKNOWN;

/**
 * Distance model: reference / (reference + rolloff * (distance - reference)).
 * @var int
 * @cvalue AL_INVERSE_DISTANCE
 */
const AL_INVERSE_DISTANCE = UNKNOWN;

/**
 * Distance model: inverse, distance clamped between reference and maximum distance (the default).
 * @var int
 * @cvalue AL_INVERSE_DISTANCE_CLAMPED
 */
const AL_INVERSE_DISTANCE_CLAMPED = UNKNOWN;

/**
 * Distance model: linear from reference to maximum distance.
 * @var int
 * @cvalue AL_LINEAR_DISTANCE
 */
const AL_LINEAR_DISTANCE = UNKNOWN;

/**
 * Distance model: linear, distance clamped.
 * @var int
 * @cvalue AL_LINEAR_DISTANCE_CLAMPED
 */
const AL_LINEAR_DISTANCE_CLAMPED = UNKNOWN;

/**
 * Distance model: (distance / reference) ^ -rolloff.
 * @var int
 * @cvalue AL_EXPONENT_DISTANCE
 */
const AL_EXPONENT_DISTANCE = UNKNOWN;

/**
 * Distance model: exponent, distance clamped.
 * @var int
 * @cvalue AL_EXPONENT_DISTANCE_CLAMPED
 */
const AL_EXPONENT_DISTANCE_CLAMPED = UNKNOWN;

/**
 * Error: none.
 * @var int
 * @cvalue AL_NO_ERROR
 */
const AL_NO_ERROR = UNKNOWN;

/**
 * Error: not a valid buffer or source name.
 * @var int
 * @cvalue AL_INVALID_NAME
 */
const AL_INVALID_NAME = UNKNOWN;

/**
 * Error: an unknown code.
 * @var int
 * @cvalue AL_INVALID_ENUM
 */
const AL_INVALID_ENUM = UNKNOWN;

/**
 * Error: a value out of range (a negative gain, say).
 * @var int
 * @cvalue AL_INVALID_VALUE
 */
const AL_INVALID_VALUE = UNKNOWN;

/**
 * Error: not allowed now, or no current context.
 * @var int
 * @cvalue AL_INVALID_OPERATION
 */
const AL_INVALID_OPERATION = UNKNOWN;

/**
 * Error: the library ran out of memory.
 * @var int
 * @cvalue AL_OUT_OF_MEMORY
 */
const AL_OUT_OF_MEMORY = UNKNOWN;

/**
 * Source property: playback position in seconds (float). Set before play, it reads 0 until
 * play.
 * @var int
 * @cvalue AL_SEC_OFFSET
 */
const AL_SEC_OFFSET = UNKNOWN;

/**
 * Source property: playback position in sample frames.
 * @var int
 * @cvalue AL_SAMPLE_OFFSET
 */
const AL_SAMPLE_OFFSET = UNKNOWN;

/**
 * Source property: playback position in bytes, rounded to a whole frame.
 * @var int
 * @cvalue AL_BYTE_OFFSET
 */
const AL_BYTE_OFFSET = UNKNOWN;

/**
 * Source property (read only): AL_STATIC, AL_STREAMING or AL_UNDETERMINED.
 * @var int
 * @cvalue AL_SOURCE_TYPE
 */
const AL_SOURCE_TYPE = UNKNOWN;

/**
 * Source type: it plays one buffer attached with AL_BUFFER.
 * @var int
 * @cvalue AL_STATIC
 */
const AL_STATIC = UNKNOWN;

/**
 * Source type: it plays queued buffers.
 * @var int
 * @cvalue AL_STREAMING
 */
const AL_STREAMING = UNKNOWN;

/**
 * Source type: it holds no buffer.
 * @var int
 * @cvalue AL_UNDETERMINED
 */
const AL_UNDETERMINED = UNKNOWN;

/**
 * Source property (read only): buffers in the queue, processed ones included.
 * @var int
 * @cvalue AL_BUFFERS_QUEUED
 */
const AL_BUFFERS_QUEUED = UNKNOWN;

/**
 * Source property (read only): queued buffers played to the end, ready to unqueue.
 * @var int
 * @cvalue AL_BUFFERS_PROCESSED
 */
const AL_BUFFERS_PROCESSED = UNKNOWN;

/**
 * Source property: play a multichannel buffer straight to the matching output channels
 * (true or false).
 * @var int
 * @cvalue AL_DIRECT_CHANNELS_SOFT
 */
const AL_DIRECT_CHANNELS_SOFT = UNKNOWN;

/**
 * Source property: the resampler, 0 to AL_NUM_RESAMPLERS_SOFT - 1.
 * @var int
 * @cvalue AL_SOURCE_RESAMPLER_SOFT
 */
const AL_SOURCE_RESAMPLER_SOFT = UNKNOWN;

/**
 * Source property: AL_TRUE, AL_FALSE or AL_AUTO_SOFT (spatialise mono buffers only, the
 * default).
 * @var int
 * @cvalue AL_SOURCE_SPATIALIZE_SOFT
 */
const AL_SOURCE_SPATIALIZE_SOFT = UNKNOWN;

/**
 * Value of AL_SOURCE_SPATIALIZE_SOFT: spatialise mono buffers, play others as they are.
 * @var int
 * @cvalue AL_AUTO_SOFT
 */
const AL_AUTO_SOFT = UNKNOWN;

/**
 * PCM format: 32-bit float mono, -1.0 to 1.0.
 * @var int
 * @cvalue AL_FORMAT_MONO_FLOAT32
 */
const AL_FORMAT_MONO_FLOAT32 = UNKNOWN;

/**
 * PCM format: 32-bit float stereo, interleaved.
 * @var int
 * @cvalue AL_FORMAT_STEREO_FLOAT32
 */
const AL_FORMAT_STEREO_FLOAT32 = UNKNOWN;

/**
 * PCM format: 16-bit, 4 channels.
 * @var int
 * @cvalue AL_FORMAT_QUAD16
 */
const AL_FORMAT_QUAD16 = UNKNOWN;

/**
 * PCM format: 16-bit, 5.1 (6 channels).
 * @var int
 * @cvalue AL_FORMAT_51CHN16
 */
const AL_FORMAT_51CHN16 = UNKNOWN;

/**
 * PCM format: 16-bit, 6.1 (7 channels).
 * @var int
 * @cvalue AL_FORMAT_61CHN16
 */
const AL_FORMAT_61CHN16 = UNKNOWN;

/**
 * PCM format: 16-bit, 7.1 (8 channels).
 * @var int
 * @cvalue AL_FORMAT_71CHN16
 */
const AL_FORMAT_71CHN16 = UNKNOWN;

/**
 * PCM format: 32-bit float, 4 channels.
 * @var int
 * @cvalue AL_FORMAT_QUAD32
 */
const AL_FORMAT_QUAD32 = UNKNOWN;

/**
 * PCM format: 32-bit float, 5.1 (6 channels).
 * @var int
 * @cvalue AL_FORMAT_51CHN32
 */
const AL_FORMAT_51CHN32 = UNKNOWN;

/**
 * PCM format: 32-bit float, 6.1 (7 channels).
 * @var int
 * @cvalue AL_FORMAT_61CHN32
 */
const AL_FORMAT_61CHN32 = UNKNOWN;

/**
 * PCM format: 32-bit float, 7.1 (8 channels).
 * @var int
 * @cvalue AL_FORMAT_71CHN32
 */
const AL_FORMAT_71CHN32 = UNKNOWN;

/**
 * Capture device query: frames recorded and ready to read (what sondrix_capture_available() returns).
 * @var int
 * @cvalue ALC_CAPTURE_SAMPLES
 */
const ALC_CAPTURE_SAMPLES = UNKNOWN;

/**
 * Effect property: the type, one of the AL_EFFECT_* types; changing it resets the parameters.
 * @var int
 * @cvalue AL_EFFECT_TYPE
 */
const AL_EFFECT_TYPE = UNKNOWN;

/**
 * Effect type: no effect.
 * @var int
 * @cvalue AL_EFFECT_NULL
 */
const AL_EFFECT_NULL = UNKNOWN;

/**
 * Effect type: reverb (the default of sondrix_effect_create).
 * @var int
 * @cvalue AL_EFFECT_REVERB
 */
const AL_EFFECT_REVERB = UNKNOWN;

/**
 * Effect type: EAX reverb, the reverb with the most parameters.
 * @var int
 * @cvalue AL_EFFECT_EAXREVERB
 */
const AL_EFFECT_EAXREVERB = UNKNOWN;

/**
 * Effect type: chorus.
 * @var int
 * @cvalue AL_EFFECT_CHORUS
 */
const AL_EFFECT_CHORUS = UNKNOWN;

/**
 * Effect type: distortion.
 * @var int
 * @cvalue AL_EFFECT_DISTORTION
 */
const AL_EFFECT_DISTORTION = UNKNOWN;

/**
 * Effect type: echo.
 * @var int
 * @cvalue AL_EFFECT_ECHO
 */
const AL_EFFECT_ECHO = UNKNOWN;

/**
 * Effect type: flanger.
 * @var int
 * @cvalue AL_EFFECT_FLANGER
 */
const AL_EFFECT_FLANGER = UNKNOWN;

/**
 * Effect type: frequency shifter.
 * @var int
 * @cvalue AL_EFFECT_FREQUENCY_SHIFTER
 */
const AL_EFFECT_FREQUENCY_SHIFTER = UNKNOWN;

/**
 * Effect type: vocal morpher, which this library does not render (sondrix_effect_create refuses it).
 * @var int
 * @cvalue AL_EFFECT_VOCAL_MORPHER
 */
const AL_EFFECT_VOCAL_MORPHER = UNKNOWN;

/**
 * Effect type: pitch shifter.
 * @var int
 * @cvalue AL_EFFECT_PITCH_SHIFTER
 */
const AL_EFFECT_PITCH_SHIFTER = UNKNOWN;

/**
 * Effect type: ring modulator.
 * @var int
 * @cvalue AL_EFFECT_RING_MODULATOR
 */
const AL_EFFECT_RING_MODULATOR = UNKNOWN;

/**
 * Effect type: auto-wah.
 * @var int
 * @cvalue AL_EFFECT_AUTOWAH
 */
const AL_EFFECT_AUTOWAH = UNKNOWN;

/**
 * Effect type: compressor.
 * @var int
 * @cvalue AL_EFFECT_COMPRESSOR
 */
const AL_EFFECT_COMPRESSOR = UNKNOWN;

/**
 * Effect type: four-band equalizer.
 * @var int
 * @cvalue AL_EFFECT_EQUALIZER
 */
const AL_EFFECT_EQUALIZER = UNKNOWN;

/**
 * Filter property: the type, AL_FILTER_LOWPASS, AL_FILTER_HIGHPASS or AL_FILTER_BANDPASS.
 * @var int
 * @cvalue AL_FILTER_TYPE
 */
const AL_FILTER_TYPE = UNKNOWN;

/**
 * Filter type: no filter.
 * @var int
 * @cvalue AL_FILTER_NULL
 */
const AL_FILTER_NULL = UNKNOWN;

/**
 * Filter type: low-pass (the default of sondrix_filter_create).
 * @var int
 * @cvalue AL_FILTER_LOWPASS
 */
const AL_FILTER_LOWPASS = UNKNOWN;

/**
 * Filter type: high-pass.
 * @var int
 * @cvalue AL_FILTER_HIGHPASS
 */
const AL_FILTER_HIGHPASS = UNKNOWN;

/**
 * Filter type: band-pass.
 * @var int
 * @cvalue AL_FILTER_BANDPASS
 */
const AL_FILTER_BANDPASS = UNKNOWN;

/**
 * Effect slot property (set only): the effect it renders, copied when set, or null to empty the slot.
 * @var int
 * @cvalue AL_EFFECTSLOT_EFFECT
 */
const AL_EFFECTSLOT_EFFECT = UNKNOWN;

/**
 * Effect slot property (float): output gain, from 0.0 to 1.0, default 1.0.
 * @var int
 * @cvalue AL_EFFECTSLOT_GAIN
 */
const AL_EFFECTSLOT_GAIN = UNKNOWN;

/**
 * Effect slot property (int): whether sends to it adjust for distance (AL_TRUE, the default, or AL_FALSE).
 * @var int
 * @cvalue AL_EFFECTSLOT_AUXILIARY_SEND_AUTO
 */
const AL_EFFECTSLOT_AUXILIARY_SEND_AUTO = UNKNOWN;

/**
 * No effect slot.
 * @var int
 * @cvalue AL_EFFECTSLOT_NULL
 */
const AL_EFFECTSLOT_NULL = UNKNOWN;

/**
 * Source property (set only): the filter on the dry path, copied when set, or null.
 * @var int
 * @cvalue AL_DIRECT_FILTER
 */
const AL_DIRECT_FILTER = UNKNOWN;

/**
 * Source property (set only): a send, [effect slot or null, send number from 0, filter or
 * null]; the source holds the slot while it sends to it.
 * @var int
 * @cvalue AL_AUXILIARY_SEND_FILTER
 */
const AL_AUXILIARY_SEND_FILTER = UNKNOWN;

/**
 * Source property (float): air absorption, from 0.0 to 10.0, default 0.0.
 * @var int
 * @cvalue AL_AIR_ABSORPTION_FACTOR
 */
const AL_AIR_ABSORPTION_FACTOR = UNKNOWN;

/**
 * Source property (float): rolloff of the sends with distance, from 0.0 to 10.0, default 0.0.
 * @var int
 * @cvalue AL_ROOM_ROLLOFF_FACTOR
 */
const AL_ROOM_ROLLOFF_FACTOR = UNKNOWN;

/**
 * Source property (float): high-frequency gain outside the outer cone, from 0.0 to 1.0,
 * default 1.0.
 * @var int
 * @cvalue AL_CONE_OUTER_GAINHF
 */
const AL_CONE_OUTER_GAINHF = UNKNOWN;

/**
 * Source property (int): whether the dry path's high frequencies adjust automatically
 * (AL_TRUE, the default).
 * @var int
 * @cvalue AL_DIRECT_FILTER_GAINHF_AUTO
 */
const AL_DIRECT_FILTER_GAINHF_AUTO = UNKNOWN;

/**
 * Source property (int): whether the sends' gain adjusts automatically (AL_TRUE, the default).
 * @var int
 * @cvalue AL_AUXILIARY_SEND_FILTER_GAIN_AUTO
 */
const AL_AUXILIARY_SEND_FILTER_GAIN_AUTO = UNKNOWN;

/**
 * Source property (int): whether the sends' high frequencies adjust automatically
 * (AL_TRUE, the default).
 * @var int
 * @cvalue AL_AUXILIARY_SEND_FILTER_GAINHF_AUTO
 */
const AL_AUXILIARY_SEND_FILTER_GAINHF_AUTO = UNKNOWN;

/**
 * Listener property (float): metres per world unit, for air absorption and reverb, default
 * 1.0.
 * @var int
 * @cvalue AL_METERS_PER_UNIT
 */
const AL_METERS_PER_UNIT = UNKNOWN;

/**
 * Value of AL_CHORUS_WAVEFORM.
 * @var int
 * @cvalue AL_CHORUS_WAVEFORM_SINUSOID
 */
const AL_CHORUS_WAVEFORM_SINUSOID = UNKNOWN;

/**
 * Value of AL_CHORUS_WAVEFORM (the default).
 * @var int
 * @cvalue AL_CHORUS_WAVEFORM_TRIANGLE
 */
const AL_CHORUS_WAVEFORM_TRIANGLE = UNKNOWN;

/**
 * Value of AL_FLANGER_WAVEFORM.
 * @var int
 * @cvalue AL_FLANGER_WAVEFORM_SINUSOID
 */
const AL_FLANGER_WAVEFORM_SINUSOID = UNKNOWN;

/**
 * Value of AL_FLANGER_WAVEFORM (the default).
 * @var int
 * @cvalue AL_FLANGER_WAVEFORM_TRIANGLE
 */
const AL_FLANGER_WAVEFORM_TRIANGLE = UNKNOWN;

/**
 * Value of the frequency shifter's directions (the default).
 * @var int
 * @cvalue AL_FREQUENCY_SHIFTER_DIRECTION_DOWN
 */
const AL_FREQUENCY_SHIFTER_DIRECTION_DOWN = UNKNOWN;

/**
 * Value of the frequency shifter's directions.
 * @var int
 * @cvalue AL_FREQUENCY_SHIFTER_DIRECTION_UP
 */
const AL_FREQUENCY_SHIFTER_DIRECTION_UP = UNKNOWN;

/**
 * Value of the frequency shifter's directions.
 * @var int
 * @cvalue AL_FREQUENCY_SHIFTER_DIRECTION_OFF
 */
const AL_FREQUENCY_SHIFTER_DIRECTION_OFF = UNKNOWN;

/**
 * Value of AL_RING_MODULATOR_WAVEFORM (the default).
 * @var int
 * @cvalue AL_RING_MODULATOR_SINUSOID
 */
const AL_RING_MODULATOR_SINUSOID = UNKNOWN;

/**
 * Value of AL_RING_MODULATOR_WAVEFORM.
 * @var int
 * @cvalue AL_RING_MODULATOR_SAWTOOTH
 */
const AL_RING_MODULATOR_SAWTOOTH = UNKNOWN;

/**
 * Value of AL_RING_MODULATOR_WAVEFORM.
 * @var int
 * @cvalue AL_RING_MODULATOR_SQUARE
 */
const AL_RING_MODULATOR_SQUARE = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_REVERB (float): from 0.0 to 1.0, default 1.0.
 * @var int
 * @cvalue AL_REVERB_DENSITY
 */
const AL_REVERB_DENSITY = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_REVERB (float): from 0.0 to 1.0, default 1.0.
 * @var int
 * @cvalue AL_REVERB_DIFFUSION
 */
const AL_REVERB_DIFFUSION = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_REVERB (float): from 0.0 to 1.0, default 0.32.
 * @var int
 * @cvalue AL_REVERB_GAIN
 */
const AL_REVERB_GAIN = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_REVERB (float): from 0.0 to 1.0, default 0.89.
 * @var int
 * @cvalue AL_REVERB_GAINHF
 */
const AL_REVERB_GAINHF = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_REVERB (float): seconds; from 0.1 to 20.0, default 1.49.
 * @var int
 * @cvalue AL_REVERB_DECAY_TIME
 */
const AL_REVERB_DECAY_TIME = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_REVERB (float): from 0.1 to 2.0, default 0.83.
 * @var int
 * @cvalue AL_REVERB_DECAY_HFRATIO
 */
const AL_REVERB_DECAY_HFRATIO = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_REVERB (float): from 0.0 to 3.16, default 0.05.
 * @var int
 * @cvalue AL_REVERB_REFLECTIONS_GAIN
 */
const AL_REVERB_REFLECTIONS_GAIN = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_REVERB (float): seconds; from 0.0 to 0.3, default 0.007.
 * @var int
 * @cvalue AL_REVERB_REFLECTIONS_DELAY
 */
const AL_REVERB_REFLECTIONS_DELAY = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_REVERB (float): from 0.0 to 10.0, default 1.26.
 * @var int
 * @cvalue AL_REVERB_LATE_REVERB_GAIN
 */
const AL_REVERB_LATE_REVERB_GAIN = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_REVERB (float): seconds; from 0.0 to 0.1, default 0.011.
 * @var int
 * @cvalue AL_REVERB_LATE_REVERB_DELAY
 */
const AL_REVERB_LATE_REVERB_DELAY = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_REVERB (float): from 0.892 to 1.0, default 0.994.
 * @var int
 * @cvalue AL_REVERB_AIR_ABSORPTION_GAINHF
 */
const AL_REVERB_AIR_ABSORPTION_GAINHF = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_REVERB (float): from 0.0 to 10.0, default 0.0.
 * @var int
 * @cvalue AL_REVERB_ROOM_ROLLOFF_FACTOR
 */
const AL_REVERB_ROOM_ROLLOFF_FACTOR = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_REVERB (integer): from AL_FALSE to AL_TRUE, default AL_TRUE.
 * @var int
 * @cvalue AL_REVERB_DECAY_HFLIMIT
 */
const AL_REVERB_DECAY_HFLIMIT = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): from 0.0 to 1.0, default 1.0.
 * @var int
 * @cvalue AL_EAXREVERB_DENSITY
 */
const AL_EAXREVERB_DENSITY = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): from 0.0 to 1.0, default 1.0.
 * @var int
 * @cvalue AL_EAXREVERB_DIFFUSION
 */
const AL_EAXREVERB_DIFFUSION = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): from 0.0 to 1.0, default 0.32.
 * @var int
 * @cvalue AL_EAXREVERB_GAIN
 */
const AL_EAXREVERB_GAIN = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): from 0.0 to 1.0, default 0.89.
 * @var int
 * @cvalue AL_EAXREVERB_GAINHF
 */
const AL_EAXREVERB_GAINHF = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): from 0.0 to 1.0, default 1.0.
 * @var int
 * @cvalue AL_EAXREVERB_GAINLF
 */
const AL_EAXREVERB_GAINLF = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): seconds; from 0.1 to 20.0, default 1.49.
 * @var int
 * @cvalue AL_EAXREVERB_DECAY_TIME
 */
const AL_EAXREVERB_DECAY_TIME = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): from 0.1 to 2.0, default 0.83.
 * @var int
 * @cvalue AL_EAXREVERB_DECAY_HFRATIO
 */
const AL_EAXREVERB_DECAY_HFRATIO = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): from 0.1 to 2.0, default 1.0.
 * @var int
 * @cvalue AL_EAXREVERB_DECAY_LFRATIO
 */
const AL_EAXREVERB_DECAY_LFRATIO = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): from 0.0 to 3.16, default 0.05.
 * @var int
 * @cvalue AL_EAXREVERB_REFLECTIONS_GAIN
 */
const AL_EAXREVERB_REFLECTIONS_GAIN = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): seconds; from 0.0 to 0.3, default 0.007.
 * @var int
 * @cvalue AL_EAXREVERB_REFLECTIONS_DELAY
 */
const AL_EAXREVERB_REFLECTIONS_DELAY = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (vector): three floats, a pan vector of length at most 1.
 * @var int
 * @cvalue AL_EAXREVERB_REFLECTIONS_PAN
 */
const AL_EAXREVERB_REFLECTIONS_PAN = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): from 0.0 to 10.0, default 1.26.
 * @var int
 * @cvalue AL_EAXREVERB_LATE_REVERB_GAIN
 */
const AL_EAXREVERB_LATE_REVERB_GAIN = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): seconds; from 0.0 to 0.1, default 0.011.
 * @var int
 * @cvalue AL_EAXREVERB_LATE_REVERB_DELAY
 */
const AL_EAXREVERB_LATE_REVERB_DELAY = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (vector): three floats, a pan vector of length at most 1.
 * @var int
 * @cvalue AL_EAXREVERB_LATE_REVERB_PAN
 */
const AL_EAXREVERB_LATE_REVERB_PAN = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): seconds; from 0.075 to 0.25, default 0.25.
 * @var int
 * @cvalue AL_EAXREVERB_ECHO_TIME
 */
const AL_EAXREVERB_ECHO_TIME = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): from 0.0 to 1.0, default 0.0.
 * @var int
 * @cvalue AL_EAXREVERB_ECHO_DEPTH
 */
const AL_EAXREVERB_ECHO_DEPTH = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): seconds; from 0.04 to 4.0, default 0.25.
 * @var int
 * @cvalue AL_EAXREVERB_MODULATION_TIME
 */
const AL_EAXREVERB_MODULATION_TIME = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): from 0.0 to 1.0, default 0.0.
 * @var int
 * @cvalue AL_EAXREVERB_MODULATION_DEPTH
 */
const AL_EAXREVERB_MODULATION_DEPTH = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): from 0.892 to 1.0, default 0.994.
 * @var int
 * @cvalue AL_EAXREVERB_AIR_ABSORPTION_GAINHF
 */
const AL_EAXREVERB_AIR_ABSORPTION_GAINHF = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): from 1000.0 to 20000.0, default 5000.0.
 * @var int
 * @cvalue AL_EAXREVERB_HFREFERENCE
 */
const AL_EAXREVERB_HFREFERENCE = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): from 20.0 to 1000.0, default 250.0.
 * @var int
 * @cvalue AL_EAXREVERB_LFREFERENCE
 */
const AL_EAXREVERB_LFREFERENCE = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (float): from 0.0 to 10.0, default 0.0.
 * @var int
 * @cvalue AL_EAXREVERB_ROOM_ROLLOFF_FACTOR
 */
const AL_EAXREVERB_ROOM_ROLLOFF_FACTOR = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EAXREVERB (integer): from AL_FALSE to AL_TRUE, default AL_TRUE.
 * @var int
 * @cvalue AL_EAXREVERB_DECAY_HFLIMIT
 */
const AL_EAXREVERB_DECAY_HFLIMIT = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_CHORUS (integer): from 0 to 1, default 1.
 * @var int
 * @cvalue AL_CHORUS_WAVEFORM
 */
const AL_CHORUS_WAVEFORM = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_CHORUS (integer): from -180 to 180, default 90.
 * @var int
 * @cvalue AL_CHORUS_PHASE
 */
const AL_CHORUS_PHASE = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_CHORUS (float): Hz; from 0.0 to 10.0, default 1.1.
 * @var int
 * @cvalue AL_CHORUS_RATE
 */
const AL_CHORUS_RATE = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_CHORUS (float): from 0.0 to 1.0, default 0.1.
 * @var int
 * @cvalue AL_CHORUS_DEPTH
 */
const AL_CHORUS_DEPTH = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_CHORUS (float): from -1.0 to 1.0, default 0.25.
 * @var int
 * @cvalue AL_CHORUS_FEEDBACK
 */
const AL_CHORUS_FEEDBACK = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_CHORUS (float): seconds; from 0.0 to 0.016, default 0.016.
 * @var int
 * @cvalue AL_CHORUS_DELAY
 */
const AL_CHORUS_DELAY = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_DISTORTION (float): from 0.0 to 1.0, default 0.2.
 * @var int
 * @cvalue AL_DISTORTION_EDGE
 */
const AL_DISTORTION_EDGE = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_DISTORTION (float): from 0.01 to 1.0, default 0.05.
 * @var int
 * @cvalue AL_DISTORTION_GAIN
 */
const AL_DISTORTION_GAIN = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_DISTORTION (float): Hz; from 80.0 to 24000.0, default 8000.0.
 * @var int
 * @cvalue AL_DISTORTION_LOWPASS_CUTOFF
 */
const AL_DISTORTION_LOWPASS_CUTOFF = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_DISTORTION (float): Hz; from 80.0 to 24000.0, default 3600.0.
 * @var int
 * @cvalue AL_DISTORTION_EQCENTER
 */
const AL_DISTORTION_EQCENTER = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_DISTORTION (float): Hz; from 80.0 to 24000.0, default 3600.0.
 * @var int
 * @cvalue AL_DISTORTION_EQBANDWIDTH
 */
const AL_DISTORTION_EQBANDWIDTH = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_ECHO (float): seconds; from 0.0 to 0.207, default 0.1.
 * @var int
 * @cvalue AL_ECHO_DELAY
 */
const AL_ECHO_DELAY = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_ECHO (float): seconds; from 0.0 to 0.404, default 0.1.
 * @var int
 * @cvalue AL_ECHO_LRDELAY
 */
const AL_ECHO_LRDELAY = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_ECHO (float): from 0.0 to 0.99, default 0.5.
 * @var int
 * @cvalue AL_ECHO_DAMPING
 */
const AL_ECHO_DAMPING = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_ECHO (float): from 0.0 to 1.0, default 0.5.
 * @var int
 * @cvalue AL_ECHO_FEEDBACK
 */
const AL_ECHO_FEEDBACK = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_ECHO (float): from -1.0 to 1.0, default -1.0.
 * @var int
 * @cvalue AL_ECHO_SPREAD
 */
const AL_ECHO_SPREAD = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_FLANGER (integer): from 0 to 1, default 1.
 * @var int
 * @cvalue AL_FLANGER_WAVEFORM
 */
const AL_FLANGER_WAVEFORM = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_FLANGER (integer): from -180 to 180, default 0.
 * @var int
 * @cvalue AL_FLANGER_PHASE
 */
const AL_FLANGER_PHASE = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_FLANGER (float): Hz; from 0.0 to 10.0, default 0.27.
 * @var int
 * @cvalue AL_FLANGER_RATE
 */
const AL_FLANGER_RATE = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_FLANGER (float): from 0.0 to 1.0, default 1.0.
 * @var int
 * @cvalue AL_FLANGER_DEPTH
 */
const AL_FLANGER_DEPTH = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_FLANGER (float): from -1.0 to 1.0, default -0.5.
 * @var int
 * @cvalue AL_FLANGER_FEEDBACK
 */
const AL_FLANGER_FEEDBACK = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_FLANGER (float): seconds; from 0.0 to 0.004, default 0.002.
 * @var int
 * @cvalue AL_FLANGER_DELAY
 */
const AL_FLANGER_DELAY = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_FREQUENCY_SHIFTER (float): Hz; from 0.0 to 24000.0, default 0.0.
 * @var int
 * @cvalue AL_FREQUENCY_SHIFTER_FREQUENCY
 */
const AL_FREQUENCY_SHIFTER_FREQUENCY = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_FREQUENCY_SHIFTER (integer): from 0 to 2, default 0.
 * @var int
 * @cvalue AL_FREQUENCY_SHIFTER_LEFT_DIRECTION
 */
const AL_FREQUENCY_SHIFTER_LEFT_DIRECTION = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_FREQUENCY_SHIFTER (integer): from 0 to 2, default 0.
 * @var int
 * @cvalue AL_FREQUENCY_SHIFTER_RIGHT_DIRECTION
 */
const AL_FREQUENCY_SHIFTER_RIGHT_DIRECTION = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_PITCH_SHIFTER (integer): semitones (coarse) or cents (fine); from -12 to 12, default 12.
 * @var int
 * @cvalue AL_PITCH_SHIFTER_COARSE_TUNE
 */
const AL_PITCH_SHIFTER_COARSE_TUNE = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_PITCH_SHIFTER (integer): semitones (coarse) or cents (fine); from -50 to 50, default 0.
 * @var int
 * @cvalue AL_PITCH_SHIFTER_FINE_TUNE
 */
const AL_PITCH_SHIFTER_FINE_TUNE = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_RING_MODULATOR (float): Hz; from 0.0 to 8000.0, default 440.0.
 * @var int
 * @cvalue AL_RING_MODULATOR_FREQUENCY
 */
const AL_RING_MODULATOR_FREQUENCY = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_RING_MODULATOR (float): Hz; from 0.0 to 24000.0, default 800.0.
 * @var int
 * @cvalue AL_RING_MODULATOR_HIGHPASS_CUTOFF
 */
const AL_RING_MODULATOR_HIGHPASS_CUTOFF = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_RING_MODULATOR (integer): from 0 to 2, default 0.
 * @var int
 * @cvalue AL_RING_MODULATOR_WAVEFORM
 */
const AL_RING_MODULATOR_WAVEFORM = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_AUTOWAH (float): seconds; from 0.0001 to 1.0, default 0.06.
 * @var int
 * @cvalue AL_AUTOWAH_ATTACK_TIME
 */
const AL_AUTOWAH_ATTACK_TIME = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_AUTOWAH (float): seconds; from 0.0001 to 1.0, default 0.06.
 * @var int
 * @cvalue AL_AUTOWAH_RELEASE_TIME
 */
const AL_AUTOWAH_RELEASE_TIME = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_AUTOWAH (float): from 2.0 to 1000.0, default 1000.0.
 * @var int
 * @cvalue AL_AUTOWAH_RESONANCE
 */
const AL_AUTOWAH_RESONANCE = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_AUTOWAH (float): from 0.00003 to 31621.0, default 11.22.
 * @var int
 * @cvalue AL_AUTOWAH_PEAK_GAIN
 */
const AL_AUTOWAH_PEAK_GAIN = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_COMPRESSOR (integer): from 0 to 1, default 1.
 * @var int
 * @cvalue AL_COMPRESSOR_ONOFF
 */
const AL_COMPRESSOR_ONOFF = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EQUALIZER (float): from 0.126 to 7.943, default 1.0.
 * @var int
 * @cvalue AL_EQUALIZER_LOW_GAIN
 */
const AL_EQUALIZER_LOW_GAIN = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EQUALIZER (float): Hz; from 50.0 to 800.0, default 200.0.
 * @var int
 * @cvalue AL_EQUALIZER_LOW_CUTOFF
 */
const AL_EQUALIZER_LOW_CUTOFF = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EQUALIZER (float): from 0.126 to 7.943, default 1.0.
 * @var int
 * @cvalue AL_EQUALIZER_MID1_GAIN
 */
const AL_EQUALIZER_MID1_GAIN = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EQUALIZER (float): Hz; from 200.0 to 3000.0, default 500.0.
 * @var int
 * @cvalue AL_EQUALIZER_MID1_CENTER
 */
const AL_EQUALIZER_MID1_CENTER = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EQUALIZER (float): from 0.01 to 1.0, default 1.0.
 * @var int
 * @cvalue AL_EQUALIZER_MID1_WIDTH
 */
const AL_EQUALIZER_MID1_WIDTH = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EQUALIZER (float): from 0.126 to 7.943, default 1.0.
 * @var int
 * @cvalue AL_EQUALIZER_MID2_GAIN
 */
const AL_EQUALIZER_MID2_GAIN = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EQUALIZER (float): Hz; from 1000.0 to 8000.0, default 3000.0.
 * @var int
 * @cvalue AL_EQUALIZER_MID2_CENTER
 */
const AL_EQUALIZER_MID2_CENTER = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EQUALIZER (float): from 0.01 to 1.0, default 1.0.
 * @var int
 * @cvalue AL_EQUALIZER_MID2_WIDTH
 */
const AL_EQUALIZER_MID2_WIDTH = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EQUALIZER (float): from 0.126 to 7.943, default 1.0.
 * @var int
 * @cvalue AL_EQUALIZER_HIGH_GAIN
 */
const AL_EQUALIZER_HIGH_GAIN = UNKNOWN;

/**
 * Effect parameter of AL_EFFECT_EQUALIZER (float): Hz; from 4000.0 to 16000.0, default 6000.0.
 * @var int
 * @cvalue AL_EQUALIZER_HIGH_CUTOFF
 */
const AL_EQUALIZER_HIGH_CUTOFF = UNKNOWN;

/**
 * Filter parameter of AL_FILTER_LOWPASS (float): from 0.0 to 1.0, default 1.0.
 * @var int
 * @cvalue AL_LOWPASS_GAIN
 */
const AL_LOWPASS_GAIN = UNKNOWN;

/**
 * Filter parameter of AL_FILTER_LOWPASS (float): from 0.0 to 1.0, default 1.0.
 * @var int
 * @cvalue AL_LOWPASS_GAINHF
 */
const AL_LOWPASS_GAINHF = UNKNOWN;

/**
 * Filter parameter of AL_FILTER_HIGHPASS (float): from 0.0 to 1.0, default 1.0.
 * @var int
 * @cvalue AL_HIGHPASS_GAIN
 */
const AL_HIGHPASS_GAIN = UNKNOWN;

/**
 * Filter parameter of AL_FILTER_HIGHPASS (float): from 0.0 to 1.0, default 1.0.
 * @var int
 * @cvalue AL_HIGHPASS_GAINLF
 */
const AL_HIGHPASS_GAINLF = UNKNOWN;

/**
 * Filter parameter of AL_FILTER_BANDPASS (float): from 0.0 to 1.0, default 1.0.
 * @var int
 * @cvalue AL_BANDPASS_GAIN
 */
const AL_BANDPASS_GAIN = UNKNOWN;

/**
 * Filter parameter of AL_FILTER_BANDPASS (float): from 0.0 to 1.0, default 1.0.
 * @var int
 * @cvalue AL_BANDPASS_GAINLF
 */
const AL_BANDPASS_GAINLF = UNKNOWN;

/**
 * Filter parameter of AL_FILTER_BANDPASS (float): from 0.0 to 1.0, default 1.0.
 * @var int
 * @cvalue AL_BANDPASS_GAINHF
 */
const AL_BANDPASS_GAINHF = UNKNOWN;

/**
 * Source property: the directions of a stereo buffer's left and right channels, two
 * floats in radians counter-clockwise from straight ahead (default [pi/6, -pi/6]).
 * @var int
 * @cvalue AL_STEREO_ANGLES
 */
const AL_STEREO_ANGLES = UNKNOWN;

/**
 * Source property: the size of the source, a float in units (0 a point).
 * @var int
 * @cvalue AL_SOURCE_RADIUS
 */
const AL_SOURCE_RADIUS = UNKNOWN;

/**
 * Source property, read only: [offset, latency], two floats in seconds at double
 * precision: the play offset and how long until it is heard.
 * @var int
 * @cvalue AL_SEC_OFFSET_LATENCY_SOFT
 */
const AL_SEC_OFFSET_LATENCY_SOFT = UNKNOWN;

/**
 * Source property, read only: [offset, latency], two ints: the sample offset in 32.32
 * fixed point and the latency in nanoseconds.
 * @var int
 * @cvalue AL_SAMPLE_OFFSET_LATENCY_SOFT
 */
const AL_SAMPLE_OFFSET_LATENCY_SOFT = UNKNOWN;

/**
 * Source property, read only: the length in bytes of what the source plays, its queue
 * whole.
 * @var int
 * @cvalue AL_BYTE_LENGTH_SOFT
 */
const AL_BYTE_LENGTH_SOFT = UNKNOWN;

/**
 * Source property, read only: the length in sample frames of what the source plays.
 * @var int
 * @cvalue AL_SAMPLE_LENGTH_SOFT
 */
const AL_SAMPLE_LENGTH_SOFT = UNKNOWN;

/**
 * Source property, read only: the length in seconds (float) of what the source plays.
 * @var int
 * @cvalue AL_SEC_LENGTH_SOFT
 */
const AL_SEC_LENGTH_SOFT = UNKNOWN;

/**
 * Device property (int): the device's clock in nanoseconds, how much it has mixed.
 * @var int
 * @cvalue ALC_DEVICE_CLOCK_SOFT
 */
const ALC_DEVICE_CLOCK_SOFT = UNKNOWN;

/**
 * Device property (int): the device's output latency in nanoseconds.
 * @var int
 * @cvalue ALC_DEVICE_LATENCY_SOFT
 */
const ALC_DEVICE_LATENCY_SOFT = UNKNOWN;

/**
 * Device property: [clock, latency], two ints in nanoseconds read together.
 * @var int
 * @cvalue ALC_DEVICE_CLOCK_LATENCY_SOFT
 */
const ALC_DEVICE_CLOCK_LATENCY_SOFT = UNKNOWN;

/**
 * Device property (int): the major version of the effects extension.
 * @var int
 * @cvalue ALC_EFX_MAJOR_VERSION
 */
const ALC_EFX_MAJOR_VERSION = UNKNOWN;

/**
 * Device property (int): the minor version of the effects extension.
 * @var int
 * @cvalue ALC_EFX_MINOR_VERSION
 */
const ALC_EFX_MINOR_VERSION = UNKNOWN;

/**
 * World property with an index (string): the name of resampler 0 to
 * AL_NUM_RESAMPLERS_SOFT - 1.
 * @var int
 * @cvalue AL_RESAMPLER_NAME_SOFT
 */
const AL_RESAMPLER_NAME_SOFT = UNKNOWN;

/**
 * World property, read only (float): the highest gain the context applies to a source.
 * @var int
 * @cvalue AL_GAIN_LIMIT_SOFT
 */
const AL_GAIN_LIMIT_SOFT = UNKNOWN;

/**
 * Buffer property: [start, end], two ints in sample frames that a looping source repeats
 * between; set while no source plays the buffer.
 * @var int
 * @cvalue AL_LOOP_POINTS_SOFT
 */
const AL_LOOP_POINTS_SOFT = UNKNOWN;

/**
 * Buffer property (int): the frames of each block of the data sondrix_buffer_data()
 * gives, 0 for the library's default (1 frame, 64 for MS ADPCM).
 * @var int
 * @cvalue AL_UNPACK_BLOCK_ALIGNMENT_SOFT
 */
const AL_UNPACK_BLOCK_ALIGNMENT_SOFT = UNKNOWN;

/**
 * Buffer property (int): the frames of each block of data read back from the buffer, 0
 * for the library's default.
 * @var int
 * @cvalue AL_PACK_BLOCK_ALIGNMENT_SOFT
 */
const AL_PACK_BLOCK_ALIGNMENT_SOFT = UNKNOWN;

/**
 * Effect type: the source's sound straight to the low-frequency channel
 * (ALC_EXT_DEDICATED).
 * @var int
 * @cvalue AL_EFFECT_DEDICATED_LOW_FREQUENCY_EFFECT
 */
const AL_EFFECT_DEDICATED_LOW_FREQUENCY_EFFECT = UNKNOWN;

/**
 * Effect type: the source's sound straight to the centre channel (ALC_EXT_DEDICATED).
 * @var int
 * @cvalue AL_EFFECT_DEDICATED_DIALOGUE
 */
const AL_EFFECT_DEDICATED_DIALOGUE = UNKNOWN;

/**
 * Effect parameter of the dedicated effects (float): the gain, 0.0 and up, default 1.0.
 * @var int
 * @cvalue AL_DEDICATED_GAIN
 */
const AL_DEDICATED_GAIN = UNKNOWN;

/**
 * PCM format: 64-bit float, mono.
 * @var int
 * @cvalue AL_FORMAT_MONO_DOUBLE_EXT
 */
const AL_FORMAT_MONO_DOUBLE_EXT = UNKNOWN;

/**
 * PCM format: 64-bit float, stereo.
 * @var int
 * @cvalue AL_FORMAT_STEREO_DOUBLE_EXT
 */
const AL_FORMAT_STEREO_DOUBLE_EXT = UNKNOWN;

/**
 * PCM format: unsigned 8-bit, 4 channels.
 * @var int
 * @cvalue AL_FORMAT_QUAD8
 */
const AL_FORMAT_QUAD8 = UNKNOWN;

/**
 * PCM format: unsigned 8-bit, rear stereo.
 * @var int
 * @cvalue AL_FORMAT_REAR8
 */
const AL_FORMAT_REAR8 = UNKNOWN;

/**
 * PCM format: signed 16-bit, rear stereo.
 * @var int
 * @cvalue AL_FORMAT_REAR16
 */
const AL_FORMAT_REAR16 = UNKNOWN;

/**
 * PCM format: 32-bit float, rear stereo.
 * @var int
 * @cvalue AL_FORMAT_REAR32
 */
const AL_FORMAT_REAR32 = UNKNOWN;

/**
 * PCM format: unsigned 8-bit, 5.1 (6 channels).
 * @var int
 * @cvalue AL_FORMAT_51CHN8
 */
const AL_FORMAT_51CHN8 = UNKNOWN;

/**
 * PCM format: unsigned 8-bit, 6.1 (7 channels).
 * @var int
 * @cvalue AL_FORMAT_61CHN8
 */
const AL_FORMAT_61CHN8 = UNKNOWN;

/**
 * PCM format: unsigned 8-bit, 7.1 (8 channels).
 * @var int
 * @cvalue AL_FORMAT_71CHN8
 */
const AL_FORMAT_71CHN8 = UNKNOWN;

/**
 * PCM format: unsigned 8-bit, first-order ambisonics without height (W, X, Y).
 * @var int
 * @cvalue AL_FORMAT_BFORMAT2D_8
 */
const AL_FORMAT_BFORMAT2D_8 = UNKNOWN;

/**
 * PCM format: signed 16-bit, first-order ambisonics without height (W, X, Y).
 * @var int
 * @cvalue AL_FORMAT_BFORMAT2D_16
 */
const AL_FORMAT_BFORMAT2D_16 = UNKNOWN;

/**
 * PCM format: 32-bit float, first-order ambisonics without height (W, X, Y).
 * @var int
 * @cvalue AL_FORMAT_BFORMAT2D_FLOAT32
 */
const AL_FORMAT_BFORMAT2D_FLOAT32 = UNKNOWN;

/**
 * PCM format: unsigned 8-bit, first-order ambisonics (W, X, Y, Z).
 * @var int
 * @cvalue AL_FORMAT_BFORMAT3D_8
 */
const AL_FORMAT_BFORMAT3D_8 = UNKNOWN;

/**
 * PCM format: signed 16-bit, first-order ambisonics (W, X, Y, Z).
 * @var int
 * @cvalue AL_FORMAT_BFORMAT3D_16
 */
const AL_FORMAT_BFORMAT3D_16 = UNKNOWN;

/**
 * PCM format: 32-bit float, first-order ambisonics (W, X, Y, Z).
 * @var int
 * @cvalue AL_FORMAT_BFORMAT3D_FLOAT32
 */
const AL_FORMAT_BFORMAT3D_FLOAT32 = UNKNOWN;

/**
 * PCM format: mu-law, mono.
 * @var int
 * @cvalue AL_FORMAT_MONO_MULAW
 */
const AL_FORMAT_MONO_MULAW = UNKNOWN;

/**
 * PCM format: mu-law, stereo.
 * @var int
 * @cvalue AL_FORMAT_STEREO_MULAW
 */
const AL_FORMAT_STEREO_MULAW = UNKNOWN;

/**
 * PCM format: mu-law, 4 channels.
 * @var int
 * @cvalue AL_FORMAT_QUAD_MULAW
 */
const AL_FORMAT_QUAD_MULAW = UNKNOWN;

/**
 * PCM format: mu-law, rear stereo.
 * @var int
 * @cvalue AL_FORMAT_REAR_MULAW
 */
const AL_FORMAT_REAR_MULAW = UNKNOWN;

/**
 * PCM format: mu-law, 5.1.
 * @var int
 * @cvalue AL_FORMAT_51CHN_MULAW
 */
const AL_FORMAT_51CHN_MULAW = UNKNOWN;

/**
 * PCM format: mu-law, 6.1.
 * @var int
 * @cvalue AL_FORMAT_61CHN_MULAW
 */
const AL_FORMAT_61CHN_MULAW = UNKNOWN;

/**
 * PCM format: mu-law, 7.1.
 * @var int
 * @cvalue AL_FORMAT_71CHN_MULAW
 */
const AL_FORMAT_71CHN_MULAW = UNKNOWN;

/**
 * PCM format: mu-law, ambisonics without height.
 * @var int
 * @cvalue AL_FORMAT_BFORMAT2D_MULAW
 */
const AL_FORMAT_BFORMAT2D_MULAW = UNKNOWN;

/**
 * PCM format: mu-law, ambisonics.
 * @var int
 * @cvalue AL_FORMAT_BFORMAT3D_MULAW
 */
const AL_FORMAT_BFORMAT3D_MULAW = UNKNOWN;

/**
 * PCM format: A-law, mono.
 * @var int
 * @cvalue AL_FORMAT_MONO_ALAW_EXT
 */
const AL_FORMAT_MONO_ALAW_EXT = UNKNOWN;

/**
 * PCM format: A-law, stereo.
 * @var int
 * @cvalue AL_FORMAT_STEREO_ALAW_EXT
 */
const AL_FORMAT_STEREO_ALAW_EXT = UNKNOWN;

/**
 * PCM format: Microsoft ADPCM, mono, in blocks of AL_UNPACK_BLOCK_ALIGNMENT_SOFT
 * frames.
 * @var int
 * @cvalue AL_FORMAT_MONO_MSADPCM_SOFT
 */
const AL_FORMAT_MONO_MSADPCM_SOFT = UNKNOWN;

/**
 * PCM format: Microsoft ADPCM, stereo, in blocks of AL_UNPACK_BLOCK_ALIGNMENT_SOFT
 * frames.
 * @var int
 * @cvalue AL_FORMAT_STEREO_MSADPCM_SOFT
 */
const AL_FORMAT_STEREO_MSADPCM_SOFT = UNKNOWN;

/**
 * Opens an output device: the default one when no name is given.
 * Warns "Unable to open audio device." and returns false when the library opens none.
 * @return resource|false a "Sondrix(Device)" handle
 */
function sondrix_device_open(string $name = UNKNOWN) {}

/**
 * Ends a device handle and closes the device. Its contexts are left alone.
 * @param resource $device
 */
function sondrix_device_close($device): bool {}

/**
 * Creates a rendering context on a device. Attributes are ALC codes => values:
 * ALC_HRTF_SOFT (true, false, ALC_DONT_CARE_SOFT), ALC_HRTF_ID_SOFT, ALC_MONO_SOURCES,
 * ALC_STEREO_SOURCES, ALC_MAX_AUXILIARY_SENDS, ALC_OUTPUT_LIMITER_SOFT, and on a device
 * that is not a loopback device ALC_FREQUENCY (Hz), ALC_REFRESH (Hz), ALC_SYNC.
 * Values take the int conversion of the setters. On a loopback device the module passes
 * the render format itself. Warns "Invalid attribute." for a key that is not an int, or
 * a render format key on a loopback device; "Unable to create context." when the
 * library refuses.
 * @param resource $device
 * @param array $attributes ALC code => int or bool value
 * @return resource|false a "Sondrix(Context)" handle
 */
function sondrix_context_create($device, array $attributes = []) {}

/**
 * Makes a context the current one, for the whole process.
 * @param resource $context
 */
function sondrix_context_current($context): bool {}

/**
 * Resumes processing of a context.
 * @param resource $context
 */
function sondrix_context_process($context): bool {}

/**
 * Suspends processing of a context.
 * @param resource $context
 */
function sondrix_context_suspend($context): bool {}

/**
 * Ends a context handle and destroys the context.
 * @param resource $context
 */
function sondrix_context_destroy($context): bool {}

/**
 * Generates a buffer in the current context.
 * @return resource a "Sondrix(Buffer)" handle
 */
function sondrix_buffer_create() {}

/**
 * Reads AL_FREQUENCY, AL_BITS, AL_CHANNELS, AL_SIZE, AL_UNPACK_BLOCK_ALIGNMENT_SOFT or
 * AL_PACK_BLOCK_ALIGNMENT_SOFT (int), or AL_LOOP_POINTS_SOFT (two ints) of a buffer;
 * false for any other code.
 * @param resource $buffer
 * @return int|list<int>|false
 */
function sondrix_buffer_get($buffer, int $property): int|array|false {}

/**
 * Sets AL_UNPACK_BLOCK_ALIGNMENT_SOFT or AL_PACK_BLOCK_ALIGNMENT_SOFT (int; before
 * sondrix_buffer_data()), or AL_LOOP_POINTS_SOFT (two ints). Values are passed on: one
 * the library refuses shows in sondrix_error(). Warns "Invalid property." for any
 * other code, as the source setter does for the shape of its value.
 * @param resource $buffer
 * @param int|array $value
 */
function sondrix_buffer_set($buffer, int $property, mixed $value): bool {}

/**
 * Loads samples: any AL_FORMAT_* code (8-, 16-bit, float and double PCM from mono to
 * 7.1, B-Format, mu-law, A-law, MS ADPCM); a non-empty string of whole sample frames
 * (of whole blocks, where the buffer's AL_UNPACK_BLOCK_ALIGNMENT_SOFT is above 1 or
 * the format is MS ADPCM); 8000 to 48000 Hz. Warns "Invalid format.", "Invalid
 * frequency." or "Invalid data length." (empty, over 2 GiB, or not whole frames or
 * blocks) and returns false otherwise.
 * @param resource $buffer
 */
function sondrix_buffer_data($buffer, int $format, string $data, int $frequency): bool {}

/**
 * Loads a whole sound file into a buffer at the file's own rate, decoded straight into
 * the memory the library copies from. Warns as sondrix_decoder_open() does, "Invalid
 * data length." above 2 GiB of samples, and "Unable to load file." when the library
 * does not take them (a source holds the buffer, or the rate is beyond the library's);
 * the buffer then keeps what it held.
 * @param resource $buffer
 * @param string|resource $file a path, as fopen() takes it, or an open stream
 * @param bool $float 32-bit float samples instead of 16-bit
 * @param array $options as for sondrix_decoder_open()
 */
function sondrix_buffer_load($buffer, $file, bool $float = false, array $options = []): bool {}

/**
 * Ends a buffer handle and deletes the buffer.
 * @param resource $buffer
 */
function sondrix_buffer_destroy($buffer): bool {}

/**
 * Generates a source in the current context.
 * @return resource a "Sondrix(Source)" handle
 */
function sondrix_source_create() {}

/**
 * Reads a source property: an int, a float, an array of three floats (two for
 * AL_STEREO_ANGLES), or a pair: AL_SEC_OFFSET_LATENCY_SOFT two floats,
 * AL_SAMPLE_OFFSET_LATENCY_SOFT two ints. Warns "Invalid property." and returns false
 * for AL_LOOPING, AL_BUFFER and unknown codes, and "Not supported by the audio
 * library." for the pairs without AL_SOFT_source_latency.
 * @param resource $source
 * @return int|float|array<int,float>|array<int,int>|false
 */
function sondrix_source_get($source, int $property): int|float|array|false {}

/**
 * Writes a source property. AL_BUFFER takes a buffer handle, or null to detach what the
 * source holds (the library refuses both on a playing or paused source, and the source
 * keeps what it held); the vector properties an array with the keys 0, 1 and 2.
 * AL_SOURCE_TYPE, AL_BUFFERS_QUEUED and AL_BUFFERS_PROCESSED only read.
 * @param resource $source
 * @param resource|int|float|bool|string|array $value
 */
function sondrix_source_set($source, int $property, mixed $value): bool {}

/** @param resource $source */
function sondrix_source_play($source): bool {}

/** @param resource $source */
function sondrix_source_pause($source): bool {}

/** @param resource $source */
function sondrix_source_stop($source): bool {}

/** @param resource $source */
function sondrix_source_rewind($source): bool {}

/**
 * Ends a source handle and deletes the source.
 * @param resource $source
 */
function sondrix_source_destroy($source): bool {}

/**
 * Reads AL_POSITION, AL_VELOCITY, AL_ORIENTATION (six floats) or AL_GAIN of the
 * current context's listener.
 * @return float|array<int,float>|false
 */
function sondrix_listener_get(int $property): float|array|false {}

/**
 * Writes AL_POSITION, AL_VELOCITY, AL_ORIENTATION (at and up, six floats) or
 * AL_GAIN of the current context's listener.
 * @param int|float|string|array $value
 */
function sondrix_listener_set(int $property, mixed $value): bool {}

/**
 * Opens a loopback device: it plays nothing, and mixes only when sondrix_device_render()
 * asks, as fast as the machine allows. Every device function takes it.
 * Warns "Not supported by the audio library." without ALC_SOFT_loopback, "Unable to
 * open audio device." when the library opens none, and "Unsupported render format."
 * (the device is closed again) for a format that the library does not render.
 * @param int $frequency sample rate in Hz, 8000 and up (HRTF: 44100 or 48000)
 * @param int $channels ALC_MONO_SOFT, ALC_STEREO_SOFT, ALC_QUAD_SOFT, ALC_5POINT1_SOFT, ALC_6POINT1_SOFT or ALC_7POINT1_SOFT
 * @param int $type ALC_BYTE_SOFT, ALC_UNSIGNED_BYTE_SOFT, ALC_SHORT_SOFT, ALC_UNSIGNED_SHORT_SOFT, ALC_INT_SOFT, ALC_UNSIGNED_INT_SOFT or ALC_FLOAT_SOFT
 * @return resource|false a "Sondrix(Device)" handle
 */
function sondrix_device_open_loopback(int $frequency = 44100, int $channels = ALC_STEREO_SOFT, int $type = ALC_SHORT_SOFT) {}

/**
 * Renders the next $frames sample frames of a loopback device's mix: a binary string of
 * exactly frames x channels x bytes per sample, interleaved, in the device's format.
 * Needs no current context; a device that never had a context renders silence.
 * Warns "Not a loopback device." and "Invalid frame count." (below 1, or a result
 * longer than 2,147,483,647 bytes).
 * @param resource $device
 * @param int $frames sample frames, 1 and up
 */
function sondrix_device_render($device, int $frames): string|false {}

/**
 * Reads a device property. Ints: ALC_FREQUENCY (Hz), ALC_REFRESH (Hz), ALC_SYNC,
 * ALC_MONO_SOURCES, ALC_STEREO_SOURCES, ALC_MAJOR_VERSION, ALC_MINOR_VERSION,
 * ALC_CONNECTED, ALC_HRTF_SOFT, ALC_HRTF_STATUS_SOFT, ALC_NUM_HRTF_SPECIFIERS_SOFT,
 * ALC_MAX_AUXILIARY_SENDS, ALC_OUTPUT_LIMITER_SOFT, and on a loopback device
 * ALC_FORMAT_CHANNELS_SOFT and ALC_FORMAT_TYPE_SOFT, ALC_EFX_MAJOR_VERSION,
 * ALC_EFX_MINOR_VERSION, ALC_DEVICE_CLOCK_SOFT and ALC_DEVICE_LATENCY_SOFT (nanoseconds;
 * ALC_DEVICE_CLOCK_LATENCY_SOFT gives both as two ints); 0 where the library does not
 * answer. Strings: ALC_DEVICE_SPECIFIER, ALC_ALL_DEVICES_SPECIFIER, ALC_EXTENSIONS,
 * ALC_HRTF_SPECIFIER_SOFT. The device's library version is ALC_MAJOR_VERSION and
 * ALC_MINOR_VERSION; the build's is sondrix_context_get(AL_VERSION).
 * With null, the library itself answers ALC_MAJOR_VERSION, ALC_MINOR_VERSION and
 * ALC_EXTENSIONS before any device is open. A "Sondrix(Capture)" handle answers
 * ALC_CAPTURE_DEVICE_SPECIFIER, ALC_CAPTURE_SAMPLES, ALC_CONNECTED, ALC_MAJOR_VERSION,
 * ALC_MINOR_VERSION and ALC_EXTENSIONS. Warns "Invalid property." for any other code,
 * and "Not supported by the audio library." for the clock without ALC_SOFT_device_clock.
 * @param resource|null $device
 * @return int|string|list<int>|false
 */
function sondrix_device_get($device, int $property): int|string|array|false {}

/**
 * The device names that the library lists, in its order: ALC_ALL_DEVICES_SPECIFIER
 * (every output), ALC_DEVICE_SPECIFIER, ALC_CAPTURE_DEVICE_SPECIFIER, or one of the
 * defaults ALC_DEFAULT_ALL_DEVICES_SPECIFIER, ALC_DEFAULT_DEVICE_SPECIFIER,
 * ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER as a list of one (empty when there is none).
 * Warns "Invalid property." for any other code.
 * @return list<string>|false
 */
function sondrix_device_list(int $which = ALC_ALL_DEVICES_SPECIFIER): array|false {}

/**
 * The names of the HRTFs that the device offers, indexed as ALC_HRTF_ID_SOFT counts.
 * Warns "Not supported by the audio library." without ALC_SOFT_HRTF.
 * @param resource $device
 * @return list<string>|false
 */
function sondrix_device_hrtfs($device): array|false {}

/**
 * Applies new attributes to an open device and its contexts, as for
 * sondrix_context_create() (HRTF on or off between two renders, say).
 * Warns "Not supported by the audio library." without ALC_SOFT_HRTF, "Invalid
 * attribute." as sondrix_context_create() does, and "Unable to reset device." when the
 * library refuses.
 * @param resource $device
 * @param array $attributes ALC code => int or bool value
 */
function sondrix_device_reset($device, array $attributes = []): bool {}

/**
 * Moves an output device to an output of the library's, by name or its default for
 * null: the same one once its sound server is back, or another, with new attributes as
 * for sondrix_context_create(). Its contexts, sources, buffers and effects stay, and a
 * source played again is heard there (ALC_SOFT_reopen_device). Warns "Not supported by
 * the audio library." without the extension, "Invalid attribute." as
 * sondrix_context_create() does, and "Unable to open audio device." when the library
 * refuses (no such output, a loopback device); the device then stays as it was.
 * @param resource $device
 * @param array $attributes ALC code => int or bool value
 */
function sondrix_device_reopen($device, ?string $name = null, array $attributes = []): bool {}

/**
 * The device's pending error (an output or a "Sondrix(Capture)" device), or the one
 * without a device for null, cleared by reading: ALC_NO_ERROR, ALC_INVALID_DEVICE,
 * ALC_INVALID_CONTEXT, ALC_INVALID_ENUM, ALC_INVALID_VALUE or ALC_OUT_OF_MEMORY.
 * @param resource|null $device
 */
function sondrix_device_error($device = null): int {}

/**
 * Whether the library has an extension: names starting "AL_" in the current context
 * (false without one), the others for the device (output or capture), or for the
 * library itself with null.
 * @param resource|null $device
 */
function sondrix_extension_present($device, string $name): bool {}

/**
 * The value of one of the library's names ("AL_EFFECT_REVERB", "ALC_FREQUENCY"), 0
 * where it knows none.
 */
function sondrix_enum_value(string $name): int {}

/**
 * The library's text for an error code. AL and ALC codes share values, so the second
 * argument decides: with a device or capture handle, that device's ALC text; without,
 * the AL text where a context is current, else the library's ALC text. "" for a code
 * it has no text for.
 * @param resource|null $device
 */
function sondrix_error_string(int $code, $device = null): string {}

/**
 * Reads the current context's world: AL_DISTANCE_MODEL (int), AL_DOPPLER_FACTOR,
 * AL_SPEED_OF_SOUND (float, units per second), AL_SOURCE_DISTANCE_MODEL (bool),
 * AL_NUM_RESAMPLERS_SOFT, AL_DEFAULT_RESAMPLER_SOFT (int), AL_GAIN_LIMIT_SOFT (float),
 * AL_VENDOR, AL_VERSION, AL_RENDERER, AL_EXTENSIONS (string), and with an index
 * AL_RESAMPLER_NAME_SOFT (string, "" for an index out of range). Without a current
 * context: 0, 0.0, false or "". Warns "Invalid property." and returns false for any
 * other code, an index with a code that takes none or none with one that does, and
 * "Not supported by the audio library." without AL_SOFT_source_resampler.
 */
function sondrix_context_get(int $property, ?int $index = null): int|float|string|bool {}

/**
 * Writes the current context's world: AL_DISTANCE_MODEL (AL_NONE, AL_INVERSE_DISTANCE,
 * AL_INVERSE_DISTANCE_CLAMPED, AL_LINEAR_DISTANCE, AL_LINEAR_DISTANCE_CLAMPED,
 * AL_EXPONENT_DISTANCE, AL_EXPONENT_DISTANCE_CLAMPED; passed on as given, a model the
 * library does not know shows in sondrix_error()), AL_DOPPLER_FACTOR (0 and up),
 * AL_SPEED_OF_SOUND (above 0, units per second), AL_SOURCE_DISTANCE_MODEL (truth value).
 * Warns "Invalid property." for the read-only and unknown codes.
 * @param int|float|bool $value
 */
function sondrix_context_set(int $property, mixed $value): bool {}

/**
 * The current context's pending error, cleared by reading: AL_NO_ERROR,
 * AL_INVALID_NAME, AL_INVALID_ENUM, AL_INVALID_VALUE, AL_INVALID_OPERATION or
 * AL_OUT_OF_MEMORY. How a script learns that the library refused a value that a
 * setter passed on (a negative gain, say).
 */
function sondrix_error(): int {}

/**
 * Holds the current context's changes back (true) until it is called with false, when
 * they reach the mixer at once: a frame's updates of many sources heard together.
 * Warns "Not supported by the audio library." without AL_SOFT_deferred_updates.
 */
function sondrix_context_defer(bool $defer = true): bool {}

/**
 * Appends buffers, in order, to the source's queue, in one library call: streaming.
 * Every argument after the source must be a live "Sondrix(Buffer)" handle (the engine's
 * TypeError otherwise, and nothing is queued). The source holds each one until it is
 * unqueued, the source is released, or the request ends. Warns "Buffer belongs to
 * another device." and "Unable to queue buffers." when the library refuses (a buffer
 * of another format or rate than the queue's, or a source playing a buffer attached
 * with AL_BUFFER); nothing changes then.
 * @param resource $source
 * @param resource $buffer
 * @param resource $buffers more buffers, queued after $buffer
 */
function sondrix_source_queue($source, $buffer, ...$buffers): bool {}

/**
 * Takes up to $count processed buffers (all that are processed for null) off the front
 * of the queue and returns their handles, oldest first: the same resources that were
 * queued. A handle released with sondrix_buffer_destroy() while queued is left out, and
 * its buffer deleted. Nothing processed: an empty array. Warns "Invalid count." for a
 * negative count.
 * @param resource $source
 * @return list<resource>|false
 */
function sondrix_source_unqueue($source, ?int $count = null): array|false {}

/**
 * Opens an input device for recording: the library's default when $name is null.
 * $frames is the size of the library's ring, which holds what was recorded until it is
 * read. Warns, in this order: "Invalid format." (a format of sondrix_buffer_data()),
 * "Invalid frequency." (8000 to 192000 Hz), "Invalid frame count." (at least 1, at most
 * 2,147,483,647 bytes), "Unable to open capture device.".
 * @param int $frequency Hz
 * @param int $format AL_FORMAT_MONO8, AL_FORMAT_MONO16, AL_FORMAT_STEREO8, AL_FORMAT_STEREO16, AL_FORMAT_MONO_FLOAT32, AL_FORMAT_STEREO_FLOAT32, ...
 * @param int $frames sample frames the ring holds
 * @return resource|false a "Sondrix(Capture)" handle
 */
function sondrix_capture_open(?string $name = null, int $frequency = 44100, int $format = AL_FORMAT_MONO16, int $frames = 44100) {}

/**
 * Starts recording into the ring.
 * @param resource $capture
 */
function sondrix_capture_start($capture): bool {}

/**
 * Stops recording; what is in the ring can still be read.
 * @param resource $capture
 */
function sondrix_capture_stop($capture): bool {}

/**
 * Frames recorded and ready to read (ALC_CAPTURE_SAMPLES).
 * @param resource $capture
 */
function sondrix_capture_available($capture): int {}

/**
 * Reads up to $frames frames (every one ready for null) off the ring, oldest first, as a
 * binary string in the device's format, written by the library straight into it: never
 * more than are ready, "" when none are. Warns "Invalid frame count." for a negative count.
 * @param resource $capture
 */
function sondrix_capture_read($capture, ?int $frames = null): string|false {}

/**
 * Ends a capture handle and closes the input device.
 * @param resource $capture
 */
function sondrix_capture_close($capture): bool {}

/**
 * Turns kinds of the library's events on or off for the current context
 * (AL_SOFT_events): AL_EVENT_TYPE_SOURCE_STATE_CHANGED_SOFT,
 * AL_EVENT_TYPE_BUFFER_COMPLETED_SOFT, AL_EVENT_TYPE_DISCONNECTED_SOFT. The library
 * reports them on a thread of its own; the module keeps the last 256 until
 * sondrix_events_read() takes them. Warns "Invalid event type.", "No current context."
 * and "Not supported by the audio library." (OpenAL Soft before 1.21).
 * @param int[] $types
 */
function sondrix_events(array $types, bool $enable = true): bool {}

/**
 * Takes what arrived for a context (the current one for null), oldest first: each
 * ['type' => AL_EVENT_TYPE_…, 'source' => the Sondrix(Source) handle, or null for a
 * disconnect or a source already released, 'value' => the new state or the buffers
 * completed, 'message' => the library's text]. Where more arrived than were kept, the
 * list starts with ['type' => 0, 'dropped' => how many went, the oldest first].
 * @param resource|null $context
 * @return list<array{type: int, source?: resource|null, value?: int, message?: string, dropped?: int}>
 */
function sondrix_events_read($context = null): array {}

/**
 * Turns kinds of the library's system events on or off for the process
 * (ALC_SOFT_system_events): ALC_EVENT_TYPE_DEFAULT_DEVICE_CHANGED_SOFT,
 * ALC_EVENT_TYPE_DEVICE_ADDED_SOFT, ALC_EVENT_TYPE_DEVICE_REMOVED_SOFT. Warns "Invalid
 * event type." and "Not supported by the audio library." (OpenAL Soft before 1.23, or a
 * kind its backend cannot report).
 * @param int[] $types
 */
function sondrix_device_events(array $types, bool $enable = true): bool {}

/**
 * Takes the system events that arrived, oldest first: each ['type' => ALC_EVENT_TYPE_…,
 * 'device' => ALC_PLAYBACK_DEVICE_SOFT or ALC_CAPTURE_DEVICE_SOFT, 'message' => the
 * library's text], after ['type' => 0, 'dropped' => N] where more arrived than were kept.
 * @return list<array{type: int, device?: int, message?: string, dropped?: int}>
 */
function sondrix_device_events_read(): array {}

/**
 * Creates an effect in the current context's device: AL_EFFECT_REVERB, AL_EFFECT_EAXREVERB,
 * AL_EFFECT_CHORUS, AL_EFFECT_DISTORTION, AL_EFFECT_ECHO, AL_EFFECT_FLANGER,
 * AL_EFFECT_FREQUENCY_SHIFTER, AL_EFFECT_PITCH_SHIFTER, AL_EFFECT_RING_MODULATOR,
 * AL_EFFECT_AUTOWAH, AL_EFFECT_COMPRESSOR, AL_EFFECT_EQUALIZER or AL_EFFECT_NULL. Warns
 * "Unsupported effect type." for a type the library does not render, "Not supported by
 * the audio library." without ALC_EXT_EFX.
 * @return resource|false a "Sondrix(Effect)" handle
 */
function sondrix_effect_create(int $type = AL_EFFECT_REVERB) {}

/**
 * Sets AL_EFFECT_TYPE, or a parameter of the effect's type (the AL_REVERB_*,
 * AL_EAXREVERB_*, AL_CHORUS_*, ... constants, whose docblocks give range and unit); the
 * two pan vectors of the EAX reverb take arrays of three floats. Warns "Invalid
 * property." for a code that is not a parameter of the effect's type, "Unsupported
 * effect type.". Values out of range reach the library, which refuses them
 * (sondrix_error()).
 * @param resource $effect
 * @param int|float|array $value
 */
function sondrix_effect_set($effect, int $property, mixed $value): bool {}

/**
 * Reads AL_EFFECT_TYPE or a parameter of the effect's type.
 * @param resource $effect
 * @return int|float|array<int,float>|false
 */
function sondrix_effect_get($effect, int $property): int|float|array|false {}

/**
 * Loads a reverb preset of the library by its lower-case name without the prefix
 * ("concerthall", "castle_smallroom"; sondrix_effect_presets() lists them), as an EAX
 * reverb, or a standard reverb where the library has no EAX reverb. Warns "Unknown preset.".
 * @param resource $effect
 */
function sondrix_effect_preset($effect, string $name): bool {}

/**
 * The names of the reverb presets, for sondrix_effect_preset().
 * @return list<string>
 */
function sondrix_effect_presets(): array {}

/**
 * Ends an effect handle and deletes the effect; slots keep the copy they took.
 * @param resource $effect
 */
function sondrix_effect_destroy($effect): bool {}

/**
 * Creates a filter in the current context's device: AL_FILTER_LOWPASS, AL_FILTER_HIGHPASS
 * or AL_FILTER_BANDPASS. Warns "Unsupported filter type." otherwise.
 * @return resource|false a "Sondrix(Filter)" handle
 */
function sondrix_filter_create(int $type = AL_FILTER_LOWPASS) {}

/**
 * Sets AL_FILTER_TYPE or a parameter of the filter's type: AL_LOWPASS_GAIN,
 * AL_LOWPASS_GAINHF, AL_HIGHPASS_GAIN, AL_HIGHPASS_GAINLF, AL_BANDPASS_GAIN,
 * AL_BANDPASS_GAINLF, AL_BANDPASS_GAINHF (0.0 to 1.0). Warns "Invalid property.".
 * @param resource $filter
 * @param int|float $value
 */
function sondrix_filter_set($filter, int $property, mixed $value): bool {}

/**
 * Reads AL_FILTER_TYPE or a parameter of the filter's type.
 * @param resource $filter
 */
function sondrix_filter_get($filter, int $property): int|float|false {}

/**
 * Ends a filter handle and deletes the filter; sources keep the copy they took.
 * @param resource $filter
 */
function sondrix_filter_destroy($filter): bool {}

/**
 * Creates an effect slot in the current context: an effect renders there for the
 * sources that send to it (AL_AUXILIARY_SEND_FILTER).
 * @return resource|false a "Sondrix(EffectSlot)" handle
 */
function sondrix_slot_create() {}

/**
 * Sets AL_EFFECTSLOT_EFFECT (an effect handle, whose settings the slot copies now, or
 * null to empty it), AL_EFFECTSLOT_GAIN (float) or AL_EFFECTSLOT_AUXILIARY_SEND_AUTO.
 * Warns "Invalid property.".
 * @param resource $slot
 * @param resource|int|float|null $value
 */
function sondrix_slot_set($slot, int $property, mixed $value): bool {}

/**
 * Reads AL_EFFECTSLOT_GAIN or AL_EFFECTSLOT_AUXILIARY_SEND_AUTO. Warns "Invalid
 * property." for AL_EFFECTSLOT_EFFECT, which only sets.
 * @param resource $slot
 */
function sondrix_slot_get($slot, int $property): int|float|false {}

/**
 * Ends an effect slot handle. The slot stays in the library while a source sends to it.
 * @param resource $slot
 */
function sondrix_slot_destroy($slot): bool {}

/**
 * Opens a sound file for reading through libsndfile: WAV, RF64, AIFF, CAF, FLAC, Ogg
 * Vorbis, Opus, MP3 and the rest it reads. A path goes through PHP's streams as fopen()
 * takes it (open_basedir, wrappers); an open stream is read from where it stands and
 * stays open; one that cannot seek is first copied, up to 1 GiB. Frames come out as
 * 16-bit (a float file's ±1.0 is ±32767) or, with $float, as 32-bit floats. Warns
 * "Invalid option." (before the file is opened), "Unable to open file.", "File too
 * long." (a stream that cannot seek, beyond 1 GiB; a length told beyond a limit),
 * "Unsupported file format." or "Unsupported channel count." (1, 2, 4, 6, 7 and 8 have
 * buffer formats, unless mixed).
 * Options: 'mix' => 1 or 2 mixes any layout to mono or stereo on the way in (the
 * standard downmix: centre and surrounds at -3 dB, the LFE left out; mono is the mean of
 * that stereo); 'max_frames' => N and 'max_seconds' => S refuse a longer file, as the
 * ini setting sondrix.max_file_frames does for every file ("File too long.": at the
 * open where the container tells the length, else at the read that goes past it).
 * @param string|resource $file
 * @param array $options mix, max_frames, max_seconds
 * @return resource|false a "Sondrix(Decoder)" handle
 */
function sondrix_decoder_open($file, bool $float = false, array $options = []) {}

/**
 * Why the last file function failed (sondrix_decoder_*, sondrix_encoder_*,
 * sondrix_buffer_load(), sondrix_device_render_to()): ['message' => its warning, which
 * names the cause after a colon where the system or libsndfile gives one, 'errno' => the
 * system's error number, 0 for none]; [] after a success. A full disk ("Unable to write
 * file: No space left on device.", ENOSPC) is worth retrying; a damaged input is not.
 * @return array{message?: string, errno?: int}
 */
function sondrix_file_error(): array {}

/**
 * What a decoder reads: frequency (Hz), channels, frames (-1 where the container does
 * not say), format (the AL_FORMAT_* of what sondrix_decoder_read() returns), container
 * ("WAV", "FLAC", "OGG", "MPEG-1/2 Audio"…) and codec ("Signed 16 bit PCM", "Vorbis"…).
 * @param resource $decoder
 * @return array{frequency: int, channels: int, frames: int, format: int, container: string, codec: string}
 */
function sondrix_decoder_info($decoder): array {}

/**
 * Up to $frames whole frames, "" at the end. Warns "Invalid frame count." below 1, and
 * "Unable to read file." once where libsndfile stops at damage (a cut or corrupt file),
 * after returning every frame before it.
 * @param resource $decoder
 */
function sondrix_decoder_read($decoder, int $frames): string|false {}

/**
 * Moves to a frame, 0 to the length. Warns "Unable to seek." past the end or where the
 * file cannot.
 * @param resource $decoder
 */
function sondrix_decoder_seek($decoder, int $frame): bool {}

/**
 * Ends a decoder handle; a path it opened is closed, a stream it was given stays open.
 * @param resource $decoder
 */
function sondrix_decoder_close($decoder): bool {}

/**
 * Opens a sound file for writing through libsndfile. $type is "wav" (RF64 beyond 4 GiB),
 * "flac", "aiff", "caf", "ogg" (Vorbis), "opus" (8000, 12000, 16000, 24000 or 48000 Hz)
 * or "mp3" (1 or 2 channels, 8000 to 48000 Hz). $sample_type is the layout of the PCM
 * that sondrix_encoder_write() takes: ALC_SHORT_SOFT or ALC_FLOAT_SOFT, as a loopback
 * device renders. $options: "quality" (0.0 to 1.0, lossy types), "bits" (16 or 24, or
 * 32 for float in WAV, AIFF and CAF; by default 16 for 16-bit input, 32-bit float or
 * 24 for FLAC for float input) and "comment" (UTF-8 for FLAC; at most 8,189 bytes for
 * AIFF, 51,200 for Opus). Warns "Unsupported file type.",
 * "Unsupported file format.", "Invalid option." (no file is made then) or "Unable to
 * open file.". The file is finished (its header tells its true length) when the
 * encoder is closed or dropped, or the request ends in any way.
 * @param string|resource $file
 * @return resource|false a "Sondrix(Encoder)" handle
 */
function sondrix_encoder_open($file, string $type, int $frequency, int $channels = 2, int $sample_type = ALC_SHORT_SOFT, array $options = []) {}

/**
 * Writes whole frames of the encoder's layout. Warns "Invalid data length." for part of
 * a frame, and "Unable to write file." when the stream refuses (a full disk): the file
 * then holds every frame written before.
 * @param resource $encoder
 */
function sondrix_encoder_write($encoder, string $pcm): bool {}

/**
 * Finishes the file, flushes the stream and ends the handle; a stream it was given stays
 * open. Warns "Unable to write file." when a write failed.
 * @param resource $encoder
 */
function sondrix_encoder_close($encoder): bool {}

/**
 * Renders frames of a loopback device straight into an encoder, in chunks, with no
 * string: memory stays flat however long the scene. The bytes are those of
 * sondrix_device_render() with the same frame count. Warns "Not a loopback device.",
 * "Unsupported render format." (the encoder's rate, channels and sample type must be
 * the device's), "Invalid frame count." or "Unable to write file.".
 * @param resource $device
 * @param resource $encoder
 */
function sondrix_device_render_to($device, $encoder, int $frames): bool {}
