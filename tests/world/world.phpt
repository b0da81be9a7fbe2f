--TEST--
World of the current context: every property read and set through the library, read-only and unknown codes refused, errors read once, error handlers stop the call
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
$codes = ['AL_DISTANCE_MODEL', 'AL_DOPPLER_FACTOR', 'AL_SPEED_OF_SOUND', 'AL_SOURCE_DISTANCE_MODEL', 'AL_NUM_RESAMPLERS_SOFT',
          'AL_DEFAULT_RESAMPLER_SOFT', 'AL_VENDOR', 'AL_VERSION', 'AL_RENDERER'];
$show = function () use ($codes) {
    foreach ($codes as $name) {
        echo "$name ", json_encode(sondrix_context_get(constant($name))), "\n";
    }
};

mark('no current context: zeros, and the library\'s error for that');
$show();
var_dump(sondrix_error() === AL_INVALID_OPERATION);
var_dump(sondrix_context_set(AL_DOPPLER_FACTOR, 2.0));

[$d, $c] = open_scene();
mark('defaults');
$show();
echo 'resamplers and version as this library has them: ', json_encode(
    library_decides([sondrix_context_get(AL_NUM_RESAMPLERS_SOFT), sondrix_context_get(AL_DEFAULT_RESAMPLER_SOFT)], ['1.19' => [5, 1], '1.24' => [8, 2]],
        fn($r) => $r[0] >= 1 && $r[1] >= 0 && $r[1] < $r[0])
    && str_contains(sondrix_context_get(AL_VERSION), 'ALSOFT ' . openal_version())), "\n";
var_dump(stripos(sondrix_context_get(AL_EXTENSIONS), 'AL_EXT_float32') !== false);
mark('set each');
var_dump(sondrix_context_set(AL_DISTANCE_MODEL, AL_EXPONENT_DISTANCE), sondrix_context_set(AL_DOPPLER_FACTOR, '0.5'),
         sondrix_context_set(AL_SPEED_OF_SOUND, 1000), sondrix_context_set(AL_SOURCE_DISTANCE_MODEL, 'yes'));
$show();
var_dump(sondrix_context_set(AL_SOURCE_DISTANCE_MODEL, 0), sondrix_context_get(AL_SOURCE_DISTANCE_MODEL));
var_dump(sondrix_error() === AL_NO_ERROR);

mark('values the library refuses pass and show in the error, read once');
var_dump(sondrix_context_set(AL_DISTANCE_MODEL, 12345), sondrix_error() === AL_INVALID_VALUE, sondrix_error() === AL_NO_ERROR);
var_dump(sondrix_context_set(AL_SPEED_OF_SOUND, -1), sondrix_error() === AL_INVALID_VALUE);
var_dump(sondrix_context_get(AL_DISTANCE_MODEL) === AL_EXPONENT_DISTANCE, sondrix_context_get(AL_SPEED_OF_SOUND));

mark('refused by the module');
foreach (['AL_NUM_RESAMPLERS_SOFT', 'AL_DEFAULT_RESAMPLER_SOFT', 'AL_VENDOR', 'AL_GAIN', 'ALC_FREQUENCY'] as $name) {
    echo "set $name: ";
    var_dump(sondrix_context_set(constant($name), 1));
}
echo "get AL_GAIN: ";
var_dump(sondrix_context_get(AL_GAIN));
attempt(fn() => sondrix_context_get('AL_VENDOR'));
attempt(fn() => sondrix_context_set(AL_DOPPLER_FACTOR));
attempt(fn() => sondrix_error(1));

