--TEST--
Handles: release ends at once and once only; later use, other kinds and non-handles fail before any library call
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

mark('a handle held by three variables is closed once, at once');
$copy = $d;
$list = [$d];
var_dump(sondrix_device_close($copy));
var_dump($d, $list[0]);
attempt(fn() => sondrix_device_close($d));
attempt(fn() => sondrix_context_create($list[0]));

mark('every releaser refuses an ended handle and the other kinds');
$dead = ['device' => $d];
$live = ['context' => $c, 'buffer' => $b, 'source' => $s];
$releasers = ['device' => 'sondrix_device_close', 'context' => 'sondrix_context_destroy',
              'buffer' => 'sondrix_buffer_destroy', 'source' => 'sondrix_source_destroy'];
foreach ($releasers as $kind => $release) {
    foreach ($live + $dead as $other => $handle) {
        if ($other !== $kind) {
            echo "$release($other): ";
            attempt(fn() => $release($handle));
        }
    }
    echo "$release(1): ";
    attempt(fn() => $release(1));
    echo "$release(): ";
    attempt(fn() => $release());
}

mark('release each live handle, then again');
foreach ($live as $kind => $handle) {
    var_dump($releasers[$kind]($handle));
    attempt(fn() => $releasers[$kind]($handle));
}

mark('a dropped handle ends when its last variable goes');
$b = sondrix_buffer_create();
$b2 = $b;
unset($b);
mark('one variable left');
$b2 = null;

mark('handles left open end with the request');
[$d, $c] = open_scene();
$b = sondrix_buffer_create();
$s = sondrix_source_create();
?>
--EXPECTF--
alcOpenDevice(NULL) = D1
alcCreateContext(D1, NULL) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C1)
alGenBuffers(1) = [1]
alGenSources(1) = [1]
-- a handle held by three variables is closed once, at once
alcDestroyContext(C1)
alcCloseDevice(D1)
bool(true)
resource(%d) of type (Unknown)
resource(%d) of type (Unknown)
TypeError: sondrix_device_close(): supplied resource is not a valid Sondrix(Device) resource
TypeError: sondrix_context_create(): supplied resource is not a valid Sondrix(Device) resource
-- every releaser refuses an ended handle and the other kinds
sondrix_device_close(context): TypeError: sondrix_device_close(): supplied resource is not a valid Sondrix(Device) resource
sondrix_device_close(buffer): TypeError: sondrix_device_close(): supplied resource is not a valid Sondrix(Device) resource
sondrix_device_close(source): TypeError: sondrix_device_close(): supplied resource is not a valid Sondrix(Device) resource
sondrix_device_close(1): TypeError: sondrix_device_close(): Argument #1 ($device) must be of type resource, int given
sondrix_device_close(): ArgumentCountError: sondrix_device_close() expects exactly 1 argument, 0 given
sondrix_context_destroy(buffer): TypeError: sondrix_context_destroy(): supplied resource is not a valid Sondrix(Context) resource
sondrix_context_destroy(source): TypeError: sondrix_context_destroy(): supplied resource is not a valid Sondrix(Context) resource
sondrix_context_destroy(device): TypeError: sondrix_context_destroy(): supplied resource is not a valid Sondrix(Context) resource
sondrix_context_destroy(1): TypeError: sondrix_context_destroy(): Argument #1 ($context) must be of type resource, int given
sondrix_context_destroy(): ArgumentCountError: sondrix_context_destroy() expects exactly 1 argument, 0 given
sondrix_buffer_destroy(context): TypeError: sondrix_buffer_destroy(): supplied resource is not a valid Sondrix(Buffer) resource
sondrix_buffer_destroy(source): TypeError: sondrix_buffer_destroy(): supplied resource is not a valid Sondrix(Buffer) resource
sondrix_buffer_destroy(device): TypeError: sondrix_buffer_destroy(): supplied resource is not a valid Sondrix(Buffer) resource
sondrix_buffer_destroy(1): TypeError: sondrix_buffer_destroy(): Argument #1 ($buffer) must be of type resource, int given
sondrix_buffer_destroy(): ArgumentCountError: sondrix_buffer_destroy() expects exactly 1 argument, 0 given
sondrix_source_destroy(context): TypeError: sondrix_source_destroy(): supplied resource is not a valid Sondrix(Source) resource
sondrix_source_destroy(buffer): TypeError: sondrix_source_destroy(): supplied resource is not a valid Sondrix(Source) resource
sondrix_source_destroy(device): TypeError: sondrix_source_destroy(): supplied resource is not a valid Sondrix(Source) resource
sondrix_source_destroy(1): TypeError: sondrix_source_destroy(): Argument #1 ($source) must be of type resource, int given
sondrix_source_destroy(): ArgumentCountError: sondrix_source_destroy() expects exactly 1 argument, 0 given
-- release each live handle, then again
bool(true)
TypeError: sondrix_context_destroy(): supplied resource is not a valid Sondrix(Context) resource
bool(true)
TypeError: sondrix_buffer_destroy(): supplied resource is not a valid Sondrix(Buffer) resource
bool(true)
TypeError: sondrix_source_destroy(): supplied resource is not a valid Sondrix(Source) resource
-- a dropped handle ends when its last variable goes
alGenBuffers(1) = [%d]
-- one variable left
-- handles left open end with the request
alcOpenDevice(NULL) = D2
alcCreateContext(D2, NULL) = C2
alcGetIntegerv(D2, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C2)
alGenBuffers(1) = [1]
alGenSources(1) = [1]
alDeleteSources(1, [1])
alDeleteBuffers(1, [1])
alcDestroyContext(C2)
alcCloseDevice(D2)
