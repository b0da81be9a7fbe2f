--TEST--
sondrix_source_get and sondrix_source_set: each property class in both directions, refused codes, shared values
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
[$d, $c] = open_scene();
$s = sondrix_source_create();
$b = sondrix_buffer_create();
sondrix_buffer_data($b, AL_FORMAT_MONO8, "\x80\x80", 8000);

mark('integer, float and vector classes: set, then read back');
$cases = [
    [AL_SOURCE_RELATIVE, 1], [AL_SOURCE_RELATIVE, '0'], [AL_SOURCE_RELATIVE, 2.7], [AL_SOURCE_RELATIVE, -2.7],
    [AL_CONE_INNER_ANGLE, 45], [AL_CONE_OUTER_ANGLE, '180'], [AL_PITCH, 1.5],
    [AL_GAIN, 0.1], [AL_GAIN, 1], [AL_GAIN, '0.5'], [AL_GAIN, true], [AL_GAIN, null],
    [AL_MIN_GAIN, 0.25], [AL_MAX_GAIN, 0.75], [AL_REFERENCE_DISTANCE, 2], [AL_ROLLOFF_FACTOR, 0.5],
    [AL_CONE_OUTER_GAIN, 0.125], [AL_MAX_DISTANCE, 100],
    [AL_POSITION, [1, 2, 3]], [AL_DIRECTION, [0.0, -1.0, 0.5]], [AL_VELOCITY, ['1', 2.5, true]],
];
foreach ($cases as [$property, $value]) {
    var_dump(sondrix_source_set($s, $property, $value));
    var_dump(sondrix_source_get($s, $property));
}

mark('the getter array goes back to the setter unchanged');
var_dump(sondrix_source_set($s, AL_POSITION, sondrix_source_get($s, AL_POSITION)));

mark('single precision, no clamping');
foreach ([1e300, -1e300, -0.5] as $gain) {
    sondrix_source_set($s, AL_GAIN, $gain);
}

mark('looping: bools, ints and strings, no range test');
foreach ([true, false, 5, '1', null] as $value) {
    var_dump(sondrix_source_set($s, AL_LOOPING, $value));
}
mark('ints beyond 32 bits saturate');
sondrix_source_set($s, AL_SOURCE_RELATIVE, 2 ** 40);
sondrix_source_set($s, AL_LOOPING, -(2 ** 40));
sondrix_source_set($s, AL_SOURCE_RELATIVE, PHP_INT_MIN);

mark('state is an integer property for the setter too');
var_dump(sondrix_source_set($s, AL_SOURCE_STATE, AL_PLAYING));

mark('buffer: a live buffer handle only');
var_dump(sondrix_source_set($s, AL_BUFFER, $b));
foreach ([0, null, 'buffer', [$b]] as $value) {
    var_dump(sondrix_source_set($s, AL_BUFFER, $value));
}
attempt(fn() => sondrix_source_set($s, AL_BUFFER, $s));
attempt(fn() => sondrix_source_set($s, AL_BUFFER, $d));

mark('codes that share a value: ALC_SYNC attaches, ALC_FREQUENCY loops');
var_dump(sondrix_source_set($s, ALC_SYNC, $b), sondrix_source_set($s, ALC_FREQUENCY, true));

mark('codes the getter refuses');
foreach ([AL_LOOPING, AL_BUFFER, ALC_FREQUENCY, ALC_SYNC] as $code) {
    var_dump(sondrix_source_get($s, $code));
}
mark('codes both refuse');
foreach ([AL_ORIENTATION, ALC_REFRESH, AL_FREQUENCY, AL_SIZE, AL_FORMAT_MONO8, AL_INITIAL, AL_STOPPED,
          AL_TRUE, AL_FALSE, 4107, 0x1000, 0x1024, 513, -1, PHP_INT_MAX, PHP_INT_MIN + 514] as $code) {
    set_error_handler(function ($no, $message) { echo " [$message]"; return true; });
    echo "$code: get ", var_export(sondrix_source_get($s, $code), true);
    echo ", set ", var_export(sondrix_source_set($s, $code, 1), true), "\n";
    restore_error_handler();
}

mark('the source handle is fetched before the property is looked at');
attempt(fn() => sondrix_source_get($b, 0));
attempt(fn() => sondrix_source_set($b, 0, 1));
sondrix_buffer_destroy($b);
mark('a released buffer cannot be attached');
attempt(fn() => sondrix_source_set($s, AL_BUFFER, $b));
sondrix_source_destroy($s);
attempt(fn() => sondrix_source_get($s, 0));
attempt(fn() => sondrix_source_set($s, AL_POSITION, 'not an array'));

