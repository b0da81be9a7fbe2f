<?php
/**
 * Plays a sound file, of any type libsndfile reads.   php play_wav.php [--out FILE] SOUND
 * Headless, or with --out, it renders into FILE (default play.wav; .flac, .mp3, … by name).
 */
require_once __DIR__ . '/output.php';

$usage = 'php play_wav.php [--out FILE] SOUND';
[$options, $rest] = example_options($usage, ['out'], [], 1, 1, [
    '--out FILE' => 'render into FILE even where a device could play; its name says the type (.wav, .flac, .aiff, .caf, .ogg, .opus, .mp3)',
    'SOUND' => 'the sound file to play, of any type libsndfile reads',
]);
$input = $rest[0] ?? null;
if ($input === null) {
    example_exit("usage: $usage", 2);   // under a web server, which names no file
}
$sound = example_sound($input);
$out = example_output('play.wav', $options['out'] ?? null);

$buffer = example_buffer($sound);
$source = sondrix_source_create();
sondrix_source_set($source, AL_BUFFER, $buffer);
$seconds = sondrix_buffer_get($buffer, AL_SIZE) / ($sound['channels'] * 2) / $sound['frequency'];
printf("Playing %s: %.2f s, %d Hz, %s, %d channel%s\n", $input, $seconds, $sound['frequency'], $sound['codec'],
    $sound['channels'], $sound['channels'] === 1 ? '' : 's');
sondrix_source_play($source);
while (sondrix_source_get($source, AL_SOURCE_STATE) === AL_PLAYING && $out->time() < $seconds + 1) {
    $out->advance(0.01);
}
$out->close();
