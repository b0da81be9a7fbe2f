--TEST--
php-fpm behind nginx under load: eight clients, thousands of requests ending every way, a rendered WAV among them; no worker crashes, RSS and descriptors stay steady, nothing from the library in the logs
--SKIPIF--
<?php
if (!is_executable('/usr/sbin/nginx')) die('skip nginx is missing');
if (!is_executable('/usr/sbin/php-fpm' . PHP_MAJOR_VERSION . '.' . PHP_MINOR_VERSION)) die('skip php-fpm is missing');
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip a web server under memcheck');
?>
--FILE--
<?php
// SONDRIX_LOAD_REPORT=FILE writes the run's figures there.
require __DIR__ . '/../servers.inc';
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$requests = 3000;
$clients = 8;
$workers = 4;
$deadline = microtime(true) + 480;   // a 2-core machine under the sanitizers is slow
$dir = scratch_dir('fpm');

// The script a request runs: it ends the way the query says.
file_put_contents("$dir/end.php", <<<'PHP'
<?php
function scene(): array
{
    $d = sondrix_device_open();
    $c = sondrix_context_create($d);
    sondrix_context_current($c);
    $b = sondrix_buffer_create();
    sondrix_buffer_data($b, AL_FORMAT_MONO16, str_repeat("\x00\x10", 4410), 44100);
    $s = sondrix_source_create();
    sondrix_source_set($s, AL_BUFFER, $b);
    sondrix_source_play($s);
    return [$d, $c, $b, $s];
}
final class Holder
{
    public function __construct(public array $handles) {}
    public function __destruct() { sondrix_source_destroy($this->handles[3]); sondrix_device_close($this->handles[0]); }
}
header('Content-Type: text/plain');
switch ($_GET['end'] ?? '') {
    case 'closed':
        [$d, $c, $b, $s] = scene();
        sondrix_source_destroy($s); sondrix_buffer_destroy($b); sondrix_context_destroy($c); sondrix_device_close($d);
        break;
    case 'open':
        $keep = scene();
        break;
    case 'exit':
        $keep = scene();
        exit(0);
    case 'die':
        $keep = scene();
        die('died');
    case 'exception':
        $keep = scene();
        throw new RuntimeException('uncaught');
    case 'memory':
        $keep = scene();
        $x = str_repeat('x', 64 << 20);
        break;
    case 'context first':
        [$d, $c, $b, $s] = scene();
        sondrix_context_destroy($c);
        break;
    case 'device first':
        [$d, $c, $b, $s] = scene();
        sondrix_device_close($d);
        break;
    case 'two devices':
        $one = scene();
        $two = scene();
        sondrix_context_current($one[1]);
        break;
    case 'throwing handler':
        $holder = new Holder(scene());
        set_error_handler(function () { throw new LogicException('from the handler'); });
        sondrix_source_get($holder->handles[3], -1);          // warns, and the handler throws
        break;
    case 'exit in shutdown':
        $keep = scene();
        register_shutdown_function(function () { exit(3); });
        break;
    case 'generator and fiber':
        $gen = (function () { $h = scene(); yield 1; sondrix_device_close($h[0]); yield 2; })();
        $gen->current();
        $fiber = new Fiber(function () { $h = scene(); Fiber::suspend(1); sondrix_context_destroy($h[1]); });
        $fiber->start();
        break;
    case 'slots':
        // Slots that come and go, then the device changes: a reset, a second context.
        [$d, $c, $b, $s] = scene();
        $slots = [sondrix_slot_create(), sondrix_slot_create(), sondrix_slot_create()];
        sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [$slots[1], 0, null]);
        sondrix_slot_destroy($slots[0]);
        unset($slots[1]);
        sondrix_source_set($s, AL_AUXILIARY_SEND_FILTER, [null, 0, null]);
        sondrix_device_reset($d, [ALC_HRTF_SOFT => mt_rand(0, 1) === 1, ALC_MAX_AUXILIARY_SENDS => mt_rand(1, 4)]);
        $again = sondrix_slot_create();
        $second = sondrix_context_create($d, [ALC_MAX_AUXILIARY_SENDS => 1]);
        break;
    case 'render':
        $d = sondrix_device_open_loopback(44100, ALC_STEREO_SOFT, ALC_SHORT_SOFT);
        $c = sondrix_context_create($d);
        sondrix_context_current($c);
        [, , $b, $s] = [null, null, sondrix_buffer_create(), sondrix_source_create()];
        sondrix_buffer_data($b, AL_FORMAT_MONO16, pack('v*', ...array_map(fn($i) => (int) (8000 * sin($i / 7)), range(0, 44099))), 44100);
        sondrix_source_set($s, AL_BUFFER, $b);
        sondrix_source_set($s, AL_POSITION, [1.0, 0.0, 0.0]);
        sondrix_source_play($s);
        $pcm = sondrix_device_render($d, 44100);
        header('Content-Type: audio/wav');
        echo 'RIFF', pack('V', 36 + strlen($pcm)), 'WAVEfmt ', pack('VvvVVvv', 16, 1, 2, 44100, 44100 * 4, 4, 16),
             'data', pack('V', strlen($pcm)), $pcm;
        exit;
}
echo 'ended';
PHP);

