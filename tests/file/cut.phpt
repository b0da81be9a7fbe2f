--TEST--
Files cut short: a WAV or AIFF whose samples end before its header says is read to the cut with the one warning, and refused by sondrix_buffer_load, the buffer kept; a streamed WAV that could not know its length, extra bytes after the samples, and a whole file read without one; a file cut by another process while it is read warns as one cut before the open
--ENV--
ALSOFT_DRIVERS=null
--SKIPIF--
<?php if (!trim((string) shell_exec('command -v sox'))) die('skip sox not installed'); ?>
--FILE--
<?php
require __DIR__ . '/files.inc';
$dir = scratch_dir('cut');
$d = sondrix_device_open_loopback();
$c = sondrix_context_create($d);
sondrix_context_current($c);
$wav = file_get_contents(sox_make("$dir/whole.wav", 8000, 1, '-b 16', 1.0));   // 8000 frames
$aiff = file_get_contents(sox_make("$dir/whole.aiff", 8000, 1, '-b 16', 1.0));
$data_at = strpos($wav, 'data') + 8;
$wavex = file_get_contents(sox_make("$dir/whole24.wav", 8000, 1, '-b 24', 1.0));   // WAVE_FORMAT_EXTENSIBLE
$cases = [
    'whole WAV'                         => $wav,
    'WAV cut at 3,000 frames'           => substr($wav, 0, $data_at + 6000),
    'WAV cut inside a frame'            => substr($wav, 0, $data_at + 6001),
    'AIFF cut at about half'            => substr($aiff, 0, intdiv(strlen($aiff), 2)),
    'extensible WAV cut at 3,000 frames' => substr($wavex, 0, strpos($wavex, 'data') + 8 + 9000),
    // A writer that streams does not know the length: 0xFFFFFFFF, as the library's alrecord
    // writes it, or sox's 0x7FFFF000.
    'streamed WAV, length 0xFFFFFFFF'   => substr_replace(substr_replace($wav, pack('V', 0xFFFFFFFF), $data_at - 4, 4), pack('V', 0xFFFFFFFF), 4, 4),
    'streamed WAV, length 0x7FFFF000'   => substr_replace(substr_replace($wav, pack('V', 0x7FFFF000), $data_at - 4, 4), pack('V', 0x7FFFF024), 4, 4),
    'WAV with bytes after its samples'  => $wav . str_repeat("\0", 100),
];
foreach ($cases as $name => $bytes) {
    $path = "$dir/case." . (str_contains($name, 'AIFF') ? 'aiff' : 'wav');
    file_put_contents($path, $bytes);
    $warnings = [];
    set_error_handler(function ($no, $message) use (&$warnings) { $warnings[] = preg_replace('/^\w+\(\): /', '', $message); return true; });
    $decoder = sondrix_decoder_open($path);
    $frames = strlen(read_all($decoder, 1000)) / 2;
    $after = sondrix_decoder_read($decoder, 1000);
    $read = $warnings;
    $warnings = [];
    $b = sondrix_buffer_create();
    sondrix_buffer_data($b, AL_FORMAT_MONO16, str_repeat("\0\0", 10), 8000);
    $loaded = sondrix_buffer_load($b, $path);
    restore_error_handler();
    printf("%-34s %5d frames, %s; then %s; load %s%s\n", $name, $frames, $read ? implode(' ', $read) : 'no warning',
           $after === '' ? '""' : 'MORE', $loaded ? 'takes it' : 'refuses: ' . implode(' ', $warnings),
           $loaded ? '' : (sondrix_buffer_get($b, AL_SIZE) === 20 ? ', the buffer as it was' : ', THE BUFFER CHANGED'));
    sondrix_decoder_close($decoder);
}
// Cut by another process while it is read: the frames up to the cut, then the warning,
// as for a file cut before the open.
foreach (['WAV' => [$wav, 'wav'], 'AIFF' => [$aiff, 'aiff'], 'extensible WAV' => [$wavex, 'wav']] as $name => [$bytes, $ext]) {
    file_put_contents("$dir/shrinking.$ext", $bytes);
    $decoder = sondrix_decoder_open("$dir/shrinking.$ext");
    $width = str_contains($name, 'extensible') ? 3 : 2;
    $first = strlen(sondrix_decoder_read($decoder, 1000)) / 2;
    $f = fopen("$dir/shrinking.$ext", 'r+');
    ftruncate($f, strlen($bytes) - 4000 * $width);
    fclose($f);
    $warnings = [];
    set_error_handler(function ($no, $message) use (&$warnings) { $warnings[] = preg_replace('/^\w+\(\): /', '', $message); return true; });
    $rest = strlen(read_all($decoder, 1000)) / 2;
    $after = sondrix_decoder_read($decoder, 1000);
    restore_error_handler();
    printf("%-34s %d frames, then cut: %s frames more, %s; then %s\n", "$name cut while read", $first,
           $rest > 0 && $rest <= 4000 ? 'some' : $rest, $warnings ? implode(' ', $warnings) : 'no warning', $after === '' ? '""' : 'MORE');
}
remove_tree($dir);
?>
--EXPECT--
whole WAV                           8000 frames, no warning; then ""; load takes it
WAV cut at 3,000 frames             3000 frames, Unable to read file.; then ""; load refuses: Unable to load file., the buffer as it was
WAV cut inside a frame              3000 frames, Unable to read file.; then ""; load refuses: Unable to load file., the buffer as it was
AIFF cut at about half              3978 frames, Unable to read file.; then ""; load refuses: Unable to load file., the buffer as it was
extensible WAV cut at 3,000 frames  3000 frames, Unable to read file.; then ""; load refuses: Unable to load file., the buffer as it was
streamed WAV, length 0xFFFFFFFF     8000 frames, no warning; then ""; load takes it
streamed WAV, length 0x7FFFF000     8000 frames, no warning; then ""; load takes it
WAV with bytes after its samples    8000 frames, no warning; then ""; load takes it
WAV cut while read                 1000 frames, then cut: some frames more, Unable to read file.; then ""
AIFF cut while read                1000 frames, then cut: some frames more, Unable to read file.; then ""
extensible WAV cut while read      1000 frames, then cut: some frames more, Unable to read file.; then ""
