--TEST--
Random calls to every function, several seeds: values of every shape, handles of every kind live, ended and orphaned, error handlers that release handles and throw; every outcome is the documented one
--INI--
error_reporting=E_ALL
--FILE--
<?php
// SONDRIX_FUZZ_SEEDS sets the number of seeds (scripts/test --seeds N); the calls per seed
// stay the same, so a long run is only more of them.
require __DIR__ . '/../helpers.inc';
require __DIR__ . '/../capture/capture.inc';
capture_from_file(str_repeat("\x10\x20", 8000), 'null,alsa');   // outputs on the null driver, an input from a file

$seeds = max(1, (int) (getenv('SONDRIX_FUZZ_SEEDS') ?: 3));
$memcheck = getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN');
$calls = $memcheck ? 1000 : 12000;
const POOL = 6;            // live handles of one kind; more are released, so no call's cost grows with the run
const ENDED = 24;

enum Pure { case One; }
enum Backed: int { case Two = 2; }
final class FuzzThrow extends Exception {}

$kinds = ['Sondrix(Device)' => 'device', 'Sondrix(Context)' => 'context', 'Sondrix(Buffer)' => 'buffer',
          'Sondrix(Source)' => 'source', 'Sondrix(Effect)' => 'effect', 'Sondrix(Filter)' => 'filter',
          'Sondrix(EffectSlot)' => 'slot', 'Sondrix(Capture)' => 'capture', 'Sondrix(Decoder)' => 'decoder',
          'Sondrix(Encoder)' => 'encoder'];
$release = ['device' => 'sondrix_device_close', 'context' => 'sondrix_context_destroy', 'buffer' => 'sondrix_buffer_destroy',
            'source' => 'sondrix_source_destroy', 'effect' => 'sondrix_effect_destroy', 'filter' => 'sondrix_filter_destroy',
            'slot' => 'sondrix_slot_destroy', 'capture' => 'sondrix_capture_close', 'decoder' => 'sondrix_decoder_close',
            'encoder' => 'sondrix_encoder_close'];
// Files for the file functions: a small WAV to read, a scratch folder to write in. Streams
// they get are memory streams: standard input would be read to its end.
$files = scratch_dir('fuzz');
$sound = "$files/in.wav";
file_put_contents($sound, "RIFF" . pack('V', 36 + 400) . "WAVEfmt " . pack('VvvVVvv', 16, 1, 2, 8000, 32000, 4, 16)
    . 'data' . pack('V', 400) . str_repeat(" 0@", 100));
function any_file(): mixed
{
    global $files, $sound;
    return pick([$sound, $sound, "$files/none.wav", $files, '', fopen('php://memory', 'w+'), 5,
                 "$files/out" . mt_rand(0, 3) . '.' . pick(['wav', 'flac', 'ogg'])]);
}
$codes = array_values(array_unique(array_values(get_defined_constants(true)['Sondrix functions'])));
$functions = get_extension_funcs('Sondrix functions');
// Every message that the module may warn with is one that the reference documents.
preg_match_all('/"([A-Za-z][^"]*\.)"/', preg_replace('/\s+/', ' ', file_get_contents(__DIR__ . '/../../README.md')), $m);
$documented = array_flip(preg_replace('/\[\d+\]/', '[i]', $m[1]));       // "setting[2] not found."
// The engine's own conversion notices, which the module's setters follow with their usual result.
// From PHP 8.5 a NaN coerced to a scalar type, and a float cast to an int it cannot be, warn too.
$engine = '/could not be converted to|^Passing null to parameter|^Implicit conversion from|^Array to string conversion'
    . '|^unexpected NAN value was coerced to|is not representable as an int, cast occurred/';

function pick(array $a): mixed
{
    return $a[mt_rand(0, count($a) - 1)];
}

function any_handle(): mixed
{
    global $live, $ended;
    if ($ended && mt_rand(0, 3) === 0) {
        return pick($ended);
    }
    $pool = array_merge(...array_values($live));
    return $pool ? pick($pool) : STDIN;
}

