--TEST--
The shared object exports the engine's entry point, get_module, and nothing else
--SKIPIF--
<?php
if (trim((string) shell_exec('command -v nm')) === '') die('skip nm is missing');
// Under memcheck valgrind follows nm too, and reports the dynamic loader's own reads.
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip nm under memcheck');
?>
--FILE--
<?php
$symbols = shell_exec('nm -D --defined-only ' . escapeshellarg(__DIR__ . '/../../modules/sondrix.so'));
echo implode(' ', array_map(fn($l) => preg_split('/\s+/', trim($l))[2], explode("\n", trim($symbols)))), "\n";
?>
--EXPECT--
get_module
