--TEST--
sondrix_context_create when the library refuses a context
--SKIPIF--
<?php if (!is_file(__DIR__ . '/../recorder/lib/libopenal.so.1')) die('skip call recorder not built'); ?>
--ENV--
ALSOFT_DRIVERS=null
LD_LIBRARY_PATH={PWD}/../recorder/lib
SONDRIX_REFUSE=alcCreateContext
--FILE--
<?php
$d = sondrix_device_open();
var_dump(sondrix_context_create($d));
echo "end\n";
?>
--EXPECTF--
alcOpenDevice(NULL) = D1
alcCreateContext(D1, NULL) = NULL (refused)

Warning: sondrix_context_create(): Unable to create context. in %s on line %d
bool(false)
end
alcCloseDevice(D1)
