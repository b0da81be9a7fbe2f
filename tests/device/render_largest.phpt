--TEST--
Loopback rendering: the largest render, 2,147,483,616 bytes of 7.1 float, is mixed by the library into one string
--SKIPIF--
<?php
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip 2 GiB render under memcheck');
if (getenv('SKIP_SLOW_TESTS')) die('skip 2 GiB at once, left out where slow tests are (run-tests -x)');
?>
--CONFLICTS--
gigabytes
--INI--
memory_limit=-1
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
$d = sondrix_device_open_loopback(44100, ALC_7POINT1_SOFT, ALC_FLOAT_SOFT);
$c = sondrix_context_create($d);
$frames = intdiv(2147483647, 32);
$pcm = sondrix_device_render($d, $frames);
var_dump(strlen($pcm), substr($pcm, -32) === str_repeat("\0", 32));
unset($pcm);
var_dump(sondrix_device_render($d, $frames + 1));
?>
--EXPECTF--
int(2147483616)
bool(true)

Warning: sondrix_device_render(): Invalid frame count. in %s on line %d
bool(false)
