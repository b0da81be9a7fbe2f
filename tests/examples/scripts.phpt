--TEST--
examples/play_wav.php, moving.php, path.php and binaural.php render headless through a loopback device
--FILE--
<?php
require __DIR__ . '/../sound/scene.inc';
require_once __DIR__ . '/../helpers.inc';
$examples = realpath(__DIR__ . '/../../examples');
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$dir = sys_get_temp_dir() . '/sondrix-examples-' . getmypid();
mkdir($dir);

function run(string $script, string ...$args): string
{
    global $examples, $module, $dir;
    $command = [PHP_BINARY, '-n', '-d', "extension=$module", "$examples/$script", ...$args];
    // With no sound server the library's probe of its client would leave a folder in /tmp and a cookie in HOME.
    @mkdir("$dir/home/run", 0700, true);
    $process = proc_open($command, [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, null,
                         child_env(['HOME' => "$dir/home", 'XDG_RUNTIME_DIR' => "$dir/home/run", 'PATH' => getenv('PATH')]));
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
$m = measure(wav_channels(sound_load("$dir/play.wav")));
printf("played: %.2f s of sound at %.0f Hz on both sides: %s\n", $m['sounding'], round($m['left_hz'] / 10) * 10,
    abs($m['left'] - $m['right']) < 0.1 * $m['left'] ? 'yes' : 'no');
echo str_replace($dir, 'DIR', run('play_wav.php', "$dir/missing.wav"));
echo run('play_wav.php');

echo str_replace($dir, 'DIR', run('moving.php', '--out', "$dir/moving.wav"));
// Left to right: the first quarter is louder on the left, the last on the right.
$all = sound_load("$dir/moving.wav");
$quarter = intdiv(strlen($all['data']), 16);
$first = measure(wav_channels($all, 0, $quarter));
$last = measure(wav_channels($all, 3 * $quarter));
echo 'moving: starts ', $first['left'] > $first['right'] ? 'left' : 'right',
     ', ends ', $last['right'] > $last['left'] ? 'right' : 'left', "\n";

echo preg_replace('/^\d\.\d\d s/m', 'T', str_replace($dir, 'DIR', run('path.php', '--out', "$dir/path.wav")));
$m = measure(wav_channels(sound_load("$dir/path.wav")));
printf("path: sounding %s\n", $m['sounding'] > 1.8 ? 'throughout' : sprintf('only %.2f s', $m['sounding']));

echo str_replace($dir, 'DIR', run('binaural.php', $input, "$dir/binaural.wav"));
$wav = sound_load("$dir/binaural.wav");
$l = $r = 0.0;
foreach (array_chunk(unpack('g*', $wav['data']), 2) as [$a, $b]) {
    $l += $a * $a;
    $r += $b * $b;
}
printf("binaural: %d Hz, %d ch, %d bit float: %s, %.2f s, both ears: %s\n", $wav['frequency'], $wav['channels'], $wav['bits'],
    $wav['float'] ? 'yes' : 'no', strlen($wav['data']) / 8 / $wav['frequency'], $l > 0 && $r > 0 ? 'yes' : 'no');
echo str_replace($dir, 'DIR', run('binaural.php', $input));
// A stereo input is mixed to mono and placed: right louder in the first half of the turn, left in the second.
echo str_replace($dir, 'DIR', run('binaural.php', "$dir/play.wav", "$dir/placed.wav"));
$frames = array_chunk(unpack('g*', sound_load("$dir/placed.wav")['data']), 2);
foreach (array_chunk($frames, intdiv(count($frames) + 1, 2)) as $k => $half) {
    [$l, $r] = [array_sum(array_map(fn($f) => $f[0] ** 2, $half)), array_sum(array_map(fn($f) => $f[1] ** 2, $half))];
    printf("placed stereo, %s half: %s louder\n", $k ? 'second' : 'first', $r > 2 * $l ? 'right' : ($l > 2 * $r ? 'left' : 'NEITHER'));
}

// Streaming: a 3 s file through four 0.1 s buffers; the render is as long as the file.
$long = "$dir/long.wav";
file_put_contents($long, sound_build(tone(3.0, 330.0, 550.0), RATE, 2, 16));
echo preg_replace('/peak \d+ KiB/', 'peak N KiB', str_replace($dir, 'DIR', run('stream.php', '--out', "$dir/stream.wav", $long)));
$m = measure(wav_channels(sound_load("$dir/stream.wav")));
printf("stream: %.2f s sounding, %.0f Hz left, %.0f Hz right\n", $m['sounding'], round($m['left_hz'] / 10) * 10, round($m['right_hz'] / 10) * 10);
echo run('stream.php');

// Rooms: the tail grows from dry to a small room to a concert hall.
$out = run('room.php', "$dir/room.wav");
preg_match_all('/tail ([\d.]+) s/', $out, $tails);
echo preg_replace('/tail [\d.]+ s/', 'tail T s', str_replace($dir, 'DIR', preg_replace('/in [\d.]+ s$/m', 'in T s', $out)));
[$dry, $room, $hall] = array_map('floatval', $tails[1]);
printf("tails: dry %s, small room %s, hall %s\n", $dry < 0.05 ? 'none' : $dry, $room > $dry && $room < 1 ? 'short' : $room,
    $hall > 1.5 && $hall < 7.0 ? 'long, and over before its window ends' : $hall);
$wav = sound_load("$dir/room.wav");
printf("room.wav: %.1f s, %d bit float: %s\n", strlen($wav['data']) / 8 / $wav['frequency'], $wav['bits'], $wav['float'] ? 'yes' : 'no');

remove_tree($dir);
?>
--EXPECTF--
exit 0
Playing DIR/input.wav: 0.30 s, 44100 Hz, Signed 16 bit PCM, 1 channel
Rendered %f s of audio to DIR/play.wav in %f s with OpenAL Soft %s: %s times faster than real time
played: 0.30 s of sound at 440 Hz on both sides: yes
exit 1
DIR/missing.wav: Unable to open file: No such file or directory.
exit 2
usage: php play_wav.php [--out FILE] SOUND
exit 0
The source went from x=-10 to x=+10 at 10 m/s
Rendered %f s of audio to DIR/moving.wav in %f s with OpenAL Soft %s: %s times faster than real time
moving: starts left, ends right
exit 0
T  waypoint 1 (3, 0, 0)
T  waypoint 2 (0, 2, 3)
T  waypoint 3 (-3, 0, 0)
Path done
Rendered %f s of audio to DIR/path.wav in %f s with OpenAL Soft %s: %s times faster than real time
path: sounding throughout
exit 0
DIR/binaural.wav: 0.30 s binaural at 44100 Hz with HRTF "%s", 1 turn, rendered in %f s (%s times real time)
binaural: 44100 Hz, 2 ch, 32 bit float: yes, 0.30 s, both ears: yes
exit 2
usage: php binaural.php [--turns N] IN OUT
exit 0
DIR/placed.wav: 0.30 s binaural at 44100 Hz with HRTF "%s", 1 turn, rendered in %f s (%s times real time)
placed stereo, first half: right louder
placed stereo, second half: left louder
exit 0
Streaming DIR/long.wav: 3.00 s, Signed 16 bit PCM, 44100 Hz, 2 channels, through 4 buffers of 0.1 s
Played to the end; memory at its peak N KiB for a file of 516 KiB
Rendered %f s of audio to DIR/stream.wav in %f s with OpenAL Soft %s: %s times faster than real time
stream: 3.00 s sounding, 330 Hz left, 550 Hz right
exit 2
usage: php stream.php [--out FILE] SOUND
exit 0
dry             tail T s after the phrase
a small room    tail T s after the phrase
a concert hall  tail T s after the phrase
Wrote 24.0 s to DIR/room.wav in T s
tails: dry none, small room short, hall long, and over before its window ends
room.wav: 24.0 s, 32 bit float: yes
