<?php
/**
 * Streams a WAV of any length through a few small queued buffers, reading the file as it
 * plays: memory stays small, whatever the file's size.
 *
 *   php stream.php [--out FILE.wav] SOUND.wav
 *
 * SOUND.wav: 8 or 16-bit PCM, or 32-bit float, mono or stereo, 8000 to 48000 Hz. Plays on
 * the default device; headless, or with --out, renders into FILE.wav (default stream.wav).
 */
require_once __DIR__ . '/wav.php';
require_once __DIR__ . '/output.php';

$usage = 'php stream.php [--out FILE.wav] SOUND.wav';
[$options, $rest] = example_options($usage, ['out'], [], 1, 1);
$input = $rest[0] ?? null;
if ($input === null) {
    example_exit("usage: $usage", 2);
}

// The header and where the samples are, without reading them.
$file = @fopen($input, 'rb');
if ($file === false) {
    example_exit("$input: cannot be read");
}
$head = fread($file, 4096);
try {
    // Parse the header with one frame's worth of data standing in for the samples.
    $at = strpos($head, 'data');
    if ($at === false) {
        throw new WavException("$input: no 'data' chunk in the first 4 KiB");
    }
    $bytes = unpack('V', $head, $at + 4)[1];
    $probe = substr($head, 0, $at) . 'data' . pack('V', 8) . str_repeat("\0", 8);
    $wav = wav_parse(substr_replace($probe, pack('V', strlen($probe) - 8), 4, 4), $input);
} catch (WavException $e) {
    example_exit($e->getMessage());
}
example_check_wav($wav, $input);
fseek($file, $at + 8);
$frame = $wav['channels'] * $wav['bits'] / 8;
$piece = intdiv($wav['frequency'] / 10, 1) * $frame;   // 0.1 s a buffer
$out = example_output('stream.wav', $options['out'] ?? null);

$source = sondrix_source_create();
$left = $bytes;
$read = function () use ($file, &$left, $piece, $frame): string {
    $data = $left > 0 ? (string) fread($file, min($piece, $left)) : '';
    $data = substr($data, 0, strlen($data) - strlen($data) % $frame);   // whole frames only
    $left -= strlen($data);
    return $data;
};
$buffers = [];
for ($i = 0; $i < 4 && ($data = $read()) !== ''; $i++) {   // four buffers in flight
    $buffers[] = $b = sondrix_buffer_create();
    if (!sondrix_buffer_data($b, $wav['format'], $data, $wav['frequency'])) {
        exit(1);   // the module has said why
    }
}
if (!$buffers) {
    example_exit("$input: no samples");
}
sondrix_source_queue($source, ...$buffers);
unset($buffers, $b);   // the queue holds them now
sondrix_source_play($source);
printf("Streaming %s: %.2f s, %d Hz, %s, %d KiB of samples through 4 buffers of %d KiB\n", $input,
    $bytes / $frame / $wav['frequency'], $wav['frequency'], $wav['channels'] === 1 ? 'mono' : 'stereo',
    $bytes >> 10, $piece >> 10);
$peak = 0;
while (sondrix_source_get($source, AL_SOURCE_STATE) === AL_PLAYING) {
    $out->advance(0.05);
    foreach (sondrix_source_unqueue($source) as $b) {   // refill what has been played
        if (($data = $read()) !== '') {
            sondrix_buffer_data($b, $wav['format'], $data, $wav['frequency']);
            sondrix_source_queue($source, $b);
        }
    }
    $peak = max($peak, memory_get_usage());
}
printf("Played to the end; memory at its peak %d KiB for a file of %d KiB\n", $peak >> 10, filesize($input) >> 10);
$out->close();
