<?php
// A sound through the generic reverb preset, as an EAX reverb where the library has one,
// sent to an effect slot, as the library's alreverb example does it.
require __DIR__ . '/loopback.inc';

$device = open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT, [], $argv[1]);
if (!sondrix_extension_present($device, 'ALC_EXT_EFX')) {
    fwrite(STDERR, "Error: EFX not supported\n");
    exit(1);
}
$buffer = sondrix_buffer_create();
sondrix_buffer_data($buffer, AL_FORMAT_STEREO16, synthetic_stereo(22050), 44100);

if (sondrix_enum_value('AL_EFFECT_EAXREVERB') === 0) {
    echo "Using Standard Reverb\n";
    exit(1);
}
echo "Using EAX Reverb\n";
$effect = sondrix_effect_create(AL_EFFECT_EAXREVERB);
sondrix_effect_preset($effect, 'generic');
$error = sondrix_error();
if ($error !== AL_NO_ERROR) {
    fprintf(STDERR, "OpenAL error: %s\n", sondrix_error_string($error));
    exit(1);
}
$slot = sondrix_slot_create();
sondrix_slot_set($slot, AL_EFFECTSLOT_EFFECT, $effect);
$source = sondrix_source_create();
sondrix_source_set($source, AL_BUFFER, $buffer);
sondrix_source_set($source, AL_AUXILIARY_SEND_FILTER, [$slot, 0, null]);

sondrix_source_play($source);
do {
    render($device, 441);
    $state = sondrix_source_get($source, AL_SOURCE_STATE);
} while (sondrix_error() === AL_NO_ERROR && $state === AL_PLAYING);
render($device, 44100);  // and the tail, which the example cuts off at the end

sondrix_source_destroy($source);
sondrix_slot_destroy($slot);
sondrix_effect_destroy($effect);
sondrix_buffer_destroy($buffer);
