<?php
/**
 * The scene that the page renders: a phrase that follows a path round the listener, with
 * or without HRTF, dry or in a room. Every request renders its own, through a loopback
 * device of its own, into memory; nothing is written to disk.
 */
require_once __DIR__ . '/../wav.php';

final class BadRequest extends Exception {}

const SCENE_RATE = 44100;
const SCENE_PATHS = [
    'left-to-right' => 'from the left to the right, in front',
    'right-to-left' => 'from the right to the left, in front',
    'circle'        => 'once round the head',
    'front'         => 'still, in front',
];
const SCENE_ROOMS = ['none' => 'no room', 'livingroom' => 'a living room', 'concerthall' => 'a concert hall'];
const SCENE_MAX_SECONDS = 20;

/**
 * The scene that a query asks for, or BadRequest with a one-line reason.
 * @param array<string, mixed> $query
 * @return array{path: string, hrtf: bool, room: string, seconds: float}
 */
function scene_request(array $query): array
{
    foreach ($query as $name => $value) {
        if (!is_string($value)) {
            throw new BadRequest("$name: give one plain value");
        }
    }
    $path = $query['path'] ?? 'left-to-right';
    if (!isset(SCENE_PATHS[$path])) {
        throw new BadRequest('path: one of ' . implode(', ', array_keys(SCENE_PATHS)));
    }
    $room = $query['room'] ?? 'none';
    if (!isset(SCENE_ROOMS[$room])) {
        throw new BadRequest('room: one of ' . implode(', ', array_keys(SCENE_ROOMS)));
    }
    $hrtf = $query['hrtf'] ?? '1';
    if ($hrtf !== '0' && $hrtf !== '1') {
        throw new BadRequest('hrtf: 0 or 1');
    }
    $seconds = $query['seconds'] ?? '4';
    if (!is_numeric($seconds) || !((float) $seconds >= 1 && (float) $seconds <= SCENE_MAX_SECONDS)) {
        throw new BadRequest('seconds: a number from 1 to ' . SCENE_MAX_SECONDS);
    }
    return ['path' => $path, 'hrtf' => $hrtf === '1', 'room' => $room, 'seconds' => (float) $seconds];
}

/** The scene that the request asks for; a bad query ends the request with a 400 and its one-line reason. */
function scene_from_request(): array
{
    try {
        return scene_request($_GET);
    } catch (BadRequest $e) {
        http_response_code(400);
        header('Content-Type: text/plain; charset=utf-8');
        exit($e->getMessage() . "\n");
    }
}

/** Where the path puts the sound at a fraction $f of the way, in metres, the listener facing -z. */
function scene_position(string $path, float $f): array
{
    return match ($path) {
        'left-to-right' => [-3 + 6 * $f, 0.0, -1.0],
        'right-to-left' => [3 - 6 * $f, 0.0, -1.0],
        'circle'        => [2 * sin(2 * M_PI * $f), 0.0, -2 * cos(2 * M_PI * $f)],
        'front'         => [0.0, 0.0, -2.0],
    };
}

/**
 * Renders the scene: 16-bit stereo at 44100 Hz, left sample first.
 * @param array{path: string, hrtf: bool, room: string, seconds: float} $scene
 */
function scene_render(array $scene): string
{
    $device = sondrix_device_open_loopback(SCENE_RATE, ALC_STEREO_SOFT, ALC_SHORT_SOFT);
    $context = sondrix_context_create($device, [ALC_HRTF_SOFT => $scene['hrtf']]);
    sondrix_context_current($context);

    $pcm = '';
    foreach ([392.0, 523.25, 659.25, 783.99] as $note) {    // a C major arpeggio, 0.15 s a note
        $n = (int) (SCENE_RATE * 0.15);
        for ($i = 0; $i < $n; $i++) {
            $envelope = min(1.0, $i / 300, ($n - $i) / 300);
            $pcm .= pack('v', (int) (12000 * $envelope * sin(2 * M_PI * $note * $i / SCENE_RATE)) & 0xFFFF);
        }
    }
    $buffer = sondrix_buffer_create();
    sondrix_buffer_data($buffer, AL_FORMAT_MONO16, $pcm, SCENE_RATE);
    $source = sondrix_source_create();
    sondrix_source_set($source, AL_BUFFER, $buffer);
    sondrix_source_set($source, AL_LOOPING, true);
    if ($scene['room'] !== 'none') {
        $reverb = sondrix_effect_create(AL_EFFECT_REVERB);
        sondrix_effect_preset($reverb, $scene['room']);
        $slot = sondrix_slot_create();
        sondrix_slot_set($slot, AL_EFFECTSLOT_EFFECT, $reverb);
        sondrix_source_set($source, AL_AUXILIARY_SEND_FILTER, [$slot, 0, null]);
    }
    sondrix_source_play($source);

    $frames = (int) round($scene['seconds'] * SCENE_RATE);
    $step = SCENE_RATE / 100;                                 // the sound moves every 10 ms
    $out = '';
    for ($done = 0; $done < $frames; $done += $n) {
        sondrix_source_set($source, AL_POSITION, scene_position($scene['path'], $done / $frames));
        $n = min($step, $frames - $done);
        $out .= sondrix_device_render($device, $n);
    }
    return $out;
}

/**
 * The loudness of each ear in slices of $slice seconds, in dB below full scale (-90 for silence).
 * @return array{left: list<float>, right: list<float>}
 */
function scene_loudness(string $pcm, float $slice = 0.1): array
{
    $samples = unpack('s*', $pcm);
    $per = (int) (SCENE_RATE * $slice) * 2;
    $left = $right = [];
    for ($at = 1; $at + $per - 1 <= count($samples); $at += $per) {
        $l = $r = 0.0;
        for ($i = $at; $i < $at + $per; $i += 2) {
            $l += $samples[$i] ** 2;
            $r += $samples[$i + 1] ** 2;
        }
        foreach (['l' => &$left, 'r' => &$right] as $ear => &$list) {
            $rms = sqrt(($ear === 'l' ? $l : $r) / ($per / 2)) / 32768;
            $list[] = round(max(-90.0, 20 * log10(max($rms, 1e-9))), 1);
        }
        unset($list);
    }
    return ['left' => $left, 'right' => $right];
}

/** The WAV file of a render. */
function scene_wav(string $pcm): string
{
    return wav_build($pcm, SCENE_RATE, 2, 16);
}
