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

$m = render($wav, function () {
    $s = tone_source(0.1);
    sondrix_source_set($s, AL_LOOPING, true);
    sondrix_source_play($s);
    seconds(0.3);
    sondrix_source_stop($s);
    seconds(0.1);
});
show('looping, it sounds until stopped', $m['sounding'] > 0.25 && $m['sounding'] < 0.4, $runs($m));

$m = render($wav, function () {
    $s = tone_source(1.0);
    sondrix_source_play($s);
    seconds(0.1);
    sondrix_source_stop($s);
    seconds(0.2);
});
show('stop silences a long buffer early', $m['sounding'] > 0.05 && $m['sounding'] < 0.17, $runs($m));

$m = render($wav, function () {
    $s = tone_source(1.0);
    sondrix_source_play($s);
    seconds(0.1);
    sondrix_source_pause($s);
    seconds(0.15);
    sondrix_source_play($s);
    seconds(0.1);
    sondrix_source_stop($s);
});
show('pause, then play resumes after a gap', count($m['runs']) === 2 && $m['runs'][1] > 0.05, $runs($m));
?>
--EXPECT--
a 0.1 s buffer sounds about 0.1 s                    ok
looping, it sounds until stopped                     ok
stop silences a long buffer early                    ok
pause, then play resumes after a gap                 ok
