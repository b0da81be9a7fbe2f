--TEST--
A plain file with no room even for its header under the process's file size limit: the open is refused and leaves no file
--SKIPIF--
<?php if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip valgrind, which traces the child, cannot start under a file size limit of 0'); ?>
--FILE--
<?php
$scratch = 'size_limit_header';
require __DIR__ . '/size_limit.inc';
$path = "$dir/none.wav";
echo limited(0, $path);
remove_tree($dir);
?>
--EXPECT--
Warning: sondrix_encoder_open(): Unable to open file: File too large.
refused, file gone