$log = "$dir/php.log";
// glibc's malloc raises its threshold for mmap after the first large free, and then keeps
// a device's freed mixing memory in a heap that it trims when it likes: some 8 MiB of RSS
// that comes and goes between two idle moments. A fixed threshold and one arena give
// every large block back at once, so that what stays is what the module kept.
$servers = start_fpm_nginx($dir, $module, $dir, ['ALSOFT_DRIVERS' => 'null', 'MALLOC_MMAP_THRESHOLD_' => '131072',
                                                 'MALLOC_ARENA_MAX' => '1']
                           // A small quarantine of freed memory, so that it is full by the first figures.
                           + (getenv('SKIP_ASAN') ? ['ASAN_OPTIONS' => getenv('ASAN_OPTIONS') . ':quarantine_size_mb=4'] : []),
                           $workers, '32M');
$web_port = $servers['port'];

// php-fpm's workers: the processes below its master, in order.
function worker_pids(int $master): array
{
    $pids = descendants($master);
    sort($pids);
    return $pids;
}
function worker_figures(array $pids): array
{
    $figures = [];
    foreach ($pids as $pid) {
        preg_match('/VmRSS:\s+(\d+)/', (string) @file_get_contents("/proc/$pid/status"), $m);
        $figures[$pid] = ['rss' => (int) ($m[1] ?? 0), 'fds' => count(glob("/proc/$pid/fd/*"))];
    }
    return $figures;
}

// The workers' figures once they are idle: a worker still ending its last request (the
// client has its answer before the worker has closed everything) shows more descriptors,
// so the figures are read until they hold still, on a loaded machine too.
function idle_figures(int $master): array
{
    $last = null;
    for ($i = 0; $i < 50; $i++) {
        usleep(100000);
        $now = worker_figures(worker_pids($master));
        if ($now === $last) {
            break;
        }
        $last = $now;
    }
    return $now;
}

$endings = ['closed', 'open', 'exit', 'die', 'exception', 'memory', 'context first', 'device first', 'two devices',
            'throwing handler', 'exit in shutdown', 'generator and fiber', 'slots', 'render'];
