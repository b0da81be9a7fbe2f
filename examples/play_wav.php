<?php
/**
 * Plays a PCM WAV file.   php play_wav.php [--out FILE.wav] SOUND.wav
 * Headless, it renders to FILE.wav (default play.wav) through the wave-file output.
 */
require_once __DIR__ . '/wav.php';
require_once __DIR__ . '/output.php';

$options = getopt('', ['out:'], $rest);
$input = $argv[$rest] ?? null;
if ($input === null) {
    fwrite(STDERR, "usage: php play_wav.php [--out FILE.wav] SOUND.wav\n");
    exit(2);
}
try {
    $wav = wav_load($input);
} catch (WavException $e) {
    fwrite(STDERR, $e->getMessage() . "\n");
    exit(1);
}
$rendered = example_output($options['out'] ?? getcwd() . '/play.wav');
[$device, $context] = example_open();

$buffer = sondrix_buffer_create();
if (!sondrix_buffer_data($buffer, $wav['format'], $wav['data'], $wav['frequency'])) {
    exit(1);
}
$source = sondrix_source_create();
sondrix_source_set($source, AL_BUFFER, $buffer);
$seconds = sondrix_buffer_get($buffer, AL_SIZE) / ($wav['channels'] * $wav['bits'] / 8) / $wav['frequency'];
printf("Playing %s: %.2f s, %d Hz, %d bit, %s\n", $input, $seconds, $wav['frequency'], $wav['bits'],
    $wav['channels'] === 1 ? 'mono' : 'stereo');
sondrix_source_play($source);
example_wait($source, $seconds + 1);

example_close($device, $rendered); // the other handles end with the script
