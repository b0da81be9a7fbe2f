<?php
// Playing a sound to its end, printing the offset every 10 ms, as the library's alplay
// example does it.
require __DIR__ . '/loopback.inc';

$device = open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT, [], $argv[1]);
$buffer = sondrix_buffer_create();
sondrix_buffer_data($buffer, AL_FORMAT_STEREO16, synthetic_stereo(44100), 22050);
$source = sondrix_source_create();
sondrix_source_set($source, AL_BUFFER, $buffer);

sondrix_source_play($source);
do {
    render($device, 441);
    $state = sondrix_source_get($source, AL_SOURCE_STATE);
    printf("\rOffset: %f  ", sondrix_source_get($source, AL_SEC_OFFSET));
} while (sondrix_error() === AL_NO_ERROR && $state === AL_PLAYING);
echo "\n";

sondrix_source_destroy($source);
sondrix_buffer_destroy($buffer);
