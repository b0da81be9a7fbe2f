--TEST--
Device limits: loopback rates outside 8000 to 192000 Hz refused before the library sizes anything; attribute key 0 refused; a render the library does not write is silence, never old memory
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/../helpers.inc';

echo "-- loopback rates\n";
foreach ([7999, 8000, 44100, 192000, 192001, 100000000, 1000000000, PHP_INT_MAX, 0, -44100] as $rate) {
    echo "$rate: ";
    $d = @sondrix_device_open_loopback($rate);
    echo is_resource($d) ? 'opened' : error_get_last()['message'], "\n";
}

echo "-- attribute key 0, which would end the library's list\n";
$lists = [
    'output, in the middle' => [false, [ALC_FREQUENCY => 22050, 0 => 7, ALC_MAX_AUXILIARY_SENDS => 4]],
    'output, alone' => [false, [0 => 0]],
    'loopback' => [true, [0 => 7, ALC_MAX_AUXILIARY_SENDS => 4]],
    'output, without it' => [false, [ALC_FREQUENCY => 22050, ALC_MAX_AUXILIARY_SENDS => 4]],
];
foreach ($lists as $what => [$loopback, $attributes]) {
    $d = $loopback ? sondrix_device_open_loopback() : sondrix_device_open();
    echo "$what: ";
    $c = @sondrix_context_create($d, $attributes);
    echo is_resource($c) ? 'made with ' . sondrix_device_get($d, ALC_MAX_AUXILIARY_SENDS) . ' sends'
                         : error_get_last()['message'], "\n";
    unset($c);
    sondrix_device_close($d);
}

echo "-- a render that the library leaves unwritten\n";
// Old contents of the engine's memory, freed just before the render's string is made.
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$script = <<<'PHP'
foreach ([ALC_FLOAT_SOFT, ALC_SHORT_SOFT, ALC_UNSIGNED_BYTE_SOFT, ALC_UNSIGNED_SHORT_SOFT, ALC_INT_SOFT] as $type) {
    $d = sondrix_device_open_loopback(44100, ALC_STEREO_SOFT, $type);
    $c = sondrix_context_create($d);
    $secret = str_repeat('password', 512);
    unset($secret);
    $pcm = sondrix_device_render($d, 512);
    echo $type, ': ', strlen($pcm), ' bytes, ', count(array_unique(str_split($pcm, strlen($pcm) / 512))), ' distinct frame, ',
         bin2hex(substr($pcm, 0, strlen($pcm) / 512)), str_contains($pcm, 'password') ? ', old memory' : '', "\n";
}
PHP;
$p = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", '-r', $script], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes,
               null, child_env(['ALSOFT_DRIVERS' => 'null', 'SONDRIX_REFUSE' => 'alcRenderSamplesSOFT',
                                'LD_LIBRARY_PATH' => realpath(__DIR__ . '/../recorder/lib')]));
echo stream_get_contents($pipes[1]);
proc_close($p);
?>
--EXPECT--
-- loopback rates
7999: sondrix_device_open_loopback(): Unsupported render format.
8000: opened
44100: opened
192000: opened
192001: sondrix_device_open_loopback(): Unsupported render format.
100000000: sondrix_device_open_loopback(): Unsupported render format.
1000000000: sondrix_device_open_loopback(): Unsupported render format.
9223372036854775807: sondrix_device_open_loopback(): Unsupported render format.
0: sondrix_device_open_loopback(): Unsupported render format.
-44100: sondrix_device_open_loopback(): Unsupported render format.
-- attribute key 0, which would end the library's list
output, in the middle: sondrix_context_create(): Invalid attribute.
output, alone: sondrix_context_create(): Invalid attribute.
loopback: sondrix_context_create(): Invalid attribute.
output, without it: made with 4 sends
-- a render that the library leaves unwritten
5126: 4096 bytes, 1 distinct frame, 0000000000000000
5122: 2048 bytes, 1 distinct frame, 00000000
5121: 1024 bytes, 1 distinct frame, 8080
5123: 2048 bytes, 1 distinct frame, 00800080
5124: 4096 bytes, 1 distinct frame, 0000000000000000