mt_srand(17);
$statuses = $seen = [];
$renders_ok = $renders = 0;
$start = null;
$master = $servers['fpm'];
// Eight clients, each with one request in flight; the first round warms the workers up.
$sent = $done = 0;
$open = [];
while ($done < $requests && microtime(true) < $deadline) {
    // The figures at the start are taken when the workers are idle, as those at the end are.
    $warm = $start === null && $sent >= 400;
    if ($warm && !$open) {
        $start = idle_figures($master);
        $warm = false;
    }
    while (!$warm && count($open) < $clients && $sent < $requests) {
        $ending = $endings[mt_rand(0, count($endings) - 1)];
        $s = stream_socket_client("tcp://127.0.0.1:$web_port", $errno, $error, 5);
        if (!$s) {
            $statuses['no connection'] = ($statuses['no connection'] ?? 0) + 1;
            $sent++;
            $done++;
            continue;
        }
        fwrite($s, 'GET /end.php?end=' . rawurlencode($ending) . " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
        stream_set_blocking($s, false);
        $open[(int) $s] = [$s, $ending, ''];
        $sent++;
    }
    $read = array_column($open, 0);
    $w = $e = null;
    if (!$read || !stream_select($read, $w, $e, 5)) {
        continue;
    }
    foreach ($read as $s) {
        $chunk = fread($s, 1 << 16);
        $open[(int) $s][2] .= $chunk;
        if ($chunk === '' && feof($s)) {
            [, $ending, $response] = $open[(int) $s];
            unset($open[(int) $s]);
            fclose($s);
            $done++;
            preg_match('#^HTTP/1\.\d (\d+)#', $response, $m);
            $status = $m[1] ?? 'none';
            $statuses[$status] = ($statuses[$status] ?? 0) + 1;
            $seen[$ending] = true;
            if ($ending === 'render') {
                $renders++;
                [, $body] = explode("\r\n\r\n", $response, 2) + [1 => ''];
                $renders_ok += $status === '200' && strlen($body) === 44 + 44100 * 4 && substr($body, 0, 4) === 'RIFF'
                    && array_sum(array_map('abs', unpack('s*', substr($body, 44 + 4000, 400)))) > 0;
            }
        }
    }
}
$end = idle_figures($master);
stop_servers($servers);

ksort($statuses);
echo "requests: $done of $requests answered, ", count($start ?? []), " workers, statuses ",
     implode(' ', array_keys($statuses)), "\n";
echo 'endings: ', count($seen) === count($endings) ? 'every one seen' : 'missing ' . implode(', ', array_diff($endings, array_keys($seen))), "\n";
echo 'renders: ', $renders > 0 && $renders_ok === $renders ? 'each a second of sound' : "$renders_ok of $renders right", "\n";
$same = $start !== null && array_keys($start) === array_keys($end);
echo 'workers: ', $same ? 'the same ones from start to end' : 'replaced: ' . json_encode([$start, $end]), "\n";
// ASan's allocator keeps more aside than the engine's, and its figures move more.
$allowed = getenv('SKIP_ASAN') ? 8192 : 1024;
$grew = $more_fds = [];
foreach ($same ? $start : [] as $pid => $f) {
    $grew[] = $end[$pid]['rss'] - $f['rss'];
    $more_fds[] = $end[$pid]['fds'] - $f['fds'];
}
echo 'rss: ', $grew && max($grew) <= $allowed ? 'steady' : 'grew by ' . implode(' ', $grew) . ' KiB', "\n";
echo 'descriptors: ', $more_fds && max($more_fds) === 0 && min($more_fds) === 0 ? 'steady' : 'changed by ' . implode(' ', $more_fds), "\n";
if (getenv('SONDRIX_FIGURES')) {
    fprintf(STDERR, "workers' RSS %s KiB at the 400th request, grown by %s KiB at the end; descriptors %s\n",
        implode(' ', array_column($start ?? [], 'rss')), implode(' ', $grew), implode(' ', array_column($end ?? [], 'fds')));
}

// The logs, line by line, by kind: the endings' own fatal errors are expected, nothing else.
$kinds = [];
$lines = array_merge(file($log, FILE_IGNORE_NEW_LINES) ?: [], file("$dir/fpm.log", FILE_IGNORE_NEW_LINES) ?: [],
                     file("$dir/nginx.log", FILE_IGNORE_NEW_LINES) ?: [], file("$dir/stderr.log", FILE_IGNORE_NEW_LINES) ?: []);
$expected = ['/PHP Fatal error:  Uncaught RuntimeException: uncaught/' => 'uncaught exception',
             '/PHP Fatal error:  Allowed memory size of \d+ bytes exhausted/' => 'memory_limit',
             '/PHP Fatal error:  Uncaught LogicException: from the handler/' => 'throwing handler',
             '/^(Stack trace:|#\d+ |  thrown in )/' => 'stack trace',
             '/NOTICE: (fpm is running|ready to handle connections|systemd monitor|Terminating|exiting)/' => 'fpm notice'];
foreach ($lines as $line) {
    $kind = 'unexpected';
    foreach ($expected as $pattern => $name) {
        if (preg_match($pattern, $line)) {
            $kind = $name;
            break;
        }
    }
    if ($kind === 'unexpected' && count(array_keys($kinds, 'unexpected')) < 5) {
        echo "log: $line\n";
    }
    $kinds[] = $kind;
}
$by_kind = array_count_values($kinds);
echo 'library lines: ', count(preg_grep('/AL lib|openal|sondrix\.so/i', $lines)), "\n";
echo 'unexpected log lines: ', $by_kind['unexpected'] ?? 0, "\n";

if ($report = getenv('SONDRIX_LOAD_REPORT')) {
    file_put_contents($report, json_encode(['requests' => $done, 'statuses' => $statuses, 'start' => $start, 'end' => $end,
                                            'log lines' => $by_kind], JSON_PRETTY_PRINT) . "\n");
}
remove_tree($dir);
?>
--EXPECT--
requests: 3000 of 3000 answered, 4 workers, statuses 200 500
endings: every one seen
renders: each a second of sound
workers: the same ones from start to end
rss: steady
descriptors: steady
library lines: 0
unexpected log lines: 0
