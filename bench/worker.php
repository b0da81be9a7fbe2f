<?php
/**
 * The batch worker (examples/worker.php) against a RabbitMQ server of the run's own:
 * a job's cost next to a C program doing the same job (worker_floor.c), throughput against
 * the number of workers, and one worker's memory and descriptors over many jobs.
 *   php -d extension=amqp -d extension=sondrix.so bench/worker.php --floor FLOOR [--scale F]
 */
require __DIR__ . '/../tests/servers.inc';
$options = getopt('', ['floor:', 'scale:']);
$scale = (float) ($options['scale'] ?? 1);
$floor = $options['floor'];
$root = realpath(__DIR__ . '/..');
$dir = scratch_dir('bench-worker');
$rabbit = start_rabbitmq("$dir/rabbitmq");
register_shutdown_function(function () use ($rabbit, $dir) {
    is_array($rabbit) && stop_servers($rabbit);
    remove_tree($dir);
});
if (is_string($rabbit)) {
    exit("bench: $rabbit\n");
}
$module = "$root/modules/sondrix.so";
$php = [PHP_BINARY, '-n', '-d', 'extension=amqp', '-d', "extension=$module"];
@mkdir("$dir/home/run", 0700, true);
$env = child_env(['HOME' => "$dir/home", 'XDG_RUNTIME_DIR' => "$dir/home/run", 'PATH' => getenv('PATH'), 'ALSOFT_DRIVERS' => 'null']);

function sound(string $path, float $seconds): string
{
    exec(sprintf('sox -n -r 48000 -c 1 -b 16 %s synth %F sine 440 vol 0.5 2>&1', escapeshellarg($path), $seconds));
    return $path;
}

function enqueue(array $jobs): void
{
    global $php, $root, $rabbit, $env, $dir;
    $p = proc_open([...$php, "$root/examples/enqueue.php", '--amqp', $rabbit['url'], '--queue', 'bench'],
                   [0 => ['pipe', 'r'], 1 => ['file', '/dev/null', 'w'], 2 => ['file', "$dir/enqueue.log", 'a']], $pipes, $dir, $env);
    fwrite($pipes[0], implode("\n", array_map('json_encode', $jobs)) . "\n");
    fclose($pipes[0]);
    proc_close($p) === 0 || exit("bench: enqueue failed\n");
}

function workers(int $n, float $idle = 1.0): array
{
    global $php, $root, $rabbit, $env, $dir;
    $list = [];
    for ($i = 0; $i < $n; $i++) {
        $list[] = proc_open([...$php, "$root/examples/worker.php", '--amqp', $rabbit['url'], '--queue', 'bench', '--idle-exit', (string) $idle],
                            [1 => ['file', "$dir/worker.log", 'a'], 2 => ['file', "$dir/worker.log", 'a']], $pipes, $dir, $env);
    }
    return $list;
}

/** When each output was finished, from its mtime, in order. */
function finished(array $files): array
{
    clearstatcache();
    // stat(1) gives the nanoseconds that PHP's filemtime() drops.
    $times = array_map(fn($f) => is_file($f) ? (float) exec('stat -c %.9Y ' . escapeshellarg($f)) : INF, $files);
    sort($times);
    return $times;
}

function median(array $v): float
{
    sort($v);
    return $v[intdiv(count($v), 2)];
}

echo "Batch worker, OpenAL Soft ", trim((string) shell_exec("dpkg-query -W -f='\${Version}' libopenal1 2>/dev/null")),
     ', PHP ', PHP_VERSION, ', ', (int) shell_exec('nproc'), " cores\n\n";

