--TEST--
Ownership: while a device is open with no context, calls on its effects, filters and buffers warn and change nothing; what was released then goes back to the library at its next context
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';

[$d, $c] = open_scene();
$effect = sondrix_effect_create(AL_EFFECT_ECHO);
sondrix_effect_set($effect, AL_ECHO_DELAY, 0.125);
$filter = sondrix_filter_create(AL_FILTER_LOWPASS);
sondrix_filter_set($filter, AL_LOWPASS_GAIN, 0.5);
$buffer = sondrix_buffer_create();
sondrix_buffer_data($buffer, AL_FORMAT_MONO16, str_repeat("\0", 800), 8000);
$gone = [sondrix_effect_create(), sondrix_filter_create(), sondrix_buffer_create()];

mark('no context on the device');
sondrix_context_destroy($c);
$calls = [
    'effect set' => fn() => sondrix_effect_set($effect, AL_ECHO_DELAY, 0.25),
    'effect set type' => fn() => sondrix_effect_set($effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB),
    'effect preset' => fn() => sondrix_effect_preset($effect, 'cave'),
    'effect get' => fn() => sondrix_effect_get($effect, AL_ECHO_DELAY),
    'filter set' => fn() => sondrix_filter_set($filter, AL_LOWPASS_GAIN, 0.25),
    'filter get' => fn() => sondrix_filter_get($filter, AL_LOWPASS_GAIN),
    'buffer data' => fn() => sondrix_buffer_data($buffer, AL_FORMAT_MONO16, "\0\0", 8000),
    'buffer get' => fn() => sondrix_buffer_get($buffer, AL_SIZE),
];
foreach ($calls as $what => $call) {
    echo "$what: ";
    var_dump($call());
}
// Released in the window: each waits for the device's next context.
array_map(fn($h) => is_resource($h) && get_resource_type($h) === 'Sondrix(Buffer)'
    ? sondrix_buffer_destroy($h) : (get_resource_type($h) === 'Sondrix(Effect)' ? sondrix_effect_destroy($h) : sondrix_filter_destroy($h)), $gone);

mark('a context again');
$c = sondrix_context_create($d);
sondrix_context_current($c);
printf("kept: echo delay %.3f, lowpass gain %.2f, buffer size %d\n", sondrix_effect_get($effect, AL_ECHO_DELAY),
       sondrix_filter_get($filter, AL_LOWPASS_GAIN), sondrix_buffer_get($buffer, AL_SIZE));
mark('a closed device: nothing waits, nothing warns');
sondrix_context_destroy($c);
$late = sondrix_buffer_create();
sondrix_device_close($d);
var_dump(sondrix_effect_set($effect, AL_ECHO_DELAY, 0.25), sondrix_buffer_get($buffer, AL_SIZE));
mark('end');
?>
--EXPECTF--
alcOpenDevice(NULL) = D1
alcCreateContext(D1, NULL) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C1)
alGenBuffers(1) = [1]
alBufferData(1, AL_FORMAT_MONO16, 800 bytes 0000000000000000..., 8000)
alGenBuffers(1) = [2]
-- no context on the device
alcDestroyContext(C1)
effect set: 
Warning: sondrix_effect_set(): No context on the object's device. in %s on line %d
bool(false)
effect set type: 
Warning: sondrix_effect_set(): No context on the object's device. in %s on line %d
bool(false)
effect preset: 
Warning: sondrix_effect_preset(): No context on the object's device. in %s on line %d
bool(false)
effect get: 
Warning: sondrix_effect_get(): No context on the object's device. in %s on line %d
bool(false)
filter set: 
Warning: sondrix_filter_set(): No context on the object's device. in %s on line %d
bool(false)
filter get: 
Warning: sondrix_filter_get(): No context on the object's device. in %s on line %d
bool(false)
buffer data: 
Warning: sondrix_buffer_data(): No context on the object's device. in %s on line %d
bool(false)
buffer get: 
Warning: sondrix_buffer_get(): No context on the object's device. in %s on line %d
bool(false)
-- a context again
alcCreateContext(D1, NULL) = C2
alcMakeContextCurrent(C2)
alDeleteEffects(1, [%d])
alDeleteFilters(1, [%d])
alDeleteBuffers(1, [2])
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C2)
alGetBufferi(1, AL_SIZE) = 800
kept: echo delay 0.125, lowpass gain 0.50, buffer size 800
-- a closed device: nothing waits, nothing warns
alcDestroyContext(C2)
alGenBuffers(1) = [0]
alcCloseDevice(D1)
bool(true)
int(0)
-- end