mark('engine errors');
$s = sondrix_source_create();
attempt(fn() => sondrix_source_get($s));
attempt(fn() => sondrix_source_set($s, AL_GAIN));
attempt(fn() => sondrix_source_set($s, 'gain', 1));
attempt(fn() => sondrix_source_get(null, AL_GAIN));
mark('end');
?>
--EXPECTF--
alcOpenDevice(NULL) = D1
alcCreateContext(D1, NULL) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C1)
alGenSources(1) = [1]
alGenBuffers(1) = [1]
alBufferData(1, AL_FORMAT_MONO8, 2 bytes 8080, 8000)
-- integer, float and vector classes: set, then read back
alSourcei(1, AL_SOURCE_RELATIVE, 1)
bool(true)
alGetSourcei(1, AL_SOURCE_RELATIVE) = 1
int(1)
alSourcei(1, AL_SOURCE_RELATIVE, 0)
bool(true)
alGetSourcei(1, AL_SOURCE_RELATIVE) = 0
int(0)
alSourcei(1, AL_SOURCE_RELATIVE, 2)
bool(true)
alGetSourcei(1, AL_SOURCE_RELATIVE) = 0
int(0)
alSourcei(1, AL_SOURCE_RELATIVE, -2)
bool(true)
alGetSourcei(1, AL_SOURCE_RELATIVE) = 0
int(0)
alSourcef(1, AL_CONE_INNER_ANGLE, 45)
bool(true)
alGetSourcef(1, AL_CONE_INNER_ANGLE) = 45
float(45)
alSourcef(1, AL_CONE_OUTER_ANGLE, 180)
bool(true)
alGetSourcef(1, AL_CONE_OUTER_ANGLE) = 180
float(180)
alSourcef(1, AL_PITCH, 1.5)
bool(true)
alGetSourcef(1, AL_PITCH) = 1.5
float(1.5)
alSourcef(1, AL_GAIN, 0.100000001)
bool(true)
alGetSourcef(1, AL_GAIN) = 0.100000001
float(0.10000000149011612)
alSourcef(1, AL_GAIN, 1)
bool(true)
alGetSourcef(1, AL_GAIN) = 1
float(1)
alSourcef(1, AL_GAIN, 0.5)
bool(true)
alGetSourcef(1, AL_GAIN) = 0.5
float(0.5)
alSourcef(1, AL_GAIN, 1)
bool(true)
alGetSourcef(1, AL_GAIN) = 1
float(1)
alSourcef(1, AL_GAIN, 0)
bool(true)
alGetSourcef(1, AL_GAIN) = 0
float(0)
alSourcef(1, AL_MIN_GAIN, 0.25)
bool(true)
alGetSourcef(1, AL_MIN_GAIN) = 0.25
float(0.25)
alSourcef(1, AL_MAX_GAIN, 0.75)
bool(true)
alGetSourcef(1, AL_MAX_GAIN) = 0.75
float(0.75)
alSourcef(1, AL_REFERENCE_DISTANCE, 2)
bool(true)
alGetSourcef(1, AL_REFERENCE_DISTANCE) = 2
float(2)
alSourcef(1, AL_ROLLOFF_FACTOR, 0.5)
bool(true)
alGetSourcef(1, AL_ROLLOFF_FACTOR) = 0.5
float(0.5)
alSourcef(1, AL_CONE_OUTER_GAIN, 0.125)
bool(true)
alGetSourcef(1, AL_CONE_OUTER_GAIN) = 0.125
float(0.125)
alSourcef(1, AL_MAX_DISTANCE, 100)
bool(true)
alGetSourcef(1, AL_MAX_DISTANCE) = 100
float(100)
alSourcefv(1, AL_POSITION, [1, 2, 3])
bool(true)
alGetSourcefv(1, AL_POSITION) = [1, 2, 3]
array(3) {
  [0]=>
  float(1)
  [1]=>
  float(2)
  [2]=>
  float(3)
}
alSourcefv(1, AL_DIRECTION, [0, -1, 0.5])
bool(true)
alGetSourcefv(1, AL_DIRECTION) = [0, -1, 0.5]
array(3) {
  [0]=>
  float(0)
  [1]=>
  float(-1)
  [2]=>
  float(0.5)
}
alSourcefv(1, AL_VELOCITY, [1, 2.5, 1])
bool(true)
alGetSourcefv(1, AL_VELOCITY) = [1, 2.5, 1]
array(3) {
  [0]=>
  float(1)
  [1]=>
  float(2.5)
  [2]=>
  float(1)
}
-- the getter array goes back to the setter unchanged
alGetSourcefv(1, AL_POSITION) = [1, 2, 3]
alSourcefv(1, AL_POSITION, [1, 2, 3])
bool(true)
-- single precision, no clamping
alSourcef(1, AL_GAIN, inf)
alSourcef(1, AL_GAIN, -inf)
alSourcef(1, AL_GAIN, -0.5)
-- looping: bools, ints and strings, no range test
alSourcei(1, AL_LOOPING, 1)
bool(true)
alSourcei(1, AL_LOOPING, 0)
bool(true)
alSourcei(1, AL_LOOPING, 5)
bool(true)
alSourcei(1, AL_LOOPING, 1)
bool(true)
alSourcei(1, AL_LOOPING, 0)
bool(true)
-- ints beyond 32 bits saturate
alSourcei(1, AL_SOURCE_RELATIVE, 2147483647)
alSourcei(1, AL_LOOPING, -2147483648)
alSourcei(1, AL_SOURCE_RELATIVE, -2147483648)
-- state is an integer property for the setter too
alSourcei(1, AL_SOURCE_STATE, 4114)
bool(true)
-- buffer: a live buffer handle only
alSourcei(1, AL_BUFFER, 1)
alGetSourcei(1, AL_BUFFER) = 1
alGetSourcei(1, AL_BUFFERS_QUEUED) = 1
bool(true)

