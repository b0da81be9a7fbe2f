<?php
// Two rooms, each with its reverb in an effect slot of its own, joined by a portal that the
// listener walks through and back: each step the reverbs' gains and pans are worked out
// from where the listener stands, as the library's almultireverb example does it, 10 ms a
// step.
require __DIR__ . '/loopback.inc';

function dot(array $a, array $b): float
{
    return $a[0] * $b[0] + $a[1] * $b[1] + $a[2] * $b[2];
}

function normalize(array $v): array
{
    $mag = sqrt(dot($v, $v));
    return array_map(fn($x) => $mag > 0.00001 ? $x / $mag : 0.0, $v);
}

function set_reverb($effect, float $reflections, float $late, array $pan): void
{
    sondrix_effect_set($effect, AL_EAXREVERB_REFLECTIONS_GAIN, $reflections);
    sondrix_effect_set($effect, AL_EAXREVERB_LATE_REVERB_GAIN, $late);
    sondrix_effect_set($effect, AL_EAXREVERB_REFLECTIONS_PAN, $pan);
    sondrix_effect_set($effect, AL_EAXREVERB_LATE_REVERB_PAN, $pan);
}

// $rooms: each room's reflections and late reverb gains, as its preset has them.
function update(float $t, array $slots, array $effects, array $rooms): void
{
    [$normal, $radius] = [[sqrt(0.5), 0.0, -sqrt(0.5)], 2.5];
    $listener = [(abs(2.0 - $t / 2.0) - 1.0) * 10.0, 0.0, 0.0];
    sondrix_listener_set(AL_POSITION, $listener);
    $dir = [-$listener[0], -$listener[1], $listener[2]];
    $norm = [$normal[0], $normal[1], -$normal[2]];
    $dist = sqrt(dot($dir, $dir));
    if ($dist > 0.00001) {
        $dir = array_map(fn($x) => $x / $dist, $dir);
        $along = dot($dir, $norm);
        $here = $along <= 0.0 ? 0 : 1;
        $there = 1 - $here;
        $far = [];
        for ($i = 0; $i < 3; $i++) {
            $far[$i] = $dir[$i] - $norm[$i] * $along;
        }
        $edge = sqrt(dot($far, $far));
        if ($edge > 0.0001) {
            $scale = $radius / $edge;
            $near = [];
            for ($i = 0; $i < 3; $i++) {
                $far[$i] *= $scale;
                $near[$i] = $dir[$i] * $dist - $far[$i];
                $far[$i] += $dir[$i] * $dist;
            }
            $far = normalize($far);
            $near = normalize($near);
            $magnitude = 1.0 - acos(dot($far, $near)) / (M_PI * 2.0);
            $dir = normalize([$far[0] + $near[0], $far[1] + $near[1], $far[2] + $near[2]]);
        } else {
            $magnitude = 1.0 - atan2($radius, $dist) / M_PI;
        }
        $far_pan = array_map(fn($x) => $x * $magnitude, $dir);
        $near_pan = array_map(fn($x) => $x * ($magnitude - 1.0), $dir);
        set_reverb($effects[$here], $rooms[$here][0] * sqrt($magnitude), $rooms[$here][1] * sqrt($magnitude), $near_pan);
        set_reverb($effects[$there], $rooms[$there][0] * sqrt(1.0 - $magnitude), $rooms[$there][1] * sqrt(1.0 - $magnitude),
                   $far_pan);
    } else {
        set_reverb($effects[0], $rooms[0][0] * sqrt(0.5), $rooms[0][1] * sqrt(0.5), array_map(fn($x) => $x / 2.0, $norm));
        set_reverb($effects[1], $rooms[1][0] * sqrt(0.5), $rooms[1][1] * sqrt(0.5), array_map(fn($x) => $x / -2.0, $norm));
    }
    sondrix_slot_set($slots[0], AL_EFFECTSLOT_EFFECT, $effects[0]);
    sondrix_slot_set($slots[1], AL_EFFECTSLOT_EFFECT, $effects[1]);
}

$transitions = 2;
$device = open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT, [], $argv[1]);
if (!sondrix_extension_present($device, 'ALC_EXT_EFX')) {
    fwrite(STDERR, "Error: EFX not supported\n");
    exit(1);
}
$sends = sondrix_device_get($device, ALC_MAX_AUXILIARY_SENDS);
if (sondrix_device_error($device) !== ALC_NO_ERROR || $sends < 2) {
    fprintf(STDERR, "Error: Device does not support multiple sends (got %d, need 2)\n", $sends);
    exit(1);
}
$buffer = sondrix_buffer_create();
sondrix_buffer_data($buffer, AL_FORMAT_MONO16, synthetic_mono(44100), 44100);
$effects = $rooms = [];
foreach (['carpetedhallway', 'bathroom'] as $preset) {
    $effects[] = $e = sondrix_effect_create(AL_EFFECT_EAXREVERB);
    sondrix_effect_preset($e, $preset);
    $rooms[] = [sondrix_effect_get($e, AL_EAXREVERB_REFLECTIONS_GAIN), sondrix_effect_get($e, AL_EAXREVERB_LATE_REVERB_GAIN)];
}
$slots = [sondrix_slot_create(), sondrix_slot_create()];
sondrix_slot_set($slots[0], AL_EFFECTSLOT_EFFECT, $effects[0]);
sondrix_slot_set($slots[1], AL_EFFECTSLOT_EFFECT, $effects[1]);
$filter = sondrix_filter_create(AL_FILTER_LOWPASS);
sondrix_filter_set($filter, AL_LOWPASS_GAIN, 1.0);
$source = sondrix_source_create();
sondrix_source_set($source, AL_LOOPING, true);
sondrix_source_set($source, AL_POSITION, [-5.0, 0.0, -2.0]);
sondrix_source_set($source, AL_DIRECT_FILTER, $filter);
sondrix_source_set($source, AL_BUFFER, $buffer);
sondrix_source_set($source, AL_AUXILIARY_SEND_FILTER, [$slots[0], 0, null]);
sondrix_source_set($source, AL_AUXILIARY_SEND_FILTER, [$slots[1], 1, null]);

$context = $GLOBALS['loop_context'];
[$loops, $step, $base] = [0, 0, 0.0];
printf("Transition %d of %d...\n", $loops + 1, $transitions);
sondrix_source_play($source);
do {
    sondrix_context_suspend($context);
    $t = $step * 0.01 - $base;
    while ($t >= 4.0 * (($loops & 1) + 1)) {
        if (++$loops < $transitions) {
            printf("Transition %d of %d...\n", $loops + 1, $transitions);
        }
        if (!($loops & 1)) {
            $t -= 8.0;
            $base += 8.0;
        }
    }
    update($t, $slots, $effects, $rooms);
    sondrix_context_process($context);
    render($device, 441);
    $step++;
    $state = sondrix_source_get($source, AL_SOURCE_STATE);
} while (sondrix_error() === AL_NO_ERROR && $state === AL_PLAYING && $loops < $transitions);
