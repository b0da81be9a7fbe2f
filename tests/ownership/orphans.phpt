--TEST--
Ownership: handles whose objects went with their context or device, or never existed, answer without reaching the library; a device with no context refuses calls on its objects and gives released ones back at its next context
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';

// Every call on a source and on a buffer, each printing its result.
function use_source($s, $b): void
{
    $calls = [
        'play' => fn() => sondrix_source_play($s), 'pause' => fn() => sondrix_source_pause($s),
        'stop' => fn() => sondrix_source_stop($s), 'rewind' => fn() => sondrix_source_rewind($s),
        'set int' => fn() => sondrix_source_set($s, AL_LOOPING, true),
        'set float' => fn() => sondrix_source_set($s, AL_GAIN, 0.5),
        'set vector' => fn() => sondrix_source_set($s, AL_POSITION, [1, 2, 3]),
        'set buffer' => fn() => sondrix_source_set($s, AL_BUFFER, $b),
        'set a send' => fn() => sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [null, 0, null]),
        'set the direct filter' => fn() => sondrix_source_set($s, AL_DIRECT_FILTER, null),
        'get int' => fn() => sondrix_source_get($s, AL_SOURCE_STATE),
        'get float' => fn() => sondrix_source_get($s, AL_GAIN),
        'get vector' => fn() => sondrix_source_get($s, AL_POSITION),
        'destroy' => fn() => sondrix_source_destroy($s),
    ];
    foreach ($calls as $what => $call) {
        echo "source $what: ", json_encode($call(), JSON_PRESERVE_ZERO_FRACTION), "\n";
    }
}

function use_buffer($b): void
{
    $calls = [
        'data' => fn() => sondrix_buffer_data($b, AL_FORMAT_MONO8, "\x80\x80", 8000),
        'get' => fn() => sondrix_buffer_get($b, AL_SIZE),
        'destroy' => fn() => sondrix_buffer_destroy($b),
    ];
    foreach ($calls as $what => $call) {
        echo "buffer $what: ", json_encode($call()), "\n";
    }
}

mark('made while no context is current');
$s = sondrix_source_create();
$b = sondrix_buffer_create();
use_source($s, $b);
use_buffer($b);

mark('a source whose context was destroyed; its device and buffers live on');
[$d, $c] = open_scene();
$s = sondrix_source_create();
$b = sondrix_buffer_create();
sondrix_context_destroy($c);
use_source($s, $b);
mark('a buffer whose device has no context left');
use_buffer($b);

mark('everything of a closed device');
$c = sondrix_context_create($d);
sondrix_context_current($c);
$s = sondrix_source_create();
$b = sondrix_buffer_create();
sondrix_device_close($d);
use_source($s, $b);
use_buffer($b);
foreach (['current', 'process', 'suspend', 'destroy'] as $what) {
    echo "context $what: ", json_encode(("sondrix_context_$what")($c)), "\n";
}
mark('end');
?>
--EXPECTF--
-- made while no context is current
alGenSources(1) = [0]
alGenBuffers(1) = [0]
source play: true
source pause: true
source stop: true
source rewind: true
source set int: true
source set float: true
source set vector: true
source set buffer: true
source set a send: true
source set the direct filter: true
source get int: 0
source get float: 0.0
source get vector: [0.0,0.0,0.0]
source destroy: true
buffer data: true
buffer get: 0
buffer destroy: true
-- a source whose context was destroyed; its device and buffers live on
alcOpenDevice(NULL) = D1
alcCreateContext(D1, NULL) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C1)
alGenSources(1) = [1]
alGenBuffers(1) = [1]
alcDestroyContext(C1)
source play: true
source pause: true
source stop: true
source rewind: true
source set int: true
source set float: true
source set vector: true
source set buffer: true
source set a send: true
source set the direct filter: true
source get int: 0
source get float: 0.0
source get vector: [0.0,0.0,0.0]
source destroy: true
-- a buffer whose device has no context left
buffer data: 
Warning: sondrix_buffer_data(): No context on the object's device. in %s on line %d
false
buffer get: 
Warning: sondrix_buffer_get(): No context on the object's device. in %s on line %d
false
buffer destroy: true
-- everything of a closed device
alcCreateContext(D1, NULL) = C2
alcMakeContextCurrent(C2)
alDeleteBuffers(1, [1])
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C2)
alGenSources(1) = [1]
alGenBuffers(1) = [1]
alcDestroyContext(C2)
alcCloseDevice(D1)
source play: true
source pause: true
source stop: true
source rewind: true
source set int: true
source set float: true
source set vector: true
source set buffer: true
source set a send: true
source set the direct filter: true
source get int: 0
source get float: 0.0
source get vector: [0.0,0.0,0.0]
source destroy: true
buffer data: true
buffer get: 0
buffer destroy: true
context current: true
context process: true
context suspend: true
context destroy: true
-- end
