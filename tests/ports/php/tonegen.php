<?php
// A tone of a waveform made by adding sines, looped for some seconds with a count-down,
// as the library's altonegen example makes and plays it.
//   tonegen.php OUT WAVEFORM FREQUENCY RATE SECONDS
require __DIR__ . '/loopback.inc';

// The library takes single-precision samples, and C adds them in single precision.
function single(float $x): float
{
    return unpack('g', pack('g', $x))[1];
}

function add_sine(array &$data, float $gain, int $rate, int $frequency): void
{
    $per_cycle = $rate / $frequency;
    for ($i = 0; $i < $rate; $i++) {
        $data[$i] = single($data[$i] + single(sin($i / $per_cycle * 2.0 * M_PI) * $gain));
    }
}

function make_wave(string $type, int $frequency, int $rate)
{
    $data = array_fill(0, $rate, 0.0);
    if ($type === 'sine') {
        add_sine($data, 1.0, $rate, $frequency);
    } elseif ($type === 'square') {
        for ($i = 1; $frequency * $i < intdiv($rate, 2); $i += 2) {
            add_sine($data, 4.0 / M_PI * 1.0 / $i, $rate, $frequency * $i);
        }
    } elseif ($type === 'sawtooth') {
        for ($i = 1; $frequency * $i < intdiv($rate, 2); $i++) {
            add_sine($data, 2.0 / M_PI * (($i & 1) * 2 - 1.0) / $i, $rate, $frequency * $i);
        }
    } elseif ($type === 'triangle') {
        for ($i = 1; $frequency * $i < intdiv($rate, 2); $i += 2) {
            add_sine($data, 8.0 / (M_PI * M_PI) * (1.0 - ($i & 2)) / ($i * $i), $rate, $frequency * $i);
        }
    } elseif ($type === 'impulse') {
        for ($i = 0; $i < $rate; $i++) {
            $data[$i] = $i % intdiv($rate, $frequency) ? 0.0 : 1.0;
        }
    } else {
        $seed = 22222;
        for ($i = 0; $i < $rate; $i++) {
            $a = $seed = ($seed * 96314165 + 907633515) & 0xFFFFFFFF;
            $b = $seed = ($seed * 96314165 + 907633515) & 0xFFFFFFFF;
            $data[$i] = $a * (1.0 / 0xFFFFFFFF) - $b * (1.0 / 0xFFFFFFFF);
        }
    }
    $buffer = sondrix_buffer_create();
    sondrix_buffer_data($buffer, AL_FORMAT_MONO_FLOAT32, pack('g*', ...$data), $rate);
    return $buffer;
}

$device = open_loopback(48000, ALC_STEREO_SOFT, ALC_SHORT_SOFT, [], $argv[1]);
if (!sondrix_extension_present(null, 'AL_EXT_FLOAT32')) {
    fwrite(STDERR, "Required AL_EXT_FLOAT32 extension not supported on this device!\n");
    exit(1);
}
[$type, $frequency, $rate, $max_loops] = [$argv[2], (int) $argv[3], (int) $argv[4], (int) $argv[5] - 1];
$device_rate = sondrix_device_get($device, ALC_FREQUENCY);
$buffer = make_wave($type, $frequency, $rate);
printf("Playing %dhz %s-wave tone with %dhz sample rate and %dhz output, for %d second%s...\n", $frequency, $type,
       $rate, $device_rate, $max_loops + 1, $max_loops ? 's' : '');
$source = sondrix_source_create();
sondrix_source_set($source, AL_BUFFER, $buffer);

$loops = $last = 0;
sondrix_source_set($source, AL_LOOPING, $max_loops > 0);
sondrix_source_play($source);
do {
    render($device, 480);
    $position = sondrix_source_get($source, AL_SAMPLE_OFFSET);
    $state = sondrix_source_get($source, AL_SOURCE_STATE);
    if ($position < $last && $state === AL_PLAYING) {
        ++$loops;
        if ($loops >= $max_loops) {
            sondrix_source_set($source, AL_LOOPING, false);
        }
        printf("%d...\n", $max_loops - $loops + 1);
    }
    $last = $position;
} while (sondrix_error() === AL_NO_ERROR && $state === AL_PLAYING);

sondrix_source_destroy($source);
sondrix_buffer_destroy($buffer);