mark('an error handler that throws while the value converts');
set_error_handler(function ($no, $message) { throw new ErrorException($message); });
foreach (['AL_DISTANCE_MODEL', 'AL_DOPPLER_FACTOR', 'AL_SPEED_OF_SOUND'] as $name) {
    attempt(fn() => sondrix_context_set(constant($name), new stdClass));
}
set_error_handler(null);
mark('end');
?>
--EXPECTF--
-- no current context: zeros, and the library's error for that
AL_DISTANCE_MODEL alGetInteger(0xd000) = 0
0
AL_DOPPLER_FACTOR alGetFloat(0xc000) = 0
0
AL_SPEED_OF_SOUND alGetFloat(0xc003) = 0
0
AL_SOURCE_DISTANCE_MODEL alIsEnabled(0x200) = 0
false
AL_NUM_RESAMPLERS_SOFT alGetInteger(0x1210) = %d
%d
AL_DEFAULT_RESAMPLER_SOFT alGetInteger(0x1211) = %d
%d
AL_VENDOR alGetString(0xb001) = NULL
""
AL_VERSION alGetString(0xb002) = NULL
""
AL_RENDERER alGetString(0xb003) = NULL
""
alGetError() = 0xa004
bool(true)
alDopplerFactor(2)
bool(true)
alcOpenDevice(NULL) = D1
alcCreateContext(D1, NULL) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C1)
-- defaults
AL_DISTANCE_MODEL alGetInteger(0xd000) = 53250
53250
AL_DOPPLER_FACTOR alGetFloat(0xc000) = 1
1
AL_SPEED_OF_SOUND alGetFloat(0xc003) = 343.299988
343.29998779296875
AL_SOURCE_DISTANCE_MODEL alIsEnabled(0x200) = 0
false
AL_NUM_RESAMPLERS_SOFT alGetInteger(0x1210) = %d
%d
AL_DEFAULT_RESAMPLER_SOFT alGetInteger(0x1211) = %d
%d
AL_VENDOR alGetString(0xb001) = string
"OpenAL Community"
AL_VERSION alGetString(0xb002) = string
"1.1 ALSOFT %s"
AL_RENDERER alGetString(0xb003) = string
"OpenAL Soft"
resamplers and version as this library has them: alGetInteger(0x1210) = %d
alGetInteger(0x1211) = %d
alGetString(0xb002) = string
true
alGetString(0xb004) = string
bool(true)
-- set each
alDistanceModel(0xd005)
alDopplerFactor(0.5)
alSpeedOfSound(1000)
alEnable(0x200)
bool(true)
bool(true)
bool(true)
bool(true)
AL_DISTANCE_MODEL alGetInteger(0xd000) = 53253
53253
AL_DOPPLER_FACTOR alGetFloat(0xc000) = 0.5
0.5
AL_SPEED_OF_SOUND alGetFloat(0xc003) = 1000
1000
AL_SOURCE_DISTANCE_MODEL alIsEnabled(0x200) = 1
true
AL_NUM_RESAMPLERS_SOFT alGetInteger(0x1210) = %d
%d
AL_DEFAULT_RESAMPLER_SOFT alGetInteger(0x1211) = %d
%d
AL_VENDOR alGetString(0xb001) = string
"OpenAL Community"
AL_VERSION alGetString(0xb002) = string
"1.1 ALSOFT %s"
AL_RENDERER alGetString(0xb003) = string
"OpenAL Soft"
alDisable(0x200)
alIsEnabled(0x200) = 0
bool(true)
bool(false)
alGetError() = 0x0
bool(true)
-- values the library refuses pass and show in the error, read once
alDistanceModel(0x3039)
alGetError() = 0xa003
alGetError() = 0x0
bool(true)
bool(true)
bool(true)
alSpeedOfSound(-1)
alGetError() = 0xa003
bool(true)
bool(true)
alGetInteger(0xd000) = 53253
alGetFloat(0xc003) = 1000
bool(true)
float(1000)
-- refused by the module
set AL_NUM_RESAMPLERS_SOFT: 
Warning: sondrix_context_set(): Invalid property. in %s on line %d
bool(false)
set AL_DEFAULT_RESAMPLER_SOFT: 
Warning: sondrix_context_set(): Invalid property. in %s on line %d
bool(false)
set AL_VENDOR: 
Warning: sondrix_context_set(): Invalid property. in %s on line %d
bool(false)
set AL_GAIN: 
Warning: sondrix_context_set(): Invalid property. in %s on line %d
bool(false)
set ALC_FREQUENCY: 
Warning: sondrix_context_set(): Invalid property. in %s on line %d
bool(false)
get AL_GAIN: 
Warning: sondrix_context_get(): Invalid property. in %s on line %d
bool(false)
TypeError: sondrix_context_get(): Argument #1 ($property) must be of type int, string given
ArgumentCountError: sondrix_context_set() expects exactly 2 arguments, 1 given
ArgumentCountError: sondrix_error() expects exactly 0 arguments, 1 given
-- an error handler that throws while the value converts
ErrorException: Object of class stdClass could not be converted to int
ErrorException: Object of class stdClass could not be converted to float
ErrorException: Object of class stdClass could not be converted to float
-- end
alcDestroyContext(C1)
alcCloseDevice(D1)
