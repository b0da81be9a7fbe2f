<?php
/**
 * A frame of updates to 64 sources, with sondrix_context_defer() around them and without:
 * the instructions of the 64 position updates (and the two defer calls), and of the whole
 * frame with the render that hears them (1,024 frames of stereo 16-bit), per frame, the
 * mean of 200 frames after 20 untimed ones. Counted by callgrind. Run through
 * bench/run --defer.
 */
require __DIR__ . '/callgrind.inc';
$options = getopt('', ['module:', 'frames:', 'one:', 'scale:']);
const SOURCES = 64;

// One run in a child: the frames asked, each way.
if (isset($options['one'])) {
    $device = sondrix_device_open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT);
    $context = sondrix_context_create($device, [ALC_MONO_SOURCES => SOURCES]);
    sondrix_context_current($context);
    $buffer = sondrix_buffer_create();
    sondrix_buffer_data($buffer, AL_FORMAT_MONO16, str_repeat(pack('s', 1000), 44100), 44100);
    $sources = [];
    for ($i = 0; $i < SOURCES; $i++) {
        $sources[] = $s = sondrix_source_create();
        sondrix_source_set($s, AL_BUFFER, $buffer);
        sondrix_source_set($s, AL_LOOPING, true);
        sondrix_source_play($s);
    }
    $defer = $options['one'] === 'defer';
    $frame = function (int $f) use ($sources, $device, $defer) {
        $defer && sondrix_context_defer();
        foreach ($sources as $i => $s) {
            $a = $f * 0.01 + $i;
            sondrix_source_set($s, AL_POSITION, [sin($a) * 4.0, 0.0, cos($a) * 4.0]);
        }
        $defer && sondrix_context_defer(false);
        sondrix_device_render($device, 1024);
    };
    for ($f = 0; $f < 20; $f++) {
        $frame($f);
    }
    for ($f = 20; $f < 20 + (int) $options['frames']; $f++) {
        $frame($f);
    }
    exit(0);
}

$frames = max(10, (int) (200 * (float) ($options['scale'] ?? 1)));
$run = fn(string $way, int $n, array $functions) => instructions([PHP_BINARY, '-n', '-d', 'extension=' . $options['module'],
    __FILE__, '--one', $way, '--frames', (string) $n, '--module', $options['module']], $functions);
printf("A frame of updates to %d sources, instructions per frame (callgrind, mean of %d frames)\n", SOURCES, $frames);
printf("%-26s %14s %14s\n", '', 'updates', 'whole frame');
foreach (['without defer' => 'plain', 'with sondrix_context_defer' => 'defer'] as $label => $way) {
    $updates = $run($way, $frames, ['*zif_sondrix_source_set*', '*zif_sondrix_context_defer*']);
    $base = $run($way, 0, ['*zif_sondrix_source_set*', '*zif_sondrix_context_defer*']);
    $whole = $run($way, $frames, ['*zif_sondrix_source_set*', '*zif_sondrix_context_defer*', '*zif_sondrix_device_render*']);
    $whole_base = $run($way, 0, ['*zif_sondrix_source_set*', '*zif_sondrix_context_defer*', '*zif_sondrix_device_render*']);
    printf("%-26s %14s %14s\n", $label, number_format(($updates - $base) / $frames), number_format(($whole - $whole_base) / $frames));
}
