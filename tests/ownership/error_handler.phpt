--TEST--
Ownership: an error handler that runs while a setter converts its value, and releases or throws, stops the call before the library
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
[$d, $c] = open_scene();

$o = new stdClass;
// What each setter acts on: a source, or for the listener the current context.
$setters = [
    'integer'  => fn($s) => sondrix_source_set($s, AL_SOURCE_RELATIVE, $o),
    'looping'  => fn($s) => sondrix_source_set($s, AL_LOOPING, $o),
    'float'    => fn($s) => sondrix_source_set($s, AL_PITCH, $o),
    'vector'   => fn($s) => sondrix_source_set($s, AL_VELOCITY, [$o, 2, 3]),
    'vector, last element' => fn($s) => sondrix_source_set($s, AL_DIRECTION, [1, 2, $o]),
    'listener float'  => fn() => sondrix_listener_set(AL_GAIN, $o),
    'listener vector' => fn() => sondrix_listener_set(AL_ORIENTATION, [0, 0, -1, $o, 1, 0]),
];
$handlers = [
    'releases what the call acts on' => function () use (&$target) {
        get_resource_type($target) === 'Sondrix(Source)' ? sondrix_source_destroy($target) : sondrix_context_destroy($target);
        return true;
    },
    'throws' => function ($no, $message) { throw new ErrorException($message); },
];
foreach ($handlers as $how => $handler) {
    set_error_handler($handler);
    foreach ($setters as $what => $set) {
        if (str_starts_with($what, 'listener')) {
            $target = sondrix_context_create($d);
            sondrix_context_current($target);
        } else {
            sondrix_context_current($c);
            $target = sondrix_source_create();
        }
        mark("$what, the handler $how");
        attempt(fn() => $set($target));
    }
    restore_error_handler();
}
mark('end');
?>
--EXPECTF--
alcOpenDevice(NULL) = D1
alcCreateContext(D1, NULL) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C1)
alcMakeContextCurrent(C1)
alGenSources(1) = [1]
-- integer, the handler releases what the call acts on
alDeleteSources(1, [1])
TypeError: sondrix_source_set(): supplied resource is not a valid Sondrix(Source) resource
alcMakeContextCurrent(C1)
alGenSources(1) = [1]
-- looping, the handler releases what the call acts on
alDeleteSources(1, [1])
TypeError: sondrix_source_set(): supplied resource is not a valid Sondrix(Source) resource
alcMakeContextCurrent(C1)
alGenSources(1) = [1]
-- float, the handler releases what the call acts on
alDeleteSources(1, [1])
TypeError: sondrix_source_set(): supplied resource is not a valid Sondrix(Source) resource
alcMakeContextCurrent(C1)
alGenSources(1) = [1]
-- vector, the handler releases what the call acts on
alDeleteSources(1, [1])
TypeError: sondrix_source_set(): supplied resource is not a valid Sondrix(Source) resource
alcMakeContextCurrent(C1)
alGenSources(1) = [1]
-- vector, last element, the handler releases what the call acts on
alDeleteSources(1, [1])
TypeError: sondrix_source_set(): supplied resource is not a valid Sondrix(Source) resource
alcCreateContext(D1, NULL) = C2
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C2)
-- listener float, the handler releases what the call acts on
alcDestroyContext(C2)
alListenerf(AL_GAIN, 1)
bool(true)
alcCreateContext(D1, NULL) = C3
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C3)
-- listener vector, the handler releases what the call acts on
alcDestroyContext(C3)
alListenerfv(AL_ORIENTATION, [0, 0, -1, 1, 1, 0])
bool(true)
alcMakeContextCurrent(C1)
alGenSources(1) = [1]
-- integer, the handler throws
ErrorException: Object of class stdClass could not be converted to int
alcMakeContextCurrent(C1)
alGenSources(1) = [2]
alDeleteSources(1, [1])
-- looping, the handler throws
ErrorException: Object of class stdClass could not be converted to int
alcMakeContextCurrent(C1)
alGenSources(1) = [1]
alDeleteSources(1, [2])
-- float, the handler throws
ErrorException: Object of class stdClass could not be converted to float
alcMakeContextCurrent(C1)
alGenSources(1) = [2]
alDeleteSources(1, [1])
-- vector, the handler throws
ErrorException: Object of class stdClass could not be converted to float
alcMakeContextCurrent(C1)
alGenSources(1) = [1]
alDeleteSources(1, [2])
-- vector, last element, the handler throws
ErrorException: Object of class stdClass could not be converted to float
alcCreateContext(D1, NULL) = C4
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alDeleteSources(1, [1])
alcMakeContextCurrent(C4)
-- listener float, the handler throws
ErrorException: Object of class stdClass could not be converted to float
alcCreateContext(D1, NULL) = C5
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcDestroyContext(C4)
alcMakeContextCurrent(C5)
-- listener vector, the handler throws
ErrorException: Object of class stdClass could not be converted to float
-- end
alcDestroyContext(C5)
alcDestroyContext(C1)
alcCloseDevice(D1)
