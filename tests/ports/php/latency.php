<?php
// The play offset with its latency, in double precision, every 10 ms of a 3 s sound, as
// the library's allatency example prints them.
require __DIR__ . '/loopback.inc';

$device = open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT, [], $argv[1]);
if (!sondrix_extension_present(null, 'AL_SOFT_source_latency')) {
    fwrite(STDERR, "Error: AL_SOFT_source_latency not supported\n");
    exit(1);
}
$buffer = sondrix_buffer_create();
sondrix_buffer_data($buffer, AL_FORMAT_STEREO16, synthetic_stereo(3 * 44100), 44100);
$source = sondrix_source_create();
sondrix_source_set($source, AL_BUFFER, $buffer);

sondrix_source_play($source);
do {
    render($device, 441);
    $state = sondrix_source_get($source, AL_SOURCE_STATE);
    [$offset, $latency] = sondrix_source_get($source, AL_SEC_OFFSET_LATENCY_SOFT);
    printf("\rOffset: %f - Latency:%3u ms  ", $offset, (int) ($latency * 1000));
} while (sondrix_error() === AL_NO_ERROR && $state === AL_PLAYING);
echo "\n";

sondrix_source_destroy($source);
sondrix_buffer_destroy($buffer);
