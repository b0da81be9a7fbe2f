--TEST--
Vector values: read by the keys 0 to N-1 alone, converted by PHP's rules, the script's array left as it was
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
[$d, $c] = open_scene();
$s = sondrix_source_create();

$reversed = [];
$reversed[2] = 3.0; $reversed[1] = 2.0; $reversed[0] = 1.0;
$gappy = [0 => 1.0, 1 => 2.0, 5 => 6.0];
unset($gappy[5]);
$cases = [
    'reordered keys'      => $reversed,
    'a fourth element'    => [1, 2, 3, 4],
    'negative and string keys beside' => [-1 => 9, 'x' => 9, 0 => 1, 1 => 2, 2 => 3],
    'mixed types'         => [1, '2.5', true],
    'null, false, junk'   => [null, false, 'abc'],
    'nested array'        => [[], [1], 0],
    'hole after deletion' => $gappy,
    'two elements'        => [1, 2],
    'empty array'         => [],
    'keys 1 to 3'         => [1 => 1, 2 => 2, 3 => 3],
    'string keys only'    => ['x' => 1, 'y' => 2, 'z' => 3],
    'numeric string keys' => ['0' => 1, '1' => 2, '2' => 3],
    'an object'           => (object) [0 => 1, 1 => 2, 2 => 3],
    'an ArrayObject'      => new ArrayObject([1, 2, 3]),
    'a float'             => 1.5,
    'a string'            => '1,2,3',
    'null'                => null,
];
foreach ($cases as $what => $value) {
    mark($what);
    var_dump(sondrix_source_set($s, AL_VELOCITY, $value));
}

mark('the script\'s arrays are not changed, nor what they share or refer to');
$x = '7';
$shared = ['1', '2', '3'];
$alias = $shared;
$withRef = [&$x, 8, '9'];
sondrix_source_set($s, AL_POSITION, $shared);
sondrix_source_set($s, AL_POSITION, $withRef);
sondrix_listener_set(AL_POSITION, $shared);
sondrix_source_set($s, AL_POSITION, ['1', '2']);
var_dump($shared === ['1', '2', '3'], $alias === ['1', '2', '3'], $x === '7', $withRef[2] === '9');

mark('a scalar value stays as it was');
$gain = '0.5';
sondrix_source_set($s, AL_GAIN, $gain);
sondrix_listener_set(AL_GAIN, $gain);
var_dump($gain);

mark('the listener orientation needs six');
var_dump(sondrix_listener_set(AL_ORIENTATION, [0, 0, -1]));
var_dump(sondrix_listener_set(AL_ORIENTATION, [0, 0, -1, 0, 1]));
var_dump(sondrix_listener_set(AL_ORIENTATION, [0, 0, -1, 0, 1, 0, 99]));
mark('an int among floats, at each place of six, is converted, not read as a float');
for ($i = 0; $i < 6; $i++) {
    $facing = [0.5, 0.5, 0.5, 0.5, 0.5, 0.5];
    $facing[$i] = 2;
    sondrix_listener_set(AL_ORIENTATION, $facing);
}
mark('a pair of ints, a float among them, one beyond the int range');
$b = sondrix_buffer_create();
sondrix_buffer_set($b, AL_LOOP_POINTS_SOFT, [0, 2.0]);
sondrix_buffer_set($b, AL_LOOP_POINTS_SOFT, [1.0, 2]);
sondrix_buffer_set($b, AL_LOOP_POINTS_SOFT, [0, PHP_INT_MAX]);
mark('end');
?>
--EXPECTF--
alcOpenDevice(NULL) = D1
alcCreateContext(D1, NULL) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C1)
alGenSources(1) = [1]
-- reordered keys
alSourcefv(1, AL_VELOCITY, [1, 2, 3])
bool(true)
-- a fourth element
alSourcefv(1, AL_VELOCITY, [1, 2, 3])
bool(true)
-- negative and string keys beside
alSourcefv(1, AL_VELOCITY, [1, 2, 3])
bool(true)
-- mixed types
alSourcefv(1, AL_VELOCITY, [1, 2.5, 1])
bool(true)
-- null, false, junk
alSourcefv(1, AL_VELOCITY, [0, 0, 0])
bool(true)
-- nested array
alSourcefv(1, AL_VELOCITY, [0, 1, 0])
bool(true)
-- hole after deletion

Warning: sondrix_source_set(): setting[2] not found. in %s on line %d
bool(false)
-- two elements

Warning: sondrix_source_set(): setting[2] not found. in %s on line %d
bool(false)
-- empty array

Warning: sondrix_source_set(): setting[0] not found. in %s on line %d
bool(false)
-- keys 1 to 3

Warning: sondrix_source_set(): setting[0] not found. in %s on line %d
bool(false)
-- string keys only

Warning: sondrix_source_set(): setting[0] not found. in %s on line %d
bool(false)
-- numeric string keys
alSourcefv(1, AL_VELOCITY, [1, 2, 3])
bool(true)
-- an object

Warning: sondrix_source_set(): Non array setting passed for array property. in %s on line %d
bool(false)
-- an ArrayObject

Warning: sondrix_source_set(): Non array setting passed for array property. in %s on line %d
bool(false)
-- a float

Warning: sondrix_source_set(): Non array setting passed for array property. in %s on line %d
bool(false)
-- a string

Warning: sondrix_source_set(): Non array setting passed for array property. in %s on line %d
bool(false)
-- null

Warning: sondrix_source_set(): Non array setting passed for array property. in %s on line %d
bool(false)
-- the script's arrays are not changed, nor what they share or refer to
alSourcefv(1, AL_POSITION, [1, 2, 3])
alSourcefv(1, AL_POSITION, [7, 8, 9])
alListenerfv(AL_POSITION, [1, 2, 3])

Warning: sondrix_source_set(): setting[2] not found. in %s on line %d
bool(true)
bool(true)
bool(true)
bool(true)
-- a scalar value stays as it was
alSourcef(1, AL_GAIN, 0.5)
alListenerf(AL_GAIN, 0.5)
string(3) "0.5"
-- the listener orientation needs six

Warning: sondrix_listener_set(): setting[3] not found. in %s on line %d
bool(false)

Warning: sondrix_listener_set(): setting[5] not found. in %s on line %d
bool(false)
alListenerfv(AL_ORIENTATION, [0, 0, -1, 0, 1, 0])
bool(true)
-- an int among floats, at each place of six, is converted, not read as a float
alListenerfv(AL_ORIENTATION, [2, 0.5, 0.5, 0.5, 0.5, 0.5])
alListenerfv(AL_ORIENTATION, [0.5, 2, 0.5, 0.5, 0.5, 0.5])
alListenerfv(AL_ORIENTATION, [0.5, 0.5, 2, 0.5, 0.5, 0.5])
alListenerfv(AL_ORIENTATION, [0.5, 0.5, 0.5, 2, 0.5, 0.5])
alListenerfv(AL_ORIENTATION, [0.5, 0.5, 0.5, 0.5, 2, 0.5])
alListenerfv(AL_ORIENTATION, [0.5, 0.5, 0.5, 0.5, 0.5, 2])
-- a pair of ints, a float among them, one beyond the int range
alGenBuffers(1) = [1]
alBufferiv(1, 8213, [0, 2])
alBufferiv(1, 8213, [1, 2])
alBufferiv(1, 8213, [0, 2147483647])
-- end
alDeleteBuffers(1, [1])
alDeleteSources(1, [1])
alcDestroyContext(C1)
alcCloseDevice(D1)
