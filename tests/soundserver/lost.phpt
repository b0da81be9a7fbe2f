--TEST--
A PulseAudio server killed under a playing device and a running capture: the loss is seen, sources stop, every later call returns at once with its documented result, capture gives what it had, and 20 losses leave memory flat
--SKIPIF--
<?php
require_once __DIR__ . '/soundserver.inc';
if ($missing = pulse_missing() ?? pulse_unreachable()) die("skip $missing");
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip plays in real time, which a client under valgrind cannot keep up with');
?>
--FILE--
<?php
require __DIR__ . '/soundserver.inc';
$dir = scratch_dir('lost');
register_shutdown_function(fn() => remove_tree($dir));
$server = start_pulse($dir);
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$quiet = ['ALSOFT_LOGLEVEL' => '0'];  // the library reports the failures it meets on standard error

// Each line of the child's is a step; the parent kills the server when it says "kill".
$client = <<<'PHP'
function step(string $what, callable $call) {
    $t = microtime(true);
    $result = $call();
    $took = microtime(true) - $t;
    printf("%s: %s%s\n", $what, json_encode($result), $took < 2 ? '' : sprintf(' (took %.1f s)', $took));
    return $result;
}
$device = sondrix_device_open();
$context = sondrix_context_create($device, [ALC_FREQUENCY => 48000]);
sondrix_context_current($context);
$buffer = sondrix_buffer_create();
sondrix_buffer_data($buffer, AL_FORMAT_MONO16, str_repeat(pack('s2', 8000, -8000), 4800), 48000);
$source = sondrix_source_create();
sondrix_source_set($source, AL_BUFFER, $buffer);
sondrix_source_set($source, AL_LOOPING, 1);
sondrix_source_play($source);
$capture = sondrix_capture_open(sondrix_device_list(ALC_CAPTURE_DEVICE_SPECIFIER)[0], 48000, AL_FORMAT_STEREO16, 48000);
sondrix_capture_start($capture);
for ($i = 0; $i < 100 && sondrix_capture_available($capture) < 4800; $i++) {
    usleep(10000);
}
sondrix_capture_read($capture, 2400);
$events = @sondrix_events([AL_EVENT_TYPE_DISCONNECTED_SOFT]);
$reopens = sondrix_extension_present($device, 'ALC_SOFT_reopen_device');
echo "kill\n";
fgets(STDIN);
$t = microtime(true);
while (sondrix_device_get($device, ALC_CONNECTED) && microtime(true) - $t < 10) {
    usleep(1000);
}
$noticed = microtime(true) - $t;
step('connected', fn() => sondrix_device_get($device, ALC_CONNECTED));
// The library stops the sources once it has marked the device lost: a moment later.
step('source state is AL_STOPPED', function () use ($source) {
    for ($t = microtime(true); sondrix_source_get($source, AL_SOURCE_STATE) !== AL_STOPPED && microtime(true) - $t < 5; ) {
        usleep(1000);
    }
    return sondrix_source_get($source, AL_SOURCE_STATE) === AL_STOPPED;
});
step('play again', fn() => sondrix_source_play($source));
step('a new source', fn() => is_resource(sondrix_source_create()));
step('reset', fn() => sondrix_device_reset($device));
step('capture connected', fn() => sondrix_device_get($capture, ALC_CONNECTED));
step('capture gives what it had, then nothing', function () use ($capture) {
    $had = sondrix_capture_available($capture);
    $read = strlen((string) sondrix_capture_read($capture)) / 4;
    return [$read === $had, sondrix_capture_available($capture)];
});
step('a disconnect event, where the library has events', function () use ($events) {
    for ($t = 0, $got = []; $events && !$got && $t < 2500; $t++) {
        usleep(2000);
        $got = sondrix_events_read();
    }
    return $events ? count($got) === 1 && $got[0]['type'] === AL_EVENT_TYPE_DISCONNECTED_SOFT && $got[0]['source'] === null
        : sondrix_events_read() === [];
});
step('capture stop', fn() => sondrix_capture_stop($capture));
step('capture close', fn() => sondrix_capture_close($capture));
echo "restart\n";
fgets(STDIN);
step('reopened where the library can', function () use ($device, $source, $reopens) {
    $reopened = @sondrix_device_reopen($device);
    $said = error_get_last()['message'] ?? '';
    if (!$reopens) {
        return !$reopened && $said === 'sondrix_device_reopen(): Not supported by the audio library.';
    }
    sondrix_source_play($source);
    // The server takes a second or so to start the new stream.
    $t = microtime(true);
    while (!($moved = sondrix_source_get($source, AL_SAMPLE_OFFSET) !== 0) && microtime(true) - $t < 20) {
        usleep(5000);
    }
    fprintf(STDERR, "playing again %.0f ms after the reopen\n", 1000 * (microtime(true) - $t));
    return $reopened && sondrix_device_get($device, ALC_CONNECTED) === 1 && $moved
        && sondrix_source_get($source, AL_SOURCE_STATE) === AL_PLAYING;
});
echo "played\n";
fgets(STDIN);
step('device close', fn() => sondrix_device_close($device));
fprintf(STDERR, "noticed %.1f ms after the kill\n", 1000 * $noticed);
PHP;

