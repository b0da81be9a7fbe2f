--TEST--
Capture from a PulseAudio server of the test's own: a sink's monitor, fed by an independent client, gives what that client played
--SKIPIF--
<?php
require_once __DIR__ . '/soundserver.inc';
if ($missing = pulse_missing() ?? pulse_unreachable()) die("skip $missing");
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip plays in real time, which a client under valgrind cannot keep up with');
?>
--FILE--
<?php
require __DIR__ . '/soundserver.inc';
$dir = scratch_dir('server-capture');
register_shutdown_function(fn() => remove_tree($dir));
$server = start_pulse($dir);
$module = realpath(__DIR__ . '/../../modules/sondrix.so');

// Two tones, one an ear, that pacat plays into the sink once the capture has started.
$played = '';
for ($i = 0; $i < 24000; $i++) {
    $fade = sin($i * M_PI / 24000);
    $played .= pack('g2', 0.4 * $fade * sin($i * 2 * M_PI * 330 / 48000), 0.2 * $fade * sin($i * 2 * M_PI * 550 / 48000));
}
// After half a second of silence, which the sink's monitor may begin within.
file_put_contents("$dir/played.raw", str_repeat("\0", 8 * 24000) . $played);

$capture = <<<'PHP'
$names = sondrix_device_list(ALC_CAPTURE_DEVICE_SPECIFIER);
$capture = sondrix_capture_open($names[0], 48000, AL_FORMAT_STEREO_FLOAT32, 96000);
sondrix_capture_start($capture);
echo "started\n";
$got = '';
// Until the sound has come and gone (pacat's stream takes a second or two to drain).
for ($t = 0, $heard = false, $quiet = 0; $t < 800 && $quiet < 50; $t++) {
    usleep(10000);
    $piece = sondrix_capture_read($capture);
    $got .= $piece;
    $loud = $piece !== '' && max(array_map('abs', unpack('g*', $piece))) > 1e-3;
    $heard = $heard || $loud;
    $quiet = $heard && !$loud ? $quiet + 1 : 0;
}
sondrix_capture_stop($capture);
$got .= sondrix_capture_read($capture);
var_dump(sondrix_capture_close($capture));
file_put_contents('captured.raw', $got);
echo $names[0], "\n";
PHP;
$child = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-r', $capture], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']],
                   $pipes, $dir, pulse_env($server));
echo fgets($pipes[1]);
usleep(100000);
exec(pulse_command($server, "pacat -p --raw --format=float32le --rate=48000 --channels=2 --latency-msec=50 --device=one $dir/played.raw"), $out, $status);
echo stream_get_contents($pipes[1]);
echo stream_get_contents($pipes[2]);
proc_close($child);

$heard = channels_of(file_get_contents("$dir/captured.raw"));
$sent = channels_of($played);
foreach (['left', 'right'] as $channel => $name) {
    [$c, $db] = compare_heard($heard, $sent, $channel);
    printf("%s: captured as played: %s\n", $name, $c > 0.9999 && abs($db) < 0.001 ? 'yes' : sprintf('no (correlation %.5f, level %+.4f dB)', $c, $db));
}
?>
--EXPECT--
started
bool(true)
Monitor of One
left: captured as played: yes
right: captured as played: yes
