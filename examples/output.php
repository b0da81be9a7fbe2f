<?php
/**
 * Where the examples' sound goes. With a sound card: the default output device, in real
 * time. Headless, or when asked for a file: a loopback device, whose mix the example
 * renders straight into a sound file as its scene advances, far faster than real time.
 * The file's name says its type: .wav, .flac, .aiff, .caf, .ogg, .opus or .mp3.
 *
 *   $out = example_output('orbit.wav', $options['out'] ?? null);
 *   ...set up sources...
 *   $out->advance(0.25);    // a quarter of a second passes: slept, or rendered
 *   $out->close();          // finishes the file and says how fast it rendered
 */

final class ExampleOutput
{
    /** @var resource a "Sondrix(Device)" handle */
    public $device;
    /** @var resource a "Sondrix(Context)" handle, current */
    public $context;
    /** @var resource|null a "Sondrix(Encoder)" handle */
    private $encoder = null;
    private float $time = 0.0;
    private float $rendering = 0.0;
    private string $library;   // which release of the library renders, for the last line
    public readonly int $rate;

    /**
     * @param ?string $file where to render; null plays on the default device
     * @param array $attributes context attributes, e.g. [ALC_HRTF_SOFT => true]
     */
    public function __construct(public readonly ?string $file, int $rate = 44100, array $attributes = [], $device = null)
    {
        $type = $file === null ? null : example_file_type($file);
        $this->rate = $type === 'opus' ? 48000 : $rate;   // the rates Opus takes: 48000 for music
        if ($file !== null) {
            $this->encoder = @sondrix_encoder_open($file, $type, $this->rate, 2, ALC_SHORT_SOFT);
            if ($this->encoder === false) {
                example_exit("$file: " . example_warning(), 1);
            }
        }
        $this->device = $device ?? ($file === null ? sondrix_device_open() : sondrix_device_open_loopback($this->rate));
        if ($this->device === false) {
            exit(1);   // the module has said why
        }
        $this->context = sondrix_context_create($this->device, $attributes);
        sondrix_context_current($this->context);
        // The library's own release: "1.1 ALSOFT 1.19.1" is OpenAL Soft 1.19.1.
        $version = sondrix_context_get(AL_VERSION);
        $this->library = preg_match('/ALSOFT (\S+)/', $version, $m) ? "OpenAL Soft $m[1]"
            : sondrix_context_get(AL_RENDERER) . " $version";
    }

    /** Seconds of the scene so far. */
    public function time(): float
    {
        return $this->time;
    }

    /** Lets $seconds of the scene pass: rendered into the file, or waited on the device. */
    public function advance(float $seconds): void
    {
        $frames = (int) round(($this->time + $seconds) * $this->rate) - (int) round($this->time * $this->rate);
        $this->time += $seconds;
        if ($this->encoder === null) {
            usleep((int) ($seconds * 1e6));
        } elseif ($frames > 0) {
            $start = hrtime(true);
            if (!@sondrix_device_render_to($this->device, $this->encoder, $frames)) {
                example_exit("$this->file: " . example_warning(), 1);
            }
            $this->rendering += (hrtime(true) - $start) / 1e9;
        }
    }

    /** Ends the example with one line, taking away the file it was rendering. */
    public function abandon(string $why): never
    {
        if ($this->encoder !== null) {
            @sondrix_encoder_close($this->encoder);
            @unlink($this->file);
        }
        example_exit($why, 1);
    }

    /** Closes the device; for a render, finishes the file and reports the speed. */
    public function close(): void
    {
        sondrix_context_destroy($this->context);
        sondrix_device_close($this->device);
        if ($this->encoder !== null) {
            if (!@sondrix_encoder_close($this->encoder)) {
                example_exit("$this->file: " . example_warning(), 1);
            }
            printf("Rendered %.2f s of audio to %s in %.3f s with %s: %s times faster than real time\n", $this->time,
                $this->file, $this->rendering, $this->library, number_format($this->time / max($this->rendering, 1e-9)));
        }
    }
}

