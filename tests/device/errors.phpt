--TEST--
Devices and contexts: wrong counts, wrong types, handles of another kind and ended handles reach no library call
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
$ended = sondrix_device_open();
sondrix_device_close($ended);

mark('refused arguments');
$calls = [
    'sondrix_context_create' => [[], [$d, $d], ['device'], [$c], [$b], [$ended]],
    'sondrix_context_current' => [[], [$c, 1], [1.5], [$d], [$b], [$ended]],
    'sondrix_context_process' => [[], [null], [$d]],
    'sondrix_context_suspend' => [[], [[]], [$d]],
];
foreach ($calls as $f => $cases) {
    foreach ($cases as $args) {
        attempt(fn() => $f(...$args));
    }
}
mark('end');
?>
--EXPECTF--
alcOpenDevice(NULL) = D1
alcCreateContext(D1, NULL) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C1)
alGenBuffers(1) = [1]
alcOpenDevice(NULL) = D2
alcCloseDevice(D2)
-- refused arguments
ArgumentCountError: sondrix_context_create() expects at least 1 argument, 0 given
TypeError: sondrix_context_create(): Argument #2 ($attributes) must be of type array, resource given
TypeError: sondrix_context_create(): Argument #1 ($device) must be of type resource, string given
TypeError: sondrix_context_create(): supplied resource is not a valid Sondrix(Device) resource
TypeError: sondrix_context_create(): supplied resource is not a valid Sondrix(Device) resource
TypeError: sondrix_context_create(): supplied resource is not a valid Sondrix(Device) resource
ArgumentCountError: sondrix_context_current() expects exactly 1 argument, 0 given
ArgumentCountError: sondrix_context_current() expects exactly 1 argument, 2 given
TypeError: sondrix_context_current(): Argument #1 ($context) must be of type resource, float given
TypeError: sondrix_context_current(): supplied resource is not a valid Sondrix(Context) resource
TypeError: sondrix_context_current(): supplied resource is not a valid Sondrix(Context) resource
TypeError: sondrix_context_current(): supplied resource is not a valid Sondrix(Context) resource
ArgumentCountError: sondrix_context_process() expects exactly 1 argument, 0 given
TypeError: sondrix_context_process(): Argument #1 ($context) must be of type resource, null given
TypeError: sondrix_context_process(): supplied resource is not a valid Sondrix(Context) resource
ArgumentCountError: sondrix_context_suspend() expects exactly 1 argument, 0 given
TypeError: sondrix_context_suspend(): Argument #1 ($context) must be of type resource, array given
TypeError: sondrix_context_suspend(): supplied resource is not a valid Sondrix(Context) resource
-- end
alDeleteBuffers(1, [1])
alcDestroyContext(C1)
alcCloseDevice(D1)
