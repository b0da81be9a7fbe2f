--TEST--
A plain file that reaches the process's file size limit (a full disk as write() tells it): writes past it are refused, the file keeps every frame before with a header that says how many
--SKIPIF--
<?php if (!trim((string) shell_exec('command -v sox'))) die('skip sox not installed'); ?>
--FILE--
<?php
$scratch = 'size_limit';
require __DIR__ . '/size_limit.inc';

foreach (['wav', 'aiff'] as $type) {
    $path = "$dir/limited.$type";
    $out = limited(40, $path);
    echo "-- $type\n", preg_replace('/^written \d+\n/m', '', $out);
    preg_match('/^written (\d+)$/m', $out, $m);
    $written = (int) ($m[1] ?? -1);
    $frames = sox_info($path)['frames'];
    $raw = sox_raw($path);
    echo 'sox reads ', $written > 0 && $frames >= $written && $frames < 30000 ? 'the frames accepted and no more than reached the disk' : "$frames of $written",
         ', ', $raw === substr($pcm, 0, strlen($raw)) && strlen($raw) === 4 * $frames ? 'each one written' : 'OTHER FRAMES', "\n";
}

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