// An uncaught exception ends an example with its one line, as every refusal does.
set_exception_handler(function (Throwable $e): void {
    example_exit($e->getMessage(), 1);
});

/**
 * Where an example writes a file the user did not name: the current folder under the
 * CLI; under a web server a name of this request's own in the temporary folder, removed
 * when the request ends (concurrent requests never share one, and none is left).
 */
function example_scratch_file(string $name): string
{
    if (PHP_SAPI === 'cli') {
        return "./$name";
    }
    $base = tempnam(sys_get_temp_dir(), 'sondrix-');
    register_shutdown_function(fn() => array_map('unlink', glob("$base*") ?: []));
    return "$base-$name";
}

/**
 * The output for an example: a render into $out when given; else the default device
 * where one can play, and is not the library's null output; else a render into
 * $default_wav (example_scratch_file()).
 */
function example_output(string $default_wav, ?string $out = null, int $rate = 44100, array $attributes = []): ExampleOutput
{
    $why = 'No audio device here';
    if ($out === null && example_device_likely() && ($device = @sondrix_device_open()) !== false) {
        // The library's null output (ALSOFT_DRIVERS=null) would play in real time into nothing.
        if (sondrix_device_get($device, ALC_ALL_DEVICES_SPECIFIER) !== 'No Output') {
            return new ExampleOutput(null, $rate, $attributes, $device);
        }
        sondrix_device_close($device);
        $why = 'The default device is the null output';
    }
    $file = $out ?? example_scratch_file($default_wav);
    if ($out === null) {
        echo "$why: rendering to $file\n";
    }
    return new ExampleOutput($file, $rate, $attributes);
}

/**
 * Whether the default output (or with $input, the default input) can be expected to
 * open: a sound server's socket, a sound card, or a device chosen by the library's
 * configuration. Trying one that cannot open fills standard error with the sound
 * system's complaints.
 */
function example_device_likely(bool $input = false): bool
{
    if (getenv('ALSOFT_DRIVERS') !== false || getenv('ALSOFT_CONF') !== false) {
        return true;
    }
    $runtime = getenv('XDG_RUNTIME_DIR') ?: '/run/user/' . (function_exists('posix_getuid') ? posix_getuid() : 0);
    return glob('/dev/snd/pcmC*' . ($input ? 'c' : 'p')) !== [] || file_exists("$runtime/pulse/native")
        || file_exists("$runtime/pipewire-0");
}

/**
 * The example's options and other arguments, checked against its usage line. From the
 * command line under the CLI, where options may come before or after the other
 * arguments (`--name value` or `--name=value`, `--` ends them); -h or --help prints the
 * usage and what each option and argument is, and ends with status 0; an option it does
 * not know, one without its value, a non-number where a number belongs, or too few or
 * too many arguments end it with the usage line and status 2. Under a web server only
 * the numeric options of the query string, so that a request names no file; one that is
 * not a number is a 400.
 * @param list<string> $names the options it takes, each with a value
 * @param list<string> $numeric those of them that are numbers
 * @param array<string, string> $help what each option and argument is, by how the usage writes it
 * @return array{0: array<string, string>, 1: list<string>}
 */