$child = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-d', 'display_errors=1', '-r', $client],
                   [0 => ['pipe', 'r'], 1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, $dir, pulse_env($server, $quiet));
while (($line = fgets($pipes[1])) !== false && $line !== "kill\n") {
    echo $line;
}
stop_pulse($server, 9);
fwrite($pipes[0], "go\n");
while (($line = fgets($pipes[1])) !== false && $line !== "restart\n") {
    echo preg_replace('/ in Command line code on line \d+/', '', $line);
}
$server = restart_pulse($server);
fwrite($pipes[0], "go\n");
while (($line = fgets($pipes[1])) !== false && $line !== "played\n") {
    echo $line;
}
// The server's own word: a stream plays into it again, or none does.
$streams = trim((string) shell_exec(pulse_command($server, 'pactl list short sink-inputs')));
$can = sondrix_extension_present(sondrix_device_open_loopback(), 'ALC_SOFT_reopen_device');
echo 'a stream of the device in the server again where the library can reopen, none where not: ',
    ($streams !== '') === $can ? 'yes' : 'no', "\n";
fwrite($pipes[0], "go\n");
stream_set_blocking($pipes[1], false);
$out = '';
for ($t = microtime(true); microtime(true) - $t < 60 && proc_get_status($child)['running']; ) {
    usleep(20000);
    $out .= stream_get_contents($pipes[1]);
}
$out .= stream_get_contents($pipes[1]);
echo preg_replace('/ in Command line code on line \d+/', '', $out);
$noticed = stream_get_contents($pipes[2]);
if (proc_get_status($child)['running']) {
    echo "the client hung\n";
    proc_terminate($child, 9);
}
proc_close($child);
if (getenv('SONDRIX_FIGURES')) {
    fwrite(STDERR, $noticed);
}

// Twenty times: the server comes up, a device plays, the server is killed, the device is closed.
$cycles = <<<'PHP'
for ($i = 0; $i < 20; $i++) {
    fgets(STDIN);
    $device = sondrix_device_open();
    $context = sondrix_context_create($device);
    sondrix_context_current($context);
    $source = sondrix_source_create();
    $buffer = sondrix_buffer_create();
    sondrix_buffer_data($buffer, AL_FORMAT_MONO16, str_repeat("\1\2", 4800), 48000);
    sondrix_source_set($source, AL_BUFFER, $buffer);
    sondrix_source_set($source, AL_LOOPING, 1);
    sondrix_source_play($source);
    echo "kill\n";
    fgets(STDIN);
    for ($t = 0; $t < 5000 && sondrix_device_get($device, ALC_CONNECTED); $t++) {
        usleep(1000);
    }
    unset($source, $buffer, $context, $device);
    preg_match('/VmRSS:\s+(\d+)/', file_get_contents('/proc/self/status'), $m);
    echo "rss $m[1]\n";
}
PHP;
$child = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-d', 'display_errors=1', '-r', $cycles],
                   [0 => ['pipe', 'r'], 1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, $dir, pulse_env($server, $quiet));
$rss = [];
for ($i = 0; $i < 20; $i++) {
    $server = restart_pulse($server);
    fwrite($pipes[0], "open\n");
    if (fgets($pipes[1]) !== "kill\n") {
        break;
    }
    stop_pulse($server, 9);
    fwrite($pipes[0], "go\n");
    $rss[] = (int) substr((string) fgets($pipes[1]), 4);
}
echo stream_get_contents($pipes[2]);
proc_close($child);
// Under the sanitizers freed memory waits in a quarantine; their leak check at the
// child's exit judges there.
$steady = getenv('USE_ZEND_ALLOC') === '0' || (count($rss) === 20 && end($rss) - $rss[4] < 1024);
printf("20 losses: %d seen; RSS after the fifth %s\n", count($rss), $steady ? 'steady' : json_encode($rss));
?>
--EXPECT--
connected: 0
source state is AL_STOPPED: true
play again: true
a new source: true

Warning: sondrix_device_reset(): Unable to reset device.
reset: false
capture connected: 0
capture gives what it had, then nothing: [true,0]
a disconnect event, where the library has events: true
capture stop: true
capture close: true
reopened where the library can: true
a stream of the device in the server again where the library can reopen, none where not: yes
device close: true
20 losses: 20 seen; RSS after the fifth steady
