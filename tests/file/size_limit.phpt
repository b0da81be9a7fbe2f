--TEST--
A plain file that reaches the process's file size limit (a full disk as write() tells it): writes past it are refused, the file keeps every frame before with a header that says how many; where not even the header fits, the open is refused and leaves no file
--SKIPIF--
<?php if (!trim((string) shell_exec('command -v sox'))) die('skip sox not installed'); ?>
--FILE--
<?php
require __DIR__ . '/files.inc';
$dir = scratch_dir('size_limit');
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$pcm = '';
for ($i = 0; $i < 30000; $i++) {
    $pcm .= pack('s2', (int) (20000 * sin($i / 7)), (int) (10000 * sin($i / 3)));
}
file_put_contents("$dir/pcm", $pcm);

// The child writes under a limit of this many KiB; SIGXFSZ ignored, write() fails with EFBIG.
function limited(int $kib, string $script): string
{
    global $module;
    $command = ['bash', '-c', 'trap "" XFSZ; ulimit -f ' . $kib . ' && exec "$@"', 'limited',
                PHP_BINARY, '-n', '-d', "extension=$module", '-d', 'display_errors=1', '-r', $script];
    $p = proc_open($command, [1 => ['pipe', 'w']], $pipes, null, child_env([]));
    $out = preg_replace('/ in .* on line \d+/', '', stream_get_contents($pipes[1]));
    proc_close($p);
    return $out;
}

$write = <<<'PHP'
[$path, $pcm] = [$argv[1], file_get_contents($argv[2])];
$e = sondrix_encoder_open($path, pathinfo($path, PATHINFO_EXTENSION), 8000, 2, ALC_SHORT_SOFT);
if (!$e) { echo "refused, file ", file_exists($path) ? 'left' : 'gone', "\n"; exit; }
$written = 0;
foreach (str_split($pcm, 4000) as $piece) {
    if (!sondrix_encoder_write($e, $piece)) { break; }
    $written += 1000;
}
echo "written $written\n";
var_dump(sondrix_encoder_close($e));
PHP;

foreach (['wav', 'aiff'] as $type) {
    $path = "$dir/limited.$type";
    $out = limited(40, str_replace(['$argv[1]', '$argv[2]'], [var_export($path, true), var_export("$dir/pcm", true)], $write));
    echo "-- $type\n", preg_replace('/^written \d+\n/m', '', $out);
    preg_match('/^written (\d+)$/m', $out, $m);
    $written = (int) ($m[1] ?? -1);
    $frames = sox_info($path)['frames'];
    $raw = sox_raw($path);
    echo 'sox reads ', $written > 0 && $frames >= $written && $frames < 30000 ? 'the frames accepted and no more than reached the disk' : "$frames of $written",
         ', ', $raw === substr($pcm, 0, strlen($raw)) && strlen($raw) === 4 * $frames ? 'each one written' : 'OTHER FRAMES', "\n";
}

echo "-- no room for the header\n";
$path = "$dir/none.wav";
echo limited(0, str_replace(['$argv[1]', '$argv[2]'], [var_export($path, true), var_export("$dir/pcm", true)], $write));
remove_tree($dir);
?>
--EXPECT--
-- wav

Warning: sondrix_encoder_write(): Unable to write file.

Warning: sondrix_encoder_close(): Unable to write file.
bool(false)
sox reads the frames accepted and no more than reached the disk, each one written
-- aiff

Warning: sondrix_encoder_write(): Unable to write file.

Warning: sondrix_encoder_close(): Unable to write file.
bool(false)
sox reads the frames accepted and no more than reached the disk, each one written
-- no room for the header

Warning: sondrix_encoder_open(): Unable to open file.
refused, file gone
