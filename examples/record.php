<?php
/**
 * Records from the default input device into a sound file, showing the level as it goes.
 *
 *   php record.php [--seconds N] OUT
 *
 * 16-bit mono at 44100 Hz (48000 Hz for Opus), 5 s by default; OUT's name says the type:
 * .wav, .flac, .ogg, .opus, .mp3, …
 */
require_once __DIR__ . '/output.php';

$usage = 'php record.php [--seconds N] OUT';
[$options, $rest] = example_options($usage, ['seconds'], ['seconds'], 1, 1, [
    '--seconds N' => 'how long to record, in seconds: more than 0, up to 3600 (default 5)',
    'OUT' => 'the file to write; its name says the type (.wav, .flac, .aiff, .caf, .ogg, .opus, .mp3)',
]);
$seconds = (float) ($options['seconds'] ?? 5.0);
$path = $rest[0] ?? null;
if ($path === null || !($seconds > 0 && $seconds <= 3600)) {
    example_exit("usage: $usage", 2);
}
$type = example_file_type($path);
$rate = $type === 'opus' ? 48000 : 44100;
$capture = example_device_likely(true) ? @sondrix_capture_open(null, $rate, AL_FORMAT_MONO16, $rate) : false;
if ($capture === false) {
    example_exit('No input device here: nothing to record from.');
}
$wav = @sondrix_encoder_open($path, $type, $rate, 1, ALC_SHORT_SOFT);
if ($wav === false) {
    example_exit("$path: " . example_warning(), 1);
}
$total = (int) round($seconds * $rate);
$step = intdiv($rate, 10);   // a level line every 0.1 s of sound
$done = 0;
sondrix_capture_start($capture);
while ($done < $total) {
    if (sondrix_capture_available($capture) < min($step, $total - $done)) {
        usleep(10000);
        continue;
    }
    $pcm = sondrix_capture_read($capture, min($step, $total - $done));
    if (!@sondrix_encoder_write($wav, $pcm)) {
        example_exit("$path: " . example_warning(), 1);
    }
    $done += strlen($pcm) >> 1;
    $sum = 0.0;
    foreach (unpack('s*', $pcm) as $v) {
        $sum += $v * $v;
    }
    $rms = sqrt($sum / max(1, strlen($pcm) >> 1)) / 32768;
    printf("%5.1f s  %-40s %6.1f dBFS\n", $done / $rate, str_repeat('#', (int) round(40 * min(1, $rms * 4))),
        20 * log10(max($rms, 1e-5)));
}
sondrix_capture_stop($capture);
sondrix_capture_close($capture);
if (!@sondrix_encoder_close($wav)) {
    example_exit("$path: " . example_warning(), 1);
}
printf("Recorded %.1f s to %s\n", $done / $rate, $path);
