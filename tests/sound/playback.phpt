--TEST--
Rendered sound: a buffer sounds for its length, looping keeps sounding, stop silences early, pause then play resumes
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/scene.inc';
// Rendering is exact to the frame, so each span is compared with what was rendered.
$runs = fn(array $m) => implode(' + ', array_map(fn($r) => sprintf('%.4f s', $r), $m['runs']));
$near = fn(float $a, float $b) => abs($a - $b) < 0.003;

$m = render(function ($run) {
    $s = tone_source(0.1);
    sondrix_source_play($s);
    $run(0.3);
});
show('a 0.1 s buffer sounds 0.1 s', $near($m['sounding'], 0.1), $runs($m));

$m = render(function ($run) {
    $s = tone_source(0.1);
    sondrix_source_set($s, AL_LOOPING, true);
    sondrix_source_play($s);
    $run(0.35);
    sondrix_source_stop($s);
    $run(0.1);
});
show('looping, it sounds until stopped', count($m['runs']) === 1 && $near($m['sounding'], 0.35), $runs($m));

$m = render(function ($run) {
    $s = tone_source(1.0);
    sondrix_source_play($s);
    $run(0.1);
    sondrix_source_stop($s);
    $run(0.2);
});
show('stop silences a long buffer early', $near($m['sounding'], 0.1), $runs($m));

$m = render(function ($run) {
    $s = tone_source(1.0);
    sondrix_source_play($s);
    $run(0.1);
    sondrix_source_pause($s);
    $run(0.15);
    sondrix_source_play($s);
    $run(0.1);
    sondrix_source_stop($s);
});
show('pause, then play resumes after a gap', count($m['runs']) === 2
    && $near($m['runs'][0], 0.1) && $near($m['runs'][1], 0.1), $runs($m));

$m = render(function ($run) use (&$states) {
    $s = tone_source(0.1);
    sondrix_source_play($s);
    $run(0.05);
    $states[] = sondrix_source_get($s, AL_SOURCE_STATE);
    $run(0.06);
    $states[] = sondrix_source_get($s, AL_SOURCE_STATE);
});
show('the state follows the rendered time, not the clock', $states === [AL_PLAYING, AL_STOPPED],
    implode(', ', $states));
?>
--EXPECT--
a 0.1 s buffer sounds 0.1 s                              ok
looping, it sounds until stopped                         ok
stop silences a long buffer early                        ok
pause, then play resumes after a gap                     ok
the state follows the rendered time, not the clock       ok
