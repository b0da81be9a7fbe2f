--TEST--
Capture: a known recording, mono and stereo, comes back byte for byte in one read and in many small ones, with reads of none, of more than is ready, and after stop
--SKIPIF--
<?php if (!is_file('/usr/share/alsa/alsa.conf')) die('skip ALSA configuration not installed'); ?>
--FILE--
<?php
require __DIR__ . '/capture.inc';
// 8000 frames of mono 16-bit (1 s at 8000 Hz), no two neighbours alike.
$mono = '';
for ($i = 0; $i < 8000; $i++) {
    $mono .= pack('v', ($i * 7919) & 0xFFFF);
}
$dir = capture_from_file($mono);

$c = sondrix_capture_open(null, 8000, AL_FORMAT_MONO16, 8000);
echo get_resource_type($c), ', before start: ', sondrix_capture_available($c), ' ready, a read gives ',
    json_encode(sondrix_capture_read($c)), ' and ', json_encode(sondrix_capture_read($c, 100)), "\n";
sondrix_capture_start($c);
usleep(50000);
echo 'started: ', sondrix_capture_available($c) >= 8000 ? 'every frame ready' : 'not all ready', "\n";
$whole = sondrix_capture_read($c, 8000);
printf("one read of 8000 frames: %d bytes, %s\n", strlen($whole), $whole === $mono ? 'the recording exactly' : 'OTHER BYTES');
$after = sondrix_capture_read($c, 16);
echo 'past the end of the file: ', $after === str_repeat("\0", 32) ? 'zeros' : bin2hex($after), "\n";
echo 'reads of 0 frames: ', json_encode(sondrix_capture_read($c, 0)), "\n";
sondrix_capture_stop($c);
sondrix_capture_close($c);

// Many small reads, of every size from 1 to 97 frames, then the rest after stop.
$c = sondrix_capture_open(null, 8000, AL_FORMAT_MONO16, 8000);
sondrix_capture_start($c);
usleep(50000);
$got = '';
$reads = 0;
for ($n = 1; strlen($got) < 6000 * 2; $n = $n % 97 + 1) {
    $got .= sondrix_capture_read($c, $n);
    $reads++;
}
sondrix_capture_stop($c);
$got .= sondrix_capture_read($c, 8000 - strlen($got) / 2);
$reads++;
printf("%d reads of 1 to 97 frames, the last after stop: %s\n", $reads, $got === $mono ? 'the recording exactly, no frame lost or repeated' : 'OTHER BYTES');
sondrix_capture_close($c);

// The same bytes as 4000 stereo frames, in reads of 333 and one of everything left.
$c = sondrix_capture_open(null, 8000, AL_FORMAT_STEREO16, 4000);
sondrix_capture_start($c);
usleep(50000);
$got = '';
while (strlen($got) < 3996 * 4) {
    $piece = sondrix_capture_read($c, 333);
    $got .= $piece;
}
$got .= sondrix_capture_read($c, 4000 - strlen($got) / 4);
printf("stereo, %d bytes in frames of 4 bytes: %s\n", strlen($got), $got === $mono ? 'the recording exactly' : 'OTHER BYTES');
var_dump(sondrix_capture_read($c, -1));
sondrix_capture_close($c);
foreach (['read', 'available', 'start', 'stop', 'close'] as $f) {
    try {
        ("sondrix_capture_$f")($c);
    } catch (TypeError $e) {
        echo $e->getMessage(), "\n";
    }
}
echo 'nothing left behind: ', is_dir($dir) ? 'the folder is removed at the end' : 'no folder', "\n";
?>
--EXPECTF--
Sondrix(Capture), before start: 0 ready, a read gives "" and ""
started: every frame ready
one read of 8000 frames: 16000 bytes, the recording exactly
past the end of the file: zeros
reads of 0 frames: ""
148 reads of 1 to 97 frames, the last after stop: the recording exactly, no frame lost or repeated
stereo, 16000 bytes in frames of 4 bytes: the recording exactly

Warning: sondrix_capture_read(): Invalid frame count. in %s on line %d
bool(false)
sondrix_capture_read(): supplied resource is not a valid Sondrix(Capture) resource
sondrix_capture_available(): supplied resource is not a valid Sondrix(Capture) resource
sondrix_capture_start(): supplied resource is not a valid Sondrix(Capture) resource
sondrix_capture_stop(): supplied resource is not a valid Sondrix(Capture) resource
sondrix_capture_close(): supplied resource is not a valid Sondrix(Capture) resource
nothing left behind: the folder is removed at the end
