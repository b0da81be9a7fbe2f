<?php
/**
 * A source that moves over time: a tone passes the listener from left to right at
 * 10 m/s, 1 m in front, with its velocity set so that the library applies Doppler.
 *   php moving.php [--out FILE]
 */
require_once __DIR__ . '/output.php';

[$options] = example_options('php moving.php [--out FILE]', ['out'], [], 0, 0, [
    '--out FILE' => 'render into FILE even where a device could play; its name says the type (.wav, .flac, .aiff, .caf, .ogg, .opus, .mp3)',
]);
$out = example_output('moving.wav', $options['out'] ?? null);

$rate = 22050;
$pcm = '';
for ($i = 0; $i < $rate; $i++) {   // one second of 660 Hz, looped
    $pcm .= pack('v', (int) (9000 * sin(2 * M_PI * 660 * $i / $rate)) & 0xFFFF);
}
$buffer = sondrix_buffer_create();
sondrix_buffer_data($buffer, AL_FORMAT_MONO16, $pcm, $rate);
$source = sondrix_source_create();
sondrix_source_set($source, AL_BUFFER, $buffer);
sondrix_source_set($source, AL_LOOPING, true);

$speed = 10.0;    // m/s along +x
$from = -10.0;
$seconds = 2.0;
sondrix_source_set($source, AL_VELOCITY, [$speed, 0, 0]);
sondrix_source_set($source, AL_POSITION, [$from, 0, -1]);
sondrix_source_play($source);
while ($out->time() < $seconds - 1e-9) {
    $out->advance(0.02);
    sondrix_source_set($source, AL_POSITION, [$from + $speed * $out->time(), 0, -1]);
}
[$x] = sondrix_source_get($source, AL_POSITION);
printf("The source went from x=%+.0f to x=%+.0f at %.0f m/s\n", $from, $x, $speed);
$out->close();
