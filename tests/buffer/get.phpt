--TEST--
sondrix_buffer_get: the four attributes after loading each format; other codes give false silently
--ENV--
ALSOFT_DRIVERS=null
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
[$d, $c] = open_scene();

$loads = [
    'mono8'    => [AL_FORMAT_MONO8, 8000, 800],
    'mono16'   => [AL_FORMAT_MONO16, 22050, 4410],
    'stereo8'  => [AL_FORMAT_STEREO8, 44100, 882],
    'stereo16' => [AL_FORMAT_STEREO16, 48000, 9600],
];
foreach ($loads as $what => [$format, $frequency, $bytes]) {
    $b = sondrix_buffer_create();
    sondrix_buffer_data($b, $format, str_repeat("\x10", $bytes), $frequency);
    printf("%-8s frequency %5d bits %2d channels %d size %4d\n", $what,
        sondrix_buffer_get($b, AL_FREQUENCY), sondrix_buffer_get($b, AL_BITS),
        sondrix_buffer_get($b, AL_CHANNELS), sondrix_buffer_get($b, AL_SIZE));
}

echo "other codes:";
foreach ([AL_LOOPING, AL_GAIN, 0, -1, 8192, 8197, AL_FORMAT_MONO8, PHP_INT_MAX, PHP_INT_MIN] as $code) {
    echo ' ', var_export(sondrix_buffer_get($b, $code), true);
}
echo "\n";

attempt(fn() => sondrix_buffer_get($b));
attempt(fn() => sondrix_buffer_get($b, '8193x'));
attempt(fn() => sondrix_buffer_get(sondrix_source_create(), AL_SIZE));
sondrix_buffer_destroy($b);
attempt(fn() => sondrix_buffer_get($b, 0));
?>
--EXPECT--
mono8    frequency  8000 bits  8 channels 1 size  800
mono16   frequency 22050 bits 16 channels 1 size 4410
stereo8  frequency 44100 bits  8 channels 2 size  882
stereo16 frequency 48000 bits 16 channels 2 size 9600
other codes: false false false false false false false false false
ArgumentCountError: sondrix_buffer_get() expects exactly 2 arguments, 1 given
TypeError: sondrix_buffer_get(): Argument #2 ($property) must be of type int, string given
TypeError: sondrix_buffer_get(): supplied resource is not a valid Sondrix(Buffer) resource
TypeError: sondrix_buffer_get(): supplied resource is not a valid Sondrix(Buffer) resource
