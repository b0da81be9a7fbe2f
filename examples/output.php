<?php
/**
 * Where the examples' sound goes. With a sound card: the default output device, in real
 * time. Headless, or when asked for a file: a loopback device, whose mix the example
 * renders into a WAV as its scene advances, far faster than real time.
 *
 *   $out = example_output('orbit.wav', $options['out'] ?? null);
 *   ...set up sources...
 *   $out->advance(0.25);    // a quarter of a second passes: slept, or rendered
 *   $out->close();          // completes the WAV and says how fast it rendered
 */
require_once __DIR__ . '/wav.php';

final class ExampleOutput
{
    /** @var resource a "Sondrix(Device)" handle */
    public $device;
    /** @var resource a "Sondrix(Context)" handle, current */
    public $context;
    private ?array $writer = null;
    private float $time = 0.0;
    private float $rendering = 0.0;

    /**
     * @param ?string $wav where to render; null plays on the default device
     * @param array $attributes context attributes, e.g. [ALC_HRTF_SOFT => true]
     */
    public function __construct(public readonly ?string $wav, public readonly int $rate = 44100, array $attributes = [],
                                $device = null)
    {
        $this->device = $device ?? ($wav === null ? sondrix_device_open() : sondrix_device_open_loopback($rate));
        if ($this->device === false) {
            exit(1);   // the module has said why
        }
        $this->context = sondrix_context_create($this->device, $attributes);
        sondrix_context_current($this->context);
        if ($wav !== null) {
            $this->writer = wav_writer_open($wav, $rate, 2, ALC_SHORT_SOFT);
        }
    }

    /** Seconds of the scene so far. */
    public function time(): float
    {
        return $this->time;
    }

    /** Lets $seconds of the scene pass: rendered into the WAV, or waited on the device. */
    public function advance(float $seconds): void
    {
        $frames = (int) round(($this->time + $seconds) * $this->rate) - (int) round($this->time * $this->rate);
        $this->time += $seconds;
        if ($this->writer === null) {
            usleep((int) ($seconds * 1e6));
        } elseif ($frames > 0) {
            $start = hrtime(true);
            $pcm = sondrix_device_render($this->device, $frames);
            $this->rendering += (hrtime(true) - $start) / 1e9;
            wav_writer_append($this->writer, $pcm);
        }
    }

    /** Closes the device; for a render, completes the WAV and reports the speed. */
    public function close(): void
    {
        sondrix_context_destroy($this->context);
        sondrix_device_close($this->device);
        if ($this->writer !== null) {
            wav_writer_close($this->writer);
            printf("Rendered %.2f s of audio to %s in %.3f s: %s times faster than real time\n", $this->time,
                $this->wav, $this->rendering, number_format($this->time / max($this->rendering, 1e-9)));
        }
    }
}

/**
 * The output for an example: a render into $out when given; else the default device
 * where one can play; else a render into $default_wav (in the temporary folder under
 * a web server, so that a request writes nowhere else).
 */
function example_output(string $default_wav, ?string $out = null, int $rate = 44100, array $attributes = []): ExampleOutput
{
    if ($out === null && example_device_likely() && ($device = @sondrix_device_open()) !== false) {
        return new ExampleOutput(null, $rate, $attributes, $device);
    }
    $wav = $out ?? (PHP_SAPI === 'cli' ? '.' : sys_get_temp_dir()) . '/' . $default_wav;
    if ($out === null) {
        echo "No audio device here: rendering to $wav\n";
    }
    return new ExampleOutput($wav, $rate, $attributes);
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
 * arguments (`--name value` or `--name=value`, `--` ends them); an option it does not
 * know, one without its value, a non-number where a number belongs, or too few or too
 * many arguments end it with the usage line and status 2. Under a web server only the
 * numeric options of the query string, so that a request names no file.
 * @param list<string> $names the options it takes, each with a value
 * @param list<string> $numeric those of them that are numbers
 * @return array{0: array<string, string>, 1: list<string>}
 */
function example_options(string $usage, array $names, array $numeric = [], int $min = 0, int $max = 0): array
{
    if (PHP_SAPI !== 'cli') {
        if (!headers_sent()) {
            header('Content-Type: text/plain; charset=utf-8');
        }
        return [array_filter(array_intersect_key($_GET, array_flip($numeric)), 'is_numeric'), []];
    }
    $options = $rest = [];
    $args = array_slice($_SERVER['argv'], 1);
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

/**
 * A WAV file that the library can play, or the example's end with one line that says
 * why not: a WAV that wav_load() cannot read, or a rate that buffers do not take.
 * @return array{format: int, data: string, frequency: int, channels: int, bits: int, float: bool}
 */
function example_wav(string $path, bool $mono = false): array
{
    try {
        $wav = wav_load($path);
    } catch (WavException $e) {
        example_exit($e->getMessage(), 1);
    }
    example_check_wav($wav, $path, $mono);
    return $wav;
}

/** Ends the example with one line if buffers cannot take the WAV's samples. */
function example_check_wav(array $wav, string $path, bool $mono = false): void
{
    if ($wav['frequency'] < 8000 || $wav['frequency'] > 48000) {
        example_exit("$path: {$wav['frequency']} Hz; buffers take 8000 to 48000 Hz", 1);
    }
    if ($mono && $wav['channels'] !== 1) {
        example_exit("$path: stereo; only a mono sound can be placed around the listener", 1);
    }
}

/** Ends the example with a message: on standard error under the CLI, in the page otherwise. */
function example_exit(string $message, int $status = 1): never
{
    if (PHP_SAPI === 'cli') {
        fwrite(STDERR, $message . "\n");
    } else {
        echo $message, "\n";
    }
    exit($status);
}
