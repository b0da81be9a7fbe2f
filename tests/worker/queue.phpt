--TEST--
examples/worker.php and enqueue.php on a RabbitMQ server of the test's own: 200 short jobs over 4 workers, each output in place, of its input's length, moving from ear to ear, the same samples whichever worker made it; a worker killed in the middle of a long job leaves no partial file under the final name and the job is finished by another; a damaged input and a bad job are dead-lettered with the reason; a write that met a full disk is tried again, one that met a folder is not; enqueue.php refuses a line that is not a job
--SKIPIF--
<?php
if (!is_executable('/usr/lib/rabbitmq/bin/rabbitmq-server')) die('skip rabbitmq-server is missing');
// A PHP without the extension says so on its standard output at startup.
if (trim((string) shell_exec(escapeshellarg(PHP_BINARY) . ' -n -d display_startup_errors=0 -d extension=amqp -r "echo extension_loaded(\'amqp\') ? \'yes\' : \'no\';" 2>/dev/null')) !== 'yes') {
    die('skip platform: no php-amqp for PHP ' . PHP_MAJOR_VERSION . '.' . PHP_MINOR_VERSION . ' in this release');
}
if (!trim((string) shell_exec('command -v sox'))) die('skip sox is missing');
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip a job queue and its workers under memcheck');
?>
--FILE--
<?php
require __DIR__ . '/../servers.inc';
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$examples = realpath(__DIR__ . '/../../examples');
$dir = scratch_dir('queue');
[$in, $out] = ["$dir/in", "$dir/out"];
mkdir($in);
mkdir($out);

$rabbit = start_rabbitmq("$dir/rabbitmq");
// However the test ends: the server stopped by its pids, the folder gone (the workers end
// by themselves once idle).
register_shutdown_function(function () use ($rabbit, $dir) {
    is_array($rabbit) && stop_servers($rabbit);
    remove_tree($dir);
});
if (is_string($rabbit)) {
    exit("$rabbit\n");
}
$php = [PHP_BINARY, '-n', '-d', 'extension=amqp', '-d', "extension=$module"];
$env = child_env(['HOME' => "$dir/home", 'XDG_RUNTIME_DIR' => "$dir/home/run", 'PATH' => getenv('PATH')]);
@mkdir("$dir/home/run", 0700, true);

