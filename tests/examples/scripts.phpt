--TEST--
examples/play_wav.php, moving.php and path.php run headless through the wave-file output
--SKIPIF--
<?php if (getenv('USE_ZEND_ALLOC') === '0') die('skip real-time rendering under memcheck'); ?>
--FILE--
<?php
require __DIR__ . '/../sound/scene.inc';
$examples = realpath(__DIR__ . '/../../examples');
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$dir = sys_get_temp_dir() . '/sondrix-examples-' . getmypid();
mkdir($dir);

function run(string $script, string ...$args): string
{
    global $examples, $module;
    $command = [PHP_BINARY, '-n', '-d', "extension=$module", "$examples/$script", ...$args];
    $process = proc_open($command, [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes);
    $out = stream_get_contents($pipes[1]);
    $err = stream_get_contents($pipes[2]);
    $status = proc_close($process);
    return "exit $status\n" . $out . $err;
}

// A fixture: 0.3 s of 440 Hz, 16-bit mono, with a LIST chunk before the data.
$input = "$dir/input.wav";
$pcm = tone(0.3, 440.0);
file_put_contents($input, 'RIFF' . pack('V', 4 + 24 + 16 + 8 + strlen($pcm)) . 'WAVE'
    . 'fmt ' . pack('VvvVVvv', 16, 1, 1, RATE, RATE * 2, 2, 16) . 'LIST' . pack('V', 8) . 'INFOabcd'
    . 'data' . pack('V', strlen($pcm)) . $pcm);

echo str_replace($dir, 'DIR', run('play_wav.php', '--out', "$dir/play.wav", $input));
$m = measure(wav_load("$dir/play.wav"));
printf("played: %.2f s of sound at %.0f Hz on both sides: %s\n", $m['sounding'], round($m['left_hz'] / 10) * 10,
    abs($m['left'] - $m['right']) < 0.1 * $m['left'] ? 'yes' : 'no');
echo str_replace($dir, 'DIR', run('play_wav.php', "$dir/missing.wav"));
echo run('play_wav.php');

echo str_replace($dir, 'DIR', run('moving.php', '--out', "$dir/moving.wav"));
// Left to right: the first quarter is louder on the left, the last on the right.
$all = wav_load("$dir/moving.wav");
$quarter = intdiv(strlen($all['data']), 16) * 4;
$first = measure(['data' => substr($all['data'], 0, $quarter)] + $all);
$last = measure(['data' => substr($all['data'], -$quarter)] + $all);
echo 'moving: starts ', $first['left'] > $first['right'] ? 'left' : 'right',
     ', ends ', $last['right'] > $last['left'] ? 'right' : 'left', "\n";

echo preg_replace('/^\d\.\d\d s/m', 'T', str_replace($dir, 'DIR', run('path.php', '--out', "$dir/path.wav")));
$m = measure(wav_load("$dir/path.wav"));
printf("path: sounding %s\n", $m['sounding'] > 1.8 ? 'throughout' : sprintf('only %.2f s', $m['sounding']));

array_map('unlink', glob("$dir/*"));
rmdir($dir);
?>
--EXPECT--
exit 0
Playing DIR/input.wav: 0.30 s, 44100 Hz, 16 bit, mono
Rendered to DIR/play.wav
played: 0.30 s of sound at 440 Hz on both sides: yes
exit 1
DIR/missing.wav: cannot be read
exit 2
usage: php play_wav.php [--out FILE.wav] SOUND.wav
exit 0
The source went from x=-10 to x=+10 at 10 m/s
Rendered to DIR/moving.wav
moving: starts left, ends right
exit 0
T  waypoint 1 (3, 0, 0)
T  waypoint 2 (0, 2, 3)
T  waypoint 3 (-3, 0, 0)
Path done
Rendered to DIR/path.wav
path: sounding throughout