Warning: sondrix_source_set(): Non resource passed while setting buffer. in %s on line %d
bool(false)
alSourcei(1, AL_BUFFER, 0)
alGetSourcei(1, AL_BUFFER) = 0
alGetSourcei(1, AL_BUFFERS_QUEUED) = 0
bool(true)

Warning: sondrix_source_set(): Non resource passed while setting buffer. in %s on line %d
bool(false)

Warning: sondrix_source_set(): Non resource passed while setting buffer. in %s on line %d
bool(false)
TypeError: sondrix_source_set(): supplied resource is not a valid Sondrix(Buffer) resource
TypeError: sondrix_source_set(): supplied resource is not a valid Sondrix(Buffer) resource
-- codes that share a value: ALC_SYNC attaches, ALC_FREQUENCY loops
alSourcei(1, AL_BUFFER, 1)
alGetSourcei(1, AL_BUFFER) = 1
alGetSourcei(1, AL_BUFFERS_QUEUED) = 1
alSourcei(1, AL_LOOPING, 1)
bool(true)
bool(true)
-- codes the getter refuses

Warning: sondrix_source_get(): Invalid property. in %s on line %d
bool(false)

Warning: sondrix_source_get(): Invalid property. in %s on line %d
bool(false)

Warning: sondrix_source_get(): Invalid property. in %s on line %d
bool(false)

Warning: sondrix_source_get(): Invalid property. in %s on line %d
bool(false)
-- codes both refuse
4111: get  [sondrix_source_get(): Invalid property.]false, set  [sondrix_source_set(): Invalid property.]false
4104: get  [sondrix_source_get(): Invalid property.]false, set  [sondrix_source_set(): Invalid property.]false
8193: get  [sondrix_source_get(): Invalid property.]false, set  [sondrix_source_set(): Invalid property.]false
8196: get  [sondrix_source_get(): Invalid property.]false, set  [sondrix_source_set(): Invalid property.]false
4352: get  [sondrix_source_get(): Invalid property.]false, set  [sondrix_source_set(): Invalid property.]false
4113: get  [sondrix_source_get(): Invalid property.]false, set  [sondrix_source_set(): Invalid property.]false
4116: get  [sondrix_source_get(): Invalid property.]false, set  [sondrix_source_set(): Invalid property.]false
1: get  [sondrix_source_get(): Invalid property.]false, set  [sondrix_source_set(): Invalid property.]false
0: get  [sondrix_source_get(): Invalid property.]false, set  [sondrix_source_set(): Invalid property.]false
4107: get  [sondrix_source_get(): Invalid property.]false, set  [sondrix_source_set(): Invalid property.]false
4096: get  [sondrix_source_get(): Invalid property.]false, set  [sondrix_source_set(): Invalid property.]false
4132: get alGetSourcef(1, AL_SEC_OFFSET) = 0
0.0, set alSourcef(1, AL_SEC_OFFSET, 1)
true
513: get  [sondrix_source_get(): Invalid property.]false, set  [sondrix_source_set(): Invalid property.]false
-1: get  [sondrix_source_get(): Invalid property.]false, set  [sondrix_source_set(): Invalid property.]false
9223372036854775807: get  [sondrix_source_get(): Invalid property.]false, set  [sondrix_source_set(): Invalid property.]false
-9223372036854775294: get  [sondrix_source_get(): Invalid property.]false, set  [sondrix_source_set(): Invalid property.]false
-- the source handle is fetched before the property is looked at
TypeError: sondrix_source_get(): supplied resource is not a valid Sondrix(Source) resource
TypeError: sondrix_source_set(): supplied resource is not a valid Sondrix(Source) resource
-- a released buffer cannot be attached
TypeError: sondrix_source_set(): supplied resource is not a valid Sondrix(Buffer) resource
alDeleteSources(1, [1])
alDeleteBuffers(1, [1])
TypeError: sondrix_source_get(): supplied resource is not a valid Sondrix(Source) resource
TypeError: sondrix_source_set(): supplied resource is not a valid Sondrix(Source) resource
-- engine errors
alGenSources(1) = [1]
ArgumentCountError: sondrix_source_get() expects exactly 2 arguments, 1 given
ArgumentCountError: sondrix_source_set() expects exactly 3 arguments, 2 given
TypeError: sondrix_source_set(): Argument #2 ($property) must be of type int, string given
TypeError: sondrix_source_get(): Argument #1 ($source) must be of type resource, null given
-- end
alDeleteSources(1, [1])
alcDestroyContext(C1)
alcCloseDevice(D1)
