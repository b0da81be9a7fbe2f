<?php
/**
 * What a call costs as the work grows, per call in ns (the median of rounds, each setup
 * made once): calls through a handle of a context that is not current with 1 to 1,000
 * contexts, queue + unqueue at a queue of 1 to 10,000 buffers, a send with 1 to 100
 * devices open, calls with 1 to 10,000 live handles. Flat rows are the goal. Timed, not
 * counted: a thousand contexts take the library seconds to make, which callgrind would
 * make an hour. Run through bench/run --growth.
 */
$options = getopt('', ['module:', 'rounds:', 'scale:']);

// Each row: a setup for a size, and the call it repeats.
function setup(string $row, int $size): Closure
{
    $device = sondrix_device_open_loopback();
    $keep = [$device];
    $contexts = [];
    for ($i = 0; $i < ($row === 'contexts' || $row === 'alternating' ? $size : 1); $i++) {
        $contexts[] = $keep[] = sondrix_context_create($device);
    }
    sondrix_context_current($contexts[0]);
    $s = sondrix_source_create();
    $keep[] = $s;
    switch ($row) {
        case 'contexts':      // the source's context is not the current one, nor the last made
            sondrix_context_current(end($contexts));
            return function (int $n) use ($s, $keep) {
                for ($i = 0; $i < $n; $i++) { sondrix_source_set($s, AL_GAIN, 0.5); }
            };
        case 'alternating':   // every call on another context than the one before
            $other = end($contexts);
            sondrix_context_current($other);
            $t = sondrix_source_create();
            return function (int $n) use ($s, $t, $keep) {
                for ($i = 0; $i < $n; $i++) { sondrix_source_set($s, AL_GAIN, 0.5); sondrix_source_set($t, AL_GAIN, 0.5); }
            };
        case 'queue':         // a queue of $size buffers: one more at the end, the oldest off
            $buffers = [];
            for ($i = 0; $i <= $size; $i++) {
                $buffers[] = $b = sondrix_buffer_create();
                sondrix_buffer_data($b, AL_FORMAT_MONO16, "\0\0\0\0", 44100);
            }
            sondrix_source_queue($s, ...array_slice($buffers, 0, $size));
            sondrix_source_play($s);   // stopped, every buffer of the queue counts as processed
            sondrix_source_stop($s);
            $spare = $buffers[$size];
            return function (int $n) use ($s, $spare, $keep, $buffers) {
                for ($i = 0; $i < $n; $i++) { sondrix_source_queue($s, $spare); [$spare] = sondrix_source_unqueue($s, 1); }
            };
        case 'devices':       // a send, with $size devices open
            for ($i = 1; $i < $size; $i++) {
                $other = $keep[] = sondrix_device_open_loopback();
                $keep[] = sondrix_context_create($other);
            }
            $slot = sondrix_slot_create();
            return function (int $n) use ($s, $slot, $keep) {
                for ($i = 0; $i < $n; $i++) { sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slot, 0, null]); }
            };
        case 'handles':       // set gain, with $size buffers alive beside the source
            for ($i = 0; $i < $size; $i++) {
                $keep[] = sondrix_buffer_create();
            }
            return function (int $n) use ($s, $keep) {
                for ($i = 0; $i < $n; $i++) { sondrix_source_set($s, AL_GAIN, 0.5); }
            };
    }
    throw new LogicException($row);
}

$rounds = (int) ($options['rounds'] ?? 7);
$n = max(100, (int) (20000 * (float) ($options['scale'] ?? 1.0)));
$rows = [
    'contexts'    => ['a call on a non-current context', [1, 10, 100, 1000], 'contexts', 1],
    'alternating' => ['calls alternating two contexts', [2, 10, 100, 1000], 'contexts', 2],
    'queue'       => ['queue + unqueue of one buffer', [1, 10, 100, 1000, 10000], 'queued', 1],
    'devices'     => ['a send', [1, 10, 100], 'devices', 1],
    'handles'     => ['set gain', [1, 10, 100, 1000, 10000], 'live buffers', 1],
];
foreach ($rows as $row => [$what, $sizes, $unit, $calls]) {
    $cells = [];
    foreach ($sizes as $size) {
        $loop = setup($row, $size);
        $loop($n);   // warm up
        $times = [];
        for ($r = 0; $r < $rounds; $r++) {
            $t = hrtime(true);
            $loop($n);
            $times[] = (hrtime(true) - $t) / $n / $calls;
        }
        sort($times);
        $cells[] = sprintf('%s %s: %.0f ns', number_format($size), $unit, $times[intdiv($rounds, 2)]);
        $loop = null;
        gc_collect_cycles();
    }
    printf("%-34s %s\n", $what, implode(', ', $cells));
}
printf("\nns a call, loop included, the median of %d rounds of %d iterations; PHP %s\n", $rounds, $n, PHP_VERSION);
