--TEST--
Buffers in use: a released or dropped buffer is deleted in the library when the last source lets go, for every way of letting go, never before
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
$d = sondrix_device_open_loopback(44100, ALC_MONO_SOFT, ALC_FLOAT_SOFT);
$c = sondrix_context_create($d);
sondrix_context_current($c);
function loaded()
{
    $b = sondrix_buffer_create();
    sondrix_buffer_data($b, AL_FORMAT_MONO16, str_repeat("\0\x10", 441), 44100);
    return $b;
}

mark('released while attached, then detached with null');
$s = sondrix_source_create();
$b = loaded();
sondrix_source_set($s, AL_BUFFER, $b);
sondrix_buffer_destroy($b);
mark('detach');
sondrix_source_set($s, AL_BUFFER, null);

mark('dropped while attached, then another buffer attached');
$b = loaded();
sondrix_source_set($s, AL_BUFFER, $b);
unset($b);
$other = loaded();
mark('attach another');
sondrix_source_set($s, AL_BUFFER, $other);

mark('released while queued, then unqueued');
sondrix_source_set($s, AL_BUFFER, null);
$q = loaded();
sondrix_source_queue($s, $q);
sondrix_buffer_destroy($q);
sondrix_source_play($s);
sondrix_device_render($d, 500);
mark('unqueue');
var_dump(sondrix_source_unqueue($s));

mark('held by two sources, released, then each source released');
$shared = loaded();
$s2 = sondrix_source_create();
sondrix_source_set($s, AL_BUFFER, $shared);
sondrix_source_queue($s2, $shared, $shared);
sondrix_buffer_destroy($shared);
mark('first source');
sondrix_source_destroy($s);
mark('second source');
sondrix_source_destroy($s2);

mark('a playing source refuses the detach and keeps its buffer');
$s = sondrix_source_create();
$b = loaded();
sondrix_source_set($s, AL_BUFFER, $b);
sondrix_source_set($s, AL_LOOPING, true);
sondrix_source_play($s);
sondrix_buffer_destroy($b);
var_dump(sondrix_source_set($s, AL_BUFFER, null));
mark('stopped, then detached');
sondrix_source_stop($s);
sondrix_source_set($s, AL_BUFFER, null);

mark('two queued, the first unqueued and set as the buffer, then both released');
$s3 = sondrix_source_create();
$k = loaded();
$a = loaded();
sondrix_source_queue($s3, $k, $a);
sondrix_source_play($s3);
sondrix_device_render($d, 500);
sondrix_source_unqueue($s3, 1);
sondrix_source_stop($s3);
sondrix_source_set($s3, AL_BUFFER, $k);
mark('released: the one left queued before goes, the one set stays');
sondrix_buffer_destroy($a);
sondrix_buffer_destroy($k);
mark('detached');
sondrix_source_set($s3, AL_BUFFER, null);
sondrix_source_destroy($s3);

