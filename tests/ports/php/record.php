<?php
// Recording from the default input into a WAV file, as the library's alrecord example
// does it: 16-bit mono at 44100 Hz for one second, what the input has ready taken in
// pieces of at most the ring asked for at open.
[$rate, $channels, $bits, $frame, $ring, $seconds] = [44100, 1, 16, 2, 32768, 1.0];
$name = $argv[1];
$device = @sondrix_capture_open(null, $rate, AL_FORMAT_MONO16, $ring);
if (!$device) {
    fprintf(STDERR, "Failed to open %s, %s %d-bit, %s, %dhz (%d samples)\n", 'default device', 'Signed', $bits, 'Mono',
            $rate, $ring);
    exit(1);
}
fprintf(STDERR, "Opened \"%s\"\n", sondrix_device_get($device, ALC_CAPTURE_DEVICE_SPECIFIER));
$file = fopen($name, 'wb');
fwrite($file, 'RIFF' . pack('V', 0xFFFFFFFF) . 'WAVEfmt ' . pack('VvvVVvvv', 18, 1, $channels, $rate, $rate * $frame,
       $frame, $bits, 0) . 'data' . pack('V', 0xFFFFFFFF));
$size_at = ftell($file) - 4;
fprintf(STDERR, "Recording '%s', %s %d-bit, %s, %dhz (%g second%s)\n", $name, 'Signed', $bits, 'Mono', $rate,
        $seconds, $seconds != 1.0 ? 's' : '');

$recorded = 0;
$error = ALC_NO_ERROR;
sondrix_capture_start($device);
while ($recorded / $rate < $seconds && ($error = sondrix_device_error($device)) === ALC_NO_ERROR) {
    fprintf(STDERR, "\rCaptured %u samples", $recorded);
    $count = sondrix_device_get($device, ALC_CAPTURE_SAMPLES);
    if ($count < 1) {
        continue;
    }
    $data = sondrix_capture_read($device, min($count, $ring));
    fwrite($file, $data);
    $recorded += intdiv(strlen($data), $frame);
}
sondrix_capture_stop($device);
fprintf(STDERR, "\rCaptured %u samples\n", $recorded);
if ($error !== ALC_NO_ERROR) {
    fprintf(STDERR, "Got device error 0x%04x: %s\n", $error, sondrix_error_string($error, $device));
}
sondrix_capture_close($device);
$total = ftell($file);
fseek($file, $size_at);
fwrite($file, pack('V', $recorded * $frame));
fseek($file, 4);
fwrite($file, pack('V', $total - 8));
fclose($file);
