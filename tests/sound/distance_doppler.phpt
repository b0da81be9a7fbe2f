--TEST--
Rendered sound: each distance model's gain at 10 m and 30 m; Doppler shift by source and listener speed, the Doppler factor and the speed of sound
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/scene.inc';

// RMS over the whole render: at 30 m the tone is below the threshold that finds sound.
$level = function (float $distance, int $model) {
    [$l] = render_channels(function ($run) use ($distance, $model) {
        sondrix_context_set(AL_DISTANCE_MODEL, $model);
        $s = tone_source(0.5);
        sondrix_source_set($s, AL_MAX_DISTANCE, 20.0);
        sondrix_source_set($s, AL_POSITION, [0, 0, -$distance]);
        sondrix_source_play($s);
        $run(0.3);
    });
    return sqrt(array_sum(array_map(fn($v) => $v * $v, $l)) / count($l));
};
// Gain against the source at 1 m (the reference distance), rolloff 1, maximum distance 20.
$models = [
    'AL_NONE' => [AL_NONE, 1.0, 1.0],
    'AL_INVERSE_DISTANCE' => [AL_INVERSE_DISTANCE, 1 / 10, 1 / 30],
    'AL_INVERSE_DISTANCE_CLAMPED' => [AL_INVERSE_DISTANCE_CLAMPED, 1 / 10, 1 / 20],
    'AL_LINEAR_DISTANCE' => [AL_LINEAR_DISTANCE, 1 - 9 / 19, 0.0],
    'AL_LINEAR_DISTANCE_CLAMPED' => [AL_LINEAR_DISTANCE_CLAMPED, 1 - 9 / 19, 0.0],
    'AL_EXPONENT_DISTANCE' => [AL_EXPONENT_DISTANCE, 1 / 10, 1 / 30],
    'AL_EXPONENT_DISTANCE_CLAMPED' => [AL_EXPONENT_DISTANCE_CLAMPED, 1 / 10, 1 / 20],
];
foreach ($models as $name => [$model, $at10, $at30]) {
    $near = $level(1.0, $model);
    $g10 = $level(10.0, $model) / $near;
    $g30 = $level(30.0, $model) / $near;
    show("$name: gain at 10 m and 30 m", abs($g10 - $at10) < 0.02 && abs($g30 - $at30) < 0.02,
        sprintf('%.3f and %.3f, want %.3f and %.3f', $g10, $g30, $at10, $at30));
}

$pitch = function (array $source_velocity, array $listener_velocity = [0, 0, 0], array $world = []) {
    $m = render(function ($run) use ($source_velocity, $listener_velocity, $world) {
        foreach ($world as $code => $value) {
            sondrix_context_set($code, $value);
        }
        $s = tone_source(0.5);
        sondrix_source_set($s, AL_POSITION, [0, 0, -1]);   // in front, 1 m away
        sondrix_source_set($s, AL_VELOCITY, $source_velocity);
        sondrix_listener_set(AL_VELOCITY, $listener_velocity);
        sondrix_source_play($s);
        $run(0.3);
    });
    return $m['left_hz'];
};
$still = $pitch([0, 0, 0]);
$v = 34.33;   // a tenth of the speed of sound
$cases = [
    'a source coming closer at 34 m/s' => [[[0, 0, $v]], 343.3 / (343.3 - $v)],
    'a source moving away at 34 m/s' => [[[0, 0, -$v]], 343.3 / (343.3 + $v)],
    'a listener moving closer at 34 m/s' => [[[0, 0, 0], [0, 0, -$v]], (343.3 + $v) / 343.3],
    'a source passing sideways' => [[[$v, 0, 0]], 1.0],
    'AL_DOPPLER_FACTOR 0' => [[[0, 0, $v], [0, 0, 0], [AL_DOPPLER_FACTOR => 0.0]], 1.0],
    'AL_DOPPLER_FACTOR 2' => [[[0, 0, $v], [0, 0, 0], [AL_DOPPLER_FACTOR => 2.0]], 343.3 / (343.3 - 2 * $v)],
    'AL_SPEED_OF_SOUND doubled' => [[[0, 0, $v], [0, 0, 0], [AL_SPEED_OF_SOUND => 686.6]], 686.6 / (686.6 - $v)],
];
foreach ($cases as $what => [$args, $want]) {
    $ratio = $pitch(...$args) / $still;
    show("$what shifts the pitch by " . sprintf('%.3f', $want), abs($ratio - $want) < 0.005,
        sprintf('%.4f (%.1f Hz against %.1f Hz)', $ratio, $ratio * $still, $still));
}
?>
--EXPECT--
AL_NONE: gain at 10 m and 30 m                           ok
AL_INVERSE_DISTANCE: gain at 10 m and 30 m               ok
AL_INVERSE_DISTANCE_CLAMPED: gain at 10 m and 30 m       ok
AL_LINEAR_DISTANCE: gain at 10 m and 30 m                ok
AL_LINEAR_DISTANCE_CLAMPED: gain at 10 m and 30 m        ok
AL_EXPONENT_DISTANCE: gain at 10 m and 30 m              ok
AL_EXPONENT_DISTANCE_CLAMPED: gain at 10 m and 30 m      ok
a source coming closer at 34 m/s shifts the pitch by 1.111 ok
a source moving away at 34 m/s shifts the pitch by 0.909 ok
a listener moving closer at 34 m/s shifts the pitch by 1.100 ok
a source passing sideways shifts the pitch by 1.000      ok
AL_DOPPLER_FACTOR 0 shifts the pitch by 1.000            ok
AL_DOPPLER_FACTOR 2 shifts the pitch by 1.250            ok
AL_SPEED_OF_SOUND doubled shifts the pitch by 1.053      ok