function run_enqueue(array $lines): string
{
    global $php, $examples, $rabbit, $env, $dir;
    $p = proc_open([...$php, "$examples/enqueue.php", '--amqp', $rabbit['url'], '--queue', 'renders'],
                   [0 => ['pipe', 'r'], 1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, $dir, $env);
    fwrite($pipes[0], implode("\n", $lines) . "\n");
    fclose($pipes[0]);
    $said = trim(stream_get_contents($pipes[1]) . stream_get_contents($pipes[2]));
    return 'exit ' . proc_close($p) . ", $said";
}

// The inputs: layouts and rates of every kind, made by sox; a FLAC damaged in its frames.
$inputs = ['mono.wav' => [44100, 1, 0.5], 'stereo.flac' => [48000, 2, 0.5], 'surround.wav' => [44100, 6, 0.4]];
foreach ($inputs as $name => [$rate, $channels, $seconds]) {
    $tones = implode(' ', array_map(fn($c) => 'sine ' . (300 + 100 * $c), range(1, $channels)));
    exec("sox -n -r $rate -c $channels -b 16 $in/$name synth $seconds $tones vol 0.5 2>&1");
}
exec("sox -n -r 48000 -c 1 -b 16 $in/long.wav synth 600 sine 440 vol 0.5 2>&1");
$flac = file_get_contents("$in/stereo.flac");
file_put_contents("$in/damaged.flac", substr_replace($flac, str_repeat("\xA5", 2000), 1000, 2000));

// The workers, each until no job has come for 5 s.
$workers = [];
for ($w = 0; $w < 4; $w++) {
    $workers[] = proc_open([...$php, "$examples/worker.php", '--amqp', $rabbit['url'], '--queue', 'renders', '--idle-exit', '5'],
                           [1 => ['file', "$dir/worker$w.log", 'w'], 2 => ['file', "$dir/worker$w.log", 'a']], $pipes, $dir, $env);
}
$types = ['wav', 'flac', 'opus', 'mp3'];
$jobs = [json_encode(['id' => 'long', 'in' => "$in/long.wav", 'out' => "$out/long.wav"])];
for ($i = 0; $i < 200; $i++) {
    $jobs[] = json_encode(['id' => "j$i", 'in' => "$in/" . array_keys($inputs)[$i % 3], 'out' => "$out/j$i." . $types[$i % 4], 'path' => 'circle']);
}
$jobs[] = json_encode(['id' => 'damaged', 'in' => "$in/damaged.flac", 'out' => "$out/damaged.wav"]);
$jobs[] = json_encode(['id' => 'nowhere', 'in' => "$in/mono.wav", 'out' => "$out/nowhere.wav", 'path' => 'nowhere']);
echo 'enqueue: ', run_enqueue($jobs), "\n";

// Once the long job is well under way, its worker is killed: the pid is in the temporary name.
$killed = null;
for ($t = 0; $t < 6000 && $killed === null; $t++) {
    clearstatcache();
    foreach (glob("$out/.long.wav.*.part") as $part) {
        if (filesize($part) > 8 << 20) {
            $pid = (int) explode('.', basename($part))[3];
            foreach ($workers as $w => $worker) {
                if (proc_get_status($worker)['pid'] === $pid) {
                    proc_terminate($worker, 9);
                    $killed = $w;
                }
            }
        }
    }
    usleep(10000);
}
echo 'the worker with the long job: ', $killed === null ? 'NEVER SEEN WRITING' : 'killed in the middle', "\n";
echo 'enqueue, a line that is no job: ', run_enqueue([$jobs[1], '[1, 2]']), "\n";
$statuses = [];
foreach ($workers as $w => $worker) {
    $statuses[] = $w === $killed ? 'killed' : 'exit ' . proc_close($worker);
}
$killed !== null && proc_close($workers[$killed]);
sort($statuses);
echo "the workers: ", implode(", ", $statuses), "\n";
$said = array_filter(array_map(fn($w) => trim(file_get_contents("$dir/worker$w.log")), range(0, 3)));
echo 'they said: ', $said ? implode("\n", $said) : 'nothing', "\n";

// Every output: whole, its input's length (lossy ones within 20 ms), right louder in the
// first quarter and left in the third; the lossless ones of one input the same samples.
$tally = ['in place' => 0, "its input's length" => 0, 'moving from ear to ear' => 0];
$hashes = [];
for ($i = 0; $i < 200; $i++) {
    $file = "$out/j$i." . $types[$i % 4];
    $seconds = array_values($inputs)[$i % 3][2];
    $decoder = is_file($file) ? @sondrix_decoder_open($file, true) : false;
    if ($decoder === false) {
        continue;
    }
    $tally['in place']++;
    $info = sondrix_decoder_info($decoder);
    $decoded = sondrix_decoder_read($decoder, 1 << 20);
    $samples = unpack('g*', $decoded);
    $frames = intdiv(count($samples), 2);
    $lossless = in_array($types[$i % 4], ['wav', 'flac'], true);
    $tally["its input's length"] += $info['frequency'] === 48000
        && ($lossless ? $frames === (int) round($seconds * 48000) : abs($frames / 48000 - $seconds) <= 0.02);
    $ear = function (int $quarter) use ($samples, $frames): string {
        [$l, $r] = [0.0, 0.0];
        for ($f = intdiv($frames * $quarter, 4); $f < intdiv($frames * ($quarter + 1), 4); $f++) {
            [$l, $r] = [$l + $samples[2 * $f + 1] ** 2, $r + $samples[2 * $f + 2] ** 2];
        }
        return $r > 2 * $l ? 'right' : ($l > 2 * $r ? 'left' : 'both');
    };
    $tally['moving from ear to ear'] += $ear(0) === 'right' && $ear(2) === 'left';
    if ($lossless) {
        $hashes[($i % 3) . $types[$i % 4]][md5($decoded)] = true;   // a float WAV's header holds the time it was written
    }
}
echo '200 short jobs: ', implode(', ', array_map(fn($k, $v) => "$v $k", array_keys($tally), $tally)), "\n";
echo 'the same input, the same samples from every worker: ', $hashes && max(array_map('count', $hashes)) === 1 ? 'yes' : 'NO', "\n";
$long = @sondrix_decoder_open("$out/long.wav");
echo 'the long job: ', $long ? sondrix_decoder_info($long)['frames'] / 48000 . ' s in place' : 'NOT IN PLACE', "\n";
$parts = glob("$out/.*.part");
echo 'temporary files left: ', count($parts), $parts ? ' (' . implode(', ', array_map(fn($p) => preg_replace('/\.\d+\.part$/', '.PID.part', basename($p)), $parts)) . ')' : '', "\n";
echo 'under a final name but no job\'s: ', implode(' ', array_diff(array_map('basename', glob("$out/*")), ['long.wav'],
     array_map(fn($i) => "j$i." . $types[$i % 4], range(0, 199)))) ?: 'nothing', "\n";

// A full disk met once: the worker's temporary name is taken in advance by a link to
// /dev/full, which the failed try removes; the write is tried again and the job done. A
// folder in the way is no cause to retry: that job is dead-lettered at once.
$p = proc_open([...$php, "$examples/worker.php", '--amqp', $rabbit['url'], '--queue', 'renders', '--idle-exit', '3', '--retries', '2'],
               [1 => ['file', "$dir/retry.log", 'w'], 2 => ['file', "$dir/retry.log", 'a']], $pipes, $dir, $env);
$pid = proc_get_status($p)['pid'];
symlink('/dev/full', "$out/.full.wav.$pid.part");
mkdir("$out/.folder.wav.$pid.part");
run_enqueue([json_encode(['id' => 'full', 'in' => "$in/mono.wav", 'out' => "$out/full.wav"]),
             json_encode(['id' => 'folder', 'in' => "$in/mono.wav", 'out' => "$out/folder.wav"])]);
echo 'the worker that met a full disk: exit ', proc_close($p), ', said: ', trim(file_get_contents("$dir/retry.log")), "\n";
$full = @sondrix_decoder_open("$out/full.wav");
echo 'its job: ', $full ? sondrix_decoder_info($full)['frames'] . ' frames in place' : 'NOT IN PLACE', "\n";

// What the queues hold now, asked by a PHP with the AMQP extension.
$look = <<<'PHP'
$connection = new AMQPConnection(['host' => '127.0.0.1', 'port' => (int) $argv[1]]);
$connection->connect();
$channel = new AMQPChannel($connection);
foreach (['renders', 'renders.dead'] as $name) {
    $queue = new AMQPQueue($channel);
    $queue->setName($name);
    $left = [];
    while ($message = $queue->get(AMQP_AUTOACK)) {
        $job = json_decode($message->getBody(), true);
        $left[] = "{$job['id']}: " . ($job['error'] ?? 'no error');
    }
    sort($left);
    echo "$name: ", $left ? "\n  " . implode("\n  ", $left) : 'empty', "\n";
}
PHP;
$p = proc_open([PHP_BINARY, '-n', '-d', 'extension=amqp', '-r', $look, (string) $rabbit['port']], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes);
echo stream_get_contents($pipes[1]), stream_get_contents($pipes[2]);
proc_close($p);
?>
--EXPECTF--
enqueue: exit 0, 203 jobs queued on renders
the worker with the long job: killed in the middle
enqueue, a line that is no job: exit 2, line 2: not a JSON object
the workers: exit 0, exit 0, exit 0, killed
they said: nothing
200 short jobs: 200 in place, 200 its input's length, 200 moving from ear to ear
the same input, the same samples from every worker: yes
the long job: 600 s in place
temporary files left: 1 (.long.wav.PID.part)
under a final name but no job's: nothing
the worker that met a full disk: exit 0, said: renders: job full: out: Unable to %s file: No space left on device. Trying again in 1 s.
its job: 24000 frames in place
renders: empty
renders.dead: 
  damaged: in: Unable to load file%s
  folder: out: Unable to open file: Is a directory.
  nowhere: path: one of left-to-right, right-to-left, circle, front
