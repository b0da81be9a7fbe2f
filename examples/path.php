<?php
/**
 * A sound that follows a path: a buzz flies through waypoints around the listener,
 * moving in straight lines between them.   php path.php [--out FILE]
 */
require_once __DIR__ . '/output.php';

[$options] = example_options('php path.php [--out FILE]', ['out'], [], 0, 0, [
    '--out FILE' => 'render into FILE even where a device could play; its name says the type (.wav, .flac, .aiff, .caf, .ogg, .opus, .mp3)',
]);
$out = example_output('path.wav', $options['out'] ?? null);

$rate = 22050;
$pcm = '';
for ($i = 0; $i < $rate / 2; $i++) {   // a square-ish buzz at 220 Hz, 8 bit
    $pcm .= chr(128 + (sin(2 * M_PI * 220 * $i / $rate) >= 0 ? 50 : -50));
}
$buffer = sondrix_buffer_create();
sondrix_buffer_data($buffer, AL_FORMAT_MONO8, $pcm, $rate);
$source = sondrix_source_create();
sondrix_source_set($source, AL_BUFFER, $buffer);
sondrix_source_set($source, AL_LOOPING, true);
sondrix_source_set($source, AL_REFERENCE_DISTANCE, 1.0);

// Waypoints in metres and the time, in seconds, to reach each.
$path = [[0.0, [0, 0, -3]], [0.5, [3, 0, 0]], [1.0, [0, 2, 3]], [1.5, [-3, 0, 0]], [2.0, [0, 0, -3]]];
sondrix_source_set($source, AL_POSITION, $path[0][1]);
sondrix_source_play($source);
$leg = 0;
while (($t = $out->time()) < end($path)[0] - 1e-9) {
    while ($t >= $path[$leg + 1][0] - 1e-9) {
        $leg++;
        printf("%.2f s  waypoint %d (%s)\n", $t, $leg, implode(', ', $path[$leg][1]));
    }
    [[$t0, $a], [$t1, $b]] = [$path[$leg], $path[$leg + 1]];
    $k = ($t - $t0) / ($t1 - $t0);
    sondrix_source_set($source, AL_POSITION, [$a[0] + ($b[0] - $a[0]) * $k, $a[1] + ($b[1] - $a[1]) * $k,
                                              $a[2] + ($b[2] - $a[2]) * $k]);
    $out->advance(0.01);
}
echo "Path done\n";
$out->close();
