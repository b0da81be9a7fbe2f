<?php
/**
 * The scene that the page renders: a phrase that follows a path round the listener, with
 * or without HRTF, dry or in a room. Every request renders its own, through a loopback
 * device of its own, into memory; nothing is written to disk.
 */
/** A request refused, with one line that says why; its code is the HTTP status (400 unless set). */
final class BadRequest extends Exception
{
    public function __construct(string $message, int $status = 400)
    {
        parent::__construct($message, $status);
    }
}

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
// What an upload may be: the server's configuration (.user.ini here) lets PHP take a little
// more, so that the page, not PHP, refuses with a line of its own.
const UPLOAD_MAX_BYTES = 10 * 1024 * 1024;
const UPLOAD_MAX_SECONDS = 300;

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

/** The largest upload taken: the page's own limit, or PHP's where the server sets a lower one. */
function upload_limit(): int
{
    $limits = [UPLOAD_MAX_BYTES];
    foreach (['upload_max_filesize', 'post_max_size'] as $setting) {
        if (($bytes = ini_parse_quantity((string) ini_get($setting))) > 0) {
            $limits[] = $bytes;
        }
    }
    return min($limits);
}

/** The limits as the page states them: "10 MiB", "5 minutes". */
function upload_limits_text(): array
{
    $mib = upload_limit() / 1048576;
    return [(floor($mib) == $mib ? (int) $mib : round($mib, 1)) . ' MiB', UPLOAD_MAX_SECONDS / 60 . ' minutes'];
}

/**
 * The scene of an upload, or BadRequest: the page's fields, and the file field "sound",
 * whose own length replaces "seconds". $sent is the request body's length.
 * @return array{path: string, hrtf: bool, room: string, format: string, sound: string}
 */
function upload_request(array $post, array $files, int $sent): array
{
    $too_large = new BadRequest('sound: larger than ' . upload_limits_text()[0], 413);
    if ($post === [] && $files === [] && $sent > 0) {   // past post_max_size PHP keeps nothing of the body
        throw $too_large;
    }
    unset($post['seconds']);
    $scene = scene_request($post);
    $upload = $files['sound'] ?? null;
    if (!is_array($upload) || !is_int($upload['error'] ?? null)) {   // sound[] would be a list of files
        throw new BadRequest('sound: give one file');
    }
    match ($upload['error']) {
        UPLOAD_ERR_OK => null,
        UPLOAD_ERR_INI_SIZE, UPLOAD_ERR_FORM_SIZE => throw $too_large,
        UPLOAD_ERR_NO_FILE => throw new BadRequest('sound: choose a file to upload'),
        UPLOAD_ERR_PARTIAL => throw new BadRequest('sound: the upload was cut short'),
        default => throw new BadRequest('sound: the server could not keep the upload', 500),
    };
    if ($upload['size'] > upload_limit()) {
        throw $too_large;
    }
    if ($upload['size'] === 0) {
        throw new BadRequest('sound: the file is empty');
    }
    return $scene + ['sound' => $upload['tmp_name']];
}

/**
 * The upload in a buffer of the current context, mixed to mono whatever its layout (the
 * library places only mono sounds), or BadRequest with the module's reason. A file longer
 * than the page takes is refused at its header where that tells the length, and is never
 * decoded past the limit where it does not.
 */
function upload_buffer(string $path)
{
    $buffer = sondrix_buffer_create();
    if (!@sondrix_buffer_load($buffer, $path, false, ['mix' => 1, 'max_seconds' => UPLOAD_MAX_SECONDS])) {
        $why = sondrix_file_error()['message'] ?? 'Unable to load file.';
        if ($why === 'File too long.') {
            throw new BadRequest('sound: longer than ' . upload_limits_text()[1], 413);
        }
        // Where libsndfile names no cause, what the refusal can mean.
        throw new BadRequest("sound: $why" . ($why === 'Unable to load file.' ? ' It is cut short or damaged, or holds no sound.' : ''));
    }
    return $buffer;
}

/** Ends the request with the refusal's status and its one line. */
function refuse(BadRequest $e): never
{
    http_response_code($e->getCode());
    header('Content-Type: text/plain; charset=utf-8');
    exit($e->getMessage() . "\n");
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

/** The page's own sound: a C major arpeggio, 0.15 s a note, in a buffer of the current context. */
function scene_phrase(int $rate)
{
    $pcm = '';
    foreach ([392.0, 523.25, 659.25, 783.99] as $note) {
        $n = (int) ($rate * 0.15);
        for ($i = 0; $i < $n; $i++) {
            $envelope = min(1.0, $i / 300, ($n - $i) / 300);
            $pcm .= pack('v', (int) (12000 * $envelope * sin(2 * M_PI * $note * $i / $rate)) & 0xFFFF);
        }
    }
    $buffer = sondrix_buffer_create();
    sondrix_buffer_data($buffer, AL_FORMAT_MONO16, $pcm, $rate);
    return $buffer;
}

/**
 * Renders the scene: 16-bit stereo at 44100 Hz (or the rate given), left sample first;
 * into the encoder when one is given, else as the string returned. An uploaded sound
 * ($scene['sound']) sets the length; BadRequest where it cannot be read.
 * @param array{path: string, hrtf: bool, room: string, seconds?: float, sound?: string} $scene
 * @param resource|null $encoder
 */
function scene_render(array $scene, int $rate = SCENE_RATE, $encoder = null): string
{
    $device = sondrix_device_open_loopback($rate, ALC_STEREO_SOFT, ALC_SHORT_SOFT);
    $upload = isset($scene['sound']);
    // An upload is read before HRTF is on: the library keeps some memory for every device it
    // gives HRTF, which a refused upload would then cost the worker for its life.
    $context = sondrix_context_create($device, [ALC_HRTF_SOFT => $scene['hrtf'] && !$upload]);
    sondrix_context_current($context);

    if ($upload) {   // once along the path, in its own length
        $buffer = upload_buffer($scene['sound']);
        $seconds = sondrix_buffer_get($buffer, AL_SIZE) / 2 / sondrix_buffer_get($buffer, AL_FREQUENCY);
        sondrix_device_reset($device, [ALC_HRTF_SOFT => $scene['hrtf']]);
    } else {
        $buffer = scene_phrase($rate);
        $seconds = $scene['seconds'];
    }
    $source = sondrix_source_create();
    sondrix_source_set($source, AL_BUFFER, $buffer);
    sondrix_source_set($source, AL_LOOPING, !$upload);
    if ($scene['room'] !== 'none') {
        $reverb = sondrix_effect_create(AL_EFFECT_REVERB);
        sondrix_effect_preset($reverb, $scene['room']);
        $slot = sondrix_slot_create();
        sondrix_slot_set($slot, AL_EFFECTSLOT_EFFECT, $reverb);
        sondrix_source_set($source, AL_AUXILIARY_SEND_FILTER, [$slot, 0, null]);
    }
    sondrix_source_play($source);

    $frames = (int) round($seconds * $rate);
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