// A job's cost: K jobs of 30 s, one worker, against the C program doing the same K jobs.
$k = max(4, (int) round(12 * $scale));
$input = sound("$dir/30s.wav", 30);
printf("%-6s %12s %12s %8s\n", 'type', 'worker ms', 'C ms', 'ratio');
foreach (['wav', 'flac', 'opus'] as $type) {
    $c = array_map('floatval', explode("\n", trim((string) shell_exec(escapeshellarg($floor) . ' ' . escapeshellarg($input) . ' '
         . escapeshellarg("$dir/c-") . " $type $k"))));
    $c_ms = median(array_slice($c, 1)) * 1000;
    $outs = array_map(fn($i) => "$dir/w-$i.$type", range(0, $k - 1));
    enqueue(array_map(fn($i) => ['id' => "$i", 'in' => $input, 'out' => $outs[$i], 'path' => 'circle'], range(0, $k - 1)));
    array_map('proc_close', workers(1));
    $t = finished($outs);
    $gaps = array_map(fn($i) => $t[$i] - $t[$i - 1], range(1, $k - 1));   // from one job's end to the next's
    $w_ms = median($gaps) * 1000;
    printf("%-6s %12.1f %12.1f %8.3f\n", $type, $w_ms, $c_ms, $w_ms / $c_ms);
    array_map('unlink', [...$outs, ...glob("$dir/c-*")]);
}

// Throughput against the number of workers: 6 jobs of 10 s (FLAC) a worker.
$input = sound("$dir/10s.wav", 10);
echo "\nworkers     jobs   jobs/s   of linear\n";
$one = null;
$cores = (int) shell_exec('nproc');
foreach (array_unique(array_filter([1, 2, 4, 8, $cores - 1], fn($w) => $w >= 1 && $w < $cores)) as $w) {
    $n = max(2, (int) round(6 * $w * $scale));
    $outs = array_map(fn($i) => "$dir/t-$i.flac", range(0, $n - 1));
    $list = workers($w);
    usleep(300000);   // connected and waiting
    $start = microtime(true);
    enqueue(array_map(fn($i) => ['id' => "$i", 'in' => $input, 'out' => $outs[$i]], range(0, $n - 1)));
    array_map('proc_close', $list);
    $rate = $n / (max(finished($outs)) - $start);
    $one ??= $rate;
    printf("%7d %8d %8.1f %10.0f%%\n", $w, $n, $rate, 100 * $rate / ($one * $w));
    array_map('unlink', $outs);
}

// One worker's memory and descriptors over many short jobs, all written to one name.
$jobs = max(200, (int) round(20000 * $scale));
$input = sound("$dir/short.wav", 0.05);
enqueue(array_map(fn($i) => ['id' => "$i", 'in' => $input, 'out' => "$dir/short-out.wav"], range(0, $jobs - 1)));
[$worker] = workers(1, 2.0);
$pid = proc_get_status($worker)['pid'];
$connection = new AMQPConnection(['host' => '127.0.0.1', 'port' => $rabbit['port']]);
$connection->connect();
$queue = new AMQPQueue(new AMQPChannel($connection));
$queue->setName('bench');
$queue->setFlags(AMQP_DURABLE);
echo "\njobs done   RSS KiB   descriptors\n";
$marks = [];
$next = intdiv($jobs, 20);
$start = microtime(true);
while (($left = $queue->declareQueue()) > 0 || count($marks) === 0) {
    if (!proc_get_status($worker)['running']) {
        exit("bench: the worker ended with $left jobs left\n");
    }
    $done = $jobs - $left;
    if ($done >= $next) {
        preg_match('/VmRSS:\s+(\d+)/', (string) @file_get_contents("/proc/$pid/status"), $m);
        $marks[$done] = [(int) ($m[1] ?? 0), count(glob("/proc/$pid/fd/*"))];
        if (count($marks) % 4 === 1) {
            printf("%9d %9d %13d\n", $done, ...$marks[$done]);
        }
        $next += intdiv($jobs, 20);
    }
    usleep(20000);
}
$elapsed = microtime(true) - $start;
proc_close($worker);
$first = reset($marks);
$last = end($marks);
printf("%d jobs in %.1f s (%.2f ms a job); from %d jobs on: RSS %+d KiB, descriptors %+d\n", $jobs, $elapsed,
       1000 * $elapsed / $jobs, array_key_first($marks), $last[0] - $first[0], $last[1] - $first[1]);
