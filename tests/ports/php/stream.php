<?php
// Streaming: a sound decoded in pieces into four buffers that go round the source's
// queue, refilled as each is played, as the library's alstream example does it.
require __DIR__ . '/loopback.inc';

const PIECE = 8192;  // frames
$sound = synthetic_stereo(2 * 44100);
$read_at = 0;
// The next piece of the sound, as a decoder gives it: "" at the end.
$decode = function () use ($sound, &$read_at): string {
    $piece = substr($sound, $read_at, PIECE * 4);
    $read_at += strlen($piece);
    return $piece;
};

$device = open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT, [], $argv[1]);
$buffers = [];
for ($i = 0; $i < 4; $i++) {
    $buffers[] = sondrix_buffer_create();
}
$source = sondrix_source_create();
sondrix_source_set($source, AL_POSITION, [0, 0, -1]);
sondrix_source_set($source, AL_SOURCE_RELATIVE, AL_TRUE);
sondrix_source_set($source, AL_ROLLOFF_FACTOR, 0);
printf("Playing: %s (%s, %dhz)\n", 'synthetic', 'Stereo, S16', 44100);

sondrix_source_rewind($source);
sondrix_source_set($source, AL_BUFFER, null);
$filled = [];
foreach ($buffers as $buffer) {
    $piece = $decode();
    if ($piece === '') {
        break;
    }
    sondrix_buffer_data($buffer, AL_FORMAT_STEREO16, $piece, 44100);
    $filled[] = $buffer;
}
sondrix_source_queue($source, ...$filled);
sondrix_source_play($source);
for (;;) {
    $state = sondrix_source_get($source, AL_SOURCE_STATE);
    $processed = sondrix_source_get($source, AL_BUFFERS_PROCESSED);
    while ($processed > 0) {
        [$buffer] = sondrix_source_unqueue($source, 1);
        $processed--;
        $piece = $decode();
        if ($piece !== '') {
            sondrix_buffer_data($buffer, AL_FORMAT_STEREO16, $piece, 44100);
            sondrix_source_queue($source, $buffer);
        }
    }
    if ($state !== AL_PLAYING && $state !== AL_PAUSED) {
        if (sondrix_source_get($source, AL_BUFFERS_QUEUED) === 0) {
            break;
        }
        sondrix_source_play($source);
    }
    render($device, 441);
}
echo "Done.\n";
