--TEST--
examples/record.php records what the input gives into a WAV, byte for byte, printing the level; without an input it says so in one line
--SKIPIF--
<?php if (!is_file('/usr/share/alsa/alsa.conf')) die('skip ALSA configuration not installed'); ?>
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
require __DIR__ . '/capture.inc';
require_once __DIR__ . '/../helpers.inc';
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$script = realpath(__DIR__ . '/../../examples/record.php');
// 1 s of a 441 Hz tone at half scale, then silence: the level falls.
$pcm = '';
for ($i = 0; $i < 44100; $i++) {
    $pcm .= pack('v', $i < 22050 ? (int) (16384 * sin(2 * M_PI * 441 * $i / 44100)) & 0xFFFF : 0);
}
$dir = capture_from_file($pcm);

$run = function (array $env, string ...$args) use ($module, $script) {
    $p = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", $script, ...$args], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']],
                   $pipes, null, child_env($env));
    $out = stream_get_contents($pipes[1]) . stream_get_contents($pipes[2]);
    return 'exit ' . proc_close($p) . "\n" . $out;
};
// The environment that capture_from_file() set, and one the library may open a device from.
$env = ['HOME' => getenv('HOME'), 'ALSOFT_CONF' => getenv('ALSOFT_CONF'), 'PATH' => getenv('PATH')];
$out = $run($env, '--seconds', '0.8', "$dir/rec.wav");
echo preg_replace('/^(\s*[\d.]+ s)\s+#*\s+/m', '$1 ', str_replace($dir, 'DIR', $out));
$wav = sound_load("$dir/rec.wav");
printf("WAV: %d Hz, %d ch, %d bit, %s\n", $wav['frequency'], $wav['channels'], $wav['bits'],
    $wav['data'] === substr($pcm, 0, 0.8 * 44100 * 2) ? 'the input exactly' : 'OTHER BYTES');
echo $run(['PATH' => getenv('PATH'), 'HOME' => $dir], "$dir/none.wav");
echo $run($env);
?>
--EXPECT--
exit 0
  0.1 s -9.0 dBFS
  0.2 s -9.0 dBFS
  0.3 s -9.0 dBFS
  0.4 s -9.0 dBFS
  0.5 s -9.0 dBFS
  0.6 s -100.0 dBFS
  0.7 s -100.0 dBFS
  0.8 s -100.0 dBFS
Recorded 0.8 s to DIR/rec.wav
WAV: 44100 Hz, 1 ch, 16 bit, the input exactly
exit 1
No input device here: nothing to record from.
exit 2
usage: php record.php [--seconds N] OUT
