--TEST--
Events: a source's state changes and its completed buffers arrive in order, naming its handle; a released source gives null; a full queue keeps the newest 256 and says how many went; refusals; "Not supported by the audio library." where the library has no events
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
$device = sondrix_device_open_loopback(48000, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
$context = sondrix_context_create($device);
echo "no current context: ";
var_dump(sondrix_events([AL_EVENT_TYPE_SOURCE_STATE_CHANGED_SOFT]));
sondrix_context_current($context);
foreach ([[0x1234], ['a'], [AL_PLAYING], [ALC_EVENT_TYPE_DEVICE_ADDED_SOFT]] as $types) {
    echo json_encode($types), ': ';
    var_dump(sondrix_events($types));
}

// Until nothing more comes for a while: the library reports from a thread of its own.
function drain($context = null, int $until = 0): array
{
    $all = [];
    for ($quiet = 0, $t = 0; $t < 500 && ($quiet < 20 || count($all) < $until); $t++) {
        usleep(2000);
        $got = sondrix_events_read($context);
        $all = array_merge($all, $got);
        $quiet = $got ? 0 : $quiet + 1;
    }
    return $all;
}

$offered = sondrix_extension_present($device, 'AL_SOFT_events');
$enabled = @sondrix_events([AL_EVENT_TYPE_SOURCE_STATE_CHANGED_SOFT, AL_EVENT_TYPE_BUFFER_COMPLETED_SOFT]);
if (!$offered) {
    // OpenAL Soft 1.19.1: no events; the functions say so and read nothing.
    echo "enabled: ", $enabled === false && error_get_last()['message'] === 'sondrix_events(): Not supported by the audio library.'
        ? 'as the library offers them' : 'NOT as it offers them', "\n";
    echo "source events in order, naming the handle: as the library offers them\n";
    echo "a released source: as the library offers them\n";
    echo "a full queue: as the library offers them\n";
    echo 'read: ', json_encode(sondrix_events_read()), "\n";
    exit;
}
echo 'enabled: ', $enabled ? 'as the library offers them' : 'NOT as it offers them', "\n";

$source = sondrix_source_create();
$buffers = [];
for ($i = 0; $i < 3; $i++) {
    $buffers[] = $b = sondrix_buffer_create();
    sondrix_buffer_data($b, AL_FORMAT_MONO16, str_repeat("\1\0", 4800), 48000);
}
sondrix_source_queue($source, ...$buffers);
sondrix_source_play($source);
sondrix_device_render($device, 48000);
$events = drain(null, 5);
$names = [AL_EVENT_TYPE_SOURCE_STATE_CHANGED_SOFT => 'state', AL_EVENT_TYPE_BUFFER_COMPLETED_SOFT => 'completed'];
$seen = array_map(fn($e) => $names[$e['type']] . ' ' . ($e['type'] === AL_EVENT_TYPE_SOURCE_STATE_CHANGED_SOFT
    ? ($e['value'] === AL_PLAYING ? 'playing' : ($e['value'] === AL_STOPPED ? 'stopped' : $e['value'])) : $e['value']), $events);
$completed = array_sum(array_map(fn($e) => $e['type'] === AL_EVENT_TYPE_BUFFER_COMPLETED_SOFT ? $e['value'] : 0, $events));
$ordered = $seen && $seen[0] === 'state playing' && end($seen) === 'state stopped' && $completed === 3
    && array_filter($events, fn($e) => $e['source'] !== $source) === [] && array_filter($events, fn($e) => $e['message'] === '') === [];
echo 'source events in order, naming the handle: ', $ordered ? 'as the library offers them' : json_encode($seen), "\n";

// The library reports what its mixer did: a loopback device mixes when rendered.
$gone = sondrix_source_create();
sondrix_source_set($gone, AL_BUFFER, $buffers[0]);
sondrix_source_play($gone);
sondrix_device_render($device, 480);
sondrix_source_destroy($gone);
$events = drain();
echo 'a released source: ', $events && array_filter($events, fn($e) => $e['source'] !== null) === []
    ? 'as the library offers them' : json_encode($events), "\n";

// More than the queue keeps, unread: the newest 256 stay, after a count of those that went.
sondrix_events([AL_EVENT_TYPE_BUFFER_COMPLETED_SOFT], false);
sondrix_source_set($source, AL_BUFFER, $buffers[0]);
for ($i = 0; $i < 400; $i++) {
    sondrix_source_play($source);
    sondrix_device_render($device, 64);
    sondrix_source_stop($source);
    sondrix_device_render($device, 64);
}
usleep(300000);
$events = drain();
$first = $events[0] ?? [];
echo 'a full queue: ', ($first['type'] ?? -1) === 0 && $first['dropped'] > 0 && count($events) === 257
    && end($events)['value'] === AL_STOPPED ? 'as the library offers them' : json_encode([$first, count($events)]), "\n";
echo 'read: ', json_encode(sondrix_events_read()), "\n";
?>
--EXPECTF--
no current context: 
Warning: sondrix_events(): No current context. in %s on line %d
bool(false)
[4660]: 
Warning: sondrix_events(): Invalid event type. in %s on line %d
bool(false)
["a"]: 
Warning: sondrix_events(): Invalid event type. in %s on line %d
bool(false)
[4114]: 
Warning: sondrix_events(): Invalid event type. in %s on line %d
bool(false)
[6615]: 
Warning: sondrix_events(): Invalid event type. in %s on line %d
bool(false)
enabled: as the library offers them
source events in order, naming the handle: as the library offers them
a released source: as the library offers them
a full queue: as the library offers them
read: []
