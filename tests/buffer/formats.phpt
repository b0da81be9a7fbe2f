--TEST--
Buffer formats: every format loads, with its bits, channels and size where the module decides them; a length of part of a frame, or of a block of the buffer's alignment or of MS ADPCM, is refused for every format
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
// The library decides how it stores these, so their lines show what the module decides.
$more = ['AL_FORMAT_MONO_DOUBLE_EXT' => [1, 8], 'AL_FORMAT_STEREO_DOUBLE_EXT' => [2, 16],
         'AL_FORMAT_QUAD8' => [4, 4], 'AL_FORMAT_REAR8' => [2, 2], 'AL_FORMAT_REAR16' => [2, 4], 'AL_FORMAT_REAR32' => [2, 8],
         'AL_FORMAT_51CHN8' => [6, 6], 'AL_FORMAT_61CHN8' => [7, 7], 'AL_FORMAT_71CHN8' => [8, 8],
         'AL_FORMAT_BFORMAT2D_8' => [3, 3], 'AL_FORMAT_BFORMAT2D_16' => [3, 6], 'AL_FORMAT_BFORMAT2D_FLOAT32' => [3, 12],
         'AL_FORMAT_BFORMAT3D_8' => [4, 4], 'AL_FORMAT_BFORMAT3D_16' => [4, 8], 'AL_FORMAT_BFORMAT3D_FLOAT32' => [4, 16],
         'AL_FORMAT_MONO_MULAW' => [1, 1], 'AL_FORMAT_STEREO_MULAW' => [2, 2], 'AL_FORMAT_QUAD_MULAW' => [4, 4],
         'AL_FORMAT_REAR_MULAW' => [2, 2], 'AL_FORMAT_51CHN_MULAW' => [6, 6], 'AL_FORMAT_61CHN_MULAW' => [7, 7],
         'AL_FORMAT_71CHN_MULAW' => [8, 8], 'AL_FORMAT_BFORMAT2D_MULAW' => [3, 3], 'AL_FORMAT_BFORMAT3D_MULAW' => [4, 4],
         'AL_FORMAT_MONO_ALAW_EXT' => [1, 1], 'AL_FORMAT_STEREO_ALAW_EXT' => [2, 2]];
foreach ($more as $name => [$channels, $frame]) {
    $whole = sondrix_buffer_data($b, constant($name), str_repeat("\0", 10 * $frame), 22050);
    $wrong = [];
    foreach (array_unique([$frame - 1, $frame + 1, 10 * $frame + 1]) as $bytes) {
        if ($bytes > 0 && $bytes % $frame && @sondrix_buffer_data($b, constant($name), str_repeat("\0", $bytes), 22050) !== false) {
            $wrong[] = $bytes;
        }
    }
    printf("%-28s %s, %d channels%s\n", $name, $whole ? 'loads' : 'refused', sondrix_buffer_get($b, AL_CHANNELS),
        $wrong ? ', part frames ACCEPTED: ' . implode(', ', $wrong) : '');
}

echo "-- blocks\n";
// MS ADPCM comes in blocks: a 7-byte header a channel, then two frames a byte. Its default
// block is 64 frames; AL_UNPACK_BLOCK_ALIGNMENT_SOFT sets the frames of a block, for PCM too.
$cases = [[AL_FORMAT_MONO_MSADPCM_SOFT, null, [38, 76, 37, 39, 7]], [AL_FORMAT_STEREO_MSADPCM_SOFT, null, [76, 38, 77]],
          [AL_FORMAT_MONO_MSADPCM_SOFT, 4, [8, 16, 38]], [AL_FORMAT_MONO16, 4, [8, 16, 6, 2]],
          [AL_FORMAT_STEREO16, 0, [4, 8]], [AL_FORMAT_STEREO16, 1, [4, 8]]];
foreach ($cases as [$format, $align, $lengths]) {
    $b = sondrix_buffer_create();
    if ($align !== null) {
        sondrix_buffer_set($b, AL_UNPACK_BLOCK_ALIGNMENT_SOFT, $align);
    }
    $out = [];
    foreach ($lengths as $bytes) {
        $out[] = $bytes . (@sondrix_buffer_data($b, $format, str_repeat("\0", $bytes), 22050) ? ' loads' : ' refused');
    }
    printf("0x%x align %s: %s; error %d\n", $format, $align ?? 'default', implode(', ', $out), sondrix_error());
}

// Codes next to the formats are still refused, before the length; IMA4 is left out.
foreach ([AL_FORMAT_71CHN32 + 1, AL_FORMAT_71CHN_MULAW + 1, AL_FORMAT_BFORMAT3D_FLOAT32 + 1, 0x1300] as $code) {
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
AL_FORMAT_MONO_DOUBLE_EXT    loads, 1 channels
AL_FORMAT_STEREO_DOUBLE_EXT  loads, 2 channels
AL_FORMAT_QUAD8              loads, 4 channels
AL_FORMAT_REAR8              loads, 2 channels
AL_FORMAT_REAR16             loads, 2 channels
AL_FORMAT_REAR32             loads, 2 channels
AL_FORMAT_51CHN8             loads, 6 channels
AL_FORMAT_61CHN8             loads, 7 channels
AL_FORMAT_71CHN8             loads, 8 channels
AL_FORMAT_BFORMAT2D_8        loads, 3 channels
AL_FORMAT_BFORMAT2D_16       loads, 3 channels
AL_FORMAT_BFORMAT2D_FLOAT32  loads, 3 channels
AL_FORMAT_BFORMAT3D_8        loads, 4 channels
AL_FORMAT_BFORMAT3D_16       loads, 4 channels
AL_FORMAT_BFORMAT3D_FLOAT32  loads, 4 channels
AL_FORMAT_MONO_MULAW         loads, 1 channels
AL_FORMAT_STEREO_MULAW       loads, 2 channels
AL_FORMAT_QUAD_MULAW         loads, 4 channels
AL_FORMAT_REAR_MULAW         loads, 2 channels
AL_FORMAT_51CHN_MULAW        loads, 6 channels
AL_FORMAT_61CHN_MULAW        loads, 7 channels
AL_FORMAT_71CHN_MULAW        loads, 8 channels
AL_FORMAT_BFORMAT2D_MULAW    loads, 3 channels
AL_FORMAT_BFORMAT3D_MULAW    loads, 4 channels
AL_FORMAT_MONO_ALAW_EXT      loads, 1 channels
AL_FORMAT_STEREO_ALAW_EXT    loads, 2 channels
-- blocks
0x1302 align default: 38 loads, 76 loads, 37 refused, 39 refused, 7 refused; error 0
0x1303 align default: 76 loads, 38 refused, 77 refused; error 0
0x1302 align 4: 8 loads, 16 loads, 38 refused; error 0
0x1101 align 4: 8 loads, 16 loads, 6 refused, 2 refused; error 0
0x1103 align 0: 4 loads, 8 loads; error 0
0x1103 align 1: 4 loads, 8 loads; error 0
0x1213: 
Warning: sondrix_buffer_data(): Invalid format. in %s on line %d
bool(false)
0x10026: 
Warning: sondrix_buffer_data(): Invalid format. in %s on line %d
bool(false)
0x20034: 
Warning: sondrix_buffer_data(): Invalid format. in %s on line %d
bool(false)
0x1300: 
Warning: sondrix_buffer_data(): Invalid format. in %s on line %d
bool(false)
