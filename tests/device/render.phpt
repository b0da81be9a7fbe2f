--TEST--
Loopback rendering: its refusals reach no library call, the frame count's bounds for every frame size, a library without the extension
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
$d = sondrix_device_open_loopback(44100, ALC_7POINT1_SOFT, ALC_FLOAT_SOFT);   // 32 bytes a frame
$c = sondrix_context_create($d);

mark('frame counts outside 1 .. 2,147,483,647 bytes');
foreach ([0, -1, PHP_INT_MIN, intdiv(2147483647, 32) + 1, PHP_INT_MAX, intdiv(PHP_INT_MAX, 32) + 1] as $frames) {
    echo "$frames: ";
    var_dump(sondrix_device_render($d, $frames));
}
mark('the smallest render');
var_dump(strlen(sondrix_device_render($d, 1)));

mark('the bound for each frame size: the first count past it is refused');
foreach ([[ALC_MONO_SOFT, ALC_BYTE_SOFT], [ALC_STEREO_SOFT, ALC_SHORT_SOFT], [ALC_QUAD_SOFT, ALC_INT_SOFT],
          [ALC_6POINT1_SOFT, ALC_SHORT_SOFT]] as [$layout, $type]) {
    $e = sondrix_device_open_loopback(8000, $layout, $type);
    $bytes = strlen(sondrix_device_render($e, 1));
    echo "$bytes bytes a frame: ";
    var_dump(sondrix_device_render($e, intdiv(2147483647, $bytes) + 1));
}

mark('a device that is not a loopback device, other kinds, ended handles');
$real = sondrix_device_open();
var_dump(sondrix_device_render($real, 100));
attempt(fn() => sondrix_device_render($c, 100));
attempt(fn() => sondrix_device_render($d));
attempt(fn() => sondrix_device_render($d, '100 frames'));
sondrix_device_close($e);
attempt(fn() => sondrix_device_render($e, 100));

mark('a library without loopback, and one that opens no loopback device');
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
foreach (['ALC_SOFT_loopback', 'alcLoopbackOpenDeviceSOFT'] as $refuse) {
    $p = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-r', 'var_dump(sondrix_device_open_loopback());'],
                   [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, null,
                   child_env(['ALSOFT_DRIVERS' => 'null', 'LD_LIBRARY_PATH' => getenv('LD_LIBRARY_PATH'), 'SONDRIX_REFUSE' => $refuse]));
    echo "refusing $refuse:\n", stream_get_contents($pipes[2]), trim(stream_get_contents($pipes[1])), "\n";
    proc_close($p);
}
mark('end');
?>
--EXPECTF--
alcLoopbackOpenDeviceSOFT(NULL) = D1
alcIsRenderFormatSupportedSOFT(D1, 44100, ALC_7POINT1_SOFT, ALC_FLOAT_SOFT) = true
alcCreateContext(D1, [ALC_FREQUENCY=44100, ALC_FORMAT_CHANNELS_SOFT=5382, ALC_FORMAT_TYPE_SOFT=5126]) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
-- frame counts outside 1 .. 2,147,483,647 bytes
0: 
Warning: sondrix_device_render(): Invalid frame count. in %s on line %d
bool(false)
-1: 
Warning: sondrix_device_render(): Invalid frame count. in %s on line %d
bool(false)
-9223372036854775808: 
Warning: sondrix_device_render(): Invalid frame count. in %s on line %d
bool(false)
67108864: 
Warning: sondrix_device_render(): Invalid frame count. in %s on line %d
bool(false)
9223372036854775807: 
Warning: sondrix_device_render(): Invalid frame count. in %s on line %d
bool(false)
288230376151711744: 
Warning: sondrix_device_render(): Invalid frame count. in %s on line %d
bool(false)
-- the smallest render
alcRenderSamplesSOFT(D1, 1)
int(32)
-- the bound for each frame size: the first count past it is refused
alcLoopbackOpenDeviceSOFT(NULL) = D2
alcIsRenderFormatSupportedSOFT(D2, 8000, ALC_MONO_SOFT, ALC_BYTE_SOFT) = true
1 bytes a frame: 
Warning: sondrix_device_render(): Invalid frame count. in %s on line %d
bool(false)
alcLoopbackOpenDeviceSOFT(NULL) = D3
alcIsRenderFormatSupportedSOFT(D3, 8000, ALC_STEREO_SOFT, ALC_SHORT_SOFT) = true
alcCloseDevice(D2)
4 bytes a frame: 
Warning: sondrix_device_render(): Invalid frame count. in %s on line %d
bool(false)
alcLoopbackOpenDeviceSOFT(NULL) = D4
alcIsRenderFormatSupportedSOFT(D4, 8000, ALC_QUAD_SOFT, ALC_INT_SOFT) = true
alcCloseDevice(D3)
16 bytes a frame: 
Warning: sondrix_device_render(): Invalid frame count. in %s on line %d
bool(false)
alcLoopbackOpenDeviceSOFT(NULL) = D5
alcIsRenderFormatSupportedSOFT(D5, 8000, ALC_6POINT1_SOFT, ALC_SHORT_SOFT) = true
alcCloseDevice(D4)
14 bytes a frame: 
Warning: sondrix_device_render(): Invalid frame count. in %s on line %d
bool(false)
-- a device that is not a loopback device, other kinds, ended handles
alcOpenDevice(NULL) = D6

Warning: sondrix_device_render(): Not a loopback device. in %s on line %d
bool(false)
TypeError: sondrix_device_render(): supplied resource is not a valid Sondrix(Device) resource
ArgumentCountError: sondrix_device_render() expects exactly 2 arguments, 1 given
TypeError: sondrix_device_render(): Argument #2 ($frames) must be of type int, string given
alcCloseDevice(D5)
TypeError: sondrix_device_render(): supplied resource is not a valid Sondrix(Device) resource
-- a library without loopback, and one that opens no loopback device
refusing ALC_SOFT_loopback:
Warning: sondrix_device_open_loopback(): Not supported by the audio library. in Command line code on line 1
bool(false)
refusing alcLoopbackOpenDeviceSOFT:
alcLoopbackOpenDeviceSOFT(NULL) = NULL (refused)
Warning: sondrix_device_open_loopback(): Unable to open audio device. in Command line code on line 1
bool(false)
-- end
alcCloseDevice(D6)
alcDestroyContext(C1)
alcCloseDevice(D1)
