--TEST--
Playback state as the null output reports it: initial, playing, paused, stopped at the end, initial after rewind
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
[$d, $c] = open_scene();
$names = [AL_INITIAL => 'initial', AL_PLAYING => 'playing', AL_PAUSED => 'paused', AL_STOPPED => 'stopped'];
$state = fn($s) => $names[sondrix_source_get($s, AL_SOURCE_STATE)] ?? 'unknown';

$b = sondrix_buffer_create();
// 1 s: long enough that a slow run (valgrind runs the mixer's thread in turn with this
// one) still reads it playing and pausing before it ends.
sondrix_buffer_data($b, AL_FORMAT_MONO16, str_repeat("\0\x10", 22050), 22050);
$s = sondrix_source_create();
sondrix_source_set($s, AL_BUFFER, $b);
echo 'created: ', $state($s), "\n";
sondrix_source_play($s);
echo 'play: ', $state($s), "\n";
sondrix_source_pause($s);
echo 'pause: ', $state($s), "\n";
sondrix_source_play($s);
$deadline = microtime(true) + 20;
while ($state($s) === 'playing' && microtime(true) < $deadline) {
    usleep(10000);
}
echo 'data ended: ', $state($s), "\n";
sondrix_source_rewind($s);
echo 'rewind: ', $state($s), "\n";
sondrix_source_play($s);
sondrix_source_stop($s);
echo 'stop: ', $state($s), "\n";
?>
--EXPECT--
created: initial
play: playing
pause: paused
data ended: stopped
rewind: initial
stop: stopped
