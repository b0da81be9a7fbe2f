--TEST--
Rendered sound: pitch doubles the frequency, source and listener gain scale the level, stereo is not panned
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/scene.inc';

$front = function (callable $setup, ?float $right = null) {
    return render(function ($run) use ($setup, $right) {
        $s = tone_source(1.0, 440.0, $right);
        sondrix_source_set($s, AL_POSITION, [0, 0, -1]);
        $setup($s);
        sondrix_source_play($s);
        $run(0.3);
    });
};
$within = fn(float $value, float $want, float $share) => abs($value - $want) <= $share * $want;

$plain = $front(fn($s) => null);
show('the tone is heard at 440 Hz', $within($plain['left_hz'], 440, 0.05), sprintf('%.1f Hz', $plain['left_hz']));

$m = $front(fn($s) => sondrix_source_set($s, AL_PITCH, 2.0));
show('AL_PITCH 2.0 doubles the frequency', $within($m['left_hz'] / $plain['left_hz'], 2.0, 0.05),
    sprintf('%.1f Hz against %.1f Hz', $m['left_hz'], $plain['left_hz']));

$m = $front(fn($s) => sondrix_source_set($s, AL_GAIN, 0.5));
show('source AL_GAIN 0.5 halves the RMS', $within($m['left'] / $plain['left'], 0.5, 0.1),
    sprintf('ratio %.3f', $m['left'] / $plain['left']));

$m = $front(fn($s) => sondrix_listener_set(AL_GAIN, 0.25));
show('listener AL_GAIN 0.25 quarters the RMS', $within($m['left'] / $plain['left'], 0.25, 0.1),
    sprintf('ratio %.3f', $m['left'] / $plain['left']));

$m = $front(fn($s) => sondrix_source_set($s, AL_POSITION, [2, 0, 0]), 660.0);
show('a stereo buffer plays on both channels, unpanned',
    $within($m['left_hz'], 440, 0.05) && $within($m['right_hz'], 660, 0.05)
        && $within($m['right'], $m['left'], 0.1),
    sprintf('L %.4f at %.1f Hz, R %.4f at %.1f Hz', $m['left'], $m['left_hz'], $m['right'], $m['right_hz']));
?>
--EXPECT--
the tone is heard at 440 Hz                              ok
AL_PITCH 2.0 doubles the frequency                       ok
source AL_GAIN 0.5 halves the RMS                        ok
listener AL_GAIN 0.25 quarters the RMS                   ok
a stereo buffer plays on both channels, unpanned         ok
