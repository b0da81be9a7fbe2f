<?php
/**
 * Per-call cost of Sondrix next to a bare built-in of the same shape, PHP's FFI and C, in
 * one process: the C floor (floor_ops.c) is called through FFI once per loop, so module,
 * FFI and C share one library instance, one context and one moment of the machine.
 * Run through bench/run. Options: --rounds N, --scale F (iteration counts; 0.01 for a
 * smoke run), --instructions (count with callgrind instead of timing).
 *
 * X = (module - C - loop) / (bare - loop): the module's cost above the library's, as a
 * multiple of what any PHP call of that shape costs. 1 is the engine's floor.
 */
$options = getopt('', ['rounds:', 'scale:', 'floor:', 'instructions', 'one:', 'n:', 'only:']);
$rounds = (int) ($options['rounds'] ?? 7);
$scale = (float) ($options['scale'] ?? 1.0);

// A loopback device: no mixer thread runs beside the loops, so counts are exact.
$device = sondrix_device_open_loopback();
$context = sondrix_context_create($device);
sondrix_context_current($context);
$s = sondrix_source_create();
$b = sondrix_buffer_create();
sondrix_buffer_data($b, AL_FORMAT_MONO16, str_repeat("\0", 1024), 44100);

$al = FFI::cdef(<<<'C'
typedef unsigned int ALuint; typedef int ALint; typedef int ALsizei; typedef int ALenum; typedef float ALfloat;
void alGenSources(ALsizei n, ALuint *sources);
void alDeleteSources(ALsizei n, const ALuint *sources);
void alGenBuffers(ALsizei n, ALuint *buffers);
void alDeleteBuffers(ALsizei n, const ALuint *buffers);
void alSourcef(ALuint source, ALenum param, ALfloat value);
void alSourcefv(ALuint source, ALenum param, const ALfloat *values);
void alGetSourcef(ALuint source, ALenum param, ALfloat *value);
void alGetSourcei(ALuint source, ALenum param, ALint *value);
void alGetSourcefv(ALuint source, ALenum param, ALfloat *values);
void alSourcePlay(ALuint source);
void alSourceStop(ALuint source);
void alBufferData(ALuint buffer, ALenum format, const void *data, ALsizei size, ALsizei freq);
void alSourceQueueBuffers(ALuint source, ALsizei n, const ALuint *buffers);
void alSourceUnqueueBuffers(ALuint source, ALsizei n, ALuint *buffers);
void alGenEffects(ALsizei n, ALuint *effects);
void alEffecti(ALuint effect, ALenum param, ALint value);
void alEffectf(ALuint effect, ALenum param, ALfloat value);
C, 'libopenal.so.1');
$c_floor = FFI::cdef(<<<'C'
typedef unsigned int ALuint;
double floor_set_gain(ALuint s, long n);
double floor_set_position(ALuint s, long n);
double floor_get_gain(ALuint s, long n);
double floor_get_position(ALuint s, long n);
double floor_play_stop(ALuint s, long n);
double floor_create_destroy(ALuint s, long n);
double floor_queue_unqueue(ALuint s, ALuint b, long n);
double floor_queue_unqueue_counted(ALuint s, ALuint b, long n);
double floor_set_effect(ALuint e, long n);
double floor_data(ALuint b, const void *data, int size, long n);
C, $options['floor'] ?? __DIR__ . '/out/floor_ops.so');
$cell = $al->new('ALuint');
$al->alGenSources(1, FFI::addr($cell));
$fs = $cell->cdata;
$al->alGenBuffers(1, FFI::addr($cell));
$fb = $cell->cdata;
$al->alBufferData($fb, AL_FORMAT_MONO16, str_repeat("\0", 1024), 1024, 44100);
$effect = sondrix_effect_create();
$al->alGenEffects(1, FFI::addr($cell));
$fe = $cell->cdata;
$al->alEffecti($fe, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
$r = bare_create();
$r2 = bare_create();
$position = [1.0, 2.0, 3.0];

// Stopped streaming sources: a buffer queued on one counts as processed at once.
$qs = sondrix_source_create();
sondrix_source_queue($qs, $b);
sondrix_source_play($qs);
sondrix_source_stop($qs);
sondrix_source_unqueue($qs);
$al->alGenSources(1, FFI::addr($cell));
$fqs = $cell->cdata;
$fq = $al->new('ALuint');
$fq->cdata = $fb;
$al->alSourceQueueBuffers($fqs, 1, FFI::addr($fq));
$al->alSourcePlay($fqs);
$al->alSourceStop($fqs);
$al->alSourceUnqueueBuffers($fqs, 1, FFI::addr($fq));

// Each operation: iterations, then loops for the module, FFI as a user writes it, the
// bare built-in of the same shape, and C (which times itself).
$queue_module = function ($n) use ($qs, $b) {
    for ($i = 0; $i < $n; $i++) { sondrix_source_queue($qs, $b); $done = sondrix_source_unqueue($qs); }
};
$queue_bare = function ($n) use ($r, $r2) { for ($i = 0; $i < $n; $i++) { bare_riz($r, 0, $r2); $done = bare_ri_array($r, 0); } };
$queue_ffi = fn(bool $counted) => function ($n) use ($al, $fqs, $fb, $counted) {
    for ($i = 0; $i < $n; $i++) {
        $c = $al->new('ALuint');
        $c->cdata = $fb;
        $al->alSourceQueueBuffers($fqs, 1, FFI::addr($c));
        if ($counted) {
            $k = $al->new('ALint');
            $al->alGetSourcei($fqs, AL_BUFFERS_QUEUED, FFI::addr($k));
            $al->alGetSourcei($fqs, AL_BUFFERS_PROCESSED, FFI::addr($k));
        }
        $al->alSourceUnqueueBuffers($fqs, 1, FFI::addr($c));
        $done = [$c->cdata];
    }
};
$ops = [
    'set gain (float)' => [300000,
        function ($n) use ($s) { for ($i = 0; $i < $n; $i++) { sondrix_source_set($s, AL_GAIN, 0.5); } },
        function ($n) use ($al, $fs) { for ($i = 0; $i < $n; $i++) { $al->alSourcef($fs, AL_GAIN, 0.5); } },
        function ($n) use ($r) { for ($i = 0; $i < $n; $i++) { bare_riz($r, AL_GAIN, 0.5); } },
        fn($n) => $c_floor->floor_set_gain($fs, $n)],
    'set position (array of 3)' => [300000,
        function ($n) use ($s, $position) { for ($i = 0; $i < $n; $i++) { sondrix_source_set($s, AL_POSITION, $position); } },
        function ($n) use ($al, $fs, $position) {
            for ($i = 0; $i < $n; $i++) {
                $p = $position;
                $v = $al->new('ALfloat[3]');
                $v[0] = $p[0]; $v[1] = $p[1]; $v[2] = $p[2];
                $al->alSourcefv($fs, AL_POSITION, $v);
            }
        },
        function ($n) use ($r, $position) { for ($i = 0; $i < $n; $i++) { bare_riz($r, AL_POSITION, $position); } },
        fn($n) => $c_floor->floor_set_position($fs, $n)],
    'get gain' => [300000,
        function ($n) use ($s) { for ($i = 0; $i < $n; $i++) { $g = sondrix_source_get($s, AL_GAIN); } },
        function ($n) use ($al, $fs) {
            for ($i = 0; $i < $n; $i++) {
                $f = $al->new('ALfloat');
                $al->alGetSourcef($fs, AL_GAIN, FFI::addr($f));
                $g = $f->cdata;
            }
        },
        function ($n) use ($r) { for ($i = 0; $i < $n; $i++) { $g = bare_ri_float($r, AL_GAIN); } },
        fn($n) => $c_floor->floor_get_gain($fs, $n)],
    'get position' => [300000,
        function ($n) use ($s) { for ($i = 0; $i < $n; $i++) { $p = sondrix_source_get($s, AL_POSITION); } },
        function ($n) use ($al, $fs) {
            for ($i = 0; $i < $n; $i++) {
                $v = $al->new('ALfloat[3]');
                $al->alGetSourcefv($fs, AL_POSITION, $v);
                $p = [$v[0], $v[1], $v[2]];
            }
        },
        function ($n) use ($r) { for ($i = 0; $i < $n; $i++) { $p = bare_ri_array($r, AL_POSITION); } },
        fn($n) => $c_floor->floor_get_position($fs, $n)],
    'play + stop' => [100000,
        function ($n) use ($s) { for ($i = 0; $i < $n; $i++) { sondrix_source_play($s); sondrix_source_stop($s); } },
        function ($n) use ($al, $fs) { for ($i = 0; $i < $n; $i++) { $al->alSourcePlay($fs); $al->alSourceStop($fs); } },
        function ($n) use ($r) { for ($i = 0; $i < $n; $i++) { bare_r($r); bare_r($r); } },
        fn($n) => $c_floor->floor_play_stop($fs, $n)],
    'queue + unqueue a buffer' => [100000, $queue_module, $queue_ffi(false), $queue_bare,
        fn($n) => $c_floor->floor_queue_unqueue($fqs, $fb, $n)],
    // The C floor here also asks the two counts that the module must: see bench/README.md.
    'queue + unqueue, C with its counts' => [100000, $queue_module, $queue_ffi(true), $queue_bare,
        fn($n) => $c_floor->floor_queue_unqueue_counted($fqs, $fb, $n)],
    'set effect parameter (float)' => [300000,
        function ($n) use ($effect) { for ($i = 0; $i < $n; $i++) { sondrix_effect_set($effect, AL_REVERB_GAIN, 0.5); } },
        function ($n) use ($al, $fe) { for ($i = 0; $i < $n; $i++) { $al->alEffectf($fe, AL_REVERB_GAIN, 0.5); } },
        function ($n) use ($r) { for ($i = 0; $i < $n; $i++) { bare_riz($r, AL_REVERB_GAIN, 0.5); } },
        fn($n) => $c_floor->floor_set_effect($fe, $n)],
    'create + destroy buffer and source' => [50000,
        function ($n) {
            for ($i = 0; $i < $n; $i++) {
                $x = sondrix_buffer_create(); sondrix_buffer_destroy($x);
                $y = sondrix_source_create(); sondrix_source_destroy($y);
            }
        },
        function ($n) use ($al) {
            for ($i = 0; $i < $n; $i++) {
                $c = $al->new('ALuint');
                $al->alGenBuffers(1, FFI::addr($c)); $al->alDeleteBuffers(1, FFI::addr($c));
                $al->alGenSources(1, FFI::addr($c)); $al->alDeleteSources(1, FFI::addr($c));
            }
        },
        function ($n) { for ($i = 0; $i < $n; $i++) { $x = bare_create(); bare_close($x); $y = bare_create(); bare_close($y); } },
        fn($n) => $c_floor->floor_create_destroy(0, $n)],
];
$data_ops = [];
foreach ([64 << 10 => 5000, 1 << 20 => 300, 16 << 20 => 30] as $bytes => $count) {
    $data = str_repeat("\x10", $bytes);
    $label = $bytes >= 1 << 20 ? ($bytes >> 20) . ' MiB' : ($bytes >> 10) . ' KiB';
    $data_ops["buffer data $label"] = [$count, $bytes,
        function ($n) use ($b, $data) { for ($i = 0; $i < $n; $i++) { sondrix_buffer_data($b, AL_FORMAT_MONO16, $data, 44100); } },
        function ($n) use ($al, $fb, $data) { for ($i = 0; $i < $n; $i++) { $al->alBufferData($fb, AL_FORMAT_MONO16, $data, strlen($data), 44100); } },
        fn($n) => $c_floor->floor_data($fb, $data, strlen($data), $n)];
}
$loop = function ($n) { for ($i = 0; $i < $n; $i++) { } };

// --one OP:WHAT runs one loop, for callgrind to count (--instructions).
if (isset($options['one'])) {
    [$label, $what] = explode(':', $options['one']);
    $n = (int) $options['n'];
    $which = ['module' => 1, 'ffi' => 2, 'bare' => 3, 'c' => 4];
    $what === 'loop' ? $loop($n) : $ops[$label][$which[$what]]($n);
    exit(0);
}

if (isset($options['instructions'])) {
    // Instructions per iteration: the difference of two loop lengths cancels start-up.
    $count = function (string $label, string $what, int $n): int {
        $out = tempnam(sys_get_temp_dir(), 'sondrix-callgrind');
        $cmd = ['valgrind', '--tool=callgrind', "--callgrind-out-file=$out", PHP_BINARY,
                ...explode(' ', (string) getenv('SONDRIX_PHP_ARGS')),
                __FILE__, '--one', "$label:$what", '--n', (string) $n, '--floor', $GLOBALS['options']['floor'] ?? ''];
        exec(implode(' ', array_map('escapeshellarg', $cmd)) . ' >/dev/null 2>&1');
        preg_match('/^summary: (\d+)/m', (string) file_get_contents($out), $m);
        unlink($out);
        return (int) ($m[1] ?? 0);
    };
    $n = max(100, (int) (2000 * $scale));
    $per = fn(string $label, string $what) => ($count($label, $what, 2 * $n) - $count($label, $what, $n)) / $n;
    $loop_i = $per(array_key_first($ops), 'loop');
    printf("empty loop %.1f instructions an iteration\n\n", $loop_i);
    printf("%-36s %9s %9s %9s %9s %7s %9s\n", 'operation', 'module', 'bare', 'C', 'FFI', 'X', 'FFI/mod');
    foreach ($ops as $label => $op) {
        if (isset($options['only']) && !str_contains($label, $options['only'])) {
            continue;   // --only TEXT: the operations whose name has TEXT
        }
        [$m, $bare, $c, $f] = [$per($label, 'module'), $per($label, 'bare'), $per($label, 'c'), $per($label, 'ffi')];
        printf("%-36s %9.1f %9.1f %9.1f %9.1f %7.2f %9.2f\n", $label, $m, $bare, $c, $f,
            ($m - $c - $loop_i) / max(1e-9, $bare - $loop_i), ($f - $c) / max(1e-9, $m - $c));
    }
    printf("\ninstructions an iteration (callgrind, all threads); C counted inside its own loop; X = (module - C - loop) / (bare - loop);\nFFI/mod = (FFI - C) / (module - C), the binding's own cost; %d and %d iterations\n", $n, 2 * $n);
    exit(0);
}

$time = function (callable $f, int $n): float {
    $t = hrtime(true);
    $f($n);
    return (hrtime(true) - $t) / $n;
};
$median = function (array $v): float { sort($v); return $v[intdiv(count($v), 2)]; };

printf("%-36s %9s %9s %9s %9s %7s %9s\n", 'operation', 'module', 'bare', 'C', 'FFI', 'X', 'FFI/mod');
$loop_runs = [];
foreach ($ops as $label => [$count, $module, $ffi, $bare, $c]) {
    $n = max(1, (int) ($count * $scale));
    $module($n);   // warm up
    $ffi($n);
    $bare($n);
    $m = $f = $bb = $cc = $l = [];
    for ($i = 0; $i < $rounds; $i++) {   // rounds alternate: module, FFI, bare, C, empty loop
        $m[] = $time($module, $n);
        $f[] = $time($ffi, $n);
        $bb[] = $time($bare, $n);
        $cc[] = $c($n);
        $l[] = $time($loop, $n);
    }
    [$m, $f, $bb, $cc, $l] = array_map($median, [$m, $f, $bb, $cc, $l]);
    $loop_runs[] = $l;
    printf("%-36s %6.1f ns %6.1f ns %6.1f ns %6.1f ns %7.2f %9.2f\n", $label, $m, $bb, $cc, $f,
        ($m - $cc - $l) / max(1e-9, $bb - $l), ($f - $cc) / max(1e-9, $m - $cc));
}
foreach ($data_ops as $label => [$count, $bytes, $module, $ffi, $c]) {
    $n = max(1, (int) ($count * $scale));
    $module($n);
    $m = $f = $cc = [];
    for ($i = 0; $i < $rounds; $i++) {
        $m[] = $time($module, $n);
        $f[] = $time($ffi, $n);
        $cc[] = $c($n);
    }
    [$m, $f, $cc] = array_map($median, [$m, $f, $cc]);
    $rate = fn($ns) => sprintf('%.1f GB/s', $bytes / $ns);
    printf("%-36s %9s %9s %9s %9s %7s %9s\n", $label, $rate($m), '', $rate($cc), $rate($f), sprintf('%.2f', $m / $cc), '');
}
printf("\nempty loop %.1f ns an iteration; %d rounds, median; X = (module - C - loop) / (bare - loop); FFI/mod =\n(FFI - C) / (module - C); for data, module/C under X; scale %.3g; %s; PHP %s\n",
    $median($loop_runs), $rounds, $scale, php_uname('m'), PHP_VERSION);
