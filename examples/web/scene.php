<?php
/**
 * The scene that the page renders: a phrase that follows a path round the listener, with
 * or without HRTF, dry or in a room. Every request renders its own, through a loopback
 * device of its own, into memory; nothing is written to disk.
 */
final class BadRequest extends Exception {}

const SCENE_RATE = 44100;
// The file types the page sends: the encoder's type and options, the rate it renders at
// (Opus takes 48000 Hz, not 44100), and the response's type. Opus at quality 0.1 is some
// 60 kbit/s, MP3 at 0.6 some 70: both transparent enough for a moving tone.
const SCENE_FORMATS = [
    'wav'  => ['type' => 'wav', 'options' => [], 'rate' => 44100, 'mime' => 'audio/wav', 'label' => 'WAV (lossless)'],
    'opus' => ['type' => 'opus', 'options' => ['quality' => 0.1], 'rate' => 48000, 'mime' => 'audio/ogg; codecs=opus',
               'label' => 'Opus (small)'],
    'mp3'  => ['type' => 'mp3', 'options' => ['quality' => 0.6], 'rate' => 44100, 'mime' => 'audio/mpeg', 'label' => 'MP3'],
];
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
 * @return array{path: string, hrtf: bool, room: string, seconds: float, format: string}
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
    $format = $query['format'] ?? 'wav';
    if (!isset(SCENE_FORMATS[$format])) {
        throw new BadRequest('format: one of ' . implode(', ', array_keys(SCENE_FORMATS)));
    }
    return ['path' => $path, 'hrtf' => $hrtf === '1', 'room' => $room, 'seconds' => (float) $seconds, 'format' => $format];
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
 * Renders the scene: 16-bit stereo at 44100 Hz (or the rate given), left sample first;
 * into the encoder when one is given, else as the string returned.
 * @param array{path: string, hrtf: bool, room: string, seconds: float} $scene
 * @param resource|null $encoder
 */
function scene_render(array $scene, int $rate = SCENE_RATE, $encoder = null): string
{
    $device = sondrix_device_open_loopback($rate, ALC_STEREO_SOFT, ALC_SHORT_SOFT);
    $context = sondrix_context_create($device, [ALC_HRTF_SOFT => $scene['hrtf']]);
    sondrix_context_current($context);

    $pcm = '';
    foreach ([392.0, 523.25, 659.25, 783.99] as $note) {    // a C major arpeggio, 0.15 s a note
        $n = (int) ($rate * 0.15);
        for ($i = 0; $i < $n; $i++) {
            $envelope = min(1.0, $i / 300, ($n - $i) / 300);
            $pcm .= pack('v', (int) (12000 * $envelope * sin(2 * M_PI * $note * $i / $rate)) & 0xFFFF);
        }
    }
    $buffer = sondrix_buffer_create();
    sondrix_buffer_data($buffer, AL_FORMAT_MONO16, $pcm, $rate);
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

    $frames = (int) round($scene['seconds'] * $rate);
    $step = $rate / 100;                                      // the sound moves every 10 ms
    $out = '';
    for ($done = 0; $done < $frames; $done += $n) {
        sondrix_source_set($source, AL_POSITION, scene_position($scene['path'], $done / $frames));
        $n = min($step, $frames - $done);
        if ($encoder === null) {
            $out .= sondrix_device_render($device, $n);
        } elseif (!sondrix_device_render_to($device, $encoder, $n)) {
            throw new RuntimeException('the render could not be encoded');
        }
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

/**
 * The scene as a file of the format it asks for, rendered straight into the encoder, in
 * memory (a temporary stream): the response's length is known before it is sent.
 */
function scene_file(array $scene): string
{
    $format = SCENE_FORMATS[$scene['format']];
    $memory = fopen('php://temp', 'w+');
    $encoder = sondrix_encoder_open($memory, $format['type'], $format['rate'], 2, ALC_SHORT_SOFT, $format['options']);
    scene_render($scene, $format['rate'], $encoder);
    if (!sondrix_encoder_close($encoder)) {
        throw new RuntimeException('the file could not be finished');
    }
    rewind($memory);
    return stream_get_contents($memory);
}
