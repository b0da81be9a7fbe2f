--TEST--
Rendered sound: looping keeps sounding, stop silences early, pause then play resumes
--SKIPIF--
<?php if (getenv('USE_ZEND_ALLOC') === '0') die('skip real-time rendering under memcheck'); ?>
--FILE--
<?php
require __DIR__ . '/scene.inc';
$wav = use_wave_output();
$runs = fn(array $m) => implode(' + ', array_map(fn($r) => sprintf('%.3f s', $r), $m['runs']));

$m = render($wav, function () {
    $s = tone_source(0.1);
    sondrix_source_play($s);
    seconds(0.3);
});
show('a 0.1 s buffer sounds about 0.1 s', abs($m['sounding'] - 0.1) < 0.03, $runs($m));

// How long the source really played is timed here, so that a late wake-up on a busy
// machine does not pass for a fault.
$m = render($wav, function () use (&$played) {
    $s = tone_source(0.1);
    sondrix_source_set($s, AL_LOOPING, true);
    $t = microtime(true);
    sondrix_source_play($s);
    seconds(0.3);
    sondrix_source_stop($s);
    $played = since($t);
    seconds(0.1);
});
show('looping, it sounds until stopped', $m['sounding'] > 0.25 && abs($m['sounding'] - $played) < 0.05,
    $runs($m) . sprintf(' against %.3f s played', $played));

$m = render($wav, function () use (&$played) {
    $s = tone_source(1.0);
    $t = microtime(true);
    sondrix_source_play($s);
    seconds(0.1);
    sondrix_source_stop($s);
    $played = since($t);
    seconds(0.2);
});
show('stop silences a long buffer early', $played < 0.9 && abs($m['sounding'] - $played) < 0.05,
    $runs($m) . sprintf(' against %.3f s played', $played));

$m = render($wav, function () use (&$played) {
    $s = tone_source(1.0);
    $t = microtime(true);
    sondrix_source_play($s);
    seconds(0.1);
    sondrix_source_pause($s);
    $played = [since($t)];
    seconds(0.15);
    $t = microtime(true);
    sondrix_source_play($s);
    seconds(0.1);
    sondrix_source_stop($s);
    $played[] = since($t);
});
show('pause, then play resumes after a gap', count($m['runs']) === 2
    && abs($m['runs'][0] - $played[0]) < 0.05 && abs($m['runs'][1] - $played[1]) < 0.05,
    $runs($m) . sprintf(' against %.3f s + %.3f s played', ...$played));
?>
--EXPECT--
a 0.1 s buffer sounds about 0.1 s                    ok
looping, it sounds until stopped                     ok
stop silences a long buffer early                    ok
pause, then play resumes after a gap                 ok
