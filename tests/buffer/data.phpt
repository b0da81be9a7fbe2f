--TEST--
sondrix_buffer_data: format, frequency and length checks, in that order, before the handle
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
[$d, $c] = open_scene();
$b = sondrix_buffer_create();
$s = sondrix_source_create();

$cases = [
    // format, frequency, data, handle
    'format 4351'               => [4351, 22050, "\1\2", $b],
    'mono8'                     => [AL_FORMAT_MONO8, 22050, "\x80\x81", $b],
    'mono16'                    => [AL_FORMAT_MONO16, 22050, "\1\2", $b],
    'stereo8'                   => [AL_FORMAT_STEREO8, 22050, "\1\2", $b],
    'stereo16'                  => [AL_FORMAT_STEREO16, 22050, "\1\2\3\4", $b],
    'format 4356'               => [4356, 22050, "\1\2", $b],
    'format 0'                  => [0, 22050, "\1\2", $b],
    'frequency 7999'            => [AL_FORMAT_MONO8, 7999, "\1\2", $b],
    'frequency 8000'            => [AL_FORMAT_MONO8, 8000, "\1\2", $b],
    'frequency 48000'           => [AL_FORMAT_MONO8, 48000, "\1\2", $b],
    'frequency 48001'           => [AL_FORMAT_MONO8, 48001, "\1\2", $b],
    'frequency 0'               => [AL_FORMAT_MONO8, 0, "\1\2", $b],
    'frequency -1'              => [AL_FORMAT_MONO8, -1, "\1\2", $b],
    'empty data'                => [AL_FORMAT_MONO8, 22050, '', $b],
    'one byte of stereo16'      => [AL_FORMAT_STEREO16, 22050, "\1", $b],
    'bad format, source handle' => [9, 22050, "\1\2", $s],
    'bad frequency and data'    => [AL_FORMAT_MONO8, 1, '', $s],
    'empty data, source handle' => [AL_FORMAT_MONO8, 22050, '', $s],
    'all valid, source handle'  => [AL_FORMAT_MONO8, 22050, "\1\2", $s],
];
foreach ($cases as $what => [$format, $frequency, $data, $handle]) {
    mark($what);
    attempt(fn() => sondrix_buffer_data($handle, $format, $data, $frequency));
}

mark('the string itself is handed over, zero bytes and all');
$pcm = str_repeat("\0\xff", 5000);
var_dump(sondrix_buffer_data($b, AL_FORMAT_MONO16, $pcm, 44100), sondrix_buffer_get($b, AL_SIZE));

mark('engine errors');
attempt(fn() => sondrix_buffer_data($b, AL_FORMAT_MONO8, "\1"));
attempt(fn() => sondrix_buffer_data($b, 'mono', "\1", 8000));
attempt(fn() => sondrix_buffer_data($b, AL_FORMAT_MONO8, [], 8000));
attempt(fn() => sondrix_buffer_data(0, AL_FORMAT_MONO8, "\1", 8000));
sondrix_buffer_destroy($b);
attempt(fn() => sondrix_buffer_data($b, AL_FORMAT_MONO8, "\1", 8000));
mark('end');
?>
--EXPECTF--
alcOpenDevice(NULL) = D1
alcCreateContext(D1, NULL) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C1)
alGenBuffers(1) = [1]
alGenSources(1) = [1]
-- format 4351

Warning: sondrix_buffer_data(): Invalid format. in %s on line %d
bool(false)
-- mono8
alBufferData(1, AL_FORMAT_MONO8, 2 bytes 8081, 22050)
bool(true)
-- mono16
alBufferData(1, AL_FORMAT_MONO16, 2 bytes 0102, 22050)
bool(true)
-- stereo8
alBufferData(1, AL_FORMAT_STEREO8, 2 bytes 0102, 22050)
bool(true)
-- stereo16
alBufferData(1, AL_FORMAT_STEREO16, 4 bytes 01020304, 22050)
bool(true)
-- format 4356

Warning: sondrix_buffer_data(): Invalid format. in %s on line %d
bool(false)
-- format 0

Warning: sondrix_buffer_data(): Invalid format. in %s on line %d
bool(false)
-- frequency 7999

Warning: sondrix_buffer_data(): Invalid frequency. in %s on line %d
bool(false)
-- frequency 8000
alBufferData(1, AL_FORMAT_MONO8, 2 bytes 0102, 8000)
bool(true)
-- frequency 48000
alBufferData(1, AL_FORMAT_MONO8, 2 bytes 0102, 48000)
bool(true)
-- frequency 48001

Warning: sondrix_buffer_data(): Invalid frequency. in %s on line %d
bool(false)
-- frequency 0

Warning: sondrix_buffer_data(): Invalid frequency. in %s on line %d
bool(false)
-- frequency -1

Warning: sondrix_buffer_data(): Invalid frequency. in %s on line %d
bool(false)
-- empty data

Warning: sondrix_buffer_data(): Invalid data length. in %s on line %d
bool(false)
-- one byte of stereo16

Warning: sondrix_buffer_data(): Invalid data length. in %s on line %d
bool(false)
-- bad format, source handle

Warning: sondrix_buffer_data(): Invalid format. in %s on line %d
bool(false)
-- bad frequency and data

Warning: sondrix_buffer_data(): Invalid frequency. in %s on line %d
bool(false)
-- empty data, source handle

Warning: sondrix_buffer_data(): Invalid data length. in %s on line %d
bool(false)
-- all valid, source handle
TypeError: sondrix_buffer_data(): supplied resource is not a valid Sondrix(Buffer) resource
-- the string itself is handed over, zero bytes and all
alBufferData(1, AL_FORMAT_MONO16, 10000 bytes 00ff00ff00ff00ff..., 44100)
alGetBufferi(1, AL_SIZE) = 10000
bool(true)
int(10000)
-- engine errors
ArgumentCountError: sondrix_buffer_data() expects exactly 4 arguments, 3 given
TypeError: sondrix_buffer_data(): Argument #2 ($format) must be of type int, string given
TypeError: sondrix_buffer_data(): Argument #3 ($data) must be of type string, array given
TypeError: sondrix_buffer_data(): Argument #1 ($buffer) must be of type resource, int given
alDeleteBuffers(1, [1])
TypeError: sondrix_buffer_data(): supplied resource is not a valid Sondrix(Buffer) resource
-- end
alDeleteSources(1, [1])
alcDestroyContext(C1)
alcCloseDevice(D1)
