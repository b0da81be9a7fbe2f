--TEST--
Context attributes: code => value pairs reach the library as given, converted like the setters; refused keys, loopback formats and error handlers stop the call first
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
$d = sondrix_device_open();
$loop = sondrix_device_open_loopback(48000, ALC_MONO_SOFT, ALC_FLOAT_SOFT);

mark('no attributes: the library\'s defaults');
$c = sondrix_context_create($d, []);
mark('values converted like the setters');
$c = sondrix_context_create($d, [ALC_MONO_SOURCES => '64', ALC_STEREO_SOURCES => 2.9, ALC_HRTF_SOFT => false,
                                 ALC_FREQUENCY => 22050, ALC_OUTPUT_LIMITER_SOFT => true, ALC_SYNC => 1 << 40]);
var_dump(sondrix_device_get($d, ALC_MONO_SOURCES), sondrix_device_get($d, ALC_FREQUENCY));
mark('on a loopback device the module adds the render format');
$c = sondrix_context_create($loop);
$c = sondrix_context_create($loop, [ALC_HRTF_SOFT => true, ALC_MONO_SOURCES => 300]);
var_dump(sondrix_device_get($loop, ALC_MONO_SOURCES) >= 300);
mark('a long list');
$many = [];
for ($i = 0; $i < 40; $i++) {
    $many[0x7000 + $i] = $i;   // codes the library does not know, which it skips
}
var_dump(is_resource(sondrix_context_create($loop, $many)));
mark('lists at the edge of the room kept inline: the last that fits and the first that does not');
foreach ([[$loop, 12], [$loop, 13], [$d, 15], [$d, 16]] as [$device, $n]) {
    var_dump(is_resource(sondrix_context_create($device, array_slice($many, 0, $n, true))));
}

mark('refused: nothing is created');
$refused = [
    'a string key' => [$d, ['hrtf' => true]],
    'a numeric string key after a good one' => [$d, [ALC_HRTF_SOFT => 1, '4103x' => 1]],
    'a key beyond 32 bits' => [$d, [(1 << 32) + ALC_FREQUENCY => 8000]],
    'ALC_FREQUENCY on a loopback device' => [$loop, [ALC_FREQUENCY => 44100]],
    'ALC_FORMAT_CHANNELS_SOFT on a loopback device' => [$loop, [ALC_FORMAT_CHANNELS_SOFT => ALC_STEREO_SOFT]],
    'ALC_FORMAT_TYPE_SOFT on a loopback device' => [$loop, [ALC_FORMAT_TYPE_SOFT => ALC_SHORT_SOFT]],
];
foreach ($refused as $what => [$device, $attributes]) {
    echo "$what: ";
    var_dump(sondrix_context_create($device, $attributes));
}
attempt(fn() => sondrix_context_create($d, 'hrtf'));
attempt(fn() => sondrix_context_create($c, []));

mark('an error handler that runs while a value converts');
$o = new stdClass;
set_error_handler(function () use (&$d) { sondrix_device_close($d); return true; });
attempt(fn() => sondrix_context_create($d, [ALC_MONO_SOURCES => $o]));
set_error_handler(function ($no, $message) { throw new ErrorException($message); });
attempt(fn() => sondrix_context_create($loop, [ALC_MONO_SOURCES => 8, ALC_STEREO_SOURCES => $o, ALC_HRTF_SOFT => $o]));
set_error_handler(null);

