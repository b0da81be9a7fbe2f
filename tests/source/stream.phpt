--TEST--
Streaming: a tone through four queued buffers, refilled as they are processed, renders the same bytes as one long buffer; unqueue's handles, counts and refusals
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/../sound/scene.inc';
require_once __DIR__ . '/../helpers.inc';
$tone = tone(2.0, 441.0);   // 2 s of 16-bit mono
$chunk = 4410 * 2;           // 0.1 s a buffer

// Float output: 8- and 16-bit output pass the library's limiter and dither, which vary
// with where the render chunks fall.
$scene = function (callable $feed) {
    $d = sondrix_device_open_loopback(RATE, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
    $c = sondrix_context_create($d);
    sondrix_context_current($c);
    $s = sondrix_source_create();
    sondrix_source_set($s, AL_POSITION, [1, 0, -1]);
    return [$d, $c, $s, $feed($s)];
};

// One long buffer.
[$d, $c, $s] = $scene(function ($s) use ($tone) {
    $b = sondrix_buffer_create();
    sondrix_buffer_data($b, AL_FORMAT_MONO16, $tone, RATE);
    sondrix_source_set($s, AL_BUFFER, $b);
    return $b;
});
// Rendered with the same render calls as the stream below: from 1.24 on, the mix depends
// on where each render call starts.
$calls = array_merge(...array_fill(0, 20, [1000, 3000, 64, 936]));   // 100,000 frames
sondrix_source_play($s);
$whole = '';
foreach ($calls as $frames) {
    $whole .= sondrix_device_render($d, $frames);
}

// Four buffers, unqueued and refilled as they are played.
[$d, $c, $s] = $scene(function ($s) use ($tone, $chunk, &$next) {
    $next = 0;
    $buffers = [];
    for ($i = 0; $i < 4; $i++) {
        $buffers[] = $b = sondrix_buffer_create();
        sondrix_buffer_data($b, AL_FORMAT_MONO16, substr($tone, $next, $chunk), RATE);
        $next += $chunk;
    }
    sondrix_source_queue($s, ...$buffers);
    return $buffers;
});
var_dump(sondrix_source_get($s, AL_SOURCE_TYPE) === AL_STREAMING, sondrix_source_get($s, AL_BUFFERS_QUEUED));
sondrix_source_play($s);
$streamed = '';
$refills = 0;
foreach ($calls as $frames) {
    $streamed .= sondrix_device_render($d, $frames);
    foreach (sondrix_source_unqueue($s) as $b) {
        if ($next < strlen($tone)) {
            sondrix_buffer_data($b, AL_FORMAT_MONO16, substr($tone, $next, $chunk), RATE);
            sondrix_source_queue($s, $b);
            $next += $chunk;
            $refills++;
        }
    }
}
printf("streamed %d bytes in %d refills, one long buffer %d bytes: %s\n", strlen($streamed), $refills, strlen($whole),
    $streamed === $whole ? 'the same bytes' : 'different');
var_dump(sondrix_source_get($s, AL_SOURCE_STATE) === AL_STOPPED);

echo "-- unqueue gives back the very handles, oldest first, at most the count asked\n";
[$d, $c, $s, $buffers] = $scene(function ($s) {
    $buffers = [];
    for ($i = 0; $i < 5; $i++) {
        $buffers[] = $b = sondrix_buffer_create();
        sondrix_buffer_data($b, AL_FORMAT_MONO16, str_repeat("\0\x10", 441), RATE);   // 10 ms each
    }
    sondrix_source_queue($s, $buffers[0], $buffers[1]);
    sondrix_source_queue($s, ...array_slice($buffers, 2));
    return $buffers;
});
echo json_encode(sondrix_source_unqueue($s)), " before play\n";
sondrix_source_play($s);
sondrix_device_render($d, 441 * 3 + 10);   // three played to the end
echo sondrix_source_get($s, AL_BUFFERS_PROCESSED), " processed\n";
$taken = sondrix_source_unqueue($s, 2);
var_dump($taken[0] === $buffers[0], $taken[1] === $buffers[1], count(sondrix_source_unqueue($s, 0)));
$id3 = (int) $buffers[2];
unset($buffers[2], $taken);   // dropped while queued: the queue keeps it alive
$later = sondrix_source_unqueue($s, null);
var_dump(count($later), (int) $later[0] === $id3, get_resource_type($later[0]), sondrix_buffer_get($later[0], AL_SIZE));
echo "-- a handle released while queued is left out\n";
sondrix_buffer_destroy($buffers[3]);
sondrix_device_render($d, 441 * 2);
$rest = sondrix_source_unqueue($s);
var_dump(count($rest), $rest[0] === $buffers[4], sondrix_source_get($s, AL_BUFFERS_QUEUED));

echo "-- refusals: nothing changes\n";
[$d, $c, $s, $b] = $scene(function ($s) {
    $b = sondrix_buffer_create();
    sondrix_buffer_data($b, AL_FORMAT_MONO16, str_repeat("\0\x10", 441), RATE);
    sondrix_source_queue($s, $b);
    return $b;
});
$stereo = sondrix_buffer_create();
sondrix_buffer_data($stereo, AL_FORMAT_STEREO16, str_repeat("\0\x10", 882), RATE);
$other_rate = sondrix_buffer_create();
sondrix_buffer_data($other_rate, AL_FORMAT_MONO16, str_repeat("\0\x10", 441), 22050);
$ok = sondrix_buffer_create();
sondrix_buffer_data($ok, AL_FORMAT_MONO16, str_repeat("\0\x10", 441), RATE);
var_dump(sondrix_source_queue($s, $ok, $stereo), sondrix_source_queue($s, $other_rate));
$static = sondrix_source_create();
sondrix_source_set($static, AL_BUFFER, $ok);
var_dump(sondrix_source_queue($static, $b));
attempt(fn() => sondrix_source_queue($s, $ok, $ok, 7));
attempt(fn() => sondrix_source_queue($s, $ok, $static));
attempt(fn() => sondrix_source_queue($s));
sondrix_buffer_destroy($other_rate);
attempt(fn() => sondrix_source_queue($s, $ok, $other_rate));
var_dump(sondrix_source_get($s, AL_BUFFERS_QUEUED), sondrix_source_get($static, AL_SOURCE_TYPE) === AL_STATIC);
var_dump(sondrix_source_unqueue($s, -1));
attempt(fn() => sondrix_source_unqueue($b));
attempt(fn() => sondrix_source_unqueue($s, 'all'));
echo "-- a streaming source detached with null can take a static buffer, and back\n";
var_dump(sondrix_source_set($s, AL_BUFFER, null), sondrix_source_get($s, AL_SOURCE_TYPE) === AL_UNDETERMINED);
var_dump(sondrix_source_set($s, AL_BUFFER, $ok), sondrix_source_get($s, AL_SOURCE_TYPE) === AL_STATIC);
var_dump(sondrix_source_set($s, AL_BUFFER, null), sondrix_source_queue($s, $b), sondrix_source_get($s, AL_BUFFERS_QUEUED));

echo "-- a playing source whose buffer handle was released sounds to the end of its data\n";
$m = render(function ($run) {
    $b = sondrix_buffer_create();
    sondrix_buffer_data($b, AL_FORMAT_MONO16, tone(0.3, 440.0), RATE);
    $s = sondrix_source_create();
    sondrix_source_set($s, AL_BUFFER, $b);
    sondrix_source_play($s);
    $run(0.1);
    sondrix_buffer_destroy($b);
    $fresh = sondrix_buffer_create();   // would take the name of a buffer deleted too soon
    sondrix_buffer_data($fresh, AL_FORMAT_MONO16, str_repeat("\0\0", 100), RATE);
    $run(0.4);
});
printf("sounding %.3f s\n", $m['sounding']);
?>
--EXPECTF--
bool(true)
int(4)
streamed 800000 bytes in 16 refills, one long buffer 800000 bytes: the same bytes
bool(true)
-- unqueue gives back the very handles, oldest first, at most the count asked
[] before play
3 processed
bool(true)
bool(true)
int(0)
int(1)
bool(true)
string(15) "Sondrix(Buffer)"
int(882)
-- a handle released while queued is left out
int(1)
bool(true)
int(0)
-- refusals: nothing changes

Warning: sondrix_source_queue(): Unable to queue buffers. in %s on line %d

Warning: sondrix_source_queue(): Unable to queue buffers. in %s on line %d
bool(false)
bool(false)

Warning: sondrix_source_queue(): Unable to queue buffers. in %s on line %d
bool(false)
TypeError: sondrix_source_queue(): Argument #4 must be of type resource, int given
TypeError: sondrix_source_queue(): supplied resource is not a valid Sondrix(Buffer) resource
ArgumentCountError: sondrix_source_queue() expects at least 2 arguments, 1 given
TypeError: sondrix_source_queue(): supplied resource is not a valid Sondrix(Buffer) resource
int(1)
bool(true)

Warning: sondrix_source_unqueue(): Invalid count. in %s on line %d
bool(false)
TypeError: sondrix_source_unqueue(): supplied resource is not a valid Sondrix(Source) resource
TypeError: sondrix_source_unqueue(): Argument #2 ($count) must be of type ?int, string given
-- a streaming source detached with null can take a static buffer, and back
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
int(1)
-- a playing source whose buffer handle was released sounds to the end of its data
sounding 0.300 s
