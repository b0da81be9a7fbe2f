--TEST--
Buffers: creation, release, end of request, and no current context
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';

mark('with no current context the handle holds name 0, never a stray one');
$orphan = sondrix_buffer_create();
var_dump(sondrix_buffer_get($orphan, AL_SIZE));

[$d, $c] = open_scene();
mark('an argument allocates nothing');
attempt(fn() => sondrix_buffer_create(1));
var_dump($b = sondrix_buffer_create());
mark('an empty buffer');
var_dump(sondrix_buffer_get($b, AL_SIZE));
var_dump(sondrix_buffer_destroy($b));
attempt(fn() => sondrix_buffer_destroy($b));
attempt(fn() => sondrix_buffer_get($b, AL_SIZE));
attempt(fn() => sondrix_buffer_data($b, 9, '', 0));
mark('left open');
$kept = sondrix_buffer_create();
sondrix_buffer_data($kept, AL_FORMAT_MONO8, "\x80", 8000);
?>
--EXPECTF--
-- with no current context the handle holds name 0, never a stray one
alGenBuffers(1) = [0]
int(0)
alcOpenDevice(NULL) = D1
alcCreateContext(D1, NULL) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C1)
-- an argument allocates nothing
ArgumentCountError: sondrix_buffer_create() expects exactly 0 arguments, 1 given
alGenBuffers(1) = [1]
resource(%d) of type (Sondrix(Buffer))
-- an empty buffer
alGetBufferi(1, AL_SIZE) = 0
int(0)
alDeleteBuffers(1, [1])
bool(true)
TypeError: sondrix_buffer_destroy(): supplied resource is not a valid Sondrix(Buffer) resource
TypeError: sondrix_buffer_get(): supplied resource is not a valid Sondrix(Buffer) resource

Warning: sondrix_buffer_data(): Invalid format. in %s on line %d
bool(false)
-- left open
alGenBuffers(1) = [%d]
alBufferData(%d, AL_FORMAT_MONO8, 1 bytes 80, 8000)
alDeleteBuffers(1, [%d])
alcDestroyContext(C1)
alcCloseDevice(D1)