mark('reset takes the same attributes');
var_dump(sondrix_device_reset($loop, [ALC_HRTF_SOFT => true]));
var_dump(sondrix_device_reset($loop, ['hrtf' => true]));
var_dump(sondrix_device_reset($loop, [ALC_FORMAT_TYPE_SOFT => ALC_SHORT_SOFT]));
mark('end');
?>
--EXPECTF--
alcOpenDevice(NULL) = D1
alcLoopbackOpenDeviceSOFT(NULL) = D2
alcIsRenderFormatSupportedSOFT(D2, 48000, ALC_MONO_SOFT, ALC_FLOAT_SOFT) = true
-- no attributes: the library's defaults
alcCreateContext(D1, NULL) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
-- values converted like the setters
alcCreateContext(D1, [ALC_MONO_SOURCES=64, ALC_STEREO_SOURCES=2, ALC_HRTF_SOFT=0, ALC_FREQUENCY=22050, ALC_OUTPUT_LIMITER_SOFT=1, ALC_SYNC=2147483647]) = C2
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcDestroyContext(C1)
alcGetIntegerv(D1, ALC_MONO_SOURCES, 1) = 254
alcGetIntegerv(D1, ALC_FREQUENCY, 1) = 22050
int(254)
int(22050)
-- on a loopback device the module adds the render format
alcCreateContext(D2, [ALC_FREQUENCY=48000, ALC_FORMAT_CHANNELS_SOFT=5376, ALC_FORMAT_TYPE_SOFT=5126]) = C3
alcGetIntegerv(D2, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcDestroyContext(C2)
alcCreateContext(D2, [ALC_HRTF_SOFT=1, ALC_MONO_SOURCES=300, ALC_FREQUENCY=48000, ALC_FORMAT_CHANNELS_SOFT=5376, ALC_FORMAT_TYPE_SOFT=5126]) = C4
alcGetIntegerv(D2, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcDestroyContext(C3)
alcGetIntegerv(D2, ALC_MONO_SOURCES, 1) = 300
bool(true)
-- a long list
alcCreateContext(D2, [28672=0, 28673=1, 28674=2, 28675=3, 28676=4, 28677=5, 28678=6, 28679=7, 28680=8, 28681=9, 28682=10, 28683=11, 28684=12, 28685=13, 28686=14, 28687=15, 28688=16, 28689=17, 28690=18, 28691=19, 28692=20, 28693=21, 28694=22, 28695=23, 28696=24, 28697=25, 28698=26, 28699=27, 28700=28, 28701=29, 28702=30, 28703=31, 28704=32, 28705=33, 28706=34, 28707=35, 28708=36, 28709=37, 28710=38, 28711=39, ALC_FREQUENCY=48000, ALC_FORMAT_CHANNELS_SOFT=5376, ALC_FORMAT_TYPE_SOFT=5126]) = C5
alcGetIntegerv(D2, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcDestroyContext(C5)
bool(true)
-- lists at the edge of the room kept inline: the last that fits and the first that does not
alcCreateContext(D2, [28672=0, 28673=1, 28674=2, 28675=3, 28676=4, 28677=5, 28678=6, 28679=7, 28680=8, 28681=9, 28682=10, 28683=11, ALC_FREQUENCY=48000, ALC_FORMAT_CHANNELS_SOFT=5376, ALC_FORMAT_TYPE_SOFT=5126]) = C6
alcGetIntegerv(D2, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcDestroyContext(C6)
bool(true)
alcCreateContext(D2, [28672=0, 28673=1, 28674=2, 28675=3, 28676=4, 28677=5, 28678=6, 28679=7, 28680=8, 28681=9, 28682=10, 28683=11, 28684=12, ALC_FREQUENCY=48000, ALC_FORMAT_CHANNELS_SOFT=5376, ALC_FORMAT_TYPE_SOFT=5126]) = C7
alcGetIntegerv(D2, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcDestroyContext(C7)
bool(true)
alcCreateContext(D1, [28672=0, 28673=1, 28674=2, 28675=3, 28676=4, 28677=5, 28678=6, 28679=7, 28680=8, 28681=9, 28682=10, 28683=11, 28684=12, 28685=13, 28686=14]) = C8
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcDestroyContext(C8)
bool(true)
alcCreateContext(D1, [28672=0, 28673=1, 28674=2, 28675=3, 28676=4, 28677=5, 28678=6, 28679=7, 28680=8, 28681=9, 28682=10, 28683=11, 28684=12, 28685=13, 28686=14, 28687=15]) = C9
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcDestroyContext(C9)
bool(true)
-- refused: nothing is created
a string key: 
Warning: sondrix_context_create(): Invalid attribute. in %s on line %d
bool(false)
a numeric string key after a good one: 
Warning: sondrix_context_create(): Invalid attribute. in %s on line %d
bool(false)
a key beyond 32 bits: 
Warning: sondrix_context_create(): Invalid attribute. in %s on line %d
bool(false)
ALC_FREQUENCY on a loopback device: 
Warning: sondrix_context_create(): Invalid attribute. in %s on line %d
bool(false)
ALC_FORMAT_CHANNELS_SOFT on a loopback device: 
Warning: sondrix_context_create(): Invalid attribute. in %s on line %d
bool(false)
ALC_FORMAT_TYPE_SOFT on a loopback device: 
Warning: sondrix_context_create(): Invalid attribute. in %s on line %d
bool(false)
TypeError: sondrix_context_create(): Argument #2 ($attributes) must be of type array, string given
TypeError: sondrix_context_create(): supplied resource is not a valid Sondrix(Device) resource
-- an error handler that runs while a value converts
alcCloseDevice(D1)
TypeError: sondrix_context_create(): supplied resource is not a valid Sondrix(Device) resource
ErrorException: Object of class stdClass could not be converted to int
-- reset takes the same attributes
alcGetIntegerv(D2, ALC_CONNECTED, 1) = 1
alcResetDeviceSOFT(D2, [ALC_HRTF_SOFT=1, ALC_FREQUENCY=48000, ALC_FORMAT_CHANNELS_SOFT=5376, ALC_FORMAT_TYPE_SOFT=5126]) = true
alcGetIntegerv(D2, ALC_MAX_AUXILIARY_SENDS, 1) = 2
bool(true)

Warning: sondrix_device_reset(): Invalid attribute. in %s on line %d
bool(false)

Warning: sondrix_device_reset(): Invalid attribute. in %s on line %d
bool(false)
-- end
alcDestroyContext(C4)
alcCloseDevice(D2)
