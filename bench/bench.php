<?php
/**
 * Per-call cost of Sondrix next to PHP's FFI and to C, on the null output, in one run.
 * Run through bench/run, which builds what it needs. Options: --rounds N, --scale F
 * (multiplies the iteration counts; 0.01 for a smoke run).
 */
$options = getopt('', ['rounds:', 'scale:', 'floor:']);
$rounds = (int) ($options['rounds'] ?? 7);
$scale = (float) ($options['scale'] ?? 1.0);
$floor = $options['floor'] ?? __DIR__ . '/out/floor';

$device = sondrix_device_open();
$context = sondrix_context_create($device);
sondrix_context_current($context);
$s = sondrix_source_create();
$b = sondrix_buffer_create();

$al = FFI::cdef(<<<'C'
typedef unsigned int ALuint; typedef int ALint; typedef int ALsizei; typedef int ALenum; typedef float ALfloat;
void alGenSources(ALsizei n, ALuint *sources);
void alDeleteSources(ALsizei n, const ALuint *sources);
void alGenBuffers(ALsizei n, ALuint *buffers);
void alDeleteBuffers(ALsizei n, const ALuint *buffers);
void alSourcef(ALuint source, ALenum param, ALfloat value);
void alSourcefv(ALuint source, ALenum param, const ALfloat *values);
void alGetSourcef(ALuint source, ALenum param, ALfloat *value);
void alGetSourcefv(ALuint source, ALenum param, ALfloat *values);
void alSourcePlay(ALuint source);
void alSourceStop(ALuint source);
void alBufferData(ALuint buffer, ALenum format, const void *data, ALsizei size, ALsizei freq);
void alSourceQueueBuffers(ALuint source, ALsizei n, const ALuint *buffers);
void alSourceUnqueueBuffers(ALuint source, ALsizei n, ALuint *buffers);
C, 'libopenal.so.1');
$cell = $al->new('ALuint');
$al->alGenSources(1, FFI::addr($cell));
$fs = $cell->cdata;
$al->alGenBuffers(1, FFI::addr($cell));
$fb = $cell->cdata;

$position = [1.0, 2.0, 3.0];

// A stopped streaming source, for each side: a buffer queued on it counts as processed at once.
$stopped_stream = function (callable $queue, callable $unqueue, callable $play, callable $stop) {
    $queue(); $play(); $stop(); $unqueue();
};
$qs = sondrix_source_create();
$qb = sondrix_buffer_create();
sondrix_buffer_data($qb, AL_FORMAT_MONO16, str_repeat("\0", 1024), 44100);
$stopped_stream(fn() => sondrix_source_queue($qs, $qb), fn() => sondrix_source_unqueue($qs),
    fn() => sondrix_source_play($qs), fn() => sondrix_source_stop($qs));
$al->alGenSources(1, FFI::addr($cell));
$fqs = $cell->cdata;
$al->alGenBuffers(1, FFI::addr($cell));
$fqb = $cell->cdata;
$al->alBufferData($fqb, AL_FORMAT_MONO16, str_repeat("\0", 1024), 1024, 44100);
$fq = $al->new('ALuint');
$fq->cdata = $fqb;
$stopped_stream(fn() => $al->alSourceQueueBuffers($fqs, 1, FFI::addr($fq)), fn() => $al->alSourceUnqueueBuffers($fqs, 1, FFI::addr($fq)),
    fn() => $al->alSourcePlay($fqs), fn() => $al->alSourceStop($fqs));

