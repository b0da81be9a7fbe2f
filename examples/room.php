<?php
/**
 * The same phrase dry, in a small room and in a concert hall, one after the other, into
 * one file, with the reverb tail measured for each.
 *
 *   php room.php [OUT]          (default room.wav; .flac, .ogg, .mp3, … by its name)
 *
 * Rendered through a loopback device, in float, far faster than real time.
 */
require_once __DIR__ . '/output.php';

[, $rest] = example_options('php room.php [OUT]', [], [], 0, 1, [
    'OUT' => 'the file to write (default room.wav); its name says the type (.wav, .flac, .aiff, .caf, .ogg, .opus, .mp3)',
]);
$path = $rest[0] ?? example_scratch_file('room.wav');
$type = example_file_type($path);
$rate = $type === 'opus' ? 48000 : 44100;
$writer = @sondrix_encoder_open($path, $type, $rate, 2, ALC_FLOAT_SOFT);
if ($writer === false) {
    example_exit("$path: " . example_warning(), 1);
}
$device = sondrix_device_open_loopback($rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
$context = sondrix_context_create($device);
sondrix_context_current($context);

// Four plucked notes, 0.1 s each.
$pcm = '';
foreach ([392.0, 523.25, 659.25, 783.99] as $note) {
    for ($i = 0, $n = (int) ($rate * 0.1); $i < $n; $i++) {
        $pcm .= pack('v', (int) (14000 * exp(-$i / 1500) * sin(2 * M_PI * $note * $i / $rate)) & 0xFFFF);
    }
}
$buffer = sondrix_buffer_create();
sondrix_buffer_data($buffer, AL_FORMAT_MONO16, $pcm, $rate);
$phrase = strlen($pcm) / 2 / $rate;

// Seconds after the phrase until the sound stays 60 dB below its loudest, in 10 ms steps.
$tail = function (string $render) use ($rate, $phrase): float {
    $samples = unpack('g*', $render);
    $levels = array_map(fn($w) => sqrt(array_sum(array_map(fn($v) => $v * $v, $w)) / count($w)),
        array_chunk($samples, intdiv($rate, 100) * 2));
    $peak = max($levels);
    $last = 0;
    foreach ($levels as $i => $level) {
        if ($level > $peak / 1000) {
            $last = $i;
        }
    }
    return max(0.0, ($last + 1) / 100 - $phrase);
};

$started = hrtime(true);
foreach (['dry' => null, 'a small room' => 'room', 'a concert hall' => 'concerthall'] as $where => $preset) {
    $source = sondrix_source_create();
    sondrix_source_set($source, AL_BUFFER, $buffer);
    sondrix_source_set($source, AL_POSITION, [0.5, 0, -1]);
    if ($preset !== null) {
        $effect = sondrix_effect_create();
        sondrix_effect_preset($effect, $preset);
        $slot = sondrix_slot_create();
        sondrix_slot_set($slot, AL_EFFECTSLOT_EFFECT, $effect);
        sondrix_source_set($source, AL_AUXILIARY_SEND_FILTER, [$slot, 0, null]);
    }
    sondrix_source_play($source);
    $render = sondrix_device_render($device, 8 * $rate);   // 8 s for each: the hall's tail is near 3 s
    if (!@sondrix_encoder_write($writer, $render)) {
        example_exit("$path: " . example_warning(), 1);
    }
    printf("%-15s tail %.2f s after the phrase\n", $where, $tail($render));
    sondrix_source_destroy($source);   // its slot goes with its last send
    $effect = $slot = null;
}
if (!@sondrix_encoder_close($writer)) {
    example_exit("$path: " . example_warning(), 1);
}
printf("Wrote 24.0 s to %s in %.3f s\n", $path, (hrtime(true) - $started) / 1e9);