mark('a buffer released while a source plays it, left to the end of the request');
$b = loaded();
sondrix_source_set($s, AL_BUFFER, $b);
sondrix_source_play($s);
sondrix_buffer_destroy($b);
mark('end');
?>
--EXPECTF--
alcLoopbackOpenDeviceSOFT(NULL) = D1
alcIsRenderFormatSupportedSOFT(D1, 44100, ALC_MONO_SOFT, ALC_FLOAT_SOFT) = true
alcCreateContext(D1, [ALC_FREQUENCY=44100, ALC_FORMAT_CHANNELS_SOFT=5376, ALC_FORMAT_TYPE_SOFT=5126]) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C1)
-- released while attached, then detached with null
alGenSources(1) = [1]
alGenBuffers(1) = [1]
alBufferData(1, AL_FORMAT_MONO16, 882 bytes 0010001000100010..., 44100)
alSourcei(1, AL_BUFFER, 1)
alGetSourcei(1, AL_BUFFER) = 1
alGetSourcei(1, AL_BUFFERS_QUEUED) = 1
-- detach
alSourcei(1, AL_BUFFER, 0)
alGetSourcei(1, AL_BUFFER) = 0
alGetSourcei(1, AL_BUFFERS_QUEUED) = 0
alDeleteBuffers(1, [1])
-- dropped while attached, then another buffer attached
alGenBuffers(1) = [1]
alBufferData(1, AL_FORMAT_MONO16, 882 bytes 0010001000100010..., 44100)
alSourcei(1, AL_BUFFER, 1)
alGetSourcei(1, AL_BUFFER) = 1
alGetSourcei(1, AL_BUFFERS_QUEUED) = 1
alGenBuffers(1) = [2]
alBufferData(2, AL_FORMAT_MONO16, 882 bytes 0010001000100010..., 44100)
-- attach another
alSourcei(1, AL_BUFFER, 2)
alGetSourcei(1, AL_BUFFER) = 2
alGetSourcei(1, AL_BUFFERS_QUEUED) = 1
alDeleteBuffers(1, [1])
-- released while queued, then unqueued
alSourcei(1, AL_BUFFER, 0)
alGetSourcei(1, AL_BUFFER) = 0
alGetSourcei(1, AL_BUFFERS_QUEUED) = 0
alGenBuffers(1) = [1]
alBufferData(1, AL_FORMAT_MONO16, 882 bytes 0010001000100010..., 44100)
alSourceQueueBuffers(1, 1, [1])
alGetSourcei(1, AL_BUFFERS_QUEUED) = 1
alSourcePlay(1)
alcRenderSamplesSOFT(D1, 500)
-- unqueue
alGetSourcei(1, AL_BUFFERS_PROCESSED) = 1
alSourceUnqueueBuffers(1, 1) = [1]
alDeleteBuffers(1, [1])
array(0) {
}
-- held by two sources, released, then each source released
alGenBuffers(1) = [1]
alBufferData(1, AL_FORMAT_MONO16, 882 bytes 0010001000100010..., 44100)
alGenSources(1) = [2]
alSourcei(1, AL_BUFFER, 1)
alGetSourcei(1, AL_BUFFER) = 1
alGetSourcei(1, AL_BUFFERS_QUEUED) = 1
alSourceQueueBuffers(2, 2, [1, 1])
alGetSourcei(2, AL_BUFFERS_QUEUED) = 2
-- first source
alDeleteSources(1, [1])
-- second source
alDeleteSources(1, [2])
alDeleteBuffers(1, [1])
-- a playing source refuses the detach and keeps its buffer
alGenSources(1) = [1]
alGenBuffers(1) = [1]
alBufferData(1, AL_FORMAT_MONO16, 882 bytes 0010001000100010..., 44100)
alSourcei(1, AL_BUFFER, 1)
alGetSourcei(1, AL_BUFFER) = 1
alGetSourcei(1, AL_BUFFERS_QUEUED) = 1
alSourcei(1, AL_LOOPING, 1)
alSourcePlay(1)
alSourcei(1, AL_BUFFER, 0)
alGetSourcei(1, AL_BUFFER) = 1
alGetSourcei(1, AL_BUFFERS_QUEUED) = 1
bool(true)
-- stopped, then detached
alSourceStop(1)
alSourcei(1, AL_BUFFER, 0)
alGetSourcei(1, AL_BUFFER) = 0
alGetSourcei(1, AL_BUFFERS_QUEUED) = 0
alDeleteBuffers(1, [1])
-- two queued, the first unqueued and set as the buffer, then both released
alGenSources(1) = [2]
alGenBuffers(1) = [1]
alBufferData(1, AL_FORMAT_MONO16, 882 bytes 0010001000100010..., 44100)
alGenBuffers(1) = [3]
alBufferData(3, AL_FORMAT_MONO16, 882 bytes 0010001000100010..., 44100)
alSourceQueueBuffers(2, 2, [1, 3])
alGetSourcei(2, AL_BUFFERS_QUEUED) = 2
alSourcePlay(2)
alcRenderSamplesSOFT(D1, 500)
alGetSourcei(2, AL_BUFFERS_PROCESSED) = 1
alSourceUnqueueBuffers(2, 1) = [1]
alSourceStop(2)
alSourcei(2, AL_BUFFER, 1)
alGetSourcei(2, AL_BUFFER) = 1
alGetSourcei(2, AL_BUFFERS_QUEUED) = 1
-- released: the one left queued before goes, the one set stays
alDeleteBuffers(1, [3])
-- detached
alSourcei(2, AL_BUFFER, 0)
alGetSourcei(2, AL_BUFFER) = 0
alGetSourcei(2, AL_BUFFERS_QUEUED) = 0
alDeleteBuffers(1, [1])
alDeleteSources(1, [2])
-- a buffer released while a source plays it, left to the end of the request
alGenBuffers(1) = [1]
alBufferData(1, AL_FORMAT_MONO16, 882 bytes 0010001000100010..., 44100)
alSourcei(1, AL_BUFFER, 1)
alGetSourcei(1, AL_BUFFER) = 1
alGetSourcei(1, AL_BUFFERS_QUEUED) = 1
alSourcePlay(1)
-- end
alDeleteSources(1, [1])
alDeleteBuffers(1, [1])
alDeleteBuffers(1, [2])
alcDestroyContext(C1)
alcCloseDevice(D1)