function example_options(string $usage, array $names, array $numeric = [], int $min = 0, int $max = 0, array $help = []): array
{
    if (PHP_SAPI !== 'cli') {
        if (!headers_sent()) {
            header('Content-Type: text/plain; charset=utf-8');
        }
        $given = array_intersect_key($_GET, array_flip($numeric));
        foreach ($given as $name => $value) {
            if (!is_string($value) || !is_numeric($value)) {
                example_exit("$name: a number", 2);
            }
        }
        return [$given, []];
    }
    $options = $rest = [];
    $args = array_slice($_SERVER['argv'], 1);
    $end = array_search('--', $args, true);   // what comes after -- is never an option
    if (array_intersect($end === false ? $args : array_slice($args, 0, $end), ['-h', '--help'])) {
        $width = max(array_map('strlen', array_keys($help + ['-h, --help' => ''])));
        echo "usage: $usage\n";
        foreach ($help + ['-h, --help' => 'this help'] as $what => $text) {
            printf("  %-{$width}s  %s\n", $what, $text);
        }
        exit(0);
    }
    for ($i = 0; $i < count($args); $i++) {
        $arg = $args[$i];
        if ($arg === '--') {
            array_push($rest, ...array_slice($args, $i + 1));
            break;
        }
        if (!str_starts_with($arg, '--') || $arg === '-') {
            $rest[] = $arg;
            continue;
        }
        [$name, $value] = explode('=', substr($arg, 2), 2) + [1 => null];
        $value ??= $args[++$i] ?? null;
        if (!in_array($name, $names, true) || $value === null || (in_array($name, $numeric, true) && !is_numeric($value))) {
            example_exit("usage: $usage", 2);
        }
        $options[$name] = $value;
    }
    if (count($rest) < $min || count($rest) > $max) {
        example_exit("usage: $usage", 2);
    }
    return [$options, $rest];
}

/** The encoder's type for a file name's extension, or the example's end with one line. */
function example_file_type(string $path): string
{
    return example_type_of($path) ?? example_exit("$path: " . EXAMPLE_TYPES_TEXT, 2);
}

const EXAMPLE_TYPES_TEXT = 'the name must end in .wav, .flac, .aiff, .caf, .ogg, .opus or .mp3';

/** The encoder's type that a file's name says, or null. */
function example_type_of(string $path): ?string
{
    $types = ['wav' => 'wav', 'flac' => 'flac', 'aiff' => 'aiff', 'aif' => 'aiff', 'caf' => 'caf', 'ogg' => 'ogg',
              'oga' => 'ogg', 'opus' => 'opus', 'mp3' => 'mp3'];
    return $types[strtolower(pathinfo($path, PATHINFO_EXTENSION))] ?? null;
}

/** The module's last warning, without the function's name: the reason of a refusal. */
function example_warning(): string
{
    return preg_replace('/^\w+\(\): /', '', error_get_last()['message'] ?? 'failed');
}

/**
 * What a sound file holds, or the example's end with one line that says why libsndfile
 * reads no sound there.
 * @return array{path: string, frequency: int, channels: int, frames: int, format: int, seconds: float}
 */
function example_sound(string $path): array
{
    $decoder = @sondrix_decoder_open($path);
    if ($decoder === false) {
        example_exit("$path: " . example_warning(), 1);
    }
    $info = sondrix_decoder_info($decoder);
    sondrix_decoder_close($decoder);
    return ['path' => $path, 'seconds' => max(0, $info['frames']) / $info['frequency']] + $info;
}

/**
 * A buffer holding the whole sound, in the current context, or the example's end. A sound
 * to $place in space is mixed to mono on the way in, whatever its layout: the library
 * plays a stereo or surround buffer as it is, unplaced.
 */
function example_buffer(array $sound, bool $place = false)
{
    $buffer = sondrix_buffer_create();
    if (!@sondrix_buffer_load($buffer, $sound['path'], false, $place ? ['mix' => 1] : [])) {
        example_exit("{$sound['path']}: " . example_warning(), 1);
    }
    return $buffer;
}

/**
 * Ends the example with a message: on standard error under the CLI; in the page under a
 * web server, as a 400 for what the request asked (status 2) or a 500 for the server's
 * own failure.
 */
function example_exit(string $message, int $status = 1): never
{
    if (PHP_SAPI === 'cli') {
        fwrite(STDERR, $message . "\n");
    } else {
        if (!headers_sent()) {
            http_response_code($status === 2 ? 400 : 500);
            header('Content-Type: text/plain; charset=utf-8');
        }
        echo $message, "\n";
    }
    exit($status);
}
