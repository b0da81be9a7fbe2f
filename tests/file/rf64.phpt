--TEST--
A WAV beyond 4 GiB becomes RF64, whose header sox reads as the true length; below 4 GiB it stays a plain RIFF WAV
--SKIPIF--
<?php
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip 4 GiB written under memcheck');
if (getenv('SKIP_SLOW_TESTS')) die('skip 4 GiB written, left out where slow tests are (run-tests -x)');
if (!trim((string) shell_exec('command -v sox'))) die('skip sox not installed');
if (disk_free_space(sys_get_temp_dir()) < 6 * 2 ** 30) die('skip less than 6 GiB free in the temporary folder');
?>
--FILE--
<?php
require __DIR__ . '/files.inc';
$dir = scratch_dir('rf64');
// 16 MiB of stereo 16-bit frames numbered 0 to 32767 over and over, written 257 times:
// 4 GiB and 16 MiB.
$frames = 4 << 20;
$numbered = '';
for ($i = 0; $i < 32768; $i++) {
    $numbered .= pack('s2', $i, -$i);
}
$piece = str_repeat($numbered, $frames / 32768);
foreach (['small' => 3, 'large' => 257] as $name => $pieces) {
    $path = "$dir/$name.wav";
    $e = sondrix_encoder_open($path, 'wav', 48000, 2, ALC_SHORT_SOFT);
    for ($k = 0; $k < $pieces; $k++) {
        sondrix_encoder_write($e, $piece) or die("write $k");
    }
    var_dump(sondrix_encoder_close($e));
    $f = fopen($path, 'r');
    $magic = fread($f, 4);
    fclose($f);
    $d = sondrix_decoder_open($path);
    sondrix_decoder_seek($d, $pieces * $frames - 2);
    printf("%s: %s, %.2f GiB, sox counts %s frames (%s written), the last two frames %s\n", $name, $magic,
           filesize($path) / 2 ** 30, number_format(sox_info($path)['frames']), number_format($pieces * $frames),
           json_encode(unpack('s4', sondrix_decoder_read($d, 10))));
    unlink($path);
}
remove_tree($dir);
?>
--EXPECT--
bool(true)
small: RIFF, 0.05 GiB, sox counts 12,582,912 frames (12,582,912 written), the last two frames {"1":32766,"2":-32766,"3":32767,"4":-32767}
bool(true)
large: RF64, 4.02 GiB, sox counts 1,077,936,128 frames (1,077,936,128 written), the last two frames {"1":32766,"2":-32766,"3":32767,"4":-32767}
