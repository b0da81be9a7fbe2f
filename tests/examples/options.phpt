--TEST--
The examples take their options before or after the other arguments, and refuse, with one line and a non-zero exit, what they cannot use: unknown options, a missing value, a WAV they cannot play
--FILE--
<?php
require __DIR__ . '/../helpers.inc';
$examples = realpath(__DIR__ . '/../../examples');
$module = realpath(__DIR__ . '/../../modules/sondrix.so');
$dir = scratch_dir('options');
@mkdir("$dir/home/run", 0700, true);
require_once "$examples/wav.php";
$tone = '';
for ($i = 0; $i < 4410; $i++) {
    $tone .= pack('v', (int) (8000 * sin($i / 5)) & 0xFFFF);
}
file_put_contents("$dir/mono.wav", wav_build($tone, 44100));
file_put_contents("$dir/96k.wav", wav_build($tone, 96000));
file_put_contents("$dir/24bit.wav", wav_build(str_repeat("\x01\x02\x03", 4410), 44100, 1, 24));
file_put_contents("$dir/stereo.wav", wav_build($tone, 44100, 2));

$cases = [
    'play_wav.php SOUND --out FILE'    => ['play_wav.php', 'mono.wav', '--out', 'after.wav'],
    'play_wav.php --out=FILE SOUND'    => ['play_wav.php', '--out=equals.wav', 'mono.wav'],
    'orbit.php SOUND --seconds N --out' => ['orbit.php', 'mono.wav', '--seconds', '0.5', '--out', 'orbit.wav'],
    'play_wav.php with no sound'       => ['play_wav.php'],
    'play_wav.php with two'            => ['play_wav.php', 'mono.wav', 'mono.wav'],
    'an unknown option'                => ['moving.php', '--outt', 'x.wav'],
    'an option without its value'      => ['path.php', '--out'],
    'a word for a number'              => ['orbit.php', '--seconds', 'ten'],
    'an argument that is not taken'    => ['moving.php', 'mono.wav'],
    'room.php takes no --out'          => ['room.php', '--out', 'x.wav'],
    'a 96 kHz WAV'                     => ['play_wav.php', '96k.wav', '--out', 'x.wav'],
    'a 24-bit WAV'                     => ['stream.php', '--out', 'x.wav', '24bit.wav'],
    'a 96 kHz WAV to stream'           => ['stream.php', '96k.wav', '--out', 'x.wav'],
    'a stereo WAV to place'            => ['binaural.php', 'stereo.wav', 'x.wav'],
    'a file that is no WAV'            => ['orbit.php', '--out', 'x.wav', 'notes.txt'],
];
file_put_contents("$dir/notes.txt", "not a sound\n");
foreach ($cases as $what => $args) {
    $script = array_shift($args);
    $p = proc_open([PHP_BINARY, '-n', '-d', "extension=$module", "$examples/$script", ...$args], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']],
                   $pipes, $dir, child_env(['HOME' => "$dir/home", 'XDG_RUNTIME_DIR' => "$dir/home/run", 'PATH' => getenv('PATH')]));
    $out = stream_get_contents($pipes[1]);
    $err = stream_get_contents($pipes[2]);
    $status = proc_close($p);
    $written = array_values(array_diff(array_map('basename', glob("$dir/*.wav")), ['mono.wav', '96k.wav', '24bit.wav', 'stereo.wav']));
    array_map('unlink', array_map(fn($f) => "$dir/$f", $written));
    @unlink("$dir/orbit.png");
    $lines = explode("\n", trim($err));
    printf("%-35s exit %d, %s%s\n", $what, $status, $status === 0 ? 'wrote ' . implode(' ', $written)
           : (count($lines) === 1 ? $lines[0] : 'MORE THAN ONE LINE: ' . $err), $status !== 0 && $written ? ' BUT WROTE ' . implode(' ', $written) : '');
}
remove_tree($dir);
?>
--EXPECT--
play_wav.php SOUND --out FILE       exit 0, wrote after.wav
play_wav.php --out=FILE SOUND       exit 0, wrote equals.wav
orbit.php SOUND --seconds N --out   exit 0, wrote orbit.wav
play_wav.php with no sound          exit 2, usage: php play_wav.php [--out FILE.wav] SOUND.wav
play_wav.php with two               exit 2, usage: php play_wav.php [--out FILE.wav] SOUND.wav
an unknown option                   exit 2, usage: php moving.php [--out FILE.wav]
an option without its value         exit 2, usage: php path.php [--out FILE.wav]
a word for a number                 exit 2, usage: php orbit.php [--seconds N] [--out FILE.wav] [SOUND.wav]
an argument that is not taken       exit 2, usage: php moving.php [--out FILE.wav]
room.php takes no --out             exit 2, usage: php room.php [OUT.wav]
a 96 kHz WAV                        exit 1, 96k.wav: 96000 Hz; buffers take 8000 to 48000 Hz
a 24-bit WAV                        exit 1, 24bit.wav: 24-bit samples; only 8 and 16 bit PCM and 32-bit float are read
a 96 kHz WAV to stream              exit 1, 96k.wav: 96000 Hz; buffers take 8000 to 48000 Hz
a stereo WAV to place               exit 1, stereo.wav: stereo; only a mono sound can be placed around the listener
a file that is no WAV               exit 1, notes.txt: not a RIFF WAVE file
