--TEST--
System events through a PulseAudio server of the test's own: a sink added, made the default and removed arrive in that order, as outputs; "Not supported by the audio library." where the library has none
--SKIPIF--
<?php
require_once __DIR__ . '/soundserver.inc';
if ($missing = pulse_missing() ?? pulse_unreachable()) die("skip $missing");
?>
--FILE--
<?php
require __DIR__ . '/soundserver.inc';
$dir = scratch_dir('system-events');
register_shutdown_function(fn() => remove_tree($dir));
$server = start_pulse($dir);
$module = realpath(__DIR__ . '/../../modules/sondrix.so');

$client = <<<'PHP'
$device = sondrix_device_open();   // the library's backend starts with its first device
$on = @sondrix_device_events([ALC_EVENT_TYPE_DEVICE_ADDED_SOFT, ALC_EVENT_TYPE_DEVICE_REMOVED_SOFT,
                              ALC_EVENT_TYPE_DEFAULT_DEVICE_CHANGED_SOFT]);
if (!$on) {
    echo json_encode(['refused' => error_get_last()['message']]), "\n";
    exit;
}
echo json_encode(['on' => true]), "\n";
fgets(STDIN);
$events = [];
for ($quiet = 0, $t = 0; $t < 1000 && $quiet < 250; $t++) {
    usleep(2000);
    $got = sondrix_device_events_read();
    $events = array_merge($events, $got);
    $quiet = $got ? 0 : ($events ? $quiet + 1 : 0);
}
echo json_encode($events), "\n";
PHP;
$child = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-r', $client], [0 => ['pipe', 'r'], 1 => ['pipe', 'w'], 2 => ['pipe', 'w']],
                   $pipes, $dir, pulse_env($server, ['ALSOFT_LOGLEVEL' => '0']));
$said = json_decode((string) fgets($pipes[1]), true);
$can = sondrix_extension_present(null, 'ALC_SOFT_system_events');
if (isset($said['on'])) {
    exec(pulse_command($server, 'pactl load-module module-null-sink sink_name=three sink_properties=device.description=Three'), $module_id);
    usleep(300000);
    exec(pulse_command($server, 'pactl set-default-sink three'));
    usleep(300000);
    exec(pulse_command($server, 'pactl unload-module ' . (int) ($module_id[0] ?? 0)));
    fwrite($pipes[0], "read\n");
    $events = json_decode((string) fgets($pipes[1]), true) ?: [];
    $names = [ALC_EVENT_TYPE_DEVICE_ADDED_SOFT => 'added', ALC_EVENT_TYPE_DEVICE_REMOVED_SOFT => 'removed',
              ALC_EVENT_TYPE_DEFAULT_DEVICE_CHANGED_SOFT => 'default changed'];
    // Of the outputs (the sink's monitor comes and goes as an input too).
    $outputs = array_values(array_map(fn($e) => $names[$e['type']] ?? $e['type'],
        array_filter($events, fn($e) => $e['device'] === ALC_PLAYBACK_DEVICE_SOFT)));
    $messages = array_filter($events, fn($e) => $e['message'] === '') === [];
    $ordered = array_values(array_unique($outputs));
    echo 'events as the library offers them: ', $can && $messages && array_slice($ordered, 0, 2) === ['added', 'default changed']
        && in_array('removed', $ordered, true) ? 'yes' : json_encode($events), "\n";
} else {
    echo 'events as the library offers them: ', !$can && $said['refused'] === 'sondrix_device_events(): Not supported by the audio library.'
        ? 'yes' : json_encode($said), "\n";
}
echo stream_get_contents($pipes[2]);
proc_close($child);
?>
--EXPECT--
events as the library offers them: yes
