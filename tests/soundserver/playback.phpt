--TEST--
Through a PulseAudio server of the test's own: what a device plays is what the sink's monitor hears, matching the loopback render of the same scene; a second sink by name
--SKIPIF--
<?php
require_once __DIR__ . '/soundserver.inc';
if ($missing = pulse_missing() ?? pulse_unreachable()) die("skip $missing");
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip plays in real time, which a client under valgrind cannot keep up with');
?>
--FILE--
<?php
require __DIR__ . '/soundserver.inc';
$dir = scratch_dir('playback');
register_shutdown_function(fn() => remove_tree($dir));
$server = start_pulse($dir);
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$inc = __DIR__ . '/soundserver.inc';

// Played in real time by a client of the server, each sink in turn.
$play = <<<PHP
require '$inc';
\$name = \$argv[1] === '' ? null : \$argv[1];
\$device = \$name === null ? sondrix_device_open() : sondrix_device_open(\$name);
\$context = sondrix_context_create(\$device, [ALC_FREQUENCY => 48000]);
sondrix_context_current(\$context);
\$source = server_scene();
sondrix_source_play(\$source);
usleep(100000);
\$latency = sondrix_source_get(\$source, AL_SEC_OFFSET_LATENCY_SOFT)[1];
while (sondrix_source_get(\$source, AL_SOURCE_STATE) === AL_PLAYING) {
    usleep(10000);
}
usleep(300000);
echo json_encode(['connected' => sondrix_device_get(\$device, ALC_CONNECTED), 'latency' => \$latency]);
PHP;

// The same scene rendered, faster than real time.
$loopback = sondrix_device_open_loopback(48000, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
$context = sondrix_context_create($loopback);
sondrix_context_current($context);
$source = server_scene();
sondrix_source_play($source);
$rendered = channels_of(sondrix_device_render($loopback, 30000));

$names = array_values(sondrix_list_on_server($server, $module));
foreach (['the default' => '', 'the second, by name' => $names[1]] as $label => $name) {
    $sink = $name === '' ? 'one' : 'two';
    @unlink("$dir/heard.raw");
    $recording = record_sink($server, $sink, "$dir/heard.raw");
    usleep(200000);
    $child = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-r', $play, '--', $name], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']],
                       $pipes, $dir, pulse_env($server));
    $said = json_decode(stream_get_contents($pipes[1]), true);
    $err = stream_get_contents($pipes[2]);
    proc_close($child);
    stop_recording($recording);
    $heard = channels_of(file_get_contents("$dir/heard.raw"));
    [$cl, $dbl, $lag] = compare_heard($heard, $rendered, 0);
    [$cr, $dbr] = compare_heard($heard, $rendered, 1);
    printf("%s sink: connected %s, heard as rendered: %s%s\n", $label, var_export(($said['connected'] ?? 0) === 1, true),
        min($cl, $cr) > 0.9999 && max(abs($dbl), abs($dbr)) < 0.001 ? 'yes' : sprintf('no (correlation %.5f %.5f, level %.4f %.4f dB)', $cl, $cr, $dbl, $dbr),
        trim($err) === '' ? '' : "; stderr: $err");
    if (getenv('SONDRIX_FIGURES')) {
        fprintf(STDERR, "%s: correlation %.6f / %.6f, level %+.5f / %+.5f dB, latency the library tells %.1f ms\n", $label,
            $cl, $cr, $dbl, $dbr, 1000 * ($said['latency'] ?? NAN));
    }
}

/** The server's sinks as the library names them, asked by a client of the server. */
function sondrix_list_on_server(array $server, string $module): array
{
    $child = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-r', 'echo implode("\n", sondrix_device_list(ALC_ALL_DEVICES_SPECIFIER));'],
                       [1 => ['pipe', 'w']], $pipes, $server['dir'], pulse_env($server));
    $names = explode("\n", stream_get_contents($pipes[1]));
    proc_close($child);
    return $names;
}
?>
--EXPECT--
the default sink: connected true, heard as rendered: yes
the second, by name sink: connected true, heard as rendered: yes
