--TEST--
Source codes of streaming and extensions: offsets follow the rendered frames, the source type, read-only counts, and settings that read back
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
$d = sondrix_device_open_loopback(44100, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
$c = sondrix_context_create($d);
sondrix_context_current($c);
$b = sondrix_buffer_create();
sondrix_buffer_data($b, AL_FORMAT_STEREO16, str_repeat("\0\x10\0\x10", 44100), 44100);   // 1 s
$s = sondrix_source_create();
$offsets = fn() => json_encode([sondrix_source_get($s, AL_SEC_OFFSET), sondrix_source_get($s, AL_SAMPLE_OFFSET),
                                 sondrix_source_get($s, AL_BYTE_OFFSET)], JSON_PRESERVE_ZERO_FRACTION);
$type = fn() => [AL_UNDETERMINED => 'undetermined', AL_STATIC => 'static', AL_STREAMING => 'streaming'][sondrix_source_get($s, AL_SOURCE_TYPE)];

echo 'no buffer: ', $type(), "\n";
sondrix_source_set($s, AL_BUFFER, $b);
echo 'attached: ', $type(), "\n";
var_dump(sondrix_source_set($s, AL_SEC_OFFSET, 0.5));
echo 'an offset set before play reads ', $offsets(), "\n";
sondrix_source_play($s);
echo 'from play: ', $offsets(), "\n";
sondrix_device_render($d, 4410);
echo 'after 4410 frames more: ', $offsets(), "\n";
sondrix_source_set($s, AL_BYTE_OFFSET, 4 * 1000 + 3);
echo 'a byte offset inside a frame rounds down to it: ', $offsets(), "\n";
sondrix_source_set($s, AL_SAMPLE_OFFSET, 22050);
echo 'sample offset 22050: ', $offsets(), "\n";

echo "-- counts and the type only read\n";
foreach (['AL_SOURCE_TYPE', 'AL_BUFFERS_QUEUED', 'AL_BUFFERS_PROCESSED'] as $name) {
    echo "$name ", sondrix_source_get($s, constant($name)), ': ';
    var_dump(sondrix_source_set($s, constant($name), 1));
}

echo "-- extension settings read back\n";
sondrix_context_set(AL_SOURCE_DISTANCE_MODEL, true);
foreach (['AL_DIRECT_CHANNELS_SOFT' => 1, 'AL_SOURCE_RESAMPLER_SOFT' => 3, 'AL_SOURCE_SPATIALIZE_SOFT' => AL_TRUE,
          'AL_DISTANCE_MODEL' => AL_LINEAR_DISTANCE] as $name => $value) {
    $before = sondrix_source_get($s, constant($name));
    sondrix_source_set($s, constant($name), $value);
    // A new source's resampler is the library's default, which the library decides.
    $shown = $name === 'AL_SOURCE_RESAMPLER_SOFT' && $before === sondrix_context_get(AL_DEFAULT_RESAMPLER_SOFT) ? 'default' : $before;
    printf("%s %s -> %d\n", $name, $shown, sondrix_source_get($s, constant($name)));
}
var_dump(sondrix_error() === AL_NO_ERROR);
?>
--EXPECTF--
no buffer: undetermined
attached: static
bool(true)
an offset set before play reads [0.0,0,0]
from play: [0.5,22050,88200]
after 4410 frames more: [0.6000000238418579,26460,105840]
a byte offset inside a frame rounds down to it: [0.022675737738609314,1000,4000]
sample offset 22050: [0.5,22050,88200]
-- counts and the type only read
AL_SOURCE_TYPE 4136: 
Warning: sondrix_source_set(): Invalid property. in %s on line %d
bool(false)
AL_BUFFERS_QUEUED 1: 
Warning: sondrix_source_set(): Invalid property. in %s on line %d
bool(false)
AL_BUFFERS_PROCESSED 0: 
Warning: sondrix_source_set(): Invalid property. in %s on line %d
bool(false)
-- extension settings read back
AL_DIRECT_CHANNELS_SOFT 0 -> 1
AL_SOURCE_RESAMPLER_SOFT default -> 3
AL_SOURCE_SPATIALIZE_SOFT 2 -> 1
AL_DISTANCE_MODEL 53250 -> 53251
bool(true)