function any_value(): mixed
{
    global $codes;
    static $ref = 1.5;
    switch (mt_rand(0, 13)) {
        case 0: case 1: return pick($codes);
        case 2: return pick([0, 1, -1, 2 ** 31, -(2 ** 31) - 1, PHP_INT_MAX, PHP_INT_MIN, mt_rand(PHP_INT_MIN, PHP_INT_MAX)]);
        case 3: return pick([NAN, INF, -INF, 0.0, -0.0, 0.1, 1e300, -1e300, 5e-324, 1.5, -2.7, 0.5]);
        case 4: return pick(['', '0', '1.5', 'abc', "\0", str_repeat("\x80", mt_rand(1, 64)), '12abc', ' 3', 'concerthall',
                             str_repeat("\x01\x02", mt_rand(0, 300))]);
        case 5: return pick([[], [1, 2, 3], [1, 2], [2 => 1, 0 => 2, 1 => 3], ['x' => 1, 'y' => 2, 'z' => 3],
                             [0, 0, -1, 0, 1, 0], [0 => 1.0, 2 => 3.0], [-1 => 1, 3 => 4], [[1], [2], [3]],
                             array_fill(0, 7, '2.5'), [NAN, INF, -INF], [-0.0, PHP_INT_MIN, PHP_INT_MAX],
                             [null, true, false], [new stdClass, 1, 2], [&$ref, &$ref, 3], ['0' => 1, '1' => 2, '2' => 3],
                             [Pure::One, Backed::Two, fn() => 1], [any_handle(), 0, null],
                             [4097 => 1, 4098 => 2], [ALC_FREQUENCY => 8000, ALC_HRTF_SOFT => true, 'x' => 1]]);
        case 6: return pick([new stdClass, (object) [1, 2, 3], new ArrayObject([1, 2, 3]), Pure::One, Backed::Two,
                             fn() => 1, new class { public function __toString(): string { return '2.5'; } }]);
        case 7: return pick([null, true, false]);
        case 8: return pick([STDIN, fopen('php://memory', 'r')]);
        default: return any_handle();
    }
}

// Keeps the pools as the call left them: ended handles move to $ended, new ones join $live.
function sweep(): void
{
    global $live, $ended;
    foreach ($live as $kind => $handles) {
        foreach ($handles as $k => $h) {
            if (get_resource_type($h) === 'Unknown') {
                $ended[] = $h;
                unset($live[$kind][$k]);
            }
        }
        $live[$kind] = array_values($live[$kind]);
    }
    $ended = array_slice($ended, -ENDED);
}

function release_one(): void
{
    global $live, $release;
    $kind = pick(array_keys($live));
    if ($live[$kind]) {
        $release[$kind](pick($live[$kind]));
    }
}

$called = $faults = [];
$outcomes = ['true' => 0, 'false' => 0, 'value' => 0, 'thrown' => 0, 'handler threw' => 0, 'handler released' => 0];
$fault = function (string $what) use (&$faults) {
    if (count($faults) < 20) {
        $faults[] = $what;
    }
};

