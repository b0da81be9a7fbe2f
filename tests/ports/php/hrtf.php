<?php
// HRTF: a stereo sound going round the listener, its channels turned with it by
// AL_STEREO_ANGLES, as the library's alhrtf example does it, 10 ms a step.
require __DIR__ . '/loopback.inc';

$device = open_loopback(44100, ALC_STEREO_SOFT, ALC_FLOAT_SOFT, [], $argv[1]);
if (!sondrix_extension_present($device, 'ALC_SOFT_HRTF')) {
    fwrite(STDERR, "Error: ALC_SOFT_HRTF not supported\n");
    exit(1);
}
$angles_ext = sondrix_extension_present(null, 'AL_EXT_STEREO_ANGLES');
printf("AL_EXT_STEREO_ANGLES%s found\n", $angles_ext ? '' : ' not');

$names = sondrix_device_hrtfs($device);
if (!$names) {
    echo "No HRTFs found\n";
} else {
    echo "Available HRTFs:\n";
    foreach ($names as $i => $name) {
        echo "    $i: $name\n";
    }
    echo "Using default HRTF...\n";
    if (!sondrix_device_reset($device, [ALC_HRTF_SOFT => true])) {
        printf("Failed to reset device: %s\n", sondrix_error_string(sondrix_device_error($device), $device));
    }
}
if (!sondrix_device_get($device, ALC_HRTF_SOFT)) {
    echo "HRTF not enabled!\n";
} else {
    echo 'HRTF enabled, using ', sondrix_device_get($device, ALC_HRTF_SPECIFIER_SOFT), "\n";
}

$buffer = sondrix_buffer_create();
sondrix_buffer_data($buffer, AL_FORMAT_STEREO16, synthetic_stereo(22050), 44100);
$source = sondrix_source_create();
sondrix_source_set($source, AL_SOURCE_RELATIVE, AL_TRUE);
sondrix_source_set($source, AL_POSITION, [0.0, 0.0, -1.0]);
sondrix_source_set($source, AL_BUFFER, $buffer);

$angle = 0.0;
sondrix_source_play($source);
do {
    render($device, 441);
    $angle += 0.01 * M_PI * 0.5;
    if ($angle > M_PI) {
        $angle -= M_PI * 2.0;
    }
    sondrix_source_set($source, AL_POSITION, [sin($angle), 0.0, -cos($angle)]);
    if ($angles_ext) {
        sondrix_source_set($source, AL_STEREO_ANGLES, [M_PI / 6.0 - $angle, -M_PI / 6.0 - $angle]);
    }
    $state = sondrix_source_get($source, AL_SOURCE_STATE);
} while (sondrix_error() === AL_NO_ERROR && $state === AL_PLAYING);

sondrix_source_destroy($source);
sondrix_buffer_destroy($buffer);
