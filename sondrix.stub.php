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
 * Source property: position relative to the listener.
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
 * Source property.
 * @var int
 * @cvalue AL_PITCH
 */
const AL_PITCH = UNKNOWN;

/**
 * Source and listener property.
 * @var int
 * @cvalue AL_GAIN
 */
const AL_GAIN = UNKNOWN;

/**
 * Source property.
 * @var int
 * @cvalue AL_MIN_GAIN
 */
const AL_MIN_GAIN = UNKNOWN;

/**
 * Source property.
 * @var int
 * @cvalue AL_MAX_GAIN
 */
const AL_MAX_GAIN = UNKNOWN;

/**
 * Source property.
 * @var int
 * @cvalue AL_MAX_DISTANCE
 */
const AL_MAX_DISTANCE = UNKNOWN;

/**
 * Source property.
 * @var int
 * @cvalue AL_ROLLOFF_FACTOR
 */
const AL_ROLLOFF_FACTOR = UNKNOWN;

/**
 * Source property.
 * @var int
 * @cvalue AL_CONE_OUTER_GAIN
 */
const AL_CONE_OUTER_GAIN = UNKNOWN;

/**
 * Source property.
 * @var int
 * @cvalue AL_CONE_INNER_ANGLE
 */
const AL_CONE_INNER_ANGLE = UNKNOWN;

/**
 * Source property.
 * @var int
 * @cvalue AL_CONE_OUTER_ANGLE
 */
const AL_CONE_OUTER_ANGLE = UNKNOWN;

/**
 * Source property.
 * @var int
 * @cvalue AL_REFERENCE_DISTANCE
 */
const AL_REFERENCE_DISTANCE = UNKNOWN;

/**
 * Source and listener property: three floats.
 * @var int
 * @cvalue AL_POSITION
 */
const AL_POSITION = UNKNOWN;

/**
 * Source and listener property: three floats.
 * @var int
 * @cvalue AL_VELOCITY
 */
const AL_VELOCITY = UNKNOWN;

/**
 * Source property: three floats.
 * @var int
 * @cvalue AL_DIRECTION
 */
const AL_DIRECTION = UNKNOWN;

/**
 * Listener property: at and up vectors, six floats.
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
 * Creates a rendering context on a device, with the library's default attributes.
 * Warns "Unable to create context." and returns false when the library refuses.
 * @param resource $device
 * @return resource|false a "Sondrix(Context)" handle
 */
function sondrix_context_create($device) {}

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
 * Reads AL_FREQUENCY, AL_BITS, AL_CHANNELS or AL_SIZE of a buffer; false for any other code.
 * @param resource $buffer
 */
function sondrix_buffer_get($buffer, int $property): int|false {}

/**
 * Loads raw PCM: an AL_FORMAT_* format, a non-empty string of samples, 8000 to 48000 Hz.
 * Warns "Invalid format.", "Invalid frequency." or "Invalid data length." and returns false otherwise.
 * @param resource $buffer
 */
function sondrix_buffer_data($buffer, int $format, string $data, int $frequency): bool {}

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
 * Reads a source property: an int, a float or an array of three floats.
 * Warns "Invalid property." and returns false for AL_LOOPING, AL_BUFFER and unknown codes.
 * @param resource $source
 * @return int|float|array<int,float>|false
 */
function sondrix_source_get($source, int $property): int|float|array|false {}

/**
 * Writes a source property. AL_BUFFER takes a buffer handle, the vector
 * properties an array with the keys 0, 1 and 2.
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
