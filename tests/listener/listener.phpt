--TEST--
Listener: position, velocity, six-entry orientation and gain in both directions; refused codes and values
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';

mark('no current context: the getters answer zeros');
var_dump(sondrix_listener_get(AL_GAIN), sondrix_listener_get(AL_POSITION));
var_dump(sondrix_listener_set(AL_GAIN, 0.5));

[$d, $c] = open_scene();
mark('defaults');
echo json_encode([sondrix_listener_get(AL_POSITION), sondrix_listener_get(AL_VELOCITY),
                  sondrix_listener_get(AL_ORIENTATION), sondrix_listener_get(AL_GAIN)], JSON_PRESERVE_ZERO_FRACTION), "\n";

mark('set and read back');
var_dump(sondrix_listener_set(AL_POSITION, [1, 2, 3]));
var_dump(sondrix_listener_get(AL_POSITION));
var_dump(sondrix_listener_set(AL_VELOCITY, [2 => 0.5, 1 => 0.25, 0 => 0.125, 3 => 9]));
var_dump(sondrix_listener_set(AL_ORIENTATION, [0, 0, 1, 0, 1, 0]));
var_dump(sondrix_listener_get(AL_ORIENTATION));
mark('the getter arrays go back to the setter');
foreach ([AL_POSITION, AL_VELOCITY, AL_ORIENTATION] as $p) {
    sondrix_listener_set($p, sondrix_listener_get($p));
}

mark('gain from any value');
foreach (['0.5', 1, null, [1, 2], [], 0.1] as $value) {
    var_dump(sondrix_listener_set(AL_GAIN, $value));
}
var_dump(sondrix_listener_get(AL_GAIN));

mark('refusals');
var_dump(sondrix_listener_set(AL_POSITION, '1,2,3'));
var_dump(sondrix_listener_set(AL_ORIENTATION, (object) [0, 0, 1, 0, 1, 0]));
var_dump(sondrix_listener_set(AL_DIRECTION, 'not looked at'));
set_error_handler(function ($no, $message) { echo "[$message] "; return true; });
foreach ([AL_DIRECTION, AL_PITCH, AL_LOOPING, AL_BUFFER, 0, -1] as $code) {
    echo "$code: ", var_export(sondrix_listener_get($code), true), ' ';
    echo var_export(sondrix_listener_set($code, [0, 0, 0]), true), "\n";
}
restore_error_handler();
attempt(fn() => sondrix_listener_get());
attempt(fn() => sondrix_listener_get('gain'));
attempt(fn() => sondrix_listener_set(AL_GAIN));
attempt(fn() => sondrix_listener_get(AL_GAIN, 1));
mark('end');
?>
--EXPECTF--
-- no current context: the getters answer zeros
alGetListenerf(AL_GAIN) = 0
alGetListenerfv(AL_POSITION) = [0, 0, 0]
float(0)
array(3) {
  [0]=>
  float(0)
  [1]=>
  float(0)
  [2]=>
  float(0)
}
alListenerf(AL_GAIN, 0.5)
bool(true)
alcOpenDevice(NULL) = D1
alcCreateContext(D1, NULL) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C1)
-- defaults
alGetListenerfv(AL_POSITION) = [0, 0, 0]
alGetListenerfv(AL_VELOCITY) = [0, 0, 0]
alGetListenerfv(AL_ORIENTATION) = [0, 0, -1, 0, 1, 0]
alGetListenerf(AL_GAIN) = 1
[[0.0,0.0,0.0],[0.0,0.0,0.0],[0.0,0.0,-1.0,0.0,1.0,0.0],1.0]
-- set and read back
alListenerfv(AL_POSITION, [1, 2, 3])
bool(true)
alGetListenerfv(AL_POSITION) = [1, 2, 3]
array(3) {
  [0]=>
  float(1)
  [1]=>
  float(2)
  [2]=>
  float(3)
}
alListenerfv(AL_VELOCITY, [0.125, 0.25, 0.5])
bool(true)
alListenerfv(AL_ORIENTATION, [0, 0, 1, 0, 1, 0])
bool(true)
alGetListenerfv(AL_ORIENTATION) = [0, 0, 1, 0, 1, 0]
array(6) {
  [0]=>
  float(0)
  [1]=>
  float(0)
  [2]=>
  float(1)
  [3]=>
  float(0)
  [4]=>
  float(1)
  [5]=>
  float(0)
}
-- the getter arrays go back to the setter
alGetListenerfv(AL_POSITION) = [1, 2, 3]
alListenerfv(AL_POSITION, [1, 2, 3])
alGetListenerfv(AL_VELOCITY) = [0.125, 0.25, 0.5]
alListenerfv(AL_VELOCITY, [0.125, 0.25, 0.5])
alGetListenerfv(AL_ORIENTATION) = [0, 0, 1, 0, 1, 0]
alListenerfv(AL_ORIENTATION, [0, 0, 1, 0, 1, 0])
-- gain from any value
alListenerf(AL_GAIN, 0.5)
bool(true)
alListenerf(AL_GAIN, 1)
bool(true)
alListenerf(AL_GAIN, 0)
bool(true)
alListenerf(AL_GAIN, 1)
bool(true)
alListenerf(AL_GAIN, 0)
bool(true)
alListenerf(AL_GAIN, 0.100000001)
bool(true)
alGetListenerf(AL_GAIN) = 0.100000001
float(0.10000000149011612)
-- refusals

Warning: sondrix_listener_set(): Non array setting passed for array property. in %s on line %d
bool(false)

Warning: sondrix_listener_set(): Non array setting passed for array property. in %s on line %d
bool(false)

Warning: sondrix_listener_set(): Invalid property. in %s on line %d
bool(false)
4101: [sondrix_listener_get(): Invalid property.] false [sondrix_listener_set(): Invalid property.] false
4099: [sondrix_listener_get(): Invalid property.] false [sondrix_listener_set(): Invalid property.] false
4103: [sondrix_listener_get(): Invalid property.] false [sondrix_listener_set(): Invalid property.] false
4105: [sondrix_listener_get(): Invalid property.] false [sondrix_listener_set(): Invalid property.] false
0: [sondrix_listener_get(): Invalid property.] false [sondrix_listener_set(): Invalid property.] false
-1: [sondrix_listener_get(): Invalid property.] false [sondrix_listener_set(): Invalid property.] false
ArgumentCountError: sondrix_listener_get() expects exactly 1 argument, 0 given
TypeError: sondrix_listener_get(): Argument #1 ($property) must be of type int, string given
ArgumentCountError: sondrix_listener_set() expects exactly 2 arguments, 1 given
ArgumentCountError: sondrix_listener_get() expects exactly 1 argument, 2 given
-- end
alcDestroyContext(C1)
alcCloseDevice(D1)
