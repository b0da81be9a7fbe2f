<?php
/**
 * Turns a mono recording into a binaural one: the sound circles the listener's head,
 * rendered with HRTF for headphones, into memory, far faster than real time.
 *
 *   php binaural.php [--turns N] IN OUT
 *
 * IN: a sound in any file libsndfile reads (WAV, FLAC, Ogg, MP3, …), of any layout: it is
 * mixed to mono, for the library places only a mono sound in space. OUT: stereo at
 * 44100 Hz (48000 Hz for a 48 kHz input or an Opus file), the rates of the library's
 * built-in HRTF, of the type its name says (.wav and .flac in float, .mp3, .ogg, .opus, …).
 */
require_once __DIR__ . '/output.php';

$usage = 'php binaural.php [--turns N] IN OUT';
[$options, $rest] = example_options($usage, ['turns'], ['turns'], 2, 2, [
    '--turns N' => 'how many times the sound goes round your head (default 1)',
    'IN' => 'a sound file of any type libsndfile reads, mixed to mono',
    'OUT' => 'the binaural file to write; its name says the type (.wav, .flac, .aiff, .caf, .ogg, .opus, .mp3)',
]);
[$input, $output] = $rest + [null, null];
$turns = (float) ($options['turns'] ?? 1);
if ($input === null || $output === null) {
    example_exit("usage: $usage", 2);
}
$sound = example_sound($input);
$type = example_file_type($output);
$rate = $sound['frequency'] === 48000 || $type === 'opus' ? 48000 : 44100;
$encoder = @sondrix_encoder_open($output, $type, $rate, 2, ALC_FLOAT_SOFT);
if ($encoder === false) {
    example_exit("$output: " . example_warning(), 1);
}

$device = sondrix_device_open_loopback($rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
$context = sondrix_context_create($device, [ALC_HRTF_SOFT => true]);
sondrix_context_current($context);
if (sondrix_device_get($device, ALC_HRTF_STATUS_SOFT) !== ALC_HRTF_ENABLED_SOFT) {
    example_exit("binaural: the audio library gives no HRTF here", 1);
}
$buffer = example_buffer($sound, true);
$source = sondrix_source_create();
sondrix_source_set($source, AL_BUFFER, $buffer);
sondrix_source_play($source);

$seconds = sondrix_buffer_get($buffer, AL_SIZE) / 2 / sondrix_buffer_get($buffer, AL_FREQUENCY);
$frames = (int) ceil($seconds * $rate);
$chunk = 480;   // 10 ms at 48 kHz: the position moves in steps too small to hear
$rendering = 0.0;
for ($done = 0; $done < $frames; $done += $n) {
    $angle = 2 * M_PI * $turns * $done / $frames;   // starts in front, turns to the right
    sondrix_source_set($source, AL_POSITION, [1.5 * sin($angle), 0.0, -1.5 * cos($angle)]);
    $n = min($chunk, $frames - $done);
    $start = hrtime(true);
    if (!@sondrix_device_render_to($device, $encoder, $n)) {
        example_exit("$output: " . example_warning(), 1);
    }
    $rendering += (hrtime(true) - $start) / 1e9;
}
if (!@sondrix_encoder_close($encoder)) {
    example_exit("$output: " . example_warning(), 1);
}
printf("%s: %.2f s binaural at %d Hz with HRTF \"%s\", %g turn%s, rendered in %.3f s (%s times real time)\n",
    $output, $seconds, $rate, sondrix_device_get($device, ALC_HRTF_SPECIFIER_SOFT), $turns, $turns == 1 ? '' : 's',
    $rendering, number_format($seconds / max($rendering, 1e-9)));
