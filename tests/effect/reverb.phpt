--TEST--
Effects: a burst through a slot with the default reverb leaves a tail that is absent without the send; a concert hall's tail outlasts it; a slot released while a source sends to it sounds until the send lets go
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/effects.inc';

$tail = function (?string $preset, bool $send = true) {
    [$d, $c] = float_device();
    $e = sondrix_effect_create();
    if ($preset !== null) {
        sondrix_effect_preset($e, $preset);
    }
    $slot = sondrix_slot_create();
    sondrix_slot_set($slot, AL_EFFECTSLOT_EFFECT, $e);
    $s = burst_source();
    if ($send) {
        sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slot, 0, null]);
    }
    sondrix_source_play($s);
    return tail_length(left(sondrix_device_render($d, 3 * RATE)));
};
$dry = $tail(null, false);
$default = $tail(null);
$hall = $tail('concerthall');
show('without a send the sound ends with the burst', $dry < 0.05, sprintf('%.2f s', $dry));
// How long the library makes them: some 0.8 s and 1.85 s in 1.19, 2.8 s for the hall in
// 1.24, 1.24 s for the default in 1.25; a later library within what a reverb of each can be.
[$short, $long] = by_library(['1.19' => [0.5, 1.2], '1.24' => [0.5, 1.2]], [0.5, 2.0]);
show('the default reverb leaves a tail as long as the library makes it', $default > $short && $default < $long, sprintf('%.2f s', $default));
[$shortest, $longest] = by_library(['1.19' => [1.5, 2.5], '1.24' => [2.5, 3.0]], [1.5, 3.0]);
show('a concert hall\'s tail outlasts it, as long as the library makes it', $hall > $shortest && $hall < $longest && $hall > $default + 0.5,
    sprintf('%.2f s against %.2f s', $hall, $default));
$same = $tail('concerthall');
show('the same reverb renders the same tail', $same === $hall, sprintf('%.2f s', $same));

// The slot's handle ends while the source sends to it: the tail goes on; once the send
// lets go, the wet path is gone at once.
[$d, $c] = float_device();
$e = sondrix_effect_create();
sondrix_effect_preset($e, 'concerthall');
$slot = sondrix_slot_create();
sondrix_slot_set($slot, AL_EFFECTSLOT_EFFECT, $e);
sondrix_effect_destroy($e);   // the slot keeps its copy
$s = burst_source();
sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slot, 0, null]);
sondrix_source_play($s);
sondrix_device_render($d, intdiv(RATE, 10));
sondrix_slot_destroy($slot);
$after = left(sondrix_device_render($d, intdiv(RATE, 2)));
$level = fn(array $x) => sqrt(array_sum(array_map(fn($v) => $v * $v, $x)) / count($x));
$still = $level(array_slice($after, -intdiv(RATE, 10)));
sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [null, 0, null]);
sondrix_device_render($d, 64);
$gone = $level(left(sondrix_device_render($d, intdiv(RATE, 10))));
show('a released slot sounds on while a source sends to it', $still > 1e-4, sprintf('%.2e', $still));
show('and is silent once the send lets go', $gone < 1e-6 * max($still, 1e-9) + 1e-7, sprintf('%.2e', $gone));
?>
--EXPECT--
without a send the sound ends with the burst             ok
the default reverb leaves a tail as long as the library makes it ok
a concert hall's tail outlasts it, as long as the library makes it ok
the same reverb renders the same tail                    ok
a released slot sounds on while a source sends to it     ok
and is silent once the send lets go                      ok
