--TEST--
Contexts: create, current, process, suspend, destroy; no checks across handles
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
--FILE--
<?php
require __DIR__ . '/../helpers.inc';

$d = sondrix_device_open();
var_dump($c = sondrix_context_create($d));
mark('the new context is not made current');
var_dump(sondrix_context_current($c), sondrix_context_process($c), sondrix_context_suspend($c));

mark('destroying the current context leaves it current in the library');
$c2 = sondrix_context_create($d);
sondrix_context_current($c2);
var_dump(sondrix_context_destroy($c2));

mark('closing a device whose context is current');
var_dump(sondrix_device_close($d));
mark('its context went with it: the handle answers true and never reaches the library');
var_dump(sondrix_context_current($c), sondrix_context_process($c), sondrix_context_suspend($c));
var_dump(sondrix_context_destroy($c));
mark('end');
?>
--EXPECTF--
alcOpenDevice(NULL) = D1
alcCreateContext(D1, NULL) = C1
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
resource(%d) of type (Sondrix(Context))
-- the new context is not made current
alcMakeContextCurrent(C1)
alcProcessContext(C1)
alcSuspendContext(C1)
bool(true)
bool(true)
bool(true)
-- destroying the current context leaves it current in the library
alcCreateContext(D1, NULL) = C2
alcGetIntegerv(D1, ALC_MAX_AUXILIARY_SENDS, 1) = 2
alcMakeContextCurrent(C2)
alcDestroyContext(C2)
bool(true)
-- closing a device whose context is current
alcDestroyContext(C1)
alcCloseDevice(D1)
bool(true)
-- its context went with it: the handle answers true and never reaches the library
bool(true)
bool(true)
bool(true)
bool(true)
-- end
