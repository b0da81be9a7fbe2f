<?php
/**
 * Plays a PCM WAV file.   php play_wav.php [--out FILE.wav] SOUND.wav
 * Headless, or with --out, it renders into FILE.wav (default play.wav) instead.
 */
require_once __DIR__ . '/wav.php';
require_once __DIR__ . '/output.php';

$usage = 'php play_wav.php [--out FILE.wav] SOUND.wav';
[$options, $rest] = example_options($usage, ['out'], [], 1, 1);
$input = $rest[0] ?? null;
if ($input === null) {
    example_exit("usage: $usage", 2);   // under a web server, which names no file
}
$wav = example_wav($input);
$out = example_output('play.wav', $options['out'] ?? null);

$buffer = sondrix_buffer_create();
if (!sondrix_buffer_data($buffer, $wav['format'], $wav['data'], $wav['frequency'])) {
    exit(1);   // the module has said why
}
$source = sondrix_source_create();
sondrix_source_set($source, AL_BUFFER, $buffer);
$seconds = sondrix_buffer_get($buffer, AL_SIZE) / ($wav['channels'] * $wav['bits'] / 8) / $wav['frequency'];
printf("Playing %s: %.2f s, %d Hz, %d bit, %s\n", $input, $seconds, $wav['frequency'], $wav['bits'],
    $wav['channels'] === 1 ? 'mono' : 'stereo');
sondrix_source_play($source);
while (sondrix_source_get($source, AL_SOURCE_STATE) === AL_PLAYING && $out->time() < $seconds + 1) {
    $out->advance(0.01);
}
$out->close();
