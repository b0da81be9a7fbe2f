<?php
/**
 * Streams a sound file of any length through a few small queued buffers, decoding it as
 * it plays: memory stays small, whatever the file's size.
 *
 *   php stream.php [--out FILE] SOUND
 *
 * SOUND: any file libsndfile reads (WAV, FLAC, Ogg, MP3, …) with 1, 2, 4, 6, 7 or 8
 * channels. Plays on the default device; headless, or with --out, renders into FILE
 * (default stream.wav; its name says the type).
 */
require_once __DIR__ . '/output.php';

$usage = 'php stream.php [--out FILE] SOUND';
[$options, $rest] = example_options($usage, ['out'], [], 1, 1, [
    '--out FILE' => 'render into FILE even where a device could play; its name says the type (.wav, .flac, .aiff, .caf, .ogg, .opus, .mp3)',
    'SOUND' => 'the sound file to stream, of any type libsndfile reads, at 8000 to 48000 Hz',
]);
$input = $rest[0] ?? null;
if ($input === null) {
    example_exit("usage: $usage", 2);
}
$decoder = @sondrix_decoder_open($input);
if ($decoder === false) {
    example_exit("$input: " . example_warning(), 1);
}
$info = sondrix_decoder_info($decoder);
if ($info['frequency'] < 8000 || $info['frequency'] > 48000) {   // what sondrix_buffer_data takes
    example_exit("$input: {$info['frequency']} Hz; streamed buffers take 8000 to 48000 Hz", 1);
}
$piece = intdiv($info['frequency'], 10);   // 0.1 s a buffer
$out = example_output('stream.wav', $options['out'] ?? null);

// The next piece, or "" at the end; a file cut short ends the example with one line.
$read = function () use ($decoder, $piece, $input, $out): string {
    error_clear_last();
    $pcm = @sondrix_decoder_read($decoder, $piece);
    if (error_get_last() !== null) {
        $out->abandon("$input: " . example_warning() . ' It is cut short or damaged.');
    }
    return $pcm;
};
$source = sondrix_source_create();
$buffers = [];
for ($i = 0; $i < 4 && ($data = $read()) !== ''; $i++) {   // four buffers in flight
    $buffers[] = $b = sondrix_buffer_create();
    if (!sondrix_buffer_data($b, $info['format'], $data, $info['frequency'])) {
        exit(1);   // the module has said why
    }
}
if (!$buffers) {
    example_exit("$input: no samples");
}
sondrix_source_queue($source, ...$buffers);
unset($buffers, $b);   // the queue holds them now
sondrix_source_play($source);
printf("Streaming %s: %s, %s, %d Hz, %d channel%s, through 4 buffers of 0.1 s\n", $input,
    $info['frames'] >= 0 ? sprintf('%.2f s', $info['frames'] / $info['frequency']) : 'length unknown',
    $info['codec'], $info['frequency'], $info['channels'], $info['channels'] === 1 ? '' : 's');
$peak = 0;
while (sondrix_source_get($source, AL_SOURCE_STATE) === AL_PLAYING) {
    $out->advance(0.05);
    foreach (sondrix_source_unqueue($source) as $b) {   // refill what has been played
        if (($data = $read()) !== '') {
            sondrix_buffer_data($b, $info['format'], $data, $info['frequency']);
            sondrix_source_queue($source, $b);
        }
    }
    $peak = max($peak, memory_get_usage());
}
printf("Played to the end; memory at its peak %d KiB for a file of %d KiB\n", $peak >> 10, filesize($input) >> 10);
$out->close();
