/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: c6d1d0cf88fb056382df324aa1419ac682ba42ea */

ZEND_BEGIN_ARG_INFO_EX(arginfo_sondrix_device_open, 0, 0, 0)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_sondrix_device_close, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_INFO(0, device)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_sondrix_context_create, 0, 0, 1)
	ZEND_ARG_INFO(0, device)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_sondrix_context_current, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_INFO(0, context)
ZEND_END_ARG_INFO()

#define arginfo_sondrix_context_process arginfo_sondrix_context_current

#define arginfo_sondrix_context_suspend arginfo_sondrix_context_current

#define arginfo_sondrix_context_destroy arginfo_sondrix_context_current

ZEND_BEGIN_ARG_INFO_EX(arginfo_sondrix_buffer_create, 0, 0, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_MASK_EX(arginfo_sondrix_buffer_get, 0, 2, MAY_BE_LONG|MAY_BE_FALSE)
	ZEND_ARG_INFO(0, buffer)
	ZEND_ARG_TYPE_INFO(0, property, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_sondrix_buffer_data, 0, 4, _IS_BOOL, 0)
	ZEND_ARG_INFO(0, buffer)
	ZEND_ARG_TYPE_INFO(0, format, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, data, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, frequency, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_sondrix_buffer_destroy, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_INFO(0, buffer)
ZEND_END_ARG_INFO()

#define arginfo_sondrix_source_create arginfo_sondrix_buffer_create

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_MASK_EX(arginfo_sondrix_source_get, 0, 2, MAY_BE_LONG|MAY_BE_DOUBLE|MAY_BE_ARRAY|MAY_BE_FALSE)
	ZEND_ARG_INFO(0, source)
	ZEND_ARG_TYPE_INFO(0, property, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_sondrix_source_set, 0, 3, _IS_BOOL, 0)
	ZEND_ARG_INFO(0, source)
	ZEND_ARG_TYPE_INFO(0, property, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, value, IS_MIXED, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_sondrix_source_play, 0, 1, _IS_BOOL, 0)
	ZEND_ARG_INFO(0, source)
ZEND_END_ARG_INFO()

#define arginfo_sondrix_source_pause arginfo_sondrix_source_play

#define arginfo_sondrix_source_stop arginfo_sondrix_source_play

#define arginfo_sondrix_source_rewind arginfo_sondrix_source_play

#define arginfo_sondrix_source_destroy arginfo_sondrix_source_play

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_MASK_EX(arginfo_sondrix_listener_get, 0, 1, MAY_BE_DOUBLE|MAY_BE_ARRAY|MAY_BE_FALSE)
	ZEND_ARG_TYPE_INFO(0, property, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_WITH_RETURN_TYPE_INFO_EX(arginfo_sondrix_listener_set, 0, 2, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, property, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, value, IS_MIXED, 0)
ZEND_END_ARG_INFO()


ZEND_FUNCTION(sondrix_device_open);
ZEND_FUNCTION(sondrix_device_close);
ZEND_FUNCTION(sondrix_context_create);
/* Its arginfo, one required untyped argument and a bool result, also serves process, suspend and
   destroy, so changing it alters what reflection reports for all four. */
ZEND_FUNCTION(sondrix_context_current);
ZEND_FUNCTION(sondrix_context_process);
ZEND_FUNCTION(sondrix_context_suspend);
ZEND_FUNCTION(sondrix_context_destroy);
/* No return type is declared, since PHP has no type declaration for a resource. The source create
   function reuses this empty arginfo, so a parameter added for buffers would show up there too. */
ZEND_FUNCTION(sondrix_buffer_create);
ZEND_FUNCTION(sondrix_buffer_get);
/* The body checks format, then frequency (8000 to 48000), then length, and only then fetches the
   buffer, so bad data gives a warning and false even for an ended handle. AL_FORMAT_STEREO16 has 2
   channels of 2 bytes, 4 bytes a frame: 6 bytes are refused, 8 load as two frames. */
ZEND_FUNCTION(sondrix_buffer_data);
/* Ends the handle, but the library's name is deleted in give_back_buffer, which runs later if a
   source still holds the buffer. */
ZEND_FUNCTION(sondrix_buffer_destroy);
ZEND_FUNCTION(sondrix_source_create);
/* Results may be 0, 0.0 or an array as well as false, so a script has to test for failure with
   ===. */
ZEND_FUNCTION(sondrix_source_get);
ZEND_FUNCTION(sondrix_source_set);
/* Pause, stop, rewind and destroy alias this arginfo; one that needs another parameter must first
   get a block of its own. */
ZEND_FUNCTION(sondrix_source_play);
ZEND_FUNCTION(sondrix_source_pause);
ZEND_FUNCTION(sondrix_source_stop);
ZEND_FUNCTION(sondrix_source_rewind);
ZEND_FUNCTION(sondrix_source_destroy);
/* No handle is passed, because OpenAL keeps one listener per context and acts on that of the
   current context. */
ZEND_FUNCTION(sondrix_listener_get);
ZEND_FUNCTION(sondrix_listener_set);


/* Pairs each function with its arginfo. An entry needs its ZEND_FUNCTION declared above and
   defined in some source, or the build fails. ZEND_FE_END must stay last: the engine walks the
   table until it meets that empty entry. */
static const zend_function_entry ext_functions[] = {
	ZEND_FE(sondrix_device_open, arginfo_sondrix_device_open)
	ZEND_FE(sondrix_device_close, arginfo_sondrix_device_close)
	ZEND_FE(sondrix_context_create, arginfo_sondrix_context_create)
	ZEND_FE(sondrix_context_current, arginfo_sondrix_context_current)
	ZEND_FE(sondrix_context_process, arginfo_sondrix_context_process)
	ZEND_FE(sondrix_context_suspend, arginfo_sondrix_context_suspend)
	ZEND_FE(sondrix_context_destroy, arginfo_sondrix_context_destroy)
	ZEND_FE(sondrix_buffer_create, arginfo_sondrix_buffer_create)
	ZEND_FE(sondrix_buffer_get, arginfo_sondrix_buffer_get)
	ZEND_FE(sondrix_buffer_data, arginfo_sondrix_buffer_data)
	ZEND_FE(sondrix_buffer_destroy, arginfo_sondrix_buffer_destroy)
	ZEND_FE(sondrix_source_create, arginfo_sondrix_source_create)
	ZEND_FE(sondrix_source_get, arginfo_sondrix_source_get)
	ZEND_FE(sondrix_source_set, arginfo_sondrix_source_set)
	ZEND_FE(sondrix_source_play, arginfo_sondrix_source_play)
	ZEND_FE(sondrix_source_pause, arginfo_sondrix_source_pause)
	ZEND_FE(sondrix_source_stop, arginfo_sondrix_source_stop)
	ZEND_FE(sondrix_source_rewind, arginfo_sondrix_source_rewind)
	ZEND_FE(sondrix_source_destroy, arginfo_sondrix_source_destroy)
	ZEND_FE(sondrix_listener_get, arginfo_sondrix_listener_get)
	ZEND_FE(sondrix_listener_set, arginfo_sondrix_listener_set)
	ZEND_FE_END
};

/* The REGISTER macros pick up module_number by name, so the parameter can't be renamed. It ties
   the constants to this module, and CONST_PERSISTENT keeps them beyond a single request, so this
   belongs in module startup. */
static void register_sondrix_symbols(int module_number)
{
	/* The values come from the OpenAL headers, which have to be included before this one, as it
	   includes nothing itself. */
	REGISTER_LONG_CONSTANT("ALC_FREQUENCY", ALC_FREQUENCY, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("ALC_REFRESH", ALC_REFRESH, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("ALC_SYNC", ALC_SYNC, CONST_PERSISTENT);
	/* These four are read-only in buffer_properties. AL_SIZE counts bytes, not frames: after 8
	   bytes of 16-bit stereo it reads 8, with AL_BITS 16 and AL_CHANNELS 2. */
	REGISTER_LONG_CONSTANT("AL_FREQUENCY", AL_FREQUENCY, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_BITS", AL_BITS, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_CHANNELS", AL_CHANNELS, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_SIZE", AL_SIZE, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_BUFFER", AL_BUFFER, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_SOURCE_RELATIVE", AL_SOURCE_RELATIVE, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_SOURCE_STATE", AL_SOURCE_STATE, CONST_PERSISTENT);
	/* From here to AL_REFERENCE_DISTANCE OpenAL takes a single float for each property. Pitch and
	   gain are multipliers, so 1.0 leaves the sound unchanged. */
	REGISTER_LONG_CONSTANT("AL_PITCH", AL_PITCH, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_GAIN", AL_GAIN, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_MIN_GAIN", AL_MIN_GAIN, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_MAX_GAIN", AL_MAX_GAIN, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_MAX_DISTANCE", AL_MAX_DISTANCE, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_ROLLOFF_FACTOR", AL_ROLLOFF_FACTOR, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_CONE_OUTER_GAIN", AL_CONE_OUTER_GAIN, CONST_PERSISTENT);
	/* Cone angles are full widths in degrees, so an inner angle of 90 reaches 45 degrees to either
	   side of the direction. */
	REGISTER_LONG_CONSTANT("AL_CONE_INNER_ANGLE", AL_CONE_INNER_ANGLE, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_CONE_OUTER_ANGLE", AL_CONE_OUTER_ANGLE, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_REFERENCE_DISTANCE", AL_REFERENCE_DISTANCE, CONST_PERSISTENT);
	/* Position, velocity and direction are vectors of three floats, which is why the getters may
	   return an array. */
	REGISTER_LONG_CONSTANT("AL_POSITION", AL_POSITION, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_VELOCITY", AL_VELOCITY, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_DIRECTION", AL_DIRECTION, CONST_PERSISTENT);
	/* Six floats rather than three: the "at" vector first, then the "up" vector. */
	REGISTER_LONG_CONSTANT("AL_ORIENTATION", AL_ORIENTATION, CONST_PERSISTENT);
	/* Each of these four codes has a row in the formats table that gives its frame size: 1, 2, 2
	   and 4 bytes in this order. One second of AL_FORMAT_STEREO16 at 44100 Hz is therefore 176400
	   bytes. */
	REGISTER_LONG_CONSTANT("AL_FORMAT_MONO8", AL_FORMAT_MONO8, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_FORMAT_MONO16", AL_FORMAT_MONO16, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_FORMAT_STEREO8", AL_FORMAT_STEREO8, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_FORMAT_STEREO16", AL_FORMAT_STEREO16, CONST_PERSISTENT);
	/* These are values of AL_SOURCE_STATE, not properties to ask for. A new or rewound source is
	   AL_INITIAL, while one that played to its end is AL_STOPPED. */
	REGISTER_LONG_CONSTANT("AL_INITIAL", AL_INITIAL, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_PLAYING", AL_PLAYING, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_PAUSED", AL_PAUSED, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_STOPPED", AL_STOPPED, CONST_PERSISTENT);
	/* Registered as the integers 1 and 0, so comparing them with true or false by === fails in a
	   script. */
	REGISTER_LONG_CONSTANT("AL_TRUE", AL_TRUE, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_FALSE", AL_FALSE, CONST_PERSISTENT);
	REGISTER_LONG_CONSTANT("AL_LOOPING", AL_LOOPING, CONST_PERSISTENT);
}
