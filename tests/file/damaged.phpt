--TEST--
Files that hold no sound: an Ogg Vorbis file whose setup header is damaged (its checksums right) is refused at the open, never seeked into; files of every container with no frames are refused by sondrix_buffer_load, the buffer kept as it was
--ENV--
ALSOFT_DRIVERS=null
--SKIPIF--
<?php if (!trim((string) shell_exec('command -v sox'))) die('skip sox not installed'); ?>
--FILE--
<?php
require __DIR__ . '/files.inc';
$dir = scratch_dir('damaged');
$d = sondrix_device_open_loopback();
$c = sondrix_context_create($d);
sondrix_context_current($c);

$tone = str_repeat(pack('s2', 1000, -1000), 11025);
$e = sondrix_encoder_open("$dir/whole.ogg", 'ogg', 44100, 1);
sondrix_encoder_write($e, $tone);
sondrix_encoder_close($e);
$ogg = file_get_contents("$dir/whole.ogg");
$setup = strpos($ogg, "\x05vorbis");
file_put_contents("$dir/setup.ogg", ogg_checksums(substr_replace($ogg, str_repeat("\xFF", 16), $setup + 40, 16)));

echo "-- a damaged setup header\n";
var_dump(sondrix_decoder_open("$dir/setup.ogg"));
$whole = sondrix_decoder_open("$dir/whole.ogg");
echo 'the whole file: ', sondrix_decoder_info($whole)['frames'], ' frames, read: ', strlen(read_all($whole)) / 2,
    ', at its start again: ', json_encode(sondrix_decoder_seek($whole, 0) && strlen(read_all($whole)) === 44100), "\n";

// An empty FLAC is refused at the open by some versions of libsndfile, read as no frames
// by others: refused either way.
echo "-- files with no frames, loaded into a buffer that holds a sound\n";
$b = sondrix_buffer_create();
$empty = [
    'WAV'  => ['wav', 'wav'], 'FLAC' => ['flac', 'flac'], 'AIFF' => ['aiff', 'aiff'], 'CAF' => ['caf', 'caf'],
    'Ogg Vorbis' => ['ogg', 'ogg'],
];
foreach ($empty as $name => [$type, $ext]) {
    $e = sondrix_encoder_open("$dir/empty.$ext", $type, 8000, 1);
    sondrix_encoder_close($e);
    $files["$name, empty"] = "$dir/empty.$ext";
}
$files['Ogg Vorbis, its setup header damaged'] = "$dir/setup.ogg";
foreach ($files as $name => $path) {
    sondrix_buffer_data($b, AL_FORMAT_MONO16, $tone, 8000);
    echo "$name: ";
    $loaded = sondrix_buffer_load($b, $path);
    echo json_encode($loaded), ', the buffer: ', sondrix_buffer_get($b, AL_SIZE), ' bytes at ', sondrix_buffer_get($b, AL_FREQUENCY), " Hz\n";
}

remove_tree($dir);
?>
--EXPECTF--
-- a damaged setup header

Warning: sondrix_decoder_open(): Unsupported file format. in %s on line %d
bool(false)
the whole file: 22050 frames, read: 22050, at its start again: true
-- files with no frames, loaded into a buffer that holds a sound
WAV, empty: 
Warning: sondrix_buffer_load(): Unable to load file. in %s on line %d
false, the buffer: 44100 bytes at 8000 Hz
FLAC, empty: 
Warning: sondrix_buffer_load(): %s in %s on line %d
false, the buffer: 44100 bytes at 8000 Hz
AIFF, empty: 
Warning: sondrix_buffer_load(): Unable to load file. in %s on line %d
false, the buffer: 44100 bytes at 8000 Hz
CAF, empty: 
Warning: sondrix_buffer_load(): Unable to load file. in %s on line %d
false, the buffer: 44100 bytes at 8000 Hz
Ogg Vorbis, empty: 
Warning: sondrix_buffer_load(): Unable to load file. in %s on line %d
false, the buffer: 44100 bytes at 8000 Hz
Ogg Vorbis, its setup header damaged: 
Warning: sondrix_buffer_load(): Unsupported file format. in %s on line %d
false, the buffer: 44100 bytes at 8000 Hz
