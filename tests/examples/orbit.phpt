--TEST--
examples/orbit.php runs headless: it renders to a WAV in which the tone moves from the right to the left
--SKIPIF--
<?php if (getenv('USE_ZEND_ALLOC') === '0') die('skip real-time rendering under memcheck'); ?>
--ARGS--
--seconds 1.2 --out /tmp/sondrix-orbit-test.wav
--FILE--
<?php
ob_start();
require __DIR__ . '/../../examples/orbit.php';
$printed = ob_get_clean();
require_once __DIR__ . '/../sound/scene.inc';

$wav = '/tmp/sondrix-orbit-test.wav';
echo str_contains($printed, "rendering to $wav") ? "renders to the WAV\n" : $printed;
echo preg_match('/^ 0\.\d\d s  x=\+0\.\d\d z=-2\.00  front  playing$/m', $printed) ? "prints position and state\n" : $printed;
echo str_contains($printed, "Wrote $wav") ? "reports the file\n" : $printed;
$sox = trim((string) shell_exec('command -v sox')) !== '';
$png = '/tmp/sondrix-orbit-test.png';
echo !$sox || (str_contains($printed, "Spectrogram: $png") && str_starts_with((string) @file_get_contents($png), "\x89PNG"))
    ? "draws the spectrogram where sox is\n" : $printed;

// The source starts in front, passes the right ear in the first half and the left in the second.
$all = wav_load($wav);
$half = intdiv(strlen($all['data']), 8) * 4;
foreach (['first' => substr($all['data'], 0, $half), 'second' => substr($all['data'], $half)] as $which => $data) {
    $m = measure(['data' => $data] + $all);
    printf("%s half: louder on the %s\n", $which, $m['right'] > $m['left'] ? 'right' : 'left');
}
@unlink($wav);
@unlink('/tmp/sondrix-orbit-test.png');
?>
--EXPECT--
renders to the WAV
prints position and state
reports the file
draws the spectrogram where sox is
first half: louder on the right
second half: louder on the left
