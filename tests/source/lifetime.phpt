--TEST--
Sources: creation, playback calls in any state, release, wrong handles, end of request
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
$playback = ['sondrix_source_play', 'sondrix_source_pause', 'sondrix_source_stop', 'sondrix_source_rewind'];

mark('with no current context the handle holds name 0');
$orphan = sondrix_source_create();
mark('and its getters answer zeros, not memory garbage');
var_dump(sondrix_source_get($orphan, AL_GAIN), sondrix_source_get($orphan, AL_SOURCE_STATE));
echo json_encode(sondrix_source_get($orphan, AL_POSITION), JSON_PRESERVE_ZERO_FRACTION), "\n";

[$d, $c] = open_scene();
mark('an argument allocates nothing');
attempt(fn() => sondrix_source_create(null));
var_dump($s = sondrix_source_create());

mark('every playback call on a source with no buffer, twice');
foreach ([...$playback, ...$playback] as $call) {
    var_dump($call($s));
}

mark('wrong handles and non-handles fail before the library');
$b = sondrix_buffer_create();
foreach ($playback as $call) {
    attempt(fn() => $call($b));
    attempt(fn() => $call(7));
    attempt(fn() => $call($s, $s));
}

mark('release twice, then use');
var_dump(sondrix_source_destroy($s));
attempt(fn() => sondrix_source_destroy($s));
foreach ($playback as $call) {
    attempt(fn() => $call($s));
}
mark('left open');
$playing = sondrix_source_create();
sondrix_source_play($playing);
?>
--EXPECTF--
-- with no current context the handle holds name 0
alGenSources(1) = [0]
-- and its getters answer zeros, not memory garbage
float(0)
int(0)
[0.0,0.0,0.0]
alcOpenDevice(NULL) = D1
alcCreateContext(D1, NULL) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C1)
-- an argument allocates nothing
ArgumentCountError: sondrix_source_create() expects exactly 0 arguments, 1 given
alGenSources(1) = [1]
resource(%d) of type (Sondrix(Source))
-- every playback call on a source with no buffer, twice
alSourcePlay(1)
bool(true)
alSourcePause(1)
bool(true)
alSourceStop(1)
bool(true)
alSourceRewind(1)
bool(true)
alSourcePlay(1)
bool(true)
alSourcePause(1)
bool(true)
alSourceStop(1)
bool(true)
alSourceRewind(1)
bool(true)
-- wrong handles and non-handles fail before the library
alGenBuffers(1) = [1]
TypeError: sondrix_source_play(): supplied resource is not a valid Sondrix(Source) resource
TypeError: sondrix_source_play(): Argument #1 ($source) must be of type resource, int given
ArgumentCountError: sondrix_source_play() expects exactly 1 argument, 2 given
TypeError: sondrix_source_pause(): supplied resource is not a valid Sondrix(Source) resource
TypeError: sondrix_source_pause(): Argument #1 ($source) must be of type resource, int given
ArgumentCountError: sondrix_source_pause() expects exactly 1 argument, 2 given
TypeError: sondrix_source_stop(): supplied resource is not a valid Sondrix(Source) resource
TypeError: sondrix_source_stop(): Argument #1 ($source) must be of type resource, int given
ArgumentCountError: sondrix_source_stop() expects exactly 1 argument, 2 given
TypeError: sondrix_source_rewind(): supplied resource is not a valid Sondrix(Source) resource
TypeError: sondrix_source_rewind(): Argument #1 ($source) must be of type resource, int given
ArgumentCountError: sondrix_source_rewind() expects exactly 1 argument, 2 given
-- release twice, then use
alDeleteSources(1, [1])
bool(true)
TypeError: sondrix_source_destroy(): supplied resource is not a valid Sondrix(Source) resource
TypeError: sondrix_source_play(): supplied resource is not a valid Sondrix(Source) resource
TypeError: sondrix_source_pause(): supplied resource is not a valid Sondrix(Source) resource
TypeError: sondrix_source_stop(): supplied resource is not a valid Sondrix(Source) resource
TypeError: sondrix_source_rewind(): supplied resource is not a valid Sondrix(Source) resource
-- left open
alGenSources(1) = [%d]
alSourcePlay(%d)
alDeleteSources(1, [%d])
alDeleteBuffers(1, [1])
alcDestroyContext(C1)
alcCloseDevice(D1)
