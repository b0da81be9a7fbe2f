--TEST--
Effects: an echo's repeats fall where its delays say, each weaker by its feedback; a low-pass filter cuts a high tone far more than a low one, on the dry path, or on a send only
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/effects.inc';

// An echo of one click: 0.1 s delay, then 0.05 s more for the second tap, feedback 0.5.
[$d, $c] = float_device();
$e = sondrix_effect_create(AL_EFFECT_ECHO);
foreach ([AL_ECHO_DELAY => 0.1, AL_ECHO_LRDELAY => 0.05, AL_ECHO_FEEDBACK => 0.5, AL_ECHO_DAMPING => 0.0,
          AL_ECHO_SPREAD => 0.0] as $code => $value) {
    sondrix_effect_set($e, $code, $value);
}
$slot = sondrix_slot_create();
sondrix_slot_set($slot, AL_EFFECTSLOT_EFFECT, $e);
$s = pcm_source(pack('v', 30000) . str_repeat("\0\0", 99));
sondrix_source_set($s, AL_POSITION, [0, 0, -1]);
sondrix_source_set($s, AL_DIRECT_FILTER, sondrix_filter_create());   // a filter of gain 1: the click passes
$dry = sondrix_filter_create();
sondrix_filter_set($dry, AL_LOWPASS_GAIN, 0.0);
sondrix_source_set($s, AL_DIRECT_FILTER, $dry);                      // only the echo is heard
sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slot, 0, null]);
sondrix_source_play($s);
$l = left(sondrix_device_render($d, RATE));
// The loudest moment in each 20 ms window round the expected repeats.
$peaks = [];
foreach ([0.1, 0.15, 0.25, 0.3, 0.4, 0.45] as $t) {
    $from = (int) (($t - 0.01) * RATE);
    $window = array_map('abs', array_slice($l, $from, (int) (0.02 * RATE)));
    $peak = max($window);
    $peaks[] = [($from + array_search($peak, $window)) / RATE, $peak];
}
$at = implode(', ', array_map(fn($p) => sprintf('%.3f s', $p[0]), $peaks));
$near = fn(float $a, float $b) => abs($a - $b) < 0.003;
show('taps at 0.1 and 0.15 s, repeats every 0.15 s', $near($peaks[0][0], 0.1) && $near($peaks[1][0], 0.15)
    && $near($peaks[2][0], 0.25) && $near($peaks[3][0], 0.3) && $near($peaks[4][0], 0.4), $at);
$ratio = fn(int $a, int $b) => $peaks[$b][1] / $peaks[$a][1];
show('each repeat half the one before', abs($ratio(0, 2) - 0.5) < 0.1 && abs($ratio(2, 4) - 0.5) < 0.1,
    sprintf('%.3f, %.3f', $ratio(0, 2), $ratio(2, 4)));
$before = max(array_map('abs', array_slice($l, 0, (int) (0.09 * RATE))));
show('nothing before the first tap with the dry path filtered out', $before < 1e-4, sprintf('%.2e', $before));

// A low-pass on the dry path: 200 Hz and 8000 Hz tones.
$level = function (float $hz, callable $setup) {
    [$d, $c] = float_device();
    $s = pcm_source(tone(0.5, $hz, null, 10000));
    sondrix_source_set($s, AL_POSITION, [0, 0, -1]);
    $setup($s);
    sondrix_source_play($s);
    $l = array_slice(left(sondrix_device_render($d, intdiv(RATE, 2))), 2000);
    return sqrt(array_sum(array_map(fn($v) => $v * $v, $l)) / count($l));
};
$lowpass = function ($s) {
    $f = sondrix_filter_create(AL_FILTER_LOWPASS);
    sondrix_filter_set($f, AL_LOWPASS_GAINHF, 0.05);
    sondrix_source_set($s, AL_DIRECT_FILTER, $f);
};
$cut = fn(float $hz) => decibels($level($hz, $lowpass) / $level($hz, fn($s) => null));
[$low, $high] = [$cut(200), $cut(8000)];
show('a low-pass cuts 8 kHz by 15 dB or more, 200 Hz by under 1 dB', $high < -15 && $low > -1,
    sprintf('%.1f dB and %.1f dB', $high, $low));

// The same filter on a send shapes only the wet path: a 0.1 s tone at 8 kHz is heard dry
// at once and through an echo 0.2 s later; the filter lowers the echo and not the tone.
$windows = function (bool $filtered) {
    [$d, $c] = float_device();
    $e = sondrix_effect_create(AL_EFFECT_ECHO);
    sondrix_effect_set($e, AL_ECHO_DELAY, 0.2);
    sondrix_effect_set($e, AL_ECHO_LRDELAY, 0.0);
    sondrix_effect_set($e, AL_ECHO_FEEDBACK, 0.0);
    $slot = sondrix_slot_create();
    sondrix_slot_set($slot, AL_EFFECTSLOT_EFFECT, $e);
    $f = sondrix_filter_create();
    sondrix_filter_set($f, AL_LOWPASS_GAINHF, 0.05);
    $s = pcm_source(tone(0.1, 8000.0, null, 10000));
    sondrix_source_set($s, AL_POSITION, [0, 0, -1]);
    sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slot, 0, $filtered ? $f : null]);
    sondrix_source_play($s);
    $l = left(sondrix_device_render($d, intdiv(RATE, 2)));
    $rms = fn(float $from) => sqrt(array_sum(array_map(fn($v) => $v * $v, array_slice($l, (int) ($from * RATE), (int) (0.08 * RATE)))) / (0.08 * RATE));
    return [$rms(0.01), $rms(0.21)];
};
[$dry, $wet] = $windows(false);
[$dry_f, $wet_f] = $windows(true);
show('a filtered send leaves the dry tone as it was', abs(decibels($dry_f / $dry)) < 0.1, sprintf('%.2f dB', decibels($dry_f / $dry)));
show('and cuts its echo by 15 dB or more', decibels($wet_f / $wet) < -15, sprintf('%.1f dB', decibels($wet_f / $wet)));
?>
--EXPECT--
taps at 0.1 and 0.15 s, repeats every 0.15 s             ok
each repeat half the one before                          ok
nothing before the first tap with the dry path filtered out ok
a low-pass cuts 8 kHz by 15 dB or more, 200 Hz by under 1 dB ok
a filtered send leaves the dry tone as it was            ok
and cuts its echo by 15 dB or more                       ok
