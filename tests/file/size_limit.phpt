--TEST--
A plain file that reaches the process's file size limit (a full disk as write() tells it): writes past it are refused, the file keeps every frame before with a header that says how many; every type reports it, MP3 too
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

// Every other type reports the full disk too, at a write and at the close (MP3's writer
// keeps it in libsndfile's error state alone).
foreach (['flac', 'caf', 'ogg', 'opus', 'mp3'] as $type) {
    $out = limited(4, "$dir/limited.$type");
    echo "$type: ", str_contains($out, 'sondrix_encoder_write(): Unable to write file') ? 'a write refused' : 'NO WRITE REFUSED', ', ',
        str_contains($out, 'sondrix_encoder_close(): Unable to write file') && str_ends_with(trim($out), 'bool(false)')
        ? 'the close false' : 'THE CLOSE TRUE', "\n";
}

remove_tree($dir);
?>
--EXPECT--
-- wav

Warning: sondrix_encoder_write(): Unable to write file: File too large.

Warning: sondrix_encoder_close(): Unable to write file: File too large.
bool(false)
sox reads the frames accepted and no more than reached the disk, each one written
-- aiff

Warning: sondrix_encoder_write(): Unable to write file: File too large.

Warning: sondrix_encoder_close(): Unable to write file: File too large.
bool(false)
sox reads the frames accepted and no more than reached the disk, each one written
flac: a write refused, the close false
caf: a write refused, the close false
ogg: a write refused, the close false
opus: a write refused, the close false
mp3: a write refused, the close false
