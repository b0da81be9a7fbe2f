--TEST--
sondrix_device_open: default, named, empty and null names, refusals, bad arguments
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--INI--
error_reporting=E_ALL
--FILE--
<?php
require __DIR__ . '/../helpers.inc';

mark('no name: the default device');
var_dump($d = sondrix_device_open());
mark('the null output by its name');
var_dump(get_resource_type(sondrix_device_open('No Output')));
mark('empty name');
var_dump(get_resource_type(sondrix_device_open('')));
mark('explicit null reaches the library as an empty name');
var_dump(get_resource_type(sondrix_device_open(null)));
mark('a zero byte ends the name');
var_dump(sondrix_device_open("No Output\0extra") !== false);
mark('unknown device');
var_dump(sondrix_device_open('no such device'));
mark('bad arguments make no library call');
attempt(fn() => sondrix_device_open('a', 'b'));
attempt(fn() => sondrix_device_open([]));
mark('end');
?>
--EXPECTF--
-- no name: the default device
alcOpenDevice(NULL) = D1
resource(%d) of type (Sondrix(Device))
-- the null output by its name
alcOpenDevice("No Output") = D2
alcCloseDevice(D2)
string(15) "Sondrix(Device)"
-- empty name
alcOpenDevice("") = D3
alcCloseDevice(D3)
string(15) "Sondrix(Device)"
-- explicit null reaches the library as an empty name

Deprecated: sondrix_device_open(): Passing null to parameter #1 ($name) of type string is deprecated in %s on line %d
alcOpenDevice("") = D4
alcCloseDevice(D4)
string(15) "Sondrix(Device)"
-- a zero byte ends the name
alcOpenDevice("No Output") = D5
alcCloseDevice(D5)
bool(true)
-- unknown device
alcOpenDevice("no such device") = NULL

Warning: sondrix_device_open(): Unable to open audio device. in %s on line %d
bool(false)
-- bad arguments make no library call
ArgumentCountError: sondrix_device_open() expects at most 1 argument, 2 given
TypeError: sondrix_device_open(): Argument #1 ($name) must be of type string, array given
-- end
alcCloseDevice(D1)
