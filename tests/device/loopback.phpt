--TEST--
Loopback devices: open checks in order, every render format's byte count, silence, determinism, and rendering with no current context
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
SONDRIX_RECORD=summary
--FILE--
<?php
// The balance at the end: every device opened is closed, refused formats included, and
// every context destroyed before its device closes; the buffers and sources that the
// library freed with their device or context are not given back again.
require __DIR__ . '/../helpers.inc';

echo "-- formats the library refuses, each device closed again\n";
$refused = [
    'frequency 7999' => [7999, ALC_STEREO_SOFT, ALC_SHORT_SOFT],
    'frequency 0' => [0, ALC_STEREO_SOFT, ALC_SHORT_SOFT],
    'frequency beyond 32 bits' => [(1 << 32) + 44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT],
    'layout 0x1502 (none)' => [44100, 0x1502, ALC_SHORT_SOFT],
    'layout ALC_SHORT_SOFT' => [44100, ALC_SHORT_SOFT, ALC_SHORT_SOFT],
    'type ALC_STEREO_SOFT' => [44100, ALC_STEREO_SOFT, ALC_STEREO_SOFT],
    'type beyond 32 bits' => [44100, ALC_STEREO_SOFT, (1 << 32) + ALC_SHORT_SOFT],
];
foreach ($refused as $what => $args) {
    echo "$what: ";
    var_dump(sondrix_device_open_loopback(...$args));
}
attempt(fn() => sondrix_device_open_loopback('fast'));
attempt(fn() => sondrix_device_open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT, 1));

echo "-- every layout and sample type renders exactly frames x channels x bytes\n";
$layouts = [ALC_MONO_SOFT => 1, ALC_STEREO_SOFT => 2, ALC_QUAD_SOFT => 4, ALC_5POINT1_SOFT => 6,
            ALC_6POINT1_SOFT => 7, ALC_7POINT1_SOFT => 8];
$types = [ALC_BYTE_SOFT => 1, ALC_UNSIGNED_BYTE_SOFT => 1, ALC_SHORT_SOFT => 2, ALC_UNSIGNED_SHORT_SOFT => 2,
          ALC_INT_SOFT => 4, ALC_UNSIGNED_INT_SOFT => 4, ALC_FLOAT_SOFT => 4];
$tone = '';
for ($i = 0; $i < 8000; $i++) {
    $tone .= pack('v', (int) (9000 * sin($i / 5)) & 0xFFFF);
}
$wrong = [];
foreach ($layouts as $layout => $channels) {
    foreach ($types as $type => $bytes) {
        $d = sondrix_device_open_loopback(8000, $layout, $type);
        $c = sondrix_context_create($d);
        sondrix_context_current($c);
        $b = sondrix_buffer_create();
        sondrix_buffer_data($b, AL_FORMAT_MONO16, $tone, 8000);
        $s = sondrix_source_create();
        sondrix_source_set($s, AL_BUFFER, $b);
        sondrix_source_play($s);
        foreach ([1, 7, 1000] as $frames) {
            $pcm = sondrix_device_render($d, $frames);
            if (strlen($pcm) !== $frames * $channels * $bytes) {
                $wrong[] = sprintf('0x%x/0x%x: %d frames gave %d bytes', $layout, $type, $frames, strlen($pcm));
            }
        }
        $got = [sondrix_device_get($d, ALC_FORMAT_CHANNELS_SOFT), sondrix_device_get($d, ALC_FORMAT_TYPE_SOFT),
                sondrix_device_get($d, ALC_FREQUENCY)];
        if ($got !== [$layout, $type, 8000]) {
            $wrong[] = sprintf('0x%x/0x%x: the device reports %s', $layout, $type, json_encode($got));
        }
        unset($s, $b, $c, $d);
    }
}
echo count($layouts) * count($types), ' formats, ', $wrong ? implode("\n", $wrong) : 'all exact', "\n";

echo "-- a device that never had a context renders each type's zero, without the library\n";
$zero = [ALC_BYTE_SOFT => '00', ALC_UNSIGNED_BYTE_SOFT => '80', ALC_SHORT_SOFT => '0000', ALC_UNSIGNED_SHORT_SOFT => '0080',
         ALC_INT_SOFT => '00000000', ALC_UNSIGNED_INT_SOFT => '00000080', ALC_FLOAT_SOFT => '00000000'];
