--TEST--
Ownership: calls through handles of a context that is not current switch the library there once and stay; what acts on the current context gets the script's own back first
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
$d1 = sondrix_device_open_loopback();
$c1 = sondrix_context_create($d1);
$d2 = sondrix_device_open_loopback();
$c2 = sondrix_context_create($d2);
sondrix_context_current($c1);
$s1 = sondrix_source_create();
$b1 = sondrix_buffer_create();
sondrix_context_current($c2);
$s2 = sondrix_source_create();

mark('three calls through handles of the context that is not current: one switch');
sondrix_source_set($s1, AL_GAIN, 0.5);
sondrix_source_set($s1, AL_PITCH, 1.5);
sondrix_buffer_get($b1, AL_SIZE);
mark('a call through a handle of the current context: one switch back');
sondrix_source_set($s2, AL_GAIN, 0.25);
sondrix_source_set($s2, AL_PITCH, 1.25);
foreach ([
    'the listener' => fn() => sondrix_listener_set(AL_GAIN, 0.8),
    'the world' => fn() => sondrix_context_set(AL_DOPPLER_FACTOR, 2.0),
    'the error state' => fn() => sondrix_error(),
    'a new source' => fn() => sondrix_source_create(),
    'a new buffer' => fn() => sondrix_buffer_create(),
] as $what => $call) {
    mark("after a call through the other context, $what is the script's context's");
    sondrix_source_set($s1, AL_GAIN, 0.5);
    $call();
}
mark('an error made through a handle of the other context stays in that context');
sondrix_source_set($s1, AL_GAIN, -1.0);
var_dump(sondrix_error());
mark('the context that the library has current ends: the library forgets it');
sondrix_source_set($s1, AL_GAIN, 0.5);
sondrix_context_destroy($c1);
sondrix_listener_set(AL_GAIN, 0.7);
sondrix_listener_set(AL_GAIN, 0.6);
mark('the end');
?>
--EXPECT--
alcLoopbackOpenDeviceSOFT(NULL) = D1
alcIsRenderFormatSupportedSOFT(D1, 44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT) = true
alcCreateContext(D1, [ALC_FREQUENCY=44100, ALC_FORMAT_CHANNELS_SOFT=5377, ALC_FORMAT_TYPE_SOFT=5122]) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcLoopbackOpenDeviceSOFT(NULL) = D2
alcIsRenderFormatSupportedSOFT(D2, 44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT) = true
alcCreateContext(D2, [ALC_FREQUENCY=44100, ALC_FORMAT_CHANNELS_SOFT=5377, ALC_FORMAT_TYPE_SOFT=5122]) = C2
alcGetIntegerv(D2, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C1)
alGenSources(1) = [1]
alGenBuffers(1) = [1]
alcMakeContextCurrent(C2)
alGenSources(1) = [1]
-- three calls through handles of the context that is not current: one switch
alcMakeContextCurrent(C1)
alSourcef(1, AL_GAIN, 0.5)
alSourcef(1, AL_PITCH, 1.5)
alGetBufferi(1, AL_SIZE) = 0
-- a call through a handle of the current context: one switch back
alcMakeContextCurrent(C2)
alSourcef(1, AL_GAIN, 0.25)
alSourcef(1, AL_PITCH, 1.25)
-- after a call through the other context, the listener is the script's context's
alcMakeContextCurrent(C1)
alSourcef(1, AL_GAIN, 0.5)
alcMakeContextCurrent(C2)
alListenerf(AL_GAIN, 0.800000012)
-- after a call through the other context, the world is the script's context's
alcMakeContextCurrent(C1)
alSourcef(1, AL_GAIN, 0.5)
alcMakeContextCurrent(C2)
alDopplerFactor(2)
-- after a call through the other context, the error state is the script's context's
alcMakeContextCurrent(C1)
alSourcef(1, AL_GAIN, 0.5)
alcMakeContextCurrent(C2)
alGetError() = 0x0
-- after a call through the other context, a new source is the script's context's
alcMakeContextCurrent(C1)
alSourcef(1, AL_GAIN, 0.5)
alcMakeContextCurrent(C2)
alGenSources(1) = [2]
alDeleteSources(1, [2])
-- after a call through the other context, a new buffer is the script's context's
alcMakeContextCurrent(C1)
alSourcef(1, AL_GAIN, 0.5)
alcMakeContextCurrent(C2)
alGenBuffers(1) = [1]
alDeleteBuffers(1, [1])
-- an error made through a handle of the other context stays in that context
alcMakeContextCurrent(C1)
alSourcef(1, AL_GAIN, -1)
alcMakeContextCurrent(C2)
alGetError() = 0x0
int(0)
-- the context that the library has current ends: the library forgets it
alcMakeContextCurrent(C1)
alSourcef(1, AL_GAIN, 0.5)
alcDestroyContext(C1)
alcMakeContextCurrent(C2)
alListenerf(AL_GAIN, 0.699999988)
alListenerf(AL_GAIN, 0.600000024)
-- the end
alDeleteSources(1, [1])
alcDestroyContext(C2)
alcCloseDevice(D2)
alcCloseDevice(D1)
