--TEST--
sondrix_buffer_load counts what a file decodes to against memory_limit, whatever the file's size: 23 minutes of silence (11 MB of FLAC, 129 MB of samples) under a limit of 32M end in the engine's limit error before the memory is taken; a file that fits loads
--SKIPIF--
<?php if (!trim((string) shell_exec('command -v sox'))) die('skip sox not installed'); ?>
--FILE--
<?php
require __DIR__ . '/../file/files.inc';
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$dir = scratch_dir('memory-limit');
tool("sox -n -r 48000 -c 1 -b 16 $dir/long.flac trim 0 1400");
tool("sox -n -r 48000 -c 1 -b 16 $dir/short.flac trim 0 10");

$load = <<<'PHP'
register_shutdown_function(function () {
    preg_match('/VmHWM:\s+(\d+)/', file_get_contents('/proc/self/status'), $m);
    echo "peak $m[1]\n";
});
$d = sondrix_device_open_loopback();
$c = sondrix_context_create($d);
sondrix_context_current($c);
$b = sondrix_buffer_create();
var_dump(sondrix_buffer_load($b, $argv[1]));
echo sondrix_buffer_get($b, AL_SIZE), " bytes\n";
PHP;
foreach (['long.flac', 'short.flac'] as $file) {
    $p = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-d', 'memory_limit=32M', '-d', 'display_errors=1', '-r', $load,
                    "$dir/$file"], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, null, child_env(['ALSOFT_DRIVERS' => 'null']));
    $out = stream_get_contents($pipes[1]);
    $err = stream_get_contents($pipes[2]);
    $status = proc_close($p);
    preg_match('/^peak (\d+)$/m', $out, $peak);
    // The engine refuses an allocation past twice the limit outright ("Hard memory limit",
    // no shutdown functions then), a smaller one as memory_limit ("Allowed memory size").
    $refused = preg_match('/(Allowed memory size|Hard memory limit) of \d+ bytes exhausted/', $out . $err);
    $peak_mb = isset($peak[1]) ? (int) $peak[1] / 1024 : null;
    echo "$file: ", $refused ? 'the engine\'s limit error' : trim(preg_replace('/^peak \d+$/m', '', $out)),
        ', peak RSS ', $peak_mb === null || $peak_mb < 100 ? 'under 100 MB' : sprintf('%.0f MB', $peak_mb), "\n";
}
remove_tree($dir);
?>
--EXPECT--
long.flac: the engine's limit error, peak RSS under 100 MB
short.flac: bool(true)
960000 bytes, peak RSS under 100 MB
