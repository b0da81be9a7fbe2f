--TEST--
Buffer formats: the float and multichannel formats load with their bits, channels and size; a length of part of a frame is refused for every format
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
$d = sondrix_device_open_loopback();
$c = sondrix_context_create($d);
sondrix_context_current($c);
// Format => bytes of one frame.
$formats = ['AL_FORMAT_MONO8' => 1, 'AL_FORMAT_MONO16' => 2, 'AL_FORMAT_STEREO8' => 2, 'AL_FORMAT_STEREO16' => 4,
            'AL_FORMAT_MONO_FLOAT32' => 4, 'AL_FORMAT_STEREO_FLOAT32' => 8, 'AL_FORMAT_QUAD16' => 8,
            'AL_FORMAT_51CHN16' => 12, 'AL_FORMAT_61CHN16' => 14, 'AL_FORMAT_71CHN16' => 16,
            'AL_FORMAT_QUAD32' => 16, 'AL_FORMAT_51CHN32' => 24, 'AL_FORMAT_61CHN32' => 28, 'AL_FORMAT_71CHN32' => 32];
$b = sondrix_buffer_create();
foreach ($formats as $name => $frame) {
    $whole = sondrix_buffer_data($b, constant($name), str_repeat("\0", 10 * $frame), 22050);
    printf("%-26s %s, %2d bits, %d channels, %3d bytes;", $name, $whole ? 'loads' : 'refused',
        sondrix_buffer_get($b, AL_BITS), sondrix_buffer_get($b, AL_CHANNELS), sondrix_buffer_get($b, AL_SIZE));
    $refused = [];
    foreach (array_unique([1, $frame - 1, $frame + 1, 10 * $frame + 1]) as $bytes) {
        if ($bytes > 0 && $bytes % $frame) {
            $refused[] = $bytes . (@sondrix_buffer_data($b, constant($name), str_repeat("\0", $bytes), 22050) === false
                && str_contains(error_get_last()['message'], 'Invalid data length.') ? '' : ' ACCEPTED');
        }
    }
    echo ' part frames refused: ', $refused ? implode(', ', $refused) : 'none possible', "\n";
}
// Codes next to the new ones are still refused, before the length.
foreach ([0x1207, 0x10012, 0x1204, AL_FORMAT_71CHN32 + 1] as $code) {
    echo sprintf('0x%x: ', $code);
    var_dump(sondrix_buffer_data($b, $code, '', 22050));
}
?>
--EXPECTF--
AL_FORMAT_MONO8            loads,  8 bits, 1 channels,  10 bytes; part frames refused: none possible
AL_FORMAT_MONO16           loads, 16 bits, 1 channels,  20 bytes; part frames refused: 1, 3, 21
AL_FORMAT_STEREO8          loads,  8 bits, 2 channels,  20 bytes; part frames refused: 1, 3, 21
AL_FORMAT_STEREO16         loads, 16 bits, 2 channels,  40 bytes; part frames refused: 1, 3, 5, 41
AL_FORMAT_MONO_FLOAT32     loads, 32 bits, 1 channels,  40 bytes; part frames refused: 1, 3, 5, 41
AL_FORMAT_STEREO_FLOAT32   loads, 32 bits, 2 channels,  80 bytes; part frames refused: 1, 7, 9, 81
AL_FORMAT_QUAD16           loads, 16 bits, 4 channels,  80 bytes; part frames refused: 1, 7, 9, 81
AL_FORMAT_51CHN16          loads, 16 bits, 6 channels, 120 bytes; part frames refused: 1, 11, 13, 121
AL_FORMAT_61CHN16          loads, 16 bits, 7 channels, 140 bytes; part frames refused: 1, 13, 15, 141
AL_FORMAT_71CHN16          loads, 16 bits, 8 channels, 160 bytes; part frames refused: 1, 15, 17, 161
AL_FORMAT_QUAD32           loads, 32 bits, 4 channels, 160 bytes; part frames refused: 1, 15, 17, 161
AL_FORMAT_51CHN32          loads, 32 bits, 6 channels, 240 bytes; part frames refused: 1, 23, 25, 241
AL_FORMAT_61CHN32          loads, 32 bits, 7 channels, 280 bytes; part frames refused: 1, 27, 29, 281
AL_FORMAT_71CHN32          loads, 32 bits, 8 channels, 320 bytes; part frames refused: 1, 31, 33, 321
0x1207: 
Warning: sondrix_buffer_data(): Invalid format. in %s on line %d
bool(false)
0x10012: 
Warning: sondrix_buffer_data(): Invalid format. in %s on line %d
bool(false)
0x1204: 
Warning: sondrix_buffer_data(): Invalid format. in %s on line %d
bool(false)
0x1213: 
Warning: sondrix_buffer_data(): Invalid format. in %s on line %d
bool(false)
