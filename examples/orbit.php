<?php
/**
 * Sondrix demo: a sound circles the listener.
 *
 *   php orbit.php [--seconds N] [--out FILE] [SOUND]
 *
 * Plays on the default output device. Where none can play (a headless server), or with
 * --out, it renders the scene through a loopback device straight into the file (.wav,
 * .flac, .aiff, .caf, .ogg, .opus or .mp3), far faster than real time and in flat memory
 * however long, and shows the loudness of each channel over the turn; with sox installed
 * it also draws a spectrogram PNG beside it. SOUND: any file libsndfile reads.
 */
require_once __DIR__ . '/output.php';

[$options, $rest] = example_options('php orbit.php [--seconds N] [--out FILE] [SOUND]', ['seconds', 'out'], ['seconds'], 0, 1, [
    '--seconds N' => 'how long the turn takes, in seconds: more than 0, up to 3600 (default 4)',
    '--out FILE' => 'render into FILE even where a device could play; its name says the type (.wav, .flac, .aiff, .caf, .ogg, .opus, .mp3)',
    'SOUND' => 'a sound file to move round you, of any type libsndfile reads (default: a phrase made here)',
]);
$seconds = (float) ($options['seconds'] ?? 4.0);
$input = $rest[0] ?? null;

if (!extension_loaded('Sondrix functions')) {
    example_exit("orbit: the sondrix extension is not loaded (extension=sondrix.so)", 1);
}
if (!($seconds > 0 && $seconds <= 3600)) {
    example_exit("orbit: --seconds takes a number of seconds up to an hour", 2);
}

// The sound: a file given on the command line (checked before any output is opened), or a
// phrase made here.
if ($input !== null) {
    $sound = example_sound($input);
} else {
    $rate = 44100;
    $pcm = '';
    foreach ([440.0, 554.37, 659.25, 880.0] as $note) {   // A major arpeggio, 0.2 s a note
        $n = (int) ($rate * 0.2);
        for ($i = 0; $i < $n; $i++) {
            $envelope = min(1.0, $i / 400, ($n - $i) / 400);
            $pcm .= pack('v', (int) (12000 * $envelope * sin(2 * M_PI * $note * $i / $rate)) & 0xFFFF);
        }
    }
}
$out = example_output('orbit.wav', $options['out'] ?? null);
if ($input !== null) {
    $buffer = example_buffer($sound, true);   // any layout, mixed to mono to be placed
} else {
    $buffer = sondrix_buffer_create();
    sondrix_buffer_data($buffer, AL_FORMAT_MONO16, $pcm, $rate);
}

$source = sondrix_source_create();
sondrix_source_set($source, AL_BUFFER, $buffer);
sondrix_source_set($source, AL_LOOPING, true);
sondrix_listener_set(AL_POSITION, [0, 0, 0]);
sondrix_listener_set(AL_ORIENTATION, [0, 0, -1, 0, 1, 0]);   // facing -z, up +y

$states = [AL_INITIAL => 'initial', AL_PLAYING => 'playing', AL_PAUSED => 'paused', AL_STOPPED => 'stopped'];
$radius = 2.0;
$step = 0.01;   // the source moves every 10 ms
sondrix_source_play($source);
$next_print = 0.0;
while (($t = $out->time()) < $seconds - 1e-9) {
    $angle = 2 * M_PI * $t / $seconds;           // one turn, starting in front
    $position = [$radius * sin($angle), 0.0, -$radius * cos($angle)];
    sondrix_source_set($source, AL_POSITION, $position);
    if ($t >= $next_print - 1e-9) {
        $side = $position[0] > 0.5 ? 'right' : ($position[0] < -0.5 ? 'left' : ($position[2] < 0 ? 'front' : 'back'));
        printf("%5.2f s  x=%+5.2f z=%+5.2f  %-5s  %s\n", $t, $position[0], $position[2], $side,
            $states[sondrix_source_get($source, AL_SOURCE_STATE)] ?? '?');
        $next_print += 0.25;
    }
    $out->advance(min($step, $seconds - $t));
}
sondrix_source_stop($source);
printf("%5.2f s  %s\n", $out->time(), $states[sondrix_source_get($source, AL_SOURCE_STATE)]);
sondrix_source_destroy($source);
sondrix_buffer_destroy($buffer);
$out->close();

if ($out->file !== null) {
    // Read back in pieces, so that an hour's file takes no more memory than a second's.
    $decoder = sondrix_decoder_open($out->file);
    $frames = max(1, sondrix_decoder_info($decoder)['frames']);
    $parts = 8;
    $sums = array_fill(0, $parts, [0.0, 0.0]);
    $counts = array_fill(0, $parts, 0);
    $at = 0;
    while (($pcm = sondrix_decoder_read($decoder, 65536)) !== '') {
        foreach (array_chunk(unpack('s*', $pcm), 2) as [$l, $r]) {
            $p = min($parts - 1, intdiv($at++ * $parts, $frames));
            $sums[$p][0] += $l * $l;
            $sums[$p][1] += $r * $r;
            $counts[$p]++;
        }
    }
    sondrix_decoder_close($decoder);
    echo "Loudness by channel over the turn (L | R):\n";
    foreach ($sums as $p => $sum) {
        $rms = array_map(fn($s) => sqrt($s / max(1, $counts[$p])) / 32768, $sum);
        printf("  %4.1f s  %20s | %-20s\n", $p * $seconds / $parts,
            str_repeat('#', (int) round($rms[0] * 80)), str_repeat('#', (int) round($rms[1] * 80)));
    }
    if (trim((string) shell_exec('command -v sox 2>/dev/null')) !== '') {
        $png = preg_replace('/\.[a-z0-9]+$/i', '', $out->file) . '.png';
        exec('sox ' . escapeshellarg($out->file) . ' -n rate 4k spectrogram -t ' . escapeshellarg('Sondrix orbit: left above, right below')
            . ' -o ' . escapeshellarg($png) . ' 2>&1', $output, $status);
        echo $status === 0 ? "Spectrogram: $png\n" : "sox could not draw the spectrogram\n";
    }
}
