<?php
// What the library tells about itself and its default output, as its openal-info utility
// prints it, through Sondrix.

// A list of names split at $sep, wrapped into lines of under 80 columns, indented by 4.
function print_wrapped(string $list, string $sep): void
{
    $names = array_values(array_filter(explode($sep, $list), fn($n) => $n !== ''));
    if (!$names) {
        echo "\n    !!! none !!!\n";
        return;
    }
    $column = 80;
    foreach ($names as $i => $name) {
        if (strlen($name) + $column + 2 >= 80) {
            echo "\n    ";
            $column = 4;
        } else {
            echo ' ';
            $column++;
        }
        echo $name;
        $column += strlen($name);
        if ($i < count($names) - 1) {
            echo ',';
            $column++;
        }
    }
    echo "\n";
}

function print_names(array $names): void
{
    if (!$names) {
        echo "    !!! none !!!\n";
    }
    foreach ($names as $name) {
        echo "    $name\n";
    }
}

function alc_failed($device): bool
{
    $error = sondrix_device_error($device);
    if ($error !== ALC_NO_ERROR) {
        printf("ALC Error: %s (0x%x)\n", sondrix_error_string($error, $device), $error);
    }
    return $error !== ALC_NO_ERROR;
}

function al_check(): void
{
    $error = sondrix_error();
    if ($error !== AL_NO_ERROR) {
        printf("OpenAL Error: %s (0x%x)\n", sondrix_error_string($error), $error);
    }
}

function print_alc($device): void
{
    if ($device) {
        $name = '';
        if (sondrix_extension_present($device, 'ALC_ENUMERATE_ALL_EXT')) {
            $name = sondrix_device_get($device, ALC_ALL_DEVICES_SPECIFIER);
        }
        if (alc_failed($device) || $name === '') {
            $name = sondrix_device_get($device, ALC_DEVICE_SPECIFIER);
        }
        echo "\n** Info for device \"$name\" **\n";
    }
    $major = sondrix_device_get($device, ALC_MAJOR_VERSION);
    $minor = sondrix_device_get($device, ALC_MINOR_VERSION);
    if (!alc_failed($device)) {
        echo "ALC version: $major.$minor\n";
    }
    if ($device) {
        echo 'ALC extensions:';
        print_wrapped(sondrix_device_get($device, ALC_EXTENSIONS), ' ');
        alc_failed($device);
    }
}

function print_hrtfs($device): void
{
    if (!sondrix_extension_present($device, 'ALC_SOFT_HRTF')) {
        echo "HRTF extension not available\n";
        return;
    }
    $names = sondrix_device_hrtfs($device);
    if (!$names) {
        echo "No HRTFs found\n";
    } else {
        echo "Available HRTFs:\n";
        print_names($names);
    }
    alc_failed($device);
}

function print_resamplers(): void
{
    if (!sondrix_extension_present(null, 'AL_SOFT_source_resampler')) {
        echo "Resampler info not available\n";
        return;
    }
    $count = sondrix_context_get(AL_NUM_RESAMPLERS_SOFT);
    $chosen = sondrix_context_get(AL_DEFAULT_RESAMPLER_SOFT);
    if (!$count) {
        echo "!!! No resamplers found !!!\n";
    } else {
        echo "Available resamplers:\n";
        for ($i = 0; $i < $count; $i++) {
            echo '    ', sondrix_context_get(AL_RESAMPLER_NAME_SOFT, $i), $i === $chosen ? ' *' : '', "\n";
        }
    }
    al_check();
}

// The names of those enums the library knows, joined by commas.
function print_known(string $title, array $enums): void
{
    $out = '';
    foreach ($enums as $enum => $name) {
        $value = sondrix_enum_value($enum);
        if (sondrix_error() === AL_NO_ERROR && $value !== 0 && $value !== -1) {
            $out .= "$name,";
        }
    }
    echo $title;
    print_wrapped($out, ',');
}

function print_efx($device): void
{
    if (!sondrix_extension_present($device, 'ALC_EXT_EFX')) {
        echo "EFX not available\n";
        return;
    }
    $major = sondrix_device_get($device, ALC_EFX_MAJOR_VERSION);
    $minor = sondrix_device_get($device, ALC_EFX_MINOR_VERSION);
    if (!alc_failed($device)) {
        echo "EFX version: $major.$minor\n";
    }
    $sends = sondrix_device_get($device, ALC_MAX_AUXILIARY_SENDS);
    if (!alc_failed($device)) {
        echo "Max auxiliary sends: $sends\n";
    }
    print_known('Supported filters:', ['AL_FILTER_LOWPASS' => 'Low-pass', 'AL_FILTER_HIGHPASS' => 'High-pass',
                                       'AL_FILTER_BANDPASS' => 'Band-pass']);
    $effects = ['AL_EFFECT_EAXREVERB' => 'EAX Reverb', 'AL_EFFECT_REVERB' => 'Reverb', 'AL_EFFECT_CHORUS' => 'Chorus',
                'AL_EFFECT_DISTORTION' => 'Distortion', 'AL_EFFECT_ECHO' => 'Echo', 'AL_EFFECT_FLANGER' => 'Flanger',
                'AL_EFFECT_FREQUENCY_SHIFTER' => 'Frequency Shifter', 'AL_EFFECT_VOCAL_MORPHER' => 'Vocal Morpher',
                'AL_EFFECT_PITCH_SHIFTER' => 'Pitch Shifter', 'AL_EFFECT_RING_MODULATOR' => 'Ring Modulator',
                'AL_EFFECT_AUTOWAH' => 'Autowah', 'AL_EFFECT_COMPRESSOR' => 'Compressor',
                'AL_EFFECT_EQUALIZER' => 'Equalizer'];
    if (sondrix_extension_present($device, 'ALC_EXT_DEDICATED')) {
        $effects += ['AL_EFFECT_DEDICATED_DIALOGUE' => 'Dedicated Dialog',
                     'AL_EFFECT_DEDICATED_LOW_FREQUENCY_EFFECT' => 'Dedicated LFE'];
    }
    print_known('Supported effects:', $effects);
}

$all = sondrix_extension_present(null, 'ALC_ENUMERATE_ALL_EXT');
echo "Available playback devices:\n";
print_names(sondrix_device_list($all ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER));
echo "Available capture devices:\n";
print_names(sondrix_device_list(ALC_CAPTURE_DEVICE_SPECIFIER));
echo 'Default playback device: ',
     sondrix_device_list($all ? ALC_DEFAULT_ALL_DEVICES_SPECIFIER : ALC_DEFAULT_DEVICE_SPECIFIER)[0] ?? '', "\n";
echo 'Default capture device: ', sondrix_device_list(ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER)[0] ?? '', "\n";
print_alc(null);

$device = @sondrix_device_open();
if (!$device) {
    echo "\n!!! Failed to open default device !!!\n\n";
    exit(1);
}
print_alc($device);
print_hrtfs($device);
$context = @sondrix_context_create($device);
if (!$context || !sondrix_context_current($context)) {
    echo "\n!!! Failed to set a context !!!\n\n";
    exit(1);
}
echo 'OpenAL vendor string: ', sondrix_context_get(AL_VENDOR), "\n";
echo 'OpenAL renderer string: ', sondrix_context_get(AL_RENDERER), "\n";
echo 'OpenAL version string: ', sondrix_context_get(AL_VERSION), "\n";
echo 'OpenAL extensions:';
print_wrapped(sondrix_context_get(AL_EXTENSIONS), ' ');
al_check();
print_resamplers();
print_efx($device);
sondrix_context_destroy($context);
sondrix_device_close($device);