for ($seed = 1; $seed <= $seeds; $seed++) {
    mt_srand(20261220 + $seed);
    $live = array_fill_keys(array_values($kinds), []);
    $ended = [];
    for ($i = 0; $i < $calls; $i++) {
        $f = pick($functions);
        $arity = (new ReflectionFunction($f))->getNumberOfParameters();
        $n = mt_rand(0, 7) === 0 ? mt_rand(0, 4) : $arity;       // mostly the right count
        $a = [];
        for ($k = 0; $k < $n; $k++) {
            $a[] = any_value();
        }
        // Steer towards well-formed calls, so that the library is really reached.
        $kind = explode('_', $f)[1];
        if ($n >= 1 && isset($live[$kind]) && $live[$kind] && mt_rand(0, 2) && !str_ends_with($f, '_create')
                && !str_starts_with($f, 'sondrix_device_open') && $f !== 'sondrix_capture_open') {
            $a[0] = pick($live[$kind]);
            if ($n >= 2 && mt_rand(0, 1)) {
                $a[1] = pick($codes);
            }
        }
        // Sizes at the edges, but a real render or read stays small: a read takes all that is
        // ready up to the count, and the file input has hours ready.
        if ($n >= 2 && $f === 'sondrix_device_render') {
            $a[1] = pick([0, 1, 64, 4096, -1, 2 ** 31, PHP_INT_MAX, PHP_INT_MIN, '12', 1.5]);
        }
        if ($n >= 2 && $f === 'sondrix_capture_read') {
            $a[1] = pick([0, 1, 64, 4096, -1, PHP_INT_MIN, '12', 1.5]);
        }
        if ($f === 'sondrix_device_open' && $n >= 1 && mt_rand(0, 2)) {
            $a[0] = pick(['No Output', 'no such device', '']);
        }
        if ($f === 'sondrix_device_open_loopback' && mt_rand(0, 1)) {
            $a = [pick([22050, 44100, 48000, 7999]), pick([ALC_MONO_SOFT, ALC_STEREO_SOFT, ALC_5POINT1_SOFT, 0]),
                  pick([ALC_SHORT_SOFT, ALC_FLOAT_SOFT, ALC_UNSIGNED_BYTE_SOFT, 0])];
        }
        if (in_array($f, ['sondrix_decoder_open', 'sondrix_encoder_open']) && $n >= 1) {
            $a[0] = any_file();
        }
        if ($f === 'sondrix_buffer_load' && $n >= 2) {
            $a[1] = any_file();
        }
        if ($f === 'sondrix_encoder_open' && $n >= 3 && mt_rand(0, 2)) {
            $a[1] = pick(['wav', 'flac', 'aiff', 'caf', 'ogg', 'opus', 'mp3', 'WAV', '']);
            $a[2] = pick([8000, 44100, 48000, 0, -1, 7999, PHP_INT_MAX]);
        }
        if ($f === 'sondrix_decoder_read' && $n >= 2) {
            $a[1] = pick([0, 1, 64, 4096, -1, PHP_INT_MAX, PHP_INT_MIN, '12', 1.5]);
        }
        if ($f === 'sondrix_device_render_to' && $n >= 3) {
            $a[2] = pick([0, 1, 64, 4096, -1, PHP_INT_MIN, '12', 1.5]);
        }
        if ($f === 'sondrix_capture_open') {
            $a = [pick([null, 'no such input']), pick([8000, 44100, 1]), pick([AL_FORMAT_MONO16, AL_FORMAT_STEREO8, 0]),
                  pick([1, 100, 8000, 0, -1, PHP_INT_MAX])];
        }
        if (in_array($f, ['sondrix_device_open', 'sondrix_device_open_loopback', 'sondrix_capture_open'])
                && count($live['device']) + count($live['capture']) >= 3) {
            continue;                                             // every open device is a thread of the library
        }

        // The handler for this call: it notes, releases a handle, or throws.
        $mode = pick(['note', 'note', 'note', 'release', 'throw']);
        $warnings = [];
        $threw = $released = false;
        set_error_handler(function ($no, $message) use (&$warnings, &$threw, &$released, $mode) {
            $warnings[] = $message;
            if ($mode === 'throw' && !$threw) {
                $threw = true;
                throw new FuzzThrow($message);
            }
            if ($mode === 'release' && !$released) {
                $released = true;
                release_one();
            }
            return true;
        });
        $called[$f] = true;
        try {
            $result = $f(...$a);
            $exception = null;
        } catch (FuzzThrow $e) {
            $exception = $e;
            $threw || $fault("$f: FuzzThrow without the handler throwing");
        } catch (TypeError | ValueError | ArgumentCountError $e) {
            $exception = $e;
        } catch (Throwable $e) {
            $exception = $e;
            $fault("$f: " . get_class($e) . ': ' . $e->getMessage());
        }
        restore_error_handler();

        $warnings = preg_replace(['/^\w+\(\): /', '/\[\d+\]/'], ['', '[i]'], $warnings);
        $ours = array_values(array_filter($warnings, fn($w) => !preg_match($engine, $w)));
        foreach ($ours as $w) {
            // A file function's fixed text may carry its cause after a colon.
            $fixed = preg_replace('/^([^:]+): .+\.$/', '$1.', $w);
            isset($documented[$w]) || isset($documented[$fixed]) || $fault("$f: undocumented warning '$w'");
        }
        if ($exception !== null) {
            $outcomes[$exception instanceof FuzzThrow ? 'handler threw' : 'thrown']++;
        } elseif ($ours) {
            $result === false || $fault("$f: warned '$ours[0]' but returned " . var_export($result, true));
            $outcomes['false']++;
        } elseif ($warnings && str_ends_with($f, '_set') && !$released) {
            // A value that the engine converted with a notice is still set.
            $result === true || $fault("$f: after '$warnings[0]' returned " . var_export($result, true));
            $outcomes['true']++;
        } else {
            $outcomes[$result === true ? 'true' : ($result === false ? 'false' : 'value')]++;
        }
        if ($released) {
            $outcomes['handler released']++;
        }

        if ($exception === null && is_resource($result) && isset($kinds[get_resource_type($result)])) {
            $kind = $kinds[get_resource_type($result)];
            $live[$kind][] = $result;
            if ($kind === 'context' && mt_rand(0, 1)) {
                sondrix_context_current($result);
            }
            if (count($live[$kind]) > POOL) {
                $release[$kind](array_shift($live[$kind]));
            }
        }
        sweep();
        // Drop some handles without releasing them, so the engine's own destruction runs.
        if (mt_rand(0, 40) === 0) {
            $kind = pick(array_keys($live));
            array_pop($live[$kind]);
        }
        unset($a, $result, $exception, $e);
    }
    // The rest of this seed's handles end in whatever state they are.
    unset($live, $ended);
}

$missed = array_diff($functions, array_keys($called));
echo 'every function called: ', $missed ? 'no, not ' . implode(', ', $missed) : 'yes', "\n";
echo 'outcomes seen: ', implode(', ', array_keys(array_filter($outcomes))), "\n";
echo $faults ? implode("\n", $faults) : 'no fault', "\n";
remove_tree($files);
?>
--EXPECT--
every function called: yes
outcomes seen: true, false, value, thrown, handler threw, handler released
no fault
