--TEST--
The extensions' codes of sources, buffers and effects: stereo angles and radius, the latency pairs against the plain offsets, the lengths, loop points and block alignment with their refusals, the dedicated effects, deferred updates heard at once, and an earlier error left for the script
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
set_error_handler(function ($no, $message) { echo "  warning: $message\n"; return true; });
$d = sondrix_device_open_loopback(44100, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
$c = sondrix_context_create($d);
sondrix_context_current($c);
$b = sondrix_buffer_create();
$frames = 44100;
sondrix_buffer_data($b, AL_FORMAT_STEREO16, str_repeat(pack('s2', 8000, -8000), $frames), 44100);
$s = sondrix_source_create();
sondrix_source_set($s, AL_BUFFER, $b);

echo "-- stereo angles and radius\n";
printf("default angles: %s\n", json_encode(array_map(fn($a) => round($a, 6), sondrix_source_get($s, AL_STEREO_ANGLES))));
var_dump(sondrix_source_set($s, AL_STEREO_ANGLES, [1.0, -0.5]), sondrix_source_get($s, AL_STEREO_ANGLES));
var_dump(sondrix_source_set($s, AL_STEREO_ANGLES, [1.0]));
var_dump(sondrix_source_set($s, AL_STEREO_ANGLES, 1.0));
var_dump(sondrix_source_set($s, AL_SOURCE_RADIUS, 2.5), sondrix_source_get($s, AL_SOURCE_RADIUS));

echo "-- offsets with latency\n";
sondrix_source_play($s);
sondrix_device_render($d, 1000);
[$seconds, $latency] = sondrix_source_get($s, AL_SEC_OFFSET_LATENCY_SOFT);
[$fixed, $nanoseconds] = sondrix_source_get($s, AL_SAMPLE_OFFSET_LATENCY_SOFT);
printf("seconds %.12f, fixed point %d (%d frames), latency %s and %s\n", $seconds, $fixed, $fixed >> 32,
       gettype($latency), gettype($nanoseconds));
printf("double against single: %s; frames against AL_SAMPLE_OFFSET: %s\n",
       $seconds === 1000 / 44100 ? 'exact' : $seconds, ($fixed >> 32) === sondrix_source_get($s, AL_SAMPLE_OFFSET) ? 'same' : 'different');
var_dump(sondrix_source_set($s, AL_SEC_OFFSET_LATENCY_SOFT, [0.0, 0.0]));
foreach (['AL_BYTE_LENGTH_SOFT', 'AL_SAMPLE_LENGTH_SOFT', 'AL_SEC_LENGTH_SOFT'] as $name) {
    $v = sondrix_source_get($s, constant($name));
    // Not known to 1.19 (zero, and an enum error); the true length since.
    $i = ['AL_BYTE_LENGTH_SOFT' => 0, 'AL_SAMPLE_LENGTH_SOFT' => 1, 'AL_SEC_LENGTH_SOFT' => 2][$name];
    $length = [$frames * 4, $frames, 1.0][$i];
    echo "$name: ", library_decides($v, ['1.19' => [0, 0, 0.0][$i], '1.24' => $length], fn($v) => $v === $length)
        ? 'the library\'s' : var_export($v, true), ', error ', library_decides(sondrix_error(), ['1.19' => AL_INVALID_ENUM], fn($e) => $e === AL_NO_ERROR)
        ? 'the library\'s' : 'other', "\n";
}
sondrix_source_stop($s);
sondrix_source_set($s, AL_BUFFER, null);

echo "-- loop points and alignment\n";
var_dump(sondrix_buffer_get($b, AL_LOOP_POINTS_SOFT));
var_dump(sondrix_buffer_set($b, AL_LOOP_POINTS_SOFT, [100, '2000']), sondrix_buffer_get($b, AL_LOOP_POINTS_SOFT));
var_dump(sondrix_buffer_set($b, AL_LOOP_POINTS_SOFT, [5, $frames + 1]), sondrix_error() === AL_INVALID_VALUE,
         sondrix_buffer_get($b, AL_LOOP_POINTS_SOFT)[1]);
var_dump(sondrix_buffer_set($b, AL_LOOP_POINTS_SOFT, 7));
var_dump(sondrix_buffer_set($b, AL_LOOP_POINTS_SOFT, [1 => 7]));
var_dump(sondrix_buffer_set($b, AL_FREQUENCY, 22050), sondrix_buffer_get($b, 0x7777));
var_dump(sondrix_buffer_set($b, AL_UNPACK_BLOCK_ALIGNMENT_SOFT, 8), sondrix_buffer_get($b, AL_UNPACK_BLOCK_ALIGNMENT_SOFT));
var_dump(sondrix_buffer_set($b, AL_UNPACK_BLOCK_ALIGNMENT_SOFT, -1), sondrix_error() === AL_INVALID_VALUE,
         sondrix_buffer_get($b, AL_UNPACK_BLOCK_ALIGNMENT_SOFT));
var_dump(sondrix_buffer_data($b, AL_FORMAT_MONO16, str_repeat("\0", 2 * 12), 44100));
var_dump(sondrix_buffer_data($b, AL_FORMAT_MONO16, str_repeat("\0", 2 * 16), 44100));
var_dump(sondrix_buffer_set($b, AL_PACK_BLOCK_ALIGNMENT_SOFT, 4), sondrix_buffer_get($b, AL_PACK_BLOCK_ALIGNMENT_SOFT));

echo "-- dedicated effects\n";
foreach (['AL_EFFECT_DEDICATED_DIALOGUE', 'AL_EFFECT_DEDICATED_LOW_FREQUENCY_EFFECT'] as $type) {
    $e = sondrix_effect_create(constant($type));
    printf("%s: type %s, gain %.1f, set %s, gain %.2f\n", $type, sondrix_effect_get($e, AL_EFFECT_TYPE) === constant($type) ? 'kept' : 'lost',
           sondrix_effect_get($e, AL_DEDICATED_GAIN), var_export(sondrix_effect_set($e, AL_DEDICATED_GAIN, 0.25), true),
           sondrix_effect_get($e, AL_DEDICATED_GAIN));
}
var_dump(sondrix_effect_get(sondrix_effect_create(AL_EFFECT_REVERB), AL_DEDICATED_GAIN) === sondrix_effect_get(sondrix_effect_create(AL_EFFECT_REVERB), AL_REVERB_DENSITY));

echo "-- deferred updates\n";
$loud = fn(string $mix) => max(array_map('abs', unpack('g*', $mix)));
$t = sondrix_source_create();
$tone = sondrix_buffer_create();
sondrix_buffer_data($tone, AL_FORMAT_MONO16, str_repeat(pack('s', 16000), 4096), 44100);
sondrix_source_set($t, AL_BUFFER, $tone);
sondrix_source_set($t, AL_LOOPING, true);
sondrix_source_play($t);
sondrix_device_render($d, 4096);
var_dump(sondrix_context_defer());
sondrix_source_set($t, AL_GAIN, 0.0);
printf("gain 0 while deferred: %s\n", $loud(sondrix_device_render($d, 4096)) > 0.1 ? 'still heard' : 'silent');
var_dump(sondrix_context_defer(false));
sondrix_device_render($d, 4096);
printf("after: %s\n", $loud(sondrix_device_render($d, 4096)) > 0.001 ? 'still heard' : 'silent');

echo "-- an earlier error stays for the script\n";
var_dump(sondrix_error());
sondrix_listener_set(AL_GAIN, -1.0);
sondrix_context_defer();
sondrix_context_defer(false);
sondrix_buffer_set($b, AL_UNPACK_BLOCK_ALIGNMENT_SOFT, 0);
sondrix_effect_create(AL_EFFECT_DEDICATED_DIALOGUE);
sondrix_source_get($t, AL_SEC_OFFSET_LATENCY_SOFT);
sondrix_device_get($d, ALC_DEVICE_CLOCK_SOFT);
sondrix_extension_present($d, 'AL_EXT_float32');
sondrix_enum_value('AL_GAIN');
var_dump(sondrix_error() === AL_INVALID_VALUE, sondrix_error() === AL_NO_ERROR);
?>
--EXPECT--
-- stereo angles and radius
default angles: [0.523599,-0.523599]
bool(true)
array(2) {
  [0]=>
  float(1)
  [1]=>
  float(-0.5)
}
  warning: sondrix_source_set(): setting[1] not found.
bool(false)
  warning: sondrix_source_set(): Non array setting passed for array property.
bool(false)
bool(true)
float(2.5)
-- offsets with latency
seconds 0.022675736961, fixed point 4294967296000 (1000 frames), latency double and integer
double against single: exact; frames against AL_SAMPLE_OFFSET: same
  warning: sondrix_source_set(): Invalid property.
bool(false)
AL_BYTE_LENGTH_SOFT: the library's, error the library's
AL_SAMPLE_LENGTH_SOFT: the library's, error the library's
AL_SEC_LENGTH_SOFT: the library's, error the library's
-- loop points and alignment
array(2) {
  [0]=>
  int(0)
  [1]=>
  int(44100)
}
bool(true)
array(2) {
  [0]=>
  int(100)
  [1]=>
  int(2000)
}
bool(true)
bool(true)
int(2000)
  warning: sondrix_buffer_set(): Non array setting passed for array property.
bool(false)
  warning: sondrix_buffer_set(): setting[0] not found.
bool(false)
  warning: sondrix_buffer_set(): Invalid property.
bool(false)
bool(false)
bool(true)
int(8)
bool(true)
bool(true)
int(8)
  warning: sondrix_buffer_data(): Invalid data length.
bool(false)
bool(true)
bool(true)
int(4)
-- dedicated effects
AL_EFFECT_DEDICATED_DIALOGUE: type kept, gain 1.0, set true, gain 0.25
AL_EFFECT_DEDICATED_LOW_FREQUENCY_EFFECT: type kept, gain 1.0, set true, gain 0.25
bool(true)
-- deferred updates
bool(true)
gain 0 while deferred: still heard
bool(true)
after: silent
-- an earlier error stays for the script
int(0)
bool(true)
bool(true)
