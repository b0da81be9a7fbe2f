--TEST--
sondrix_buffer_data refuses data beyond the library's signed 32-bit size instead of wrapping it
--SKIPIF--
<?php
if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built');
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip 2 GiB string under memcheck');
if (getenv('SKIP_SLOW_TESTS')) die('skip 2 GiB at once, left out where slow tests are (run-tests -x)');
preg_match('/MemAvailable:\s+(\d+)/', file_get_contents('/proc/meminfo'), $m);
if ($m[1] < 5 * 1024 * 1024) die('skip needs 5 GiB of free memory');
?>
--CONFLICTS--
gigabytes
--INI--
memory_limit=-1
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
[$d, $c] = open_scene();
$b = sondrix_buffer_create();
// Passed as it is, 2^32 + 2 bytes would reach the library as a count of 2.
$data = str_repeat("\x80", 2 ** 32 + 2);
var_dump(sondrix_buffer_data($b, AL_FORMAT_MONO8, $data, 8000));
unset($data);
echo "end\n";
?>
--EXPECTF--
alcOpenDevice(NULL) = D1
alcCreateContext(D1, NULL) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C1)
alGenBuffers(1) = [1]

Warning: sondrix_buffer_data(): Invalid data length. in %s on line %d
bool(false)
end
alDeleteBuffers(1, [1])
alcDestroyContext(C1)
alcCloseDevice(D1)