// Each operation: [iterations, module, FFI written as a user would, C floor op].
$ops = [
    'set gain (float)' => [300000,
        function ($n) use ($s) { for ($i = 0; $i < $n; $i++) { sondrix_source_set($s, AL_GAIN, 0.5); } },
        function ($n) use ($al, $fs) { for ($i = 0; $i < $n; $i++) { $al->alSourcef($fs, AL_GAIN, 0.5); } },
        'set-gain'],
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
        'set-position'],
    'get gain' => [300000,
        function ($n) use ($s) { for ($i = 0; $i < $n; $i++) { $g = sondrix_source_get($s, AL_GAIN); } },
        function ($n) use ($al, $fs) {
            for ($i = 0; $i < $n; $i++) {
                $f = $al->new('ALfloat');
                $al->alGetSourcef($fs, AL_GAIN, FFI::addr($f));
                $g = $f->cdata;
            }
        },
        'get-gain'],
    'get position' => [300000,
        function ($n) use ($s) { for ($i = 0; $i < $n; $i++) { $p = sondrix_source_get($s, AL_POSITION); } },
        function ($n) use ($al, $fs) {
            for ($i = 0; $i < $n; $i++) {
                $v = $al->new('ALfloat[3]');
                $al->alGetSourcefv($fs, AL_POSITION, $v);
                $p = [$v[0], $v[1], $v[2]];
            }
        },
        'get-position'],
    'play + stop' => [100000,
        function ($n) use ($s) { for ($i = 0; $i < $n; $i++) { sondrix_source_play($s); sondrix_source_stop($s); } },
        function ($n) use ($al, $fs) { for ($i = 0; $i < $n; $i++) { $al->alSourcePlay($fs); $al->alSourceStop($fs); } },
        'play-stop'],
    'queue + unqueue a buffer' => [100000,
        function ($n) use ($qs, $qb) { for ($i = 0; $i < $n; $i++) { sondrix_source_queue($qs, $qb); $done = sondrix_source_unqueue($qs); } },
        function ($n) use ($al, $fqs, $fqb) {
            for ($i = 0; $i < $n; $i++) {
                $c = $al->new('ALuint');
                $c->cdata = $fqb;
                $al->alSourceQueueBuffers($fqs, 1, FFI::addr($c));
                $al->alSourceUnqueueBuffers($fqs, 1, FFI::addr($c));
                $done = [$c->cdata];
            }
        },
        'queue-unqueue'],
    'create + destroy buffer and source' => [50000,
        function ($n) {
            for ($i = 0; $i < $n; $i++) {
                $b = sondrix_buffer_create(); sondrix_buffer_destroy($b);
                $s = sondrix_source_create(); sondrix_source_destroy($s);
            }
        },
        function ($n) use ($al) {
            for ($i = 0; $i < $n; $i++) {
                $c = $al->new('ALuint');
                $al->alGenBuffers(1, FFI::addr($c)); $al->alDeleteBuffers(1, FFI::addr($c));
                $al->alGenSources(1, FFI::addr($c)); $al->alDeleteSources(1, FFI::addr($c));
            }
        },
        'create-destroy'],
];
foreach ([64 << 10 => 5000, 1 << 20 => 300, 16 << 20 => 30] as $bytes => $count) {
    $data = str_repeat("\x10", $bytes);
    $label = $bytes >= 1 << 20 ? ($bytes >> 20) . ' MiB' : ($bytes >> 10) . ' KiB';
    $ops["buffer data $label"] = [$count,
        function ($n) use ($b, $data) { for ($i = 0; $i < $n; $i++) { sondrix_buffer_data($b, AL_FORMAT_MONO16, $data, 44100); } },
        function ($n) use ($al, $fb, $data) { for ($i = 0; $i < $n; $i++) { $al->alBufferData($fb, AL_FORMAT_MONO16, $data, strlen($data), 44100); } },
        "data-$bytes", $bytes];
}

$time = function (callable $f, int $n): float {
    $t = hrtime(true);
    $f($n);
    return (hrtime(true) - $t) / $n;
};
$median = function (array $v): float { sort($v); return $v[intdiv(count($v), 2)]; };

// The engine's own cost: an empty loop and a loop calling a built-in function.
$x = -1.5;
$engine = ['empty loop' => function ($n) { for ($i = 0; $i < $n; $i++) { } },
           'built-in call abs()' => function ($n) use ($x) { for ($i = 0; $i < $n; $i++) { $y = abs($x); } }];
foreach ($engine as $label => $f) {
    $n = max(1, (int) (1000000 * $scale));
    $f($n);
    $runs = [];
    for ($r = 0; $r < $rounds; $r++) {
        $runs[] = $time($f, $n);
    }
    printf("%-36s %8.1f ns\n", $label, $median($runs));
}
echo "\n";
printf("%-36s %10s %10s %10s %9s %9s\n", 'operation', 'module', 'FFI', 'C', 'module/C', 'FFI/mod');
$results = [];
foreach ($ops as $label => [$count, $module, $ffi, $cop]) {
    $n = max(1, (int) ($count * $scale));
    $bytes = $ops[$label][4] ?? null;
    $module($n);   // warm up
    $ffi($n);
    $m = $f = $c = [];
    for ($r = 0; $r < $rounds; $r++) {   // rounds alternate: module, FFI, C
        $m[] = $time($module, $n);
        $f[] = $time($ffi, $n);
        $c[] = (float) shell_exec(escapeshellarg($floor) . ' ' . escapeshellarg($cop) . ' ' . $n);
    }
    [$m, $f, $c] = [$median($m), $median($f), $median($c)];
    if ($bytes !== null) {
        $rate = fn($ns) => sprintf('%.2f GB/s', $bytes / $ns);
        printf("%-36s %10s %10s %10s %9.2f %9.2f\n", $label, $rate($m), $rate($f), $rate($c), $m / $c, $f / $m);
    } else {
        printf("%-36s %7.1f ns %7.1f ns %7.1f ns %9.2f %9.2f\n", $label, $m, $f, $c, $m / $c, $f / $m);
    }
}
printf("\n%d rounds, median; scale %.3g; %s; PHP %s\n", $rounds, $scale, php_uname('m'), PHP_VERSION);
