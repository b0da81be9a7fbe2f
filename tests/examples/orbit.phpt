--TEST--
examples/orbit.php runs headless: it renders into a WAV, faster than real time, and the tone moves from the right to the left; on the library's null output it renders rather than play into nothing
--SKIPIF--
<?php if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip sox under memcheck'); ?>
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
// Files of this run's own: the PECL archive's test runs this test too, at the same time.
$test_wav = sys_get_temp_dir() . '/sondrix-orbit-test-' . getmypid() . '.wav';
$test_png = substr($test_wav, 0, -4) . '.png';
$_SERVER['argv'] = [$_SERVER['argv'][0], '--seconds', '1.2', '--out', $test_wav];
ob_start();
require __DIR__ . '/../../examples/orbit.php';
$printed = ob_get_clean();
[$wav, $png] = [$test_wav, $test_png];   // the example has variables of its own
require_once __DIR__ . '/../sound/scene.inc';

echo preg_match('/^Rendered 1\.20 s of audio to ' . preg_quote($wav, '/') . ' in [\d.]+ s with OpenAL Soft [\d.]+: [\d,]+ times faster than real time$/m', $printed)
    ? "renders to the WAV and says how fast\n" : $printed;
echo preg_match('/^ 0\.\d\d s  x=\+0\.\d\d z=-2\.00  front  playing$/m', $printed) ? "prints position and state\n" : $printed;
echo !str_contains($printed, 'No audio device here') ? "asks for no device when given --out\n" : $printed;
$sox = trim((string) shell_exec('command -v sox')) !== '';
echo !$sox || (str_contains($printed, "Spectrogram: $png") && str_starts_with((string) @file_get_contents($png), "\x89PNG"))
    ? "draws the spectrogram where sox is\n" : $printed;

// The source starts in front, passes the right ear in the first half and the left in the second.
$all = sound_load($wav);
$half = intdiv(strlen($all['data']), 8);
echo 'frames: ', strlen($all['data']) / 4, "\n";
foreach (['first' => 0, 'second' => $half] as $which => $from) {
    $m = measure(wav_channels($all, $from, $half));
    printf("%s half: louder on the %s\n", $which, $m['right'] > $m['left'] ? 'right' : 'left');
}
@unlink($wav);
@unlink($png);

require_once __DIR__ . '/../helpers.inc';
// With ALSOFT_DRIVERS=null and no --out, the default device is the null output: it would
// play in real time into nothing, so the example renders into a file instead.
$dir = sys_get_temp_dir() . '/sondrix-orbit-null-' . getmypid();
@mkdir($dir);
$p = proc_open([PHP_BINARY, '-n', '-d', 'extension=' . realpath(__DIR__ . '/../../modules/sondrix.so'),
                realpath(__DIR__ . '/../../examples/orbit.php'), '--seconds', '5'],
               [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, $dir, child_env(['ALSOFT_DRIVERS' => 'null', 'PATH' => getenv('PATH')]));
$out = stream_get_contents($pipes[1]) . stream_get_contents($pipes[2]);
$status = proc_close($p);
$file = preg_match('/^The default device is the null output: rendering to (\S+orbit\.wav)$/m', $out, $m) ? $m[1] : null;
$file = $file !== null && $file[0] !== '/' ? "$dir/$file" : $file;
echo 'on the null output: ', $file ? 'renders to a file' : $out,
     $file && filesize($file) >= 5 * 44100 * 4 ? ', all 5 s of it' : ', NOT THE SCENE', ", status $status\n";
array_map('unlink', glob("$dir/*"));
@rmdir($dir);
?>
--EXPECT--
renders to the WAV and says how fast
prints position and state
asks for no device when given --out
draws the spectrogram where sox is
frames: 52920
first half: louder on the right
second half: louder on the left
on the null output: renders to a file, all 5 s of it, status 0