// Lengths below one wide store, of whole stores, and with a tail, over memory just dirtied.
$lengths = [[ALC_MONO_SOFT, 1], [ALC_MONO_SOFT, 13], [ALC_STEREO_SOFT, 300], [ALC_MONO_SOFT, 1001]];
foreach ($zero as $type => $sample) {
    $wrong = [];
    foreach ($lengths as [$layout, $frames]) {
        $d = sondrix_device_open_loopback(44100, $layout, $type);
        $samples = $frames * ($layout === ALC_STEREO_SOFT ? 2 : 1);
        $old = str_repeat("\xAA", $samples * strlen($sample) / 2);
        unset($old);
        $pcm = sondrix_device_render($d, $frames);
        if ($pcm !== str_repeat(hex2bin($sample), $samples)) {
            $wrong[] = "$samples samples: " . bin2hex(substr($pcm, -16));
        }
    }
    printf("0x%x: %s\n", $type, $wrong ? implode(', ', $wrong) : 'silence');
}

echo "-- with a context and nothing playing: float and signed 32-bit are exact zeros, 8 and 16 bits carry dither\n";
foreach ([ALC_FLOAT_SOFT => 'g', ALC_INT_SOFT => 'l', ALC_UNSIGNED_INT_SOFT => 'V', ALC_SHORT_SOFT => 's', ALC_BYTE_SOFT => 'c'] as $type => $code) {
    $d = sondrix_device_open_loopback(44100, ALC_STEREO_SOFT, $type);
    $c = sondrix_context_create($d);
    $values = array_unique(unpack("$code*", sondrix_device_render($d, 4410)));
    sort($values);
    printf("0x%x: %s\n", $type, json_encode(array_slice($values, 0, 4)));
    unset($c, $d);
}

echo "-- rendering needs no current context; the same scene twice gives the same bytes\n";
$scene = function (): string {
    $d = sondrix_device_open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT);
    $c = sondrix_context_create($d);
    sondrix_context_current($c);
    $b = sondrix_buffer_create();
    sondrix_buffer_data($b, AL_FORMAT_MONO16, $GLOBALS['tone'], 22050);
    $s = sondrix_source_create();
    sondrix_source_set($s, AL_BUFFER, $b);
    sondrix_source_set($s, AL_POSITION, [1, 0, -1]);
    sondrix_source_set($s, AL_LOOPING, true);
    sondrix_source_play($s);
    $d2 = sondrix_device_open();
    $c2 = sondrix_context_create($d2);
    sondrix_context_current($c2);   // another device's context is current while $d renders
    $pcm = '';
    foreach ([256, 1, 4096, 1000] as $frames) {
        $pcm .= sondrix_device_render($d, $frames);
    }
    return $pcm;
};
$first = $scene();
$second = $scene();
echo strlen($first), ' bytes, ', $first === $second ? 'the same' : 'different', ', ',
    count(array_unique(unpack('s*', $first))) > 100 ? 'sounding' : 'silent', "\n";

echo "-- a device whose contexts were all destroyed still renders\n";
$d = sondrix_device_open_loopback();
$c = sondrix_context_create($d);
sondrix_context_destroy($c);
var_dump(strlen(sondrix_device_render($d, 10)));
?>
--EXPECTF--
-- formats the library refuses, each device closed again
frequency 7999: 
Warning: sondrix_device_open_loopback(): Unsupported render format. in %s on line %d
bool(false)
frequency 0: 
Warning: sondrix_device_open_loopback(): Unsupported render format. in %s on line %d
bool(false)
frequency beyond 32 bits: 
Warning: sondrix_device_open_loopback(): Unsupported render format. in %s on line %d
bool(false)
layout 0x1502 (none): 
Warning: sondrix_device_open_loopback(): Unsupported render format. in %s on line %d
bool(false)
layout ALC_SHORT_SOFT: 
Warning: sondrix_device_open_loopback(): Unsupported render format. in %s on line %d
bool(false)
type ALC_STEREO_SOFT: 
Warning: sondrix_device_open_loopback(): Unsupported render format. in %s on line %d
bool(false)
type beyond 32 bits: 
Warning: sondrix_device_open_loopback(): Unsupported render format. in %s on line %d
bool(false)
TypeError: sondrix_device_open_loopback(): Argument #1 ($frequency) must be of type int, string given
ArgumentCountError: sondrix_device_open_loopback() expects at most 3 arguments, 4 given
-- every layout and sample type renders exactly frames x channels x bytes
42 formats, all exact
-- a device that never had a context renders each type's zero, without the library
0x1400: silence
0x1401: silence
0x1402: silence
0x1403: silence
0x1404: silence
0x1405: silence
0x1406: silence
-- with a context and nothing playing: float and signed 32-bit are exact zeros, 8 and 16 bits carry dither
0x1406: [0]
0x1404: [0]
0x1405: [2147483648]
0x1402: [-1,0,1]
0x1400: [-1,0,1]
-- rendering needs no current context; the same scene twice gives the same bytes
21412 bytes, the same, sounding
-- a device whose contexts were all destroyed still renders
int(40)
balance: devices 87/87 contexts 52/52 buffers 44/42 sources 44/42
