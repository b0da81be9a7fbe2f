--TEST--
Capture: the open checks in their order before the library, the library's refusal, and handles of other kinds or ended
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
$cases = [
    'an output format code'           => [null, 44100, ALC_SHORT_SOFT, 100],
    'a bad format before a bad rate'  => [null, 1, 0, 0],
    'frequency 7999'                  => [null, 7999, AL_FORMAT_MONO16, 100],
    'frequency 192001'                => [null, 192001, AL_FORMAT_MONO16, 100],
    'a bad rate before a bad count'   => [null, 0, AL_FORMAT_MONO16, 0],
    'no frames'                       => [null, 44100, AL_FORMAT_MONO16, 0],
    'negative frames'                 => [null, 44100, AL_FORMAT_MONO16, -1],
    '2 GiB of 16-bit stereo'          => [null, 44100, AL_FORMAT_STEREO16, intdiv(2147483647, 4) + 1],
    'a name the library does not know' => ['no such input', 44100, AL_FORMAT_MONO16, 100],
    'the null output has no input'    => [null, 192000, AL_FORMAT_71CHN16, intdiv(2147483647, 16)],
];
foreach ($cases as $what => $args) {
    echo "$what: ";
    var_dump(sondrix_capture_open(...$args));
}
attempt(fn() => sondrix_capture_open(null, '44100 Hz'));
attempt(fn() => sondrix_capture_open(null, 44100, AL_FORMAT_MONO16, 100, 1));

mark('other kinds and ended handles');
$d = sondrix_device_open();
foreach (['start', 'stop', 'available', 'read', 'close'] as $f) {
    attempt(fn() => ("sondrix_capture_$f")($d));
    attempt(fn() => ("sondrix_capture_$f")(STDIN));
}
attempt(fn() => sondrix_device_close(fopen('php://memory', 'r')));
mark('end');
?>
--EXPECTF--
an output format code: 
Warning: sondrix_capture_open(): Invalid format. in %s on line %d
bool(false)
a bad format before a bad rate: 
Warning: sondrix_capture_open(): Invalid format. in %s on line %d
bool(false)
frequency 7999: 
Warning: sondrix_capture_open(): Invalid frequency. in %s on line %d
bool(false)
frequency 192001: 
Warning: sondrix_capture_open(): Invalid frequency. in %s on line %d
bool(false)
a bad rate before a bad count: 
Warning: sondrix_capture_open(): Invalid frequency. in %s on line %d
bool(false)
no frames: 
Warning: sondrix_capture_open(): Invalid frame count. in %s on line %d
bool(false)
negative frames: 
Warning: sondrix_capture_open(): Invalid frame count. in %s on line %d
bool(false)
2 GiB of 16-bit stereo: 
Warning: sondrix_capture_open(): Invalid frame count. in %s on line %d
bool(false)
a name the library does not know: alcCaptureOpenDevice("no such input", 44100, AL_FORMAT_MONO16, 100) = NULL

Warning: sondrix_capture_open(): Unable to open capture device. in %s on line %d
bool(false)
the null output has no input: alcCaptureOpenDevice(NULL, 192000, 4625, 134217727) = NULL

Warning: sondrix_capture_open(): Unable to open capture device. in %s on line %d
bool(false)
TypeError: sondrix_capture_open(): Argument #2 ($frequency) must be of type int, string given
ArgumentCountError: sondrix_capture_open() expects at most 4 arguments, 5 given
-- other kinds and ended handles
alcOpenDevice(NULL) = D1
TypeError: sondrix_capture_start(): supplied resource is not a valid Sondrix(Capture) resource
TypeError: sondrix_capture_start(): supplied resource is not a valid Sondrix(Capture) resource
TypeError: sondrix_capture_stop(): supplied resource is not a valid Sondrix(Capture) resource
TypeError: sondrix_capture_stop(): supplied resource is not a valid Sondrix(Capture) resource
TypeError: sondrix_capture_available(): supplied resource is not a valid Sondrix(Capture) resource
TypeError: sondrix_capture_available(): supplied resource is not a valid Sondrix(Capture) resource
TypeError: sondrix_capture_read(): supplied resource is not a valid Sondrix(Capture) resource
TypeError: sondrix_capture_read(): supplied resource is not a valid Sondrix(Capture) resource
TypeError: sondrix_capture_close(): supplied resource is not a valid Sondrix(Capture) resource
TypeError: sondrix_capture_close(): supplied resource is not a valid Sondrix(Capture) resource
TypeError: sondrix_device_close(): supplied resource is not a valid Sondrix(Device) resource
-- end
alcCloseDevice(D1)
