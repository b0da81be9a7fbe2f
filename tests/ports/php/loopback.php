<?php
// A 4 s sine tone rendered by a loopback device in the pieces an audio callback asks
// for, as the library's alloopback example feeds SDL.
require __DIR__ . '/loopback.inc';

if (!sondrix_extension_present(null, 'ALC_SOFT_loopback')) {
    fwrite(STDERR, "Error: ALC_SOFT_loopback not supported!\n");
    exit(1);
}
$device = open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT, [], $argv[1]);
$data = [];
for ($i = 0; $i < 44100 * 4; $i++) {
    $data[] = (int) (sin($i / 44100.0 * 1000.0 * 2.0 * M_PI) * 32767.0);
}
$buffer = sondrix_buffer_create();
sondrix_buffer_data($buffer, AL_FORMAT_MONO16, pack('s*', ...$data), 44100);
$source = sondrix_source_create();
sondrix_source_set($source, AL_BUFFER, $buffer);
sondrix_source_play($source);
do {
    render($device, 1024);
    $state = sondrix_source_get($source, AL_SOURCE_STATE);
} while (sondrix_error() === AL_NO_ERROR && $state === AL_PLAYING);
