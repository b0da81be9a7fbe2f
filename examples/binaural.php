<?php
/**
 * Turns a mono recording into a binaural one: the sound circles the listener's head,
 * rendered with HRTF for headphones, into memory, far faster than real time.
 *
 *   php binaural.php [--turns N] IN.wav OUT.wav
 *
 * IN.wav: 8 or 16-bit PCM, mono, 8000 to 48000 Hz. OUT.wav: 32-bit float stereo at
 * 44100 Hz (48000 Hz for a 48 kHz input), the rates of the library's built-in HRTF.
 */
require_once __DIR__ . '/wav.php';
require_once __DIR__ . '/output.php';

$usage = 'php binaural.php [--turns N] IN.wav OUT.wav';
[$options, $rest] = example_options($usage, ['turns'], ['turns'], 2, 2);
[$input, $output] = $rest + [null, null];
$turns = (float) ($options['turns'] ?? 1);
if ($input === null || $output === null) {
    example_exit("usage: $usage", 2);
}
$wav = example_wav($input, true);

$rate = $wav['frequency'] === 48000 ? 48000 : 44100;
$device = sondrix_device_open_loopback($rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
$context = sondrix_context_create($device, [ALC_HRTF_SOFT => true]);
sondrix_context_current($context);
if (sondrix_device_get($device, ALC_HRTF_STATUS_SOFT) !== ALC_HRTF_ENABLED_SOFT) {
    example_exit("binaural: the audio library gives no HRTF here", 1);
}
$buffer = sondrix_buffer_create();
if (!sondrix_buffer_data($buffer, $wav['format'], $wav['data'], $wav['frequency'])) {
    exit(1);   // the module has said why
}
$source = sondrix_source_create();
sondrix_source_set($source, AL_BUFFER, $buffer);
sondrix_source_play($source);

$seconds = strlen($wav['data']) / ($wav['bits'] / 8) / $wav['frequency'];
$frames = (int) ceil($seconds * $rate);
$chunk = 480;   // 10 ms at 48 kHz: the position moves in steps too small to hear
$writer = wav_writer_open($output, $rate, 2, ALC_FLOAT_SOFT);
$rendering = 0.0;
for ($done = 0; $done < $frames; $done += $n) {
    $angle = 2 * M_PI * $turns * $done / $frames;   // starts in front, turns to the right
    sondrix_source_set($source, AL_POSITION, [1.5 * sin($angle), 0.0, -1.5 * cos($angle)]);
    $n = min($chunk, $frames - $done);
    $start = hrtime(true);
    $pcm = sondrix_device_render($device, $n);
    $rendering += (hrtime(true) - $start) / 1e9;
    wav_writer_append($writer, $pcm);
}
wav_writer_close($writer);
printf("%s: %.2f s binaural at %d Hz with HRTF \"%s\", %g turn%s, rendered in %.3f s (%s times real time)\n",
    $output, $seconds, $rate, sondrix_device_get($device, ALC_HRTF_SPECIFIER_SOFT), $turns, $turns == 1 ? '' : 's',
    $rendering, number_format($seconds / max($rendering, 1e-9)));
